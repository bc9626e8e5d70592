/*
 * Simulates a radio at the far end of a serial link, with faults that can be switched on.
 * receive() takes bytes one at a time, follows the attention, test and programming modes, collects
 * CR-terminated lines for handleTestLine or handleProgLine, and output() applies the silent and
 * garbled faults to the whole answer. Each test command changes m_state and is followed by
 * settleMute, which draws new squelch jitter and updates the mute with hysteresis. Readings come
 * from a RadioPhysics that physics() rebuilds on each call, and defaultCalibration builds the
 * factory calibration item by searching settings on a nominal radio.
 */
#include "SimRadio.h"

#include "InService.h"
#include "data/FieldMap.h"
#include "data/LowLevelExpansion.h"
#include "data/RadioIdentity.h"
#include "data/RecordLines.h"
#include "data/clsItem.h"
#include "link/TestCommandCatalogue.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {
// The streams of the radio's jitters (RadioCharacter::jitter).
enum JitterStream { SquelchJitter = 1, SinadJitter = 2 };

// The band design of the radio-type byte's band: A..K.
QChar designLetter(const SimConfig& config)
{
    // The low nibble 1..11 selects A..K; 0 is clamped to A and 12..15 to K, so 0x48 gives H.
    const unsigned char type = config.radioTypeByte();
    return QLatin1Char(char('A' + qBound(0, (type & 0x0F) - 1, 10)));
}

// Radios from serial number 14018295 on have the 200-step volume pot.
int volumeStepsOf(const SimConfig& config)
{
    return config.serialNumber() < 14018295L ? 100 : 200;
}

// The five test frequencies (MHz) of a band the program works with: 100 kHz inside each
// edge and evenly between; the low and high splits of band H ("Y", "Z") have their own
// edges.
std::array<double, 5> testFrequencies(const QString& programBand, const BandDesign& design)
{
    // Example for band H (400..470 MHz): 400.1, 417.55, 435.0, 452.45 and 469.9 MHz, while split Y
    // runs 400.1..439.9 in steps of 9.95 MHz; rounding to 1/800 MHz puts each point on the 1.25
    // kHz raster of the stored frequencies.
    double bottom = design.bottomMHz;
    double top = design.topMHz;
    if (programBand == QLatin1String("Y"))
        top = 440;
    else if (programBand == QLatin1String("Z"))
        bottom = 440;
    std::array<double, 5> f{};
    for (int k = 0; k < 5; ++k)
        f[k] = std::round((bottom + 0.1 + k * (top - bottom - 0.2) / 4) * 800) / 800;
    return f;
}
} // namespace

unsigned char SimConfig::radioTypeByte() const
{
    if (typeByte)
        return static_cast<unsigned char>(*typeByte);
    // Band letter to low nibble: A is 1 and K is 11; empty or out-of-range text falls back to 8,
    // band H.
    int low = band.isEmpty() ? 8 : band.at(0).toUpper().toLatin1() - 64;
    if (low < 1 || low > 11)
        low = 8;
    static const char variants[] = "ABCD02345EFGHZL";
    const char* pos =
        variant.isEmpty() ? nullptr : std::strchr(variants, variant.at(0).toUpper().toLatin1());
    // The variant's position in the table becomes the high nibble; no variant, or one not in the
    // table, gives 4, the same as "0", so band H with variant 0 makes 0x48.
    const int high = pos ? int(pos - variants) : 4;
    return static_cast<unsigned char>((high << 4) | low);
}

bool SimConfig::addFault(const QString& fault, QString* error)
{
    // Each fault is a kind plus colon-separated arguments whose count must match the kind, so a
    // CODE that itself contains a colon is rejected; a later fault of the same kind replaces the
    // earlier value, and error replies are keyed by CMD.
    const QStringList parts = fault.split(QLatin1Char(':'));
    const QString kind = parts.value(0).toLower();
    if (kind == QLatin1String("silent") && parts.size() == 1)
        silent = true;
    else if (kind == QLatin1String("garbled") && parts.size() == 1)
        garbled = true;
    else if (kind == QLatin1String("lonecr-c01") && parts.size() == 1)
        loneCrC01 = true;
    else if (kind == QLatin1String("drop") && parts.size() == 2 && parts[1].toInt() >= 0)
        dropAfterLines = parts[1].toInt();
    else if (kind == QLatin1String("lose") && parts.size() == 2 && parts[1].toInt() > 0)
        loseLine = parts[1].toInt();
    else if (kind == QLatin1String("error") && parts.size() == 3 &&
             parts[2].startsWith(QLatin1Char('{')))
        errorReplies.insert(parts[1], parts[2]);
    else if (kind == QLatin1String("errorat") && parts.size() == 3 && parts[1].toInt() > 0 &&
             parts[2].startsWith(QLatin1Char('{'))) {
        errorLine = parts[1].toInt();
        errorLineCode = parts[2];
    } else if (kind == QLatin1String("stall") && parts.size() == 2 && parts[1].toInt() >= 0)
        stallAfterRecordLines = parts[1].toInt();
    else if (kind == QLatin1String("badline") && parts.size() == 2 && parts[1].toInt() > 0)
        corruptLine = parts[1].toInt();
    else if (kind == QLatin1String("nonhex") && parts.size() == 2 &&
             parts[1].toInt(nullptr, 16) >= 0 && parts[1].size() == 2)
        nonHexItem = parts[1].toInt(nullptr, 16);
    else if (kind == QLatin1String("badsum") && parts.size() == 1)
        wrongSum = true;
    else if (kind == QLatin1String("forget") && parts.size() == 1)
        forgetWrites = true;
    else if (kind == QLatin1String("unreadable") && parts.size() == 1)
        unreadable = true;
    else {
        if (error)
            *error = QStringLiteral("unknown fault '%1'").arg(fault);
        return false;
    }
    return true;
}

