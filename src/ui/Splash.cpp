/*
 * Draws the splash picture in code and hands it to QSplashScreen. It is a 480 by 260 panel with a
 * dark-blue vertical gradient, the application title, the long title and the version string.
 */
#include "Splash.h"

#include "app/AppServices.h"
#include "app/Nls.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace {
QPixmap drawSplash()
{
    // The pixmap is backed at the primary screen's pixel ratio, or 1 with no screen; at ratio 2 it
    // is 960 by 520 device pixels, drawn in 480 by 260 logical units.
    const qreal dpr = QGuiApplication::primaryScreen()
                          ? QGuiApplication::primaryScreen()->devicePixelRatio()
                          : 1.0;
    QPixmap pm(QSize(480, 260) * dpr);
    pm.setDevicePixelRatio(dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 260);
    g.setColorAt(0, QColor(0x1f, 0x3b, 0x57));
    g.setColorAt(1, QColor(0x0d, 0x1b, 0x2a));
    p.fillRect(QRect(0, 0, 480, 260), g);
    p.setPen(Qt::white);
    QFont title = p.font();
    title.setPointSize(22);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(24, 60, 432, 40), Qt::AlignLeft, KOV::NLSFmt(StringTable::AppTitle));
    QFont sub = p.font();
    sub.setPointSize(11);
    sub.setBold(false);
    p.setFont(sub);
    p.setPen(QColor(0xc8, 0xd6, 0xe5));
    // The long title wraps within a box 432 wide and 60 high.
    p.drawText(QRect(24, 110, 432, 60), Qt::AlignLeft | Qt::TextWordWrap,
               KOV::NLSFmt(StringTable::LongTitle));
    p.drawText(QRect(24, 220, 432, 24), Qt::AlignLeft, AppGetVersion(true));
    return pm;
}
} // namespace

Splash::Splash() : QSplashScreen(drawSplash())
{
    setObjectName(QStringLiteral("frmAppSplash"));
}
