#pragma once
// Reading a whole radio into the working data and programming it back, in the radio's
// programming mode: the identity items, the calibration item as record lines checked
// line by line and by its 16-bit sum, and the record writes.  Before a program run
// writes anything the radio's calibration is saved as a backup file; after it the
// calibration is read back and compared with what was sent.

#include <QString>
#include <QStringList>
#include <functional>

struct AppContext;
class SerialLink;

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
    RadioRun(AppContext& ctx, SerialLink& link, RunObserver& observer)
        : m_ctx(ctx), m_link(link), m_observer(observer)
    {
    }

    // The run of the read/program window (ReadWriteToRadio) followed by the closing of
    // the port.  True only at its normal end; otherwise the cancel flag is set.
    bool ReadWriteToRadio(Operation operation);

    QString backupFile() const { return m_backupFile; }

    // Item transfer (also used on their own by tests).
    QString GetItem();
    // Requests the calibration item; appends its non-empty lines to lines and returns
    // its data.  False when the run must stop (cancel or link failure).
    bool ReadCalibrationItem(QStringList* lines, QString* data);
    bool WriteItems(const QStringList& fileLines);
    static QString CheckForNewRecordFormat(const QString& line);

    // Product-code digit of a model number (0 for an unknown model).
    static int productCodeDigit(int model);

private:
    bool run(Operation operation);
    bool readIdentity();
    bool readToItemFile();
    bool programFromWorkingData();
    bool saveBackup(const QStringList& calibrationLines);
    bool abnormal();
    QString request(const QString& item);
    int calibrationItemNumber() const;

    AppContext& m_ctx;
    SerialLink& m_link;
    RunObserver& m_observer;
    QString m_backupFile;
    QString m_identityLine;
    int m_recordZeroDigits = 0;
    QString m_productChar;
    QString m_serialData;
};

// The logic of the Read Radio and Program Radio commands: the confirmation, the run
// (shown by the caller), and what is loaded afterwards.
class RadioOperations {
public:
    using RunWindow = std::function<bool(RadioRun::Operation)>;
    explicit RadioOperations(AppContext& ctx) : m_ctx(ctx) {}

    // Asks, runs a read through runWindow and loads Temp.ocs only after a clean run.
    // True when new data was loaded.
    bool readRadio(const RunWindow& runWindow);
    // Runs a read through runWindow (no question) and loads Temp.ocs only after a clean
    // run.  True when new data was loaded.
    bool readWithoutAsking(const RunWindow& runWindow);
    // Loads the item file of a clean read into the working data.
    bool loadReadData();
    // Asks, stores the calibration frequencies of the band and runs a program run.
    bool programRadio(const RunWindow& runWindow);
    // M1_/M2_/M3_CalibFreq0..3 from the band's transmit test frequencies (1.25 kHz units).
    void storeCalibrationFrequencies();

private:
    AppContext& m_ctx;
};
