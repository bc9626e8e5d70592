/*
 * Edits the squelch limit table without the radio. The grid is modulation/bandwidth rows by limit
 * columns, and each cell is a required whole-number entry of 0..255 named after its row and
 * column. Setup fills the grid from the edited row of the database, and the reset action fills it
 * from the original row. Accept writes every cell back as one row, notes each stored value and
 * reloads the band limits. Any finish other than accept also reloads the limits.
 */
#include "EditSquelchProcedure.h"

#include "app/Nls.h"
#include "radio/AppContext.h"

namespace {
ProcedureInfo editSquelchInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("EditSquelch");
    info.title = QT_TRANSLATE_NOOP("KOV", "Edit Squelch Values");
    info.usesRadio = false;
    info.marksNode = false;
    return info;
}

// The grid's rows (modulation / hardware bandwidth) and columns, as the window shows them,
// with the parts of the table's column names they stand for.
struct GridRow {
    const char* name;
    const char* caption;
    const char* prefix;
};
// A row's prefix joined to a column's name part gives the table column: Wide / Wide and Max Open
// give WidWidMaxOpen.
const GridRow GridRows[EditSquelchProcedure::Rows] = {
    {"txtWN", QT_TRANSLATE_NOOP("KOV", "Wide / Narrow"), "WidNar"},
    {"txtMN", QT_TRANSLATE_NOOP("KOV", "Medium / Narrow"), "MedNar"},
    {"txtNN", QT_TRANSLATE_NOOP("KOV", "Narrow / Narrow"), "NarNar"},
    {"txtWW", QT_TRANSLATE_NOOP("KOV", "Wide / Wide"), "WidWid"},
    {"txtMW", QT_TRANSLATE_NOOP("KOV", "Medium / Wide"), "MedWid"},
};
// Each column pairs its caption with its part of the table column name.
const char* const GridColumns[EditSquelchProcedure::Columns][2] = {
    {QT_TRANSLATE_NOOP("KOV", "Max Open"), "MaxOpen"},
    {QT_TRANSLATE_NOOP("KOV", "Min Open New"), "MinOpenNew"},
    {QT_TRANSLATE_NOOP("KOV", "Min Open Old"), "MinOpenOld"},
    {QT_TRANSLATE_NOOP("KOV", "Max Close"), "MaxClose"},
    {QT_TRANSLATE_NOOP("KOV", "Min Close New"), "MinCloseNew"},
    {QT_TRANSLATE_NOOP("KOV", "Min Close Old"), "MinCloseOld"},
};
} // namespace

QString EditSquelchProcedure::entryName(int row, int column)
{
    // Entry names are the row name plus the column index, so Medium / Narrow with Max Close is
    // txtMN3. row must be below Rows and column below Columns.
    return QLatin1String(GridRows[row].name) + QString::number(column);
}

const char* EditSquelchProcedure::rowCaption(int row)
{
    return GridRows[row].caption;
}

const char* EditSquelchProcedure::columnCaption(int column)
{
    return GridColumns[column][0];
}

QString EditSquelchProcedure::columnOf(const QString& entryName)
{
    // Compares against every grid name in turn. A name that is not a grid entry yields an empty
    // string.
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            if (entryName == EditSquelchProcedure::entryName(r, c))
                return QLatin1String(GridRows[r].prefix) + QLatin1String(GridColumns[c][1]);
    return QString();
}

EditSquelchProcedure::EditSquelchProcedure(AppContext& ctx, SerialLink& link, QObject* parent)
    : Procedure(ctx, link, editSquelchInfo(), parent)
{
    // A limit is a whole number the threshold slider can take.
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            // Every entry of a row takes that row's caption.
            Entry& e = addEntry(entryName(r, c), GridRows[r].caption, 0, 255);
            e.whole = true;
            e.required = true;
        }
    }
    // Reset refills the entries from the original row once the technician confirms. Nothing
    // reaches the table until accept.
    addAction(QLatin1String(Reset), QT_TRANSLATE_NOOP("KOV", "Reset to Original Settings"),
              [this]() -> QCoro::Task<> {
                  fillFrom(true);
                  co_return;
              })
        .confirmation =
        QT_TRANSLATE_NOOP("KOV", "This action will cause all changes to be lost. Continue?");
    // Cancel stores nothing; the limits in use are read again all the same.
    connect(this, &Procedure::finished, this, [this] {
        // Covers cancel and any other outcome but Accepted, since store() already reloads on
        // accept.
        if (outcome() != Outcome::Accepted)
            reloadLimits();
    });
}

QCoro::Task<Procedure::Setup> EditSquelchProcedure::setup()
{
    fillFrom(false);
    co_return Setup::Ready;
}

bool EditSquelchProcedure::fillFrom(bool original)
{
    // original chooses between OriginalSquelchData and EditSquelchData, as the error texts name
    // them.
    const auto row = m_ctx.db.squelchRow(original);
    if (!row) {
        // A missing row is reported as error 3021 under the name of the handler, reset or form
        // load, and the entries are left as they were.
        m_ctx.notices.reportError({3021, original ? QStringLiteral("OriginalSquelchData has no row")
                                                  : QStringLiteral("EditSquelchData has no row")},
                                  original ? QStringLiteral("cmdReset_Click")
                                           : QStringLiteral("Form_Load"));
        return false;
    }
    for (const Entry& e : entries()) {
        bool number = false;
        // Each entry reads the column its name maps to. Text that is no number, such as an empty
        // field, clears the entry.
        const double value = row->value(columnOf(e.name)).toString().toDouble(&number);
        if (number)
            setEntry(e.name, value); // one the grid does not take is shown, to be corrected
        else
            clearEntry(e.name);
    }
    return true;
}

QCoro::Task<bool> EditSquelchProcedure::store()
{
    QMap<QString, QString> values;
    for (const Entry& e : entries())
        values.insert(columnOf(e.name), QString::number(qint64(e.value.value_or(0))));
    if (!m_ctx.db.saveSquelchRow(values, QStringLiteral("cmdOk_Click")))
        co_return false; // reported; the table as it was
    // Runs only once the row is saved, noting exactly the text that was written.
    for (const Entry& e : entries())
        noteStored(columnOf(e.name), values.value(columnOf(e.name)));
    // Reloaded after saving, so the limits in use become the ones just written.
    reloadLimits();
    co_return true;
}

void EditSquelchProcedure::reloadLimits()
{
    // Reads every band's maximum and minimum squelch thresholds from the database again, passing
    // the notices along for any problems.
    m_ctx.bands.LoadMaxMinSquelchThresholds(m_ctx.db, &m_ctx.notices);
}
