/*
 * Evaluates the bench model of a simulated radio as pure functions: each RadioPhysics method
 * depends only on its arguments and on the character, band design, volume steps and front-end kind
 * fixed at construction, so callers may rebuild an instance whenever one of those changes. On the
 * receive side a level reduced by detuneLossDb feeds rssi, quietingDb, sinadMeterDb and audioVpp,
 * and levelForRssi and levelForQuieting run the first two backwards. On the transmit side
 * quiescentMa feeds both paGain, and through it powerW, and transmitCurrentMa.
 */
#include "SimPhysics.h"

#include <algorithm>
#include <cmath>

namespace {
double db(double ratio)
{
    return 10.0 * std::log10(ratio);
}

double fromDb(double decibels)
{
    return std::pow(10.0, decibels / 10.0);
}

// The quieting of no signal at all: far below anything a threshold can open on.
constexpr double NoSignalDb = -99.0;
// A level exactly at a squelch boundary counts as reaching it.
constexpr double Tolerance = 1e-9;
} // namespace

// Finds the row of the upper-cased letter; a letter with no row leaves the default design of band
// H untouched, and the rated powers below then follow whichever letter was kept.
BandDesign BandDesign::forLetter(QChar letter)
{
    struct Row {
        char letter;
        double bottom, top;
    };
    static const Row rows[] = {{'A', 66, 88},   {'B', 136, 174}, {'C', 174, 225}, {'D', 220, 270},
                               {'E', 270, 310}, {'F', 290, 340}, {'G', 336, 400}, {'H', 400, 470},
                               {'I', 450, 530}, {'J', 806, 870}, {'K', 896, 941}};
    const char c = letter.toUpper().toLatin1();
    BandDesign d;
    for (const Row& r : rows) {
        if (r.letter != c)
            continue;
        d.letter = QLatin1Char(c);
        d.bottomMHz = r.bottom;
        d.topMHz = r.top;
    }
    // Band A keeps its local oscillator above the signal, clear of the band itself.
    d.ifOffsetHz = d.letter == QLatin1Char('A') ? 21400000.0 : -21400000.0;
    // Only the high power of bands A and B changes, so their mid and low powers stay at 2.5 W and
    // 1 W; J and K also get a fixed front end, which makes detuneLossDb zero.
    if (d.letter == QLatin1Char('A') || d.letter == QLatin1Char('B')) {
        d.ratedHighW = 5;
    } else if (d.letter == QLatin1Char('J') || d.letter == QLatin1Char('K')) {
        d.ratedHighW = 3;
        d.ratedMidW = 2;
        d.tunableFrontEnd = false;
    }
    return d;
}

double RadioPhysics::nominalDeviationKHz(ChannelWidth width)
{
    switch (width) {
    case ChannelWidth::Narrow:
        return 1.5;
    case ChannelWidth::Medium:
        return 2.4;
    case ChannelWidth::Wide:
        break;
    }
    return 3.0;
}

double RadioPhysics::sensitivityDbm(ChannelWidth width) const
{
    const double penalty = width == ChannelWidth::Narrow   ? 1.0
                           : width == ChannelWidth::Medium ? 0.5
                                                           : 0.0;
    return m_c.sensitivityDbm + penalty;
}

int RadioPhysics::bestTuning(double rxOscillatorHz) const
{
    // The synthesizer value in 6.25 kHz steps, truncated, wraps every 176 steps, so the peak
    // climbs one count per step from 40 to 215 and then falls back to 40.
    if (m_frontEnd == FrontEnd::Sawtooth)
        return 40 + int(static_cast<long long>(rxOscillatorHz / 6250.0) % 176);
    // Subtracting the IF offset (local oscillator minus receive frequency) recovers the receive
    // frequency: on band H a 378.6 MHz oscillator means 400 MHz, x = 0 and a peak of 40 + offset,
    // while x = 1 gives 210 + offset.
    const double x = m_band.position((rxOscillatorHz - m_band.ifOffsetHz) / 1e6);
    constexpr double bend = 0.571;
    const double peak = 40.0 + 170.0 * (x + bend * x * x) / (1.0 + bend) + m_c.frontEndOffset;
    return int(std::clamp(std::lround(peak), 0L, 255L));
}

