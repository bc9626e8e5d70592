// The arithmetic of the receiver and audio procedures: squelch limits and the automatic
// threshold search, modulation balance, maximum deviation, maximum volume and battery
// thresholds.

#include "app/CommonFunc.h"
#include "data/BandTables.h"
#include "procedures/battery/BatteryMath.h"
#include "procedures/deviation/DeviationMath.h"
#include "procedures/modulation/ModulationMath.h"
#include "procedures/squelch/SquelchMath.h"
#include "procedures/volume/VolumeMath.h"

#include <QtTest>

// Checks the pure arithmetic behind the receiver and audio procedures with data-driven rows. For
// squelch it covers the serial ranges that select new slider limits, the limit row for each
// deviation and bandwidth, the closing check and city thresholds, and step halving. It also runs
// the eight-pass autoset search against a simulated mute whose change-over is known, and the
// per-pass vote that turns noisy mute readings into one result. Modulation balances and gradients
// are checked for round-half-to-even rounding and for a round trip through displayed reading text.
// Deviation, volume and battery checks pin narrow and medium values, the signed 16-bit gradient
// word, pot steps by serial and raw threshold values.
class TestRxMath : public QObject {
    Q_OBJECT
private slots:
    void squelchLimitsBySerial_data();
    void squelchLimitsBySerial();
    void squelchLimitRows_data();
    void squelchLimitRows();
    void squelchSaveAndCity_data();
    void squelchSaveAndCity();
    void halvingMakesEightPasses();
    void autosetFindsTheChangeOver_data();
    void autosetFindsTheChangeOver();
    void autosetPassVote_data();
    void autosetPassVote();
    void modulationWithEqualReadings();
    void modulationReadingsRoundTrip();
    void modulationTransmitLines();
    void deviation_data();
    void deviation();
    void volume_data();
    void volume();
    void battery();
};

// Rows sit on each boundary: new limits hold for 14025000 to 14034999 and again from 14050001,
// while 14035000 to 14050000 keep the old ones.
void TestRxMath::squelchLimitsBySerial_data()
{
    QTest::addColumn<qint64>("serial");
    QTest::addColumn<bool>("newLimits");
    QTest::newRow("14024999") << qint64(14024999) << false;
    QTest::newRow("14025000") << qint64(14025000) << true;
    QTest::newRow("14034999") << qint64(14034999) << true;
    QTest::newRow("14035000") << qint64(14035000) << false;
    QTest::newRow("14040000") << qint64(14040000) << false;
    QTest::newRow("14050000") << qint64(14050000) << false;
    QTest::newRow("14050001") << qint64(14050001) << true;
}

void TestRxMath::squelchLimitsBySerial()
{
    QFETCH(qint64, serial);
    QTEST(Squelch::usesNewLimits(serial), "newLimits");
}

// The six combinations map to five table rows and SINAD columns 0 to 4; narrow deviation on wide
// hardware has no row.
void TestRxMath::squelchLimitRows_data()
{
    QTest::addColumn<int>("deviation");
    QTest::addColumn<int>("bandwidth");
    QTest::addColumn<int>("row"); // -1: none
    QTest::addColumn<int>("sinad");
    QTest::newRow("wide on narrow hardware") << 3 << 2 << int(BandTables::WidNar) << 2;
    QTest::newRow("medium on narrow hardware") << 2 << 2 << int(BandTables::MedNar) << 1;
    QTest::newRow("narrow on narrow hardware") << 1 << 2 << int(BandTables::NarNar) << 0;
    QTest::newRow("wide on wide hardware") << 3 << 1 << int(BandTables::WidWid) << 4;
    QTest::newRow("medium on wide hardware") << 2 << 1 << int(BandTables::MedWid) << 3;
    QTest::newRow("narrow on wide hardware") << 1 << 1 << -1 << 0;
}

