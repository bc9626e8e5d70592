#pragma once
// The serial link to one radio: the port (9600 8N1), the character waits with their
// watchdog, test mode and the handshakes into either radio mode, the radio's error replies
// and the test-mode identity query.  Owns the port and the serial trace; shares the link
// flags and the identity of the radio on the port with the rest of the program.
//
// Every wait is a coroutine: it suspends until a character arrives, the watchdog of that
// wait expires, the wait is cancelled or the port goes away, while the event loop that
// started it carries on.  No wait runs an event loop of its own.  "A reply wait is in
// progress" is the plain state isWaiting(); the procedure framework and the windows use
// it to keep a second command off the line while one is outstanding.

#include "LinkTypes.h"
#include "SerialTrace.h"
#include "app/Notices.h"
#include "data/RadioIdentity.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>
#include <chrono>
#include <coroutine>
#include <optional>

class Notices;

// Where a waiting coroutine of the link sleeps: resumed from the event loop by wake() or
// when its time is up.  At most one coroutine sleeps here at a time.
class WakeSource {
public:
    WakeSource();
    void suspend(std::coroutine_handle<> handle, std::chrono::milliseconds timeout);
    void wake();
    bool isSuspended() const { return bool(m_handle); }

private:
    void resume();
    std::coroutine_handle<> m_handle;
    QTimer m_timer;
    bool m_scheduled = false;
};

class SerialLink : public QObject {
    Q_OBJECT
public:
    SerialLink(Notices& notices, LinkState& state, RadioIdentity& portRadio,
               QObject* parent = nullptr);
    ~SerialLink() override;

    void setPort(const PortChoice& port) { m_port = port; }
    PortChoice port() const { return m_port; }
    void setTimings(const LinkTimings& timings) { m_timings = timings; }
    LinkTimings timings() const { return m_timings; }
    void setTraceDirectory(const QString& dir) { m_trace.setDirectory(dir); }
    QString traceDirectory() const { return m_trace.directory(); }
    // Names the session in progress a read or program run, whose trace is kept longer.
    void setTracePurpose(SerialTrace::Purpose purpose) { m_trace.setPurpose(purpose); }

    LinkState& state() { return m_state; }
    // The radio on the port as its test mode or programming mode last reported it.
    RadioIdentity& identity() { return m_identity; }
    // What the link has to tell: the program's notices, or none while the link is quiet.
    Notices& notices() { return m_quiet ? m_silent : m_notices; }
    // A quiet link tells nothing at all (a look at the port nobody asked for).
    void setQuiet(bool quiet) { m_quiet = quiet; }
    // Why the port could not be opened last time (number 0 when it opened).
    RunError lastOpenError() const { return m_openError; }

    bool InitComms();
    void CloseComms();
    bool isOpen() const;

    // Writes text and one CR.  False when the port is not open.
    bool SendString(const QString& text);
    // Writes text as it stands (the mode characters "^", "%", "#" go without CR).
    bool writeText(const QString& text);
    void FlushInput();

    // The character waits.  Each is bounded by the watchdog (one period per call), ends at
    // once on cancel or when the port goes away, and tells the product's notices.
    QCoro::Task<QString> GetChar(QString expected);
    QCoro::Task<bool> WaitForChar(QChar expected);
    QCoro::Task<bool> WaitForTestCommandPrompt();
    QCoro::Task<bool> CheckTestModePrompt();
    QCoro::Task<bool> PutIntoTestMode();
    // True when the radio answered the handshake and is now in programming mode.
    QCoro::Task<bool> PutIntoProgMode();
    QCoro::Task<QString> GetPolledData();
    QCoro::Task<QString> GetDataFromComm();
    QCoro::Task<bool> SendSetupCommands();
    QCoro::Task<bool> SendShutDownCommands();
    QCoro::Task<bool> ProcessTestCommand130();
    QCoro::Task<> ReadErrorReply(bool pauseFirst);
    void ShowRadioError();
    // A record that arrived corrupt (characters that are no record, a wrong check byte):
    // counted and said as the radio's own "record corrupted" reply.
    void reportCorruptRecord();
    void CheckCalibrationLead();

