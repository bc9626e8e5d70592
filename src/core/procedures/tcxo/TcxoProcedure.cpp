/*
 * Builds the TCXO calibration: two sliders for the coarse and fine oscillator settings and an Auto
 * Adjust action. setup() puts the stored settings on the sliders, records the target frequency,
 * and brings the radio up transmitting a low-power carrier with those settings. After that, each
 * slider move reaches the radio through exchange() as the matching TCXO command. store() writes
 * both slider values back to the calibration fields. autoAdjust() uses the bench counter to
 * re-centre the fine setting if needed, then searches the coarse setting and the fine setting onto
 * the target, in that order.
 */
#include "TcxoProcedure.h"

#include "app/Nls.h"

namespace {
ProcedureInfo tcxoInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("TCXO");
    info.title = QT_TRANSLATE_NOOP("KOV", "TCXO Calibration");
    info.instructions = {
        {QT_TRANSLATE_NOOP("KOV", "1. Connect the radio's antenna connector to a high power port "
                                  "of a test set up that can measure frequency.")},
        {QT_TRANSLATE_NOOP("KOV", "2. Set the calibration test unit's audio input switch to Off.")},
        {QT_TRANSLATE_NOOP(
            "KOV", "3. If the Fine TCXO Adjustment slider is outside the range 115 to 140, set it "
                   "to 127.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "4. Adjust the Coarse TCXO Adjustment slider so that the frequency "
                           "displayed is as  close as possible to the Target Frequency indicated "
                           "on the form.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "5. Adjust the Fine TCXO Adjustment slider so that the frequency "
                           "displayed is as close as possible to the Target Frequency indicated "
                           "on the form.")},
        {QT_TRANSLATE_NOOP("KOV", "6. Select OK to exit and accept the calibrated information, or "
                                  "Cancel to exit without saving the calibrated information.")}};
    return info;
}
} // namespace

TcxoProcedure::TcxoProcedure(AppContext& ctx, SerialLink& link, QObject* parent)
    : Procedure(ctx, link, tcxoInfo(), parent)
{
    addControl(QLatin1String(Coarse), QT_TRANSLATE_NOOP("KOV", "Coarse TCXO Adjustment"));
    addControl(QLatin1String(Fine), QT_TRANSLATE_NOOP("KOV", "Fine TCXO Adjustment"));
    addAction(
        QLatin1String(AutoAdjust), QT_TRANSLATE_NOOP("KOV", "Auto Adjust"),
        [this] { return autoAdjust(); }, true);
}

QCoro::Task<> TcxoProcedure::autoAdjust()
{
    using Reading = BenchInstruments::Reading;
    // Nothing is tried unless the bench can read the carrier.
    if (!benchReads(Reading::Carrier))
        co_return;
    // The reading is kept in MHz (setup() takes it from the transmit frequencies), and the search
    // works in Hz. For example, 450.0125 becomes 450012500.
    const double target = readings().value(QStringLiteral("TargetFrequency")) * 1e6;
    // As by hand: the fine setting near the middle, so that it has room either way once
    // the coarse setting has come as close as it can; then the fine setting onto the
    // target.  Which way each trimmer pulls is learnt from the counter.
    const Control* fine = control(QLatin1String(Fine));
    // The fine setting is moved only when it lies outside 115..140. For example, 100 becomes 127
    // and 130 is left alone. If that placement fails, the whole search ends.
    if ((fine->value < 115 || fine->value > 140) && !co_await place(QLatin1String(Fine), 127))
        co_return;
    for (const char* name : {Coarse, Fine}) {
        const Control& c = *control(QLatin1String(name));
        // Each search spans the slider's full range and starts from its current value.
        const std::optional<TargetSearch> found = co_await adjustOnto(
            QLatin1String(name), {c.minimum, c.maximum, target, 0, std::nullopt, c.value},
            Reading::Carrier);
        // If the coarse search gives nothing or ends outside the range, the fine search is not
        // started.
        if (!found || found->outcome() == TargetSearch::Outcome::BelowRange ||
            found->outcome() == TargetSearch::Outcome::AboveRange)
            co_return;
    }
}

QCoro::Task<Procedure::Setup> TcxoProcedure::setup()
{
    // The stored settings are where the technician starts, and what the radio gets.
    const int fine = placeStored(*findControl(QLatin1String(Fine)), QStringLiteral("TCXOFine"));
    const int coarse =
        placeStored(*findControl(QLatin1String(Coarse)), QStringLiteral("TCXOCoarse"));
    // Any command that fails ends setup with Close. The same holds for the transmit sequence
    // below.
    if (!co_await send(TestCmd::Receive) || !co_await send(TestCmd::DisableSignalling))
        co_return Setup::Close;
    setReading(QStringLiteral("TargetFrequency"), transmitFrequencies()[0]);
    // A carrier at setting 50 with a low bias: enough for a counter, kind to the PA.
    if (!co_await loadSynthesizer(0) || !co_await send(TestCmd::SetTcxoCoarse, coarse) ||
        !co_await send(TestCmd::SetTcxoFine, fine) ||
        !co_await send(TestCmd::SetGateBias, lowPowerBias()) ||
        !co_await send(TestCmd::SetPowerLevel, 50) || !co_await send(TestCmd::UnmuteDspInput) ||
        !co_await send(TestCmd::Transmit) || !co_await send(TestCmd::EnablePa))
        co_return Setup::Close;
    co_return Setup::Ready;
}

QCoro::Task<bool> TcxoProcedure::exchange(Control& control, int value)
{
    // Any control that is not the coarse slider is treated as the fine one.
    co_return co_await send(control.name == QLatin1String(Coarse) ? TestCmd::SetTcxoCoarse
                                                                  : TestCmd::SetTcxoFine,
                            value);
}

QCoro::Task<bool> TcxoProcedure::store()
{
    // Both settings are written as decimal text. Storing itself cannot fail here.
    writeField(QStringLiteral("TCXOCoarse"),
               QString::number(control(QLatin1String(Coarse))->value));
    writeField(QStringLiteral("TCXOFine"), QString::number(control(QLatin1String(Fine))->value));
    co_return true;
}
