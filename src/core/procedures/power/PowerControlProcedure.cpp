#include "PowerControlProcedure.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "data/RadioIdentity.h"
#include "data/WorkingDatabase.h"
#include "radio/AppContext.h"

#include <algorithm>

namespace {
const char* const LevelNames[] = {"High", "Mid", "Low"};

// The levels as the technician knows them (LevelNames are for fields and widgets).
const char* const ShownLevelNames[] = {QT_TRANSLATE_NOOP("KOV", "High Power"),
                                       QT_TRANSLATE_NOOP("KOV", "Mid Power"),
                                       QT_TRANSLATE_NOOP("KOV", "Low Power")};

QString levelField(const char* kind, int level, int i)
{
    return QLatin1String(kind) + QLatin1String(LevelNames[level]) + QStringLiteral("Power") +
           QString::number(i);
}

ProcedureInfo powerInfo()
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
} // namespace

QString PowerControlProcedure::level(int level)
{
    return QStringLiteral("sld") + QLatin1String(LevelNames[level]) + QStringLiteral("PowerAdjust");
}

QString PowerControlProcedure::testFrequency(int k)
{
    return QStringLiteral("TestFrequency%1").arg(k);
}

QString PowerControlProcedure::targetPower(int level)
{
    return QLatin1String(LevelNames[level]) + QStringLiteral("Power");
}

const char* PowerControlProcedure::levelName(int level)
{
    return ShownLevelNames[level];
}

PowerControlProcedure::PowerControlProcedure(AppContext& ctx, SerialLink& link, QObject* parent)
    : Procedure(ctx, link, powerInfo(), parent)
{
    addChoice(QLatin1String(TestFrequency), 0, 5, [this](int k) { return changeTestFrequency(k); });
    setChosen(QLatin1String(TestFrequency), 0);
    const char* const captions[] = {QT_TRANSLATE_NOOP("KOV", "High Power Adjustment"),
                                    QT_TRANSLATE_NOOP("KOV", "Mid Power Adjustment"),
                                    QT_TRANSLATE_NOOP("KOV", "Low Power Adjustment")};
    for (int l = 0; l < 3; ++l)
        addControl(level(l), captions[l]);
    addAction(
        QLatin1String(AutoAdjust), QT_TRANSLATE_NOOP("KOV", "Auto Adjust"),
        [this] { return autoAdjust(); }, true);
}

QCoro::Task<> PowerControlProcedure::autoAdjust()
{
    if (!benchReads(BenchInstruments::Reading::Power))
        co_return;
    // Test frequency by test frequency, each level onto its target power, as the technician
    // works through them; within 1 % of the target, a bench power meter's own accuracy.
    for (int k = 0; k < 5; ++k) {
        if (k != chosenFrequency()) {
            if (stopRequested() || !co_await changeTestFrequency(k))
                co_return;
            setChosen(QLatin1String(TestFrequency), k);
        }
        for (int l = 0; l < 3; ++l) {
            const Control& c = *control(level(l));
            const double target = readings().value(targetPower(l));
            if (!co_await adjustOnto(level(l),
                                     {c.minimum, c.maximum, target, target / 100, true, c.value},
                                     BenchInstruments::Reading::Power))
                co_return;
        }
    }
}

bool PowerControlProcedure::checkBeforeContact()
{
    // Each level is driven with a gate bias derived from the PA bias calibration.
    if (field(QStringLiteral("DBLowPowerPA")) != QLatin1String("255"))
        return true;
    warning(KOV::NLSFmt("The radio does not have a valid PA Gate Bias Value. Please Calibrate the "
                        "PA Bias before trying to set the Power Levels."));
    return false;
}

int PowerControlProcedure::chosenFrequency() const
{
    return choice(QLatin1String(TestFrequency))->chosen;
}

