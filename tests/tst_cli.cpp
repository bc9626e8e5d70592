// The kovcal and kovsim programs together, as production scripts use them; and the desktop
// program started as a technician starts it.

#include "data/RecordLines.h"
#include "link/TestCommandCatalogue.h"

#include "freeports.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
// Returns the whole file as UTF-8 text, comment lines and record lines alike. A file that cannot
// be opened gives an empty string, so a startsWith check on the result fails instead of the test
// stopping.
QString ReadCommentsFromFileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

// Each test starts the programs as child processes and judges them only by exit status, standard
// output, standard error and the files they leave. All tests share one temporary folder, so
// traces, backups and settings from earlier tests can still be there when a later test runs.
class TestCli : public QObject {
    Q_OBJECT
private slots:
    void identifyPrintsTheIdentity();
    // QtTest calls each _data slot before the slot of the same name and runs that slot once per
    // row, with the row's columns read by QFETCH or compared by QTEST.
    void sendPrintsTheDecodedReply_data();
    void sendPrintsTheDecodedReply();
    void silentRadioFails();
    void describeListsTheCatalogue_data();
    void describeListsTheCatalogue();
    void badUsage();
    void editThenDump();
    void editAndNewWriteOnlyWhatLoadsBack_data();
    void editAndNewWriteOnlyWhatLoadsBack();
    void readEditProgramRead();
    void exitStatusTellsTheTruth();
    void programRefusesBeforeWriting_data();
    void programRefusesBeforeWriting();
    void signalRemovesThePrivateCopy();
    void faultsEndWithStatusOne_data();
    void faultsEndWithStatusOne();
    void desktopProgramComesUp_data();
    void desktopProgramComesUp();
    void programOnlyTheRadiosOwnCalibration();
    void wrongSumAloneLoadsOnlyWithYes();
    void interruptedProgramRunIsNamedOnce();
    void inputsAreRefusedWithTheReason_data();
    void inputsAreRefusedWithTheReason();
    void wrongDatabaseKey_data();
    void wrongDatabaseKey();
    void killedRunLeavesNothingAfterTheNextStart_data();
    void killedRunLeavesNothingAfterTheNextStart();
    void liveRunKeepsItsFilesUntilKilled();
    void desktopProgramBadUsage_data();
    void desktopProgramBadUsage();
    void calibrateRunsAProcedure();
    void calibrateRefusesBeforeTheRadio_data();
    void calibrateRefusesBeforeTheRadio();
    void calibrateWithTheBench_data();
    void calibrateWithTheBench();

private:
    // What one finished run of the command-line program gave back. Standard output and standard
    // error are kept apart so tests can check each one on its own.
    struct Result {
        int exitCode;
        QString out;
        QString err;
    };
    // Starts the simulator on the link path in the shared folder and returns once the link exists.
    // Its output, the simulated bench and any faults come from the extra arguments.
    void startSim(const QStringList& args);
    Result kovcal(const QStringList& args);
    // Runs the command-line program to completion with the given environment, for tests that need
    // their own temporary folder or settings.
    Result kovcal(const QStringList& args, const QProcessEnvironment& env);
    // The system environment with the programs' data, settings and runtime files moved into the
    // test's folder.
    QProcessEnvironment environment() const;
    // The environment with a temporary folder of its own, emptied first.
    QProcessEnvironment withTemporaryFolder(const QString& folder) const;
    // Joins the folder named by KOVCAL_BIN_DIR with a program name. If the variable is unset, the
    // result is "/" followed by the name.
    QString bin(const char* name) const
    {
        return qEnvironmentVariable("KOVCAL_BIN_DIR") + QLatin1Char('/') + QLatin1String(name);
    }

    // Lives as long as the test object, so it spans every test function and data row. Files
    // written by one test are still there for the next, and names such as cut.ocs or out.ocs are
    // reused and overwritten.
    QTemporaryDir m_dir;
    // Holds at most one simulator. A test that needs a fresh radio calls cleanup() itself before
    // calling startSim again.
    QProcess m_sim;
    // Set by startSim. cleanup() checks that this path is gone once the simulator has stopped.
    QString m_port;
private slots:
    // QtTest calls this after every test function and after every data row. It also runs when no
    // simulator was started; stopping a QProcess that is not running does nothing.
    void cleanup();
};

// The link always has the same name inside the shared folder, so the previous simulator must have
// removed it before this call. A failing QVERIFY here returns only from this helper; the failure
// is still recorded against the running test.
void TestCli::startSim(const QStringList& args)
{
    // Every simulator in this object is reached through this one path, which tests pass as --port.
    m_port = m_dir.filePath(QStringLiteral("radio"));
    m_sim.start(bin("kovsim"), QStringList{QStringLiteral("--link"), m_port} + args);
    QVERIFY(m_sim.waitForStarted());
    // The first output of the simulator is taken as the sign that the link is ready. Only after it
    // is the file's existence checked.
    QVERIFY(m_sim.waitForReadyRead(5000)); // the pseudo-terminal's name once it is ready
    QVERIFY(QFileInfo::exists(m_port));
}

void TestCli::cleanup()
{
    // terminate() sends SIGTERM, which gives the simulator the chance to remove its link. The wait
    // is limited to five seconds.
    m_sim.terminate();
    m_sim.waitForFinished(5000);
    QVERIFY(!QFileInfo::exists(m_port)); // kovsim removes its link when stopped
}

// The programs' settings, data and instance lock in the test's own folder.
QProcessEnvironment TestCli::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Data files land under the test's data folder. This is why trace, backup and run folders in
    // the tests are built from "data/" joined with the programs' own subfolder.
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    // The runtime folder is the test's folder itself, so anything the programs keep there is also
    // removed when the test object ends.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    return env;
}

// The folder is removed and made again before use. Any entry found in it after a run therefore
// comes from that run alone, which is what entries(tmp) checks rely on.
QProcessEnvironment TestCli::withTemporaryFolder(const QString& folder) const
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QProcessEnvironment env = environment();
    // Temporary files of the child go into this folder, so tests can watch what a run leaves
    // behind.
    env.insert(QStringLiteral("TMPDIR"), folder);
    return env;
}

TestCli::Result TestCli::kovcal(const QStringList& args)
{
    // The usual case: settings and data in the test's own folder, temporary files wherever the
    // system puts them.
    return kovcal(args, environment());
}

// Waits at most 30 seconds. A run that hangs ends the whole test binary through qFatal, rather
// than leaving a child process waiting behind later tests.
TestCli::Result TestCli::kovcal(const QStringList& args, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(bin("kovcal"), args);
    // Both output channels are read only after the process has finished, so whatever the child
    // printed stays in QProcess's buffers until then.
    if (!p.waitForFinished(30000))
        qFatal("kovcal did not finish");
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The simulator is given a band, versions and a serial number in hex; the expected output shows
// how each comes back from the identify command. Every field is printed as "Name: value" on a line
// of its own, in a fixed order.
void TestCli::identifyPrintsTheIdentity()
{
    startSim({QStringLiteral("--band"), QStringLiteral("I"), QStringLiteral("--hw-version"),
              QStringLiteral("0104"), QStringLiteral("--serial"), QStringLiteral("FFFFFF"),
              QStringLiteral("--narrow"), QStringLiteral("--caldb"), QStringLiteral("0102"),
              QStringLiteral("--firmware"), QStringLiteral("0299")});
    // Standard error must be completely empty for a successful identify, not just free of errors.
    const Result r = kovcal({QStringLiteral("identify"), QStringLiteral("--port"), m_port});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("RadioBand: X\n"
                                   "BandDescription: I 450-530 MHz\n"
                                   "HardwareBandwidth: 2\n"
                                   "RadioHardwareVersion: 0104\n"
                                   "RadioSerialNumber: 26777215\n"
                                   "CalDBVersion: 0102\n"
                                   "RadioFirmwareVersion: 0299\n"));
    // Every byte of the run is in the serial trace.
    const QDir traces(m_dir.filePath(QStringLiteral("data/Mervan Electronics Ltd/KOV/traces")));
    // The count of one holds only if no earlier test in this object has written a serial trace
    // into the shared folder. This test is declared first, and QtTest runs the slots in the order
    // they are declared.
    QCOMPARE(traces.entryList({QStringLiteral("serial-*.log")}).size(), 1);
}

void TestCli::sendPrintsTheDecodedReply_data()
{
    // The sent line and any extra options together form the command line after "send --port PORT".
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    // Matched with contains. An empty string is contained in every string, so rows with an empty
    // value accept any standard error.
    QTest::addColumn<QString>("err"); // a part of stderr
    // Whether the line must appear in the serial trace. False means the program kept it from the
    // radio.
    QTest::addColumn<bool>("sent");
    QTest::newRow("acknowledged") << "113 50" << QStringList() << 0 << "- OK\n"
                                  << QString() << true;
    QTest::newRow("reading") << "46" << QStringList() << 0 << "225\n" << QString() << true;
    // An error reply is the radio refusing: said, and a failure.
    QTest::newRow("unknown") << "999" << QStringList() << 1 << "{C01} Invalid command code\n"
                             << "The radio refused the test command 999: {C01} Invalid command code"
                             << true;
    // 300 is outside the byte range the catalogue gives for 113 (0-255), so the simulated radio
    // answers with a parameter error and the program exits 1.
    QTest::newRow("bad parameter")
        << "113 300" << QStringList() << 1 << "{C02} Invalid command parameter\n"
        << "The radio refused the test command 113 300: {C02} Invalid command parameter" << true;
    // What the console asks about first goes only with --yes.
    QTest::newRow("stop the clock, not asked")
        << "79" << QStringList() << 1 << QString() << "79 was not sent" << false;
    QTest::newRow("stop the clock, --yes")
        << "79" << QStringList{QStringLiteral("--yes")} << 0 << "- OK\n"
        << QString() << true;
}

