#pragma once
// The process-wide state of one running program, each piece with one owner: the message
// layer, the settings, the file locations, the link flags and the radio identity, and the
// development flag.  The programs create one and hand references to the layers.

#include "AppPaths.h"
#include "AppSettings.h"
#include "Messages.h"
#include "Translations.h"
#include "data/BandTables.h"
#include "data/CalibrationFiles.h"
#include "data/DataSource.h"
#include "data/WorkingDatabase.h"
#include "link/LinkTypes.h"
#include "link/RadioIdentity.h"

struct AppContext {
    explicit AppContext(AppPaths p) : paths(std::move(p)), translations(paths.translationsDir()) {}
    Messages messages;
    AppSettings settings;
    AppPaths paths;
    Translations translations;
    LinkState link;
    RadioIdentity radio;
    WorkingDatabase db{&messages};
    DataSource source;
    BandTables bands;
    bool development = false;
    bool simulated = false;
    bool databaseCompacted = false;
    bool factoryMode = true;     // the program starts in Factory Mode
    int activeForm = 1;          // number of the procedure window in use; 1 = none
    bool procedureClosed = true; // no procedure window is open
    bool closing = false;        // the program is shutting down

    // The configured serial port: a device path when one is set, else the numbered port.
    PortChoice configuredPort() const;

    // Opens the working database (copied from the shipped one on first start).  False
    // when there is no usable database: the program cannot run without it.
    bool openDatabase();
    // Loads the band tables and limits, then Default.ocs into the working data; a missing
    // Default.ocs is reported and the program goes on with empty data.
    void loadReferenceData();
    // Loads Default.ocs into the working data; a missing file is reported.
    bool loadDefaultData();
    // The calibration-file mapping over this program's working data.
    CalibrationFiles calibrationFiles();
    // Compacts the database, once per run.
    void exitCleanUp();
};

// True when the command-line arguments, trimmed and upper-cased, are "DEVELOPMENT".
bool isDevelopmentCommandLine(const QStringList& arguments);
