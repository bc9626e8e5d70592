#pragma once
// Front end tuning: at four receive test frequencies the technician (or Auto-Tune) finds
// the front-end tuning setting of highest RSSI and the two settings three RSSI steps below
// it, one on either side; accept stores the midpoints as the tuned settings, with the
// gradients between them.

#include "procedures/Procedure.h"

#include <array>
#include <optional>

class TuningProcedure : public Procedure {
    Q_OBJECT
public:
    TuningProcedure(AppContext& ctx, SerialLink& link, QObject* parent = nullptr);
    // The three settings: the peak, and three below it above and below the peak.
    static constexpr const char* Max = "sldMaxRSSIFinder";
    static constexpr const char* Upper = "sldUpperEndRSSIFinder";
    static constexpr const char* Lower = "sldLowerEndRSSIFinder";
    // 1..4: the receive test frequency tuned.
    static constexpr const char* TestFrequency = "optTestFrequency";
    static constexpr const char* AutoTune = "cmdAutoTune";
    // The RSSI read at each of the three settings.
    static constexpr const char* MaxRssi = "MaxRSSI";
    static constexpr const char* UpperRssi = "UpperRSSI";
    static constexpr const char* LowerRssi = "LowerRSSI";
    // The generator's deviation, in kHz.
    static constexpr const char* TestDeviation = "TestDeviation";
    // Receive test frequency k (1..4) in MHz.
    static QString testFrequency(int k);

    // The receive test frequency tuned now (1..4).
    int testPoint() const;

signals:
    // An RSSI read at a setting; what came before at this test frequency stays drawn until
    // rssiCleared().
    void rssiRead(int setting, int rssi);
    void rssiCleared();
    // Auto-Tune found the peak, then the settings three below it.
    void peakFound(int setting, int rssi);
    void threeBelowFound(int lower, int upper, int rssi);

protected:
    QCoro::Task<Setup> setup() override;
    QCoro::Task<bool> exchange(Control& control, int value) override;
    QString validate() override;
    QCoro::Task<bool> store() override;
    bool cancelIgnoresShutDownResult() const override { return true; }

private:
    // Sends the setting and reads the RSSI into the control's reading; nullopt when the
    // radio did not acknowledge or answered ERROR, 0 for a reply that is no number.
    QCoro::Task<std::optional<int>> probe(Control& control, int setting);
    QCoro::Task<bool> changeTestFrequency(int k);
    QCoro::Task<> autoTune();
    // Why the three settings do not bracket the peak as they must; empty when they do.
    QString bracketProblem() const;
    // Where the settings start at test frequency k (1..4): the stored tuned value.
    int startValue(int k) const;
    std::array<Control*, 3> finders();
    static QString readingOf(const Control& control);

    std::array<int, 5> m_t{};
    std::array<bool, 5> m_tuned{}; // test frequencies left with the peak bracketed
    int m_fifthFrequency = 127;
};
