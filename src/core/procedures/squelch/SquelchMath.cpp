/*
 * Implements the squelch arithmetic. It picks the limit-grid row and SINAD column for a deviation
 * and hardware, reads slider ranges from a grid row, and turns slider values into country and city
 * thresholds. It also holds the two small state machines of the automatic search. PassVote counts
 * the readings of one pass. AutosetSearch keeps the value to try, the step and the table of tried
 * values; its result() is available only after the record that follows the last candidate.
 */
#include "SquelchMath.h"

#include "data/BandTables.h"
#include "procedures/common/CalibrationMath.h"

#include <algorithm>

namespace Squelch {

bool usesNewLimits(qint64 serialNumber)
{
    // Example: 14030000 uses the new limits, while 14040000 lies in the excluded block and
    // 14020000 lies below the start, so both use the old ones. The bounds 14035000 and 14050000
    // are themselves excluded.
    return serialNumber >= 14025000 && !(serialNumber >= 14035000 && serialNumber <= 14050000);
}

std::optional<LimitRow> limitRow(int deviation, int hardwareBandwidth)
{
    // Narrow hardware (2) takes all three deviations. Wide hardware (1) takes only Wide and
    // Medium, so Narrow on it falls through to nullopt.
    if (hardwareBandwidth == 2) {
        switch (deviation) {
        case Wide:
            return LimitRow{BandTables::WidNar, 2};
        case Medium:
            return LimitRow{BandTables::MedNar, 1};
        case Narrow:
            return LimitRow{BandTables::NarNar, 0};
        default:
            return std::nullopt;
        }
    }
    if (hardwareBandwidth == 1) {
        if (deviation == Wide)
            return LimitRow{BandTables::WidWid, 4};
        if (deviation == Medium)
            return LimitRow{BandTables::MedWid, 3};
    }
    return std::nullopt;
}

SliderLimits sliderLimits(const QList<int>& row, bool newLimits)
{
    SliderLimits l;
    // A row shorter than six leaves the defaults, 0..255 for both sliders.
    if (row.size() < 6)
        return l;
    l.openMax = row[BandTables::MaxOpen];
    l.closeMax = row[BandTables::MaxClose];
    l.openMin = row[newLimits ? BandTables::MinOpenNew : BandTables::MinOpenOld];
    l.closeMin = row[newLimits ? BandTables::MinCloseNew : BandTables::MinCloseOld];
    return l;
}

bool closingAcceptable(int open, int close)
{
    // Example: with open at 200 the close must be above 100; a close of 100 is refused.
    return close > open - 100;
}

Thresholds thresholds(int open, int close, const SliderLimits& limits)
{
    // The city values are counted from the slider minimums. Example: open 150 with openMin 40
    // gives openCity 110.
    return {open, close, open - limits.openMin, close - limits.closeMin};
}

int halveStep(int step)
{
    // The step goes 128, 64 and so on down to 2 and 1. Then 1 / 2.0 = 0.5 rounds half-to-even to
    // 0, which marks the last candidate.
    return int(Calibration::roundHalfEven(step / 2.0));
}

bool PassVote::record(bool open)
{
    // Every reading counts towards MaxReadings and becomes the pass result; only readings that
    // find the change-over count towards Deciding.
    ++m_readings;
    m_last = open;
    const bool found = open == m_opening;
    if (found)
        ++m_found;
    return found;
}

AutosetSearch::AutosetSearch(bool opening) : m_opening(opening), m_value(opening ? 0 : 255) {}

void AutosetSearch::record(bool open)
{
    if (done())
        return;
    // At step 0 the value no longer moves. This record only marks the search done, and any later
    // record is ignored.
    if (lastCandidate()) {
        m_finalOpen = open;
        return;
    }
    m_table.append({m_value, open});
    // The moves are clamped to 0..255. Example: a closing search from 255 with the mute open goes
    // to 127; if the mute is still open there, it goes to 63.
    if (open)
        m_value = std::max(0, m_value - m_step);
    else
        m_value = std::min(255, m_value + m_step);
    m_step = halveStep(m_step);
}

std::optional<int> AutosetSearch::result() const
{
    if (!done())
        return std::nullopt;
    // Every threshold tried, the last candidate included: the search looks for the open
    // ones (opening) or the closed ones (closing) and keeps the one nearest the other side.
    QList<Entry> tried = m_table;
    tried.append({m_value, *m_finalOpen});
    std::optional<int> found;
    bool otherSide = false;
    for (const Entry& e : tried) {
        if (e.open != m_opening) {
            otherSide = true;
            continue;
        }
        if (!found || (m_opening ? e.threshold < *found : e.threshold > *found))
            found = e.threshold;
    }
    // If every try landed on the wanted side, the change-over lies beyond 0..255. If none did,
    // found stays empty and nullopt is returned through it.
    if (!otherSide)
        return std::nullopt;
    return found;
}

} // namespace Squelch
