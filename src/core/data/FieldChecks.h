#pragma once
// The checks a value passes before it goes into a calibration item: the range of each
// calibration field, and the identity values that item 0 must carry for the file to load
// back as it was written.  Each check returns the message to show, empty when the value
// is fine.

#include <QString>

struct RadioIdentity;

// Every calibration field is one byte, 0..255, a fraction rounded to the nearest whole
// number; a band B tuning constant (C_TestFreqN) goes into its byte plus 5, so -5..250.
QString calibrationValueProblem(const QString& field, const QString& value,
                                const RadioIdentity& radio);

// Why an identity value, by the name scripts use (RadioIdentCode, RadioDBVersion,
// RadioHardwareVersion, CalDBVersion, RadioFirmwareVersion, RadioSerialNumber), would not
// come back from item 0 as it was given, or would make the file impossible to load:
//   RadioIdentCode        9 characters, the 5th a band letter A..K, Y or Z, the 7th and
//                         8th a model code
//   CalDBVersion          0100, 0101, 0102 or 0103 (a version with a calibration item)
//   RadioSerialNumber     Unknown, or 8 digits from 10000000 to 26777215 (24 bits)
//   RadioFirmwareVersion  Unknown, or 4 or 8 characters
//   RadioDBVersion, RadioHardwareVersion  4 characters
// Item 0 holds one byte per character, so none may be NUL or beyond Latin-1.
QString identityValueProblem(const QString& name, const QString& value);
