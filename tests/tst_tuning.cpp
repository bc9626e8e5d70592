// The arithmetic of front end tuning.

#include "procedures/tuning/TuningMath.h"

#include <QtTest>

using namespace Tuning;

// Checks the front end tuning arithmetic against hand-worked numbers, row by row wherever a _data
// slot feeds the test.
class TestTuning : public QObject {
    Q_OBJECT
private slots:
    void validation_data();
    void validation();
    void tunedValueRoundsHalvesToEven();
    void extrapolation_data();
    void extrapolation();
    void gradients();
    void fifthFrequency_data();
    void fifthFrequency();
    void peakTakesTheLowestOfATie();
    void finalResult();
};

// With a Max RSSI of 40, only readings of 37 pass; 36 and 38 both fail. The upper setting may not
// lie below the max setting, nor the lower above it. The last row shows the settings are judged
// before the readings, and upper before lower.
void TestTuning::validation_data()
{
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("upperValue");
    QTest::addColumn<int>("lowerValue");
    QTest::addColumn<double>("upperReading");
    QTest::addColumn<double>("lowerReading");
    QTest::addColumn<int>("problem");
    QTest::newRow("brackets the peak")
        << 140 << 150 << 131 << 37.0 << 37.0 << int(SliderProblem::None);
    QTest::newRow("upper reading 36")
        << 140 << 150 << 131 << 36.0 << 37.0 << int(SliderProblem::UpperNotThreeLess);
    QTest::newRow("lower reading 38")
        << 140 << 150 << 131 << 37.0 << 38.0 << int(SliderProblem::LowerNotThreeLess);
    QTest::newRow("upper below max")
        << 140 << 139 << 131 << 37.0 << 37.0 << int(SliderProblem::UpperBelowMax);
    QTest::newRow("lower above max")
        << 140 << 150 << 141 << 37.0 << 37.0 << int(SliderProblem::LowerAboveMax);
    QTest::newRow("settings checked first")
        << 140 << 139 << 141 << 0.0 << 0.0 << int(SliderProblem::UpperBelowMax);
}

void TestTuning::validation()
{
    QFETCH(int, maxValue);
    QFETCH(int, upperValue);
    QFETCH(int, lowerValue);
    QFETCH(double, upperReading);
    QFETCH(double, lowerReading);
    QTEST(int(validateSliders(maxValue, upperValue, lowerValue, 40.0, upperReading, lowerReading)),
          "problem");
    // A reading that is not a number never passes.
    QCOMPARE(validateSliders(140, 150, 131, 40.0, std::nullopt, 37.0),
             SliderProblem::UpperNotThreeLess);
    QCOMPARE(QString::fromLatin1(problemText(SliderProblem::UpperNotThreeLess)),
             QStringLiteral("The Upper RSSI must be three points less than the Max RSSI."));
}

// The tuned value is the middle of the lower and upper settings, rounded half to even: (131 + 150)
// / 2 = 140.5 gives 140, and (131 + 152) / 2 = 141.5 gives 142.
void TestTuning::tunedValueRoundsHalvesToEven()
{
    QCOMPARE(tunedValue(131, 150), 140); // 140.5
    QCOMPARE(tunedValue(131, 152), 142); // 141.5
    QCOMPARE(tunedValue(131, 149), 140);
}

// The lowest setting is t1 less 80 % of the t1-to-t2 slope times f1 − f0. A slope of 1 per MHz
// gives 140 − 0.8 × 10 = 132. A slope of 3 gives 10 − 2.4 × 0.625 = 8.5, which rounds to 8.
// Results are limited to 0 and 255.
void TestTuning::extrapolation_data()
{
    QTest::addColumn<int>("t1");
    QTest::addColumn<int>("t2");
    QTest::addColumn<double>("f0");
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");
    QTest::addColumn<int>("t0");
    QTest::newRow("80 % of the slope") << 140 << 150 << 400.0 << 410.0 << 420.0 << 132;
    QTest::newRow("half goes to even") << 10 << 13 << 0.0 << 0.625 << 1.625 << 8; // 8.5
    QTest::newRow("limited to 0") << 5 << 100 << 400.0 << 410.0 << 420.0 << 0;
    QTest::newRow("limited to 255") << 250 << 150 << 400.0 << 410.0 << 420.0 << 255;
}

void TestTuning::extrapolation()
{
    QFETCH(int, t1);
    QFETCH(int, t2);
    QFETCH(double, f0);
    QFETCH(double, f1);
    QFETCH(double, f2);
    QTEST(extrapolateLowest(t1, t2, f0, f1, f2), "t0");
}

// The gradient is the setting change per MHz times 256, rounded half to even, so −1.5 becomes
// −384.
void TestTuning::gradients()
{
    QCOMPARE(gradient(150, 135, 400.0, 410.0), -384L); // -1.5 steps per MHz
    QCOMPARE(gradient(100, 110, 400.0, 410.0), 256L);
    QCOMPARE(gradient(0, 1, 0.0, 512.0), 0L); // 0.5 goes to 0
    QCOMPARE(gradient(0, 3, 0.0, 512.0), 2L); // 1.5 goes to 2
}

// A fifth frequency value out of range comes back as 127 rather than being limited. 16/171 is
// 4267/256 per MHz, so 250 over 3 MHz reaches 300, and 2 − 3 gives −1.
void TestTuning::fifthFrequency_data()
{
    QTest::addColumn<int>("c3");
    QTest::addColumn<int>("m1");
    QTest::addColumn<int>("m2");
    QTest::addColumn<int>("value");
    QTest::newRow("G -256 over 3 MHz") << 120 << 255 << 0 << 117;
    QTest::newRow("300 is out of range") << 250 << 16 << 171 << 127;
    QTest::newRow("below 0") << 2 << 255 << 0 << 127;
}

void TestTuning::fifthFrequency()
{
    QFETCH(int, c3);
    QFETCH(int, m1);
    QFETCH(int, m2);
    QTEST(fifthFrequencyValue(c3, m1, m2, 450.0, 453.0), "value");
}

// Each pair is a setting and its reading. A tie at the top reading of 50 goes to the lower
// setting, 120. With every reading at 0 there is no peak.
void TestTuning::peakTakesTheLowestOfATie()
{
    QCOMPARE(peak({{110, 40}, {120, 50}, {130, 50}, {140, 45}})->first, 120);
    QVERIFY(!peak({{10, 0}, {20, 0}}));
}

// The 0 at 400 MHz comes out as 132, what extrapolation gives from 140 and 150 at 410 and 420 MHz.
// The last gradient, 160 to 150 over 10 MHz, is −256.
void TestTuning::finalResult()
{
    const Result r =
        Tuning::finalResult({0, 140, 150, 160, 150}, {400.0, 410.0, 420.0, 430.0, 440.0});
    QCOMPARE(r.constants, (std::array<int, 4>{132, 140, 150, 160}));
    QCOMPARE(r.gradients, (std::array<long, 4>{205, 256, 256, -256})); // 8/10*256 = 204.8
}

QTEST_GUILESS_MAIN(TestTuning)
#include "tst_tuning.moc"
