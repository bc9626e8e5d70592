#include "PABiasProcedure.h"

#include "PABiasMath.h"
#include "app/Nls.h"
#include "radio/AppContext.h"

namespace {
ProcedureInfo paBiasInfo()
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
} // namespace

PABiasProcedure::PABiasProcedure(AppContext& ctx, SerialLink& link, QObject* parent)
    : Procedure(ctx, link, paBiasInfo(), parent)
{
    addControl(QLatin1String(Bias), QT_TRANSLATE_NOOP("KOV", "PA Bias Adjustment"));
    addAction(
        QLatin1String(AutoAdjust), QT_TRANSLATE_NOOP("KOV", "Auto Adjust"),
        [this] { return autoAdjust(); }, true);
}

QCoro::Task<> PABiasProcedure::autoAdjust()
{
    using Reading = BenchInstruments::Reading;
    if (!benchReads(Reading::SupplyCurrent))
        co_return;
    const QString name = QLatin1String(Bias);
    const int before = bias();
    // The current with no bias is what the rise is measured from.
    if (!co_await place(name, 0))
        co_return;
    const std::optional<double> idle = co_await benchRead(Reading::SupplyCurrent);
    if (!idle)
        co_return;
    const double rise = readings().value(QLatin1String(TargetCurrentIncrease)) / 1000.0;
    // Within half a milliamp, the last digit of a bench supply's current meter; the search
    // starts from the bias the radio had.
    co_await adjustOnto(name, {1, 255, *idle + rise, 0.0005, true, std::max(1, before)},
                        Reading::SupplyCurrent);
}

QCoro::Task<Procedure::Setup> PABiasProcedure::setup()
{
    // Transmitting at power setting 0, the only current the bias adds is the PA's own.
    const int start = PABias::startBias(field(QStringLiteral("DBHighPowerPA")));
    if (!co_await send(TestCmd::Receive) || !co_await loadSynthesizer(0) ||
        !co_await send(TestCmd::SetPowerLevel, 0) || !co_await send(TestCmd::SetGateBias, start) ||
        !co_await send(TestCmd::Transmit))
        co_return Setup::Close;
    setValue(*findControl(QLatin1String(Bias)), start);
    setReading(QLatin1String(TargetCurrentIncrease), m_ctx.bands.band(radio().band).highPowerValue);
    co_return Setup::Ready;
}

QCoro::Task<bool> PABiasProcedure::exchange(Control& /*control*/, int value)
{
    co_return co_await send(TestCmd::SetGateBias, value);
}

QString PABiasProcedure::validate()
{
    // At bias 0 the PA draws nothing: the current has not risen, and a bias of 0 stored as
    // calibrated would drive the PA with 0 in every later procedure.
    if (bias() > 0)
        return QString();
    return KOV::NLSFmt("The PA bias is 0, so the current has not risen. Raise the PA Bias "
                       "Adjustment slider until the current has risen by %0:s, then select OK.",
                       {QString::number(readings().value(QLatin1String(TargetCurrentIncrease))) +
                        QStringLiteral(" mA")});
}

QCoro::Task<bool> PABiasProcedure::store()
{
    const BandData& ratios = m_ctx.bands.band(PABias::ratioBand(radio().band, radio().hwMinor));
    const PABias::Biases b = PABias::biases(bias(), ratios.powerRatio[0], ratios.powerRatio[1]);
    writeField(QStringLiteral("DBHighPowerPA"), QString::number(b.high));
    writeField(QStringLiteral("DBMidPowerPA"), QString::number(b.mid));
    writeField(QStringLiteral("DBLowPowerPA"), QString::number(b.low));
    m_ctx.source.paBiasCalibrated = true;
    co_return true;
}

QCoro::Task<bool> PABiasProcedure::beforeShutDown()
{
    // The bias found goes to the radio once more before it leaves its test set-up.
    co_return co_await send(TestCmd::SetGateBias, bias());
}
