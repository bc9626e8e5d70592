#include "RadioRun.h"

#include "app/AppServices.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "app/Notices.h"
#include "app/SafeFile.h"
#include "data/BandTables.h"
#include "data/CalibrationFiles.h"
#include "data/FieldMap.h"
#include "data/RadioIdentity.h"
#include "data/RecordLines.h"
#include "data/WorkingDatabase.h"
#include "data/clsItem.h"
#include "link/SerialLink.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cmath>

namespace {
// The highest calibration database version this program understands.
constexpr int NewestCalDBVersion = 103;

QString tooNewText()
{
    return KOV::NLSFmt("This calibration database is newer than your application.") +
           QLatin1Char('\n') + KOV::NLSFmt("Contact your authorised Mervan dealer for an update.");
}

QString hexOf(const QString& text)
{
    return QString::fromLatin1(text.toLatin1().toHex().toUpper());
}

QStringList fileLines(const QByteArray& bytes)
{
    QStringList lines;
    for (const QByteArray& l : splitFileLines(bytes))
        lines << QString::fromUtf8(l);
    return lines;
}

// The calibration data of an item file's calibration lines, in order.
QString calibrationData(const QStringList& lines)
{
    QString data;
    for (const QString& line : lines) {
        const auto p = RecordLine::parse(RadioRun::CheckForNewRecordFormat(line));
        if (p && (p->record == CalibrationRecord || p->record == CalibrationRecordTier2))
            data += p->data;
    }
    return data;
}
} // namespace

int RadioRun::productCodeDigit(int model)
{
    static const int digits[] = {1, 2, 3, 4, 6, 4, 5, 6, 7, 4, 6, 8, 5};
    return model >= 1 && model <= 13 ? digits[model - 1] : 0;
}

QString RadioRun::CheckForNewRecordFormat(const QString& line)
{
    return line.startsWith(QLatin1Char('f')) ? line.mid(1) : line;
}

int RadioRun::calibrationItemNumber() const
{
    return m_link.identity().tier == 2 ? CalibrationRecordTier2 : CalibrationRecord;
}

bool RadioRun::stopped() const
{
    return m_link.state().cancel || m_link.state().commFailure;
}

QCoro::Task<QString> RadioRun::request(QString item)
{
    m_link.SendString(QLatin1Char('r') + item);
    co_return co_await GetItem();
}

QCoro::Task<QString> RadioRun::GetItem()
{
    QString result;
    QString line;
    // An identity item is a line or two; a radio that keeps talking without a prompt
    // is not sending one.
    for (int reads = 0; reads < 30000; ++reads) {
        if (stopped())
            co_return QString();
        const QString c = co_await m_link.GetChar(QString());
        if (c.isEmpty())
            continue;
        if (c == QLatin1String("{"))
            co_return QString(); // the radio refused the request; its message has been shown
        if (c == QLatin1String(">"))
            co_return result;
        if (c == QLatin1String("\r")) {
            const auto p = RecordLine::parse(line);
            if (!p) {
                // Characters that are no record: corrupt data, never decoded.
                m_link.reportCorruptRecord();
                co_return QString();
            }
            result += p->data;
            line.clear();
            continue;
        }
        line += c;
    }
    m_link.notices().tell(KOV::NLSFmt("No prompt returned. [GetItem]"), Msg::Critical);
    co_return QString();
}

