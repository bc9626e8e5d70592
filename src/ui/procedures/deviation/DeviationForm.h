#pragma once
// Maximum deviation (frmDeviation): with a loud 1 kHz tone the technician sets the TCXO
// mod (112) so the deviation meter reads the target, at the narrow and the wide test
// deviation on radios with narrow channels, at the wide one otherwise; OK stores a
// constant and a gradient for the narrow, medium and wide channels.

#include "ui/procedures/framework/ProcedureForm.h"

#include <array>

class QLabel;

class DeviationForm : public ProcedureForm {
    Q_OBJECT
public:
    DeviationForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                  QWidget* parent = nullptr);
    static ProcedureInfo procedureInfo();
    // Chooses test deviation 0 (narrow) or 1 (wide) as its option button does.
    QCoro::Task<> selectTestDeviation(int option);

protected:
    QCoro::Task<Setup> setupProcedure() override;
    QCoro::Task<bool> sliderExchange(AdjustSlider& slider, int value) override;
    bool validateAdjustments() override;
    QCoro::Task<bool> storeResults() override;

private:
    QCoro::Task<bool> changeTestDeviation(int option);

    AdjustSlider* m_deviation = nullptr;
    OptionGroup* m_options = nullptr;
    QLabel* m_target = nullptr;
    int m_narrow = 0;
    int m_wide = 0;
    std::array<bool, 2> m_offered{}; // narrow, wide: the test deviations of this radio
    std::array<bool, 2> m_seen{};    // set on the radio while the window is open
};
