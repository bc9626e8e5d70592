/*
 * Writes, locks, finds and removes the small key=value notes that mark a radio programming run in
 * progress, and words the message for a run that left its note behind. begin takes a lock file
 * beside the note and then writes the serial number, backup, port and start time; finish removes
 * the note before it drops the lock. leftBehind lists the notes whose lock can be taken, because
 * no live process holds it, and parses them back into Details; forget removes one while holding
 * its lock. The two text functions differ only in how they tell the user to put the backup back.
 */
#include "UnfinishedProgramRun.h"

#include "app/Nls.h"
#include "app/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {
QString lockOf(const QString& note)
{
    return note + QStringLiteral(".lock");
}

// A lock that only a live process holds: a lock left by a process that has gone is taken
// over at once, however old it is.
std::unique_ptr<QLockFile> takeLock(const QString& note)
{
    auto lock = std::make_unique<QLockFile>(lockOf(note));
    // tryLock(0) does not wait, so a note locked by a running program is reported at once as not
    // available.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

QString shownTime(const QDateTime& when)
{
    return QLocale().toString(when, QLocale::ShortFormat);
}
} // namespace

QString UnfinishedProgramRun::folderFor(const QString& backupDir)
{
    return QFileInfo(backupDir).absolutePath() + QStringLiteral("/unfinished-runs");
}

UnfinishedProgramRun::~UnfinishedProgramRun() = default;

bool UnfinishedProgramRun::begin(const Details& details)
{
    // A second begin without a finish first drops the earlier note and its lock, so one object
    // never holds two notes.
    finish();
    if (!QDir().mkpath(m_folder))
        return false;
    // One note per radio, so that runs on several ports at once keep their own.
    const QString note =
        QDir(m_folder).filePath(QStringLiteral("program-%1.txt").arg(details.serialNumber));
    // The lock is taken before the note is written, so leftBehind in another process cannot find
    // the note unlocked while it is being written.
    m_lock = takeLock(note);
    if (!m_lock)
        return false;
    const QByteArray text = "serial=" + details.serialNumber.toUtf8() +
                            "\nbackup=" + details.backupFile.toUtf8() +
                            "\nport=" + details.port.toUtf8() +
                            "\nstarted=" + details.started.toString(Qt::ISODate).toUtf8() + "\n";
    // When the write fails the lock is released and m_note stays empty, so a later finish removes
    // nothing.
    if (!writeFileAtomically(note, text)) {
        m_lock.reset();
        return false;
    }
    m_note = note;
    return true;
}

void UnfinishedProgramRun::finish()
{
    // The note is removed before the lock is released; in the other order another process could
    // take the free lock and report a finished run as unfinished.
    if (!m_note.isEmpty())
        QFile::remove(m_note);
    m_note.clear();
    m_lock.reset();
}

QList<UnfinishedProgramRun::Details> UnfinishedProgramRun::leftBehind(const QString& folder)
{
    QList<Details> runs;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList({QStringLiteral("program-*.txt")}, QDir::Files, QDir::Name)) {
        const QString note = dir.filePath(name);
        // The lock returned here is destroyed at once: it only tests that no live process holds
        // the note.
        if (!takeLock(note))
            continue; // a run in progress in another program
        QFile file(note);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        Details run;
        run.noteFile = note;
        for (const QByteArray& line : file.readAll().split('\n')) {
            // The empty piece after the last line break gives an empty key, which matches none of
            // the keys and is ignored.
            const qsizetype eq = line.indexOf('=');
            const QString key = QString::fromUtf8(line.left(eq));
            const QString value = QString::fromUtf8(line.mid(eq + 1));
            if (key == QLatin1String("serial"))
                run.serialNumber = value;
            else if (key == QLatin1String("backup"))
                run.backupFile = value;
            else if (key == QLatin1String("port"))
                run.port = value;
            else if (key == QLatin1String("started"))
                run.started = QDateTime::fromString(value, Qt::ISODate);
        }
        runs << run;
    }
    return runs;
}

void UnfinishedProgramRun::forget(const Details& run)
{
    if (run.noteFile.isEmpty())
        return;
    // The lock is held while the note is removed; when a new run has taken the note's lock, the
    // note stays.
    if (const auto lock = takeLock(run.noteFile))
        QFile::remove(run.noteFile);
}

namespace {
// With no backup there is nothing to put back: the radio needs its own calibration again.
QString withoutBackupText(const UnfinishedProgramRun::Details& run)
{
    return KOV::NLSFmt("Programming the radio %0:s (started %1:s) did not finish: the radio "
                       "may hold part of a calibration. Its calibration from before was not "
                       "saved. Program it again with its own calibration.",
                       {run.serialNumber, shownTime(run.started)});
}
} // namespace

QString UnfinishedProgramRun::desktopText(const Details& run)
{
    // Without a backup file there is nothing to restore, so both texts fall back to asking for a
    // new programming with the radio's own calibration.
    if (run.backupFile.isEmpty())
        return withoutBackupText(run);
    return KOV::NLSFmt(
        "Programming the radio %0:s (started %1:s) did not finish: the radio may "
        "hold part of a calibration. Its calibration from before is saved in "
        "%2:s. To put it back, open that file, then Radio > Program.",
        {run.serialNumber, shownTime(run.started), QDir::toNativeSeparators(run.backupFile)});
}

QString UnfinishedProgramRun::commandLineText(const Details& run)
{
    if (run.backupFile.isEmpty())
        return withoutBackupText(run);
    return KOV::NLSFmt("Programming the radio %0:s (started %1:s) did not finish: the radio may "
                       "hold part of a calibration. Its calibration from before is saved in "
                       "%2:s. To put it back: kovcal program --port %3:s %2:s",
                       {run.serialNumber, shownTime(run.started),
                        QDir::toNativeSeparators(run.backupFile), run.port});
}
