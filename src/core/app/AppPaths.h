#pragma once
// Where the program's files live: the read-only data folder of the installation (shipped
// database, Default.ocs, translations, help) and the user's writable data folder (the
// working database, Temp.ocs, serial traces).

#include <QString>

class AppPaths {
public:
    // Finds the data folder: $KOVCAL_DATA_DIR, else ../share/kovcal beside the program.
    static AppPaths locate();
    AppPaths(QString shippedDir, QString userDir)
        : m_shipped(std::move(shippedDir)), m_user(std::move(userDir))
    {
    }

    QString shippedDir() const { return m_shipped; }
    QString userDir() const { return m_user; }
    QString shippedFile(const QString& name) const;
    QString userFile(const QString& name) const;

    QString defaultDataFile() const; // the shipped Default.ocs
    QString tempDataFile() const;    // Temp.ocs in the user's folder
    void setTempDataFile(const QString& path) { m_temp = path; }
    QString traceDir() const;
    QString translationsDir() const;
    QString helpDir() const;

    // The working calibration database in the user's folder (AppGetSchema).
    QString AppGetSchema() const;
    // Copies the shipped database to the user's folder on first start.  False, with the
    // reason in why, when there is neither a working copy nor a shipped database to copy.
    bool prepareDatabase(QString* why = nullptr) const;

private:
    QString m_shipped;
    QString m_user;
    QString m_temp;
};
