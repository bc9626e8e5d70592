// Reading and programming a whole radio against the simulated radio's programming mode.

#include "context/AppContext.h"
#include "context/RadioOperations.h"
#include "data/RecordLines.h"
#include "link/RadioRun.h"
#include "testsupport.h"

#include <QDir>
#include <cmath>

namespace {
struct RecordingObserver : RunObserver {
    QStringList statuses;
    Identity identity;
    int maximum = 0;
    int progress = 0;
    void setStatus(const QString& text) override { statuses << text; }
    void setProgressMaximum(int m) override { maximum = m; }
    void setProgress(int v) override { progress = v; }
    void showIdentity(const Identity& i) override { identity = i; }
};

struct RunFixture {
    explicit RunFixture(SimConfig c = {})
        : ctx(AppPaths(qEnvironmentVariable("KOVCAL_DATA_DIR"), user.path())), host(std::move(c)),
          link(ctx.messages, ctx.link, ctx.portRadio)
    {
        ctx.messages.setSink(&recorder);
        if (!host.start() || !ctx.openDatabase())
            qFatal("fixture");
        ctx.loadReferenceData();
        link.setPort(PortChoice::fromDevice(host.devicePath()));
        link.setTimings(fastTimings());
        link.setTraceDirectory(user.filePath(QStringLiteral("traces")));
    }
    QCoro::Task<bool> run(RadioRun::Operation op)
    {
        RadioRun r(link, observer, ctx.paths.tempDataFile());
        if (op == RadioRun::Read)
            co_return co_await r.read();
        CalibrationFiles files = ctx.calibrationFiles();
        co_return co_await r.program({ctx.db, files, ctx.radio, ctx.bands}, ctx.backupDir(),
                                     withoutBackup);
    }
    RadioOperations::RunWindow window()
    {
        return [this](RadioRun::Operation op) { return run(op); };
    }
    bool read() { return QCoro::waitFor(RadioOperations(ctx).readRadio(window())); }
    bool program() { return QCoro::waitFor(RadioOperations(ctx).programRadio(window())); }
    // The messages shown, without the confirmation questions.
    QStringList texts() const
    {
        QStringList out;
        for (const ShownMessage& m : recorder.messages)
            if (Msg::iconOf(m.style) != Msg::Question)
                out << m.prompt.trimmed();
        return out;
    }
    QByteArray wire() const { return host.received(); }

    QTemporaryDir user;
    AppContext ctx;
    RecordingMessageSink recorder;
    RecordingObserver observer;
    PtyHost host;
    SerialLink link;
    RadioRun::WithoutBackup withoutBackup = RadioRun::WithoutBackup::Ask;
};

const QString Programmed = QStringLiteral("Radio programmed and verified.");

SimConfig version(const QString& v, SimConfig c = {})
{
    c.calDBVersion = v;
    return c;
}
} // namespace

class TestRadioRun : public QObject {
    Q_OBJECT
private slots:
    void readProgramRead_data();
    void readProgramRead();
    void recordZeroForms_data();
    void recordZeroForms();
    void trunkedRadioItemNumbers();
    void modelConfigurationError();
    void databaseChecksumErrorStillReads();
    void highHalfOfBandH();
    void newerRadioIsRefusedBeforeAnyRecord();
    void corruptLineAndWrongSum();
    void interruptedReadChangesNothing_data();
    void interruptedReadChangesNothing();
    void verificationCatchesARadioThatDidNotStore();
    void answeringNoChangesNothing();
    void calibrationFrequencies();
    void preparationRefusesABrokenItemFile();
    void faultAtEveryStep_data();
    void faultAtEveryStep();
    void cancelDuringTheHandshakeEndsAtOnce();
    void firmwareTextWithAComma();
    void oldBinaryFileGetsTheRadiosBand();
    void unknownBandIsRefusedBeforeAnyWrite();
    void calibrationThatCannotBeSaved_data();
    void calibrationThatCannotBeSaved();
};

