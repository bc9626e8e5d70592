/*
 * Writes the trace files and keeps the trace directory in check. begin() closes any open trace,
 * opens a fresh serial-<time>.log and prunes; setPurpose() renames that file to read- or program-
 * and reopens it for append; sent and received bytes pass through write() and escape(); end()
 * notes the close. Every line is flushed as it is written. prune() keeps other sessions by count
 * and run traces by age and total size.
 */
#include "SerialTrace.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
// Used both to name new files and, in startedAt, to read the time back; its 19-character length
// bounds the slice taken after the first dash.
const QString TimeFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");

// The time a trace was started, from its name (read-20240503-101500-123.log); invalid for
// a name that does not carry one.
QDateTime startedAt(const QString& fileName)
{
    // For "program-20240503-101500-123-1.log" the first dash follows "program", and the 19
    // characters after it are "20240503-101500-123", so a -1 suffix is ignored.
    const qsizetype dash = fileName.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return {};
    return QDateTime::fromString(fileName.mid(dash + 1, TimeFormat.size()), TimeFormat);
}
} // namespace

void SerialTrace::begin(const QString& device)
{
    end();
    // With no directory, or one that cannot be made, no file is open and note() and write() do
    // nothing.
    if (m_dir.isEmpty() || !QDir().mkpath(m_dir))
        return;
    const QString stamp = QDateTime::currentDateTime().toString(TimeFormat);
    const QString base = QStringLiteral("serial-") + stamp;
    QString name = QDir(m_dir).absoluteFilePath(base + QStringLiteral(".log"));
    // Two sessions begun in the same millisecond get serial-<stamp>-1.log, -2.log and so on.
    for (int i = 1; QFile::exists(name); ++i)
        name = QDir(m_dir).absoluteFilePath(QStringLiteral("%1-%2.log").arg(base).arg(i));
    m_file.setFileName(name);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    note(QStringLiteral("port %1 opened, 9600 8N1").arg(device));
    prune();
}

void SerialTrace::setPurpose(Purpose purpose)
{
    if (!m_file.isOpen() || purpose == Purpose::Session)
        return;
    const QString prefix =
        purpose == Purpose::Read ? QStringLiteral("read-") : QStringLiteral("program-");
    const QFileInfo current(m_file.fileName());
    // A second call for the same purpose leaves the name as it is instead of stacking prefixes.
    if (current.fileName().startsWith(prefix))
        return;
    // section() drops the part up to the first dash: "serial-20240503-101500-123.log" becomes
    // "read-20240503-101500-123.log".
    const QString renamed =
        current.dir().absoluteFilePath(prefix + current.fileName().section(QLatin1Char('-'), 1));
    // The file is reopened for append whether or not the rename worked, so the trace carries on
    // under one name or the other without losing lines.
    m_file.close();
    if (!QFile::exists(renamed) && QFile::rename(current.absoluteFilePath(), renamed))
        m_file.setFileName(renamed);
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        note(purpose == Purpose::Read ? QStringLiteral("read run") : QStringLiteral("program run"));
}

void SerialTrace::note(const QString& text)
{
    if (!m_file.isOpen())
        return;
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

QString SerialTrace::escape(const QByteArray& bytes)
{
    QString out;
    // Bytes are taken unsigned so that 0x80 and above fall into the \xNN case, e.g. 0xB0 gives
    // \xb0.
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

void SerialTrace::prune(const QDateTime& now)
{
    if (m_dir.isEmpty())
        return;
    QDir dir(m_dir);
    const QString current = m_file.isOpen() ? QFileInfo(m_file.fileName()).fileName() : QString();

    // Other sessions: the newest only (their names sort by time).
    QStringList sessions =
        dir.entryList({QStringLiteral("serial-*.log")}, QDir::Files, QDir::Name | QDir::Reversed);
    // The session in progress is left out of the list; when it is a serial- file, only 19 others
    // stay beside it.
    sessions.removeAll(current);
    // The session in progress is one of those kept.
    const int keep = current.startsWith(QLatin1String("serial-")) ? KeptSessions - 1 : KeptSessions;
    for (qsizetype i = keep; i < sessions.size(); ++i)
        dir.remove(sessions.at(i));

    // Read and program runs: every one younger than the age limit, newest first, as far as
    // the size limit allows.
    struct Run {
        QString name;
        QDateTime started;
        qint64 size;
    };
    QList<Run> runs;
    const QFileInfoList found = dir.entryInfoList(
        {QStringLiteral("read-*.log"), QStringLiteral("program-*.log")}, QDir::Files);
    for (const QFileInfo& f : found) {
        if (f.fileName() == current)
            continue;
        QDateTime started = startedAt(f.fileName());
        if (!started.isValid())
            started = f.lastModified();
        runs.append({f.fileName(), started, f.size()});
    }
    // Newest first, with the total starting at the open file's size: once the total passes the
    // limit, every older run is removed too, since the total only grows.
    std::sort(runs.begin(), runs.end(),
              [](const Run& a, const Run& b) { return a.started > b.started; });
    qint64 total = current.isEmpty() ? 0 : QFileInfo(m_file.fileName()).size();
    const QDateTime oldest = now.addDays(-KeptRunDays);
    for (const Run& r : runs) {
        total += r.size;
        if (r.started < oldest || total > m_runBytesLimit)
            dir.remove(r.name);
    }
}
