#pragma once
// Squelch thresholds (frmSquelch): the window of SquelchProcedure: the test deviations, the
// generator's settings, the mute status, the two threshold sliders with their automatic
// searches, and the button that stops a search.

#include "procedures/squelch/SquelchMath.h"
#include "ui/procedures/framework/ProcedureForm.h"

class SquelchProcedure;

class SquelchForm : public ProcedureForm {
    Q_OBJECT
public:
    SquelchForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent = nullptr);

    // The automatic searches, as their buttons run them.
    QCoro::Task<> autosetOpen();
    QCoro::Task<> autosetClose();
    // Chooses a test deviation (Squelch::Deviation) as its option button does.
    QCoro::Task<> selectDeviation(int deviation);
    int currentDeviation() const;

private:
    SquelchProcedure& squelch() const;
};
