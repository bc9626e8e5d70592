// The simulated radio's state machine on its own: handshake, every catalogue command,
// parameter checks and faults.

#include "link/TestCommandCatalogue.h"
#include "sim/SimRadio.h"

#include <QtTest>

// Drives the simulated radio directly with command lines and checks the exact bytes it answers,
// with no serial link in between. Each test builds its own SimRadio, usually through inTestMode,
// which forces the configuration to start in test mode so the handshake can be skipped. A normal
// reply ends with the "-" prompt, and errors arrive as codes in braces before it. The tests cover
// the handshake into test and programming modes and every catalogue command at its upper range
// limit. They also cover refused commands and parameters, the tuning-peak model and the radio type
// byte. Injected faults — forced errors, dropped links, lost lines and silence — are checked too.
class TestSim : public QObject {
    Q_OBJECT
private slots:
    void handshake();
    void everyCatalogueCommandIsAnswered_data();
    void everyCatalogueCommandIsAnswered();
    void badCommandsAndParameters_data();
    void badCommandsAndParameters();
    void tuningPeakFollowsReceiveFrequency();
    void radioTypeByteFromBandAndVariant_data();
    void radioTypeByteFromBandAndVariant();
    void faults();
};

namespace {
// The configuration is taken by value, so the caller's SimConfig is left without the
// startInTestMode change.
SimRadio inTestMode(SimConfig c = {})
{
    c.startInTestMode = true;
    return SimRadio(c);
}
} // namespace

void TestSim::handshake()
{
    SimRadio r;
    QCOMPARE(r.receive("\r"), QByteArray()); // not in test mode: a lone CR is ignored
    // "^" is acknowledged with "v", and "%" then enters test mode with the "-" prompt.
    QCOMPARE(r.receive("^"), QByteArray("v"));
    QCOMPARE(r.receive("%"), QByteArray("-"));
    QCOMPARE(r.mode(), SimRadio::Mode::Test);
    QCOMPARE(r.receive("\r"), QByteArray("-"));
    // From test mode, "^#" is acknowledged with "v>" and switches to programming mode.
    QCOMPARE(r.receive("^#"), QByteArray("v>"));
    QCOMPARE(r.mode(), SimRadio::Mode::Programming);
}

void TestSim::everyCatalogueCommandIsAnswered_data()
{
    QTest::addColumn<QByteArray>("line");
    // One row per catalogue command: no parameter, a five-field synthesizer value, or the top of
    // the command's range, so the upper bound must be accepted.
    for (const TestCommand& c : TestCommandCatalogue::all()) {
        QString param;
        switch (c.kind) {
        case ParamKind::None:
            break;
        case ParamKind::SynthFrequency:
            param = QStringLiteral("12345 1 23456 1 0");
            break;
        default:
            param = QString::number(TestCommandCatalogue::range(c.kind).maximum);
        }
        QTest::newRow(c.number) << TestCommandCatalogue::buildLine(c, param).toLatin1();
    }
}

void TestSim::everyCatalogueCommandIsAnswered()
{
    QFETCH(QByteArray, line);
    SimRadio r = inTestMode();
    const QByteArray answer = r.receive(line + '\r');
    // Every command must be answered with the prompt and no brace-enclosed error code.
    QVERIFY2(answer.endsWith('-'), answer.constData());
    QVERIFY2(!answer.contains('{'), answer.constData());
}

void TestSim::badCommandsAndParameters_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("answer");
    // C01 marks a command number the radio does not accept, a leading zero included; C02 marks a
    // missing or out-of-range parameter. Upper limits such as channel 510 and word 32767 are
    // accepted.
    QTest::newRow("unknown") << QByteArray("999") << QByteArray("{C01}\r-");
    QTest::newRow("leading zero") << QByteArray("063") << QByteArray("{C01}\r-");
    QTest::newRow("byte above 255") << QByteArray("113 256") << QByteArray("{C02}\r-");
    QTest::newRow("missing parameter") << QByteArray("117") << QByteArray("{C02}\r-");
    QTest::newRow("channel 0") << QByteArray("*0") << QByteArray("{C02}\r-");
    QTest::newRow("channel 510") << QByteArray("*510") << QByteArray("-");
    QTest::newRow("reference divider 7") << QByteArray("102 7") << QByteArray("{C02}\r-");
    QTest::newRow("word 32767") << QByteArray("125 32767") << QByteArray("-");
}

