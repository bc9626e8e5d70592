#include "PowerControlForm.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "data/WorkingDatabase.h"
#include "radio/AppContext.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const char* const LevelNames[] = {"High", "Mid", "Low"};

// The levels as the window names them to the technician (LevelNames are for fields and widgets).
const char* const ShownLevelNames[] = {QT_TRANSLATE_NOOP("KOV", "High Power"),
                                       QT_TRANSLATE_NOOP("KOV", "Mid Power"),
                                       QT_TRANSLATE_NOOP("KOV", "Low Power")};

QString levelField(const char* kind, int level, int i)
{
    return QLatin1String(kind) + QLatin1String(LevelNames[level]) + QStringLiteral("Power") +
           QString::number(i);
}
} // namespace

ProcedureInfo PowerControlForm::procedureInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("PowerControl");
    info.title = QT_TRANSLATE_NOOP("KOV", "Power Control");
    info.instructions = {
        {QT_TRANSLATE_NOOP("KOV", "1. Connect the radio's antenna connector directly to the RF "
                                  "power measuring  input.")},
        {QT_TRANSLATE_NOOP("KOV", "2. Set the calibration test unit's audio input switch to Off.")},
        {QT_TRANSLATE_NOOP(
            "KOV", "3. Make sure the input voltage while transmitting is 7.5 V at the radio "
                   "terminals.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "4. For the selected frequency, adjust the three power level sliders "
                           "so the  measured power is as close to the target power output "
                           "indicated on the form (Low Power, Mid Power and High Power) as "
                           "possible.")},
        {QT_TRANSLATE_NOOP(
            "KOV", "5. Select the next frequency in the Test Frequency list and repeat step 4.")},
        {QT_TRANSLATE_NOOP("KOV", "6. Select OK to exit and accept the calibrated information, or "
                                  "Cancel to exit without saving the calibrated information.")}};
    info.loopTarget = 4;
    info.loopEnabledAt = {5};
    return info;
}

PowerControlForm::PowerControlForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                                   QWidget* parent)
    : ProcedureForm(ctx, link, host, procedureInfo(), parent)
{
    // Compact enough to leave the bench's power meter in sight beside the main window.
    auto* layout = new QVBoxLayout(inside());
    auto* top = new QHBoxLayout;
    auto* frequencies = new QGroupBox(KOV::NLSFmt("Test Frequency"), inside());
    auto* fl = new QGridLayout(frequencies);
    m_frequencies = addOptions(frequencies, QStringLiteral("optTestFreq"), 0, 5,
                               [this](int k) { return changeTestFrequency(k); });
    for (int k = 0; k < 5; ++k)
        fl->addWidget(m_frequencies->buttons[k], k / 2, k % 2);
    setOption(m_frequencies, 0);
    top->addWidget(frequencies, 1);

    // What the power meter should read for each level.
    auto* targets = new QGroupBox(KOV::NLSFmt("Target Power"), inside());
    auto* tl = new QFormLayout(targets);
    QFont bold = targets->font();
    bold.setBold(true);
    for (int level = 0; level < 3; ++level) {
        m_targets[level] = new QLabel(targets);
        m_targets[level]->setObjectName(QStringLiteral("lbl") + QLatin1String(LevelNames[level]) +
                                        QStringLiteral("Power"));
        m_targets[level]->setFont(bold);
        tl->addRow(KOV::NLSFmt(ShownLevelNames[level]) + QLatin1Char(':'), m_targets[level]);
    }
    top->addWidget(targets);
    layout->addLayout(top);

    // What the power meter is reading now: the radio transmits one level at a time, and at
    // no power from each change of frequency until a slider moves.
    auto* now = new QHBoxLayout;
    now->addWidget(new QLabel(KOV::NLSFmt("Transmitting") + QLatin1Char(':'), inside()));
    m_transmitting = new QLabel(inside());
    m_transmitting->setObjectName(QStringLiteral("lblTransmitting"));
    m_transmitting->setFont(bold);
    now->addWidget(m_transmitting, 1);
    layout->addLayout(now);

    const char* const captions[] = {QT_TRANSLATE_NOOP("KOV", "High Power Adjustment"),
                                    QT_TRANSLATE_NOOP("KOV", "Mid Power Adjustment"),
                                    QT_TRANSLATE_NOOP("KOV", "Low Power Adjustment")};
    for (int level = 0; level < 3; ++level) {
        const QString name = QLatin1String(LevelNames[level]) + QStringLiteral("PowerAdjust");
        m_levels[level] = addSlider(inside(), QStringLiteral("sld") + name,
                                    QStringLiteral("cmd") + name + QStringLiteral("High"),
                                    QStringLiteral("cmd") + name + QStringLiteral("Low"),
                                    KOV::NLSFmt(captions[level]));
        layout->addWidget(m_levels[level]->box);
    }
}

bool PowerControlForm::checkBeforeContact()
{
    // Each level is driven with a gate bias derived from the PA bias calibration.
    if (field(QStringLiteral("DBLowPowerPA")) != QLatin1String("255"))
        return true;
    warning(KOV::NLSFmt("The radio does not have a valid PA Gate Bias Value. Please Calibrate the "
                        "PA Bias before trying to set the Power Levels."));
    return false;
}

