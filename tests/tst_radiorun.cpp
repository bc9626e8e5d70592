// Reading and programming a whole radio against the simulated radio's programming mode.

#include "data/RecordLines.h"
#include "radio/AppContext.h"
#include "radio/RadioOperations.h"
#include "radio/RadioRun.h"
#include "radio/UnfinishedProgramRun.h"
#include "testsupport.h"

#include <QDir>
#include <cmath>
#include <functional>

namespace {
// Keeps everything a run reports so a test can check it after the run ends: every status in order,
// and the last progress maximum, progress value and identity. Progress and identity hold only
// their latest value.
struct RecordingObserver : RunObserver {
    QStringList statuses;
    Identity identity;
    int maximum = 0;
    int progress = 0;
    // Empty unless a test sets it. programRunIsRememberedUntilItEnds uses it to look at the notes
    // folder at the moment a given status is set, while the run is still going.
    std::function<void(const QString&)> onStatus; // called with each status as it is set
    void setStatus(const QString& text) override
    {
        // The status is appended before the hook runs, so the hook already finds it in statuses.
        statuses << text;
        if (onStatus)
            onStatus(text);
    }
    void setProgressMaximum(int m) override { maximum = m; }
    // readProgramRead compares this with maximum to check that a read reached its last step.
    void setProgress(int v) override { progress = v; }
    void showIdentity(const Identity& i) override { identity = i; }
};

// What a program run does at a question: the program window asks it and programs again on
// Yes; kovcal, given no option for it, says why the radio was not programmed; given the
// option, it goes on.
enum class Policy { Ask, Refuse, Proceed };

// Builds one whole setup per test: an app context on a temporary user folder, a simulated radio on
// a pseudo-terminal, and a serial link pointed at it. The initializers depend on declaration
// order. user is declared before ctx, so its path exists when ctx is built. ctx is declared before
// link, so ctx.notices, ctx.link and ctx.portRadio exist when link takes them.
struct RunFixture {
    // With an empty SimConfig the simulator uses its default radio. Reference data comes from the
    // folder named by KOVCAL_DATA_DIR. If the host cannot start or the database cannot open,
    // qFatal ends the whole test process rather than one test.
    explicit RunFixture(SimConfig c = {})
        : ctx(AppPaths(qEnvironmentVariable("KOVCAL_DATA_DIR"), user.path())), host(std::move(c)),
          link(ctx.notices, ctx.link, ctx.portRadio)
    {
        // The sink is set before anything else runs, so any message raised while opening the
        // database or loading reference data is also recorded.
        ctx.messages.setSink(&recorder);
        if (!host.start() || !ctx.openDatabase())
            qFatal("fixture");
        ctx.loadReferenceData();
        // The port is the simulator's own device path, so every byte the link sends reaches the
        // simulated radio and shows up in wire().
        link.setPort(PortChoice::fromDevice(host.devicePath()));
        link.setTimings(fastTimings());
        // Traces go inside the temporary folder, which is removed with the fixture, so a test run
        // leaves no files behind.
        link.setTraceDirectory(user.filePath(QStringLiteral("traces")));
    }
    // Plays the program window's part for one run. A read just awaits RadioRun::read. A program
    // attempt that stops on a pending question is retried on the same RadioRun, with the matching
    // policy switched to Proceed once the question is answered Yes. For example, with
    // withoutBackup Ask: the first attempt returns false with ProgramWithoutBackup pending, the
    // technician answers Yes, backupPolicy becomes Proceed, and the loop programs again.
    QCoro::Task<bool> run(RadioRun::Operation op)
    {
        // A single RadioRun serves every attempt in the loop, so question() and refusal() describe
        // the attempt that has just ended.
        RadioRun r(link, observer, ctx.paths.tempDataFile());
        if (op == RadioRun::Read)
            co_return co_await r.read();
        CalibrationFiles files = ctx.calibrationFiles();
        // Ask maps to Refuse here. That way the run stops and leaves its question pending instead
        // of going on unasked; only an explicit Proceed lets it go ahead.
        auto backupPolicy = withoutBackup == Policy::Proceed ? RadioRun::WithoutBackup::Proceed
                                                             : RadioRun::WithoutBackup::Refuse;
        auto otherPolicy = otherRadio == Policy::Proceed ? RadioRun::OtherRadio::Proceed
                                                         : RadioRun::OtherRadio::Refuse;
        for (;;) {
            const bool ok = co_await r.program({ctx.db, files, ctx.radio, ctx.bands},
                                               ctx.backupDir(), backupPolicy, otherPolicy);
            const Question question = r.question();
            // A success ends the loop. So does a failure with no question pending, such as a fault
            // the run has already reported.
            if (ok || !question.isPending())
                co_return ok;
            const bool backupQuestion = question.which == RadioRun::ProgramWithoutBackup;
            // Only an Ask policy for the question that is pending leads to asking it. Any other
            // policy shows the run's refusal text as a plain message and ends with false.
            if ((backupQuestion ? withoutBackup : otherRadio) != Policy::Ask) {
                ctx.messages.tell(r.refusal());
                co_return false;
            }
            // A No answer ends the run with false and shows nothing more from here.
            if (!ctx.messages.ask(question))
                co_return false;
            // Only the policy for the question just answered is changed. A later attempt can still
            // stop on the other question and go round the loop again.
            if (backupQuestion)
                backupPolicy = RadioRun::WithoutBackup::Proceed;
            else
                otherPolicy = RadioRun::OtherRadio::Proceed;
        }
    }
    // RadioOperations calls back through this to start the actual run. The lambda captures this,
    // so it must not be kept past the fixture's lifetime.
    RadioOperations::RunWindow window()
    {
        return [this](RadioRun::Operation op) { return run(op); };
    }
    // As Read Radio does: the technician asked, then the run.
    bool read()
    {
        // The && means a No to the read question starts no run and sends nothing to the radio;
        // answeringNoChangesNothing checks that the wire stays empty. waitFor drives the coroutine
        // to its end before returning.
        return ctx.messages.ask(RadioOperations::readQuestion()) &&
               QCoro::waitFor(RadioOperations(ctx, link).readRadio(window()));
    }
    // As Program Radio does: the working data checked, the technician asked, then the run.
    bool program()
    {
        RadioOperations operations(ctx, link);
        // Incomplete working data ends the call before the technician is asked anything. Asked and
        // answered No, no run is started.
        return operations.workingDataComplete() &&
               ctx.messages.ask(RadioOperations::programQuestion()) &&
               QCoro::waitFor(operations.programRadio(window()));
    }
    // The messages shown, without the confirmation questions.
    QStringList texts() const
    {
        // Keeps each shown message except those whose style carries the question icon, and trims
        // each prompt. Answered confirmations therefore do not appear among the messages the tests
        // compare.
        QStringList out;
        for (const ShownMessage& m : recorder.messages)
            if (Msg::iconOf(m.style) != Msg::Question)
                out << m.prompt.trimmed();
        return out;
    }
    // Holds every byte the simulated radio has received since it started, across all runs of this
    // fixture. A test that needs only one run's bytes takes the part after a size it noted
    // earlier.
    QByteArray wire() const { return host.received(); }

