/*
 * Drives a radio's serial test-command link with coroutines that wait for characters instead of
 * blocking. ingest appends incoming bytes to m_rx. readyRead, cancellation, port loss and closing
 * each wake the single suspended wait through WakeSource, whose timer also ends that wait at its
 * deadline. The wait methods take m_rx one character at a time until a prompt ('-', 'v' or '>') or
 * an error reply starting with '{'. On a time-out, port loss or refusal they set the shared
 * LinkState flags, and set m_error through fail. command, query and converse each send one line
 * and await its reply, refusing while another wait is active. Setup, shutdown and the identity
 * read are built on top of them.
 */
#include "SerialLink.h"

#include "PortErrors.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "app/Notices.h"
#include "link/TestCommandCatalogue.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QTimer>
#include <algorithm>
#include <coroutine>

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// For example, port 3 gives /dev/ttyS2 shown as "3". Port 0 or a negative number is clamped to
// /dev/ttyS0.
PortChoice PortChoice::fromNumber(int number)
{
    // Port 1 is the first serial port of the PC, /dev/ttyS0.
    return {QStringLiteral("/dev/ttyS%1").arg(qMax(0, number - 1)), QString::number(number)};
}

PortChoice PortChoice::fromDevice(const QString& device)
{
    // A path with a folder in it is a path from where the program was started
    // ("run/radio"); a bare name ("ttyUSB0") is a device the serial port finds in /dev.
    if (device.contains(QLatin1Char('/')) && QDir::isRelativePath(device)) {
        // The path is resolved against the current directory at the time of the call, and the
        // absolute path is also what messages show. Absolute paths and bare names pass through
        // unchanged.
        const QString absolute = QDir::current().absoluteFilePath(device);
        return {absolute, absolute};
    }
    return {device, device};
}

PortChoice PortChoice::from(int number, const QString& device)
{
    // A non-empty device always wins over the number.
    return device.isEmpty() ? fromNumber(number) : fromDevice(device);
}

namespace {
// Suspends the calling coroutine until the link resumes it: when a character arrives,
// when the wait is cancelled or the port fails, or when the given time has passed.
struct LinkSuspend {
    WakeSource& source;
    milliseconds timeout;
    // Always suspends: awaitData has already checked the buffer, the flags and the deadline before
    // it builds this awaiter.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { source.suspend(h, timeout); }
    void await_resume() const noexcept {}
};
} // namespace

void WakeSource::suspend(std::coroutine_handle<> handle, milliseconds timeout)
{
    // Only one handle is held. A second suspend would replace it, which is why awaitData refuses a
    // wait while one is suspended.
    m_handle = handle;
    // A deadline already past is clamped to zero, so the timer fires on the next event-loop pass.
    m_timer.start(std::max(timeout, milliseconds(0)));
}

void WakeSource::wake()
{
    // Resumed from the event loop, never from inside the signal that woke it.
    if (m_handle && !m_scheduled) {
        m_scheduled = true;
        // The timer is the context object, so the queued call is dropped if the WakeSource is
        // destroyed first.
        QTimer::singleShot(0, &m_timer, [this] { resume(); });
    }
}

void WakeSource::resume()
{
    m_scheduled = false;
    // Stopping the timer prevents a wake and a time-out from both resuming the same coroutine.
    m_timer.stop();
    // The handle is cleared before resuming, so the resumed coroutine can suspend again with a new
    // handle.
    if (auto h = std::exchange(m_handle, {}))
        h.resume();
}

WakeSource::WakeSource()
{
    m_timer.setSingleShot(true);
    // A timer expiry resumes the wait just as a wake does; awaitData then finds that its deadline
    // has passed.
    QObject::connect(&m_timer, &QTimer::timeout, [this] { resume(); });
}

SerialLink::SerialLink(Notices& notices, LinkState& state, RadioIdentity& portRadio,
                       QObject* parent)
    : QObject(parent), m_notices(notices), m_state(state), m_identity(portRadio),
      m_serial(new QSerialPort(this))
{
    // readyRead only wakes the wait. The bytes are read later by ingest, on the coroutine's own
    // pass.
    connect(m_serial, &QSerialPort::readyRead, this, [this] { m_wake.wake(); });
    connect(m_serial, &QSerialPort::errorOccurred, this, &SerialLink::onPortError);
}

SerialLink::~SerialLink()
{
    // CloseComms traces any unread bytes and wakes a wait still suspended on the port.
    CloseComms();
}

bool SerialLink::isOpen() const
{
    return m_serial->isOpen();
}

