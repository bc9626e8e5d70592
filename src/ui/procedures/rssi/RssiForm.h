#pragma once
// RSSI thresholds (frmRSSI): the radio's own averaged signal strength reading (63) at two
// reference signal levels, taken when the technician presses Calibrate L0 and Calibrate
// L2; OK stores the two readings, which the radio's signal strength display scales from.

#include "ui/procedures/framework/ProcedureForm.h"

#include <optional>

class QLabel;

class RssiForm : public ProcedureForm {
    Q_OBJECT
public:
    RssiForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent = nullptr);
    static ProcedureInfo procedureInfo();

protected:
    QCoro::Task<Setup> setupProcedure() override;
    bool validateAdjustments() override;
    QCoro::Task<bool> storeResults() override;

private:
    QCoro::Task<> calibrate(QLabel* reading);

    QLabel* m_low = nullptr;
    QLabel* m_high = nullptr;
    QLabel* m_testFrequency = nullptr;
    QLabel* m_testDeviation = nullptr;
    // The readings taken in this window at the two reference levels.
    std::optional<int> m_lowTaken;
    std::optional<int> m_highTaken;
};
