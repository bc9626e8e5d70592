/*
 * Converts between the working database and the text calibration file: a "***" line, the comment,
 * "###", the radio information, "---", and then record lines for the identity item (record 0) and
 * the calibration item. fileText fills both items from the database through FieldMap and formats
 * them with RecordLine, and MapDataToFile writes that text only once calibrationProblem finds
 * nothing. MapDataFromFile takes copies of the identity and the source, opens a database
 * transaction, and then hands off to loadRecords or, when the first line is not "***", to
 * loadOldBinary; both of them end in loadCalibrationData. The changes are kept only when the
 * transaction commits; otherwise the copies are put back.
 */
#include "CalibrationFiles.h"

#include "DataSource.h"
#include "FieldChecks.h"
#include "FieldMap.h"
#include "RecordLines.h"
#include "WorkingDatabase.h"
#include "app/CommonFunc.h"
#include "app/Messages.h"
#include "app/Nls.h"
#include "app/SafeFile.h"
#include "clsItem.h"
#include "data/RadioIdentity.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace {
// Every line is written with CR LF, whatever the platform.
const QByteArray CRLF("\r\n");

QString stripTrailingBreaks(QString text)
{
    // Any mix of trailing breaks goes, for example "a\r\n\n" becomes "a".
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

QByteArray withCrLf(const QString& text)
{
    QString t = text;
    // CR LF is turned into LF first, so that breaks which are already CR LF do not become CR CR
    // LF; "a\r\nb\nc" becomes "a\r\nb\r\nc".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t.toUtf8();
}

QList<QByteArray> splitLines(const QByteArray& bytes)
{
    // The empty piece after a final break is dropped and a trailing CR is cut, so "a\r\nb\r\n" and
    // "a\nb" both give ["a", "b"].
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

bool sameText(const QByteArray& line, const char* text)
{
    // The markers are matched after trimming and without regard to case, so " ### " and "###" are
    // the same line.
    return QString::fromUtf8(line).trimmed().compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}
} // namespace

QByteArray CalibrationFiles::fileText()
{
    // Both items are created empty and then filled from the database by FieldMap with true; the
    // loads use false to go the other way.
    clsItem item0(&m_messages);
    item0.InitialiseItem(clsItem::IdentityItem);
    item0.CreateItem();
    clsItem cal(&m_messages);
    // The layout of the calibration item depends on the radio's calibration database version.
    cal.InitialiseItem(clsItem::CalibrationItem, m_radio.calDBVersion);
    cal.CreateItem();

    FieldMap map(m_db, m_radio, m_messages);
    map.Item0(item0, true);
    map.ItemCalData(cal, true);

    QByteArray out;
    out += "***" + CRLF + withCrLf(m_source.fileComment) + CRLF + "###" + CRLF +
           withCrLf(m_source.fileRadioInfo) + CRLF + "---" + CRLF;
    for (const QString& line : RecordLine::format(0, item0.strItem()))
        out += line.toLatin1() + CRLF;
    // Tier 2 radios carry the calibration item under their own record number.
    const int record = m_radio.tier == 2 ? CalibrationRecordTier2 : CalibrationRecord;
    for (const QString& line : RecordLine::format(record, cal.strItem()))
        out += line.toLatin1() + CRLF;
    return out;
}

QString CalibrationFiles::calibrationProblem()
{
    // The checks stop at the first kind of problem: the version first, then the missing fields,
    // then the values.
    if (const QString version =
            identityValueProblem(QStringLiteral("CalDBVersion"), m_radio.calDBVersion);
        !version.isEmpty())
        return version;
    const QStringList missing = missingCalibrationFields(m_db, m_radio);
    if (!missing.isEmpty()) {
        // At most five names are listed: with 7 missing fields the text reads "(7): a, b, c, d, e,
        // ...".
        constexpr int shown = 5;
        QString names = missing.mid(0, shown).join(QStringLiteral(", "));
        if (missing.size() > shown)
            names += QStringLiteral(", ...");
        return KOV::NLSFmt("The calibration is incomplete. Fields without a value (%0:s): %1:s",
                           {QString::number(missing.size()), names});
    }
    QStringList problems;
    for (const ItemField& f : calibrationItemLayout(calDBVersionNumber(m_radio.calDBVersion))) {
        // Computed fields are skipped and never range-checked here.
        if (isComputedCalibrationField(f.name, m_radio))
            continue;
        const QString problem =
            calibrationValueProblem(f.name, m_db.ReadFieldFromAppsDB(f.name), m_radio);
        if (!problem.isEmpty())
            problems << problem;
    }
    // Each value problem goes on its own line; the result is empty when every field fits.
    return problems.join(QLatin1Char('\n'));
}

bool CalibrationFiles::MapDataToFile(const QString& path)
{
    // Nothing is written unless every byte of the calibration is known.
    if (const QString problem = calibrationProblem(); !problem.isEmpty()) {
        m_messages.NLSMsgBox(problem, Msg::OKOnly | Msg::Critical);
        return false;
    }
    QString error;
    if (!writeFileAtomically(path, fileText(), &error)) {
        m_messages.AppReportError(
            {75, QDir::toNativeSeparators(path) + QStringLiteral(": ") + error},
            QStringLiteral("MapDataToFile"));
        return false;
    }
    return true;
}

bool CalibrationFiles::MapDataFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_messages.AppReportError({53, file.errorString()}, QStringLiteral("MapDataFromFile"));
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    // Everything a load changes, so that a failed load can put it back.
    const RadioIdentity radioBefore = m_radio;
    const DataSource sourceBefore = m_source;
    m_source.paBiasCalibrated = false;
    WorkingDatabase::Transaction writes(m_db);

    bool result = true;
    const QList<QByteArray> lines = splitLines(bytes);
    // A file without "***" as its first line, including an empty file, is taken as an old binary
    // image.
    if (lines.isEmpty() || !sameText(lines.first(), "***")) {
        result = loadOldBinary(bytes, path);
    } else {
        m_source.isOldFormatFile = false;
        // The comment and radio information are skipped; the records start on the line after
        // "---".
        qsizetype start = 1;
        while (start < lines.size() && !sameText(lines[start], "---"))
            ++start;
        result = loadRecords(lines, start + 1);
        // A load from a radio read keeps its "Radio successfully read" status; any other load
        // reports a file read.
        if (result && m_source.currentStatus != QLatin1String("Radio successfully read"))
            m_source.currentStatus =
                QStringLiteral(QT_TRANSLATE_NOOP("KOV", "Data file successfully read"));
    }

    // A failed commit restores the identity and the source just as a failed load does.
    if (result && writes.commit(QStringLiteral("MapDataFromFile")))
        return true;
    m_radio = radioBefore;
    m_source = sourceBefore;
    return false;
}