QString SimConfig::faultHelp()
{
    return QStringLiteral(
        "silent          never answer anything\n"
        "garbled         answer every command with garbage characters\n"
        "lonecr-c01      in test mode, answer a lone CR with {C01} and no prompt\n"
        "drop:N          stop answering after N command lines (a link that drops)\n"
        "lose:N          lose the N-th command line: not carried out, not answered\n"
        "error:CMD:CODE  answer CMD (a test command number, ^ for the attention\n"
        "                handshake, # for the entry to programming mode) with the error\n"
        "                reply CODE, e.g. error:^:{X37} or error:#:{X31}\n"
        "errorat:N:CODE  answer the N-th command line (and only it) with the error reply\n"
        "                CODE, without carrying it out\n"
        "stall:N         in programming mode, go quiet after sending N record lines\n"
        "badline:K       send the K-th line of the calibration item with a wrong check byte\n"
        "nonhex:II       send the first line of item II (hex, e.g. 00 or 2C) with a \"-\"\n"
        "                among its digits\n"
        "badsum          send the calibration item with a wrong 16-bit sum\n"
        "forget          acknowledge record writes without storing them\n"
        "unreadable      refuse to send the calibration item until it has been written");
}

bool SimConfig::setCharacter(const QString& assignment, QString* error)
{
    // Splits at the first '='; the throwaway RadioCharacter only checks that the name exists and
    // accepts the value, and the SimRadio constructor later applies the stored pairs over the
    // serial number's characteristics. A repeated name replaces its earlier value.
    const qsizetype eq = assignment.indexOf(QLatin1Char('='));
    const QString name = assignment.left(eq).trimmed();
    bool ok = false;
    const double value = assignment.mid(eq + 1).trimmed().toDouble(&ok);
    RadioCharacter probe;
    if (eq < 0 || !ok || !probe.set(name, value)) {
        if (error)
            *error = QStringLiteral("unknown characteristic or bad value '%1'").arg(assignment);
        return false;
    }
    character.insert(name, value);
    return true;
}

QString SimConfig::programBand() const
{
    const RadioType type = decodeRadioTypeByte(radioTypeByte());
    bool ok = false;
    // The minor hardware version is the last two hex digits of hardwareVersion; text that does not
    // parse counts as 0.
    const int minor = hardwareVersion.right(2).toInt(&ok, 16);
    return refineBand(type.band, type.variant, ok ? minor : 0);
}

SimRadio::SimRadio(SimConfig config) : m_config(std::move(config))
{
    // Order matters: physics() needs m_character and m_design, so the synthesizer, best tuning and
    // mute are set only once both exist, and the configured overrides replace the serial number's
    // values one by one.
    if (m_config.startInTestMode)
        m_mode = Mode::Test;
    m_calibration = defaultCalibration(m_config);
    m_character = RadioCharacter::forSerial(m_config.serial);
    for (auto it = m_config.character.cbegin(); it != m_config.character.cend(); ++it)
        m_character.set(it.key(), it.value());
    m_design = BandDesign::forLetter(designLetter(m_config));
    // At power-on the synthesizer sits 100 kHz inside the bottom of the band.
    m_state.txSynthesizerHz = (m_design.bottomMHz + 0.1) * 1e6;
    m_state.rxOscillatorHz = m_state.txSynthesizerHz + m_design.ifOffsetHz;
    // Only the varactor front end gets its peak here; with the sawtooth front end the best tuning
    // keeps its initial value until command 101 sets the synthesizer.
    if (m_config.frontEnd == FrontEnd::Varactor)
        m_state.bestTuning = physics().bestTuning(m_state.rxOscillatorHz);
    m_bench.supplyVolts = m_config.supplyVolts;
    settleMute();
}

RadioPhysics SimRadio::physics() const
{
    // Built anew on each call, so readings always use the current character, design and volume
    // pot.
    return RadioPhysics(m_character, m_design, volumeSteps(), m_config.frontEnd);
}

int SimRadio::volumeSteps() const
{
    return volumeStepsOf(m_config);
}

