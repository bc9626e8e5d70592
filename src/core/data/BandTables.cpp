/*
 * Fills the band, squelch and advanced-setting tables from the working database, reading each
 * stored value as a decimal and reporting the first one that does not parse as error 13 through
 * Notices. Each loader stops at its first bad value and returns false. Band letters without a row
 * are skipped and keep their earlier entry. Lookups by band letter fold to upper case and fall
 * back to a shared empty entry.
 */
#include "BandTables.h"

#include "WorkingDatabase.h"
#include "app/Notices.h"

namespace {
const BandData NoBand{};

// Parses the value's text with parseStoredDecimal; out is written only on success, so a failed
// parse leaves the caller's value as it was.
bool number(const QVariant& v, double* out)
{
    const auto d = parseStoredDecimal(v.toString());
    if (!d)
        return false;
    *out = *d;
    return true;
}

void report(Notices* notices, const QString& what, const QString& procedure)
{
    if (notices)
        notices->reportError({13, QStringLiteral("Type mismatch: %1").arg(what)}, procedure);
}
} // namespace

const char* BandTables::squelchRowName(int row)
{
    static const char* const names[] = {"WidNar", "MedNar", "NarNar", "WidWid", "MedWid"};
    // row must lie in 0 to 4, the SquelchRow values.
    return names[row];
}

const char* BandTables::squelchColumnName(int column)
{
    static const char* const names[] = {"MaxOpen",    "MaxClose",    "MinOpenOld",
                                        "MinOpenNew", "MinCloseOld", "MinCloseNew"};
    return names[column];
}

bool BandTables::LoadBandData(WorkingDatabase& db, Notices* notices)
{
    const QString proc = QStringLiteral("LoadBandData - Globals");
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (!db.SetRecordToPointAtBand(QString(QLatin1Char(letter))))
            continue;
        const QVariantMap& row = db.bandRow();
        BandData b;
        double v = 0;
        // ok chains the reads: after the first failure the && skips every later parse, so the
        // failing letter is reported once.
        bool ok = number(row.value(QStringLiteral("High_Power_Value")), &v);
        b.highPowerValue = int(v);
        ok = ok && number(row.value(QStringLiteral("IF_Offset")), &v);
        b.ifOffset = long(v);
        ok = ok && number(row.value(QStringLiteral("Mid_Power_Ratio")), &b.powerRatio[0]);
        ok = ok && number(row.value(QStringLiteral("Low_Power_Ratio")), &b.powerRatio[1]);
        const char* const sinad[] = {"SINAD_Nar_Nar", "SINAD_Nar_Med", "SINAD_Nar_Wid",
                                     "SINAD_Wid_Med", "SINAD_Wid_Wid"};
        for (int i = 0; i < 5; ++i) {
            ok = ok && number(row.value(QLatin1String(sinad[i])), &b.sinad[i]);
            ok = ok && number(row.value(QStringLiteral("Tx_Freq_%1").arg(i)), &b.txFreq[i]);
            ok = ok && number(row.value(QStringLiteral("Rx_Freq_%1").arg(i)), &b.rxFreq[i]);
        }
        // One bad band stops the load; bands of earlier letters already stored in m_bands stay.
        if (!ok) {
            report(notices, QStringLiteral("band %1").arg(QLatin1Char(letter)), proc);
            return false;
        }
        m_bands[letter - 'A'] = b;
    }
    return true;
}

bool BandTables::LoadMaxMinSquelchThresholds(WorkingDatabase& db, Notices* notices)
{
    const QString proc = QStringLiteral("LoadMaxMinSquelchThresholds - Globals");
    const auto row = db.squelchRow(false);
    if (!row) {
        report(notices, QStringLiteral("EditSquelchData"), proc);
        return false;
    }
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 6; ++c) {
            // The column name joins row and column names, e.g. row 2 and column 3 give
            // NarNarMinOpenNew.
            const QString column =
                QLatin1String(squelchRowName(r)) + QLatin1String(squelchColumnName(c));
            double v = 0;
            if (!number(row->value(column), &v)) {
                report(notices, column, proc);
                return false;
            }
            m_squelch[r][c] = int(v);
        }
    }
    return true;
}

bool BandTables::LoadAdvancedSettings(WorkingDatabase& db, Notices* notices)
{
    const QString proc = QStringLiteral("LoadMaxMinSquelchThresholds - Globals");
    const QList<QStringList> rows = db.advancedSettingsRows();
    // Exactly 16 rows are read; fewer fail with the count reported, and extra rows are ignored.
    for (int i = 0; i < 16; ++i) {
        if (i >= rows.size()) {
            report(notices, QStringLiteral("EditAdvancedSettings has %1 rows").arg(rows.size()),
                   proc);
            return false;
        }
        double g = 0, c = 0, m = 0;
        // A row's first three values are gradient, constant and minimum; the constant and minimum
        // are truncated to int, e.g. 12.7 gives 12.
        if (!number(rows[i][0], &g) || !number(rows[i][1], &c) || !number(rows[i][2], &m)) {
            report(notices, QStringLiteral("EditAdvancedSettings row %1").arg(i + 1), proc);
            return false;
        }
        // Rows 1-8 are set 1, rows 9-16 set 0.
        m_advanced[i < 8 ? 1 : 0][i % 8] = {float(g), int(c), int(m)};
    }
    return true;
}

const BandData& BandTables::band(const QString& letter) const
{
    if (letter.size() != 1)
        return NoBand;
    // Lower-case letters are accepted: "b" folds to 'B' and index 1.
    const char c = letter.at(0).toUpper().toLatin1();
    if (c < 'A' || c > 'Z')
        return NoBand;
    return m_bands[c - 'A'];
}

void BandTables::setBand(const QString& letter, const BandData& data)
{
    if (letter.size() == 1 && letter.at(0).toUpper() >= QLatin1Char('A') &&
        letter.at(0).toUpper() <= QLatin1Char('Z'))
        m_bands[letter.at(0).toUpper().toLatin1() - 'A'] = data;
}