// Each row starts a test-mode simulator, sends one line, and checks the exit status, standard
// output, part of standard error, and whether the line reached the port.
void TestCli::sendPrintsTheDecodedReply()
{
    QFETCH(QString, line);
    QFETCH(QStringList, options);
    QFETCH(QString, err);
    QFETCH(bool, sent);
    // A radio whose battery reading is 30 counts per volt: 225 at the bench's 7.5 V.
    startSim({QStringLiteral("--test-mode"), QStringLiteral("--character"),
              QStringLiteral("battery_counts_per_volt=30")});
    // Options go after the line, so "--yes" follows "79" on the command line.
    const Result r = kovcal(
        QStringList{QStringLiteral("send"), QStringLiteral("--port"), m_port, line} + options);
    QTEST(r.exitCode, "status");
    QTEST(r.out, "out");
    QVERIFY2(r.err.contains(err), qPrintable(r.err));
    // What reached the port is in the serial traces.
    QString traced;
    // All trace files are read and joined, not just the newest, because earlier rows and tests
    // leave theirs in the shared folder. So the row without --yes expects no "79" in any trace,
    // and this holds only because it runs before the --yes row that does send it.
    const QDir traces(m_dir.filePath(QStringLiteral("data/Mervan Electronics Ltd/KOV/traces")));
    for (const QString& name : traces.entryList({QStringLiteral("serial-*.log")})) {
        QFile f(traces.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            traced += QString::fromUtf8(f.readAll());
    }
    // In the trace a carriage return is written as the two characters backslash and r. "113 50" is
    // therefore searched for as a blank, "113 50", a backslash and an r. The leading blank keeps
    // "79" from matching the end of a longer number.
    QCOMPARE(traced.contains(QStringLiteral(" ") + line + QStringLiteral("\\r")), sent);
}

// A simulator that never answers: identify must fail with status 1, print nothing on standard
// output, and name the port in its message.
void TestCli::silentRadioFails()
{
    startSim({QStringLiteral("--fault"), QStringLiteral("silent")});
    const Result r = kovcal({QStringLiteral("identify"), QStringLiteral("--port"), m_port});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QString());
    QVERIFY2(
        r.err.contains(QStringLiteral("Communication port : %1 is not responding.").arg(m_port)),
        qPrintable(r.err));
}

// Status 2 is for usage errors: an unknown command, or send without a line. A port that does not
// exist is a failure at run time and gives 1. The simulator is started here only so that m_port
// names a real link.
void TestCli::badUsage()
{
    startSim({});
    QCOMPARE(kovcal({QStringLiteral("frobnicate")}).exitCode, 2);
    QCOMPARE(kovcal({QStringLiteral("send"), QStringLiteral("--port"), m_port}).exitCode, 2);
    const Result missing = kovcal(
        {QStringLiteral("identify"), QStringLiteral("--port"), QStringLiteral("/dev/ttyKOVnone")});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(missing.err.contains(QStringLiteral("does not exist on the PC")));
}

// A procedure from a script: the radio read, set up, the controls set, OK's results stored
// and saved with the calibration; --cancel stores nothing.
void TestCli::calibrateRunsAProcedure()
{
    // The procedure name is followed by control settings given as NAME=VALUE. The lower-case
    // "tcxofine" is accepted and printed back as TCXOFine.
    startSim({});
    const QString out = m_dir.filePath(QStringLiteral("calibrated.ocs"));
    const QStringList run{QStringLiteral("calibrate"),
                          QStringLiteral("--port"),
                          m_port,
                          QStringLiteral("TCXO"),
                          QStringLiteral("TCXOCoarse=121"),
                          QStringLiteral("tcxofine=131")};
    // The procedure's output lists each control setting, then a reading, then one "stored" line
    // for each value kept. That order is what the comparison below expects.
    const Result r = kovcal(run + QStringList{QStringLiteral("-o"), out});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(r.out, QStringLiteral("TCXOCoarse=121\nTCXOFine=131\nTargetFrequency=400.1\n"
                                   "stored TCXOCoarse=121\nstored TCXOFine=131\n"));
    // Dumping the written file shows the stored values next to the serial number the simulator
    // reports when it is started without --serial.
    const Result dumped = kovcal({QStringLiteral("dump"), out});
    QVERIFY(dumped.out.contains(QLatin1String("TCXOCoarse=121\n")));
    QVERIFY(dumped.out.contains(QLatin1String("TCXOFine=131\n")));
    QVERIFY(dumped.out.contains(QLatin1String("RadioSerialNumber=10123456\n")));

    // With --cancel and no -o, the same run must succeed without storing anything.
    const Result cancelled = kovcal(run + QStringList{QStringLiteral("--cancel")});
    QCOMPARE(cancelled.exitCode, 0);
    QVERIFY(!cancelled.out.contains(QLatin1String("stored")));

    // --list needs no port. Each procedure line holds its name, action and title separated by
    // tabs, followed by indented lines for its controls with their ranges.
    const Result list = kovcal({QStringLiteral("calibrate"), QStringLiteral("--list")});
    QCOMPARE(list.exitCode, 0);
    QVERIFY(list.out.contains(QLatin1String("TCXO\tcalibrate\tTCXO Calibration\n"
                                            "  TCXOCoarse=0..255\tCoarse TCXO Adjustment\n")));
    QVERIFY(list.out.contains(QLatin1String("PowerControl\t")));
}

void TestCli::calibrateWithTheBench_data()
{
    // Each row's procedure name comes first and its automatic action second; they follow --bench
    // on the command line.
    QTest::addColumn<QStringList>("run"); // the procedure and its action
    QTest::addColumn<QString>("fault");   // of an instrument; empty: none
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("said"); // on stderr, when it fails
    QTest::newRow("PA bias") << QStringList{"PABias", "AutoAdjustBias"} << ""
                             << QStringList{"DBHighPowerPA", "DBMidPowerPA", "DBLowPowerPA"} << "";
    QTest::newRow("TCXO") << QStringList{"TCXO", "AutoAdjustTCXO"} << ""
                          << QStringList{"TCXOCoarse", "TCXOFine"} << "";
    QTest::newRow("power control") << QStringList{"PowerControl", "AutoAdjustPower"} << ""
                                   << QStringList{"C_HighPower0", "C_LowPower3"} << "";
    QTest::newRow("maximum volume")
        << QStringList{"MaximumVolumeThreshold", "AutoAdjustVolume"} << ""
        << QStringList{"ActualMaxVolume", "CalculatedMaxVolume"} << "";
    // The fault format is a fault kind, a colon, and the name of the instrument it hits. The
    // "said" column is the name the program must give for that instrument.
    QTest::newRow("a supply that does not answer")
        << QStringList{"PABias", "AutoAdjustBias"} << "scpi-silent:Supply" << QStringList{}
        << "DC supply";
    QTest::newRow("a power meter over its range")
        << QStringList{"PowerControl", "AutoAdjustPower"} << "scpi-overrange:PowerMeter"
        << QStringList{} << "power meter";
}

// With no fault, each procedure must store the fields its row lists. With a fault, nothing may be
// stored and the instrument must be named in standard error.
void TestCli::calibrateWithTheBench()
{
    // The simulated bench's instruments reached as a bench profile says, through the same
    // instrument protocol as real ones: each procedure adjusts itself and stores what OK
    // stores; an instrument that fails ends it, storing nothing, and is named.
    QFETCH(QStringList, run);
    QFETCH(QString, fault);
    QFETCH(QStringList, stored);
    QFETCH(QString, said);
    // A zero from freePorts fails the test. The number is passed to the simulator as the port for
    // its instrument protocol.
    const quint16 port = freePorts(5);
    QVERIFY(port != 0);
    // The simulator and the calibration run are given the same profile path. That shared path is
    // how the two are tied together.
    const QString profile = m_dir.filePath(QStringLiteral("bench.ini"));
    QStringList sim{QStringLiteral("--scpi"), QString::number(port), QStringLiteral("--profile"),
                    profile};
    if (!fault.isEmpty())
        sim << QStringLiteral("--fault") << fault;
    startSim(sim);
    const Result r = kovcal(QStringList{QStringLiteral("calibrate"), QStringLiteral("--port"),
                                        m_port, QStringLiteral("--bench"), profile} +
                            run);
    // Exit status 0 when the row expects no failure, otherwise 1.
    QVERIFY2(r.exitCode == (said.isEmpty() ? 0 : 1), qPrintable(r.err));
    // Each expected field must show up as "stored NAME=" on standard output, whatever its value.
    for (const QString& field : stored)
        QVERIFY2(r.out.contains(QStringLiteral("stored %1=").arg(field)), qPrintable(r.out));
    if (said.isEmpty()) {
        // Each instrument is named with its identity, for the record.
        QVERIFY(r.err.contains(QLatin1String("DC supply: KOV Simulated Bench,DC Supply")));
    } else {
        QVERIFY(!r.out.contains(QLatin1String("stored")));
        // The instrument may be named right after the program's prefix or after "The ". For
        // example, the power meter row is met by a message starting "The power meter".
        QVERIFY2(r.err.contains(QStringLiteral("kovcal: ") + said) ||
                     r.err.contains(QStringLiteral("kovcal: The ") + said),
                 qPrintable(r.err));
    }
}

