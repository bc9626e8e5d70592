/*
 * Runs the 2.5 kHz offset calibration. setup refuses radios that cannot hold the offsets, starts
 * the slider at the coarse setting the stored transmit offset stands for, and keys a low-power 162
 * MHz carrier at that setting. exchange sends each slider value straight to the radio as the
 * coarse TCXO setting. validate and store both pass the stored TCXOCoarse and the slider value
 * through TwoFiveOffset::offsets; validate rejects offsets outside one byte, and store writes the
 * offsets and gradients.
 */
#include "TwoFiveOffsetProcedure.h"

#include "TwoFiveOffsetMath.h"
#include "app/Nls.h"
#include "data/FieldMap.h"
#include "data/WorkingDatabase.h"
#include "radio/AppContext.h"

namespace {
// Marks the title and the five instruction steps for translation in the KOV context; the first
// step also carries a note that the TCXO calibration must come first.
ProcedureInfo twoFiveInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("25Offset");
    info.title = QT_TRANSLATE_NOOP("KOV", "2.5kHz Offset");
    info.instructions = {
        {QT_TRANSLATE_NOOP("KOV", "1. Connect the radio's antenna connector to a high power port "
                                  "of a test set up that can measure frequency."),
         {},
         QT_TRANSLATE_NOOP(
             "KOV", "NOTE: Ensure that the TCXO Calibration has been completed before doing this "
                    "test.")},
        {QT_TRANSLATE_NOOP("KOV", "2. Set the calibration test unit's audio input switch to Off.")},
        {QT_TRANSLATE_NOOP(
            "KOV", "3. Note the frequency displayed. It should be close to 162.000000 MHz.")},
        {QT_TRANSLATE_NOOP("KOV", "4. Adjust the Frequency Offset Adjustment slider so that the "
                                  "frequency displayed is as  close as possible to the Target "
                                  "Frequency (162.002500 MHz).")},
        {QT_TRANSLATE_NOOP("KOV", "5. Select OK to exit and accept the calibrated information, or "
                                  "Cancel to exit without saving the calibrated information.")}};
    return info;
}
} // namespace

TwoFiveOffsetProcedure::TwoFiveOffsetProcedure(AppContext& ctx, SerialLink& link, QObject* parent)
    : Procedure(ctx, link, twoFiveInfo(), parent)
{
    // The slider is looked up by this same key in autoAdjust, setup, validate, store and result.
    addControl(QLatin1String(Offset), QT_TRANSLATE_NOOP("KOV", "Frequency Offset Adjustment"));
    addAction(
        QLatin1String(AutoAdjust), QT_TRANSLATE_NOOP("KOV", "Auto Adjust"),
        [this] { return autoAdjust(); }, true);
}

QCoro::Task<> TwoFiveOffsetProcedure::autoAdjust()
{
    // Without a carrier reading from the bench there is nothing to search on, so the action ends
    // quietly.
    if (!benchReads(BenchInstruments::Reading::Carrier))
        co_return;
    // The setting that comes nearest the target; which way it pulls is learnt.
    const Control& c = *control(QLatin1String(Offset));
    // Passes adjustOnto the slider's range, the target frequency that setup stored as a reading,
    // and the slider's present value.
    co_await adjustOnto(QLatin1String(Offset),
                        {c.minimum, c.maximum, readings().value(QLatin1String(TargetFrequency)), 0,
                         std::nullopt, c.value},
                        BenchInstruments::Reading::Carrier);
}

