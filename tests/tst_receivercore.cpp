// The receiver and audio procedures without their windows, against the simulated radio:
// the commands each sends, the squelch limits, refusals and automatic searches, typed
// readings, the battery poll, and the closed loop in which a technician calibrates a
// simulated radio from the bench's readings and stores what the radio's hidden
// characteristics call for.  What the windows make of them is in tst_receiver.

#include "data/LowLevelExpansion.h"
#include "procedurebench.h"
#include "procedures/Procedure.h"
#include "procedures/ProcedureRegistry.h"
#include "procedures/battery/BatteryProcedure.h"
#include "procedures/deviation/DeviationProcedure.h"
#include "procedures/modulation/ModulationProcedure.h"
#include "procedures/rssi/RssiProcedure.h"
#include "procedures/squelch/SquelchProcedure.h"
#include "procedures/tuning/TuningProcedure.h"
#include "procedures/volume/VolumeProcedure.h"
#include "receiverloop.h"

#include <QCoro/QCoroSignal>

Q_DECLARE_METATYPE(SimConfig)

namespace {
using Fields = QMap<QString, QString>;

struct Bench : ProcedureBench {
    explicit Bench(SimConfig c = {}) : ProcedureBench(std::move(c)) { quickProbe(); }
    // The procedure of key, set up (in test, or finished when setup failed); what it marks
    // on the navigator goes to node, what it tells the technician to said.
    std::unique_ptr<Procedure> start(const QString& key)
    {
        return ProcedureBench::start(key, [this](Procedure* p) {
            QObject::connect(p, &Procedure::nodeMarked, p, [this](int image) { node = image; });
            QObject::connect(p, &Procedure::notice, p,
                             [this](const QString& text, int) { said << text; });
        });
    }
    int node = 0;
    QStringList said;
};

double reading(const Procedure* p, const char* key, double none = -1)
{
    return p->readings().value(QLatin1String(key), none);
}

// Fills "{Field}" with the working data's value and "{synth0}" with test frequency 0.
QString expand(ProcedureBench& b, QString text)
{
    text.replace(
        QStringLiteral("{synth0}"),
        synthesizer(b.ctx.bands.band(b.link.identity().band.isEmpty() ? QStringLiteral("H")
                                                                      : b.link.identity().band),
                    0));
    static const QRegularExpression placeholder(QStringLiteral("\\{(\\w+)\\}"));
    for (auto m = placeholder.match(text); m.hasMatch(); m = placeholder.match(text))
        text.replace(m.captured(0), b.field(m.captured(1)));
    return text.replace(QLatin1Char('|'), QLatin1Char('\r'));
}

// The setting in low..high whose bench reading comes closest to the target, found by
// moving the setting through every step as a technician would sweep it.
int sweep(Procedure* p, ProcedureBench& b, const char* name, int low, int high, double target,
          const std::function<double(const BenchReadings&)>& reading)
{
    int best = low;
    double bestError = 1e300;
    for (int v = low; v <= high; ++v) {
        set(p, QLatin1String(name), v);
        const double error = std::abs(reading(b.host.benchReadings()) - target);
        if (error < bestError) {
            bestError = error;
            best = v;
        }
    }
    set(p, QLatin1String(name), best);
    return best;
}

// The signal lowered by the procedure's SINAD reduction, for the closing level.
void lowerForClosing(Procedure* p, ProcedureBench& b, double level)
{
    const double reduction = reading(p, SquelchProcedure::SinadReduction, 0);
    b.bench([&](BenchControls& c) { c.generatorDbm = level - reduction; });
}

bool muteOpen(const Procedure* p)
{
    return reading(p, SquelchProcedure::MuteStatus) == 1;
}

// One squelch channel width found by hand: 12 dB SINAD on the bench, the opening threshold
// raised from its minimum until the mute opens, the signal lowered by the reduction, the
// closing threshold lowered from its maximum until the mute closes.
void squelchByHand(Procedure* p, ProcedureBench& b, double deviationKHz)
{
    const QString open = QLatin1String(SquelchProcedure::MuteOpen);
    const QString close = QLatin1String(SquelchProcedure::MuteClose);
    // The mute shut before the opening level is looked for.
    b.bench([&](BenchControls& c) { c.generatorOn = false; });
    set(p, open, p->control(open)->minimum);
    const double level = twelveDbSinad(b, deviationKHz);
    for (int v = p->control(open)->minimum; v <= p->control(open)->maximum; ++v) {
        set(p, open, v);
        if (muteOpen(p))
            break;
    }
    // The closing level: the mute open at full signal with the closing threshold at its
    // top, then the signal lowered by the reduction.
    set(p, close, p->control(close)->maximum);
    lowerForClosing(p, b, level);
    for (int v = p->control(close)->maximum; v >= p->control(close)->minimum; --v) {
        set(p, close, v);
        if (!muteOpen(p))
            break;
    }
    b.bench([](BenchControls& c) { c = BenchControls{}; });
}

// The same with the automatic searches: the technician still sets the signal.
void squelchByAutoAdjust(Procedure* p, Bench& b, double deviationKHz)
{
    const double level = twelveDbSinad(b, deviationKHz);
    b.recorder.clear();
    b.said.clear();
    QCoro::waitFor(p->perform(QLatin1String(SquelchProcedure::AutosetOpen)));
    lowerForClosing(p, b, level);
    QCoro::waitFor(p->perform(QLatin1String(SquelchProcedure::AutosetClose)));
    QCOMPARE(b.said, QStringList(2, QStringLiteral("Autoset squelch successful.")));
    QVERIFY2(b.texts().isEmpty(), qPrintable(b.texts().join(QLatin1Char('|'))));
    b.bench([](BenchControls& c) { c = BenchControls{}; });
}
} // namespace

class TestReceiverCore : public QObject {
    Q_OBJECT
private slots:
    void commandSequences_data();
    void commandSequences();
    void squelchSaveRefusalAndDeviationSwitch();
    void squelchLimitsFollowTheSerial_data();
    void squelchLimitsFollowTheSerial();
    void squelchAutoset_data();
    void squelchAutoset();
    void squelchAutosetStops();
    void squelchAutosetErrorReply();
    void modulationTypedReadings();
    void deviationTestDeviations_data();
    void deviationTestDeviations();
    void volumeAdjustsItself_data();
    void volumeAdjustsItself();
    void volumeScaleAndStore_data();
    void volumeScaleAndStore();
    void rssiCalibrateButtons();
    void batteryPollStopsOnAcceptAndCancel_data();
    void batteryPollStopsOnAcceptAndCancel();
    void batteryRefusals();
    void closedLoop_data();
    void closedLoop();
};

