/*
 * Serves simulated bench instruments over local TCP, one QTcpServer per instrument role, each
 * speaking a small line-based SCPI dialect. listen() opens the servers on consecutive ports, or on
 * ports the system chooses when the first port is 0. accept() routes each connection's lines to
 * onLine(), which logs the line, applies the configured faults, answers queries from PtyHost's
 * bench readings and controls, and writes settings back through setBenchControls(). Each
 * instrument keeps its own error queue of at most 16 entries and its own log of lines received.
 * profile() describes the servers as socket addresses so a client can be pointed at them.
 */
#include "ScpiBench.h"

#include <QHostAddress>
#include <QLocale>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cmath>

namespace {
// Indexed by int(role), so the order must match InstrumentRole's enumerators.
const char* const kModels[] = {"Power Meter", "Frequency Counter", "DC Supply", "Signal Generator",
                               "Modulation Analyser"};
constexpr int kErrorQueueLength = 16;
// Returned for every reading when the overrange fault is set, and for a frequency query when no
// carrier is counted.
const QByteArray kOverRange = "9.9E37";

QByteArray number(double value)
{
    // Ten significant digits: 150e6 gives "150000000" and 0.5 gives "0.5".
    return QByteArray::number(value, 'g', 10);
}
} // namespace

// One per role, owned by m_instruments. The lambdas connected in listen() and accept() hold
// references to it, so it must live as long as its server. The generator frequency is kept only
// here and never reaches BenchControls.
struct ScpiBench::SimInstrument {
    InstrumentRole role;
    ScpiFaults faults;
    std::unique_ptr<QTcpServer> server;
    QStringList errors;
    QStringList received;
    double generatorHz = 150e6; // the generator's frequency, as set

    // Once 16 entries are queued, each further error overwrites the last slot with the overflow
    // entry, so the first 15 survive and later ones are lost until a SYST:ERR? frees room.
    void push(const QString& entry)
    {
        if (errors.size() < kErrorQueueLength)
            errors.append(entry);
        else
            errors.last() = QStringLiteral("-350,\"Queue overflow\"");
    }
};

bool ScpiBenchConfig::isScpiFault(const QString& fault)
{
    // Any text with this prefix, in any case, is claimed here even if addFault() later rejects it.
    return fault.startsWith(QLatin1String("scpi-"), Qt::CaseInsensitive);
}

bool ScpiBenchConfig::addFault(const QString& fault, QString* error)
{
    // Accepts KIND:ROLE, or scpi-slow:ROLE:MS. Faults for one role accumulate because f starts
    // from the entry already stored, so "scpi-silent:Generator" then "scpi-slow:Generator:250"
    // leaves both set.
    const QStringList parts = fault.split(QLatin1Char(':'));
    const QString kind = parts.value(0).toLower();
    const auto role = roleForGroup(parts.value(1));
    bool ok = role.has_value();
    ScpiFaults f = role ? faults.value(*role) : ScpiFaults{};
    if (kind == QLatin1String("scpi-slow") && parts.size() == 3) {
        f.slowMs = parts[2].toInt(&ok);
        // toInt overwrote ok, so the role is checked again; a delay of 0, a negative delay or a
        // non-number is refused.
        ok = ok && role && f.slowMs > 0;
    } else if (parts.size() != 2) {
        ok = false;
    } else if (kind == QLatin1String("scpi-silent")) {
        f.silent = true;
    } else if (kind == QLatin1String("scpi-error")) {
        f.error = true;
    } else if (kind == QLatin1String("scpi-overrange")) {
        f.overRange = true;
    } else if (kind == QLatin1String("scpi-drop")) {
        f.drop = true;
    } else {
        ok = false;
    }
    if (!ok) {
        if (error)
            *error = QStringLiteral("unknown fault '%1'").arg(fault);
        return false;
    }
    faults.insert(*role, f);
    return true;
}