QCoro::Task<Procedure::Setup> TwoFiveOffsetProcedure::setup()
{
    // Firmware is checked before hardware. A refusal cancels with a message before anything is
    // sent, while a failed send during setup closes the procedure instead.
    const TwoFiveOffset::Refusal refusal =
        TwoFiveOffset::refusal(calDBVersionNumber(radio().calDBVersion), radio().band);
    if (refusal != TwoFiveOffset::Refusal::None) {
        message(KOV::NLSFmt(TwoFiveOffset::refusalText(refusal)));
        co_return Setup::Cancel;
    }
    // The slider starts where the stored offset puts the coarse setting at 162 MHz.
    auto stored = [this](const char* name) {
        // A missing or unparsable field counts as 0.
        return parseStoredDecimal(field(QLatin1String(name))).value_or(0);
    };
    const int start =
        TwoFiveOffset::startValue(stored("C_TxFrequency25Offset"), stored("TCXOCoarse"));
    // The slider is set before the commands so that the coarse value sent last is the one the
    // slider shows.
    setValue(*findControl(QLatin1String(Offset)), start);

    // A low-power carrier at 162 MHz on the stored TCXO settings.
    if (!co_await send(TestCmd::Receive) || !co_await send(TestCmd::DisableSignalling) ||
        !co_await send(TwoFiveOffset::synthesizerLine()) || !co_await sendTcxoCalibration() ||
        !co_await send(TestCmd::SetGateBias, lowPowerBias()) ||
        !co_await send(TestCmd::SetPowerLevel, 50) || !co_await send(TestCmd::UnmuteDspInput) ||
        !co_await send(TestCmd::Transmit) || !co_await send(TestCmd::EnablePa) ||
        // The coarse setting where the slider starts, so that the counter reads what the
        // slider says.
        !co_await send(TestCmd::SetTcxoCoarse, start))
        co_return Setup::Close;
    // Reached only when every send succeeded, because the || chain stops at the first failed
    // command. The target is set as a reading here so that autoAdjust can find it.
    setReading(QLatin1String(TargetFrequency), TwoFiveOffset::TargetHz);
    co_return Setup::Ready;
}

// Each slider move goes to the radio as the coarse TCXO value, so the counter follows the slider;
// the result is whether the send succeeded.
QCoro::Task<bool> TwoFiveOffsetProcedure::exchange(Control& /*control*/, int value)
{
    co_return co_await send(TestCmd::SetTcxoCoarse, value);
}

namespace {
// validate and store share this, so both compute from the same stored TCXOCoarse (0 when
// unparsable) and the same slider value.
TwoFiveOffset::Result result(const Procedure& p)
{
    return TwoFiveOffset::offsets(
        parseStoredDecimal(p.field(QStringLiteral("TCXOCoarse"))).value_or(0),
        p.control(QLatin1String(TwoFiveOffsetProcedure::Offset))->value);
}
} // namespace

QString TwoFiveOffsetProcedure::validate()
{
    // The offsets are single bytes in the radio: a pull that gives one outside 0..255 (a
    // slider below the stored coarse setting, or far above it) is no 2.5 kHz offset.
    const TwoFiveOffset::Result r = result(*this);
    // Only the two offsets are range-checked; the gradients are not.
    for (const long offset : {r.txOffset, r.rxOffset}) {
        // The first offset out of range produces the message, which quotes the slider value, that
        // offset and the stored TCXOCoarse text.
        if (offset < 0 || offset > 255)
            return KOV::NLSFmt(
                "The Frequency Offset Adjustment of %0:s gives an offset of %1:s, which the "
                "radio cannot hold (0 to 255). Pull the carrier up from the TCXO coarse setting "
                "%2:s to the target frequency.",
                {QString::number(control(QLatin1String(Offset))->value), QString::number(offset),
                 field(QStringLiteral("TCXOCoarse"))});
    }
    // An empty string means the values may be stored.
    return QString();
}

QCoro::Task<bool> TwoFiveOffsetProcedure::store()
{
    // Recomputed from the slider, not kept from validate.
    const TwoFiveOffset::Result r = result(*this);
    writeField(QStringLiteral("C_TxFrequency25Offset"), QString::number(r.txOffset));
    writeField(QStringLiteral("C_RxFrequency25Offset"), QString::number(r.rxOffset));
    // The gradients go through writeGradient under the bare name; the header names their fields
    // M1_/M2_TxFrequency25Offset and M1_/M2_RxFrequency25Offset.
    writeGradient(QStringLiteral("TxFrequency25Offset"), r.txGradient);
    writeGradient(QStringLiteral("RxFrequency25Offset"), r.rxGradient);
    // Nothing is sent to the radio here; only the fields are written.
    co_return true;
}