    // The user's folder for the database, backups, traces and notes; it is declared first because
    // ctx's initializer reads its path.
    QTemporaryDir user;
    AppContext ctx;
    RecordingMessageSink recorder;
    RecordingObserver observer;
    PtyHost host;
    SerialLink link;
    // Both policies start as Ask, as in the program window; tests set Refuse or Proceed to act as
    // the command-line runs do.
    Policy withoutBackup = Policy::Ask;
    Policy otherRadio = Policy::Ask;
};

// The success message of a program run; tests expect it as the last shown text after a successful
// program.
const QString Programmed = QStringLiteral("Radio programmed and verified.");

// Returns the config with only its calibration database version changed, so it can be chained onto
// another config or used on a default one.
SimConfig version(const QString& v, SimConfig c = {})
{
    c.calDBVersion = v;
    return c;
}

// An old binary image: the simulated radio's version 0100 calibration and one byte more.
QString writeOldImage(const QTemporaryDir& dir)
{
    // The image is written inside the given temporary folder, so it is removed together with that
    // folder.
    const QString image = dir.filePath(QStringLiteral("old.bin"));
    QFile bin(image);
    if (!bin.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(image));
    // Takes the first 130 bytes of the simulator's version 0100 calibration and appends one zero
    // byte, giving a 131-byte file.
    bin.write(SimRadio::defaultCalibration(QStringLiteral("0100")).left(130) + '\0');
    return image;
}

// The record lines the program wrote to the radio ("w" and the line), in order.
QStringList writtenLines(const QByteArray& wire)
{
    // Splits the wire on carriage returns and keeps each command that starts with 'w', dropping
    // the 'w'. For example, "r2C\rw2C00…\r" gives just "2C00…". Read commands such as "r2C" are
    // skipped.
    QStringList out;
    for (const QByteArray& l : wire.split('\r'))
        if (l.startsWith('w'))
            out << QString::fromLatin1(l.mid(1));
    return out;
}
} // namespace

// Each slot with a _data companion is run once for every row that companion adds, with the row's
// values fetched by column name.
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
    void onlyACalibrationForThisRadioIsProgrammed_data();
    void onlyACalibrationForThisRadioIsProgrammed();
    void oldBinaryImageGoesOutAsTheRadiosOwn_data();
    void oldBinaryImageGoesOutAsTheRadiosOwn();
    void bandWRadioKeepsItsOwnRules_data();
    void bandWRadioKeepsItsOwnRules();
    void backupPutsTheRadioBack_data();
    void backupPutsTheRadioBack();
    void programRunIsRememberedUntilItEnds();
    void interruptedRunIsNamedOnce();
};

// Four database versions times two bands gives eight rows, named like "0102 band H".
void TestRadioRun::readProgramRead_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("band");
    for (const char* v : {"0100", "0101", "0102", "0103"})
        for (const char* b : {"B", "H"})
            QTest::addRow("%s band %s", v, b) << QString::fromLatin1(v) << QString::fromLatin1(b);
}

// A full round trip: read the radio, program one changed value, check the backup, then read again
// and compare every field.
void TestRadioRun::readProgramRead()
{
    QFETCH(QString, version);
    QFETCH(QString, band);
    SimConfig c = ::version(version);
    c.band = band;
    RunFixture f(c);
    // The radio's calibration memory is captured before any run, so later steps can show the
    // program changed it and the backup holds exactly this.
    const QByteArray original = f.host.calibrationMemory();
    // On failure the report joins the shown messages with the raw bytes the radio received, which
    // shows where the exchange stopped.
    QVERIFY2(f.read(),
             qPrintable(f.texts().join(QLatin1Char('|')) + QString::fromLatin1(f.wire())));
    QVERIFY2(f.texts().isEmpty(), qPrintable(f.texts().join(QLatin1Char('|'))));
    QCOMPARE(f.ctx.source.currentStatus, QStringLiteral("Radio successfully read"));
    QCOMPARE(f.ctx.radio.calDBVersion, version);
    QCOMPARE(f.ctx.radio.serialNumber, QStringLiteral("10123456"));
    QCOMPARE(f.ctx.radio.band, band);
    // The product code carries the band. For band H it reads "KOV-H0410".
    QCOMPARE(f.observer.identity.productCode,
             QStringLiteral("KOV-") + band + QStringLiteral("0410"));
    QCOMPARE(f.observer.identity.model, QStringLiteral("P400"));
    QCOMPARE(f.observer.progress, f.observer.maximum);

    // Change one calibration value and program it.
    f.ctx.db.WriteFieldToAppsDB(QStringLiteral("TCXOFine"), QStringLiteral("99"));
    QVERIFY(f.program());
    QCOMPARE(f.texts(), QStringList{Programmed});
    f.recorder.clear();
    // The leading carriage return ends the previous command, so this matches only a write command
    // of record 2C, not the same text inside another line.
    QVERIFY(f.wire().contains("\rw2C00"));
    QVERIFY(f.host.calibrationMemory() != original);

    // The backup holds what the radio held before.
    const QStringList backups = QDir(f.user.filePath(QStringLiteral("backups")))
                                    .entryList({QStringLiteral("10123456-*.ocs")});
    QCOMPARE(backups.size(), 1);
    QFile backup(f.user.filePath(QStringLiteral("backups/") + backups.first()));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QString backed;
    // Only calibration record data is joined, in file order. The result must equal the memory
    // captured before programming, written as uppercase hex, so the backup is the radio's state
    // from before the run.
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
    // Checksum fields are skipped. Each field's name is on both sides of the comparison, so a
    // mismatch names the field.
    for (const auto& [name, value] : programmed)
        if (!name.endsWith(QLatin1String("Checksum")))
            QCOMPARE(name + QLatin1Char('=') + f.ctx.db.ReadFieldFromAppsDB(name),
                     name + QLatin1Char('=') + value);
}

