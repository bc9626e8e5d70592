/*
 * Drives one radio's serial port and the character waits that the radio protocol is built from.
 * Every wait reads through readChar, which drains the port into m_rx and the trace; when nothing
 * is buffered and a timer is running, it blocks in a nested event loop. wake() ends that loop when
 * data arrives, a timer fires, cancel is requested or the port is lost. Each wait starts the
 * commError watchdog before it begins and stops it afterwards; the watchdog's timeout sets
 * commFailure, which ends the wait loops. Replies that begin with "{" are collected up to ">" and
 * mapped to messages, and the mode handshakes, command lists and identity query are built on these
 * waits, writing into the shared LinkState and RadioIdentity.
 */
#include "SerialLink.h"

#include "PortErrors.h"
#include "app/CommonFunc.h"
#include "app/Messages.h"
#include "app/Nls.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

// Port 1 maps to /dev/ttyS0 and port 3 to /dev/ttyS2; 0 or a negative number clamps to /dev/ttyS0
// through qMax, while the display name keeps the number as given.
PortChoice PortChoice::fromNumber(int number)
{
    // Port 1 is the first serial port of the PC, /dev/ttyS0.
    return {QStringLiteral("/dev/ttyS%1").arg(qMax(0, number - 1)), QString::number(number)};
}

// The device path serves as its own display name.
PortChoice PortChoice::fromDevice(const QString& device)
{
    return {device, device};
}

// An empty device falls back to the numbered port.
PortChoice PortChoice::from(int number, const QString& device)
{
    return device.isEmpty() ? fromNumber(number) : fromDevice(device);
}

SerialLink::SerialLink(Messages& messages, LinkState& state, RadioIdentity& identity,
                       QObject* parent)
    : QObject(parent), m_messages(messages), m_state(state), m_identity(identity),
      m_serial(new QSerialPort(this))
{
    // Both timers are single-shot, so each wait arms them once and a timeout fires only once per
    // wait.
    m_timCommError.setSingleShot(true);
    m_timInTestMode.setSingleShot(true);
    // Default timings give the timers their intervals before any wait can start them.
    setTimings(LinkTimings{});
    connect(&m_timCommError, &QTimer::timeout, this, &SerialLink::onCommErrorTimeout);
    // The test-mode timer only sets promptTimeout and wakes the wait; this is what ends
    // CheckTestModePrompt's loop.
    connect(&m_timInTestMode, &QTimer::timeout, this, [this] {
        m_state.promptTimeout = true;
        wake();
    });
    // Arriving bytes end a blocked wait so readChar can ingest them.
    connect(m_serial, &QSerialPort::readyRead, this, &SerialLink::wake);
    connect(m_serial, &QSerialPort::errorOccurred, this, &SerialLink::onPortError);
}

SerialLink::~SerialLink()
{
    // Closing drains the bytes still waiting in the port into the trace before the port goes.
    CloseComms();
}

void SerialLink::setTimings(const LinkTimings& timings)
{
    m_timings = timings;
    m_timCommError.setInterval(m_timings.commError);
    m_timInTestMode.setInterval(m_timings.inTestMode);
}

bool SerialLink::isOpen() const
{
    return m_serial->isOpen();
}

bool SerialLink::InitComms()
{
    // Closing first lets a second InitComms reopen cleanly. All settings are applied before open.
    CloseComms();
    m_serial->setPortName(m_port.device);
    m_serial->setBaudRate(QSerialPort::Baud9600);
    m_serial->setDataBits(QSerialPort::Data8);
    m_serial->setParity(QSerialPort::NoParity);
    m_serial->setStopBits(QSerialPort::OneStop);
    m_serial->setFlowControl(QSerialPort::NoFlowControl);
    // An empty device is reported as an invalid port without trying to open it.
    if (m_port.device.isEmpty() || !m_serial->open(QIODevice::ReadWrite)) {
        const RunError error =
            m_port.device.isEmpty()
                ? RunError{PortError::InvalidPort, QStringLiteral("No port selected")}
                : portRunError(m_serial->error(), m_port.device, m_serial->errorString());
        // The error state is cleared after it has been captured, so the next error signal starts
        // fresh.
        m_serial->clearError();
        ReportCommsError(m_messages, error, QStringLiteral("InitComms Func"), m_port.displayName);
        return false;
    }
    // Bytes the radio sent before this session are discarded from both the driver and m_rx, so
    // waits see only replies to commands sent from here on.
    m_serial->clear(QSerialPort::Input);
    m_rx.clear();
    m_trace.begin(m_port.device);
    return true;
}

