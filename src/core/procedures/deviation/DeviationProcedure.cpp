/*
 * Runs the maximum-deviation procedure. setup() starts modulated transmission with the stored mod
 * balance, loads the stored limits, and sends the starting limit with its channel width. The
 * slider then drives the TCXO modulation setting through exchange(). Switching the test deviation
 * changes width, range and target, and keeps the slider's value for the deviation being left in
 * m_narrow or m_wide. validate() holds back accept until each offered test deviation has reached
 * the radio. store() turns the two kept settings into constants and gradient words.
 */
#include "DeviationProcedure.h"

#include "DeviationMath.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "data/RadioIdentity.h"
#include "data/WorkingDatabase.h"
#include "radio/AppContext.h"

#include <algorithm>

namespace {
ProcedureInfo deviationInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("MaximumDeviation");
    info.title = QT_TRANSLATE_NOOP("KOV", "Maximum Deviation");
    info.instructions = {
        {QT_TRANSLATE_NOOP("KOV", "1. Connect the radio's antenna connector to a high power port "
                                  "of a test set up that can measure frequency modulation.")},
        {QT_TRANSLATE_NOOP("KOV", "2. Set audio filtering to <50 Hz HPF and >=15 kHz LPF. Turn "
                                  "off de-emphasis and set IF filtering to >50 kHz.")},
        {QT_TRANSLATE_NOOP("KOV", "3. Connect the audio signal output to the calibration test "
                                  "unit's Tx Audio  input and set the audio input switch to Mic "
                                  "Audio.")},
        {QT_TRANSLATE_NOOP("KOV", "4. Set the audio generator to give a 1 kHz sinusoidal signal.")},
        {QT_TRANSLATE_NOOP("KOV", "5. Observe the modulated waveform on an oscilloscope and adjust "
                                  "the amplitude of the audio signal to give a maximum response "
                                  "without clipping.")},
        {QT_TRANSLATE_NOOP("KOV", "6. Increase the audio level by 20 dB.")},
        {QT_TRANSLATE_NOOP("KOV", "7. Adjust the frequency of the audio generator from 300 Hz to "
                                  "3 kHz to find the maximum deviation.")},
        {QT_TRANSLATE_NOOP("KOV", "8. Adjust the Deviation Adjustment slider so that the "
                                  "deviation on the modulation  measuring input equals the Target "
                                  "Deviation indicated on the form.")},
        {QT_TRANSLATE_NOOP("KOV", "9. Repeat Step 8 for all Test Deviations listed on the form.")},
        {QT_TRANSLATE_NOOP("KOV", "10. Select OK to exit and accept the calibrated information, "
                                  "or Cancel to  exit without saving the calibrated "
                                  "information.")}};
    // Step 9 asks for step 8 to be repeated, so the loop leads from step 9 back to step 8.
    info.loopTarget = 8;
    info.loopEnabledAt = {9};
    info.okOrder = ProcedureInfo::OkOrder::ShutDownThenStore;
    return info;
}
} // namespace

DeviationProcedure::DeviationProcedure(AppContext& ctx, SerialLink& link, QObject* parent)
    : Procedure(ctx, link, deviationInfo(), parent)
{
    // Every switch of test deviation runs changeTestDeviation. Its result tells whether the switch
    // reached the radio.
    addChoice(QLatin1String(TestDeviation), 0, 2,
              [this](int option) { return changeTestDeviation(option); });
    // The slider checks the link only through the one-exchange-at-a-time guard.
    addControl(QLatin1String(Deviation), QT_TRANSLATE_NOOP("KOV", "Deviation Adjustment"), 0, 127,
               false);
}

