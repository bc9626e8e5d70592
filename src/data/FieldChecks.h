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