void TestRxMath::squelchLimitRows()
{
    QFETCH(int, deviation);
    QFETCH(int, bandwidth);
    QFETCH(int, row);
    const auto r = Squelch::limitRow(deviation, bandwidth);
    QCOMPARE(r.has_value(), row >= 0);
    if (r) {
        QCOMPARE(r->row, row);
        QTEST(r->sinadColumn, "sinad");
    }
    // MaxOpen, MaxClose, MinOpenOld, MinOpenNew, MinCloseOld, MinCloseNew
    const QList<int> limits = {200, 180, 90, 110, 75, 95};
    // The flag picks only between the Old and New minimums; both calls share the same maximums,
    // 200 and 180.
    const Squelch::SliderLimits oldLimits = Squelch::sliderLimits(limits, false);
    QCOMPARE(oldLimits.openMin, 90);
    QCOMPARE(oldLimits.closeMin, 75);
    const Squelch::SliderLimits newLimits = Squelch::sliderLimits(limits, true);
    QCOMPARE(newLimits.openMin, 110);
    QCOMPARE(newLimits.closeMin, 95);
    QCOMPARE(newLimits.openMax, 200);
    QCOMPARE(newLimits.closeMax, 180);
}

// The rows show that a closing level 100 or more below the opening is refused, 99 below is saved,
// and a closing above the opening is saved.
void TestRxMath::squelchSaveAndCity_data()
{
    QTest::addColumn<int>("open");
    QTest::addColumn<int>("close");
    QTest::addColumn<bool>("saved");
    QTest::newRow("100 below is refused") << 200 << 100 << false;
    QTest::newRow("99 below is saved") << 200 << 101 << true;
    QTest::newRow("far below is refused") << 250 << 0 << false;
    QTest::newRow("above the opening") << 140 << 150 << true;
}

void TestRxMath::squelchSaveAndCity()
{
    QFETCH(int, open);
    QFETCH(int, close);
    QTEST(Squelch::closingAcceptable(open, close), "saved");
    Squelch::SliderLimits limits;
    limits.openMin = 60;
    limits.closeMin = 45;
    // The expected city values equal the country value minus the slider minimum: 140 − 60 = 80 and
    // 130 − 45 = 85.
    const Squelch::Thresholds t = Squelch::thresholds(140, 130, limits);
    QCOMPARE(t.openCountry, 140);
    QCOMPARE(t.closedCountry, 130);
    QCOMPARE(t.openCity, 80);
    QCOMPARE(t.closedCity, 85);
}

void TestRxMath::halvingMakesEightPasses()
{
    QList<int> steps;
    // The loop ends when halveStep returns 0, so halving 1 must give 0 (0.5 rounds to even 0),
    // which makes exactly eight steps from 128.
    for (int s = 128; s != 0; s = Squelch::halveStep(s))
        steps << s;
    QCOMPARE(steps, (QList<int>{128, 64, 32, 16, 8, 4, 2, 1}));
    QCOMPARE(Squelch::halveStep(3), 2); // 1.5 goes up to the even 2
    QCOMPARE(Squelch::halveStep(5), 2); // 2.5 goes down to the even 2
}

// Each row fixes where the simulated mute changes state and the threshold the search must report,
// or -1 when no change-over exists in 0 to 255.
void TestRxMath::autosetFindsTheChangeOver_data()
{
    QTest::addColumn<bool>("opening");
    QTest::addColumn<int>("changeOver");
    QTest::addColumn<int>("expected"); // -1: the search fails
    // Opening: the mute opens at thresholds from changeOver up.  Closing: it closes at
    // thresholds up to changeOver.  Every threshold is found exactly, the ones whose last
    // candidate the eight passes leave untried (151, 152) too.
    for (int t : {1, 2, 77, 128, 149, 150, 151, 152, 153, 200, 254, 255})
        QTest::addRow("opens from %d", t) << true << t << t;
    QTest::newRow("open everywhere") << true << 0 << -1;
    QTest::newRow("never opens") << true << 256 << -1;
    for (int t : {0, 1, 2, 77, 127, 128, 151, 152, 153, 170, 254})
        QTest::addRow("closes up to %d", t) << false << t << t;
    QTest::newRow("never closes") << false << -1 << -1;
    QTest::newRow("closed everywhere") << false << 255 << -1;
}

