#pragma once
// SIGTERM, SIGINT and SIGHUP turned into a call on the event loop: a program asked to end
// (the session closing, Ctrl+C, kill) first puts a transmitting radio back to receive and
// then ends, instead of dying with the transmitter keyed.  The signal handler only writes a
// byte to a socket; everything else happens on the event loop.

#include <QObject>
#include <functional>

class QSocketNotifier;

class TerminationSignals : public QObject {
public:
    // Installs the handlers; then() runs on the event loop with the signal's number, once
    // per signal received.
    TerminationSignals(std::function<void(int signal)> then, QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // The last signal received, 0 for none.
    int received() const { return m_received; }

private:
    std::function<void(int)> m_then;
    QSocketNotifier* m_notifier = nullptr;
    int m_received = 0;
};
