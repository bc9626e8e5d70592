#pragma once
// The process-wide state of one running program, each piece with one owner: the message
// layer, the settings, the file locations, the link flags, the identity of the loaded
// calibration and that of the radio on the port, and the development flag.  It sits above
// the layers it wires together; the programs create one and hand references down.

#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/LeftoverFiles.h"
#include "app/Messages.h"
#include "app/Translations.h"
#include "data/BandTables.h"
#include "data/CalibrationFiles.h"
#include "data/DataSource.h"
#include "data/RadioIdentity.h"
#include "data/WorkingDatabase.h"
#include "link/LinkTypes.h"

struct AppContext {
    explicit AppContext(AppPaths p) : paths(std::move(p)), translations(paths.translationsDir())
    {
        messages.listenTo(notices);
    }
    // What the layers below tell (values), and the program's message layer, which shows
    // them and through which the windows and the command line show and ask.
    Notices notices;
    Messages messages;
    AppSettings settings;
    AppPaths paths;
    Translations translations;
    // This run's record of the temporaries it makes, in the user's data folder.
    LeftoverFiles leftovers{paths.userFile(QStringLiteral("runs"))};
    LinkState link;
    RadioIdentity radio;     // the radio (or file) whose calibration is loaded
    RadioIdentity portRadio; // the radio on the port, as it last answered
    WorkingDatabase db{&notices};
    DataSource source;
    BandTables bands;
    bool development = false;
    QString simulatorDevice; // the built-in simulated radio's port, when it runs
    bool databaseCompacted = false;
    bool factoryMode = true; // the program starts in Factory Mode
    bool closing = false;    // the program is shutting down

    // The configured serial port: a device path when one is set, else the numbered port.
    PortChoice configuredPort() const;

    // Run once by each program as it starts: removes what killed runs of kovcal and kovcala
    // left behind, and notes this run's own temporaries from then on.
    void removeWhatKilledRunsLeft();

    // Why the working database could not be opened.
    enum class DatabaseFault {
        None,
        Unavailable, // no database or no database library: only reinstalling helps
        WrongKey,    // the DatabaseKey setting opens neither it nor the shipped database
        Damaged,     // the working database alone: starting again from the shipped one helps
    };
    // Opens the working database (copied from the shipped one on first start).  False,
    // with the reason in why and the kind of fault in databaseFault(), when there is no
    // usable database: the program cannot run without it.  A wrong key leaves the working
    // database as it is; why then says which setting holds the key and where (never the key).
    bool openDatabase(QString* why = nullptr);
    // Opens a fresh copy of the shipped database in folder as the working data (the
    // command-line tool's, never the desktop program's); false as openDatabase().
    bool openPrivateDatabase(const QString& folder, QString* why = nullptr);
    DatabaseFault databaseFault() const { return m_databaseFault; }
    // Keeps an unreadable working database as <name>.unreadable-<date> (kept) and opens a
    // fresh copy of the shipped one.
    bool startAgainFromShippedDatabase(QString* kept, QString* why);
    // Loads the band tables and limits, then Default.ocs into the working data; a missing
    // Default.ocs is reported and the program goes on with empty data.
    void loadReferenceData();
    // Loads Default.ocs into the working data; a missing file is reported.
    bool loadDefaultData();
    // The calibration-file mapping over this program's working data.
    CalibrationFiles calibrationFiles();
    // Compacts the database, once per run.
    void exitCleanUp();
    // Where the calibration of a radio is kept before it is programmed.
    QString backupDir() const;

    // The working data as last loaded or saved: New, Open, Read and Exit ask before
    // discarding calibration that differs from it.
    void markDataSaved();
    bool isDataModified();

private:
    // Opens the working database, copying the shipped one first when there is none.
    bool openWorkingCopy(QString* why);
    // Judges why db did not open, setting m_databaseFault and why.
    void judgeUnopenedDatabase(QString* why);
    // Closes the working database and renames its file to aside (replacing an earlier one).
    bool moveWorkingCopyAside(const QString& aside, QString* why);
    QByteArray dataFingerprint();
    QByteArray m_savedFingerprint;
    DatabaseFault m_databaseFault = DatabaseFault::None;
};

// True when the command-line arguments, trimmed and upper-cased, are "DEVELOPMENT".
bool isDevelopmentCommandLine(const QStringList& arguments);
