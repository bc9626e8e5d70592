/*
 * Keeps the serial trace. begin opens a new, uniquely named log under the configured directory and
 * then prunes older sessions; sent, received and note append timestamped lines and flush at once;
 * end writes a closing note. Every write is skipped while no file is open, so tracing stays off
 * when the directory is empty, cannot be created or the file will not open.
 */
#include "SerialTrace.h"

#include <QDateTime>
#include <QDir>

void SerialTrace::begin(const QString& device)
{
    end();
    if (m_dir.isEmpty() || !QDir().mkpath(m_dir))
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QString base =
        QStringLiteral("serial-%1").arg(now.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")));
    QString name = QDir(m_dir).absoluteFilePath(base + QStringLiteral(".log"));
    // Two sessions in the same millisecond get suffixes: serial-…-123.log, then
    // serial-…-123-1.log, and so on.
    for (int i = 1; QFile::exists(name); ++i)
        name = QDir(m_dir).absoluteFilePath(QStringLiteral("%1-%2.log").arg(base).arg(i));
    m_file.setFileName(name);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    note(QStringLiteral("port %1 opened, 9600 8N1").arg(device));
    prune();
}

void SerialTrace::note(const QString& text)
{
    if (!m_file.isOpen())
        return;
    // Notes carry "#" in place of the '>' or '<' direction mark; flushing each line keeps the
    // trace complete if the program stops abruptly.
    m_file.write(QStringLiteral("%1 # %2\n")
                     .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")), text)
                     .toUtf8());
    m_file.flush();
}

void SerialTrace::end()
{
    if (m_file.isOpen()) {
        note(QStringLiteral("port closed"));
        m_file.close();
    }
}

void SerialTrace::write(char direction, const QByteArray& bytes)
{
    if (!m_file.isOpen() || bytes.isEmpty())
        return;
    m_file.write(QStringLiteral("%1 %2 %3\n")
                     .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")))
                     .arg(QLatin1Char(direction))
                     .arg(escape(bytes))
                     .toUtf8());
    m_file.flush();
}

// The bytes "A\r\x05" become "A\\r\\x05": escapes use two lowercase hex digits, and a backslash is
// doubled.
QString SerialTrace::escape(const QByteArray& bytes)
{
    QString out;
    for (unsigned char c : bytes) {
        if (c == '\r')
            out += QStringLiteral("\\r");
        else if (c == '\n')
            out += QStringLiteral("\\n");
        else if (c == '\\')
            out += QStringLiteral("\\\\");
        else if (c < 0x20 || c >= 0x7F)
            out += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        else
            out += QLatin1Char(char(c));
    }
    return out;
}

// Names begin with the session timestamp, so sorting by name lists the oldest first; all but the
// last KeptSessions files are removed, so 13 files lose the first 3. Pruning runs after the new
// file exists, so that file is counted.
void SerialTrace::prune()
{
    QDir dir(m_dir);
    const QStringList files =
        dir.entryList({QStringLiteral("serial-*.log")}, QDir::Files, QDir::Name);
    for (qsizetype i = 0; i + KeptSessions < files.size(); ++i)
        dir.remove(files.at(i));
}
