#pragma once
// The arithmetic of the maximum deviation.  The TCXO mod setting (test command 112)
// limits the deviation of a loud voice.  A radio with narrow channels is set at a narrow
// and a wide deviation and the medium one lies 60 % of the way between them; any other
// radio is set wide only and narrow and medium are 2.5 / 5 and 4 / 5 of the wide setting.
// The deviation grows with the carrier frequency, so each setting falls with frequency:
// its gradient is -256 * C / f3 (steps per MHz times 256), f3 the transmit test
// frequency 3.

namespace Deviation {

struct Result {
    long narrow = 0;
    long medium = 0;
    long wide = 0;
    // The gradients as 16-bit words (the two's complement of 256 * C / f3).
    long narrowGradient = 0;
    long mediumGradient = 0;
    long wideGradient = 0;
};
// hardwareBandwidth: 2 narrow, anything else wide.  f3 in MHz.
Result result(int hardwareBandwidth, int narrow, int wide, double f3);
// The gradient word of a setting: the nearest whole number to 65536 - 256 * C / f3, kept
// to 16 bits.
long gradientWord(long setting, double f3);

} // namespace Deviation
