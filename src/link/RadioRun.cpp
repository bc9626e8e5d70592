/*
 * Runs one session of reading a radio's calibration or programming it over the serial link.
 * RadioOperations asks the user, then hands the operation to a run window. ReadWriteToRadio resets
 * the shared flags in m_ctx.link, opens the port, enters programming mode and reads the radio's
 * identity. It then either reads the calibration item into the temporary item file, or backs up
 * the radio's calibration, writes the working data and reads it back to verify. The flags cancel
 * and commFailure are the session's shared failure state: steps check them, failing steps set
 * cancel, and RadioOperations judges the outcome by them afterwards. Items are requested with 'r'
 * and written with 'w' as hex record lines, and the radio answers up to a '>' prompt.
 */
#include "RadioRun.h"

#include "SerialLink.h"
#include "app/AppContext.h"
#include "app/AppServices.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "app/SafeFile.h"
#include "data/CalibrationFiles.h"
#include "data/FieldMap.h"
#include "data/RecordLines.h"
#include "data/clsItem.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cmath>

namespace {
// The highest calibration database version this program understands.
constexpr int NewestCalDBVersion = 103;

// Used both when the radio's calibration version is too new and when the item file's version is
// too new, so both refusals read alike.
QString tooNewText()
{
    return KOV::NLSFmt("This calibration database is newer than your application.") +
           QLatin1Char('\n') + KOV::NLSFmt("Contact your authorised Mervan dealer for an update.");
}

// Turns each character into its Latin-1 byte as two upper-case hex digits, so "H" becomes "48".
QString hexOf(const QString& text)
{
    return QString::fromLatin1(text.toLatin1().toHex().toUpper());
}

// Splits on '\n' and drops a '\r' before it, so CRLF and LF files read alike. The empty piece left
// by a final newline is removed, but inner blank lines stay.
QStringList splitFileLines(const QByteArray& bytes)
{
    QStringList lines;
    for (QByteArray l : bytes.split('\n')) {
        if (l.endsWith('\r'))
            l.chop(1);
        lines << QString::fromUtf8(l);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The calibration data of an item file's calibration lines, in order.
QString calibrationData(const QStringList& lines)
{
    QString data;
    for (const QString& line : lines) {
        // Both calibration record numbers are accepted, whichever tier the file was made for.
        // Lines that do not parse, or that hold other records, add nothing.
        const auto p = RecordLine::parse(RadioRun::CheckForNewRecordFormat(line));
        if (p && (p->record == CalibrationRecord || p->record == CalibrationRecordTier2))
            data += p->data;
    }
    return data;
}
} // namespace

// Model 5 gives digits[4], which is 6. Any model outside 1 to 13 gives 0.
int RadioRun::productCodeDigit(int model)
{
    static const int digits[] = {1, 2, 3, 4, 6, 4, 5, 6, 7, 4, 6, 8, 5};
    return model >= 1 && model <= 13 ? digits[model - 1] : 0;
}

// Only a leading 'f' is removed, and lines without one pass unchanged. Every file line parsed here
// goes through this first.
QString RadioRun::CheckForNewRecordFormat(const QString& line)
{
    return line.startsWith(QLatin1Char('f')) ? line.mid(1) : line;
}

int RadioRun::calibrationItemNumber() const
{
    // The record requested depends on m_ctx.radio.tier, so readIdentity must have set the tier
    // first.
    return m_ctx.radio.tier == 2 ? CalibrationRecordTier2 : CalibrationRecord;
}

QString RadioRun::request(const QString& item)
{
    // Sends 'r' and the item as given, so item 0 goes as "r00". The result is the item's data
    // digits, or an empty string on any failure.
    m_link.SendString(QLatin1Char('r') + item);
    return GetItem();
}

QString RadioRun::GetItem()
{
    QString result;
    QString line;
    // At most 30000 reads are made, and empty reads count too, so a silent radio ends the loop
    // with the message below instead of hanging it.
    for (int reads = 0; reads < 30000; ++reads) {
        if (m_ctx.link.commFailure || m_ctx.link.cancel)
            return QString();
        const QString c = m_link.GetChar(QString());
        if (c.isEmpty())
            continue;
        if (c == QLatin1String("{"))
            return QString(); // the radio refused the request; its message has been shown
        if (c == QLatin1String(">"))
            return result;
        // At each carriage return, the line's byte count is taken from the two hex digits at
        // offset 4, and twice that many digits after offset 6 are kept. The checksum digits after
        // them are not checked here. For a line "00001C…" the count is 0x1C, which is 28 bytes, so
        // 56 digits are kept. A line whose count is not hex adds nothing.
        if (c == QLatin1String("\r")) {
            bool ok = false;
            const int n = line.mid(4, 2).toInt(&ok, 16);
            if (ok)
                result += line.mid(6, 2 * n);
            line.clear();
            continue;
        }
        line += c;
    }
    m_ctx.messages.NLSMsgBox(KOV::NLSFmt("No prompt returned. [GetItem]"),
                             Msg::OKOnly | Msg::Critical);
    return QString();
}

bool RadioRun::ReadCalibrationItem(QStringList* lines, QString* data)
{
    auto stop = [this] {
        m_ctx.link.cancel = true;
        return false;
    };
    const int size = clsItem::calibrationItemSize(m_ctx.radio.calDBVersion);
    // The progress maximum is the expected number of lines: the item size rounded up to whole
    // lines, and at least 1.
    m_observer.setProgressMaximum(
        qMax(1, (size + RecordLine::MaxDataBytes - 1) / RecordLine::MaxDataBytes));
    m_observer.setProgress(0);
    m_observer.setStatus(KOV::NLSFmt("Reading Items..."));
    // The record number is sent as two upper-case hex digits, so record 10 would go as "r0A".
    m_link.SendString(
        QLatin1Char('r') +
        QStringLiteral("%1").arg(calibrationItemNumber(), 2, 16, QLatin1Char('0')).toUpper());

    // Reads characters until count are held; false when the run must stop.
    auto collect = [this](QString& into, qsizetype count) {
        while (into.size() < count) {
            if (m_ctx.link.cancel || m_ctx.link.commFailure)
                return false;
            const QString c = m_link.GetChar(QString());
            // An empty read and the opening brace of a refusal both end collection.
            if (c.isEmpty() || c == QLatin1String("{"))
                return false;
            into += c;
        }
        return true;
    };

    QString itemData;
    QString line;
    int lineCount = 0;
    // Each pass handles one line. Six characters give the header with the byte count n, and then
    // the line is completed to 6 + 2n data digits + 2 checksum digits. With n = 0x10 the line is
    // 40 characters.
    for (;;) {
        if (!collect(line, 6))
            return stop();
        bool ok = false;
        const int n = line.mid(4, 2).toInt(&ok, 16);
        if (!ok || !collect(line, 6 + 2 * n + 2))
            return stop();
        const QString body = line.left(6 + 2 * n);
        // A line whose checksum is wrong is reported as the radio's {C02}, but reading goes on.
        // The item sum below is what sets calChecksumFailed.
        if (RecordLine::checksum(body) != line.mid(6 + 2 * n, 2).toUpper()) {
            m_ctx.link.lastErrorReply = QStringLiteral("{C02}");
            m_link.ShowRadioError();
        }
        // Each line must end with a carriage return; anything else stops the run.
        if (m_link.GetChar(QStringLiteral("\r")) != QLatin1String("\r"))
            return stop();
        // Lines with no data are left out of the kept lines but still count toward progress.
        if (n != 0)
            lines->append(line.toUpper());
        itemData += line.mid(6, 2 * n).toUpper();
        m_observer.setProgress(++lineCount);
        // The character after a line is either the '>' that ends the item or the first character
        // of the next line. That is why line restarts from it rather than from empty.
        const QString next = m_link.GetChar(QString());
        if (next.isEmpty() || next == QLatin1String("{"))
            return stop();
        if (next == QLatin1String(">"))
            break;
        line = next;
    }

    // The item ends with the 16-bit sum of all its other bytes.
    long sum = 0;
    // Sums every byte before the last four digits. For 12 digits, i runs 0, 2, 4 and 6, summing
    // four bytes, and the last four digits are the stored sum. An item shorter than four digits
    // gives stored = -1, which no masked sum equals, so its check fails.
    for (qsizetype i = 0; i + 1 < itemData.size() - 4; i += 2)
        sum += itemData.mid(i, 2).toInt(nullptr, 16);
    const long stored = itemData.size() >= 4 ? itemData.right(4).toLong(nullptr, 16) : -1;
    // A failed check is recorded and shown, but the data is still returned, so loadReadData can
    // load it and set the status to match.
    m_ctx.link.calChecksumFailed = (sum & 0xFFFF) != stored;
    if (m_ctx.link.calChecksumFailed)
        m_ctx.messages.NLSMsgBox(KOV::NLSFmt("Error - Calibration database checksum corrupt."),
                                 Msg::OKOnly | Msg::Critical);
    *data = itemData;
    return true;
}

bool RadioRun::WriteItems(const QStringList& fileLines)
{
    qsizetype start = 0;
    // A file starting with "***" carries a header up to "---", and writing starts after that line.
    // With "***" but no "---", start passes the end and nothing is written.
    if (!fileLines.isEmpty() && fileLines.first() == QLatin1String("***")) {
        while (start < fileLines.size() && fileLines[start] != QLatin1String("---"))
            ++start;
        ++start;
    }
    m_observer.setProgressMaximum(int(qMax<qsizetype>(1, fileLines.size() - start)));
    int done = 0;
    for (qsizetype i = start; i < fileLines.size(); ++i) {
        if (m_ctx.link.cancel || m_ctx.link.commFailure) {
            m_ctx.link.cancel = true;
            return false;
        }
        const QString line = CheckForNewRecordFormat(fileLines[i]);
        // Lines whose byte count is 00, and blank lines, are not sent but still count toward
        // progress.
        if (line.mid(4, 2) != QLatin1String("00") && !line.trimmed().isEmpty()) {
            m_link.SendString(QLatin1Char('w') + line);
            // An error reply is shown by the wait and writing goes on with the next line.
            if (m_link.GetChar(QStringLiteral(">")).isEmpty()) {
                // Only a wait that returned nothing at all stops the run.
                m_ctx.link.cancel = true;
                return false;
            }
        }
        m_observer.setProgress(++done);
    }
    return true;
}

bool RadioRun::abnormal()
{
    // Failing steps of a run return through here, so cancel is set for the checks made by callers.
    m_ctx.link.cancel = true;
    return false;
}

bool RadioRun::ReadWriteToRadio(Operation operation)
{
    // Flags left by an earlier run would end this one at once, so all three are cleared first.
    m_ctx.link.commFailure = false;
    m_ctx.link.cancel = false;
    m_ctx.link.calChecksumFailed = false;
    if (operation == Read)
        m_ctx.source.currentStatus.clear();
    const bool success = run(operation);
    // Closing: a run that did not end normally ends any wait still in progress.
    if (!success)
        m_ctx.link.commFailure = true;
    // The pause and CloseComms follow every run, whether it succeeded or not.
    m_observer.setStatus(KOV::NLSFmt("Closing communication port..."));
    m_link.DelayWithEvents(m_link.timings().endOfRunPause.count() / 1000.0);
    m_link.CloseComms();
    return success;
}

bool RadioRun::run(Operation operation)
{
    m_observer.setStatus(KOV::NLSFmt("Initialising communication port..."));
    if (!m_link.InitComms())
        return abnormal();
    // PutIntoProgMode's outcome is read from the flags and from lastErrorReply, which is cleared
    // just before so that only its own reply counts.
    m_ctx.link.lastErrorReply.clear();
    m_link.PutIntoProgMode();
    if (m_ctx.link.cancel || m_ctx.link.commFailure)
        return abnormal();
    // {X32} (database checksum) still lets the radio be read; {X31} (model configuration)
    // only lets it be programmed, which is how such a radio is repaired.  The wait has
    // already shown the reply's message.
    const QString reply = m_ctx.link.lastErrorReply;
    const bool accepted = reply.isEmpty() || reply == QLatin1String("{X32}") ||
                          (operation == Program && reply == QLatin1String("{X31}"));
    if (!accepted) {
        m_ctx.link.commFailure = true;
        return abnormal();
    }
    if (!readIdentity())
        return abnormal();
    // The version is checked before anything is read or written, so a radio with a newer
    // calibration version is left untouched.
    if (calDBVersionNumber(m_ctx.radio.calDBVersion) > NewestCalDBVersion) {
        m_ctx.messages.NLSMsgBox(tooNewText(), Msg::OKOnly | Msg::Information);
        return abnormal();
    }
    const bool done = operation == Program ? programFromWorkingData() : readToItemFile();
    if (!done || m_ctx.link.cancel || m_ctx.link.commFailure)
        return abnormal();
    // Only a run that succeeded gets this pause and the "^"; failed runs skip them.
    m_link.DelayWithEvents(m_link.timings().endOfRunPause.count() / 1000.0);
    m_link.writeText(QStringLiteral("^"));
    m_observer.setStatus(QString());
    return true;
}

bool RadioRun::readIdentity()
{
    RadioIdentity& r = m_ctx.radio;
    // The pause and flush discard whatever the radio sent while entering programming mode, before
    // item 0 is requested.
    m_link.DelayWithEvents(m_link.timings().progModeSettle.count() / 1000.0);
    m_link.FlushInput();
    const QString zero = request(QStringLiteral("00"));
    if (zero.isEmpty()) {
        if (!m_ctx.link.cancel && !m_ctx.link.commFailure)
            m_ctx.messages.NLSMsgBox(KOV::NLSFmt("Error reading Item 0."),
                                     Msg::OKOnly | Msg::Critical);
        return false;
    }
    const auto decoded = decodeRecordZero(zero);
    if (!decoded) {
        // No identity of an earlier radio may stand for this one.
        r = RadioIdentity{};
        m_ctx.messages.NLSMsgBox(KOV::NLSFmt("Record zero not recognised"),
                                 Msg::OKOnly | Msg::Information);
        return false;
    }
    // The length of item 0 in hex digits picks the identity line layout below. A length of 66
    // gives the long form, 48 gives a firmware field of ",000", and any other length gives four
    // characters of firmware.
    m_recordZeroDigits = int(zero.size());
    r.identCode = decoded->identCode;
    r.hardwareVersion = decoded->hardwareVersion;
    // The hardware version's first two characters are read as decimal and its last two as hex. A
    // minor part that is not hex becomes 0.
    r.hwMajor = r.hardwareVersion.left(2).toInt();
    r.hwMinor = ConHexByteToInt(r.hardwareVersion.right(2)).value_or(0);
    r.firmwareVersion = decoded->firmwareVersion;
    r.dbVersion = decoded->dbVersion;
    r.calDBVersion = decoded->calDBVersion;
    // Characters 6 and 7 of the ident code give the model and tier. The tier chooses which items
    // are requested next.
    const ModelInfo model = decodeModelCode(r.identCode.mid(6, 2), &m_ctx.messages);
    r.model = model.model;
    r.tier = model.tier;

    const bool trunked = r.tier == 2;
    // Tier-2 radios keep band and serial in different items. The band reply's first byte is the
    // radio type and its second the product character.
    const QString band = request(trunked ? QStringLiteral("40") : QStringLiteral("2A"));
    if (band.size() < 4)
        return false;
    RadioType type =
        decodeRadioTypeByte(static_cast<unsigned char>(band.left(2).toInt(nullptr, 16)));
    // An unrecognised type byte does not end the run: the user is told, and the band falls back to
    // H with variant 0.
    if (!type.valid) {
        m_ctx.messages.NLSMsgBox(KOV::NLSFmt("The band type is invalid, it will be set to 'H'."),
                                 Msg::OKOnly | Msg::Information);
        type.band = QStringLiteral("H");
        type.variant = QStringLiteral("0");
    }
    r.band = applyHighLowSplit(type.band, type.variant);
    r.bandVariant = type.variant;
    m_productChar = QChar(band.mid(2, 2).toInt(nullptr, 16));

    m_serialData = request(trunked ? QStringLiteral("3D") : QStringLiteral("27"));
    // Three serial bytes, six hex digits, are needed. A shorter reply returns false without a
    // message of its own here.
    if (m_serialData.size() < 6)
        return false;
    r.serialNumber = serialNumberFromBytes(m_serialData.mid(0, 2).toInt(nullptr, 16),
                                           m_serialData.mid(2, 2).toInt(nullptr, 16),
                                           m_serialData.mid(4, 2).toInt(nullptr, 16));

    // The identity line of the item file: item 0 as a calibration file holds it.
    const QString fieldC = decoded->dbVersion + QLatin1Char(',') + decoded->calDBVersion;
    const bool longForm = m_recordZeroDigits == 66;
    // The ident code is padded to nine characters. Positions 4, 5 and 8 then take the band,
    // product character and variant just read, or a blank where one is missing.
    QString code = decoded->identCode.leftJustified(9, QLatin1Char(' '));
    code[4] = r.band.at(0);
    code[5] = m_productChar.isEmpty() ? QLatin1Char(' ') : m_productChar.at(0);
    code[8] = r.bandVariant.isEmpty() ? QLatin1Char(' ') : r.bandVariant.at(0);
    const QString firmwareField = m_recordZeroDigits == 48
                                      ? QStringLiteral(",000")
                                      : decoded->firmwareVersion.left(longForm ? 8 : 4);
    // When dbVersion has four characters, fieldC.left(4) and fieldC.mid(5, 4) are the four
    // characters on each side of the comma. With a four-character hardware version the fields
    // total 9 + 4 + 4 + 4 + 8 + 3 = 32 bytes (0x20) in the long form, and 28 bytes (0x1C) with
    // four firmware characters. These are the counts in the two prefixes.
    const QString body = (longForm ? QStringLiteral("000020") : QStringLiteral("00001C")) +
                         hexOf(code) + hexOf(fieldC.left(4)) + hexOf(decoded->hardwareVersion) +
                         hexOf(fieldC.mid(5, 4)) + hexOf(firmwareField) +
                         m_serialData.left(6).toUpper();
    m_identityLine = body + RecordLine::checksum(body);

    // The product code shown: KOV- and the band, product character, model digit, tier
    // and variant.  The hardware variants of a band show the band they belong to.
    QString product = QStringLiteral("KOV-xxxxx");
    static const QMap<QString, QString> shownBand = {{QStringLiteral("X"), QStringLiteral("I")},
                                                     {QStringLiteral("V"), QStringLiteral("I")},
                                                     {QStringLiteral("W"), QStringLiteral("B")},
                                                     {QStringLiteral("Y"), QStringLiteral("H")},
                                                     {QStringLiteral("Z"), QStringLiteral("H")}};
    // Bands missing from shownBand show as themselves. For band W, model 3 and tier 1, the code
    // reads "KOV-B", then the product character, then '3', '1' and the variant.
    product[4] = shownBand.value(r.band, r.band).at(0);
    product[5] = code.at(5);
    product[6] = QChar(QLatin1Char(char('0' + productCodeDigit(r.model))));
    product[7] = QChar(QLatin1Char(char('0' + r.tier)));
    product[8] = code.at(8);
    m_observer.showIdentity({product, KOV::NLSFmt(AppGetRadioTier(r.tier)),
                             KOV::NLSFmt(BandDescription(r.band)), AppGetRadioModel(r.model),
                             r.dbVersion, r.hardwareVersion, r.firmwareVersion});
    m_observer.setStatus(QString());
    return true;
}

bool RadioRun::readToItemFile()
{
    // The item file has an empty header between "***" and "---", then the identity line, whose
    // "00" start lets programFromWorkingData find it. The calibration lines come after it.
    QStringList lines{QStringLiteral("***"), QStringLiteral("---"), m_identityLine};
    QString data;
    if (!ReadCalibrationItem(&lines, &data))
        return false;
    // Written whole or not at all: a failed run never leaves a partial item file.
    QString error;
    // The file is written as Latin-1 with CRLF line ends and a final CRLF. A failure is reported
    // with the number 75 and the error text.
    if (!writeFileAtomically(m_ctx.paths.tempDataFile(),
                             lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n", &error)) {
        m_ctx.messages.AppReportError({75, error}, QStringLiteral("ReadWriteToRadio"));
        return false;
    }
    return true;
}

bool RadioRun::saveBackup(const QStringList& calibrationLines)
{
    const QDir dir(m_ctx.paths.userFile(QStringLiteral("backups")));
    // mkpath's result is not checked. If the folder cannot be made, the write below fails, and
    // that stops programming.
    QDir().mkpath(dir.path());
    // The backup is named by the serial number and the local time to the second.
    m_backupFile = dir.absoluteFilePath(
        QStringLiteral("%1-%2.ocs")
            .arg(m_ctx.radio.serialNumber,
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    // The header between "***" and "---" holds a description, "###" and the radio information. The
    // identity and calibration lines follow it as in an item file, so WriteItems would skip the
    // header.
    QStringList lines{QStringLiteral("***"),
                      KOV::NLSFmt("Calibration held by the radio before it was programmed"),
                      QStringLiteral("###")};
    lines +=
        radioInformationText(m_ctx.radio, QDateTime::currentDateTime()).split(QLatin1Char('\n'));
    lines << QStringLiteral("---") << m_identityLine;
    lines += calibrationLines;
    // Written as UTF-8, so translated header text keeps its characters; the record lines are hex
    // either way.
    if (!writeFileAtomically(m_backupFile, lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n")) {
        m_ctx.messages.NLSMsgBox(
            KOV::NLSFmt("The radio's calibration could not be saved to %0:s, so the "
                        "radio has not been programmed.",
                        {m_backupFile}),
            Msg::OKOnly | Msg::Critical);
        return false;
    }
    return true;
}

bool RadioRun::programFromWorkingData()
{
    // First keep what the radio holds now.
    m_observer.setStatus(KOV::NLSFmt("Saving the radio's calibration..."));
    QStringList before;
    QString beforeData;
    // The backup is made before anything is written. If the read or the save fails, the radio is
    // not written to.
    if (!ReadCalibrationItem(&before, &beforeData) || !saveBackup(before))
        return false;

    CalibrationFiles files = m_ctx.calibrationFiles();
    const QString itemFile = m_ctx.paths.tempDataFile();
    // MapDataToFile writes the working data to the temporary item file, which is then read back as
    // the lines to send.
    if (!files.MapDataToFile(itemFile))
        return false;
    QFile file(itemFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();

    // The item file must be whole and of a version the radio's program can take.
    const QStringList lines = splitFileLines(bytes);
    auto corrupt = [this] {
        m_ctx.messages.NLSMsgBox(KOV::NLSFmt("Data file is corrupt."),
                                 Msg::OKOnly | Msg::Information);
        return false;
    };
    // An item file of fewer than 50 bytes is treated as corrupt.
    if (bytes.size() < 50)
        return corrupt();
    QString identity;
    for (const QString& l : lines) {
        const QString line = CheckForNewRecordFormat(l);
        if (line.startsWith(QLatin1String("00"))) {
            identity = line;
            break;
        }
    }
    if (identity.isEmpty())
        return corrupt();
    // Offset 40 is where readIdentity put the calibration version. It comes after 6 header digits,
    // 18 for the code, 8 for the database version and 8 for a four-character hardware version.
    // Those 8 digits are turned back to text and checked as the radio's version was.
    if (calDBVersionNumber(hexToText(identity.mid(40, 8))) > NewestCalDBVersion) {
        m_ctx.messages.NLSMsgBox(tooNewText(), Msg::OKOnly | Msg::Information);
        return false;
    }

    m_observer.setStatus(KOV::NLSFmt("Writing Items..."));
    if (!WriteItems(lines))
        return false;

    // Read the calibration back: a radio that did not store every byte is reported,
    // never taken for a programmed radio.
    m_observer.setStatus(KOV::NLSFmt("Verifying..."));
    QStringList after;
    QString afterData;
    if (!ReadCalibrationItem(&after, &afterData))
        return false;
    // Only the data digits are compared: those of every calibration line in the file, joined in
    // order, against what was read back. ReadCalibrationItem upper-cases what it reads.
    if (afterData != calibrationData(lines)) {
        m_ctx.messages.NLSMsgBox(
            KOV::NLSFmt("The calibration read back from the radio differs from the "
                        "calibration written. Program the radio again. The "
                        "calibration it held before is saved in %0:s.",
                        {m_backupFile}),
            Msg::OKOnly | Msg::Critical);
        return false;
    }
    m_ctx.source.currentStatus =
        QStringLiteral(QT_TRANSLATE_NOOP("KOV", "Radio successfully read"));
    return true;
}

void RadioOperations::storeCalibrationFrequencies()
{
    // Four transmit frequencies of the radio's band are each scaled by 800, rounded, and stored
    // across three named bytes. A frequency of 150.0 gives 120000.
    const BandData& band = m_ctx.bands.band(m_ctx.radio.band);
    for (int i = 0; i < 4; ++i) {
        const long units = long(std::nearbyint(band.txFreq[i] * 800.0)); // ties to even
        const QString n = QString::number(i);
        m_ctx.db.WriteThreeByteToAppsDB(QStringLiteral("M1_CalibFreq") + n,
                                        QStringLiteral("M2_CalibFreq") + n,
                                        QStringLiteral("M3_CalibFreq") + n, units);
    }
}

bool RadioOperations::readRadio(const RunWindow& runWindow)
{
    if (m_ctx.messages.NLSMsgBox(
            KOV::NLSFmt("Reading a radio will erase existing data in this appplication. Continue?"),
            Msg::YesNo | Msg::Question) != Msg::Yes)
        return false;
    return readWithoutAsking(runWindow);
}

bool RadioOperations::readWithoutAsking(const RunWindow& runWindow)
{
    m_ctx.link.cancel = false;
    // The run's own return value is not used. Success is read from the flags the run leaves and
    // from loading the item file it wrote into the working data.
    runWindow(RadioRun::Read);
    return !m_ctx.link.cancel && !m_ctx.link.commFailure && loadReadData();
}

bool RadioOperations::loadReadData()
{
    CalibrationFiles files = m_ctx.calibrationFiles();
    if (!files.MapDataFromFile(m_ctx.paths.tempDataFile()))
        return false;
    // A failed calibration checksum still loads the data; only the status text tells the two cases
    // apart.
    m_ctx.source.currentStatus =
        m_ctx.link.calChecksumFailed
            ? QStringLiteral(QT_TRANSLATE_NOOP("KOV", "Error in calibration data"))
            : QStringLiteral(QT_TRANSLATE_NOOP("KOV", "Radio successfully read"));
    return true;
}

bool RadioOperations::programRadio(const RunWindow& runWindow)
{
    if (m_ctx.messages.NLSMsgBox(
            KOV::NLSFmt("Programing a radio will erase existing data in the radio. Continue?"),
            Msg::YesNo | Msg::Question) != Msg::Yes)
        return false;
    // cancel is cleared both before the run and after it, so a cancelled programming run leaves no
    // cancel behind. The calibration frequencies are written to the database before the run
    // starts.
    m_ctx.link.cancel = false;
    storeCalibrationFrequencies();
    const bool ok = runWindow(RadioRun::Program);
    m_ctx.link.cancel = false;
    return ok;
}
