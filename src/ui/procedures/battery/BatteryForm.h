#pragma once
// Battery thresholds (frmBattery): the window of BatteryProcedure: the radio's reading of its
// supply and the box for the voltage the technician measured.

#include "ui/procedures/framework/ProcedureForm.h"

class BatteryForm : public ProcedureForm {
    Q_OBJECT
public:
    BatteryForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent = nullptr);
};
