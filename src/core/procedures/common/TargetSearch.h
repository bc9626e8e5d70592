#pragma once
// Finding the setting of a radio control at which an instrument reads a target: the PA
// bias until the supply current has risen by the band's amount, a power level onto its
// target power, the reference oscillator onto its carrier, the volume pot onto 8 Vpp.  The
// reading rises (or falls) steadily with the setting, so each reading halves the settings
// left or better: the next setting is interpolated between the nearest readings either
// side of the target (a secant step), and bisected instead when interpolation does not
// close in fast enough.  With an integer control of N settings the search ends within
// ceil(log2(N)) + 3 readings: on a setting within the tolerance, on the nearest setting
// when no setting reads within it (the control's steps are coarser than the tolerance), or
// with the news that the target lies beyond what the control can reach.
//
// The search only says what to try next and what it has learnt; whoever drives it sets
// the radio, lets the instrument settle and reports the reading (record()).

#include <optional>

class TargetSearch {
public:
    struct Range {
        int low = 0;
        int high = 255;
        double target = 0;
        double tolerance = 0; // a reading within target ± tolerance is on target
        // Whether the reading rises with the setting; unknown: learnt from the first two
        // readings (an oscillator pulled one way or the other by its trimmer).
        std::optional<bool> rising = true;
        // Where to start (the setting the radio holds now); outside the range: the middle.
        int start = -1;
    };
    enum class Outcome {
        Searching,
        OnTarget,   // best() reads within the tolerance
        Nearest,    // no setting reads within the tolerance; best() is the closest
        BelowRange, // even the setting that reads lowest reads above the target
        AboveRange, // even the setting that reads highest reads below the target
    };

    explicit TargetSearch(const Range& range);

    // The next setting to read; nullopt once the search is over.
    std::optional<int> next() const;
    // The reading at the setting next() gave.
    void record(int setting, double reading);

    Outcome outcome() const { return m_outcome; }
    // The setting the search settled on (meaningful once it is over): the one on target, the
    // nearest, or the end of the range closest to the target.
    int best() const { return m_best; }
    double bestReading() const { return m_bestReading; }
    int readings() const { return m_readings; }
    // The most readings a search of this range takes.
    static int readingBound(int low, int high);

private:
    // A setting and its reading, oriented so that the reading rises with the setting.
    struct Point {
        int setting;
        double reading;
    };
    void settle(Outcome outcome, int setting, double reading);
    // Narrows the settings left by a reading off target, once the direction is known.
    void narrow(int setting, double reading);
    double rising(double reading) const { return *m_range.rising ? reading : -reading; }
    int candidate() const;

    Range m_range;
    Outcome m_outcome = Outcome::Searching;
    // The nearest readings known below and above the target, and the settings not yet
    // ruled out between them.
    std::optional<Point> m_below;
    std::optional<Point> m_above;
    int m_low;
    int m_high;
    int m_next;
    int m_best = 0;
    double m_bestReading = 0;
    int m_readings = 0;
    std::optional<Point> m_first; // the first reading, while the direction is not known
};
