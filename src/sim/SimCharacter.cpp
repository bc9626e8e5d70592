/*
 * Draws each simulated radio's hidden characteristics from its serial value alone. Each entry of
 * one table is given a salt from its position. The serial and salt are hashed into a uniform
 * number, and that number is scaled into the entry's range. forSerial, set, get and help all walk
 * the same table, so the table's order fixes both the draw and the help listing. jitter hashes the
 * serial with a stream and a sample number into one bounded normal value, so repeated runs give
 * the same noise.
 */
#include "SimCharacter.h"

#include <algorithm>
#include <cmath>

namespace {
// A well-mixed 64-bit hash (splitmix64): the same serial gives the same radio on every
// machine, and neighbouring serials give unrelated radios.
quint64 mix(quint64 x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Uniform in [0, 1) for one characteristic (salt) of one radio.
double uniform(quint32 serial, int salt)
{
    // Only the low 24 bits of the serial and the low 8 bits of the salt reach the hash. Serials
    // that differ only above bit 23 therefore give the same radio.
    const quint64 h = mix((quint64(serial & 0xFFFFFF) << 8) | quint64(salt & 0xFF));
    // h >> 11 keeps 53 bits, so the result is always below 1.
    return double(h >> 11) * (1.0 / 9007199254740992.0); // 2^-53
}
} // namespace

const QList<RadioCharacter::Entry>& RadioCharacter::entries()
{
    using R = RadioCharacter;
    // Built once, on the first call. An entry's place in the list is its salt, and that salt is
    // what its draw depends on.
    static const QList<Entry> table = {
        {"rssi_per_db", &R::rssiPerDb, 1.2, 1.8, false, "counts/dB"},
        {"sensitivity_dbm", &R::sensitivityDbm, -120.5, -117.5, false, "dBm"},
        {"squelch_narrow", &R::squelchNarrow, 128, 142, true, "step"},
        {"squelch_medium", &R::squelchMedium, 138, 152, true, "step"},
        {"squelch_wide", &R::squelchWide, 145, 158, true, "step"},
        {"squelch_db_per_step", &R::squelchDbPerStep, 0.09, 0.11, false, "dB"},
        {"squelch_hysteresis_db", &R::squelchHysteresisDb, 1.5, 2.5, false, "dB"},
        {"pa_threshold", &R::paThreshold, 30, 50, false, "bias step"},
        {"pa_ma_per_step2", &R::paMaPerStep2, 0.025, 0.040, false, "mA/step^2"},
        {"tx_base_ma", &R::txBaseMa, 230, 280, false, "mA"},
        {"rx_base_ma", &R::rxBaseMa, 70, 90, false, "mA"},
        {"power_offset_db", &R::powerOffsetDb, -0.5, 0.5, false, "dB"},
        {"power_tilt_db", &R::powerTiltDb, 0.3, 1.0, false, "dB"},
        {"power_bow_db", &R::powerBowDb, 0.1, 0.3, false, "dB"},
        {"tcxo_offset_ppm", &R::tcxoOffsetPpm, -8, 8, false, "ppm"},
        {"tcxo_coarse_ppm", &R::tcxoCoarsePpm, 0.45, 0.60, false, "ppm/step"},
        {"tcxo_fine_ppm", &R::tcxoFinePpm, 0.008, 0.012, false, "ppm/step"},
        {"deviation_khz_per_step", &R::deviationKHzPerStep, 0.023, 0.030, false, "kHz/step"},
        {"balance_at_band_bottom", &R::balanceAtBandBottom, 100, 140, false, "step"},
        {"vco_gain_tilt", &R::vcoGainTilt, -0.08, 0.08, false, "fraction"},
        {"tx_audio_clip_mv", &R::txAudioClipMv, 90, 110, false, "mV rms"},
        {"audio_full_vpp", &R::audioFullVpp, 17.5, 25.0, false, "Vpp"},
        {"battery_counts_per_volt", &R::batteryCountsPerVolt, 29.0, 31.0, false, "count/V"},
        {"front_end_offset", &R::frontEndOffset, -6, 6, false, "step"},
        // Appended last, so that the radios drawn before they existed keep every other
        // characteristic.
        {"rssi_offset", &R::rssiOffset, -6, 6, false, "count"},
        {"squelch_noise_db", &R::squelchNoiseDb, 0.02, 0.05, false, "dB rms"},
        {"sinad_noise_db", &R::sinadNoiseDb, 0.05, 0.15, false, "dB rms"},
    };
    return table;
}

RadioCharacter RadioCharacter::forSerial(quint32 serial)
{
    RadioCharacter c;
    int salt = 0;
    for (const Entry& e : entries()) {
        // Salts start at 1 for the first entry. For example, pa_threshold 30..50 with a uniform of
        // 0.25 gives 35.
        double v = e.low + (e.high - e.low) * uniform(serial, ++salt);
        if (e.wholeSteps)
            v = std::floor(v + 0.5);
        c.*(e.member) = v;
    }
    return c;
}

double RadioCharacter::jitter(quint32 serial, int stream, quint64 sample)
{
    // Box-Muller from two uniforms of this sample; the salt keeps the jitter streams apart
    // from the characteristics above.
    const quint64 seed = mix((quint64(serial & 0xFFFFFF) << 8) | quint64(0x80 | (stream & 0x7F)));
    const quint64 a = mix(seed ^ mix(sample));
    const quint64 b = mix(a);
    // The +0.5 keeps u1 above 0, so the log stays finite.
    const double u1 = (double(a >> 11) + 0.5) * (1.0 / 9007199254740992.0);
    const double u2 = double(b >> 11) * (1.0 / 9007199254740992.0);
    const double normal = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2);
    return std::clamp(normal, -3.0, 3.0);
}

bool RadioCharacter::set(const QString& name, double value)
{
    for (const Entry& e : entries()) {
        if (name == QLatin1String(e.name)) {
            // No range check and no rounding to whole steps, so an override can put a value
            // outside the drawn range.
            this->*(e.member) = value;
            return true;
        }
    }
    return false;
}

std::optional<double> RadioCharacter::get(const QString& name) const
{
    for (const Entry& e : entries()) {
        if (name == QLatin1String(e.name))
            return this->*(e.member);
    }
    return std::nullopt;
}

QString RadioCharacter::help()
{
    QString out;
    for (const Entry& e : entries()) {
        const QString range = e.low == e.high ? QString::number(e.low)
                                              : QStringLiteral("%1 .. %2").arg(e.low).arg(e.high);
        // The negative field widths left-align the name in 24 columns and the unit in 10.
        out += QStringLiteral("%1 %2 %3\n")
                   .arg(QLatin1String(e.name), -24)
                   .arg(QLatin1String(e.unit), -10)
                   .arg(range);
    }
    // Drops the final newline so the text ends on the last entry.
    out.chop(1);
    return out;
}
