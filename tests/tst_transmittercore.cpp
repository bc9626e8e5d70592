// The transmitter procedures without their windows, against the simulated radio, driven as
// a technician drives them: PA bias, power control, TCXO and the 2.5 kHz offset.  What each
// sends and stores, what it refuses, how it leaves a radio whose link fails while it
// transmits, and the closed loop from the bench instruments to a programmed radio that
// meets its targets.

#include "benchsupport.h"
#include "procedurebench.h"
#include "procedures/Procedure.h"
#include "procedures/ProcedureRegistry.h"
#include "procedures/common/CalibrationMath.h"
#include "procedures/pabias/PABiasProcedure.h"
#include "procedures/power/PowerControlProcedure.h"
#include "procedures/tcxo/TcxoProcedure.h"
#include "procedures/twofive/TwoFiveOffsetProcedure.h"
#include "radio/RadioOperations.h"
#include "sim/InService.h"
#include "testsupport.h"

#include <QCoro/QCoroSignal>
#include <cmath>
#include <functional>

Q_DECLARE_METATYPE(SimConfig)

namespace {
using Fields = QMap<QString, QString>;
using P = PowerControlProcedure;

const QString MayStillTransmit =
    QStringLiteral("The radio did not answer while it was transmitting and may still be "
                   "transmitting. Switch the radio off before you disconnect it.");

// The simulated radio and the program's context, with calibration fields preset over
// Default.ocs, and what the procedures started on it have told the technician and the
// navigator.
struct Bench : ProcedureBench {
    explicit Bench(SimConfig c = {}, const Fields& fields = {}) : ProcedureBench(std::move(c))
    {
        quickProbe();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            ctx.db.WriteFieldToAppsDB(it.key(), it.value());
    }
    // The procedure of key, started: in test, or finished when it did not get there.
    std::unique_ptr<Procedure> start(const QString& key)
    {
        return ProcedureBench::start(key, [this, key](Procedure* raw) {
            QObject::connect(raw, &Procedure::nodeMarked, raw,
                             [this, key](int image) { nodes[key] = image; });
            QObject::connect(raw, &Procedure::notice, raw, [this](const QString& text, int style) {
                notices << text.trimmed();
                noticeStyles << style;
            });
            QObject::connect(raw, &Procedure::settingUp, raw,
                             [this](bool busy) { settingUp = busy; });
            // Whether the radio still transmitted when the procedure handed over its outcome
            // (and the window would say what went wrong).
            QObject::connect(raw, &Procedure::finished, raw,
                             [this] { keyedWhenFinished << transmitting(); });
        });
    }
    // Everything the technician would be told: what the link and the runs said, the
    // procedures' notices, and the failure of p.
    QStringList said(const Procedure* p = nullptr) const
    {
        QStringList out = texts() + notices;
        if (p && !p->failure().isEmpty())
            out << p->failure().message.text.trimmed();
        return out;
    }
    long gradient(const QString& name)
    {
        return ctx.db.ReadTwoByteGradFromAppsDB(QStringLiteral("M1_") + name,
                                                QStringLiteral("M2_") + name);
    }
    bool transmitting() const { return host.radio().testState().transmitting; }
    // The navigator node's image as the procedures left it (0: never marked).
    int node(const QString& key) const { return nodes.value(key); }
    const BandData& band(const QString& letter) const { return ctx.bands.band(letter); }
    // Reads and programs the radio as the Read and Program commands do, the runs shown
    // nowhere.
    RadioOperations::RunWindow runs()
    {
        return [this](RadioRun::Operation op) -> QCoro::Task<bool> {
            RunObserver quiet;
            RadioRun run(link, quiet, ctx.paths.tempDataFile());
            if (op == RadioRun::Read)
                co_return co_await run.read();
            CalibrationFiles files = ctx.calibrationFiles();
            co_return co_await run.program({ctx.db, files, ctx.radio, ctx.bands}, ctx.backupDir(),
                                           RadioRun::WithoutBackup::Refuse);
        };
    }

    QMap<QString, int> nodes;
    QStringList notices;
    QList<int> noticeStyles;
    bool settingUp = false;
    QList<bool> keyedWhenFinished;
};

void choose(Procedure* p, const QString& name, int id)
{
    QCoro::waitFor(p->choose(name, id));
}

int value(const Procedure* p, const QString& name)
{
    const Procedure::Control* c = p->control(name);
    return c ? c->value : -1;
}

// A technician at an instrument: ten steps at a time until the reading passes the target,
// then back one step at a time, leaving the setting where the reading came nearest.  The
// reading rises with the setting.
int adjust(Procedure* p, const QString& name, double target, const std::function<double()>& reading)
{
    if (!p->control(name))
        return -1;
    QMap<int, double> seen;
    auto at = [&](int v) {
        v = std::clamp(v, 0, 255);
        if (!seen.contains(v)) {
            set(p, name, v);
            seen[v] = reading();
        }
        return seen[v];
    };
    int v = value(p, name);
    const int direction = at(v) < target ? 1 : -1;
    for (;;) {
        const int next = std::clamp(v + 10 * direction, 0, 255);
        if (next == v)
            break;
        v = next;
        if ((at(v) - target) * direction >= 0)
            break;
    }
    for (int i = 1; i < 10; ++i)
        at(v - i * direction);
    int best = v;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        if (std::abs(it.value() - target) < std::abs(seen[best] - target))
            best = it.key();
    set(p, name, best);
    return best;
}

// Power control: every level sent once at every test frequency, each where it stands (the
// test frequency last chosen stays chosen).
void touchEveryLevel(Procedure* p)
{
    const int chosen = p->choice(QLatin1String(P::TestFrequency))->chosen;
    for (int k : {0, 1, 2, 3, 4}) {
        choose(p, QLatin1String(P::TestFrequency), k);
        for (int l = 0; l < 3; ++l)
            set(p, P::level(l), value(p, P::level(l)));
    }
    choose(p, QLatin1String(P::TestFrequency), chosen);
}

} // namespace

