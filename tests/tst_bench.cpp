// The simulated test bench: the instruments against the test commands the procedures
// send, every procedure's target inside its slider on every shipped band row and several
// serial numbers, the radio in service from its calibration memory, the closed loop from
// calibration to a radio that meets its targets, kovsim --bench and the Test Bench window.

#include "benchsupport.h"
#include "data/FieldMap.h"
#include "data/clsItem.h"
#include "datasupport.h"
#include "sim/PtyHost.h"

#include <QProcess>
#include <QtTest>
#include <atomic>
#include <fcntl.h>
#include <mutex>
#include <termios.h>
#include <unistd.h>

Q_DECLARE_METATYPE(SimConfig)

class TestBench : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void receiveInstruments();
    void transmitInstruments();
    void nothingIsTransmittedInReceive_data();
    void nothingIsTransmittedInReceive();
    void synthesizerLines_data();
    void synthesizerLines();
    void varactorFrontEndFollowsTheFrequency();
    void supplyDrivesTheBatteryReading_data();
    void supplyDrivesTheBatteryReading();
    void characteristicsFollowTheSerial();
    void squelchOverride_data();
    void squelchOverride();
    void squelchJitters();
    void sinadMeterJitters();
    void squelchAutosetFindsEveryThreshold_data();
    void squelchAutosetFindsEveryThreshold();
    void everyTargetIsReachable_data();
    void everyTargetIsReachable();
    void inServiceSettings_data();
    void inServiceSettings();
    void inServiceLayoutFollowsTheVersion();
    void factoryCalibration_data();
    void factoryCalibration();
    void calibratedPowerCommands();
    void closedLoop_data();
    void closedLoop();
    void hostReportsBenchChanges();
    void kovsimBench();

private:
    BandTables m_tables;
};

namespace {
constexpr quint32 DefaultSerial = 0x01E240; // 10123456

BenchDriver driver(SimConfig c = {})
{
    return BenchDriver(std::move(c));
}

SimConfig character(const QString& assignment, SimConfig c = {})
{
    if (!c.setCharacter(assignment))
        qFatal("bad characteristic %s", qPrintable(assignment));
    return c;
}

// Band H test frequency 0 on the synthesizer, as the procedures load it.
const char* const Synth400 = "101 64016 1 60592 1 0";
} // namespace

void TestBench::initTestCase()
{
    DataFixture f;
    QVERIFY(m_tables.LoadBandData(f.db, &f.notices));
    QVERIFY(m_tables.LoadMaxMinSquelchThresholds(f.db, &f.notices));
}

void TestBench::receiveInstruments()
{
    // The design's relations, on a radio whose RSSI reads as designed and whose SINAD
    // meter is steady.
    SimConfig c = character(QStringLiteral("rssi_offset=0"));
    c.setCharacter(QStringLiteral("sinad_noise_db=0"));
    BenchDriver b = driver(c);
    b.send({QLatin1String(Synth400), QStringLiteral("84"), QStringLiteral("110 80")});
    const int best = b.radio().testState().bestTuning;
    b.send(QStringLiteral("117 %1").arg(best));
    // The tuning peak at the default -100 dBm: 200, one count per step of detuning.
    QCOMPARE(b.send(QStringLiteral("63")), QStringLiteral("200"));
    b.send(QStringLiteral("117 %1").arg(best + 5));
    QCOMPARE(b.send(QStringLiteral("63")), QStringLiteral("195"));
    b.send(QStringLiteral("117 %1").arg(best));

    // RSSI rises with the level, and tells the two RSSI reference levels apart.
    b.bench([](BenchControls& c) { c.generatorDbm = -116; });
    const int l1 = b.send(QStringLiteral("63")).toInt();
    b.bench([](BenchControls& c) { c.generatorDbm = -88; });
    const int l2 = b.send(QStringLiteral("63")).toInt();
    QVERIFY2(l1 < 200 && l2 > 200, qPrintable(QStringLiteral("%1 %2").arg(l1).arg(l2)));
    b.bench([](BenchControls& c) { c.generatorOn = false; });
    QVERIFY(b.send(QStringLiteral("63")).toInt() < l1);

    // SINAD and audio come from the speaker output: nothing while it is muted.
    const RadioPhysics p = b.radio().physics();
    const double twelve = p.levelForQuieting(12, ChannelWidth::Wide, 0);
    b.bench([twelve](BenchControls& c) {
        c.generatorOn = true;
        c.generatorDbm = twelve;
    });
    b.send(QStringLiteral("20"));
    QCOMPARE(b.now().sinadDb, 0.0);
    QCOMPARE(b.now().audioVpp, 0.0);
    b.send(QStringLiteral("21"));
    QCOMPARE(QString::number(b.now().sinadDb, 'f', 1), QStringLiteral("12.0"));
    // The SINAD meter notches 1 kHz: another tone reads nothing.
    b.bench([](BenchControls& c) { c.toneHz = 7000; });
    QCOMPARE(b.now().sinadDb, 0.0);

    // Audio: a strong 1 kHz tone at nominal deviation, in proportion to the volume pot.
    b.bench([](BenchControls& c) {
        c.toneHz = 1000;
        c.generatorDbm = -47;
    });
    b.send(QStringLiteral("110 20"));
    const double at20 = b.now().audioVpp;
    b.send(QStringLiteral("110 40"));
    QVERIFY(std::abs(b.now().audioVpp / at20 - 2.0) < 0.01);
    // A radio of serial number below 14018295 has a pot of 100 steps: full at 100.
    const double full = std::min(b.radio().character().audioFullVpp, 12.6);
    b.send(QStringLiteral("110 100"));
    QVERIFY(std::abs(b.now().audioVpp - full) < 1e-3);
    b.send(QStringLiteral("110 200"));
    QVERIFY(std::abs(b.now().audioVpp - full) < 1e-3);
}