bool SerialLink::InitComms()
{
    CloseComms();
    // A loss recorded on the previous port must not be reported against the new one.
    m_portLost = false;
    m_serial->setPortName(m_port.device);
    m_serial->setBaudRate(QSerialPort::Baud9600);
    m_serial->setDataBits(QSerialPort::Data8);
    m_serial->setParity(QSerialPort::NoParity);
    m_serial->setStopBits(QSerialPort::OneStop);
    m_serial->setFlowControl(QSerialPort::NoFlowControl);
    // An empty device is rejected before open is called, and gets InvalidPort with the text "No
    // port selected".
    if (m_port.device.isEmpty() || !m_serial->open(QIODevice::ReadWrite)) {
        const RunError error =
            m_port.device.isEmpty()
                ? RunError{PortError::InvalidPort, QStringLiteral("No port selected")}
                : portRunError(m_serial->error(), m_port.device, m_serial->errorString());
        // The failure is cleared from the port so it does not linger into the next attempt.
        m_serial->clearError();
        m_openError = error;
        // An error already recorded is kept; the port failure only fills m_error when it is empty.
        if (!m_error)
            m_error = {LinkError::Kind::PortUnavailable, QString(), QString(), error.description};
        ReportCommsError(notices(), error, QStringLiteral("InitComms Func"), m_port.displayName,
                         m_port.device);
        return false;
    }
    m_openError = {};
    // Bytes buffered before the port opened are discarded, so the first reply read is one the
    // radio sent after opening.
    m_serial->clear(QSerialPort::Input);
    m_rx.clear();
    m_trace.begin(m_port.device);
    return true;
}

void SerialLink::CloseComms()
{
    if (m_serial->isOpen()) {
        // Reading before closing puts the last received bytes in the trace, although m_rx is
        // cleared right after.
        ingest();
        m_serial->close();
        m_trace.end();
    }
    m_rx.clear();
    // A coroutine suspended on the port resumes, finds the port closed and stops, instead of
    // waiting out its deadline.
    m_wake.wake();
}

bool SerialLink::writeText(const QString& text)
{
    if (!m_serial->isOpen())
        return false;
    // Each character is sent as one Latin-1 byte. The result is true only when write accepts the
    // whole buffer.
    const QByteArray bytes = text.toLatin1();
    m_trace.sent(bytes);
    return m_serial->write(bytes) == bytes.size();
}

bool SerialLink::SendString(const QString& text)
{
    // Kept so fail and acknowledged can name the line a reply belongs to.
    m_lastLine = text;
    // Transmit keys the radio once it reaches it, whether or not its acknowledgement comes
    // back.
    if (text == TestCommandCatalogue::line(TestCmd::Transmit) && isOpen())
        m_transmitting = true;
    // Every line ends in a CR, so an empty text sends a lone CR; CheckTestModePrompt uses this as
    // its probe.
    return writeText(text + QLatin1Char('\r'));
}

void SerialLink::acknowledged(const QString& line)
{
    // Only an acknowledged Receive clears the transmitting state set in SendString.
    if (line == TestCommandCatalogue::line(TestCmd::Receive))
        m_transmitting = false;
}

void SerialLink::FlushInput()
{
    // Pending bytes are read into the trace before they are thrown away.
    ingest();
    m_rx.clear();
    if (m_serial->isOpen())
        m_serial->clear(QSerialPort::Input);
}

void SerialLink::ingest()
{
    if (!m_serial->isOpen())
        return;
    const QByteArray bytes = m_serial->readAll();
    if (!bytes.isEmpty()) {
        m_trace.received(bytes);
        m_rx += bytes;
    }
}

std::optional<char> SerialLink::takeChar()
{
    // New bytes are read first, so a character that arrived since the last pass is found.
    ingest();
    if (m_rx.isEmpty())
        return std::nullopt;
    const char c = m_rx.at(0);
    m_rx.remove(0, 1);
    return c;
}

Clock::time_point SerialLink::watchdog() const
{
    // The deadline is fixed when a wait starts, and arriving characters do not extend it. With
    // commError at 4000 ms, a whole reply must arrive within 4 s.
    return Clock::now() + m_timings.commError;
}

void SerialLink::beginWait()
{
    // The counter nests: waitingChanged(true) is emitted only when it goes from 0 to 1, and false
    // only when it returns to 0. WaitScope pairs the calls, so an early co_return still ends the
    // wait.
    if (m_waits++ == 0)
        emit waitingChanged(true);
}

