/*
 * Turns the technician's bench settings into BenchControls, lists a set of readings as name/value
 * pairs, and computes what every instrument reads for a radio's physics, its test-mode state and
 * the controls. measureBench takes one of two paths. Transmitting, it fills in power, current,
 * carrier and deviation and returns early. Receiving, it fills in RSSI and mute, adds audio and
 * SINAD only when audio reaches the output, and then works out the receive current from that
 * audio. apply checks each value before it writes it, so a rejected setting leaves the controls as
 * they were.
 */
#include "SimBench.h"

#include <algorithm>

namespace {
// Fixed-point text with the given number of decimals, rounded; for example fixed(0.12345, 3) gives
// "0.123".
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// Stores the reason only when the caller passed a pointer and always returns false, so callers can
// write "return fail(...)".
bool fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}
} // namespace

bool RadioTestState::audioOut() const
{
    // ForcedMuted never gives audio; Squelch gives audio only while the squelch is open.
    return audio == AudioGate::ForcedUnmuted || (audio == AudioGate::Squelch && muteOpen);
}

bool BenchControls::apply(const QString& setting, QString* error)
{
    // Without '=', eq is -1 and left(-1) yields the whole text, but the eq < 0 test below rejects
    // it anyway.
    const qsizetype eq = setting.indexOf(QLatin1Char('='));
    const QString name = setting.left(eq).trimmed();
    const QString text = eq < 0 ? QString() : setting.mid(eq + 1).trimmed();
    bool ok = false;
    // An empty value such as "gen_dbm=" does not parse, so it is rejected as not NAME=NUMBER.
    const double value = text.toDouble(&ok);
    if (eq < 0 || !ok)
        return fail(error, QStringLiteral("'%1' is not NAME=NUMBER").arg(setting.trimmed()));
    // Both bounds are inclusive: supply_v=9 is accepted and 9.01 is rejected. Outside the range,
    // fail records the message and the || yields false.
    auto inRange = [&](double low, double high) {
        return (value >= low && value <= high) ||
               fail(error, QStringLiteral("%1 must be %2..%3").arg(name).arg(low).arg(high));
    };
    // The value is parsed before the name is checked, so "foo=x" reports "not NAME=NUMBER" rather
    // than an unknown setting. "gen_on=1.0" parses to 1 and is accepted.
    if (name == QLatin1String("gen_on")) {
        if (value != 0 && value != 1)
            return fail(error, QStringLiteral("gen_on must be 0 or 1"));
        generatorOn = value == 1;
    } else if (name == QLatin1String("gen_dbm")) {
        if (!inRange(-140, 0))
            return false;
        generatorDbm = value;
    } else if (name == QLatin1String("gen_dev_khz")) {
        if (!inRange(0, 10))
            return false;
        generatorDeviationKHz = value;
    } else if (name == QLatin1String("gen_tone_hz")) {
        if (value != 70 && value != 1000 && value != 7000)
            return fail(error, QStringLiteral("gen_tone_hz must be 70, 1000 or 7000"));
        // The conversion is exact, because only 70, 1000 and 7000 get past the check.
        toneHz = int(value);
    } else if (name == QLatin1String("tx_audio_mv")) {
        if (!inRange(0, 1000))
            return false;
        txAudioMv = value;
    } else if (name == QLatin1String("supply_v")) {
        if (!inRange(6, 9))
            return false;
        supplyVolts = value;
    } else {
        return fail(error, QStringLiteral("unknown setting '%1'").arg(name));
    }
    return true;
}

QString BenchControls::settingsHelp()
{
    return QStringLiteral(
        "gen_on=0|1          signal generator output off or on (default 1)\n"
        "gen_dbm=LEVEL       signal generator level, -140..0 dBm (default -100)\n"
        "gen_dev_khz=KHZ     signal generator deviation, 0..10 kHz (default 3.0)\n"
        "gen_tone_hz=HZ      modulating tone 70, 1000 or 7000 Hz, also played into the\n"
        "                    Tx audio input (default 1000)\n"
        "tx_audio_mv=MV      audio level into the Tx audio input, 0..1000 mV rms (default 0)\n"
        "supply_v=VOLTS      supply voltage, 6..9 V (default 7.5)");
}