    // "send test command C": the line, then the wait for the "-" prompt.  False when the
    // radio did not acknowledge it: no prompt (the link's notices have been told), or an
    // error reply in place of the acknowledgement (refused() tells, and the radio's message
    // names the command).
    QCoro::Task<bool> command(QString line);
    // "read test command C": the line, then its reply ("ERROR" after a failure); an error
    // reply comes back as the radio sent it.
    QCoro::Task<QString> query(QString line);
    // Any test command line and its whole reply up to and including the prompt, error
    // replies as the radio sent them (the diagnostics console's exchange).
    QCoro::Task<QString> converse(QString line);
    // Tells the technician that the radio refused a test command line with an error reply
    // (and counts it); the exchange that met it has failed.
    void reportRefusal(const QString& line, const QString& reply);

    // A last attempt after a failure: sends the command and waits up to timeout for its
    // prompt, quietly and without touching the link flags.  An error reply is no prompt.
    QCoro::Task<bool> tryCommand(QString line, std::chrono::milliseconds timeout);

    // The transmitter: keyed from the moment "33" was sent (a "33" whose answer was lost
    // may still have been carried out) until a "32" has been acknowledged.  The flag
    // outlives the port: a radio left transmitting stays so after the port has closed.
    bool mayBeTransmitting() const { return m_transmitting; }
    // Puts the radio back to receive: "32" on the port still open, tried again (up to
    // attempts in all) while it goes unanswered or is refused, quietly and without touching
    // the link flags.  True once the radio acknowledged it (or was never keyed); the port stays
    // open.
    QCoro::Task<bool> stopTransmitting(int attempts = 2);
    // True when the last command was answered with an error reply (lastErrorReply holds it)
    // rather than left unanswered.
    bool refused() const { return m_error.kind == LinkError::Kind::ErrorReply; }
    // Why the last exchange failed (the first cause, when one failure led to another);
    // none once an exchange succeeds after it, or after clearFailure().
    const LinkError& lastError() const { return m_error; }
    // A fresh start for a run or a procedure: no failure, no cancel, no error reply.
    void clearFailure();
    // The technician's cancel has been dealt with; the link may be used again.
    void clearCancel() { m_state.cancel = false; }

    // Pauses without touching the port; the radio keeps sending meanwhile.
    QCoro::Task<> Delay(std::chrono::milliseconds pause);

    // True while a wait for the radio is in progress.
    bool isWaiting() const { return m_waits > 0; }
    // Sets the cancel flag and ends a wait in progress at once, without a message.
    void requestCancel();
    // True once the port has gone away under a wait (lead pulled, adapter unplugged).
    bool portLost() const { return m_portLost; }
    // Says, once, that the port has gone away (when it has) and marks the link failed.
    void reportPortLost();

    // The message for an error reply code, empty for codes that show none.
    static QString radioErrorMessage(const QString& code);
    // What a refused test command tells the technician: the command and the radio's reply
    // with its meaning in test mode ("{X37} Battery low").
    static QString refusalMessage(const QString& line, const QString& code);

signals:
    void waitingChanged(bool waiting);
    // The port went away (lead pulled, adapter unplugged), whether or not anyone was
    // waiting for the radio.
    void portGone();

private:
    enum class Wake { Data, TimedOut, Stopped };
    // Suspends until a character is buffered, the deadline passes or the wait must stop
    // (communication failure, cancel, port gone).
    QCoro::Task<Wake> awaitData(std::chrono::steady_clock::time_point deadline,
                                bool stopOnCancel = true);
    std::optional<char> takeChar();
    void ingest();
    void commErrorTimeout();
    void onPortError(QSerialPort::SerialPortError error);
    friend class WaitScope;
    void beginWait();
    void endWait();
    std::chrono::steady_clock::time_point watchdog() const;

    Notices& m_notices;
    Notices m_silent; // nobody listens
    bool m_quiet = false;
    RunError m_openError;
    LinkState& m_state;
    RadioIdentity& m_identity;
    PortChoice m_port;
    LinkTimings m_timings;
    QSerialPort* m_serial = nullptr;
    QByteArray m_rx;
    SerialTrace m_trace;
    WakeSource m_wake;
    int m_waits = 0;
    bool m_portLost = false;
    QString m_portLostReason;
    QString m_lastLine; // the last command line written
    bool m_transmitting = false;
    LinkError m_error;
    // Records why the exchange failed (unless an earlier cause is recorded) and tells it.
    void fail(LinkError::Kind kind, const QString& text, const QString& title,
              const QString& reply = QString(), int icon = Msg::Critical);
    // Notes what an acknowledged line did to the transmitter.
    void acknowledged(const QString& line);
};

// Counts a wait in progress for as long as it lives.
class WaitScope {
public:
    explicit WaitScope(SerialLink& link);
    ~WaitScope();
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

private:
    SerialLink& m_link;
};