QCoro::Task<ProcedureForm::Setup> PowerControlForm::setupProcedure()
{
    // Transmitting with the PA on at setting 0: no power until a slider moves.
    if (!co_await send(QStringLiteral("32")) || !co_await send(QStringLiteral("15")) ||
        !co_await loadSynthesizer(0) || !co_await sendTcxoCalibration() ||
        !co_await send(QStringLiteral("114 0")) || !co_await send(QStringLiteral("23")) ||
        !co_await send(QStringLiteral("33")) || !co_await send(QStringLiteral("31")))
        co_return Setup::Close;

    const QString band = radio().band;
    const BandData& data = m_ctx.bands.band(band);
    for (int k = 0; k < 5; ++k)
        m_frequencies->button(k)->setText(
            ConvertDecimalNumberToNative(QString::number(data.txFreq[k], 'g', 12)) +
            QStringLiteral(" MHz"));

    auto stored = [this](const QString& name) {
        return int(wholeNumberFromDecimalText(field(name)).value_or(0));
    };
    for (int level = 0; level < 3; ++level) {
        for (int k = 0; k < 4; ++k)
            m_settings[k][level] = std::clamp(stored(levelField("C_", level, k)), 0, 255);
        // Test frequency 4 starts where the stored calibration extrapolates to, within the
        // settings the radio takes.
        m_settings[4][level] = int(
            std::clamp(PowerControl::fifthSetting(
                           stored(levelField("C_", level, 3)), stored(levelField("M1_", level, 3)),
                           stored(levelField("M2_", level, 3)), data.txFreq[3], data.txFreq[4]),
                       0L, 255L));
        setSliderValue(m_levels[level], m_settings[0][level]);
    }
    m_adjusted = {};
    showTransmitting(-1);

    // Each level is set at the gate bias the radio uses with it in service: the stored
    // bias of that level.
    m_bias = {stored(QStringLiteral("DBHighPowerPA")), stored(QStringLiteral("DBMidPowerPA")),
              stored(QStringLiteral("DBLowPowerPA"))};

    const std::array<double, 3> watts = PowerControl::targetPowers(band);
    for (int level = 0; level < 3; ++level)
        m_targets[level]->setText(
            ConvertDecimalNumberToNative(QString::number(watts[level])) + QLatin1Char(' ') +
            (level == PowerControl::Low ? KOV::NLSFmt("Watt") : KOV::NLSFmt("Watts")));
    co_return Setup::Ready;
}

int PowerControlForm::levelOf(const AdjustSlider& slider) const
{
    for (int level = 0; level < 3; ++level)
        if (m_levels[level] == &slider)
            return level;
    return PowerControl::High;
}

QCoro::Task<bool> PowerControlForm::sliderExchange(AdjustSlider& slider, int value)
{
    // The level's gate bias first, then its power setting; nothing more once the radio
    // has not acknowledged.
    const int level = levelOf(slider);
    if (!co_await send(QStringLiteral("111 ") + QString::number(m_bias[level])) ||
        !co_await send(QStringLiteral("114 ") + QString::number(value)))
        co_return false;
    m_adjusted[m_frequencies->chosen][level] = true;
    showTransmitting(level);
    co_return true;
}

void PowerControlForm::showTransmitting(int level)
{
    if (level < 0) {
        m_transmitting->setText(KOV::NLSFmt("no power (setting 0)"));
        return;
    }
    m_transmitting->setText(
        KOV::NLSFmt("%0:s, setting %1:s", {KOV::NLSFmt(ShownLevelNames[level]),
                                           QString::number(m_levels[level]->slider->value())}));
}

bool PowerControlForm::validateAdjustments()
{
    // Every level at every test frequency must have been on the power meter: a setting
    // never transmitted was never seen to give its power.
    const BandData& band = m_ctx.bands.band(radio().band);
    QStringList missing;
    for (int k = 0; k < 5; ++k) {
        QStringList levels;
        for (int level = 0; level < 3; ++level)
            if (!m_adjusted[k][level])
                levels << KOV::NLSFmt(ShownLevelNames[level]);
        if (levels.isEmpty())
            continue;
        QString step = ConvertDecimalNumberToNative(QString::number(band.txFreq[k], 'g', 12)) +
                       QStringLiteral(" MHz");
        // A frequency half done names the levels still to transmit.
        if (levels.size() < 3)
            step += QStringLiteral(" (") + levels.join(QStringLiteral(", ")) + QLatin1Char(')');
        missing << step;
    }
    return refuseUnfinished(missing);
}

QCoro::Task<bool> PowerControlForm::changeTestFrequency(int k)
{
    for (int level = 0; level < 3; ++level)
        m_settings[m_frequencies->chosen][level] = m_levels[level]->slider->value();
    // The synthesizer is retuned in receive at no power.
    if (!co_await send(QStringLiteral("114 0")) || !co_await send(QStringLiteral("32"))) {
        co_await failed();
        co_return false;
    }
    showTransmitting(-1);
    for (int level = 0; level < 3; ++level) {
        setSliderValue(m_levels[level], m_settings[k][level]);
        setSent(m_levels[level], -1); // the radio is at setting 0 until a slider moves
    }
    if (!co_await loadSynthesizer(k) || !co_await send(QStringLiteral("33"))) {
        co_await failed();
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> PowerControlForm::storeResults()
{
    // The current test frequency is stored as leaving it would store it.
    if (!co_await changeTestFrequency(m_frequencies->chosen)) {
        setStatus(KOV::NLSFmt("Communication error."));
        co_return false; // the window has closed
    }
    const BandData& band = m_ctx.bands.band(radio().band);
    std::array<double, 5> tx{};
    std::copy(band.txFreq.begin(), band.txFreq.end(), tx.begin());
    const PowerControl::Result r = PowerControl::finalResult(m_settings, tx);
    for (int level = 0; level < 3; ++level) {
        for (int i = 0; i < 4; ++i) {
            m_ctx.db.WriteTwoByteGradToAppsDB(levelField("M1_", level, i),
                                              levelField("M2_", level, i), r.gradients[level][i]);
            writeField(levelField("C_", level, i), QString::number(r.constants[level][i]));
        }
    }
    co_return true;
}
