/*
 * Maps each instrument role to its profile group, translated name and default SCPI commands, and
 * carries out an instrument's exchanges over a ScpiTransport. Each operation clears the last error
 * and sends through the transport. It then either copies the transport's error or records its own
 * kind with the command and the answer. Readings are parsed in the C locale and refused at SCPI's
 * over-range value. Settings and open both end by draining the instrument's error queue, so a
 * refused command fails naming that command. The role classes only pick a command key for
 * readNumber or set.
 */
#include "Instrument.h"

#include "app/Nls.h"

#include <QLocale>
#include <cmath>

namespace {
// group is the bench profile's group name; name is the untranslated text marked for translation in
// the KOV context.
struct RoleInfo {
    InstrumentRole role;
    const char* group;
    const char* name;
};
const RoleInfo kRoles[] = {
    {InstrumentRole::PowerMeter, "PowerMeter", QT_TRANSLATE_NOOP("KOV", "power meter")},
    {InstrumentRole::FrequencyCounter, "FrequencyCounter",
     QT_TRANSLATE_NOOP("KOV", "frequency counter")},
    {InstrumentRole::Supply, "Supply", QT_TRANSLATE_NOOP("KOV", "DC supply")},
    {InstrumentRole::Generator, "Generator", QT_TRANSLATE_NOOP("KOV", "signal generator")},
    {InstrumentRole::Analyser, "Analyser", QT_TRANSLATE_NOOP("KOV", "modulation analyser")},
};

const RoleInfo& info(InstrumentRole role)
{
    for (const RoleInfo& r : kRoles)
        if (r.role == role)
            return r;
    // A role not in the table falls back to the first entry instead of failing.
    return kRoles[0];
}

// SCPI's "over range" (and "not a number", 9.91E37): nothing a bench instrument measures
// comes near it.
constexpr double kOverRange = 9.9e37;
// Caps how many error-queue entries one check reads, so an instrument that never answers 0 cannot
// keep the loop going.
constexpr int kMostErrorEntries = 32;
} // namespace

const QList<InstrumentRole>& instrumentRoles()
{
    static const QList<InstrumentRole> roles = {
        InstrumentRole::PowerMeter, InstrumentRole::FrequencyCounter, InstrumentRole::Supply,
        InstrumentRole::Generator, InstrumentRole::Analyser};
    return roles;
}

QString roleGroup(InstrumentRole role)
{
    return QLatin1String(info(role).group);
}

std::optional<InstrumentRole> roleForGroup(const QString& group)
{
    // The match ignores case, so a group written "supply" still selects the supply; an unknown
    // group gives nullopt.
    for (const RoleInfo& r : kRoles)
        if (group.compare(QLatin1String(r.group), Qt::CaseInsensitive) == 0)
            return r.role;
    return std::nullopt;
}

QString roleName(InstrumentRole role)
{
    return KOV::NLSFmt(info(role).name);
}

QMap<QString, QString> defaultCommands(InstrumentRole role)
{
    switch (role) {
    case InstrumentRole::PowerMeter:
        return {{QStringLiteral("read"), QStringLiteral("MEAS:POW?")}};
    case InstrumentRole::FrequencyCounter:
        return {{QStringLiteral("read"), QStringLiteral("MEAS:FREQ?")}};
    case InstrumentRole::Supply:
        return {{QStringLiteral("volts"), QStringLiteral("VOLT %1")},
                {QStringLiteral("current"), QStringLiteral("MEAS:CURR?")}};
    case InstrumentRole::Generator:
        return {{QStringLiteral("frequency"), QStringLiteral("FREQ %1")},
                {QStringLiteral("level"), QStringLiteral("POW %1 DBM")},
                {QStringLiteral("deviation"), QStringLiteral("FM:DEV %1")},
                {QStringLiteral("tone"), QStringLiteral("FM:INT:FREQ %1")},
                {QStringLiteral("output_on"), QStringLiteral("OUTP ON")},
                {QStringLiteral("output_off"), QStringLiteral("OUTP OFF")}};
    case InstrumentRole::Analyser:
        return {{QStringLiteral("deviation"), QStringLiteral("MEAS:FM:DEV?")},
                {QStringLiteral("sinad"), QStringLiteral("MEAS:SIN?")},
                {QStringLiteral("audio"), QStringLiteral("MEAS:VOLT:AC?")}};
    }
    // Reached only for a value outside the enum; with an empty map every command of that role
    // reads as empty.
    return {};
}

// Twelve significant digits in 'g' form: 146520000 goes out as "146520000", 0.001 as "0.001" and
// 1e-15 as "1e-15".
QString scpiNumber(double value)
{
    // QString::number never uses the locale's separators.
    return QString::number(value, 'g', 12);
}

