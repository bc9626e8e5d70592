/*
 * Reads and writes settings through a fresh QSettings object on every call, so each value comes
 * straight from the store and each write is synced at once. Application settings sit in the
 * Calibration group and shared ones at the top level. Typed accessors wrap the four generic calls
 * with defaults and fallbacks. The recent-file list is normalised on every read, and the database
 * key falls back to the built-in key when no setting holds one.
 */
#include "AppSettings.h"

#include "AppServices.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString AppGroup = QLatin1String(AppSettings::ApplicationGroup);
// The key of the database the product ships (the product's database password).
const QString DefaultDatabaseKey = QStringLiteral("mavlix");

QSettings open()
{
    // In native format and user scope, QSettings falls back on reading to the system scope and to
    // the organisation-wide files.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QLatin1String(StringTable::Organisation),
                     QLatin1String(StringTable::SettingsApplication));
}

int toInt(const QVariant& v, int fallback)
{
    // A value that does not convert to an int, such as text or a missing value, gives the
    // fallback.
    bool ok = false;
    const int i = v.toInt(&ok);
    return ok ? i : fallback;
}
} // namespace

QVariant AppSettings::AppGetUserSetting(const QString& name, const QVariant& defaultValue) const
{
    QSettings s = open();
    s.beginGroup(AppGroup);
    return s.value(name, defaultValue);
}

QVariant AppSettings::AppGetSharedUserSetting(const QString& name,
                                              const QVariant& defaultValue) const
{
    return open().value(name, defaultValue);
}

bool AppSettings::AppSaveUserSetting(const QString& name, const QVariant& value)
{
    QSettings s = open();
    s.beginGroup(AppGroup);
    s.setValue(name, value);
    s.endGroup();
    // sync writes at once so that the status reflects this write; false means the store could not
    // be written.
    s.sync();
    return s.status() == QSettings::NoError;
}

bool AppSettings::AppSaveSharedUserSetting(const QString& name, const QVariant& value)
{
    QSettings s = open();
    s.setValue(name, value);
    s.sync();
    return s.status() == QSettings::NoError;
}

QString AppSettings::userSettingFile(const QString& name) const
{
    // The files QSettings reads, in the order it reads them: the user's before the
    // machine's, the application's before the organisation's.
    const QString organisation = QLatin1String(StringTable::Organisation);
    // Fallbacks are off on each object, so contains looks only at that one file. The first of the
    // four files holding the key wins; if none holds it, the result is empty.
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        for (const QString& application :
             {QString(QLatin1String(StringTable::SettingsApplication)), QString()}) {
            QSettings s(QSettings::NativeFormat, scope, organisation, application);
            s.setFallbacksEnabled(false);
            if (s.contains(AppGroup + QLatin1Char('/') + name))
                return s.fileName();
        }
    }
    return QString();
}

int AppSettings::uiLanguage() const
{
    // A missing or non-numeric value gives 1, the English entry of the language table.
    return toInt(AppGetSharedUserSetting(QStringLiteral("UILanguage"), 1), 1);
}

int AppSettings::commPortNumber() const
{
    return toInt(AppGetSharedUserSetting(QStringLiteral("CommPortNumber"), 1), 1);
}

QString AppSettings::commPortDevice() const
{
    // Trimming makes a value of only blanks count as unset.
    return AppGetSharedUserSetting(QStringLiteral("CommPortDevice"), QString())
        .toString()
        .trimmed();
}

QRect AppSettings::mainWindowTwips() const
{
    const int left = toInt(AppGetUserSetting(QStringLiteral("MainLeft"), 0), 0);
    const int top = toInt(AppGetUserSetting(QStringLiteral("MainTop"), 0), 0);
    const int width =
        toInt(AppGetUserSetting(QStringLiteral("MainWidth"), DefaultWidthTwips), DefaultWidthTwips);
    const int height = toInt(AppGetUserSetting(QStringLiteral("MainHeight"), DefaultHeightTwips),
                             DefaultHeightTwips);
    // Only the size is clamped to the minimums, and the position is used as stored: a saved width
    // of 3000 comes back as 6000.
    return QRect(left, top, qMax(width, int(MinimumWidthTwips)),
                 qMax(height, int(MinimumHeightTwips)));
}

void AppSettings::saveMainWindowTwips(const QRect& twips)
{
    // Each value is written and synced on its own, so one failed write leaves the others saved.
    AppSaveUserSetting(QStringLiteral("MainLeft"), twips.left());
    AppSaveUserSetting(QStringLiteral("MainTop"), twips.top());
    AppSaveUserSetting(QStringLiteral("MainWidth"), twips.width());
    AppSaveUserSetting(QStringLiteral("MainHeight"), twips.height());
}

QByteArray AppSettings::mainWindowGeometry() const
{
    return AppGetUserSetting(QStringLiteral("MainGeometry"), QByteArray()).toByteArray();
}

void AppSettings::saveMainWindowGeometry(const QByteArray& geometry)
{
    AppSaveUserSetting(QStringLiteral("MainGeometry"), geometry);
}

QString AppSettings::workFolder() const
{
    // ReadSaveDive is tried before PrintFilePath; a setting that names a missing folder or a file
    // is skipped.
    for (const char* setting : {"ReadSaveDive", "PrintFilePath"}) {
        const QString folder = AppGetUserSetting(QLatin1String(setting), QString()).toString();
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    const QString folder = QDir(documents).filePath(QStringLiteral("KOV Calibration"));
    // If the folder cannot be created, the home folder is used instead.
    return QDir().mkpath(folder) ? folder : QDir::homePath();
}

void AppSettings::setWorkFolder(const QString& folder)
{
    AppSaveUserSetting(QStringLiteral("ReadSaveDive"), folder);
    AppSaveUserSetting(QStringLiteral("PrintFilePath"), folder);
}

QStringList AppSettings::recentFiles() const
{
    QStringList files =
        AppGetUserSetting(QStringLiteral("RecentFiles"), QStringList()).toStringList();
    // Empty entries and repeats are dropped before capping, keeping the first occurrence, so a
    // stored list of five with one duplicate still yields four.
    files.removeAll(QString());
    files.removeDuplicates();
    return files.mid(0, RecentFileCount);
}

void AppSettings::addRecentFile(const QString& path)
{
    // Stored as an absolute path, so relative and absolute forms of the same file collapse into
    // one entry.
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    files.removeAll(file);
    files.prepend(file);
    AppSaveUserSetting(QStringLiteral("RecentFiles"), files.mid(0, RecentFileCount));
}

void AppSettings::removeRecentFile(const QString& path)
{
    QStringList files = recentFiles();
    // Matches the exact stored text; the path is not made absolute first, as it is in
    // addRecentFile.
    files.removeAll(path);
    AppSaveUserSetting(QStringLiteral("RecentFiles"), files);
}

QString AppSettings::databaseKey() const
{
    // With no setting, the built-in key is returned.
    return AppGetUserSetting(QLatin1String(DatabaseKeySetting), DefaultDatabaseKey).toString();
}

bool AppSettings::databaseKeyIsDefault() const
{
    // A stored key equal to the built-in one also counts as default.
    return databaseKey() == DefaultDatabaseKey;
}
