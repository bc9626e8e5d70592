#include "CalibrationFiles.h"

#include "DataSource.h"
#include "FieldChecks.h"
#include "FieldMap.h"
#include "RecordLines.h"
#include "WorkingDatabase.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "app/Notices.h"
#include "app/SafeFile.h"
#include "clsItem.h"
#include "data/RadioIdentity.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>

namespace {
const QByteArray CRLF("\r\n");
const char* const HeaderMarks[] = {"***", "###", "---"};

QString stripTrailingBreaks(QString text)
{
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

bool sameText(const QByteArray& line, const char* text)
{
    return QString::fromUtf8(line).trimmed().compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}

// The number of "\" a header text line starts with when the rest of it reads like one of
// the lines that frame the header; -1 for any other line.
qsizetype markLikeEscapes(const QString& line)
{
    qsizetype n = 0;
    while (n < line.size() && line.at(n) == QLatin1Char('\\'))
        ++n;
    const QByteArray rest = line.mid(n).toUtf8();
    for (const char* mark : HeaderMarks)
        if (sameText(rest, mark))
            return n;
    return -1;
}

QString escapeHeaderLine(const QString& line)
{
    return markLikeEscapes(line) >= 0 ? QLatin1Char('\\') + line : line;
}

QString unescapeHeaderLine(const QString& line)
{
    return markLikeEscapes(line) > 0 ? line.mid(1) : line;
}

// A comment or radio information text as header lines: any line break the text holds
// (CR LF, LF or CR alone) ends a line, and no line can be taken for a frame line.
QByteArray headerBlock(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QByteArray out;
    for (const QString& line : t.split(QLatin1Char('\n')))
        out += escapeHeaderLine(line).toUtf8() + CRLF;
    return out;
}

QStringList headerLines(const QList<QByteArray>& lines, qsizetype from, qsizetype to)
{
    QStringList out;
    for (qsizetype i = from; i < to; ++i) {
        // Each line as typed: a line that begins with U+FEFF keeps it (a decoder would
        // take it for a byte order mark and drop it).
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        out << unescapeHeaderLine(utf8(lines[i]));
    }
    return out;
}

// One item of a file: consecutive record lines of one record number.
struct FileItem {
    int record = -1;
    QString data;
    qsizetype firstLine = 0; // 1-based, as an editor numbers it
};

long itemSum(const QString& hex, qsizetype bytes)
{
    long sum = 0;
    for (qsizetype i = 0; i < bytes; ++i)
        sum += hexByte(hex, 2 * i).value_or(0);
    return sum;
}

// True when the last two bytes of a calibration item hold the 16-bit sum of the bytes
// before them, high byte first.
bool calibrationSumMatches(const QString& hex)
{
    const qsizetype bytes = hex.size() / 2;
    if (bytes < 2)
        return false;
    const long stored = long(hexByte(hex, 2 * (bytes - 2)).value_or(0)) * 256 +
                        hexByte(hex, 2 * (bytes - 1)).value_or(0);
    return (itemSum(hex, bytes - 2) & 0xFFFF) == stored;
}

QString number(qsizetype n)
{
    return QString::number(n);
}

// A sequence number as the file writes it.
QString hex2(int n)
{
    return QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0')).toUpper();
}
} // namespace

QList<QByteArray> splitFileLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines << bytes.mid(start, i - start);
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines << bytes.mid(start);
    return lines;
}

FileHeader readFileHeader(const QList<QByteArray>& lines)
{
    FileHeader h;
    if (lines.isEmpty() || !sameText(lines.first(), "***"))
        return h;
    // The header ends at the last "---": no record line can read so, and files written
    // before header lines were escaped may hold a comment line "---" of their own.
    qsizetype end = lines.size() - 1;
    while (end > 0 && !sameText(lines[end], "---"))
        --end;
    if (end == 0)
        return h;
    qsizetype infoStart = 1;
    for (qsizetype i = 1; i < end; ++i) {
        if (sameText(lines[i], "###")) {
            h.hasCommentBlock = true;
            h.comment = headerLines(lines, 1, i);
            infoStart = i + 1;
            break;
        }
    }
    h.radioInfo = headerLines(lines, infoStart, end);
    h.recordStart = end + 1;
    h.valid = true;
    return h;
}

QByteArray calibrationFileHeader(const QString& comment, const QString& radioInfo)
{
    return "***" + CRLF + headerBlock(comment) + "###" + CRLF + headerBlock(radioInfo) + "---" +
           CRLF;
}