class TestTransmitterCore : public QObject {
    Q_OBJECT
private slots:
    void paBias_data();
    void paBias();
    void paBiasAdjustsItself_data();
    void paBiasAdjustsItself();
    void tcxo_data();
    void tcxo();
    void powerControl_data();
    void powerControl();
    void powerControlNeedsPABias();
    void twoFiveOffset_data();
    void twoFiveOffset();
    void twoFiveOffsetRefusals_data();
    void twoFiveOffsetRefusals();
    void transmitterEndsOff_data();
    void transmitterEndsOff();
    void failureWhileTransmitting_data();
    void failureWhileTransmitting();
    void closedLoop_data();
    void closedLoop();
};

// ---------------------------------------------------------------------------------------
// What each procedure sends and stores

void TestTransmitterCore::paBias_data()
{
    QTest::addColumn<SimConfig>("config");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("start");
    QTest::addColumn<double>("increase"); // mA
    QTest::addColumn<int>("moveTo");      // -1: the technician leaves the bias
    QTest::addColumn<QList<int>>("biases");
    SimConfig h;
    QTest::newRow("band H, stored 120")
        << h << "120" << 120 << 150.0 << -1 << QList<int>{120, 108, 96};
    QTest::newRow("never calibrated: starts at 0; 100 gives 100/90/80")
        << h << "255" << 0 << 150.0 << 100 << QList<int>{100, 90, 80};
    SimConfig u = h;
    u.hardwareVersion = QStringLiteral("0105");
    QTest::newRow("band H, hardware minor 5: the ratios of band U")
        << u << "100" << 100 << 150.0 << -1 << QList<int>{100, 85, 70};
    SimConfig plain = h;
    plain.hardwareVersion = QStringLiteral("0102");
    QTest::newRow("band H, hardware minor 2: its own ratios")
        << plain << "100" << 100 << 150.0 << -1 << QList<int>{100, 90, 80};
    SimConfig w;
    w.band = QStringLiteral("B");
    w.hardwareVersion = QStringLiteral("010D");
    QTest::newRow("band B, special hardware: band W")
        << w << "255" << 0 << 200.0 << 110 << QList<int>{110, 94, 77};
}

void TestTransmitterCore::paBias()
{
    QFETCH(SimConfig, config);
    QFETCH(QString, stored);
    QFETCH(int, start);
    QFETCH(int, moveTo);
    QFETCH(QList<int>, biases);
    Bench b(config, {{QStringLiteral("DBHighPowerPA"), stored}});
    const BandData& band = b.band(config.programBand());
    const QStringList setup = {QStringLiteral("32"), synthesizer(band, 0), QStringLiteral("114 0"),
                               QStringLiteral("111 %1").arg(start), QStringLiteral("33")};
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("PABias"));
    QVERIFY(p && p->isInTest());
    QCOMPARE(b.lines(), setup);
    const QString bias = QLatin1String(PABiasProcedure::Bias);
    QCOMPARE(value(p.get(), bias), start);
    QCOMPARE(p->control(bias)->sent, start);
    QTEST(p->readings().value(QLatin1String(PABiasProcedure::TargetCurrentIncrease)), "increase");
    QVERIFY(b.transmitting());
    QStringList moved;
    if (moveTo >= 0) {
        set(p.get(), bias, moveTo);
        moved << QStringLiteral("111 %1").arg(moveTo);
    }
    QVERIFY(!b.ctx.source.paBiasCalibrated);
    QVERIFY(QCoro::waitFor(p->accept()));
    QCOMPARE(p->outcome(), Procedure::Outcome::Accepted);
    // The bias goes to the radio once more between storing and shutting down.
    const QStringList okLines = {QStringLiteral("111 %1").arg(biases[0]), QStringLiteral("32"),
                                 QStringLiteral("20"), QStringLiteral("23")};
    QCOMPARE(b.lines(), setup + moved + okLines);
    const QList<QPair<QString, QString>> fields = {
        {QStringLiteral("DBHighPowerPA"), QString::number(biases[0])},
        {QStringLiteral("DBMidPowerPA"), QString::number(biases[1])},
        {QStringLiteral("DBLowPowerPA"), QString::number(biases[2])}};
    QCOMPARE(p->storedFields(), fields);
    for (const auto& [name, value] : fields)
        QCOMPARE(b.field(name), value);
    QVERIFY(b.ctx.source.paBiasCalibrated);
    QCOMPARE(b.node(QStringLiteral("PABias")), 1);
    QVERIFY(!b.transmitting());
    QCOMPARE(b.said(p.get()), QStringList());
}

void TestTransmitterCore::paBiasAdjustsItself_data()
{
    QTest::addColumn<SimConfig>("config");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("failAt"); // the supply's current meter fails on that reading; 0 never
    SimConfig h;
    QTest::newRow("band H, never calibrated") << h << "255" << 0;
    QTest::newRow("band H, stored 120") << h << "120" << 0;
    SimConfig w;
    w.band = QStringLiteral("B");
    w.hardwareVersion = QStringLiteral("010D");
    w.serial = 0x2A1B3C;
    QTest::newRow("band B, special hardware (W)") << w << "255" << 0;
    SimConfig old = h;
    old.calDBVersion = QStringLiteral("0100");
    old.serial = 0x123456;
    QTest::newRow("a 0100 radio") << old << "90" << 0;
    QTest::newRow("the meter fails before the idle current") << h << "255" << 1;
    QTest::newRow("the meter fails in the search") << h << "255" << 4;
}

