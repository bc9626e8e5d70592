#pragma once
// How a simulated radio behaves on the bench: every relation between a test-mode setting,
// a bench control and an instrument reading, from the radio's hidden characteristics
// (RadioCharacter, SimCharacter.h) and the design of its band.  Pure functions; the live
// radio (SimRadio) and the calibrated radio in service (InServiceRadio) both use them.
//
// Band design (BandDesign): band edges of the letter of the radio-type byte (H: 400-470
// MHz), the receiver's first IF (21.4 MHz, local oscillator below the signal, above it on
// band A), and the rated powers (A, B: 5 / 2.5 / 1 W; J, K: 3 / 2 / 1 W; others 4 / 2.5 /
// 1 W).  x = (f - bottom) / (top - bottom) is a frequency's position in the band.
//
// Receiver (levels in dBm at the antenna socket; d = front tuning (117) minus its best):
//  - Where the front end peaks (FrontEnd): the varactor front end (the default) follows
//    the receive frequency as a real varactor-tuned preselector does, steeper towards the
//    top of the band: 40 + 170 * (x + 0.571 x^2) / 1.571 + front_end_offset (x of the receive
//    frequency), so that the slope between test frequencies 0 and 1 is 80 % of the slope
//    between 1 and 2, as the tuning procedure's extrapolation expects.  The sawtooth front
//    end peaks at 40 + (receive synthesizer value mod 176), 128 before any 101; it jumps
//    about with frequency, so a tuning extrapolated or interpolated between test
//    frequencies can miss it by far (a radio for testing the search alone).  Bands J and
//    K have fixed-tuned front ends: 117 changes nothing there.
//  - Detuning costs |d| / rssi_per_db dB of signal, at most 40 dB (the preselector's stop
//    band): Le = L - min(|d| / rssi_per_db, 40).
//  - RSSI (63) = round(200 + rssi_offset + rssi_per_db * 10 log10(10^((Le+100)/10) +
//    10^(-2.7))), limited to 20..255; the noise floor is -127 dBm.  At the generator's
//    default -100 dBm the peak reads 200 + rssi_offset and each step of detuning costs
//    about one count.
//  - Quieting q (dB): the signal-to-noise ratio the squelch detector sees, 12 dB at the
//    channel's sensitivity and one dB more per dB: q = 12 + Le - S(w), with S(w) =
//    sensitivity_dbm + 1.0 (narrow, 86), + 0.5 (medium, 85), + 0 (wide, 84).  No signal:
//    q = -99 dB.
//  - SINAD meter (dB, 1 kHz notch): with x = q + 20 log10(deviation / nominal deviation of
//    the channel: 1.5, 2.4, 3.0 kHz), SINAD = -10 log10(10^(-x/10) + 10^(-4.5)), that is
//    limited to 45 dB by distortion; 0 when the generator is off, unmodulated or its tone
//    is not 1 kHz.  The meter's reading jitters by sinad_noise_db rms around that (the
//    bench adds it: BenchReadings).
//  - Squelch: a threshold t (118) opens the mute at q >= O(t) = 12 + (squelch_<w> - t) *
//    squelch_db_per_step and closes it again at q < O(t) - squelch_hysteresis_db.  Higher
//    thresholds open on weaker signals; 0 needs a strong one (about 27 dB).  At exactly
//    12 dB the threshold squelch_<w> is the lowest one that opens.  The detector sees q
//    plus a jitter of squelch_noise_db rms, drawn anew each time the radio looks again
//    (SimRadio): near a boundary the mute status is not the same every time.
//  - Audio across the 16 ohm load (Vpp) = audio_full_vpp * min(v, N) / N * sqrt(e^2 + n^2),
//    at most 2 * (supply - 1.2 V) (the bridge amplifier's swing): v the volume pot (110),
//    N its steps (100 below serial number 14018295, else 200).  The top of the pot drives
//    the amplifier into clipping; 8 Vpp lies at 32..46 % of it.  e = deviation / nominal *
//    tone response (1 kHz 1, 7 kHz 0.3 after de-emphasis, 70 Hz 0.05 after the
//    sub-audible filter), n = min(1, 10^(-q/20)) the noise.
//
// Transmitter (s power setting 114, b gate bias 111, f carrier in MHz, V supply in volts):
//  - PA quiescent current Iq(b) = pa_ma_per_step2 * (b - pa_threshold)^2 mA above the
//    threshold, 0 below.  The bias giving the band's target increase (120-250 mA) lies
//    at pa_threshold + sqrt(target / pa_ma_per_step2), between 85 and 150.
//  - PA gain from the bias g(b) = (Iq(b) / 150 mA)^(1/4): a lower bias (the mid and low
//    levels) gives less gain, so those levels need more drive than their power alone asks.
//  - The ALC is log-linear, 0.05 dB per power setting step, with a soft knee that takes
//    the lowest settings down to nothing (setting 0 is no output).  Before compression
//    Pa = rated high * 10^(G(f)/10) * g(b) * 10^(0.005 * (s - 255)) * min(1, s / 30)^2 W,
//    with the PA's frequency response G(f) = 3.6 + power_offset_db - power_tilt_db * x -
//    power_bow_db * 4x(1 - x) dB.  The supply limits it: P = Pa / (1 + (Pa / Ps)^4)^(1/4),
//    Ps = 2.5 * rated high * (V / 7.5)^2.  0 W unless transmitting with the PA enabled.
//    The settings for the rated powers lie between 45 and 230.
//    Why linear interpolation of settings meets +-2 %: with a log-linear ALC the setting
//    needed for a power is a constant minus G(f) / 0.05 dB, a straight line in f except
//    for the bow, whose curvature leaves at most power_bow_db / 16 (< 0.02 dB) over a
//    quarter of the band.  One step is 1.16 %, so choosing the nearest step at a test
//    frequency (+-0.58 %) and rounding the interpolated setting (+-0.58 %) stay within 2 %.
//  - Supply current (mA): receiving rx_base_ma + audio power / (V * 0.6); transmitting
//    tx_base_ma + (PA enabled: Iq(b) + 1000 * P / (V * 0.5)).
//  - Reference error e = tcxo_offset_ppm + tcxo_coarse_ppm * (c - 128) + tcxo_fine_ppm *
//    (f - 128) ppm (c coarse 115, f fine 116); the carrier is the transmit synthesizer
//    frequency * (1 + e * 1e-6).  One coarse step moves a 400 MHz carrier about 200 Hz,
//    one fine step about 4 Hz; the +2.5 kHz pull at 162 MHz is 26..35 coarse steps.
//  - Deviation (kHz peak), two-point modulation: a = Tx audio / tx_audio_clip_mv, clipped
//    at 1 by the DSP's limiter unless the DSP input is muted (22, the modulation audio then
//    reaches the modulator directly).  The reference path (low tones) deviates the carrier
//    in proportion to its frequency: D70 = a * m * deviation_khz_per_step * f / bottom,
//    m the TCXO mod setting (112).  The VCO path (high tones) follows the balance B (113):
//    D7k = D70 * B / B*(f), with the balancing setting B*(f) = balance_at_band_bottom *
//    (f / bottom) / (1 + vco_gain_tilt * x).  A 1 kHz tone sits near the loop bandwidth:
//    D1k = D70 * (0.8 + 0.2 * B / B*(f)).
//  - Battery reading (46) = round(V * battery_counts_per_volt): proportional to the
//    supply, with the radio's own scale.

