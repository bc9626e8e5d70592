/*
 * Runs the modulation balance procedure: a balance slider from 1 to 255 and four deviation
 * entries, each of which retunes the radio before it is typed. setup puts the stored C_ModBalance0
 * on the slider, starts transmitting, and fills the target, the test frequencies and the readings
 * the stored balances give. m_testFrequency tracks where the radio transmits, so tuneTo and
 * exchange retune only when needed. On accept, validate refuses balances the radio cannot hold,
 * then store writes balances and gradients 0..3.
 */
#include "ModulationProcedure.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "data/WorkingDatabase.h"
#include "radio/AppContext.h"

namespace {
ProcedureInfo modulationInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("ModulationBalance");
    info.title = QT_TRANSLATE_NOOP("KOV", "Modulation Balance");
    info.instructions = {
        {QT_TRANSLATE_NOOP("KOV", "1. Connect the radio's antenna connector high power port of a "
                                  "test set up that can measure frequency modulation.")},
        {QT_TRANSLATE_NOOP("KOV", "2. Set audio filtering to <20 Hz HPF and >15 kHz LPF. Turn "
                                  "off de-emphasis and set IF filtering to >50 kHz.")},
        {QT_TRANSLATE_NOOP("KOV", "3. Connect the audio signal output to the calibration test "
                                  "unit's Tx Audio  input and set the audio input switch to Mod "
                                  "Audio.")},
        {QT_TRANSLATE_NOOP("KOV", "4. Set the frequency of generated audio signal to 70 Hz and "
                                  "adjust the amplitude to give a deviation as close as possible "
                                  "to the Target Base Deviation indicated on the form.")},
        {QT_TRANSLATE_NOOP("KOV", "5. Set the signal frequency to 7 kHz and adjust the VCO "
                                  "Modulation Adjustment slider to reset the deviation as close "
                                  "as possible to the Target Base Deviation indicated on the "
                                  "form.")},
        {QT_TRANSLATE_NOOP("KOV", "6. Recheck the deviation at 70 Hz, and repeat Steps 4 and 5 "
                                  "until the deviation at both 70 Hz and 7 kHz is as close to the "
                                  "Target Base Deviation indicated on the form as possible.")},
        {QT_TRANSLATE_NOOP("KOV", "7. Set the audio signal to 7 kHz.")},
        {QT_TRANSLATE_NOOP("KOV", "8. In each box under Measured Deviations, record the signal "
                                  "deviation by first clicking in the box and then recording the "
                                  "value shown on the modulation measuring input.")},
        {QT_TRANSLATE_NOOP("KOV", "9. Select OK to exit and accept the calibrated information, or "
                                  "Cancel to  exit without saving the calibrated information.")}};
    info.loopTarget = 4;
    info.loopEnabledAt = {6};
    info.okOrder = ProcedureInfo::OkOrder::ShutDownThenStore;
    return info;
}
} // namespace

QString ModulationProcedure::measuredDeviation(int k)
{
    return QStringLiteral("txtMeasuredDeviation%1").arg(k);
}

QString ModulationProcedure::testFrequency(int k)
{
    return QStringLiteral("TestFrequency%1").arg(k);
}

ModulationProcedure::ModulationProcedure(AppContext& ctx, SerialLink& link, QObject* parent)
    : Procedure(ctx, link, modulationInfo(), parent)
{
    // The setting works at test frequency 0 alone, whatever the link's earlier troubles: a
    // failed exchange ends the procedure anyway.
    addControl(QLatin1String(Balance), QT_TRANSLATE_NOOP("KOV", "VCO Modulation Adjustment"), 1,
               255, false);
    for (int k = 1; k <= 4; ++k) {
        Entry& e = addEntry(measuredDeviation(k), QT_TRANSLATE_NOOP("KOV", "Measured Deviations"),
                            Modulation::MinimumReadingKHz, Modulation::MaximumReadingKHz);
        // Entering a reading retunes to its test frequency first, so the technician reads the
        // deviation there.
        e.entering = [this, k] { return tuneTo(k); };
    }
}

QCoro::Task<Procedure::Setup> ModulationProcedure::setup()
{
    // The stored balance where the slider can show it: what the radio gets.
    const int balance =
        placeStored(*findControl(QLatin1String(Balance)), QStringLiteral("C_ModBalance0"));
    // Any failed exchange here closes the procedure before the form is filled.
    if (!co_await transmitForModulation(QString::number(balance)))
        co_return Setup::Close;
    if (!co_await send(TestCmd::MuteDspInput) || !co_await send(TestCmd::Transmit) ||
        !co_await send(TestCmd::EnablePa))
        co_return Setup::Close;
    // tuneTo and exchange compare against this value, so it records that setup left the radio at
    // test frequency 0.
    m_testFrequency = 0;
    setReading(QLatin1String(TargetDeviation), 2.5);
    const Modulation::Frequencies f = transmitFrequencies();
    for (int k = 1; k <= 4; ++k)
        setReading(testFrequency(k), f[k]);
    // This runs after the slider holds the stored balance, because readingsFor takes the slider's
    // value as b0.
    fillReadings();
    co_return Setup::Ready;
}

