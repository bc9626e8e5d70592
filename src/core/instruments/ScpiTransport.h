#pragma once
// The way to one bench instrument: SCPI command lines out, one answer line back.  Each
// exchange has a time-out; when one fails the transport keeps why, as a value whose text
// names the instrument (its role on the bench and its address) for the technician.
//
// Addresses are written as VISA resource strings:
//   TCPIP::host::port::SOCKET   a raw SCPI socket (most LAN instruments answer on 5025)
//   TCPIP::host::INSTR          VXI-11 (an older LAN instrument, or a LAN-to-GPIB gateway)
//   ASRL/dev/ttyUSB0::INSTR     a serial lead (9600 baud, 8N1, lines ended by LF)
//   /dev/usbtmc0                a USB instrument through the kernel's USB-TMC driver

#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

// Why the last exchange with an instrument failed.
struct InstrumentError {
    enum class Kind {
        None,
        BadAddress,      // the address is not one of the forms above
        Refused,         // the instrument could not be reached or refused the connection
        TimedOut,        // no answer within the time-out
        ConnectionLost,  // the connection closed under the exchange
        InstrumentFault, // the instrument's error queue held an error
        OverRange,       // the instrument read over range (9.9E37)
        BadReply,        // an answer that is not what was asked for
    };
    Kind kind = Kind::None;
    QString command; // the command it met, when there was one
    QString text;    // what the technician is told
    explicit operator bool() const { return kind != Kind::None; }
};

// A parsed address.
struct InstrumentAddress {
    enum class Kind { Socket, Vxi11, Serial, UsbTmc };
    Kind kind = Kind::Socket;
    QString host;       // Socket, Vxi11
    int port = 0;       // Socket
    QString deviceName; // Vxi11: the instrument behind the address ("inst0" unless named)
    QString device;     // Serial, UsbTmc: the device path
    // The address, or nullopt when it is none of the forms above.
    static std::optional<InstrumentAddress> parse(const QString& text);
};

class ScpiTransport {
public:
    // name: what the instrument is called in messages ("power meter"); address as written.
    ScpiTransport(QString name, QString address, std::chrono::milliseconds timeout);
    virtual ~ScpiTransport();
    ScpiTransport(const ScpiTransport&) = delete;
    ScpiTransport& operator=(const ScpiTransport&) = delete;

    // The transport for an address; nullptr with *error set when the address is none of
    // the forms above.
    static std::unique_ptr<ScpiTransport> forAddress(const QString& name, const QString& address,
                                                     std::chrono::milliseconds timeout,
                                                     InstrumentError* error);

    virtual QCoro::Task<bool> open() = 0;
    virtual QCoro::Task<> close() = 0;
    // Sends command and returns the instrument's answer line (without its line end), or
    // nullopt with error() set.
    virtual QCoro::Task<std::optional<QString>> query(QString command) = 0;
    // Sends command, which has no answer.
    virtual QCoro::Task<bool> write(QString command) = 0;

    QString name() const { return m_name; }
    QString address() const { return m_address; }
    std::chrono::milliseconds timeout() const { return m_timeout; }
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    const InstrumentError& error() const { return m_error; }

    // What one exchange on an instrument's own thread came to (the transports whose calls
    // block run them there).
    enum class Outcome { Done, NotOpen, Refused, TimedOut, Closed };
    struct Result {
        Outcome outcome = Outcome::Done;
        QByteArray answer;
    };

protected:
    // Records a failed result as the instrument's error; false when it succeeded.
    bool failed(const Result& result, const QString& command);
    // Records a failure of kind at command with the technician's text for it; reason: the
    // system's words, for Refused.
    void fail(InstrumentError::Kind kind, const QString& command, const QString& reason = {});
    void clearError() { m_error = {}; }

private:
    QString m_name;
    QString m_address;
    std::chrono::milliseconds m_timeout;
    InstrumentError m_error;
};

// The technician's text for a failure of the named instrument at address.
QString instrumentErrorText(InstrumentError::Kind kind, const QString& name, const QString& address,
                            const QString& command, const QString& detail,
                            std::chrono::milliseconds timeout);