void SerialLink::endWait()
{
    if (--m_waits == 0)
        emit waitingChanged(false);
}

WaitScope::WaitScope(SerialLink& link) : m_link(link)
{
    m_link.beginWait();
}

WaitScope::~WaitScope()
{
    m_link.endWait();
}

QCoro::Task<SerialLink::Wake> SerialLink::awaitData(Clock::time_point deadline, bool stopOnCancel)
{
    for (;;) {
        ingest();
        // Buffered data is returned before the failure flags are checked, so characters already
        // received can still be read.
        if (!m_rx.isEmpty())
            co_return Wake::Data;
        if (m_state.commFailure || (stopOnCancel && m_state.cancel))
            co_return Wake::Stopped;
        if (!isOpen()) {
            // A closed port is reported here as a lost port, and only when onPortError recorded a
            // loss.
            reportPortLost();
            co_return Wake::Stopped;
        }
        const auto now = Clock::now();
        if (now >= deadline)
            co_return Wake::TimedOut;
        // isSuspended means another coroutine already holds the single WakeSource slot.
        if (m_wake.isSuspended()) {
            // A second conversation must never share the line with the first.
            m_trace.note(QStringLiteral("a second wait was refused while one is in progress"));
            co_return Wake::Stopped;
        }
        // Rounding up keeps the timer from firing before the deadline; for example, 1.2 ms left
        // becomes 2 ms. After any wake the loop checks everything again.
        co_await LinkSuspend{m_wake, std::chrono::ceil<milliseconds>(deadline - now)};
    }
}

void SerialLink::clearFailure()
{
    m_state.commFailure = false;
    m_state.promptTimeout = false;
    m_state.cancel = false;
    m_state.lastErrorReply.clear();
    // The errorReplies count is not reset here.
    m_error = {};
}

void SerialLink::fail(LinkError::Kind kind, const QString& text, const QString& title,
                      const QString& reply, int icon)
{
    // Only the first failure is recorded as m_error, with m_lastLine as its line; the notice is
    // shown every time.
    if (!m_error)
        m_error = {kind, m_lastLine, reply, text};
    notices().tell(text, icon, title);
}

void SerialLink::commErrorTimeout()
{
    // commFailure ends every wait loop and is what callers test after an exchange.
    m_state.commFailure = true;
    m_trace.note(QStringLiteral("no answer within %1 ms").arg(m_timings.commError.count()));
    fail(LinkError::Kind::NoAnswer,
         KOV::NLSFmt("Communication port : %0:s is not responding.", {m_port.displayName}) +
             QLatin1Char('\n') + KOV::NLSFmt("Check communication port and cable connections."),
         KOV::NLSFmt("Communication error."));
}

void SerialLink::onPortError(QSerialPort::SerialPortError error)
{
    // A lead pulled out or a USB adapter gone: the port is unusable from here on.  A
    // device that fails every read (the other end of a pseudo-terminal closed) is gone as
    // well; left open it would be read again and again.
    const bool gone = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
    // The isOpen check ignores further errors once the port is already closed.
    if (gone && m_serial->isOpen()) {
        m_portLostReason = m_serial->errorString();
        m_trace.note(QStringLiteral("port lost: %1").arg(m_portLostReason));
        m_serial->clearError();
        m_portLost = true;
        // Closing wakes the current wait, whose next pass in awaitData finds the port closed and
        // calls reportPortLost.
        CloseComms();
        emit portGone();
    }
}

void SerialLink::reportPortLost()
{
    // Said once, by its cause, and never as a time-out of the radio.
    if (!m_portLost || m_state.commFailure)
        return;
    m_state.commFailure = true;
    fail(LinkError::Kind::PortLost,
         KOV::NLSFmt("The serial port %0:s has gone away: %1:s", {m_port.device, m_portLostReason}),
         KOV::NLSFmt("Communication error."));
}

void SerialLink::requestCancel()
{
    m_state.cancel = true;
    m_trace.note(QStringLiteral("cancelled"));
    // The wake lets a suspended wait see the flag at once instead of at its deadline.
    m_wake.wake();
}

QCoro::Task<> SerialLink::Delay(milliseconds pause)
{
    co_await QCoro::sleepFor(pause);
}

