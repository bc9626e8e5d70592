#pragma once
// Advanced settings (frmAdvanced): the window of AdvancedProcedure: a box per DSP signalling
// deviation, with its caption and accepted range, and the scanning RSSI threshold.  A data
// window: it never talks to the radio.

#include "ui/procedures/framework/ProcedureForm.h"

class QLabel;

class AdvancedForm : public ProcedureForm {
    Q_OBJECT
public:
    AdvancedForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent = nullptr);

private:
    // The status bar shows the box's limits while the technician is in it.
    void showLimitsIn(ReadingBox* box);

    QLabel* m_outOfRange = nullptr;
};
