/*
 * Opens the working database and replaces it with the shipped one when the shipped one holds newer
 * reference data, loads the band tables, limits and Default.ocs into the working data, and
 * compacts the database at exit. openDatabase has to succeed first, because the band loaders and
 * calibrationFiles all work on db.
 */
#include "AppContext.h"

#include "AppServices.h"
#include "Nls.h"

#include <QFile>
#include <QFileInfo>

PortChoice AppContext::configuredPort() const
{
    return PortChoice::from(settings.commPortNumber(), settings.commPortDevice());
}

// A single matching argument is enough: any argument that is "DEVELOPMENT" after trimming and
// upper-casing, or exactly "--development".
bool isDevelopmentCommandLine(const QStringList& arguments)
{
    for (const QString& a : arguments)
        if (a.trimmed().toUpper() == QLatin1String("DEVELOPMENT") ||
            a == QLatin1String("--development"))
            return true;
    return false;
}

bool AppContext::openDatabase()
{
    if (!paths.prepareDatabase() || !db.open(paths.AppGetSchema(), settings.databaseKey()))
        return false;
    // A working copy made by an older release lacks the reference data shipped since:
    // keep it aside and start from the shipped database.
    const QString shipped = paths.shippedFile(QLatin1String(StringTable::DatabaseFile));
    WorkingDatabase newest;
    // With no shipped file, or one that cannot be opened, the working copy that is already open is
    // kept and the call still succeeds.
    if (!QFileInfo::exists(shipped) || !newest.open(shipped, settings.databaseKey(), false))
        return true;
    // Equal data versions keep the working copy too, so only a strictly newer shipped database
    // replaces it.
    if (newest.dataVersion() <= db.dataVersion())
        return true;
    // Both databases are closed before the working file is renamed away.
    newest.close();
    db.close();
    const QString working = paths.AppGetSchema();
    // An earlier ".old" is removed first, because QFile::rename fails when the target already
    // exists.
    QFile::remove(working + QStringLiteral(".old"));
    if (!QFile::rename(working, working + QStringLiteral(".old")) || !paths.prepareDatabase())
        return false;
    return db.open(working, settings.databaseKey());
}

void AppContext::loadReferenceData()
{
    bands.LoadBandData(db, &messages);
    bands.LoadMaxMinSquelchThresholds(db, &messages);
    bands.LoadAdvancedSettings(db, &messages);
    loadDefaultData();
}

CalibrationFiles AppContext::calibrationFiles()
{
    return CalibrationFiles(db, radio, source, messages, paths.defaultDataFile());
}

bool AppContext::loadDefaultData()
{
    const QString defaultFile = paths.defaultDataFile();
    if (!QFileInfo::exists(defaultFile)) {
        messages.NLSMsgBox(
            KOV::NLSFmt("A necessary data file is missing, please reinstall the application"),
            Msg::OKOnly | Msg::Critical,
            KOV::NLSFmt("The file %0:s is missing.", {QStringLiteral("default.ocs")}));
        return false;
    }
    // A failed mapping returns false and leaves currentStatus as it was.
    if (!calibrationFiles().MapDataFromFile(defaultFile))
        return false;
    source.currentStatus =
        QStringLiteral(QT_TRANSLATE_NOOP("KOV", "Default data successfully read"));
    return true;
}

void AppContext::exitCleanUp()
{
    // Does nothing when the database is not open or was already compacted this run.
    if (databaseCompacted || !db.isOpen())
        return;
    db.vacuum();
    databaseCompacted = true;
}