void TestBench::transmitInstruments()
{
    SimConfig c = character(QStringLiteral("tcxo_offset_ppm=0"));
    c.setCharacter(QStringLiteral("tcxo_coarse_ppm=0.5"));
    c.setCharacter(QStringLiteral("tcxo_fine_ppm=0.01"));
    BenchDriver b = driver(c);
    const RadioCharacter& rc = b.radio().character();
    b.send({QLatin1String(Synth400), QStringLiteral("114 0"), QStringLiteral("111 0"),
            QStringLiteral("33")});

    // Frequency counter: the synthesizer's 400.1 MHz pulled by the reference oscillator.
    QCOMPARE(*b.now().carrierHz, 400100000.0);
    b.send(QStringLiteral("115 130"));
    QCOMPARE(std::lround(*b.now().carrierHz), 400100400L); // two coarse steps: +1 ppm
    b.send(QStringLiteral("116 138"));
    QCOMPARE(std::lround(*b.now().carrierHz), 400100440L); // ten fine steps: +0.1 ppm

    // Supply current at power setting 0: the gate bias adds a square-law quiescent current
    // above the PA's threshold.
    const double idle = b.now().currentMa;
    QCOMPARE(idle, rc.txBaseMa);
    const int threshold = int(std::ceil(rc.paThreshold));
    b.send(QStringLiteral("111 %1").arg(threshold + 40));
    const double rise40 = b.now().currentMa - idle;
    b.send(QStringLiteral("111 %1").arg(threshold + 80));
    const double rise80 = b.now().currentMa - idle;
    QVERIFY2(rise40 > 0 && rise80 > 3.5 * rise40 && rise80 < 4.5 * rise40,
             qPrintable(QStringLiteral("%1 %2").arg(rise40).arg(rise80)));
    QVERIFY(b.now().powerW < 1e-6);

    // Power meter: the ALC adds 0.05 dB a step, so 20 steps are 1 dB at low power.
    b.send(QStringLiteral("114 60"));
    const double p60 = b.now().powerW;
    b.send(QStringLiteral("114 80"));
    QVERIFY(std::abs(b.now().powerW / p60 - std::pow(10.0, 0.1)) < 0.001);
    QVERIFY(b.now().currentMa > idle + rise80);
    // ... more with more gate bias, and the PA gain falls across the band.
    b.send(QStringLiteral("111 %1").arg(threshold + 40));
    QVERIFY(b.now().powerW < p60 * std::pow(10.0, 0.1));
    b.send(QStringLiteral("114 200"));
    const double bottom = b.now().powerW;
    b.send(QStringLiteral("101 75184 1 71760 1 0")); // 469.9 MHz
    QVERIFY(b.now().powerW < bottom);
    // A low supply compresses the top of the range.
    b.send(QStringLiteral("114 255"));
    const double full = b.now().powerW;
    b.bench([](BenchControls& ctl) { ctl.supplyVolts = 6.0; });
    QVERIFY(b.now().powerW < 0.9 * full);
    b.bench([](BenchControls& ctl) { ctl.supplyVolts = 7.5; });

    // Deviation meter: 70 Hz through the reference path, 7 kHz through the VCO path whose
    // share the balance sets; the limiter clips unless the DSP input is muted.
    b.send({QLatin1String(Synth400), QStringLiteral("112 150"), QStringLiteral("113 100"),
            QStringLiteral("22")});
    b.bench([](BenchControls& ctl) {
        ctl.toneHz = 70;
        ctl.txAudioMv = 50;
    });
    const double d70 = b.now().deviationKHz;
    QVERIFY(d70 > 0);
    b.bench([](BenchControls& ctl) { ctl.txAudioMv = 100; });
    QCOMPARE(QString::number(b.now().deviationKHz / d70, 'f', 6), QStringLiteral("2.000000"));
    b.bench([](BenchControls& ctl) { ctl.txAudioMv = 50; });
    b.bench([](BenchControls& ctl) { ctl.toneHz = 7000; });
    const double d7k = b.now().deviationKHz;
    b.send(QStringLiteral("113 200"));
    QCOMPARE(QString::number(b.now().deviationKHz / d7k, 'f', 6), QStringLiteral("2.000000"));
    const int balanced = int(std::lround(b.radio().physics().balancingSetting(400.1)));
    b.send(QStringLiteral("113 %1").arg(balanced));
    QVERIFY(std::abs(b.now().deviationKHz / d70 - 1) < 0.01);
    // Through the limiter, audio far above clipping gives the deviation limit of 112.
    b.send(QStringLiteral("23"));
    b.bench([&rc](BenchControls& ctl) {
        ctl.toneHz = 1000;
        ctl.txAudioMv = 4 * rc.txAudioClipMv;
    });
    const double limit = b.now().deviationKHz;
    b.bench([&rc](BenchControls& ctl) { ctl.txAudioMv = 8 * rc.txAudioClipMv; });
    QCOMPARE(b.now().deviationKHz, limit);
    b.send(QStringLiteral("112 75"));
    QCOMPARE(QString::number(b.now().deviationKHz / limit, 'f', 6), QStringLiteral("0.500000"));
}

void TestBench::nothingIsTransmittedInReceive_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("carrier");
    QTest::addColumn<bool>("power");
    QTest::newRow("receive") << QStringList{QStringLiteral("32")} << false << false;
    QTest::newRow("transmit") << QStringList{QStringLiteral("33")} << true << true;
    QTest::newRow("PA inhibited") << QStringList{QStringLiteral("33"), QStringLiteral("30")} << true
                                  << false;
    QTest::newRow("PA enabled again")
        << QStringList{QStringLiteral("30"), QStringLiteral("33"), QStringLiteral("31")} << true
        << true;
    QTest::newRow("back to receive")
        << QStringList{QStringLiteral("33"), QStringLiteral("32")} << false << false;
}

void TestBench::nothingIsTransmittedInReceive()
{
    QFETCH(QStringList, lines);
    BenchDriver b = driver();
    b.send({QLatin1String(Synth400), QStringLiteral("111 150"), QStringLiteral("114 200"),
            QStringLiteral("112 150"), QStringLiteral("21"), QStringLiteral("110 50")});
    b.bench([](BenchControls& c) { c.txAudioMv = 50; });
    b.send(lines);
    const BenchReadings r = b.now();
    QTEST(r.carrierHz.has_value(), "carrier");
    QTEST(r.deviationKHz > 0, "carrier");
    QTEST(r.powerW > 0, "power");
    // Transmitting, the receiver hears nothing.
    QCOMPARE(r.audioVpp == 0 && r.sinadDb == 0, r.transmitting);
    if (r.transmitting)
        QCOMPARE(b.send(QStringLiteral("25")), QStringLiteral("0"));
}

void TestBench::synthesizerLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<double>("txMHz");
    QTest::addColumn<double>("rxMHz");
    QTest::addColumn<int>("peak");
    QTest::newRow("whole") << "101 64016 1 60592 1 0"
                           << "" << 400.1 << 400.1 << 40 + 60592 % 176;
    QTest::newRow("real numbers") << "101 66848.8 1 70256.5 1 0"
                                  << "" << 417.805 << 460.503125 << 40 + 70256 % 176;
    QTest::newRow("2.5 kHz offset line") << "101 25920 1 22496 1 0"
                                         << "" << 162.0 << 162.0 << 40 + 22496 % 176;
    QTest::newRow("not a number") << "101 a 1 b 1 0"
                                  << "ERROR" << 400.1 << 400.1 << 128;
    QTest::newRow("too short") << "101 64016 1"
                               << "ERROR" << 400.1 << 400.1 << 128;
}

void TestBench::synthesizerLines()
{
    QFETCH(QString, line);
    SimConfig c = character(QStringLiteral("tcxo_offset_ppm=0"));
    c.frontEnd = FrontEnd::Sawtooth; // its peak tells the receive synthesizer value apart
    BenchDriver b = driver(c);
    QTEST(b.send(line), "reply");
    b.send(QStringLiteral("33"));
    QFETCH(double, txMHz);
    QFETCH(double, rxMHz);
    QCOMPARE(*b.now().carrierHz, txMHz * 1e6);
    b.send(QStringLiteral("32"));
    // The signal generator follows the receive frequency: local oscillator + 21.4 MHz.
    QCOMPARE(QString::number(b.now().generatorMHz, 'f', 6), QString::number(rxMHz, 'f', 6));
    QTEST(b.radio().testState().bestTuning, "peak");
}

void TestBench::varactorFrontEndFollowsTheFrequency()
{
    // The tuning procedure extrapolates test frequency 0 with 80 % of the slope between
    // test frequencies 1 and 2; a varactor front end bends just so.
    for (char letter = 'A'; letter <= 'K'; ++letter) {
        const BandData& band = m_tables.band(QString(QLatin1Char(letter)));
        SimConfig c;
        c.band = QString(QLatin1Char(letter));
        c.frontEnd = FrontEnd::Varactor;
        BenchDriver b = driver(c);
        std::array<int, 5> best{};
        for (int k = 0; k < 5; ++k) {
            b.loadSynthesizer(band, k);
            best[k] = b.radio().testState().bestTuning;
            QVERIFY(k == 0 || best[k] > best[k - 1]);
        }
        const int t0 = Tuning::extrapolateLowest(best[1], best[2], band.rxFreq[0], band.rxFreq[1],
                                                 band.rxFreq[2]);
        QVERIFY2(
            std::abs(t0 - best[0]) <= 1,
            qPrintable(
                QStringLiteral("%1: %2 against %3").arg(QLatin1Char(letter)).arg(t0).arg(best[0])));
    }
}

