#pragma once
// Power control (frmPower): at each of the band's five transmit test frequencies the
// technician sets the high, mid and low power levels to their target powers on a power
// meter; each level is driven with its own PA gate bias.  OK stores per level the
// settings at test frequencies 0..3 and the gradients between all five.  The radio
// transmits from the end of setup until it is shut down, and goes to receive only while
// the test frequency changes.

#include "procedures/power/PowerControlMath.h"
#include "ui/procedures/framework/ProcedureForm.h"

#include <array>

class QLabel;

class PowerControlForm : public ProcedureForm {
    Q_OBJECT
public:
    PowerControlForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                     QWidget* parent = nullptr);
    static ProcedureInfo procedureInfo();

protected:
    bool checkBeforeContact() override;
    QCoro::Task<Setup> setupProcedure() override;
    QCoro::Task<bool> sliderExchange(AdjustSlider& slider, int value) override;
    bool validateAdjustments() override;
    QCoro::Task<bool> storeResults() override;

private:
    // Stores the levels of the current test frequency and moves the transmitter to test
    // frequency k; false (the window closed) when the radio did not acknowledge.
    QCoro::Task<bool> changeTestFrequency(int k);
    int levelOf(const AdjustSlider& slider) const;
    // Says which level the radio transmits at now (-1: none, at setting 0).
    void showTransmitting(int level);

    std::array<AdjustSlider*, 3> m_levels{}; // High, Mid, Low
    std::array<QLabel*, 3> m_targets{};
    std::array<int, 3> m_bias{};
    OptionGroup* m_frequencies = nullptr;
    PowerControl::Settings m_settings{};
    // [k][level]: sent to the radio at test frequency k while in this window.
    std::array<std::array<bool, 3>, 5> m_adjusted{};
    QLabel* m_transmitting = nullptr;
};
