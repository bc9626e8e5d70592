/*
 * A framed strip with a bold, word-wrapping label that takes the spare width and a Stop button on
 * its right whose click is passed on as stopRequested. The label's text is set only from outside
 * through setText, while the button's caption comes from retranslateUi, which the constructor
 * calls once and which must be called again after the language changes.
 */
#include "CalibrateAllBar.h"

#include "app/Nls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

CalibrateAllBar::CalibrateAllBar(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("fraCalibrateAll"));
    setFrameShape(QFrame::StyledPanel);
    // Without auto-fill the Window colour set below would not be painted, and the strip would not
    // stand apart from the window behind it.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::AlternateBase));
    setPalette(p);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 4, 4);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("lblCalibrateAllStep"));
    m_text->setWordWrap(true);
    QFont bold = m_text->font();
    bold.setBold(true);
    m_text->setFont(bold);
    m_stop = new QPushButton(this);
    m_stop->setObjectName(QStringLiteral("cmdStopCalibrateAll"));
    m_stop->setAutoDefault(false);
    // Never the button Enter or a click on the window's background lands on.
    m_stop->setFocusPolicy(Qt::TabFocus);
    connect(m_stop, &QPushButton::clicked, this, &CalibrateAllBar::stopRequested);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_stop, 0, Qt::AlignVCenter);
    retranslateUi();
}

void CalibrateAllBar::retranslateUi()
{
    m_stop->setText(KOV::NLSFmt("Stop Calibrate All"));
}

void CalibrateAllBar::setText(const QString& text)
{
    m_text->setText(text);
}

QString CalibrateAllBar::text() const
{
    return m_text->text();
}

void CalibrateAllBar::setStopEnabled(bool enabled)
{
    m_stop->setEnabled(enabled);
}
