/*
 * Turns the modulation balance at test frequency 0 and the four typed deviations into a balance
 * per test frequency and the gradients between them. It also inverts that arithmetic into the
 * readings that stored balances stand for, and builds the transmit lines that the modulation and
 * deviation procedures share. result and readingsFor use the same frequencies and the same
 * formula, solved in opposite directions.
 */
#include "ModulationMath.h"
#include "link/TestCommandCatalogue.h"

#include "app/CommonFunc.h"
#include "procedures/common/CalibrationMath.h"

#include <algorithm>

namespace Modulation {

using Calibration::roundHalfEven;

Result result(int b0, const std::array<double, 4>& readings, const Frequencies& f)
{
    Result r;
    r.balance[0] = b0;
    for (int k = 1; k <= 4; ++k)
        r.balance[k] = roundHalfEven(b0 * ((f[k] - f[0]) / f[0] + TargetKHz / readings[k - 1]));
    for (int k = 0; k < 4; ++k)
        r.gradient[k] =
            roundHalfEven(256.0 * double(r.balance[k + 1] - r.balance[k]) / (f[k + 1] - f[k]));
    return r;
}

std::array<std::optional<double>, 4> readingsFor(int b0, const std::array<int, 3>& c, int c3,
                                                 long g3, const Frequencies& f)
{
    std::array<std::optional<double>, 4> d;
    auto reading = [&](double ck, double fk) -> std::optional<double> {
        // Either zero would divide by zero in the denominator below, so no reading is given.
        if (b0 == 0 || f[0] == 0)
            return std::nullopt;
        const double denominator = ck / b0 - (fk - f[0]) / f[0];
        if (denominator == 0)
            return std::nullopt;
        return TargetKHz / denominator;
    };
    for (int k = 1; k <= 3; ++k)
        d[k - 1] = reading(c[k - 1], f[k]);
    // C4 is not stored, so the fourth reading comes from the balance extrapolated from
    // C_ModBalance3 and its gradient over f3..f4.
    d[3] = reading(double(Calibration::extrapolateFifth(c3, g3, f[3], f[4])), f[4]);
    return d;
}

QString readingText(double reading)
{
    return ConvertDecimalNumberToNative(QString::number(reading, 'g', 15).left(4));
}

QString paBiasLine(bool paBiasCalibrated, const QString& lowPowerBias)
{
    return TestCommandCatalogue::line(TestCmd::SetGateBias,
                                      paBiasCalibrated ? lowPowerBias : QStringLiteral("50"));
}

QString lowPowerLine(int k, const std::array<QString, 4>& lowPower, long g3, const Frequencies& f)
{
    if (k == 0 && lowPower[0] == QLatin1String("255"))
        return TestCommandCatalogue::line(TestCmd::SetPowerLevel, 50);
    if (k < 4)
        return TestCommandCatalogue::line(TestCmd::SetPowerLevel, lowPower[k]);
    const long fifth = Calibration::extrapolateFifth(lowPower[3].toInt(), g3, f[3], f[4]);
    // The extrapolated setting can fall outside 0..255, which this keeps within the settings the
    // radio takes.
    return TestCommandCatalogue::line(TestCmd::SetPowerLevel, int(std::clamp(fifth, 0L, 255L)));
}

} // namespace Modulation