void TestTransmitterCore::paBiasAdjustsItself()
{
    // With a supply current meter on the bench, Auto Adjust finds the bias itself: the
    // current with no bias, then the bias at which it has risen by the band's target,
    // within the bound of the search.  A meter that fails ends the procedure safely.
    QFETCH(SimConfig, config);
    QFETCH(QString, stored);
    QFETCH(int, failAt);
    Bench b(config, {{QStringLiteral("DBHighPowerPA"), stored}});
    SimulatedInstruments instruments(b.host);
    instruments.failAt = failAt;
    const auto before = b.ctx.db.allFields();
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("PABias"));
    QVERIFY(p && p->isInTest());
    p->setBench(&instruments);
    QCoro::waitFor(p->perform(QLatin1String(PABiasProcedure::AutoAdjust)));

    if (failAt) {
        QVERIFY(p->isFinished());
        QCOMPARE(p->outcome(), Procedure::Outcome::Failed);
        QVERIFY(!b.transmitting());
        QCOMPARE(instruments.madeSafe, 1);
        QVERIFY2(p->failure().message.text.contains(QLatin1String("DC supply: no answer")),
                 qPrintable(p->failure().message.text));
        QCOMPARE(b.ctx.db.allFields(), before);
        return;
    }
    QVERIFY(p->isInTest());
    QVERIFY2(instruments.readings <= 1 + TargetSearch::readingBound(1, 255),
             qPrintable(QStringLiteral("%1 readings").arg(instruments.readings)));
    const BandData& band = b.band(config.programBand());
    const RadioCharacter character = b.host.radio().character();
    const double idealBias =
        character.paThreshold + std::sqrt(band.highPowerValue / character.paMaPerStep2);
    const int bias = value(p.get(), QLatin1String(PABiasProcedure::Bias));
    QVERIFY2(std::abs(bias - idealBias) <= 1.0,
             qPrintable(QStringLiteral("bias %1 for %2").arg(bias).arg(idealBias)));
    QCOMPARE(p->control(QLatin1String(PABiasProcedure::Bias))->sent, bias);
    QVERIFY(QCoro::waitFor(p->accept()));
    QCOMPARE(b.field(QStringLiteral("DBHighPowerPA")), QString::number(bias));
    QCOMPARE(b.said(p.get()), QStringList());
}

void TestTransmitterCore::tcxo_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<bool>("paBiasCalibrated");
    QTest::addColumn<QStringList>("settings"); // the lines between the synthesizer and "114 50"
    QTest::addColumn<int>("coarseTo");         // -1: left
    QTest::addColumn<QString>("coarse");
    QTest::addColumn<QString>("fine");
    QTest::newRow("before PA bias: bias 50")
        << Fields{{QStringLiteral("DBLowPowerPA"), QStringLiteral("77")}} << false
        << QStringList{"115 128", "116 128", "111 50"} << -1 << "128"
        << "128";
    QTest::newRow("after PA bias: the stored low-power bias")
        << Fields{{QStringLiteral("DBLowPowerPA"), QStringLiteral("77")}} << true
        << QStringList{"115 128", "116 128", "111 77"} << -1 << "128"
        << "128";
    QTest::newRow("fine 200 is kept as it is")
        << Fields{{QStringLiteral("TCXOCoarse"), QStringLiteral("99")},
                  {QStringLiteral("TCXOFine"), QStringLiteral("200")}}
        << false << QStringList{"115 99", "116 200", "111 50"} << 101 << "101"
        << "200";
    QTest::newRow("no stored coarse: 0, and said so")
        << Fields{{QStringLiteral("TCXOCoarse"), QStringLiteral("X")}} << false
        << QStringList{"115 0", "116 128", "111 50"} << -1 << "0"
        << "128";
}

void TestTransmitterCore::tcxo()
{
    QFETCH(Fields, fields);
    QFETCH(bool, paBiasCalibrated);
    QFETCH(QStringList, settings);
    QFETCH(int, coarseTo);
    Bench b({}, fields);
    const bool noCoarse = fields.value(QStringLiteral("TCXOCoarse")) == QLatin1String("X");
    if (noCoarse)
        b.ctx.db.removeField(QStringLiteral("TCXOCoarse"));
    b.ctx.source.paBiasCalibrated = paBiasCalibrated;
    const QStringList setup = QStringList{QStringLiteral("32"), QStringLiteral("15"),
                                          synthesizer(b.band(QStringLiteral("H")), 0)} +
                              settings +
                              QStringList{QStringLiteral("114 50"), QStringLiteral("23"),
                                          QStringLiteral("33"), QStringLiteral("31")};
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("TCXO"));
    QVERIFY(p && p->isInTest());
    QCOMPARE(b.lines(), setup);
    QCOMPARE(p->readings().value(QStringLiteral("TargetFrequency")), 400.1);
    QCOMPARE(p->notes().isEmpty(), !noCoarse);
    QVERIFY(b.transmitting());
    QStringList moved;
    if (coarseTo >= 0) {
        set(p.get(), QLatin1String(TcxoProcedure::Coarse), coarseTo);
        moved << QStringLiteral("115 %1").arg(coarseTo);
    }
    QVERIFY(QCoro::waitFor(p->accept()));
    const QStringList shutDown = {QStringLiteral("32"), QStringLiteral("20"), QStringLiteral("23")};
    QCOMPARE(b.lines(), setup + moved + shutDown);
    QTEST(b.field(QStringLiteral("TCXOCoarse")), "coarse");
    QTEST(b.field(QStringLiteral("TCXOFine")), "fine");
    QCOMPARE(b.node(QStringLiteral("TCXO")), 1);
    QVERIFY(!b.transmitting());
}

void TestTransmitterCore::powerControl_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QList<double>>("targets"); // W: high, mid, low
    QTest::newRow("band H") << "H" << QList<double>{4, 2.5, 1};
    QTest::newRow("band J") << "J" << QList<double>{3, 2, 1};
    QTest::newRow("band B") << "B" << QList<double>{5, 2.5, 1};
}

