#pragma once
// Maximum volume threshold (frmVolume): the window of VolumeProcedure: its slider and where
// the generator and the scope are set.

#include "ui/procedures/framework/ProcedureForm.h"

class VolumeForm : public ProcedureForm {
    Q_OBJECT
public:
    VolumeForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent = nullptr);
};
