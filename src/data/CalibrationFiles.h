#pragma once
// Calibration data files (.ocs): a comment, a block of radio information and the two
// calibration items as record lines, moved to and from the working data.  The same
// mapping carries a radio's items through Temp.ocs when a radio is read or programmed,
// and loads Default.ocs at start-up.  Old binary images (131 raw bytes of the
// calibration item) are read too.

#include <QDateTime>
#include <QString>

class Messages;
class WorkingDatabase;
struct DataSource;
struct RadioIdentity;

class CalibrationFiles {
public:
    CalibrationFiles(WorkingDatabase& db, RadioIdentity& radio, DataSource& source,
                     Messages& messages, QString defaultDataFile = QString())
        : m_db(db), m_radio(radio), m_source(source), m_messages(messages),
          m_defaultDataFile(std::move(defaultDataFile))
    {
    }

    // Why the working data cannot be written as a calibration, as the message to show: a
    // calibration database version without a calibration item, fields without a value
    // (missingCalibrationFields) or a value that does not fit its byte.  Empty when it can.
    QString calibrationProblem();
    // Writes the working data to path (atomically: the old file stays until the new one
    // is complete).  False, with the problem reported and nothing written, when the
    // working data is not a whole calibration (calibrationProblem) or the file cannot be
    // written.
    bool MapDataToFile(const QString& path);
    // Loads path into the working data.  A load that fails changes nothing: neither the
    // calibration fields nor the identity of the radio.
    bool MapDataFromFile(const QString& path);

    // The whole text MapDataToFile writes, for the report and for tests.
    QByteArray fileText();

private:
    bool loadRecords(const QList<QByteArray>& lines, qsizetype start);
    bool loadOldBinary(const QByteArray& bytes, const QString& path);
    bool loadCalibrationData(const QString& hex);

    WorkingDatabase& m_db;
    RadioIdentity& m_radio;
    DataSource& m_source;
    Messages& m_messages;
    QString m_defaultDataFile;
};

// The comment and radio information of a calibration file.
struct FileComments {
    bool readable = false;
    bool hasCommentBlock = false;
    QString comment;   // each line followed by a line break
    QString radioInfo; // each line followed by a line break
};
FileComments ReadCommentsFromFile(const QString& path);
// Sets FileComment and FileRadioInfo, without trailing line breaks.
void WriteCommentsToFile(DataSource& source, const QString& comment, const QString& radioInfo);
// The seven lines of radio information the save dialog proposes.
QString radioInformationText(const RadioIdentity& radio, const QDateTime& when);
