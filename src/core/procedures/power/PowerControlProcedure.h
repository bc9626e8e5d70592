#pragma once
// Power control: at each of the band's five transmit test frequencies the technician sets
// the high, mid and low power settings so that the power meter reads each level's target,
// each level transmitted at its own gate bias.  Accept turns the settings into a constant
// per level and calibration frequency and the gradients between them.

#include "PowerControlMath.h"
#include "procedures/Procedure.h"

#include <array>

class PowerControlProcedure : public Procedure {
    Q_OBJECT
public:
    PowerControlProcedure(AppContext& ctx, SerialLink& link, QObject* parent = nullptr);
    // The slider of level 0 (high), 1 (mid) or 2 (low).
    static QString level(int level);
    // 0..4: the test frequency transmitted on.
    static constexpr const char* TestFrequency = "optTestFreq";
    // Test frequency k (0..4) in MHz, and the power meter's target for a level in watts.
    static QString testFrequency(int k);
    static QString targetPower(int level);
    // The level the radio transmits at now (-1: none, at setting 0).
    static constexpr const char* Transmitting = "Transmitting";
    // The levels as the technician knows them: "High Power"... (translation keys).
    static const char* levelName(int level);
    // Every level at every test frequency onto its target with the bench's power meter.
    static constexpr const char* AutoAdjust = "cmdAutoAdjustPower";

protected:
    bool checkBeforeContact() override;
    QCoro::Task<Setup> setup() override;
    QCoro::Task<bool> exchange(Control& control, int value) override;
    QString validate() override;
    QCoro::Task<bool> store() override;

private:
    // Keeps the levels of the current test frequency and moves the transmitter to test
    // frequency k; false (the procedure has failed) when the radio did not acknowledge.
    QCoro::Task<bool> changeTestFrequency(int k);
    int levelOf(const Control& control) const;
    QCoro::Task<> autoAdjust();
    int chosenFrequency() const;

    std::array<int, 3> m_bias{};
    PowerControl::Settings m_settings{};
    // [k][level]: sent to the radio at test frequency k while the procedure runs.
    std::array<std::array<bool, 3>, 5> m_adjusted{};
};
