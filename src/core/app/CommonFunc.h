#pragma once
// Small conversions shared by the link and the procedure windows: the locale's decimal
// symbol, padding, hexadecimal digit pairs, band descriptions and the two input checks.

#include <QString>
#include <optional>

class Notices;

// Reads the decimal symbol of the user's locale; run once at start-up.
void SetDecimalSymbol();
QChar nativeDecimalSymbol();
void setNativeDecimalSymbol(QChar symbol); // tests and start-up

// "12.5" -> "12,5" when the locale uses a comma; texts without "." are unchanged.
QString ConvertDecimalNumberToNative(const QString& number);
QString ConvertNativeNumberToDecimal(const QString& number);

QString PadString(const QString& text, bool left, int length, QChar pad);

// Columns the text takes in a fixed-pitch font: East Asian wide characters take two.
int displayWidth(const QString& text);
// Pads text on the right with blanks to the given number of fixed-pitch columns.
QString padToColumns(const QString& text, int columns);

// Two hexadecimal digits (either case) to 0..255.  A bad digit is reported with
// "Data: <text> [ConHexByteToInt]" when notices is given; the result is then empty.
std::optional<int> ConHexByteToInt(const QString& twoDigits, Notices* notices = nullptr);

// The one reader of hexadecimal digits for everything that comes from a radio or a file:
// the value of the two digits at pos (either case), nullopt for anything else — a sign,
// a blank, a digit missing.
std::optional<int> hexByte(QStringView text, qsizetype pos = 0);
// True when text is nothing but hexadecimal digits, in pairs.
bool isHexText(QStringView text);

// The band's description for a band letter ("H" -> "H 400-470 MHz"), untranslated key.
QString BandDescription(const QString& bandLetter);

// Parses a number typed by the user, accepting the locale's decimal symbol or ".".
std::optional<double> parseUserNumber(const QString& text);

// Nearest whole number, halves to the even neighbour (102.5 -> 102, 103.5 -> 104), the
// rounding a calibration value gets wherever it becomes a whole setting.
double roundHalfToEven(double v);
// A number kept as decimal text ("." whatever the locale, as the working data holds it)
// rounded with roundHalfToEven; nullopt when the text is not a number.
std::optional<qint64> wholeNumberFromDecimalText(const QString& text);

// What is wrong with a value typed by the user, as the message to show; empty when it is
// a number within [minimum, maximum] (and a multiple of multiple, when given).
QString ValidateRange(const QString& value, double minimum, double maximum,
                      std::optional<double> multiple = std::nullopt);
// The same for a text that may hold only the characters of validSet (any case).
QString ValidateCharacters(const QString& text, const QString& validSet);
