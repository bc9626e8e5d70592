// The Test Bench window against a simulated radio on a pseudo-terminal: its readouts
// follow what the radio is told over the serial port, and its controls set the bench.

#include "sim/PtyHost.h"
#include "ui/TestBenchWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>
#include <fcntl.h>
#include <functional>
#include <termios.h>
#include <unistd.h>

class TestBenchWindowTest : public QObject {
    Q_OBJECT
private slots:
    void readoutsFollowTheRadio();
    void readoutsFollowEachChangeAtOnce();
    void controlsSetTheBench();
};

namespace {
QString text(QWidget& w, const char* name)
{
    return w.findChild<QLabel*>(QLatin1String(name))->text();
}

// The serial port side of the simulated radio, as a program would open it.
struct Port {
    explicit Port(const QString& path) : fd(::open(path.toLocal8Bit().constData(), O_RDWR))
    {
        termios tio{};
        ::tcgetattr(fd, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(fd, TCSANOW, &tio);
    }
    ~Port() { ::close(fd); }
    bool send(const QByteArray& bytes)
    {
        return ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    // Waits for the radio's prompt after a command line.
    bool prompt()
    {
        QByteArray got;
        char c = 0;
        while (!got.endsWith('-') && ::read(fd, &c, 1) == 1)
            got += c;
        return got.endsWith('-');
    }
    int fd;
};
} // namespace

void TestBenchWindowTest::readoutsFollowTheRadio()
{
    PtyHost host;
    QVERIFY(host.start());
    TestBenchWindow window(host);
    window.show();
    QVERIFY(window.windowTitle().contains(QStringLiteral("simulated")));
    QCOMPARE(text(window, "lblCarrier"), QStringLiteral("No signal"));
    QCOMPARE(text(window, "lblPower"), QStringLiteral("0.000"));
    QCOMPARE(text(window, "lblTransmit"), QStringLiteral("Receiving"));
    QCOMPARE(text(window, "lblBattery"), QString::number(host.benchReadings().battery));

    Port port(host.devicePath());
    QVERIFY(port.send("^%32\r101 64016 1 60592 1 0\r111 120\r114 200\r33\r"));
    QTRY_COMPARE(text(window, "lblTransmit"), QStringLiteral("Transmitting"));
    QTRY_VERIFY(text(window, "lblCarrier").startsWith(QStringLiteral("400.")));
    QCOMPARE(text(window, "lblPower"), QString::number(host.benchReadings().powerW, 'f', 3));
    QVERIFY(text(window, "lblPower").toDouble() > 1.0);
    QCOMPARE(text(window, "lblCurrent"), QString::number(host.benchReadings().currentMa, 'f', 0));
    QVERIFY(port.send("32\r"));
    QTRY_COMPARE(text(window, "lblCarrier"), QStringLiteral("No signal"));
    QCOMPARE(text(window, "lblGeneratorFrequency"), QStringLiteral("400.100000 MHz"));
}

void TestBenchWindowTest::readoutsFollowEachChangeAtOnce()
{
    // Each change shows as soon as the window's thread handles what is pending: no timer
    // of the window stands between a command (or a setting made elsewhere) and its readout.
    PtyHost host;
    QVERIFY(host.start());
    TestBenchWindow window(host);
    Port port(host.devicePath());
    QVERIFY(port.send("^%101 64016 1 60592 1 0\r114 200\r"));
    QVERIFY(port.prompt() && port.prompt() && port.prompt());
    auto power = [](const BenchReadings& r) { return QString::number(r.powerW, 'f', 3); };
    auto current = [](const BenchReadings& r) { return QString::number(r.currentMa, 'f', 0); };
    const struct {
        const char* line;
        const char* label;
        std::function<QString(const BenchReadings&)> shown;
    } steps[] = {
        {"33\r", "lblTransmit",
         [](const BenchReadings&) { return QStringLiteral("Transmitting"); }},
        {"111 120\r", "lblPower", power},
        {"30\r", "lblPower", power},
        {"31\r", "lblPower", power},
        {"111 121\r", "lblCurrent", current},
        {"32\r", "lblCarrier", [](const BenchReadings&) { return QStringLiteral("No signal"); }},
    };
    QStringList shown;
    for (const auto& step : steps) {
        QVERIFY(port.send(step.line));
        QVERIFY(port.prompt());
        QCoreApplication::processEvents();
        QCOMPARE(text(window, step.label), step.shown(host.benchReadings()));
        shown << text(window, "lblPower");
    }
    // The PA inhibited and enabled again: the power meter followed both.
    QCOMPARE(shown[2], QStringLiteral("0.000"));
    QVERIFY(shown[3].toDouble() > 1.0);
    // A setting made elsewhere (kovsim's standard input, a test) likewise.
    BenchControls c = host.benchControls();
    c.supplyVolts = 6.5;
    host.setBenchControls(c);
    QCoreApplication::processEvents();
    QCOMPARE(text(window, "lblBattery"), QString::number(host.benchReadings().battery));
    QCOMPARE(window.findChild<QDoubleSpinBox*>(QStringLiteral("spnSupply"))->value(), 6.5);
}

void TestBenchWindowTest::controlsSetTheBench()
{
    PtyHost host;
    TestBenchWindow window(host);
    auto* supply = window.findChild<QDoubleSpinBox*>(QStringLiteral("spnSupply"));
    QCOMPARE(supply->value(), 7.5);
    supply->setValue(6.0);
    QCOMPARE(host.benchControls().supplyVolts, 6.0);
    QCOMPARE(text(window, "lblBattery"),
             QString::number(std::lround(6.0 * host.radio().character().batteryCountsPerVolt)));

    window.findChild<QRadioButton*>(QStringLiteral("optTone70"))->setChecked(true);
    QCOMPARE(host.benchControls().toneHz, 70);
    window.findChild<QDoubleSpinBox*>(QStringLiteral("spnTxAudio"))->setValue(80);
    QCOMPARE(host.benchControls().txAudioMv, 80.0);
    window.findChild<QDoubleSpinBox*>(QStringLiteral("spnGeneratorLevel"))->setValue(-116);
    QCOMPARE(host.benchControls().generatorDbm, -116.0);
    window.findChild<QCheckBox*>(QStringLiteral("chkGeneratorOn"))->setChecked(false);
    QVERIFY(!host.benchControls().generatorOn);

    // A setting made elsewhere shows in the window.
    BenchControls c = host.benchControls();
    c.generatorDeviationKHz = 1.5;
    c.toneHz = 7000;
    host.setBenchControls(c);
    window.refresh();
    QCOMPARE(window.findChild<QDoubleSpinBox*>(QStringLiteral("spnGeneratorDeviation"))->value(),
             1.5);
    QVERIFY(window.findChild<QRadioButton*>(QStringLiteral("optTone7k"))->isChecked());
    QCOMPARE(host.benchControls().supplyVolts, 6.0);
}

QTEST_MAIN(TestBenchWindowTest)
#include "tst_benchwindow.moc"
