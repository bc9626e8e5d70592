/*
 * Implements the front-end tuning arithmetic, using half-even rounding throughout. Gradient and
 * fifth-frequency work is passed to the shared calibration math. finalResult() brings the pieces
 * together: it first replaces point 0 by extrapolation, then derives the four segment gradients.
 */
#include "TuningMath.h"

#include "procedures/common/CalibrationMath.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace Tuning {

using Calibration::roundHalfEven;

int tunedValue(int lower, int upper)
{
    // For example, 100 and 115 give 107.5, which rounds to 108, and 100 and 117 give 108.5, which
    // also rounds to 108.
    return int(roundHalfEven((lower + upper) / 2.0));
}

int extrapolateLowest(int t1, int t2, double f0, double f1, double f2)
{
    // r is the frequency spacing ratio times 0.8. For example, with t1=120, t2=140 and f=400, 410,
    // 420, r = 10/12.5 = 0.8 and t0 = 120 − 0.8·20 = 104.
    const double r = (f1 - f0) / ((f2 - f1) * 1.25);
    const long t0 = roundHalfEven(t1 - r * (t2 - t1));
    return int(std::clamp(t0, 0L, 255L));
}

long gradient(int tFrom, int tTo, double fFrom, double fTo)
{
    return Calibration::gradient(tFrom, tTo, fFrom, fTo);
}

int fifthFrequencyValue(int c3, int m1, int m2, double tx3, double tx4)
{
    // The stored gradient arrives as two fields, which are combined into one signed value before
    // extrapolating.
    return Calibration::extrapolateFifthWithinSlider(c3, Calibration::signedGradient(m1, m2), tx3,
                                                     tx4);
}

SliderProblem validateSliders(int maxValue, int upperValue, int lowerValue,
                              std::optional<double> maxReading, std::optional<double> upperReading,
                              std::optional<double> lowerReading)
{
    // Checks run in this order, and the first failure is returned.
    if (upperValue < maxValue)
        return SliderProblem::UpperBelowMax;
    if (lowerValue > maxValue)
        return SliderProblem::LowerAboveMax;
    // A reading that is not a number cannot be three below anything.
    const double max = maxReading.value_or(NAN);
    if (!upperReading || !(max - 3 == *upperReading))
        return SliderProblem::UpperNotThreeLess;
    if (!lowerReading || !(max - 3 == *lowerReading))
        return SliderProblem::LowerNotThreeLess;
    return SliderProblem::None;
}

const char* problemText(SliderProblem problem)
{
    switch (problem) {
    case SliderProblem::UpperBelowMax:
        return QT_TRANSLATE_NOOP("KOV", "The Upper RSSI can not be less than the Max RSSI.");
    case SliderProblem::LowerAboveMax:
        return QT_TRANSLATE_NOOP("KOV", "The Lower RSSI can not be more than the Max RSSI.");
    case SliderProblem::UpperNotThreeLess:
        return QT_TRANSLATE_NOOP("KOV",
                                 "The Upper RSSI must be three points less than the Max RSSI.");
    case SliderProblem::LowerNotThreeLess:
        return QT_TRANSLATE_NOOP("KOV",
                                 "The Lower RSSI must be three points less than the Max RSSI.");
    default:
        // None maps to an empty text.
        return "";
    }
}

std::optional<QPair<int, int>> peak(const QList<QPair<int, int>>& table)
{
    std::optional<QPair<int, int>> best;
    // Starting at 0 excludes readings of 0 or below. Among equal readings, the earliest entry is
    // kept.
    int bestReading = 0;
    for (const auto& entry : table) {
        if (entry.second > bestReading) {
            bestReading = entry.second;
            best = entry;
        }
    }
    return best;
}

Result finalResult(const std::array<int, 5>& tIn, const std::array<double, 5>& rx)
{
    std::array<int, 5> t = tIn;
    // The caller's t[0] is ignored.
    t[0] = extrapolateLowest(t[1], t[2], rx[0], rx[1], rx[2]);
    Result r;
    for (int i = 0; i < 4; ++i) {
        // Segment i runs from point i to point i+1, so t[4] and rx[4] are used only in the last
        // gradient.
        r.gradients[i] = gradient(t[i], t[i + 1], rx[i], rx[i + 1]);
        r.constants[i] = t[i];
    }
    return r;
}

} // namespace Tuning
