#pragma once
// The serial link to one radio: the port (9600 8N1), the character waits with their
// watchdog timers, test mode and the handshakes into either radio mode, the radio's error
// replies and the test-mode identity query.  Owns the port, the two timers and the serial
// trace; shares the link flags and the radio identity with the rest of the program.
//
// A wait never spins: when no character is buffered it runs a nested event loop that
// wakes on arriving data, on either timer, on cancel or when the port fails, so windows
// keep painting and Cancel keeps working while the radio is quiet.

#include "LinkTypes.h"
#include "RadioIdentity.h"
#include "SerialTrace.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSerialPort>
#include <QTimer>
#include <optional>

class Messages;
class QEventLoop;

class SerialLink : public QObject {
    Q_OBJECT
public:
    SerialLink(Messages& messages, LinkState& state, RadioIdentity& identity,
               QObject* parent = nullptr);
    ~SerialLink() override;

    void setPort(const PortChoice& port) { m_port = port; }
    PortChoice port() const { return m_port; }
    void setTimings(const LinkTimings& timings);
    LinkTimings timings() const { return m_timings; }
    void setTraceDirectory(const QString& dir) { m_trace.setDirectory(dir); }

    LinkState& state() { return m_state; }
    RadioIdentity& identity() { return m_identity; }
    Messages& messages() { return m_messages; }

    bool InitComms();
    void CloseComms();
    bool isOpen() const;

    // Writes text and one CR.  False when the port is not open.
    bool SendString(const QString& text);
    // Writes text as it stands (the mode characters "^", "%", "#" go without CR).
    bool writeText(const QString& text);
    void FlushInput();

    QString GetChar(const QString& expected);
    bool WaitForChar(QChar expected);
    bool WaitForTestCommandPrompt();
    bool CheckTestModePrompt();
    bool PutIntoTestMode();
    void PutIntoProgMode();
    QString GetPolledData();
    QString GetDataFromComm();
    bool SendSetupCommands();
    bool SendShutDownCommands();
    bool ProcessTestCommand130();
    void ReadErrorReply(bool pauseFirst);
    void ShowRadioError();
    void CheckCalibrationLead();

    // Pauses without handling window events (the radio keeps sending meanwhile).
    void Delay(double seconds);
    // Pauses while handling window events.
    void DelayWithEvents(double seconds);

    // True while a wait for the radio is in progress (its watchdog is running).
    bool isWaiting() const { return m_timCommError.isActive(); }
    // Sets the cancel flag and wakes a wait in progress.
    void requestCancel();

    // The message for an error reply code, empty for codes that show none.
    static QString radioErrorMessage(const QString& code);

private:
    std::optional<char> readChar();
    void ingest();
    void wake();
    void startCommError();
    void stopCommError();
    void onCommErrorTimeout();
    void onPortError(QSerialPort::SerialPortError error);

    Messages& m_messages;
    LinkState& m_state;
    RadioIdentity& m_identity;
    PortChoice m_port;
    LinkTimings m_timings;
    QSerialPort* m_serial = nullptr;
    QTimer m_timCommError;
    QTimer m_timInTestMode;
    QByteArray m_rx;
    QPointer<QEventLoop> m_wait;
    SerialTrace m_trace;
};
