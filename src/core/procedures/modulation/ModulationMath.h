#pragma once
// The arithmetic of the modulation balance.  The radio modulates through two paths: the
// reference oscillator (low tones) and the VCO (high tones).  The balance setting (test
// command 113) scales the VCO path; at test frequency 0 the technician balances a 7 kHz
// tone against a 70 Hz one at 2.5 kHz deviation.  With that balance left alone, the
// deviation read at test frequencies 1..4 tells how far the VCO's gain has moved there,
// and so the balance each frequency needs:
//     C_k = B0 * ((f_k - f0) / f0 + 2.5 / D_k)
// The radio interpolates between the test frequencies with gradients in steps per MHz
// scaled by 256.  Also here: the transmit lines that the modulation and deviation
// procedures share (the PA bias and the low power for a test frequency).

#include <QString>
#include <array>
#include <optional>

namespace Modulation {

constexpr double TargetKHz = 2.5;
// The deviations a technician may type, in kHz.
constexpr double MinimumReadingKHz = 1.0;
constexpr double MaximumReadingKHz = 9.99;

// f: the band's transmit test frequencies 0..4 in MHz.
using Frequencies = std::array<double, 5>;

struct Result {
    std::array<long, 5> balance{};  // C0..C4 (C4 is not stored)
    std::array<long, 4> gradient{}; // M0..M3, signed
};
// b0: the balance at test frequency 0 (never 0: the slider starts at 1); readings: the
// deviation measured at test frequencies 1..4 in kHz.
Result result(int b0, const std::array<double, 4>& readings, const Frequencies& f);

// The readings that stored balances stand for (the inverse of result), so that a form
// opened on a calibrated radio shows what was measured.  c: C_ModBalance1..3; c3 and g3
// give the fifth frequency's balance.  A reading that cannot be computed (a division by
// zero) is nullopt.
std::array<std::optional<double>, 4> readingsFor(int b0, const std::array<int, 3>& c, int c3,
                                                 long g3, const Frequencies& f);
// A reading as its box shows it: the first four characters of its decimal text, with the
// locale's decimal symbol ("2.4321" shows "2.43").
QString readingText(double reading);

// The PA bias line: the bias found by the PA bias procedure when it has been calibrated
// since the data was loaded, else a safe 50.
QString paBiasLine(bool paBiasCalibrated, const QString& lowPowerBias);
// The low power line for test frequency k: C_LowPower0..3 (0 stored as "255", not
// calibrated, gives 50), and for k = 4 the value extrapolated from C_LowPower3 and its
// gradient g3 over f3..f4, held to the settings the radio takes (0..255) as its firmware
// holds the power it interpolates.
QString lowPowerLine(int k, const std::array<QString, 4>& lowPower, long g3, const Frequencies& f);

} // namespace Modulation
