/*
 * Stateless lookups and formatting helpers: names for application types, radio models and tiers,
 * version text, path joining, and the interface-language table with its help-file choice.
 * Out-of-range inputs give a fallback value rather than an error.
 */
#include "AppServices.h"

#include "Nls.h"

#include <QCoreApplication>

QString AppGetRegKey(int appType)
{
    // The numbers match AppType's values; any other number gives an empty key.
    switch (appType) {
    case 0:
        return QStringLiteral("Calibration");
    case 1:
        return QStringLiteral("Download");
    case 2:
        return QStringLiteral("Conventional");
    case 3:
        return QStringLiteral("Trunked");
    default:
        return QString();
    }
}

QString AppGetRadioModel(int modelNumber)
{
    // The Nerra portable range: the number is the model number of the radio's model table.
    static const char* const names[] = {
        "P100",  "P200", "P300",  "P400",  "P600", "P400T", "P500T",
        "P600T", "P700", "P400S", "P600S", "P800", "P500",
    };
    // Model numbers index the table from 1: 1 gives P100 and 13 gives P500, while 0, negatives and
    // 14 or more give Undefined.
    if (modelNumber < 1 || modelNumber > 13)
        return QStringLiteral("Undefined");
    return QString::fromLatin1(names[modelNumber - 1]);
}

QString AppGetRadioTier(int tier)
{
    if (tier == 1 || tier == 3)
        return QStringLiteral(QT_TRANSLATE_NOOP("KOV", "Conventional"));
    if (tier == 2)
        return QStringLiteral(QT_TRANSLATE_NOOP("KOV", "Trunked"));
    return QString();
}

QString AppGetVersion(bool includeRevision)
{
    // Minor is padded to two digits and the patch to four: major 1, minor 2, patch 35 gives
    // v1.02.0035.
    QString v = QStringLiteral("v%1.%2")
                    .arg(KOV_VERSION_MAJOR)
                    .arg(KOV_VERSION_MINOR, 2, 10, QLatin1Char('0'));
    if (includeRevision)
        v += QStringLiteral(".%1").arg(KOV_VERSION_PATCH, 4, 10, QLatin1Char('0'));
    return v;
}

QString AppMakePath(const QStringList& parts)
{
    QString path;
    for (const QString& part : parts) {
        // A slash is added only between parts and only when neither side has one: {"/data/", "x"}
        // gives /data/x and {"a", "/b"} gives a/b. An empty first part adds no leading slash.
        if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')) &&
            !part.startsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += part;
    }
    return path;
}

bool AppIsMultiLingual()
{
    return StringTable::MultiLingual;
}

const QList<UiLanguage>& uiLanguages()
{
    static const QList<UiLanguage> languages = {
        {1, "English", ""},
        {2, "French", "fr"},
        {3, "Spanish", "es"},
        {4, "Chinese, Simplified", "zh_CN"},
    };
    return languages;
}

UiLanguage uiLanguage(int index)
{
    // Linear search by index; an unknown index falls back to the first entry, English.
    for (const auto& l : uiLanguages())
        if (l.index == index)
            return l;
    return uiLanguages().first();
}

QString AppGetHelpFileName(const QString& languageName)
{
    // When the build is not multilingual, every language gets the English help file. Names are
    // compared exactly, including case.
    if (AppIsMultiLingual()) {
        if (languageName == QLatin1String("French"))
            return QStringLiteral("QRCAL_FR.html");
        if (languageName == QLatin1String("Spanish"))
            return QStringLiteral("QRCAL_SP.html");
        if (languageName == QLatin1String("Chinese, Simplified"))
            return QStringLiteral("QRCAL_SC.html");
    }
    return QStringLiteral("QRCAL_EN.html");
}