void TestRadioRun::readProgramRead_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("band");
    for (const char* v : {"0100", "0101", "0102", "0103"})
        for (const char* b : {"B", "H"})
            QTest::addRow("%s band %s", v, b) << QString::fromLatin1(v) << QString::fromLatin1(b);
}

void TestRadioRun::readProgramRead()
{
    QFETCH(QString, version);
    QFETCH(QString, band);
    SimConfig c = ::version(version);
    c.band = band;
    RunFixture f(c);
    const QByteArray original = f.host.calibrationMemory();
    QVERIFY2(f.read(),
             qPrintable(f.texts().join(QLatin1Char('|')) + QString::fromLatin1(f.wire())));
    QVERIFY2(f.texts().isEmpty(), qPrintable(f.texts().join(QLatin1Char('|'))));
    QCOMPARE(f.ctx.source.currentStatus, QStringLiteral("Radio successfully read"));
    QCOMPARE(f.ctx.radio.calDBVersion, version);
    QCOMPARE(f.ctx.radio.serialNumber, QStringLiteral("10123456"));
    QCOMPARE(f.ctx.radio.band, band);
    QCOMPARE(f.observer.identity.productCode,
             QStringLiteral("KOV-") + band + QStringLiteral("0410"));
    QCOMPARE(f.observer.identity.model, QStringLiteral("P400"));
    QCOMPARE(f.observer.progress, f.observer.maximum);

    // Change one calibration value and program it.
    f.ctx.db.WriteFieldToAppsDB(QStringLiteral("TCXOFine"), QStringLiteral("99"));
    QVERIFY(f.program());
    QCOMPARE(f.texts(), QStringList{Programmed});
    f.recorder.clear();
    QVERIFY(f.wire().contains("\rw2C00"));
    QVERIFY(f.host.calibrationMemory() != original);

    // The backup holds what the radio held before.
    const QStringList backups = QDir(f.user.filePath(QStringLiteral("backups")))
                                    .entryList({QStringLiteral("10123456-*.ocs")});
    QCOMPARE(backups.size(), 1);
    QFile backup(f.user.filePath(QStringLiteral("backups/") + backups.first()));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QString backed;
    for (const QByteArray& line : backup.readAll().split('\n')) {
        const auto p = RecordLine::parse(QString::fromLatin1(line).trimmed());
        if (p && p->record == CalibrationRecord)
            backed += p->data;
    }
    QCOMPARE(backed, QString::fromLatin1(original.toHex().toUpper()));

    // Reading again gives the calibration that was programmed.
    const auto programmed = f.ctx.db.allFields();
    f.ctx.db.WriteFieldToAppsDB(QStringLiteral("TCXOFine"), QStringLiteral("1"));
    QVERIFY(f.read());
    QCOMPARE(f.ctx.db.ReadFieldFromAppsDB(QStringLiteral("TCXOFine")), QStringLiteral("99"));
    for (const auto& [name, value] : programmed)
        if (!name.endsWith(QLatin1String("Checksum")))
            QCOMPARE(name + QLatin1Char('=') + f.ctx.db.ReadFieldFromAppsDB(name),
                     name + QLatin1Char('=') + value);
}

void TestRadioRun::recordZeroForms_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("firmware");
    QTest::newRow("48") << 48 << ",000";
    QTest::newRow("58") << 58 << "0310";
    QTest::newRow("66") << 66 << "03100000";
}

