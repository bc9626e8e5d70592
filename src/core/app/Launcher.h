#pragma once
// Where the other programs of the product suite are: the folder and file remembered in
// their settings, else their place under the suite's default install folder.

#include <QString>

class AppSettings;

namespace Launcher {
inline constexpr const char* DefaultInstallFolder = "/opt/mervan/kov";
// The program of an application type relative to the install folder ("" for others).
QString siblingEntry(int appType);
// The full path of the program when it exists; else just its file name.
QString AppGetAppLocation(const AppSettings& settings, int appType);
// Remembers a program the user located.
void rememberLocation(AppSettings& settings, int appType, const QString& path);
} // namespace Launcher