double RadioPhysics::detuneLossDb(int detune) const
{
    if (!m_band.tunableFrontEnd)
        return 0.0;
    return std::min(std::abs(detune) / m_c.rssiPerDb, MaxDetuneLossDb);
}

int RadioPhysics::rssi(std::optional<double> levelDbm, int detune) const
{
    // Powers are taken relative to -100 dBm to keep them near 1: a -100 dBm signal is 1 and the
    // -127 dBm floor about 0.002, so with no detune the reading is 200 + rssiOffset; with no
    // signal only the floor remains and the reading falls by 27 * rssiPerDb.
    const double signal = levelDbm ? fromDb(*levelDbm - detuneLossDb(detune) + 100.0) : 0.0;
    const double total = signal + fromDb(NoiseFloorDbm + 100.0);
    const long reading = std::lround(200.0 + m_c.rssiOffset + m_c.rssiPerDb * db(total));
    return int(std::clamp(reading, 20L, 255L));
}

double RadioPhysics::levelForRssi(double rssi, int detune) const
{
    // Undoes rssi apart from its rounding and its 20..255 limits; a reading at or below the
    // noise-only value leaves no signal power and returns -200 dBm, and the detune loss is added
    // back to give the level at the socket.
    const double total = fromDb((rssi - 200.0 - m_c.rssiOffset) / m_c.rssiPerDb);
    const double signal = total - fromDb(NoiseFloorDbm + 100.0);
    return signal > 0 ? db(signal) - 100.0 + detuneLossDb(detune) : -200.0;
}

double RadioPhysics::quietingDb(std::optional<double> levelDbm, ChannelWidth width,
                                int detune) const
{
    if (!levelDbm)
        return NoSignalDb;
    return 12.0 + *levelDbm - detuneLossDb(detune) - sensitivityDbm(width);
}

double RadioPhysics::levelForQuieting(double quietingDb, ChannelWidth width, int detune) const
{
    return quietingDb - 12.0 + sensitivityDbm(width) + detuneLossDb(detune);
}

double RadioPhysics::sinadMeterDb(std::optional<double> levelDbm, double deviationKHz, int toneHz,
                                  ChannelWidth width, int detune) const
{
    if (!levelDbm || toneHz != 1000 || deviationKHz <= 0)
        return 0.0;
    const double x = quietingDb(levelDbm, width, detune) +
                     20.0 * std::log10(deviationKHz / nominalDeviationKHz(width));
    // Noise and distortion add as powers: a very large x reads 45 dB, x = 45 reads about 42 dB,
    // and a negative result is held at 0.
    return std::max(0.0, -db(fromDb(-x) + fromDb(-DistortionLimitDb)));
}

double RadioPhysics::squelchOpeningDb(int threshold, ChannelWidth width) const
{
    const double opensAt12 = width == ChannelWidth::Narrow   ? m_c.squelchNarrow
                             : width == ChannelWidth::Medium ? m_c.squelchMedium
                                                             : m_c.squelchWide;
    return 12.0 + (opensAt12 - threshold) * m_c.squelchDbPerStep;
}

double RadioPhysics::squelchClosingDb(int threshold, ChannelWidth width) const
{
    return squelchOpeningDb(threshold, width) - m_c.squelchHysteresisDb;
}

bool RadioPhysics::muteOpen(bool wasOpen, double quietingDb, int threshold,
                            ChannelWidth width) const
{
    // The previous state picks the boundary: an open mute stays open down to the closing quieting,
    // and a closed one waits for the opening quieting; Tolerance lets a quieting computed exactly
    // on a boundary count despite rounding.
    if (wasOpen)
        return quietingDb + Tolerance >= squelchClosingDb(threshold, width);
    return quietingDb + Tolerance >= squelchOpeningDb(threshold, width);
}

double RadioPhysics::audioVpp(int volume, std::optional<double> levelDbm, double deviationKHz,
                              int toneHz, ChannelWidth width, int detune, double supplyVolts) const
{
    double tone = 0.0;
    if (levelDbm) {
        const double response = toneHz == 1000 ? 1.0 : toneHz == 7000 ? 0.3 : 0.05;
        tone = deviationKHz / nominalDeviationKHz(width) * response;
    }
    const double noise = std::min(1.0, std::pow(10.0, -quietingDb(levelDbm, width, detune) / 20));
    const double pot = double(std::clamp(volume, 0, m_volumeSteps)) / m_volumeSteps;
    const double vpp = m_c.audioFullVpp * pot * std::sqrt(tone * tone + noise * noise);
    return std::min(vpp, std::max(0.0, 2.0 * (supplyVolts - 1.2)));
}

