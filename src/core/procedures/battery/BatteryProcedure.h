#pragma once
// Battery thresholds: the radio reads its supply twice a second (test command 46) while the
// technician measures the same supply with a multimeter and types the voltage in; accept
// scales the radio's reading to the four thresholds the firmware acts on.

#include "procedures/Procedure.h"

class BatteryProcedure : public Procedure {
    Q_OBJECT
public:
    BatteryProcedure(AppContext& ctx, SerialLink& link, QObject* parent = nullptr);
    // The supply voltage the technician measured, in volts.
    static constexpr const char* MeasuredVoltage = "txtMeasuredVoltage";
    // The radio's raw reading of its supply.
    static constexpr const char* DigitalVoltageReading = "DigitalVoltageReading";

protected:
    QCoro::Task<Setup> setup() override;
    QString validate() override;
    QCoro::Task<bool> store() override;

private:
    QCoro::Task<bool> poll();
};
