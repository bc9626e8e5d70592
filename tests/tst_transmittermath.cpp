// The arithmetic of the transmitter procedures: PA bias, power control and the 2.5 kHz
// offset.

#include "datasupport.h"
#include "procedures/pabias/PABiasMath.h"
#include "procedures/power/PowerControlMath.h"
#include "procedures/twofive/TwoFiveOffsetMath.h"

#include <QtTest>

// Each slot checks one function of the PA bias, power control or 2.5 kHz offset arithmetic against
// hand-worked numbers. Each _data slot feeds rows that QFETCH and QTEST read by column name, so
// names and types must match within each pair.
class TestTransmitterMath : public QObject {
    Q_OBJECT
private slots:
    void startBias();
    void ratioBand_data();
    void ratioBand();
    void biases_data();
    void biases();
    void targetPowers_data();
    void targetPowers();
    void fifthPowerSetting_data();
    void fifthPowerSetting();
    void powerGradientsAndTheirBytes();
    void twoFiveRefusals_data();
    void twoFiveRefusals();
    void twoFiveWorkedExample();
    void twoFivePullRoundsHalvesToEven();
};

// The stored bias arrives as text. The value 255 starts the slider at 0, while 120 and 0 are taken
// as they stand.
void TestTransmitterMath::startBias()
{
    QCOMPARE(PABias::startBias(QStringLiteral("255")), 0); // never calibrated
    QCOMPARE(PABias::startBias(QStringLiteral("120")), 120);
    QCOMPARE(PABias::startBias(QStringLiteral("0")), 0);
}

void TestTransmitterMath::ratioBand_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("ratios");
    QTest::newRow("H, minor 5 (bits 0 and 2)") << "H" << 5 << "U";
    QTest::newRow("H, minor 2") << "H" << 2 << "H";
    QTest::newRow("H, minor 4 (bit 2 alone)") << "H" << 4 << "H";
    QTest::newRow("H, minor 8 (bit 3)") << "H" << 8 << "U";
    QTest::newRow("B, minor 13") << "B" << 13 << "W";
    QTest::newRow("B, minor 1") << "B" << 1 << "B";
    QTest::newRow("W stays W") << "W" << 5 << "W";
    QTest::newRow("I, minor 4") << "I" << 4 << "X";
    QTest::newRow("I, minor 7") << "I" << 7 << "V";
    QTest::newRow("I, minor 12") << "I" << 12 << "V";
    QTest::newRow("I, minor 2") << "I" << 2 << "I";
    QTest::newRow("K, minor 5") << "K" << 5 << "K";
}

void TestTransmitterMath::ratioBand()
{
    QFETCH(QString, band);
    QFETCH(int, minor);
    QTEST(PABias::ratioBand(band, minor), "ratios");
}

// Mid and low are the high bias times each ratio, rounded half to even: 90 × 0.85 = 76.5 gives 76,
// and 105 × 0.7 = 73.5 gives 74. The high bias passes through unchanged.
void TestTransmitterMath::biases_data()
{
    QTest::addColumn<int>("high");
    QTest::addColumn<double>("midRatio");
    QTest::addColumn<double>("lowRatio");
    QTest::addColumn<int>("mid");
    QTest::addColumn<int>("low");
    QTest::newRow("100 with 0.9 / 0.8") << 100 << 0.9 << 0.8 << 90 << 80;
    QTest::newRow("halves to even: 76.5 and 80.5") << 90 << 0.85 << 0.7 << 76 << 63;
    QTest::newRow("halves to even: 73.5") << 105 << 0.7 << 0.7 << 74 << 74;
    QTest::newRow("80.5 goes down") << 115 << 0.7 << 0.7 << 80 << 80;
    QTest::newRow("0 stays 0") << 0 << 0.95 << 0.85 << 0 << 0;
}

void TestTransmitterMath::biases()
{
    QFETCH(int, high);
    QFETCH(double, midRatio);
    QFETCH(double, lowRatio);
    const PABias::Biases b = PABias::biases(high, midRatio, lowRatio);
    QCOMPARE(b.high, high);
    QTEST(b.mid, "mid");
    QTEST(b.low, "low");
}

