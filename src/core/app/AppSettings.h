#pragma once
// The settings store: per-user values with the machine-wide values as fallback
// (QSettings user scope over system scope, organisation "Mervan Electronics Ltd",
// application "KOV").  Settings shared by the product suite live at the top level;
// this application's own settings live in the group "Calibration".

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

class AppSettings {
public:
    QVariant AppGetUserSetting(const QString& name, const QVariant& defaultValue) const;
    QVariant AppGetSharedUserSetting(const QString& name, const QVariant& defaultValue) const;
    bool AppSaveUserSetting(const QString& name, const QVariant& value);
    bool AppSaveSharedUserSetting(const QString& name, const QVariant& value);
    // The settings file an application setting is read from: the user's, or a machine-wide
    // one when the user's has none; empty when no file sets it and its default is used.
    QString userSettingFile(const QString& name) const;

    int uiLanguage() const;
    int commPortNumber() const;
    // A device path chosen instead of a numbered port ("/dev/ttyUSB0"); empty when unset.
    QString commPortDevice() const;

    // Main window position and size in twips, with the minimum size applied.
    QRect mainWindowTwips() const;
    void saveMainWindowTwips(const QRect& twips);
    // The main window's geometry as the window system restores it (frame, screen, state).
    QByteArray mainWindowGeometry() const;
    void saveMainWindowGeometry(const QByteArray& geometry);

    // The key of the calibration database; defaults to the product's password.
    QString databaseKey() const;
    // True when the key is the product's own (no setting, or one that restates it).
    bool databaseKeyIsDefault() const;
    static constexpr const char* DatabaseKeySetting = "DatabaseKey";
    static constexpr const char* ApplicationGroup = "Calibration";
    // The one folder the technician's files go to and come from — calibration files,
    // reports and PDFs: the last one used that still exists, else Documents/KOV
    // Calibration (made when missing).
    QString workFolder() const;
    void setWorkFolder(const QString& folder);
    // The calibration files opened or saved last, newest first, at most RecentFileCount.
    QStringList recentFiles() const;
    // Puts path at the top of the list (once), dropping the oldest beyond the count.
    void addRecentFile(const QString& path);
    void removeRecentFile(const QString& path);
    static constexpr int RecentFileCount = 4;

    static constexpr int MinimumWidthTwips = 6000;
    static constexpr int MinimumHeightTwips = 5000;
    static constexpr int DefaultWidthTwips = 12000;
    static constexpr int DefaultHeightTwips = 9000;
};

// Twips are 1/1440 inch; at 96 pixels per inch one pixel is 15 twips.
inline int twipsToPixels(int twips)
{
    return twips / 15;
}
inline int pixelsToTwips(int pixels)
{
    return pixels * 15;
}
