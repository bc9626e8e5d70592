#pragma once
// The radio's DSP expands quiet audio below a threshold that follows the audio gain of
// the volume path: the volume pot (ActualMaxVolume) in a divider with the band's audio
// resistor and a 220 nF coupling capacitor.  This model turns the volume setting into
// that threshold (0..32767).

#include <QString>

class WorkingDatabase;

int lowLevelExpansionThreshold(double actualMaxVolume, const QString& band);

// Reads ActualMaxVolume and writes M1_/M2_DSP_LLE_Threshold.  An absent or unreadable
// volume counts as 0.
void computeLowLevelExpansionThreshold(WorkingDatabase& db, const QString& band);