double RadioPhysics::quiescentMa(int bias) const
{
    const double above = std::max(0.0, bias - m_c.paThreshold);
    return m_c.paMaPerStep2 * above * above;
}

double RadioPhysics::paGain(int bias) const
{
    // 150 mA gives a gain of 1 and 150 / 16 mA a gain of 0.5; a bias at or below the threshold
    // gives 0 and so no output power.
    return std::pow(quiescentMa(bias) / 150.0, 0.25);
}

double RadioPhysics::powerW(int setting, int bias, double txMHz, double supplyVolts) const
{
    const double x = m_band.position(txMHz);
    const double responseDb =
        3.6 + m_c.powerOffsetDb - m_c.powerTiltDb * x - m_c.powerBowDb * 4.0 * x * (1.0 - x);
    const int s = std::clamp(setting, 0, 255);
    // Setting 255 leaves the ALC term at 1, and every 20 steps below it cost 1 dB; below the knee
    // the square applies too, so setting 15 delivers a quarter and setting 0 nothing.
    const double knee = std::min(1.0, double(s) / AlcKnee);
    const double beforeCompression = m_band.ratedHighW * fromDb(responseDb) * paGain(bias) *
                                     fromDb(AlcDbPerStep * (s - 255)) * knee * knee;
    const double saturation = 2.5 * m_band.ratedHighW * std::pow(supplyVolts / 7.5, 2);
    // Soft supply limit: far below saturation the output follows the input, at the saturation
    // power it is about 0.84 of it, and far above it approaches saturation.
    return beforeCompression / std::pow(1.0 + std::pow(beforeCompression / saturation, 4.0), 0.25);
}

double RadioPhysics::transmitCurrentMa(bool paEnabled, int bias, double powerW,
                                       double supplyVolts) const
{
    double ma = m_c.txBaseMa;
    if (paEnabled)
        ma += quiescentMa(bias) + 1000.0 * powerW / (supplyVolts * 0.5);
    return ma;
}

double RadioPhysics::receiveCurrentMa(double audioVpp, double supplyVolts) const
{
    const double rms = audioVpp / (2.0 * std::sqrt(2.0));
    return m_c.rxBaseMa + 1000.0 * rms * rms / 16.0 / (supplyVolts * 0.6);
}

double RadioPhysics::referenceErrorPpm(int coarse, int fine) const
{
    return m_c.tcxoOffsetPpm + m_c.tcxoCoarsePpm * (coarse - 128) + m_c.tcxoFinePpm * (fine - 128);
}

double RadioPhysics::carrierHz(double synthesizerHz, int coarse, int fine) const
{
    return synthesizerHz * (1.0 + referenceErrorPpm(coarse, fine) * 1e-6);
}

double RadioPhysics::balancingSetting(double txMHz) const
{
    return m_c.balanceAtBandBottom * (txMHz / m_band.bottomMHz) /
           (1.0 + m_c.vcoGainTilt * m_band.position(txMHz));
}

double RadioPhysics::deviationKHz(int tcxoMod, int balance, double txMHz, int toneHz,
                                  double audioMv, bool throughLimiter) const
{
    double a = std::max(0.0, audioMv) / m_c.txAudioClipMv;
    if (throughLimiter)
        a = std::min(a, 1.0);
    const double reference = a * tcxoMod * m_c.deviationKHzPerStep * txMHz / m_band.bottomMHz;
    // When balance equals the balancing setting, vco is 1 and all three tone cases give the same
    // deviation; a balance 10 % high raises the 7 kHz deviation by 10 % and the 1 kHz one by 2 %.
    const double vco = balance / balancingSetting(txMHz);
    if (toneHz == 7000)
        return reference * vco;
    if (toneHz == 1000)
        return reference * (0.8 + 0.2 * vco);
    return reference;
}

int RadioPhysics::batteryReading(double supplyVolts) const
{
    return int(std::lround(supplyVolts * m_c.batteryCountsPerVolt));
}
