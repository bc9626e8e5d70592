#pragma once
// RSSI thresholds (frmRSSI): the window of RssiProcedure: the generator's settings, and the
// two readings with the buttons that take them.

#include "ui/procedures/framework/ProcedureForm.h"

class RssiForm : public ProcedureForm {
    Q_OBJECT
public:
    RssiForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent = nullptr);
};