void TestRadioRun::recordZeroForms()
{
    QFETCH(int, digits);
    SimConfig c;
    c.recordZeroDigits = digits;
    c.hardwareVersion = QStringLiteral("0207");
    RunFixture f(c);
    QVERIFY(f.read());
    QTEST(f.ctx.radio.firmwareVersion, "firmware");
    QCOMPARE(f.ctx.radio.hardwareVersion, QStringLiteral("0207"));
    QCOMPARE(f.ctx.radio.hwMinor, 7);
    QFile temp(f.ctx.paths.tempDataFile());
    QVERIFY(temp.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = temp.readAll().split('\n');
    QCOMPARE(lines.at(0), QByteArray("***\r"));
    QCOMPARE(lines.at(1), QByteArray("---\r"));
    QCOMPARE(lines.at(2).left(6), digits == 66 ? QByteArray("000020") : QByteArray("00001C"));
    QVERIFY(RecordLine::verify(QString::fromLatin1(lines.at(2)).trimmed()));
}

void TestRadioRun::trunkedRadioItemNumbers()
{
    SimConfig c;
    c.modelCode = QStringLiteral("12");
    RunFixture f(c);
    QVERIFY(f.read());
    QCOMPARE(f.ctx.radio.tier, 2);
    const QByteArray wire = f.wire();
    QVERIFY(wire.contains("r00\r") && wire.contains("r40\r") && wire.contains("r3D\r") &&
            wire.contains("r47\r"));
    QVERIFY(!wire.contains("r2A") && !wire.contains("r2C"));
    QVERIFY(f.program());
    QVERIFY(f.wire().contains("\rw4700"));
}

void TestRadioRun::modelConfigurationError()
{
    RunFixture f(faulty(QStringLiteral("error:#:{X31}")));
    QVERIFY(!f.read());
    QVERIFY(f.ctx.link.cancel);
    QVERIFY(!f.wire().contains("r00"));
    QCOMPARE(f.texts(), QStringList{QStringLiteral("Model configuration error")});
    f.recorder.clear();
    QVERIFY(f.program());
    QCOMPARE(f.texts(), (QStringList{QStringLiteral("Model configuration error"), Programmed}));
}

void TestRadioRun::databaseChecksumErrorStillReads()
{
    RunFixture f(faulty(QStringLiteral("error:#:{X32}")));
    QVERIFY(f.read());
    QVERIFY(f.texts().isEmpty());
}

void TestRadioRun::highHalfOfBandH()
{
    SimConfig c;
    c.band = QStringLiteral("H");
    c.variant = QStringLiteral("H");
    RunFixture f(c);
    QVERIFY(f.read());
    QCOMPARE(f.observer.identity.productCode, QStringLiteral("KOV-H041H"));
    QCOMPARE(f.observer.identity.band, QStringLiteral("HH 440-470 MHz"));
    // Loaded from the item file: band H with the half in the product code.
    QCOMPARE(f.ctx.radio.band, QStringLiteral("H"));
    QCOMPARE(f.ctx.db.ReadFieldFromAppsDB(QStringLiteral("txtRadioModel")),
             QStringLiteral("NR40H041H"));
}

void TestRadioRun::newerRadioIsRefusedBeforeAnyRecord()
{
    RunFixture f(version(QStringLiteral("0104")));
    const auto before = f.ctx.db.allFields();
    QVERIFY(!f.program());
    QCOMPARE(f.texts(), QStringList{QStringLiteral(
                            "This calibration database is newer than your application.\n"
                            "Contact your authorised Mervan dealer for an update.")});
    QVERIFY(!f.wire().contains("r2C"));
    QVERIFY(!f.wire().contains("\rw"));
    f.recorder.clear();
    QVERIFY(!f.read());
    QCOMPARE(f.texts().size(), 1);
    QVERIFY(!f.wire().contains("r2C"));
    QCOMPARE(f.ctx.db.allFields().size(), before.size());
}

void TestRadioRun::corruptLineAndWrongSum()
{
    {
        RunFixture f(faulty(QStringLiteral("badline:2")));
        QVERIFY(f.read());
        QCOMPARE(f.texts(), QStringList{QStringLiteral("Record corrupted")});
        QCOMPARE(f.recorder.messages.last().title, QStringLiteral("Radio reported error"));
        QCOMPARE(f.ctx.source.currentStatus, QStringLiteral("Radio successfully read"));
    }
    RunFixture f(faulty(QStringLiteral("badsum")));
    QVERIFY(f.read());
    QCOMPARE(f.texts(),
             QStringList{QStringLiteral("Error - Calibration database checksum corrupt.")});
    QVERIFY(f.ctx.link.calChecksumFailed);
    QCOMPARE(f.ctx.source.currentStatus, QStringLiteral("Error in calibration data"));
}

void TestRadioRun::interruptedReadChangesNothing_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("link lost") << false;
    QTest::newRow("cancelled") << true;
}

