/*
 * Builds the window of a TwoFiveOffsetProcedure. It has one adjust slider with its up and down
 * buttons, then a target-frequency caption and a bold value label. That label is passed to
 * showReading with the unit Hz, so no separate unit label is needed.
 */
#include "TwoFiveOffsetForm.h"

#include "app/Nls.h"
#include "procedures/twofive/TwoFiveOffsetProcedure.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TwoFiveOffsetForm::TwoFiveOffsetForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                                     QWidget* parent)
    : ProcedureForm(ctx, link, host, std::make_unique<TwoFiveOffsetProcedure>(ctx, link), parent)
{
    auto* layout = new QVBoxLayout(inside());
    AdjustSlider* offset = addSlider(
        inside(), QLatin1String(TwoFiveOffsetProcedure::Offset), QStringLiteral("cmdFreqAdjustUp"),
        QStringLiteral("cmdFreqAdjustDown"), {.labelOnlyWithSend = true});
    // The name goes on the slider's value label, not on its box.
    offset->value->setObjectName(QStringLiteral("lblTCXOValue"));
    layout->addWidget(offset->box);

    auto* target = new QHBoxLayout;
    auto* caption = new QLabel(KOV::NLSFmt("Target Frequency") + QLatin1Char(':'), inside());
    caption->setObjectName(QStringLiteral("lblTarget"));
    target->addWidget(caption);
    auto* frequency = new QLabel(inside());
    frequency->setObjectName(QStringLiteral("lblTargetFreq"));
    QFont bold = frequency->font();
    bold.setBold(true);
    frequency->setFont(bold);
    target->addWidget(frequency);
    target->addStretch(1);
    layout->addLayout(target);
    layout->addStretch(1);
    // The unit is handed to showReading here, whereas TCXOForm puts its MHz in a label of its own.
    showReading(QLatin1String(TwoFiveOffsetProcedure::TargetFrequency), frequency,
                QStringLiteral("Hz"));
}
