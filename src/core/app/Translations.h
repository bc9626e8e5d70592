#pragma once
// Installs the translation of an interface language: the program's own texts and Qt's
// standard texts (dialog buttons and the like).

#include <QString>

class QTranslator;

class Translations {
public:
    explicit Translations(QString translationsDir) : m_dir(std::move(translationsDir)) {}
    ~Translations();
    // Installs the language with this UILanguage index; English needs no file.
    // False when a translation file is missing (the texts stay English).
    bool install(int languageIndex);

private:
    void remove();
    QString m_dir;
    QTranslator* m_own = nullptr;
    QTranslator* m_qt = nullptr;
};