void TestReceiverCore::commandSequences_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<SimConfig>("radio");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("exchange");
    const QString tuned =
        QStringLiteral("96|32|{synth0}|115 {TCXOCoarse}|116 {TCXOFine}|117 {C_TestFreq0}|");
    const QString transmit = QStringLiteral(
        "96|32|15|{synth0}|115 {TCXOCoarse}|116 {TCXOFine}|111 50|114 {C_LowPower0}|113 "
        "{C_ModBalance0}|");
    QTest::newRow("squelch, wide hardware")
        << "SquelchThreshold" << SimConfig{} << tuned + "85|110 30|21|89|"
        << "sldMuteOpenAdjust" << 150 << "118 150|25|";
    QTest::newRow("squelch, narrow hardware")
        << "SquelchThreshold" << narrowRadio() << tuned + "86|110 30|21|89|"
        << "sldMuteCloseAdjust" << 120 << "118 120|25|";
    QTest::newRow("modulation") << "ModulationBalance" << SimConfig{} << transmit + "22|33|31|"
                                << "sldVCOModAdjust" << 131 << "113 131|";
    QTest::newRow("deviation, wide hardware")
        << "MaximumDeviation" << SimConfig{} << transmit + "112 {C_WideDeviationConst}|84|23|33|31|"
        << "sldDeviationAjustment" << 190 << "112 190|";
    QTest::newRow("deviation, narrow hardware")
        << "MaximumDeviation" << narrowRadio()
        << transmit + "112 {C_NarrowDeviationConst}|86|23|33|31|"
        << "sldDeviationAjustment" << 90 << "112 90|";
    QTest::newRow("volume, wide hardware")
        << "MaximumVolumeThreshold" << SimConfig{} << tuned + "84|110 100|21|"
        << "sldMaxVolume" << 41 << "110 41|"; // the stored 200 held to the 100-step pot
    QTest::newRow("volume, narrow hardware")
        << "MaximumVolumeThreshold" << narrowRadio() << tuned + "86|110 200|21|"
        << "sldMaxVolume" << 77 << "110 77|";
    QTest::newRow("RSSI, wide hardware")
        << "RSSIThreshold" << SimConfig{} << tuned + "84|110 5|21|" << QString() << 0 << QString();
    QTest::newRow("RSSI, narrow hardware") << "RSSIThreshold" << narrowRadio()
                                           << tuned + "86|110 5|21|" << QString() << 0 << QString();
    // The battery thresholds too are stored only into the calibration of the radio that
    // answers: it is asked who it is.
    QTest::newRow("battery") << "BatteryThresholds" << SimConfig{}
                             << "32|74|20|51|53|130|133|131|161|96|46|" << QString() << 0
                             << QString();
}

// Each procedure's setup, a setting as it goes to the radio, and cancel's shut-down.
void TestReceiverCore::commandSequences()
{
    QFETCH(QString, key);
    QFETCH(SimConfig, radio);
    QFETCH(QString, setup);
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(QString, exchange);
    Bench b(radio);
    const std::unique_ptr<Procedure> p = b.start(key);
    QVERIFY(p && p->isInTest());
    if (key == QLatin1String("BatteryThresholds")) // its first reading
        QVERIFY(waitUntil([&] {
            return p->readings().contains(QLatin1String(BatteryProcedure::DigitalVoltageReading));
        }));
    const QString expected = expand(b, setup);
    QVERIFY2(b.sent(0).contains(expected),
             qPrintable(b.sent(0).replace(QLatin1Char('\r'), QLatin1Char('|'))));
    // Every procedure that stores results asks the radio who it is.
    QVERIFY(b.sent(0).contains(QLatin1String("130\r")));
    if (!control.isEmpty()) {
        const qsizetype before = b.host.received().size();
        set(p.get(), control, value);
        QCOMPARE(b.sent(before), expand(b, exchange));
        QCOMPARE(p->control(control)->value, value);
    }
    QCoro::waitFor(p->cancel());
    QVERIFY(b.sent(0).endsWith(QLatin1String("32\r20\r23\r")));
    QCOMPARE(b.node, 2);
}

// A pair too far apart is refused by accept and left as stored by a switch of the test
// deviation; a pair that can be saved is kept by the switch; accept stores the last.
void TestReceiverCore::squelchSaveRefusalAndDeviationSwitch()
{
    using P = SquelchProcedure;
    Bench b(narrowRadio());
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("SquelchThreshold"));
    QVERIFY(p && p->isInTest());
    const auto* squelch = static_cast<const SquelchProcedure*>(p.get());
    const QString open = QLatin1String(P::MuteOpen);
    const QString close = QLatin1String(P::MuteClose);
    const QString deviation = QLatin1String(P::TestDeviation);
    QCOMPARE(b.ctx.link.lastErrorReply, QString());
    QCOMPARE(squelch->deviation(), int(Squelch::Narrow));
    QCOMPARE(p->choice(deviation)->chosen, 0);
    QCOMPARE(reading(p.get(), P::TestFrequency), 400.1);
    // The closing level is the opening one lowered by this much, in dB.
    QCOMPARE(reading(p.get(), P::SinadReduction), 2.0);
    // Narrow on narrow hardware, new limits: open 90..180, close 75..160.
    QCOMPARE(p->control(open)->minimum, 90);
    QCOMPARE(p->control(close)->maximum, 160);
    set(p.get(), open, 180);
    set(p.get(), close, 80); // 100 below the opening: refused
    QVERIFY(p->readings().contains(QLatin1String(P::MuteStatus)));
    QVERIFY(!QCoro::waitFor(p->accept()));
    QCOMPARE(b.said.last(),
             QStringLiteral("The Closing level is set excessively below the Opening level, "
                            "Please re-adjust."));
    QVERIFY(p->isInTest());
    QCOMPARE(b.field(QStringLiteral("OpenNarrowCountrySquelchThreshold")), QStringLiteral("120"));
    // The switch saves what it can (nothing here), then goes to the medium channel.
    qsizetype before = b.host.received().size();
    QCoro::waitFor(p->choose(deviation, 1));
    QCOMPARE(squelch->deviation(), int(Squelch::Medium));
    QCOMPARE(b.sent(before), QStringLiteral("85\r"));
    QCOMPARE(b.field(QStringLiteral("OpenNarrowCountrySquelchThreshold")), QStringLiteral("120"));
    QCOMPARE(p->control(open)->value, 125); // the stored medium thresholds
    QCOMPARE(p->control(close)->value, 110);
    QCOMPARE(reading(p.get(), P::SinadReduction), 2.5);
    QCOMPARE(p->control(open)->maximum, 190);
    // A pair that can be saved is kept when the deviation changes.
    set(p.get(), open, 150);
    set(p.get(), close, 140);
    before = b.host.received().size();
    QCoro::waitFor(p->choose(deviation, 2));
    QCOMPARE(b.sent(before), QStringLiteral("84\r"));
    QCOMPARE(b.field(QStringLiteral("OpenMediumCountrySquelchThreshold")), QStringLiteral("150"));
    QCOMPARE(b.field(QStringLiteral("ClosedMediumCountrySquelchThreshold")), QStringLiteral("140"));
    QCOMPARE(b.field(QStringLiteral("OpenMediumCitySquelchThreshold")),
             QStringLiteral("50")); // 150 - 100
    QCOMPARE(b.field(QStringLiteral("ClosedMediumCitySquelchThreshold")),
             QStringLiteral("55")); // 140 - 85
    set(p.get(), open, 181);
    set(p.get(), close, 82); // 99 below: accepted
    QVERIFY(QCoro::waitFor(p->accept()));
    QCOMPARE(b.field(QStringLiteral("OpenWideCountrySquelchThreshold")), QStringLiteral("181"));
    QCOMPARE(b.field(QStringLiteral("ClosedWideCountrySquelchThreshold")), QStringLiteral("95"));
    QCOMPARE(b.field(QStringLiteral("OpenWideCitySquelchThreshold")), QStringLiteral("71"));
    QCOMPARE(b.field(QStringLiteral("ClosedWideCitySquelchThreshold")), QStringLiteral("0"));
    QCOMPARE(b.node, 1);
    QVERIFY(b.sent(0).endsWith(QLatin1String("32\r20\r23\r")));
}

