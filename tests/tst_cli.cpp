// The kovcal and kovsim programs together, as production scripts use them.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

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
    void badUsage();
    void editThenDump();
    void readEditProgramRead();

private:
    struct Result {
        int exitCode;
        QString out;
        QString err;
    };
    void startSim(const QStringList& args);
    Result kovcal(const QStringList& args);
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

TestCli::Result TestCli::kovcal(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    p.setProcessEnvironment(env);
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

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
