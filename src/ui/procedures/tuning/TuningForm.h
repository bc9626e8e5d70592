#pragma once
// Front end tuning (frmTuning): at four receive test frequencies the technician (or
// Auto-Tune) finds the front-end tuning setting of highest RSSI and the two settings three
// RSSI steps below it; OK stores the tuned settings and the gradients between them.

#include "ui/procedures/framework/ProcedureForm.h"

#include <array>
#include <optional>

class QLabel;
class RssiChart;

class TuningForm : public ProcedureForm {
    Q_OBJECT
public:
    TuningForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent = nullptr);
    static ProcedureInfo procedureInfo();

    // Auto-Tune: the coarse and fine search for the peak and the three-below settings.
    QCoro::Task<> autoTune();
    // Selects test frequency k (1..4) as the option buttons do.
    QCoro::Task<> selectTestFrequency(int k);
    int currentTestPoint() const { return m_testPoint; }

protected:
    QCoro::Task<Setup> setupProcedure() override;
    bool validateAdjustments() override;
    QCoro::Task<bool> storeResults() override;
    QCoro::Task<bool> sliderExchange(AdjustSlider& slider, int value) override;
    bool cancelIgnoresShutDownResult() const override { return true; }

private:
    // Sends the setting and reads the RSSI into the reading label and the chart; nullopt
    // when the radio did not acknowledge or answered ERROR.
    QCoro::Task<std::optional<int>> exchange(QLabel* reading, int setting);
    QCoro::Task<bool> changeTestFrequency(int k);
    QCoro::Task<> runAutoTune();
    QLabel* readingFor(const AdjustSlider& slider) const;
    void storeTestPoint();
    // Whether the three sliders bracket the peak as they must (says why not).
    bool slidersBracketThePeak();
    // Where the sliders start at test frequency k (1..4): the stored tuned value.
    int startValue(int k);
    QString frequencyText(int k) const;

    AdjustSlider* m_max = nullptr;
    AdjustSlider* m_upper = nullptr;
    AdjustSlider* m_lower = nullptr;
    QLabel* m_maxReading = nullptr;
    QLabel* m_upperReading = nullptr;
    QLabel* m_lowerReading = nullptr;
    QLabel* m_testDeviation = nullptr;
    OptionGroup* m_frequencies = nullptr;
    QPushButton* m_autoTune = nullptr;
    RssiChart* m_chart = nullptr;
    std::array<int, 5> m_t{};
    int m_testPoint = 1;
    std::array<bool, 5> m_tuned{}; // test frequencies left with the peak bracketed
    int m_fifthFrequency = 127;
};
