/*
 * Wraps one SQLCipher SQLite database holding the working data: named field values in
 * StaticDataTable, band rows, squelch rows and advanced settings. open checks that the library can
 * encrypt and applies the key. It then confirms the key with a first read and checks every table
 * and column the program uses, so later reads need not. Field writes update a row or insert one,
 * and the multi-byte helpers split numbers into byte-sized fields and join them again. Errors go
 * to m_error and, when a notices object is set, to it; Transaction groups writes under a savepoint
 * that rolls back unless committed.
 */
#include "WorkingDatabase.h"

#include "app/Nls.h"
#include "app/Notices.h"

#include "BandTables.h"

#include <QMap>
#include <sqlcipher/sqlite3.h>

namespace {
// Finalises a prepared statement when it goes out of scope.
struct Statement {
    // Owns the statement; a null s, from a failed prepare, is allowed and finalises nothing.
    sqlite3_stmt* s = nullptr;
    ~Statement()
    {
        if (s)
            sqlite3_finalize(s);
    }
    void bind(int i, const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because utf8 is destroyed
        // when bind returns.
        sqlite3_bind_text(s, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
};

QString columnText(sqlite3_stmt* s, int i)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    // A NULL column gives a null QString, which reads as empty.
    return text ? QString::fromUtf8(text) : QString();
}
} // namespace

std::optional<double> parseStoredDecimal(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok); // QString::toDouble is locale-independent
    return ok ? std::optional<double>(v) : std::nullopt;
}

bool databaseLibraryEncrypts(QString* why)
{
    // The check is worked out once per process and cached, so later calls only read the result.
    static const QString reason = [] {
        sqlite3* db = nullptr;
        // sqlite3_open_v2 can hand back a handle even when it fails, so the handle is closed
        // either way; closing a null handle does nothing.
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return QStringLiteral("the database library cannot open a database");
        }
        QString version;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA cipher_version", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            version = columnText(s, 0);
        sqlite3_finalize(s);
        sqlite3_close(db);
        return version.isEmpty() ? QStringLiteral("the database library %1 does not encrypt")
                                       .arg(QString::fromUtf8(sqlite3_libversion()))
                                 : QString();
    }();
    if (why && !reason.isEmpty())
        *why = reason;
    // Returns true when the reason is empty, and why is then left untouched.
    return reason.isEmpty();
}

WorkingDatabase::~WorkingDatabase()
{
    close();
}

