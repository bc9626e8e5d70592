#pragma once
// Power control (frmPower): the window of PowerControlProcedure: the test frequencies, the
// target power of each level, what the radio transmits now, and the three level sliders.

#include "ui/procedures/framework/ProcedureForm.h"

class PowerControlForm : public ProcedureForm {
    Q_OBJECT
public:
    PowerControlForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                     QWidget* parent = nullptr);
};
