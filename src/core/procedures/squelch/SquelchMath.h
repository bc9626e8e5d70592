#pragma once
// The arithmetic of the squelch thresholds.  The squelch threshold (test command 118,
// 0..255) sets how much quieting opens the receiver's mute: higher thresholds open on
// weaker signals.  Per channel width the technician finds the lowest threshold that opens
// at 12 dB SINAD and the highest that closes again with the signal lowered by the band's
// reduction; the city thresholds are the same settings counted from the slider minimums.
// The automatic search finds either threshold by successive halving of its step.

#include <QList>
#include <optional>

namespace Squelch {

// Test deviation (channel width): 1 narrow 1.5 kHz, 2 medium 2.4 kHz, 3 wide 3.0 kHz.
enum Deviation { Narrow = 1, Medium = 2, Wide = 3 };

// Radios from serial number 14025000 on, except 14035000..14050000, have the newer
// squelch circuit whose minimum thresholds are the "New" limits.
bool usesNewLimits(qint64 serialNumber);

// The row of the squelch limit grid (BandTables::SquelchRow) and the SINAD reduction
// column of the band data (0 NarNar .. 4 WidWid) for a test deviation on hardware of
// this bandwidth (1 wide, 2 narrow); nullopt for a combination the radio cannot have.
struct LimitRow {
    int row = 0;
    int sinadColumn = 0;
};
std::optional<LimitRow> limitRow(int deviation, int hardwareBandwidth);

// The slider ranges of one limit row.
struct SliderLimits {
    int openMin = 0;
    int openMax = 255;
    int closeMin = 0;
    int closeMax = 255;
};
// row: MaxOpen, MaxClose, MinOpenOld, MinOpenNew, MinCloseOld, MinCloseNew.
SliderLimits sliderLimits(const QList<int>& row, bool newLimits);

// A closing threshold 100 or more below the opening one would leave the mute open on
// almost nothing: such a pair is not saved.
bool closingAcceptable(int open, int close);

struct Thresholds {
    int openCountry = 0;
    int closedCountry = 0;
    int openCity = 0;
    int closedCity = 0;
};
Thresholds thresholds(int open, int close, const SliderLimits& limits);

// Half of a search step, rounded to the nearest whole step with halves to even: 128, 64,
// ..., 2, 1 and then 0, so a search makes eight passes.
int halveStep(int step);

// One pass of the automatic search: the mute status read up to ten times at the same
// threshold, each time from the reset state (see AutosetSearch); three readings that find
// the change-over (open for the opening search, closed for the closing one) decide the pass
// at once, otherwise the last reading stands.  Near the change-over the squelch detector's
// own jitter makes single readings differ; the vote keeps one odd reading from deciding.
class PassVote {
public:
    explicit PassVote(bool opening) : m_opening(opening) {}
    static constexpr int MaxReadings = 10;
    static constexpr int Deciding = 3;
    bool decided() const { return m_found == Deciding || m_readings == MaxReadings; }
    // One reading; true when it found the change-over (the radio is reset again before
    // the next reading).
    bool record(bool open);
    // The pass's result: the mute open or not.
    bool open() const { return m_last; }

private:
    bool m_opening;
    int m_readings = 0;
    int m_found = 0;
    bool m_last = false;
};

// The automatic search of one threshold by successive halving of the step.  Each pass
// tries value(); its result (the mute open or not) moves the value by the step towards
// the change-over and halves the step.  The opening search starts at 0 and goes up while
// closed; the closing search starts at 255 and goes down while open.  Eight passes leave
// one candidate untried: it is tried last, so that the result is the change-over itself,
// never a neighbour taken on trust.  Each try starts from the reset threshold (0 for the
// opening search: the mute shut; 255 for the closing one: the mute open), so that the
// squelch's hysteresis never decides a reading.
class AutosetSearch {
public:
    explicit AutosetSearch(bool opening);
    static constexpr int Passes = 8;
    // The threshold that puts the mute back where each try starts from.
    int resetThreshold() const { return m_opening ? 0 : 255; }
    // The threshold to try next.
    int value() const { return m_value; }
    // 1..8 for the halving passes, 9 for the last candidate.
    int pass() const { return int(m_table.size()) + 1; }
    bool lastCandidate() const { return m_step == 0; }
    bool done() const { return m_finalOpen.has_value(); }
    // The result of trying value(): true when the mute was open.
    void record(bool open);
    // Once done: the lowest threshold tried that opened the mute (opening search) or the
    // highest one that left it closed (closing search).  nullopt when the mute did not
    // change over within 0..255: it never opened (never closed), or it was open (closed)
    // at every threshold tried, so that where it changes over is not known.
    std::optional<int> result() const;

private:
    struct Entry {
        int threshold;
        bool open;
    };
    bool m_opening;
    int m_value;
    int m_step = 128;
    QList<Entry> m_table;
    std::optional<bool> m_finalOpen;
};

} // namespace Squelch
