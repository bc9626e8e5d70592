/*
 * Runs front-end tuning over receive test frequencies 1..4. Three finder sliders (peak, upper,
 * lower) each send a tuning setting and read RSSI through probe(). When the test frequency
 * changes, the settings must bracket the peak. The midpoint of the test frequency being left is
 * stored in m_t and marked in m_tuned. validate() and store() later rely on those arrays.
 * autoTune() drives the same sliders through a coarse peak search, a fine peak search, and outward
 * searches for the settings three steps below the peak. store() turns m_t and the receive
 * frequencies into constants and gradients.
 */
#include "TuningProcedure.h"

#include "app/AppServices.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "data/RadioIdentity.h"
#include "procedures/tuning/TuningMath.h"

#include <algorithm>

namespace {
ProcedureInfo tuningInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("FrontEndTuning");
    info.title = QT_TRANSLATE_NOOP("KOV", "Front End Tuning");
    info.instructions = {
        {QT_TRANSLATE_NOOP("KOV",
                           "1. Ensure the calibration test unit's external PTT is set to Rx.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "2. Connect the radio's antenna connector to the RF signal output.")},
        {QT_TRANSLATE_NOOP(
            "KOV", "3. Set the RF signal power to -100 dBm, the Test Deviation indicated on "
                   "the form and the modulate a 1 kHz signal.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "4. For all radios except the Nerra %0:s, ensure that the radio’s "
                           "volume control is set approximately half way."),
         {AppGetRadioModel(3)}},
        {QT_TRANSLATE_NOOP("KOV",
                           "5. Set the RF signal frequency to the frequency indicated by the "
                           "currently  selected Test Frequency.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "6. Adjust the Maximum RSSI Finder slider until the Maximum RSSI "
                           "indicated on the form is at its highest value. You can also adjust all "
                           "RSSI levels automatically by selecting the AutoTune button.")},
        {QT_TRANSLATE_NOOP(
            "KOV", "7. Adjust the Upper RSSI Finder slider and the Lower RSSI Finder slider "
                   "until each RSSI value is three settings less than the value of Maximum "
                   "RSSI. This step is not necessary if you selected the AutoTune button in "
                   "step 6.")},
        {QT_TRANSLATE_NOOP(
            "KOV", "8. Repeat steps 5 to 7 for each Test Frequency indicated on the form.")},
        {QT_TRANSLATE_NOOP("KOV", "9. Select OK to exit and accept the calibrated information, or "
                                  "Cancel to exit without saving the calibrated information.")}};
    info.loopTarget = 5;
    info.loopEnabledAt = {6, 7, 8};
    return info;
}
} // namespace

QString TuningProcedure::testFrequency(int k)
{
    // k=2 gives "TestFrequency2".
    return QStringLiteral("TestFrequency%1").arg(k);
}

TuningProcedure::TuningProcedure(AppContext& ctx, SerialLink& link, QObject* parent)
    : Procedure(ctx, link, tuningInfo(), parent)
{
    // A change of choice runs changeTestFrequency(), which can refuse by returning false.
    addChoice(QLatin1String(TestFrequency), 1, 4, [this](int k) { return changeTestFrequency(k); });
    // This matches setup(), which loads test frequency 1.
    setChosen(QLatin1String(TestFrequency), 1);
    addControl(QLatin1String(Max), QT_TRANSLATE_NOOP("KOV", "Maximum RSSI Finder "));
    addControl(QLatin1String(Upper), QT_TRANSLATE_NOOP("KOV", "Upper End RSSI Finder"));
    addControl(QLatin1String(Lower), QT_TRANSLATE_NOOP("KOV", "Lower End RSSI Finder"));
    addAction(
        QLatin1String(AutoTune), QT_TRANSLATE_NOOP("KOV", "&Auto-Tune"),
        [this] { return autoTune(); }, true);
}

int TuningProcedure::testPoint() const
{
    return choice(QLatin1String(TestFrequency))->chosen;
}

std::array<Procedure::Control*, 3> TuningProcedure::finders()
{
    return {findControl(QLatin1String(Max)), findControl(QLatin1String(Upper)),
            findControl(QLatin1String(Lower))};
}

QString TuningProcedure::readingOf(const Control& control)
{
    if (control.name == QLatin1String(Upper))
        return QLatin1String(UpperRssi);
    if (control.name == QLatin1String(Lower))
        return QLatin1String(LowerRssi);
    // The maximum finder and any other control share MaxRSSI.
    return QLatin1String(MaxRssi);
}

QCoro::Task<Procedure::Setup> TuningProcedure::setup()
{
    const QString band = radio().band;
    // Cancel here means the radio is fine but there is nothing to do. Radio failures below return
    // Close instead.
    if (band == QLatin1String("K") || band == QLatin1String("J")) {
        // The highest bands have a fixed front end: nothing to tune.
        message(KOV::NLSFmt("There is no Front End Tuning Test for a %0:s band radio.", {band}));
        co_return Setup::Cancel;
    }
    const bool narrow = radio().hardwareBandwidth == 2;
    setReading(QLatin1String(TestDeviation), narrow ? 1.5 : 3.0);

    // The receiver on test frequency 1 with the front end at its stored setting there.
    const int c1 = startValue(1);
    if (!co_await send(TestCmd::Receive) || !co_await loadSynthesizer(1) ||
        !co_await sendTcxoCalibration() ||
        !co_await send(narrow ? TestCmd::NarrowBand : TestCmd::WideBand) ||
        !co_await send(TestCmd::SetVolume, 80) || !co_await send(TestCmd::ForceAudioUnmuted))
        co_return Setup::Close;
    // All three finders start there, with the one RSSI read at it.
    auto [max, upper, lower] = finders();
    // Only the maximum finder is probed. Its one reading is copied to all three finders.
    if (!co_await probe(*max, c1))
        co_return Setup::Close;
    // probe() clears the reading for a reply that is not a number, so every finder's reading is
    // then cleared too.
    const std::optional<double> rssi =
        readings().contains(QLatin1String(MaxRssi))
            ? std::optional<double>(readings().value(QLatin1String(MaxRssi)))
            : std::nullopt;
    for (Control* c : {max, upper, lower}) {
        setValue(*c, c1);
        if (rssi)
            setReading(readingOf(*c), *rssi);
        else
            clearReading(readingOf(*c));
    }

    const std::array<double, 5> rx = receiveFrequencies();
    for (int k = 1; k <= 4; ++k)
        setReading(testFrequency(k), rx[k]);

    // The fifth test frequency starts where the stored calibration extrapolates to; it is
    // kept with the results on accept (nothing is written before).
    auto stored = [this](const char* name) {
        // A missing or non-numeric field counts as 0.
        return int(wholeNumberFromDecimalText(field(QLatin1String(name))).value_or(0));
    };
    const std::array<double, 5> tx = transmitFrequencies();
    m_fifthFrequency = Tuning::fifthFrequencyValue(stored("C_TestFreq3"), stored("M1_TestFreq3"),
                                                   stored("M2_TestFreq3"), tx[3], tx[4]);
    co_return Setup::Ready;
}

int TuningProcedure::startValue(int k) const
{
    // Test point 4 therefore starts at the extrapolated fifth-frequency value rather than a stored
    // constant.
    if (k > 3)
        return m_fifthFrequency;
    const auto stored = wholeNumberFromDecimalText(field(QStringLiteral("C_TestFreq%1").arg(k)));
    // For example, a stored 300 becomes 255, and a missing field gives 128.
    return int(std::clamp<qint64>(stored.value_or(128), 0, 255));
}

QCoro::Task<std::optional<int>> TuningProcedure::probe(Control& control, int setting)
{
    if (!co_await send(TestCmd::SetFrontTuning, setting))
        co_return std::nullopt;
    const QString rssi = co_await read(TestCmd::ReadRssi);
    // ERROR counts as a failed exchange. Any other non-numeric reply returns 0, with no rssiRead
    // emitted.
    if (rssi == QLatin1String("ERROR"))
        co_return std::nullopt;
    bool isNumber = false;
    const int value = rssi.toInt(&isNumber);
    if (!isNumber) {
        clearReading(readingOf(control));
        co_return 0;
    }
    setReading(readingOf(control), value);
    emit rssiRead(setting, value);
    co_return value;
}

QCoro::Task<bool> TuningProcedure::exchange(Control& control, int value)
{
    // A reading of 0 from a non-numeric reply still counts as a successful exchange.
    co_return (co_await probe(control, value)).has_value();
}

QString TuningProcedure::bracketProblem() const
{
    auto reading = [this](const char* key) -> std::optional<double> {
        const auto it = readings().constFind(QLatin1String(key));
        // A missing reading is passed on as nullopt, which fails the three-below checks.
        return it == readings().constEnd() ? std::nullopt : std::optional<double>(*it);
    };
    const Tuning::SliderProblem problem = Tuning::validateSliders(
        control(QLatin1String(Max))->value, control(QLatin1String(Upper))->value,
        control(QLatin1String(Lower))->value, reading(MaxRssi), reading(UpperRssi),
        reading(LowerRssi));
    return problem == Tuning::SliderProblem::None ? QString()
                                                  : KOV::NLSFmt(Tuning::problemText(problem));
}

QString TuningProcedure::validate()
{
    if (const QString problem = bracketProblem(); !problem.isEmpty())
        return problem;
    // The result interpolates between all four test frequencies: each must be tuned.
    const std::array<double, 5> rx = receiveFrequencies();
    QStringList missing;
    // The current test point is skipped because its bracket was just checked and store() takes its
    // midpoint directly. m_tuned[0] is never used.
    for (int k = 1; k <= 4; ++k)
        if (!m_tuned[k] && k != testPoint())
            missing << frequencyText(rx[k]);
    return unfinished(missing);
}

QCoro::Task<bool> TuningProcedure::changeTestFrequency(int k)
{
    // Nothing is recorded when the bracket fails.
    if (const QString problem = bracketProblem(); !problem.isEmpty()) {
        message(problem);
        co_return false; // the test point and the radio stay as they were
    }
    const int left = testPoint();
    // For example, lower 95 and upper 105 store 100 for the test point being left.
    m_t[left] = Tuning::tunedValue(control(QLatin1String(Lower))->value,
                                   control(QLatin1String(Upper))->value);
    m_tuned[left] = true;
    const int start = startValue(k);
    if (!co_await loadSynthesizer(k)) {
        co_await failed();
        co_return false;
    }
    emit rssiCleared();
    // A finder's sent value is updated only after its probe succeeds. Any failure reports failed()
    // and refuses the change.
    for (Control* c : finders()) {
        setValue(*c, start);
        if (!co_await probe(*c, start)) {
            co_await failed();
            co_return false;
        }
        c->sent = start;
    }
    co_return true;
}

QCoro::Task<> TuningProcedure::autoTune()
{
    emit rssiCleared();
    // How the search ends when it cannot go on: the radio stopped answering, or the
    // technician stopped it.
    enum class End { Done, Failed, Stopped };
    End end = End::Done;
    // One exchange of the search: the setting shown on a finder, sent, its RSSI read back.
    auto step = [&](Control& finder, int s) -> QCoro::Task<std::optional<int>> {
        // The stop request is checked before every exchange, so a search ends within one exchange
        // of being stopped.
        if (stopRequested()) {
            end = End::Stopped;
            co_return std::nullopt;
        }
        setValue(finder, s);
        const auto r = co_await probe(finder, s);
        if (!r)
            end = End::Failed;
        else
            finder.sent = s;
        co_return r;
    };
    auto [max, upper, lower] = finders();

    // Coarse: every tenth setting; fine: the twenty around the best of those.
    QList<QPair<int, int>> table;
    // If no coarse reading is above 0, p stays at the slider's current value.
    int p = max->value;
    int peakReading = 0;
    // The coarse pass covers settings 10, 20, …, 250. Only a stop or a failure ends it early.
    for (int i = 1; i <= 25 && end == End::Done; ++i) {
        if (const auto r = co_await step(*max, 10 * i))
            table.append({10 * i, *r});
    }
    if (end == End::Done) {
        if (const auto best = Tuning::peak(table))
            p = best->first;
        table.clear();
        for (int i = 1; i <= 20 && end == End::Done; ++i) {
            // This covers p−9..p+10. For example, p=120 tries 111..130, and p=250 tries only
            // 241..255.
            const int s = p - 10 + i;
            if (s < 0 || s > 255)
                continue; // the setting's limits bound the search
            if (const auto r = co_await step(*max, s))
                table.append({s, *r});
        }
    }
    if (end == End::Done) {
        // If no fine reading is above 0, p stays at the coarse peak and the peak reading stays 0.
        if (const auto best = Tuning::peak(table)) {
            p = best->first;
            peakReading = best->second;
        }
        setValue(*max, p);
        setReading(QLatin1String(MaxRssi), peakReading);
        emit peakFound(p, peakReading);
    }
    // Outwards from the peak until the RSSI is three below it, on either side.
    int upperSetting = p, lowerSetting = p;
    // The search stops at a reading of exactly peak−3. Otherwise it ends at the last setting
    // tried, such as p+40 or 255. A failed read counts as a miss.
    for (int i = 1; i <= 40 && p + i <= 255 && end == End::Done; ++i) {
        const auto r = co_await step(*upper, p + i);
        upperSetting = p + i;
        if (r && *r == peakReading - 3)
            break;
    }
    for (int i = 1; i <= 40 && p - i >= 0 && end == End::Done; ++i) {
        const auto r = co_await step(*lower, p - i);
        lowerSetting = p - i;
        if (r && *r == peakReading - 3)
            break;
    }
    // The radio is left where the Maximum RSSI Finder shows: the peak.
    if (end == End::Done && !co_await step(*max, p))
        end = End::Failed;
    if (end == End::Failed) {
        setStatus(KOV::NLSFmt("Communication error."));
        co_await failed();
        co_return;
    }
    if (end == End::Stopped)
        co_return;
    // This is reached only when the search completed.
    emit threeBelowFound(lowerSetting, upperSetting, peakReading - 3);
    message(KOV::NLSFmt("Auto Tune successful."));
}

QCoro::Task<bool> TuningProcedure::store()
{
    // The current test point is not in m_t until now. validate() has already required its bracket.
    m_t[testPoint()] = Tuning::tunedValue(control(QLatin1String(Lower))->value,
                                          control(QLatin1String(Upper))->value);
    // The fifth frequency's value is written as computed in setup(), apart from the four
    // constants.
    writeField(QStringLiteral("C_TestFreq4"), QString::number(m_fifthFrequency));
    // finalResult() replaces point 0 by extrapolation, so m_t[0] is never set.
    const Tuning::Result r = Tuning::finalResult(m_t, receiveFrequencies());
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i);
        writeGradient(QStringLiteral("TestFreq") + n, r.gradients[i]);
        writeField(QStringLiteral("C_TestFreq") + n, QString::number(r.constants[i]));
    }
    co_return true;
}
