#pragma once
// A program run remembered on disk while it writes the radio: a small note in the user's
// data folder, made before the first record is sent and removed once the run has ended and
// said how it went.  A run cut short by a crash, a kill or a power cut leaves its note
// behind, and the next start of the desktop program (or of kovcal read and program) names
// the radio that may hold half a calibration and the backup that puts it right.  While a
// run is in progress its note is locked, so another program on the same account never
// takes it for an interrupted one.

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>

class UnfinishedProgramRun {
public:
    struct Details {
        QString serialNumber; // of the radio being programmed
        QString backupFile;   // its calibration from before the run; empty when none was saved
        QString port;         // the serial port it was on
        QDateTime started;
        QString noteFile; // where the note is (set when read back)
    };

    // The folder of the notes: beside the backups folder, in the user's data folder.
    static QString folderFor(const QString& backupDir);

    explicit UnfinishedProgramRun(QString folder) : m_folder(std::move(folder)) {}
    ~UnfinishedProgramRun();
    UnfinishedProgramRun(const UnfinishedProgramRun&) = delete;
    UnfinishedProgramRun& operator=(const UnfinishedProgramRun&) = delete;

    // Writes the note of a run about to write the radio; false when it cannot be written
    // (the run goes on: the note is a help, not a condition).
    bool begin(const Details& details);
    // The run has ended and said so: the note goes.
    void finish();

    // The runs whose notes were left behind by a program that is no longer running.
    static QList<Details> leftBehind(const QString& folder);
    // Removes a note once its run has been named (unless a run has taken it up again).
    static void forget(const Details& run);
    // What the desktop program and kovcal say of such a run.
    static QString desktopText(const Details& run);
    static QString commandLineText(const Details& run);

private:
    QString m_folder;
    QString m_note;
    std::unique_ptr<QLockFile> m_lock;
};
