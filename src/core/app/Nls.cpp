#include "Nls.h"

QString KOV::NLSFmt(const char* text, const QStringList& args)
{
    return substitute(QCoreApplication::translate("KOV", text), args);
}

QString KOV::NLSFmt(const QString& text, const QStringList& args)
{
    return NLSFmt(text.toUtf8().constData(), args);
}

QString KOV::substitute(QString text, const QStringList& args)
{
    // Highest numbers first so that "%1:s" is never mistaken for the start of "%10:s".
    for (qsizetype i = args.size() - 1; i >= 0; --i)
        text.replace(QStringLiteral("%%1:s").arg(i), args.at(i));
    return text;
}
