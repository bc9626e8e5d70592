/*
 * Converts between typed percentages and DSP levels along one setting's straight line, rounding
 * halves to even in each direction.
 */
#include "AdvancedMath.h"

#include "procedures/common/CalibrationMath.h"

namespace Advanced {

long levelFromPercent(double percent, const AdvancedSetting& line)
{
    return Calibration::roundHalfEven((percent - line.min) * double(line.gradient) + line.constant);
}

std::optional<long> percentFromLevel(long level, const AdvancedSetting& line)
{
    // A zero gradient would make the inverse divide by zero, so nothing is returned.
    if (line.gradient == 0.0f)
        return std::nullopt;
    return Calibration::roundHalfEven(double(level - line.constant) / double(line.gradient) +
                                      line.min);
}

} // namespace Advanced
