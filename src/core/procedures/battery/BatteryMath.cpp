/*
 * Lists the four threshold voltages and scales one raw reading to each in proportion.
 */
#include "BatteryMath.h"

#include "procedures/common/CalibrationMath.h"

namespace Battery {

const std::array<Threshold, 4>& thresholds()
{
    static const std::array<Threshold, 4> t = {
        {{"LowBattOff", 6.2}, {"LowBattRx", 6.7}, {"LowBattTx", 6.5}, {"HighBattRx", 7.6}}};
    return t;
}

std::array<long, 4> rawThresholds(int r, double v)
{
    std::array<long, 4> out{};
    // For example, r 700 at v 7.0 gives 620 for LowBattOff and 670 for LowBattRx.
    for (int i = 0; i < 4; ++i)
        out[i] = Calibration::roundHalfEven(r * thresholds()[i].volts / v);
    return out;
}

} // namespace Battery
