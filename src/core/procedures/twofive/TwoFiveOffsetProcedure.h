#pragma once
// 2.5 kHz offset: on radios of the 136-174 MHz band the technician pulls a 162 MHz carrier
// 2.5 kHz up with the coarse TCXO setting; accept turns the pull into the transmit and
// receive offsets and gradients the radio uses across the band.  Other bands and the first
// calibration database version cannot take it.

#include "procedures/Procedure.h"

class TwoFiveOffsetProcedure : public Procedure {
    Q_OBJECT
public:
    TwoFiveOffsetProcedure(AppContext& ctx, SerialLink& link, QObject* parent = nullptr);
    static constexpr const char* Offset = "sldFrequencyAdjust";
    // Where the carrier is to be pulled, in Hz.
    static constexpr const char* TargetFrequency = "TargetFrequency";
    // Pulls the carrier onto the target with the bench's frequency counter.
    static constexpr const char* AutoAdjust = "cmdAutoAdjustOffset";

protected:
    QCoro::Task<Setup> setup() override;
    QCoro::Task<bool> exchange(Control& control, int value) override;
    QString validate() override;
    QCoro::Task<bool> store() override;

private:
    QCoro::Task<> autoAdjust();
};
