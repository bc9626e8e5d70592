#pragma once
// What is known about the connected radio: filled by the test-mode identity query or
// from the identity items of programming mode, read by the windows and the report.

#include <QString>
#include <optional>

struct RadioIdentity {
    QString band;              // "A".."K", refined to "U".."Z" (RadioBand)
    QString bandVariant;       // variant letter of the radio-type byte
    int tier = 0;              // 1, 2 or 3 from the model code
    int model = 0;             // model number 1..13 from the model code
    int hardwareBandwidth = 0; // 1 wide, 2 narrow
    QString hardwareVersion;   // 4 characters (RadioHardwareVersion)
    int hwMajor = 0;           // first two characters, decimal (RadioHWMajor)
    int hwMinor = 0;           // last two characters, hexadecimal (RadioHWMinor)
    QString serialNumber;      // 8 decimal digits (RadioSerialNumber)
    QString calDBVersion;      // 4 digits (CalDBVersion)
    QString firmwareVersion;   // RadioFirmwareVersion
    QString identCode;         // product code from record zero (RadioIdentCode)
    QString dbVersion;         // radio database version (RadioDBVersion)
};

// The radio-type byte: low nibble the band ("A".."K"), high nibble the variant.
struct RadioType {
    QString band;       // set whenever the low nibble is valid
    QString variant;    // set whenever the high nibble is valid
    bool valid = false; // both nibbles valid
};
RadioType decodeRadioTypeByte(unsigned char byte);

// Band "H" with variant "L" is "Y" (HL), with variant "H" it is "Z" (HH).
QString applyHighLowSplit(const QString& band, const QString& variant);

// Band refinements by the hardware minor byte: "I" -> "X" or "V", "B" -> "W".
QString applyHardwareRefinement(const QString& band, int hwMinor);

// Serial number from three bytes: 10000000 + the 24-bit value, as decimal text.
QString serialNumberFromBytes(int b1, int b2, int b3);