std::optional<double> parseScpiNumber(const QString& text)
{
    bool ok = false;
    // The C locale reads "." as the decimal point whatever the user's locale, and trimming removes
    // spaces and line ends, so " +1.25E+01\n" gives 12.5.
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    // Infinity and NaN are refused along with text that does not parse; 9.91E37 is finite and
    // passes here, and readNumber makes the over-range test.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::unique_ptr<Instrument> Instrument::make(InstrumentRole role,
                                             std::unique_ptr<ScpiTransport> transport,
                                             const QMap<QString, QString>& commands)
{
    switch (role) {
    case InstrumentRole::PowerMeter:
        return std::make_unique<PowerMeter>(role, std::move(transport), commands);
    case InstrumentRole::FrequencyCounter:
        return std::make_unique<FrequencyCounter>(role, std::move(transport), commands);
    case InstrumentRole::Supply:
        return std::make_unique<Supply>(role, std::move(transport), commands);
    case InstrumentRole::Generator:
        return std::make_unique<SignalGenerator>(role, std::move(transport), commands);
    case InstrumentRole::Analyser:
        return std::make_unique<Analyser>(role, std::move(transport), commands);
    }
    // Reached only for a role outside the enum.
    return nullptr;
}

Instrument::Instrument(InstrumentRole role, std::unique_ptr<ScpiTransport> transport,
                       const QMap<QString, QString>& commands)
    : m_role(role), m_transport(std::move(transport)), m_commands(defaultCommands(role))
{
    // Starting from the defaults and overwriting only keys they already have means a profile key
    // not in the role's table is ignored, and a key left out keeps its default.
    for (auto it = commands.cbegin(); it != commands.cend(); ++it)
        if (m_commands.contains(it.key()))
            m_commands.insert(it.key(), it.value());
}

Instrument::~Instrument() = default;

bool Instrument::transportFailed()
{
    // The transport's error is copied whole, so its kind and text become the instrument's.
    if (!m_transport->error())
        return false;
    m_error = m_transport->error();
    return true;
}

void Instrument::fail(InstrumentError::Kind kind, const QString& command, const QString& detail)
{
    m_error.kind = kind;
    m_error.command = command;
    m_error.text =
        instrumentErrorText(kind, name(), address(), command, detail, m_transport->timeout());
}

QCoro::Task<bool> Instrument::open()
{
    m_error = {};
    if (!co_await m_transport->open()) {
        transportFailed();
        co_return false;
    }
    // The && stops early: the error queue is read only when *IDN? was answered, and an error
    // already queued is put down to *IDN?.
    co_return co_await identify() && co_await checkErrors(QStringLiteral("*IDN?"));
}

QCoro::Task<> Instrument::close()
{
    co_await m_transport->close();
}

QCoro::Task<bool> Instrument::identify()
{
    m_error = {};
    const QString idn = QStringLiteral("*IDN?");
    const auto answer = co_await m_transport->query(idn);
    if (!answer) {
        transportFailed();
        co_return false;
    }
    // An answer made only of white space counts as no identity.
    if (answer->trimmed().isEmpty()) {
        fail(InstrumentError::Kind::BadReply, idn, *answer);
        co_return false;
    }
    m_identity = answer->trimmed();
    co_return true;
}

QCoro::Task<bool> Instrument::checkErrors(QString after)
{
    const QString query = QStringLiteral("SYST:ERR?");
    QStringList errors;
    for (int i = 0; i < kMostErrorEntries; ++i) {
        const auto answer = co_await m_transport->query(query);
        if (!answer) {
            transportFailed();
            co_return false;
        }
        // <code>,"<description>": 0 (or +0) when the queue is empty.
        bool ok = false;
        // Only the part before the first comma is parsed: -222,"Data out of range" gives -222 and
        // is kept, while +0,"No error" gives 0 and ends the loop.
        const int code = answer->section(QLatin1Char(','), 0, 0).trimmed().toInt(&ok);
        if (!ok) {
            fail(InstrumentError::Kind::BadReply, query, *answer);
            co_return false;
        }
        if (code == 0)
            break;
        errors.append(answer->trimmed());
    }
    // Every entry read, up to 32, goes into one failure, joined by "; "; reaching the cap without
    // a 0 still reports those read.
    if (!errors.isEmpty()) {
        fail(InstrumentError::Kind::InstrumentFault, after, errors.join(QStringLiteral("; ")));
        co_return false;
    }
    // A clean queue also clears any error left over from before.
    m_error = {};
    co_return true;
}

QCoro::Task<std::optional<double>> Instrument::readNumber(QString key)
{
    m_error = {};
    const QString cmd = command(key);
    const auto answer = co_await m_transport->query(cmd);
    if (!answer) {
        transportFailed();
        co_return std::nullopt;
    }
    const auto value = parseScpiNumber(*answer);
    if (!value) {
        fail(InstrumentError::Kind::BadReply, cmd, *answer);
        co_return std::nullopt;
    }
    // 9.91E37 and -9.91E37 both fail here as over range.
    if (std::abs(*value) >= kOverRange) {
        fail(InstrumentError::Kind::OverRange, cmd, *answer);
        co_return std::nullopt;
    }
    co_return value;
}

QCoro::Task<bool> Instrument::set(QString key, std::optional<double> value)
{
    m_error = {};
    QString cmd = command(key);
    // Every "%1" is replaced, so setting 5.0 V through "VOLT %1" sends "VOLT 5"; with no value the
    // command goes out unchanged, as for OUTP ON.
    if (value)
        cmd.replace(QStringLiteral("%1"), scpiNumber(*value));
    if (!co_await m_transport->write(cmd)) {
        transportFailed();
        co_return false;
    }
    // The whole command sent, number included, is what a queued error is put down to.
    co_return co_await checkErrors(cmd);
}