void SimRadio::setBenchControls(const BenchControls& controls)
{
    // A new generator level or supply can open or close the mute, so it is settled at once.
    m_bench = controls;
    settleMute();
}

BenchReadings SimRadio::readings() const
{
    // The SINAD jitter is drawn for the current sample count, which this method does not advance;
    // sampleReadings advances it first to get a new draw.
    return measureBench(physics(), m_state, m_bench,
                        RadioCharacter::jitter(m_config.serial, SinadJitter, m_samples));
}

BenchReadings SimRadio::sampleReadings()
{
    ++m_samples;
    return readings();
}

void SimRadio::settleMute()
{
    // The count advances first so that every settle draws a new squelch jitter; readings() uses
    // the same count, so settling also moves the SINAD jitter on.
    ++m_samples;
    if (m_state.transmitting) {
        m_state.muteOpen = false;
        return;
    }
    const RadioPhysics p = physics();
    const std::optional<double> level =
        m_bench.generatorOn ? std::optional<double>(m_bench.generatorDbm) : std::nullopt;
    // The detector sees the quieting for the current detune plus jitter scaled by squelchNoiseDb,
    // and muteOpen compares it with the opening or closing point chosen by the previous state.
    const double q = p.quietingDb(level, m_state.width, m_state.frontTuning - m_state.bestTuning) +
                     m_character.squelchNoiseDb *
                         RadioCharacter::jitter(m_config.serial, SquelchJitter, m_samples);
    m_state.muteOpen = p.muteOpen(m_state.muteOpen, q, m_state.squelch, m_state.width);
}

int SimRadio::storedByte(const char* field, int absent) const
{
    // Reads the field through an in-service view of the current calibration item; absent is
    // returned when the field yields no value.
    return InServiceRadio(*this).field(QLatin1String(field)).value_or(absent);
}

void SimRadio::transmitAtCalibratedPower(int command)
{
    const InServiceRadio radio(*this);
    const double mhz = m_state.txSynthesizerHz / 1e6;
    // Command 34 picks low power, 135 mid power and every other command high power; 36 and 137
    // then replace the setting with 255 and 0 but keep the high-power bias. Transmitting itself is
    // switched by command 33.
    PowerLevel level = PowerLevel::High;
    if (command == 34)
        level = PowerLevel::Low;
    else if (command == 135)
        level = PowerLevel::Mid;
    m_state.gateBias = radio.gateBias(level);
    m_state.powerSetting = radio.powerSetting(level, mhz);
    if (command == 36)
        m_state.powerSetting = 255;
    else if (command == 137)
        m_state.powerSetting = 0;
}

QByteArray SimRadio::synthesizer(const QString& param)
{
    // "ttttt T rrrrr R F": transmit and receive synthesizer values in 6.25 kHz steps; the
    // program writes them as real numbers ("66848" or "66848.8").
    const QStringList fields = param.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool txOk = false;
    bool rxOk = false;
    const double tx = fields.value(0).toDouble(&txOk);
    const double rx = fields.value(2).toDouble(&rxOk);
    // Only fields 0 and 2 are used; fewer than three fields, or unparsable or negative values,
    // give {C02}.
    if (fields.size() < 3 || !txOk || !rxOk || tx < 0 || rx < 0)
        return errorReply("{C02}");
    // Example: 66848 steps of 6250 Hz is 417.8 MHz, and 66848.8 gives 417.805 MHz.
    m_state.txSynthesizerHz = std::round(tx * 6250.0);
    m_state.rxOscillatorHz = std::round(rx * 6250.0);
    // The front end peaks where its tuning matches the local oscillator.
    m_state.bestTuning = physics().bestTuning(m_state.rxOscillatorHz);
    return "-";
}

QByteArray SimRadio::defaultCalibration(const QString& calDBVersion)
{
    SimConfig c;
    c.calDBVersion = calDBVersion;
    return defaultCalibration(c);
}