QString ScpiBenchConfig::faultHelp()
{
    return QStringLiteral(
        "Faults of the simulated instruments (--scpi); ROLE is PowerMeter, FrequencyCounter,\n"
        "Supply, Generator or Analyser:\n"
        "scpi-silent:ROLE    the instrument reads every command and answers none\n"
        "scpi-error:ROLE     every command but SYST:ERR? leaves -200,\"Execution error\" in\n"
        "                    its error queue\n"
        "scpi-overrange:ROLE every reading answers 9.9E37 (over range)\n"
        "scpi-drop:ROLE      the instrument closes the connection at the first command of\n"
        "                    its role (after *IDN? and SYST:ERR?)\n"
        "scpi-slow:ROLE:MS   the instrument answers MS milliseconds late");
}

ScpiBench::ScpiBench(PtyHost& host, ScpiBenchConfig config, QObject* parent)
    : QObject(parent), m_host(host), m_config(std::move(config)),
      m_startControls(host.benchControls())
{
}

ScpiBench::~ScpiBench()
{
    close();
}

bool ScpiBench::listen(quint16 firstPort, QString* why)
{
    // Restarting first drops any servers already open. Roles take firstPort, firstPort + 1 and so
    // on in instrumentRoles() order, and only on loopback.
    close();
    int offset = 0;
    for (InstrumentRole role : instrumentRoles()) {
        auto instrument = std::make_unique<SimInstrument>();
        instrument->role = role;
        instrument->faults = m_config.faults.value(role);
        instrument->server = std::make_unique<QTcpServer>();
        const quint16 port = firstPort == 0 ? 0 : quint16(firstPort + offset);
        ++offset;
        if (!instrument->server->listen(QHostAddress::LocalHost, port)) {
            if (why)
                *why = QStringLiteral("cannot listen on 127.0.0.1:%1 for the %2: %3")
                           .arg(port)
                           .arg(roleGroup(role), instrument->server->errorString());
            // One failed role closes all servers already opened, so the bench is either fully
            // listening or not at all.
            close();
            return false;
        }
        // The pointer stays valid after the move into the map, because only the unique_ptr moves;
        // the connection dies with the server.
        SimInstrument* raw = instrument.get();
        connect(instrument->server.get(), &QTcpServer::newConnection, this,
                [this, raw] { accept(*raw); });
        m_instruments.emplace(role, std::move(instrument));
    }
    return true;
}

void ScpiBench::close()
{
    // Destroying the instruments destroys their servers and, with them, every socket parented to a
    // server.
    m_instruments.clear();
}

quint16 ScpiBench::port(InstrumentRole role) const
{
    const auto it = m_instruments.find(role);
    // 0 for a role that is not listening; after listen(0), the port the system actually chose.
    return it == m_instruments.end() ? 0 : it->second->server->serverPort();
}

BenchProfile ScpiBench::profile(std::chrono::milliseconds timeout) const
{
    BenchProfile profile;
    for (const auto& [role, instrument] : m_instruments) {
        InstrumentSettings s;
        s.address = QStringLiteral("TCPIP::127.0.0.1::%1::SOCKET").arg(port(role));
        s.timeout = timeout;
        if (role == InstrumentRole::Supply)
            s.nominalVolts = m_startControls.supplyVolts;
        profile.set(role, s);
    }
    return profile;
}

QStringList ScpiBench::received(InstrumentRole role) const
{
    const auto it = m_instruments.find(role);
    return it == m_instruments.end() ? QStringList() : it->second->received;
}

void ScpiBench::accept(SimInstrument& instrument)
{
    // Drains every pending connection, since one signal can stand for several.
    while (QTcpSocket* socket = instrument.server->nextPendingConnection()) {
        // The socket belongs to its server: closing the bench closes every connection.
        socket->setParent(instrument.server.get());
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Capturing the instrument by reference holds because the socket is a child of that
        // instrument's server and is destroyed with it.
        connect(socket, &QTcpSocket::readyRead, this, [this, &instrument, socket] {
            // Only complete lines are handled; a partial line waits in the socket for more data,
            // and blank lines are neither answered nor logged.
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine().trimmed();
                if (!line.isEmpty())
                    onLine(instrument, socket, line);
                // A drop fault closes the socket inside onLine(), so the remaining lines are
                // abandoned.
                if (socket->state() != QAbstractSocket::ConnectedState)
                    return;
            }
        });
    }
}

