#pragma once
// What a run of kovcal or kovcala leaves behind when it is killed (kill -9, a crash, the
// power switch of a session): the command-line tool's private folder with its copy of the
// database, and the temporary file of a save in progress.  Before a run makes such a file
// it notes its path in a record of its own, in the user's data folder, which it keeps locked
// for as long as it lives; the system lets go of the lock however the run ends.  At the
// next start the records nobody holds any more are read, what they list is removed, and
// the records go with it.  A live run's record is locked and is never touched; records lie
// in the user's own folder, and only files of the user that carry the names these runs
// give are removed.  A run that ends normally removes its record.

#include <QString>
#include <mutex>

class LeftoverFiles {
public:
    // Records are kept in folder (made when the first one is).
    explicit LeftoverFiles(QString folder);
    ~LeftoverFiles();
    LeftoverFiles(const LeftoverFiles&) = delete;
    LeftoverFiles& operator=(const LeftoverFiles&) = delete;

    // Removes what runs that are no longer alive left behind, and their records.  Cheap
    // when there is nothing to do: one look at a folder that is normally empty.  Returns
    // how many files and folders were removed.
    int sweep();

    // Notes a file or folder this run is about to make, before it is made.  The run's
    // record is made, and locked, on the first note.  False when it cannot be noted (the
    // run goes on; only the clean-up after a kill is lost).
    bool note(const QString& path);

    // Makes a private folder (for this user alone) in parent, noted first; empty, with the
    // reason in why, when it cannot be made.
    QString makePrivateFolder(const QString& parent, QString* why = nullptr);
    // True for the name (without parent) of a folder makePrivateFolder makes.
    static bool isPrivateFolderName(const QString& name);

    // The record this run notes its files in; empty until the first note.
    QString recordFile() const { return m_record; }

    // The notes of the program's temporaries (those of writeFileAtomically) go to the one
    // installed here; with none installed nothing is noted.
    static LeftoverFiles* current();
    static void setCurrent(LeftoverFiles* leftovers);

private:
    bool openRecord();

    QString m_folder;
    QString m_record;
    int m_fd = -1;
    std::mutex m_mutex;
};
