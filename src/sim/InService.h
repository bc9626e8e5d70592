#pragma once
// A simulated radio in service: what its firmware makes of the calibration memory, and
// so what the bench would measure on a calibrated radio at any frequency.  This is the
// closed loop: calibrate through the procedures, program the radio, and see whether it
// now meets its targets.
//
// How the firmware uses its calibration item (layout from calibrationItemLayout for the
// radio's calibration database version):
//  - Per-frequency quantities (HighPower, MidPower, LowPower, ModBalance, TestFreq) are
//    straight lines between the calibration frequencies F0..F3 (M1_/M2_/M3_CalibFreqN, in
//    1.25 kHz units): at f in segment n (the last Fn at or below f; segment 0 below F0,
//    segment 3 extrapolated above F3) the value is C_n + G_n * (f - Fn) / 256, f in MHz,
//    G_n the signed 16-bit M1_/M2_ gradient in steps per MHz times 256; rounded to the
//    nearest whole step and limited to 0..255.  Band B radios hold C_TestFreqN plus 5.
//  - The power of level L is that setting with the level's gate bias DB<L>PowerPA.
//  - The deviation limit (TCXO mod, 112) of a channel width is C_<W>DeviationConst +
//    G * (f - F0) / 256 with the M1_/M2_<W>DeviationGradient.
//  - The reference oscillator runs at TCXOCoarse / TCXOFine; band B radios add the 2.5 kHz
//    raster pull C_TxFrequency25Offset + G * (f - 136) / 256 coarse steps to it when they
//    transmit on a raster channel.
//  - Receiving on a raster channel, band B radios pull the reference by
//    C_RxFrequency25Offset + G * (f - 114.6) / 256 coarse steps (f the receive frequency;
//    the line starts at the local oscillator of 136 MHz, 114.6 MHz) with the M1_/M2_
//    RxFrequency25Offset gradient.  The receiver converts twice, both oscillators from the
//    reference: the first at f - 21.4 MHz, the second at 20.945 MHz for the 455 kHz second
//    IF, so a pull of e ppm moves the channel received by e * (f - 0.455 MHz).
//  - The mute opens at the quieting of the open threshold and closes below the closing
//    quieting of the closed threshold, country or city, of the selected channel width.

#include "SimPhysics.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

class SimRadio;

enum class PowerLevel { High, Mid, Low };

class InServiceRadio {
public:
    // memory: the calibration item's bytes; calDBVersion as a number (103 for "0103");
    // programBand: the band letter the program used (the +5 of the tuning constants
    // applies to "B" only).
    InServiceRadio(const QByteArray& memory, int calDBVersion, const QString& programBand,
                   const RadioPhysics& physics);
    // The simulated radio as it is programmed now.
    explicit InServiceRadio(const SimRadio& radio);

    // A calibration item of this version holding these fields (the others 0) and its sum.
    static QByteArray memoryFromFields(const QMap<QString, int>& fields, int calDBVersion);

    // One byte of the item by field name; nullopt when this version has no such field.
    std::optional<int> field(const QString& name) const;
    // The signed 16-bit gradient M1_<name> (high byte) / M2_<name> (low byte).
    int gradient(const QString& name) const;
    // Calibration frequency n (0..3) in MHz.
    double calibrationMHz(int n) const;
    // A per-frequency quantity ("HighPower", "MidPower", "LowPower", "ModBalance",
    // "TestFreq") at f: unrounded, and as the firmware uses it.
    double interpolated(const QString& quantity, double mhz) const;
    int setting(const QString& quantity, double mhz) const;

    int powerSetting(PowerLevel level, double txMHz) const;
    int gateBias(PowerLevel level) const;
    double powerW(PowerLevel level, double txMHz, double supplyVolts = 7.5) const;

    // Carrier minus the channel frequency, in Hz; with the 2.5 kHz raster pull of band B.
    double carrierErrorHz(double txMHz) const;
    double rasterCarrierOffsetHz(double txMHz) const;
    // The channel the receiver hears minus rxMHz, in Hz: the reference error and, on band
    // B, the 2.5 kHz raster pull of the receiver.
    double rasterReceiveOffsetHz(double rxMHz) const;

    // VCO balance at f, and the 7 kHz deviation it gives over the 70 Hz one.
    int balance(double txMHz) const;
    double balanceRatio(double txMHz) const;
    // Deviation limit setting of a channel width at f, and the peak deviation of a loud
    // 1 kHz tone (limiter clipping) it gives.
    int deviationSetting(ChannelWidth width, double txMHz) const;
    double maximumDeviationKHz(ChannelWidth width, double txMHz) const;

    // Front tuning setting at a receive frequency (band B's +5 taken off), and how far
    // that is from where the front end peaks.
    int frontTuning(double rxMHz) const;
    int frontTuningError(double rxMHz) const;

    int squelchThreshold(ChannelWidth width, bool opening, bool city) const;
    // Signal levels (dBm) at a receive frequency at which the mute opens and closes again.
    double squelchOpeningDbm(ChannelWidth width, bool city, double rxMHz) const;
    double squelchClosingDbm(ChannelWidth width, bool city, double rxMHz) const;

    // The signal level at a receive frequency at which the RSSI reaches threshold L1
    // (n = 1) or L2 (n = 2).
    double rssiThresholdDbm(int n, double rxMHz) const;
    // Volume pot at full volume, and the audio it gives across 16 ohms for a -47 dBm
    // signal at nominal deviation with a 1 kHz tone.
    double maximumVolume() const;
    double maximumVolumeVpp(ChannelWidth width) const;
    // The supply voltage a battery threshold field stands for.
    double batteryVolts(const QString& name) const;

    const RadioPhysics& physics() const { return m_physics; }

private:
    int value(const QString& name) const { return field(name).value_or(0); }
    // Calibration frequency Fn in 1.25 kHz units.
    int calibrationUnits(int n) const;
    int m_version;
    QString m_band;
    RadioPhysics m_physics;
    QMap<QString, int> m_bytes;
};