QByteArray SimRadio::defaultCalibration(const SimConfig& config)
{
    const int version = calDBVersionNumber(config.calDBVersion);
    const int size = clsItem::calibrationItemSize(config.calDBVersion);
    // A version whose item size is unknown or zero gets two zero bytes instead of an item.
    if (size <= 0)
        return QByteArray(2, '\0');
    const QString programBand = config.programBand();
    const BandDesign design = BandDesign::forLetter(designLetter(config));
    // The factory calibrates towards the design: a radio of nominal characteristics.
    const RadioPhysics nominal(RadioCharacter{}, design, volumeStepsOf(config));
    const std::array<double, 5> f = testFrequencies(programBand, design);
    QMap<QString, int> fields;
    auto gradient = [&fields](const QString& name, double g) {
        // Stored as a 16-bit two's complement word split into high and low bytes: -300 becomes
        // 65236, that is 254 and 212.
        const long word = (std::lround(g) + 65536) % 65536;
        fields[QStringLiteral("M1_") + name] = int(word / 256);
        fields[QStringLiteral("M2_") + name] = int(word % 256);
    };
    // A straight line between test frequencies: the constant at the lower end of each
    // segment and the gradient in steps per MHz times 256.
    auto line = [&](const QString& quantity, const std::array<int, 5>& at, int held = 0) {
        // Four segments from the first four test frequencies; held is added to the constants only,
        // so the gradients stay those of the unshifted values. Example: settings 100 and 104 over
        // 17.45 MHz give 4 / 17.45 * 256, stored as 59.
        for (int n = 0; n < 4; ++n) {
            fields[QStringLiteral("C_%1%2").arg(quantity).arg(n)] = at[n] + held;
            gradient(quantity + QString::number(n), (at[n + 1] - at[n]) / (f[n + 1] - f[n]) * 256);
        }
    };
    // Only F0..F3 are stored, each as a 24-bit count of 1.25 kHz: 400.1 MHz is 320080, stored as
    // 4, 226 and 80.
    for (int n = 0; n < 4; ++n) {
        const long units = std::lround(f[n] * 800); // 1.25 kHz units
        fields[QStringLiteral("M1_CalibFreq%1").arg(n)] = int(units >> 16);
        fields[QStringLiteral("M2_CalibFreq%1").arg(n)] = int((units >> 8) & 0xFF);
        fields[QStringLiteral("M3_CalibFreq%1").arg(n)] = int(units & 0xFF);
    }

    // PA biases for a 150 mA rise, the lower levels at the usual ratios of the bias.
    const RadioCharacter& c = nominal.character();
    const bool highBand = design.letter == QLatin1Char('J') || design.letter == QLatin1Char('K');
    // A bias of paThreshold + sqrt(150 / paMaPerStep2) draws exactly 150 mA and so gives a PA gain
    // of 1 at high power.
    const int bias = int(std::lround(c.paThreshold + std::sqrt(150.0 / c.paMaPerStep2)));
    // Mid and low power use 90 % and 80 % of that bias, or 95 % and 85 % on bands J and K.
    const std::array<int, 3> biases = {bias, int(std::lround(bias * (highBand ? 0.95 : 0.9))),
                                       int(std::lround(bias * (highBand ? 0.85 : 0.8)))};
    fields[QStringLiteral("DBHighPowerPA")] = biases[0];
    fields[QStringLiteral("DBMidPowerPA")] = biases[1];
    fields[QStringLiteral("DBLowPowerPA")] = biases[2];
    const std::array<double, 3> rated = {design.ratedHighW, design.ratedMidW, design.ratedLowW};
    const char* const levels[] = {"HighPower", "MidPower", "LowPower"};
    for (int l = 0; l < 3; ++l) {
        std::array<int, 5> settings{};
        for (int k = 0; k < 5; ++k) {
            // Every setting is tried at 7.5 V and the one nearest the rated power is kept; on a
            // tie the strict comparison keeps the lower setting.
            double best = 1e300;
            for (int s = 0; s <= 255; ++s) {
                const double error = std::abs(nominal.powerW(s, biases[l], f[k], 7.5) - rated[l]);
                if (error < best) {
                    best = error;
                    settings[k] = s;
                }
            }
        }
        line(QLatin1String(levels[l]), settings);
    }

    // Front end tuning where the design's front end peaks; band B holds it 5 higher.  The
    // fixed front ends of bands J and K ignore it.
    std::array<int, 5> tuning{};
    std::array<int, 5> balance{};
    for (int k = 0; k < 5; ++k) {
        // The front end must peak at the local oscillator of each test frequency, which is that
        // frequency plus the IF offset; fixed front ends get a constant 128.
        tuning[k] =
            design.tunableFrontEnd ? nominal.bestTuning(f[k] * 1e6 + design.ifOffsetHz) : 128;
        balance[k] = int(std::lround(nominal.balancingSetting(f[k])));
    }
    line(QStringLiteral("TestFreq"), tuning, programBand == QLatin1String("B") ? 5 : 0);
    line(QStringLiteral("ModBalance"), balance);

    // Deviation limits: a loud 1 kHz tone deviates 4.75 kHz on a wide channel at F0, half
    // that on a narrow one; the setting falls with frequency as the reference path's
    // deviation rises with it.
    const double perStep =
        nominal.deviationKHz(1, balance[0], f[0], 1000, 10 * c.txAudioClipMv, true);
    const int wide = int(std::lround(4.75 / perStep));
    const std::array<std::pair<const char*, int>, 3> widths = {
        {{"Narrow", int(std::lround(0.5 * wide))},
         {"Medium", int(std::lround(0.8 * wide))},
         {"Wide", wide}}};
    for (const auto& [name, value] : widths) {
        fields[QStringLiteral("C_%1DeviationConst").arg(QLatin1String(name))] = value;
        // Example: Wide 95 with F3 at 452.45 MHz gives -53.75, stored as -54.
        gradient(QStringLiteral("%1DeviationGradient").arg(QLatin1String(name)),
                 -256.0 * value / f[3]);
    }

    fields[QStringLiteral("TCXOCoarse")] = 128;
    fields[QStringLiteral("TCXOFine")] = 128;
    if (programBand == QLatin1String("B")) {
        // The 2.5 kHz raster: the coarse steps that pull 162 MHz up by 2.5 kHz, as the
        // offset procedure scales them over 136..162 MHz and the receiver's oscillator.
        const double d = std::round(2500.0 / (162.0 * c.tcxoCoarsePpm));
        const double ct = std::round(d * 162.0 / 136.0);
        const double cr0 = std::round(d * 140.6 / 114.6);
        const double mr = std::round((d - cr0) / 26.0 * 256.0);
        fields[QStringLiteral("C_TxFrequency25Offset")] = int(ct);
        gradient(QStringLiteral("TxFrequency25Offset"), std::round((d - ct) / 26.0 * 256.0));
        fields[QStringLiteral("C_RxFrequency25Offset")] = int(std::round(cr0 - 21.4 * mr / 256.0));
        gradient(QStringLiteral("RxFrequency25Offset"), mr);
    }

    // Squelch: country thresholds that open at 12 dB SINAD and close 3 dB lower; city
    // thresholds counted from the usual slider minimums.
    const std::array<std::pair<const char*, double>, 3> squelch = {
        {{"Narrow", c.squelchNarrow}, {"Medium", c.squelchMedium}, {"Wide", c.squelchWide}}};
    for (const auto& [name, opening] : squelch) {
        const int open = int(std::lround(opening));
        // The closed threshold sits (3 - hysteresis) / dB-per-step above the open one, so it opens
        // at 9 dB plus the hysteresis and closes at 9 dB, 3 dB below the open threshold's 12 dB.
        const int closed =
            int(std::lround(opening + (3.0 - c.squelchHysteresisDb) / c.squelchDbPerStep));
        const QString w = QLatin1String(name);
        fields[QStringLiteral("Open%1CountrySquelchThreshold").arg(w)] = open;
        fields[QStringLiteral("Closed%1CountrySquelchThreshold").arg(w)] = closed;
        fields[QStringLiteral("Open%1CitySquelchThreshold").arg(w)] = open - 100;
        fields[QStringLiteral("Closed%1CitySquelchThreshold").arg(w)] = closed - 85;
    }

    // Maximum volume: the pot setting for 8 Vpp across 16 ohms; older items keep only the
    // scaled value.
    int volume = 0;
    double nearest = 1e300;
    // Searches every pot position with a -47 dBm, 3 kHz, 1 kHz signal on a wide channel at 7.5 V;
    // on a tie the lower position is kept.
    for (int v = 0; v <= nominal.volumeSteps(); ++v) {
        const double vpp = nominal.audioVpp(v, -47.0, 3.0, 1000, ChannelWidth::Wide, 0, 7.5);
        if (std::abs(vpp - 8.0) < nearest) {
            nearest = std::abs(vpp - 8.0);
            volume = v;
        }
    }
    fields[QStringLiteral("ActualMaxVolume")] = volume;
    fields[QStringLiteral("CalculatedMaxVolume")] =
        std::min(255, int(volume * (nominal.volumeSteps() == 100 ? 5.0 : 2.5)));
    const int lle = lowLevelExpansionThreshold(volume, programBand);
    fields[QStringLiteral("M1_DSP_LLE_Threshold")] = lle / 256;
    fields[QStringLiteral("M2_DSP_LLE_Threshold")] = lle % 256;
    fields[QStringLiteral("txtRSSIThresshold")] = 80;
    // The RSSI references are what a nominal radio with no detune reads at -116 and -88 dBm.
    fields[QStringLiteral("lblL1_RSSI")] = nominal.rssi(-116.0, 0);
    fields[QStringLiteral("lblL2_RSSI")] = nominal.rssi(-88.0, 0);

    // Signalling levels of new radios (16-bit, high byte first).
    const std::array<std::pair<const char*, int>, 8> dsp = {{{"DSPSpeechLevelWithCTCSS", 20400},
                                                             {"DSPSpeechLevelWithDCS", 19320},
                                                             {"DSP_CTCSSLevel", 2800},
                                                             {"DSP_DCSLevel", 3000},
                                                             {"DSPSelcallLevel", 14875},
                                                             {"DSP_DTMFLevel", 15250},
                                                             {"DSP_FFSKLevel", 15800},
                                                             {"DSP_GStarLevel", 15500}}};
    for (const auto& [name, level] : dsp) {
        // High byte, then low byte: 20400 is stored as 79 and 176.
        fields[QStringLiteral("M1_") + QLatin1String(name)] = level / 256;
        fields[QStringLiteral("M2_") + QLatin1String(name)] = level % 256;
    }

    // Battery thresholds at 6.2 (off), 6.7 (receive), 6.5 (transmit) and 7.6 V (full).
    const double counts = c.batteryCountsPerVolt;
    // The thresholds scale with the radio's own battery counts per volt, so they match what
    // command 46 reports.
    fields[QStringLiteral("LowBattOff")] = int(std::lround(6.2 * counts));
    fields[QStringLiteral("LowBattRx")] = int(std::lround(6.7 * counts));
    fields[QStringLiteral("LowBattTx")] = int(std::lround(6.5 * counts));
    fields[QStringLiteral("HighBattRx")] = int(std::lround(7.6 * counts));

    return InServiceRadio::memoryFromFields(fields, version);
}

