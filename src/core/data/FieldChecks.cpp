/*
 * Checks each value before it goes into a calibration item and returns the message to show, or an
 * empty string when the value passes. Calibration fields must fit one byte after band B's offset,
 * which depends on the radio given. Identity values are checked by their script name, using the
 * helpers in the anonymous namespace, so that item 0 reads back as it was written.
 */
#include "FieldChecks.h"

#include "RecordLines.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "clsItem.h"
#include "data/RadioIdentity.h"

namespace {
// Characters that go into item 0 one byte each and read back the same.
bool oneByteEach(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() == 0 || c.unicode() > 255)
            return false;
    return true;
}

bool isProductCode(const QString& code)
{
    if (code.size() != 9)
        return false;
    for (QChar c : code)
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return false;
    // Index 4 is the fifth character, the band letter; mid(6, 2) gives the seventh and eighth
    // characters, the model code.
    return QStringLiteral("ABCDEFGHIJKYZ").contains(code.at(4)) && isKnownModelCode(code.mid(6, 2));
}

bool isSerialNumber(const QString& serial)
{
    if (serial.size() != 8)
        return false;
    for (QChar c : serial)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // Item 0 keeps the serial number as 10000000 plus a 24-bit number.
    const long v = serial.toLong();
    // The 24-bit limit gives 26777215 as the highest serial; 26777216 is refused.
    return v >= 10000000L && v <= 10000000L + 0xFFFFFFL;
}
} // namespace

QString calibrationValueProblem(const QString& field, const QString& value,
                                const RadioIdentity& radio)
{
    const bool bandBConstant = radio.band == QLatin1String("B") &&
                               field.startsWith(QLatin1String("C_TestFreq"), Qt::CaseInsensitive);
    // A band B tuning constant is stored plus 5, so -5 is checked as 0 and accepted, while 251
    // becomes 256 and fails.
    const int offset = bandBConstant ? 5 : 0;
    const auto v = wholeNumberFromDecimalText(value);
    // An empty result, meaning the text is not a number, fails too.
    if (v && *v + offset >= 0 && *v + offset <= 255)
        return QString();
    return KOV::NLSFmt("%0:s must be a number from %1:s to %2:s, not %3:s.",
                       {field, QString::number(0 - offset), QString::number(255 - offset), value});
}

QString identityValueProblem(const QString& name, const QString& value)
{
    // "Unknown" is accepted only for the serial number and the firmware version; the other names
    // must meet their format.
    const bool unknown = value == QLatin1String("Unknown");
    if (name == QLatin1String("RadioIdentCode")) {
        if (!isProductCode(value))
            return KOV::NLSFmt("%0:s must be 9 characters, the 5th a band letter (A to K, Y or "
                               "Z) and the 7th and 8th a model code, not %1:s.",
                               {name, value});
    } else if (name == QLatin1String("CalDBVersion")) {
        // A size of zero marks a version with no calibration item, which could not be loaded back.
        if (clsItem::calibrationItemSize(value) == 0)
            return KOV::NLSFmt("%0:s must be one of %1:s, not %2:s.",
                               {name, QStringLiteral("0100, 0101, 0102, 0103"), value});
    } else if (name == QLatin1String("RadioSerialNumber")) {
        if (!unknown && !isSerialNumber(value))
            return KOV::NLSFmt(
                "%0:s must be a number from %1:s to %2:s, not %3:s.",
                {name, QStringLiteral("10000000"), QString::number(10000000L + 0xFFFFFFL), value});
    } else if (name == QLatin1String("RadioFirmwareVersion")) {
        if (!unknown && ((value.size() != 4 && value.size() != 8) || !oneByteEach(value)))
            return KOV::NLSFmt("%0:s must be Unknown or have 4 or 8 characters, not %1:s.",
                               {name, value});
    } else if (name == QLatin1String("RadioDBVersion") ||
               name == QLatin1String("RadioHardwareVersion")) {
        if (value.size() != 4 || !oneByteEach(value))
            return KOV::NLSFmt("%0:s must have 4 characters, not %1:s.", {name, value});
    }
    // Names not listed here pass without any check.
    return QString();
}
