#pragma once
// Front end tuning (frmTuning): shows TuningProcedure, with a chart of the RSSI against
// the tuning setting at the current test frequency.

#include "ui/procedures/framework/ProcedureForm.h"

class TuningForm : public ProcedureForm {
    Q_OBJECT
public:
    TuningForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent = nullptr);
    ~TuningForm() override;

private:
    bool m_waitCursor = false;
};