void TestRxMath::autosetFindsTheChangeOver()
{
    QFETCH(bool, opening);
    QFETCH(int, changeOver);
    QFETCH(int, expected);
    // The search starts from the end where the mute is in its starting state: 0 when looking for
    // opening, 255 when looking for closing.
    Squelch::AutosetSearch search(opening);
    QCOMPARE(search.value(), opening ? 0 : 255);
    QCOMPARE(search.resetThreshold(), opening ? 0 : 255);
    QList<int> tried;
    while (!search.done()) {
        // Passes count from 1, and only the candidate after all Passes halvings is flagged as the
        // last one, making Passes + 1 candidates in total.
        QCOMPARE(search.pass(), int(tried.size()) + 1);
        QCOMPARE(search.lastCandidate(), tried.size() == Squelch::AutosetSearch::Passes);
        // No result may be available while candidates are still being tried.
        QVERIFY(search.result() == std::nullopt);
        const int v = search.value();
        tried << v;
        // The recorded value is whether the mute is open at v: when opening it opens from
        // changeOver up, and when closing it is open only above changeOver.
        search.record(opening ? v >= changeOver : v > changeOver);
    }
    // Eight halving passes and the last candidate.
    QCOMPARE(tried.size(), Squelch::AutosetSearch::Passes + 1);
    const std::optional<int> result = search.result();
    QCOMPARE(result.value_or(-1), expected);
    // The result is a threshold that was tried, never one taken on trust.
    if (result)
        QVERIFY(tried.contains(*result));
}

// Each reading string is fed one character at a time; "taken" is how many readings the vote
// consumes before deciding, and "open" is its verdict.
void TestRxMath::autosetPassVote_data()
{
    QTest::addColumn<bool>("opening");
    QTest::addColumn<QString>("readings"); // o open, c closed, as they come
    QTest::addColumn<int>("taken");
    QTest::addColumn<bool>("open");
    // The rows show three readings in the searched direction deciding early; otherwise ten
    // readings are taken, and in each such row the verdict matches the last reading.
    QTest::newRow("opening: three opens decide") << true << "ooo" << 3 << true;
    QTest::newRow("opening: three opens among closed") << true << "cocoo" << 5 << true;
    QTest::newRow("opening: ten closed") << true << "cccccccccc" << 10 << false;
    QTest::newRow("opening: two opens, the last closed") << true << "occcccoccc" << 10 << false;
    QTest::newRow("opening: two opens, the last open") << true << "ccccccccoo" << 10 << true;
    QTest::newRow("closing: three closed decide") << false << "ccc" << 3 << false;
    QTest::newRow("closing: ten open") << false << "oooooooooo" << 10 << true;
    QTest::newRow("closing: one closed") << false << "oooocooooo" << 10 << true;
}

void TestRxMath::autosetPassVote()
{
    QFETCH(bool, opening);
    QFETCH(QString, readings);
    Squelch::PassVote vote(opening);
    int taken = 0;
    for (QChar r : readings) {
        QVERIFY(!vote.decided());
        ++taken;
        const bool open = r == QLatin1Char('o');
        // A reading that finds the change-over asks for the reset before the next one.
        QCOMPARE(vote.record(open), open == opening);
    }
    QVERIFY(vote.decided());
    QTEST(taken, "taken");
    QTEST(vote.open(), "open");
}

void TestRxMath::modulationWithEqualReadings()
{
    const Modulation::Frequencies f = {400.1, 417.55, 435.0, 452.45, 469.9};
    const int b0 = 120;
    // With equal readings, each balance scales B0 by the frequency ratio: 120 × 417.55 / 400.1 =
    // 125.23, which rounds to 125.
    const Modulation::Result r = Modulation::result(b0, {2.5, 2.5, 2.5, 2.5}, f);
    for (int k = 0; k < 5; ++k)
        QCOMPARE(r.balance[k], std::lround(std::nearbyint(b0 * f[k] / f[0])));
    QCOMPARE(r.balance[1], 125L); // 125.23
    for (int k = 0; k < 4; ++k)
        QVERIFY2(std::abs(r.gradient[k] - 256.0 * b0 / f[0]) <= 256.0 / (f[k + 1] - f[k]) + 1,
                 qPrintable(QString::number(r.gradient[k])));
    // Ties go to even: B0 = 2 at f0 = 4, f1 = 5 with 2.5 kHz is 2.5 -> 2, f2 = 7 is 3.5 -> 4.
    const Modulation::Result even = Modulation::result(2, {2.5, 2.5, 2.5, 2.5}, {4, 5, 7, 9, 11});
    QCOMPARE(even.balance[1], 2L);
    QCOMPARE(even.balance[2], 4L);
    // Balances 2 at f = 4 and 2 at f = 5 give gradient 0; balances 2 at 5 and 4 at 7 give (4 − 2)
    // / 2 × 256 = 256.
    QCOMPARE(even.gradient[0], 0L);
    QCOMPARE(even.gradient[1], 256L);
}

