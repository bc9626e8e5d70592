#pragma once
// The application's fixed texts (string table), model and tier names, version text,
// path joining and help-file choice.  Stateless services other layers call by name.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace StringTable {
inline constexpr const char* ProductShortName = "KOV";
inline constexpr const char* AppTitle = QT_TRANSLATE_NOOP("KOV", "KOV Calibration Application");
inline constexpr const char* LongTitle =
    QT_TRANSLATE_NOOP("KOV", "Mervan Nerra Portable Calibration Application");
inline constexpr const char* DatabaseFile = "KOVCALA.kdb";
inline constexpr const char* DefaultDataFile = "Default.ocs";
inline constexpr const char* TempDataFile = "Temp.ocs";
inline constexpr const char* Organisation = "Mervan Electronics Ltd";
inline constexpr const char* SettingsApplication = "KOV";
inline constexpr const char* WWWHomePage = "https://www.mervan-electronics.example/";
inline constexpr const char* WWWSupport = "https://www.mervan-electronics.example/support/";
inline constexpr const char* WWWApplicationUpgrade =
    "https://www.mervan-electronics.example/support/kov-calibration/";
inline constexpr bool MultiLingual = true;
} // namespace StringTable

// Application types of the product suite; the settings sub-key and the launcher use them.
enum class AppType { Calibration = 0, Download = 1, Conventional = 2, Trunked = 3 };

// The settings sub-key of an application type ("Calibration", ...); empty for others.
QString AppGetRegKey(int appType);

// Model names 1..13; "Undefined" for any other number.
QString AppGetRadioModel(int modelNumber);
// 1 and 3 "Conventional", 2 "Trunked", anything else empty.
QString AppGetRadioTier(int tier);

// "v1.00", or "v1.00.0000" with the revision.
QString AppGetVersion(bool includeRevision);

// Joins path parts with one separator between them.
QString AppMakePath(const QStringList& parts);

bool AppIsMultiLingual();

// Interface languages by their UILanguage index (1-based).
struct UiLanguage {
    int index;
    const char* name;   // the language's English name, as the help choice compares it
    const char* locale; // translation file suffix, "" for English
};
const QList<UiLanguage>& uiLanguages();
UiLanguage uiLanguage(int index); // English for an unknown index

// The help file name for the interface language (QRCAL_EN.html and its siblings).
QString AppGetHelpFileName(const QString& languageName);
