/*
 * Turns the measured narrow and wide settings into the three deviation constants. Each constant is
 * also encoded as a 16-bit gradient word at test frequency 3.
 */
#include "DeviationMath.h"

#include "procedures/common/CalibrationMath.h"

namespace Deviation {

using Calibration::roundHalfEven;

long gradientWord(long setting, double f3)
{
    // Example: C = 100 and f3 = 400 give 65536 - 64 = 65472. The mask turns C = 0 (65536) into 0.
    return roundHalfEven(65536.0 - 256.0 * double(setting) / f3) & 0xFFFF;
}

Result result(int hardwareBandwidth, int narrow, int wide, double f3)
{
    Result r;
    r.wide = wide;
    if (hardwareBandwidth == 2) {
        r.narrow = narrow;
        r.medium = roundHalfEven(narrow + 0.6 * (wide - narrow));
    } else {
        // Example: wide 200 gives narrow 100 and medium 160.
        r.narrow = roundHalfEven(2.5 / 5.0 * wide);
        r.medium = roundHalfEven(4.0 / 5.0 * wide);
    }
    r.narrowGradient = gradientWord(r.narrow, f3);
    r.mediumGradient = gradientWord(r.medium, f3);
    r.wideGradient = gradientWord(r.wide, f3);
    return r;
}

} // namespace Deviation
