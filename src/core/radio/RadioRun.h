#pragma once
// Reading a whole radio and programming it, in the radio's programming mode: the identity
// items, the calibration item as record lines checked line by line and by its 16-bit sum,
// and the record writes.  Before a program run writes anything the radio's calibration is
// saved as a backup file; after it the calibration is read back and compared with what was
// sent.  A run never touches the loaded calibration's identity: what it learns of the
// radio goes to the identity of the radio on the port.

#include "UnfinishedProgramRun.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <memory>

class BandTables;
class CalibrationFiles;
class SerialLink;
class WorkingDatabase;
struct RadioIdentity;

// What a run shows while it works (the read/program window, or the terminal).
class RunObserver {
public:
    virtual ~RunObserver() = default;
    virtual void setStatus(const QString& /*text*/) {}
    virtual void setProgressMaximum(int /*maximum*/) {}
    virtual void setProgress(int /*value*/) {}
    struct Identity {
        QString productCode, tier, band, model, dbVersion, hardwareVersion, firmwareVersion;
    };
    virtual void showIdentity(const Identity& /*identity*/) {}
};

class RadioRun {
public:
    enum Operation { Read = 1, Program = 2 };
    // What a program run does when the radio's calibration cannot be saved first.
    enum class WithoutBackup { Ask, Refuse, Proceed };
    // What a program run does with a calibration made for another radio (another serial
    // number) of the same band and calibration database version.
    enum class OtherRadio { Ask, Refuse, Proceed };

    // The working data a program run writes from.
    struct WorkingData {
        WorkingDatabase& db;
        CalibrationFiles& files;     // maps the working data to the item file
        const RadioIdentity& loaded; // identity of the loaded calibration
        const BandTables& bands;
    };

    RadioRun(SerialLink& link, RunObserver& observer, QString itemFile)
        : m_link(link), m_observer(observer), m_itemFile(std::move(itemFile))
    {
    }

    // Reads the radio into the item file (written whole, only at a clean end).  True only
    // at the normal end; otherwise the cancel flag is set.  The port is closed after.
    QCoro::Task<bool> read();
    // Programs the radio from the working data, after saving its calibration to a file in
    // backupDir, and reads it back to verify.  True only when every record was written
    // and read back unchanged.  Nothing is written (or saved) when the working data is
    // not a calibration for this radio: another calibration database version or another
    // band is refused, another radio's calibration is refused or asked about.  While the
    // records go out, a note beside backupDir remembers the run (UnfinishedProgramRun).
    QCoro::Task<bool> program(WorkingData data, QString backupDir,
                              WithoutBackup withoutBackup = WithoutBackup::Ask,
                              OtherRadio otherRadio = OtherRadio::Ask);

    QString backupFile() const { return m_backupFile; }
    // True when the run stopped because the calibration is another radio's and the
    // policy was Refuse.
    bool refusedOtherRadio() const { return m_refusedOtherRadio; }
    // True once the first record has been sent to the radio.
    bool wroteRecords() const { return m_wroteRecords; }

    // Item transfer (also used on their own by tests).
    QCoro::Task<QString> GetItem();
    enum class ItemRead { Complete, Refused, Stopped };
    // Requests the calibration item; appends its non-empty lines to lines and its data to
    // data.  Refused when the radio answered the request with an error reply (shown).
    QCoro::Task<ItemRead> ReadCalibrationItem(QStringList* lines, QString* data);
    QCoro::Task<bool> WriteItems(QStringList fileLines);
    static QString CheckForNewRecordFormat(const QString& line);

    // Product-code digit of a model number (0 for an unknown model).
    static int productCodeDigit(int model);
    // M1_/M2_/M3_CalibFreq0..3: a band's transmit test frequencies in 1.25 kHz units.
    static void storeCalibrationFrequencies(WorkingDatabase& db, const BandTables& bands,
                                            const QString& band);

private:
    QCoro::Task<bool> run(Operation operation, const WorkingData* data, QString backupDir,
                          WithoutBackup withoutBackup, OtherRadio otherRadio);
    QCoro::Task<bool> readIdentity();
    QCoro::Task<bool> readToItemFile();
    QCoro::Task<bool> programFromWorkingData(const WorkingData& data, QString backupDir,
                                             WithoutBackup withoutBackup, OtherRadio otherRadio);
    bool calibrationFitsTheRadio(const RadioIdentity& loaded, OtherRadio otherRadio);
    QCoro::Task<bool> makeBackup(QString backupDir, WithoutBackup withoutBackup);
    bool saveBackup(const QString& backupDir, const QStringList& calibrationLines);
    bool abnormal();
    QCoro::Task<QString> request(QString item);
    int calibrationItemNumber() const;
    bool stopped() const;

    SerialLink& m_link;
    RunObserver& m_observer;
    QString m_itemFile;
    QString m_backupFile;
    QString m_identityLine;
    bool m_wroteRecords = false;
    bool m_failureExplained = false;
    bool m_refusedOtherRadio = false;
    std::unique_ptr<UnfinishedProgramRun> m_note;
};