void ModulationProcedure::fillReadings()
{
    // What the stored balances stand for, so a calibrated radio shows what was measured.
    std::array<int, 3> c{};
    // If any of C_ModBalance1..3 is not a whole number, no reading is shown; each of the four
    // boxes reports the mismatch instead.
    bool numbers = true;
    for (int k = 1; k <= 3; ++k) {
        bool ok = false;
        c[k - 1] = field(QStringLiteral("C_ModBalance%1").arg(k)).toInt(&ok);
        numbers = numbers && ok;
    }
    const long g3 = m_ctx.db.ReadTwoByteGradFromAppsDB(QStringLiteral("M1_ModBalance3"),
                                                       QStringLiteral("M2_ModBalance3"));
    // c[2] (C_ModBalance3) together with the M1_/M2_ModBalance3 gradient gives the fifth
    // frequency's balance.
    const auto d = Modulation::readingsFor(control(QLatin1String(Balance))->value, c, c[2], g3,
                                           transmitFrequencies());
    for (int k = 0; k < 4; ++k) {
        if (numbers && d[k]) {
            // As the meter shows it: the first four characters.
            setEntry(measuredDeviation(k + 1), QString::number(*d[k], 'g', 15).left(4).toDouble());
            continue;
        }
        // The name in the notice separates the three stored frequencies from the extrapolated
        // fifth.
        emit notice(QStringLiteral("Error: 13 Type mismatch [%1]")
                        .arg(k < 3 ? QStringLiteral("CalMeasuredDeviation")
                                   : QStringLiteral("Cal5FreqMeasuredDeviation")),
                    Msg::OKOnly | Msg::Critical);
    }
}

QCoro::Task<bool> ModulationProcedure::tuneTo(int k)
{
    // Entering the same box twice sends nothing more.
    if (m_testFrequency == k)
        co_return true;
    m_testFrequency = k;
    // The radio receives while the synthesizer is loaded. It transmits again only after the low
    // power and the current balance are set, and && stops at the first unacknowledged command.
    co_return co_await send(TestCmd::Receive) && co_await loadSynthesizer(k) &&
        co_await send(lowPowerLine(k)) &&
        co_await send(TestCmd::SetVcoModulation, control(QLatin1String(Balance))->value) &&
        co_await send(TestCmd::Transmit);
}

QCoro::Task<bool> ModulationProcedure::exchange(Control& /*control*/, int value)
{
    // The balance is set at test frequency 0.
    if (m_testFrequency != 0)
        co_return co_await tuneTo(0);
    co_return co_await send(TestCmd::SetVcoModulation, value);
}

Modulation::Result ModulationProcedure::result() const
{
    std::array<double, 4> readings{};
    for (int k = 0; k < 4; ++k)
        readings[k] = entry(measuredDeviation(k + 1))->value.value_or(0);
    return Modulation::result(control(QLatin1String(Balance))->value, readings,
                              transmitFrequencies());
}

QString ModulationProcedure::validate()
{
    // Balances the radio cannot hold mean readings typed wrongly (or a balance setting far
    // from its place): nothing is stored from them.
    const Modulation::Result r = result();
    const Modulation::Frequencies f = transmitFrequencies();
    for (int k = 1; k <= 4; ++k) {
        // The radio's balance setting holds 0..255. Only the first offending entry is refused and
        // named.
        if (r.balance[k] < 0 || r.balance[k] > 255) {
            emit entryRefused(measuredDeviation(k));
            return KOV::NLSFmt("The deviation measured at %0:s MHz gives a balance of %1:s, "
                               "which the radio cannot hold (0 to 255). Check the reading.",
                               {ConvertDecimalNumberToNative(QString::number(f[k])),
                                QString::number(r.balance[k])});
        }
    }
    // An empty text lets the accept go on to store.
    return QString();
}

QCoro::Task<bool> ModulationProcedure::store()
{
    const Modulation::Result r = result();
    // Only test frequencies 0..3 are written. Above frequency 3 the radio extrapolates with
    // gradient 3.
    for (int k = 0; k < 4; ++k) {
        writeGradient(QStringLiteral("ModBalance%1").arg(k), r.gradient[k]);
        writeField(QStringLiteral("C_ModBalance%1").arg(k), QString::number(r.balance[k]));
    }
    co_return true;
}
