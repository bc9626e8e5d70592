#pragma once
// The translated message layer.  Every text shown to a user is looked up by its English
// wording in the loaded translation (context "KOV") and its "%0:s", "%1:s", ... placeholders
// are filled afterwards.  Always call it qualified, KOV::NLSFmt("..."), so that the
// translation extractor files every text under the one context the lookup uses.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class KOV {
    Q_DECLARE_TR_FUNCTIONS(KOV)
public:
    // Translates text and substitutes each "%n:s" with args[n].
    static QString NLSFmt(const char* text, const QStringList& args = {});
    static QString NLSFmt(const QString& text, const QStringList& args = {});
    // Placeholder substitution alone, for texts that are already translated.
    static QString substitute(QString text, const QStringList& args);
};

// Texts kept in tables before they are shown are marked QT_TRANSLATE_NOOP("KOV", "...")
// and passed to KOV::NLSFmt when shown.