#include "SimCharacter.h"

#include <QChar>
#include <optional>

enum class ChannelWidth { Narrow, Medium, Wide };
enum class FrontEnd { Sawtooth, Varactor };

struct BandDesign {
    QChar letter = QLatin1Char('H');
    double bottomMHz = 400;
    double topMHz = 470;
    double ifOffsetHz = -21400000; // local oscillator minus receive frequency
    double ratedHighW = 4;
    double ratedMidW = 2.5;
    double ratedLowW = 1;
    bool tunableFrontEnd = true;

    // The design of a band letter "A".."K"; any other letter gives band H.
    static BandDesign forLetter(QChar letter);
    double position(double mhz) const { return (mhz - bottomMHz) / (topMHz - bottomMHz); }
};

class RadioPhysics {
public:
    static constexpr double NoiseFloorDbm = -127.0;
    static constexpr double DistortionLimitDb = 45.0;
    static constexpr double AlcDbPerStep = 0.05;
    static constexpr int AlcKnee = 30;
    static constexpr double MaxDetuneLossDb = 40.0;

    RadioPhysics(const RadioCharacter& character, const BandDesign& band, int volumeSteps,
                 FrontEnd frontEnd = FrontEnd::Varactor)
        : m_c(character), m_band(band), m_volumeSteps(volumeSteps), m_frontEnd(frontEnd)
    {
    }
    const RadioCharacter& character() const { return m_c; }
    const BandDesign& band() const { return m_band; }
    int volumeSteps() const { return m_volumeSteps; }

    // Receiver.  A level of nullopt is no signal (generator off).
    static double nominalDeviationKHz(ChannelWidth width);
    double sensitivityDbm(ChannelWidth width) const;
    // Where the front end peaks for a receive local oscillator frequency.
    int bestTuning(double rxOscillatorHz) const;
    double detuneLossDb(int detune) const;
    int rssi(std::optional<double> levelDbm, int detune) const;
    // The level whose RSSI is this reading.
    double levelForRssi(double rssi, int detune) const;
    double quietingDb(std::optional<double> levelDbm, ChannelWidth width, int detune) const;
    // The level that gives this quieting.
    double levelForQuieting(double quietingDb, ChannelWidth width, int detune) const;
    double sinadMeterDb(std::optional<double> levelDbm, double deviationKHz, int toneHz,
                        ChannelWidth width, int detune) const;
    double squelchOpeningDb(int threshold, ChannelWidth width) const;
    double squelchClosingDb(int threshold, ChannelWidth width) const;
    // The mute after a change: it opens at the opening quieting and closes below the
    // closing one.
    bool muteOpen(bool wasOpen, double quietingDb, int threshold, ChannelWidth width) const;
    double audioVpp(int volume, std::optional<double> levelDbm, double deviationKHz, int toneHz,
                    ChannelWidth width, int detune, double supplyVolts) const;

    // Transmitter.
    double quiescentMa(int bias) const;
    double paGain(int bias) const;
    double powerW(int setting, int bias, double txMHz, double supplyVolts) const;
    double transmitCurrentMa(bool paEnabled, int bias, double powerW, double supplyVolts) const;
    double receiveCurrentMa(double audioVpp, double supplyVolts) const;
    double referenceErrorPpm(int coarse, int fine) const;
    double carrierHz(double synthesizerHz, int coarse, int fine) const;
    double balancingSetting(double txMHz) const;
    double deviationKHz(int tcxoMod, int balance, double txMHz, int toneHz, double audioMv,
                        bool throughLimiter) const;
    int batteryReading(double supplyVolts) const;

private:
    RadioCharacter m_c;
    BandDesign m_band;
    int m_volumeSteps;
    FrontEnd m_frontEnd;
};