void TestBench::supplyDrivesTheBatteryReading_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<double>("volts");
    QTest::addColumn<QString>("reading");
    QTest::newRow("30 per volt, 6.0 V") << "30" << 6.0 << "180";
    QTest::newRow("30 per volt, 7.5 V") << "30" << 7.5 << "225";
    QTest::newRow("30 per volt, 9.0 V") << "30" << 9.0 << "270";
    QTest::newRow("29.2 per volt, 7.2 V") << "29.2" << 7.2 << "210";
    QTest::newRow("30.8 per volt, 7.2 V") << "30.8" << 7.2 << "222";
    QTest::newRow("30.8 per volt, 6.0 V") << "30.8" << 6.0 << "185";
}

void TestBench::supplyDrivesTheBatteryReading()
{
    QFETCH(QString, scale);
    QFETCH(double, volts);
    BenchDriver b = driver(character(QStringLiteral("battery_counts_per_volt=") + scale));
    b.bench([volts](BenchControls& c) { c.supplyVolts = volts; });
    QTEST(b.send(QStringLiteral("46")), "reading");
}

void TestBench::characteristicsFollowTheSerial()
{
    SimConfig a;
    SimConfig other;
    other.serial = 0x3D5077;
    const SimRadio first(a), again(a), second(other);
    int same = 0;
    int differ = 0;
    for (const RadioCharacter::Entry& e : RadioCharacter::entries()) {
        QCOMPARE(first.character().*(e.member), again.character().*(e.member));
        const double v = first.character().*(e.member);
        QVERIFY2(v >= e.low && v <= e.high, e.name);
        (first.character().*(e.member) == second.character().*(e.member) ? same : differ)++;
    }
    // Nothing is the same on every radio (the battery scale too has its spread); a
    // whole-step squelch threshold may happen to match.
    QVERIFY2(differ >= RadioCharacter::entries().size() - 2, qPrintable(QString::number(same)));
    // Squelch thresholds are whole steps, so one threshold is exactly the answer.
    QCOMPARE(first.character().squelchWide, std::round(first.character().squelchWide));

    SimConfig c;
    QVERIFY(!c.setCharacter(QStringLiteral("flux_capacitance=1")));
    QVERIFY(!c.setCharacter(QStringLiteral("tcxo_offset_ppm")));
    QVERIFY(!c.setCharacter(QStringLiteral("tcxo_offset_ppm=fast")));
    QVERIFY(c.setCharacter(QStringLiteral("tcxo_offset_ppm=-3.5")));
    QCOMPARE(SimRadio(c).character().tcxoOffsetPpm, -3.5);
    QCOMPARE(SimRadio(c).character().tcxoCoarsePpm, first.character().tcxoCoarsePpm);
}

void TestBench::squelchOverride_data()
{
    QTest::addColumn<int>("threshold");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("100") << 100;
    QTest::newRow("254") << 254;
    QTest::newRow("255") << 255;
}

void TestBench::squelchOverride()
{
    QFETCH(int, threshold);
    // A steady squelch detector: the threshold is exactly where the mute changes over.
    BenchDriver b = driver(character(QStringLiteral("squelch_wide=%1").arg(threshold),
                                     character(QStringLiteral("squelch_noise_db=0"))));
    b.send({QLatin1String(Synth400), QStringLiteral("84")});
    b.send(QStringLiteral("117 %1").arg(b.radio().testState().bestTuning));
    const RadioPhysics p = b.radio().physics();
    const double twelve = p.levelForQuieting(12, ChannelWidth::Wide, 0);
    // Coming from a tight setting with the mute shut, it opens first at the overridden
    // threshold.
    b.bench([](BenchControls& c) { c.generatorOn = false; });
    b.send(QStringLiteral("118 0"));
    QCOMPARE(b.send(QStringLiteral("25")), QStringLiteral("0"));
    b.bench([twelve](BenchControls& c) {
        c.generatorOn = true;
        c.generatorDbm = twelve;
    });
    if (threshold > 0) {
        QCOMPARE(b.send(QStringLiteral("25")), QStringLiteral("0"));
        b.send(QStringLiteral("118 %1").arg(threshold - 1));
        QCOMPARE(b.send(QStringLiteral("25")), QStringLiteral("0"));
        b.send(QStringLiteral("118 %1").arg(threshold));
    }
    QCOMPARE(b.send(QStringLiteral("25")), QStringLiteral("1"));
    // Hysteresis: one step back keeps it open; the closing level lies lower.
    if (threshold > 0) {
        b.send(QStringLiteral("118 %1").arg(threshold - 1));
        QCOMPARE(b.send(QStringLiteral("25")), QStringLiteral("1"));
    }
    const double close = p.levelForQuieting(p.squelchClosingDb(threshold, ChannelWidth::Wide),
                                            ChannelWidth::Wide, 0);
    QVERIFY(close < twelve - 1);
    b.send(QStringLiteral("118 %1").arg(threshold));
    b.bench([close](BenchControls& c) { c.generatorDbm = close + 0.05; });
    QCOMPARE(b.send(QStringLiteral("25")), QStringLiteral("1"));
    b.bench([close](BenchControls& c) { c.generatorDbm = close - 0.05; });
    QCOMPARE(b.send(QStringLiteral("25")), QStringLiteral("0"));
}

void TestBench::squelchJitters()
{
    // Near the threshold the detector's jitter makes the mute status differ from one look
    // to the next; a steady detector (squelch_noise_db = 0) always reads the same.  The
    // same radio gives the same readings every run.
    auto readings = [](const QString& noise) {
        SimConfig c = character(QStringLiteral("squelch_wide=150"));
        c.setCharacter(QStringLiteral("squelch_db_per_step=0.1"));
        c.setCharacter(QStringLiteral("squelch_noise_db=") + noise);
        BenchDriver b = driver(c);
        b.send({QLatin1String(Synth400), QStringLiteral("84")});
        b.send(QStringLiteral("117 %1").arg(b.radio().testState().bestTuning));
        const RadioPhysics p = b.radio().physics();
        // Half a step above the opening quieting of threshold 150.
        b.bench([&p](BenchControls& ctl) {
            ctl.generatorDbm = p.levelForQuieting(12.05, ChannelWidth::Wide, 0);
        });
        QString seen;
        for (int i = 0; i < 200; ++i) {
            b.send(QStringLiteral("118 0")); // shut
            b.send(QStringLiteral("118 150"));
            seen += b.send(QStringLiteral("25"));
        }
        return seen;
    };
    const QString steady = readings(QStringLiteral("0"));
    QCOMPARE(steady, QString(200, QLatin1Char('1')));
    const QString noisy = readings(QStringLiteral("0.05"));
    QCOMPARE(readings(QStringLiteral("0.05")), noisy);
    // Half a step is one rms of this jitter: about one look in six finds the mute shut.
    const qsizetype shut = noisy.count(QLatin1Char('0'));
    QVERIFY2(shut > 15 && shut < 60, qPrintable(QString::number(shut)));
    // Four steps away (0.35 dB, beyond three rms) the jitter never changes a reading.
    SimConfig c = character(QStringLiteral("squelch_wide=150"));
    c.setCharacter(QStringLiteral("squelch_db_per_step=0.1"));
    c.setCharacter(QStringLiteral("squelch_noise_db=0.05"));
    BenchDriver b = driver(c);
    b.send({QLatin1String(Synth400), QStringLiteral("84")});
    b.send(QStringLiteral("117 %1").arg(b.radio().testState().bestTuning));
    const RadioPhysics p = b.radio().physics();
    b.bench([&p](BenchControls& ctl) {
        ctl.generatorDbm = p.levelForQuieting(12.05, ChannelWidth::Wide, 0);
    });
    for (int i = 0; i < 200; ++i) {
        b.send(QStringLiteral("118 0"));
        b.send(QStringLiteral("118 146"));
        QCOMPARE(b.send(QStringLiteral("25")), QStringLiteral("0"));
        b.send(QStringLiteral("118 154"));
        QCOMPARE(b.send(QStringLiteral("25")), QStringLiteral("1"));
    }
}