int SimRadio::tier() const
{
    return decodeModelCode(m_config.modelCode, nullptr).tier;
}

QString SimRadio::identCode() const
{
    const unsigned char type = m_config.radioTypeByte();
    // Uses the same band mapping as designLetter; the variant character comes from the text, not
    // from a type-byte override, and defaults to '0'.
    const QChar band = QLatin1Char(char('A' + qBound(0, (type & 0x0F) - 1, 10)));
    const QChar variant = m_config.variant.isEmpty() ? QLatin1Char('0') : m_config.variant.at(0);
    return QStringLiteral("NR40") + band + m_config.productChar + m_config.modelCode.left(2) +
           variant;
}

QByteArray SimRadio::recordZero() const
{
    QString b;
    // The digit count picks one of three layouts: 48 sends the hardware version alone, 66 puts the
    // firmware version padded or cut to 8 characters before it, and any other count puts the
    // firmware's first four characters before it.
    if (m_config.recordZeroDigits == 48)
        b = m_config.hardwareVersion;
    else if (m_config.recordZeroDigits == 66)
        b = m_config.firmwareVersion.leftJustified(8, QLatin1Char('0')).left(8) + QLatin1Char(',') +
            m_config.hardwareVersion;
    else
        b = m_config.firmwareVersion.left(4) + QLatin1Char(',') + m_config.hardwareVersion;
    const QString c = m_config.dbVersion + QLatin1Char(',') + m_config.calDBVersion;
    return (identCode() + b + c).toLatin1() + QByteArray("\x00\x00", 2);
}

