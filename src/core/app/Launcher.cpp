/*
 * Finds and remembers where the suite's sibling programs live. AppGetAppLocation first tries the
 * folder and file saved under the type's settings key, then the program's entry under
 * DefaultInstallFolder, and otherwise returns only a file name. rememberLocation writes the same
 * two settings that the first lookup reads.
 */
#include "Launcher.h"

#include "AppServices.h"
#include "AppSettings.h"

#include <QFileInfo>
#include <QSettings>

namespace Launcher {

QString siblingEntry(int appType)
{
    switch (appType) {
    case 0:
        return QStringLiteral("Calibration/kovcala");
    case 1:
        return QStringLiteral("Download/kovdlca");
    case 2:
        return QStringLiteral("Conventional/kovcpa");
    case 3:
        return QStringLiteral("Trunked/kovtpa");
    default:
        return QString();
    }
}

QString AppGetAppLocation(const AppSettings& settings, int appType)
{
    const QString key = AppGetRegKey(appType);
    const QString folder =
        settings.AppGetSharedUserSetting(key + QStringLiteral("/ApplicationPath"), QString())
            .toString();
    const QString file =
        settings.AppGetSharedUserSetting(key + QStringLiteral("/Application"), QString())
            .toString();
    // Both settings must be present and together name an existing file; a stale remembered path
    // falls through to the install folder.
    if (!folder.isEmpty() && !file.isEmpty() && QFileInfo(AppMakePath({folder, file})).isFile())
        return AppMakePath({folder, file});
    const QString installed =
        AppMakePath({QLatin1String(DefaultInstallFolder), siblingEntry(appType)});
    if (QFileInfo(installed).isFile())
        return installed;
    // Returned even when the file is missing: type 2, for example, gives "kovcpa".
    return QFileInfo(installed).fileName();
}

void rememberLocation(AppSettings& settings, int appType, const QString& path)
{
    const QString key = AppGetRegKey(appType);
    settings.AppSaveSharedUserSetting(key + QStringLiteral("/ApplicationPath"),
                                      QFileInfo(path).absolutePath());
    settings.AppSaveSharedUserSetting(key + QStringLiteral("/Application"),
                                      QFileInfo(path).fileName());
}

} // namespace Launcher
