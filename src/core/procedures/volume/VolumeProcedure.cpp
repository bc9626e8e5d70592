/*
 * Runs the maximum volume calibration. setup tunes the radio to receive test frequency 0, picks
 * the bandwidth and the generator deviation, sizes the slider to the pot of this serial number,
 * and puts the stored volume on both the slider and the radio. exchange sends each slider move as
 * the pot setting. Auto Adjust sets the bench generator and searches the slider for the target
 * amplitude. store writes the pot setting, recomputes the low-level expansion threshold and writes
 * the calculated maximum volume.
 */
#include "VolumeProcedure.h"

#include "VolumeMath.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "data/LowLevelExpansion.h"
#include "data/WorkingDatabase.h"
#include "radio/AppContext.h"

#include <algorithm>

namespace {
// Marks the title and the seven instruction steps for translation in the KOV context.
ProcedureInfo volumeInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("MaximumVolumeThreshold");
    info.title = QT_TRANSLATE_NOOP("KOV", "Maximum Volume Threshold");
    info.instructions = {
        {QT_TRANSLATE_NOOP("KOV", "1. Connect the oscilloscope across the calibration test "
                                  "unit's SINAD output.")},
        {QT_TRANSLATE_NOOP("KOV", "2. On the calibration test unit, ensure the external PTT is "
                                  "set to Rx, the audio output switch is set to load. and the "
                                  "dummy load switch is set to  the Test Load specified on the "
                                  "form.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "3. Connect the radio's antenna connector to the RF signal output.")},
        {QT_TRANSLATE_NOOP("KOV", "4. Set the RF signal to the Test Frequency and Test Deviation "
                                  "indicated on the form at a power of -47 dBm, and modulate a 1 "
                                  "kHz signal.")},
        {QT_TRANSLATE_NOOP("KOV", "5. Ensure that the radio's volume control is set to its "
                                  "maximum position.")},
        {QT_TRANSLATE_NOOP("KOV", "6. Change the Volume Adjustment slider to the Target Amplitude "
                                  "indicated on the form.")},
        {QT_TRANSLATE_NOOP("KOV", "7. Select OK to exit and accept the calibrated information, or "
                                  "Cancel to exit without saving the calibrated information.")}};
    return info;
}
} // namespace

VolumeProcedure::VolumeProcedure(AppContext& ctx, SerialLink& link, QObject* parent)
    : Procedure(ctx, link, volumeInfo(), parent)
{
    // The slider's range is left to setup, which sizes it to the pot of this radio's serial
    // number.
    addControl(QLatin1String(Volume), QT_TRANSLATE_NOOP("KOV", "Volume Adjustment"));
    addAction(
        QLatin1String(AutoAdjust), QT_TRANSLATE_NOOP("KOV", "Auto Adjust"),
        [this] { return autoAdjust(); }, true);
}

QCoro::Task<> VolumeProcedure::autoAdjust()
{
    // Gives up without an audio-level reading. The generator readings are held in MHz and kHz, so
    // they are scaled by 1e6 and 1e3 to Hz before the generator is set.
    if (!benchReads(BenchInstruments::Reading::AudioLevel))
        co_return;
    // The signal of the instructions: -47 dBm on the test frequency, a 1 kHz tone at the
    // test deviation.
    if (!co_await benchGenerator(readings().value(QLatin1String(TestFrequency)) * 1e6, -47,
                                 readings().value(QLatin1String(TestDeviation)) * 1e3, 1000))
        co_return;
    // The search starts from the slider's present value and stays within the 0..steps range that
    // setup gave the slider.
    const Control& volume = *control(QLatin1String(Volume));
    // Within 0.1 Vpp, what a scope's trace shows.
    co_await adjustOnto(QLatin1String(Volume),
                        {volume.minimum, volume.maximum, TargetVpp, 0.1, true, volume.value},
                        BenchInstruments::Reading::AudioLevel);
}

QCoro::Task<Procedure::Setup> VolumeProcedure::setup()
{
    // A failed tune closes the procedure before any reading is set.
    if (!co_await receiveOnTestFrequency0())
        co_return Setup::Close;
    // Held in MHz, as autoAdjust expects.
    setReading(QLatin1String(TestFrequency), receiveFrequencies()[0]);
    // A hardwareBandwidth of 2 takes the narrow-band command and 1.5 kHz deviation; any other
    // value takes wide band and 3.0 kHz.
    const bool narrowHardware = radio().hardwareBandwidth == 2;
    setReading(QLatin1String(TestDeviation), narrowHardware ? 1.5 : 3.0);
    if (!co_await send(narrowHardware ? TestCmd::NarrowBand : TestCmd::WideBand))
        co_return Setup::Close;

    // toLongLong gives 0 for an unparsable serial, which counts as an older radio: 100 steps and
    // factor 5.0.
    const qint64 serial = radio().serialNumber.toLongLong();
    const int steps = Volume::potSteps(serial);
    Control& volume = *findControl(QLatin1String(Volume));
    setRange(volume, 0, steps);
    // An ActualMaxVolume of 0 or unparsable falls back to the calculated volume. For example, a
    // CalculatedMaxVolume of 185 gives 37 on an older serial and 74 on a newer one.
    const double stored = Volume::initialVolume(
        parseStoredDecimal(field(QStringLiteral("ActualMaxVolume"))).value_or(0),
        parseStoredDecimal(field(QStringLiteral("CalculatedMaxVolume"))).value_or(0), serial);
    // The pot takes whole steps up to its top: the step nearest the stored volume is what
    // the radio gets, what the window shows and what accept keeps.
    const double actual = std::clamp(roundHalfToEven(stored), 0.0, double(steps));
    // Only an out-of-range stored volume adds a note; plain rounding inside the range does not.
    // For example, 150 on a 100-step pot is shown as 100, and 37.5 rounds to 38 silently.
    if (stored < 0 || stored > steps)
        addNote(KOV::NLSFmt("The stored volume of %0:s lies outside this radio's volume pot (0 "
                            "to %1:s): %2:s is shown and used.",
                            {ConvertDecimalNumberToNative(Volume::decimalText(stored)),
                             QString::number(steps), Volume::decimalText(actual)}));
    // The cast is exact, because actual is already a whole number within range.
    setValue(volume, int(actual));
    // The pot where the slider shows it, so that the scope reads what accept would keep.
    if (!co_await send(TestCmd::SetVolume, volume.value) ||
        !co_await send(TestCmd::ForceAudioUnmuted))
        co_return Setup::Close;
    co_return Setup::Ready;
}

QCoro::Task<bool> VolumeProcedure::exchange(Control& /*control*/, int value)
{
    // Each slider move goes straight to the radio's pot; the result is whether the send succeeded.
    co_return co_await send(TestCmd::SetVolume, value);
}

QCoro::Task<bool> VolumeProcedure::store()
{
    // The volume as a number: the window shows it in the technician's own decimal form, the
    // working data keeps it with ".".
    const double actual = control(QLatin1String(Volume))->value;
    writeField(QStringLiteral("ActualMaxVolume"), Volume::decimalText(actual));
    // Runs on the working database for the radio's band, after ActualMaxVolume has been written.
    computeLowLevelExpansionThreshold(m_ctx.db, radio().band);
    // For example, 80 on an older pot gives 400, stored as "255"; on a newer pot it gives "200".
    writeField(QStringLiteral("CalculatedMaxVolume"),
               Volume::calculatedMaxVolume(actual, radio().serialNumber.toLongLong()));
    // Nothing is sent to the radio here; only the working data changes.
    co_return true;
}
