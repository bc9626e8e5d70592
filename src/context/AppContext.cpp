/*
 * Opens and maintains the program's working calibration database and the data loaded into it.
 * openDatabase goes through openWorkingCopy, which lets AppPaths copy the shipped database on
 * first start. It then compares data versions and, when the shipped data is newer, moves the
 * working copy aside as .old and opens a fresh copy; startAgainFromShippedDatabase does the same
 * under a timestamped name. loadReferenceData fills the band tables from the open database, then
 * loads the default calibration file through a CalibrationFiles mapping. A SHA-1 fingerprint of
 * the radio identity and stored fields, taken by markDataSaved and compared by isDataModified,
 * tracks unsaved edits.
 */
#include "AppContext.h"

#include "app/AppServices.h"
#include "app/Nls.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

PortChoice AppContext::configuredPort() const
{
    // The settings are read again on every call, so a changed port setting takes effect at the
    // next call.
    return PortChoice::from(settings.commPortNumber(), settings.commPortDevice());
}

bool isDevelopmentCommandLine(const QStringList& arguments)
{
    // One matching argument is enough: a word equal to DEVELOPMENT in any case with surrounding
    // blanks ignored, or exactly --development. An empty list gives false.
    for (const QString& a : arguments)
        if (a.trimmed().toUpper() == QLatin1String("DEVELOPMENT") ||
            a == QLatin1String("--development"))
            return true;
    return false;
}

namespace {
// The version of the shipped reference data, from the plain file installed beside the
// encrypted database, so that start-up derives the database key only once.
std::optional<int> shippedDataVersion(const AppPaths& paths)
{
    // A missing or unopenable version file gives no version, and openDatabase then opens the
    // shipped database itself to read it.
    QFile file(paths.shippedFile(QStringLiteral("KOVCALA.version")));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    // Surrounding whitespace such as a trailing newline is dropped before parsing, so "7\n" gives
    // 7; any non-integer content gives no version.
    const int v = QString::fromLatin1(file.readAll()).trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}
} // namespace

bool AppContext::openWorkingCopy(QString* why)
{
    // A failure here has already set why, and no open is attempted.
    if (!paths.prepareDatabase(why))
        return false;
    // The key is taken from the settings on each open, so a key changed in the settings applies to
    // the next open.
    if (db.open(paths.AppGetSchema(), settings.databaseKey()))
        return true;
    if (why)
        *why = db.errorString();
    return false;
}

bool AppContext::moveWorkingCopyAside(const QString& aside, QString* why)
{
    // The database must be closed before its file is renamed; it stays closed even when the rename
    // then fails.
    db.close();
    const QString working = paths.AppGetSchema();
    // An earlier file of that name is removed first, because QFile::rename does not overwrite an
    // existing target.
    QFile::remove(aside);
    // A working file that no longer exists counts as moved, so the next open copies the shipped
    // database afresh.
    if (!QFileInfo::exists(working) || QFile::rename(working, aside))
        return true;
    if (why)
        *why = KOV::NLSFmt("The file %0:s could not be renamed.", {working});
    return false;
}

bool AppContext::openDatabase(QString* why)
{
    if (!openWorkingCopy(why))
        return false;
    // A working copy made by an older release lacks the reference data shipped since:
    // keep it aside and start from the shipped database.
    std::optional<int> shipped = shippedDataVersion(paths);
    // Without the version file, the shipped database is opened in a separate local object with the
    // same key, only to read its data version.
    if (!shipped) {
        WorkingDatabase newest;
        const QString file = paths.shippedFile(QLatin1String(StringTable::DatabaseFile));
        if (QFileInfo::exists(file) && newest.open(file, settings.databaseKey(), false))
            shipped = newest.dataVersion();
    }
    // No known shipped version, or one no newer than the working copy's, keeps the working copy:
    // shipped 5 against working 5 keeps it, shipped 6 against 5 replaces it.
    if (!shipped || *shipped <= db.dataVersion())
        return true;
    // The replaced copy is kept as <working>.old, replacing an earlier .old. Reopening then copies
    // the shipped database because the working file is gone.
    return moveWorkingCopyAside(paths.AppGetSchema() + QStringLiteral(".old"), why) &&
           openWorkingCopy(why);
}

