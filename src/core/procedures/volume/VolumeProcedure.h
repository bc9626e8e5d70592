#pragma once
// Maximum volume threshold: the radio receives a 1 kHz tone on test frequency 0 with its
// audio unmuted into the test load, and the technician sets its volume pot so that the
// scope shows the target amplitude.  Accept stores the pot setting, the maximum volume the
// firmware works from and the low-level expansion threshold that follows from it.

#include "procedures/Procedure.h"

class VolumeProcedure : public Procedure {
    Q_OBJECT
public:
    VolumeProcedure(AppContext& ctx, SerialLink& link, QObject* parent = nullptr);
    static constexpr const char* Volume = "sldMaxVolume";
    // Where the generator is set: in MHz, and the deviation in kHz.
    static constexpr const char* TestFrequency = "TestFrequency";
    static constexpr const char* TestDeviation = "TestDeviation";
    // Finds the volume with the bench's audio voltmeter.
    static constexpr const char* AutoAdjust = "cmdAutoAdjustVolume";
    // The amplitude across the test load the volume is set to, peak to peak.
    static constexpr double TargetVpp = 8.0;

protected:
    QCoro::Task<Setup> setup() override;
    QCoro::Task<bool> exchange(Control& control, int value) override;
    QCoro::Task<bool> store() override;

private:
    QCoro::Task<> autoAdjust();
};