QCoro::Task<QString> SerialLink::GetChar(QString expected)
{
    // Returns the matched character, "{" after an error reply, or an empty string on time-out,
    // cancel or failure. An empty expected accepts any character.
    WaitScope scope(*this);
    const auto deadline = watchdog();
    QString last;
    bool errorReply = false;
    for (;;) {
        // An existing comm failure ends the loop and returns last, which is still empty on the
        // first pass.
        if (m_state.commFailure)
            break;
        if (m_state.cancel)
            co_return QString();
        const Wake w = co_await awaitData(deadline);
        if (w == Wake::TimedOut)
            commErrorTimeout();
        if (w != Wake::Data)
            co_return QString();
        const auto c = takeChar();
        last = c ? QString(QLatin1Char(*c)) : QString();
        // A '{' always starts an error reply, even when '{' is not the expected character.
        if (last == QLatin1String("{")) {
            errorReply = true;
            break;
        }
        if (expected.isEmpty() ? !last.isEmpty() : last == expected)
            break;
    }
    if (errorReply) {
        // No pause here: the rest of the reply is read straight away.
        co_await ReadErrorReply(false);
        ShowRadioError();
    }
    co_return last;
}

QCoro::Task<bool> SerialLink::WaitForChar(QChar expected)
{
    WaitScope scope(*this);
    // Cleared first, so callers can tell afterwards whether an error reply arrived during this
    // wait.
    m_state.lastErrorReply.clear();
    const auto deadline = watchdog();
    QChar last;
    bool errorReply = false;
    for (;;) {
        // The match ignores case, so expecting 'v' also accepts 'V'.
        if (!last.isNull() && last.toUpper() == expected.toUpper())
            break;
        if (m_state.commFailure || m_state.cancel)
            co_return false;
        const Wake w = co_await awaitData(deadline);
        if (w == Wake::TimedOut)
            commErrorTimeout();
        if (w != Wake::Data)
            co_return false;
        const auto c = takeChar();
        // An empty takeChar after a data wake just loops back to wait again.
        if (!c)
            continue;
        last = QLatin1Char(*c);
        if (last == QLatin1Char('{')) {
            errorReply = true;
            break;
        }
    }
    if (errorReply) {
        co_await ReadErrorReply(true);
        ShowRadioError();
    }
    // Also true after an error reply. Callers check lastErrorReply to tell the two apart.
    co_return true;
}

QCoro::Task<> SerialLink::ReadErrorReply(bool pauseFirst)
{
    WaitScope scope(*this);
    // The '{' has already been consumed by the caller, so it is put back first. For example,
    // "C05}\r>" following it gives "{C05}".
    m_state.lastErrorReply = QStringLiteral("{");
    if (pauseFirst)
        co_await Delay(m_timings.errorReplyPause);
    // With pauseFirst, the watchdog period starts only after the pause.
    const auto deadline = watchdog();
    while (!m_state.commFailure && !m_state.cancel) {
        const Wake w = co_await awaitData(deadline);
        if (w == Wake::TimedOut)
            commErrorTimeout();
        if (w != Wake::Data)
            break;
        const auto c = takeChar();
        if (!c)
            continue;
        if (*c == '>')
            break;
        if (*c != '\r')
            m_state.lastErrorReply += QLatin1Char(*c);
    }
}

QString SerialLink::radioErrorMessage(const QString& code)
{
    // Codes must match exactly. An unknown code gives an empty string, and ShowRadioError then
    // shows nothing.
    static const char* const table[][2] = {
        {"{C01}", QT_TRANSLATE_NOOP("KOV", "Command not recognized")},
        {"{C02}", QT_TRANSLATE_NOOP("KOV", "Record corrupted")},
        {"{C03}", QT_TRANSLATE_NOOP("KOV", "Record not accepted")},
        {"{C04}", QT_TRANSLATE_NOOP("KOV", "Item not recognized")},
        {"{C05}", QT_TRANSLATE_NOOP("KOV", "Record size error")},
        {"{C06}", QT_TRANSLATE_NOOP("KOV", "Item size overflow")},
        {"{C07}", QT_TRANSLATE_NOOP("KOV", "Read only item error")},
        {"{C08}", QT_TRANSLATE_NOOP("KOV", "Record too long")},
        {"{C09}", QT_TRANSLATE_NOOP("KOV", "Dynamic database full")},
        {"{C10}", QT_TRANSLATE_NOOP("KOV", "Database write error")},
        {"{X31}", QT_TRANSLATE_NOOP("KOV", "Model configuration error")},
        {"{X37}", QT_TRANSLATE_NOOP("KOV", "Battery low")},
        {"{X38}", QT_TRANSLATE_NOOP("KOV", "Battery flat")},
        {"{Break}", QT_TRANSLATE_NOOP("KOV", "The comms link has been broken")},
    };
    for (const auto& row : table)
        if (code == QLatin1String(row[0]))
            return QString::fromLatin1(row[1]);
    return QString();
}

