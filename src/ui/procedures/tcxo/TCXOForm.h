#pragma once
// TCXO (frmTCXO): the window of TcxoProcedure: its two sliders and the target frequency.

#include "ui/procedures/framework/ProcedureForm.h"

class TCXOForm : public ProcedureForm {
    Q_OBJECT
public:
    TCXOForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent = nullptr);
};
