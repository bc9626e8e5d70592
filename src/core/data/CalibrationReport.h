#pragma once
// The calibration report: the loaded radio's or file's identity and every calibration
// value as fixed-pitch text lines, as printed, previewed, saved as PDF or as a text file.

#include <QDateTime>
#include <QLocale>
#include <QStringList>

class BandTables;
class WorkingDatabase;
struct DataSource;
struct RadioIdentity;

class CalibrationReport {
public:
    CalibrationReport(WorkingDatabase& db, const RadioIdentity& radio, const DataSource& source,
                      const BandTables& bands)
        : m_db(db), m_radio(radio), m_source(source), m_bands(bands)
    {
    }
    // The report of now, its date written as the report's language writes dates (locale);
    // without one, in English, the language of the untranslated texts.
    QStringList lines(const QDateTime& when, const QLocale& locale) const;
    QStringList lines(const QDateTime& when) const { return lines(when, localeOf(QString())); }
    // The locale that writes dates for the report's language (a translation's suffix: "fr",
    // "es", "zh_CN"; empty for English): the technician's own when it speaks that language
    // (a French report in Canada keeps Canada's conventions), else the language's own.
    static QLocale localeOf(const QString& language);

    // An item line: the label padded to 35 characters, ": " (unless colon is false), the value.
    static QString SetIndent(const QString& label, const QString& value, bool colon = true);
    static QString header(const QString& title);
    static QString rule();
    static QString blank() { return QStringLiteral(" "); }

private:
    WorkingDatabase& m_db;
    const RadioIdentity& m_radio;
    const DataSource& m_source;
    const BandTables& m_bands;
};