bool CalibrationFiles::loadOldBinary(const QByteArray& bytes, const QString& path)
{
    // An old binary image carries no identity: the identity is cleared and calibration database
    // version "0100" is assumed.
    m_radio = RadioIdentity{};
    m_radio.calDBVersion = QStringLiteral("0100");
    m_source.isOldFormatFile = true;
    // The first 131 bytes become 262 uppercase hex characters.
    const QString hex = QString::fromLatin1(bytes.left(131).toHex().toUpper());
    if (!loadCalibrationData(hex))
        return false;
    if (path != m_defaultDataFile)
        m_source.currentStatus = QStringLiteral(
            QT_TRANSLATE_NOOP("KOV", "DOS file successfully read - Calibration data only"));
    return true;
}

bool CalibrationFiles::loadCalibrationData(const QString& hex)
{
    // A short item (under 130 bytes) is only reported; the load still goes on with what there is.
    if (hex.size() < 260)
        m_messages.NLSMsgBox(KOV::NLSFmt("The Calibration Item is corrupt. Length ") +
                                 QString::number(hex.size()) + QLatin1Char('.'),
                             Msg::OKOnly | Msg::Information);
    clsItem cal(&m_messages);
    cal.InitialiseItem(clsItem::CalibrationItem, m_radio.calDBVersion);
    cal.setStrItem(hex.toUpper());
    return FieldMap(m_db, m_radio, m_messages).ItemCalData(cal, false);
}

