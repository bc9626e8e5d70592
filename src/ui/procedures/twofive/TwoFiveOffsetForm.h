#pragma once
// 2.5 kHz offset (frmTwoFiveOffset): on radios of the 136-174 MHz band the technician
// pulls a 162 MHz carrier 2.5 kHz up with the coarse TCXO setting; OK turns the pull into
// the transmit and receive offsets and gradients the radio uses across the band.  Other
// bands and the first calibration database version cannot take it.

#include "procedures/twofive/TwoFiveOffsetMath.h"
#include "ui/procedures/framework/ProcedureForm.h"

class QLabel;

class TwoFiveOffsetForm : public ProcedureForm {
    Q_OBJECT
public:
    TwoFiveOffsetForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                      QWidget* parent = nullptr);
    static ProcedureInfo procedureInfo();

protected:
    QCoro::Task<Setup> setupProcedure() override;
    QCoro::Task<bool> sliderExchange(AdjustSlider& slider, int value) override;
    bool validateAdjustments() override;
    QCoro::Task<bool> storeResults() override;

private:
    // The offsets and gradients the slider's pull gives.
    TwoFiveOffset::Result result();

    AdjustSlider* m_offset = nullptr;
    QLabel* m_target = nullptr;
};