QByteArray CalibrationFiles::fileText()
{
    return itemFileText(m_radio.tier == 2 ? CalibrationRecordTier2 : CalibrationRecord, QString());
}

QByteArray CalibrationFiles::itemFileText(int calibrationRecord, const QString& identityLine)
{
    clsItem item0(&m_notices);
    item0.InitialiseItem(clsItem::IdentityItem);
    item0.CreateItem();
    clsItem cal(&m_notices);
    cal.InitialiseItem(clsItem::CalibrationItem, m_radio.calDBVersion);
    cal.CreateItem();

    FieldMap map(m_db, m_radio, m_notices);
    map.Item0(item0, true);
    map.ItemCalData(cal, true);

    QByteArray out = calibrationFileHeader(m_source.fileComment, m_source.fileRadioInfo);
    const QStringList identity =
        identityLine.isEmpty() ? RecordLine::format(0, item0.strItem()) : QStringList{identityLine};
    for (const QString& line : identity)
        out += line.toLatin1() + CRLF;
    for (const QString& line : RecordLine::format(calibrationRecord, cal.strItem()))
        out += line.toLatin1() + CRLF;
    return out;
}

QString CalibrationFiles::calibrationProblem()
{
    if (const QString version =
            identityValueProblem(QStringLiteral("CalDBVersion"), m_radio.calDBVersion);
        !version.isEmpty())
        return version;
    const QStringList missing = missingCalibrationFields(m_db, m_radio);
    if (!missing.isEmpty()) {
        constexpr int shown = 5;
        QString names = missing.mid(0, shown).join(QStringLiteral(", "));
        if (missing.size() > shown)
            names += QStringLiteral(", ...");
        return KOV::NLSFmt("The calibration is incomplete. Fields without a value (%0:s): %1:s",
                           {QString::number(missing.size()), names});
    }
    QStringList problems;
    for (const ItemField& f : calibrationItemLayout(calDBVersionNumber(m_radio.calDBVersion))) {
        if (isComputedCalibrationField(f.name, m_radio))
            continue;
        const QString problem =
            calibrationValueProblem(f.name, m_db.ReadFieldFromAppsDB(f.name), m_radio);
        if (!problem.isEmpty())
            problems << problem;
    }
    return problems.join(QLatin1Char('\n'));
}

bool CalibrationFiles::MapDataToFile(const QString& path)
{
    // Nothing is written unless every byte of the calibration is known.
    if (const QString problem = calibrationProblem(); !problem.isEmpty()) {
        m_notices.tell(problem, Msg::Critical);
        return false;
    }
    return writeFile(path, fileText());
}

bool CalibrationFiles::MapDataToItemFile(const QString& path, int calibrationRecord,
                                         const QString& radioIdentityLine)
{
    if (const QString problem = calibrationProblem(); !problem.isEmpty()) {
        m_notices.tell(problem, Msg::Critical);
        return false;
    }
    // Item 0 of a calibration without an identity would be a record of zeros: the radio
    // gets its own identity back instead.
    const bool ownIdentity = !m_radio.identCode.trimmed().isEmpty();
    return writeFile(path,
                     itemFileText(calibrationRecord, ownIdentity ? QString() : radioIdentityLine));
}

bool CalibrationFiles::writeFile(const QString& path, const QByteArray& text)
{
    QString error;
    if (!writeFileAtomically(path, text, &error)) {
        m_notices.reportError({75, QDir::toNativeSeparators(path) + QStringLiteral(": ") + error},
                              QStringLiteral("MapDataToFile"));
        return false;
    }
    return true;
}

bool CalibrationFiles::corrupt(const QString& reason)
{
    m_notices.tell(KOV::NLSFmt("Data file is corrupt.") + QLatin1Char('\n') + reason,
                   Msg::Critical);
    return false;
}

bool CalibrationFiles::sumAccepted(const QString& hex, Origin origin)
{
    // A read has checked the sum as the radio sent it and said so; the data is kept, marked
    // "Error in calibration data".
    if (origin == Origin::RadioRead || calibrationSumMatches(hex))
        return true;
    // Every line checks but the sum does not: a file edited by hand, perhaps.  Loaded only
    // when the technician says so.
    if (m_answers.given(WrongCalibrationSum))
        return true;
    m_question = {WrongCalibrationSum,
                  KOV::NLSFmt("Data file is corrupt.") + QLatin1Char('\n') +
                      KOV::NLSFmt("The calibration item's checksum does not match its contents.") +
                      QLatin1Char('\n') + KOV::NLSFmt("Load it anyway?")};
    return false;
}

