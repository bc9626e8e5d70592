#pragma once
// Maximum deviation (frmDeviation): the window of DeviationProcedure: the test deviations,
// the slider and the target deviation.

#include "ui/procedures/framework/ProcedureForm.h"

class DeviationForm : public ProcedureForm {
    Q_OBJECT
public:
    DeviationForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                  QWidget* parent = nullptr);
    // Chooses test deviation 0 (narrow) or 1 (wide) as its option button does.
    QCoro::Task<> selectTestDeviation(int option);
};
