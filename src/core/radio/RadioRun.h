#pragma once
// Reading a whole radio and programming it, in the radio's programming mode: the identity
// items, the calibration item as record lines checked line by line and by its 16-bit sum,
// and the record writes.  Before a program run writes anything the radio's calibration is
// saved as a backup file; after it the calibration is read back and compared with what was
// sent.  A run never touches the loaded calibration's identity: what it learns of the
// radio goes to the identity of the radio on the port.

#include "UnfinishedProgramRun.h"
#include "app/Notices.h"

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
    enum class WithoutBackup { Refuse, Proceed };
    // What a program run does with a calibration made for another radio (another serial
    // number) of the same band and calibration database version.
    enum class OtherRadio { Refuse, Proceed };
    // The questions a program run stops at when its policy is Refuse (question()).
    enum RunQuestion { ProgramWithoutBackup = 1, ProgramOtherRadio = 2 };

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
    // band is refused, as is (by policy) another radio's calibration or a run without a
    // backup.  While the records go out, a note beside backupDir remembers the run
    // (UnfinishedProgramRun).
    QCoro::Task<bool> program(WorkingData data, QString backupDir,
                              WithoutBackup withoutBackup = WithoutBackup::Refuse,
                              OtherRadio otherRadio = OtherRadio::Refuse);

    QString backupFile() const { return m_backupFile; }
    // When a program run stopped at a policy of Refuse: the question to ask the technician
    // (on Yes, program again with that policy Proceed) and what to say when nobody can be
    // asked.  Nothing is told of it: the caller does one or the other.
    const Question& question() const { return m_question; }
    const Notice& refusal() const { return m_refusal; }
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
    Question m_question;
    Notice m_refusal;
    std::unique_ptr<UnfinishedProgramRun> m_note;
};
