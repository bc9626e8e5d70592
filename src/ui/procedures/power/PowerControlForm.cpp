/*
 * Builds the power control window: five test frequency options labelled with their frequencies, a
 * bold target power for each of the three levels, a line telling what the radio transmits now, and
 * one slider per level. All values come from PowerControlProcedure through readingChanged and the
 * framework's bindings. Level indexes 0..2 pick both the object names from LevelNames and the
 * captions from P::levelName.
 */
#include "PowerControlForm.h"

#include "app/Nls.h"
#include "procedures/power/PowerControlProcedure.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Order fixes the object names: level 0 gives lblHighPower and cmdHighPowerAdjustHigh, level 2
// gives lblLowPower.
const char* const LevelNames[] = {"High", "Mid", "Low"};
} // namespace

PowerControlForm::PowerControlForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                                   QWidget* parent)
    : ProcedureForm(ctx, link, host, std::make_unique<PowerControlProcedure>(ctx, link), parent)
{
    using P = PowerControlProcedure;
    // Compact enough to leave the bench's power meter in sight beside the main window.
    auto* layout = new QVBoxLayout(inside());
    auto* top = new QHBoxLayout;
    auto* frequencies = new QGroupBox(KOV::NLSFmt("Test Frequency"), inside());
    auto* fl = new QGridLayout(frequencies);
    OptionGroup* options = addOptions(frequencies, QLatin1String(P::TestFrequency));
    // Two options per row: k / 2 is the row and k % 2 the column, so options 0..4 sit at (0,0),
    // (0,1), (1,0), (1,1) and (2,0); indexing with [] needs the group to hold at least five
    // buttons.
    for (int k = 0; k < 5; ++k)
        fl->addWidget(options->buttons[k], k / 2, k % 2);
    // P::testFrequency turns an option number into the key of the reading that holds its
    // frequency.
    showFrequencies(options, &P::testFrequency);
    top->addWidget(frequencies, 1);

    // What the power meter should read for each level.
    auto* targets = new QGroupBox(KOV::NLSFmt("Target Power"), inside());
    auto* tl = new QFormLayout(targets);
    QFont bold = targets->font();
    bold.setBold(true);
    for (int level = 0; level < 3; ++level) {
        auto* target = new QLabel(targets);
        target->setObjectName(QStringLiteral("lbl") + QLatin1String(LevelNames[level]) +
                              QStringLiteral("Power"));
        target->setFont(bold);
        tl->addRow(KOV::NLSFmt(P::levelName(level)) + QLatin1Char(':'), target);
        // Level 2 takes the singular unit, the other two the plural.
        showReading(P::targetPower(level), target,
                    level == 2 ? KOV::NLSFmt("Watt") : KOV::NLSFmt("Watts"));
    }
    top->addWidget(targets);
    layout->addLayout(top);

    // What the power meter is reading now: the radio transmits one level at a time, and at
    // no power from each change of frequency until a slider moves.
    auto* now = new QHBoxLayout;
    now->addWidget(new QLabel(KOV::NLSFmt("Transmitting") + QLatin1Char(':'), inside()));
    auto* transmitting = new QLabel(inside());
    transmitting->setObjectName(QStringLiteral("lblTransmitting"));
    transmitting->setFont(bold);
    now->addWidget(transmitting, 1);
    layout->addLayout(now);
    const auto showTransmitting = [this, transmitting] {
        // A missing Transmitting reading defaults to -1 and shows as no power; a level of 1 shows
        // that level's name and the current value of the control P::level(1).
        const int level = int(procedure().readings().value(QLatin1String(P::Transmitting), -1));
        if (level < 0) {
            transmitting->setText(KOV::NLSFmt("no power (setting 0)"));
            return;
        }
        transmitting->setText(KOV::NLSFmt(
            "%0:s, setting %1:s", {KOV::NLSFmt(P::levelName(level)),
                                   QString::number(procedure().control(P::level(level))->value)}));
    };
    // Only a change of the Transmitting reading redraws the line; the label stays empty until the
    // first such change.
    connect(&procedure(), &Procedure::readingChanged, this, [showTransmitting](const QString& key) {
        if (key == QLatin1String(P::Transmitting))
            showTransmitting();
    });

    for (int level = 0; level < 3; ++level) {
        const QString name = QLatin1String(LevelNames[level]) + QStringLiteral("PowerAdjust");
        AdjustSlider* slider = addSlider(inside(), P::level(level),
                                         QStringLiteral("cmd") + name + QStringLiteral("High"),
                                         QStringLiteral("cmd") + name + QStringLiteral("Low"));
        layout->addWidget(slider->box);
    }
}
