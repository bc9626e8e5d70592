/*
 * Turns a radio's calibration memory into the settings its firmware would derive at a given
 * frequency and, through RadioPhysics, into what the bench would measure. The constructor copies
 * one byte per layout field into a name-keyed map, and every query reads fields through value(),
 * which gives 0 for a field the version lacks or the memory was too short to hold. Per-frequency
 * quantities go through interpolated(), which picks a segment from calibrationUnits() and applies
 * gradient(); setting() rounds that to a byte, and the power, balance and front-tuning queries
 * build on it. memoryFromFields() goes the other way, building an item with its trailing sum.
 */
#include "InService.h"

#include "SimRadio.h"
#include "data/FieldMap.h"

#include <algorithm>
#include <cmath>

namespace {
// The returned text becomes part of field names such as C_WideDeviationConst, so it must match the
// layout's spelling; any value that is not Narrow or Medium reads as "Wide".
QString widthName(ChannelWidth width)
{
    switch (width) {
    case ChannelWidth::Narrow:
        return QStringLiteral("Narrow");
    case ChannelWidth::Medium:
        return QStringLiteral("Medium");
    case ChannelWidth::Wide:
        break;
    }
    return QStringLiteral("Wide");
}

// Builds field names such as HighPower and DBHighPowerPA; any value that is not High or Mid reads
// as "Low".
QString levelName(PowerLevel level)
{
    switch (level) {
    case PowerLevel::High:
        return QStringLiteral("High");
    case PowerLevel::Mid:
        return QStringLiteral("Mid");
    case PowerLevel::Low:
        break;
    }
    return QStringLiteral("Low");
}

// Rounds half away from zero, then limits to a byte: 255.6 gives 255, -0.4 gives 0 and -3.7 gives
// 0.
int toByte(double value)
{
    return int(std::clamp(std::lround(value), 0L, 255L));
}

// The 2.5 kHz raster pull is set up between these transmit frequencies (MHz).
constexpr double RasterLowMHz = 136.0;
// The receiver's pull line starts at the local oscillator of RasterLowMHz.
constexpr double RasterReceiveOriginMHz = 114.6;
// The second local oscillator: 21.4 MHz first IF down to 455 kHz.
constexpr double SecondOscillatorMHz = 20.945;
} // namespace

// Fields whose byte offset lies past the end of memory are left out of m_bytes, so field() reports
// nullopt for them and value() reads 0 rather than failing.
InServiceRadio::InServiceRadio(const QByteArray& memory, int calDBVersion,
                               const QString& programBand, const RadioPhysics& physics)
    : m_version(calDBVersion), m_band(programBand), m_physics(physics)
{
    for (const ItemField& f : calibrationItemLayout(calDBVersion)) {
        if (f.byte < memory.size())
            m_bytes.insert(f.name, static_cast<unsigned char>(memory.at(f.byte)));
    }
}

InServiceRadio::InServiceRadio(const SimRadio& radio)
    : InServiceRadio(radio.calibrationMemory(), calDBVersionNumber(radio.config().calDBVersion),
                     radio.config().programBand(), radio.physics())
{
}

// The size is one past the highest byte offset in the layout, and fields not in the map stay 0.
// The sum of every non-checksum byte is written big-endian into the last two bytes, so the
// layout's final two bytes are taken to be the checksum.
QByteArray InServiceRadio::memoryFromFields(const QMap<QString, int>& fields, int calDBVersion)
{
    const QList<ItemField> layout = calibrationItemLayout(calDBVersion);
    int size = 0;
    for (const ItemField& f : layout)
        size = std::max(size, f.byte + 1);
    QByteArray bytes(size, '\0');
    quint32 sum = 0;
    for (const ItemField& f : layout) {
        if (f.name.endsWith(QLatin1String("Checksum")))
            continue;
        // Masking stores only the low byte: a value of 0x1FF stores 0xFF and adds 255 to the sum.
        const int v = fields.value(f.name, 0) & 0xFF;
        bytes[f.byte] = char(v);
        sum += quint32(v);
    }
    // A sum of 258 gives 0x01 then 0x02; a sum above 65535 keeps only its low 16 bits.
    bytes[size - 2] = char((sum >> 8) & 0xFF);
    bytes[size - 1] = char(sum & 0xFF);
    return bytes;
}

// nullopt tells a field this version lacks apart from one that holds 0.
std::optional<int> InServiceRadio::field(const QString& name) const
{
    const auto it = m_bytes.constFind(name);
    if (it == m_bytes.constEnd())
        return std::nullopt;
    return *it;
}

// Two bytes read as two's complement: M1 0xFF and M2 0xF0 give 65520, so -16, meaning -16/256
// steps per MHz.
int InServiceRadio::gradient(const QString& name) const
{
    const int g = value(QStringLiteral("M1_") + name) * 256 + value(QStringLiteral("M2_") + name);
    return g > 32767 ? g - 65536 : g;
}