void SerialLink::CloseComms()
{
    // Ingesting before the close puts the last received bytes into the trace; m_rx is cleared even
    // when the port was not open.
    if (m_serial->isOpen()) {
        ingest();
        m_serial->close();
        m_trace.end();
    }
    m_rx.clear();
}

bool SerialLink::writeText(const QString& text)
{
    if (!m_serial->isOpen())
        return false;
    // The bytes are traced before the write, whether or not it succeeds; the result is true only
    // when the port accepted every byte.
    const QByteArray bytes = text.toLatin1();
    m_trace.sent(bytes);
    return m_serial->write(bytes) == bytes.size();
}

bool SerialLink::SendString(const QString& text)
{
    return writeText(text + QLatin1Char('\r'));
}

void SerialLink::FlushInput()
{
    // Ingesting first means the bytes being dropped still appear in the trace.
    ingest();
    m_rx.clear();
    if (m_serial->isOpen())
        m_serial->clear(QSerialPort::Input);
}

void SerialLink::ingest()
{
    // Does nothing on a closed port, so waits that call it after the port has been lost find an
    // empty buffer.
    if (!m_serial->isOpen())
        return;
    const QByteArray bytes = m_serial->readAll();
    if (!bytes.isEmpty()) {
        m_trace.received(bytes);
        m_rx += bytes;
    }
}

void SerialLink::wake()
{
    // Only the innermost running wait is ended; with no wait running this does nothing.
    if (m_wait)
        m_wait->quit();
}

std::optional<char> SerialLink::readChar()
{
    ingest();
    // With no timer running nothing could ever end a nested loop, so a wait only blocks while the
    // watchdog or the test-mode timer can wake it.
    if (m_rx.isEmpty()) {
        if (!m_timCommError.isActive() && !m_timInTestMode.isActive()) {
            // Nothing could end a wait now; let pending events run and report no character.
            QCoreApplication::processEvents();
        } else {
            QEventLoop loop;
            // The enclosing wait's loop is saved and restored, so a wait started from an event
            // handler during another wait leaves wake() ending the correct loop afterwards.
            QPointer<QEventLoop> outer = m_wait;
            m_wait = &loop;
            loop.exec();
            m_wait = outer;
        }
        ingest();
    }
    if (m_rx.isEmpty())
        return std::nullopt;
    // Bytes come out in arrival order, oldest first.
    const char c = m_rx.at(0);
    m_rx.remove(0, 1);
    return c;
}

void SerialLink::startCommError()
{
    m_timCommError.start();
}

void SerialLink::stopCommError()
{
    m_timCommError.stop();
}

void SerialLink::onCommErrorTimeout()
{
    m_timCommError.stop();
    // commFailure is set before the wake, so the woken wait loop sees the failure and leaves.
    m_state.commFailure = true;
    m_trace.note(QStringLiteral("no answer within %1 ms").arg(m_timings.commError.count()));
    wake();
    m_messages.NLSMsgBox(
        KOV::NLSFmt("Communication port : %0:s is not responding.", {m_port.displayName}) +
            QLatin1Char('\n') + KOV::NLSFmt("Check communication port and cable connections."),
        Msg::OKOnly | Msg::Critical, KOV::NLSFmt("Communication error."));
}

void SerialLink::onPortError(QSerialPort::SerialPortError error)
{
    // A lead pulled out or a USB adapter gone: the port is unusable from here on.
    if (error == QSerialPort::ResourceError && m_serial->isOpen()) {
        m_trace.note(QStringLiteral("port lost: %1").arg(m_serial->errorString()));
        m_serial->clearError();
        CloseComms();
        wake();
    }
}

void SerialLink::requestCancel()
{
    // GetChar is the wait that checks this flag and returns empty.
    m_state.cancel = true;
    wake();
}

// With an empty expected string the first character read is returned; otherwise the wait runs
// until that exact character arrives (case-sensitive). Cancel returns empty, and so does a
// watchdog failure noticed right after a read.
QString SerialLink::GetChar(const QString& expected)
{
    QString last;
    bool errorReply = false;
    startCommError();
    for (;;) {
        if (m_state.commFailure)
            break;
        if (m_state.cancel) {
            stopCommError();
            return QString();
        }
        const auto c = readChar();
        last = c ? QString(QLatin1Char(*c)) : QString();
        if (m_state.cancel || m_state.commFailure) {
            stopCommError();
            return QString();
        }
        // "{" starts an error reply: the rest is read at once without a pause, shown, and "{" is
        // returned to the caller.
        if (last == QLatin1String("{")) {
            errorReply = true;
            break;
        }
        // If readChar returns nothing (last is empty), the loop continues for both kinds of
        // expected value; if expected is ">" and '>' arrives, the loop ends.
        if (expected.isEmpty() ? !last.isEmpty() : last == expected)
            break;
    }
    stopCommError();
    if (errorReply) {
        ReadErrorReply(false);
        ShowRadioError();
    }
    return last;
}