// Rows whose arguments can be judged without a radio: status 2 for usage errors, and 1 for a view
// that calibrates nothing.
void TestCli::calibrateRefusesBeforeTheRadio_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::newRow("no such procedure")
        << QStringList{"Frobnicate"} << 2 << "no procedure Frobnicate";
    QTest::newRow("no such control")
        << QStringList{"TCXO", "Volume=3"} << 2 << "TCXO has no control Volume";
    // 256 is one past the byte range and "1.5" is not a whole number. Both get the same message,
    // which states the allowed range.
    QTest::newRow("out of range") << QStringList{"TCXO", "TCXOFine=256"} << 2
                                  << "TCXOFine takes a whole number from 0 to 255";
    QTest::newRow("not a number") << QStringList{"TCXO", "TCXOFine=1.5"} << 2
                                  << "TCXOFine takes a whole number from 0 to 255";
    // A reading control takes any number in its range, fractions included. 9.5 is refused only
    // because it is above 9.
    QTest::newRow("reading out of range") << QStringList{"BatteryThresholds", "MeasuredVoltage=9.5"}
                                          << 2 << "MeasuredVoltage takes a number from 6 to 9";
    QTest::newRow("a fraction for a whole number")
        << QStringList{"EditSquelch", "WN0=40.5"} << 2 << "WN0 takes a whole number from 0 to 255";
    QTest::newRow("a view that stores nothing")
        << QStringList{"DispBand"} << 1 << "DispBand calibrates nothing";
    QTest::newRow("no such option") << QStringList{"MaximumDeviation", "TestDeviation=2"} << 2
                                    << "TestDeviation takes an option from 0 to 1";
    QTest::newRow("the view is no procedure")
        << QStringList{"Specifications"} << 2 << "no procedure Specifications";
}

// The refusal must come before any reading starts. "Reading Items" in standard error would show
// that the radio had already been contacted.
void TestCli::calibrateRefusesBeforeTheRadio()
{
    QFETCH(QStringList, args);
    startSim({});
    const Result r =
        kovcal(QStringList{QStringLiteral("calibrate"), QStringLiteral("--port"), m_port} + args);
    QTEST(r.exitCode, "status");
    QFETCH(QString, said);
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    QVERIFY(!r.err.contains(QLatin1String("Reading Items")));
}

// Edit and dump on the shipped file: a save with no changes must give the same bytes back, and set
// fields must show up in the dump.
void TestCli::editThenDump()
{
    startSim({});
    const QString shipped =
        qEnvironmentVariable("KOVCAL_DATA_DIR") + QStringLiteral("/Default.ocs");
    const QString copy = m_dir.filePath(QStringLiteral("copy.ocs"));
    const QString edited = m_dir.filePath(QStringLiteral("edited.ocs"));
    // Opened and saved without change: the same bytes.
    QCOMPARE(kovcal({QStringLiteral("edit"), shipped, QStringLiteral("-o"), copy}).exitCode, 0);
    QFile a(shipped), b(copy);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Compared byte for byte, so line endings and any ordering changes are caught as well as value
    // changes.
    QCOMPARE(b.readAll(), a.readAll());

    const Result e =
        kovcal({QStringLiteral("edit"), copy, QStringLiteral("TCXOFine=77"),
                QStringLiteral("RadioSerialNumber=10000042"), QStringLiteral("-o"), edited});
    QCOMPARE(e.exitCode, 0);
    const Result d = kovcal({QStringLiteral("dump"), edited});
    QCOMPARE(d.exitCode, 0);
    // Empty parts are dropped, so the trailing newline adds no empty last element and lines.last()
    // is the final field.
    const QStringList lines = d.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The dump begins with seven identity fields in a fixed order. The serial number set by the
    // edit is among them.
    QCOMPARE(lines.mid(0, 7), (QStringList{"RadioIdentCode=NR40H0410", "RadioDBVersion=0200",
                                           "RadioHardwareVersion=0104", "CalDBVersion=0103",
                                           "RadioFirmwareVersion=0310",
                                           "RadioSerialNumber=10000042", "RadioBand=H"}));
    // Right after the identity fields comes the first calibration field.
    QCOMPARE(lines.at(7), QStringLiteral("M1_CalibFreq0=4"));
    QVERIFY(lines.contains(QStringLiteral("TCXOFine=77")));
    QCOMPARE(lines.last(), QStringLiteral("txtRadioModel=NR40H0410"));
    QCOMPARE(lines.filter(QStringLiteral("Checksum=")).size(), 0); // not stored on read

    // A file that does not exist is a failure at run time (status 1), not a usage error.
    QCOMPARE(
        kovcal({QStringLiteral("dump"), m_dir.filePath(QStringLiteral("missing.ocs"))}).exitCode,
        1);
    // An argument without "=" is refused with status 1, as a bad value, not with the usage status
    // 2.
    QCOMPARE(kovcal({QStringLiteral("edit"), copy, QStringLiteral("novalue")}).exitCode, 1);
}

void TestCli::editAndNewWriteOnlyWhatLoadsBack_data()
{
    // In the arguments IN is the shipped Default.ocs (calibration database version 0103,
    // band H), CUT the same file without its calibration lines, OUT the file written.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");      // empty: written, with exit 0 and no message
    QTest::addColumn<QStringList>("dumped"); // lines that dump then prints
    // IN and OUT are placeholders that the test replaces with real paths before the run.
    const QStringList edit{"edit", "IN", "-o", "OUT"};
    // A refused row expects this exact message in standard error and, because nothing may be
    // written, no dump lines.
    auto refused = [](const char* name, const QStringList& args, const char* error) {
        QTest::newRow(name) << args << QString::fromUtf8(error) << QStringList{};
    };
    // A written row expects no message, and the listed lines in the dump of the file written.
    auto written = [](const char* name, const QStringList& args, const QStringList& dumped) {
        QTest::newRow(name) << args << QString() << dumped;
    };
    // Halves round to the even whole number: 102.5 gives 102 and 103.5 gives 104.
    written("fraction to the even 102", edit + QStringList{"CalculatedMaxVolume=102.5"},
            {"CalculatedMaxVolume=102"});
    written("fraction to the even 104", edit + QStringList{"CalculatedMaxVolume=103.5"},
            {"CalculatedMaxVolume=104"});
    refused("byte over 255", edit + QStringList{"TCXOFine=256"},
            "TCXOFine must be a number from 0 to 255, not 256.");
    // 255.5 is refused even though it lies between 255 and 256. The message repeats the value
    // exactly as it was typed.
    refused("fraction rounding over 255", edit + QStringList{"TCXOFine=255.5"},
            "TCXOFine must be a number from 0 to 255, not 255.5.");
    refused("not a number", edit + QStringList{"TCXOFine=fine"},
            "TCXOFine must be a number from 0 to 255, not fine.");
    // The serial number range is 10000000 to 26777215. The upper end is accepted; seven digits or
    // anything above it is refused.
    written("largest serial number", edit + QStringList{"RadioSerialNumber=26777215"},
            {"RadioSerialNumber=26777215"});
    refused("serial number over 24 bits", edit + QStringList{"RadioSerialNumber=55500011"},
            "RadioSerialNumber must be a number from 10000000 to 26777215, not 55500011.");
    refused("serial number of 7 digits", edit + QStringList{"RadioSerialNumber=9999999"},
            "RadioSerialNumber must be a number from 10000000 to 26777215, not 9999999.");
    refused("misspelt field", edit + QStringList{"TXCOFine=5"},
            "TXCOFine is not a calibration field of calibration database version 0103.");
    written("field name in any case", edit + QStringList{"tcxofine=5"}, {"TCXOFine=5"});
    // The version is set first in the same run, and the field is then checked against that
    // version. ActualMaxVolume exists in 0103 but not in 0101.
    refused("field of a later version",
            edit + QStringList{"CalDBVersion=0101", "ActualMaxVolume=5"},
            "ActualMaxVolume is not a calibration field of calibration database version 0101.");
    written("older version", edit + QStringList{"CalDBVersion=0101"}, {"CalDBVersion=0101"});
    // Only the four listed versions are accepted, written as four digits. "103" is refused even
    // though it names 0103 without the leading zero.
    refused("newer version", edit + QStringList{"CalDBVersion=0199"},
            "CalDBVersion must be one of 0100, 0101, 0102, 0103, not 0199.");
    refused("version without leading zero", edit + QStringList{"CalDBVersion=103"},
            "CalDBVersion must be one of 0100, 0101, 0102, 0103, not 103.");
    // Fields the program works out itself when writing are refused, even when the given value is
    // the one that would be worked out.
    refused("checksum", edit + QStringList{"MSBChecksum=1"},
            "MSBChecksum is worked out when the calibration is written and cannot be set.");
    refused("offset of band H", edit + QStringList{"M1_TxFrequency25Offset=3"},
            "M1_TxFrequency25Offset is worked out when the calibration is written and cannot "
            "be set.");
    // The lines dump prints can be given back: they change nothing.
    written("restating what is held",
            edit + QStringList{"M1_TxFrequency25Offset=0", "txtRadioModel=NR40H0410", "RadioBand=H",
                               "RadioIdentCode=NR40H0410"},
            {"M1_TxFrequency25Offset=0"});
    // The product code must be 9 characters. The 5th must be a band letter and the 7th and 8th a
    // known model code. An empty code gets the same message, ending in "not .".
    refused("empty product code", edit + QStringList{"RadioIdentCode="},
            "RadioIdentCode must be 9 characters, the 5th a band letter (A to K, Y or Z) and the "
            "7th and 8th a model code, not .");
    refused("no band letter", edit + QStringList{"RadioIdentCode=NR40Q0410"},
            "RadioIdentCode must be 9 characters, the 5th a band letter (A to K, Y or Z) and the "
            "7th and 8th a model code, not NR40Q0410.");
    refused("unknown model code", edit + QStringList{"RadioIdentCode=NR40H0990"},
            "RadioIdentCode must be 9 characters, the 5th a band letter (A to K, Y or Z) and the "
            "7th and 8th a model code, not NR40H0990.");
    // A band B file keeps its tuning constants: +5 into the byte, -5 out of it.
    written("band B product code", edit + QStringList{"RadioIdentCode=NR40B0410"},
            {"RadioIdentCode=NR40B0410", "RadioBand=B", "C_TestFreq0=110"});
    // The written product code and band differ from what was given. The dump shows the forms the
    // program stores.
    written("high half of band H", edit + QStringList{"RadioIdentCode=NR40Y0410"},
            {"RadioIdentCode=NR40H041L", "RadioBand=Y"});
    // Band B on special hardware is W: its tuning constants go into their bytes as they are.
    written(
        "band B on special hardware",
        edit + QStringList{"RadioIdentCode=NR40B0410", "RadioHardwareVersion=010D"},
        {"RadioIdentCode=NR40B0410", "RadioBand=W", "C_TestFreq0=110", "M1_TxFrequency25Offset=0"});
    // The band is worked out from the product code and hardware version, so setting a different
    // band by hand is refused.
    refused("band against the product code", edit + QStringList{"RadioBand=B"},
            "RadioBand follows from RadioIdentCode, RadioHardwareVersion and must be H, not B.");
    // The range -5 to 250 matches the +5 shift into a byte: -5 is stored as 0 and 250 as 255. 251
    // would need 256, so it is refused.
    refused("band B constant over 250",
            edit + QStringList{"RadioIdentCode=NR40B0410", "C_TestFreq1=251"},
            "C_TestFreq1 must be a number from -5 to 250, not 251.");
    written("8-character firmware", edit + QStringList{"RadioFirmwareVersion=03100001"},
            {"RadioFirmwareVersion=03100001"});
    // Firmware takes 4 or 8 characters, or the word Unknown. A 5-character value is refused.
    refused("5-character firmware", edit + QStringList{"RadioFirmwareVersion=03101"},
            "RadioFirmwareVersion must be Unknown or have 4 or 8 characters, not 03101.");
    refused("3-character hardware version", edit + QStringList{"RadioHardwareVersion=010"},
            "RadioHardwareVersion must have 4 characters, not 010.");
    // The first value is fine and the second is out of range. The whole edit is refused and the
    // output file keeps its old bytes.
    refused("one bad value stops all", edit + QStringList{"TCXOFine=77", "TCXOCoarse=300"},
            "TCXOCoarse must be a number from 0 to 255, not 300.");
    // A file cut off before its calibration lines is refused as corrupt, not taken as an empty
    // calibration.
    refused("truncated file", QStringList{"edit", "CUT", "-o", "OUT"},
            "Data file is corrupt.\nThe calibration item is missing.");
    refused("new without a product code", QStringList{"new", "OUT"},
            "RadioIdentCode must be 9 characters, the 5th a band letter (A to K, Y or Z) and the "
            "7th and 8th a model code, not .");
    // The message gives the number of missing fields (123) and names the first five, then "...".
    refused("new without calibration fields", QStringList{"new", "OUT", "RadioIdentCode=NR40H0410"},
            "The calibration is incomplete. Fields without a value (123): M1_CalibFreq0, "
            "M2_CalibFreq0, M3_CalibFreq0, M1_CalibFreq1, M2_CalibFreq1, ...");
}

