/*
 * Builds the window of a TcxoProcedure, which the constructor creates and hands to ProcedureForm.
 * The window holds two adjust sliders, coarse and fine, stacked in a column, with a bold
 * target-frequency label and its MHz unit underneath. That label goes to showReading under the key
 * "TargetFrequency".
 */
#include "TCXOForm.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "procedures/tcxo/TcxoProcedure.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TCXOForm::TCXOForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, std::make_unique<TcxoProcedure>(ctx, link), parent)
{
    auto* layout = new QVBoxLayout(inside());
    // One option set is shared by both sliders, so the coarse and the fine slider are built alike.
    const SliderOptions sentOnly{.labelOnlyWithSend = true};
    AdjustSlider* coarse = addSlider(inside(), QLatin1String(TcxoProcedure::Coarse),
                                     QStringLiteral("cmdCoarseTCXOAdjustHigh"),
                                     QStringLiteral("cmdCoarseTCXOAdjustLow"), sentOnly);
    // The box keeps this object name as written, so it can be found by that name.
    coarse->box->setObjectName(QStringLiteral("fraTCXOCourse"));
    AdjustSlider* fine = addSlider(inside(), QLatin1String(TcxoProcedure::Fine),
                                   QStringLiteral("cmdFineTCXOAdjustHigh"),
                                   QStringLiteral("cmdFineTCXOAdjustLow"), sentOnly);
    layout->addWidget(coarse->box);
    layout->addWidget(fine->box);

    auto* target = new QHBoxLayout;
    target->addWidget(new QLabel(KOV::NLSFmt("Target Frequency") + QLatin1Char(':'), inside()));
    auto* frequency = new QLabel(inside());
    frequency->setObjectName(QStringLiteral("lblTargetFreq"));
    QFont bold = frequency->font();
    bold.setBold(true);
    frequency->setFont(bold);
    target->addWidget(frequency);
    auto* unit = new QLabel(KOV::NLSFmt("MHz"), inside());
    unit->setFont(bold);
    target->addWidget(unit);
    // The stretch holds the caption, value and unit together at the left of the row.
    target->addStretch(1);
    layout->addLayout(target);
    layout->addStretch(1);
    showReading(QStringLiteral("TargetFrequency"), frequency);
}