void SerialLink::reportRefusal(const QString& line, const QString& reply)
{
    // Keeps the text from the first '{' and drops a trailing prompt; for example, "{C04}-" becomes
    // "{C04}".
    m_state.lastErrorReply = reply.mid(reply.indexOf(QLatin1Char('{')));
    if (m_state.lastErrorReply.endsWith(QLatin1Char('-')))
        m_state.lastErrorReply.chop(1);
    ++m_state.errorReplies;
    m_trace.note(QStringLiteral("radio refused \"%1\" with %2").arg(line, m_state.lastErrorReply));
    m_error = {}; // the radio's own answer is the cause, whatever went before
    fail(LinkError::Kind::ErrorReply, refusalMessage(line, m_state.lastErrorReply),
         KOV::NLSFmt("Radio reported error"), m_state.lastErrorReply);
    // Set after fail, so the error names the refused line rather than m_lastLine.
    m_error.line = line;
}

QString SerialLink::refusalMessage(const QString& line, const QString& code)
{
    return KOV::NLSFmt("The radio refused the test command %0:s: %1:s",
                       {line, TestCommandCatalogue::decodeReply(code)});
}

void SerialLink::ShowRadioError()
{
    // Every error reply is counted and traced, including codes the table does not know; only known
    // codes produce a notice.
    ++m_state.errorReplies;
    const QString message = radioErrorMessage(m_state.lastErrorReply);
    m_trace.note(QStringLiteral("radio error reply %1").arg(m_state.lastErrorReply));
    if (message.isEmpty())
        return;
    const QString title = KOV::NLSFmt("Radio reported error");
    fail(LinkError::Kind::ErrorReply, KOV::NLSFmt(message), title, m_state.lastErrorReply);
}

void SerialLink::reportCorruptRecord()
{
    // A corrupt record is reported as the radio's own "Record corrupted" reply, so it is counted
    // and shown the same way.
    m_state.lastErrorReply = QStringLiteral("{C02}");
    ShowRadioError();
}

QCoro::Task<bool> SerialLink::WaitForTestCommandPrompt()
{
    WaitScope scope(*this);
    m_state.promptTimeout = false;
    // An earlier error is forgotten for this new exchange, unless a comm failure still stands.
    if (!m_state.commFailure)
        m_error = {};
    const auto deadline = watchdog();
    bool prompt = false;
    // What comes before the prompt: nothing for an acknowledgement, an error reply ("{C02}",
    // "{X37}") for a command the radio refused.
    QString before;
    while (!m_state.commFailure && !m_state.cancel) {
        if (!isOpen())
            co_return false;
        const Wake w = co_await awaitData(deadline);
        if (w == Wake::TimedOut)
            commErrorTimeout();
        if (w != Wake::Data)
            break;
        const auto c = takeChar();
        if (!c)
            continue;
        // Reaching '-' ends the reply. Whatever came before it, without CRs, decides between
        // acknowledgement and refusal.
        if (*c == '-') {
            prompt = true;
            break;
        }
        if (*c != '\r')
            before += QLatin1Char(*c);
    }
    if (prompt) {
        const qsizetype brace = before.indexOf(QLatin1Char('{'));
        if (brace < 0) {
            acknowledged(m_lastLine);
            co_return true;
        }
        // Refused: the line is intact and so is the link; the radio would not do it.
        reportRefusal(m_lastLine, before.mid(brace));
        co_return false;
    }
    // A plain cancel returns false without a notice or a recorded error.
    if (m_state.cancel && !m_state.commFailure)
        co_return false; // cancelled: the one asking knows, and nothing is wrong with the link
    // After a port loss the cause has already been reported, so no "no answer" notice follows it.
    // After a time-out, commErrorTimeout has already filled m_error, so this fail adds only its
    // notice.
    if (!m_portLost) {
        fail(LinkError::Kind::NoAnswer,
             KOV::NLSFmt("Communication error.") + QLatin1Char('\n') +
                 KOV::NLSFmt("Please check connections."),
             QStringLiteral(" "), QString(), Msg::Information);
        m_state.commFailure = true;
        if (isOpen())
            m_serial->clear(QSerialPort::Output);
    }
    co_return false;
}

