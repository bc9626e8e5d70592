#pragma once
// The arithmetic of the maximum volume.  Radios before serial number 14018295 have a
// 100-step volume pot, later ones a 200-step pot; the calculated maximum volume the
// firmware uses is the pot setting times 5.0 or 2.5 (the same audio on either pot),
// limited to one byte.

#include <QString>

namespace Volume {

constexpr qint64 FinerPotFrom = 14018295;

// The scale factor and the pot's steps for a serial number.
double factor(qint64 serialNumber);
int potSteps(qint64 serialNumber);
// The volume the form starts from: the stored pot setting when there is one, else the
// calculated volume scaled back (which need not be a whole number).
double initialVolume(double actualMaxVolume, double calculatedMaxVolume, qint64 serialNumber);
// CalculatedMaxVolume for a pot setting, as decimal text: the setting times the factor,
// "255" when that is above 255.
QString calculatedMaxVolume(double actualMaxVolume, qint64 serialNumber);
// A number as decimal text without needless digits ("37.5", "40"), "." as the working
// data keeps it.
QString decimalText(double v);

} // namespace Volume
