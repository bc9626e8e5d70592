#pragma once
// RSSI thresholds: the radio receives on test frequency 0 while the generator is set to the
// two reference levels in turn; at each the radio's own averaged RSSI (test command 63) is
// taken, and accept stores the two readings as the thresholds.

#include "procedures/Procedure.h"

#include <optional>

class RssiProcedure : public Procedure {
    Q_OBJECT
public:
    RssiProcedure(AppContext& ctx, SerialLink& link, QObject* parent = nullptr);
    // The actions that take the radio's RSSI at the low and the high reference level.
    static constexpr const char* CalibrateLow = "CalibrateRSSIL1";
    static constexpr const char* CalibrateHigh = "CalibrateRSSIL2";
    // The thresholds (stored, then as taken) and the generator's settings.
    static constexpr const char* LowRssi = "L1_RSSI";
    static constexpr const char* HighRssi = "L2_RSSI";
    static constexpr const char* TestFrequency = "TestFrequency";
    static constexpr const char* TestDeviation = "TestDeviation";
    // The generator's levels for the two thresholds, in dBm.
    static constexpr int LowLevel = -116;
    static constexpr int HighLevel = -88;

protected:
    QCoro::Task<Setup> setup() override;
    QString validate() override;
    QCoro::Task<bool> store() override;

private:
    QCoro::Task<> take(bool high);
    // The readings taken in this run at the two reference levels.
    std::optional<int> m_low;
    std::optional<int> m_high;
};
