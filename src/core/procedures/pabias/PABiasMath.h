#pragma once
// The arithmetic of PA bias.  The power amplifier's gate bias is set so that, at power
// setting 0, the supply current rises by the band's target above its no-bias current;
// that bias serves the high power level, and the mid and low levels take it times the
// band's power ratios (hardware variants of bands B, H and I have ratios of their own).

#include <QString>

namespace PABias {

// The bias the slider starts at: the stored high-power bias, or 0 on a radio whose bias
// was never calibrated (stored as 255).
int startBias(const QString& storedHighPowerBias);

// The band letter whose power ratios a radio uses: the special hardware (minor byte with
// bits 0 and 2, or bit 3, set) of band B is "W", of band H "U"; band I is "X" with minor
// byte 4, else "V" when special.  Every other band keeps its letter.
QString ratioBand(const QString& band, int hardwareMinor);

// The gate biases of the three power levels from the high-power bias, rounded halves to
// even.
struct Biases {
    int high = 0;
    int mid = 0;
    int low = 0;
};
Biases biases(int high, double midRatio, double lowRatio);

} // namespace PABias
