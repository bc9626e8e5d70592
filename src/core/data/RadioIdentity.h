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

// The band letter the program works with, from the band letter of the radio-type byte
// or of the product code ("A".."K"), the band variant and the hardware minor byte: the two
// halves of band H are "Y" (variant L) and "Z" (variant H); the special hardware of band B
// (minor byte with bits 0 and 2, or bit 3, set) is "W"; band I is "X" with minor byte 4,
// else "V" on special hardware.  A letter that is already refined stays as it is.  The
// radio on the port and the loaded calibration are both refined by this one rule, so that
// the field map, the procedures, the report and the simulated radio agree on a radio.
QString refineBand(const QString& band, const QString& variant, int hwMinor);

// The two steps of refineBand: the halves of band H by the variant, and the hardware
// variants of bands I and B by the minor byte.
QString applyHighLowSplit(const QString& band, const QString& variant);
QString applyHardwareRefinement(const QString& band, int hwMinor);

// Serial number from three bytes: 10000000 + the 24-bit value, as decimal text.
QString serialNumberFromBytes(int b1, int b2, int b3);