// 1 MHz is 800 units, so 120000 units is 150 MHz.
double InServiceRadio::calibrationMHz(int n) const
{
    return calibrationUnits(n) * 0.00125;
}

// Three bytes big-endian: 0x01, 0xD4, 0xC0 give 65536 + 54272 + 192 = 120000 units.
int InServiceRadio::calibrationUnits(int n) const
{
    const QString i = QString::number(n);
    return value(QStringLiteral("M1_CalibFreq") + i) * 65536 +
           value(QStringLiteral("M2_CalibFreq") + i) * 256 +
           value(QStringLiteral("M3_CalibFreq") + i);
}

double InServiceRadio::interpolated(const QString& quantity, double mhz) const
{
    // The firmware finds the segment in whole 1.25 kHz units, as it holds frequencies.
    const long units = std::lround(mhz * 800);
    // n ends as the highest i in 1..3 whose Fi is at or below f, otherwise 0, so a frequency below
    // F0 extrapolates segment 0 downward. With F0..F3 at 136, 150, 160 and 174 MHz, f = 155 MHz
    // picks n = 1.
    int n = 0;
    for (int i = 1; i < 4; ++i) {
        if (units >= calibrationUnits(i))
            n = i;
    }
    const QString segment = quantity + QString::number(n);
    double constant = value(QStringLiteral("C_") + segment);
    // The case-sensitive compare means only a band of exactly "B" loses the 5; only the constant
    // moves, not the gradient or Fn.
    if (quantity == QLatin1String("TestFreq") && m_band == QLatin1String("B"))
        constant -= 5;
    // With C_HighPower1 = 120, gradient 512 and F1 = 150 MHz, f = 155 MHz gives 120 + 512 * 5 /
    // 256 = 130.
    return constant + gradient(segment) * (mhz - calibrationMHz(n)) / 256.0;
}

int InServiceRadio::setting(const QString& quantity, double mhz) const
{
    return toByte(interpolated(quantity, mhz));
}

int InServiceRadio::powerSetting(PowerLevel level, double txMHz) const
{
    return setting(levelName(level) + QStringLiteral("Power"), txMHz);
}

// A single byte per level with no frequency dependence.
int InServiceRadio::gateBias(PowerLevel level) const
{
    return value(QStringLiteral("DB%1PowerPA").arg(levelName(level)));
}

double InServiceRadio::powerW(PowerLevel level, double txMHz, double supplyVolts) const
{
    return m_physics.powerW(powerSetting(level, txMHz), gateBias(level), txMHz, supplyVolts);
}

double InServiceRadio::carrierErrorHz(double txMHz) const
{
    const double hz = txMHz * 1e6;
    return m_physics.carrierHz(hz, value(QStringLiteral("TCXOCoarse")),
                               value(QStringLiteral("TCXOFine"))) -
           hz;
}

// On band B every call applies the raster pull, so choosing raster channels is up to the caller.
// With C = 3 and gradient 128 at 140 MHz, 3 + 128 * 4 / 256 = 5 extra coarse steps.
double InServiceRadio::rasterCarrierOffsetHz(double txMHz) const
{
    if (m_band != QLatin1String("B"))
        return carrierErrorHz(txMHz);
    const double pull =
        value(QStringLiteral("C_TxFrequency25Offset")) +
        gradient(QStringLiteral("TxFrequency25Offset")) * (txMHz - RasterLowMHz) / 256.0;
    const double hz = txMHz * 1e6;
    return m_physics.carrierHz(hz, value(QStringLiteral("TCXOCoarse")) + int(std::lround(pull)),
                               value(QStringLiteral("TCXOFine"))) -
           hz;
}

double InServiceRadio::rasterReceiveOffsetHz(double rxMHz) const
{
    // Outside band B the pull stays 0, so ppm is the reference error alone.
    double pull = 0;
    if (m_band == QLatin1String("B"))
        pull = value(QStringLiteral("C_RxFrequency25Offset")) +
               gradient(QStringLiteral("RxFrequency25Offset")) * (rxMHz - RasterReceiveOriginMHz) /
                   256.0;
    const double ppm =
        m_physics.referenceErrorPpm(value(QStringLiteral("TCXOCoarse")) + int(std::lround(pull)),
                                    value(QStringLiteral("TCXOFine")));
    // The channel heard is the first oscillator plus (below the signal) or minus (above
    // it, band A) the second one and the 455 kHz second IF: each oscillator's error
    // moves it with that sign.
    const double first = rxMHz * 1e6 + m_physics.band().ifOffsetHz;
    const double second = SecondOscillatorMHz * 1e6;
    // The sign of ifOffsetHz picks the mixing sense. At 150 MHz with an offset of -21.4 MHz, the
    // first oscillator is 128.6 MHz and adding 20.945 MHz gives 149.545 MHz, so a 2 ppm error
    // moves the channel heard by about 299 Hz.
    const double oscillatorsHz = m_physics.band().ifOffsetHz < 0 ? first + second : first - second;
    return oscillatorsHz * ppm * 1e-6;
}