QCoro::Task<RadioRun::ItemRead> RadioRun::ReadCalibrationItem(QStringList* lines, QString* data)
{
    LinkState& state = m_link.state();
    const int size = clsItem::calibrationItemSize(m_link.identity().calDBVersion);
    m_observer.setProgressMaximum(
        qMax(1, (size + RecordLine::MaxDataBytes - 1) / RecordLine::MaxDataBytes));
    m_observer.setProgress(0);
    m_observer.setStatus(KOV::NLSFmt("Reading Items..."));
    m_link.SendString(
        QLatin1Char('r') +
        QStringLiteral("%1").arg(calibrationItemNumber(), 2, 16, QLatin1Char('0')).toUpper());

    bool refused = false;
    // Reads characters until count are held; false when the run must stop or the radio
    // answered with an error reply instead of a record.
    auto collect = [&](QString& into, qsizetype count) -> QCoro::Task<bool> {
        while (into.size() < count) {
            if (stopped())
                co_return false;
            const QString c = co_await m_link.GetChar(QString());
            if (c == QLatin1String("{"))
                refused = true;
            if (c.isEmpty() || c == QLatin1String("{"))
                co_return false;
            into += c;
        }
        co_return true;
    };
    auto end = [&]() {
        if (refused && !stopped())
            return ItemRead::Refused;
        state.cancel = true;
        return ItemRead::Stopped;
    };
    // Characters that are not hexadecimal digits: a corrupt line that cannot be kept.
    auto corrupt = [&]() {
        if (!stopped())
            m_link.reportCorruptRecord();
        state.cancel = true;
        return ItemRead::Stopped;
    };

    QString itemData;
    QString line;
    int lineCount = 0;
    for (;;) {
        if (!co_await collect(line, 6))
            co_return end();
        const auto n = hexByte(line, 4);
        if (!n || !co_await collect(line, 6 + 2 * *n + 2))
            co_return corrupt();
        if (!isHexText(line))
            co_return corrupt();
        const QString body = line.left(6 + 2 * *n);
        if (RecordLine::checksum(body) != line.mid(6 + 2 * *n, 2).toUpper())
            m_link.reportCorruptRecord();
        if (co_await m_link.GetChar(QStringLiteral("\r")) != QLatin1String("\r"))
            co_return end();
        if (*n != 0)
            lines->append(line.toUpper());
        itemData += line.mid(6, 2 * *n).toUpper();
        m_observer.setProgress(++lineCount);
        const QString next = co_await m_link.GetChar(QString());
        if (next.isEmpty() || next == QLatin1String("{"))
            co_return end();
        if (next == QLatin1String(">"))
            break;
        line = next;
    }

    // The item ends with the 16-bit sum of all its other bytes.
    long sum = 0;
    for (qsizetype i = 0; i + 1 < itemData.size() - 4; i += 2)
        sum += hexByte(itemData, i).value_or(0);
    const long stored = itemData.size() >= 4
                            ? long(hexByte(itemData, itemData.size() - 4).value_or(0)) * 256 +
                                  hexByte(itemData, itemData.size() - 2).value_or(0)
                            : -1;
    state.calChecksumFailed = (sum & 0xFFFF) != stored;
    if (state.calChecksumFailed)
        m_link.notices().tell(KOV::NLSFmt("Error - Calibration database checksum corrupt."),
                              Msg::Critical);
    *data = itemData;
    co_return ItemRead::Complete;
}

QCoro::Task<bool> RadioRun::WriteItems(QStringList fileLines)
{
    // Writing starts after the header of a calibration file, or at the first line of a
    // file without one.
    qsizetype start = 0;
    if (!fileLines.isEmpty() && fileLines.first().trimmed() == QLatin1String("***")) {
        QList<QByteArray> lines;
        for (const QString& l : fileLines)
            lines << l.toUtf8();
        const FileHeader header = readFileHeader(lines);
        start = header.valid ? header.recordStart : fileLines.size();
    }
    m_observer.setProgressMaximum(int(qMax<qsizetype>(1, fileLines.size() - start)));
    int done = 0;
    for (qsizetype i = start; i < fileLines.size(); ++i) {
        if (stopped()) {
            m_link.state().cancel = true;
            co_return false;
        }
        const QString line = CheckForNewRecordFormat(fileLines[i]);
        if (line.mid(4, 2) != QLatin1String("00") && !line.trimmed().isEmpty()) {
            m_wroteRecords = true;
            m_link.SendString(QLatin1Char('w') + line);
            // An error reply is shown by the wait and writing goes on with the next line.
            if ((co_await m_link.GetChar(QStringLiteral(">"))).isEmpty()) {
                m_link.state().cancel = true;
                co_return false;
            }
        }
        m_observer.setProgress(++done);
    }
    co_return true;
}

bool RadioRun::abnormal()
{
    m_link.state().cancel = true;
    return false;
}

QCoro::Task<bool> RadioRun::read()
{
    co_return co_await run(Read, nullptr, QString(), WithoutBackup::Refuse, OtherRadio::Refuse);
}

QCoro::Task<bool> RadioRun::program(WorkingData data, QString backupDir,
                                    WithoutBackup withoutBackup, OtherRadio otherRadio)
{
    co_return co_await run(Program, &data, backupDir, withoutBackup, otherRadio);
}

