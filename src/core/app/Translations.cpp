/*
 * Swaps the application's translators: install() first removes and deletes the two installed
 * before, then loads the program's file and Qt's base file for the language's locale suffix; the
 * destructor removes them too.
 */
#include "Translations.h"

#include "AppServices.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

Translations::~Translations()
{
    remove();
}

void Translations::remove()
{
    for (QTranslator** t : {&m_own, &m_qt}) {
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete *t;
            *t = nullptr;
        }
    }
}

bool Translations::install(int languageIndex)
{
    remove();
    const UiLanguage language = uiLanguage(languageIndex);
    const QString suffix = QLatin1String(language.locale);
    // An empty locale suffix installs nothing and counts as success.
    if (suffix.isEmpty())
        return true;
    m_own = new QTranslator;
    const bool own = m_own->load(QStringLiteral("kovcal_") + suffix, m_dir);
    if (own)
        QCoreApplication::installTranslator(m_own);
    m_qt = new QTranslator;
    if (m_qt->load(QStringLiteral("qtbase_") + suffix,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_qt);
    return own;
}