// Matching ignores case, so an expected 'v' is met by 'V'. The result is false only on watchdog
// failure and true otherwise, even when an error reply came in place of the character. Callers can
// tell these apart through lastErrorReply, which is cleared here.
bool SerialLink::WaitForChar(QChar expected)
{
    m_state.lastErrorReply.clear();
    startCommError();
    QChar last;
    bool errorReply = false;
    for (;;) {
        // Checked before the next read, so the loop stops right after the matching character has
        // been stored.
        if (!last.isNull() && last.toUpper() == expected.toUpper())
            break;
        if (m_state.commFailure) {
            stopCommError();
            return false;
        }
        const auto c = readChar();
        if (!c)
            continue;
        last = QLatin1Char(*c);
        if (last == QLatin1Char('{')) {
            errorReply = true;
            break;
        }
    }
    stopCommError();
    if (errorReply) {
        ReadErrorReply(true);
        ShowRadioError();
    }
    return true;
}

// Collects the reply after "{" up to ">", dropping CRs, so "{C01}\r>" becomes "{C01}". The
// optional pause blocks without events and gives the rest of the reply time to arrive. On watchdog
// failure the partial text stays in lastErrorReply.
void SerialLink::ReadErrorReply(bool pauseFirst)
{
    m_state.lastErrorReply = QStringLiteral("{");
    if (pauseFirst)
        Delay(m_timings.errorReplyPause.count() / 1000.0);
    startCommError();
    while (!m_state.commFailure) {
        const auto c = readChar();
        if (!c)
            continue;
        if (*c == '>')
            break;
        if (*c != '\r')
            m_state.lastErrorReply += QLatin1Char(*c);
    }
    stopCommError();
}

QString SerialLink::radioErrorMessage(const QString& code)
{
    // The whole reply, braces included, must match a code exactly. QT_TRANSLATE_NOOP keeps the
    // source text here, and NLSFmt turns it into the user's language when it is shown.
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
    // Unknown codes give an empty message, which ShowRadioError shows to nobody.
    return QString();
}

void SerialLink::ShowRadioError()
{
    const QString message = radioErrorMessage(m_state.lastErrorReply);
    // Every reply is traced, including those with no message.
    m_trace.note(QStringLiteral("radio error reply %1").arg(m_state.lastErrorReply));
    if (message.isEmpty())
        return;
    m_messages.NLSMsgBox(KOV::NLSFmt(message), Msg::OKOnly | Msg::Critical,
                         KOV::NLSFmt("Radio reported error"));
}

// The test-mode prompt is '-', and any other characters before it are discarded. Losing the port
// returns false silently; a watchdog failure shows a message and clears unsent output, so queued
// commands never reach the radio.
bool SerialLink::WaitForTestCommandPrompt()
{
    m_state.promptTimeout = false;
    startCommError();
    bool prompt = false;
    while (!m_state.commFailure) {
        if (!isOpen()) {
            stopCommError();
            return false;
        }
        const auto c = readChar();
        if (c && *c == '-') {
            prompt = true;
            break;
        }
    }
    stopCommError();
    if (!prompt) {
        m_messages.NLSMsgBox(KOV::NLSFmt("Communication error.") + QLatin1Char('\n') +
                                 KOV::NLSFmt("Please check connections."),
                             Msg::OKOnly | Msg::Information, QStringLiteral(" "));
        m_state.commFailure = true;
        if (isOpen())
            m_serial->clear(QSerialPort::Output);
    }
    return prompt;
}

// Sends a bare CR and listens for the in-test-mode period. A radio already in test mode answers
// with the '-' prompt, or with "{C01}" for the empty command; either counts as being in test mode.
// No watchdog runs here, so a silent radio gives false without a communication-error message.
bool SerialLink::CheckTestModePrompt()
{
    SendString(QString());
    m_state.promptTimeout = false;
    m_timInTestMode.start();
    QString text;
    bool prompt = false;
    while (!m_state.promptTimeout) {
        const auto c = readChar();
        if (!c)
            continue;
        if (*c == '-') {
            prompt = true;
            break;
        }
        if (*c != '\r')
            text += QLatin1Char(*c);
    }
    m_timInTestMode.stop();
    // A reply "{C01}\r" with no '-' collects the text "{C01}" and yields true.
    return prompt || text == QLatin1String("{C01}");
}

