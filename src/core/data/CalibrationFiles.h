#pragma once
// Calibration data files (.ocs): a comment, a block of radio information and the two
// calibration items as record lines, moved to and from the working data.  The same
// mapping carries a radio's items through Temp.ocs when a radio is read or programmed,
// and loads Default.ocs at start-up.  Old binary images (131 raw bytes of the
// calibration item) are read too.  A file is loaded whole or not at all: every record
// line, the items' sequence numbers and lengths and the calibration item's 16-bit sum are
// checked before the working data is touched.

#include "app/Notices.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class WorkingDatabase;
struct DataSource;
struct RadioIdentity;

class CalibrationFiles {
public:
    // The size of an old binary image: the version 0100 calibration item and one byte more.
    static constexpr int OldBinaryImageSize = 131;

    // Where a file to load comes from.  A radio's items read into Temp.ocs have had their
    // check bytes and their sum checked, and any fault reported, as they arrived.
    enum class Origin { File, RadioRead };

    CalibrationFiles(WorkingDatabase& db, RadioIdentity& radio, DataSource& source,
                     Notices& notices, QString defaultDataFile = QString())
        : m_db(db), m_radio(radio), m_source(source), m_notices(notices),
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
    // The item file of a program run: the calibration item under the record number of
    // the radio being programmed and, when the working data carries no identity of its
    // own (an old binary image), that radio's identity line in place of item 0.
    bool MapDataToItemFile(const QString& path, int calibrationRecord,
                           const QString& radioIdentityLine);
    // Loads path into the working data.  A file that fails any check is refused with one
    // message ("Data file is corrupt." and what is wrong) and a load that fails changes
    // nothing: neither the calibration fields nor the identity of the radio nor the status.
    // A file whose calibration sum alone is wrong, or whose item 0 is corrupt, is loaded
    // only with that question answered Yes: without the answer the load stops and
    // question() holds it (nothing is told).
    enum LoadQuestion { CorruptItem0 = 1, WrongCalibrationSum = 2 };
    bool MapDataFromFile(const QString& path, Origin origin = Origin::File,
                         const Answers& answers = {});
    const Question& question() const { return m_question; }

    // The whole text MapDataToFile writes, for the report and for tests.
    QByteArray fileText();

private:
    QByteArray itemFileText(int calibrationRecord, const QString& identityLine);
    bool writeFile(const QString& path, const QByteArray& text);
    bool loadRecords(const QList<QByteArray>& lines, qsizetype start, Origin origin);
    bool loadOldBinary(const QByteArray& bytes, const QString& path);
    bool loadCalibrationData(const QString& hex);
    bool corrupt(const QString& reason);
    bool sumAccepted(const QString& hex, Origin origin);

    WorkingDatabase& m_db;
    RadioIdentity& m_radio;
    DataSource& m_source;
    Notices& m_notices;
    QString m_defaultDataFile;
    Answers m_answers;
    Question m_question;
};

// The lines of a file's text; lines may end in CR LF, LF or CR alone.
QList<QByteArray> splitFileLines(const QByteArray& bytes);

// The header of a calibration file: "***", an optional comment block ended by "###", the
// radio information and "---" (the last one in the file: record lines never read so).  A
// comment or radio information line that reads like one of those three lines is written
// with a "\" in front (and a line that already starts with "\" followed by such a line
// gets one more), so that no text the technician types can end the header; reading takes
// the "\" off again.
struct FileHeader {
    bool valid = false; // "***" first and a "---" line after it
    bool hasCommentBlock = false;
    QStringList comment;       // lines, as typed
    QStringList radioInfo;     // lines, as typed
    qsizetype recordStart = 0; // the line after "---"
};
FileHeader readFileHeader(const QList<QByteArray>& lines);
// "***", the comment, "###", the radio information and "---", each line ended by CR LF.
QByteArray calibrationFileHeader(const QString& comment, const QString& radioInfo);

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