void TestReceiverCore::squelchLimitsFollowTheSerial_data()
{
    QTest::addColumn<quint32>("serial");
    QTest::addColumn<int>("openMinimum");
    QTest::addColumn<int>("closeMinimum");
    // Medium on wide hardware: old 90 / 75, new 110 / 95.
    QTest::newRow("14024999") << quint32(14024999 - 10000000) << 90 << 75;
    QTest::newRow("14025000") << quint32(14025000 - 10000000) << 110 << 95;
    QTest::newRow("14034999") << quint32(14034999 - 10000000) << 110 << 95;
    QTest::newRow("14040000") << quint32(14040000 - 10000000) << 90 << 75;
    QTest::newRow("14050000") << quint32(14050000 - 10000000) << 90 << 75;
    QTest::newRow("14050001") << quint32(14050001 - 10000000) << 110 << 95;
}

void TestReceiverCore::squelchLimitsFollowTheSerial()
{
    QFETCH(quint32, serial);
    SimConfig c;
    c.serial = serial;
    Bench b(c);
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("SquelchThreshold"));
    QVERIFY(p && p->isInTest());
    // Wide hardware never offers the narrow channel.
    const Procedure::Choice* deviation = p->choice(QLatin1String(SquelchProcedure::TestDeviation));
    QVERIFY(!deviation->offered[0]);
    QCOMPARE(deviation->chosen, 1);
    QTEST(p->control(QLatin1String(SquelchProcedure::MuteOpen))->minimum, "openMinimum");
    QTEST(p->control(QLatin1String(SquelchProcedure::MuteClose))->minimum, "closeMinimum");
    QCOMPARE(reading(p.get(), SquelchProcedure::SinadReduction), 3.0);
    QCoro::waitFor(p->cancel());
}

void TestReceiverCore::squelchAutoset_data()
{
    QTest::addColumn<bool>("opening");
    QTest::addColumn<int>("threshold"); // squelch_medium of the radio
    QTest::addColumn<double>("quieting");
    QTest::addColumn<bool>("steady"); // the squelch detector without jitter
    QTest::addColumn<QString>("outcome");
    // Medium channel on wide hardware, old limits: open 90..200, close 75..180.  Opening at
    // 151 and 152, never opening and opening above the slider are in tst_procedurecore.
    const QString found = QStringLiteral("Autoset squelch successful.");
    const QString failed = QStringLiteral("Autoset squelch failed.");
    const QString outside = QStringLiteral("outside");
    QTest::newRow("opening at the slider minimum") << true << 90 << 12.0 << true << found;
    QTest::newRow("opening below the slider") << true << 60 << 12.0 << true << outside;
    QTest::newRow("opening, open at 0") << true << 0 << 12.0 << true << failed;
    QTest::newRow("opening, jittering detector") << true << 147 << 12.0 << false << found;
    QTest::newRow("closing in between") << false << 132 << 9.9 << true << found;
    QTest::newRow("closing below the slider") << false << 0 << 9.0 << true << outside;
    QTest::newRow("closing, never closes") << false << 140 << 40.0 << true << failed;
    QTest::newRow("closing, jittering detector") << false << 140 << 9.0 << false << found;
}

