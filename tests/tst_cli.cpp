// The kovcal and kovsim programs together, as production scripts use them; and the desktop
// program started as a technician starts it.

#include "diagnostics/TestCommandCatalogue.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

namespace {
QString ReadCommentsFromFileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

class TestCli : public QObject {
    Q_OBJECT
private slots:
    void identifyPrintsTheIdentity();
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
    void desktopProgramBadUsage_data();
    void desktopProgramBadUsage();

private:
    struct Result {
        int exitCode;
        QString out;
        QString err;
    };
    void startSim(const QStringList& args);
    Result kovcal(const QStringList& args);
    QProcessEnvironment environment() const;
    QString bin(const char* name) const
    {
        return qEnvironmentVariable("KOVCAL_BIN_DIR") + QLatin1Char('/') + QLatin1String(name);
    }

    QTemporaryDir m_dir;
    QProcess m_sim;
    QString m_port;
private slots:
    void cleanup();
};

void TestCli::startSim(const QStringList& args)
{
    m_port = m_dir.filePath(QStringLiteral("radio"));
    m_sim.start(bin("kovsim"), QStringList{QStringLiteral("--link"), m_port} + args);
    QVERIFY(m_sim.waitForStarted());
    QVERIFY(m_sim.waitForReadyRead(5000)); // the pseudo-terminal's name once it is ready
    QVERIFY(QFileInfo::exists(m_port));
}

void TestCli::cleanup()
{
    m_sim.terminate();
    m_sim.waitForFinished(5000);
    QVERIFY(!QFileInfo::exists(m_port)); // kovsim removes its link when stopped
}

// The programs' settings, data and instance lock in the test's own folder.
QProcessEnvironment TestCli::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    return env;
}

TestCli::Result TestCli::kovcal(const QStringList& args)
{
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(bin("kovcal"), args);
    if (!p.waitForFinished(30000))
        qFatal("kovcal did not finish");
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

void TestCli::identifyPrintsTheIdentity()
{
    startSim({QStringLiteral("--band"), QStringLiteral("I"), QStringLiteral("--hw-version"),
              QStringLiteral("0104"), QStringLiteral("--serial"), QStringLiteral("FFFFFF"),
              QStringLiteral("--narrow"), QStringLiteral("--caldb"), QStringLiteral("0102"),
              QStringLiteral("--firmware"), QStringLiteral("0299")});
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
    QCOMPARE(traces.entryList({QStringLiteral("serial-*.log")}).size(), 1);
}

void TestCli::sendPrintsTheDecodedReply_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("out");
    QTest::newRow("acknowledged") << "113 50"
                                  << "- OK\n";
    QTest::newRow("reading") << "46"
                             << "225\n";
    QTest::newRow("unknown") << "999"
                             << "{C01} Invalid command code\n";
    QTest::newRow("bad parameter") << "113 300"
                                   << "{C02} Invalid command parameter\n";
}

void TestCli::sendPrintsTheDecodedReply()
{
    QFETCH(QString, line);
    startSim({QStringLiteral("--test-mode")});
    const Result r = kovcal({QStringLiteral("send"), QStringLiteral("--port"), m_port, line});
    QCOMPARE(r.exitCode, 0);
    QTEST(r.out, "out");
}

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
    QCOMPARE(b.readAll(), a.readAll());

    const Result e =
        kovcal({QStringLiteral("edit"), copy, QStringLiteral("TCXOFine=77"),
                QStringLiteral("RadioSerialNumber=10000042"), QStringLiteral("-o"), edited});
    QCOMPARE(e.exitCode, 0);
    const Result d = kovcal({QStringLiteral("dump"), edited});
    QCOMPARE(d.exitCode, 0);
    const QStringList lines = d.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.mid(0, 7), (QStringList{"RadioIdentCode=NR40H0410", "RadioDBVersion=0200",
                                           "RadioHardwareVersion=0104", "CalDBVersion=0103",
                                           "RadioFirmwareVersion=0310",
                                           "RadioSerialNumber=10000042", "RadioBand=H"}));
    QCOMPARE(lines.at(7), QStringLiteral("M1_CalibFreq0=4"));
    QVERIFY(lines.contains(QStringLiteral("TCXOFine=77")));
    QCOMPARE(lines.last(), QStringLiteral("txtRadioModel=NR40H0410"));
    QCOMPARE(lines.filter(QStringLiteral("Checksum=")).size(), 0); // not stored on read

    QCOMPARE(
        kovcal({QStringLiteral("dump"), m_dir.filePath(QStringLiteral("missing.ocs"))}).exitCode,
        1);
    QCOMPARE(kovcal({QStringLiteral("edit"), copy, QStringLiteral("novalue")}).exitCode, 1);
}