void TestRadioRun::interruptedReadChangesNothing()
{
    QFETCH(bool, cancel);
    RunFixture f(faulty(QStringLiteral("stall:6")));
    const auto before = f.ctx.db.allFields();
    const RadioIdentity radioBefore = f.ctx.radio;
    const QString statusBefore = f.ctx.source.currentStatus;
    if (cancel)
        QTimer::singleShot(300, &f.link, &SerialLink::requestCancel);
    QVERIFY(!f.read());
    QVERIFY(f.ctx.link.cancel);
    QCOMPARE(f.ctx.db.allFields(), before);
    QVERIFY(!QFile::exists(f.ctx.paths.tempDataFile()));
    QCOMPARE(f.texts().size(), cancel ? 0 : 1); // the time-out's message
    // The identity of the loaded calibration is the one it had; the radio on the port is
    // known as what it is.
    QCOMPARE(f.ctx.radio.serialNumber, radioBefore.serialNumber);
    QCOMPARE(f.ctx.radio.identCode, radioBefore.identCode);
    QCOMPARE(f.ctx.radio.calDBVersion, radioBefore.calDBVersion);
    QCOMPARE(f.ctx.source.currentStatus, statusBefore);
    QCOMPARE(f.ctx.portRadio.serialNumber, QStringLiteral("10123456"));
}

void TestRadioRun::verificationCatchesARadioThatDidNotStore()
{
    RunFixture f(faulty(QStringLiteral("forget")));
    QVERIFY(f.read());
    f.ctx.db.WriteFieldToAppsDB(QStringLiteral("TCXOFine"), QStringLiteral("99"));
    QVERIFY(!f.program());
    QCOMPARE(f.texts().size(), 1);
    QVERIFY2(f.texts().first().startsWith(
                 QLatin1String("The calibration read back from the radio differs")),
             qPrintable(f.texts().first()));
    QVERIFY(f.texts().first().contains(f.user.filePath(QStringLiteral("backups"))));
}

void TestRadioRun::answeringNoChangesNothing()
{
    RunFixture f;
    f.recorder.answerWith(Msg::No);
    f.recorder.answerWith(Msg::No);
    QVERIFY(!f.read());
    QVERIFY(!f.program());
    QVERIFY(f.wire().isEmpty());
    QCOMPARE(
        f.recorder.texts(),
        (QStringList{QStringLiteral(
                         "Reading a radio will erase existing data in this application. Continue?"),
                     QStringLiteral(
                         "Programming a radio will erase existing data in the radio. Continue?")}));
}

void TestRadioRun::calibrationFrequencies()
{
    RunFixture f;
    BandData b = f.ctx.bands.band(QStringLiteral("B"));
    b.txFreq = {150.0125, 150.0, 160.00125, 170.000625, 0};
    f.ctx.bands.setBand(QStringLiteral("B"), b);
    f.ctx.radio.band = QStringLiteral("B");
    RadioRun::storeCalibrationFrequencies(f.ctx.db, f.ctx.bands, QStringLiteral("B"));
    QCOMPARE(f.ctx.db.ReadThreeByteFromAppsDB(QStringLiteral("M1_CalibFreq0"),
                                              QStringLiteral("M2_CalibFreq0"),
                                              QStringLiteral("M3_CalibFreq0")),
             120010L);
    QCOMPARE(f.ctx.db.ReadThreeByteFromAppsDB(QStringLiteral("M1_CalibFreq1"),
                                              QStringLiteral("M2_CalibFreq1"),
                                              QStringLiteral("M3_CalibFreq1")),
             120000L);
    QCOMPARE(f.ctx.db.ReadThreeByteFromAppsDB(QStringLiteral("M1_CalibFreq2"),
                                              QStringLiteral("M2_CalibFreq2"),
                                              QStringLiteral("M3_CalibFreq2")),
             128001L);
    // 170.000625 MHz is 136000.5 units: the half goes to the even neighbour.
    QCOMPARE(f.ctx.db.ReadThreeByteFromAppsDB(QStringLiteral("M1_CalibFreq3"),
                                              QStringLiteral("M2_CalibFreq3"),
                                              QStringLiteral("M3_CalibFreq3")),
             136000L);
}

