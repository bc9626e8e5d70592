#include "AppContext.h"

#include "app/AppServices.h"
#include "app/Nls.h"
#include "app/SafeFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

PortChoice AppContext::configuredPort() const
{
    return PortChoice::from(settings.commPortNumber(), settings.commPortDevice());
}

bool isDevelopmentCommandLine(const QStringList& arguments)
{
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
    const auto text =
        readBoundedFile(paths.shippedFile(QStringLiteral("KOVCALA.version")), nullptr, 64);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int v = QString::fromLatin1(*text).trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}
} // namespace

void AppContext::removeWhatKilledRunsLeft()
{
    leftovers.sweep();
    LeftoverFiles::setCurrent(&leftovers);
}

bool AppContext::openWorkingCopy(QString* why)
{
    m_databaseFault = DatabaseFault::Unavailable;
    if (!paths.prepareDatabase(why))
        return false;
    if (db.open(paths.AppGetSchema(), settings.databaseKey())) {
        m_databaseFault = DatabaseFault::None;
        return true;
    }
    judgeUnopenedDatabase(why);
    if (m_databaseFault == DatabaseFault::WrongKey && why)
        *why += QLatin1Char(' ') +
                KOV::NLSFmt("The working database %0:s is left as it is.", {paths.AppGetSchema()});
    return false;
}

bool AppContext::openPrivateDatabase(const QString& folder, QString* why)
{
    m_databaseFault = DatabaseFault::Unavailable;
    const AppPaths scratch(paths.shippedDir(), folder);
    if (!scratch.prepareDatabase(why))
        return false;
    if (db.open(scratch.AppGetSchema(), settings.databaseKey())) {
        m_databaseFault = DatabaseFault::None;
        return true;
    }
    judgeUnopenedDatabase(why);
    return false;
}

void AppContext::judgeUnopenedDatabase(QString* why)
{
    if (why)
        *why = db.errorString();
    const QString shipped = paths.shippedFile(QLatin1String(StringTable::DatabaseFile));
    if (!databaseLibraryEncrypts() || !QFileInfo::exists(shipped)) {
        m_databaseFault = DatabaseFault::Unavailable;
        return;
    }
    // A file that opens but lacks a table is damaged.  One that is not a database under
    // the key is damaged or the key is wrong, which an encrypted database cannot tell
    // apart: the shipped database, which every working copy starts from, can.
    m_databaseFault = DatabaseFault::Damaged;
    if (!db.notADatabase())
        return;
    WorkingDatabase probe;
    if (probe.open(shipped, settings.databaseKey(), false))
        return;
    // The program's own key not opening its own database is a damaged installation.
    const QString file = settings.userSettingFile(QLatin1String(AppSettings::DatabaseKeySetting));
    m_databaseFault = DatabaseFault::Unavailable;
    if (!probe.notADatabase() || file.isEmpty() || settings.databaseKeyIsDefault())
        return;
    m_databaseFault = DatabaseFault::WrongKey;
    if (why)
        *why = KOV::NLSFmt(
            "The database key set as %0:s (group [%1:s] of %2:s) is wrong: the calibration "
            "database shipped with the program does not open with it. Correct the "
            "setting, or remove it to use the program's own key.",
            {QLatin1String(AppSettings::DatabaseKeySetting),
             QLatin1String(AppSettings::ApplicationGroup), file});
}

bool AppContext::moveWorkingCopyAside(const QString& aside, QString* why)
{
    db.close();
    const QString working = paths.AppGetSchema();
    QFile::remove(aside);
    if (!QFileInfo::exists(working) || QFile::rename(working, aside))
        return true;
    m_databaseFault = DatabaseFault::Unavailable;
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
    if (!shipped) {
        WorkingDatabase newest;
        const QString file = paths.shippedFile(QLatin1String(StringTable::DatabaseFile));
        if (QFileInfo::exists(file) && newest.open(file, settings.databaseKey(), false))
            shipped = newest.dataVersion();
    }
    if (!shipped || *shipped <= db.dataVersion())
        return true;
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
    if (kept)
        *kept = aside;
    return openWorkingCopy(why);
}

void AppContext::loadReferenceData()
{
    bands.LoadBandData(db, &notices);
    bands.LoadMaxMinSquelchThresholds(db, &notices);
    bands.LoadAdvancedSettings(db, &notices);
    loadDefaultData();
}

CalibrationFiles AppContext::calibrationFiles()
{
    return CalibrationFiles(db, radio, source, notices, paths.defaultDataFile());
}

bool AppContext::loadDefaultData()
{
    const QString defaultFile = paths.defaultDataFile();
    if (!QFileInfo::exists(defaultFile)) {
        notices.tell(
            KOV::NLSFmt("A necessary data file is missing, please reinstall the application"),
            Msg::Critical,
            KOV::NLSFmt("The file %0:s is missing.", {QStringLiteral("default.ocs")}));
        return false;
    }
    CalibrationFiles files = calibrationFiles();
    if (!files.MapDataFromFile(defaultFile)) {
        // The shipped data is never loaded on a question: a damaged copy is reinstalled.
        if (files.question().isPending())
            notices.tell(KOV::NLSFmt("Data file is corrupt.") + QLatin1Char('\n') +
                         QDir::toNativeSeparators(defaultFile));
        return false;
    }
    source.currentStatus =
        QStringLiteral(QT_TRANSLATE_NOOP("KOV", "Default data successfully read"));
    source.currentFile.clear();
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
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& v :
         {radio.identCode, radio.dbVersion, radio.hardwareVersion, radio.calDBVersion,
          radio.firmwareVersion, radio.serialNumber, radio.band})
        hash.addData((v + QLatin1Char('\n')).toUtf8());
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
    return db.isOpen() && dataFingerprint() != m_savedFingerprint;
}

void AppContext::exitCleanUp()
{
    if (databaseCompacted || !db.isOpen())
        return;
    db.vacuum();
    databaseCompacted = true;
}