bool CalibrationFiles::MapDataFromFile(const QString& path, Origin origin, const Answers& answers)
{
    m_answers = answers;
    m_question = {};
    // Never more than a calibration file can be: a device or a huge file is refused.
    QString error;
    const std::optional<QByteArray> read = readBoundedFile(path, &error);
    if (!read) {
        m_notices.reportError({53, error}, QStringLiteral("MapDataFromFile"));
        return false;
    }
    QByteArray bytes = *read;

    // Everything a load changes, so that a failed load can put it back.
    const RadioIdentity radioBefore = m_radio;
    const DataSource sourceBefore = m_source;
    m_source.paBiasCalibrated = false;
    WorkingDatabase::Transaction writes(m_db);

    bool result = false;
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3); // a text editor's byte order mark
    const QList<QByteArray> lines = splitFileLines(text);
    if (!lines.isEmpty() && sameText(lines.first(), "***")) {
        m_source.isOldFormatFile = false;
        const FileHeader header = readFileHeader(lines);
        result = header.valid ? loadRecords(lines, header.recordStart, origin)
                              : corrupt(KOV::NLSFmt("The line --- that ends its header is "
                                                    "missing."));
        if (result && m_source.currentStatus != QLatin1String("Radio successfully read"))
            m_source.currentStatus =
                QStringLiteral(QT_TRANSLATE_NOOP("KOV", "Data file successfully read"));
    } else if (bytes.size() == OldBinaryImageSize) {
        result = loadOldBinary(bytes, path);
    } else {
        // Neither a calibration file nor an old binary image: a text of another kind, a
        // file of another program, a damaged copy.
        m_notices.tell(
            KOV::NLSFmt("%0:s is not a calibration file.", {QDir::toNativeSeparators(path)}),
            Msg::Critical);
    }

    if (result && writes.commit(QStringLiteral("MapDataFromFile")))
        return true;
    m_radio = radioBefore;
    m_source = sourceBefore;
    return false;
}

bool CalibrationFiles::loadOldBinary(const QByteArray& bytes, const QString& path)
{
    const QString hex = QString::fromLatin1(bytes.toHex().toUpper());
    // The image is the version 0100 calibration item (130 bytes, its sum last) and a byte
    // that is not used.
    if (!sumAccepted(hex.left(2 * clsItem::calibrationItemSize(QStringLiteral("0100"))),
                     Origin::File))
        return false;
    m_radio = RadioIdentity{};
    m_radio.calDBVersion = QStringLiteral("0100");
    m_source.isOldFormatFile = true;
    if (!loadCalibrationData(hex))
        return false;
    if (path != m_defaultDataFile)
        m_source.currentStatus = QStringLiteral(
            QT_TRANSLATE_NOOP("KOV", "DOS file successfully read - Calibration data only"));
    return true;
}

bool CalibrationFiles::loadCalibrationData(const QString& hex)
{
    clsItem cal(&m_notices);
    cal.InitialiseItem(clsItem::CalibrationItem, m_radio.calDBVersion);
    cal.setStrItem(hex.toUpper());
    return FieldMap(m_db, m_radio, m_notices).ItemCalData(cal, false);
}

