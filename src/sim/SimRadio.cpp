#include "SimRadio.h"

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
    else if (kind == QLatin1String("error") && parts.size() == 3 &&
             parts[2].startsWith(QLatin1Char('{')))
        errorReplies.insert(parts[1], parts[2]);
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
        "error:CMD:CODE  answer CMD (a test command number, or ^ for the attention\n"
        "                handshake) with the error reply CODE, e.g. error:^:{X37}");
}

SimRadio::SimRadio(SimConfig config) : m_config(std::move(config))
{
    if (m_config.startInTestMode)
        m_mode = Mode::Test;
}

int SimRadio::rssi() const
{
    return std::max(20, 200 - std::abs(m_frontTuning - m_bestTuning));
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
                out += ">";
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
        if (m_mode == Mode::Test)
            out += handleTestLine(line);
        else if (m_mode == Mode::Programming)
            out += ">";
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
        return reply(60 >= m_squelch ? "1" : "0");
    case 46:
        return reply(QByteArray::number(qRound(m_config.supplyVolts * 30.0)));
    case 47:
        return reply("128");
    case 64:
        return reply(QByteArray::number(m_l1));
    case 65:
        return reply(QByteArray::number(m_l2));
    case 72:
        return reply("1");
    case 14:
    case 17:
        return reply("0");
    case 136:
        return reply(QByteArray::number(m_volume));
    case 204:
        return reply("0000");
    case 101: {
        // "ttttt T rrrrr R F": the receive synthesizer value moves the tuning peak.
        const QStringList fields = param.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 3)
            return errorReply("{C02}");
        m_bestTuning = 40 + int(fields.at(2).toLongLong() % 176);
        return "-";
    }
    case 110:
        m_volume = value;
        return "-";
    case 117:
        m_frontTuning = value;
        return "-";
    case 118:
        m_squelch = value;
        return "-";
    default:
        return "-";
    }
}
