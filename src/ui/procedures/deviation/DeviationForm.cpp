#include "DeviationForm.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "procedures/deviation/DeviationMath.h"
#include "radio/AppContext.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

ProcedureInfo DeviationForm::procedureInfo()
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
    info.loopTarget = 8;
    info.loopEnabledAt = {9};
    info.okOrder = ProcedureInfo::OkOrder::ShutDownThenStore;
    return info;
}

DeviationForm::DeviationForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                             QWidget* parent)
    : ProcedureForm(ctx, link, host, procedureInfo(), parent)
{
    auto* column = new QVBoxLayout(inside());
    auto* deviations = new QGroupBox(KOV::NLSFmt("Test Deviation"), inside());
    deviations->setObjectName(QStringLiteral("fraTestDeviation"));
    auto* dl = new QHBoxLayout(deviations);
    m_options = addOptions(deviations, QStringLiteral("optTestDeviation"), 0, 2,
                           [this](int option) { return changeTestDeviation(option); });
    for (QRadioButton* option : m_options->buttons)
        dl->addWidget(option);
    dl->addStretch(1);
    column->addWidget(deviations);

    // The slider checks the link only through the one-exchange-at-a-time guard.
    m_deviation = addSlider(inside(), QStringLiteral("sldDeviationAjustment"),
                            QStringLiteral("cmdTCXOAdjustHigh"), QStringLiteral("cmdTCXOAdjustLow"),
                            KOV::NLSFmt("Deviation Adjustment"), {false, false});
    m_deviation->box->setObjectName(QStringLiteral("Frame2"));
    m_deviation->value->setObjectName(QStringLiteral("lblDeviationAdjustment"));
    m_deviation->slider->setRange(0, 127);
    column->addWidget(m_deviation->box);

    auto* target = new QHBoxLayout;
    auto* caption = new QLabel(KOV::NLSFmt("Target Deviation") + QLatin1Char(':'), inside());
    caption->setObjectName(QStringLiteral("Label1"));
    m_target = new QLabel(inside());
    m_target->setObjectName(QStringLiteral("lblTargetDeviation"));
    QFont bold = font();
    bold.setBold(true);
    m_target->setFont(bold);
    target->addWidget(caption);
    target->addWidget(m_target);
    target->addStretch(1);
    column->addLayout(target);
}

QCoro::Task<ProcedureForm::Setup> DeviationForm::setupProcedure()
{
    m_options->button(0)->setText(testDeviationText(true));
    m_options->button(1)->setText(testDeviationText(false));

    const auto balance = wholeNumberFromDecimalText(field(QStringLiteral("C_ModBalance0")));
    if (!co_await transmitForModulation(
            QString::number(std::clamp<qint64>(balance.value_or(128), 1, 255))))
        co_return Setup::Close;

    const bool narrowHardware = radio().hardwareBandwidth == 2;
    // What the slider can show is what the radio gets and what OK keeps.
    m_deviation->slider->setMaximum(narrowHardware ? 127 : 255);
    m_wide = narrowHardware
                 ? int(std::clamp<qint64>(
                       wholeNumberFromDecimalText(field(QStringLiteral("C_WideDeviationConst")))
                           .value_or(0),
                       0, 255))
                 : placeStored(m_deviation, QStringLiteral("C_WideDeviationConst"));
    m_narrow =
        narrowHardware ? placeStored(m_deviation, QStringLiteral("C_NarrowDeviationConst")) : 0;
    const int start = narrowHardware ? m_narrow : m_wide;
    m_offered = {narrowHardware, true};
    m_target->setText(ConvertDecimalNumberToNative(narrowHardware ? QStringLiteral("2.375")
                                                                  : QStringLiteral("4.75")) +
                      QLatin1Char(' ') + KOV::NLSFmt("kHz"));
    m_options->button(0)->setVisible(narrowHardware);
    setOption(m_options, narrowHardware ? 0 : 1);
    m_seen = {narrowHardware, !narrowHardware};
    // The band of the test deviation chosen here reaches the radio before the technician
    // adjusts; the values just loaded stay as they are.
    if (!co_await send(QStringLiteral("112 ") + QString::number(start)) ||
        !co_await send(narrowHardware ? QStringLiteral("86") : QStringLiteral("84")) ||
        !co_await send(QStringLiteral("23")) || !co_await send(QStringLiteral("33")) ||
        !co_await send(QStringLiteral("31")))
        co_return Setup::Close;
    setSliderValue(m_deviation, start);
    co_return Setup::Ready;
}

QCoro::Task<bool> DeviationForm::sliderExchange(AdjustSlider& /*slider*/, int value)
{
    co_return co_await send(QStringLiteral("112 ") + QString::number(value));
}

QCoro::Task<> DeviationForm::selectTestDeviation(int option)
{
    return choose(m_options, option);
}

QCoro::Task<bool> DeviationForm::changeTestDeviation(int option)
{
    (m_options->chosen == 0 ? m_narrow : m_wide) = m_deviation->slider->value();
    const bool wide = option == 1;
    m_deviation->slider->setMaximum(wide ? 255 : 127);
    m_target->setText(
        ConvertDecimalNumberToNative(wide ? QStringLiteral("4.750") : QStringLiteral("2.375")) +
        QLatin1Char(' ') + KOV::NLSFmt("kHz"));
    setSliderValue(m_deviation, wide ? m_wide : m_narrow);
    // The radio gets the channel width and this deviation's setting, so that the meter
    // shows what the slider says.
    if (!co_await send(wide ? QStringLiteral("84") : QStringLiteral("86")) ||
        !co_await send(QStringLiteral("112 ") + QString::number(m_deviation->slider->value()))) {
        co_await failed();
        co_return false;
    }
    m_seen[option] = true;
    co_return true;
}

bool DeviationForm::validateAdjustments()
{
    // Each test deviation the radio has is set on the meter before its result is kept.
    QStringList missing;
    for (int option = 0; option < 2; ++option)
        if (m_offered[option] && !m_seen[option])
            missing << m_options->button(option)->text();
    return refuseUnfinished(missing);
}

QCoro::Task<bool> DeviationForm::storeResults()
{
    (m_options->chosen == 0 ? m_narrow : m_wide) = m_deviation->slider->value();
    const double f3 = m_ctx.bands.band(radio().band).txFreq[3];
    const Deviation::Result r = Deviation::result(radio().hardwareBandwidth, m_narrow, m_wide, f3);
    writeField(QStringLiteral("C_NarrowDeviationConst"), QString::number(r.narrow));
    writeField(QStringLiteral("C_MediumDeviationConst"), QString::number(r.medium));
    writeField(QStringLiteral("C_WideDeviationConst"), QString::number(r.wide));
    m_ctx.db.WriteTwoByteGradToAppsDB(QStringLiteral("M1_NarrowDeviationGradient"),
                                      QStringLiteral("M2_NarrowDeviationGradient"),
                                      r.narrowGradient);
    m_ctx.db.WriteTwoByteGradToAppsDB(QStringLiteral("M1_MediumDeviationGradient"),
                                      QStringLiteral("M2_MediumDeviationGradient"),
                                      r.mediumGradient);
    m_ctx.db.WriteTwoByteGradToAppsDB(QStringLiteral("M1_WideDeviationGradient"),
                                      QStringLiteral("M2_WideDeviationGradient"), r.wideGradient);
    co_return true;
}