// The automatic search against the threshold a technician would find on the radio: where
// the mute first opens coming up from closed, or last closes coming down from open.
void TestReceiverCore::squelchAutoset()
{
    QFETCH(bool, opening);
    QFETCH(int, threshold);
    QFETCH(double, quieting);
    QFETCH(bool, steady);
    QFETCH(QString, outcome);
    SimConfig config = withCharacter(QStringLiteral("squelch_medium=%1").arg(threshold));
    if (steady)
        config = withCharacter(QStringLiteral("squelch_noise_db=0"), config);
    Bench b(config);
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("SquelchThreshold"));
    QVERIFY(p && p->isInTest());
    const SimRadio radio = b.host.radio();
    const RadioPhysics physics = radio.physics();
    const int detune = radio.testState().frontTuning - radio.testState().bestTuning;
    const ChannelWidth medium = ChannelWidth::Medium;
    b.bench([&](BenchControls& c) {
        c.generatorDbm = physics.levelForQuieting(quieting, medium, detune) + 0.01;
        c.generatorDeviationKHz = 2.4;
    });
    int expected = opening ? 256 : -1;
    const double q = physics.quietingDb(b.host.benchControls().generatorDbm, medium, detune);
    for (int t = 0; t <= 255; ++t) {
        if (opening && expected > 255 && physics.muteOpen(false, q, t, medium))
            expected = t;
        if (!opening && !physics.muteOpen(true, q, t, medium))
            expected = t;
    }
    // How far the detector's jitter can move a reading, in threshold steps.
    const RadioCharacter& rc = radio.character();
    const int reach = int(std::ceil((3 * rc.squelchNoiseDb + 0.01) / rc.squelchDbPerStep - 1e-9));
    const QString name =
        QLatin1String(opening ? SquelchProcedure::MuteOpen : SquelchProcedure::MuteClose);
    const Procedure::Control before = *p->control(name);
    QStringList passes;
    QObject::connect(static_cast<SquelchProcedure*>(p.get()), &SquelchProcedure::autosetPass,
                     p.get(), [&passes](int pass, int of) {
                         passes << QStringLiteral("Pass %1 of %2").arg(pass).arg(of);
                     });
    b.recorder.clear();
    b.said.clear();
    QCoro::waitFor(p->perform(
        QLatin1String(opening ? SquelchProcedure::AutosetOpen : SquelchProcedure::AutosetClose)));
    QVERIFY(p->isInTest());
    // One message, whatever the outcome.
    QCOMPARE(b.said.size(), 1);
    QVERIFY(b.texts().isEmpty());
    const int value = p->control(name)->value;
    if (outcome == QLatin1String("outside")) {
        QCOMPARE(b.said.first(),
                 QStringLiteral("Autoset squelch found the threshold %1, outside the limits "
                                "of %2 to %3 for this test deviation. The threshold stays "
                                "at %4; check the RF signal power and try again.")
                     .arg(expected)
                     .arg(before.minimum)
                     .arg(before.maximum)
                     .arg(before.value));
        QCOMPARE(value, before.value);
    } else {
        QCOMPARE(b.said.first(), outcome);
        if (outcome == QLatin1String("Autoset squelch failed."))
            QCOMPARE(value, before.value);
        else if (steady)
            QCOMPARE(value, expected);
        else
            QVERIFY2(
                std::abs(value - expected) <= reach,
                qPrintable(
                    QStringLiteral("%1 against %2 within %3").arg(value).arg(expected).arg(reach)));
    }
    // The radio holds what the setting holds, and the status is read there.
    QVERIFY(b.sent(0).endsWith(QStringLiteral("118 %1\r25\r").arg(value)));
    QCOMPARE(b.host.radio().testState().squelch, value);
    const bool open = b.host.radio().testState().muteOpen;
    QCOMPARE(reading(p.get(), SquelchProcedure::MuteStatus), open ? 1.0 : 0.0);
    if (steady && outcome == QLatin1String("Autoset squelch successful."))
        QCOMPARE(open, opening);
    // Eight passes and the last candidate, each try ending with the reset.
    for (int k = 1; k <= 8; ++k)
        QVERIFY(passes.contains(QStringLiteral("Pass %1 of 8").arg(k)));
    QVERIFY(!passes.contains(QStringLiteral("Pass 9 of 8")));
    const QString reset = opening ? QStringLiteral("118 0\r") : QStringLiteral("118 255\r");
    QVERIFY(b.sent(0).count(reset) >= 9);
    QCoro::waitFor(p->cancel());
}

// Stopped at its third pass, the search says nothing and leaves the radio at the
// threshold it started from.
void TestReceiverCore::squelchAutosetStops()
{
    Bench b;
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("SquelchThreshold"));
    QVERIFY(p && p->isInTest());
    const QString open = QLatin1String(SquelchProcedure::MuteOpen);
    const int before = p->control(open)->value;
    QVERIFY(!p->isSearching());
    Procedure* procedure = p.get();
    bool searchingWhenStopped = false;
    QObject::connect(static_cast<SquelchProcedure*>(procedure), &SquelchProcedure::autosetPass,
                     procedure, [&](int pass, int) {
                         if (pass == 3) {
                             searchingWhenStopped = procedure->isSearching();
                             procedure->stopSearch();
                         }
                     });
    b.recorder.clear();
    QCoro::waitFor(p->perform(QLatin1String(SquelchProcedure::AutosetOpen)));
    QVERIFY(searchingWhenStopped);
    QVERIFY(!p->isSearching());
    QVERIFY(p->isInTest());
    QVERIFY(b.said.isEmpty());
    QVERIFY(b.texts().isEmpty());
    QCOMPARE(p->control(open)->value, before);
    // The radio is left at the threshold the setting holds, not at a candidate.
    QVERIFY(b.sent(0).endsWith(QStringLiteral("118 %1\r25\r").arg(before)));
    QCOMPARE(b.host.radio().testState().squelch, before);
    QCoro::waitFor(p->cancel());
    QCOMPARE(b.node, 2);
}

// A radio that answers the mute status query with an error: the search ends at its first
// answer and the procedure fails, with the radio's message handed over once, nothing said
// meanwhile.
void TestReceiverCore::squelchAutosetErrorReply()
{
    Bench b(faulty(QStringLiteral("error:25:{X37}")));
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("SquelchThreshold"));
    QVERIFY(p && p->isInTest());
    b.recorder.clear();
    QCoro::waitFor(p->perform(QLatin1String(SquelchProcedure::AutosetOpen)));
    QVERIFY(!p->isInTest());
    QCOMPARE(p->outcome(), Procedure::Outcome::Failed);
    QCOMPARE(p->failure().message.text.trimmed(),
             QStringLiteral("The radio refused the test command 25: {X37} Battery low"));
    QVERIFY(b.texts().isEmpty());
    QVERIFY(b.said.isEmpty());
    QCOMPARE(b.sent(0).count(QLatin1String("\r25\r")), 1);
}

