#pragma once
// PA bias (frmPABias): the window of PABiasProcedure: its slider and the target rise of the
// supply current.

#include "ui/procedures/framework/ProcedureForm.h"

class PABiasForm : public ProcedureForm {
    Q_OBJECT
public:
    PABiasForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent = nullptr);
};
