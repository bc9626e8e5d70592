#pragma once
// Modulation balance (frmModulation): the window of ModulationProcedure: the balance slider,
// the target deviation and the boxes for the deviations measured at test frequencies 1..4.

#include "ui/procedures/framework/ProcedureForm.h"

class ModulationForm : public ProcedureForm {
    Q_OBJECT
public:
    ModulationForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                   QWidget* parent = nullptr);
    // The test frequency the radio transmits on.
    int testFrequency() const;
};
