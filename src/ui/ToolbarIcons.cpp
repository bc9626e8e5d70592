#include "ToolbarIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPolygonF>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace ToolbarIcons {
namespace {

// Paints one glyph into a 24 × 24 design box scaled to the requested size.  Disabled icons
// are the same shapes in grey, as the style greys its own.
class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(Glyph glyph) : m_glyph(glyph) {}

    QIconEngine* clone() const override { return new GlyphEngine(m_glyph); }

    QString key() const override { return QStringLiteral("KovToolbarGlyph"); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size is in device pixels already; the glyph is drawn at its logical size on them.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        QPixmap pm(size);
        pm.setDevicePixelRatio(scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), (QSizeF(size) / scale).toSize()), mode, state);
        return pm;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const int side = qMin(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.x() + (rect.width() - side) / 2.0,
                           rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / 24.0, side / 24.0);
        const bool off = mode == QIcon::Disabled;
        const auto colour = [off](QRgb rgb) {
            return off ? QColor(0xa8, 0xa8, 0xa8) : QColor(rgb);
        };
        const QColor ink = off ? QColor(0x90, 0x90, 0x90) : QColor(0x3a, 0x3f, 0x44);
        painter->setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        draw(*painter, colour, ink);
        painter->restore();
    }

private:
    template <typename Colour> void draw(QPainter& p, const Colour& colour, const QColor& ink) const
    {
        switch (m_glyph) {
        case Glyph::Open: // a folder, its front flap open
            p.setBrush(colour(0xc9952b));
            p.drawPolygon(QPolygonF(
                {{2.5, 5.5}, {9, 5.5}, {11, 7.5}, {19.5, 7.5}, {19.5, 19.5}, {2.5, 19.5}}));
            p.setBrush(colour(0xf0c35a));
            p.drawPolygon(QPolygonF({{5.5, 10.5}, {22.5, 10.5}, {19.5, 19.5}, {2.5, 19.5}}));
            break;
        case Glyph::Save: { // a disk: body, label and shutter
            p.setBrush(colour(0x3d6fb6));
            p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
            p.setBrush(colour(0xf4f6f8));
            p.drawRect(QRectF(7, 3.5, 10, 6.5));
            p.setBrush(colour(0xdfe5ec));
            p.drawRect(QRectF(6.5, 13.5, 11, 7));
            p.setBrush(ink);
            p.drawRect(QRectF(13.5, 4.8, 1.8, 3.8));
            break;
        }
        case Glyph::Print: { // a printer with a sheet in and a sheet out
            p.setBrush(colour(0xf4f6f8));
            p.drawRect(QRectF(7, 3.5, 10, 6));
            p.setBrush(colour(0x8a949e));
            p.drawRoundedRect(QRectF(2.5, 9.5, 19, 8), 1.5, 1.5);
            p.setBrush(colour(0xf4f6f8));
            p.drawRect(QRectF(6.5, 14.5, 11, 6.5));
            p.setPen(QPen(ink, 0.9));
            p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
            p.drawLine(QPointF(8.5, 19), QPointF(13.5, 19));
            p.setPen(Qt::NoPen);
            p.setBrush(colour(0x4caf50));
            p.drawEllipse(QPointF(18.5, 12), 0.9, 0.9);
            break;
        }
        case Glyph::Read:    // from the radio down into the program
        case Glyph::Program: // from the program up into the radio
            drawTransfer(p, colour, m_glyph == Glyph::Read);
            break;
        case Glyph::CalibrateAll: { // run every procedure: a start button
            p.setBrush(colour(0x2e8b57));
            p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
            p.setPen(Qt::NoPen);
            p.setBrush(colour(0xffffff));
            p.drawPolygon(QPolygonF({{9.5, 7.5}, {17, 12}, {9.5, 16.5}}));
            break;
        }
        case Glyph::MoreRight:
        case Glyph::MoreLeft:
        case Glyph::MoreDown: { // two chevrons, bold enough to read at the button's small size
            p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            if (m_glyph == Glyph::MoreDown) {
                p.translate(24, 0);
                p.rotate(90);
            } else if (m_glyph == Glyph::MoreLeft) {
                p.translate(24, 0);
                p.scale(-1, 1);
            }
            for (const qreal x : {5.0, 12.0})
                p.drawPolyline(QPolygonF({{x, 6}, {x + 6, 12}, {x, 18}}));
            break;
        }
        }
    }

    // A tray at the bottom with an arrow going down into it or up out of it.
    template <typename Colour>
    static void drawTransfer(QPainter& p, const Colour& colour, bool down)
    {
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({{3.5, 14.5}, {3.5, 20.5}, {20.5, 20.5}, {20.5, 14.5}}));
        const qreal tip = down ? 17.5 : 2.5;
        const qreal tail = down ? 2.5 : 17.5;
        const qreal base = 10; // where the head meets the shaft
        p.setBrush(colour(down ? 0x2e8b57 : 0xc0502a));
        p.drawPolygon(QPolygonF({{12, tip},
                                 {17.5, base},
                                 {14.5, base},
                                 {14.5, tail},
                                 {9.5, tail},
                                 {9.5, base},
                                 {6.5, base}}));
    }

    Glyph m_glyph;
};

} // namespace

QIcon drawn(Glyph glyph)
{
    return QIcon(new GlyphEngine(glyph));
}

bool drawnInUse()
{
    // Qt falls back to hicolor, which holds application icons only, where the desktop names
    // no theme.
    const QString theme = QIcon::themeName();
    return theme.isEmpty() || theme == QLatin1String("hicolor");
}

namespace {
class DrawnArrowsStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (m_drawn && which == SP_ToolBarVerticalExtensionButton)
            return drawn(Glyph::MoreDown);
        if (m_drawn && which == SP_ToolBarHorizontalExtensionButton) {
            const Qt::LayoutDirection direction = option   ? option->direction
                                                  : widget ? widget->layoutDirection()
                                                           : QApplication::layoutDirection();
            return drawn(direction == Qt::RightToLeft ? Glyph::MoreLeft : Glyph::MoreRight);
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }

private:
    const bool m_drawn = drawnInUse();
};
} // namespace

QIcon icon(Glyph glyph, const char* themeName)
{
    if (!drawnInUse()) {
        const QIcon themed = QIcon::fromTheme(QLatin1String(themeName));
        if (!themed.isNull())
            return themed;
    }
    return drawn(glyph);
}

QStyle* style(QStyle* base)
{
    return new DrawnArrowsStyle(base);
}

void installStyle()
{
    // The same style again as the base (-style, QT_STYLE_OVERRIDE and the desktop's choice
    // kept): the application deletes the one it made when it is replaced.
    if (QStyle* base = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(style(base));
}

} // namespace ToolbarIcons