bool SerialLink::PutIntoTestMode()
{
    // '^' is answered by 'v', then '%' by the test-mode prompt '-'; the result is false only when
    // the first exchange ends in watchdog failure.
    writeText(QStringLiteral("^"));
    WaitForChar(QLatin1Char('v'));
    if (m_state.commFailure)
        return false;
    writeText(QStringLiteral("%"));
    WaitForChar(QLatin1Char('-'));
    return true;
}

void SerialLink::PutIntoProgMode()
{
    // Leftover input is flushed so that a stale 'v' cannot satisfy the wait; after '^'/'v', '#'
    // selects programming mode and is answered by '>'.
    FlushInput();
    writeText(QStringLiteral("^"));
    WaitForChar(QLatin1Char('v'));
    if (m_state.commFailure)
        return;
    writeText(QStringLiteral("#"));
    WaitForChar(QLatin1Char('>'));
}

// Collects one test-command reply up to its closing '-' prompt, dropping CRs and any '-' met
// before the first data character, so "\r-12AB\r-" gives "12AB". A '-' after the first data
// character ends the reply. Returns "ERROR" on watchdog failure or port loss, and empty when the
// port was closed on entry.
QString SerialLink::GetPolledData()
{
    if (!isOpen())
        return QString();
    startCommError();
    QString reply;
    while (!m_state.commFailure) {
        if (!isOpen()) {
            stopCommError();
            ReportCommsError(m_messages,
                             {PortError::PortNotOpen,
                              QStringLiteral("Operation valid only when the port is open")},
                             QStringLiteral("GetPolledData"), m_port.displayName);
            return QStringLiteral("ERROR");
        }
        const auto c = readChar();
        if (!c)
            continue;
        if (*c == '-' && !reply.isEmpty())
            break;
        if (*c != '\r' && *c != '-')
            reply += QLatin1Char(*c);
    }
    stopCommError();
    if (m_state.commFailure)
        return QStringLiteral("ERROR");
    return reply;
}

// Unlike GetPolledData, the closing '-' is kept, so "OK\r-" gives "OK-"; on watchdog failure the
// text received so far comes back without it.
QString SerialLink::GetDataFromComm()
{
    startCommError();
    QString reply;
    while (!m_state.commFailure) {
        const auto c = readChar();
        if (!c)
            continue;
        if (*c == '-') {
            reply += QLatin1Char('-');
            break;
        }
        if (*c != '\r')
            reply += QLatin1Char(*c);
    }
    stopCommError();
    return reply;
}

bool SerialLink::SendSetupCommands()
{
    // Clearing a previous failure lets the first prompt wait run at all. Each command must be
    // answered by the prompt, and the first one that is not stops the list.
    m_state.commFailure = false;
    // Receive, no speaker, muted audio, keypad and display tests off: a quiet radio
    // that does not react to the bench while it is driven by test commands.
    static const char* const commands[] = {"32", "74", "20", "51", "53"};
    for (const char* command : commands) {
        SendString(QLatin1String(command));
        if (!WaitForTestCommandPrompt())
            return false;
        if (qstrcmp(command, "32") == 0)
            Delay(m_timings.setupPause.count() / 1000.0);
    }
    return true;
}

bool SerialLink::SendShutDownCommands()
{
    // Back to receive with muted audio and the DSP input restored; the radio stays in
    // test mode until it is switched off.
    static const char* const commands[] = {"32", "20", "23"};
    bool ok = true;
    // Stops at the first unanswered command, but the port is closed in every case; the result
    // tells whether all three were answered.
    for (const char* command : commands) {
        SendString(QLatin1String(command));
        if (!WaitForTestCommandPrompt()) {
            ok = false;
            break;
        }
    }
    CloseComms();
    return ok;
}

namespace {
bool isErrorReply(const QString& reply)
{
    // The radio's error replies start with '{', as in "{C01}".
    return reply.startsWith(QLatin1Char('{'));
}
} // namespace