void WorkingDatabase::close()
{
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

bool WorkingDatabase::open(const QString& path, const QString& key, bool emptyFields)
{
    // Reopening drops any earlier connection and clears the error and the not-a-database flag
    // before anything can fail.
    close();
    m_error.clear();
    m_notADatabase = false;
    if (!databaseLibraryEncrypts(&m_error))
        return false;
    const QByteArray file = path.toUtf8();
    // Without SQLITE_OPEN_CREATE a missing file fails here instead of becoming a new empty
    // database.
    if (sqlite3_open_v2(file.constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        m_error = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("cannot open");
        close();
        return false;
    }
    const QByteArray k = key.toUtf8();
    // The key has to be set before the first read, because SQLCipher decrypts from the first page
    // on.
    sqlite3_key(m_db, k.constData(), int(k.size()));
    // The key is only checked when the first page is read.
    if (!exec("SELECT count(*) FROM sqlite_master")) {
        // SQLITE_NOTADB here means a wrong key or a file that is not such a database; the flag
        // lets the caller tell this from other failures.
        m_notADatabase = sqlite3_errcode(m_db) == SQLITE_NOTADB;
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        close();
        return false;
    }
    // A table or column missing is said once, here, rather than by every read of it.
    if (const QString missing = missingTablesAndColumns(); !missing.isEmpty()) {
        m_error = missing;
        close();
        return false;
    }
    // Clearing comes after the checks, so only a database that passed them is ever emptied.
    if (emptyFields && !exec("DELETE FROM StaticDataTable")) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        close();
        return false;
    }
    return true;
}

bool WorkingDatabase::removeField(const QString& field)
{
    // Deleting a field that has no row still succeeds.
    Statement remove{prepare("DELETE FROM StaticDataTable WHERE FieldID = ?1")};
    if (!remove.s) {
        fail(QStringLiteral("removeField"));
        return false;
    }
    remove.bind(1, field);
    if (sqlite3_step(remove.s) != SQLITE_DONE) {
        fail(QStringLiteral("removeField"));
        return false;
    }
    return true;
}

// Returns empty text when everything is present. Otherwise it returns one message, with missing
// tables first and then each table's missing columns, joined by "; ".
QString WorkingDatabase::missingTablesAndColumns()
{
    QStringList squelch;
    // Five rows by six columns give thirty squelch column names, taken from BandTables so that
    // this check and the squelch code agree.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 6; ++column)
            squelch << QLatin1String(BandTables::squelchRowName(row)) +
                           QLatin1String(BandTables::squelchColumnName(column));
    QStringList band = {QStringLiteral("Band"),
                        QStringLiteral("Description"),
                        QStringLiteral("High_Power_Value"),
                        QStringLiteral("Mid_Power_Ratio"),
                        QStringLiteral("Low_Power_Ratio"),
                        QStringLiteral("IF_Offset")};
    for (const char* sinad :
         {"SINAD_Nar_Nar", "SINAD_Nar_Med", "SINAD_Nar_Wid", "SINAD_Wid_Med", "SINAD_Wid_Wid"})
        band << QLatin1String(sinad);
    for (int i = 0; i < 5; ++i)
        band << QStringLiteral("Tx_Freq_%1").arg(i) << QStringLiteral("Rx_Freq_%1").arg(i);
    const QList<QPair<QString, QStringList>> required = {
        {QStringLiteral("StaticDataTable"), {QStringLiteral("FieldID"), QStringLiteral("TheData")}},
        {QStringLiteral("EditSquelchData"), squelch},
        {QStringLiteral("OriginalSquelchData"), squelch},
        {QStringLiteral("EditBandData"), band},
        {QStringLiteral("EditAdvancedSettings"),
         {QStringLiteral("RowOrder"), QStringLiteral("Gradient"), QStringLiteral("Constant"),
          QStringLiteral("Min")}},
    };
    QStringList missingTables;
    QStringList problems;
    for (const auto& [table, columns] : required) {
        // The names are the program's own, never outside input.
        QStringList present;
        const QByteArray sql = "PRAGMA table_info(\"" + table.toLatin1() + "\")";
        Statement q{prepare(sql.constData())};
        if (!q.s)
            return QString::fromUtf8(sqlite3_errmsg(m_db));
        while (sqlite3_step(q.s) == SQLITE_ROW)
            present << columnText(q.s, 1);
        if (present.isEmpty()) {
            missingTables << table;
            continue;
        }
        QStringList missing;
        for (const QString& c : columns)
            if (!present.contains(c, Qt::CaseInsensitive))
                missing << c;
        if (missing.size() == 1)
            problems << KOV::NLSFmt("the table %0:s has no column %1:s", {table, missing.first()});
        else if (!missing.isEmpty())
            problems << KOV::NLSFmt("the table %0:s has no columns %1:s",
                                    {table, missing.join(QStringLiteral(", "))});
    }
    if (missingTables.size() == 1)
        problems.prepend(KOV::NLSFmt("the table %0:s is missing", {missingTables.first()}));
    else if (!missingTables.isEmpty())
        problems.prepend(
            KOV::NLSFmt("the tables %0:s are missing", {missingTables.join(QStringLiteral(", "))}));
    return problems.join(QStringLiteral("; "));
}

bool WorkingDatabase::clearFields()
{
    // Every field row is removed, so each read gives "X" until fields are written again.
    return exec("DELETE FROM StaticDataTable");
}

bool WorkingDatabase::exec(const char* sql)
{
    // Returns false when no database is open.
    return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

sqlite3_stmt* WorkingDatabase::prepare(const char* sql)
{
    sqlite3_stmt* s = nullptr;
    // Returns null when closed or on error; the caller owns a returned statement, which Statement
    // finalises.
    if (!m_db || sqlite3_prepare_v2(m_db, sql, -1, &s, nullptr) != SQLITE_OK)
        return nullptr;
    return s;
}

void WorkingDatabase::fail(const QString& procedure)
{
    // With no connection, the report uses a fixed error number instead of the library's.
    m_error = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("database not open");
    if (m_notices)
        m_notices->reportError({m_db ? sqlite3_errcode(m_db) : 3420, m_error}, procedure);
}

bool WorkingDatabase::WriteFieldToAppsDB(const QString& field, const QString& value)
{
    // Updates first and inserts only when no row changed: sqlite3_changes counts the rows this
    // UPDATE touched, so 0 means the field has no row yet. Rows sharing a FieldID are all updated.
    Statement update{prepare("UPDATE StaticDataTable SET TheData = ?1 WHERE FieldID = ?2")};
    if (!update.s) {
        fail(QStringLiteral("WriteFieldToAppsDB"));
        return false;
    }
    update.bind(1, value);
    update.bind(2, field);
    if (sqlite3_step(update.s) != SQLITE_DONE) {
        fail(QStringLiteral("WriteFieldToAppsDB"));
        return false;
    }
    if (sqlite3_changes(m_db) > 0)
        return true;
    Statement insert{prepare("INSERT INTO StaticDataTable (FieldID, TheData) VALUES (?1, ?2)")};
    if (!insert.s) {
        fail(QStringLiteral("WriteFieldToAppsDB"));
        return false;
    }
    insert.bind(1, field);
    insert.bind(2, value);
    if (sqlite3_step(insert.s) != SQLITE_DONE) {
        fail(QStringLiteral("WriteFieldToAppsDB"));
        return false;
    }
    return true;
}

QString WorkingDatabase::ReadFieldFromAppsDB(const QString& field)
{
    Statement q{prepare("SELECT TheData FROM StaticDataTable WHERE FieldID = ?1")};
    // "X" marks no value, both when the field has no row and when the query cannot be prepared;
    // missingCalibrationFields tests for it.
    if (!q.s)
        return QStringLiteral("X");
    q.bind(1, field);
    if (sqlite3_step(q.s) == SQLITE_ROW)
        return columnText(q.s, 0);
    return QStringLiteral("X");
}

std::optional<long> WorkingDatabase::fieldNumber(const QString& field)
{
    bool ok = false;
    // "X", blank or non-integer text gives nullopt.
    const long v = ReadFieldFromAppsDB(field).trimmed().toLong(&ok);
    return ok ? std::optional<long>(v) : std::nullopt;
}

bool WorkingDatabase::WriteTwoByteToAppsDB(const QString& high, const QString& low, long value)
{
    // Example: 1000 is stored as "3" and "232". The second write is skipped when the first fails.
    return WriteFieldToAppsDB(high, QString::number(value / 256)) &&
           WriteFieldToAppsDB(low, QString::number(value & 255));
}

bool WorkingDatabase::WriteTwoByteGradToAppsDB(const QString& high, const QString& low, long value)
{
    // Folds negatives into 16-bit two's complement: -300 becomes 65236, stored as 254 and 212.
    const long v = (value + 65536) & 65535;
    return WriteTwoByteToAppsDB(high, low, v);
}

bool WorkingDatabase::WriteThreeByteToAppsDB(const QString& first, const QString& second,
                                             const QString& third, long value)
{
    // Each part is masked to one byte: 70000 gives 1, 17 and 112.
    return WriteFieldToAppsDB(first, QString::number((value / 65536) & 255)) &&
           WriteFieldToAppsDB(second, QString::number((value / 256) & 255)) &&
           WriteFieldToAppsDB(third, QString::number(value & 255));
}

long WorkingDatabase::ReadTwoByteGradFromAppsDB(const QString& high, const QString& low)
{
    const auto h = fieldNumber(high);
    const auto l = fieldNumber(low);
    if (!h || !l) {
        if (m_notices)
            m_notices->reportError({13, QStringLiteral("Type mismatch")},
                                   QStringLiteral("ReadTwoByteGradFromAppsDB"));
        return 0;
    }
    const long v = *h * 256 + *l;
    // Reverses WriteTwoByteGradToAppsDB: 254 and 212 give 65236, which is above 32767 and so
    // becomes -300.
    return v > 32767 ? v - 65536 : v;
}

long WorkingDatabase::ReadTwoByteFromAppsDB(const QString& high, const QString& low)
{
    // Missing or non-numeric fields count as 0, with no error reported. A result above 65535,
    // possible only when a field holds more than a byte, is capped.
    const long v = fieldNumber(high).value_or(0) * 256 + fieldNumber(low).value_or(0);
    return qMin(v, 65535L);
}

long WorkingDatabase::ReadThreeByteFromAppsDB(const QString& first, const QString& second,
                                              const QString& third)
{
    // Missing fields count as 0, and unlike the two-byte read there is no cap.
    return fieldNumber(first).value_or(0) * 65536 + fieldNumber(second).value_or(0) * 256 +
           fieldNumber(third).value_or(0);
}

bool WorkingDatabase::SetRecordToPointAtBand(const QString& band)
{
    // The row is cleared first, so a band with no row, or a failed query, leaves nothing from an
    // earlier band.
    m_bandRow.clear();
    Statement q{prepare("SELECT * FROM EditBandData WHERE Band = ?1")};
    if (!q.s) {
        fail(QStringLiteral("Data Func - SetRecordToPointAtBand"));
        return false;
    }
    q.bind(1, band);
    // Only the first matching row is taken.
    if (sqlite3_step(q.s) != SQLITE_ROW)
        return false;
    for (int i = 0; i < sqlite3_column_count(q.s); ++i)
        m_bandRow.insert(QString::fromUtf8(sqlite3_column_name(q.s, i)), columnText(q.s, i));
    return true;
}

std::optional<QVariantMap> WorkingDatabase::squelchRow(bool original)
{
    // Every value comes back as text, keyed by column name.
    Statement q{prepare(original ? "SELECT * FROM OriginalSquelchData LIMIT 1"
                                 : "SELECT * FROM EditSquelchData LIMIT 1")};
    if (!q.s || sqlite3_step(q.s) != SQLITE_ROW)
        return std::nullopt;
    QVariantMap row;
    for (int i = 0; i < sqlite3_column_count(q.s); ++i)
        row.insert(QString::fromUtf8(sqlite3_column_name(q.s, i)), columnText(q.s, i));
    return row;
}

bool WorkingDatabase::saveSquelchRow(const QMap<QString, QString>& values, const QString& procedure)
{
    // Column names cannot be bound: only names the table itself reports are used.
    const auto row = squelchRow(false);
    if (!row) {
        fail(procedure);
        return false;
    }
    Transaction writes(*this);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // A key has to be a column the table reports and contain no double quote, because the key
        // is placed inside quotes in the statement text.
        const bool known = row->contains(it.key()) && !it.key().contains(QLatin1Char('"'));
        // Targeting the lowest rowid means exactly one row should change.
        const QByteArray sql = "UPDATE EditSquelchData SET \"" + it.key().toUtf8() +
                               "\" = ?1 WHERE rowid = (SELECT min(rowid) FROM EditSquelchData)";
        Statement update{known ? prepare(sql.constData()) : nullptr};
        int step = SQLITE_ERROR;
        if (update.s) {
            update.bind(1, it.value());
            step = sqlite3_step(update.s);
        }
        // A step that succeeds but changes no row means the table is empty. Any failure returns at
        // once, and the Transaction destructor rolls back the columns already written.
        if (step != SQLITE_DONE || sqlite3_changes(m_db) != 1) {
            int number = sqlite3_errcode(m_db);
            if (!known) {
                m_error = QStringLiteral("EditSquelchData has no column %1").arg(it.key());
                number = 3265;
            } else if (step == SQLITE_DONE) {
                m_error = QStringLiteral("EditSquelchData has no row");
                number = 3021;
            } else {
                m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
            }
            if (m_notices)
                m_notices->reportError({number, m_error}, procedure);
            return false;
        }
    }
    // The commit comes only after every column has been written.
    return writes.commit(procedure);
}

QList<QStringList> WorkingDatabase::advancedSettingsRows()
{
    QList<QStringList> rows;
    Statement q{
        prepare("SELECT Gradient, Constant, Min FROM EditAdvancedSettings ORDER BY RowOrder")};
    // An unprepared query gives no rows rather than an error.
    while (q.s && sqlite3_step(q.s) == SQLITE_ROW)
        rows.append({columnText(q.s, 0), columnText(q.s, 1), columnText(q.s, 2)});
    return rows;
}

QList<QPair<QString, QString>> WorkingDatabase::allFields()
{
    QList<QPair<QString, QString>> fields;
    // Fields come back sorted by FieldID, each as its name and stored text.
    Statement q{prepare("SELECT FieldID, TheData FROM StaticDataTable ORDER BY FieldID")};
    while (q.s && sqlite3_step(q.s) == SQLITE_ROW)
        fields.append({columnText(q.s, 0), columnText(q.s, 1)});
    return fields;
}

WorkingDatabase::Transaction::Transaction(WorkingDatabase& db) : m_db(db)
{
    // A savepoint works both as the outermost transaction and nested inside one; if it cannot be
    // opened, commit reports the failure.
    m_open = m_db.exec("SAVEPOINT kov_writes");
}

bool WorkingDatabase::Transaction::commit(const QString& procedure)
{
    if (!m_open) {
        m_db.fail(procedure);
        return false;
    }
    // Releasing the outermost savepoint commits its writes.
    if (m_db.exec("RELEASE kov_writes")) {
        m_open = false;
        return true;
    }
    m_db.fail(procedure); // the destructor rolls back what was written
    return false;
}

WorkingDatabase::Transaction::~Transaction()
{
    if (m_open) {
        // ROLLBACK TO undoes the writes but keeps the savepoint open, so the RELEASE after it
        // removes the savepoint.
        m_db.exec("ROLLBACK TO kov_writes");
        m_db.exec("RELEASE kov_writes");
    }
}

int WorkingDatabase::dataVersion()
{
    Statement q{prepare("PRAGMA user_version")};
    return q.s && sqlite3_step(q.s) == SQLITE_ROW ? sqlite3_column_int(q.s, 0) : 0;
}

bool WorkingDatabase::setDataVersion(int version)
{
    return exec(
        QByteArray("PRAGMA user_version = ").append(QByteArray::number(version)).constData());
}

bool WorkingDatabase::vacuum()
{
    // VACUUM cannot run inside a transaction, so it fails while a Transaction is open.
    return exec("VACUUM");
}

void WorkingDatabase::setThrowAway()
{
    // Skips syncing and keeps the journal in memory, which makes writes faster; a crash can then
    // leave the file damaged, which suits a database that is thrown away after use.
    exec("PRAGMA synchronous = OFF");
    exec("PRAGMA journal_mode = MEMORY");
}
