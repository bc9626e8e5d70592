#pragma once
// A timestamped record of every byte that crosses the serial link, one file per link
// session (port opened to port closed), so that a failed run can be diagnosed later.
// The traces of read and program runs are what a question about a radio's calibration
// comes back to, weeks later: they are kept for months (within a size limit).  Any other
// session (a procedure, the console, a look at the port) is kept only among the newest.

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

class SerialTrace {
public:
    // The other sessions kept, newest first.
    static constexpr int KeptSessions = 20;
    // Read and program runs are kept at least this long...
    static constexpr int KeptRunDays = 90;
    // ...unless together they grow beyond this, when the oldest go first.
    static constexpr qint64 KeptRunBytes = qint64(256) * 1024 * 1024;

    // What a session was for, as its file is named: serial-, read- or program-<time>.log.
    enum class Purpose { Session, Read, Program };

    void setDirectory(const QString& dir) { m_dir = dir; }
    QString directory() const { return m_dir; }
    void setRunBytesLimit(qint64 bytes) { m_runBytesLimit = bytes; }

    void begin(const QString& device);
    // Names the session in progress after its purpose (a read or program run).
    void setPurpose(Purpose purpose);
    void sent(const QByteArray& bytes) { write('>', bytes); }
    void received(const QByteArray& bytes) { write('<', bytes); }
    void note(const QString& text);
    void end();
    QString fileName() const { return m_file.isOpen() ? m_file.fileName() : QString(); }

    // Removes what is no longer kept (the session in progress always stays); now is the
    // time the run traces' age is counted from.
    void prune(const QDateTime& now = QDateTime::currentDateTime());

    // Printable form of link bytes: CR as \r, other control and 8-bit bytes as \xNN.
    static QString escape(const QByteArray& bytes);

private:
    void write(char direction, const QByteArray& bytes);
    QString m_dir;
    QFile m_file;
    qint64 m_runBytesLimit = KeptRunBytes;
};