QCoro::Task<bool> SerialLink::CheckTestModePrompt()
{
    WaitScope scope(*this);
    // A lone CR. Before this wait, the time-out flag is reset.
    SendString(QString());
    m_state.promptTimeout = false;
    // The probe has its own, shorter time: a radio in normal operation never answers it.
    const auto deadline = Clock::now() + m_timings.inTestMode;
    QString text;
    bool prompt = false;
    while (!m_state.promptTimeout) {
        const Wake w = co_await awaitData(deadline);
        if (w == Wake::TimedOut) {
            m_state.promptTimeout = true;
            break;
        }
        // Stopped covers cancel, comm failure, port loss and a second wait, and all of them count
        // as no prompt.
        if (w == Wake::Stopped)
            co_return false;
        const auto c = takeChar();
        if (!c)
            continue;
        if (*c == '-') {
            prompt = true;
            break;
        }
        if (*c != '\r')
            text += QLatin1Char(*c);
    }
    // A "{C01}" reply counts as well as a prompt; any other text, or silence until the probe's
    // deadline, gives false.
    co_return prompt || text == QLatin1String("{C01}");
}

QCoro::Task<bool> SerialLink::PutIntoTestMode()
{
    // The '^' handshake expects 'v', and the '%' that follows expects the '-' prompt. The return
    // value of WaitForChar alone does not reveal an error reply, so lastErrorReply is checked as
    // well.
    writeText(QStringLiteral("^"));
    co_await WaitForChar(QLatin1Char('v'));
    // An error reply to the attention handshake (a flat battery, say) has been shown by
    // its meaning; asking for test mode after it would only add a misleading time-out.
    if (m_state.commFailure || m_state.cancel || !m_state.lastErrorReply.isEmpty())
        co_return false;
    writeText(QStringLiteral("%"));
    co_return co_await WaitForChar(QLatin1Char('-')) && m_state.lastErrorReply.isEmpty();
}

QCoro::Task<bool> SerialLink::PutIntoProgMode()
{
    // Stale input is discarded first, so an old 'v' or '>' cannot satisfy the waits.
    FlushInput();
    writeText(QStringLiteral("^"));
    co_await WaitForChar(QLatin1Char('v'));
    if (m_state.commFailure || m_state.cancel || !m_state.lastErrorReply.isEmpty())
        co_return false;
    writeText(QStringLiteral("#"));
    co_await WaitForChar(QLatin1Char('>'));
    // Success here depends only on the two flags, not on lastErrorReply.
    co_return !m_state.commFailure && !m_state.cancel;
}

QCoro::Task<QString> SerialLink::GetPolledData()
{
    if (!isOpen())
        co_return QString();
    WaitScope scope(*this);
    const auto deadline = watchdog();
    QString reply;
    while (!m_state.commFailure && !m_state.cancel) {
        const Wake w = co_await awaitData(deadline);
        if (w == Wake::TimedOut)
            commErrorTimeout();
        if (w != Wake::Data)
            break;
        const auto c = takeChar();
        if (!c)
            continue;
        // A '-' before any other character is skipped. For example, "-\r1234-" gives "1234".
        if (*c == '-' && !reply.isEmpty())
            co_return reply;
        if (*c != '\r' && *c != '-')
            reply += QLatin1Char(*c);
    }
    // "ERROR" stands for every failure, cancel and closed-port case; ProcessTestCommand130
    // compares against it.
    co_return QStringLiteral("ERROR");
}

QCoro::Task<QString> SerialLink::GetDataFromComm()
{
    WaitScope scope(*this);
    const auto deadline = watchdog();
    QString reply;
    while (!m_state.commFailure && !m_state.cancel) {
        const Wake w = co_await awaitData(deadline);
        if (w == Wake::TimedOut)
            commErrorTimeout();
        if (w != Wake::Data)
            break;
        const auto c = takeChar();
        if (!c)
            continue;
        // The '-' is kept at the end, so callers can tell a complete reply from one cut short by a
        // failure.
        if (*c == '-') {
            reply += QLatin1Char('-');
            break;
        }
        if (*c != '\r')
            reply += QLatin1Char(*c);
    }
    co_return reply;
}

QCoro::Task<bool> SerialLink::command(QString line)
{
    if (isWaiting()) {
        // Never a second command on the line while one waits for its prompt.
        m_trace.note(QStringLiteral("refused \"%1\": a reply wait is in progress").arg(line));
        co_return false;
    }
    SendString(line);
    co_return co_await WaitForTestCommandPrompt();
}

