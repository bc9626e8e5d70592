#pragma once
// Numbers in the tests as the windows show them, in the user's locale.

#include "app/CommonFunc.h"

#include <QRegularExpression>
#include <QString>

// A text as the windows show it: its decimal numbers with the user's decimal symbol ("2.5 kHz"
// is "2,5 kHz" under a comma locale).  The tests that check numbers run under both.
inline QString native(QString text)
{
    static const QRegularExpression point(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    return text.replace(point, QString(nativeDecimalSymbol()));
}