void TestBench::sinadMeterJitters()
{
    // The SINAD meter's reading wanders around the true value, never beyond three rms;
    // looking again shows another reading, and the average of many comes close.
    SimConfig c = character(QStringLiteral("sinad_noise_db=0.1"));
    BenchDriver b = driver(c);
    b.send({QLatin1String(Synth400), QStringLiteral("84"), QStringLiteral("110 80"),
            QStringLiteral("21")});
    b.send(QStringLiteral("117 %1").arg(b.radio().testState().bestTuning));
    const RadioPhysics p = b.radio().physics();
    b.bench([&p](BenchControls& ctl) {
        ctl.generatorDbm = p.levelForQuieting(12, ChannelWidth::Wide, 0);
    });
    const double truth =
        p.sinadMeterDb(b.radio().benchControls().generatorDbm, 3.0, 1000, ChannelWidth::Wide, 0);
    QCOMPARE(QString::number(truth, 'f', 2), QStringLiteral("12.00"));
    QSet<QString> distinct;
    double sum = 0;
    for (int i = 0; i < 400; ++i) {
        const double r = b.radio().sampleReadings().sinadDb;
        QVERIFY2(std::abs(r - truth) <= 0.3 + 1e-9, qPrintable(QString::number(r)));
        distinct << QString::number(r, 'f', 2);
        sum += r;
    }
    QVERIFY(distinct.size() > 20);
    QVERIFY2(std::abs(sum / 400 - truth) < 0.03, qPrintable(QString::number(sum / 400)));
    // Without jitter the meter reads the truth every time.
    BenchDriver steady = driver(character(QStringLiteral("sinad_noise_db=0")));
    steady.send({QLatin1String(Synth400), QStringLiteral("84"), QStringLiteral("110 80"),
                 QStringLiteral("21")});
    steady.send(QStringLiteral("117 %1").arg(steady.radio().testState().bestTuning));
    steady.bench([&p](BenchControls& ctl) {
        ctl.generatorDbm = p.levelForQuieting(12, ChannelWidth::Wide, 0);
    });
    const double first = steady.radio().sampleReadings().sinadDb;
    for (int i = 0; i < 20; ++i)
        QCOMPARE(steady.radio().sampleReadings().sinadDb, first);
}

void TestBench::squelchAutosetFindsEveryThreshold_data()
{
    QTest::addColumn<bool>("opening");
    QTest::addColumn<QString>("noise"); // squelch_noise_db
    QTest::newRow("opening, steady detector") << true << "0";
    QTest::newRow("closing, steady detector") << false << "0";
    QTest::newRow("opening, jitter 0.02 dB") << true << "0.02";
    QTest::newRow("closing, jitter 0.02 dB") << false << "0.02";
    QTest::newRow("opening, jitter 0.05 dB") << true << "0.05";
    QTest::newRow("closing, jitter 0.05 dB") << false << "0.05";
}

void TestBench::squelchAutosetFindsEveryThreshold()
{
    // The automatic search for every threshold it can find, the signal half a step beyond
    // the change-over: exact on a steady detector, within the jitter's reach (three rms) on
    // a jittering one.  Each try starts from the reset threshold, which must shut the mute
    // (0, opening search) or open it (255, closing search): with 2 dB of hysteresis it
    // cannot within 20 steps of the end, so the table stops 25 steps short of it (the
    // sliders stop further still: 55..210).
    QFETCH(bool, opening);
    QFETCH(QString, noise);
    SimConfig c = character(QStringLiteral("squelch_medium=150"));
    c.setCharacter(QStringLiteral("squelch_db_per_step=0.1"));
    c.setCharacter(QStringLiteral("squelch_hysteresis_db=2"));
    c.setCharacter(QStringLiteral("squelch_noise_db=") + noise);
    BenchDriver b = driver(c);
    b.send({QLatin1String(Synth400), QStringLiteral("85")});
    b.send(QStringLiteral("117 %1").arg(b.radio().testState().bestTuning));
    const RadioPhysics p = b.radio().physics();
    const double sigma = noise.toDouble();
    const int reach = int(std::ceil((3 * sigma - 0.05) / 0.1 - 1e-9)) + (sigma > 0 ? 1 : 0);
    QMap<int, int> misses; // by how many steps, how often
    for (int t = opening ? 25 : 0; t <= (opening ? 255 : 230); ++t) {
        // Opening: the mute opens from t up.  Closing: coming down from open it closes at
        // t and below.
        const double q = opening ? 12 + (150 - t) * 0.1 + 0.05 : 12 + (150 - t) * 0.1 - 2 - 0.05;
        b.bench([&](BenchControls& ctl) {
            ctl.generatorDbm = p.levelForQuieting(q, ChannelWidth::Medium, 0);
        });
        const std::optional<int> found = autosetSquelch(b, opening);
        QVERIFY2(found, qPrintable(QStringLiteral("nothing found for %1").arg(t)));
        ++misses[*found - t];
        QVERIFY2(
            std::abs(*found - t) <= reach,
            qPrintable(QStringLiteral("%1 found for %2 (reach %3)").arg(*found).arg(t).arg(reach)));
    }
    if (sigma == 0)
        QCOMPARE(misses.keys(), QList<int>{0});
    QStringList spread;
    for (auto it = misses.cbegin(); it != misses.cend(); ++it)
        spread << QStringLiteral("%1%2: %3")
                      .arg(it.key() > 0 ? "+" : "")
                      .arg(it.key())
                      .arg(it.value());
    qInfo("%s", qPrintable(spread.join(QStringLiteral(", "))));
}

void TestBench::everyTargetIsReachable_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<quint32>("serial");
    QTest::addColumn<int>("bandwidth");
    // Below and above the serial numbers that change the volume pot (14018295) and the
    // squelch limits (14025000, except 14035000..14050000).
    const quint32 serials[] = {0x000000, DefaultSerial, 0x3D5076, 0x3D5077,
                               0x3D6B68, 0x3DC0E0,      0xFFFFFF};
    int n = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const QString row(QLatin1Char{letter});
        if (m_tables.band(row).txFreq[0] == 0)
            continue;
        for (quint32 serial : serials) {
            const int bandwidth = ++n % 2 ? 1 : 2;
            QTest::addRow("%s %06X %s", qPrintable(row), serial, bandwidth == 1 ? "wide" : "narrow")
                << row << serial << bandwidth;
        }
    }
}

