#pragma once
// Modulation balance (frmModulation): at test frequency 0 the technician balances the
// radio's two modulation paths with the VCO slider, then reads the deviation at test
// frequencies 1..4 with that balance and types the readings in; OK turns them into a
// balance per test frequency and the gradients between them.

#include "procedures/modulation/ModulationMath.h"
#include "ui/procedures/framework/ProcedureForm.h"

class QLabel;

class ModulationForm : public ProcedureForm {
    Q_OBJECT
public:
    ModulationForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                   QWidget* parent = nullptr);
    static ProcedureInfo procedureInfo();
    // The test frequency the radio transmits on.
    int testFrequency() const { return m_testFrequency; }

protected:
    QCoro::Task<Setup> setupProcedure() override;
    QCoro::Task<bool> sliderExchange(AdjustSlider& slider, int value) override;
    bool validateAdjustments() override;
    QCoro::Task<bool> storeResults() override;

private:
    // Retunes the transmitter to test frequency k with the current balance, unless it is
    // there already.
    QCoro::Task<bool> tuneTo(int k);
    void fillReadings();
    // The balances and gradients the slider and the typed readings give.
    Modulation::Result result() const;

    AdjustSlider* m_balance = nullptr;
    QList<ReadingBox*> m_readings;
    QList<QLabel*> m_frequencyLabels;
    QLabel* m_target = nullptr;
    int m_testFrequency = 0;
};