void TestTransmitterCore::powerControl()
{
    QFETCH(QString, band);
    QFETCH(QList<double>, targets);
    SimConfig c;
    c.band = band;
    // Default.ocs: high power bias 120; mid settings 160, 158, 156, 154 and flat.
    Bench b(c, {{QStringLiteral("M1_MidPower3"), QStringLiteral("255")},
                {QStringLiteral("M2_MidPower3"), QStringLiteral("0")}}); // -1 step per MHz
    const BandData& data = b.band(band);
    const QStringList setup = {
        QStringLiteral("32"),      QStringLiteral("15"),      synthesizer(data, 0),
        QStringLiteral("115 128"), QStringLiteral("116 128"), QStringLiteral("114 0"),
        QStringLiteral("23"),      QStringLiteral("33"),      QStringLiteral("31")};
    const int fifthMid = int(Calibration::roundHalfEven(154 - (data.txFreq[4] - data.txFreq[3])));
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("PowerControl"));
    QVERIFY(p && p->isInTest());
    QCOMPARE(b.lines(), setup);
    const QMap<QString, double>& readings = p->readings();
    QCOMPARE((QList<double>{readings.value(P::targetPower(0)), readings.value(P::targetPower(1)),
                            readings.value(P::targetPower(2))}),
             targets);
    QCOMPARE(readings.value(P::testFrequency(2)), data.txFreq[2]);
    QCOMPARE(value(p.get(), P::level(0)), 200);
    QCOMPARE(value(p.get(), P::level(1)), 160);
    QCOMPARE(value(p.get(), P::level(2)), 90);
    QCOMPARE(readings.value(QLatin1String(P::Transmitting)), -1.0); // no power (setting 0)
    // The level's gate bias (the one the radio uses with it in service: the stored mid
    // bias, 90 in Default.ocs), then its setting.
    set(p.get(), P::level(1), 150);
    QCOMPARE(b.lines().mid(setup.size()),
             (QStringList{QStringLiteral("111 90"), QStringLiteral("114 150")}));
    QCOMPARE(readings.value(QLatin1String(P::Transmitting)), 1.0); // mid power, setting 150
    QCOMPARE(value(p.get(), P::level(1)), 150);
    // Another test frequency: in receive at no power, retuned, transmitting again.
    choose(p.get(), QLatin1String(P::TestFrequency), 4);
    QCOMPARE(b.lines().mid(setup.size() + 2),
             (QStringList{QStringLiteral("114 0"), QStringLiteral("32"), synthesizer(data, 4),
                          QStringLiteral("33")}));
    QCOMPARE(value(p.get(), P::level(1)), fifthMid);
    QCOMPARE(value(p.get(), P::level(0)), 194);
    QCOMPARE(readings.value(QLatin1String(P::Transmitting)), -1.0);
    // Accept keeps only what was on the power meter: every level at every frequency; the
    // first frequency had its mid power only.
    QVERIFY(b.said(p.get()).isEmpty());
    QVERIFY(!QCoro::waitFor(p->accept()));
    QVERIFY(p->isInTest());
    QCOMPARE(b.said(p.get()),
             QStringList{native(
                 QStringLiteral("OK stores the results only when every step is done. Still to "
                                "do: %1 MHz (High Power, Low Power), %2 MHz, %3 MHz, %4 MHz, "
                                "%5 MHz.")
                     .arg(data.txFreq[0])
                     .arg(data.txFreq[1])
                     .arg(data.txFreq[2])
                     .arg(data.txFreq[3])
                     .arg(data.txFreq[4]))});
    touchEveryLevel(p.get());
    QVERIFY(QCoro::waitFor(p->accept()));
    QCOMPARE(p->outcome(), Procedure::Outcome::Accepted);
    // Accept first leaves the test frequency as a change of test frequency does.
    QCOMPARE(b.lines().mid(b.lines().size() - 7),
             (QStringList{QStringLiteral("114 0"), QStringLiteral("32"), synthesizer(data, 4),
                          QStringLiteral("33"), QStringLiteral("32"), QStringLiteral("20"),
                          QStringLiteral("23")}));
    QCOMPARE(b.field(QStringLiteral("C_MidPower0")), QStringLiteral("150"));
    QCOMPARE(b.field(QStringLiteral("C_HighPower3")), QStringLiteral("194"));
    QCOMPARE(b.gradient(QStringLiteral("MidPower0")),
             Calibration::gradient(150, 158, data.txFreq[0], data.txFreq[1]));
    // Test frequency 4 enters the last segment only.
    QCOMPARE(b.gradient(QStringLiteral("MidPower3")),
             Calibration::gradient(154, fifthMid, data.txFreq[3], data.txFreq[4]));
    QCOMPARE(b.gradient(QStringLiteral("HighPower1")),
             Calibration::gradient(198, 196, data.txFreq[1], data.txFreq[2]));
    QCOMPARE(b.node(QStringLiteral("PowerControl")), 1);
    QVERIFY(!b.transmitting());
}

// Without a PA bias calibration there is no gate bias to drive the levels with: declined
// before a byte goes to the radio, with a warning.
void TestTransmitterCore::powerControlNeedsPABias()
{
    Bench b({}, {{QStringLiteral("DBLowPowerPA"), QStringLiteral("255")}});
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("PowerControl"));
    QVERIFY(p && p->isFinished());
    QCOMPARE(p->outcome(), Procedure::Outcome::Declined);
    QCOMPARE(b.said(p.get()), QStringList{QStringLiteral(
                                  "The radio does not have a valid PA Gate Bias Value. Please "
                                  "Calibrate the PA Bias before trying to set the Power Levels.")});
    QCOMPARE(Msg::iconOf(b.noticeStyles.first()), Msg::Exclamation);
    QVERIFY(b.host.received().isEmpty()); // not a byte to the radio
    QVERIFY(!b.settingUp);                // the navigator is free
    QVERIFY(b.nodes.isEmpty());           // the node stays as it was: not calibrated
}

void TestTransmitterCore::twoFiveOffset_data()
{
    QTest::addColumn<SimConfig>("config");
    SimConfig c;
    c.band = QStringLiteral("B");
    c.calDBVersion = QStringLiteral("0101");
    QTest::newRow("band B, version 0101") << c;
    c.calDBVersion = QStringLiteral("0103");
    QTest::newRow("band B, version 0103") << c;
}

