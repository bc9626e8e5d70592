/*
 * Builds the battery window: the digital voltage reading, shown large and bold through
 * showReading, above an entry box for the voltage the technician measures, with a volts label
 * beside it. The callback given to the entry box words the accepted range of 6.00 to 9.00 volts
 * through ConvertDecimalNumberToNative.
 */
#include "BatteryForm.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "procedures/battery/BatteryProcedure.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

BatteryForm::BatteryForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, std::make_unique<BatteryProcedure>(ctx, link), parent)
{
    auto* column = new QVBoxLayout(inside());
    auto* grid = new QFormLayout;
    auto* readingCaption =
        new QLabel(KOV::NLSFmt("Digital Voltage Reading") + QLatin1Char(':'), inside());
    readingCaption->setObjectName(QStringLiteral("Label1"));
    auto* reading = new QLabel(inside());
    reading->setObjectName(QStringLiteral("txtDigitalVoltageReading"));
    QFont big = font();
    big.setBold(true);
    // Bold at 1.4 times the base size, so a 10-point font becomes 14 points.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    reading->setFont(big);
    // Four digits wide in the enlarged font; this is set after setFont so that the width uses the
    // large metrics.
    reading->setMinimumWidth(reading->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    grid->addRow(readingCaption, reading);
    showReading(QLatin1String(BatteryProcedure::DigitalVoltageReading), reading);

    auto* measuredCaption = new QLabel(KOV::NLSFmt("Measure Voltage") + QLatin1Char(':'), inside());
    measuredCaption->setObjectName(QStringLiteral("Label2"));
    // The range bounds are written with a point and passed through ConvertDecimalNumberToNative
    // before being put into the message.
    ReadingBox* measured =
        addEntryBox(inside(), QLatin1String(BatteryProcedure::MeasuredVoltage), [this] {
            message(KOV::NLSFmt("A valid value is between %0:s and %1:s.",
                                {ConvertDecimalNumberToNative(QStringLiteral("6.00")),
                                 ConvertDecimalNumberToNative(QStringLiteral("9.00"))}));
        });
    measured->setMaximumWidth(
        measured->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    auto* volts = new QLabel(KOV::NLSFmt("volts"), inside());
    volts->setObjectName(QStringLiteral("Label3"));
    auto* measuredRow = new QHBoxLayout;
    measuredRow->addWidget(measured);
    measuredRow->addWidget(volts);
    measuredRow->addStretch(1);
    grid->addRow(measuredCaption, measuredRow);
    column->addLayout(grid);
    column->addStretch(1);
    // The floor of 480 pixels applies to the whole form, not only to the inside area.
    setMinimumWidth(480);
}
