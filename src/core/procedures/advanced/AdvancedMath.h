#pragma once
// The advanced signalling levels: the DSP scales each signalling tone (CTCSS, DCS,
// Selcall, DTMF, FFSK, G-Star) and the speech beside it by a 16-bit level, while the
// technician thinks in percent of the channel's deviation.  The two are tied by a
// straight line per quantity and hardware generation: level = (percent - Min) x Gradient
// + Constant.

#include "data/BandTables.h"

#include <optional>

namespace Advanced {

// The DSP level for a percentage, to the nearest whole number (halves to even).
long levelFromPercent(double percent, const AdvancedSetting& line);
// The percentage a stored level stands for, to the nearest whole number; nothing when the
// line has no gradient.
std::optional<long> percentFromLevel(long level, const AdvancedSetting& line);
// Whether a level fits the radio's unsigned 16-bit field.
inline bool fitsLevel(long level)
{
    return level >= 0 && level <= 65535;
}

} // namespace Advanced
