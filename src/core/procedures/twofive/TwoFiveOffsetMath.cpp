#include "TwoFiveOffsetMath.h"
#include "link/TestCommandCatalogue.h"

#include "procedures/common/CalibrationMath.h"

namespace TwoFiveOffset {

using Calibration::roundHalfEven;

Refusal refusal(int calDBVersion, const QString& band)
{
    // The first calibration database version has no room for the offsets.
    if (calDBVersion == 100)
        return Refusal::Firmware;
    // Only band B keeps the offsets: the special hardware of band B (W) ignores the 2.5 kHz
    // bytes of its calibration item, so a result taken on it would never reach the radio.
    if (band != QLatin1String("B"))
        return Refusal::Hardware;
    return Refusal::None;
}

const char* refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::Firmware:
        return QT_TRANSLATE_NOOP("KOV", "The radio's firmware does not support this test "
                                        "(Incorrect calibration database version).");
    case Refusal::Hardware:
        return QT_TRANSLATE_NOOP(
            "KOV", "The radio's hardware does not support this test (Incorrect radio band type).");
    case Refusal::None:
        break;
    }
    return "";
}

QString synthesizerLine()
{
    return TestCommandCatalogue::synthesizerLine(QString::number(qint64(TestHz) / 6250),
                                                 QString::number(qint64(OscillatorHighHz) / 6250));
}

int startValue(double storedTxOffset, double tcxoCoarse)
{
    return int(roundHalfEven(storedTxOffset / TestHz * LowHz + tcxoCoarse));
}

Result offsets(double tcxoCoarse, double sliderValue)
{
    Result r;
    const double d = double(roundHalfEven(sliderValue - tcxoCoarse));
    r.pull = long(d);
    r.txOffset = roundHalfEven(d / LowHz * TestHz);
    r.txGradient = roundHalfEven((d - double(r.txOffset)) / ((TestHz - LowHz) / 1000000) * 256);
    r.rxOffsetAtLow = roundHalfEven(d / OscillatorLowHz * OscillatorHighHz);
    r.rxGradient = roundHalfEven((d - double(r.rxOffsetAtLow)) /
                                 ((OscillatorHighHz - OscillatorLowHz) / 1000000) * 256);
    r.rxOffset = roundHalfEven(double(r.rxOffsetAtLow) +
                               (-IntermediateHz / 1000000) * (double(r.rxGradient) / 256));
    return r;
}

} // namespace TwoFiveOffset
