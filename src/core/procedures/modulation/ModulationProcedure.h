#pragma once
// Modulation balance: at test frequency 0 the technician balances the radio's two
// modulation paths with the VCO setting, then reads the deviation at test frequencies 1..4
// with that balance and types the readings in (entering a reading retunes the radio to its
// frequency); accept turns them into a balance per test frequency and the gradients
// between them.

#include "ModulationMath.h"
#include "procedures/Procedure.h"

class ModulationProcedure : public Procedure {
    Q_OBJECT
public:
    ModulationProcedure(AppContext& ctx, SerialLink& link, QObject* parent = nullptr);
    static constexpr const char* Balance = "sldVCOModAdjust";
    // The deviation measured at test frequency k (1..4), in kHz.
    static QString measuredDeviation(int k);
    // What the meter is to read at test frequency 0, in kHz.
    static constexpr const char* TargetDeviation = "TargetDeviation";
    // Test frequency k (1..4) in MHz.
    static QString testFrequency(int k);
    // The test frequency the radio transmits on.
    int transmittingOn() const { return m_testFrequency; }

protected:
    QCoro::Task<Setup> setup() override;
    QCoro::Task<bool> exchange(Control& control, int value) override;
    QString validate() override;
    QCoro::Task<bool> store() override;

private:
    // Retunes the transmitter to test frequency k with the current balance, unless it is
    // there already.
    QCoro::Task<bool> tuneTo(int k);
    void fillReadings();
    // The balances and gradients the setting and the typed readings give.
    Modulation::Result result() const;

    int m_testFrequency = 0;
};
