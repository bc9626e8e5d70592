/*
 * Builds the modulation balance window on top of ProcedureForm: a balance slider bound to the
 * procedure's Balance control, a bold label with the TargetDeviation reading, and four rows that
 * pair a test frequency label with a box for the deviation measured there. Every value shown or
 * typed belongs to ModulationProcedure and reaches the widgets through readingChanged or the
 * framework's binding by name. testFrequency asks the procedure which test frequency the radio
 * transmits on.
 */
#include "ModulationForm.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "procedures/modulation/ModulationProcedure.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ModulationForm::ModulationForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                               QWidget* parent)
    : ProcedureForm(ctx, link, host, std::make_unique<ModulationProcedure>(ctx, link), parent)
{
    auto* column = new QVBoxLayout(inside());
    // Both options are off, so the label follows each move before it is sent and the slider still
    // reacts while the link has failed.
    AdjustSlider* balance = addSlider(
        inside(), QLatin1String(ModulationProcedure::Balance), QStringLiteral("cmdVCOAdjustHigh"),
        QStringLiteral("cmdVCOAdjustLow"), {.labelOnlyWithSend = false, .checkCommFailure = false});
    balance->box->setObjectName(QStringLiteral("Frame3"));
    column->addWidget(balance->box);

    QFont bold = font();
    bold.setBold(true);
    auto* target = new QHBoxLayout;
    auto* targetCaption = new QLabel(KOV::NLSFmt("Target Deviation") + QLatin1Char(':'), inside());
    targetCaption->setObjectName(QStringLiteral("Label1"));
    auto* targetValue = new QLabel(inside());
    targetValue->setObjectName(QStringLiteral("lblTargetDeviation"));
    targetValue->setFont(bold);
    target->addWidget(targetCaption);
    target->addWidget(targetValue);
    target->addStretch(1);
    column->addLayout(target);
    showReading(QLatin1String(ModulationProcedure::TargetDeviation), targetValue,
                KOV::NLSFmt("kHz"));

    auto* measured = new QGroupBox(KOV::NLSFmt("Measured Deviations"), inside());
    measured->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QFormLayout(measured);
    // k runs 1..4 to match the procedure's numbering of test frequencies and measured deviations,
    // while the label object names run lblTestFreq0..lblTestFreq3.
    for (int k = 1; k <= 4; ++k) {
        auto* at = new QLabel(measured);
        at->setObjectName(QStringLiteral("lblTestFreq%1").arg(k - 1));
        // Each row captures its own frequency key and ignores readings for the other three; the
        // label is the connection's context, so the connection ends with the label.
        connect(
            &procedure(), &Procedure::readingChanged, at,
            [at, key = ModulationProcedure::testFrequency(k)](const QString& changed, double mhz) {
                if (changed == key)
                    at->setText(KOV::NLSFmt("at") + QLatin1Char(' ') +
                                ConvertDecimalNumberToNative(QString::number(mhz)) +
                                QStringLiteral(" MHz"));
            });
        ReadingBox* box = addEntryBox(measured, ModulationProcedure::measuredDeviation(k));
        // Wide enough for nine digits in the box's own font.
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000000")));
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(new QLabel(KOV::NLSFmt("kHz"), measured));
        row->addStretch(1);
        grid->addRow(at, row);
    }
    column->addWidget(measured);
}

int ModulationForm::testFrequency() const
{
    // The cast holds because the constructor always gives the base a ModulationProcedure.
    return static_cast<const ModulationProcedure&>(procedure()).transmittingOn();
}
