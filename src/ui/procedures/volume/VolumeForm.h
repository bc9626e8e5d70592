#pragma once
// Maximum volume threshold (frmVolume): with a strong 1 kHz tone received at test
// frequency 0 and the radio's volume control fully up, the technician sets the volume pot
// (110) for 8 Vpp across the 16 ohm test load; OK stores the pot setting, its scaled copy
// and the low level expansion threshold that follows from it.

#include "ui/procedures/framework/ProcedureForm.h"

class QLabel;

class VolumeForm : public ProcedureForm {
    Q_OBJECT
public:
    VolumeForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent = nullptr);
    static ProcedureInfo procedureInfo();

protected:
    QCoro::Task<Setup> setupProcedure() override;
    QCoro::Task<bool> sliderExchange(AdjustSlider& slider, int value) override;
    QCoro::Task<bool> storeResults() override;

private:
    AdjustSlider* m_volume = nullptr;
    double m_actual = 0; // the pot setting the radio holds (a stored one need not be whole)
    QLabel* m_testFrequency = nullptr;
    QLabel* m_testDeviation = nullptr;
};