QList<std::pair<QString, QString>> BenchReadings::lines() const
{
    auto pair = [](const char* name, const QString& value) {
        return std::pair<QString, QString>(QLatin1String(name), value);
    };
    // The order here is the order in which the lines are printed. For example, a carrier of
    // 145500000 Hz prints as 145.500000, and a missing carrier prints as "none".
    return {pair("tx", transmitting ? QStringLiteral("1") : QStringLiteral("0")),
            pair("power_w", fixed(powerW, 3)),
            pair("current_ma", fixed(currentMa, 0)),
            pair("carrier_mhz", carrierHz ? fixed(*carrierHz / 1e6, 6) : QStringLiteral("none")),
            pair("deviation_khz", fixed(deviationKHz, 2)),
            pair("sinad_db", fixed(sinadDb, 1)),
            pair("audio_vpp", fixed(audioVpp, 2)),
            pair("mute", muteOpen ? QStringLiteral("open") : QStringLiteral("closed")),
            pair("rssi", QString::number(rssi)),
            pair("battery", QString::number(battery)),
            pair("gen_mhz", fixed(generatorMHz, 6)),
            pair("gen_on", controls.generatorOn ? QStringLiteral("1") : QStringLiteral("0")),
            pair("gen_dbm", fixed(controls.generatorDbm, 1)),
            pair("gen_dev_khz", fixed(controls.generatorDeviationKHz, 2)),
            pair("gen_tone_hz", QString::number(controls.toneHz)),
            pair("tx_audio_mv", fixed(controls.txAudioMv, 1)),
            pair("supply_v", fixed(controls.supplyVolts, 2))};
}

BenchReadings measureBench(const RadioPhysics& physics, const RadioTestState& state,
                           const BenchControls& controls, double sinadJitter)
{
    BenchReadings r;
    r.controls = controls;
    r.transmitting = state.transmitting;
    // The generator's frequency follows the receive frequency on both paths, including while
    // transmitting.
    r.generatorMHz = state.receiveHz(physics.band()) / 1e6;
    r.battery = physics.batteryReading(controls.supplyVolts);
    const double volts = controls.supplyVolts;
    // This path returns early, so muteOpen stays false, audioVpp and sinadDb stay 0, and rssi is
    // pinned at 20.
    if (state.transmitting) {
        // The receiver is switched off: no RSSI above the floor, mute shut, no audio.
        const double txMHz = state.txSynthesizerHz / 1e6;
        r.rssi = 20;
        // With the PA inhibited, powerW stays 0, and that 0 is what the transmit current is
        // computed from.
        if (state.paEnabled)
            r.powerW = physics.powerW(state.powerSetting, state.gateBias, txMHz, volts);
        r.currentMa = physics.transmitCurrentMa(state.paEnabled, state.gateBias, r.powerW, volts);
        r.carrierHz = physics.carrierHz(state.txSynthesizerHz, state.tcxoCoarse, state.tcxoFine);
        r.deviationKHz =
            physics.deviationKHz(state.tcxoMod, state.vcoBalance, txMHz, controls.toneHz,
                                 controls.txAudioMv, !state.dspInputMuted);
        return r;
    }
    // With the generator off, the level is nullopt, and rssi, audio and SINAD are all computed
    // without a signal.
    const std::optional<double> level =
        controls.generatorOn ? std::optional<double>(controls.generatorDbm) : std::nullopt;
    // The detune is signed; for example, frontTuning 131 against bestTuning 128 gives +3.
    const int detune = state.frontTuning - state.bestTuning;
    r.rssi = physics.rssi(level, detune);
    r.muteOpen = state.muteOpen;
    // At volume 0, or with the audio gated off, audioVpp and sinadDb both stay 0.
    if (state.audioOut() && state.volume > 0) {
        r.audioVpp = physics.audioVpp(state.volume, level, controls.generatorDeviationKHz,
                                      controls.toneHz, state.width, detune, volts);
        r.sinadDb = physics.sinadMeterDb(level, controls.generatorDeviationKHz, controls.toneHz,
                                         state.width, detune);
        // A meter's reading wanders a little around the true SINAD; it never reads below 0.
        if (r.sinadDb > 0)
            r.sinadDb = std::max(0.0, r.sinadDb + sinadJitter * physics.character().sinadNoiseDb);
    }
    // This uses the audioVpp set above, so it must come after the audio block.
    r.currentMa = physics.receiveCurrentMa(r.audioVpp, volts);
    return r;
}
