/*
 * Models the gain of the volume path and turns it into the DSP's low level expansion threshold.
 * computeLowLevelExpansionThreshold reads the volume from the database and writes the result as
 * two byte fields, and ItemCalData calls it before placing those bytes in the calibration item.
 */
#include "LowLevelExpansion.h"

#include "WorkingDatabase.h"

#include <cmath>

int lowLevelExpansionThreshold(double actualMaxVolume, const QString& band)
{
    // The negated test makes NaN give 0, just as zero and negative volumes do.
    if (!(actualMaxVolume > 0))
        return 0;
    const double n = std::nearbyint(actualMaxVolume); // ties to even
    const double step = 10000.0 / 256.0;              // 10 kohm pot, 256 steps
    const double rp = n * step;
    const double rr = 10000.0 - rp;
    const double xc = 1.0 / (220e-9 * 6283.18530717958); // 220 nF at 1 kHz
    static const QString lowBands = QStringLiteral("ABCDEFGW");
    // Bands A to G and W use 22 kohm; every other letter, refined or not, uses 18 kohm.
    const double r = (band.size() == 1 && lowBands.contains(band)) ? 22000.0 : 18000.0;
    const double g1 = 20.0 * std::log10(r / 10000.0);
    const double p = (xc + 11000.0) * rp / (rp + xc + 11000.0);
    const double z1 = rr + 1000.0 + p;
    const double g2 = 20.0 * std::log10((10000.0 / (xc + 11000.0)) * p / z1);
    const double q = (rr + 1000.0) * rp / (rr + 1000.0 + rp);
    const double t = 10000.0 * (q + 1000.0 + xc) / (q + 1000.0 + xc + 10000.0);
    const double u = t + 712.4652;
    const double g3 = 20.0 * std::log10(2.0 * 100000.0 / (u + 10000.0));
    const double a = std::pow(10.0, (g1 + g2 + g3) / 20.0);
    const double x = (8.0 / a / 2.0) / (3000.0 / 250.0);
    const double y = 1.0 / x;
    // Caps at the largest value the two bytes hold as a signed number. Example: y = 32 gives 32768
    // * 32 / 64 = 16384, stored as bytes 64 and 0.
    if (y >= 64.0)
        return 32767;
    return int(std::nearbyint(32768.0 * y / 64.0));
}

void computeLowLevelExpansionThreshold(WorkingDatabase& db, const QString& band)
{
    const auto volume =
        parseStoredDecimal(db.ReadFieldFromAppsDB(QStringLiteral("ActualMaxVolume")));
    const int threshold = lowLevelExpansionThreshold(volume.value_or(0.0), band);
    db.WriteTwoByteToAppsDB(QStringLiteral("M1_DSP_LLE_Threshold"),
                            QStringLiteral("M2_DSP_LLE_Threshold"), threshold);
}