// Three lengths of the radio's record zero, and the firmware text each one must give when read.
void TestRadioRun::recordZeroForms_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("firmware");
    QTest::newRow("48") << 48 << ",000";
    QTest::newRow("58") << 58 << "0310";
    QTest::newRow("66") << 66 << "03100000";
}

// With hardware version "0207", hwMinor must come out as 7 whatever the record zero length.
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
    // The first six digits of the identity line depend on the form: the 66-digit form gives
    // "000020", the others "00001C".
    QCOMPARE(lines.at(2).left(6), digits == 66 ? QByteArray("000020") : QByteArray("00001C"));
    // The identity line as stored in the temporary file must still pass RecordLine::verify;
    // trimmed() removes its carriage return first.
    QVERIFY(RecordLine::verify(QString::fromLatin1(lines.at(2)).trimmed()));
}

// With model code 12 the radio is read as tier 2: records 00, 40, 3D and 47 are read and neither
// 2A nor 2C is. Programming then writes record 47.
void TestRadioRun::trunkedRadioItemNumbers()
{
    SimConfig c;
    c.modelCode = QStringLiteral("12");
    RunFixture f(c);
    QVERIFY(f.read());
    QCOMPARE(f.ctx.radio.tier, 2);
    const QByteArray wire = f.wire();
    // Each read command is matched with its carriage return, so "r40" is not found merely as the
    // start of a longer command.
    QVERIFY(wire.contains("r00\r") && wire.contains("r40\r") && wire.contains("r3D\r") &&
            wire.contains("r47\r"));
    QVERIFY(!wire.contains("r2A") && !wire.contains("r2C"));
    QVERIFY(f.program());
    QVERIFY(f.wire().contains("\rw4700"));
}

void TestRadioRun::modelConfigurationError()
{
    // The simulator answers the programming-mode command with this error. The read fails at once,
    // sets the link's cancel flag, and never asks for record 00.
    RunFixture f(faulty(QStringLiteral("error:#:{X31}")));
    QVERIFY(!f.read());
    QVERIFY(f.ctx.link.cancel);
    QVERIFY(!f.wire().contains("r00"));
    QCOMPARE(f.texts(), QStringList{QStringLiteral("Model configuration error")});
    f.recorder.clear();
    // The same error comes again when programming, but programming goes on: its message is shown,
    // followed by the success message.
    QVERIFY(f.program());
    QCOMPARE(f.texts(), (QStringList{QStringLiteral("Model configuration error"), Programmed}));
}

void TestRadioRun::databaseChecksumErrorStillReads()
{
    // This error reply does not stop a read, and nothing is shown for it.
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
    // The band label and product code come from the radio's identity as shown to the observer.
    // Both the loaded calibration and the radio on the port take Z as their band.
    QCOMPARE(f.observer.identity.productCode, QStringLiteral("KOV-H041H"));
    QCOMPARE(f.observer.identity.band, QStringLiteral("HH 440-470 MHz"));
    // Loaded from the item file: band H with the half in the product code, worked with as
    // the radio itself is, as Z.
    QCOMPARE(f.ctx.radio.band, QStringLiteral("Z"));
    QCOMPARE(f.ctx.portRadio.band, QStringLiteral("Z"));
    QCOMPARE(f.ctx.db.ReadFieldFromAppsDB(QStringLiteral("txtRadioModel")),
             QStringLiteral("NR40H041H"));
}

