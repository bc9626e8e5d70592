/*
 * Holds one calibration-database item as a string of upper-case hexadecimal digit pairs, two
 * characters per byte. InitialiseItem fixes the number and length, CreateItem appends that many
 * zero bytes, and GetByte and SetByte then read and add bit fields one pair at a time through
 * HexStringToInteger. Faults go to the Notices object when one was given and are otherwise silent,
 * and the failing call returns 0, an empty string or false.
 */
#include "clsItem.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "app/Notices.h"

int clsItem::calibrationItemSize(const QString& calDBVersion)
{
    if (calDBVersion == QLatin1String("0100"))
        return 130;
    if (calDBVersion == QLatin1String("0101"))
        return 138;
    if (calDBVersion == QLatin1String("0102"))
        return 141;
    if (calDBVersion == QLatin1String("0103"))
        return 134;
    return 0;
}

void clsItem::report(const char* text) const
{
    if (m_notices)
        m_notices->tell(KOV::NLSFmt(text), Msg::Critical);
}

void clsItem::InitialiseItem(int itemNumber, const QString& calDBVersion)
{
    m_number = itemNumber;
    if (itemNumber == IdentityItem) {
        m_size = 32;
    } else if (itemNumber == CalibrationItem) {
        const int size = calibrationItemSize(calDBVersion);
        // A version with no known length keeps the previous m_size.
        if (size > 0)
            m_size = size;
    } else if (m_notices) {
        m_notices->tell(QStringLiteral("No item definition: %1").arg(itemNumber), Msg::NoIcon);
    }
}

void clsItem::CreateItem()
{
    // Appends rather than replaces: two '0' characters per byte, so a 32-byte identity item adds
    // 64 characters, and a second call doubles the data.
    m_data += QString(2 * m_size, QLatin1Char('0'));
}

int clsItem::HexStringToInteger(const QString& text) const
{
    if (text.size() != 2) {
        report(QT_TRANSLATE_NOOP(
            "KOV", "Conversion From Hex Byte to Integer Failed.[HexStringToInteger]"));
        return 0;
    }
    // Only '0'-'9' and 'A'-'F' count; 'A' is 65, so ch - 55 gives 10, and other characters give 0
    // without a report. For "3F": 16 * 3 + 15 = 63.
    auto digit = [](QChar c) {
        const char ch = c.toLatin1();
        if (ch >= '0' && ch <= '9')
            return ch - '0';
        if (ch >= 'A' && ch <= 'F')
            return ch - 55;
        return 0;
    };
    return 16 * digit(text.at(0)) + digit(text.at(1));
}

QString clsItem::GetByte(bool asNumber, int bytePos, int bitPos, int mask) const
{
    const int byte = HexStringToInteger(m_data.mid(2 * bytePos, 2));
    if (bitPos > 7 || mask > 8 || bitPos < 0 || mask < 0) {
        report(QT_TRANSLATE_NOOP("KOV", "Invalid BitPos or Mask bits. [Item.GetByte]"));
        return QString();
    }
    // The field is masked and then shifted down to bit 0: for byte 0xB4, bitPos 4 and mask 0x0F,
    // (0xB4 & 0xF0) >> 4 = 11.
    const int value = mask == 8 ? byte : (byte & (mask << bitPos)) >> bitPos;
    return asNumber ? QString::number(value) : QString(QChar(value));
}

bool clsItem::SetByte(const QString& value, bool isNumber, int bytePos, int bitPos, int width)
{
    int v = 0;
    if (isNumber) {
        // Procedures compute some values with fractions (the maximum volume is a reading
        // times 2.5); the byte holds the nearest whole number.
        const auto whole = wholeNumberFromDecimalText(value);
        if (!whole || *whole < 0 || *whole > 255) {
            report(QT_TRANSLATE_NOOP("KOV", "An error occurred in the SetByte Sub of clsItem."));
            return false;
        }
        v = int(*whole);
    } else {
        v = value.isEmpty() ? 0 : value.at(0).unicode();
        if (v > 255) {
            report(QT_TRANSLATE_NOOP("KOV", "An error occurred in the SetByte Sub of clsItem."));
            return false;
        }
    }
    // width limits the value before shifting: width 3 allows 0..7, so 8 is refused.
    if ((1 << width) - 1 < v) {
        report(QT_TRANSLATE_NOOP("KOV", "Data will not fit in bits allocated. [Item.SetByte]"));
        return false;
    }
    const int shifted = v << bitPos;
    const QString pair = m_data.mid(2 * bytePos, 2);
    if (bytePos < 0 || pair.isEmpty()) {
        report(QT_TRANSLATE_NOOP("KOV", "No Data extracted from Stream. [Item.SetBtye]"));
        return false;
    }
    // Adding keeps the byte's other fields only while this field's own bits are zero; a sum over
    // 255 is refused and the byte is left as it was.
    const int sum = HexStringToInteger(pair) + shifted;
    if (sum > 255) {
        report(QT_TRANSLATE_NOOP("KOV", "An error occurred in the SetByte Sub of clsItem."));
        return false;
    }
    // Written back as two upper-case digits with a leading zero, so 10 becomes "0A" and every byte
    // stays two characters wide at 2 * bytePos.
    m_data.replace(2 * bytePos, 2,
                   QStringLiteral("%1").arg(sum, 2, 16, QLatin1Char('0')).toUpper());
    return true;
}
