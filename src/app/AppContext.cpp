#include "AppContext.h"

#include "Nls.h"
#include "data/CalibrationFiles.h"

#include <QFileInfo>

PortChoice AppContext::configuredPort() const
{
    const QString device = settings.commPortDevice();
    if (!device.isEmpty())
        return PortChoice::fromDevice(device);
    return PortChoice::fromNumber(settings.commPortNumber());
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
    return paths.prepareDatabase() && db.open(paths.AppGetSchema(), settings.databaseKey());
}

void AppContext::loadReferenceData()
{
    bands.LoadBandData(db, &messages);
    bands.LoadMaxMinSquelchThresholds(db, &messages);
    bands.LoadAdvancedSettings(db, &messages);
    const QString defaultFile = paths.defaultDataFile();
    if (!QFileInfo::exists(defaultFile)) {
        messages.NLSMsgBox(KOV::NLSFmt("A necessary data file is missing, please reinstall the application"),
                           Msg::OKOnly | Msg::Critical,
                           KOV::NLSFmt("The file %0:s is missing.", {QStringLiteral("default.ocs")}));
        return;
    }
    CalibrationFiles files(db, radio, source, messages, defaultFile);
    if (files.MapDataFromFile(defaultFile))
        source.currentStatus = QStringLiteral(QT_TRANSLATE_NOOP("KOV", "Default data successfully read"));
}

void AppContext::exitCleanUp()
{
    if (databaseCompacted || !db.isOpen())
        return;
    db.vacuum();
    databaseCompacted = true;
}
