/*
 * Picks the volume pot's scale factor and step count from the serial number, and converts between
 * the stored pot setting and the calculated maximum volume.
 */
#include "VolumeMath.h"

namespace Volume {

double factor(qint64 serialNumber)
{
    return serialNumber < FinerPotFrom ? 5.0 : 2.5;
}

int potSteps(qint64 serialNumber)
{
    return serialNumber < FinerPotFrom ? 100 : 200;
}

double initialVolume(double actualMaxVolume, double calculatedMaxVolume, qint64 serialNumber)
{
    if (actualMaxVolume > 0)
        return actualMaxVolume;
    return calculatedMaxVolume / factor(serialNumber);
}

QString decimalText(double v)
{
    return QString::number(v, 'g', 15);
}

QString calculatedMaxVolume(double actualMaxVolume, qint64 serialNumber)
{
    const double v = actualMaxVolume * factor(serialNumber);
    // For example, 60 on a 100-step pot gives 300, which is stored as "255", while 15 on a
    // 200-step pot gives "37.5".
    return v > 255 ? QStringLiteral("255") : decimalText(v);
}

} // namespace Volume
