#include "SimRadio.h"

#include "InService.h"
#include "data/FieldMap.h"
#include "data/RadioIdentity.h"
#include "data/RecordLines.h"
#include "data/clsItem.h"
#include "diagnostics/TestCommandCatalogue.h"

#include <cmath>
#include <cstring>

unsigned char SimConfig::radioTypeByte() const
{
    if (typeByte)
        return static_cast<unsigned char>(*typeByte);
    int low = band.isEmpty() ? 8 : band.at(0).toUpper().toLatin1() - 64;
    if (low < 1 || low > 11)
        low = 8;
    static const char variants[] = "ABCD02345EFGHZL";
    const char* pos =
        variant.isEmpty() ? nullptr : std::strchr(variants, variant.at(0).toUpper().toLatin1());
    const int high = pos ? int(pos - variants) : 4;
    return static_cast<unsigned char>((high << 4) | low);
}

bool SimConfig::addFault(const QString& fault, QString* error)
{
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
    const int minor = hardwareVersion.right(2).toInt(&ok, 16);
    return refineBand(type.band, type.variant, ok ? minor : 0);
}

SimRadio::SimRadio(SimConfig config) : m_config(std::move(config))
{
    if (m_config.startInTestMode)
        m_mode = Mode::Test;
    m_calibration = defaultCalibration(m_config.calDBVersion);
    m_character = RadioCharacter::forSerial(m_config.serial);
    for (auto it = m_config.character.cbegin(); it != m_config.character.cend(); ++it)
        m_character.set(it.key(), it.value());
    const unsigned char type = m_config.radioTypeByte();
    m_design = BandDesign::forLetter(QLatin1Char(char('A' + qBound(0, (type & 0x0F) - 1, 10))));
    // At power-on the synthesizer sits 100 kHz inside the bottom of the band.
    m_state.txSynthesizerHz = (m_design.bottomMHz + 0.1) * 1e6;
    m_state.rxOscillatorHz = m_state.txSynthesizerHz + m_design.ifOffsetHz;
    if (m_config.frontEnd == FrontEnd::Varactor)
        m_state.bestTuning = physics().bestTuning(m_state.rxOscillatorHz);
    m_bench.supplyVolts = m_config.supplyVolts;
    settleMute();
}

RadioPhysics SimRadio::physics() const
{
    return RadioPhysics(m_character, m_design, volumeSteps(), m_config.frontEnd);
}

int SimRadio::volumeSteps() const
{
    return m_config.serialNumber() < 14018295L ? 100 : 200;
}

void SimRadio::setBenchControls(const BenchControls& controls)
{
    m_bench = controls;
    settleMute();
}

BenchReadings SimRadio::readings() const
{
    return measureBench(physics(), m_state, m_bench);
}

void SimRadio::settleMute()
{
    if (m_state.transmitting) {
        m_state.muteOpen = false;
        return;
    }
    const RadioPhysics p = physics();
    const std::optional<double> level =
        m_bench.generatorOn ? std::optional<double>(m_bench.generatorDbm) : std::nullopt;
    const double q = p.quietingDb(level, m_state.width, m_state.frontTuning - m_state.bestTuning);
    m_state.muteOpen = p.muteOpen(m_state.muteOpen, q, m_state.squelch, m_state.width);
}

int SimRadio::storedByte(const char* field, int absent) const
{
    return InServiceRadio(*this).field(QLatin1String(field)).value_or(absent);
}

void SimRadio::transmitAtCalibratedPower(int command)
{
    const InServiceRadio radio(*this);
    const double mhz = m_state.txSynthesizerHz / 1e6;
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
    if (fields.size() < 3 || !txOk || !rxOk || tx < 0 || rx < 0)
        return errorReply("{C02}");
    m_state.txSynthesizerHz = std::round(tx * 6250.0);
    m_state.rxOscillatorHz = std::round(rx * 6250.0);
    // The front end peaks where its tuning matches the local oscillator.
    m_state.bestTuning = physics().bestTuning(m_state.rxOscillatorHz);
    return "-";
}

