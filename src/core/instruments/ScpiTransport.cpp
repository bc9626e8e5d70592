/*
 * Parses VISA-style address strings, picks the transport class for each kind of address, and turns
 * failed exchanges into errors a technician can read. forAddress calls InstrumentAddress::parse
 * and gives the parsed address (or its device path) to the LAN, serial or USB-TMC transport. When
 * parsing fails, it fills the caller's InstrumentError instead. Subclasses pass each blocking
 * exchange's Result to failed, which maps the outcome to an error kind. fail then stores that
 * kind, the command and the text built by instrumentErrorText as the transport's error.
 */
#include "ScpiTransport.h"

#include "DeviceTransport.h"
#include "LxiTransport.h"
#include "app/Nls.h"

#include <QRegularExpression>

std::optional<InstrumentAddress> InstrumentAddress::parse(const QString& text)
{
    // The patterns are anchored, so surrounding whitespace would otherwise make a valid address
    // fail to match.
    const QString t = text.trimmed();
    // The expressions are static, so they are compiled once and shared by every call. For example,
    // "TCPIP0::meter::5025::SOCKET" gives host "meter" and port 5025; the host may not contain ':'
    // or whitespace.
    static const QRegularExpression socket(
        QStringLiteral("^TCPIP\\d*::([^:\\s]+)::(\\d{1,5})::SOCKET$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression vxi11(
        QStringLiteral("^TCPIP\\d*::([^:\\s]+)(::inst\\d+)?::INSTR$"),
        QRegularExpression::CaseInsensitiveOption);
    // The capture starts at the '/', so "ASRL/dev/ttyUSB0::INSTR" gives the device "/dev/ttyUSB0".
    static const QRegularExpression serial(QStringLiteral("^ASRL(/\\S+)::INSTR$"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Unlike the other patterns, this one is case-sensitive, and the whole trimmed text becomes
    // the device path.
    static const QRegularExpression usbtmc(QStringLiteral("^/dev/usbtmc\\d+$"));
    InstrumentAddress a;
    if (const auto m = socket.match(t); m.hasMatch()) {
        a.kind = Kind::Socket;
        a.host = m.captured(1);
        a.port = m.captured(2).toInt();
        // The pattern accepts up to five digits, so "0" or "99999" still match it; this check
        // turns them into nullopt.
        if (a.port < 1 || a.port > 65535)
            return std::nullopt;
    } else if (const auto m = vxi11.match(t); m.hasMatch()) {
        a.kind = Kind::Vxi11;
        a.host = m.captured(1);
        // The optional group captures the leading "::" as well; mid(2) strips it, so "::inst1"
        // becomes "inst1". Without the group the name is "inst0".
        a.deviceName = m.captured(2).isEmpty() ? QStringLiteral("inst0") : m.captured(2).mid(2);
    } else if (const auto m = serial.match(t); m.hasMatch()) {
        a.kind = Kind::Serial;
        a.device = m.captured(1);
    } else if (usbtmc.match(t).hasMatch()) {
        a.kind = Kind::UsbTmc;
        a.device = t;
    } else {
        return std::nullopt;
    }
    return a;
}

ScpiTransport::ScpiTransport(QString name, QString address, std::chrono::milliseconds timeout)
    : m_name(std::move(name)), m_address(std::move(address)), m_timeout(timeout)
{
}

ScpiTransport::~ScpiTransport() = default;

std::unique_ptr<ScpiTransport> ScpiTransport::forAddress(const QString& name,
                                                         const QString& address,
                                                         std::chrono::milliseconds timeout,
                                                         InstrumentError* error)
{
    // The error pointer is optional: with a null pointer the caller gets only nullptr back.
    const auto a = InstrumentAddress::parse(address);
    if (!a) {
        if (error) {
            error->kind = InstrumentError::Kind::BadAddress;
            error->command.clear();
            // A bad address has no command and no detail, so both are passed empty; this message
            // uses only the name and the address.
            error->text = instrumentErrorText(InstrumentError::Kind::BadAddress, name, address, {},
                                              {}, timeout);
        }
        return nullptr;
    }
    switch (a->kind) {
    case InstrumentAddress::Kind::Socket:
    case InstrumentAddress::Kind::Vxi11:
        return std::make_unique<LxiTransport>(name, address, *a, timeout);
    case InstrumentAddress::Kind::Serial:
        return std::make_unique<SerialTransport>(name, address, a->device, timeout);
    case InstrumentAddress::Kind::UsbTmc:
        return std::make_unique<UsbTmcTransport>(name, address, a->device, timeout);
    }
    // Reached only when kind holds a value outside the listed enumerators.
    return nullptr;
}

// Each call overwrites the previous error, so error() always describes the latest failure.
void ScpiTransport::fail(InstrumentError::Kind kind, const QString& command, const QString& reason)
{
    m_error.kind = kind;
    m_error.command = command;
    m_error.text = instrumentErrorText(kind, m_name, m_address, command, reason, m_timeout);
}

QString instrumentErrorText(InstrumentError::Kind kind, const QString& name, const QString& address,
                            const QString& command, const QString& detail,
                            std::chrono::milliseconds timeout)
{
    using Kind = InstrumentError::Kind;
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::BadAddress:
        return KOV::NLSFmt("The address of the %0:s, \"%1:s\", is not an instrument address "
                           "(TCPIP::host::port::SOCKET, TCPIP::host::INSTR, "
                           "ASRL/dev/ttyUSB0::INSTR or /dev/usbtmc0).",
                           {name, address});
    case Kind::Refused:
        // Refused text depends on detail. An empty detail gives the generic "cannot be reached"
        // sentence; otherwise the system's reason is appended.
        return detail.isEmpty()
                   ? KOV::NLSFmt("The %0:s at %1:s cannot be reached or refused the connection.",
                                 {name, address})
                   : KOV::NLSFmt("The %0:s at %1:s cannot be opened: %2:s",
                                 {name, address, detail});
    case Kind::TimedOut:
        // The time-out is printed in milliseconds; for example, a 2000 ms time-out reads "within
        // 2000 ms".
        return KOV::NLSFmt("The %0:s at %1:s did not answer \"%2:s\" within %3:s ms.",
                           {name, address, command, QString::number(timeout.count())});
    case Kind::ConnectionLost:
        return KOV::NLSFmt("The connection to the %0:s at %1:s was lost at \"%2:s\".",
                           {name, address, command});
    case Kind::InstrumentFault:
        return KOV::NLSFmt("The %0:s at %1:s reported an error after \"%2:s\": %3:s",
                           {name, address, command, detail});
    case Kind::OverRange:
        return KOV::NLSFmt("The %0:s at %1:s reads over range for \"%2:s\".",
                           {name, address, command});
    case Kind::BadReply:
        return KOV::NLSFmt("The %0:s at %1:s answered \"%2:s\" with \"%3:s\", which is not "
                           "what was asked for.",
                           {name, address, command, detail});
    }
    return {};
}

// fail is called here without a reason, so a Refused outcome always gets the generic text. NotOpen
// and Closed both count as a lost connection.
bool ScpiTransport::failed(const Result& result, const QString& command)
{
    switch (result.outcome) {
    case Outcome::Done:
        return false;
    case Outcome::Refused:
        fail(InstrumentError::Kind::Refused, command);
        return true;
    case Outcome::TimedOut:
        fail(InstrumentError::Kind::TimedOut, command);
        return true;
    case Outcome::NotOpen:
    case Outcome::Closed:
        fail(InstrumentError::Kind::ConnectionLost, command);
        return true;
    }
    // An outcome outside the listed values still counts as failed, but no error is recorded for
    // it.
    return true;
}
