#pragma once
// The arithmetic of the 2.5 kHz offset.  Radios of the 136-174 MHz band can move their
// carrier 2.5 kHz up by pulling the reference oscillator with the coarse TCXO setting.
// The pull d (coarse steps) that gives +2.5 kHz is found at 162 MHz; the steps needed
// grow as the frequency falls, so the radio keeps a straight line of pull against
// frequency for the transmitter (136..162 MHz) and one for the receiver's local
// oscillator (114.6..140.6 MHz, 21.4 MHz below), each as an offset and a gradient in
// steps per MHz times 256.

#include <QString>

namespace TwoFiveOffset {

constexpr double LowHz = 136000000;            // low end of the transmit range
constexpr double TestHz = 162000000;           // the transmit test frequency
constexpr double OscillatorLowHz = 114600000;  // receiver local oscillator for 136 MHz
constexpr double OscillatorHighHz = 140600000; // receiver local oscillator for 162 MHz
constexpr double IntermediateHz = 21400000;    // receiver first IF
constexpr double TargetHz = TestHz + 2500;     // the carrier the technician pulls to

// Why a radio cannot take this calibration (in the order the checks run): the first
// calibration database version has no room for it, and only band B radios (not their
// special hardware, W) keep the offsets.
enum class Refusal { None, Firmware, Hardware };
Refusal refusal(int calDBVersion, const QString& band);
const char* refusalText(Refusal refusal);

// "101 25920 1 22496 1 0": transmit at 162 MHz, receiver oscillator at 140.6 MHz.
QString synthesizerLine();

// Where the slider starts: the coarse setting the stored transmit offset stands for at
// 162 MHz (the inverse of the offset's scaling).
int startValue(double storedTxOffset, double tcxoCoarse);

struct Result {
    long pull = 0;          // d: slider minus TCXOCoarse
    long txOffset = 0;      // CT: C_TxFrequency25Offset
    long txGradient = 0;    // MT: M1_/M2_TxFrequency25Offset
    long rxOffsetAtLow = 0; // CR0: the receive offset at 114.6 MHz
    long rxGradient = 0;    // MR: M1_/M2_RxFrequency25Offset
    long rxOffset = 0;      // CR: C_RxFrequency25Offset, CR0 moved 21.4 MHz down
};
Result offsets(double tcxoCoarse, double sliderValue);

} // namespace TwoFiveOffset
