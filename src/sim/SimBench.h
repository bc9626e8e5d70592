#pragma once
// The simulated test bench around a simulated radio: the controls a technician sets (RF
// signal generator, audio generator into the test unit's Tx audio input, adjustable
// supply), the radio's test-mode state that the instruments see, and what each instrument
// reads (RF power meter, supply current meter, frequency counter, deviation meter, SINAD
// meter, audio voltmeter across the 16 ohm load, and the radio's own RSSI, mute status and
// battery reading).  The relations are those of RadioPhysics (SimPhysics.h).

#include "SimPhysics.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

// Who decides whether the received audio reaches the speaker output: the squelch (24, the
// power-on state), or the forced mute (20) and unmute (21) of test mode.
enum class AudioGate { Squelch, ForcedMuted, ForcedUnmuted };

struct BenchControls {
    // The RF signal generator on the radio's antenna socket.  Its frequency follows the
    // radio's receive frequency: the technician tunes it to each test frequency.
    bool generatorOn = true;
    double generatorDbm = -100.0;       // -140 .. 0 dBm
    double generatorDeviationKHz = 3.0; // 0 .. 10 kHz peak
    int toneHz = 1000;                  // 70, 1000 or 7000 Hz
    // The audio generator into the test unit's Tx audio input; it plays the same tone.
    double txAudioMv = 0.0;   // 0 .. 1000 mV rms
    double supplyVolts = 7.5; // 6 .. 9 V

    bool operator==(const BenchControls&) const = default;
    // Applies one "name=value" setting (gen_on, gen_dbm, gen_dev_khz, gen_tone_hz,
    // tx_audio_mv, supply_v); false with a reason when the name or the value is not valid.
    bool apply(const QString& setting, QString* error = nullptr);
    static QString settingsHelp();
};

// What test mode has set in the radio; the power-on state is the default.
struct RadioTestState {
    bool transmitting = false;               // 33 transmit, 32 receive
    bool paEnabled = true;                   // 31 enable, 30 inhibit
    int powerSetting = 0;                    // 114
    int gateBias = 0;                        // 111
    double txSynthesizerHz = 0;              // 101: ttttt x 6250 Hz
    double rxOscillatorHz = 0;               // 101: rrrrr x 6250 Hz
    int tcxoCoarse = 128;                    // 115
    int tcxoFine = 128;                      // 116
    int vcoBalance = 128;                    // 113
    int tcxoMod = 128;                       // 112
    int volume = 0;                          // 110
    int squelch = 0;                         // 118
    ChannelWidth width = ChannelWidth::Wide; // 84 wide, 85 medium, 86 narrow
    AudioGate audio = AudioGate::Squelch;    // 20, 21, 24
    bool dspInputMuted = false;              // 22 mute, 23 unmute
    int frontTuning = 128;                   // 117
    int bestTuning = 128;                    // where the front end peaks for the receive frequency
    bool citySquelch = false;                // 88 city, 89 country
    bool muteOpen = false;                   // the squelch's state (with its hysteresis)

    // The frequency the receiver listens on: local oscillator minus the band's IF offset.
    double receiveHz(const BandDesign& band) const { return rxOscillatorHz - band.ifOffsetHz; }
    bool audioOut() const;
};

struct BenchReadings {
    bool transmitting = false;
    double powerW = 0;               // RF power meter
    double currentMa = 0;            // DC current meter in the supply
    std::optional<double> carrierHz; // frequency counter; nullopt: no signal
    double deviationKHz = 0;         // deviation meter, peak
    double sinadDb = 0;              // SINAD meter on the receiver's audio
    double audioVpp = 0;             // voltmeter / oscilloscope across the 16 ohm load
    bool muteOpen = false;           // the radio's mute (25)
    int rssi = 0;                    // the radio's averaged RSSI (63)
    int battery = 0;                 // the radio's battery reading (46)
    double generatorMHz = 0;         // where the signal generator is tuned
    BenchControls controls;

    bool operator==(const BenchReadings&) const = default;
    // The readings as kovsim --bench prints them: power_w, current_ma, carrier_mhz ("none"
    // when not transmitting), deviation_khz, sinad_db, audio_vpp, mute (open, closed), rssi,
    // battery, tx (0, 1), gen_mhz and the controls.
    QList<std::pair<QString, QString>> lines() const;
};

// What the instruments read for this radio, state and bench.  sinadJitter: the SINAD
// meter's jitter for this reading, in units of the radio's sinad_noise_db (a sample of
// RadioCharacter::jitter); 0 reads the meter without it.
BenchReadings measureBench(const RadioPhysics& physics, const RadioTestState& state,
                           const BenchControls& controls, double sinadJitter = 0.0);