// Bands share target pairs for high and mid: A, B and W get 5 and 2.5; H, C, U, Y and X get 4 and
// 2.5; J and K get 3 and 2. Low is 1.0 for every band.
void TestTransmitterMath::targetPowers_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("mid");
    for (const char* b : {"A", "B", "W"})
        QTest::newRow(b) << QString::fromLatin1(b) << 5.0 << 2.5;
    QTest::newRow("H") << "H" << 4.0 << 2.5;
    for (const char* b : {"J", "K"})
        QTest::newRow(b) << QString::fromLatin1(b) << 3.0 << 2.0;
    for (const char* b : {"C", "U", "Y", "X"})
        QTest::newRow(b) << QString::fromLatin1(b) << 4.0 << 2.5;
}

void TestTransmitterMath::targetPowers()
{
    QFETCH(QString, band);
    const std::array<double, 3> w = PowerControl::targetPowers(band);
    QTEST(w[PowerControl::High], "high");
    QTEST(w[PowerControl::Mid], "mid");
    QCOMPARE(w[PowerControl::Low], 1.0);
}

// M1 and M2 form a 16-bit two's complement gradient in 1/256 steps per MHz, added to c3 over the
// spacing. 255/0 is −256, so 180 over 4 MHz gives 176. 0/128 is +0.5, so 1 MHz gives 100.5, which
// rounds to 100. 16/0 over 4 MHz gives 250 + 64 = 314, and 240/0 over 2 MHz gives 10 − 32 = −22;
// neither is limited.
void TestTransmitterMath::fifthPowerSetting_data()
{
    QTest::addColumn<int>("c3");
    QTest::addColumn<int>("m1");
    QTest::addColumn<int>("m2");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<long>("setting");
    QTest::newRow("gradient 255/0 over 4 MHz") << 180 << 255 << 0 << 4.0 << 176L;
    QTest::newRow("flat") << 120 << 0 << 0 << 17.45 << 120L;
    QTest::newRow("100.5 goes to even") << 100 << 0 << 128 << 1.0 << 100L;
    QTest::newRow("101.5 goes to even") << 100 << 0 << 128 << 3.0 << 102L;
    QTest::newRow("no upper limit") << 250 << 16 << 0 << 4.0 << 314L;
    QTest::newRow("no lower limit") << 10 << 240 << 0 << 2.0 << -22L;
}

void TestTransmitterMath::fifthPowerSetting()
{
    QFETCH(int, c3);
    QFETCH(int, m1);
    QFETCH(int, m2);
    QFETCH(double, spacing);
    QTEST(PowerControl::fifthSetting(c3, m1, m2, 452.45, 452.45 + spacing), "setting");
}

// Gradient k is the change from test frequency k to k+1, times 256 per MHz, rounded. For high, 180
// to 150 over 10 MHz is −3 × 256 = −768, and 150 to 151 over 0.5 MHz is 512. Low settings that are
// all 60 give only zeros.
void TestTransmitterMath::powerGradientsAndTheirBytes()
{
    // High settings 170 and 180 at test frequencies 10 MHz apart: 1 step per MHz.
    PowerControl::Settings p{};
    const int high[] = {170, 180, 180, 150, 151};
    const int mid[] = {120, 121, 122, 123, 124};
    for (int k = 0; k < 5; ++k)
        p[k] = {high[k], mid[k], 60};
    const std::array<double, 5> tx = {400, 410, 430, 440, 440.5};
    const PowerControl::Result r = PowerControl::finalResult(p, tx);
    QCOMPARE(r.gradients[PowerControl::High], (std::array<long, 4>{256, 0, -768, 512}));
    QCOMPARE(r.gradients[PowerControl::Mid], (std::array<long, 4>{26, 13, 26, 512})); // 25.6, 12.8
    QCOMPARE(r.gradients[PowerControl::Low], (std::array<long, 4>{0, 0, 0, 0}));
    // Test frequency 4 enters only the last gradient.
    QCOMPARE(r.constants[PowerControl::High], (std::array<int, 4>{170, 180, 180, 150}));

    // As the radio keeps them: high byte, low byte of the 16-bit two's complement.
    DataFixture f;
    const struct {
        long g;
        int m1, m2;
    } rows[] = {{256, 1, 0}, {-768, 253, 0}, {-384, 254, 128}, {26, 0, 26}};
    // −768 is 0xFD00, so M1 is 253 and M2 is 0. −384 is 0xFE80, so the bytes are 254 and 128. A
    // positive 26 keeps 0 in the high byte.
    for (const auto& row : rows) {
        QVERIFY(f.db.WriteTwoByteGradToAppsDB(QStringLiteral("M1_HighPower0"),
                                              QStringLiteral("M2_HighPower0"), row.g));
        QCOMPARE(f.db.ReadFieldFromAppsDB(QStringLiteral("M1_HighPower0")),
                 QString::number(row.m1));
        QCOMPARE(f.db.ReadFieldFromAppsDB(QStringLiteral("M2_HighPower0")),
                 QString::number(row.m2));
    }
}