void TestRxMath::modulationReadingsRoundTrip()
{
    // The readings the stored balances stand for give the same balances back.
    const Modulation::Frequencies f = {136.1, 145.55, 155.0, 164.45, 173.9};
    // These readings differ from one another, so the round trip is tested on a sloped response
    // rather than a flat one.
    const std::array<double, 4> measured = {2.31, 2.62, 2.47, 2.8};
    const Modulation::Result r = Modulation::result(118, measured, f);
    // readingsFor rebuilds the readings from the stored balances and the last gradient; each must
    // land within 0.03 of the measured value.
    const auto shown =
        Modulation::readingsFor(118, {int(r.balance[1]), int(r.balance[2]), int(r.balance[3])},
                                int(r.balance[3]), r.gradient[3], f);
    std::array<double, 4> typed{};
    for (int k = 0; k < 4; ++k) {
        QVERIFY(shown[k]);
        QVERIFY(std::abs(*shown[k] - measured[k]) < 0.03);
        // Each rebuilt reading is turned into display text and parsed back, as if a user retyped
        // it, before balances are computed again.
        typed[k] = parseUserNumber(Modulation::readingText(*shown[k])).value();
    }
    const Modulation::Result again = Modulation::result(118, typed, f);
    for (int k = 0; k < 4; ++k)
        QVERIFY(std::abs(again.balance[k] - r.balance[k]) <= 1);
    // Reading text keeps at most two decimals and drops trailing zeros: 2.4321 gives "2.43" and
    // 2.5 gives "2.5".
    QCOMPARE(Modulation::readingText(2.4321), QStringLiteral("2.43"));
    QCOMPARE(Modulation::readingText(2.5), QStringLiteral("2.5"));
    // A B0 of 0 gives no first reading at all rather than a number.
    QVERIFY(!Modulation::readingsFor(0, {1, 1, 1}, 1, 0, f)[0]);
}

void TestRxMath::modulationTransmitLines()
{
    const Modulation::Frequencies f = {400, 410, 420, 430, 440};
    const std::array<QString, 4> lowPower = {QStringLiteral("90"), QStringLiteral("89"),
                                             QStringLiteral("88"), QStringLiteral("87")};
    // Indexes 0 to 3 return the stored low-power value after the "114 " command prefix; index 4
    // extrapolates from index 3 using the gradient over the 10 MHz step.
    QCOMPARE(Modulation::lowPowerLine(0, lowPower, 0, f), QStringLiteral("114 90"));
    QCOMPARE(Modulation::lowPowerLine(3, lowPower, 0, f), QStringLiteral("114 87"));
    // 87 + 10 MHz * -38.4 / 256 = 85.5 -> 86
    QCOMPARE(Modulation::lowPowerLine(4, lowPower, -384 / 10, f), QStringLiteral("114 86"));
    const std::array<QString, 4> uncalibrated = {QStringLiteral("255"), QStringLiteral("89"),
                                                 QStringLiteral("88"), QStringLiteral("87")};
    // A stored 255 is not sent as it is; the line falls back to 50.
    QCOMPARE(Modulation::lowPowerLine(0, uncalibrated, 0, f), QStringLiteral("114 50"));
    // Without the flag the PA bias line always sends 50; with it, the stored value is sent.
    QCOMPARE(Modulation::paBiasLine(false, QStringLiteral("96")), QStringLiteral("111 50"));
    QCOMPARE(Modulation::paBiasLine(true, QStringLiteral("96")), QStringLiteral("111 96"));
}