void TestRadioRun::newerRadioIsRefusedBeforeAnyRecord()
{
    // A radio with version 0104 is refused by both program and read, with a single message and no
    // read of record 2C. The working data keeps its number of fields.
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

// The first fixture lives in its own block, so it and its simulated radio are destroyed before the
// second one starts.
void TestRadioRun::corruptLineAndWrongSum()
{
    {
        // A corrupt line from the radio is reported under the title "Radio reported error", yet
        // the read still succeeds and the status still says the radio was read.
        RunFixture f(faulty(QStringLiteral("badline:2")));
        QVERIFY(f.read());
        QCOMPARE(f.texts(), QStringList{QStringLiteral("Record corrupted")});
        QCOMPARE(f.recorder.messages.last().title, QStringLiteral("Radio reported error"));
        QCOMPARE(f.ctx.source.currentStatus, QStringLiteral("Radio successfully read"));
    }
    // A wrong checksum also leaves read() returning true. What marks the data as bad is the link's
    // calChecksumFailed flag, the status "Error in calibration data", and one message.
    RunFixture f(faulty(QStringLiteral("badsum")));
    QVERIFY(f.read());
    QCOMPARE(f.texts(),
             QStringList{QStringLiteral("Error - Calibration database checksum corrupt.")});
    QVERIFY(f.ctx.link.calChecksumFailed);
    QCOMPARE(f.ctx.source.currentStatus, QStringLiteral("Error in calibration data"));
}

void TestRadioRun::interruptedReadChangesNothing_data()
{
    // One row lets the stalled read run into its time-out; the other cancels it first.
    QTest::addColumn<bool>("cancel");
    QTest::newRow("link lost") << false;
    QTest::newRow("cancelled") << true;
}

void TestRadioRun::interruptedReadChangesNothing()
{
    QFETCH(bool, cancel);
    // The simulator stops answering partway through the read. Everything the read could change is
    // captured first, so the test can show that none of it changed.
    RunFixture f(faulty(QStringLiteral("stall:6")));
    const auto before = f.ctx.db.allFields();
    const RadioIdentity radioBefore = f.ctx.radio;
    const QString statusBefore = f.ctx.source.currentStatus;
    if (cancel)
        QTimer::singleShot(300, &f.link, &SerialLink::requestCancel);
    QVERIFY(!f.read());
    QVERIFY(f.ctx.link.cancel);
    QCOMPARE(f.ctx.db.allFields(), before);
    // An interrupted read leaves no temporary data file behind.
    QVERIFY(!QFile::exists(f.ctx.paths.tempDataFile()));
    QCOMPARE(f.texts().size(), cancel ? 0 : 1); // the time-out's message
    // The identity of the loaded calibration is the one it had; the radio on the port is
    // known as what it is.
    QCOMPARE(f.ctx.radio.serialNumber, radioBefore.serialNumber);
    QCOMPARE(f.ctx.radio.identCode, radioBefore.identCode);
    QCOMPARE(f.ctx.radio.calDBVersion, radioBefore.calDBVersion);
    QCOMPARE(f.ctx.source.currentStatus, statusBefore);
    // The radio on the port is still known by its serial number, even though the loaded
    // calibration kept its old identity.
    QCOMPARE(f.ctx.portRadio.serialNumber, QStringLiteral("10123456"));
}

void TestRadioRun::verificationCatchesARadioThatDidNotStore()
{
    // The simulated radio accepts the writes but does not keep them, so only the read-back after
    // writing can notice.
    RunFixture f(faulty(QStringLiteral("forget")));
    QVERIFY(f.read());
    f.ctx.db.WriteFieldToAppsDB(QStringLiteral("TCXOFine"), QStringLiteral("99"));
    QVERIFY(!f.program());
    QCOMPARE(f.texts().size(), 1);
    QVERIFY2(f.texts().first().startsWith(
                 QLatin1String("The calibration read back from the radio differs")),
             qPrintable(f.texts().first()));
    // The single message names the backups folder, so the technician can find the radio's earlier
    // calibration.
    QVERIFY(f.texts().first().contains(f.user.filePath(QStringLiteral("backups"))));
}

void TestRadioRun::answeringNoChangesNothing()
{
    RunFixture f;
    // Two No answers are queued. The read question takes the first and the program question the
    // second, so neither run starts and nothing is sent.
    f.recorder.answerWith(Msg::No);
    f.recorder.answerWith(Msg::No);
    QVERIFY(!f.read());
    QVERIFY(!f.program());
    QVERIFY(f.wire().isEmpty());
    // recorder.texts() includes the questions themselves, unlike f.texts(), so the two prompts can
    // be checked in the order they were asked.
    QCOMPARE(
        f.recorder.texts(),
        (QStringList{QStringLiteral(
                         "Reading a radio will erase existing data in this application. Continue?"),
                     QStringLiteral(
                         "Programming a radio will erase existing data in the radio. Continue?")}));
}

// Units are MHz times 800, rounded, stored as a three-byte value spread over the M1, M2 and M3
// fields of each slot. For example, 150.0125 gives 120010 and 160.00125 gives 128001. The fifth
// frequency is 0.
void TestRadioRun::calibrationFrequencies()
{
    RunFixture f;
    BandData b = f.ctx.bands.band(QStringLiteral("B"));
    b.txFreq = {150.0125, 150.0, 160.00125, 170.000625, 0};
    f.ctx.bands.setBand(QStringLiteral("B"), b);
    f.ctx.radio.band = QStringLiteral("B");
    // Only band B is set up above, and only band B is stored; the checks read back the first four
    // slots.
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
    // The link must be initialised and in programming mode before WriteItems sends anything.
    QVERIFY(f.link.InitComms());
    QVERIFY(QCoro::waitFor(f.link.PutIntoProgMode()));
    QVERIFY(QCoro::waitFor(run.WriteItems(lines)));
    // The last command on the wire is the data line with a 'w' in front.
    QVERIFY(f.wire().endsWith("w2C0001AA55\r"));
    // A line that starts with 'f' is handed back without the 'f'.
    QCOMPARE(RadioRun::CheckForNewRecordFormat(QStringLiteral("f2C0001AA55")),
             QStringLiteral("2C0001AA55"));
    // These two calls pin the values productCodeDigit returns for 13 and 14.
    QCOMPARE(RadioRun::productCodeDigit(13), 5);
    QCOMPARE(RadioRun::productCodeDigit(14), 0);
}

void TestRadioRun::faultAtEveryStep_data()
{
    // operation holds the RadioRun operation as an int. success is what read() or program() must
    // return.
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
    // The silent, garbled, dropped and stalled rows all end in the same "not responding" message;
    // the drop and stall counts set where in the exchange the simulator gives up.
    QTest::newRow("read, silent") << read << "silent" << false << QStringList{noAnswer};
    QTest::newRow("read, garbled") << read << "garbled" << false << QStringList{noAnswer};
    QTest::newRow("read, drop after record zero")
        << read << "drop:1" << false << QStringList{noAnswer};
    QTest::newRow("read, drop before the calibration")
        << read << "drop:3" << false << QStringList{noAnswer};
    QTest::newRow("read, stall in the calibration")
        << read << "stall:4" << false << QStringList{noAnswer};
    // The same error code gets the same message whether it answers the programming-mode command or
    // the attention handshake.
    QTest::newRow("read, error entering programming mode")
        << read << "error:#:{X37}" << false << QStringList{battery};
    QTest::newRow("read, error to the attention handshake")
        << read << "error:^:{X37}" << false << QStringList{battery};
    // These two faults are reported, but the read still counts as successful.
    QTest::newRow("read, bad line")
        << read << "badline:2" << true << QStringList{QStringLiteral("Record corrupted")};
    QTest::newRow("read, bad sum")
        << read << "badsum" << true
        << QStringList{QStringLiteral("Error - Calibration database checksum corrupt.")};
    QTest::newRow("program, silent") << program << "silent" << false << QStringList{noAnswer};
    QTest::newRow("program, error entering programming mode")
        << program << "error:#:{X38}" << false << QStringList{QStringLiteral("Battery flat")};
    // A program run cut off while writing shows two messages: first the link's own, then the note
    // that the radio may hold part of the calibration, naming the backup.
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

// Runs one fault row and checks the shown messages in order. A failed run must also leave the
// working data, or the radio's memory, as it was.
void TestRadioRun::faultAtEveryStep()
{
    QFETCH(int, operation);
    QFETCH(QString, fault);
    QFETCH(bool, success);
    QFETCH(QStringList, messages);
    // "portlost:N" becomes "drop:N" for the simulator. The lead is then pulled once one line more
    // than N has gone by; for other faults the count passed is 0.
    const bool portLost = fault.startsWith(QLatin1String("portlost:"));
    const int lines = portLost ? fault.section(QLatin1Char(':'), 1).toInt() : 0;
    RunFixture f(faulty(portLost ? QStringLiteral("drop:%1").arg(lines) : fault));
    // The object bounds the lead-pulling setup to this test's scope.
    QObject context;
    pullTheLeadAfter(f.host, portLost ? lines + 1 : 0, &context);
    const auto before = f.ctx.db.allFields();
    const RadioIdentity radioBefore = f.ctx.radio;
    const QString statusBefore = f.ctx.source.currentStatus;
    // Memory is not captured for port-lost rows, since they skip the memory comparison below.
    const QByteArray memoryBefore = portLost ? QByteArray() : f.host.calibrationMemory();
    const bool ok = operation == RadioRun::Read ? f.read() : f.program();
    QCOMPARE(ok, success);
    const QStringList shown = f.texts();
    // A successful program would add the success message to the row's list, so the count allows
    // one more in that case.
    QCOMPARE(shown.size(), messages.size() + (ok && operation == RadioRun::Program ? 1 : 0));
    for (qsizetype i = 0; i < messages.size(); ++i) {
        // For example, "Communication port : %1 is not responding…" gets the simulator's device
        // path in place of %1.
        QString expected = messages[i].contains(QLatin1String("%1"))
                               ? messages[i].arg(f.host.devicePath())
                               : messages[i];
        // A trailing ellipsis is removed and the rest is compared as a prefix, because the end of
        // such a message names a file whose path depends on the run.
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
    // 50 ms into the handshake, with a radio that never answers, a cancel is requested.
    QTimer::singleShot(50, &f.link, &SerialLink::requestCancel);
    QVERIFY(!f.read());
    // Ended by the cancel, not by the watchdog: no "not responding" message.
    QVERIFY2(f.texts().isEmpty(), qPrintable(f.texts().join(QLatin1Char('|'))));
    // Nothing but the single '^' attention byte reached the radio before the cancel ended the run.
    QCOMPARE(f.wire(), QByteArray("^"));
}

void TestRadioRun::firmwareTextWithAComma()
{
    // The identity line keeps the firmware field whole, so its length byte is right and
    // the calibration version after it is read where it stands.
    SimConfig c;
    // The firmware text contains a comma, and version 0102 follows it in the identity record.
    c.firmwareVersion = QStringLiteral("03,1");
    c.calDBVersion = QStringLiteral("0102");
    RunFixture f(c);
    QVERIFY(f.read());
    QFile temp(f.ctx.paths.tempDataFile());
    QVERIFY(temp.open(QIODevice::ReadOnly));
    const QString identity = QString::fromLatin1(temp.readAll().split('\n').at(2)).trimmed();
    QVERIFY(RecordLine::verify(identity));
    // The identity record's data is 28 bytes, that is 56 hex digits, as with a firmware text that
    // has no comma.
    QCOMPARE(RecordLine::parse(identity)->data.size(), 2 * 28);
    QCOMPARE(f.ctx.radio.calDBVersion, QStringLiteral("0102"));
    QCOMPARE(f.ctx.radio.firmwareVersion, QStringLiteral("03,1"));
}

void TestRadioRun::oldBinaryFileGetsTheRadiosBand()
{
    // An old binary image carries no band: the calibration frequencies come from the band
    // of the radio being programmed, never zero.
    RunFixture g(version(QStringLiteral("0100")));
    // Loading the old image leaves the radio's band empty, because the image carries none.
    QVERIFY(g.ctx.calibrationFiles().MapDataFromFile(writeOldImage(g.user)));
    QVERIFY(g.ctx.radio.band.isEmpty());
    QVERIFY(g.program());
    const QByteArray memory = g.host.calibrationMemory();
    const BandData& h = g.ctx.bands.band(QStringLiteral("H"));
    for (int i = 0; i < 4; ++i) {
        // Each expected value is band H's transmit frequency times 800, rounded. It is compared
        // with three bytes of memory read high byte first; slot i starts at byte 3 × i.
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
    // Both the loaded calibration's band and band H's data are cleared, so no band is left to take
    // the frequencies from.
    f.ctx.radio.band.clear();
    f.ctx.bands.setBand(QStringLiteral("H"), BandData{}); // and nothing known of the radio's
    QVERIFY(!f.program());
    QCOMPARE(f.texts(), QStringList{QStringLiteral(
                            "The band of the calibration is not known, so its calibration "
                            "frequencies cannot be set. The radio has not been programmed.")});
    // The refusal comes before any write command reaches the radio.
    QVERIFY(!f.wire().contains("\rw"));
}

void TestRadioRun::calibrationThatCannotBeSaved_data()
{
    // "unreadable" makes the simulator fail the backup read; "unwritable" leaves no place on disk
    // to save the backup.
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("policy");
    // 0 means no answer is queued for the question about programming without a backup.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("programmed");
    const int ask = int(Policy::Ask);
    const int refuse = int(Policy::Refuse);
    const int proceed = int(Policy::Proceed);
    // Each cause gets four rows, eight in all: asked and answered No, asked and answered Yes,
    // refused outright, and allowed to go on.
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
    f.withoutBackup = Policy(policy);
    // The answers are taken in the order the program shows them: the program question, then the
    // reason the calibration could not be saved, then, when asked, the question about going on
    // without a backup.
    f.recorder.answerWith(Msg::Yes); // "Programming a radio will erase ..."
    f.recorder.answerWith(Msg::OK);  // why the calibration could not be saved
    if (answer)
        f.recorder.answerWith(answer);
    QCOMPARE(f.program(), programmed);
    // A write command on the wire, the success message and the return value must all agree.
    QCOMPARE(f.wire().contains("\rw"), programmed);
    QCOMPARE(f.texts().contains(Programmed), programmed);
}

void TestRadioRun::onlyACalibrationForThisRadioIsProgrammed_data()
{
    QTest::addColumn<SimConfig>("radio");
    // "default" keeps the data the fixture starts with, "read" reads the radio first, and "image"
    // loads the old binary image.
    QTest::addColumn<QString>("data");   // "default", "read" (the radio's own) or "image"
    QTest::addColumn<QString>("serial"); // the calibration's serial number, when changed
    QTest::addColumn<QString>("band");   // the calibration's band, when changed
    QTest::addColumn<int>("otherRadio");
    QTest::addColumn<int>("answer"); // to the question about another radio's calibration
    QTest::addColumn<bool>("programmed");
    QTest::addColumn<QStringList>("messages");
    const int ask = int(Policy::Ask);
    const int refuse = int(Policy::Refuse);
    const int proceed = int(Policy::Proceed);
    // b is a band B radio. w is the same radio on hardware 010D, which bandWRadioKeepsItsOwnRules
    // shows is read as band W.
    SimConfig b;
    b.band = QStringLiteral("B");
    SimConfig w = b;
    w.hardwareVersion = QStringLiteral("010D");
    const QString notProgrammed = QStringLiteral(" The radio has not been programmed.");
    const QString other = QStringLiteral(
        "This calibration was made for the radio 10000042; the radio on the port is 10123456.");
    const QString otherQuestion = other + " Program it with the other radio's calibration?";

    // The default calibration is band H, so a band B radio refuses it with the two bands and their
    // ranges.
    QTest::newRow("band H calibration, band B radio")
        << b << "default"
        << ""
        << "" << ask << 0 << false
        << QStringList{"This calibration is for a band H radio (H 400-470 MHz); the radio is "
                       "band B (B 136-174 MHz)." +
                       notProgrammed};
    // The calibration's band is set to B, yet the W radio still refuses it; its message names the
    // radio as band W.
    QTest::newRow("band B calibration, band B radio on special hardware (W)")
        << w << "default"
        << ""
        << "B" << ask << 0 << false
        << QStringList{"This calibration is for a band B radio (B 136-174 MHz); the radio is "
                       "band W (B 136-174 MHz)." +
                       notProgrammed};
    QTest::newRow("version 0103 calibration, version 0100 radio")
        << version(QStringLiteral("0100")) << "default"
        << ""
        << "" << ask << 0 << false
        << QStringList{"This calibration is for calibration database version 0103; the radio "
                       "has version 0100." +
                       notProgrammed};
    QTest::newRow("old binary image (0100), version 0103 radio")
        << SimConfig{} << "image"
        << ""
        << "" << ask << 0 << false
        << QStringList{"This calibration is for calibration database version 0100; the radio "
                       "has version 0103." +
                       notProgrammed};
    // The rows from here read the radio's own calibration and then change only its serial number,
    // so the calibration belongs to another radio.
    QTest::newRow("another radio's, asked, no")
        << SimConfig{} << "read"
        << "10000042"
        << "" << ask << int(Msg::No) << false << QStringList{otherQuestion};
    QTest::newRow("another radio's, asked, yes")
        << SimConfig{} << "read"
        << "10000042"
        << "" << ask << int(Msg::Yes) << true << QStringList{otherQuestion, Programmed};
    QTest::newRow("another radio's, refused")
        << SimConfig{} << "read"
        << "10000042"
        << "" << refuse << 0 << false << QStringList{other + notProgrammed};
    QTest::newRow("another radio's, allowed")
        << SimConfig{} << "read"
        << "10000042"
        << "" << proceed << 0 << true << QStringList{Programmed};
    // Default data belongs to no radio: not another radio's.
    QTest::newRow("default data, refused if another radio's")
        << SimConfig{} << "default"
        << ""
        << "" << refuse << 0 << true << QStringList{Programmed};
    // A calibration read from this very W radio goes back in, even with the other-radio policy set
    // to Refuse.
    QTest::newRow("its own calibration") << w << "read"
                                         << ""
                                         << "" << refuse << 0 << true << QStringList{Programmed};
}

void TestRadioRun::onlyACalibrationForThisRadioIsProgrammed()
{
    // A calibration goes into a radio only when it was made for a radio of its band and
    // calibration database version; another radio's is asked about or refused.  A refusal
    // comes before anything is read or written.
    QFETCH(SimConfig, radio);
    // Fetched values are applied in order: load the data, override its serial number and band
    // where given, then clear the recorder. Only messages from the program run are compared.
    QFETCH(QString, data);
    QFETCH(QString, serial);
    QFETCH(QString, band);
    QFETCH(int, otherRadio);
    QFETCH(int, answer);
    QFETCH(bool, programmed);
    QFETCH(QStringList, messages);
    RunFixture f(radio);
    if (data == QLatin1String("read"))
        QVERIFY(f.read());
    else if (data == QLatin1String("image"))
        QVERIFY(f.ctx.calibrationFiles().MapDataFromFile(writeOldImage(f.user)));
    if (!serial.isEmpty())
        f.ctx.radio.serialNumber = serial;
    if (!band.isEmpty())
        f.ctx.radio.band = band;
    f.recorder.clear();
    // The wire size and memory are noted after any read, so the checks cover only the program run.
    const qsizetype wireBefore = f.wire().size();
    const QByteArray memoryBefore = f.host.calibrationMemory();
    f.otherRadio = Policy(otherRadio);
    f.recorder.answerWith(Msg::Yes); // "Programing a radio will erase ..."
    // A nonzero answer is queued after the program question's Yes, for the question about another
    // radio's calibration.
    if (answer)
        f.recorder.answerWith(answer);
    QCOMPARE(f.program(), programmed);
    QCOMPARE(f.texts(), messages);
    // Only the bytes sent during the program run are examined.
    const QByteArray wire = f.wire().mid(wireBefore);
    QCOMPARE(wire.contains("\rw"), programmed);
    if (!programmed) {
        // A refused run leaves the memory unchanged and writes no backup file, since the backup
        // would first need a read of record 2C.
        QVERIFY(!wire.contains("r2C")); // not even the backup was read
        QCOMPARE(f.host.calibrationMemory(), memoryBefore);
        QVERIFY(QDir(f.ctx.backupDir()).entryList(QDir::Files).isEmpty());
    }
}

void TestRadioRun::oldBinaryImageGoesOutAsTheRadiosOwn_data()
{
    QTest::addColumn<QString>("modelCode");
    QTest::addColumn<QByteArray>("record");
    // A conventional radio takes the calibration under record 2C, a trunked one under record 47.
    QTest::newRow("conventional radio") << "41" << QByteArray("2C");
    QTest::newRow("trunked radio") << "12" << QByteArray("47");
}

void TestRadioRun::oldBinaryImageGoesOutAsTheRadiosOwn()
{
    // An old binary image has no identity and no record number of its own: it goes out
    // under the radio's record number, and item 0 is the radio's own identity, never a
    // record of zeros.
    QFETCH(QString, modelCode);
    QFETCH(QByteArray, record);
    // The radio runs version 0100, the same version as the image, so the image is accepted.
    SimConfig c = version(QStringLiteral("0100"));
    c.modelCode = modelCode;
    RunFixture f(c);
    QVERIFY(f.ctx.calibrationFiles().MapDataFromFile(writeOldImage(f.user)));
    QVERIFY(f.program());
    const QStringList written = writtenLines(f.wire());
    // One identity line, then five calibration lines.
    QCOMPARE(written.size(), 1 + 5);
    // Every calibration line starts with the radio's record number.
    for (qsizetype i = 1; i < written.size(); ++i)
        QVERIFY2(written[i].startsWith(QString::fromLatin1(record)), qPrintable(written[i]));
    // The identity line is the one the radio gave, as its backup keeps it.
    const QStringList backups = QDir(f.ctx.backupDir()).entryList(QDir::Files);
    QCOMPARE(backups.size(), 1);
    QFile backup(QDir(f.ctx.backupDir()).filePath(backups.first()));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    const QByteArray text = backup.readAll();
    // The backup's lines end in CR LF. The identity line is taken as the 64 characters after the
    // CR LF that comes before the first line starting "0000".
    const QString identity = QString::fromLatin1(text.mid(text.indexOf("\r\n0000") + 2, 64));
    QCOMPARE(written.first(), identity);
    QVERIFY(written.first().startsWith(QLatin1String("00001C4E5234")));
}

void TestRadioRun::bandWRadioKeepsItsOwnRules_data()
{
    QTest::addColumn<QString>("hardware");
    QTest::addColumn<QString>("band");
    // The expected byte values follow from the 100 and 30 written below: band B gets 105 and 30, W
    // gets 100 and 0.
    QTest::addColumn<int>("tuningByte"); // C_TestFreq0 = 100
    QTest::addColumn<int>("offsetByte"); // C_TxFrequency25Offset = 30
    QTest::newRow("band B") << "0104"
                            << "B" << 105 << 30;
    QTest::newRow("band B on special hardware: W") << "010D"
                                                   << "W" << 100 << 0;
}

void TestRadioRun::bandWRadioKeepsItsOwnRules()
{
    // A W radio read, calibrated and programmed is worked with as W all the way: its tuning
    // constants go into their bytes as they are and its 2.5 kHz bytes stay 0, as its
    // firmware expects; a band B radio's get the +5 and the offsets.
    QFETCH(QString, hardware);
    QFETCH(QString, band);
    SimConfig c;
    c.band = QStringLiteral("B");
    c.hardwareVersion = hardware;
    RunFixture f(c);
    QVERIFY(f.read());
    QTEST(f.ctx.radio.band, "band");
    QTEST(f.ctx.portRadio.band, "band");
    // Both radios give 'B' at position 4 of their identity code, even though one of them is then
    // worked with as W.
    QCOMPARE(f.ctx.radio.identCode.at(4), QLatin1Char('B'));
    f.ctx.db.WriteFieldToAppsDB(QStringLiteral("C_TestFreq0"), QStringLiteral("100"));
    f.ctx.db.WriteFieldToAppsDB(QStringLiteral("C_TxFrequency25Offset"), QStringLiteral("30"));
    QVERIFY(f.program());
    const QByteArray memory = f.host.calibrationMemory();
    // The bytes at these two offsets of calibration memory are compared with the row's expected
    // values.
    QTEST(int(quint8(memory[62])), "tuningByte");
    QTEST(int(quint8(memory[83])), "offsetByte");
    // Read back, the calibration is the one programmed.
    QVERIFY(f.read());
    QCOMPARE(f.ctx.db.ReadFieldFromAppsDB(QStringLiteral("C_TestFreq0")), QStringLiteral("100"));
}

void TestRadioRun::backupPutsTheRadioBack_data()
{
    // Three radios whose band, as worked with, differs from the band their configuration names.
    QTest::addColumn<SimConfig>("radio");
    SimConfig z;
    z.variant = QStringLiteral("H");
    // Variant H on the default config; highHalfOfBandH shows such a radio is loaded as Z.
    QTest::newRow("high half of band H (Z)") << z;
    SimConfig w;
    w.band = QStringLiteral("B");
    w.hardwareVersion = QStringLiteral("010D");
    QTest::newRow("band B on special hardware (W)") << w;
    SimConfig trunked = version(QStringLiteral("0101"));
    trunked.band = QStringLiteral("B");
    trunked.modelCode = QStringLiteral("12");
    QTest::newRow("trunked band B, version 0101") << trunked;
}

// First, a read and a program give a radio calibrated by this program, and one backup.
void TestRadioRun::backupPutsTheRadioBack()
{
    // What an unfinished run's note tells the technician to do: open the backup, then
    // program it.  The backup is a calibration of this very radio, so it goes in, and the
    // radio holds what it held before.
    QFETCH(SimConfig, radio);
    RunFixture f(radio);
    // A radio that this program has calibrated (its calibration frequencies those of its
    // band).
    QVERIFY(f.read());
    QVERIFY(f.program());
    const QByteArray calibrated = f.host.calibrationMemory();
    const QStringList earlier = QDir(f.ctx.backupDir()).entryList(QDir::Files);
    QCOMPARE(earlier.size(), 1);

    // A second program with TCXOFine changed alters the memory and leaves a second backup that
    // holds the calibrated memory.
    QVERIFY(f.read());
    f.ctx.db.WriteFieldToAppsDB(QStringLiteral("TCXOFine"), QStringLiteral("99"));
    QVERIFY(f.program());
    QVERIFY(f.host.calibrationMemory() != calibrated);
    QStringList backups = QDir(f.ctx.backupDir()).entryList(QDir::Files);
    QCOMPARE(backups.size(), 2); // the first is kept, even within the same second
    // Only the new backup is left in the list. Its name is the serial number, an eight-digit and a
    // six-digit group, and an optional "-2" that keeps two backups made within the same second
    // apart.
    backups.removeAll(earlier.first());
    QVERIFY(QRegularExpression(QStringLiteral("^10123456-\\d{8}-\\d{6}(-2)?\\.ocs$"))
                .match(backups.first())
                .hasMatch());

    f.recorder.clear();
    // Loading the new backup gives the radio the band this config programs under. Programming it
    // then restores the calibrated memory exactly, with only the success message shown.
    QVERIFY(f.ctx.calibrationFiles().MapDataFromFile(
        QDir(f.ctx.backupDir()).filePath(backups.first())));
    QCOMPARE(f.ctx.radio.band, radio.programBand());
    QVERIFY(f.program());
    QCOMPARE(f.texts(), QStringList{Programmed});
    QCOMPARE(f.host.calibrationMemory(), calibrated);
}

void TestRadioRun::programRunIsRememberedUntilItEnds()
{
    // While the records go out the run is noted, and a look for unfinished runs passes it
    // over (it is in progress); once it has ended, whether it worked or failed and said so,
    // the note is gone.
    for (const char* fault : {"", "drop:6"}) {
        RunFixture f(*fault ? faulty(QLatin1String(fault)) : SimConfig{});
        const QDir notes(UnfinishedProgramRun::folderFor(f.ctx.backupDir()));
        QStringList duringTheRun;
        int leftBehindDuringTheRun = -1;
        // At the "Writing Items..." status the notes folder is listed and leftBehind is counted.
        // The counter starts at -1, so a hook that never fires fails the comparison.
        f.observer.onStatus = [&](const QString& status) {
            if (status == QLatin1String("Writing Items...")) {
                duringTheRun = notes.entryList(QDir::Files);
                leftBehindDuringTheRun = int(UnfinishedProgramRun::leftBehind(notes.path()).size());
            }
        };
        QCOMPARE(f.program(), !*fault);
        // While writing, the folder holds the note for this radio's serial number and its lock
        // file, and leftBehind counts 0 of them.
        QCOMPARE(duringTheRun, (QStringList{QStringLiteral("program-10123456.txt"),
                                            QStringLiteral("program-10123456.txt.lock")}));
        QCOMPARE(leftBehindDuringTheRun, 0);
        // After the run ends, the folder is empty whether the run succeeded or failed; the fault's
        // name is printed if it is not.
        QVERIFY2(notes.entryList(QDir::Files).isEmpty(), fault);
        if (*fault)
            QVERIFY(f.texts().last().startsWith(QLatin1String("Programming did not finish")));
    }
}

void TestRadioRun::interruptedRunIsNamedOnce()
{
    // A program that ends in the middle of a run (killed, crashed, the power gone) leaves
    // the note behind; the next start names it once, with the backup to put back.
    RunFixture f;
    // Both notes are written in the same folder the program uses for runs, next to the backups.
    const QString folder = UnfinishedProgramRun::folderFor(f.ctx.backupDir());
    const QString backup = QDir(f.ctx.backupDir()).filePath(QStringLiteral("10123456-x.ocs"));
    {
        // Two runs begin in one block, one with a backup path and one with none. Both objects are
        // destroyed without finishing, which leaves both notes behind.
        UnfinishedProgramRun run(folder);
        QVERIFY(run.begin({QStringLiteral("10123456"), backup, QStringLiteral("/dev/ttyUSB0"),
                           QDateTime(QDate(2026, 5, 4), QTime(9, 30)), QString()}));
        UnfinishedProgramRun other(folder);
        QVERIFY(other.begin({QStringLiteral("10000077"), QString(), QStringLiteral("/dev/ttyUSB1"),
                             QDateTime(QDate(2026, 5, 4), QTime(9, 31)), QString()}));
        // Gone without finishing, as a killed program goes.
    }
    // The start times are formatted with the current locale's short format, as the report shows
    // them.
    const QString when =
        QLocale().toString(QDateTime(QDate(2026, 5, 4), QTime(9, 30)), QLocale::ShortFormat);
    const QString when2 =
        QLocale().toString(QDateTime(QDate(2026, 5, 4), QTime(9, 31)), QLocale::ShortFormat);
    RadioOperations(f.ctx, f.link).reportUnfinishedProgramRuns(RadioOperations::Face::Desktop);
    // Each unfinished run is named in its own message. The radio with no saved calibration is told
    // to program its own calibration again; the other is told where its backup is and how to put
    // it back.
    QCOMPARE(f.recorder.texts(),
             (QStringList{QStringLiteral("Programming the radio 10000077 (started %1) did not "
                                         "finish: the radio may hold part of a calibration. Its "
                                         "calibration from before was not saved. Program it again "
                                         "with its own calibration.")
                              .arg(when2),
                          QStringLiteral("Programming the radio 10123456 (started %1) did not "
                                         "finish: the radio may hold part of a calibration. Its "
                                         "calibration from before is saved in %2. To put it back, "
                                         "open that file, then Radio > Program.")
                              .arg(when, backup)}));
    f.recorder.clear();
    // A second report finds nothing, so each note is named only once.
    RadioOperations(f.ctx, f.link).reportUnfinishedProgramRuns(RadioOperations::Face::Desktop);
    QVERIFY(f.recorder.texts().isEmpty());
}

QTEST_GUILESS_MAIN(TestRadioRun)
#include "tst_radiorun.moc"