// Version 100 refuses as Firmware even for H, so the version is judged before the band. Of these
// rows only B at 101 passes; W, H and A at later versions refuse as Hardware.
void TestTransmitterMath::twoFiveRefusals_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("band");
    QTest::addColumn<int>("refusal");
    const int none = int(TwoFiveOffset::Refusal::None);
    const int firmware = int(TwoFiveOffset::Refusal::Firmware);
    const int hardware = int(TwoFiveOffset::Refusal::Hardware);
    QTest::newRow("B, 0101") << 101 << "B" << none;
    // The special hardware of band B ignores the offset bytes.
    QTest::newRow("W, 0103") << 103 << "W" << hardware;
    QTest::newRow("B, 0100") << 100 << "B" << firmware;
    QTest::newRow("H, 0100: the version first") << 100 << "H" << firmware;
    QTest::newRow("H, 0103") << 103 << "H" << hardware;
    QTest::newRow("A, 0102") << 102 << "A" << hardware;
}

void TestTransmitterMath::twoFiveRefusals()
{
    QFETCH(int, version);
    QFETCH(QString, band);
    QTEST(int(TwoFiveOffset::refusal(version, band)), "refusal");
    QCOMPARE(QString::fromLatin1(TwoFiveOffset::refusalText(TwoFiveOffset::Refusal::Hardware)),
             QStringLiteral(
                 "The radio's hardware does not support this test (Incorrect radio band type)."));
}

void TestTransmitterMath::twoFiveWorkedExample()
{
    // TCXOCoarse 120, slider 150.
    const TwoFiveOffset::Result r = TwoFiveOffset::offsets(120, 150);
    // The pull is the slider less TCXOCoarse, 150 − 120 = 30, and the transmit and receive low-end
    // offsets scale it.
    QCOMPARE(r.pull, 30L);
    QCOMPARE(r.txOffset, 36L);      // 30 x 162 / 136 = 35.7
    QCOMPARE(r.txGradient, -59L);   // -6 / 26 x 256 = -59.1
    QCOMPARE(r.rxOffsetAtLow, 37L); // 30 x 140.6 / 114.6 = 36.8
    QCOMPARE(r.rxGradient, -69L);   // -7 / 26 x 256 = -68.9
    QCOMPARE(r.rxOffset, 43L);      // 37 + 21.4 x 69 / 256 = 42.8
    // Opened again, the slider starts where it was left.
    QCOMPARE(TwoFiveOffset::startValue(36, 120), 150);
    // With no stored offset it starts at the TCXO setting.
    QCOMPARE(TwoFiveOffset::startValue(0, 131), 131);
    // The synthesizer line takes no input, so it is the same whatever the offsets.
    QCOMPARE(TwoFiveOffset::synthesizerLine(), QStringLiteral("101 25920 1 22496 1 0"));
}

// A fractional TCXOCoarse makes the pull land on a half, which rounds to even: 30.5 and 29.5 both
// give 30. With the slider on TCXOCoarse, both offsets are 0.
void TestTransmitterMath::twoFivePullRoundsHalvesToEven()
{
    QCOMPARE(TwoFiveOffset::offsets(119.5, 150).pull, 30L); // 30.5
    QCOMPARE(TwoFiveOffset::offsets(120.5, 150).pull, 30L); // 29.5
    QCOMPARE(TwoFiveOffset::offsets(120, 120).txOffset, 0L);
    QCOMPARE(TwoFiveOffset::offsets(120, 120).rxOffset, 0L);
    // 68 x 162 / 136 = 81.0: no rounding, no gradient sign slip.
    const TwoFiveOffset::Result big = TwoFiveOffset::offsets(100, 168);
    QCOMPARE(big.txOffset, 81L);
    QCOMPARE(big.txGradient, -128L); // -13 / 26 x 256
}

QTEST_MAIN(TestTransmitterMath)
#include "tst_transmittermath.moc"
