#include "BatteryForm.h"

#include "app/AppServices.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "procedures/battery/BatteryMath.h"
#include "radio/AppContext.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace std::chrono_literals;

ProcedureInfo BatteryForm::procedureInfo()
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
    info.setupMustSucceed = false;
    info.setupStatus = QT_TRANSLATE_NOOP("KOV", "Setting up Calibration Test  - Please wait.");
    info.okOrder = ProcedureInfo::OkOrder::ShutDownThenStore;
    return info;
}

BatteryForm::BatteryForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, procedureInfo(), parent)
{
    auto* column = new QVBoxLayout(inside());
    auto* grid = new QFormLayout;
    auto* readingCaption =
        new QLabel(KOV::NLSFmt("Digital Voltage Reading") + QLatin1Char(':'), inside());
    readingCaption->setObjectName(QStringLiteral("Label1"));
    m_reading = new QLabel(inside());
    m_reading->setObjectName(QStringLiteral("txtDigitalVoltageReading"));
    QFont big = font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    m_reading->setFont(big);
    m_reading->setMinimumWidth(m_reading->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    grid->addRow(readingCaption, m_reading);

    auto* measuredCaption = new QLabel(KOV::NLSFmt("Measure Voltage") + QLatin1Char(':'), inside());
    measuredCaption->setObjectName(QStringLiteral("Label2"));
    m_measured = addNumberBox(
        inside(), QStringLiteral("txtMeasuredVoltage"), Battery::MinimumVolts,
        Battery::MaximumVolts, [this] {
            message(KOV::NLSFmt("A valid value is between %0:s and %1:s.",
                                {ConvertDecimalNumberToNative(QStringLiteral("6.00")),
                                 ConvertDecimalNumberToNative(QStringLiteral("9.00"))}));
        });
    m_measured->setMaximumWidth(
        m_measured->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    auto* volts = new QLabel(KOV::NLSFmt("volts"), inside());
    volts->setObjectName(QStringLiteral("Label3"));
    auto* measuredRow = new QHBoxLayout;
    measuredRow->addWidget(m_measured);
    measuredRow->addWidget(volts);
    measuredRow->addStretch(1);
    grid->addRow(measuredCaption, measuredRow);
    column->addLayout(grid);
    column->addStretch(1);
    setMinimumWidth(480);

    startPolling(500ms, [this] { return poll(); });
}

QCoro::Task<ProcedureForm::Setup> BatteryForm::setupProcedure()
{
    m_measured->setText(ConvertDecimalNumberToNative(QStringLiteral("7.5")));
    co_return Setup::Ready;
}

QCoro::Task<bool> BatteryForm::poll()
{
    const QString reply = co_await read(QStringLiteral("46"));
    if (reply == QLatin1String("ERROR")) {
        setStatus(KOV::NLSFmt("Test Failed."));
        co_await failed();
        co_return false;
    }
    m_reading->setText(reply);
    co_return true;
}

bool BatteryForm::validateAdjustments()
{
    bool ok = false;
    m_reading->text().toInt(&ok);
    if (!ok) {
        // No thresholds are scaled from an empty reading.
        message(KOV::NLSFmt("No battery reading has come from the radio yet. Wait until the "
                            "Digital Voltage Reading shows a number, then select OK again."));
        return false;
    }
    return true;
}

QCoro::Task<bool> BatteryForm::storeResults()
{
    const int r = m_reading->text().toInt();
    const double v = parseUserNumber(m_measured->text()).value_or(7.5);
    const std::array<long, 4> raw = Battery::rawThresholds(r, v);
    for (int i = 0; i < 4; ++i)
        writeField(QLatin1String(Battery::thresholds()[i].field), QString::number(raw[i]));
    co_return true;
}
