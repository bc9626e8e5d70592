/*
 * Number and text helpers shared by the forms: conversion between the dot-decimal form used in
 * data and the locale's decimal symbol, padding by character count or display columns, hexadecimal
 * byte parsing, band names, and range and character validation that returns a message text. One
 * process-wide decimal symbol, set by SetDecimalSymbol or setNativeDecimalSymbol, drives every
 * conversion. It starts as a dot, so conversions change nothing until it is set.
 */
#include "CommonFunc.h"

#include "Nls.h"
#include "Notices.h"

#include <QLocale>
#include <cmath>

namespace {
QChar g_decimalSymbol = QLatin1Char('.');

QString formatLimit(double v)
{
    // Up to 15 significant digits with no trailing zeros, so 0.5 prints as 0.5 and 1000 as 1000.
    return QString::number(v, 'g', 15);
}
} // namespace

void SetDecimalSymbol()
{
    const QString sep = QLocale().decimalPoint();
    // Only the first character of the locale's decimal point is kept; an empty one falls back to a
    // dot.
    g_decimalSymbol = sep.isEmpty() ? QLatin1Char('.') : sep.at(0);
}

QChar nativeDecimalSymbol()
{
    return g_decimalSymbol;
}

void setNativeDecimalSymbol(QChar symbol)
{
    g_decimalSymbol = symbol;
}

QString ConvertDecimalNumberToNative(const QString& number)
{
    // Only the first dot is replaced, so with a comma symbol 1.5 becomes 1,5.
    if (number.isEmpty() || g_decimalSymbol == QLatin1Char('.'))
        return number;
    QString out = number;
    const qsizetype dot = out.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        out[dot] = g_decimalSymbol;
    return out;
}

QString ConvertNativeNumberToDecimal(const QString& number)
{
    return number;
}

QString PadString(const QString& text, bool left, int length, QChar pad)
{
    // Text already at or over the length is returned whole, never cut. With left set, the padding
    // goes on the left: 7 padded to length 3 with 0 gives 007.
    if (text.size() >= length)
        return text;
    return left ? text.rightJustified(length, pad) : text.leftJustified(length, pad);
}

int displayWidth(const QString& text)
{
    int width = 0;
    for (QChar c : text) {
        const ushort u = c.unicode();
        // Characters in these ranges count as two columns and all others as one. Each UTF-16 unit
        // is counted on its own, so a surrogate pair counts as two.
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) ||
                          (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) ||
                          (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) ||
                          (u >= 0xFFE0 && u <= 0xFFE6);
        width += wide ? 2 : 1;
    }
    return width;
}

QString padToColumns(const QString& text, int columns)
{
    const int width = displayWidth(text);
    // Pads with spaces up to the column count; text already that wide or wider is returned
    // unpadded.
    return width >= columns ? text : text + QString(columns - width, QLatin1Char(' '));
}

namespace {
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}
} // namespace

std::optional<int> hexByte(QStringView text, qsizetype pos)
{
    // Two characters must fit from pos: "1F" read at 0 gives 31, and read at 1 gives no value.
    if (pos < 0 || pos + 2 > text.size())
        return std::nullopt;
    const int hi = hexDigit(text[pos]);
    const int lo = hexDigit(text[pos + 1]);
    if (hi < 0 || lo < 0)
        return std::nullopt;
    return hi * 16 + lo;
}

bool isHexText(QStringView text)
{
    // Empty text has even length and no bad digits, so it counts as hex.
    if (text.size() % 2 != 0)
        return false;
    for (QChar c : text)
        if (hexDigit(c) < 0)
            return false;
    return true;
}

std::optional<int> ConHexByteToInt(const QString& twoDigits, Notices* notices)
{
    // Exactly two characters are accepted, so "1F0" fails even though its first two are valid.
    if (twoDigits.size() == 2)
        if (const auto v = hexByte(twoDigits))
            return v;
    // When notices is given, every failure is reported through it with the offending text.
    if (notices)
        notices->tell(QStringLiteral("Data: %1 [ConHexByteToInt]").arg(twoDigits), Msg::Critical);
    return std::nullopt;
}