QCoro::Task<QString> SerialLink::query(QString line)
{
    if (isWaiting()) {
        m_trace.note(QStringLiteral("refused \"%1\": a reply wait is in progress").arg(line));
        co_return QStringLiteral("ERROR");
    }
    // Each new exchange starts with no recorded error, unless a comm failure still stands.
    if (!m_state.commFailure)
        m_error = {};
    SendString(line);
    co_return co_await GetPolledData();
}

QCoro::Task<QString> SerialLink::converse(QString line)
{
    if (isWaiting())
        co_return QString();
    if (!m_state.commFailure)
        m_error = {};
    SendString(line);
    const QString reply = co_await GetDataFromComm();
    // Only a complete reply with no error code counts as acknowledged, which is what clears the
    // transmitting state after Receive.
    if (reply.endsWith(QLatin1Char('-')) && !reply.contains(QLatin1Char('{')))
        acknowledged(line);
    co_return reply;
}

QCoro::Task<bool> SerialLink::tryCommand(QString line, milliseconds timeout)
{
    if (!isOpen() || isWaiting())
        co_return false;
    WaitScope scope(*this);
    // The flags are saved and restored around the attempt, and commErrorTimeout is never called. A
    // quiet try therefore leaves no failure, no cancel and no notice, whatever happens.
    const LinkState before = m_state;
    m_state.commFailure = false;
    m_state.cancel = false;
    FlushInput();
    SendString(line);
    const auto deadline = Clock::now() + timeout;
    bool prompt = false;
    bool errorReply = false;
    while (!prompt && co_await awaitData(deadline) == Wake::Data) {
        const auto c = takeChar();
        // An empty optional compares unequal to both characters. A '{' anywhere before the prompt
        // makes the attempt count as refused.
        prompt = c == '-';
        errorReply = errorReply || c == '{';
    }
    m_state.commFailure = before.commFailure;
    m_state.cancel = before.cancel;
    if (prompt && !errorReply)
        acknowledged(line);
    co_return prompt && !errorReply;
}

QCoro::Task<bool> SerialLink::stopTransmitting(int attempts)
{
    if (!m_transmitting)
        co_return true;
    // Each try gets the full commError period, and the tries stop as soon as Receive is
    // acknowledged or the port closes.
    for (int attempt = 0; attempt < attempts && m_transmitting && isOpen(); ++attempt) {
        if (attempt > 0)
            m_trace.note(QStringLiteral("receive again: a second try"));
        co_await tryCommand(TestCommandCatalogue::line(TestCmd::Receive), m_timings.commError);
    }
    co_return !m_transmitting;
}

QCoro::Task<bool> SerialLink::SendSetupCommands()
{
    // A failure left from an earlier run would otherwise stop the first command at once.
    m_state.commFailure = false;
    // Receive, no speaker, muted audio, keypad and display tests off: a quiet radio
    // that does not react to the bench while it is driven by test commands.
    for (TestCmd c : {TestCmd::Receive, TestCmd::DisableSpeaker, TestCmd::ForceAudioMuted,
                      TestCmd::KeypadTestOff, TestCmd::DisplayTestOff}) {
        // The first refused or unanswered command ends the sequence, and the setup pause is added
        // only after Receive.
        if (!co_await command(TestCommandCatalogue::line(c)))
            co_return false;
        if (c == TestCmd::Receive)
            co_await Delay(m_timings.setupPause);
    }
    co_return true;
}

QCoro::Task<bool> SerialLink::SendShutDownCommands()
{
    // Back to receive with muted audio and the DSP input restored; the radio stays in
    // test mode until it is switched off.
    bool ok = true;
    for (TestCmd c : {TestCmd::Receive, TestCmd::ForceAudioMuted, TestCmd::UnmuteDspInput}) {
        if (!co_await command(TestCommandCatalogue::line(c))) {
            ok = false;
            break;
        }
    }
    // A transmitter whose receive command went unanswered gets one more try while the port is open;
    // the port closes only after it.
    if (m_transmitting)
        co_await stopTransmitting(1);
    CloseComms();
    co_return ok;
}

namespace {
bool isErrorReply(const QString& reply)
{
    return reply.startsWith(QLatin1Char('{'));
}
} // namespace

