#pragma once
// The arithmetic of the battery thresholds.  The radio measures its supply with a raw
// reading (test command 46) proportional to the voltage; one reading at a measured
// voltage gives the raw value of each threshold the firmware acts on.

#include <array>

namespace Battery {

constexpr double MinimumVolts = 6.0;
constexpr double MaximumVolts = 9.0;

// LowBattOff (6.2 V), LowBattRx (6.7 V), LowBattTx (6.5 V), HighBattRx (7.6 V), in the
// order they are written.
struct Threshold {
    const char* field;
    double volts;
};
const std::array<Threshold, 4>& thresholds();
// The raw reading at each threshold for raw reading r at measured voltage v.
std::array<long, 4> rawThresholds(int r, double v);

} // namespace Battery