void TestBench::everyTargetIsReachable()
{
    QFETCH(QString, row);
    QFETCH(quint32, serial);
    QFETCH(int, bandwidth);
    const BandData& band = m_tables.band(row);
    SimConfig c;
    c.band = baseBand(row);
    c.serial = serial;
    c.hardwareBandwidth = bandwidth;
    c.frontEnd = FrontEnd::Varactor;
    BenchDriver b = driver(c);
    const long number = c.serialNumber();
    const bool newLimits = number >= 14025000 && !(number >= 14035000 && number <= 14050000);
    Technician t(b, band, bandwidth, squelchLimits(m_tables), newLimits);
    const std::array<double, 3> targets = {b.radio().physics().band().ratedHighW,
                                           b.radio().physics().band().ratedMidW,
                                           b.radio().physics().band().ratedLowW};
    if (c.band != QLatin1String("J") && c.band != QLatin1String("K"))
        t.frontEndTuning();
    t.paBiasProcedure(band);
    t.tcxoProcedure();
    t.powerControl(targets);
    if (c.band == QLatin1String("B"))
        t.twoFiveOffset();
    t.modulationBalance();
    t.maximumDeviation();
    t.squelch();
    t.maximumVolume(b.radio().volumeSteps());
    t.rssiThresholds();
    QVERIFY2(t.problems.isEmpty(), qPrintable(t.problems.join(QStringLiteral("; "))));
}

void TestBench::inServiceSettings_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("tuning");
    // Calibration frequencies 400, 420, 440, 460 MHz; high power 100 rising 1 step per
    // MHz to 120, then falling 0.5 a MHz; tuning constants 30 (held as 35 on band B) with
    // gradients -2, +2, -4, +2 steps per MHz.
    QTest::newRow("below F0") << 395.0 << 95 << 40;
    QTest::newRow("F0") << 400.0 << 100 << 30;
    QTest::newRow("inside segment 0") << 410.4 << 110 << 9;
    QTest::newRow("F1") << 420.0 << 120 << 30;
    QTest::newRow("segment 1") << 430.0 << 115 << 50;
    QTest::newRow("segment 2, tuning limited") << 455.0 << 103 << 0;
    QTest::newRow("F3") << 460.0 << 105 << 30;
    QTest::newRow("above F3") << 470.0 << 100 << 50;
    QTest::newRow("far above F3, limited") << 1000.0 << 0 << 255;
}

void TestBench::inServiceSettings()
{
    QFETCH(double, mhz);
    QMap<QString, int> f;
    const double calibration[] = {400, 420, 440, 460};
    const int high[] = {100, 120, 110, 105};
    const int highGradient[] = {256, 0xFF80, 0xFF80, 0xFF80}; // +1, -0.5, -0.5, -0.5
    for (int n = 0; n < 4; ++n) {
        const int units = int(calibration[n] * 800);
        f[QStringLiteral("M1_CalibFreq%1").arg(n)] = units >> 16;
        f[QStringLiteral("M2_CalibFreq%1").arg(n)] = (units >> 8) & 0xFF;
        f[QStringLiteral("M3_CalibFreq%1").arg(n)] = units & 0xFF;
        f[QStringLiteral("C_HighPower%1").arg(n)] = high[n];
        f[QStringLiteral("M1_HighPower%1").arg(n)] = highGradient[n] >> 8;
        f[QStringLiteral("M2_HighPower%1").arg(n)] = highGradient[n] & 0xFF;
        f[QStringLiteral("C_TestFreq%1").arg(n)] = 35;
        const int tuningGradient[] = {0xFE00, 0x0200, 0xFC00, 0x0200};
        f[QStringLiteral("M1_TestFreq%1").arg(n)] = tuningGradient[n] >> 8;
        f[QStringLiteral("M2_TestFreq%1").arg(n)] = tuningGradient[n] & 0xFF;
    }
    f[QStringLiteral("DBHighPowerPA")] = 130;
    f[QStringLiteral("C_WideDeviationConst")] = 180;
    f[QStringLiteral("M1_WideDeviationGradient")] = 0xFE; // -1.5 steps per MHz
    f[QStringLiteral("M2_WideDeviationGradient")] = 0x80;
    const SimRadio radio;
    const QByteArray memory = InServiceRadio::memoryFromFields(f, 103);
    QCOMPARE(memory.size(), 134);
    const InServiceRadio b(memory, 103, QStringLiteral("B"), radio.physics());
    QCOMPARE(b.calibrationMHz(2), 440.0);
    QCOMPARE(b.gradient(QStringLiteral("HighPower1")), -128);
    QTEST(b.powerSetting(PowerLevel::High, mhz), "high");
    QTEST(b.frontTuning(mhz), "tuning");
    QCOMPARE(b.gateBias(PowerLevel::High), 130);
    QCOMPARE(b.powerW(PowerLevel::High, mhz),
             radio.physics().powerW(b.powerSetting(PowerLevel::High, mhz), 130, mhz, 7.5));
    QCOMPARE(b.deviationSetting(ChannelWidth::Wide, mhz),
             int(std::clamp(std::lround(180 - 1.5 * (mhz - 400)), 0L, 255L)));
    // Band H keeps its tuning constants as they are.
    const InServiceRadio h(memory, 103, QStringLiteral("H"), radio.physics());
    QCOMPARE(h.frontTuning(400.0), 35);
}

void TestBench::inServiceLayoutFollowsTheVersion()
{
    // The same fields sit at other bytes in a version 0100 item; the reading follows.
    QMap<QString, int> f;
    f[QStringLiteral("OpenWideCountrySquelchThreshold")] = 150;
    f[QStringLiteral("ClosedWideCountrySquelchThreshold")] = 160;
    f[QStringLiteral("OpenWideCitySquelchThreshold")] = 50;
    f[QStringLiteral("TCXOCoarse")] = 131;
    f[QStringLiteral("TCXOFine")] = 99;
    f[QStringLiteral("CalculatedMaxVolume")] = 200;
    f[QStringLiteral("LowBattOff")] = 186;
    f[QStringLiteral("C_TxFrequency25Offset")] = 36; // not in a 0100 item
    const SimRadio radio(character(QStringLiteral("battery_counts_per_volt=30")));
    const RadioPhysics p = radio.physics();
    for (int version : {100, 101, 103}) {
        const InServiceRadio r(InServiceRadio::memoryFromFields(f, version), version,
                               QStringLiteral("H"), p);
        QCOMPARE(r.squelchThreshold(ChannelWidth::Wide, true, false), 150);
        QCOMPARE(r.squelchThreshold(ChannelWidth::Wide, false, false), 160);
        QCOMPARE(r.squelchThreshold(ChannelWidth::Wide, true, true), 50);
        QCOMPARE(r.squelchOpeningDbm(ChannelWidth::Wide, false, 400.1),
                 p.levelForQuieting(p.squelchOpeningDb(150, ChannelWidth::Wide), ChannelWidth::Wide,
                                    r.frontTuningError(400.1)));
        QVERIFY(std::abs(r.carrierErrorHz(400) - 400 * p.referenceErrorPpm(131, 99)) < 1e-3);
        QCOMPARE(r.batteryVolts(QStringLiteral("LowBattOff")), 6.2);
        QCOMPARE(r.field(QStringLiteral("C_TxFrequency25Offset")).has_value(), version >= 101);
    }
    // Before 0102 only the scaled volume is kept: 200 / 5.0 on a 100-step radio.
    QCOMPARE(InServiceRadio(InServiceRadio::memoryFromFields(f, 101), 101, QStringLiteral("H"), p)
                 .maximumVolume(),
             40.0);
}

