#pragma once
// 2.5 kHz offset (frmTwoFiveOffset): the window of TwoFiveOffsetProcedure: its slider and
// the target frequency.

#include "ui/procedures/framework/ProcedureForm.h"

class TwoFiveOffsetForm : public ProcedureForm {
    Q_OBJECT
public:
    TwoFiveOffsetForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                      QWidget* parent = nullptr);
};