// Queries 130 (radio type), 133 (hardware version), 131 (serial number), 161 (calibration database
// version) and 96 (firmware) in that order, decoding each reply into m_identity. The first "ERROR"
// stops the run, and fields set before a failure keep their new values.
bool SerialLink::ProcessTestCommand130()
{
    // An error reply in place of the identity would otherwise be decoded as a band
    // or serial number; it is shown and the identity is left as it was.
    auto refused = [this](const QString& reply) {
        m_state.lastErrorReply = reply;
        ShowRadioError();
        return false;
    };

    SendString(QStringLiteral("130"));
    const QString type = GetPolledData();
    if (type == QLatin1String("ERROR"))
        return false;
    if (isErrorReply(type))
        return refused(type);
    if (type.size() >= 2) {
        // The Latin-1 byte of the reply's second character is decoded. An empty band or variant
        // leaves the previous value, and the high/low split is applied to whatever the fields then
        // hold.
        const RadioType rt = decodeRadioTypeByte(static_cast<unsigned char>(type.at(1).toLatin1()));
        if (!rt.band.isEmpty())
            m_identity.band = rt.band;
        if (!rt.variant.isEmpty())
            m_identity.bandVariant = rt.variant;
        m_identity.band = applyHighLowSplit(m_identity.band, m_identity.bandVariant);
    }
    // Bandwidth is 1 only when the third character is '1'; any other reply, including one that is
    // too short, gives 2.
    m_identity.hardwareBandwidth = (type.size() >= 3 && type.at(2) == QLatin1Char('1')) ? 1 : 2;

    SendString(QStringLiteral("133"));
    QString hw = GetPolledData();
    if (hw == QLatin1String("ERROR"))
        return false;
    if (hw == QLatin1String("{C01}")) {
        // Radios older than the hardware version query.
        hw = QStringLiteral("0000");
    } else {
        static const QString hex = QStringLiteral("0123456789ABCDEF");
        // A reply is kept only if it is exactly four hex digits after uppercasing; anything else,
        // including an error reply other than "{C01}", is reported and becomes 0000.
        hw = hw.toUpper();
        const bool valid = hw.size() == 4 && std::all_of(hw.cbegin(), hw.cend(),
                                                         [](QChar c) { return hex.contains(c); });
        if (!valid) {
            m_messages.NLSMsgBox(
                KOV::NLSFmt("The hardware version is invalid. It will be set to 0000"),
                Msg::OKOnly | Msg::Information);
            hw = QStringLiteral("0000");
        }
    }
    m_identity.hardwareVersion = hw;
    // The first two characters are read as decimal and the last two as hex: "1203" gives major 12
    // and minor 3, while "0A1F" gives major 0 (because "0A" is not decimal) and minor 31.
    m_identity.hwMajor = hw.left(2).toInt();
    m_identity.hwMinor = ConHexByteToInt(hw.right(2)).value_or(0);
    m_identity.band = applyHardwareRefinement(m_identity.band, m_identity.hwMinor);

    SendString(QStringLiteral("131"));
    const QString serial = GetPolledData();
    if (serial == QLatin1String("ERROR"))
        return false;
    if (isErrorReply(serial))
        return refused(serial);
    // The first six characters are read as three hex bytes, each converted only after the previous
    // one succeeded. Any failure returns false and leaves the serial number unchanged; the
    // conversion reports through m_messages.
    const auto b1 = ConHexByteToInt(serial.mid(0, 2), &m_messages);
    const auto b2 = b1 ? ConHexByteToInt(serial.mid(2, 2), &m_messages) : std::nullopt;
    const auto b3 = b2 ? ConHexByteToInt(serial.mid(4, 2), &m_messages) : std::nullopt;
    if (!b3)
        return false;
    m_identity.serialNumber = serialNumberFromBytes(*b1, *b2, *b3);

    SendString(QStringLiteral("161"));
    const QString calDB = GetPolledData();
    if (calDB == QLatin1String("ERROR"))
        return false;
    // Radios older than the calibration database version query hold version 0100.
    m_identity.calDBVersion = calDB == QLatin1String("{C01}") ? QStringLiteral("0100") : calDB;

    SendString(QStringLiteral("96"));
    const QString firmware = GetPolledData();
    if (firmware == QLatin1String("ERROR"))
        return false;
    m_identity.firmwareVersion = firmware;
    return true;
}

void SerialLink::CheckCalibrationLead()
{
    // The lead note is shown only for band "A".
    if (m_identity.band == QLatin1String("A"))
        m_messages.NLSMsgBox(KOV::NLSFmt("Note: To calibrate an 'A 66-88 MHz' band radio you "
                                         "must use the KOVA-SV-A07 calibration lead."),
                             Msg::OKOnly | Msg::Information);
}

void SerialLink::Delay(double seconds)
{
    // Blocks the thread: no events are handled, so neither timer nor cancel takes effect during
    // the pause. Fractions of a millisecond are truncated.
    QThread::msleep(static_cast<unsigned long>(seconds * 1000.0));
}

void SerialLink::DelayWithEvents(double seconds)
{
    QEventLoop loop;
    // The timer is tied to the local loop, which it ends after the given time.
    QTimer::singleShot(static_cast<int>(seconds * 1000.0), &loop, &QEventLoop::quit);
    loop.exec();
}