QCoro::Task<bool> SerialLink::ProcessTestCommand130()
{
    // An error reply in place of the identity would otherwise be decoded as a band
    // or serial number; it is shown and the identity is left as it was.
    auto refused = [this](const QString& line, const QString& reply) {
        reportRefusal(line, reply);
        return false;
    };

    const QString type = co_await query(TestCommandCatalogue::line(TestCmd::ReadRadioType));
    if (type == QLatin1String("ERROR"))
        co_return false;
    if (isErrorReply(type))
        co_return refused(TestCommandCatalogue::line(TestCmd::ReadRadioType), type);
    // Each part is read into a copy, so a failure part-way leaves m_identity as it was.
    RadioIdentity id = m_identity;
    if (type.size() >= 2) {
        const RadioType rt = decodeRadioTypeByte(static_cast<unsigned char>(type.at(1).toLatin1()));
        if (!rt.band.isEmpty())
            id.band = rt.band;
        if (!rt.variant.isEmpty())
            id.bandVariant = rt.variant;
    }
    // A third character '1' gives bandwidth 1; anything else, including a reply too short to have
    // one, gives 2.
    id.hardwareBandwidth = (type.size() >= 3 && type.at(2) == QLatin1Char('1')) ? 1 : 2;

    QString hw = co_await query(TestCommandCatalogue::line(TestCmd::ReadHardwareVersion));
    if (hw == QLatin1String("ERROR"))
        co_return false;
    if (hw == QLatin1String("{C01}")) {
        // Radios older than the hardware version query.
        hw = QStringLiteral("0000");
    } else {
        static const QString hex = QStringLiteral("0123456789ABCDEF");
        hw = hw.toUpper();
        // After upper-casing, exactly four hex digits are required. For example, "0a1f" becomes a
        // valid "0A1F", while "A1F" is replaced by 0000 with a notice.
        const bool valid = hw.size() == 4 && std::all_of(hw.cbegin(), hw.cend(),
                                                         [](QChar c) { return hex.contains(c); });
        if (!valid) {
            notices().tell(KOV::NLSFmt("The hardware version is invalid. It will be set to 0000"),
                           Msg::Information);
            hw = QStringLiteral("0000");
        }
    }
    id.hardwareVersion = hw;
    // The major part is parsed as decimal and the minor part as hex. For example, "0312" gives
    // major 3 and minor 0x12, which is 18. toInt returns 0 for a major part such as "0A".
    id.hwMajor = hw.left(2).toInt();
    id.hwMinor = ConHexByteToInt(hw.right(2)).value_or(0);
    id.band = refineBand(id.band, id.bandVariant, id.hwMinor);

    const QString serial = co_await query(TestCommandCatalogue::line(TestCmd::ReadSerialNumber));
    if (serial == QLatin1String("ERROR"))
        co_return false;
    if (isErrorReply(serial))
        co_return refused(TestCommandCatalogue::line(TestCmd::ReadSerialNumber), serial);
    // The first six characters are read as three hex bytes. Each step runs only if the one before
    // succeeded, and any failure ends the read with false.
    const auto b1 = ConHexByteToInt(serial.mid(0, 2), &notices());
    const auto b2 = b1 ? ConHexByteToInt(serial.mid(2, 2), &notices()) : std::nullopt;
    const auto b3 = b2 ? ConHexByteToInt(serial.mid(4, 2), &notices()) : std::nullopt;
    if (!b3)
        co_return false;
    id.serialNumber = serialNumberFromBytes(*b1, *b2, *b3);
    if (id.serialNumber != m_identity.serialNumber) {
        // Another radio: what programming mode told of the last one does not apply.
        const RadioIdentity fresh;
        // These fields return to the values of a default RadioIdentity.
        id.identCode = fresh.identCode;
        id.dbVersion = fresh.dbVersion;
        id.tier = fresh.tier;
        id.model = fresh.model;
    }

    const QString calDB =
        co_await query(TestCommandCatalogue::line(TestCmd::ReadCalibrationDatabaseVersion));
    if (calDB == QLatin1String("ERROR"))
        co_return false;
    // Radios older than the calibration database version query hold version 0100.
    id.calDBVersion = calDB == QLatin1String("{C01}") ? QStringLiteral("0100") : calDB;

    const QString firmware =
        co_await query(TestCommandCatalogue::line(TestCmd::ReadFirmwareVersion));
    if (firmware == QLatin1String("ERROR"))
        co_return false;
    id.firmwareVersion = firmware;
    // The radio on the port is known only once every part of its identity has arrived.
    m_identity = id;
    co_return true;
}

void SerialLink::CheckCalibrationLead()
{
    // Only the "A" band gets the lead reminder; no other band produces a notice here.
    if (m_identity.band == QLatin1String("A"))
        notices().tell(KOV::NLSFmt("Note: To calibrate an 'A 66-88 MHz' band radio you "
                                   "must use the KOVA-SV-A07 calibration lead."),
                       Msg::Information);
}
