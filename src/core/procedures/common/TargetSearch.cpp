#include "TargetSearch.h"

#include <algorithm>
#include <cmath>

namespace {
// Readings that finish a search over width settings by halving alone.
int halvingsFor(int width)
{
    int readings = 0;
    for (; width > 0; width /= 2)
        ++readings;
    return readings;
}
} // namespace

TargetSearch::TargetSearch(const Range& range)
    : m_range(range), m_low(std::min(range.low, range.high)),
      m_high(std::max(range.low, range.high))
{
    m_range.low = m_low;
    m_range.high = m_high;
    m_next = (range.start >= m_low && range.start <= m_high) ? range.start
                                                             : m_low + (m_high - m_low) / 2;
}

int TargetSearch::readingBound(int low, int high)
{
    const int settings = std::abs(high - low) + 1;
    return int(std::ceil(std::log2(double(settings)))) + 3;
}

std::optional<int> TargetSearch::next() const
{
    if (m_outcome != Outcome::Searching)
        return std::nullopt;
    return m_next;
}

void TargetSearch::record(int setting, double reading)
{
    if (m_outcome != Outcome::Searching)
        return;
    ++m_readings;
    const double miss = std::fabs(reading - m_range.target);
    if (m_readings == 1 || miss < std::fabs(m_bestReading - m_range.target)) {
        m_best = setting;
        m_bestReading = reading;
    }
    if (miss <= m_range.tolerance) {
        settle(Outcome::OnTarget, setting, reading);
        return;
    }
    if (!m_range.rising) {
        // The direction comes from two readings: the first one waits for the second, taken
        // a quarter of the range away (or at the middle, when the first was elsewhere).
        if (!m_first) {
            m_first = Point{setting, reading};
            const int middle = m_low + (m_high - m_low) / 2;
            m_next = setting != middle ? middle : m_low + (m_high - m_low) / 4;
            if (m_next == setting)
                m_next = m_high; // a range of two settings
            return;
        }
        // A flat stretch tells nothing: taken as rising, as most responses are.
        m_range.rising = (reading - m_first->reading) * (setting - m_first->setting) >= 0;
        narrow(m_first->setting, m_first->reading);
        if (m_outcome != Outcome::Searching)
            return;
    }
    narrow(setting, reading);
}

void TargetSearch::narrow(int setting, double reading)
{
    const double offset = rising(reading) - rising(m_range.target);
    // The nearest reading either side is kept (the first of two that told the direction
    // may be the nearer one).
    if (offset < 0) {
        if (!m_below || setting >= m_below->setting)
            m_below = Point{setting, offset};
        m_low = std::max(m_low, setting + 1);
    } else {
        if (!m_above || setting <= m_above->setting)
            m_above = Point{setting, offset};
        m_high = std::min(m_high, setting - 1);
    }
    if (m_low > m_high) {
        // Every setting is ruled out: the target lies between two neighbouring settings,
        // or beyond an end of the control.
        if (!m_above)
            settle(Outcome::AboveRange, m_best, m_bestReading);
        else if (!m_below)
            settle(Outcome::BelowRange, m_best, m_bestReading);
        else
            settle(Outcome::Nearest, m_best, m_bestReading);
        return;
    }
    m_next = candidate();
}

void TargetSearch::settle(Outcome outcome, int setting, double reading)
{
    m_outcome = outcome;
    m_best = setting;
    m_bestReading = reading;
}

int TargetSearch::candidate() const
{
    const int middle = m_low + (m_high - m_low) / 2;
    if (!m_below || !m_above)
        return middle;
    // The setting where the straight line through the nearest readings either side meets
    // the target.
    const double share = -m_below->reading / (m_above->reading - m_below->reading);
    const double between = m_below->setting + share * (m_above->setting - m_below->setting);
    int setting = std::clamp(int(std::lround(between)), m_low, m_high);
    // Never so far from the middle that halving could no longer finish within the bound:
    // a reading there leaves at most the larger side to search.
    const int bound = readingBound(m_range.low, m_range.high);
    auto affordable = [&](int s) {
        return m_readings + 1 + halvingsFor(std::max(s - m_low, m_high - s)) <= bound;
    };
    while (!affordable(setting))
        setting += setting < middle ? 1 : -1;
    return setting;
}
