#pragma once
// A timestamped record of every byte that crosses the serial link, one file per link
// session (port opened to port closed), so that a failed run can be diagnosed later.
// Only the newest sessions are kept.

#include <QByteArray>
#include <QFile>
#include <QString>

class SerialTrace {
public:
    static constexpr int KeptSessions = 10;

    void setDirectory(const QString& dir) { m_dir = dir; }
    QString directory() const { return m_dir; }

    void begin(const QString& device);
    void sent(const QByteArray& bytes) { write('>', bytes); }
    void received(const QByteArray& bytes) { write('<', bytes); }
    void note(const QString& text);
    void end();

    // Printable form of link bytes: CR as \r, other control and 8-bit bytes as \xNN.
    static QString escape(const QByteArray& bytes);

private:
    void write(char direction, const QByteArray& bytes);
    void prune();
    QString m_dir;
    QFile m_file;
};