bool CalibrationFiles::loadRecords(const QList<QByteArray>& lines, qsizetype start, Origin origin)
{
    // Every line is checked before anything is loaded: a damaged file is refused whole,
    // never read as some other calibration.
    QList<FileItem> items;
    int lastSequence = 0;
    for (qsizetype at = start; at < lines.size(); ++at) {
        QString line = QString::fromLatin1(lines[at]).trimmed();
        if (line.isEmpty())
            continue; // a blank line
        if (line.startsWith(QLatin1Char('f')))
            line.remove(0, 1); // the newer record format
        const QString where = number(at + 1);
        const auto p = line.size() >= 8 ? RecordLine::parse(line) : std::nullopt;
        if (!p)
            return corrupt(KOV::NLSFmt("Line %0:s is not a record line.", {where}));
        if (p->length > RecordLine::MaxDataBytes)
            return corrupt(
                KOV::NLSFmt("Line %0:s announces %1:s bytes; a line holds at most %2:s.",
                            {where, number(p->length), number(RecordLine::MaxDataBytes)}));
        if (line.size() != 6 + 2 * p->length + 2)
            return corrupt(KOV::NLSFmt("Line %0:s does not hold the %1:s bytes it announces.",
                                       {where, number(p->length)}));
        if (origin == Origin::File && !RecordLine::verify(line.toUpper()))
            return corrupt(KOV::NLSFmt("Line %0:s fails its check byte.", {where}));
        const int expected = (lastSequence + 1) & 0xFF;
        // A line numbered 00 where another belongs starts the item again.
        const bool again = p->sequence == 0 && expected != 0;
        if (!items.isEmpty() && items.last().record == p->record && !again) {
            if (p->sequence != expected)
                return corrupt(KOV::NLSFmt("Line %0:s has sequence number %1:s where %2:s belongs.",
                                           {where, hex2(p->sequence), hex2(expected)}));
            items.last().data += p->data;
        } else {
            if (p->sequence != 0)
                return corrupt(KOV::NLSFmt("Line %0:s has sequence number %1:s where %2:s belongs.",
                                           {where, hex2(p->sequence), hex2(0)}));
            items.append({p->record, p->data, at + 1});
        }
        lastSequence = p->sequence;
    }

    const FileItem* identity = nullptr;
    const FileItem* calibration = nullptr;
    for (const FileItem& item : items) {
        if (item.record == 0) {
            if (identity)
                return corrupt(KOV::NLSFmt("Item 0 appears more than once (line %0:s).",
                                           {number(item.firstLine)}));
            identity = &item;
        } else if (item.record == CalibrationRecord || item.record == CalibrationRecordTier2) {
            if (calibration)
                return corrupt(
                    KOV::NLSFmt("The calibration item appears more than once (line %0:s).",
                                {number(item.firstLine)}));
            // Item 0 decides the calibration database version, so it comes first.
            if (!identity)
                return corrupt(KOV::NLSFmt("The calibration item does not follow item 0."));
            calibration = &item;
        }
        // Items of other numbers are skipped, so files with extra items load.
    }
    if (!identity)
        return corrupt(KOV::NLSFmt("Item 0 is missing."));
    if (!calibration)
        return corrupt(KOV::NLSFmt("The calibration item is missing."));
    const qsizetype identityBytes = identity->data.size() / 2;
    if (identityBytes != 28 && identityBytes != 32)
        return corrupt(
            KOV::NLSFmt("Item 0 holds %0:s bytes instead of 28 or 32.", {number(identityBytes)}));
    // The calibration database version as loading item 0 takes it ("0000" is the newest).
    QString version = hexToText(identity->data.mid(2 * 17, 8)).value_or(QString());
    if (version == QLatin1String("0000"))
        version = QStringLiteral("0103");
    // A version beyond this program's is refused by item 0 itself, with its own message.
    if (calDBVersionNumber(version) <= 103) {
        const int size = clsItem::calibrationItemSize(version);
        if (size == 0)
            return corrupt(KOV::NLSFmt("Item 0 names calibration database version %0:s, "
                                       "which has no calibration item.",
                                       {version}));
        const qsizetype bytes = calibration->data.size() / 2;
        if (bytes != size)
            return corrupt(KOV::NLSFmt("The calibration item holds %0:s bytes instead of the "
                                       "%1:s of calibration database version %2:s.",
                                       {number(bytes), number(size), version}));
        if (!sumAccepted(calibration->data, origin))
            return false;
    }

    FieldMap map(m_db, m_radio, m_notices);
    clsItem item0(&m_notices);
    item0.InitialiseItem(clsItem::IdentityItem);
    item0.setStrItem(identity->data.toUpper());
    if (!map.Item0(item0, false, m_answers.given(CorruptItem0))) {
        if (map.stoppedAtCorruptItem0())
            m_question = {CorruptItem0, KOV::NLSFmt("Item 0 is corrupt. Continue loading data?"),
                          Msg::Information};
        return false;
    }
    return loadCalibrationData(calibration->data);
}

FileComments ReadCommentsFromFile(const QString& path)
{
    FileComments c;
    const std::optional<QByteArray> read = readBoundedFile(path);
    if (!read)
        return c;
    const QList<QByteArray> lines = splitFileLines(*read);
    c.readable = true;
    const FileHeader h = readFileHeader(lines);
    if (!h.valid)
        return c;
    c.hasCommentBlock = h.hasCommentBlock;
    for (const QString& line : h.comment)
        c.comment += line + QLatin1Char('\n');
    for (const QString& line : h.radioInfo)
        c.radioInfo += line + QLatin1Char('\n');
    return c;
}

void WriteCommentsToFile(DataSource& source, const QString& comment, const QString& radioInfo)
{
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