void TestRadioRun::preparationRefusesABrokenItemFile()
{
    RunFixture f;
    QStringList lines{QStringLiteral("***"), QStringLiteral("---"), QStringLiteral("2C0001AA55")};
    RadioRun run(f.link, f.observer, f.ctx.paths.tempDataFile());
    QVERIFY(f.link.InitComms());
    QVERIFY(QCoro::waitFor(f.link.PutIntoProgMode()));
    QVERIFY(QCoro::waitFor(run.WriteItems(lines)));
    QVERIFY(f.wire().endsWith("w2C0001AA55\r"));
    QCOMPARE(RadioRun::CheckForNewRecordFormat(QStringLiteral("f2C0001AA55")),
             QStringLiteral("2C0001AA55"));
    QCOMPARE(RadioRun::productCodeDigit(13), 5);
    QCOMPARE(RadioRun::productCodeDigit(14), 0);
}

void TestRadioRun::faultAtEveryStep_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("success");
    // Every message shown, in order; "%1" stands for the port, a trailing "…" for the rest
    // of a message that names a file.
    QTest::addColumn<QStringList>("messages");
    const QString noAnswer = QStringLiteral("Communication port : %1 is not responding.\n"
                                            "Check communication port and cable connections.");
    const QString battery = QStringLiteral("Battery low");
    const int read = RadioRun::Read, program = RadioRun::Program;
    QTest::newRow("read, silent") << read << "silent" << false << QStringList{noAnswer};
    QTest::newRow("read, garbled") << read << "garbled" << false << QStringList{noAnswer};
    QTest::newRow("read, drop after record zero")
        << read << "drop:1" << false << QStringList{noAnswer};
    QTest::newRow("read, drop before the calibration")
        << read << "drop:3" << false << QStringList{noAnswer};
    QTest::newRow("read, stall in the calibration")
        << read << "stall:4" << false << QStringList{noAnswer};
    QTest::newRow("read, error entering programming mode")
        << read << "error:#:{X37}" << false << QStringList{battery};
    QTest::newRow("read, error to the attention handshake")
        << read << "error:^:{X37}" << false << QStringList{battery};
    QTest::newRow("read, bad line")
        << read << "badline:2" << true << QStringList{QStringLiteral("Record corrupted")};
    QTest::newRow("read, bad sum")
        << read << "badsum" << true
        << QStringList{QStringLiteral("Error - Calibration database checksum corrupt.")};
    QTest::newRow("program, silent") << program << "silent" << false << QStringList{noAnswer};
    QTest::newRow("program, error entering programming mode")
        << program << "error:#:{X38}" << false << QStringList{QStringLiteral("Battery flat")};
    QTest::newRow("program, drop while writing")
        << program << "drop:4" << false
        << QStringList{noAnswer, QStringLiteral("Programming did not finish: the radio may hold "
                                                "part of the new calibration. Program it "
                                                "again. The calibration it held before is "
                                                "saved in …")};
    QTest::newRow("program, forgetful radio")
        << program << "forget" << false
        << QStringList{QStringLiteral("The calibration read back from the radio differs …")};
    // "portlost:N": the radio stops answering after N lines and the lead is pulled out
    // while the program waits for the next answer.
    const QString gone = QStringLiteral("The serial port %1 has gone away: …");
    QTest::newRow("read, port lost before the calibration")
        << read << "portlost:3" << false << QStringList{gone};
    QTest::newRow("program, port lost while writing")
        << program << "portlost:4" << false
        << QStringList{gone, QStringLiteral("Programming did not finish: the radio may hold "
                                            "part of the new calibration. Program it "
                                            "again. The calibration it held before is "
                                            "saved in …")};
}