bool CalibrationFiles::loadRecords(const QList<QByteArray>& lines, qsizetype start)
{
    FieldMap map(m_db, m_radio, m_messages);
    qsizetype i = start;
    // A record line, without the "f" of the newer record format.
    auto recordLine = [&lines](qsizetype at) {
        QString l = QString::fromLatin1(lines[at]).trimmed();
        if (l.startsWith(QLatin1Char('f')))
            l.remove(0, 1);
        return l;
    };
    // A line that is not a record line means a damaged file: nothing of it is loaded.
    for (qsizetype at = start; at < lines.size(); ++at) {
        const QString text = recordLine(at);
        // Blank lines pass this check; any other line must parse as a record line.
        if (!text.isEmpty() && !RecordLine::parse(text)) {
            m_messages.NLSMsgBox(KOV::NLSFmt("Data file is corrupt."),
                                 Msg::OKOnly | Msg::Information);
            return false;
        }
    }
    // Consecutive lines with the same record number are joined into the data of one item; for
    // example three lines of record 0 make one identity item.
    while (i < lines.size()) {
        const auto first = RecordLine::parse(recordLine(i));
        ++i;
        if (!first)
            continue; // a blank line
        QString data = first->data;
        while (i < lines.size()) {
            const auto next = RecordLine::parse(recordLine(i));
            // A blank line or a different record number ends the current item.
            if (!next || next->record != first->record)
                break;
            data += next->data;
            ++i;
        }
        if (first->record == 0) {
            clsItem item0(&m_messages);
            item0.InitialiseItem(clsItem::IdentityItem);
            item0.setStrItem(data.toUpper());
            if (!map.Item0(item0, false))
                return false;
        } else if (first->record == CalibrationRecord || first->record == CalibrationRecordTier2) {
            if (!loadCalibrationData(data))
                return false;
        }
    }
    return true;
}

FileComments ReadCommentsFromFile(const QString& path)
{
    FileComments c;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return c;
    const QList<QByteArray> lines = splitLines(file.readAll());
    // readable only says the file opened; a file without "***" returns with empty comment and
    // radio information.
    c.readable = true;
    // The first scan only learns whether a "###" comes before "---"; it starts at the "***" line
    // itself.
    for (const QByteArray& l : lines) {
        if (sameText(l, "---"))
            break;
        if (sameText(l, "###")) {
            c.hasCommentBlock = true;
            break;
        }
    }
    if (lines.isEmpty() || !sameText(lines.first(), "***"))
        return c;
    qsizetype i = 1;
    // Without a "###" block, every line between "***" and "---" is taken as radio information.
    if (c.hasCommentBlock) {
        for (; i < lines.size() && !sameText(lines[i], "###"); ++i)
            c.comment += QString::fromUtf8(lines[i]) + QLatin1Char('\n');
        ++i;
    }
    for (; i < lines.size() && !sameText(lines[i], "---"); ++i)
        c.radioInfo += QString::fromUtf8(lines[i]) + QLatin1Char('\n');
    return c;
}

void WriteCommentsToFile(DataSource& source, const QString& comment, const QString& radioInfo)
{
    // fileText puts its own break after each block, so trailing breaks kept here would add empty
    // lines to the file.
    source.fileComment = stripTrailingBreaks(comment);
    source.fileRadioInfo = stripTrailingBreaks(radioInfo);
}

QString radioInformationText(const RadioIdentity& radio, const QDateTime& when)
{
    const QList<QPair<const char*, QString>> rows = {
        {QT_TRANSLATE_NOOP("KOV", "Date"), QLocale().toString(when, QLocale::ShortFormat)},
        {QT_TRANSLATE_NOOP("KOV", "Radio Model"), radio.identCode},
        {QT_TRANSLATE_NOOP("KOV", "Radio Database Version"), radio.dbVersion},
        {QT_TRANSLATE_NOOP("KOV", "Radio Firmware Version"), radio.firmwareVersion},
        {QT_TRANSLATE_NOOP("KOV", "Radio Calibration Version"), radio.calDBVersion},
        {QT_TRANSLATE_NOOP("KOV", "Radio Hardware Version"), radio.hardwareVersion},
        {QT_TRANSLATE_NOOP("KOV", "Radio Serial Number"), radio.serialNumber},
    };
    QStringList lines;
    for (const auto& row : rows)
        lines << padToColumns(KOV::NLSFmt(row.first), 26) + QStringLiteral(": ") + row.second;
    return lines.join(QLatin1Char('\n'));
}