void ScpiBench::onLine(SimInstrument& instrument, QTcpSocket* socket, const QByteArray& line)
{
    instrument.received.append(QString::fromUtf8(line));
    const ScpiFaults& faults = instrument.faults;
    const qsizetype space = line.indexOf(' ');
    // "pow -60 dBm" gives header "POW" and argument "-60 dBm"; only the exact forms below match,
    // with no SCPI short or long form expansion beyond those listed.
    const QByteArray header = (space < 0 ? line : line.left(space)).toUpper();
    const QByteArray argument = space < 0 ? QByteArray() : line.mid(space + 1).trimmed();
    // Identification and error queries pass the drop fault, so a client can identify the
    // instrument and read its errors before the first role command closes the connection.
    const bool common = header.startsWith('*') || header == "SYST:ERR?" ||
                        header == "SYSTEM:ERROR?" || header == "SYST:ERR:NEXT?";
    if (faults.drop && !common) {
        socket->close();
        return;
    }
    // Queued before the command runs, so this entry comes ahead of any error the command itself
    // adds.
    if (faults.error && header != "SYST:ERR?" && header != "SYSTEM:ERROR?")
        instrument.push(QStringLiteral("-200,\"Execution error\""));

    std::optional<QByteArray> answer;
    // Read fresh for each line and written back at most once, at the end, when changed is set.
    BenchControls controls = m_host.benchControls();
    bool changed = false;
    // A setting's number, or nullopt with the error queued.
    auto value = [&](double low, double high) -> std::optional<double> {
        QByteArray text = argument;
        // Only the generator's POW accepts a DBM suffix in any case: "-60 dBm" parses as -60.
        if (instrument.role == InstrumentRole::Generator && header.startsWith("POW") &&
            text.toUpper().endsWith("DBM"))
            text = text.chopped(3).trimmed();
        bool ok = false;
        // The C locale makes the decimal point a period whatever the system locale is.
        const double v = QLocale::c().toDouble(QString::fromLatin1(text), &ok);
        if (!ok) {
            instrument.push(QStringLiteral("-104,\"Data type error\""));
            return std::nullopt;
        }
        // The bounds are inclusive: VOLT 9.0 is accepted, while 9.01 queues -222.
        if (v < low || v > high) {
            instrument.push(QStringLiteral("-222,\"Data out of range\""));
            return std::nullopt;
        }
        return v;
    };
    // Only measured readings are replaced by the over-range value; setting queries such as POW?
    // answer through number() directly.
    auto reading = [&](double v) { return faults.overRange ? kOverRange : number(v); };
    const InstrumentRole role = instrument.role;

    if (header == "*IDN?") {
        // Follows the *IDN? field order: manufacturer, model, serial, firmware.
        answer = QByteArray("KOV Simulated Bench,") + kModels[int(role)] + ",0,1.0";
    } else if (header == "*OPC?") {
        answer = "1";
    } else if (header == "*CLS") {
        instrument.errors.clear();
    } else if (header == "*RST") {
        if (role == InstrumentRole::Generator) {
            controls.generatorOn = m_startControls.generatorOn;
            controls.generatorDbm = m_startControls.generatorDbm;
            controls.generatorDeviationKHz = m_startControls.generatorDeviationKHz;
            controls.toneHz = m_startControls.toneHz;
            changed = true;
        } else if (role == InstrumentRole::Supply) {
            controls.supplyVolts = m_startControls.supplyVolts;
            changed = true;
        }
    } else if (header == "SYST:ERR?" || header == "SYSTEM:ERROR?" || header == "SYST:ERR:NEXT?") {
        // Errors come out oldest first.
        answer = instrument.errors.isEmpty() ? QByteArray("0,\"No error\"")
                                             : instrument.errors.takeFirst().toUtf8();
    } else if (role == InstrumentRole::PowerMeter && header == "MEAS:POW?") {
        // Each measuring query samples the bench anew, which can notify the bench observer.
        answer = reading(m_host.sampleBench().powerW);
    } else if (role == InstrumentRole::FrequencyCounter && header == "MEAS:FREQ?") {
        const auto hz = m_host.sampleBench().carrierHz;
        answer = hz ? reading(*hz) : kOverRange;
    } else if (role == InstrumentRole::Supply && header == "VOLT") {
        if (const auto v = value(6.0, 9.0)) {
            controls.supplyVolts = *v;
            changed = true;
        }
    } else if (role == InstrumentRole::Supply && (header == "VOLT?" || header == "MEAS:VOLT?")) {
        answer = reading(controls.supplyVolts);
    } else if (role == InstrumentRole::Supply && header == "MEAS:CURR?") {
        // The bench reports mA; the answer is in A.
        answer = reading(m_host.sampleBench().currentMa / 1000.0);
    } else if (role == InstrumentRole::Generator && header == "FREQ") {
        // Stored and echoed by FREQ? only; it changes no bench reading.
        if (const auto v = value(100e3, 3e9))
            instrument.generatorHz = *v;
    } else if (role == InstrumentRole::Generator && header == "FREQ?") {
        answer = number(instrument.generatorHz);
    } else if (role == InstrumentRole::Generator && header == "POW") {
        if (const auto v = value(-140.0, 0.0)) {
            controls.generatorDbm = *v;
            changed = true;
        }
    } else if (role == InstrumentRole::Generator && header == "POW?") {
        answer = number(controls.generatorDbm);
    } else if (role == InstrumentRole::Generator && header == "FM:DEV") {
        // SCPI deviation is in Hz while the controls hold kHz: FM:DEV 3000 sets 3.0 kHz, and the
        // upper bound is 10 kHz.
        if (const auto v = value(0.0, 10000.0)) {
            controls.generatorDeviationKHz = *v / 1000.0;
            changed = true;
        }
    } else if (role == InstrumentRole::Generator && header == "FM:DEV?") {
        answer = number(controls.generatorDeviationKHz * 1000.0);
    } else if (role == InstrumentRole::Generator && header == "FM:INT:FREQ") {
        if (const auto v = value(0.0, 1e6)) {
            const int tone = int(std::lround(*v));
            // The value is rounded first, so 1000.4 selects 1000 Hz; any tone other than 70, 1000
            // or 7000 Hz queues -222.
            if (tone == 70 || tone == 1000 || tone == 7000) {
                controls.toneHz = tone;
                changed = true;
            } else {
                instrument.push(QStringLiteral("-222,\"Data out of range\""));
            }
        }
    } else if (role == InstrumentRole::Generator && header == "FM:INT:FREQ?") {
        answer = QByteArray::number(controls.toneHz);
    } else if (role == InstrumentRole::Generator && header == "OUTP") {
        const QByteArray a = argument.toUpper();
        // ON, OFF, 1 and 0 are accepted in any case.
        if (a == "ON" || a == "1" || a == "OFF" || a == "0") {
            controls.generatorOn = a == "ON" || a == "1";
            changed = true;
        } else {
            instrument.push(QStringLiteral("-104,\"Data type error\""));
        }
    } else if (role == InstrumentRole::Generator && header == "OUTP?") {
        answer = controls.generatorOn ? "1" : "0";
    } else if (role == InstrumentRole::Analyser && header == "MEAS:FM:DEV?") {
        answer = reading(m_host.sampleBench().deviationKHz * 1000.0);
    } else if (role == InstrumentRole::Analyser && header == "MEAS:SIN?") {
        answer = reading(m_host.sampleBench().sinadDb);
    } else if (role == InstrumentRole::Analyser && header == "MEAS:VOLT:AC?") {
        answer = reading(m_host.sampleBench().audioVpp);
    } else {
        // Also reached by a known header sent to an instrument of another role.
        instrument.push(QStringLiteral("-113,\"Undefined header\""));
    }
    // Settings apply even under the silent fault; only the answer is withheld.
    if (changed)
        m_host.setBenchControls(controls);
    if (!answer || faults.silent)
        return;
    const QByteArray out = *answer + '\n';
    if (faults.slowMs > 0) {
        // The socket can be deleted after a disconnect before the timer fires; the QPointer then
        // goes null and the write is skipped, and the bench as context drops the timer if it is
        // destroyed first.
        QPointer<QTcpSocket> target(socket);
        QTimer::singleShot(faults.slowMs, this, [target, out] {
            if (target)
                target->write(out);
        });
    } else {
        socket->write(out);
    }
}