QString BandDescription(const QString& bandLetter)
{
    static const char* const descriptions[][2] = {
        {"A", QT_TRANSLATE_NOOP("KOV", "A 66-88 MHz")},
        {"B", QT_TRANSLATE_NOOP("KOV", "B 136-174 MHz")},
        {"C", QT_TRANSLATE_NOOP("KOV", "C 174-225 MHz")},
        {"D", QT_TRANSLATE_NOOP("KOV", "D 220-270 MHz")},
        {"E", QT_TRANSLATE_NOOP("KOV", "E 270-310 MHz")},
        {"F", QT_TRANSLATE_NOOP("KOV", "F 290-340 MHz")},
        {"G", QT_TRANSLATE_NOOP("KOV", "G 336-400 MHz")},
        {"H", QT_TRANSLATE_NOOP("KOV", "H 400-470 MHz")},
        {"I", QT_TRANSLATE_NOOP("KOV", "I 450-530 MHz")},
        {"J", QT_TRANSLATE_NOOP("KOV", "J 806-870 MHz")},
        {"K", QT_TRANSLATE_NOOP("KOV", "K 896-941 MHz")},
        {"U", QT_TRANSLATE_NOOP("KOV", "H 400-470 MHz")},
        {"V", QT_TRANSLATE_NOOP("KOV", "I 450-530 MHz")},
        {"W", QT_TRANSLATE_NOOP("KOV", "B 136-174 MHz")},
        {"X", QT_TRANSLATE_NOOP("KOV", "I 450-530 MHz")},
        {"Y", QT_TRANSLATE_NOOP("KOV", "HL 400-440 MHz")},
        {"Z", QT_TRANSLATE_NOOP("KOV", "HH 440-470 MHz")},
    };
    // Letters match case-insensitively; an unknown letter or longer text gives Unknown. The
    // returned text is the untranslated source.
    const QString key = bandLetter.toUpper();
    for (const auto& row : descriptions)
        if (key == QLatin1String(row[0]))
            return QString::fromLatin1(row[1]);
    return QStringLiteral(QT_TRANSLATE_NOOP("KOV", "Unknown"));
}

std::optional<double> parseUserNumber(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (g_decimalSymbol != QLatin1Char('.'))
        t.replace(g_decimalSymbol, QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Text such as inf or nan parses but is rejected here.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double roundHalfToEven(double v)
{
    // Only exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    // Everything else rounds to the nearest whole number.
    if (std::fabs(v - std::trunc(v)) == 0.5)
        return 2.0 * std::round(v / 2.0); // the even neighbour of a half
    return std::round(v);
}

std::optional<qint64> wholeNumberFromDecimalText(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok); // always "." whatever the locale
    // Far beyond any setting, and beyond what a whole number holds exactly.
    if (!ok || !std::isfinite(v) || std::fabs(v) > 1e15)
        return std::nullopt;
    // With ties to even, "12.5" gives 12 and "13.5" gives 14.
    return qint64(roundHalfToEven(v));
}

QString ValidateRange(const QString& value, double minimum, double maximum,
                      std::optional<double> multiple)
{
    const auto v = parseUserNumber(value);
    // Empty, unparsable and out-of-range values all get the same message, with the limits shown in
    // the locale's decimal symbol; the limits themselves are accepted.
    if (!v || *v < minimum || *v > maximum)
        return KOV::NLSFmt("Please enter a value between %0:s and %1:s",
                           {ConvertDecimalNumberToNative(formatLimit(minimum)),
                            ConvertDecimalNumberToNative(formatLimit(maximum))});
    // A zero or absent multiple skips the check. The 1e-9 tolerance lets 0.3 pass as a multiple of
    // 0.1, whose quotient comes out as 2.9999999999999996.
    if (multiple && *multiple != 0) {
        const double q = *v / *multiple;
        if (std::fabs(q - std::round(q)) > 1e-9)
            return KOV::NLSFmt("Number must be a muliple of: ") + formatLimit(*multiple);
    }
    // An empty string means the value is valid.
    return QString();
}

QString ValidateCharacters(const QString& text, const QString& validSet)
{
    // Both sides are upper-cased, so the check ignores case; the message shows the set as given,
    // and empty text always passes.
    const QString set = validSet.toUpper();
    for (QChar c : text)
        if (!set.contains(c.toUpper()))
            return KOV::NLSFmt(
                "This field contains an invalid character. Valid characters are %0:s", {validSet});
    return QString();
}