QCoro::Task<bool> RadioRun::run(Operation operation, const WorkingData* data, QString backupDir,
                                WithoutBackup withoutBackup, OtherRadio otherRadio)
{
    LinkState& state = m_link.state();
    m_link.clearFailure();
    state.calChecksumFailed = false;
    m_question = {};
    m_refusal = {};

    bool success = false;
    m_observer.setStatus(KOV::NLSFmt("Initialising communication port..."));
    if (m_link.InitComms()) {
        m_link.setTracePurpose(operation == Program ? SerialTrace::Purpose::Program
                                                    : SerialTrace::Purpose::Read);
        state.lastErrorReply.clear();
        const bool entered = co_await m_link.PutIntoProgMode();
        // {X32} (database checksum) still lets the radio be read; {X31} (model
        // configuration) only lets it be programmed, which is how such a radio is
        // repaired.  The wait has already shown the reply's message.
        const QString reply = state.lastErrorReply;
        const bool accepted = reply.isEmpty() || reply == QLatin1String("{X32}") ||
                              (operation == Program && reply == QLatin1String("{X31}"));
        if (!entered || stopped() || !accepted) {
            state.commFailure = state.commFailure || !accepted;
        } else if (co_await readIdentity()) {
            if (calDBVersionNumber(m_link.identity().calDBVersion) > NewestCalDBVersion) {
                m_link.notices().tell(tooNewText(), Msg::Information);
            } else {
                const bool done = operation == Program
                                      ? co_await programFromWorkingData(*data, backupDir,
                                                                        withoutBackup, otherRadio)
                                      : co_await readToItemFile();
                if (done && !stopped()) {
                    co_await m_link.Delay(m_link.timings().endOfRunPause);
                    m_link.writeText(QStringLiteral("^"));
                    m_observer.setStatus(QString());
                    success = true;
                }
            }
        }
    }
    if (!success) {
        abnormal();
        // Closing: a run that did not end normally ends any wait still in progress.
        state.commFailure = true;
        if (m_wroteRecords && !m_failureExplained) {
            // Half a calibration in a radio is worse than none: say so plainly.
            m_link.notices().tell(
                m_backupFile.isEmpty()
                    ? KOV::NLSFmt("Programming did not finish: the radio may hold part of "
                                  "the new calibration. Program it again.")
                    : KOV::NLSFmt("Programming did not finish: the radio may hold part of "
                                  "the new calibration. Program it again. The calibration it "
                                  "held before is saved in %0:s.",
                                  {m_backupFile}),
                Msg::Critical);
        }
    }
    // The run has ended and said how: it no longer needs remembering.
    if (m_note)
        m_note->finish();
    m_observer.setStatus(KOV::NLSFmt("Closing communication port..."));
    co_await m_link.Delay(m_link.timings().endOfRunPause);
    m_link.CloseComms();
    co_return success;
}

