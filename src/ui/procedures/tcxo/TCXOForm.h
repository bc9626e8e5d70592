#pragma once
// TCXO (frmTCXO): the radio transmits a low-power carrier on the band's first transmit
// test frequency and the technician pulls its reference oscillator onto frequency with
// the coarse and fine settings, reading the carrier on a frequency counter.  OK stores
// both settings; most other procedures send them at their start.

#include "ui/procedures/framework/ProcedureForm.h"

class QLabel;

class TCXOForm : public ProcedureForm {
    Q_OBJECT
public:
    TCXOForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent = nullptr);
    static ProcedureInfo procedureInfo();

protected:
    QCoro::Task<Setup> setupProcedure() override;
    QCoro::Task<bool> sliderExchange(AdjustSlider& slider, int value) override;
    QCoro::Task<bool> storeResults() override;

private:
    AdjustSlider* m_coarse = nullptr;
    AdjustSlider* m_fine = nullptr;
    QLabel* m_target = nullptr;
};