void TestCli::editAndNewWriteOnlyWhatLoadsBack_data()
{
    // In the arguments IN is the shipped Default.ocs (calibration database version 0103,
    // band H), CUT the same file without its calibration lines, OUT the file written.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");      // empty: written, with exit 0 and no message
    QTest::addColumn<QStringList>("dumped"); // lines that dump then prints
    const QStringList edit{"edit", "IN", "-o", "OUT"};
    auto refused = [](const char* name, const QStringList& args, const char* error) {
        QTest::newRow(name) << args << QString::fromUtf8(error) << QStringList{};
    };
    auto written = [](const char* name, const QStringList& args, const QStringList& dumped) {
        QTest::newRow(name) << args << QString() << dumped;
    };
    written("fraction to the even 102", edit + QStringList{"CalculatedMaxVolume=102.5"},
            {"CalculatedMaxVolume=102"});
    written("fraction to the even 104", edit + QStringList{"CalculatedMaxVolume=103.5"},
            {"CalculatedMaxVolume=104"});
    refused("byte over 255", edit + QStringList{"TCXOFine=256"},
            "TCXOFine must be a number from 0 to 255, not 256.");
    refused("fraction rounding over 255", edit + QStringList{"TCXOFine=255.5"},
            "TCXOFine must be a number from 0 to 255, not 255.5.");
    refused("not a number", edit + QStringList{"TCXOFine=fine"},
            "TCXOFine must be a number from 0 to 255, not fine.");
    written("largest serial number", edit + QStringList{"RadioSerialNumber=26777215"},
            {"RadioSerialNumber=26777215"});
    refused("serial number over 24 bits", edit + QStringList{"RadioSerialNumber=55500011"},
            "RadioSerialNumber must be a number from 10000000 to 26777215, not 55500011.");
    refused("serial number of 7 digits", edit + QStringList{"RadioSerialNumber=9999999"},
            "RadioSerialNumber must be a number from 10000000 to 26777215, not 9999999.");
    refused("misspelt field", edit + QStringList{"TXCOFine=5"},
            "TXCOFine is not a calibration field of calibration database version 0103.");
    written("field name in any case", edit + QStringList{"tcxofine=5"}, {"TCXOFine=5"});
    refused("field of a later version",
            edit + QStringList{"CalDBVersion=0101", "ActualMaxVolume=5"},
            "ActualMaxVolume is not a calibration field of calibration database version 0101.");
    written("older version", edit + QStringList{"CalDBVersion=0101"}, {"CalDBVersion=0101"});
    refused("newer version", edit + QStringList{"CalDBVersion=0199"},
            "CalDBVersion must be one of 0100, 0101, 0102, 0103, not 0199.");
    refused("version without leading zero", edit + QStringList{"CalDBVersion=103"},
            "CalDBVersion must be one of 0100, 0101, 0102, 0103, not 103.");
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
    written("high half of band H", edit + QStringList{"RadioIdentCode=NR40Y0410"},
            {"RadioIdentCode=NR40H041L", "RadioBand=H"});
    refused("band against the product code", edit + QStringList{"RadioBand=B"},
            "RadioBand follows from RadioIdentCode and must be H, not B.");
    refused("band B constant over 250",
            edit + QStringList{"RadioIdentCode=NR40B0410", "C_TestFreq1=251"},
            "C_TestFreq1 must be a number from -5 to 250, not 251.");
    written("8-character firmware", edit + QStringList{"RadioFirmwareVersion=03100001"},
            {"RadioFirmwareVersion=03100001"});
    refused("5-character firmware", edit + QStringList{"RadioFirmwareVersion=03101"},
            "RadioFirmwareVersion must be Unknown or have 4 or 8 characters, not 03101.");
    refused("3-character hardware version", edit + QStringList{"RadioHardwareVersion=010"},
            "RadioHardwareVersion must have 4 characters, not 010.");
    refused("one bad value stops all", edit + QStringList{"TCXOFine=77", "TCXOCoarse=300"},
            "TCXOCoarse must be a number from 0 to 255, not 300.");
    refused("truncated file", QStringList{"edit", "CUT", "-o", "OUT"},
            "The calibration is incomplete. Fields without a value (123): M1_CalibFreq0, "
            "M2_CalibFreq0, M3_CalibFreq0, M1_CalibFreq1, M2_CalibFreq1, ...");
    refused("new without a product code", QStringList{"new", "OUT"},
            "RadioIdentCode must be 9 characters, the 5th a band letter (A to K, Y or Z) and the "
            "7th and 8th a model code, not .");
    refused("new without calibration fields", QStringList{"new", "OUT", "RadioIdentCode=NR40H0410"},
            "The calibration is incomplete. Fields without a value (123): M1_CalibFreq0, "
            "M2_CalibFreq0, M3_CalibFreq0, M1_CalibFreq1, M2_CalibFreq1, ...");
}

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
    cutFile.write(text.left(text.indexOf("\r\n2C") + 2));
    cutFile.close();
    const QString out = m_dir.filePath(QStringLiteral("out.ocs"));
    const QByteArray old("***\r\nthe old calibration\r\n");
    QFile outFile(out);
    QVERIFY(outFile.open(QIODevice::WriteOnly) && outFile.write(old) == old.size());
    outFile.close();
    args.replaceInStrings(QRegularExpression(QStringLiteral("^IN$")), shipped);
    args.replaceInStrings(QRegularExpression(QStringLiteral("^CUT$")), cut);
    args.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), out);

    const Result r = kovcal(args);
    if (!error.isEmpty()) {
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(error), qPrintable(r.err));
        QVERIFY(outFile.open(QIODevice::ReadOnly));
        QCOMPARE(outFile.readAll(), old);
        return;
    }
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    const Result d = kovcal({QStringLiteral("dump"), out});
    QCOMPARE(d.exitCode, 0);
    const QStringList lines = d.out.split(QLatin1Char('\n'));
    for (const QString& line : dumped)
        QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral(" in\n") + d.out));
}