QCoro::Task<bool> RadioRun::readIdentity()
{
    Notices& notices = m_link.notices();
    co_await m_link.Delay(m_link.timings().progModeSettle);
    m_link.FlushInput();
    const QString zero = co_await request(QStringLiteral("00"));
    if (zero.isEmpty()) {
        if (!stopped())
            notices.tell(KOV::NLSFmt("Error reading Item 0."), Msg::Critical);
        co_return false;
    }
    const auto decoded = decodeRecordZero(zero);
    if (!decoded) {
        // No identity of an earlier radio may stand for this one.
        m_link.identity() = RadioIdentity{};
        notices.tell(KOV::NLSFmt("Record zero not recognised"), Msg::Information);
        co_return false;
    }
    RadioIdentity r;
    r.identCode = decoded->identCode;
    r.hardwareVersion = decoded->hardwareVersion;
    r.hwMajor = r.hardwareVersion.left(2).toInt();
    r.hwMinor = ConHexByteToInt(r.hardwareVersion.right(2)).value_or(0);
    r.firmwareVersion = decoded->firmwareVersion;
    r.dbVersion = decoded->dbVersion;
    r.calDBVersion = decoded->calDBVersion;
    const ModelInfo model = decodeModelCode(r.identCode.mid(6, 2), &notices);
    r.model = model.model;
    r.tier = model.tier;
    // The item numbers of what follows depend on the tier just learnt.
    m_link.identity() = r;

    const bool trunked = r.tier == 2;
    const QString band = co_await request(trunked ? QStringLiteral("40") : QStringLiteral("2A"));
    if (band.size() < 4)
        co_return false;
    RadioType type = decodeRadioTypeByte(static_cast<unsigned char>(*hexByte(band, 0)));
    if (!type.valid) {
        notices.tell(KOV::NLSFmt("The band type is invalid, it will be set to 'H'."),
                     Msg::Information);
        type.band = QStringLiteral("H");
        type.variant = QStringLiteral("0");
    }
    // The band as the radio's test-mode identity gives it: refined by the variant and by
    // the hardware minor byte of record zero.
    r.band = refineBand(type.band, type.variant, r.hwMinor);
    r.bandVariant = type.variant;
    const QChar productChar = QChar(*hexByte(band, 2));

    const QString serialData =
        co_await request(trunked ? QStringLiteral("3D") : QStringLiteral("27"));
    if (serialData.size() < 6)
        co_return false;
    r.serialNumber = serialNumberFromBytes(*hexByte(serialData, 0), *hexByte(serialData, 2),
                                           *hexByte(serialData, 4));
    m_link.identity() = r;

    // The identity line of the item file: item 0 as a calibration file holds it.
    const bool longForm = zero.size() == 66;
    // The identity line carries the band of the band item (with the halves of band H as
    // "Y" and "Z"), never a hardware refinement: a product code knows no "W".
    QString code = decoded->identCode.leftJustified(9, QLatin1Char(' '));
    code[4] = applyHighLowSplit(type.band, type.variant).at(0);
    code[5] = productChar.isNull() ? QLatin1Char(' ') : productChar;
    code[8] = r.bandVariant.isEmpty() ? QLatin1Char(' ') : r.bandVariant.at(0);
    const QString body = (longForm ? QStringLiteral("000020") : QStringLiteral("00001C")) +
                         hexOf(code) + hexOf(decoded->dbVersion) + hexOf(decoded->hardwareVersion) +
                         hexOf(decoded->calDBVersion) + hexOf(decoded->firmwareField) +
                         serialData.left(6).toUpper();
    m_identityLine = body + RecordLine::checksum(body);

    // The product code shown: KOV- and the band, product character, model digit, tier
    // and variant.  The hardware variants of a band show the band they belong to.
    QString product = QStringLiteral("KOV-xxxxx");
    static const QMap<QString, QString> shownBand = {{QStringLiteral("X"), QStringLiteral("I")},
                                                     {QStringLiteral("V"), QStringLiteral("I")},
                                                     {QStringLiteral("W"), QStringLiteral("B")},
                                                     {QStringLiteral("Y"), QStringLiteral("H")},
                                                     {QStringLiteral("Z"), QStringLiteral("H")}};
    product[4] = shownBand.value(r.band, r.band).at(0);
    product[5] = code.at(5);
    product[6] = QChar(QLatin1Char(char('0' + productCodeDigit(r.model))));
    product[7] = QChar(QLatin1Char(char('0' + r.tier)));
    product[8] = code.at(8);
    m_observer.showIdentity({product, KOV::NLSFmt(AppGetRadioTier(r.tier)),
                             KOV::NLSFmt(BandDescription(r.band)), AppGetRadioModel(r.model),
                             r.dbVersion, r.hardwareVersion, r.firmwareVersion});
    m_observer.setStatus(QString());
    co_return true;
}

QCoro::Task<bool> RadioRun::readToItemFile()
{
    QStringList lines{QStringLiteral("***"), QStringLiteral("---"), m_identityLine};
    QString data;
    if (co_await ReadCalibrationItem(&lines, &data) != ItemRead::Complete)
        co_return abnormal();
    // Written whole or not at all: a failed run never leaves a partial item file.
    QString error;
    if (!writeFileAtomically(m_itemFile, lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n",
                             &error)) {
        m_link.notices().reportError({75, error}, QStringLiteral("ReadWriteToRadio"));
        co_return false;
    }
    co_return true;
}

