/*
 * Builds the squelch window: the test deviation options, test frequency, fixed test load, SINAD
 * reduction and mute status on the left, and sliders for the mute open and close levels, each with
 * its Autoset button, on the right. An Autoset search is followed through the procedure's
 * searching signal and SquelchProcedure's autosetPass and autosetEnded signals: while it runs, the
 * instructions count the passes, a wait cursor shows, and the adjustments and deviation options
 * are disabled, with a Stop button kept outside them. selectDeviation, autosetOpen and
 * autosetClose drive the same choice and actions as the buttons.
 */
#include "SquelchForm.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "procedures/squelch/SquelchProcedure.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

SquelchForm::SquelchForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, std::make_unique<SquelchProcedure>(ctx, link), parent)
{
    using P = SquelchProcedure;
    auto* row = new QHBoxLayout(inside());
    auto* left = new QVBoxLayout;
    row->addLayout(left);

    auto* deviations = new QGroupBox(KOV::NLSFmt("Test Deviation"), inside());
    deviations->setObjectName(QStringLiteral("fraTestDeviation"));
    auto* dl = new QVBoxLayout(deviations);
    OptionGroup* options = addOptions(deviations, QLatin1String(P::TestDeviation));
    // Ids 0..2 go through button(), which subtracts the group's first, so these assume the choice
    // numbers its options from 0; the middle option is a fixed 2.4 kHz in the native decimal
    // format.
    options->button(0)->setText(testDeviationText(true));
    options->button(1)->setText(ConvertDecimalNumberToNative(QStringLiteral("2.4")) +
                                QLatin1Char(' ') + KOV::NLSFmt("kHz"));
    options->button(2)->setText(testDeviationText(false));
    for (QRadioButton* option : options->buttons)
        dl->addWidget(option);
    left->addWidget(deviations);

    auto* info = new QFormLayout;
    QFont bold = font();
    bold.setBold(true);
    auto value = [&](const char* caption, QWidget* w) {
        w->setFont(bold);
        info->addRow(KOV::NLSFmt(caption) + QLatin1Char(':'), w);
    };
    auto* testFrequency = new QLabel(inside());
    testFrequency->setObjectName(QStringLiteral("lblTestFrequency"));
    value(QT_TRANSLATE_NOOP("KOV", "Test Frequency"), testFrequency);
    showReading(QLatin1String(P::TestFrequency), testFrequency, QStringLiteral("MHz"));
    // The load is fixed text, read-only, unfocusable, frameless and transparent, so it reads like
    // the labels beside it.
    auto* load = new QLineEdit(KOV::NLSFmt("16 ohms"), inside());
    load->setObjectName(QStringLiteral("txtTestLoad"));
    load->setReadOnly(true);
    load->setFocusPolicy(Qt::NoFocus);
    load->setFrame(false);
    load->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    value(QT_TRANSLATE_NOOP("KOV", "Test Load"), load);
    auto* reduction = new QLabel(inside());
    reduction->setObjectName(QStringLiteral("lblSINADReduction"));
    // For the closing level the technician lowers the generator by this many dB.
    value(QT_TRANSLATE_NOOP("KOV", "Decrease RF Signal Power By"), reduction);
    showReading(QLatin1String(P::SinadReduction), reduction, KOV::NLSFmt("dB"));
    auto* muteStatus = new QLabel(inside());
    muteStatus->setObjectName(QStringLiteral("lblMuteStatus"));
    value(QT_TRANSLATE_NOOP("KOV", "Mute Status"), muteStatus);
    // A MuteStatus reading of 1 shows Open; any other value shows Closed.
    connect(&procedure(), &Procedure::readingChanged, muteStatus,
            [muteStatus](const QString& key, double open) {
                if (key == QLatin1String(P::MuteStatus))
                    muteStatus->setText(open == 1 ? KOV::NLSFmt("Open") : KOV::NLSFmt("Closed"));
            });
    left->addLayout(info);
    left->addStretch(1);

    auto* adjustments = new QWidget(inside());
    auto* right = new QVBoxLayout(adjustments);
    right->setContentsMargins(0, 0, 0, 0);
    // Both sliders update their label only when the value is sent and do nothing while the link
    // has failed.
    const SliderOptions sendThenLabel{true, true};
    AdjustSlider* open =
        addSlider(adjustments, QLatin1String(P::MuteOpen), QStringLiteral("cmdMuteOpenAdjustHigh"),
                  QStringLiteral("cmdMuteOpenAdjustLow"), sendThenLabel);
    AdjustSlider* close = addSlider(adjustments, QLatin1String(P::MuteClose),
                                    QStringLiteral("cmdMuteCloseAdjustHigh"),
                                    QStringLiteral("cmdMuteCloseAdjustLow"), sendThenLabel);
    // Each Autoset button goes into the layout that addSlider gave the slider's box, below that
    // slider's controls.
    open->box->layout()->addWidget(addActionButton(open->box, QLatin1String(P::AutosetOpen)));
    close->box->layout()->addWidget(addActionButton(close->box, QLatin1String(P::AutosetClose)));
    right->addWidget(open->box);
    right->addWidget(close->box);
    right->addStretch(1);
    row->addWidget(adjustments, 1);
    // Outside the adjustments, which an automatic search holds: the way to stop it.
    left->addWidget(addStopButton(inside(), QStringLiteral("cmdStopAutoAdjust")), 0, Qt::AlignLeft);

    // While a search runs the instructions say how far it has come, and nothing else can be
    // adjusted; the instruction shown before comes back when it ends.
    connect(&squelch(), &P::autosetPass, this, [this](int pass, int passes) {
        // Replaces the instruction text on each pass, so pass 2 of 5 shows the wait message
        // followed by "Pass 2 of 5".
        setInstructionText(
            KOV::NLSFmt("Attempting the Autoset squelch. Please wait.....") +
            QStringLiteral("\n\n") +
            KOV::NLSFmt("Pass %0:s of %1:s", {QString::number(pass), QString::number(passes)}));
    });
    connect(&procedure(), &Procedure::searching, this,
            [this, adjustments, deviations](bool running) {
                // setOverrideCursor stacks, so each searching(true) needs one searching(false) to
                // restore the cursor.
                if (running)
                    QApplication::setOverrideCursor(Qt::WaitCursor);
                // Once the procedure has finished, the end of a search neither re-enables the
                // groups nor brings back the instruction.
                if (running || !isFinished()) {
                    adjustments->setEnabled(!running);
                    deviations->setEnabled(!running);
                }
                if (!running) {
                    QApplication::restoreOverrideCursor();
                    // Brings back the instruction that the autosetPass messages replaced.
                    if (!isFinished())
                        showInstruction(currentInstruction());
                }
            });
    // The technician, busy at the generator, is called back to the outcome.
    connect(&squelch(), &P::autosetEnded, this, [] { QApplication::beep(); });
}

SquelchProcedure& SquelchForm::squelch() const
{
    // The cast holds because the constructor always gives the base a SquelchProcedure.
    return static_cast<SquelchProcedure&>(procedure());
}

int SquelchForm::currentDeviation() const
{
    return squelch().deviation();
}

QCoro::Task<> SquelchForm::selectDeviation(int deviation)
{
    // Callers number deviations from 1 and the choice numbers them from 0, so selectDeviation(1)
    // chooses option 0, the first button.
    return procedure().choose(QLatin1String(SquelchProcedure::TestDeviation), deviation - 1);
}

QCoro::Task<> SquelchForm::autosetOpen()
{
    // Performs the procedure's AutosetOpen action, the same action as the Autoset button in the
    // open box.
    return procedure().perform(QLatin1String(SquelchProcedure::AutosetOpen));
}

QCoro::Task<> SquelchForm::autosetClose()
{
    // Performs the procedure's AutosetClose action, the same action as the Autoset button in the
    // close box.
    return procedure().perform(QLatin1String(SquelchProcedure::AutosetClose));
}
