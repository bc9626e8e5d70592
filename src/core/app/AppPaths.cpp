/*
 * Resolves the program's file locations from two roots: the installation's shipped data folder and
 * the user's writable folder. locate picks both roots and creates the user folder; every named
 * file is then joined onto one root with AppMakePath. prepareDatabase uses both roots to create
 * the working database from the shipped one when it is absent.
 */
#include "AppPaths.h"

#include "AppServices.h"
#include "Nls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

AppPaths AppPaths::locate()
{
    // An empty or unset variable falls back to a folder relative to the executable's directory.
    QString shipped = qEnvironmentVariable("KOVCAL_DATA_DIR");
    if (shipped.isEmpty())
        shipped = QDir(QCoreApplication::applicationDirPath())
                      .absoluteFilePath(QStringLiteral("../share/kovcal"));
    QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Used only when Qt reports no writable application data location.
    if (user.isEmpty())
        user = QDir::home().absoluteFilePath(QStringLiteral(".local/share/kovcal"));
    // Created eagerly; a failure is not reported here, and later writes into the folder fail
    // instead.
    QDir().mkpath(user);
    // Only the shipped path is cleaned, which collapses the ../ of the fallback.
    return AppPaths(QDir::cleanPath(shipped), user);
}

QString AppPaths::shippedFile(const QString& name) const
{
    return AppMakePath({m_shipped, name});
}

QString AppPaths::userFile(const QString& name) const
{
    return AppMakePath({m_user, name});
}

QString AppPaths::defaultDataFile() const
{
    return shippedFile(QLatin1String(StringTable::DefaultDataFile));
}

QString AppPaths::tempDataFile() const
{
    // A path set through setTempDataFile overrides the default file in the user folder.
    if (!m_temp.isEmpty())
        return m_temp;
    return userFile(QLatin1String(StringTable::TempDataFile));
}

QString AppPaths::traceDir() const
{
    return userFile(QStringLiteral("traces"));
}

QString AppPaths::translationsDir() const
{
    return shippedFile(QStringLiteral("translations"));
}

QString AppPaths::helpDir() const
{
    return shippedFile(QStringLiteral("help"));
}

QString AppPaths::AppGetSchema() const
{
    return userFile(QLatin1String(StringTable::DatabaseFile));
}

bool AppPaths::prepareDatabase(QString* why) const
{
    const QString working = AppGetSchema();
    // An existing working copy is kept as it is, readable or not; only its absence triggers a
    // copy.
    if (QFileInfo::exists(working))
        return true;
    const QString shipped = shippedFile(QLatin1String(StringTable::DatabaseFile));
    if (!QFileInfo::exists(shipped)) {
        if (why)
            *why = KOV::NLSFmt("The file %0:s is missing.", {shipped});
        return false;
    }
    // The user folder is made again in case it was removed after locate.
    QDir().mkpath(m_user);
    QFile source(shipped);
    if (!source.copy(working)) {
        if (why)
            *why = working + QStringLiteral(": ") + source.errorString();
        QFile::remove(working); // never a half copy
        return false;
    }
    // The shipped copy is read-only in an installation; the working copy must not be.
    QFile::setPermissions(working, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}