// On a calibrated radio the readings the stored balances stand for are the typed readings
// to start from; going to a reading retunes the radio to its test frequency, the balance
// back to test frequency 0; accept shuts down first and stores what the readings call for.
void TestReceiverCore::modulationTypedReadings()
{
    using M = ModulationProcedure;
    Bench b;
    const BandData& band = b.ctx.bands.band(QStringLiteral("H"));
    // A calibrated radio: balance 120 at 400.1 MHz, 126 at 417.55 MHz, ...
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("C_ModBalance0"), QStringLiteral("120"));
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("C_ModBalance1"), QStringLiteral("126"));
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("C_ModBalance2"), QStringLiteral("131"));
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("C_ModBalance3"), QStringLiteral("136"));
    b.ctx.db.WriteTwoByteGradToAppsDB(QStringLiteral("M1_ModBalance3"),
                                      QStringLiteral("M2_ModBalance3"), 77);
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("C_LowPower0"), QStringLiteral("255"));
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("ModulationBalance"));
    QVERIFY(p && p->isInTest());
    const auto* modulation = static_cast<const ModulationProcedure*>(p.get());
    const QString balance = QLatin1String(M::Balance);
    QVERIFY(b.sent(0).contains(QLatin1String("\r114 50\r113 120\r22\r33\r31\r")));
    QCOMPARE(reading(p.get(), M::TargetDeviation), 2.5);
    QCOMPARE(p->readings().value(M::testFrequency(2)), 435.0);
    QCOMPARE(p->control(balance)->minimum, 1);
    QCOMPARE(p->control(balance)->value, 120);
    // 2.5 / (126 / 120 - 17.45 / 400.1) = 2.4864...
    QCOMPARE(p->entry(M::measuredDeviation(1))->value, std::optional<double>(2.48));
    QVERIFY(p->entry(M::measuredDeviation(4))->value);

    const QString second = M::measuredDeviation(2);
    qsizetype before = b.host.received().size();
    QCoro::waitFor(p->approach(second));
    QCOMPARE(modulation->transmittingOn(), 2);
    QCOMPARE(b.sent(before),
             QStringLiteral("32\r%1\r114 %2\r113 120\r33\r")
                 .arg(synthesizer(band, 2), b.field(QStringLiteral("C_LowPower2"))));
    // A reading outside 1..9.99 kHz is no value: the one before stays.
    struct Typed {
        double value;
        bool accepted;
    };
    std::optional<double> held = p->entry(second)->value;
    for (const Typed& t : {Typed{0.99, false}, Typed{10, false}, Typed{1, true}, Typed{9.99, true},
                           Typed{2.61, true}}) {
        QCOMPARE(p->enter(second, t.value), t.accepted);
        if (t.accepted)
            held = t.value;
        QCOMPARE(p->entry(second)->value, held);
    }
    // Going to the same reading again does not retune; the balance goes back to 0 first.
    before = b.host.received().size();
    QCoro::waitFor(p->approach(second));
    QCOMPARE(b.sent(before), QString());
    set(p.get(), balance, 121);
    QCOMPARE(b.sent(before),
             QStringLiteral("32\r%1\r114 50\r113 121\r33\r").arg(synthesizer(band, 0)));
    QCOMPARE(modulation->transmittingOn(), 0);
    set(p.get(), balance, 122);
    QVERIFY(b.sent(before).endsWith(QLatin1String("33\r113 122\r")));
    // Accept shuts down first and stores what the readings call for.
    before = b.host.received().size();
    QVERIFY(QCoro::waitFor(p->accept()));
    QCOMPARE(b.sent(before), QStringLiteral("32\r20\r23\r"));
    // Readings 3 and 4 keep what setup gave them.
    std::array<double, 4> readings = {2.48, 2.61, 0, 0};
    Modulation::Frequencies f{};
    std::copy(band.txFreq.begin(), band.txFreq.end(), f.begin());
    const auto shown = Modulation::readingsFor(120, {126, 131, 136}, 136, 77, f);
    readings[2] = parseUserNumber(Modulation::readingText(*shown[2])).value();
    readings[3] = parseUserNumber(Modulation::readingText(*shown[3])).value();
    const Modulation::Result r = Modulation::result(122, readings, f);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(b.field(QStringLiteral("C_ModBalance%1").arg(k)), QString::number(r.balance[k]));
        QCOMPARE(b.ctx.db.ReadTwoByteGradFromAppsDB(QStringLiteral("M1_ModBalance%1").arg(k),
                                                    QStringLiteral("M2_ModBalance%1").arg(k)),
                 r.gradient[k]);
    }
    QCOMPARE(r.balance[0], 122L);
    QCOMPARE(b.node, 1);
}

void TestReceiverCore::volumeAdjustsItself_data()
{
    QTest::addColumn<SimConfig>("config");
    QTest::addColumn<bool>("generatorOn"); // as the bench was left before
    QTest::newRow("wide radio") << SimConfig{} << true;
    QTest::newRow("narrow radio, the generator left off") << narrowRadio() << false;
    SimConfig b;
    b.band = QStringLiteral("B");
    b.serial = 0x3D6B68;
    QTest::newRow("band B radio") << b << true;
}

void TestReceiverCore::volumeAdjustsItself()
{
    // With an audio voltmeter across the load and a generator on the bench, Auto Adjust sets
    // the generator as the instructions say and finds the volume that gives 8 Vpp.
    QFETCH(SimConfig, config);
    QFETCH(bool, generatorOn);
    Bench b(config);
    b.bench([&](BenchControls& c) { c.generatorOn = generatorOn; });
    SimulatedInstruments instruments(b.host);
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("MaximumVolumeThreshold"));
    QVERIFY(p && p->isInTest());
    p->setBench(&instruments);
    QCoro::waitFor(p->perform(QLatin1String(VolumeProcedure::AutoAdjust)));
    QVERIFY(p->isInTest());

    const BenchControls generator = b.host.benchControls();
    QVERIFY(generator.generatorOn);
    QCOMPARE(generator.generatorDbm, -47.0);
    QCOMPARE(generator.generatorDeviationKHz, reading(p.get(), VolumeProcedure::TestDeviation));
    QCOMPARE(generator.toneHz, 1000);
    const Procedure::Control& volume = *p->control(QLatin1String(VolumeProcedure::Volume));
    QVERIFY2(std::abs(b.host.benchReadings().audioVpp - VolumeProcedure::TargetVpp) <= 0.1,
             qPrintable(QString::number(b.host.benchReadings().audioVpp)));
    QVERIFY(instruments.readings <= TargetSearch::readingBound(volume.minimum, volume.maximum));
    QCOMPARE(volume.sent, volume.value);
    QVERIFY(QCoro::waitFor(p->accept()));
    QCOMPARE(b.field(QStringLiteral("ActualMaxVolume")), QString::number(volume.value));
    QCOMPARE(b.said, QStringList());
}

void TestReceiverCore::deviationTestDeviations_data()
{
    QTest::addColumn<SimConfig>("radio");
    QTest::newRow("wide hardware") << SimConfig{};
    QTest::newRow("narrow hardware") << narrowRadio();
}

