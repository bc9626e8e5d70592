#pragma once
// The arithmetic of power control.  The transmitter has three power levels; at each of
// the band's five transmit test frequencies the technician finds the power setting
// (0..255) of each level that gives its target power.  The radio keeps, per level, the
// settings at test frequencies 0..3 and the gradient of each of the four segments in
// setting steps per MHz times 256; above test frequency 3 it extrapolates.

#include <QString>
#include <array>

namespace PowerControl {

enum Level { High = 0, Mid = 1, Low = 2 };

// Target powers in W of the high, mid and low levels for a band letter.
std::array<double, 3> targetPowers(const QString& band);

// The setting at test frequency 4 extrapolated from the stored setting and gradient
// bytes (M1 high, M2 low) of segment 3; tx3, tx4 in MHz.  Not limited to 0..255.
long fifthSetting(int c3, int m1, int m2, double tx3, double tx4);

// settings[k][level]: the settings found at test frequency k.
using Settings = std::array<std::array<int, 3>, 5>;
struct Result {
    std::array<std::array<int, 4>, 3> constants{};  // [level][i]: C_<Level>Power<i>
    std::array<std::array<long, 4>, 3> gradients{}; // [level][i]: M1_/M2_<Level>Power<i>
};
// tx: the transmit test frequencies 0..4 in MHz.
Result finalResult(const Settings& settings, const std::array<double, 5>& tx);

} // namespace PowerControl