void TestSim::badCommandsAndParameters()
{
    QFETCH(QByteArray, line);
    SimRadio r = inTestMode();
    QTEST(r.receive(line + '\r'), "answer");
}

void TestSim::tuningPeakFollowsReceiveFrequency()
{
    SimConfig c;
    c.frontEnd = FrontEnd::Sawtooth;
    c.setCharacter(QStringLiteral("rssi_offset=0")); // the peak reads 200 at -100 dBm
    SimRadio r = inTestMode(c);
    // Command 117 sets the tuning value and 63 reads the signal level: 200 at the peak, and 197
    // three steps below it.
    r.receive("117 128\r");
    QCOMPARE(r.receive("63\r"), QByteArray("200\r-"));
    r.receive("117 125\r");
    QCOMPARE(r.receive("63\r"), QByteArray("197\r-"));
    // A receive synthesizer value of 1000 puts the peak at 40 + 1000 mod 176 = 160.
    r.receive("101 900 1 1000 1 0\r");
    r.receive("117 160\r");
    QCOMPARE(r.receive("63\r"), QByteArray("200\r-"));
}

void TestSim::radioTypeByteFromBandAndVariant_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("byte");
    // Each row gives a band letter and a variant and the type byte the configuration must derive
    // from them.
    QTest::newRow("H0") << "H"
                        << "0" << 0x48;
    QTest::newRow("HL") << "H"
                        << "L" << 0xE8;
    QTest::newRow("HH") << "H"
                        << "H" << 0xC8;
    QTest::newRow("AA") << "A"
                        << "A" << 0x01;
    QTest::newRow("KZ") << "K"
                        << "Z" << 0xDB;
}

void TestSim::radioTypeByteFromBandAndVariant()
{
    QFETCH(QString, band);
    QFETCH(QString, variant);
    SimConfig c;
    c.band = band;
    c.variant = variant;
    QTEST(int(c.radioTypeByte()), "byte");
}

void TestSim::faults()
{
    SimConfig c;
    // A fault spec names the fault and its arguments separated by colons; an error reply without
    // braces and an unknown fault name are both refused.
    QVERIFY(c.addFault(QStringLiteral("error:46:{X37}")));
    QVERIFY(c.addFault(QStringLiteral("drop:3")));
    QVERIFY(!c.addFault(QStringLiteral("error:46:X37")));
    QVERIFY(!c.addFault(QStringLiteral("melt")));
    SimRadio r = inTestMode(c);
    // Command 46 returns the injected error instead of its usual answer, while 47 still answers
    // normally.
    QCOMPARE(r.receive("46\r"), QByteArray("{X37}\r-"));
    QCOMPARE(r.receive("47\r"), QByteArray("128\r-"));
    QCOMPARE(r.receive("32\r"), QByteArray("-"));
    // With drop:3 the third line is still answered and nothing is answered after it, yet
    // received() logs every line, the fourth included.
    QCOMPARE(r.receive("32\r"), QByteArray()); // the link has dropped
    QCOMPARE(r.received(), QByteArray("46\r47\r32\r32\r"));

    // A line lost on the way: neither carried out nor answered; the next one is.
    SimConfig lossy;
    QVERIFY(lossy.addFault(QStringLiteral("lose:2")));
    // A loss position of 0 is refused.
    QVERIFY(!lossy.addFault(QStringLiteral("lose:0")));
    SimRadio l = inTestMode(lossy);
    // Going by the test, 33 turns transmitting on; with lose:2 the second line, a 32, is neither
    // answered nor carried out, so transmitting stays on until the next 32.
    QCOMPARE(l.receive("33\r"), QByteArray("-"));
    QCOMPARE(l.receive("32\r"), QByteArray());
    QVERIFY(l.testState().transmitting);
    QCOMPARE(l.receive("32\r"), QByteArray("-"));
    QVERIFY(!l.testState().transmitting);

    SimConfig silent;
    QVERIFY(silent.addFault(QStringLiteral("silent")));
    SimRadio quiet(silent);
    // A silent radio answers nothing, not even the handshake.
    QCOMPARE(quiet.receive("^%\r63\r"), QByteArray());
}

QTEST_GUILESS_MAIN(TestSim)
#include "tst_sim.moc"