QCoro::Task<Procedure::Setup> PowerControlProcedure::setup()
{
    // Transmitting with the PA on at setting 0: no power until a slider moves.
    if (!co_await send(TestCmd::Receive) || !co_await send(TestCmd::DisableSignalling) ||
        !co_await loadSynthesizer(0) || !co_await sendTcxoCalibration() ||
        !co_await send(TestCmd::SetPowerLevel, 0) || !co_await send(TestCmd::UnmuteDspInput) ||
        !co_await send(TestCmd::Transmit) || !co_await send(TestCmd::EnablePa))
        co_return Setup::Close;

    const std::array<double, 5> tx = transmitFrequencies();
    for (int k = 0; k < 5; ++k)
        setReading(testFrequency(k), tx[k]);

    auto stored = [this](const QString& name) {
        return int(wholeNumberFromDecimalText(field(name)).value_or(0));
    };
    for (int l = 0; l < 3; ++l) {
        for (int k = 0; k < 4; ++k)
            m_settings[k][l] = std::clamp(stored(levelField("C_", l, k)), 0, 255);
        // Test frequency 4 starts where the stored calibration extrapolates to, within the
        // settings the radio takes.
        m_settings[4][l] =
            int(std::clamp(PowerControl::fifthSetting(
                               stored(levelField("C_", l, 3)), stored(levelField("M1_", l, 3)),
                               stored(levelField("M2_", l, 3)), tx[3], tx[4]),
                           0L, 255L));
        setValue(*findControl(level(l)), m_settings[0][l]);
    }
    m_adjusted = {};
    setReading(QLatin1String(Transmitting), -1);

    // Each level is set at the gate bias the radio uses with it in service: the stored
    // bias of that level.
    m_bias = {stored(QStringLiteral("DBHighPowerPA")), stored(QStringLiteral("DBMidPowerPA")),
              stored(QStringLiteral("DBLowPowerPA"))};

    const std::array<double, 3> watts = PowerControl::targetPowers(radio().band);
    for (int l = 0; l < 3; ++l)
        setReading(targetPower(l), watts[l]);
    co_return Setup::Ready;
}

int PowerControlProcedure::levelOf(const Control& control) const
{
    for (int l = 0; l < 3; ++l)
        if (control.name == level(l))
            return l;
    return PowerControl::High;
}

QCoro::Task<bool> PowerControlProcedure::exchange(Control& control, int value)
{
    // The level's gate bias first, then its power setting; nothing more once the radio
    // has not acknowledged.
    const int l = levelOf(control);
    if (!co_await send(TestCmd::SetGateBias, m_bias[l]) ||
        !co_await send(TestCmd::SetPowerLevel, value))
        co_return false;
    m_adjusted[chosenFrequency()][l] = true;
    setReading(QLatin1String(Transmitting), l);
    co_return true;
}

QString PowerControlProcedure::validate()
{
    // Every level at every test frequency must have been on the power meter: a setting
    // never transmitted was never seen to give its power.
    const std::array<double, 5> tx = transmitFrequencies();
    QStringList missing;
    for (int k = 0; k < 5; ++k) {
        QStringList levels;
        for (int l = 0; l < 3; ++l)
            if (!m_adjusted[k][l])
                levels << KOV::NLSFmt(ShownLevelNames[l]);
        if (levels.isEmpty())
            continue;
        QString step = frequencyText(tx[k]);
        // A frequency half done names the levels still to transmit.
        if (levels.size() < 3)
            step += QStringLiteral(" (") + levels.join(QStringLiteral(", ")) + QLatin1Char(')');
        missing << step;
    }
    return unfinished(missing);
}

QCoro::Task<bool> PowerControlProcedure::changeTestFrequency(int k)
{
    for (int l = 0; l < 3; ++l)
        m_settings[chosenFrequency()][l] = control(level(l))->value;
    // The synthesizer is retuned in receive at no power.
    if (!co_await send(TestCmd::SetPowerLevel, 0) || !co_await send(TestCmd::Receive)) {
        co_await failed();
        co_return false;
    }
    setReading(QLatin1String(Transmitting), -1);
    for (int l = 0; l < 3; ++l) {
        Control& c = *findControl(level(l));
        setValue(c, m_settings[k][l]);
        c.sent = -1; // the radio is at setting 0 until a slider moves
    }
    if (!co_await loadSynthesizer(k) || !co_await send(TestCmd::Transmit)) {
        co_await failed();
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> PowerControlProcedure::store()
{
    // The current test frequency is stored as leaving it would store it.
    if (!co_await changeTestFrequency(chosenFrequency())) {
        setStatus(KOV::NLSFmt("Communication error."));
        co_return false; // the procedure has failed
    }
    const PowerControl::Result r = PowerControl::finalResult(m_settings, transmitFrequencies());
    for (int l = 0; l < 3; ++l) {
        for (int i = 0; i < 4; ++i) {
            writeGradient(QLatin1String(LevelNames[l]) + QStringLiteral("Power") +
                              QString::number(i),
                          r.gradients[l][i]);
            writeField(levelField("C_", l, i), QString::number(r.constants[l][i]));
        }
    }
    co_return true;
}