bool RadioRun::saveBackup(const QString& backupDir, const QStringList& calibrationLines)
{
    const QDir dir(backupDir);
    QDir().mkpath(dir.path());
    const RadioIdentity& radio = m_link.identity();
    // Named by serial number and time; a second run within the same second never replaces
    // the backup of the first (which may be the only copy of the radio's own calibration).
    const QString stem = QStringLiteral("%1-%2").arg(
        radio.serialNumber,
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    m_backupFile = dir.absoluteFilePath(stem + QStringLiteral(".ocs"));
    for (int n = 2; QFileInfo::exists(m_backupFile); ++n)
        m_backupFile = dir.absoluteFilePath(QStringLiteral("%1-%2.ocs").arg(stem).arg(n));
    const QStringList lines = QStringList{m_identityLine} + calibrationLines;
    const QByteArray text =
        calibrationFileHeader(KOV::NLSFmt("Calibration held by the radio before it was programmed"),
                              radioInformationText(radio, QDateTime::currentDateTime())) +
        lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
    QString error;
    if (!writeFileAtomically(m_backupFile, text, &error)) {
        m_link.notices().tell(
            KOV::NLSFmt("The radio's calibration could not be saved to %0:s: %1:s",
                        {m_backupFile, error}),
            Msg::Critical);
        m_backupFile.clear();
        return false;
    }
    return true;
}

QCoro::Task<bool> RadioRun::makeBackup(QString backupDir, WithoutBackup withoutBackup)
{
    // First keep what the radio holds now.
    m_observer.setStatus(KOV::NLSFmt("Saving the radio's calibration..."));
    QStringList before;
    QString beforeData;
    const int errorsBefore = m_link.state().errorReplies;
    const ItemRead got = co_await ReadCalibrationItem(&before, &beforeData);
    if (got == ItemRead::Stopped)
        co_return false;
    if (got == ItemRead::Complete && saveBackup(backupDir, before))
        co_return true;
    // An error the radio gave while being backed up no longer counts against the run once
    // the technician has chosen to go on without the backup.
    const int errorsOfTheBackup = m_link.state().errorReplies - errorsBefore;
    // Often the very radio that needs programming is the one whose calibration cannot
    // be read; the technician decides whether to go on without a copy.
    if (withoutBackup == WithoutBackup::Proceed) {
        m_link.notices().tell(KOV::NLSFmt("The radio's calibration could not be saved before "
                                          "programming; programming goes on without a backup."),
                              Msg::Exclamation);
        m_link.state().errorReplies -= errorsOfTheBackup;
        co_return true;
    }
    m_question = {ProgramWithoutBackup,
                  KOV::NLSFmt("The radio's calibration could not be saved before programming. "
                              "Program the radio without a backup?")};
    m_refusal = {KOV::NLSFmt("The radio's calibration could not be saved, so the radio has not "
                             "been programmed."),
                 Msg::Critical, QString()};
    co_return false;
}

void RadioRun::storeCalibrationFrequencies(WorkingDatabase& db, const BandTables& bands,
                                           const QString& band)
{
    const BandData& data = bands.band(band);
    WorkingDatabase::Transaction writes(db);
    for (int i = 0; i < 4; ++i) {
        const long units = long(std::nearbyint(data.txFreq[i] * 800.0)); // ties to even
        const QString n = QString::number(i);
        db.WriteThreeByteToAppsDB(QStringLiteral("M1_CalibFreq") + n,
                                  QStringLiteral("M2_CalibFreq") + n,
                                  QStringLiteral("M3_CalibFreq") + n, units);
    }
    writes.commit();
}

bool RadioRun::calibrationFitsTheRadio(const RadioIdentity& loaded, OtherRadio otherRadio)
{
    Notices& notices = m_link.notices();
    const RadioIdentity& radio = m_link.identity();
    // Each calibration database version lays the item out its own way: an item of another
    // version lands in the wrong bytes of the radio.
    if (calDBVersionNumber(loaded.calDBVersion) != calDBVersionNumber(radio.calDBVersion)) {
        notices.tell(KOV::NLSFmt("This calibration is for calibration database version "
                                 "%0:s; the radio has version %1:s. The radio has not been "
                                 "programmed.",
                                 {loaded.calDBVersion, radio.calDBVersion}),
                     Msg::Critical);
        return false;
    }
    // An old binary image carries no band; any other calibration was made on a radio of
    // one band and its hardware.
    if (!loaded.band.isEmpty() && loaded.band != radio.band) {
        notices.tell(
            KOV::NLSFmt("This calibration is for a band %0:s radio (%1:s); the radio is band "
                        "%2:s (%3:s). The radio has not been programmed.",
                        {loaded.band, KOV::NLSFmt(BandDescription(loaded.band)), radio.band,
                         KOV::NLSFmt(BandDescription(radio.band))}),
            Msg::Critical);
        return false;
    }
    // Default data and old binary images belong to no radio in particular.
    const bool known =
        !loaded.serialNumber.isEmpty() && loaded.serialNumber != QLatin1String("Unknown");
    if (!known || loaded.serialNumber == radio.serialNumber)
        return true;
    if (otherRadio == OtherRadio::Proceed)
        return true;
    m_question = {ProgramOtherRadio,
                  KOV::NLSFmt("This calibration was made for the radio %0:s; the radio on the "
                              "port is %1:s. Program it with the other radio's calibration?",
                              {loaded.serialNumber, radio.serialNumber})};
    m_refusal = {KOV::NLSFmt("This calibration was made for the radio %0:s; the radio on the port "
                             "is %1:s. The radio has not been programmed.",
                             {loaded.serialNumber, radio.serialNumber}),
                 Msg::Critical, QString()};
    return false;
}

QCoro::Task<bool> RadioRun::programFromWorkingData(const WorkingData& data, QString backupDir,
                                                   WithoutBackup withoutBackup,
                                                   OtherRadio otherRadio)
{
    Notices& notices = m_link.notices();
    if (!calibrationFitsTheRadio(data.loaded, otherRadio))
        co_return false;
    // The radio interpolates between its calibration frequencies: they come from the band
    // of the loaded calibration, or (an old binary image carries none) from the band of
    // the radio being programmed.  Never zero frequencies.
    const QString band = !data.loaded.band.isEmpty() ? data.loaded.band : m_link.identity().band;
    if (band.isEmpty() || data.bands.band(band).txFreq[3] <= 0.0) {
        notices.tell(KOV::NLSFmt("The band of the calibration is not known, so its "
                                 "calibration frequencies cannot be set. The radio has "
                                 "not been programmed."),
                     Msg::Critical);
        co_return false;
    }
    if (!co_await makeBackup(backupDir, withoutBackup))
        co_return false;

    storeCalibrationFrequencies(data.db, data.bands, band);
    // The calibration item goes out under the radio's own record number (its tier).
    if (!data.files.MapDataToItemFile(m_itemFile, calibrationItemNumber(), m_identityLine))
        co_return false;
    QFile file(m_itemFile);
    if (!file.open(QIODevice::ReadOnly))
        co_return false;
    const QByteArray bytes = file.readAll();
    file.close();

    // The item file must be whole and of a version the radio's program can take.
    const QStringList lines = fileLines(bytes);
    auto corrupt = [&notices] {
        notices.tell(KOV::NLSFmt("Data file is corrupt."), Msg::Information);
        return false;
    };
    if (bytes.size() < 50)
        co_return corrupt();
    QString identity;
    for (const QString& l : lines) {
        const QString line = CheckForNewRecordFormat(l);
        if (line.startsWith(QLatin1String("00"))) {
            identity = line;
            break;
        }
    }
    if (identity.isEmpty())
        co_return corrupt();
    if (calDBVersionNumber(hexToText(identity.mid(40, 8)).value_or(QString())) >
        NewestCalDBVersion) {
        notices.tell(tooNewText(), Msg::Information);
        co_return false;
    }

    // From the first record on, the run is remembered until it has ended and said how.
    m_note = std::make_unique<UnfinishedProgramRun>(UnfinishedProgramRun::folderFor(backupDir));
    m_note->begin({m_link.identity().serialNumber, m_backupFile, m_link.port().device,
                   QDateTime::currentDateTime(), QString()});
    m_observer.setStatus(KOV::NLSFmt("Writing Items..."));
    if (!co_await WriteItems(lines))
        co_return false;

    // Read the calibration back: a radio that did not store every byte is reported,
    // never taken for a programmed radio.
    m_observer.setStatus(KOV::NLSFmt("Verifying..."));
    QStringList after;
    QString afterData;
    if (co_await ReadCalibrationItem(&after, &afterData) != ItemRead::Complete)
        co_return abnormal();
    if (afterData != calibrationData(lines)) {
        notices.tell(KOV::NLSFmt("The calibration read back from the radio differs from the "
                                 "calibration written. Program the radio again. The "
                                 "calibration it held before is saved in %0:s.",
                                 {m_backupFile}),
                     Msg::Critical);
        m_failureExplained = true;
        co_return false;
    }
    co_return true;
}
