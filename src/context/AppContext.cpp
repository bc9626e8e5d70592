#include "AppContext.h"

#include "app/AppServices.h"
#include "app/Nls.h"

#include <QCryptographicHash>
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

bool AppContext::openDatabase()
{
    if (!paths.prepareDatabase() || !db.open(paths.AppGetSchema(), settings.databaseKey()))
        return false;
    // A working copy made by an older release lacks the reference data shipped since:
    // keep it aside and start from the shipped database.
    const QString shipped = paths.shippedFile(QLatin1String(StringTable::DatabaseFile));
    WorkingDatabase newest;
    if (!QFileInfo::exists(shipped) || !newest.open(shipped, settings.databaseKey(), false))
        return true;
    if (newest.dataVersion() <= db.dataVersion())
        return true;
    newest.close();
    db.close();
    const QString working = paths.AppGetSchema();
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
    if (!calibrationFiles().MapDataFromFile(defaultFile))
        return false;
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
