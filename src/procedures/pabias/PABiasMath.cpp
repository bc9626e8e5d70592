/*
 * Helpers for the PA bias procedure that need no radio or form: the bias to start from, given the
 * stored high-power field; the band letter to use in place of a radio's own for some hardware
 * minor values; and the middle and low biases scaled from the high one.
 */
#include "PABiasMath.h"

#include "procedures/common/CalibrationMath.h"

namespace PABias {

// Takes the trimmed stored text as a number, except that "255" starts from 0; text that is not a
// number also gives 0, because that is what toInt returns.
int startBias(const QString& storedHighPowerBias)
{
    if (storedHighPowerBias.trimmed() == QLatin1String("255"))
        return 0;
    return storedHighPowerBias.trimmed().toInt();
}

QString ratioBand(const QString& band, int hardwareMinor)
{
    // Special when bits 0 and 2 are both set, or bit 3 is set: 5, 7, 8 and 13 are special, while 4
    // and 6 are not.
    const bool special = (hardwareMinor & 5) == 5 || (hardwareMinor & 8) == 8;
    if (band == QLatin1String("B") && special)
        return QStringLiteral("W");
    if (band == QLatin1String("H") && special)
        return QStringLiteral("U");
    if (band == QLatin1String("I")) {
        if (hardwareMinor == 4)
            return QStringLiteral("X");
        if (special)
            return QStringLiteral("V");
    }
    return band;
}

Biases biases(int high, double midRatio, double lowRatio)
{
    // The high bias is kept as it is; for example, high 100 with ratios 0.6 and 0.3 gives 100, 60
    // and 30.
    return {high, int(Calibration::roundHalfEven(high * midRatio)),
            int(Calibration::roundHalfEven(high * lowRatio))};
}

} // namespace PABias
