#pragma once
// A radio's identity as one line of text, for comparing identities in tests and for the
// message of a failed check.

#include "data/RadioIdentity.h"

#include <QStringList>

inline QString identityText(const RadioIdentity& r)
{
    return QStringList{r.band,
                       r.bandVariant,
                       QString::number(r.tier),
                       QString::number(r.model),
                       QString::number(r.hardwareBandwidth),
                       r.hardwareVersion,
                       QString::number(r.hwMajor),
                       QString::number(r.hwMinor),
                       r.serialNumber,
                       r.calDBVersion,
                       r.firmwareVersion,
                       r.identCode,
                       r.dbVersion}
        .join(QLatin1Char('|'));
}