QByteArray SimRadio::itemLines(int itemNumber, const QByteArray& bytes)
{
    QByteArray out;
    const QStringList lines =
        RecordLine::format(itemNumber, QString::fromLatin1(bytes.toHex().toUpper()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The sent-line count runs across items and calls, so a stall can fall in the middle of an
        // item; the partial output then ends without the '>' prompt.
        if (m_config.stallAfterRecordLines >= 0 &&
            m_recordLinesSent >= m_config.stallAfterRecordLines)
            return out; // the link has gone quiet in the middle of the item
        QString line = lines[i];
        const bool calibration =
            itemNumber == CalibrationRecord || itemNumber == CalibrationRecordTier2;
        // corruptLine counts lines of the calibration item from 1; that line's last two hex
        // digits, its check byte, are raised by one modulo 256, so 3F becomes 40 and FF becomes
        // 00.
        if (calibration && i + 1 == m_config.corruptLine)
            line.replace(
                line.size() - 2, 2,
                QStringLiteral("%1")
                    .arg((line.right(2).toInt(nullptr, 16) + 1) & 0xFF, 2, 16, QLatin1Char('0'))
                    .toUpper());
        // Only the first line of the chosen item, and only when it has at least eight characters.
        if (i == 0 && itemNumber == m_config.nonHexItem && line.size() > 7)
            line[7] = QLatin1Char('-'); // a sign where a digit belongs
        out += line.toLatin1() + '\r';
        ++m_recordLinesSent;
    }
    return out + '>';
}

QByteArray SimRadio::handleProgLine(const QByteArray& line)
{
    const bool trunked = tier() == 2;
    // A read is 'r' followed by exactly two hex digits; any other line starting with 'r' falls
    // through to {C01}.
    if (line.startsWith('r') && line.size() == 3) {
        bool ok = false;
        const int item = line.mid(1).toInt(&ok, 16);
        if (!ok)
            return "{C04}>";
        if (item == 0)
            return itemLines(0, recordZero());
        if (item == (trunked ? 0x40 : 0x2A)) {
            QByteArray band;
            band.append(char(m_config.radioTypeByte()));
            band.append(m_config.productChar.toLatin1());
            return itemLines(item, band);
        }
        if (item == (trunked ? 0x3D : 0x27)) {
            // The serial item is the low 24 bits of the serial, high byte first.
            const quint32 v = m_config.serial & 0xFFFFFF;
            QByteArray serial;
            serial.append(char(v >> 16)).append(char((v >> 8) & 0xFF)).append(char(v & 0xFF));
            return itemLines(item, serial);
        }
        if (item == (trunked ? CalibrationRecordTier2 : CalibrationRecord)) {
            // m_writes counts every accepted write, record 0 included, so any write makes the item
            // readable.
            if (m_config.unreadable && m_writes == 0)
                return "{C04}>"; // a memory the radio itself no longer recognises
            QByteArray bytes = m_calibration;
            // Raising the last byte by one gives the item a wrong sum; an empty item is sent
            // unchanged.
            if (m_config.wrongSum && bytes.size() >= 1)
                bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) + 1);
            return itemLines(item, bytes);
        }
        return "{C04}>";
    }
    if (line.startsWith('w')) {
        const QString record = QString::fromLatin1(line.mid(1)).trimmed();
        // A write line must pass the record-line check before anything is parsed; a failure gives
        // {C02}.
        if (!RecordLine::verify(record))
            return "{C02}>";
        const auto p = RecordLine::parse(record);
        if (p->record == 0) {
            ++m_writes;
            return ">";
        }
        if (p->record != (trunked ? CalibrationRecordTier2 : CalibrationRecord))
            return "{C04}>";
        const QByteArray data = QByteArray::fromHex(p->data.toLatin1());
        // Each line's data lands at its sequence number times the line capacity; data running past
        // the item's end gives {C06}, and nothing is written.
        const qsizetype at = qsizetype(p->sequence) * RecordLine::MaxDataBytes;
        if (at + data.size() > m_calibration.size())
            return "{C06}>";
        // Under the forget fault the write is still acknowledged and counted, which also unlocks
        // an unreadable item, but the bytes stay as they were.
        if (!m_config.forgetWrites)
            m_calibration.replace(at, data.size(), data);
        ++m_writes;
        return ">";
    }
    return "{C01}>";
}

