#pragma once
// The hidden "true" characteristics of one simulated radio: the numbers a real radio
// carries in its parts (PA threshold, crystal offset, VCO gain, receiver sensitivity, ...)
// and that the calibration procedures exist to measure.  Each is drawn from the radio's
// serial number, so that two radios differ while a test can compute every answer; each
// can be overridden by name (SimConfig::setCharacter, kovsim --character) to put an
// answer where a test wants it.  RadioPhysics (SimPhysics.h) says how they act.
//
// Name                     Unit           Drawn from     Meaning
// rssi_per_db              counts/dB      1.2 .. 1.8     slope of the averaged RSSI (63)
// sensitivity_dbm          dBm           -120.5..-117.5  level for 12 dB SINAD, wide channel
// squelch_narrow           step           128 .. 142     squelch threshold (118) that just
// squelch_medium           step           138 .. 152       opens at 12 dB SINAD, per channel
// squelch_wide             step           145 .. 158       width (86, 85, 84); whole steps
// squelch_db_per_step      dB             0.09 .. 0.11   opening SINAD change per step
// squelch_hysteresis_db    dB             1.5 .. 2.5     closing SINAD below the opening one
// pa_threshold             bias step      30 .. 50       gate bias (111) where the PA starts
//                                                          to draw quiescent current
// pa_ma_per_step2          mA/step^2      0.025 .. 0.040 square-law quiescent current
// tx_base_ma               mA             230 .. 280     supply current transmitting, no PA
// rx_base_ma               mA             70 .. 90       supply current receiving, no audio
// power_offset_db          dB            -0.5 .. 0.5     PA gain of this radio against design
// power_tilt_db            dB             0.3 .. 1.0     PA gain drop from band bottom to top
// power_bow_db             dB             0.1 .. 0.3     PA gain sag at the band centre
// tcxo_offset_ppm          ppm           -8 .. 8         reference error at coarse/fine 128
// tcxo_coarse_ppm          ppm/step       0.45 .. 0.60   pull of one coarse step (115)
// tcxo_fine_ppm            ppm/step       0.008 .. 0.012 pull of one fine step (116)
// deviation_khz_per_step   kHz/step       0.023 .. 0.030 peak deviation per TCXO mod step (112)
//                                                          at full limiter output, band bottom
// balance_at_band_bottom   step           100 .. 140     VCO balance (113) that equalises
//                                                          70 Hz and 7 kHz at the band bottom
// vco_gain_tilt            fraction      -0.08 .. 0.08   VCO modulation gain change across
//                                                          the band
// tx_audio_clip_mv         mV rms         90 .. 110      Tx audio level where the limiter clips
// audio_full_vpp           Vpp            17.5 .. 25.0   audio across 16 ohms at full volume
//                                                          pot, nominal deviation, 1 kHz, were
//                                                          the amplifier not to clip first
// battery_counts_per_volt  count/V        29.0 .. 31.0   battery reading (46) per supply volt
//                                                          (the tolerance of its divider)
// front_end_offset         step          -6 .. 6         varactor front end: its peak against
//                                                          the design curve
// rssi_offset              count         -6 .. 6         averaged RSSI (63) against the design
//                                                          (IF gain and detector spread)
// squelch_noise_db         dB rms         0.02 .. 0.05   jitter of the quieting the mute
//                                                          detector sees, from one look to the
//                                                          next; 0 for a steady detector
// sinad_noise_db           dB rms         0.05 .. 0.15   jitter of the SINAD meter's reading
//                                                          (a property of the bench's meter
//                                                          as this radio's audio drives it);
//                                                          0 for a steady meter
//
// The jitters are deterministic: sample n of a radio is drawn from its serial number and
// n (jitter()), so that a run of a test repeats exactly; they are never larger than three
// times their rms value.

#include <QList>
#include <QString>
#include <optional>

struct RadioCharacter {
    double rssiPerDb = 1.5;
    double sensitivityDbm = -119.0;
    double squelchNarrow = 135;
    double squelchMedium = 145;
    double squelchWide = 151;
    double squelchDbPerStep = 0.1;
    double squelchHysteresisDb = 2.0;
    double paThreshold = 40;
    double paMaPerStep2 = 0.03;
    double txBaseMa = 255;
    double rxBaseMa = 80;
    double powerOffsetDb = 0;
    double powerTiltDb = 0.6;
    double powerBowDb = 0.2;
    double tcxoOffsetPpm = 0;
    double tcxoCoarsePpm = 0.5;
    double tcxoFinePpm = 0.01;
    double deviationKHzPerStep = 0.026;
    double balanceAtBandBottom = 120;
    double vcoGainTilt = 0;
    double txAudioClipMv = 100;
    double audioFullVpp = 21.0;
    double batteryCountsPerVolt = 30;
    double frontEndOffset = 0;
    double rssiOffset = 0;
    double squelchNoiseDb = 0;
    double sinadNoiseDb = 0;

    // The characteristics of the radio with this 24-bit serial value (10000000 + serial
    // is the serial number it reports).
    static RadioCharacter forSerial(quint32 serial);
    // Sample n of a jitter of the radio with this serial value: normally distributed with
    // rms 1, limited to +-3; stream tells the jitters of one radio apart.
    static double jitter(quint32 serial, int stream, quint64 sample);

    // One characteristic by its name; false for an unknown name.
    bool set(const QString& name, double value);
    std::optional<double> get(const QString& name) const;

    struct Entry {
        const char* name;
        double RadioCharacter::*member;
        double low;
        double high;
        bool wholeSteps;
        const char* unit;
    };
    static const QList<Entry>& entries();
    // One line per characteristic: name, unit and range, for --help.
    static QString help();
};
