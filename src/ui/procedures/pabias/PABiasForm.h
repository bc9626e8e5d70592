#pragma once
// PA bias (frmPABias): with the radio transmitting at power setting 0, the technician
// raises the PA's gate bias until the supply current has risen by the band's target.
// OK stores that bias for high power and the mid- and low-power biases derived from it,
// and marks PA bias calibrated for the procedures that bias the transmitter.

#include "ui/procedures/framework/ProcedureForm.h"

class QLabel;

class PABiasForm : public ProcedureForm {
    Q_OBJECT
public:
    PABiasForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent = nullptr);
    static ProcedureInfo procedureInfo();

protected:
    QCoro::Task<Setup> setupProcedure() override;
    QCoro::Task<bool> sliderExchange(AdjustSlider& slider, int value) override;
    bool validateAdjustments() override;
    QCoro::Task<bool> storeResults() override;
    QCoro::Task<bool> beforeShutDown() override;

private:
    AdjustSlider* m_bias = nullptr;
    QLabel* m_targetIncrease = nullptr;
};