// Each row runs against a fresh output file with known old content. A refused run must leave those
// bytes untouched, and a written one must load back through dump.
void TestCli::editAndNewWriteOnlyWhatLoadsBack()
{
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    QFETCH(QStringList, dumped);
    const QString shipped =
        qEnvironmentVariable("KOVCAL_DATA_DIR") + QStringLiteral("/Default.ocs");
    QFile in(shipped);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray text = in.readAll();
    const QString cut = m_dir.filePath(QStringLiteral("cut.ocs"));
    QFile cutFile(cut);
    QVERIFY(cutFile.open(QIODevice::WriteOnly));
    // Keeps the file up to the line break before the first line beginning "2C", that break
    // included. This gives the shipped file without its calibration lines.
    cutFile.write(text.left(text.indexOf("\r\n2C") + 2));
    cutFile.close();
    const QString out = m_dir.filePath(QStringLiteral("out.ocs"));
    // Known old content for the output file. A refused run must leave exactly these bytes, which
    // shows that nothing was half written.
    const QByteArray old("***\r\nthe old calibration\r\n");
    QFile outFile(out);
    QVERIFY(outFile.open(QIODevice::WriteOnly) && outFile.write(old) == old.size());
    outFile.close();
    // The patterns are anchored, so only an argument that is exactly IN, CUT or OUT is replaced.
    // Arguments that merely contain those letters stay as they are.
    args.replaceInStrings(QRegularExpression(QStringLiteral("^IN$")), shipped);
    args.replaceInStrings(QRegularExpression(QStringLiteral("^CUT$")), cut);
    args.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), out);

    const Result r = kovcal(args);
    // A refused row: status 1, the message somewhere in standard error, and the output file still
    // holding the old bytes. The row ends here.
    if (!error.isEmpty()) {
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(error), qPrintable(r.err));
        QVERIFY(outFile.open(QIODevice::ReadOnly));
        QCOMPARE(outFile.readAll(), old);
        return;
    }
    // A written row must print nothing at all on standard error, not even a warning.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    const Result d = kovcal({QStringLiteral("dump"), out});
    QCOMPARE(d.exitCode, 0);
    // Lines are compared whole, so "TCXOFine=5" does not match "TCXOFine=55".
    const QStringList lines = d.out.split(QLatin1Char('\n'));
    for (const QString& line : dumped)
        QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral(" in\n") + d.out));
}

// Read, edit, program and read again. The simulator's memory is kept in a state file between the
// two simulators.
void TestCli::readEditProgramRead()
{
    const QString state = m_dir.filePath(QStringLiteral("radio.hex"));
    startSim({QStringLiteral("--state"), state, QStringLiteral("--caldb"), QStringLiteral("0101")});
    const QString first = m_dir.filePath(QStringLiteral("first.ocs"));
    // A comment line "---" is kept as a comment: the file opens again.
    const Result r =
        kovcal({QStringLiteral("read"), QStringLiteral("--port"), m_port, QStringLiteral("-o"),
                first, QStringLiteral("--comment"), QStringLiteral("incoming inspection\n---")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // A comment given on the command line goes between the "***" and "###" lines. Its line "---"
    // is written with a backslash before it, so it stays a comment when the file is opened again.
    QVERIFY(ReadCommentsFromFileText(first).startsWith(
        QLatin1String("***\r\nincoming inspection\r\n\\---\r\n###\r\n")));
    const QString changed = m_dir.filePath(QStringLiteral("changed.ocs"));
    QCOMPARE(kovcal({QStringLiteral("edit"), first, QStringLiteral("TCXOCoarse=17"),
                     QStringLiteral("-o"), changed})
                 .exitCode,
             0);

    // Without --yes and without a terminal the question is answered No.
    const Result refused =
        kovcal({QStringLiteral("program"), QStringLiteral("--port"), m_port, changed});
    QCOMPARE(refused.exitCode, 1);
    const Result programmed = kovcal({QStringLiteral("program"), QStringLiteral("--port"), m_port,
                                      changed, QStringLiteral("--yes")});
    QVERIFY2(programmed.exitCode == 0, qPrintable(programmed.err));
    // The success message goes to standard error, not standard output.
    QVERIFY(programmed.err.contains(QLatin1String("Radio programmed and verified.")));

    // The simulated radio keeps its memory across restarts.
    cleanup();
    startSim({QStringLiteral("--state"), state, QStringLiteral("--caldb"), QStringLiteral("0101")});
    const QString again = m_dir.filePath(QStringLiteral("again.ocs"));
    QCOMPARE(kovcal({QStringLiteral("read"), QStringLiteral("--port"), m_port, QStringLiteral("-o"),
                     again})
                 .exitCode,
             0);
    const Result d = kovcal({QStringLiteral("dump"), again});
    // The leading and trailing line breaks make it a whole-line match. A line such as
    // "TCXOCoarse=170" would not count.
    QVERIFY(d.out.contains(QLatin1String("\nTCXOCoarse=17\n")));
    QVERIFY(d.out.contains(QLatin1String("CalDBVersion=0101\n")));
}

void TestCli::exitStatusTellsTheTruth()
{
    // A read whose radio reported a corrupt record keeps the data but fails.
    startSim({QStringLiteral("--fault"), QStringLiteral("badline:2")});
    const QString out = m_dir.filePath(QStringLiteral("corrupt.ocs"));
    const Result r = kovcal(
        {QStringLiteral("read"), QStringLiteral("--port"), m_port, QStringLiteral("-o"), out});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QLatin1String("Record corrupted")), qPrintable(r.err));
    QVERIFY(r.err.contains(QLatin1String("the radio reported 1 error(s) during the run")));
    QVERIFY(QFileInfo::exists(out));

    // Where the file cannot go is said before the radio is contacted: a port that does not
    // exist is never opened.
    const Result folder =
        kovcal({QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("/dev/ttyKOVnone"),
                QStringLiteral("-o"), m_dir.filePath(QStringLiteral("missing/x.ocs"))});
    QCOMPARE(folder.exitCode, 1);
    QVERIFY2(folder.err.contains(QLatin1String("does not exist")), qPrintable(folder.err));
    QVERIFY(!folder.err.contains(QLatin1String("communication port")));
    // The test folder itself given as the output file. It is refused as a folder, again before the
    // port is touched.
    const Result isDir =
        kovcal({QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("/dev/ttyKOVnone"),
                QStringLiteral("-o"), m_dir.path()});
    QCOMPARE(isDir.exitCode, 1);
    QVERIFY(isDir.err.contains(QLatin1String("it is a folder")));
}

