/*
 * Keeps the radio's battery reading fresh by polling every half second, lets the technician type
 * the measured voltage, and on accept writes the four scaled thresholds to the working data.
 * validate blocks accept until at least one numeric reading has arrived. store then takes the
 * latest reading and the typed voltage through Battery::rawThresholds.
 */
#include "BatteryProcedure.h"

#include "BatteryMath.h"
#include "app/AppServices.h"
#include "app/Nls.h"

using namespace std::chrono_literals;

namespace {
ProcedureInfo batteryInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("BatteryThresholds");
    info.title = QT_TRANSLATE_NOOP("KOV", "Battery Thresholds");
    info.instructions = {
        {QT_TRANSLATE_NOOP("KOV",
                           "1. Ensure the calibration test unit's external PTT is set to Rx.")},
        {QT_TRANSLATE_NOOP("KOV", "2. With a power supply connected to the DC service adaptor, "
                                  "adjust the voltage to give an output between 6 and 9 volts.")},
        {QT_TRANSLATE_NOOP("KOV", "3. Use the digital multimeter to accurately measure the "
                                  "voltage across the two points at the base of the DC service "
                                  "adaptor."),
         {},
         QT_TRANSLATE_NOOP("KOV", "Note: For the %0:s, measure the voltage on the supply pins on "
                                  "the main board."),
         {AppGetRadioModel(9)}},
        {QT_TRANSLATE_NOOP("KOV", "4. Enter the voltage reading in the Measured Voltage box.")},
        {QT_TRANSLATE_NOOP("KOV", "5. Select OK to exit and accept the calibrated information, or "
                                  "Cancel to exit without saving the calibrated information.")}};
    // The procedure goes on even if setup does not succeed. On OK the shutdown comes before store,
    // which needs only the reading already held.
    info.setupMustSucceed = false;
    info.setupStatus = QT_TRANSLATE_NOOP("KOV", "Setting up Calibration Test  - Please wait.");
    info.okOrder = ProcedureInfo::OkOrder::ShutDownThenStore;
    return info;
}
} // namespace

BatteryProcedure::BatteryProcedure(AppContext& ctx, SerialLink& link, QObject* parent)
    : Procedure(ctx, link, batteryInfo(), parent)
{
    addEntry(QLatin1String(MeasuredVoltage), QT_TRANSLATE_NOOP("KOV", "Measure Voltage"),
             Battery::MinimumVolts, Battery::MaximumVolts);
    // poll runs every 500 ms from construction on; a false result reports a failed read.
    startPolling(500ms, [this] { return poll(); });
}

QCoro::Task<Procedure::Setup> BatteryProcedure::setup()
{
    // The box opens at 7.5 V, inside the 6 to 9 V range it accepts.
    setEntry(QLatin1String(MeasuredVoltage), 7.5);
    co_return Setup::Ready;
}

QCoro::Task<bool> BatteryProcedure::poll()
{
    const QString reply = co_await read(TestCmd::ReadBattery);
    // An "ERROR" reply ends the test as failed instead of being taken as a reading.
    if (reply == QLatin1String("ERROR")) {
        setStatus(KOV::NLSFmt("Test Failed."));
        co_await failed();
        co_return false;
    }
    bool number = false;
    const int raw = reply.toInt(&number);
    // A reply that is not an integer clears the reading, so validate refuses accept until a good
    // one arrives.
    if (number)
        setReading(QLatin1String(DigitalVoltageReading), raw);
    else
        clearReading(QLatin1String(DigitalVoltageReading));
    co_return true;
}

QString BatteryProcedure::validate()
{
    // No thresholds are scaled from an empty reading.
    if (!readings().contains(QLatin1String(DigitalVoltageReading)))
        return KOV::NLSFmt("No battery reading has come from the radio yet. Wait until the "
                           "Digital Voltage Reading shows a number, then select OK again.");
    return QString();
}

QCoro::Task<bool> BatteryProcedure::store()
{
    // validate has already made sure the reading exists, so the lookup finds it.
    const int r = int(readings().value(QLatin1String(DigitalVoltageReading)));
    // An empty entry is treated as 7.5 V.
    const double v = entry(QLatin1String(MeasuredVoltage))->value.value_or(7.5);
    const std::array<long, 4> raw = Battery::rawThresholds(r, v);
    for (int i = 0; i < 4; ++i)
        writeField(QLatin1String(Battery::thresholds()[i].field), QString::number(raw[i]));
    co_return true;
}
