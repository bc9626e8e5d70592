/*
 * Builds the RSSI threshold procedure: its form text, two actions that read the radio's RSSI, and
 * the setup, check and store overrides. setup() tunes the radio to test frequency 0, selects the
 * band mode for the hardware, sets volume and unmuted audio, and shows any thresholds already
 * stored. Each action reads the RSSI into m_low or m_high. validate() refuses accept until both
 * were taken in this run, and store() then writes both fields.
 */
#include "RssiProcedure.h"

#include "app/Nls.h"
#include "data/RadioIdentity.h"
#include "data/WorkingDatabase.h"

namespace {
// Steps 4 and 5 carry their reference level twice, once for the step text and once for the note,
// each filling a %0:s.
ProcedureInfo rssiInfo()
{
    const QString low = QString::number(RssiProcedure::LowLevel);
    const QString high = QString::number(RssiProcedure::HighLevel);
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("RSSIThreshold");
    info.title = QT_TRANSLATE_NOOP("KOV", "RSSI Thresholds");
    const char* note = QT_TRANSLATE_NOOP(
        "KOV", "Note: %0:s dBm is a standard RSSI level; your locality may require a different "
               "level.");
    info.instructions = {
        {QT_TRANSLATE_NOOP(
            "KOV", "1. Ensure the external PTT on the calibration test unit is set to Rx.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "2. Connect the radio's antenna connector to the RF signal output.")},
        {QT_TRANSLATE_NOOP("KOV", "3. Set the RF signal to the Test Frequency and Test Deviation "
                                  "indicated on the form, modulate a 1 kHz signal.")},
        {QT_TRANSLATE_NOOP("KOV", "4. Set the RF signal power to %0:s dBm and select the "
                                  "Calibrate L0 button."),
         {low},
         note,
         {low}},
        {QT_TRANSLATE_NOOP("KOV", "5. Set the RF signal power to %0:s dBm and select the "
                                  "Calibrate L2 button."),
         {high},
         note,
         {high}},
        {QT_TRANSLATE_NOOP("KOV", "6. Select OK to exit and accept the calibrated information, or "
                                  "Cancel to exit without saving the calibrated information.")}};
    return info;
}
} // namespace

RssiProcedure::RssiProcedure(AppContext& ctx, SerialLink& link, QObject* parent)
    : Procedure(ctx, link, rssiInfo(), parent)
{
    addAction(QLatin1String(CalibrateLow), QT_TRANSLATE_NOOP("KOV", "Calibrate L0"),
              [this] { return take(false); });
    addAction(QLatin1String(CalibrateHigh), QT_TRANSLATE_NOOP("KOV", "Calibrate L2"),
              [this] { return take(true); });
}

QCoro::Task<Procedure::Setup> RssiProcedure::setup()
{
    // A failed tune closes the procedure before any reading is shown.
    if (!co_await receiveOnTestFrequency0())
        co_return Setup::Close;
    setReading(QLatin1String(TestFrequency), receiveFrequencies()[0]);
    // A hardwareBandwidth of 2 is narrow hardware (as in Squelch::limitRow). It gets a 1.5 kHz
    // test deviation and narrow-band mode; other hardware gets 3.0 kHz and wide band.
    const bool narrowHardware = radio().hardwareBandwidth == 2;
    setReading(QLatin1String(TestDeviation), narrowHardware ? 1.5 : 3.0);
    // The chain short-circuits: the first command that fails stops the rest and closes the
    // procedure.
    if (!co_await send(narrowHardware ? TestCmd::NarrowBand : TestCmd::WideBand) ||
        !co_await send(TestCmd::SetVolume, 5) || !co_await send(TestCmd::ForceAudioUnmuted))
        co_return Setup::Close;
    // The thresholds stored, until new ones are taken.
    for (const char* key : {LowRssi, HighRssi}) {
        // The stored field is "lbl" plus the key, e.g. lblL1_RSSI, the same field store() writes.
        // A field that does not parse leaves the reading cleared.
        const auto stored = parseStoredDecimal(field(QStringLiteral("lbl") + QLatin1String(key)));
        if (stored)
            setReading(QLatin1String(key), *stored);
        else
            clearReading(QLatin1String(key));
    }
    co_return Setup::Ready;
}

QCoro::Task<> RssiProcedure::take(bool high)
{
    const QString rssi = co_await read(TestCmd::ReadRssi);
    bool number = false;
    const int value = rssi.toInt(&number);
    // Only a whole number in 0..255 is kept. Any non-numeric reply fails the procedure and leaves
    // both the shown reading and m_low/m_high as they were.
    if (!number || value < 0 || value > 255) {
        co_await failed();
        co_return;
    }
    // The shown reading and the member are set together, so pressing the same action again
    // overwrites that level's earlier reading.
    setReading(QLatin1String(high ? HighRssi : LowRssi), value);
    (high ? m_high : m_low) = value;
}

QString RssiProcedure::validate()
{
    // Each threshold is the radio's own reading at its reference level, taken here.
    QStringList missing;
    // The optional is tested, not its value, so a reading of 0 counts. The stored values that
    // setup() shows do not satisfy this check.
    if (!m_low)
        missing << KOV::NLSFmt("Calibrate L0");
    if (!m_high)
        missing << KOV::NLSFmt("Calibrate L2");
    return unfinished(missing);
}

QCoro::Task<bool> RssiProcedure::store()
{
    // Both optionals are dereferenced, so store() relies on validate() having found both readings.
    // The low one goes to lblL1_RSSI and the high one to lblL2_RSSI.
    writeField(QStringLiteral("lblL1_RSSI"), QString::number(*m_low));
    writeField(QStringLiteral("lblL2_RSSI"), QString::number(*m_high));
    co_return true;
}