QCoro::Task<Procedure::Setup> DeviationProcedure::setup()
{
    // Missing or unreadable balance text falls back to 128, and the value is clamped to 1..255, so
    // 0 is sent as 1 and 300 as 255. If transmission cannot start, the procedure closes.
    const auto balance = wholeNumberFromDecimalText(field(QStringLiteral("C_ModBalance0")));
    if (!co_await transmitForModulation(
            QString::number(std::clamp<qint64>(balance.value_or(128), 1, 255))))
        co_return Setup::Close;

    const bool narrowHardware = radio().hardwareBandwidth == 2;
    Control& deviation = *findControl(QLatin1String(Deviation));
    // What the slider can show is what the radio gets and what accept keeps.
    setRange(deviation, 0, narrowHardware ? 127 : 255);
    // On narrow hardware the slider spans only 0..127, so the wide limit is read straight from the
    // field and clamped to 0..255 (unreadable text gives 0). Otherwise the wide limit comes
    // through placeStored with the slider, as the narrow one does on narrow hardware.
    m_wide = narrowHardware
                 ? int(std::clamp<qint64>(
                       wholeNumberFromDecimalText(field(QStringLiteral("C_WideDeviationConst")))
                           .value_or(0),
                       0, 255))
                 : placeStored(deviation, QStringLiteral("C_WideDeviationConst"));
    m_narrow =
        narrowHardware ? placeStored(deviation, QStringLiteral("C_NarrowDeviationConst")) : 0;
    // The slider starts on the deviation chosen below: narrow on narrow hardware, wide otherwise.
    const int start = narrowHardware ? m_narrow : m_wide;
    // The narrow target, 2.375 kHz, is half the wide one, 4.75 kHz.
    setReading(QLatin1String(TargetDeviation), narrowHardware ? 2.375 : 4.75);
    // The narrow option is offered only on narrow hardware, and validate() checks only the offered
    // options.
    offer(QLatin1String(TestDeviation), 0, narrowHardware);
    setChosen(QLatin1String(TestDeviation), narrowHardware ? 0 : 1);
    // The deviation sent below counts as seen at once. On narrow hardware, wide still has to be
    // chosen before accept.
    m_seen = {narrowHardware, !narrowHardware};
    // The band of the test deviation chosen here reaches the radio before the technician
    // adjusts; the values just loaded stay as they are.
    if (!co_await send(TestCmd::SetTcxoModulation, start) ||
        !co_await send(narrowHardware ? TestCmd::NarrowBand : TestCmd::WideBand) ||
        !co_await send(TestCmd::UnmuteDspInput) || !co_await send(TestCmd::Transmit) ||
        !co_await send(TestCmd::EnablePa))
        co_return Setup::Close;
    // The slider is set only after every send has succeeded, so it shows start only once the radio
    // holds it.
    setValue(deviation, start);
    co_return Setup::Ready;
}

QCoro::Task<bool> DeviationProcedure::exchange(Control& /*control*/, int value)
{
    // The slider is the only control, so every value goes out as the TCXO modulation setting.
    co_return co_await send(TestCmd::SetTcxoModulation, value);
}

void DeviationProcedure::keepSetting()
{
    (choice(QLatin1String(TestDeviation))->chosen == 0 ? m_narrow : m_wide) =
        control(QLatin1String(Deviation))->value;
}

QCoro::Task<bool> DeviationProcedure::changeTestDeviation(int option)
{
    // Runs before setRange and setValue below, which would otherwise overwrite the slider's value
    // for the deviation being left.
    keepSetting();
    const bool wide = option == 1;
    Control& deviation = *findControl(QLatin1String(Deviation));
    // Narrow limits span 0..127 and wide limits 0..255, as in setup.
    setRange(deviation, 0, wide ? 255 : 127);
    setReading(QLatin1String(TargetDeviation), wide ? 4.75 : 2.375, 3);
    setValue(deviation, wide ? m_wide : m_narrow);
    // The radio gets the channel width and this deviation's setting, so that the meter
    // shows what the slider says.
    if (!co_await send(wide ? TestCmd::WideBand : TestCmd::NarrowBand) ||
        !co_await send(TestCmd::SetTcxoModulation, deviation.value)) {
        // A failed send fails the procedure and refuses the switch, and m_seen stays unset for
        // this option.
        co_await failed();
        co_return false;
    }
    // Only a switch that reached the radio counts for validate().
    m_seen[option] = true;
    co_return true;
}

// Collects the translated names of the offered deviations never set on the radio, and unfinished()
// turns that list into the answer.
QString DeviationProcedure::validate()
{
    // Each test deviation the radio has is set on the meter before its result is kept.
    QStringList missing;
    const Choice* c = choice(QLatin1String(TestDeviation));
    for (int option = 0; option < 2; ++option)
        if (c->offered[option] && !m_seen[option])
            missing << testDeviationText(option == 0);
    return unfinished(missing);
}

QCoro::Task<bool> DeviationProcedure::store()
{
    // The slider's last value is kept first, so an adjustment made without switching again is
    // stored too.
    keepSetting();
    // Entry 3 is transmit test frequency 3, the f3 of every gradient word.
    const double f3 = transmitFrequencies()[3];
    const Deviation::Result r = Deviation::result(radio().hardwareBandwidth, m_narrow, m_wide, f3);
    writeField(QStringLiteral("C_NarrowDeviationConst"), QString::number(r.narrow));
    writeField(QStringLiteral("C_MediumDeviationConst"), QString::number(r.medium));
    writeField(QStringLiteral("C_WideDeviationConst"), QString::number(r.wide));
    writeGradient(QStringLiteral("NarrowDeviationGradient"), r.narrowGradient);
    writeGradient(QStringLiteral("MediumDeviationGradient"), r.mediumGradient);
    writeGradient(QStringLiteral("WideDeviationGradient"), r.wideGradient);
    co_return true;
}
