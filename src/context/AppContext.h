#pragma once
// The process-wide state of one running program, each piece with one owner: the message
// layer, the settings, the file locations, the link flags, the identity of the loaded
// calibration and that of the radio on the port, and the development flag.  It sits above
// the layers it wires together; the programs create one and hand references down.

#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/Messages.h"
#include "app/Translations.h"
#include "data/BandTables.h"
#include "data/CalibrationFiles.h"
#include "data/DataSource.h"
#include "data/RadioIdentity.h"
#include "data/WorkingDatabase.h"
#include "link/LinkTypes.h"

struct AppContext {
    explicit AppContext(AppPaths p) : paths(std::move(p)), translations(paths.translationsDir()) {}
    Messages messages;
    AppSettings settings;
    AppPaths paths;
    Translations translations;
    LinkState link;
    RadioIdentity radio;     // the radio (or file) whose calibration is loaded
    RadioIdentity portRadio; // the radio on the port, as it last answered
    WorkingDatabase db{&messages};
    DataSource source;
    BandTables bands;
    bool development = false;
    QString simulatorDevice; // the built-in simulated radio's port, when it runs
    bool databaseCompacted = false;
    bool factoryMode = true;     // the program starts in Factory Mode
    int activeForm = 1;          // number of the procedure window in use; 1 = none
    bool procedureClosed = true; // no procedure window is open
    bool closing = false;        // the program is shutting down

    // The configured serial port: a device path when one is set, else the numbered port.
    PortChoice configuredPort() const;

    // Opens the working database (copied from the shipped one on first start).  False,
    // with the reason in why, when there is no usable database: the program cannot run
    // without it.
    bool openDatabase(QString* why = nullptr);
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
    // Closes the working database and renames its file to aside (replacing an earlier one).
    bool moveWorkingCopyAside(const QString& aside, QString* why);
    QByteArray dataFingerprint();
    QByteArray m_savedFingerprint;
};

// True when the command-line arguments, trimmed and upper-cased, are "DEVELOPMENT".
bool isDevelopmentCommandLine(const QStringList& arguments);
