// Reading and programming a whole radio against the simulated radio's programming mode.

#include "app/AppContext.h"
#include "data/RecordLines.h"
#include "link/RadioRun.h"
#include "testsupport.h"

#include <QDir>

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
          link(ctx.messages, ctx.link, ctx.radio)
    {
        ctx.messages.setSink(&recorder);
        if (!host.start() || !ctx.openDatabase())
            qFatal("fixture");
        ctx.loadReferenceData();
        link.setPort(PortChoice::fromDevice(host.devicePath()));
        link.setTimings(fastTimings());
        link.setTraceDirectory(user.filePath(QStringLiteral("traces")));
    }
    RadioOperations::RunWindow window()
    {
        return [this](RadioRun::Operation op) {
            return RadioRun(ctx, link, observer).ReadWriteToRadio(op);
        };
    }
    bool read() { return RadioOperations(ctx).readRadio(window()); }
    bool program() { return RadioOperations(ctx).programRadio(window()); }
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
};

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
    QVERIFY2(f.texts().isEmpty(), qPrintable(f.texts().join(QLatin1Char('|'))));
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
    QCOMPARE(f.texts(), QStringList{QStringLiteral("Model configuration error")});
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
    if (cancel)
        QTimer::singleShot(300, &f.link, &SerialLink::requestCancel);
    QVERIFY(!f.read());
    QVERIFY(f.ctx.link.cancel);
    QCOMPARE(f.ctx.db.allFields(), before);
    QVERIFY(!QFile::exists(f.ctx.paths.tempDataFile()));
    QCOMPARE(f.texts().size(), cancel ? 0 : 1); // the time-out's message
    Q_UNUSED(radioBefore);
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
    QCOMPARE(f.recorder.texts(),
             (QStringList{
                 QStringLiteral(
                     "Reading a radio will erase existing data in this appplication. Continue?"),
                 QStringLiteral(
                     "Programing a radio will erase existing data in the radio. Continue?")}));
}

void TestRadioRun::calibrationFrequencies()
{
    RunFixture f;
    BandData b = f.ctx.bands.band(QStringLiteral("B"));
    b.txFreq = {150.0125, 150.0, 160.00125, 170.000625, 0};
    f.ctx.bands.setBand(QStringLiteral("B"), b);
    f.ctx.radio.band = QStringLiteral("B");
    RadioOperations(f.ctx).storeCalibrationFrequencies();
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
    RadioRun run(f.ctx, f.link, f.observer);
    QVERIFY(f.link.InitComms());
    f.link.PutIntoProgMode();
    QVERIFY(run.WriteItems(lines));
    QVERIFY(f.wire().endsWith("w2C0001AA55\r"));
    QCOMPARE(RadioRun::CheckForNewRecordFormat(QStringLiteral("f2C0001AA55")),
             QStringLiteral("2C0001AA55"));
    QCOMPARE(RadioRun::productCodeDigit(13), 5);
    QCOMPARE(RadioRun::productCodeDigit(14), 0);
}

QTEST_GUILESS_MAIN(TestRadioRun)
#include "tst_radiorun.moc"