// The test deviations the hardware has, each with its own setting and target; accept
// turns them into the narrow, medium and wide constants and gradients.
void TestReceiverCore::deviationTestDeviations()
{
    using D = DeviationProcedure;
    QFETCH(SimConfig, radio);
    const bool narrow = radio.hardwareBandwidth == 2;
    Bench b(radio);
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("MaximumDeviation"));
    QVERIFY(p && p->isInTest());
    const QString setting = QLatin1String(D::Deviation);
    const QString deviation = QLatin1String(D::TestDeviation);
    QCOMPARE(p->choice(deviation)->offered[0], narrow);
    QCOMPARE(p->choice(deviation)->chosen, narrow ? 0 : 1);
    QCOMPARE(p->control(setting)->maximum, narrow ? 127 : 255);
    QCOMPARE(reading(p.get(), D::TargetDeviation), narrow ? 2.375 : 4.75);
    QCOMPARE(p->control(setting)->value, narrow ? 100 : 200);
    if (narrow) {
        set(p.get(), setting, 110);
        const qsizetype before = b.host.received().size();
        QCoro::waitFor(p->choose(deviation, 1));
        // The radio gets the channel width and that deviation's own setting, so that the
        // meter reads what the setting says.
        QCOMPARE(b.sent(before), QStringLiteral("84\r112 200\r"));
        QCOMPARE(p->control(setting)->maximum, 255);
        QCOMPARE(p->control(setting)->value, 200);
        QCOMPARE(reading(p.get(), D::TargetDeviation), 4.75);
        QCOMPARE(p->readingDecimals(QLatin1String(D::TargetDeviation)), 3); // 4.750
        QCoro::waitFor(p->choose(deviation, 0));
        QCOMPARE(p->control(setting)->value, 110);
        QCOMPARE(reading(p.get(), D::TargetDeviation), 2.375);
        QCoro::waitFor(p->choose(deviation, 1));
    }
    set(p.get(), setting, 200);
    QVERIFY(QCoro::waitFor(p->accept()));
    // Band H: f3 = 452.45 MHz.
    const int n = narrow ? 110 : 100;
    const int m = narrow ? 164 : 160; // 110 + 0.6 * 90 = 164
    QCOMPARE(b.field(QStringLiteral("C_NarrowDeviationConst")), QString::number(n));
    QCOMPARE(b.field(QStringLiteral("C_MediumDeviationConst")), QString::number(m));
    QCOMPARE(b.field(QStringLiteral("C_WideDeviationConst")), QStringLiteral("200"));
    QCOMPARE(b.ctx.db.ReadTwoByteGradFromAppsDB(QStringLiteral("M1_WideDeviationGradient"),
                                                QStringLiteral("M2_WideDeviationGradient")),
             -113L); // 256 * 200 / 452.45 = 113.16
    QCOMPARE(b.ctx.db.ReadTwoByteGradFromAppsDB(QStringLiteral("M1_NarrowDeviationGradient"),
                                                QStringLiteral("M2_NarrowDeviationGradient")),
             -Calibration::roundHalfEven(256.0 * n / 452.45));
}

void TestReceiverCore::volumeScaleAndStore_data()
{
    QTest::addColumn<quint32>("serial");
    QTest::addColumn<QString>("calculated");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("moveTo"); // -1: accept without moving
    QTest::addColumn<QString>("stored");
    QTest::newRow("14018294") << quint32(4018294) << "200" << 100 << 40 << 60 << "255";
    QTest::newRow("14018295") << quint32(4018295) << "200" << 200 << 80 << 60 << "150";
    // The pot takes whole steps: the one nearest the stored volume is sent, shown and kept.
    QTest::newRow("not a whole step") << quint32(4018294) << "187.5" << 100 << 38 << -1 << "190";
    QTest::newRow("100 on the band") << quint32(4018294) << "0" << 100 << 0 << 100 << "255";
}

// The pot's steps follow the serial number; the stored volume starts where the pot can
// take it, and accept stores the setting, the maximum volume and the low level expansion.
void TestReceiverCore::volumeScaleAndStore()
{
    QFETCH(quint32, serial);
    QFETCH(QString, calculated);
    QFETCH(int, initial);
    QFETCH(int, moveTo);
    SimConfig c;
    c.serial = serial;
    Bench b(c);
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("ActualMaxVolume"), QStringLiteral("0"));
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("CalculatedMaxVolume"), calculated);
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("MaximumVolumeThreshold"));
    QVERIFY(p && p->isInTest());
    const QString volume = QLatin1String(VolumeProcedure::Volume);
    QTEST(p->control(volume)->maximum, "maximum");
    QCOMPARE(p->control(volume)->value, initial);
    QVERIFY(p->control(volume)->shown); // the whole step, not the stored value, is shown
    QCOMPARE(reading(p.get(), VolumeProcedure::TestDeviation), 3.0);
    if (moveTo >= 0)
        set(p.get(), volume, moveTo);
    QVERIFY(QCoro::waitFor(p->accept()));
    QCOMPARE(b.field(QStringLiteral("ActualMaxVolume")),
             QString::number(moveTo >= 0 ? moveTo : initial));
    QTEST(b.field(QStringLiteral("CalculatedMaxVolume")), "stored");
    if (moveTo == 100) // band H's low level expansion at volume 100
        QCOMPARE(b.ctx.db.ReadTwoByteFromAppsDB(QStringLiteral("M1_DSP_LLE_Threshold"),
                                                QStringLiteral("M2_DSP_LLE_Threshold")),
                 long(lowLevelExpansionThreshold(100, QStringLiteral("H"))));
}

// Each threshold is the radio's reading at its reference level, taken again as often as
// the technician likes; accept wants both.
void TestReceiverCore::rssiCalibrateButtons()
{
    using R = RssiProcedure;
    Bench b;
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("RSSIThreshold"));
    QVERIFY(p && p->isInTest());
    QCOMPARE(reading(p.get(), R::LowRssi), 60.0); // as stored
    b.bench([](BenchControls& c) { c.generatorDbm = -100; });
    QCoro::waitFor(p->perform(QLatin1String(R::CalibrateLow)));
    const double first = reading(p.get(), R::LowRssi);
    b.bench([](BenchControls& c) { c.generatorDbm = -116; });
    QCoro::waitFor(p->perform(QLatin1String(R::CalibrateLow)));
    QCOMPARE(reading(p.get(), R::LowRssi), double(b.host.benchReadings().rssi));
    QVERIFY(reading(p.get(), R::LowRssi) != first);
    const int low = int(reading(p.get(), R::LowRssi));
    // Both thresholds are taken here before accept keeps them.
    b.said.clear();
    QVERIFY(!QCoro::waitFor(p->accept()));
    QCOMPARE(b.said, QStringList{QStringLiteral("OK stores the results only when every step is "
                                                "done. Still to do: Calibrate L2.")});
    b.bench([](BenchControls& c) { c.generatorDbm = -88; });
    QCoro::waitFor(p->perform(QLatin1String(R::CalibrateHigh)));
    QVERIFY(QCoro::waitFor(p->accept()));
    QCOMPARE(b.field(QStringLiteral("lblL1_RSSI")), QString::number(low));
    QCOMPARE(b.field(QStringLiteral("lblL2_RSSI")), QString::number(b.host.benchReadings().rssi));
}

