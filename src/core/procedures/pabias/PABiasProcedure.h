#pragma once
// PA bias: with the radio transmitting at power setting 0, the technician raises the PA's
// gate bias until the supply current has risen by the band's target.  Accept stores that
// bias for high power and the mid- and low-power biases derived from it, and marks PA bias
// calibrated for the procedures that bias the transmitter.

#include "procedures/Procedure.h"

class PABiasProcedure : public Procedure {
    Q_OBJECT
public:
    PABiasProcedure(AppContext& ctx, SerialLink& link, QObject* parent = nullptr);
    static constexpr const char* Bias = "sldPABias";
    // The rise of the supply current the bias must give, in mA.
    static constexpr const char* TargetCurrentIncrease = "TargetCurrentIncrease";
    // Finds the bias with the bench's supply current meter.
    static constexpr const char* AutoAdjust = "cmdAutoAdjustBias";

protected:
    QCoro::Task<Setup> setup() override;
    QCoro::Task<bool> exchange(Control& control, int value) override;
    QString validate() override;
    QCoro::Task<bool> store() override;
    QCoro::Task<bool> beforeShutDown() override;

private:
    int bias() const { return control(QLatin1String(Bias))->value; }
    QCoro::Task<> autoAdjust();
};
