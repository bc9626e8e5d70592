/*
 * Builds the window for the deviation procedure on top of ProcedureForm. It has two option buttons
 * for the procedure's TestDeviation choice, an adjust slider for its Deviation control, and a bold
 * label that follows the TargetDeviation reading in kHz. The base class owns the procedure created
 * here. It carries each click or slide to the procedure and each change back to these widgets.
 */
#include "DeviationForm.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "procedures/deviation/DeviationProcedure.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

DeviationForm::DeviationForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                             QWidget* parent)
    : ProcedureForm(ctx, link, host, std::make_unique<DeviationProcedure>(ctx, link), parent)
{
    auto* column = new QVBoxLayout(inside());
    auto* deviations = new QGroupBox(KOV::NLSFmt("Test Deviation"), inside());
    deviations->setObjectName(QStringLiteral("fraTestDeviation"));
    auto* dl = new QHBoxLayout(deviations);
    OptionGroup* options = addOptions(deviations, QLatin1String(DeviationProcedure::TestDeviation));
    // Button 0 takes the text of testDeviationText(true) and button 1 that of
    // testDeviationText(false), the same texts showDeviation chooses between.
    options->button(0)->setText(testDeviationText(true));
    options->button(1)->setText(testDeviationText(false));
    for (QRadioButton* option : options->buttons)
        dl->addWidget(option);
    dl->addStretch(1);
    column->addWidget(deviations);

    // With labelOnlyWithSend off, the number beside the slider follows every move it sends. With
    // checkCommFailure off, a link failure does not hold the slider back.
    AdjustSlider* deviation =
        addSlider(inside(), QLatin1String(DeviationProcedure::Deviation),
                  QStringLiteral("cmdTCXOAdjustHigh"), QStringLiteral("cmdTCXOAdjustLow"),
                  {.labelOnlyWithSend = false, .checkCommFailure = false});
    deviation->box->setObjectName(QStringLiteral("Frame2"));
    deviation->value->setObjectName(QStringLiteral("lblDeviationAdjustment"));
    column->addWidget(deviation->box);

    auto* target = new QHBoxLayout;
    auto* caption = new QLabel(KOV::NLSFmt("Target Deviation") + QLatin1Char(':'), inside());
    caption->setObjectName(QStringLiteral("Label1"));
    auto* value = new QLabel(inside());
    value->setObjectName(QStringLiteral("lblTargetDeviation"));
    QFont bold = font();
    bold.setBold(true);
    value->setFont(bold);
    target->addWidget(caption);
    target->addWidget(value);
    target->addStretch(1);
    column->addLayout(target);
    // The label is cleared while the reading is NaN, and otherwise shows the number with " kHz"
    // after it.
    showReading(QLatin1String(DeviationProcedure::TargetDeviation), value, KOV::NLSFmt("kHz"));
}

QCoro::Task<> DeviationForm::selectTestDeviation(int option)
{
    // The option goes to the same procedure call the buttons' idClicked makes, so it is a button
    // id as addOptions numbers them.
    return procedure().choose(QLatin1String(DeviationProcedure::TestDeviation), option);
}