void TestReceiverCore::batteryPollStopsOnAcceptAndCancel_data()
{
    QTest::addColumn<bool>("accept"); // false: cancel
    QTest::newRow("accept") << true;
    QTest::newRow("cancel") << false;
}

// The radio's reading follows the supply twice a second until the procedure ends; accept
// scales the last one by the voltage typed, cancel keeps what was stored.
void TestReceiverCore::batteryPollStopsOnAcceptAndCancel()
{
    using B = BatteryProcedure;
    QFETCH(bool, accept);
    // A radio whose battery reading is 30 counts per volt.
    Bench b(withCharacter(QStringLiteral("battery_counts_per_volt=30")));
    const QString stored = b.field(QStringLiteral("LowBattOff"));
    b.bench([](BenchControls& c) { c.supplyVolts = 8.1; });
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("BatteryThresholds"));
    QVERIFY(p && p->isInTest());
    const QString measured = QLatin1String(B::MeasuredVoltage);
    QCOMPARE(p->entry(measured)->value, std::optional<double>(7.5));
    QVERIFY(waitUntil([&] { return reading(p.get(), B::DigitalVoltageReading) == 243; }));
    b.bench([](BenchControls& c) { c.supplyVolts = 6.5; });
    QVERIFY(waitUntil([&] { return reading(p.get(), B::DigitalVoltageReading) == 195; }));
    QVERIFY(p->enter(measured, 6.5));
    if (accept)
        QVERIFY(QCoro::waitFor(p->accept()));
    else
        QCoro::waitFor(p->cancel());
    const qsizetype after = b.host.received().size();
    QTest::qWait(1200); // more than two poll intervals
    QCOMPARE(b.host.received().size(), after);
    QVERIFY(b.sent(0).endsWith(QLatin1String("46\r32\r20\r23\r")));
    QCOMPARE(b.field(QStringLiteral("LowBattOff")), accept ? QStringLiteral("186") : stored);
    if (accept) {
        // 195 at 6.5 V: 186, 201, 195, 228
        QCOMPARE(b.field(QStringLiteral("LowBattRx")), QStringLiteral("201"));
        QCOMPARE(b.field(QStringLiteral("LowBattTx")), QStringLiteral("195"));
        QCOMPARE(b.field(QStringLiteral("HighBattRx")), QStringLiteral("228"));
    }
    QCOMPARE(b.node, accept ? 1 : 2);
}

// A poll the radio does not answer fails the procedure; accept before the first reading
// is refused; a measured voltage outside 6..9 V is no value.
void TestReceiverCore::batteryRefusals()
{
    using B = BatteryProcedure;
    const QString measured = QLatin1String(B::MeasuredVoltage);
    {
        // A radio that stops answering after the identity query.
        Bench b(faulty(QStringLiteral("drop:11")));
        const QString before = b.field(QStringLiteral("LowBattOff"));
        const std::unique_ptr<Procedure> p = b.start(QStringLiteral("BatteryThresholds"));
        QVERIFY(p && p->isInTest());
        QVERIFY(waitUntil([&] { return p->isFinished(); }));
        QCOMPARE(p->outcome(), Procedure::Outcome::Failed);
        QCOMPARE(p->status(), QStringLiteral("Test Failed."));
        QCOMPARE(b.field(QStringLiteral("LowBattOff")), before);
    }
    Bench b;
    const QString before = b.field(QStringLiteral("LowBattOff"));
    {
        const std::unique_ptr<Procedure> p = b.start(QStringLiteral("BatteryThresholds"));
        QVERIFY(p && p->isInTest());
        // Accept before the first reading has come (half a second after setup) is refused.
        QVERIFY(!p->readings().contains(QLatin1String(B::DigitalVoltageReading)));
        QVERIFY(!QCoro::waitFor(p->accept()));
        QCOMPARE(b.said.last(),
                 QStringLiteral("No battery reading has come from the radio yet. Wait until "
                                "the Digital Voltage Reading shows a number, then select OK "
                                "again."));
        QVERIFY(p->isInTest());
        QCOMPARE(b.field(QStringLiteral("LowBattOff")), before);
        QVERIFY(waitUntil(
            [&] { return p->readings().contains(QLatin1String(B::DigitalVoltageReading)); }));
        QCoro::waitFor(p->cancel());
    }
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("BatteryThresholds"));
    QVERIFY(p && p->isInTest());
    for (double volts : {5.99, 9.01})
        QVERIFY(!p->enter(measured, volts));
    QCOMPARE(p->entry(measured)->value, std::optional<double>(7.5));
    for (double volts : {6.0, 9.0, 7.25}) {
        QVERIFY(p->enter(measured, volts));
        QCOMPARE(p->entry(measured)->value, std::optional<double>(volts));
    }
    QCoro::waitFor(p->cancel());
}

void TestReceiverCore::closedLoop_data()
{
    QTest::addColumn<SimConfig>("radio");
    QTest::newRow("wide band H radio") << SimConfig{};
    SimConfig a;
    a.band = QStringLiteral("A");
    a.serial = 0xABCDEF;
    QTest::newRow("wide band A radio, 21258991") << a;
    SimConfig w;
    w.band = QStringLiteral("B");
    w.hardwareVersion = QStringLiteral("010D");
    w.serial = 0x2A1B3C;
    QTest::newRow("wide band B radio on special hardware (W), 12759868") << w;
}

