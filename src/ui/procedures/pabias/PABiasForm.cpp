#include "PABiasForm.h"

#include "app/Nls.h"
#include "procedures/pabias/PABiasMath.h"
#include "radio/AppContext.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

ProcedureInfo PABiasForm::procedureInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("PABias");
    info.title = QT_TRANSLATE_NOOP("KOV", "PA Bias Calibration");
    info.instructions = {
        {QT_TRANSLATE_NOOP(
            "KOV", "1. Connect a digital current meter in series with the power supply to the "
                   "radio.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "2. Connect the radio's antenna connector to a 50 ohm load/input.")},
        {QT_TRANSLATE_NOOP("KOV", "3. Set the PA Bias Adjustment slider to 0.")},
        {QT_TRANSLATE_NOOP("KOV", "4. Note the DC current consumed by the radio.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "5. Slowly increase the PA Bias Adjustment slider until the current "
                           "consumed by the radio increases by the amount indicated on the form.")},
        {QT_TRANSLATE_NOOP("KOV", "6. Select OK to exit and accept the calibrated information, or "
                                  "Cancel to exit without saving the calibrated information.")}};
    return info;
}

PABiasForm::PABiasForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, procedureInfo(), parent)
{
    auto* layout = new QVBoxLayout(inside());
    // The label follows the slider only as far as the radio has been told.
    m_bias = addSlider(inside(), QStringLiteral("sldPABias"), QStringLiteral("cmdPAAdjustHigh"),
                       QStringLiteral("cmdPAAdjustLow"), KOV::NLSFmt("PA Bias Adjustment"),
                       {.labelOnlyWithSend = true});
    m_bias->value->setObjectName(QStringLiteral("lblPABiasvalue"));
    layout->addWidget(m_bias->box);

    auto* target = new QHBoxLayout;
    target->addWidget(new QLabel(KOV::NLSFmt("Current Increase") + QLatin1Char(':'), inside()));
    m_targetIncrease = new QLabel(inside());
    m_targetIncrease->setObjectName(QStringLiteral("lblTargetCurrentIncrease"));
    QFont bold = m_targetIncrease->font();
    bold.setBold(true);
    m_targetIncrease->setFont(bold);
    target->addWidget(m_targetIncrease);
    target->addStretch(1);
    layout->addLayout(target);
    layout->addStretch(1);
}

QCoro::Task<ProcedureForm::Setup> PABiasForm::setupProcedure()
{
    // Transmitting at power setting 0, the only current the bias adds is the PA's own.
    const int start = PABias::startBias(field(QStringLiteral("DBHighPowerPA")));
    if (!co_await send(QStringLiteral("32")) || !co_await loadSynthesizer(0) ||
        !co_await send(QStringLiteral("114 0")) ||
        !co_await send(QStringLiteral("111 ") + QString::number(start)) ||
        !co_await send(QStringLiteral("33")))
        co_return Setup::Close;
    setSliderValue(m_bias, start);
    m_targetIncrease->setText(QString::number(m_ctx.bands.band(radio().band).highPowerValue) +
                              QStringLiteral(" mA"));
    co_return Setup::Ready;
}

QCoro::Task<bool> PABiasForm::sliderExchange(AdjustSlider& /*slider*/, int value)
{
    co_return co_await send(QStringLiteral("111 ") + QString::number(value));
}

bool PABiasForm::validateAdjustments()
{
    // At bias 0 the PA draws nothing: the current has not risen, and a bias of 0 stored as
    // calibrated would drive the PA with 0 in every later procedure.
    if (m_bias->slider->value() > 0)
        return true;
    message(KOV::NLSFmt("The PA bias is 0, so the current has not risen. Raise the PA Bias "
                        "Adjustment slider until the current has risen by %0:s, then select OK.",
                        {m_targetIncrease->text()}));
    return false;
}

QCoro::Task<bool> PABiasForm::storeResults()
{
    const int high = m_bias->slider->value();
    const BandData& ratios = m_ctx.bands.band(PABias::ratioBand(radio().band, radio().hwMinor));
    const PABias::Biases b = PABias::biases(high, ratios.powerRatio[0], ratios.powerRatio[1]);
    writeField(QStringLiteral("DBHighPowerPA"), QString::number(b.high));
    writeField(QStringLiteral("DBMidPowerPA"), QString::number(b.mid));
    writeField(QStringLiteral("DBLowPowerPA"), QString::number(b.low));
    m_ctx.source.paBiasCalibrated = true;
    co_return true;
}

QCoro::Task<bool> PABiasForm::beforeShutDown()
{
    // The bias found goes to the radio once more before it leaves its test set-up.
    co_return co_await send(QStringLiteral("111 ") + QString::number(m_bias->slider->value()));
}