bool AppContext::startAgainFromShippedDatabase(QString* kept, QString* why)
{
    // The unreadable copy is kept beside, never deleted: it may still be recovered.
    const QString aside = paths.AppGetSchema() + QStringLiteral(".unreadable-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (!moveWorkingCopyAside(aside, why))
        return false;
    // kept is set only after the move succeeds; on failure the caller's string is left as it was.
    if (kept)
        *kept = aside;
    return openWorkingCopy(why);
}

void AppContext::loadReferenceData()
{
    // Band data is loaded before the thresholds and advanced settings; problems are reported
    // through messages rather than returned.
    bands.LoadBandData(db, &messages);
    bands.LoadMaxMinSquelchThresholds(db, &messages);
    bands.LoadAdvancedSettings(db, &messages);
    // The result is ignored, so a missing or unreadable default file leaves the program running.
    loadDefaultData();
}

CalibrationFiles AppContext::calibrationFiles()
{
    // A new mapping is built on every call from the database, identity, source and messages, with
    // the default data file path.
    return CalibrationFiles(db, radio, source, messages, paths.defaultDataFile());
}

bool AppContext::loadDefaultData()
{
    const QString defaultFile = paths.defaultDataFile();
    // A missing file is reported in a critical message box and false is returned without touching
    // the working data.
    if (!QFileInfo::exists(defaultFile)) {
        messages.NLSMsgBox(
            KOV::NLSFmt("A necessary data file is missing, please reinstall the application"),
            Msg::OKOnly | Msg::Critical,
            KOV::NLSFmt("The file %0:s is missing.", {QStringLiteral("default.ocs")}));
        return false;
    }
    // A failed mapping returns false without changing the status text or the saved fingerprint.
    if (!calibrationFiles().MapDataFromFile(defaultFile))
        return false;
    // QT_TRANSLATE_NOOP only marks the text for translation; the status holds the English source
    // text.
    source.currentStatus =
        QStringLiteral(QT_TRANSLATE_NOOP("KOV", "Default data successfully read"));
    source.currentFile.clear();
    // The freshly loaded defaults become the reference point, so isDataModified is false right
    // after loading.
    markDataSaved();
    return true;
}

QString AppContext::backupDir() const
{
    return paths.userFile(QStringLiteral("backups"));
}

QByteArray AppContext::dataFingerprint()
{
    // What the technician could lose: the identity and every calibration field, except
    // those the program derives again whenever it writes a file or a radio.
    static const QStringList derived = {
        QStringLiteral("MSBChecksum"), QStringLiteral("LSBChecksum"),
        QStringLiteral("M1_DSP_LLE_Threshold"), QStringLiteral("M2_DSP_LLE_Threshold"),
        QStringLiteral("txtRadioModel")};
    // The hash only detects change. Each value ends with a newline so that adjacent values cannot
    // run together into the same bytes.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& v :
         {radio.identCode, radio.dbVersion, radio.hardwareVersion, radio.calDBVersion,
          radio.firmwareVersion, radio.serialNumber, radio.band})
        hash.addData((v + QLatin1Char('\n')).toUtf8());
    // Names are compared case-insensitively and hashed lowercased, so a field whose name changes
    // only in case does not count as an edit. Any field whose name contains CalibFreq is also left
    // out.
    for (const auto& [name, value] : db.allFields()) {
        if (derived.contains(name, Qt::CaseInsensitive) ||
            name.contains(QLatin1String("CalibFreq"), Qt::CaseInsensitive))
            continue;
        hash.addData((name.toLower() + QLatin1Char('=') + value + QLatin1Char('\n')).toUtf8());
    }
    return hash.result();
}

void AppContext::markDataSaved()
{
    m_savedFingerprint = dataFingerprint();
}

bool AppContext::isDataModified()
{
    // A closed database never reports modified data. Before the first markDataSaved the saved
    // fingerprint is empty, so any open database counts as modified.
    return db.isOpen() && dataFingerprint() != m_savedFingerprint;
}

void AppContext::exitCleanUp()
{
    // The flag limits the vacuum to once per run however often clean-up is called; with the
    // database closed, nothing is done and the flag stays unset.
    if (databaseCompacted || !db.isOpen())
        return;
    db.vacuum();
    databaseCompacted = true;
}