// Each procedure as a technician at the bench carries it out, against the same
// procedures carried out straight on the radio's state machine: the fields stored agree
// within a step, and the radio programmed with them meets its targets in service.
void TestReceiverCore::closedLoop()
{
    QFETCH(SimConfig, radio);
    Bench b(radio);
    // The radio is read first, so the calibration is its own, then its front end is tuned so
    // the receiver hears the bench.
    QVERIFY(b.read());
    QCOMPARE(b.ctx.source.currentStatus, QStringLiteral("Radio successfully read"));
    {
        const std::unique_ptr<Procedure> p = b.start(QStringLiteral("FrontEndTuning"));
        QVERIFY(p && p->isInTest());
        for (int k = 1; k <= 4; ++k) {
            if (k > 1)
                QCoro::waitFor(p->choose(QLatin1String(TuningProcedure::TestFrequency), k));
            QCoro::waitFor(p->perform(QLatin1String(TuningProcedure::AutoTune)));
        }
        QVERIFY(QCoro::waitFor(p->accept()));
    }
    ReceiverLoop loop(b, radio);
    QVERIFY2(loop.problems().isEmpty(), qPrintable(loop.problems().join(QStringLiteral("; "))));

    // Battery: the supply at 7.2 V, read on the multimeter and entered.
    b.bench([](BenchControls& c) { c.supplyVolts = 7.2; });
    {
        const std::unique_ptr<Procedure> p = b.start(QStringLiteral("BatteryThresholds"));
        QVERIFY(p && p->isInTest());
        QVERIFY(waitUntil([&] {
            return reading(p.get(), BatteryProcedure::DigitalVoltageReading) ==
                   b.host.benchReadings().battery;
        }));
        QVERIFY(p->enter(QLatin1String(BatteryProcedure::MeasuredVoltage), 7.2));
        QVERIFY(QCoro::waitFor(p->accept()));
    }
    b.bench([](BenchControls& c) { c.supplyVolts = 7.5; });
    loop.agreeBattery();

    // Maximum volume: 8 Vpp across the load from a -47 dBm signal.
    b.bench([&](BenchControls& c) {
        c.generatorDbm = -47;
        c.generatorDeviationKHz = loop.narrow() ? 1.5 : 3.0;
        c.toneHz = 1000;
    });
    {
        const std::unique_ptr<Procedure> p = b.start(QStringLiteral("MaximumVolumeThreshold"));
        QVERIFY(p && p->isInTest());
        const int steps = p->control(QLatin1String(VolumeProcedure::Volume))->maximum;
        QCOMPARE(steps, loop.volumeSteps());
        sweep(p.get(), b, VolumeProcedure::Volume, 0, steps, 8.0,
              [](const BenchReadings& r) { return r.audioVpp; });
        QVERIFY(std::abs(b.host.benchReadings().audioVpp - 8.0) < 0.1);
        QVERIFY(QCoro::waitFor(p->accept()));
    }
    b.bench([](BenchControls& c) { c = BenchControls{}; });
    loop.agreeVolume();

    // RSSI thresholds at -116 and -88 dBm.
    {
        const std::unique_ptr<Procedure> p = b.start(QStringLiteral("RSSIThreshold"));
        QVERIFY(p && p->isInTest());
        b.bench([](BenchControls& c) { c.generatorDbm = -116; });
        QCoro::waitFor(p->perform(QLatin1String(RssiProcedure::CalibrateLow)));
        b.bench([](BenchControls& c) { c.generatorDbm = -88; });
        QCoro::waitFor(p->perform(QLatin1String(RssiProcedure::CalibrateHigh)));
        QVERIFY(QCoro::waitFor(p->accept()));
    }
    b.bench([](BenchControls& c) { c = BenchControls{}; });
    loop.agreeRssi();

    // Squelch: every test deviation the radio offers, the first by hand, the others with
    // the automatic searches.
    {
        const std::unique_ptr<Procedure> p = b.start(QStringLiteral("SquelchThreshold"));
        QVERIFY(p && p->isInTest());
        const auto* squelch = static_cast<const SquelchProcedure*>(p.get());
        const QList<int> deviations = loop.deviations();
        for (int d : deviations) {
            if (squelch->deviation() != d)
                QCoro::waitFor(p->choose(QLatin1String(SquelchProcedure::TestDeviation), d - 1));
            QCOMPARE(squelch->deviation(), d);
            if (d == deviations.first())
                squelchByHand(p.get(), b, ReceiverLoop::deviationKHz(d));
            else
                squelchByAutoAdjust(p.get(), b, ReceiverLoop::deviationKHz(d));
        }
        QVERIFY(QCoro::waitFor(p->accept()));
    }
    loop.agreeSquelch();

    // Modulation balance: 70 Hz set to 2.5 kHz with the audio level, the balance that gives
    // 7 kHz the same, then the deviation read at test frequencies 1..4 and entered.
    {
        const std::unique_ptr<Procedure> p = b.start(QStringLiteral("ModulationBalance"));
        QVERIFY(p && p->isInTest());
        const auto* modulation = static_cast<const ModulationProcedure*>(p.get());
        b.bench([](BenchControls& c) {
            c.toneHz = 70;
            c.txAudioMv = 100;
        });
        const double per100 = b.host.benchReadings().deviationKHz;
        QVERIFY(per100 > 0);
        const double mv = std::round(100.0 * 2.5 / per100 * 10) / 10;
        b.bench([mv](BenchControls& c) { c.txAudioMv = mv; });
        const double d70 = b.host.benchReadings().deviationKHz;
        b.bench([](BenchControls& c) { c.toneHz = 7000; });
        sweep(p.get(), b, ModulationProcedure::Balance, 1, 255, d70,
              [](const BenchReadings& r) { return r.deviationKHz; });
        for (int k = 1; k <= 4; ++k) {
            QCoro::waitFor(p->approach(ModulationProcedure::measuredDeviation(k)));
            QCOMPARE(modulation->transmittingOn(), k);
            const double meter = std::round(b.host.benchReadings().deviationKHz * 100) / 100;
            QVERIFY(p->enter(ModulationProcedure::measuredDeviation(k), meter));
        }
        QVERIFY(QCoro::waitFor(p->accept()));
    }
    b.bench([](BenchControls& c) { c = BenchControls{}; });
    loop.agreeModulation();

    // Maximum deviation: a 1 kHz tone 20 dB above clipping, the target on the meter.
    const double clip = loop.clipMv();
    {
        const std::unique_ptr<Procedure> p = b.start(QStringLiteral("MaximumDeviation"));
        QVERIFY(p && p->isInTest());
        b.bench([clip](BenchControls& c) {
            c.toneHz = 1000;
            c.txAudioMv = std::min(1000.0, clip * 10);
        });
        auto deviation = [](const BenchReadings& r) { return r.deviationKHz; };
        if (loop.narrow()) {
            sweep(p.get(), b, DeviationProcedure::Deviation, 0, 127, 2.375, deviation);
            QCoro::waitFor(p->choose(QLatin1String(DeviationProcedure::TestDeviation), 1));
        }
        sweep(p.get(), b, DeviationProcedure::Deviation, 0, 255, 4.75, deviation);
        QVERIFY(std::abs(b.host.benchReadings().deviationKHz - 4.75) < 0.03);
        QVERIFY(QCoro::waitFor(p->accept()));
    }
    b.bench([](BenchControls& c) { c = BenchControls{}; });
    loop.agreeDeviation();

    // Programmed, the radio meets its receiver and audio targets in service.
    QVERIFY(b.program());
    loop.inService();
    loop.report();
}

QTEST_GUILESS_MAIN(TestReceiverCore)
#include "tst_receivercore.moc"
