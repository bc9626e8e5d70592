/*
 * Implements the shared calibration arithmetic in double precision, rounding each result to the
 * nearest whole number with halves going to even.
 */
#include "CalibrationMath.h"

#include <cmath>

namespace Calibration {

long roundHalfEven(double v)
{
    return long(std::nearbyint(v)); // the default rounding mode rounds halves to even
}

long gradient(double from, double to, double fFrom, double fTo)
{
    return roundHalfEven((to - from) / (fTo - fFrom) * 256.0);
}

long signedGradient(int m1, int m2)
{
    const long g = long(m1) * 256 + m2;
    // Example: M1 = 255 and M2 = 254 give 65534, which is above 32767, so the gradient is -2.
    return g > 32767 ? g - 65536 : g;
}

long extrapolateFifth(int c3, long gradient3, double f3, double f4)
{
    return roundHalfEven(c3 + (f4 - f3) * double(gradient3) / 256.0);
}

int extrapolateFifthWithinSlider(int c3, long gradient3, double f3, double f4)
{
    const long v = extrapolateFifth(c3, gradient3, f3, f4);
    return v < 0 || v > 255 ? 127 : int(v);
}

} // namespace Calibration