void TestRxMath::deviation_data()
{
    QTest::addColumn<int>("bandwidth");
    QTest::addColumn<int>("narrow");
    QTest::addColumn<int>("wide");
    QTest::addColumn<double>("f3");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("wideGradient");
    // These rows match narrow = wide / 2 on wide hardware and medium = narrow + 60 % of (wide −
    // narrow): 100 + 0.6 × 100 = 160. The gradient is −wide × 256 / f3 = −320.
    QTest::newRow("wide hardware, W 200") << 1 << 37 << 200 << 160.0 << 100 << 160 << -320;
    QTest::newRow("narrow hardware, N 100 W 200") << 2 << 100 << 200 << 160.0 << 100 << 160 << -320;
    // Wide 5 halves to 2.5, which rounds to even 2; medium is 2.5 + 0.6 × 2.5 = 4; and 5 × 256 /
    // 452.45 = 2.83 gives −3.
    QTest::newRow("halves to even") << 1 << 0 << 5 << 452.45 << 2 << 4 << -3;
    QTest::newRow("medium 60 % of the way") << 2 << 1 << 6 << 128.0 << 1 << 4 << -12; // 4.0
    QTest::newRow("nothing") << 1 << 0 << 0 << 160.0 << 0 << 0 << 0;
}

void TestRxMath::deviation()
{
    QFETCH(int, bandwidth);
    QFETCH(int, narrow);
    QFETCH(int, wide);
    QFETCH(double, f3);
    const Deviation::Result r = Deviation::result(bandwidth, narrow, wide, f3);
    QTEST(int(r.narrow), "n");
    QTEST(int(r.medium), "m");
    QCOMPARE(int(r.wide), wide);
    // The gradient is held as an unsigned 16-bit word, so values above 32767 are turned back into
    // negatives: 65216 − 65536 = −320, the same word gradientWord(200, 160) gives.
    const long g = r.wideGradient > 32767 ? r.wideGradient - 65536 : r.wideGradient;
    QTEST(int(g), "wideGradient");
    QVERIFY(r.wideGradient >= 0 && r.wideGradient <= 65535);
    QCOMPARE(Deviation::gradientWord(200, 160.0), 65216L);
}

void TestRxMath::volume_data()
{
    QTest::addColumn<qint64>("serial");
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("calculated");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("initial");
    // Serials up to 14018294 have 100 pot steps and later ones 200. With no stored pot setting,
    // the initial volume in these rows equals calculated × steps / 500, for example 200 × 100 /
    // 500 = 40.
    QTest::newRow("14018294, no pot setting") << qint64(14018294) << 0.0 << 200.0 << 100 << 40.0;
    QTest::newRow("14018295, no pot setting") << qint64(14018295) << 0.0 << 200.0 << 200 << 80.0;
    QTest::newRow("not a multiple") << qint64(14018294) << 0.0 << 187.5 << 100 << 37.5;
    // A nonzero stored pot setting is used as the initial volume unchanged.
    QTest::newRow("pot setting kept") << qint64(14018295) << 63.0 << 200.0 << 200 << 63.0;
}

void TestRxMath::volume()
{
    QFETCH(qint64, serial);
    QFETCH(double, actual);
    QFETCH(double, calculated);
    QTEST(Volume::potSteps(serial), "steps");
    QTEST(Volume::initialVolume(actual, calculated, serial), "initial");
    QCOMPARE(Volume::decimalText(37.5), QStringLiteral("37.5"));
    // The calculated maximum is the input × 500 / steps, capped at 255: 60 × 5 = 300 and 51 × 5 =
    // 255 both give 255, 60 × 2.5 = 150, and 37.5 × 5 = 187.5 keeps its half.
    QCOMPARE(Volume::calculatedMaxVolume(60, 14018294), QStringLiteral("255")); // 300 capped
    QCOMPARE(Volume::calculatedMaxVolume(51, 14018294), QStringLiteral("255"));
    QCOMPARE(Volume::calculatedMaxVolume(50, 14018294), QStringLiteral("250"));
    QCOMPARE(Volume::calculatedMaxVolume(60, 14018295), QStringLiteral("150"));
    QCOMPARE(Volume::calculatedMaxVolume(37.5, 14018294), QStringLiteral("187.5"));
}

void TestRxMath::battery()
{
    QCOMPARE(Battery::rawThresholds(200, 7.5), (std::array<long, 4>{165, 179, 173, 203}));
    // The second threshold entry is the one stored in the LowBattRx field.
    QCOMPARE(QLatin1String(Battery::thresholds()[1].field), QLatin1String("LowBattRx"));
    QCOMPARE(Battery::rawThresholds(270, 9.0), (std::array<long, 4>{186, 201, 195, 228}));
}

QTEST_GUILESS_MAIN(TestRxMath)
#include "tst_rxmath.moc"