void TestTransmitterCore::twoFiveOffset()
{
    // TCXOCoarse 120 and a stored transmit offset of 36: the setting starts at 150, and 150
    // stores the same again.
    QFETCH(SimConfig, config);
    Bench b(config, {{QStringLiteral("TCXOCoarse"), QStringLiteral("120")},
                     {QStringLiteral("TCXOFine"), QStringLiteral("131")},
                     {QStringLiteral("C_TxFrequency25Offset"), QStringLiteral("36")},
                     {QStringLiteral("C_RxFrequency25Offset"), QStringLiteral("0")}});
    const QStringList setup = {
        QStringLiteral("32"), QStringLiteral("15"), QStringLiteral("101 25920 1 22496 1 0"),
        QStringLiteral("115 120"), QStringLiteral("116 131"), QStringLiteral("111 50"),
        QStringLiteral("114 50"), QStringLiteral("23"), QStringLiteral("33"), QStringLiteral("31"),
        // the counter reads where the setting starts
        QStringLiteral("115 150")};
    const QString offset = QLatin1String(TwoFiveOffsetProcedure::Offset);
    {
        const std::unique_ptr<Procedure> p = b.start(QStringLiteral("25Offset"));
        QVERIFY(p && p->isInTest());
        QCOMPARE(b.lines(), setup);
        QCOMPARE(value(p.get(), offset), 150);
        QCOMPARE(p->control(offset)->sent, 150);
        QCOMPARE(p->readings().value(QLatin1String(TwoFiveOffsetProcedure::TargetFrequency)),
                 162002500.0);
        // One step up and back.
        set(p.get(), offset, 151);
        set(p.get(), offset, 150);
        QVERIFY(QCoro::waitFor(p->accept()));
    }
    const QStringList then = {QStringLiteral("115 151"), QStringLiteral("115 150"),
                              QStringLiteral("32"), QStringLiteral("20"), QStringLiteral("23")};
    QCOMPARE(b.lines(), setup + then);
    QCOMPARE(b.field(QStringLiteral("C_TxFrequency25Offset")), QStringLiteral("36"));
    QCOMPARE(b.gradient(QStringLiteral("TxFrequency25Offset")), -59L);
    QCOMPARE(b.field(QStringLiteral("C_RxFrequency25Offset")), QStringLiteral("43"));
    QCOMPARE(b.gradient(QStringLiteral("RxFrequency25Offset")), -69L);
    QCOMPARE(b.field(QStringLiteral("M1_RxFrequency25Offset")), QStringLiteral("255"));
    QCOMPARE(b.field(QStringLiteral("M2_RxFrequency25Offset")), QStringLiteral("187"));
    QCOMPARE(b.node(QStringLiteral("25Offset")), 1);
    QVERIFY(!b.transmitting());
    // Started again, it starts where it was left.
    const std::unique_ptr<Procedure> again = b.start(QStringLiteral("25Offset"));
    QVERIFY(again && again->isInTest());
    QCOMPARE(value(again.get(), offset), 150);
    QCOMPARE(again->control(offset)->sent, 150);
    QCoro::waitFor(again->cancel());
    QCOMPARE(b.node(QStringLiteral("25Offset")), 2);
}

void TestTransmitterCore::twoFiveOffsetRefusals_data()
{
    QTest::addColumn<SimConfig>("config");
    QTest::addColumn<QString>("message");
    SimConfig h;
    QTest::newRow("band H") << h
                            << "The radio's hardware does not support this test (Incorrect "
                               "radio band type).";
    SimConfig old;
    old.band = QStringLiteral("B");
    old.calDBVersion = QStringLiteral("0100");
    QTest::newRow("band B, version 0100")
        << old
        << "The radio's firmware does not support this test (Incorrect calibration database "
           "version).";
    // Band B on special hardware (W) keeps no 2.5 kHz offsets.
    SimConfig w;
    w.band = QStringLiteral("B");
    w.hardwareVersion = QStringLiteral("0105");
    QTest::newRow("band B, special hardware (W)") << w
                                                  << "The radio's hardware does not support this "
                                                     "test (Incorrect radio band type).";
}

void TestTransmitterCore::twoFiveOffsetRefusals()
{
    QFETCH(SimConfig, config);
    QFETCH(QString, message);
    Bench b(config);
    const QString stored = b.field(QStringLiteral("C_TxFrequency25Offset"));
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("25Offset"));
    QVERIFY(p && p->isFinished());
    QCOMPARE(p->outcome(), Procedure::Outcome::Declined);
    QCOMPARE(b.said(p.get()), QStringList{message});
    // The Cancel path: shut down, node unticked; nothing of the test was sent.
    QCOMPARE(b.lines(),
             (QStringList{QStringLiteral("32"), QStringLiteral("20"), QStringLiteral("23")}));
    QCOMPARE(b.nodes, (QMap<QString, int>{{QStringLiteral("25Offset"), 2}}));
    QCOMPARE(b.field(QStringLiteral("C_TxFrequency25Offset")), stored);
    QVERIFY(!b.settingUp);
}

// ---------------------------------------------------------------------------------------
// A transmitting radio is put back to receive

