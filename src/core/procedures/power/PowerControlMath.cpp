/*
 * Maps a band letter to its three target powers and turns the settings found at five test
 * frequencies into the stored constants and segment gradients for each power level.
 */
#include "PowerControlMath.h"

#include "procedures/common/CalibrationMath.h"

namespace PowerControl {

std::array<double, 3> targetPowers(const QString& band)
{
    // Bands A, B and W take 5 W at high power; J and K take 3 W.
    if (band == QLatin1String("A") || band == QLatin1String("B") || band == QLatin1String("W"))
        return {5, 2.5, 1};
    if (band == QLatin1String("J") || band == QLatin1String("K"))
        return {3, 2, 1};
    return {4, 2.5, 1}; // band H and every other band
}

long fifthSetting(int c3, int m1, int m2, double tx3, double tx4)
{
    // Joins the two gradient bytes into a signed gradient and extends segment 3 from tx3 to tx4.
    return Calibration::extrapolateFifth(c3, Calibration::signedGradient(m1, m2), tx3, tx4);
}

Result finalResult(const Settings& settings, const std::array<double, 5>& tx)
{
    Result r;
    for (int level = 0; level < 3; ++level) {
        for (int i = 0; i < 4; ++i) {
            // Settings at frequency 4 enter the result only through each level's segment-3
            // gradient.
            r.gradients[level][i] =
                Calibration::gradient(settings[i][level], settings[i + 1][level], tx[i], tx[i + 1]);
            r.constants[level][i] = settings[i][level];
        }
    }
    return r;
}

} // namespace PowerControl