QByteArray SimRadio::defaultCalibration(const QString& calDBVersion)
{
    const int size = clsItem::calibrationItemSize(calDBVersion);
    QByteArray bytes(qMax(size, 2), '\0');
    quint32 sum = 0;
    for (int i = 0; i + 2 < bytes.size(); ++i) {
        bytes[i] = char((i * 37 + 11) & 0xFF);
        sum += static_cast<unsigned char>(bytes[i]);
    }
    bytes[bytes.size() - 2] = char((sum >> 8) & 0xFF);
    bytes[bytes.size() - 1] = char(sum & 0xFF);
    return bytes;
}

int SimRadio::tier() const
{
    return decodeModelCode(m_config.modelCode, nullptr).tier;
}

QString SimRadio::identCode() const
{
    const unsigned char type = m_config.radioTypeByte();
    const QChar band = QLatin1Char(char('A' + qBound(0, (type & 0x0F) - 1, 10)));
    const QChar variant = m_config.variant.isEmpty() ? QLatin1Char('0') : m_config.variant.at(0);
    return QStringLiteral("NR40") + band + m_config.productChar + m_config.modelCode.left(2) +
           variant;
}

QByteArray SimRadio::recordZero() const
{
    QString b;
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
        if (m_config.stallAfterRecordLines >= 0 &&
            m_recordLinesSent >= m_config.stallAfterRecordLines)
            return out; // the link has gone quiet in the middle of the item
        QString line = lines[i];
        const bool calibration =
            itemNumber == CalibrationRecord || itemNumber == CalibrationRecordTier2;
        if (calibration && i + 1 == m_config.corruptLine)
            line.replace(
                line.size() - 2, 2,
                QStringLiteral("%1")
                    .arg((line.right(2).toInt(nullptr, 16) + 1) & 0xFF, 2, 16, QLatin1Char('0'))
                    .toUpper());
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
            const quint32 v = m_config.serial & 0xFFFFFF;
            QByteArray serial;
            serial.append(char(v >> 16)).append(char((v >> 8) & 0xFF)).append(char(v & 0xFF));
            return itemLines(item, serial);
        }
        if (item == (trunked ? CalibrationRecordTier2 : CalibrationRecord)) {
            if (m_config.unreadable && m_writes == 0)
                return "{C04}>"; // a memory the radio itself no longer recognises
            QByteArray bytes = m_calibration;
            if (m_config.wrongSum && bytes.size() >= 1)
                bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) + 1);
            return itemLines(item, bytes);
        }
        return "{C04}>";
    }
    if (line.startsWith('w')) {
        const QString record = QString::fromLatin1(line.mid(1)).trimmed();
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
        const qsizetype at = qsizetype(p->sequence) * RecordLine::MaxDataBytes;
        if (at + data.size() > m_calibration.size())
            return "{C06}>";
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
        ++m_lines;
        if (m_lines == m_config.loseLine)
            continue; // lost on the way: the radio never heard it
        if (m_lines == m_config.errorLine && m_mode == Mode::Test) {
            out += m_config.errorLineCode.toLatin1() + "\r-";
            continue;
        }
        if (m_mode == Mode::Test)
            out += handleTestLine(line);
        else if (m_mode == Mode::Programming && !line.isEmpty())
            out += handleProgLine(line);
    }
    return output(out);
}

QByteArray SimRadio::handleTestLine(const QByteArray& line)
{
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
    const QString err = m_config.errorReplies.value(number);
    if (!err.isEmpty())
        return err.toLatin1() + "\r-";

    const TestCommand* command = TestCommandCatalogue::find(number);
    if (!command)
        return errorReply("{C01}");

    int value = 0;
    if (command->kind != ParamKind::None && command->kind != ParamKind::SynthFrequency) {
        bool ok = false;
        value = param.trimmed().toInt(&ok);
        const ParamRange r = TestCommandCatalogue::range(command->kind);
        if (!ok || value < r.minimum || value > r.maximum)
            return errorReply("{C02}");
    }

    const int n = number == QLatin1String("*") ? -1 : number.toInt();
    const QByteArray answer = testCommand(n, value, param);
    settleMute();
    return answer;
}

QByteArray SimRadio::testCommand(int n, int value, const QString& param)
{
    switch (n) {
    case 130: {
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
    return "-";
}