void TestCli::readEditProgramRead()
{
    const QString state = m_dir.filePath(QStringLiteral("radio.hex"));
    startSim({QStringLiteral("--state"), state, QStringLiteral("--caldb"), QStringLiteral("0101")});
    const QString first = m_dir.filePath(QStringLiteral("first.ocs"));
    const Result r =
        kovcal({QStringLiteral("read"), QStringLiteral("--port"), m_port, QStringLiteral("-o"),
                first, QStringLiteral("--comment"), QStringLiteral("incoming inspection")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY(ReadCommentsFromFileText(first).startsWith(
        QLatin1String("***\r\nincoming inspection\r\n###\r\n")));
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
    const Result isDir =
        kovcal({QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("/dev/ttyKOVnone"),
                QStringLiteral("-o"), m_dir.path()});
    QCOMPARE(isDir.exitCode, 1);
    QVERIFY(isDir.err.contains(QLatin1String("it is a folder")));
}

void TestCli::programRefusesBeforeWriting_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("truncated"); // the file without its calibration lines
    QTest::addColumn<bool>("noBackup");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    // The sim's "unreadable" radio will not send its calibration until it has been written:
    // a read afterwards tells whether anything reached it.
    QTest::newRow("truncated file")
        << "unreadable" << true << false << 1 << "The calibration is incomplete.";
    QTest::newRow("truncated file, no backup asked")
        << "unreadable" << true << true << 1 << "The calibration is incomplete.";
    QTest::newRow("calibration that cannot be saved first")
        << "unreadable" << false << false << 1
        << "The radio's calibration could not be saved, so the radio has not been programmed.";
    QTest::newRow("the same with --no-backup")
        << "unreadable" << false << true << 0
        << "The radio's calibration could not be saved before programming; programming goes "
           "on without a backup.";
}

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
    QString file = qEnvironmentVariable("KOVCAL_DATA_DIR") + QStringLiteral("/Default.ocs");
    if (truncated) {
        QFile whole(file);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray text = whole.readAll();
        file = m_dir.filePath(QStringLiteral("cut.ocs"));
        QFile cut(file);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(text.left(text.indexOf("\r\n2C") + 2));
    }
    QStringList args{QStringLiteral("program"), QStringLiteral("--port"), m_port, file,
                     QStringLiteral("--yes")};
    if (noBackup)
        args << QStringLiteral("--no-backup");
    const Result r = kovcal(args);
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.out + r.err));
    QCOMPARE((r.out + r.err).contains(QLatin1String("Radio programmed and verified.")),
             exitCode == 0);
    const QString back = m_dir.filePath(QStringLiteral("back.ocs"));
    QFile::remove(back);
    const Result read = kovcal(
        {QStringLiteral("read"), QStringLiteral("--port"), m_port, QStringLiteral("-o"), back});
    QCOMPARE(read.exitCode == 0, exitCode == 0);
}

