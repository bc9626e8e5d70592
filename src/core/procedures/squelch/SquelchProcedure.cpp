/*
 * Runs the squelch threshold calibration one test deviation at a time. setup() tunes to test
 * frequency 0, selects the band mode and country squelch, then loads the slider ranges from the
 * band's limit grid and the stored country thresholds. exchange() sends a slider's value and reads
 * the mute status back. The two auto-adjust actions run an AutosetSearch, and tryThreshold() votes
 * each of its passes. Changing deviation saves the current pair into that deviation's fields
 * before switching, and accept writes the country and city thresholds of the deviation shown.
 * m_deviation, m_limits and m_newLimits are shared by these paths, so they must be set before
 * fieldName() or writeThresholds() runs.
 */
#include "SquelchProcedure.h"

#include "app/Nls.h"
#include "data/RadioIdentity.h"
#include "link/SerialLink.h"
#include "radio/AppContext.h"

#include <algorithm>

namespace {
ProcedureInfo squelchInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("SquelchThreshold");
    info.title = QT_TRANSLATE_NOOP("KOV", "Squelch Threshold");
    info.instructions = {
        {QT_TRANSLATE_NOOP("KOV",
                           "1. Ensure the calibration test unit's external PTT is set to Rx.")},
        {QT_TRANSLATE_NOOP("KOV", "2. Connect the SINAD metering input to the calibration test "
                                  "unit's SINAD  output.")},
        {QT_TRANSLATE_NOOP("KOV", "3. Set the calibration test unit's dummy load switch to Load.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "4. Connect the radio's antenna connector to the RF signal output.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "5. Set the RF signal to the Test Frequency indicated on the form.")},
        {QT_TRANSLATE_NOOP("KOV", "6. Set the RF signal to the Test Deviation indicated on the "
                                  "form and modulate a 1 kHz signal.")},
        {QT_TRANSLATE_NOOP("KOV", "7. For the opening level, adjust the signal power so that the "
                                  "SINAD reads 12 dB.")},
        {QT_TRANSLATE_NOOP("KOV", "Note: Steps 8 and 10 can automatically be carried out by "
                                  "pressing the appropriate 'AutoAdjust' button; however, you "
                                  "must still adjust the signal power for the appropriate SINAD.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "8. Adjust the Mute Open Adjustment slider until a single increment "
                           "causes Mute Status to change from Closed to Open. If this changes "
                           "over an  increment greater than one, adjust the Mute Open Adjustment "
                           "slider until Mute Status reads Closed and repeat this step.")},
        {QT_TRANSLATE_NOOP("KOV", "9. For the closing level, decrease the RF signal power by the "
                                  "value indicated on the form.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "10. Adjust the Mute Close Adjustment slider until a single increment "
                           "causes Mute  Status to change from Open to Closed. If this changes "
                           "over an  increment greater than one, adjust the Mute Closed "
                           "Adjustment slider until Mute  Status reads Open and repeat this "
                           "step.")},
        {QT_TRANSLATE_NOOP(
            "KOV", "11. Repeat steps 5 to 10 for all Test Deviations indicated on the form.")},
        {QT_TRANSLATE_NOOP("KOV", "12. Select OK to exit and accept the calibrated information, or "
                                  "Cancel to  exit without saving the calibrated information.")}};
    info.loopTarget = 5;
    info.loopEnabledAt = {11, 12};
    info.inTestStatus = QT_TRANSLATE_NOOP("KOV", "In Test Mode");
    return info;
}

// Every threshold goes to the radio as this one SetSquelchThreshold line: slider values, search
// tries and resets alike.
QString thresholdLine(int threshold)
{
    return TestCommandCatalogue::line(TestCmd::SetSquelchThreshold, threshold);
}
} // namespace

SquelchProcedure::SquelchProcedure(AppContext& ctx, SerialLink& link, QObject* parent)
    : Procedure(ctx, link, squelchInfo(), parent)
{
    // Option index i stands for deviation i + 1 in changeDeviation(): 0 Narrow, 1 Medium, 2 Wide.
    addChoice(QLatin1String(TestDeviation), 0, 3,
              [this](int option) { return changeDeviation(option); });
    addControl(QLatin1String(MuteOpen), QT_TRANSLATE_NOOP("KOV", "Mute Open Adjustment"));
    addControl(QLatin1String(MuteClose), QT_TRANSLATE_NOOP("KOV", "Mute Close Adjustment"));
    // The opening search drives the Mute Open slider and the closing search the Mute Close slider.
    addAction(
        QLatin1String(AutosetOpen), QT_TRANSLATE_NOOP("KOV", "Auto Adjust"),
        [this] { return runAutoset(true); }, true);
    addAction(
        QLatin1String(AutosetClose), QT_TRANSLATE_NOOP("KOV", "Auto Adjust"),
        [this] { return runAutoset(false); }, true);
}

// Example: Medium with kind "Open" and place "City" gives "OpenMediumCitySquelchThreshold". Any
// deviation other than Narrow or Medium is named Wide.
QString SquelchProcedure::fieldName(const char* kind, const char* place) const
{
    const char* width = m_deviation == Squelch::Narrow   ? "Narrow"
                        : m_deviation == Squelch::Medium ? "Medium"
                                                         : "Wide";
    return QStringLiteral("%1%2%3SquelchThreshold")
        .arg(QLatin1String(kind), QLatin1String(width), QLatin1String(place));
}

QCoro::Task<Procedure::Setup> SquelchProcedure::setup()
{
    // The frequency is shown before tuning, so it is on the form even when the tune fails and the
    // procedure closes.
    setReading(QLatin1String(TestFrequency), receiveFrequencies()[0]);
    if (!co_await receiveOnTestFrequency0())
        co_return Setup::Close;
    const bool narrowHardware = radio().hardwareBandwidth == 2;
    // Narrow hardware starts on Narrow (option 0) and wide hardware on Medium (option 1), matching
    // the band command sent below.
    m_deviation = narrowHardware ? Squelch::Narrow : Squelch::Medium;
    // Wide hardware has no narrow channels.
    offer(QLatin1String(TestDeviation), 0, narrowHardware);
    setChosen(QLatin1String(TestDeviation), narrowHardware ? 0 : 1);
    if (!co_await send(narrowHardware ? TestCmd::NarrowBand : TestCmd::MediumBand) ||
        !co_await send(TestCmd::SetVolume, 30) || !co_await send(TestCmd::ForceAudioUnmuted) ||
        !co_await send(TestCmd::CountrySquelch))
        co_return Setup::Close;
    // This must precede applyLimitRow(), which picks the minimum columns by it. A serial number
    // that does not parse gives 0 from toLongLong, and 0 means the old limits.
    m_newLimits = Squelch::usesNewLimits(radio().serialNumber.toLongLong());
    applyLimitRow();
    // The values are loaded after the ranges, so the stored thresholds are placed against this
    // deviation's ranges.
    loadThresholds();
    co_return Setup::Ready;
}

void SquelchProcedure::applyLimitRow()
{
    const auto row = Squelch::limitRow(m_deviation, radio().hardwareBandwidth);
    if (!row)
        return; // a combination the radio cannot have: the previous limits stay
    const BandData& band = m_ctx.bands.band(radio().band);
    // The band's SINAD reduction for this width is shown on the form for the closing-level step.
    setReading(QLatin1String(SinadReduction), band.sinad[row->sinadColumn]);
    QList<int> limits;
    // Exactly six values are appended, in the column order sliderLimits() expects, so its
    // short-row case does not arise here.
    for (int c = 0; c < 6; ++c)
        limits << m_ctx.bands.squelchLimit(row->row, c);
    m_limits = Squelch::sliderLimits(limits, m_newLimits);
    setRange(*findControl(QLatin1String(MuteClose)), m_limits.closeMin, m_limits.closeMax);
    setRange(*findControl(QLatin1String(MuteOpen)), m_limits.openMin, m_limits.openMax);
}

void SquelchProcedure::loadThresholds()
{
    // The sliders start from the stored country values; a missing or non-numeric field gives 0.
    setValue(*findControl(QLatin1String(MuteOpen)), field(fieldName("Open", "Country")).toInt());
    setValue(*findControl(QLatin1String(MuteClose)), field(fieldName("Closed", "Country")).toInt());
}

QCoro::Task<SquelchProcedure::Mute> SquelchProcedure::muteStatus()
{
    // An error reply has been reported by read() and comes back as "ERROR": it is never
    // taken for a status.
    const QString reply = co_await read(TestCmd::ReadMuteStatus, m_link.timings().muteStatusPause);
    // A reply of "1" is Open and "0" is Closed. Anything else except "ERROR" is reported once and
    // returned as Unreadable.
    if (reply == QLatin1String("ERROR"))
        co_return Mute::Failed;
    const bool open = reply == QLatin1String("1");
    // The reading is set before the reply is checked, so an unreadable reply shows on the form as
    // closed (0).
    setReading(QLatin1String(MuteStatus), open ? 1 : 0);
    if (!open && reply != QLatin1String("0")) {
        message(KOV::NLSFmt("Error in ReturnMuteStatus"));
        co_return Mute::Unreadable;
    }
    co_return open ? Mute::Open : Mute::Closed;
}

QCoro::Task<bool> SquelchProcedure::exchange(Control& /*control*/, int value)
{
    if (!co_await send(thresholdLine(value)))
        co_return false;
    // An unreadable status has been reported and shows as closed; only a failed read ends
    // the procedure.
    co_return co_await muteStatus() != Mute::Failed;
}

QString SquelchProcedure::validate()
{
    // This reads the sliders as they stand, not the stored fields, so changeDeviation() can use it
    // to check the pair it is about to save.
    if (Squelch::closingAcceptable(control(QLatin1String(MuteOpen))->value,
                                   control(QLatin1String(MuteClose))->value))
        return QString();
    return KOV::NLSFmt("The Closing level is set excessively below the Opening level, "
                       "Please re-adjust.");
}

void SquelchProcedure::writeThresholds()
{
    // The city values use m_limits of the current deviation, so this must run before
    // applyLimitRow() replaces them on a switch.
    const Squelch::Thresholds t =
        Squelch::thresholds(control(QLatin1String(MuteOpen))->value,
                            control(QLatin1String(MuteClose))->value, m_limits);
    writeField(fieldName("Open", "Country"), QString::number(t.openCountry));
    writeField(fieldName("Closed", "Country"), QString::number(t.closedCountry));
    writeField(fieldName("Open", "City"), QString::number(t.openCity));
    writeField(fieldName("Closed", "City"), QString::number(t.closedCity));
}

QCoro::Task<bool> SquelchProcedure::store()
{
    // Only the deviation shown now is written here; the others were written by changeDeviation()
    // when they were left.
    writeThresholds();
    co_return true;
}

QCoro::Task<bool> SquelchProcedure::changeDeviation(int option)
{
    // The thresholds of the deviation being left are kept; a pair that cannot be saved
    // is left as it was stored (and said so), and the switch goes ahead.
    const QString refusal = validate();
    if (refusal.isEmpty())
        writeThresholds();
    else
        message(refusal);
    // bands is indexed by option, so option must be 0..2. m_deviation changes before the send, so
    // after a failed send fieldName() already names the new width.
    static const TestCmd bands[] = {TestCmd::NarrowBand, TestCmd::MediumBand, TestCmd::WideBand};
    m_deviation = option + 1;
    if (!co_await send(bands[option])) {
        co_await failed();
        co_return false;
    }
    // The ranges and values are reloaded only once the radio has accepted the new band mode.
    applyLimitRow();
    loadThresholds();
    co_return true;
}

QCoro::Task<SquelchProcedure::Try>
SquelchProcedure::tryThreshold(const Squelch::AutosetSearch& search, bool opening)
{
    // Each reading sends the try value, waits squelchSettle and reads the status. A reading that
    // finds the change-over is followed by the reset threshold, so the next reading again starts
    // from the same side.
    const QString line = thresholdLine(search.value());
    const QString reset = thresholdLine(search.resetThreshold());
    const auto settle = m_link.timings().squelchSettle;
    Squelch::PassVote vote(opening);
    while (!vote.decided()) {
        // The stop request is checked before every reading, so it takes effect within one reading.
        if (stopRequested())
            co_return Try::Stopped;
        if (!co_await send(line))
            co_return Try::Failed;
        co_await m_link.Delay(settle);
        const Mute mute = co_await muteStatus();
        if (mute == Mute::Failed)
            co_return Try::Failed;
        if (mute == Mute::Unreadable)
            co_return Try::Unreadable;
        // Example: an opening pass at 128 that reads open, open, closed, open is decided Open by
        // the third open reading, after four readings.
        if (vote.record(mute == Mute::Open)) {
            if (!co_await send(reset))
                co_return Try::Failed;
            co_await m_link.Delay(settle);
        }
    }
    // Every pass ends with the reset threshold sent and settled, so the next pass or the final
    // send starts from it.
    if (!co_await send(reset))
        co_return Try::Failed;
    co_await m_link.Delay(settle);
    // A pass that never reached three change-over readings takes its tenth reading as the result.
    co_return vote.open() ? Try::Open : Try::Closed;
}

QCoro::Task<bool> SquelchProcedure::sendThreshold(Control& control, bool readStatus)
{
    const int value = control.value;
    if (!co_await send(thresholdLine(value)))
        co_return false;
    // control.sent changes only after a successful send, so it records what the radio holds.
    control.sent = value;
    if (!readStatus)
        co_return true;
    co_await m_link.Delay(m_link.timings().squelchSettle);
    co_return co_await muteStatus() != Mute::Failed;
}

QCoro::Task<> SquelchProcedure::runAutoset(bool opening)
{
    Control& slider = *findControl(QLatin1String(opening ? MuteOpen : MuteClose));
    const int before = slider.value;
    Squelch::AutosetSearch search(opening);
    Try end = Try::Open;
    while (!search.done()) {
        // pass() is 9 for the last candidate, so the progress is capped at 8 of 8.
        emit autosetPass(std::min(search.pass(), Squelch::AutosetSearch::Passes),
                         Squelch::AutosetSearch::Passes);
        end = co_await tryThreshold(search, opening);
        // Stopped, Failed or Unreadable ends the loop with the search not done, so found below
        // becomes nullopt.
        if (end != Try::Open && end != Try::Closed)
            break;
        search.record(end == Try::Open);
        if (!search.done()) {
            // The slider follows the search, within its range; its label shows the
            // threshold tried, which may lie outside.
            setValue(slider, search.value(), false);
            emit controlSending(slider.name, search.value());
        }
    }
    // Once the procedure has finished, nothing more is sent or shown.
    if (isFinished())
        co_return;
    if (end == Try::Failed) {
        co_await failed();
        co_return;
    }

    // The slider takes the threshold found only when it lies within its limits; otherwise
    // (a search stopped, failed or refused) it keeps what it showed before.
    const std::optional<int> found = search.done() ? search.result() : std::nullopt;
    // The limits come from the slider, so they are the current deviation's ranges set by
    // applyLimitRow().
    const int minimum = slider.minimum;
    const int maximum = slider.maximum;
    const bool accepted = found && *found >= minimum && *found <= maximum;
    // Example: an opening search that finds 30 while the range is 40..200 has found a value but it
    // is not accepted. The slider returns to before, and the message below names 30, 40, 200 and
    // before.
    setValue(slider, accepted ? *found : before);
    // After an unreadable status one message is enough: the threshold is sent, the status
    // not read again.
    if (!co_await sendThreshold(slider, end != Try::Unreadable)) {
        co_await failed();
        co_return;
    }
    // Stopped and Unreadable runs still sent the slider value above, so the radio holds what the
    // slider shows.
    if (end == Try::Stopped || end == Try::Unreadable)
        co_return; // stopped by the technician, or the unreadable status already reported
    emit autosetEnded();
    if (accepted)
        message(KOV::NLSFmt("Autoset squelch successful."));
    else if (found)
        message(KOV::NLSFmt("Autoset squelch found the threshold %0:s, outside the limits of "
                            "%1:s to %2:s for this test deviation. The threshold stays at "
                            "%3:s; check the RF signal power and try again.",
                            {QString::number(*found), QString::number(minimum),
                             QString::number(maximum), QString::number(before)}));
    else
        message(KOV::NLSFmt("Autoset squelch failed."));
}
