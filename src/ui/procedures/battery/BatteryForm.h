#pragma once
// Battery thresholds (frmBattery): the radio runs from an adjustable supply; its raw
// battery reading (46) is shown twice a second while the technician measures the true
// voltage and types it in; OK scales the reading to the radio's four battery thresholds.

#include "ui/procedures/framework/ProcedureForm.h"

class QLabel;

class BatteryForm : public ProcedureForm {
    Q_OBJECT
public:
    BatteryForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent = nullptr);
    static ProcedureInfo procedureInfo();

protected:
    QCoro::Task<Setup> setupProcedure() override;
    bool validateAdjustments() override;
    QCoro::Task<bool> storeResults() override;

private:
    QCoro::Task<bool> poll();

    QLabel* m_reading = nullptr;
    ReadingBox* m_measured = nullptr;
};