void TestCli::programRefusesBeforeWriting_data()
{
    // Each row uses the simulator fault named here. The other columns choose the file to program
    // and whether --no-backup is given.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("truncated"); // the file without its calibration lines
    QTest::addColumn<bool>("noBackup");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    // The sim's "unreadable" radio will not send its calibration until it has been written:
    // a read afterwards tells whether anything reached it.
    QTest::newRow("truncated file") << "unreadable" << true << false << 1
                                    << "Data file is corrupt.\nThe calibration item is missing.";
    QTest::newRow("truncated file, no backup asked")
        << "unreadable" << true << true << 1
        << "Data file is corrupt.\nThe calibration item is missing.";
    // The radio's own calibration cannot be read to back it up. Without --no-backup, programming
    // stops with status 1.
    QTest::newRow("calibration that cannot be saved first")
        << "unreadable" << false << false << 1
        << "The radio's calibration could not be saved, so the radio has not been programmed.";
    // With --no-backup the same radio is programmed and the run succeeds, after a warning that
    // there is no backup.
    QTest::newRow("the same with --no-backup")
        << "unreadable" << false << true << 0
        << "The radio's calibration could not be saved before programming; programming goes "
           "on without a backup.";
}

// After each attempt, a read shows whether the radio was written. The simulated radio with this
// fault answers a read only once it has been programmed.
void TestCli::programRefusesBeforeWriting()
{
    // A calibration the program cannot stand behind never reaches the radio: a file with
    // no calibration lines would be an all-zero calibration, and a radio whose own
    // calibration cannot be saved first is programmed only when the technician says so.
    QFETCH(QString, fault);
    QFETCH(bool, truncated);
    QFETCH(bool, noBackup);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    startSim({QStringLiteral("--fault"), fault});
    // The shipped file is used as it is unless the row asks for the cut copy.
    QString file = qEnvironmentVariable("KOVCAL_DATA_DIR") + QStringLiteral("/Default.ocs");
    if (truncated) {
        QFile whole(file);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray text = whole.readAll();
        file = m_dir.filePath(QStringLiteral("cut.ocs"));
        QFile cut(file);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // The cut copy is flushed and closed when the QFile leaves this block, before the program
        // is started.
        cut.write(text.left(text.indexOf("\r\n2C") + 2));
    }
    QStringList args{QStringLiteral("program"), QStringLiteral("--port"), m_port, file,
                     QStringLiteral("--yes")};
    if (noBackup)
        args << QStringLiteral("--no-backup");
    const Result r = kovcal(args);
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.out + r.err));
    // The success line must appear exactly when the expected status is 0. Both streams are
    // searched.
    QCOMPARE((r.out + r.err).contains(QLatin1String("Radio programmed and verified.")),
             exitCode == 0);
    // The output file is removed first so that an old copy cannot stand in for this read.
    const QString back = m_dir.filePath(QStringLiteral("back.ocs"));
    QFile::remove(back);
    // This read succeeds only if the programming above reached the radio. So its result must match
    // the expected status.
    const Result read = kovcal(
        {QStringLiteral("read"), QStringLiteral("--port"), m_port, QStringLiteral("-o"), back});
    QCOMPARE(read.exitCode == 0, exitCode == 0);
}

