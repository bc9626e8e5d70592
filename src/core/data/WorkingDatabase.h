#pragma once
// The password-protected working database (SQLCipher): the named calibration fields of
// the radio or file loaded (StaticDataTable, emptied at every open), and the shipped band,
// squelch-limit and advanced-settings tables.  Every statement binds its values.

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;
class Notices;

// Whether the database library the program is linked with encrypts (SQLCipher answers its
// cipher_version pragma; a plain SQLite would write the radio's calibration in the clear and
// open a copied file without its key).  Asked once; false with the reason in *why.
bool databaseLibraryEncrypts(QString* why = nullptr);

class WorkingDatabase {
public:
    explicit WorkingDatabase(Notices* notices = nullptr) : m_notices(notices) {}
    ~WorkingDatabase();
    WorkingDatabase(const WorkingDatabase&) = delete;
    WorkingDatabase& operator=(const WorkingDatabase&) = delete;

    // Opens the file with the key and empties StaticDataTable.  False with errorString()
    // when the file is missing, is not a database, the key does not open it, or it lacks a
    // table or column the program reads (all of them named in one sentence).
    bool open(const QString& path, const QString& key, bool emptyFields = true);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString errorString() const { return m_error; }
    // After a failed open: the file is not a database under the key given.  An encrypted
    // database cannot tell a wrong key from a damaged file; the caller tells them apart.
    bool notADatabase() const { return m_notADatabase; }
    // What the file lacks of the tables and columns the program reads, as one sentence
    // naming all of it; empty when nothing is missing.
    QString missingTablesAndColumns();

    // Empties StaticDataTable, as open() does: the working data of no radio or file.
    bool clearFields();

    bool WriteFieldToAppsDB(const QString& field, const QString& value);
    // Forgets a field, as if it had never been written (it then reads "X").
    bool removeField(const QString& field);
    // The field's value, or "X" when it has never been written.
    QString ReadFieldFromAppsDB(const QString& field);
    bool WriteTwoByteToAppsDB(const QString& high, const QString& low, long value);
    bool WriteTwoByteGradToAppsDB(const QString& high, const QString& low, long value);
    bool WriteThreeByteToAppsDB(const QString& first, const QString& second, const QString& third,
                                long value);
    long ReadTwoByteGradFromAppsDB(const QString& high, const QString& low);
    long ReadTwoByteFromAppsDB(const QString& high, const QString& low);
    long ReadThreeByteFromAppsDB(const QString& first, const QString& second, const QString& third);

    // Finds the band's row of EditBandData; bandRow() then holds its columns as text.
    bool SetRecordToPointAtBand(const QString& band);
    const QVariantMap& bandRow() const { return m_bandRow; }

    // The first row of EditSquelchData or OriginalSquelchData.
    std::optional<QVariantMap> squelchRow(bool original);
    // Stores values (column name -> whole number as text) into the first row of
    // EditSquelchData, all of them or, on any failure (reported under procedure), none.
    // Only columns the table has are written.
    bool saveSquelchRow(const QMap<QString, QString>& values, const QString& procedure);
    // The rows of EditAdvancedSettings in order, as (Gradient, Constant, Min) texts.
    QList<QStringList> advancedSettingsRows();

    // Every calibration field held, as (name, value), in name order.
    QList<QPair<QString, QString>> allFields();

    // Several writes as one: one journal and one sync for all of them, and all or none of
    // them kept (a load, a save, a procedure's fields).  Nests inside one already open.
    class Transaction {
    public:
        explicit Transaction(WorkingDatabase& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        // Keeps the writes; on failure reports it under procedure and, when the object
        // goes, puts the data back as it was.
        bool commit(const QString& procedure = QStringLiteral("WorkingDatabase::Transaction"));

    private:
        WorkingDatabase& m_db;
        bool m_open = false;
    };

    // The version of the shipped reference data the file holds (0 for the oldest).
    int dataVersion();
    bool setDataVersion(int version);

    // Compacts the file in place (the exit clean-up).
    bool vacuum();
    // For a private copy that is thrown away: writes are not synced, the journal stays in
    // memory.
    void setThrowAway();

private:
    bool exec(const char* sql);
    sqlite3_stmt* prepare(const char* sql);
    void fail(const QString& procedure);
    std::optional<long> fieldNumber(const QString& field);

    Notices* m_notices;
    sqlite3* m_db = nullptr;
    QString m_error;
    bool m_notADatabase = false;
    QVariantMap m_bandRow;
};

// Converts a stored decimal (always written with ".") to a number, whatever the locale.
std::optional<double> parseStoredDecimal(const QString& text);