int SimRadio::rssi() const
{
    return readings().rssi;
}

QByteArray SimRadio::output(QByteArray bytes) const
{
    if (m_config.silent)
        return {};
    if (m_config.garbled) {
        // Every byte becomes one with the top bit set: '-' (0x2D) becomes 0xBB.
        for (auto& b : bytes)
            b = static_cast<char>(0x80 | ((b * 7) & 0x7F));
    }
    return bytes;
}

QByteArray SimRadio::reply(const QByteArray& data) const
{
    return data + "\r-";
}

QByteArray SimRadio::errorReply(const char* code) const
{
    return QByteArray(code) + "\r-";
}

QByteArray SimRadio::receive(const QByteArray& bytes)
{
    QByteArray out;
    for (char c : bytes) {
        m_received.append(c);
        // Once the drop count is reached, every later byte is recorded but ignored, even '^'.
        if (m_config.dropAfterLines >= 0 && m_lines >= m_config.dropAfterLines)
            continue;
        if (c == '^') {
            // Attention: any mode; the radio answers "v" and waits for a mode character.
            m_line.clear();
            const QString err = m_config.errorReplies.value(QStringLiteral("^"));
            if (!err.isEmpty()) {
                out += err.toLatin1() + ">";
                continue;
            }
            m_mode = Mode::Attention;
            out += "v";
            continue;
        }
        if (m_mode == Mode::Attention) {
            // Only '%' and '#' leave attention, and every other byte there is ignored; a
            // configured '#' error still enters programming mode.
            if (c == '%') {
                m_mode = Mode::Test;
                out += "-";
            } else if (c == '#') {
                m_mode = Mode::Programming;
                const QString err = m_config.errorReplies.value(QStringLiteral("#"));
                out += err.isEmpty() ? QByteArray(">") : err.toLatin1() + ">";
            }
            continue;
        }
        if (c == '\n')
            continue;
        if (c != '\r') {
            m_line.append(c);
            continue;
        }
        const QByteArray line = m_line;
        m_line.clear();
        // Lines are counted from 1 in test and programming mode, empty ones included, and the
        // lose, errorat and drop faults all use this count.
        ++m_lines;
        if (m_lines == m_config.loseLine)
            continue; // lost on the way: the radio never heard it
        // errorat applies only in test mode; in programming mode that line is handled normally.
        if (m_lines == m_config.errorLine && m_mode == Mode::Test) {
            out += m_config.errorLineCode.toLatin1() + "\r-";
            continue;
        }
        // In programming mode empty lines are counted but get no answer.
        if (m_mode == Mode::Test)
            out += handleTestLine(line);
        else if (m_mode == Mode::Programming && !line.isEmpty())
            out += handleProgLine(line);
    }
    return output(out);
}

