#pragma once
// Maximum deviation: the radio transmits, modulated by a loud tone, and for each test
// deviation its hardware has (narrow on narrow hardware, and wide) the technician sets the
// deviation limit so that the modulation meter reads the target.  Accept turns the limits
// into the narrow, medium and wide constants and gradients; the radio is shut down first.

#include "procedures/Procedure.h"

#include <array>

class DeviationProcedure : public Procedure {
    Q_OBJECT
public:
    DeviationProcedure(AppContext& ctx, SerialLink& link, QObject* parent = nullptr);
    static constexpr const char* Deviation = "sldDeviationAjustment";
    // 0: narrow, 1: wide.
    static constexpr const char* TestDeviation = "optTestDeviation";
    // What the meter is to read, in kHz.
    static constexpr const char* TargetDeviation = "TargetDeviation";

protected:
    QCoro::Task<Setup> setup() override;
    QCoro::Task<bool> exchange(Control& control, int value) override;
    QString validate() override;
    QCoro::Task<bool> store() override;

private:
    QCoro::Task<bool> changeTestDeviation(int option);
    // The slider's value kept as the setting of the test deviation chosen.
    void keepSetting();

    int m_narrow = 0;
    int m_wide = 0;
    std::array<bool, 2> m_seen{}; // narrow, wide: set on the radio while the procedure runs
};
