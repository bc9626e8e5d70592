/*
 * Builds the PA bias window: a slider for PABiasProcedure's Bias control and a bold label with the
 * procedure's TargetCurrentIncrease reading in mA, both bound to the procedure by name.
 */
#include "PABiasForm.h"

#include "app/Nls.h"
#include "procedures/pabias/PABiasProcedure.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

PABiasForm::PABiasForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, std::make_unique<PABiasProcedure>(ctx, link), parent)
{
    auto* layout = new QVBoxLayout(inside());
    // The label follows the slider only as far as the radio has been told.
    AdjustSlider* bias =
        addSlider(inside(), QLatin1String(PABiasProcedure::Bias), QStringLiteral("cmdPAAdjustHigh"),
                  QStringLiteral("cmdPAAdjustLow"), {.labelOnlyWithSend = true});
    // Only the value label gets a window-specific object name here.
    bias->value->setObjectName(QStringLiteral("lblPABiasvalue"));
    layout->addWidget(bias->box);

    auto* target = new QHBoxLayout;
    target->addWidget(new QLabel(KOV::NLSFmt("Current Increase") + QLatin1Char(':'), inside()));
    auto* increase = new QLabel(inside());
    increase->setObjectName(QStringLiteral("lblTargetCurrentIncrease"));
    QFont bold = increase->font();
    bold.setBold(true);
    increase->setFont(bold);
    target->addWidget(increase);
    target->addStretch(1);
    layout->addLayout(target);
    // Keeps the slider and the target at the top when the window is taller than its controls.
    layout->addStretch(1);
    showReading(QLatin1String(PABiasProcedure::TargetCurrentIncrease), increase,
                QStringLiteral("mA"));
}