void TestTransmitterCore::transmitterEndsOff_data()
{
    QTest::addColumn<QString>("how");
    for (const char* how : {"OK", "Cancel"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

void TestTransmitterCore::transmitterEndsOff()
{
    QFETCH(QString, how);
    Bench b;
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("PowerControl"));
    QVERIFY(p && p->isInTest());
    set(p.get(), P::level(0), 120);
    QVERIFY(b.host.benchReadings().powerW > 0.1);
    if (how == QLatin1String("OK")) {
        touchEveryLevel(p.get());
        QCoro::waitFor(p->accept());
    } else {
        QCoro::waitFor(p->cancel());
    }
    QVERIFY(waitUntil([&] { return p->isFinished() && !p->isBusy(); }));
    QVERIFY(!b.transmitting());
    QCOMPARE(b.host.benchReadings().powerW, 0.0);
    QVERIFY(b.lines().endsWith(QStringLiteral("23")));
    QVERIFY(!b.said(p.get()).contains(MayStillTransmit));
    QCOMPARE(b.node(QStringLiteral("PowerControl")), how == QLatin1String("OK") ? 1 : 2);
}

namespace {
// A procedure that transmits, and where a fault can meet it.
struct Transmitting {
    const char* key;
    const char* control;     // moved at the "slider" point
    const char* elsewhere;   // where the technician goes at the "frequency change" point: a
                             // test frequency ("optTestFreq1") or a reading box (none: nullptr)
    int loadSynthesizerLine; // the line of that change that loads the synthesizer
    bool bandB;
};
const Transmitting TransmittingProcedures[] = {
    {"PABias", "sldPABias", nullptr, 0, false},
    {"TCXO", "sldTCXOFine", nullptr, 0, false},
    {"25Offset", "sldFrequencyAdjust", nullptr, 0, true},
    {"PowerControl", "sldLowPowerAdjust", "optTestFreq1", 3, false},
    {"ModulationBalance", "sldVCOModAdjust", "txtMeasuredDeviation2", 2, false},
    {"MaximumDeviation", "sldDeviationAjustment", nullptr, 0, false},
};

// The command lines of a clean setup, up to the procedure being in test.
QStringList setupLines(const QString& key, const SimConfig& config)
{
    static QMap<QString, QStringList> known;
    const QString id = key + QLatin1Char(' ') + config.programBand();
    if (!known.contains(id)) {
        Bench b(config);
        const std::unique_ptr<Procedure> p = b.start(key);
        if (!p || !p->isInTest())
            return {};
        QStringList lines = QString::fromLatin1(b.host.received()).split(QLatin1Char('\r'));
        lines.removeLast();
        known[id] = lines;
        QCoro::waitFor(p->cancel());
    }
    return known.value(id);
}
} // namespace

void TestTransmitterCore::failureWhileTransmitting_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<SimConfig>("config");
    QTest::addColumn<QString>("point");   // setup, slider, frequency change, Cancel, OK, idle
    QTest::addColumn<QString>("fault");   // error reply, silence, lost port
    QTest::addColumn<QString>("control"); // what the technician uses at that point
    QTest::addColumn<int>("offset");      // the faulty line after the point's first one
    SimConfig b;
    b.band = QStringLiteral("B");
    for (const Transmitting& t : TransmittingProcedures) {
        const SimConfig config = t.bandB ? b : SimConfig{};
        auto row = [&](const char* point, const char* fault, const char* control, int offset) {
            QTest::addRow("%s, %s, %s", t.key, point, fault)
                << QString::fromLatin1(t.key) << config << QString::fromLatin1(point)
                << QString::fromLatin1(fault) << QString::fromLatin1(control) << offset;
        };
        for (const char* fault : {"error reply", "silence"}) {
            row("setup", fault, "", 0);
            row("slider", fault, t.control, 0);
            if (t.elsewhere)
                row("frequency change", fault, t.elsewhere,
                    QLatin1String(fault) == QLatin1String("error reply") ? t.loadSynthesizerLine
                                                                         : 0);
            row("Cancel", fault, "", 0);
        }
        // The lead pulled while the radio works on a setting's line, and while the procedure
        // waits for the technician.
        row("slider", "lost port", t.control, 0);
        row("idle", "lost port", "", 0);
    }
    // The results of an accept are stored before the radio is taken out of its test set-up:
    // they stay when the shut-down meets the fault (line 2 after in test: "111", then "32").
    QTest::addRow("PABias, OK, silence")
        << QStringLiteral("PABias") << SimConfig{} << QStringLiteral("OK")
        << QStringLiteral("silence") << QString() << 1;
}

void TestTransmitterCore::failureWhileTransmitting()
{
    // Whatever fails while the radio transmits, and wherever: the radio is put back to
    // receive before the failure is handed over (when it still hears), then one message
    // says what happened, with the warning when it may still be transmitting; nothing of
    // the procedure is stored, nothing is ticked, and the status tells the truth.
    QFETCH(QString, key);
    QFETCH(SimConfig, config);
    QFETCH(QString, point);
    QFETCH(QString, fault);
    QFETCH(QString, control);
    QFETCH(int, offset);
    const QStringList clean = setupLines(key, config);
    QVERIFY(!clean.isEmpty());
    const int inTest = int(clean.size());
    // The line the fault meets (counting from 1): at setup the one after "33" (or "33"
    // itself when it ends the setup), otherwise the first line of the point.
    int line = inTest + 1 + offset;
    if (point == QLatin1String("setup")) {
        const int keyed = int(clean.lastIndexOf(QStringLiteral("33"))) + 1;
        line = keyed < inTest ? keyed + 1 : keyed;
    }
    SimConfig c = config;
    if (fault == QLatin1String("error reply"))
        c = faulty(QStringLiteral("errorat:%1:{X37}").arg(line), config);
    else if (fault == QLatin1String("silence") || point == QLatin1String("slider"))
        c = faulty(QStringLiteral("lose:%1").arg(line), config); // a lost port: unanswered
    Bench b(c);
    QObject lead;
    if (fault == QLatin1String("lost port") && point != QLatin1String("idle"))
        pullTheLeadAfter(b.host, line, &lead);
    const auto before = b.ctx.db.allFields();
    const std::unique_ptr<Procedure> p = b.start(key);
    QVERIFY(p);
    if (point == QLatin1String("setup")) {
        QVERIFY(p->isFinished());
    } else {
        QVERIFY(p->isInTest());
        QVERIFY(b.transmitting());
        if (point == QLatin1String("slider")) {
            QVERIFY(p->control(control));
            p->set(control, value(p.get(), control) + 1);
        } else if (point == QLatin1String("frequency change")) {
            if (const Procedure::Choice* choice = p->choice(control.chopped(1))) {
                QCoro::waitFor(p->choose(choice->name, control.right(1).toInt()));
            } else {
                QVERIFY(p->entry(control));
                QCoro::waitFor(p->approach(control));
            }
        } else if (point == QLatin1String("Cancel")) {
            QCoro::waitFor(p->cancel());
        } else if (point == QLatin1String("idle")) {
            b.host.stop(); // the lead pulled: the procedure notices by itself
        } else {
            QVERIFY(QCoro::waitFor(p->accept()));
        }
    }
    QVERIFY(waitUntil([&] { return p->isFinished() && !p->isBusy(); }));
    QCOMPARE(p->outcome(), Procedure::Outcome::Failed);

    // One message, handed over only once the radio was put back to receive (when it hears).
    const QStringList texts = b.said(p.get());
    QCOMPARE(texts.size(), 1);
    QVERIFY(!p->failure().isEmpty());
    // A refused "32" is tried once more: the radio that still hears goes back to receive.
    const bool stillHears = fault != QLatin1String("lost port");
    QCOMPARE(p->failure().mayStillTransmit, !stillHears);
    if (stillHears) {
        QVERIFY2(!b.transmitting(), qPrintable(b.lines().join(QLatin1Char('|'))));
        QCOMPARE(b.keyedWhenFinished, QList<bool>{false});
        QVERIFY(!texts.first().startsWith(MayStillTransmit));
        QVERIFY(b.lines().contains(QStringLiteral("32")));
    } else {
        // The radio refused to stop, or cannot hear: the technician is told plainly.
        QVERIFY(b.transmitting());
        QVERIFY2(texts.first().startsWith(MayStillTransmit), qPrintable(texts.first()));
        QCOMPARE(p->status(), QStringLiteral("The radio may still be transmitting."));
    }
    if (fault == QLatin1String("error reply"))
        QVERIFY2(texts.first().contains(QStringLiteral("{X37} Battery low")),
                 qPrintable(texts.first()));
    QVERIFY(!p->status().startsWith(QLatin1String("In Test Mode")));
    QVERIFY(b.node(key) != 1);
    QVERIFY(!b.settingUp);
    QVERIFY(!b.link.isOpen());
    if (point == QLatin1String("OK")) {
        // Stored before the radio was told: the fields stay written.
        QCOMPARE(b.field(QStringLiteral("DBMidPowerPA")),
                 QStringLiteral("108")); // Default.ocs has 90
        QVERIFY(b.ctx.source.paBiasCalibrated);
    } else {
        QCOMPARE(b.ctx.db.allFields(), before);
    }
}

// ---------------------------------------------------------------------------------------
// The closed loop

void TestTransmitterCore::closedLoop_data()
{
    // Each radio calibrated by hand, as a technician moves the sliders watching the meters,
    // and unattended, where the procedures that can adjust themselves with the bench's
    // instruments do.
    QTest::addColumn<SimConfig>("config");
    QTest::addColumn<bool>("unattended");
    SimConfig b;
    b.band = QStringLiteral("B");
    b.calDBVersion = QStringLiteral("0101");
    b.serial = 0x3D6B68;
    SimConfig u;
    u.hardwareVersion = QStringLiteral("0105");
    u.serial = 0xABCDEF;
    SimConfig w;
    w.band = QStringLiteral("B");
    w.hardwareVersion = QStringLiteral("010D");
    w.serial = 0x2A1B3C;
    const QList<std::pair<const char*, SimConfig>> radios = {
        {"band H radio", SimConfig{}},
        {"band B radio, version 0101", b},
        {"band H radio, special hardware", u},
        {"band B radio, special hardware (W)", w}};
    for (const auto& [name, config] : radios) {
        QTest::newRow(name) << config << false;
        QTest::addRow("%s, unattended", name) << config << true;
    }
}

void TestTransmitterCore::closedLoop()
{
    QFETCH(SimConfig, config);
    QFETCH(bool, unattended);
    Bench b(config);
    SimulatedInstruments instruments(b.host);
    // The procedure's own Auto Adjust, unattended; else the technician's hand on the slider.
    auto adjusts = [&](Procedure* p, const char* action) {
        if (!unattended)
            return false;
        p->setBench(&instruments);
        QCoro::waitFor(p->perform(QLatin1String(action)));
        return true;
    };
    const QString bandLetter = config.programBand();
    const BandData& band = b.band(bandLetter);
    QVERIFY(QCoro::waitFor(RadioOperations(b.ctx, b.link).readRadio(b.runs())));
    QCOMPARE(b.ctx.source.currentStatus, QStringLiteral("Radio successfully read"));
    auto bench = [&b] { return b.host.benchReadings(); };

    // PA bias: the current with no bias, then up until it has risen by the target.
    {
        const std::unique_ptr<Procedure> p = b.start(QStringLiteral("PABias"));
        QVERIFY(p && p->isInTest());
        const QString bias = QLatin1String(PABiasProcedure::Bias);
        const double rise =
            p->readings().value(QLatin1String(PABiasProcedure::TargetCurrentIncrease));
        QCOMPARE(rise, double(band.highPowerValue));
        if (!adjusts(p.get(), PABiasProcedure::AutoAdjust)) {
            set(p.get(), bias, 0);
            const double idle = bench().currentMa;
            adjust(p.get(), bias, idle + rise, [&] { return bench().currentMa; });
        }
        QVERIFY(QCoro::waitFor(p->accept()));
    }
    const RadioCharacter character = b.host.radio().character();
    const double idealBias =
        character.paThreshold + std::sqrt(band.highPowerValue / character.paMaPerStep2);
    const int bias = b.field(QStringLiteral("DBHighPowerPA")).toInt();
    QVERIFY2(std::abs(bias - idealBias) <= 1.0,
             qPrintable(QStringLiteral("bias %1 for %2").arg(bias).arg(idealBias)));

    // TCXO: fine to 127 when outside 115..140, coarse, then fine onto the target.
    {
        const std::unique_ptr<Procedure> p = b.start(QStringLiteral("TCXO"));
        QVERIFY(p && p->isInTest());
        QVERIFY(
            b.lines().contains(QStringLiteral("111 ") + b.field(QStringLiteral("DBLowPowerPA"))));
        const QString coarse = QLatin1String(TcxoProcedure::Coarse);
        const QString fine = QLatin1String(TcxoProcedure::Fine);
        if (!adjusts(p.get(), TcxoProcedure::AutoAdjust)) {
            if (value(p.get(), fine) < 115 || value(p.get(), fine) > 140)
                set(p.get(), fine, 127);
            const double target = p->readings().value(QStringLiteral("TargetFrequency")) * 1e6;
            auto carrier = [&] { return bench().carrierHz.value_or(0); };
            adjust(p.get(), coarse, target, carrier);
            adjust(p.get(), fine, target, carrier);
        }
        QVERIFY(QCoro::waitFor(p->accept()));
    }

    // 2.5 kHz: the 162 MHz carrier pulled up to 162.0025 MHz.
    const bool raster = bandLetter == QLatin1String("B");
    if (raster) {
        const std::unique_ptr<Procedure> p = b.start(QStringLiteral("25Offset"));
        QVERIFY(p && p->isInTest());
        const double target =
            p->readings().value(QLatin1String(TwoFiveOffsetProcedure::TargetFrequency));
        QCOMPARE(target, 162002500.0);
        if (!adjusts(p.get(), TwoFiveOffsetProcedure::AutoAdjust))
            adjust(p.get(), QLatin1String(TwoFiveOffsetProcedure::Offset), target,
                   [&] { return bench().carrierHz.value_or(0); });
        QVERIFY(QCoro::waitFor(p->accept()));
    }

    // Band B on special hardware (W) keeps no 2.5 kHz offsets: the procedure says so rather
    // than take a result that would never reach the radio.
    if (bandLetter == QLatin1String("W")) {
        const std::unique_ptr<Procedure> p = b.start(QStringLiteral("25Offset"));
        QVERIFY(p && p->isFinished());
        QVERIFY(b.said(p.get()).contains(QStringLiteral(
            "The radio's hardware does not support this test (Incorrect radio band type).")));
        QVERIFY(b.node(QStringLiteral("25Offset")) != 1);
    }

    // Power control: each level at each test frequency onto its target.
    std::array<double, 3> targets{};
    {
        const std::unique_ptr<Procedure> p = b.start(QStringLiteral("PowerControl"));
        QVERIFY(p && p->isInTest());
        for (int l = 0; l < 3; ++l)
            targets[l] = p->readings().value(P::targetPower(l));
        if (!adjusts(p.get(), P::AutoAdjust)) {
            for (int k = 0; k < 5; ++k) {
                if (k > 0)
                    choose(p.get(), QLatin1String(P::TestFrequency), k);
                for (int l = 0; l < 3; ++l)
                    adjust(p.get(), P::level(l), targets[l], [&] { return bench().powerW; });
            }
        }
        QVERIFY2(QCoro::waitFor(p->accept()), qPrintable(b.said(p.get()).join(QLatin1Char('|'))));
    }
    for (const char* key : {"PABias", "TCXO", "PowerControl"})
        QCOMPARE(b.node(QLatin1String(key)), 1);
    if (raster)
        QCOMPARE(b.node(QStringLiteral("25Offset")), 1);

    // Programmed, the radio in service meets its targets.
    QVERIFY(QCoro::waitFor(RadioOperations(b.ctx, b.link).programRadio(b.runs())));
    QVERIFY2(b.texts().contains(QStringLiteral("Radio programmed and verified.")),
             qPrintable(b.texts().join(QLatin1Char('|'))));
    const InServiceRadio radio(b.host.radio());
    const PowerLevel levels[] = {PowerLevel::High, PowerLevel::Mid, PowerLevel::Low};
    // Power at the test frequencies, where only the constants count, and at the quarter
    // points between them, where the gradients do.
    QStringList errors;
    std::array<double, 3> worstBetween{};
    for (const TestPoint& at : testPoints(band.txFreq)) {
        QStringList row;
        for (int l = 0; l < 3; ++l) {
            const double error = radio.powerW(levels[l], at.mhz) / targets[l] - 1;
            row << QString::number(error * 100, 'f', 2);
            if (!at.testFrequency)
                worstBetween[l] = std::max(worstBetween[l], std::abs(error));
            QVERIFY2(std::abs(error) <= 0.02, qPrintable(QStringLiteral("level %1 at %2 MHz: %3 %")
                                                             .arg(l)
                                                             .arg(at.mhz)
                                                             .arg(error * 100)));
        }
        if (at.testFrequency)
            errors
                << QStringLiteral("%1 MHz: %2 %").arg(at.mhz).arg(row.join(QStringLiteral(" / ")));
    }
    errors << QStringLiteral("between them at most %1 / %2 / %3 %")
                  .arg(worstBetween[0] * 100, 0, 'f', 2)
                  .arg(worstBetween[1] * 100, 0, 'f', 2)
                  .arg(worstBetween[2] * 100, 0, 'f', 2);
    const double carrier = radio.carrierErrorHz(band.txFreq[0]);
    QVERIFY2(std::abs(carrier) <= 20, qPrintable(QString::number(carrier)));
    QString report = QStringLiteral("%6PA bias %1 (ideal %2); carrier %3 Hz off at %4 MHz; "
                                    "power error high / mid / low: %5")
                         .arg(bias)
                         .arg(idealBias, 0, 'f', 2)
                         .arg(carrier, 0, 'f', 1)
                         .arg(band.txFreq[0])
                         .arg(errors.join(QStringLiteral("; ")))
                         .arg(unattended ? QStringLiteral("unattended (%1 instrument readings): ")
                                               .arg(instruments.readings)
                                         : QString());
    if (raster) {
        // The 2.5 kHz raster pull, transmitting and receiving, at the ends of 136..162 MHz
        // (60 Hz: half a coarse step and the counter) and between them, where the
        // firmware's straight line meets a pull that falls as 1 / f (a coarse step).  The
        // receiver's pull is the transmitter's scaled to its local oscillator, which holds
        // to about 3 %: 150 Hz.
        QStringList pulls;
        for (double mhz : {136.1, 142.6, 149.0, 155.5, 162.0}) {
            const bool end = mhz == 136.1 || mhz == 162.0;
            const double tx = radio.rasterCarrierOffsetHz(mhz) - 2500;
            const double rx = radio.rasterReceiveOffsetHz(mhz) - 2500;
            QVERIFY2(std::abs(tx) <= (end ? 60 : 100),
                     qPrintable(QStringLiteral("transmitting at %1 MHz: %2 Hz").arg(mhz).arg(tx)));
            QVERIFY2(std::abs(rx) <= 150,
                     qPrintable(QStringLiteral("receiving at %1 MHz: %2 Hz").arg(mhz).arg(rx)));
            pulls << QStringLiteral("%1 MHz %2 / %3 Hz")
                         .arg(mhz)
                         .arg(tx, 0, 'f', 1)
                         .arg(rx, 0, 'f', 1);
        }
        report += QStringLiteral("; 2.5 kHz pull off (transmit / receive) by ") +
                  pulls.join(QStringLiteral(", "));
    }
    qInfo().noquote() << report;
}

QTEST_GUILESS_MAIN(TestTransmitterCore)
#include "tst_transmittercore.moc"
