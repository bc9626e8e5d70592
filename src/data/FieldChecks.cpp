/*
 * Checks that a calibration field's decimal text is a whole number that fits one byte, with the
 * limits moved for band B test frequencies.
 */
#include "FieldChecks.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "link/RadioIdentity.h"

QString calibrationValueProblem(const QString& field, const QString& value,
                                const RadioIdentity& radio)
{
    const bool bandBConstant = radio.band == QLatin1String("B") &&
                               field.startsWith(QLatin1String("C_TestFreq"), Qt::CaseInsensitive);
    // For band B, C_TestFreq1 = -5 gives 0 and fits, but 251 gives 256 and is refused with the
    // range -5 to 250.
    const int offset = bandBConstant ? 5 : 0;
    const auto v = wholeNumberFromDecimalText(value);
    if (v && *v + offset >= 0 && *v + offset <= 255)
        return QString();
    return KOV::NLSFmt("%0:s must be a number from %1:s to %2:s, not %3:s.",
                       {field, QString::number(0 - offset), QString::number(255 - offset), value});
}