int InServiceRadio::balance(double txMHz) const
{
    return setting(QStringLiteral("ModBalance"), txMHz);
}

double InServiceRadio::balanceRatio(double txMHz) const
{
    // 1.0 when the stored balance equals the setting physics considers balanced at txMHz.
    return balance(txMHz) / m_physics.balancingSetting(txMHz);
}

// Unlike interpolated(), this uses a single line from F0 at every frequency, with no segments: C =
// 100 and gradient -256 give 98 at F0 + 2 MHz.
int InServiceRadio::deviationSetting(ChannelWidth width, double txMHz) const
{
    const QString w = widthName(width);
    const double c = value(QStringLiteral("C_%1DeviationConst").arg(w));
    return toByte(c + gradient(QStringLiteral("%1DeviationGradient").arg(w)) *
                          (txMHz - calibrationMHz(0)) / 256.0);
}

double InServiceRadio::maximumDeviationKHz(ChannelWidth width, double txMHz) const
{
    // A voice peak far above the limiter's clipping level.
    const double loud = 10.0 * m_physics.character().txAudioClipMv;
    return m_physics.deviationKHz(deviationSetting(width, txMHz), balance(txMHz), txMHz, 1000, loud,
                                  true);
}

int InServiceRadio::squelchThreshold(ChannelWidth width, bool opening, bool city) const
{
    // Builds names such as OpenNarrowCitySquelchThreshold.
    return value(QStringLiteral("%1%2%3SquelchThreshold")
                     .arg(opening ? QStringLiteral("Open") : QStringLiteral("Closed"),
                          widthName(width),
                          city ? QStringLiteral("City") : QStringLiteral("Country")));
}

double InServiceRadio::squelchOpeningDbm(ChannelWidth width, bool city, double rxMHz) const
{
    // The threshold byte becomes a quieting in dB, and that becomes a signal level given how far
    // the front tuning is off at rxMHz.
    const double q = m_physics.squelchOpeningDb(squelchThreshold(width, true, city), width);
    return m_physics.levelForQuieting(q, width, frontTuningError(rxMHz));
}

double InServiceRadio::squelchClosingDbm(ChannelWidth width, bool city, double rxMHz) const
{
    const double q = m_physics.squelchClosingDb(squelchThreshold(width, false, city), width);
    return m_physics.levelForQuieting(q, width, frontTuningError(rxMHz));
}

int InServiceRadio::frontTuning(double rxMHz) const
{
    return setting(QStringLiteral("TestFreq"), rxMHz);
}

int InServiceRadio::frontTuningError(double rxMHz) const
{
    // The oscillator frequency is rounded to whole Hz; the result is in tuning steps and is
    // positive when the setting lies above the best one.
    const double oscillator = std::round(rxMHz * 1e6 + m_physics.band().ifOffsetHz);
    return frontTuning(rxMHz) - m_physics.bestTuning(oscillator);
}

double InServiceRadio::rssiThresholdDbm(int n, double rxMHz) const
{
    // Any n other than 1 reads the L2 field.
    return m_physics.levelForRssi(
        value(n == 1 ? QStringLiteral("lblL1_RSSI") : QStringLiteral("lblL2_RSSI")),
        frontTuningError(rxMHz));
}

double InServiceRadio::maximumVolume() const
{
    // From version 102 the pot position is stored directly. Older items need the division: with
    // 100 steps, a stored 250 gives 50; otherwise 250 gives 100.
    if (m_version >= 102)
        return value(QStringLiteral("ActualMaxVolume"));
    // Older items keep only the scaled value (5.0 or 2.5 per pot step, at most 255).
    const double factor = m_physics.volumeSteps() == 100 ? 5.0 : 2.5;
    return value(QStringLiteral("CalculatedMaxVolume")) / factor;
}

double InServiceRadio::maximumVolumeVpp(ChannelWidth width) const
{
    // The volume is rounded to a whole pot step before the audio is computed.
    return m_physics.audioVpp(int(std::lround(maximumVolume())), -47.0,
                              RadioPhysics::nominalDeviationKHz(width), 1000, width, 0, 7.5);
}

double InServiceRadio::batteryVolts(const QString& name) const
{
    // With, say, 20 counts per volt, a stored 150 stands for 7.5 V.
    return value(name) / m_physics.character().batteryCountsPerVolt;
}