void TestRadioRun::faultAtEveryStep()
{
    QFETCH(int, operation);
    QFETCH(QString, fault);
    QFETCH(bool, success);
    QFETCH(QStringList, messages);
    const bool portLost = fault.startsWith(QLatin1String("portlost:"));
    const int lines = portLost ? fault.section(QLatin1Char(':'), 1).toInt() : 0;
    RunFixture f(faulty(portLost ? QStringLiteral("drop:%1").arg(lines) : fault));
    QObject context;
    pullTheLeadAfter(f.host, portLost ? lines + 1 : 0, &context);
    const auto before = f.ctx.db.allFields();
    const RadioIdentity radioBefore = f.ctx.radio;
    const QString statusBefore = f.ctx.source.currentStatus;
    const QByteArray memoryBefore = portLost ? QByteArray() : f.host.calibrationMemory();
    const bool ok = operation == RadioRun::Read ? f.read() : f.program();
    QCOMPARE(ok, success);
    const QStringList shown = f.texts();
    QCOMPARE(shown.size(), messages.size() + (ok && operation == RadioRun::Program ? 1 : 0));
    for (qsizetype i = 0; i < messages.size(); ++i) {
        QString expected = messages[i].arg(f.host.devicePath());
        if (expected.endsWith(QChar(0x2026))) {
            expected.chop(1);
            QVERIFY2(shown[i].startsWith(expected), qPrintable(shown[i]));
        } else {
            QCOMPARE(shown[i], expected);
        }
    }
    QVERIFY(!shown.contains(Programmed));
    if (ok)
        return;
    // A failed run reports no success and changes nothing it should not.
    if (operation == RadioRun::Read) {
        QVERIFY(f.ctx.link.cancel);
        QCOMPARE(f.ctx.db.allFields(), before);
        QCOMPARE(f.ctx.radio.serialNumber, radioBefore.serialNumber);
        QCOMPARE(f.ctx.radio.identCode, radioBefore.identCode);
        QCOMPARE(f.ctx.source.currentStatus, statusBefore);
    } else if (!fault.startsWith(QLatin1String("forget")) && !portLost) {
        QCOMPARE(f.host.calibrationMemory(), memoryBefore);
    }
}

void TestRadioRun::cancelDuringTheHandshakeEndsAtOnce()
{
    RunFixture f(faulty(QStringLiteral("silent")));
    QTimer::singleShot(50, &f.link, &SerialLink::requestCancel);
    QVERIFY(!f.read());
    // Ended by the cancel, not by the watchdog: no "not responding" message.
    QVERIFY2(f.texts().isEmpty(), qPrintable(f.texts().join(QLatin1Char('|'))));
    QCOMPARE(f.wire(), QByteArray("^"));
}

void TestRadioRun::firmwareTextWithAComma()
{
    // The identity line keeps the firmware field whole, so its length byte is right and
    // the calibration version after it is read where it stands.
    SimConfig c;
    c.firmwareVersion = QStringLiteral("03,1");
    c.calDBVersion = QStringLiteral("0102");
    RunFixture f(c);
    QVERIFY(f.read());
    QFile temp(f.ctx.paths.tempDataFile());
    QVERIFY(temp.open(QIODevice::ReadOnly));
    const QString identity = QString::fromLatin1(temp.readAll().split('\n').at(2)).trimmed();
    QVERIFY(RecordLine::verify(identity));
    QCOMPARE(RecordLine::parse(identity)->data.size(), 2 * 28);
    QCOMPARE(f.ctx.radio.calDBVersion, QStringLiteral("0102"));
    QCOMPARE(f.ctx.radio.firmwareVersion, QStringLiteral("03,1"));
}

