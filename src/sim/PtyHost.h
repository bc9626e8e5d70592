#pragma once
// Puts a SimRadio on a pseudo-terminal: the program under test opens the slave side as
// its serial port, a background thread answers on the master side.  The simulated test
// bench around the radio is reached from any thread through the accessors below, which
// share the radio's lock.

#include "SimRadio.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

class PtyHost {
public:
    explicit PtyHost(SimConfig config = {});
    ~PtyHost();
    PtyHost(const PtyHost&) = delete;
    PtyHost& operator=(const PtyHost&) = delete;

    // Opens the pseudo-terminal and starts answering.  False with errorString() set
    // when no pseudo-terminal can be had.
    bool start();
    void stop();
    QString errorString() const { return m_error; }
    // The device path to open as the serial port (/dev/pts/N).
    QString devicePath() const { return m_slavePath; }
    // Every byte the radio has received so far.
    QByteArray received() const;
    // Receives and sends at the real 9600-baud character rate (about 1.04 ms a character).
    void setRealtime(bool realtime) { m_realtime = realtime; }
    // Keeps the calibration memory in this file between runs (loaded by start()).
    void setStateFile(const QString& path) { m_stateFile = path; }
    QByteArray calibrationMemory() const;
    // How many times the PC sent something while the radio was still answering (paced
    // answers only): a program that keeps one command outstanding never does.
    int overlaps() const { return m_overlaps; }

    // The bench: what the instruments read now, and the generator and supply settings.
    BenchReadings benchReadings() const;
    // The instruments read again a moment later (SimRadio::sampleReadings).
    BenchReadings sampleBench();
    BenchControls benchControls() const;
    void setBenchControls(const BenchControls& controls);
    // Goes up by one whenever a reading changes, so a window can poll it cheaply.
    quint64 benchChanges() const { return m_benchChanges; }
    // Called with the new readings whenever one changes: on the radio's thread after a
    // command, or on the caller's thread after setBenchControls; never with the radio's
    // lock held, one call at a time, each with the latest readings.  Once this returns, the
    // previous observer is not running and is never called again.
    void setBenchObserver(std::function<void(const BenchReadings&)> observer);
    // A copy of the radio as it is now (its state, characteristics and memory).
    SimRadio radio() const;

private:
    // Counts and reports a change of the readings; call with the lock held, then notify()
    // after releasing it.
    bool noteReadings();
    void notify();
    void run();
    void send(const QByteArray& answer);
    void saveState();
    SimRadio m_radio;
    mutable std::mutex m_mutex;
    std::recursive_mutex m_notifyMutex;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QString m_error;
    QString m_stateFile;
    bool m_realtime = false;
    std::atomic<int> m_overlaps{0};
    std::chrono::steady_clock::time_point m_receiveLineFree{};
    BenchReadings m_lastReadings;
    std::atomic<quint64> m_benchChanges{0};
    std::function<void(const BenchReadings&)> m_observer;
};
