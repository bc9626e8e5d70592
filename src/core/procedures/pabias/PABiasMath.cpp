#include "PABiasMath.h"

#include "data/RadioIdentity.h"

#include "procedures/common/CalibrationMath.h"

namespace PABias {

int startBias(const QString& storedHighPowerBias)
{
    if (storedHighPowerBias.trimmed() == QLatin1String("255"))
        return 0;
    return storedHighPowerBias.trimmed().toInt();
}

QString ratioBand(const QString& band, int hardwareMinor)
{
    // The radio's own refinement of its band, and for the PA ratios also H on the special
    // hardware.
    if (band == QLatin1String("H") && ((hardwareMinor & 5) == 5 || (hardwareMinor & 8) == 8))
        return QStringLiteral("U");
    return applyHardwareRefinement(band, hardwareMinor);
}

Biases biases(int high, double midRatio, double lowRatio)
{
    return {high, int(Calibration::roundHalfEven(high * midRatio)),
            int(Calibration::roundHalfEven(high * lowRatio))};
}

} // namespace PABias