void TestRadioRun::oldBinaryFileGetsTheRadiosBand()
{
    // An old binary image carries no band: the calibration frequencies come from the band
    // of the radio being programmed, never zero.
    RunFixture g(version(QStringLiteral("0100")));
    const QString image = g.user.filePath(QStringLiteral("old.bin"));
    QFile bin(image);
    QVERIFY(bin.open(QIODevice::WriteOnly));
    bin.write(SimRadio::defaultCalibration(QStringLiteral("0100")).left(130) + '\0');
    bin.close();
    QVERIFY(g.ctx.calibrationFiles().MapDataFromFile(image));
    QVERIFY(g.ctx.radio.band.isEmpty());
    QVERIFY(g.program());
    const QByteArray memory = g.host.calibrationMemory();
    const BandData& h = g.ctx.bands.band(QStringLiteral("H"));
    for (int i = 0; i < 4; ++i) {
        const long units = long(std::nearbyint(h.txFreq[i] * 800.0));
        const long sent = (quint8(memory[3 * i]) << 16) | (quint8(memory[3 * i + 1]) << 8) |
                          quint8(memory[3 * i + 2]);
        QCOMPARE(sent, units);
        QVERIFY(sent > 0);
    }
}

void TestRadioRun::unknownBandIsRefusedBeforeAnyWrite()
{
    RunFixture f;
    f.ctx.radio.band.clear();
    f.ctx.bands.setBand(QStringLiteral("H"), BandData{}); // and nothing known of the radio's
    QVERIFY(!f.program());
    QCOMPARE(f.texts(), QStringList{QStringLiteral(
                            "The band of the calibration is not known, so its calibration "
                            "frequencies cannot be set. The radio has not been programmed.")});
    QVERIFY(!f.wire().contains("\rw"));
}

void TestRadioRun::calibrationThatCannotBeSaved_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("policy");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("programmed");
    const int ask = int(RadioRun::WithoutBackup::Ask);
    const int refuse = int(RadioRun::WithoutBackup::Refuse);
    const int proceed = int(RadioRun::WithoutBackup::Proceed);
    for (const char* cause : {"unreadable", "unwritable"}) {
        QTest::addRow("%s, asked, no", cause) << cause << ask << int(Msg::No) << false;
        QTest::addRow("%s, asked, yes", cause) << cause << ask << int(Msg::Yes) << true;
        QTest::addRow("%s, refused", cause) << cause << refuse << 0 << false;
        QTest::addRow("%s, go on", cause) << cause << proceed << 0 << true;
    }
}

void TestRadioRun::calibrationThatCannotBeSaved()
{
    QFETCH(QString, cause);
    QFETCH(int, policy);
    QFETCH(int, answer);
    QFETCH(bool, programmed);
    const bool unreadable = cause == QLatin1String("unreadable");
    RunFixture f(unreadable ? faulty(QStringLiteral("unreadable")) : SimConfig{});
    if (!unreadable) {
        // The backup folder's place is taken by a file: no backup can be written.
        QFile blocker(f.ctx.backupDir());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    f.withoutBackup = RadioRun::WithoutBackup(policy);
    f.recorder.answerWith(Msg::Yes); // "Programming a radio will erase ..."
    f.recorder.answerWith(Msg::OK);  // why the calibration could not be saved
    if (answer)
        f.recorder.answerWith(answer);
    QCOMPARE(f.program(), programmed);
    QCOMPARE(f.wire().contains("\rw"), programmed);
    QCOMPARE(f.texts().contains(Programmed), programmed);
}

QTEST_GUILESS_MAIN(TestRadioRun)
#include "tst_radiorun.moc"
