#pragma once
// The arithmetic of front end tuning.  The receiver's front end has a tuning setting
// (0..255) that must follow the receive frequency: at four test frequencies the setting
// that gives the highest RSSI is found as the midpoint of the two settings where the RSSI
// is exactly three steps below the peak; the lowest frequency's setting is extrapolated,
// and the radio interpolates between the points with gradients in steps per MHz
// (scaled by 256).

#include <QList>
#include <QPair>
#include <array>
#include <optional>

namespace Tuning {

// The tuned setting of a test point: midpoint of the lower and upper three-below settings.
int tunedValue(int lower, int upper);

// The setting of the lowest test frequency from points 1 and 2 with 80 % of their
// slope, limited to 0..255.  f = receive test frequencies 0..2 in MHz.
int extrapolateLowest(int t1, int t2, double f0, double f1, double f2);

// Gradient between two points in setting steps per MHz times 256.
long gradient(int tFrom, int tTo, double fFrom, double fTo);

// Setting of the fifth test frequency from the stored constant and gradient of segment 3
// and the transmit test frequencies 3 and 4; 127 when it falls outside 0..255.
int fifthFrequencyValue(int c3, int m1, int m2, double tx3, double tx4);

// Why three settings do not bracket a peak, in the order the checks run.
enum class SliderProblem {
    None,
    UpperBelowMax,     // "The Upper RSSI can not be less than the Max RSSI."
    LowerAboveMax,     // "The Lower RSSI can not be more than the Max RSSI."
    UpperNotThreeLess, // "The Upper RSSI must be three points less than the Max RSSI."
    LowerNotThreeLess, // "The Lower RSSI must be three points less than the Max RSSI."
};
SliderProblem validateSliders(int maxValue, int upperValue, int lowerValue,
                              std::optional<double> maxReading, std::optional<double> upperReading,
                              std::optional<double> lowerReading);
const char* problemText(SliderProblem problem);

// The peak of a search table of (setting, reading): the first entry whose reading is
// strictly greater than every earlier one and than 0; nullopt when no reading exceeds 0.
std::optional<QPair<int, int>> peak(const QList<QPair<int, int>>& table);

// All five settings and the four gradients written on OK.
struct Result {
    std::array<int, 4> constants{};  // C_TestFreq0..3
    std::array<long, 4> gradients{}; // M1_/M2_TestFreq0..3 as signed values
};
// t1..t4: tuned values of test points 1..4; rx: receive test frequencies 0..4 in MHz.
Result finalResult(const std::array<int, 5>& t, const std::array<double, 5>& rx);

} // namespace Tuning
