#include "RadioIdentity.h"

RadioType decodeRadioTypeByte(unsigned char byte)
{
    RadioType t;
    const int low = byte & 0x0F;
    const int high = byte >> 4;
    const bool lowValid = low >= 1 && low <= 11;
    if (lowValid)
        t.band = QChar(QLatin1Char(char(low + 64)));
    static const char variants[16] = {'A', 'B', 'C', 'D', '0', '2', '3', '4',
                                      '5', 'E', 'F', 'G', 'H', 'Z', 'L', 0};
    // High nibble 15 has no table entry, so the variant stays empty.
    const bool highValid = variants[high] != 0;
    if (highValid)
        t.variant = QChar(QLatin1Char(variants[high]));
    t.valid = lowValid && highValid;
    return t;
}

QString applyHighLowSplit(const QString& band, const QString& variant)
{
    if (band == QLatin1String("H")) {
        if (variant == QLatin1String("L"))
            return QStringLiteral("Y");
        if (variant == QLatin1String("H"))
            return QStringLiteral("Z");
    }
    return band;
}

QString applyHardwareRefinement(const QString& band, int hwMinor)
{
    // Example: minor bytes 0x05 and 0x0D set bits 0 and 2, and 0x08 sets bit 3; 0x04 alone sets
    // neither.
    const bool bits0and2 = (hwMinor & 0x05) == 0x05;
    const bool bit3 = (hwMinor & 0x08) != 0;
    if (band == QLatin1String("I")) {
        if (hwMinor == 4)
            return QStringLiteral("X");
        if (bits0and2 || bit3)
            return QStringLiteral("V");
    } else if (band == QLatin1String("B")) {
        if (bits0and2 || bit3)
            return QStringLiteral("W");
    }
    return band;
}

QString refineBand(const QString& band, const QString& variant, int hwMinor)
{
    return applyHardwareRefinement(applyHighLowSplit(band, variant), hwMinor);
}

QString serialNumberFromBytes(int b1, int b2, int b3)
{
    // Example: bytes 1, 17 and 112 give 10000000 + 70000 = 10070000.
    return QString::number(10000000L + long(b1) * 65536L + long(b2) * 256L + long(b3));
}
