// The search that brings an instrument reading onto its target by moving a radio control:
// it ends on target, on the nearest setting, or with the target out of the control's reach,
// and never takes more than ceil(log2(settings)) + 3 readings.

#include "procedures/common/TargetSearch.h"

#include <QtTest>
#include <cmath>
#include <functional>

using Outcome = TargetSearch::Outcome;
using Response = std::function<double(int)>;
Q_DECLARE_METATYPE(Outcome)

namespace {
// What the instruments of a bench read as a control moves, in the shapes the radio gives.
Response response(const QString& name)
{
    static const QMap<QString, Response> shapes = {
        // PA bias: supply current, flat until the transistor conducts, then rising steeply.
        {QStringLiteral("bias current"),
         [](int s) { return 180.0 + (s > 90 ? 0.02 * std::pow(s - 90, 2.2) : 0.0); }},
        // Power control: output power rising and flattening towards the top.
        {QStringLiteral("power"), [](int s) { return 5.0 * (1.0 - std::exp(-s / 80.0)); }},
        // The reference oscillator: carrier in Hz, falling as the setting rises.
        {QStringLiteral("carrier"), [](int s) { return 400'000'000.0 + 2600.0 - 21.0 * s; }},
        // The volume pot: amplitude rising in steps of a few tenths of a volt.
        {QStringLiteral("volume"), [](int s) { return std::round(s * 0.125 * 5.0) / 5.0; }},
        // A sharp knee: started above it, interpolation alone would creep up to it.
        {QStringLiteral("knee"), [](int s) { return std::exp(s / 12.0); }},
        // A straight line.
        {QStringLiteral("line"), [](int s) { return 2.0 * s + 1.0; }},
    };
    return shapes.value(name);
}

struct Run {
    TargetSearch search;
    QList<int> tried;
};

Run run(const TargetSearch::Range& range, const Response& f)
{
    Run r{TargetSearch(range), {}};
    while (const auto s = r.search.next()) {
        r.tried << *s;
        if (r.tried.size() > 64)
            break; // never ends: the test fails below
        r.search.record(*s, f(*s));
    }
    return r;
}
} // namespace

class TestTargetSearch : public QObject {
    Q_OBJECT
private slots:
    void endsWithinItsBound_data();
    void endsWithinItsBound();
};

void TestTargetSearch::endsWithinItsBound_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("rising"); // 1 rising, 0 falling, -1 learnt by the search
    QTest::addColumn<int>("start");
    QTest::addColumn<Outcome>("outcome");

    QTest::newRow("bias current up 60 mA")
        << "bias current" << 0 << 255 << 240.0 << 2.0 << 1 << 0 << Outcome::OnTarget;
    QTest::newRow("bias, started where the radio is")
        << "bias current" << 0 << 255 << 240.0 << 2.0 << 1 << 150 << Outcome::OnTarget;
    QTest::newRow("power 2 W") << "power" << 0 << 255 << 2.0 << 0.05 << 1 << -1
                               << Outcome::OnTarget;
    QTest::newRow("power near the top")
        << "power" << 0 << 255 << 4.7 << 0.02 << 1 << -1 << Outcome::OnTarget;
    QTest::newRow("carrier onto 400 MHz, falling")
        << "carrier" << 0 << 255 << 400'000'000.0 << 3.0 << 0 << 128 << Outcome::Nearest;
    QTest::newRow("carrier within 25 Hz")
        << "carrier" << 0 << 255 << 400'000'000.0 << 25.0 << 0 << 128 << Outcome::OnTarget;
    QTest::newRow("volume 8 Vpp") << "volume" << 0 << 255 << 8.0 << 0.1 << 1 << -1
                                  << Outcome::OnTarget;
    QTest::newRow("volume between two steps")
        << "volume" << 0 << 255 << 8.1 << 0.05 << 1 << -1 << Outcome::Nearest;
    QTest::newRow("power beyond the top")
        << "power" << 0 << 255 << 6.0 << 0.05 << 1 << -1 << Outcome::AboveRange;
    QTest::newRow("current below the idle current")
        << "bias current" << 0 << 255 << 150.0 << 2.0 << 1 << 0 << Outcome::BelowRange;
    QTest::newRow("carrier beyond the lowest setting")
        << "carrier" << 0 << 255 << 400'000'000.0 + 5000.0 << 10.0 << 0 << -1
        << Outcome::BelowRange;
    QTest::newRow("along a sharp knee")
        << "knee" << 0 << 255 << 1.0e8 << 1.0e5 << 1 << 255 << Outcome::Nearest;
    QTest::newRow("carrier, its direction learnt")
        << "carrier" << 0 << 255 << 400'000'000.0 << 3.0 << -1 << 128 << Outcome::Nearest;
    QTest::newRow("carrier, direction learnt from the top")
        << "carrier" << 0 << 255 << 400'000'000.0 + 1000.0 << 3.0 << -1 << 255 << Outcome::Nearest;
    QTest::newRow("power, its direction learnt")
        << "power" << 0 << 255 << 2.0 << 0.05 << -1 << -1 << Outcome::OnTarget;
    QTest::newRow("a knee, its direction learnt")
        << "knee" << 0 << 255 << 1.0e8 << 1.0e5 << -1 << 255 << Outcome::Nearest;
    QTest::newRow("carrier beyond reach, direction learnt")
        << "carrier" << 0 << 255 << 400'000'000.0 + 5000.0 << 10.0 << -1 << -1
        << Outcome::BelowRange;
    QTest::newRow("a line over a short range")
        << "line" << 10 << 20 << 31.0 << 0.0 << 1 << -1 << Outcome::OnTarget;
    QTest::newRow("a range of one setting")
        << "line" << 7 << 7 << 3.0 << 0.5 << 1 << -1 << Outcome::BelowRange;
}

void TestTargetSearch::endsWithinItsBound()
{
    QFETCH(QString, shape);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(double, target);
    QFETCH(double, tolerance);
    QFETCH(int, rising);
    QFETCH(int, start);
    QFETCH(Outcome, outcome);
    const Response f = response(shape);
    const std::optional<bool> direction =
        rising < 0 ? std::nullopt : std::optional<bool>(rising == 1);
    const Run r = run({low, high, target, tolerance, direction, start}, f);

    QCOMPARE(r.search.outcome(), outcome);
    QVERIFY2(r.tried.size() <= TargetSearch::readingBound(low, high),
             qPrintable(QStringLiteral("%1 readings").arg(r.tried.size())));
    QCOMPARE(r.search.readings(), r.tried.size());
    QCOMPARE(r.search.bestReading(), f(r.search.best()));
    // Against every setting tried one by one: on target is within the tolerance, the nearest
    // is the nearest there is, and out of reach is the end of the control that comes closest.
    int nearest = low;
    for (int s = low; s <= high; ++s)
        if (std::fabs(f(s) - target) < std::fabs(f(nearest) - target))
            nearest = s;
    if (outcome == Outcome::OnTarget) {
        QVERIFY(std::fabs(f(r.search.best()) - target) <= tolerance);
    } else {
        QVERIFY(std::fabs(f(nearest) - target) > tolerance);
        QCOMPARE(std::fabs(f(r.search.best()) - target), std::fabs(f(nearest) - target));
    }
}

QTEST_GUILESS_MAIN(TestTargetSearch)
#include "tst_targetsearch.moc"