void TestBench::factoryCalibration_data()
{
    QTest::addColumn<SimConfig>("config");
    QTest::newRow("band H, version 0103") << SimConfig{};
    SimConfig b;
    b.band = QStringLiteral("B");
    b.calDBVersion = QStringLiteral("0101");
    b.hardwareBandwidth = 2;
    b.serial = 0x3D6B68; // 14025000: 200-step volume pot, new squelch limits
    QTest::newRow("narrow band B, version 0101") << b;
    SimConfig a;
    a.band = QStringLiteral("A");
    a.calDBVersion = QStringLiteral("0100");
    a.serial = 0x000001;
    QTest::newRow("band A, version 0100") << a;
    SimConfig k;
    k.band = QStringLiteral("K");
    k.calDBVersion = QStringLiteral("0102");
    k.hardwareBandwidth = 2;
    QTest::newRow("narrow band K, version 0102") << k;
    SimConfig y;
    y.variant = QStringLiteral("L"); // band Y: the low half of band H
    QTest::newRow("band Y") << y;
}

void TestBench::factoryCalibration()
{
    // A new simulated radio holds what the factory would have put there for a radio of
    // the design's nominal characteristics: read back and put in service, such a radio
    // meets every target the procedures calibrate for.
    QFETCH(SimConfig, config);
    const SimRadio radio(config);
    const QByteArray memory = radio.calibrationMemory();
    QCOMPARE(memory.size(), clsItem::calibrationItemSize(config.calDBVersion));
    quint32 sum = 0;
    for (qsizetype i = 0; i + 2 < memory.size(); ++i)
        sum += static_cast<unsigned char>(memory.at(i));
    QCOMPARE(quint32(static_cast<unsigned char>(memory.at(memory.size() - 2))) * 256 +
                 static_cast<unsigned char>(memory.at(memory.size() - 1)),
             sum & 0xFFFF);

    const QString programBand = config.programBand();
    const BandData& band = m_tables.band(programBand);
    const int version = calDBVersionNumber(config.calDBVersion);
    const RadioPhysics nominal(RadioCharacter{}, radio.physics().band(), radio.volumeSteps());
    const InServiceRadio r(memory, version, programBand, nominal);
    QStringList problems;
    auto near = [&problems](double value, double target, double within, const QString& what) {
        if (std::abs(value - target) > within)
            problems << QStringLiteral("%1 = %2, not %3").arg(what).arg(value).arg(target);
    };
    for (int n = 0; n < 4; ++n)
        near(r.calibrationMHz(n), band.txFreq[n], 1e-6, QStringLiteral("F%1").arg(n));
    const BandDesign& design = nominal.band();
    const std::array<double, 3> rated = {design.ratedHighW, design.ratedMidW, design.ratedLowW};
    const PowerLevel levels[] = {PowerLevel::High, PowerLevel::Mid, PowerLevel::Low};
    for (const TestPoint& at : testPoints(band.txFreq)) {
        const double mhz = at.mhz;
        for (int l = 0; l < 3; ++l)
            near(r.powerW(levels[l], mhz) / rated[l], 1, 0.02,
                 QStringLiteral("power %1 at %2").arg(l).arg(mhz));
        // The front end bends between test frequencies where the firmware's line does
        // not: a step more there.
        if (design.tunableFrontEnd)
            near(r.frontTuningError(mhz), 0, at.testFrequency ? 1 : 2,
                 QStringLiteral("tuning at %1").arg(mhz));
        near(r.balanceRatio(mhz), 1, 0.02, QStringLiteral("balance at %1").arg(mhz));
        near(r.maximumDeviationKHz(ChannelWidth::Wide, mhz), 4.75, 0.15,
             QStringLiteral("deviation at %1").arg(mhz));
    }
    near(r.carrierErrorHz(band.txFreq[0]), 0, 1e-6, QStringLiteral("carrier error"));
    if (programBand == QLatin1String("B")) {
        for (double mhz : {136.1, 149.0, 162.0}) {
            near(r.rasterCarrierOffsetHz(mhz), 2500, 60, QStringLiteral("Tx pull at %1").arg(mhz));
            near(r.rasterReceiveOffsetHz(mhz), 2500, 150, QStringLiteral("Rx pull at %1").arg(mhz));
        }
    }
    // Squelch: country thresholds inside the shipped limits of the radio's rows; the mute
    // opens at 12 dB SINAD and closes 3 dB lower.
    const bool narrowHardware = config.hardwareBandwidth == 2;
    const bool newLimits = Squelch::usesNewLimits(config.serialNumber());
    const double rx0 = band.rxFreq[0];
    for (ChannelWidth w : {ChannelWidth::Narrow, ChannelWidth::Medium, ChannelWidth::Wide}) {
        const int deviation = int(w) + 1;
        const auto row = Squelch::limitRow(deviation, config.hardwareBandwidth);
        if (!row)
            continue;
        QList<int> limits;
        for (int c = 0; c < 6; ++c)
            limits << m_tables.squelchLimit(row->row, c);
        const Squelch::SliderLimits l = Squelch::sliderLimits(limits, newLimits);
        const int open = r.squelchThreshold(w, true, false);
        const int closed = r.squelchThreshold(w, false, false);
        if (open < l.openMin || open > l.openMax || closed < l.closeMin || closed > l.closeMax)
            problems << QStringLiteral("squelch %1: %2 / %3").arg(deviation).arg(open).arg(closed);
        const double twelve = nominal.levelForQuieting(12, w, r.frontTuningError(rx0));
        near(r.squelchOpeningDbm(w, false, rx0), twelve, 0.1, QStringLiteral("mute opening"));
        near(r.squelchClosingDbm(w, false, rx0), twelve - 3, 0.1, QStringLiteral("mute closing"));
        QVERIFY(r.squelchOpeningDbm(w, true, rx0) > r.squelchOpeningDbm(w, false, rx0));
    }
    near(r.rssiThresholdDbm(1, rx0), -116, 0.5, QStringLiteral("RSSI L1"));
    near(r.rssiThresholdDbm(2, rx0), -88, 0.5, QStringLiteral("RSSI L2"));
    near(r.maximumVolumeVpp(narrowHardware ? ChannelWidth::Narrow : ChannelWidth::Wide), 8, 0.15,
         QStringLiteral("maximum volume"));
    near(r.batteryVolts(QStringLiteral("LowBattOff")), 6.2, 0.05, QStringLiteral("battery off"));
    near(r.batteryVolts(QStringLiteral("HighBattRx")), 7.6, 0.05, QStringLiteral("battery full"));
    // PA bias calibrated (255 would say it never was), TCXO at the centre of its range.
    QVERIFY(r.gateBias(PowerLevel::Low) < 255);
    QVERIFY(r.gateBias(PowerLevel::Low) < r.gateBias(PowerLevel::Mid) &&
            r.gateBias(PowerLevel::Mid) < r.gateBias(PowerLevel::High));
    QCOMPARE(r.field(QStringLiteral("TCXOCoarse")), 128);
    QCOMPARE(r.field(QStringLiteral("TCXOFine")), 128);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void TestBench::calibratedPowerCommands()
{
    // "Set transmit to high/mid/low power" use the calibration for the transmit frequency.
    QMap<QString, int> f;
    for (int n = 0; n < 4; ++n) {
        const int units = int((400 + 20 * n) * 800);
        f[QStringLiteral("M1_CalibFreq%1").arg(n)] = units >> 16;
        f[QStringLiteral("M2_CalibFreq%1").arg(n)] = (units >> 8) & 0xFF;
        f[QStringLiteral("M3_CalibFreq%1").arg(n)] = units & 0xFF;
        f[QStringLiteral("C_HighPower%1").arg(n)] = 200;
        f[QStringLiteral("C_MidPower%1").arg(n)] = 180;
        f[QStringLiteral("C_LowPower%1").arg(n)] = 150;
    }
    f[QStringLiteral("DBHighPowerPA")] = 120;
    f[QStringLiteral("DBMidPowerPA")] = 108;
    f[QStringLiteral("DBLowPowerPA")] = 96;
    BenchDriver b = driver();
    QVERIFY(programCalibration(b.radio(), InServiceRadio::memoryFromFields(f, 103)));
    b.send({QLatin1String(Synth400), QStringLiteral("33")});
    const InServiceRadio service(b.radio());
    const struct {
        const char* command;
        int setting;
        int bias;
    } rows[] = {
        {"35", 200, 120}, {"135", 180, 108}, {"34", 150, 96}, {"36", 255, 120}, {"137", 0, 120}};
    for (const auto& r : rows) {
        b.send(QLatin1String(r.command));
        QCOMPARE(b.radio().testState().powerSetting, r.setting);
        QCOMPARE(b.radio().testState().gateBias, r.bias);
    }
    b.send(QStringLiteral("35"));
    QCOMPARE(b.now().powerW, service.powerW(PowerLevel::High, 400.1));
    // The L1 and L2 thresholds are read from the calibration memory too.
    QCOMPARE(b.send(QStringLiteral("64")), QStringLiteral("0"));
}

void TestBench::closedLoop_data()
{
    QTest::addColumn<SimConfig>("config");
    QTest::newRow("default band H radio") << SimConfig{};
    SimConfig h;
    h.frontEnd = FrontEnd::Varactor;
    h.serial = 0xABCDEF;
    QTest::newRow("band H radio, varactor front end") << h;
    SimConfig b;
    b.band = QStringLiteral("B");
    b.hardwareVersion = QStringLiteral("0102");
    b.hardwareBandwidth = 2;
    b.serial = 0x3D6B68; // 14025000: 200-step volume pot, new squelch limits
    b.calDBVersion = QStringLiteral("0101");
    b.frontEnd = FrontEnd::Varactor;
    QTest::newRow("narrow band B radio, version 0101") << b;
    SimConfig a;
    a.band = QStringLiteral("A");
    a.serial = 0x000001;
    a.frontEnd = FrontEnd::Varactor;
    QTest::newRow("band A radio") << a;
    SimConfig k;
    k.band = QStringLiteral("K");
    k.serial = 0xFFFFFF;
    k.hardwareBandwidth = 2;
    k.calDBVersion = QStringLiteral("0102");
    QTest::newRow("narrow band K radio, version 0102") << k;
}

void TestBench::closedLoop()
{
    QFETCH(SimConfig, config);
    BenchDriver b = driver(config);
    const QString programBand = config.programBand();
    const BandData& band = m_tables.band(programBand);
    const long number = config.serialNumber();
    const bool newLimits = number >= 14025000 && !(number >= 14035000 && number <= 14050000);
    Technician t(b, band, config.hardwareBandwidth, squelchLimits(m_tables), newLimits);
    const BandDesign design = b.radio().physics().band();
    const std::array<double, 3> targets = {design.ratedHighW, design.ratedMidW, design.ratedLowW};
    // In the order a technician calibrates a new radio; bands J and K have no front end
    // tuning.
    const bool tunable = design.tunableFrontEnd;
    if (tunable)
        t.frontEndTuning();
    t.paBiasProcedure(band);
    t.tcxoProcedure();
    t.powerControl(targets);
    if (programBand == QLatin1String("B"))
        t.twoFiveOffset();
    t.modulationBalance();
    t.maximumDeviation();
    t.squelch();
    t.maximumVolume(b.radio().volumeSteps());
    t.rssiThresholds();
    t.batteryThresholds(7.2);
    t.calibrationFrequencies();
    QVERIFY2(t.problems.isEmpty(), qPrintable(t.problems.join(QStringLiteral("; "))));

    const int version = calDBVersionNumber(config.calDBVersion);
    QVERIFY(programCalibration(
        b.radio(), InServiceRadio::memoryFromFields(t.itemFields(programBand), version)));
    const InServiceRadio radio(b.radio());
    const RadioPhysics& p = radio.physics();

    // Every per-frequency quantity at the test frequencies and between them: power
    // within 2 % of each level's target, the 7 kHz tone deviating as much as the 70 Hz
    // one, a loud voice reaching the wide limit, the front end peaking where the firmware
    // tunes it (a step more between test frequencies, where it bends, and below test
    // frequency 1, which the procedure extrapolates).
    QStringList problems;
    auto within = [&problems](double value, double target, double tolerance, const QString& what) {
        if (std::abs(value - target) > tolerance)
            problems << QStringLiteral("%1: %2 against %3").arg(what).arg(value).arg(target);
    };
    const PowerLevel levels[] = {PowerLevel::High, PowerLevel::Mid, PowerLevel::Low};
    for (const TestPoint& at : testPoints(band.txFreq)) {
        const double mhz = at.mhz;
        for (int l = 0; l < 3; ++l)
            within(radio.powerW(levels[l], mhz) / targets[l], 1, 0.02,
                   QStringLiteral("power level %1 at %2 MHz").arg(l).arg(mhz));
        within(radio.balanceRatio(mhz), 1, 0.02, QStringLiteral("balance at %1 MHz").arg(mhz));
        within(radio.maximumDeviationKHz(ChannelWidth::Wide, mhz) / 4.75, 1, 0.03,
               QStringLiteral("wide deviation at %1 MHz").arg(mhz));
        if (tunable)
            within(radio.frontTuningError(mhz), 0, at.testFrequency && mhz > band.rxFreq[0] ? 1 : 2,
                   QStringLiteral("tuning at %1 MHz").arg(mhz));
    }
    within(radio.carrierErrorHz(band.txFreq[0]), 0, 20, QStringLiteral("carrier error"));
    if (programBand == QLatin1String("B")) {
        // The 2.5 kHz raster on transmit and on receive, at the ends of 136..162 MHz and
        // between.  The firmware pulls by whole coarse steps along a straight line where
        // the pull needed falls as 1 / f: 60 Hz at the ends, where it was measured, a
        // coarse step between.  The receive pull is the transmit one scaled to the local
        // oscillator, which holds to about 3 %, plus half a coarse step at each end.
        for (double mhz : {136.1, 142.6, 149.0, 155.5, 162.0}) {
            const bool end = mhz == 136.1 || mhz == 162.0;
            within(radio.rasterCarrierOffsetHz(mhz), 2500, end ? 60 : 100,
                   QStringLiteral("transmit raster at %1 MHz").arg(mhz));
            within(radio.rasterReceiveOffsetHz(mhz), 2500, 150,
                   QStringLiteral("receive raster at %1 MHz").arg(mhz));
        }
        within(radio.maximumDeviationKHz(ChannelWidth::Narrow, band.txFreq[0]) / 2.375, 1, 0.03,
               QStringLiteral("narrow deviation"));
    }
    // The mute of every channel width calibrated opens at 12 dB SINAD and closes again the
    // band's reduction lower.
    const double rx0 = band.rxFreq[0];
    const bool narrowHardware = config.hardwareBandwidth == 2;
    const QList<std::pair<ChannelWidth, double>> widths =
        narrowHardware
            ? QList<std::pair<ChannelWidth, double>>{{ChannelWidth::Narrow, band.sinad[0]},
                                                     {ChannelWidth::Medium, band.sinad[1]},
                                                     {ChannelWidth::Wide, band.sinad[2]}}
            : QList<std::pair<ChannelWidth, double>>{{ChannelWidth::Medium, band.sinad[3]},
                                                     {ChannelWidth::Wide, band.sinad[4]}};
    for (const auto& [width, reduction] : widths) {
        const double twelve = p.levelForQuieting(12, width, radio.frontTuningError(rx0));
        within(radio.squelchOpeningDbm(width, false, rx0) - twelve, 0, 0.25,
               QStringLiteral("mute opening, width %1").arg(int(width)));
        within(radio.squelchClosingDbm(width, false, rx0) - twelve, -reduction, 0.25,
               QStringLiteral("mute closing, width %1").arg(int(width)));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    const ChannelWidth wide = ChannelWidth::Wide;
    const double opening = radio.squelchOpeningDbm(wide, false, rx0);
    // City squelch is tighter: it needs more signal.
    QVERIFY(radio.squelchOpeningDbm(wide, true, rx0) > opening);
    QVERIFY2(std::abs(radio.rssiThresholdDbm(1, rx0) + 116) <= 0.5,
             qPrintable(QString::number(radio.rssiThresholdDbm(1, rx0))));
    QVERIFY(std::abs(radio.rssiThresholdDbm(2, rx0) + 88) <= 0.5);
    const ChannelWidth test = config.hardwareBandwidth == 2 ? ChannelWidth::Narrow : wide;
    QVERIFY2(std::abs(radio.maximumVolumeVpp(test) - 8) <= 0.15,
             qPrintable(QString::number(radio.maximumVolumeVpp(test))));
    QVERIFY(std::abs(radio.batteryVolts(QStringLiteral("LowBattOff")) - 6.2) <= 0.05);
    QVERIFY(std::abs(radio.batteryVolts(QStringLiteral("HighBattRx")) - 7.6) <= 0.05);

    // And on the bench, "Set transmit to high power" now gives the target.
    b.send(QStringLiteral("32"));
    b.loadSynthesizer(band, 2);
    b.send({QStringLiteral("115 %1").arg(t.fields[QStringLiteral("TCXOCoarse")]),
            QStringLiteral("116 %1").arg(t.fields[QStringLiteral("TCXOFine")]),
            QStringLiteral("35"), QStringLiteral("33"), QStringLiteral("31")});
    QVERIFY(std::abs(b.now().powerW / targets[0] - 1) <= 0.02);
    QCOMPARE(b.send(QStringLiteral("64")), QString::number(t.fields[QStringLiteral("lblL1_RSSI")]));
}

void TestBench::hostReportsBenchChanges()
{
    PtyHost host;
    std::atomic<int> calls{0};
    std::mutex seenLock;
    BenchReadings seen;
    host.setBenchObserver([&](const BenchReadings& r) {
        std::lock_guard<std::mutex> lock(seenLock);
        seen = r;
        ++calls;
    });
    QVERIFY(host.start());
    const quint64 before = host.benchChanges();
    BenchControls c = host.benchControls();
    QCOMPARE(c.supplyVolts, 7.5);
    c.supplyVolts = 6.0;
    host.setBenchControls(c);
    QCOMPARE(host.benchChanges(), before + 1);
    const int at6 = int(std::lround(6.0 * host.radio().character().batteryCountsPerVolt));
    QCOMPARE(host.benchReadings().battery, at6);
    QCOMPARE(calls.load(), 1);
    {
        std::lock_guard<std::mutex> lock(seenLock);
        QCOMPARE(seen.battery, at6);
    }
    // Setting the same again changes nothing.
    host.setBenchControls(c);
    QCOMPARE(host.benchChanges(), before + 1);

    // Commands on the serial port change the readings too, and the change is reported
    // before the radio's answer goes back.
    const int fd = ::open(host.devicePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    QVERIFY(fd >= 0);
    QVERIFY(::write(fd, "^%33\r", 5) == 5);
    QByteArray answer;
    char ch = 0;
    while (answer != "v--" && ::read(fd, &ch, 1) == 1)
        answer += ch;
    QCOMPARE(answer, QByteArray("v--"));
    QCOMPARE(calls.load(), 2);
    QVERIFY(host.benchReadings().transmitting);
    {
        std::lock_guard<std::mutex> lock(seenLock);
        QVERIFY(seen.transmitting);
        QVERIFY(seen.carrierHz.has_value());
    }
    QVERIFY(host.radio().testState().transmitting);
    ::close(fd);
}

void TestBench::kovsimBench()
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("radio"));
    QProcess sim;
    sim.start(qEnvironmentVariable("KOVCAL_BIN_DIR") + QStringLiteral("/kovsim"),
              {QStringLiteral("--bench"), QStringLiteral("--link"), link});
    QVERIFY(sim.waitForStarted());
    QString out;
    auto lines = [&] {
        out += QString::fromLocal8Bit(sim.readAllStandardOutput());
        return out;
    };
    // The device path first, then every reading and setting once.
    const double scale = SimRadio(SimConfig{}).character().batteryCountsPerVolt;
    auto battery = [scale](double volts) {
        return QStringLiteral("\nbattery=%1\n").arg(std::lround(volts * scale));
    };
    QTRY_VERIFY(lines().contains(QStringLiteral("supply_v=7.50\n")));
    QVERIFY(out.startsWith(QStringLiteral("/dev/")));
    QVERIFY(out.contains(QStringLiteral("\ncarrier_mhz=none\n")));
    QVERIFY(out.contains(battery(7.5)));
    QVERIFY(out.contains(QStringLiteral("\npower_w=0.000\n")));

    const int fd = ::open(link.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    QVERIFY(fd >= 0);
    termios tio{};
    ::tcgetattr(fd, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(fd, TCSANOW, &tio);
    auto prompts = [fd](int count) {
        char c = 0;
        while (count > 0 && ::read(fd, &c, 1) == 1)
            count -= c == '-';
        return count == 0;
    };
    const QByteArray setup = "^%32\r101 64016 1 60592 1 0\r111 120\r114 200\r";
    QVERIFY(::write(fd, setup.constData(), size_t(setup.size())) == setup.size());
    QVERIFY(prompts(5));
    // Each command's readings are printed before the next command arrives: a technician
    // at the meters never reads the previous command's effect.
    const struct {
        QByteArray line;
        QString printed;
    } steps[] = {{"33\r", QStringLiteral("tx=1\n")},
                 {"30\r", QStringLiteral("power_w=0.000\n")},
                 {"31\r", QStringLiteral("power_w=")},
                 {"111 121\r", QStringLiteral("current_ma=")},
                 {"32\r", QStringLiteral("carrier_mhz=none\n")}};
    for (const auto& step : steps) {
        lines();
        const qsizetype mark = out.size();
        QVERIFY(::write(fd, step.line.constData(), size_t(step.line.size())) == step.line.size());
        QVERIFY(prompts(1));
        QTRY_VERIFY2(
            (QLatin1Char('\n') + lines().mid(mark)).contains(QLatin1Char('\n') + step.printed),
            qPrintable(step.line + " printed " + out.mid(mark)));
        if (step.line == "31\r") {
            const qsizetype at = out.lastIndexOf(QStringLiteral("\npower_w="));
            QVERIFY(out.mid(at + 9, out.indexOf(QLatin1Char('\n'), at + 1) - at - 9).toDouble() >
                    1.0);
        }
    }

    // A setting on standard input changes the bench: the battery reading follows.
    sim.write("supply_v=6.0\n");
    QTRY_VERIFY(lines().contains(battery(6.0)));
    QVERIFY(out.contains(QStringLiteral("\nsupply_v=6.00\n")));
    sim.write("supply_v=12\n");
    QString err;
    QTRY_VERIFY((err += QString::fromLocal8Bit(sim.readAllStandardError()))
                    .contains(QStringLiteral("supply_v must be 6..9")));
    ::close(fd);
    sim.terminate();
    QVERIFY(sim.waitForFinished());
}

QTEST_GUILESS_MAIN(TestBench)
#include "tst_bench.moc"
