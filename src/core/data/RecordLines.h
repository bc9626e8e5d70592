#pragma once
// Record lines: how an item travels on the wire and in calibration files, as upper-case
// hexadecimal text "RRSSNN<data>CC" (record number, sequence number, data length up to
// 32 bytes, data, check byte); and the decoders of the identity items read from a radio.

#include <QString>
#include <QStringList>
#include <optional>

class Notices;

namespace RecordLine {
inline constexpr int MaxDataBytes = 32;

// The check byte of the bytes given as hex digits: 256 minus their sum modulo 256,
// "00" when that sum is a multiple of 256.
QString checksum(const QString& hexBytes);

// Cuts an item's data (hex digits) into record lines with their sequence numbers
// (wrapping from FF to 00) and check bytes.
QStringList format(int recordNumber, const QString& hexData);

struct Parsed {
    int record = -1;
    int sequence = 0;
    int length = 0;
    QString data;     // 2 x length hex digits (fewer when the line is short)
    QString checksum; // the two digits after the data
};
// Reads the fields of a line (either case); nullopt when it holds anything but hex digits.
std::optional<Parsed> parse(const QString& line);
// True when the line's check byte matches its contents.
bool verify(const QString& line);
} // namespace RecordLine

// Record numbers of the calibration item in files and on the wire.
inline constexpr int CalibrationRecord = 0x2C;      // tier 1 and 3 radios
inline constexpr int CalibrationRecordTier2 = 0x47; // tier 2 (trunked) radios

// The model table: model code (product code characters 7-8) to model number and tier.
struct ModelInfo {
    int model = 1;
    int tier = 1;
};
// Unknown codes show "Radio Model is invalid, ..." (told to notices when given) and give 1, 1.
ModelInfo decodeModelCode(const QString& code, Notices* notices);
// True when the code is in the model table.
bool isKnownModelCode(const QString& code);

// Identity texts of record zero (the identity item as the radio sends it).
struct RecordZero {
    QString identCode;       // A: 9 characters
    QString hardwareVersion; // last 4 characters of B
    QString firmwareVersion; // B before its first ","
    QString firmwareField;   // the first 4 characters of B (8 in the 66-digit form)
    QString dbVersion;       // C characters 1-4
    QString calDBVersion;    // C characters 6-9
};
// Decodes record zero's data of 48, 58 or 66 hex digits; nullopt for anything else.
std::optional<RecordZero> decodeRecordZero(const QString& data);

// Hex digits to text, two digits per character; nullopt when they are not all hex digits.
std::optional<QString> hexToText(const QString& hex);