QByteArray SimRadio::handleTestLine(const QByteArray& line)
{
    // A lone CR gets the prompt, or {C01} with no prompt under the lonecr-c01 fault.
    if (line.isEmpty())
        return m_config.loneCrC01 ? QByteArray("{C01}") : QByteArray("-");

    // "*12" selects channel 12; everything else is "<number>[ <params>]".
    QString number;
    QString param;
    if (line.startsWith('*')) {
        number = QStringLiteral("*");
        param = QString::fromLatin1(line.mid(1));
    } else {
        const qsizetype space = line.indexOf(' ');
        number = QString::fromLatin1(space < 0 ? line : line.left(space));
        param = space < 0 ? QString() : QString::fromLatin1(line.mid(space + 1));
    }
    // Configured error replies are looked up by the command text before the catalogue, so even an
    // unknown command can be given one.
    const QString err = m_config.errorReplies.value(number);
    if (!err.isEmpty())
        return err.toLatin1() + "\r-";

    const TestCommand* command = TestCommandCatalogue::find(number);
    if (!command)
        return errorReply("{C01}");

    int value = 0;
    // Numeric parameters must parse and lie in the kind's range, or the answer is {C02};
    // synthesizer parameters are checked by synthesizer() instead.
    if (command->kind != ParamKind::None && command->kind != ParamKind::SynthFrequency) {
        bool ok = false;
        value = param.trimmed().toInt(&ok);
        const ParamRange r = TestCommandCatalogue::range(command->kind);
        if (!ok || value < r.minimum || value > r.maximum)
            return errorReply("{C02}");
    }

    // Channel selection becomes -1, which testCommand answers with a bare prompt.
    const int n = number == QLatin1String("*") ? -1 : number.toInt();
    const QByteArray answer = testCommand(n, value, param);
    // Every command, queries included, is followed by a settle: command 25 reports the mute as the
    // previous settle left it, so near a boundary the next query may differ.
    settleMute();
    return answer;
}

QByteArray SimRadio::testCommand(int n, int value, const QString& param)
{
    switch (n) {
    case 130: {
        // 'R', the raw type byte and the bandwidth digit '1' or '2'.
        QByteArray data("R");
        data.append(static_cast<char>(m_config.radioTypeByte()));
        data.append(m_config.hardwareBandwidth == 1 ? '1' : '2');
        return reply(data);
    }
    case 133:
        return reply(m_config.hardwareVersion.toLatin1());
    case 131:
        return reply(QStringLiteral("%1")
                         .arg(m_config.serial & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                         .toUpper()
                         .toLatin1());
    case 161:
        return reply(m_config.calDBVersion.toLatin1());
    case 96:
        return reply(m_config.firmwareVersion.toLatin1());
    case 160:
        return reply(m_config.dbVersion.toLatin1());
    case 132:
        return reply(m_config.dspVersion.toLatin1());
    case 63:
        return reply(QByteArray::number(rssi()));
    case 25:
        return reply(m_state.muteOpen ? "1" : "0");
    case 46:
        return reply(QByteArray::number(readings().battery));
    case 47:
        return reply("128");
    case 64:
        // The stored RSSI references, or 60 and 140 when the item has none.
        return reply(QByteArray::number(storedByte("lblL1_RSSI", 60)));
    case 65:
        return reply(QByteArray::number(storedByte("lblL2_RSSI", 140)));
    case 72:
        return reply("1");
    case 14:
    case 17:
        return reply("0");
    case 136:
        return reply(QByteArray::number(m_state.volume));
    case 204:
        return reply("0000");
    case 101:
        return synthesizer(param);
    case 20:
        m_state.audio = AudioGate::ForcedMuted;
        break;
    case 21:
        m_state.audio = AudioGate::ForcedUnmuted;
        break;
    case 24:
    case 26:
        m_state.audio = AudioGate::Squelch;
        break;
    case 22:
        m_state.dspInputMuted = true;
        break;
    case 23:
        m_state.dspInputMuted = false;
        break;
    case 30:
        m_state.paEnabled = false;
        break;
    case 31:
        m_state.paEnabled = true;
        break;
    case 32:
        m_state.transmitting = false;
        break;
    case 33:
        // Keying up closes the mute in the settle that follows.
        m_state.transmitting = true;
        break;
    case 34:
    case 135:
    case 35:
    case 36:
    case 137:
        transmitAtCalibratedPower(n);
        break;
    case 84:
        m_state.width = ChannelWidth::Wide;
        break;
    case 85:
        m_state.width = ChannelWidth::Medium;
        break;
    case 86:
        m_state.width = ChannelWidth::Narrow;
        break;
    case 88:
        m_state.citySquelch = true;
        break;
    case 89:
        m_state.citySquelch = false;
        break;
    case 110:
        // Values arrive already range-checked; a volume beyond the pot's steps is clamped only
        // when audio is computed.
        m_state.volume = value;
        break;
    case 111:
        m_state.gateBias = value;
        break;
    case 112:
        m_state.tcxoMod = value;
        break;
    case 113:
        m_state.vcoBalance = value;
        break;
    case 114:
        m_state.powerSetting = value;
        break;
    case 115:
        m_state.tcxoCoarse = value;
        break;
    case 116:
        m_state.tcxoFine = value;
        break;
    case 117:
        m_state.frontTuning = value;
        break;
    case 118:
        m_state.squelch = value;
        break;
    default:
        break;
    }
    // Setting commands, and numbers with no case of their own, answer a bare prompt.
    return "-";
}