// The simulator stays silent, so the read waits. The test watches the temporary folder for the
// program's private copy of the database.
void TestCli::signalRemovesThePrivateCopy()
{
    // SIGTERM while waiting for a silent radio: the run ends at once and the private copy
    // of the database is gone with it.
    startSim({QStringLiteral("--fault"), QStringLiteral("silent")});
    // Unlike withTemporaryFolder, this folder is not emptied first. It relies on no earlier test
    // having used the name "tmp".
    const QString tmp = m_dir.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(tmp));
    QProcess p;
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("TMPDIR"), tmp);
    p.setProcessEnvironment(env);
    p.start(bin("kovcal"), {QStringLiteral("read"), QStringLiteral("--port"), m_port,
                            QStringLiteral("-o"), m_dir.filePath(QStringLiteral("x.ocs"))});
    QVERIFY(p.waitForStarted());
    // QTRY_VERIFY polls for up to five seconds by default, until the running program has put
    // something in the folder.
    QTRY_VERIFY(!QDir(tmp).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    p.terminate();
    QVERIFY(p.waitForFinished(10000));
    // The run must end with 128 plus the signal number, 143 where SIGTERM is 15. A status of 1
    // would mean it ended as an ordinary failure instead.
    QCOMPARE(p.exitCode(), 128 + SIGTERM);
    // The private copy must be gone once the signal has ended the run.
    QVERIFY(QDir(tmp).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

void TestCli::describeListsTheCatalogue_data()
{
    // A command number from the catalogue, or "*", whose description line is checked.
    QTest::addColumn<QString>("number");
    // Everything after the number, with runs of blanks made single, so column widths do not
    // matter.
    QTest::addColumn<QString>("line"); // the rest of the command's line, blanks collapsed
    QTest::newRow("channel") << "*"
                             << "Channel select 1-510, no blank always";
    QTest::newRow("byte") << "113"
                          << "Set VCO mod 0-255 always";
    QTest::newRow("synthesizer") << "101"
                                 << "Load absolute synth frequency ttttt T rrrrr R F always";
    QTest::newRow("reading") << "46"
                             << "Read battery level - always";
    QTest::newRow("G-Star") << "119"
                            << "Set G-Star modulation 0-32767 G-Star radios";
    QTest::newRow("microphones") << "138"
                                 << "Select bottom mic - radios with two microphones";
    QTest::newRow("dangerous") << "79"
                               << "Stop MCU clock (!) - always, asks first";
    QTest::newRow("factory") << "203"
                             << "Clear last error - Factory Mode, asks first";
}

// No simulator is needed: --describe only prints the catalogue. It must succeed with nothing on
// standard error.
void TestCli::describeListsTheCatalogue()
{
    QFETCH(QString, number);
    const Result r = kovcal({QStringLiteral("send"), QStringLiteral("--describe")});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'));
    // The first line is a header. The command lines follow, one for each catalogue entry, then the
    // notes.
    QVERIFY(lines.first().startsWith(QLatin1String("Number  Description")));
    // One line a command, in the console's order, then the notes.
    QStringList numbers;
    // The first word of each command line must match the catalogue's numbers in the same order. If
    // there are too few lines, the lists differ and the comparison fails.
    for (const QString& l : lines.mid(1, TestCommandCatalogue::all().size()))
        numbers << l.section(QLatin1Char(' '), 0, 0);
    QStringList catalogue;
    for (const TestCommand& c : TestCommandCatalogue::all())
        catalogue << QLatin1String(c.number);
    QCOMPARE(numbers, catalogue);
    const QString line = lines.value(1 + catalogue.indexOf(number));
    QTEST(line.section(QLatin1Char(' '), 1).simplified(), "line");
    // Nothing else goes with --describe.
    QCOMPARE(kovcal({QStringLiteral("send"), QStringLiteral("--describe"), QStringLiteral("63")})
                 .exitCode,
             2);
}

void TestCli::faultsEndWithStatusOne_data()
{
    QTest::addColumn<QString>("command");
    // The simulator fault, written as a kind, optionally followed by a colon and a position or
    // command.
    QTest::addColumn<QString>("fault");
    // When not empty: kovsim is stopped (the lead pulled out) once kovcal has said this.
    QTest::addColumn<QString>("pullLeadAfter");
    // What kovcal says, in order; "%1" stands for the port.
    QTest::addColumn<QStringList>("messages");
    // The port is put into this text only when it is compared, in the test itself.
    const QString noAnswer = QStringLiteral("Communication port : %1 is not responding.");
    const QString gone = QStringLiteral("The serial port %1 has gone away: ");
    QTest::newRow("identify, error reply to the handshake")
        << "identify"
        << "error:^:{X37}" << QString() << QStringList{QStringLiteral("Battery low")};
    QTest::newRow("identify, drop in the identity query")
        << "identify"
        << "drop:7" << QString() << QStringList{noAnswer};
    QTest::newRow("read, silent") << "read"
                                  << "silent" << QString() << QStringList{noAnswer};
    QTest::newRow("read, error entering programming mode")
        << "read"
        << "error:#:{X37}" << QString() << QStringList{QStringLiteral("Battery low")};
    QTest::newRow("read, stall in the calibration")
        << "read"
        << "stall:4" << QString() << QStringList{noAnswer};
    // The simulator is stopped once "Reading Items..." has been printed, so the port disappears
    // while the program is using it.
    QTest::newRow("read, port lost") << "read"
                                     << "drop:3"
                                     << "Reading Items..." << QStringList{gone};
    QTest::newRow("program, silent") << "program"
                                     << "silent" << QString() << QStringList{noAnswer};
    // The drop comes while writing, so two messages are expected in this order: no answer, then a
    // warning that the radio may hold part of the calibration.
    QTest::newRow("program, drop while writing")
        << "program"
        << "drop:6" << QString()
        << QStringList{noAnswer, QStringLiteral("Programming did not finish: the radio may hold "
                                                "part of the new calibration.")};
    QTest::newRow("program, forgetful radio")
        << "program"
        << "forget" << QString()
        << QStringList{QStringLiteral("The calibration read back from the radio differs")};
    QTest::newRow("program, port lost")
        << "program"
        << "drop:2"
        << "Initialising communication port..." << QStringList{gone};
}

// Each row runs the program against a faulty simulator. It checks the messages and their order,
// exit status 1, that no success is reported and that no output file is written.
void TestCli::faultsEndWithStatusOne()
{
    // Whatever goes wrong, kovcal says what (the watchdog ends every wait, so each of its
    // messages comes once), exits 1, reports no success and writes no file.
    QFETCH(QString, command);
    QFETCH(QString, fault);
    QFETCH(QString, pullLeadAfter);
    QFETCH(QStringList, messages);
    // The state file is removed first, so finding it at the end means the simulator's memory was
    // written during this run.
    const QString state = m_dir.filePath(QStringLiteral("radio.hex"));
    QFile::remove(state);
    startSim({QStringLiteral("--fault"), fault, QStringLiteral("--state"), state});
    const QString out = m_dir.filePath(QStringLiteral("out.ocs"));
    QFile::remove(out);
    QStringList args{command, QStringLiteral("--port"), m_port};
    if (command == QLatin1String("read"))
        args << QStringLiteral("-o") << out;
    if (command == QLatin1String("program"))
        args << qEnvironmentVariable("KOVCAL_DATA_DIR") + QStringLiteral("/Default.ocs")
             << QStringLiteral("--yes");

    QProcess p;
    p.setProcessEnvironment(environment());
    // Standard output and standard error come in one stream, so the order of messages from both
    // can be checked.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(bin("kovcal"), args);
    QVERIFY(p.waitForStarted());
    QString said;
    // For rows that pull the lead: output is collected until the given text appears, or until the
    // program has already ended, and then the simulator is stopped.
    if (!pullLeadAfter.isEmpty()) {
        QVERIFY(QTest::qWaitFor(
            [&] {
                said += QString::fromUtf8(p.readAll());
                return said.contains(pullLeadAfter) || p.state() == QProcess::NotRunning;
            },
            30000));
        m_sim.terminate();
    }
    // If the program has already ended, it is not waited for again. Otherwise it gets up to a
    // minute.
    QVERIFY(p.state() == QProcess::NotRunning || p.waitForFinished(60000));
    said += QString::fromUtf8(p.readAll());
    QCOMPARE(p.exitCode(), 1);
    // Each message is searched for after the end of the previous one. For example, in the "drop
    // while writing" row the warning must come after the no-answer message.
    qsizetype at = 0;
    for (const QString& m : messages) {
        const QString text = m.contains(QLatin1String("%1")) ? m.arg(m_port) : m;
        const qsizetype found = said.indexOf(text, at);
        QVERIFY2(found >= 0, qPrintable(said));
        at = found + text.size();
    }
    // The no-answer message must appear exactly as many times as the row lists it, so a message
    // printed twice for one wait fails the row.
    QCOMPARE(said.count(QLatin1String("is not responding")),
             messages.count(QStringLiteral("Communication port : %1 is not responding.")));
    QVERIFY(!said.contains(QLatin1String("Radio programmed and verified.")));
    // No row may leave an output file, whether the command was read or program.
    QVERIFY(!QFileInfo::exists(out));
    // A radio that was never written to keeps what it held.
    if (!fault.startsWith(QLatin1String("drop:6")) && fault != QLatin1String("forget"))
        QVERIFY2(!QFileInfo::exists(state), qPrintable(said));
}

void TestCli::desktopProgramComesUp_data()
{
    QTest::addColumn<QString>("radio");
    // Each row names how the desktop program is started: with its own simulated radio, with the
    // external simulator's port, or with a port that does not exist.
    QTest::newRow("built-in simulated radio") << QStringLiteral("simulate");
    QTest::newRow("radio on a serial port") << QStringLiteral("port");
    QTest::newRow("port that does not exist") << QStringLiteral("missing");
}

// Shown, then its commands ready, whatever is on the port; with the report asked for it then
// quits by itself, cleanly.
void TestCli::desktopProgramComesUp()
{
    QFETCH(QString, radio);
    QStringList args;
    if (radio == QLatin1String("simulate")) {
        args << QStringLiteral("--simulate");
    } else if (radio == QLatin1String("port")) {
        startSim({});
        args << QStringLiteral("--port") << m_port;
    } else {
        args << QStringLiteral("--port") << m_dir.filePath(QStringLiteral("no-such-radio"));
    }
    QProcess p;
    QProcessEnvironment env = environment();
    // The startup report is requested, so the program prints "shown N" and "commands N" lines on
    // standard error and then quits.
    env.insert(QStringLiteral("KOVCAL_STARTUP_REPORT"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(bin("kovcala"), args);
    QVERIFY(p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    // A crash would give CrashExit here. A normal exit with a non-zero status is checked on the
    // next line, with standard error as the failure text.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QVERIFY2(p.exitCode() == 0, qPrintable(err));
    const QRegularExpressionMatch shown =
        QRegularExpression(QStringLiteral("^shown (\\d+)$"), QRegularExpression::MultilineOption)
            .match(err);
    const QRegularExpressionMatch ready =
        QRegularExpression(QStringLiteral("^commands (\\d+)$"), QRegularExpression::MultilineOption)
            .match(err);
    QVERIFY2(shown.hasMatch() && ready.hasMatch(), qPrintable(err));
    // The number on the "commands" line may not be smaller than the one on the "shown" line.
    QVERIFY(ready.captured(1).toLongLong() >= shown.captured(1).toLongLong());
}

// A calibration is read from one radio and programmed into a second one. The number printed for
// each radio is 10000000 plus its hex serial: 000001 becomes 10000001.
void TestCli::programOnlyTheRadiosOwnCalibration()
{
    // A calibration read from one radio goes into another only with --other-radio; one of
    // another band never.
    startSim({QStringLiteral("--serial"), QStringLiteral("000001")});
    const QString first = m_dir.filePath(QStringLiteral("first.ocs"));
    QCOMPARE(kovcal({QStringLiteral("read"), QStringLiteral("--port"), m_port, QStringLiteral("-o"),
                     first})
                 .exitCode,
             0);
    // The first simulator has to stop before a second, with another serial, can take the same link
    // path.
    cleanup();
    startSim({QStringLiteral("--serial"), QStringLiteral("000002")});
    const QStringList program{QStringLiteral("program"), QStringLiteral("--port"), m_port, first,
                              QStringLiteral("--yes")};
    const Result refused = kovcal(program);
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains(QLatin1String(
                 "This calibration was made for the radio 10000001; the radio on the port is "
                 "10000002. The radio has not been programmed.\n")),
             qPrintable(refused.err));
    // The hint for getting past the refusal is the last line of standard error.
    QVERIFY(refused.err.endsWith(QLatin1String(
        "kovcal: give --other-radio to program it with the other radio's calibration\n")));
    // No "Writing Items" shows the refusal came before anything was written to the radio.
    QVERIFY(!refused.err.contains(QLatin1String("Writing Items")));
    const Result allowed = kovcal(program + QStringList{QStringLiteral("--other-radio")});
    QVERIFY2(allowed.exitCode == 0, qPrintable(allowed.err));
    QVERIFY(allowed.err.contains(QLatin1String("Radio programmed and verified.")));

    cleanup();
    // A band B radio against the shipped band H file. This is refused even with --other-radio.
    startSim({QStringLiteral("--band"), QStringLiteral("B")});
    const Result band =
        kovcal({QStringLiteral("program"), QStringLiteral("--port"), m_port,
                qEnvironmentVariable("KOVCAL_DATA_DIR") + QStringLiteral("/Default.ocs"),
                QStringLiteral("--yes"), QStringLiteral("--other-radio")});
    QCOMPARE(band.exitCode, 1);
    QVERIFY2(band.err.contains(QLatin1String(
                 "This calibration is for a band H radio (H 400-470 MHz); the radio is band B "
                 "(B 136-174 MHz). The radio has not been programmed.")),
             qPrintable(band.err));
    QVERIFY(!band.err.contains(QLatin1String("Writing Items")));
}

// The file's last record line is changed and its own checksum redone, so every line checks but the
// sum over the whole calibration does not.
void TestCli::wrongSumAloneLoadsOnlyWithYes()
{
    // Every record line checks, but the calibration sum does not: a question, answered No
    // unless --yes is given.
    QFile shipped(qEnvironmentVariable("KOVCAL_DATA_DIR") + QStringLiteral("/Default.ocs"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = shipped.readAll().split('\n');
    // The file ends in a line break, so splitting leaves an empty last element; the last record
    // line is the one before it.
    const qsizetype last = lines.size() - 2; // the last record line (then the final "")
    QString data = RecordLine::parse(QString::fromLatin1(lines[last]).trimmed())->data;
    // Flips the first data character between 0 and 1. A "0" becomes "1", and any other character
    // becomes "0". The data always changes.
    data[0] = data[0] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    // The first six characters of the original line are kept and the changed data added. The
    // line's checksum is then worked out again over this new body.
    const QString body = QString::fromLatin1(lines[last].left(6)) + data;
    // The carriage return that trimming removed is put back, so the line keeps its CR LF ending
    // once the lines are joined with line feeds.
    lines[last] = (body + RecordLine::checksum(body)).toLatin1() + '\r';
    const QString file = m_dir.filePath(QStringLiteral("sum.ocs"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(lines.join('\n'));
    out.close();
    const QString question =
        QStringLiteral("Data file is corrupt.\nThe calibration item's "
                       "checksum does not match its contents.\nLoad it anyway?");
    // Without --yes and without a terminal, the question is answered No. The dump fails with
    // status 1 and prints nothing on standard output.
    const Result no = kovcal({QStringLiteral("dump"), file});
    QCOMPARE(no.exitCode, 1);
    QVERIFY2(no.err.contains(question), qPrintable(no.err));
    QVERIFY(no.out.isEmpty());
    const Result yes = kovcal({QStringLiteral("dump"), file, QStringLiteral("--yes")});
    QCOMPARE(yes.exitCode, 0);
    QVERIFY(yes.out.startsWith(QLatin1String("RadioIdentCode=NR40H0410\n")));
}

// The program is killed while writing, so it cannot report the unfinished run itself. The next run
// must report it, exactly once.
void TestCli::interruptedProgramRunIsNamedOnce()
{
    // kovcal killed while it writes the radio: the next read (or program) names the radio
    // and the backup that puts it right, once.
    startSim({QStringLiteral("--fault"), QStringLiteral("drop:6")});
    const QDir user(m_dir.filePath(QStringLiteral("data/Mervan Electronics Ltd/KOV")));
    const QDir backupDir(user.filePath(QStringLiteral("backups")));
    // The backup folder is shared with earlier tests that programmed radios. The files already
    // there are noted so that only this run's new backup is counted.
    const QStringList earlier = backupDir.entryList(QDir::Files);
    QProcess p;
    p.setProcessEnvironment(environment());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(bin("kovcal"),
            {QStringLiteral("program"), QStringLiteral("--port"), m_port,
             qEnvironmentVariable("KOVCAL_DATA_DIR") + QStringLiteral("/Default.ocs"),
             QStringLiteral("--yes")});
    QVERIFY(p.waitForStarted());
    QString said;
    // The kill is sent only once writing has begun, so a backup exists and the radio has started
    // taking the new calibration.
    QVERIFY(QTest::qWaitFor(
        [&] {
            said += QString::fromUtf8(p.readAll());
            return said.contains(QLatin1String("Writing Items..."));
        },
        30000));
    // SIGKILL cannot be caught, so the program gets no chance to print "did not finish" itself.
    // The next check confirms that.
    p.kill();
    QVERIFY(p.waitForFinished(10000));
    QVERIFY(!said.contains(QLatin1String("did not finish")));

    QStringList backups = backupDir.entryList(QDir::Files);
    for (const QString& b : earlier)
        backups.removeAll(b);
    // Exactly one new backup, named after the serial number of the default simulated radio
    // followed by a dash.
    QCOMPARE(backups.size(), 1);
    QVERIFY(backups.first().startsWith(QLatin1String("10123456-")));
    const QString backup = backupDir.filePath(backups.first());
    // A fresh simulator with no fault, so the next read succeeds and can report the unfinished
    // run.
    cleanup();
    startSim({});
    const QStringList read{QStringLiteral("read"), QStringLiteral("--port"), m_port,
                           QStringLiteral("-o"), m_dir.filePath(QStringLiteral("after.ocs"))};
    const Result next = kovcal(read);
    QCOMPARE(next.exitCode, 0);
    // The start time may be any text without a closing parenthesis. The backup path and port are
    // escaped, because characters in them such as "." would otherwise be read as pattern syntax.
    const QRegularExpression named(
        QStringLiteral("Programming the radio 10123456 \\(started [^)]+\\) did not finish: the "
                       "radio may hold part of a calibration. Its calibration from before is "
                       "saved in %1. To put it back: kovcal program --port %2 %1\n")
            .arg(QRegularExpression::escape(backup), QRegularExpression::escape(m_port)));
    QVERIFY2(named.match(next.err).hasMatch(), qPrintable(next.err));
    // A second read must succeed without the report, so the unfinished run is reported only once.
    const Result again = kovcal(read);
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(!again.err.contains(QLatin1String("did not finish")), qPrintable(again.err));
}

namespace {
// Names in the folder sorted by name, hidden files included, so a half-written file starting with
// a dot is counted and sorts first. A folder that does not exist gives an empty list.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A file that cannot be read gives empty bytes, so comparing it with expected content fails
// instead of stopping the test.
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only if the file opened and every byte was written.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
} // namespace

// Each row runs with an emptied temporary folder. It checks the exact standard error, an empty
// standard output, no <out> file and nothing left behind.
void TestCli::inputsAreRefusedWithTheReason_data()
{
    // <in> is the shipped Default.ocs, <out> a file that must not be written, <big> a file
    // of 2 MB, <self> a list that names itself; the others are what they say.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    // A final "…" means only the text before it must begin standard error.
    QTest::addColumn<QString>("error"); // all of stderr; a trailing "…" for the rest
    // The limit is written the way the locale writes 1 MiB with no decimals. The <big> file of 2
    // MiB is over it.
    const QString tooLarge =
        QStringLiteral("kovcal: <big> is too large to be read: it holds more than %1.\n")
            .arg(QLocale().formattedDataSize(1024 * 1024, 0, QLocale::DataSizeTraditionalFormat));
    const QString device = QStringLiteral("kovcal: /dev/zero is not a regular file.\n");
    QTest::newRow("dump of an endless device") << QStringList{"dump", "/dev/zero"} << 1 << device;
    // An argument starting with @ names a list to read further arguments from. /dev/zero there is
    // refused just as when it is the input file.
    QTest::newRow("list from an endless device")
        << QStringList{"edit", "<in>", "@/dev/zero", "-o", "<out>"} << 1 << device;
    QTest::newRow("report of a folder")
        << QStringList{"report", "<folder>"} << 1 << "kovcal: <folder> is a folder, not a file.\n";
    QTest::newRow("edit of a pipe") << QStringList{"edit", "<fifo>", "TCXOFine=1", "-o", "<out>"}
                                    << 1 << "kovcal: <fifo> is not a regular file.\n";
    // The port does not exist, but the size of the file is checked and refused first.
    QTest::newRow("program from a huge file")
        << QStringList{"program", "--port", "<missing>", "<big>", "--yes"} << 1 << tooLarge;
    QTest::newRow("new from a huge list") << QStringList{"new", "<out>", "@<big>"} << 1 << tooLarge;
    // <self> names itself, so reading it follows the same list again and again until the depth
    // limit of 8 is reached.
    QTest::newRow("list that names itself")
        << QStringList{"new", "<out>", "@<self>"} << 1
        << "kovcal: @<self>: a list may name further lists at most 8 deep.\n";
    // The reason is whatever the C library gives for a missing file, in the local encoding, so the
    // expected text matches it on any system.
    QTest::newRow("missing list") << QStringList{"new", "<out>", "@<missing>"} << 1
                                  << "kovcal: <missing> cannot be read: " +
                                         QString::fromLocal8Bit(std::strerror(ENOENT)) + "\n";
    // A usage error (dump given two files) is reported with status 2 before /dev/zero is ever
    // opened.
    QTest::newRow("bad usage comes first")
        << QStringList{"dump", "<in>", "/dev/zero"} << 2
        << "kovcal: dump needs a file\nUsage: kovcal COMMAND [options]\n…";
}

// kovcal reads no input whole that could fill the memory (a device, a pipe, a huge file):
// it says why it will not and exits 1, having written nothing and left nothing behind.
void TestCli::inputsAreRefusedWithTheReason()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    const QString work = m_dir.filePath(QStringLiteral("inputs"));
    const QString tmp = m_dir.filePath(QStringLiteral("inputs-tmp"));
    // The private temporary folder is emptied first, so it can be checked for leftovers at the
    // end.
    const QProcessEnvironment env = withTemporaryFolder(tmp);
    // The work folder is made fresh for each row. The FIFO and the other files must not already
    // exist when they are created.
    QDir(work).removeRecursively();
    QVERIFY(QDir().mkpath(work + QStringLiteral("/folder")));
    const QStringList names{"in", "out", "big", "self", "fifo", "folder", "missing"};
    QMap<QString, QString> paths;
    // Each placeholder maps to a file of that name in the work folder. <out> and <missing> are
    // never created, and <folder> is made above as a folder.
    for (const QString& name : names)
        paths.insert(QLatin1Char('<') + name + QLatin1Char('>'), QDir(work).filePath(name));
    // <in> is the shipped calibration file, not a file in the work folder.
    paths[QStringLiteral("<in>")] =
        qEnvironmentVariable("KOVCAL_DATA_DIR") + QStringLiteral("/Default.ocs");
    QVERIFY(writeFile(paths[QStringLiteral("<big>")], QByteArray(2 * 1024 * 1024, '#')));
    // The list's only line names the list itself with a leading @.
    QVERIFY(writeFile(paths[QStringLiteral("<self>")],
                      "@" + paths[QStringLiteral("<self>")].toUtf8() + "\n"));
    // mkfifo fails if the path exists, which is why the work folder is made fresh first.
    QCOMPARE(::mkfifo(QFile::encodeName(paths[QStringLiteral("<fifo>")]).constData(), 0600), 0);
    // Substrings are replaced, so "@<big>" becomes "@" followed by the path of the big file. The
    // expected message is given the same paths.
    for (auto it = paths.cbegin(); it != paths.cend(); ++it) {
        args.replaceInStrings(it.key(), it.value());
        error.replace(it.key(), it.value());
    }

    const Result r = kovcal(args, env);
    QCOMPARE(r.exitCode, exitCode);
    if (error.endsWith(QChar(0x2026)))
        QVERIFY2(r.err.startsWith(error.chopped(1)), qPrintable(r.err));
    else
        QCOMPARE(r.err, error);
    QCOMPARE(r.out, QString());
    QVERIFY(!QFileInfo::exists(paths[QStringLiteral("<out>")]));
    // The program's private temporary files must be gone even though the run was refused.
    QCOMPARE(entries(tmp), QStringList{});
}

void TestCli::wrongDatabaseKey_data()
{
    // The environment variable given the settings folder: the user's own settings, or the
    // machine-wide list.
    QTest::addColumn<QString>("scope"); // where the key is set
    QTest::newRow("the user's settings") << "XDG_CONFIG_HOME";
    QTest::newRow("machine-wide settings") << "XDG_CONFIG_DIRS";
}

// A DatabaseKey setting that opens no database is named, with the file to correct, and the
// key is never shown.
void TestCli::wrongDatabaseKey()
{
    QFETCH(QString, scope);
    const QString settings = m_dir.filePath(QStringLiteral("key-settings"));
    QDir(settings).removeRecursively();
    // The settings file sits at the organisation and application path the program reads its
    // settings from, under the chosen folder.
    const QString file = settings + QStringLiteral("/Mervan Electronics Ltd/KOV.conf");
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    // A key that does not open the shipped database, set in the Calibration group.
    QVERIFY(writeFile(file, "[Calibration]\nDatabaseKey=s3cr3t-4711\n"));
    const QString tmp = m_dir.filePath(QStringLiteral("key-tmp"));
    QProcessEnvironment env = withTemporaryFolder(tmp);
    // For XDG_CONFIG_HOME this replaces the folder environment() set. For XDG_CONFIG_DIRS, the
    // user's settings stay in the test folder and the key comes from the machine-wide folder.
    env.insert(scope, settings);

    const Result r = kovcal({QStringLiteral("dump"), qEnvironmentVariable("KOVCAL_DATA_DIR") +
                                                         QStringLiteral("/Default.ocs")},
                            env);
    QCOMPARE(r.exitCode, 1);
    // The whole of standard error is compared. It names the setting, its group and the file, and
    // the key's value does not appear in it.
    QCOMPARE(r.err,
             QStringLiteral("kovcal: The database key set as DatabaseKey (group [Calibration] of "
                            "%1) is wrong: the calibration database shipped with the program does "
                            "not open with it. Correct the setting, or remove it to use the "
                            "program's own key.\n")
                 .arg(file));
    QCOMPARE(r.out, QString());
    QCOMPARE(entries(tmp), QStringList{});
}

void TestCli::killedRunLeavesNothingAfterTheNextStart_data()
{
    // The program started after the killed run; either one must clear what that run left.
    QTest::addColumn<QString>("next"); // the program started next
    QTest::newRow("kovcal") << "kovcal";
    QTest::newRow("kovcala") << "kovcala";
}

// kovcal killed in the middle of saving (here by the system, at a file size limit) leaves its
// private copy of the database and half of the new file beside the old one; the next start
// of either program removes both, and the old file is as it was.
void TestCli::killedRunLeavesNothingAfterTheNextStart()
{
    QFETCH(QString, next);
    const QString tmp = m_dir.filePath(QStringLiteral("killed-tmp"));
    const QProcessEnvironment env = withTemporaryFolder(tmp);
    const QString work = m_dir.filePath(QStringLiteral("killed"));
    QDir(work).removeRecursively();
    QVERIFY(QDir().mkpath(work));
    // A long comment makes the new file larger than the limit the run is killed at.
    QByteArray input =
        contentOf(qEnvironmentVariable("KOVCAL_DATA_DIR") + QStringLiteral("/Default.ocs"));
    QVERIFY(input.startsWith("***\r\n"));
    input.insert(5, QByteArray(100 * 1024, 'c') + "\r\n");
    const QString in = QDir(work).filePath(QStringLiteral("in.ocs"));
    const QString out = QDir(work).filePath(QStringLiteral("out.ocs"));
    const QByteArray old("***\r\nthe old calibration\r\n");
    QVERIFY(writeFile(in, input) && writeFile(out, old));

    QProcess killed;
    killed.setProcessEnvironment(env);
    // Runs in the child after fork and before exec. SIGXFSZ is set back to its default action,
    // which kills the process, so an inherited ignore cannot turn the limit into a plain write
    // error instead.
    killed.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        // The same 64 KiB for the soft and hard limit on the size of any file the child writes.
        rlimit size{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &size);
        // No core file, so the crash leaves nothing beyond what is checked below.
        rlimit core{0, 0};
        ::setrlimit(RLIMIT_CORE, &core);
    });
    killed.start(bin("kovcal"), {QStringLiteral("edit"), in, QStringLiteral("-o"), out});
    QVERIFY(killed.waitForFinished(30000));
    // A crash, not an exit with a status: the size signal killed the run in the middle of saving.
    QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
    const QStringList privateFolders = entries(tmp);
    // The killed run left exactly one private folder in its temporary folder.
    QCOMPARE(privateFolders.size(), 1);
    QVERIFY(privateFolders.first().startsWith(QLatin1String("kovcal-")));
    const QStringList left = entries(work);
    // The half-written hidden file, in.ocs and out.ocs. Sorting by name puts the dot-named file
    // first.
    QCOMPARE(left.size(), 3);
    QVERIFY2(left.first().startsWith(QLatin1String(".out.ocs.")), qPrintable(left.join(' ')));

    // Any run of the command-line program is enough; describe needs no radio.
    if (next == QLatin1String("kovcal")) {
        const Result r = kovcal({QStringLiteral("send"), QStringLiteral("--describe")}, env);
        QCOMPARE(r.exitCode, 0);
    } else {
        QProcess p;
        QProcessEnvironment gui = env;
        gui.insert(QStringLiteral("KOVCAL_STARTUP_REPORT"), QStringLiteral("1"));
        p.setProcessEnvironment(gui);
        // The desktop program with a port that does not exist still starts, reports and quits.
        p.start(bin("kovcala"),
                {QStringLiteral("--port"), m_dir.filePath(QStringLiteral("no-such-radio"))});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
    }
    // After the next start the private folder and the half-written file are gone, and out.ocs
    // keeps its old bytes.
    QCOMPARE(entries(tmp), QStringList{});
    QCOMPARE(entries(work), (QStringList{"in.ocs", "out.ocs"}));
    QCOMPARE(contentOf(out), old);
    // The runs folder must hold nothing. A folder that does not exist also gives an empty list.
    QCOMPARE(entries(m_dir.filePath(QStringLiteral("data/Mervan Electronics Ltd/KOV/runs"))),
             QStringList{});
}

// While a run lives its files are its own, whatever starts meanwhile; kill -9 leaves them
// only until the next start.
void TestCli::liveRunKeepsItsFilesUntilKilled()
{
    // The silent radio keeps the first run waiting, so it is still alive while the other runs
    // start.
    startSim({QStringLiteral("--fault"), QStringLiteral("silent")});
    const QString tmp = m_dir.filePath(QStringLiteral("live-tmp"));
    const QProcessEnvironment env = withTemporaryFolder(tmp);
    QProcess live;
    live.setProcessEnvironment(env);
    live.start(bin("kovcal"), {QStringLiteral("read"), QStringLiteral("--port"), m_port,
                               QStringLiteral("-o"), m_dir.filePath(QStringLiteral("live.ocs"))});
    QVERIFY(live.waitForStarted());
    // Waits until the live run has made its private folder, the only entry in the emptied
    // temporary folder.
    QTRY_COMPARE(entries(tmp).size(), 1);
    const QStringList folder = entries(tmp);

    // Another run with the same temporary folder starts and ends. The live run must still be
    // running and its folder must be unchanged.
    QCOMPARE(kovcal({QStringLiteral("send"), QStringLiteral("--describe")}, env).exitCode, 0);
    QCOMPARE(live.state(), QProcess::Running);
    QCOMPARE(entries(tmp), folder);

    ::kill(pid_t(live.processId()), SIGKILL);
    // A run killed with SIGKILL cannot clean up, so its folder is still there afterwards.
    QVERIFY(live.waitForFinished(10000));
    QCOMPARE(entries(tmp), folder);
    QCOMPARE(kovcal({QStringLiteral("send"), QStringLiteral("--describe")}, env).exitCode, 0);
    // The next start clears the folder of the run that was killed.
    QCOMPARE(entries(tmp), QStringList{});
}

void TestCli::desktopProgramBadUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("problem");
    // A second file given as a separate argument, with another word between the two, is still
    // refused.
    QTest::newRow("two files") << QStringList{"a.ocs", "DEVELOPMENT", "b.ocs"}
                               << "kovcala: only one calibration file can be opened at a time";
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate"} << "kovcala: Unknown option 'frobnicate'.";
    // --port as the last argument, with no value after it.
    QTest::newRow("port without device")
        << QStringList{"a.ocs", "--port"} << "kovcala: Missing value after '--port'.";
}

// Said on the terminal before any window opens, with kovcal's status for bad usage.
void TestCli::desktopProgramBadUsage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, problem);
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(bin("kovcala"), args);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 2);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(err.contains(problem + QStringLiteral("\nTry 'kovcala --help' for the options.\n")),
             qPrintable(err));
}

// A core application with no GUI: every test here drives the programs as separate processes, so no
// widgets are made in this process.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
