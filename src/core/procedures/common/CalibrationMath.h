#pragma once
// The arithmetic every calibration procedure shares.  The radio keeps per-frequency
// calibration as straight lines: a one-byte constant at each of the band's test
// frequencies and a signed 16-bit gradient per segment in steps per MHz scaled by 256,
// from which it interpolates between the test frequencies and extrapolates above the
// last one.

namespace Calibration {

// Nearest whole number, halves to the even neighbour (the rounding of every procedure).
long roundHalfEven(double v);

// The gradient between two settings at two frequencies (MHz): steps per MHz times 256.
long gradient(double from, double to, double fFrom, double fTo);

// A gradient as the radio stores it: high byte M1 and low byte M2 of a 16-bit two's
// complement number.
long signedGradient(int m1, int m2);

// The setting at the fifth test frequency extrapolated from the constant and gradient of
// segment 3 (the radio's own rule above its last calibration frequency).
long extrapolateFifth(int c3, long gradient3, double f3, double f4);

// The same, for a setting that must fit the 0..255 slider: 127 when it falls outside.
int extrapolateFifthWithinSlider(int c3, long gradient3, double f3, double f4);

} // namespace Calibration