void TestCli::signalRemovesThePrivateCopy()
{
    // SIGTERM while waiting for a silent radio: the run ends at once and the private copy
    // of the database is gone with it.
    startSim({QStringLiteral("--fault"), QStringLiteral("silent")});
    const QString tmp = m_dir.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(tmp));
    QProcess p;
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("TMPDIR"), tmp);
    p.setProcessEnvironment(env);
    p.start(bin("kovcal"), {QStringLiteral("read"), QStringLiteral("--port"), m_port,
                            QStringLiteral("-o"), m_dir.filePath(QStringLiteral("x.ocs"))});
    QVERIFY(p.waitForStarted());
    QTRY_VERIFY(!QDir(tmp).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    p.terminate();
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 128 + SIGTERM);
    QVERIFY(QDir(tmp).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

void TestCli::describeListsTheCatalogue_data()
{
    QTest::addColumn<QString>("number");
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

void TestCli::describeListsTheCatalogue()
{
    QFETCH(QString, number);
    const Result r = kovcal({QStringLiteral("send"), QStringLiteral("--describe")});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'));
    QVERIFY(lines.first().startsWith(QLatin1String("Number  Description")));
    // One line a command, in the console's order, then the notes.
    QStringList numbers;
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
    QTest::addColumn<QString>("fault");
    // When not empty: kovsim is stopped (the lead pulled out) once kovcal has said this.
    QTest::addColumn<QString>("pullLeadAfter");
    // What kovcal says, in order; "%1" stands for the port.
    QTest::addColumn<QStringList>("messages");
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
    QTest::newRow("read, port lost") << "read"
                                     << "drop:3"
                                     << "Reading Items..." << QStringList{gone};
    QTest::newRow("program, silent") << "program"
                                     << "silent" << QString() << QStringList{noAnswer};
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

void TestCli::faultsEndWithStatusOne()
{
    // Whatever goes wrong, kovcal says what (the watchdog ends every wait, so each of its
    // messages comes once), exits 1, reports no success and writes no file.
    QFETCH(QString, command);
    QFETCH(QString, fault);
    QFETCH(QString, pullLeadAfter);
    QFETCH(QStringList, messages);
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
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(bin("kovcal"), args);
    QVERIFY(p.waitForStarted());
    QString said;
    if (!pullLeadAfter.isEmpty()) {
        QVERIFY(QTest::qWaitFor(
            [&] {
                said += QString::fromUtf8(p.readAll());
                return said.contains(pullLeadAfter) || p.state() == QProcess::NotRunning;
            },
            30000));
        m_sim.terminate();
    }
    QVERIFY(p.state() == QProcess::NotRunning || p.waitForFinished(60000));
    said += QString::fromUtf8(p.readAll());
    QCOMPARE(p.exitCode(), 1);
    qsizetype at = 0;
    for (const QString& m : messages) {
        const QString text = m.contains(QLatin1String("%1")) ? m.arg(m_port) : m;
        const qsizetype found = said.indexOf(text, at);
        QVERIFY2(found >= 0, qPrintable(said));
        at = found + text.size();
    }
    QCOMPARE(said.count(QLatin1String("is not responding")),
             messages.count(QStringLiteral("Communication port : %1 is not responding.")));
    QVERIFY(!said.contains(QLatin1String("Radio programmed and verified.")));
    QVERIFY(!QFileInfo::exists(out));
    // A radio that was never written to keeps what it held.
    if (!fault.startsWith(QLatin1String("drop:6")) && fault != QLatin1String("forget"))
        QVERIFY2(!QFileInfo::exists(state), qPrintable(said));
}

void TestCli::desktopProgramComesUp_data()
{
    QTest::addColumn<QString>("radio");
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
    env.insert(QStringLiteral("KOVCAL_STARTUP_REPORT"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(bin("kovcala"), args);
    QVERIFY(p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QVERIFY2(p.exitCode() == 0, qPrintable(err));
    const QRegularExpressionMatch shown =
        QRegularExpression(QStringLiteral("^shown (\\d+)$"), QRegularExpression::MultilineOption)
            .match(err);
    const QRegularExpressionMatch ready =
        QRegularExpression(QStringLiteral("^commands (\\d+)$"), QRegularExpression::MultilineOption)
            .match(err);
    QVERIFY2(shown.hasMatch() && ready.hasMatch(), qPrintable(err));
    QVERIFY(ready.captured(1).toLongLong() >= shown.captured(1).toLongLong());
}

void TestCli::desktopProgramBadUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("problem");
    QTest::newRow("two files") << QStringList{"a.ocs", "DEVELOPMENT", "b.ocs"}
                               << "kovcala: only one calibration file can be opened at a time";
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate"} << "kovcala: Unknown option 'frobnicate'.";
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

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
