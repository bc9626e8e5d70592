// The procedures without their windows: each one's setup, settings and stored results
// against the simulated radio, the shared lifecycle (accept, cancel, a failure, a setting
// moved while the line is busy), and the list of procedures every part of the program
// reads.

#include "data/FieldMap.h"
#include "procedurebench.h"
#include "procedures/Procedure.h"
#include "procedures/ProcedureRegistry.h"
#include "procedures/advanced/AdvancedProcedure.h"
#include "procedures/diagnostics/DiagnosticsProcedure.h"
#include "procedures/editsquelch/EditSquelchProcedure.h"
#include "procedures/pabias/PABiasProcedure.h"
#include "procedures/squelch/SquelchProcedure.h"
#include "procedures/tcxo/TcxoProcedure.h"
#include "procedures/tuning/TuningProcedure.h"
#include "sim/InService.h"

#include <QCoro/QCoroSignal>
#include <cmath>

namespace {
using Fields = QMap<QString, QString>;

struct Bench : ProcedureBench {
    explicit Bench(SimConfig c = {}, const Fields& fields = {}) : ProcedureBench(std::move(c))
    {
        quickProbe();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            ctx.db.WriteFieldToAppsDB(it.key(), it.value());
    }
    // The procedure of key, set up; nullptr (with the test failed) when setup did not reach
    // test mode.
    std::unique_ptr<Procedure> start(const QString& key)
    {
        return ProcedureBench::start(key, [this](Procedure* p) {
            QObject::connect(p, &Procedure::nodeMarked, p, [this](int image) { node = image; });
        });
    }
    int node = 0;
};

// A technician at a counter: the setting stepped until the reading passes the target, then
// the setting nearest to it.  The reading rises with the setting.
int adjust(Procedure* p, const char* name, double target, const std::function<double()>& reading)
{
    int v = p->control(QLatin1String(name))->value;
    QMap<int, double> seen;
    auto at = [&](int s) {
        s = std::clamp(s, 0, 255);
        if (!seen.contains(s)) {
            set(p, name, s);
            seen[s] = reading();
        }
        return seen[s];
    };
    const int direction = at(v) < target ? 1 : -1;
    while (v + direction >= 0 && v + direction <= 255 && (at(v) - target) * direction < 0)
        v += direction;
    const int best =
        std::abs(at(v - direction) - target) < std::abs(at(v) - target) ? v - direction : v;
    set(p, name, best);
    return best;
}
} // namespace

class TestProcedureCore : public QObject {
    Q_OBJECT
private slots:
    void registryIsTheOneList();
    void tcxoPutsTheCarrierOnTarget_data();
    void tcxoPutsTheCarrierOnTarget();
    void tuningPutsTheFrontEndOnThePeak_data();
    void tuningPutsTheFrontEndOnThePeak();
    void optionsTheRadioLacksAreNotChosen_data();
    void optionsTheRadioLacksAreNotChosen();
    void consoleSendsWhatFits_data();
    void consoleSendsWhatFits();
    void paBiasOfZeroIsRefused();
    void squelchThresholds_data();
    void squelchThresholds();
    void squelchAutoset_data();
    void squelchAutoset();
    void cancelLeavesTheDataAsFound();
    void settingsMovedWhileBusyGoAtTheirLatest();
    void refusedSetupFails();
    void pulledLeadSaysTheRadioMayStillTransmit();
    void calibrateAllOrderAndSkips_data();
    void calibrateAllOrderAndSkips();
    void advancedStoresTheLevelsOfThePercentages_data();
    void advancedStoresTheLevelsOfThePercentages();
    void advancedRefuses_data();
    void advancedRefuses();
    void editSquelch_data();
    void editSquelch();
};

void TestProcedureCore::registryIsTheOneList()
{
    QSet<QString> keys, forms;
    QList<int> places;
    for (const ProcedureDescriptor& d : procedureDescriptors()) {
        QVERIFY2(!keys.contains(d.keyText()), d.key);
        keys << d.keyText();
        if (*d.formName) {
            QVERIFY2(!forms.contains(QLatin1String(d.formName)), d.formName);
            forms << QLatin1String(d.formName);
        }
        if (d.calibrateAllPlace > 0)
            places << d.calibrateAllPlace;
        QCOMPARE(findProcedure(d.keyText()), &d);
        // A procedure that runs without its window is the one its window shows.
        if (d.create) {
            ProcedureBench b;
            const std::unique_ptr<Procedure> p = d.create(b.ctx, b.link);
            QCOMPARE(&p->descriptor(), &d);
        }
    }
    QCOMPARE(keys.size(), 16);
    // Calibrate All's places are 1..n, each once.
    std::sort(places.begin(), places.end());
    for (int i = 0; i < places.size(); ++i)
        QCOMPARE(places[i], i + 1);
    QCOMPARE(calibrateAllProcedures().first()->keyText(), QStringLiteral("BatteryThresholds"));
    QCOMPARE(calibrateAllProcedures().last()->keyText(), QStringLiteral("PowerControl"));
    QVERIFY(!findProcedure(QStringLiteral("NoSuchProcedure")));
}

void TestProcedureCore::tcxoPutsTheCarrierOnTarget_data()
{
    QTest::addColumn<SimConfig>("config");
    QTest::addColumn<bool>("swapped"); // the results stored each in the other's field
    QTest::newRow("band H") << SimConfig{} << false;
    SimConfig b;
    b.band = QStringLiteral("B");
    b.serial = 0x3D6B68;
    QTest::newRow("band B") << b << false;
    QTest::newRow("band H, stored the wrong way round") << SimConfig{} << true;
}

// End to end: settings found on the counter, stored, programmed into the simulated radio:
// in service its carrier is on frequency.  Stored the wrong way round, it is not.
void TestProcedureCore::tcxoPutsTheCarrierOnTarget()
{
    QFETCH(SimConfig, config);
    QFETCH(bool, swapped);
    Bench b(config);
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("TCXO"));
    QVERIFY(p && p->isInTest());
    const double target = p->readings().value(QStringLiteral("TargetFrequency")) * 1e6;
    auto carrier = [&b] { return b.host.benchReadings().carrierHz.value_or(0); };
    set(p.get(), TcxoProcedure::Fine, 127);
    adjust(p.get(), TcxoProcedure::Coarse, target, carrier);
    adjust(p.get(), TcxoProcedure::Fine, target, carrier);
    QVERIFY(QCoro::waitFor(p->accept()));
    const QString coarse = b.field(QStringLiteral("TCXOCoarse"));
    const QString fine = b.field(QStringLiteral("TCXOFine"));
    // What programming puts into the radio's calibration.
    SimRadio radio = b.host.radio();
    const QMap<QString, int> stored = {
        {QStringLiteral("TCXOCoarse"), (swapped ? fine : coarse).toInt()},
        {QStringLiteral("TCXOFine"), (swapped ? coarse : fine).toInt()}};
    radio.setCalibrationMemory(
        InServiceRadio::memoryFromFields(stored, calDBVersionNumber(radio.config().calDBVersion)));
    const double error = InServiceRadio(radio).carrierErrorHz(target / 1e6);
    QCOMPARE(std::abs(error) <= 20, !swapped);
}

void TestProcedureCore::tuningPutsTheFrontEndOnThePeak_data()
{
    QTest::addColumn<SimConfig>("config");
    QTest::addColumn<bool>("flat"); // the gradients stored as 0: one setting everywhere
    QTest::newRow("band H") << SimConfig{} << false;
    SimConfig b;
    b.band = QStringLiteral("B");
    b.serial = 0x3D6B68;
    QTest::newRow("band B, whose radios hold the settings plus 5") << b << false;
    QTest::newRow("band H, without the gradients") << SimConfig{} << true;
}

// End to end: Auto-Tune at each test frequency, the results stored and programmed into the
// simulated radio: in service its front end sits on the peak wherever it receives a test
// frequency.  Without the gradients between the test frequencies it does not.
void TestProcedureCore::tuningPutsTheFrontEndOnThePeak()
{
    QFETCH(SimConfig, config);
    QFETCH(bool, flat);
    Bench b(config);
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("FrontEndTuning"));
    QVERIFY(p && p->isInTest());
    for (int k = 1; k <= 4; ++k) {
        if (k > 1)
            QCoro::waitFor(p->choose(QStringLiteral("TestFrequency"), k));
        QCOMPARE(static_cast<TuningProcedure*>(p.get())->testPoint(), k);
        QCoro::waitFor(p->perform(QStringLiteral("AutoTune")));
        QVERIFY(p->isInTest());
        // The peak, and the two settings three below it on either side.
        const int peak = p->control(QLatin1String(TuningProcedure::Max))->value;
        const double top = p->readings().value(QLatin1String(TuningProcedure::MaxRssi));
        QCOMPARE(p->readings().value(QLatin1String(TuningProcedure::UpperRssi)), top - 3);
        QCOMPARE(p->readings().value(QLatin1String(TuningProcedure::LowerRssi)), top - 3);
        QVERIFY(p->control(QLatin1String(TuningProcedure::Upper))->value > peak);
        QVERIFY(p->control(QLatin1String(TuningProcedure::Lower))->value < peak);
    }
    QVERIFY(QCoro::waitFor(p->accept()));
    QCOMPARE(b.node, 1);
    if (flat)
        for (int i = 0; i < 4; ++i)
            for (const char* half : {"M1_", "M2_"})
                b.ctx.db.WriteFieldToAppsDB(
                    QLatin1String(half) + QStringLiteral("TestFreq%1").arg(i), QStringLiteral("0"));
    QVERIFY(b.program());
    const InServiceRadio service(b.host.radio());
    const BandData& band = b.ctx.bands.band(b.ctx.radio.band);
    int worst = 0;
    for (int k = 0; k < 5; ++k)
        worst = std::max(worst, std::abs(service.frontTuningError(band.rxFreq[k])));
    QCOMPARE(worst <= 1, !flat);
}

void TestProcedureCore::optionsTheRadioLacksAreNotChosen_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("maximum deviation") << "MaximumDeviation";
    QTest::newRow("squelch thresholds") << "SquelchThreshold";
}

// Wide hardware has no narrow channels: the narrow test deviation is not offered, and
// choosing it (as a script might) changes nothing on the radio or in the procedure.
void TestProcedureCore::optionsTheRadioLacksAreNotChosen()
{
    QFETCH(QString, key);
    Bench b; // wide hardware
    const std::unique_ptr<Procedure> p = b.start(key);
    QVERIFY(p && p->isInTest());
    const Procedure::Choice* c = p->choice(QStringLiteral("TestDeviation"));
    QVERIFY(!c->offered.value(0));
    const int chosen = c->chosen;
    QVERIFY(chosen != 0);
    const qsizetype before = b.host.received().size();
    QCoro::waitFor(p->choose(QStringLiteral("TestDeviation"), 0));
    QCOMPARE(b.sent(before), QString());
    QCOMPARE(p->choice(QStringLiteral("TestDeviation"))->chosen, chosen);
    QVERIFY(p->isInTest());
    QCoro::waitFor(p->cancel());
}

void TestProcedureCore::consoleSendsWhatFits_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<bool>("confirmed"); // the answer to "send it anyway?"
    QTest::addColumn<QString>("line");   // what reaches the radio; empty: nothing
    QTest::addColumn<QString>("said");   // what the technician is told; empty: nothing
    QTest::newRow("a query") << "96"
                             << "" << false << "96"
                             << "";
    QTest::newRow("a setting") << "117"
                               << "12" << false << "117 12"
                               << "";
    QTest::newRow("a setting out of its range") << "117"
                                                << "256" << false << ""
                                                << "A valid value is between 0 and 255.";
    QTest::newRow("a setting without its value") << "117"
                                                 << " " << false << ""
                                                 << "A valid value is between 0 and 255.";
    QTest::newRow("a parameter given to a query is dropped") << "96"
                                                             << "7" << false << "96"
                                                             << "";
    QTest::newRow("stopping the clock, not confirmed") << "79"
                                                       << "" << false << ""
                                                       << "";
    QTest::newRow("stopping the clock, confirmed") << "79"
                                                   << "" << true << "79"
                                                   << "";
}

// The console without its window: a command goes with a parameter that fits it, a command
// that leaves the radio stranded only once confirmed, and the history keeps both sides.
void TestProcedureCore::consoleSendsWhatFits()
{
    QFETCH(QString, number);
    QFETCH(QString, parameter);
    QFETCH(bool, confirmed);
    QFETCH(QString, line);
    QFETCH(QString, said);
    Bench b;
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("Diagnostics"));
    QVERIFY(p && p->isInTest());
    auto* console = static_cast<DiagnosticsProcedure*>(p.get());
    QStringList notices;
    connect(p.get(), &Procedure::notice, this,
            [&notices](const QString& text) { notices << text.trimmed(); });
    QStringList asked;
    console->confirm = [&](const TestCommand& c) {
        asked << QLatin1String(c.number);
        return confirmed;
    };
    const int slot = console->slotWith(true, number);
    QVERIFY(slot >= 0);
    const qsizetype before = b.host.received().size();
    const qsizetype history = console->history().size();
    QCoro::waitFor(console->sendCommand(console->catalogue().at(slot), parameter));
    QCOMPARE(b.sent(before), line.isEmpty() ? QString() : line + QLatin1Char('\r'));
    QCOMPARE(notices, said.isEmpty() ? QStringList() : QStringList{said});
    QCOMPARE(asked, number == QLatin1String("79") ? QStringList{number} : QStringList());
    const QStringList added = console->history().mid(history);
    if (line.isEmpty()) {
        QVERIFY(added.isEmpty());
        return;
    }
    QCOMPARE(added.size(), 2);
    QVERIFY(added[0].endsWith(QStringLiteral(" >> ") + line));
    QVERIFY(added[1].contains(QStringLiteral(" << ")));
}

// A bias of 0 has raised no current: accept says so and stays in test, storing nothing.
void TestProcedureCore::paBiasOfZeroIsRefused()
{
    Bench b({}, {{QStringLiteral("DBHighPowerPA"), QStringLiteral("255")}});
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("PABias"));
    QVERIFY(p && p->isInTest());
    QStringList said;
    QObject::connect(p.get(), &Procedure::notice, p.get(),
                     [&said](const QString& text, int) { said << text; });
    QVERIFY(!QCoro::waitFor(p->accept()));
    QVERIFY(p->isInTest());
    QCOMPARE(said,
             QStringList{QStringLiteral(
                 "The PA bias is 0, so the current has not risen. Raise the PA Bias "
                 "Adjustment slider until the current has risen by 150 mA, then select OK.")});
    QVERIFY(p->storedFields().isEmpty());
    QCoro::waitFor(p->cancel());
}

namespace {
// The four thresholds of a channel width, in the order accept stores them.
QStringList squelchFields(const QString& width)
{
    QStringList names;
    for (const char* name : {"Open%1CountrySquelchThreshold", "Closed%1CountrySquelchThreshold",
                             "Open%1CitySquelchThreshold", "Closed%1CitySquelchThreshold"})
        names << QString::fromLatin1(name).arg(width);
    return names;
}

SimConfig squelchRadio(int hardwareBandwidth, quint32 serial)
{
    SimConfig c;
    c.hardwareBandwidth = hardwareBandwidth;
    c.serial = serial;
    return c;
}

constexpr quint32 OldSquelch = 0x01E240; // 10123456: the older squelch circuit
constexpr quint32 NewSquelch = 0x3D6B68; // 14025000: the newer one
} // namespace

void TestProcedureCore::squelchThresholds_data()
{
    QTest::addColumn<SimConfig>("config");
    QTest::addColumn<QStringList>("moves");   // control or choice=value, in order
    QTest::addColumn<Fields>("fields");       // in the working data after accept
    QTest::addColumn<QString>("storedWidth"); // whose four thresholds accept stores
    QTest::addColumn<QStringList>("said");
    // Medium on wide hardware: open from 90 (110 newer), close from 75 (95 newer).
    QTest::newRow("medium, older circuit: city counted from 90 and 75")
        << squelchRadio(1, OldSquelch) << QStringList{"MuteOpenAdjust=150", "MuteCloseAdjust=140"}
        << Fields{{"OpenMediumCountrySquelchThreshold", "150"},
                  {"ClosedMediumCountrySquelchThreshold", "140"},
                  {"OpenMediumCitySquelchThreshold", "60"},
                  {"ClosedMediumCitySquelchThreshold", "65"}}
        << "Medium" << QStringList();
    QTest::newRow("medium, newer circuit: city counted from 110 and 95")
        << squelchRadio(1, NewSquelch) << QStringList{"MuteOpenAdjust=150", "MuteCloseAdjust=140"}
        << Fields{{"OpenMediumCountrySquelchThreshold", "150"},
                  {"ClosedMediumCountrySquelchThreshold", "140"},
                  {"OpenMediumCitySquelchThreshold", "40"},
                  {"ClosedMediumCitySquelchThreshold", "45"}}
        << "Medium" << QStringList();
    // Narrow hardware, newer circuit: narrow open from 90, close from 75; wide from 110, 95.
    QTest::newRow("narrow kept by the switch to wide")
        << squelchRadio(2, NewSquelch)
        << QStringList{"MuteOpenAdjust=120", "MuteCloseAdjust=100", "TestDeviation=2",
                       "MuteOpenAdjust=181", "MuteCloseAdjust=95"}
        << Fields{{"OpenNarrowCountrySquelchThreshold", "120"},
                  {"ClosedNarrowCountrySquelchThreshold", "100"},
                  {"OpenNarrowCitySquelchThreshold", "30"},
                  {"ClosedNarrowCitySquelchThreshold", "25"},
                  {"OpenWideCountrySquelchThreshold", "181"},
                  {"ClosedWideCountrySquelchThreshold", "95"},
                  {"OpenWideCitySquelchThreshold", "71"},
                  {"ClosedWideCitySquelchThreshold", "0"}}
        << "Wide" << QStringList();
    // 100 below the opening threshold: not kept, said so, and the switch goes ahead.
    QTest::newRow("a pair too far apart is left as stored by the switch")
        << squelchRadio(1, OldSquelch)
        << QStringList{"MuteOpenAdjust=190", "MuteCloseAdjust=90", "TestDeviation=2"}
        << Fields{{"OpenMediumCountrySquelchThreshold", "125"},
                  {"ClosedMediumCountrySquelchThreshold", "110"}}
        << "Wide"
        << QStringList{"The Closing level is set excessively below the Opening level, Please "
                       "re-adjust."};
}

// The thresholds moved are stored as they are and counted from the slider minimums of the
// radio's squelch circuit; leaving a test deviation keeps its thresholds on the way.
void TestProcedureCore::squelchThresholds()
{
    QFETCH(SimConfig, config);
    QFETCH(QStringList, moves);
    QFETCH(Fields, fields);
    QFETCH(QString, storedWidth);
    Bench b(config);
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("SquelchThreshold"));
    QVERIFY(p && p->isInTest());
    QCOMPARE(p->readings().value(QLatin1String(SquelchProcedure::TestFrequency)), 400.1);
    QStringList said;
    QObject::connect(p.get(), &Procedure::notice, p.get(),
                     [&said](const QString& text, int) { said << text; });
    for (const QString& m : moves) {
        const QString key = m.section(QLatin1Char('='), 0, 0);
        const int value = m.section(QLatin1Char('='), 1).toInt();
        if (const Procedure::Choice* c = p->choice(key)) {
            QCoro::waitFor(p->choose(c->name, value));
            QCOMPARE(p->choice(key)->chosen, value);
        } else {
            const Procedure::Control* control = p->controlByKey(key);
            QVERIFY2(control, qPrintable(key));
            set(p.get(), qPrintable(control->name), value);
            QCOMPARE(p->controlByKey(key)->value, value);
            // The mute status is read at each threshold sent.
            QVERIFY(b.sent(0).endsWith(QStringLiteral("118 %1\r25\r").arg(value)));
        }
    }
    QVERIFY(QCoro::waitFor(p->accept()));
    QCOMPARE(p->outcome(), Procedure::Outcome::Accepted);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        QCOMPARE(b.field(it.key()), it.value());
    QStringList stored;
    for (const auto& [name, value] : p->storedFields())
        stored << name;
    QCOMPARE(stored, squelchFields(storedWidth));
    QTEST(said, "said");
}

void TestProcedureCore::squelchAutoset_data()
{
    QTest::addColumn<bool>("opening");
    QTest::addColumn<int>("opensAt12"); // the radio's medium threshold that opens at 12 dB
    QTest::addColumn<double>("quieting");
    QTest::addColumn<int>("found"); // -1: the slider stays
    QTest::addColumn<QString>("said");
    const QString success = QStringLiteral("Autoset squelch successful.");
    // Medium on wide hardware, older circuit: open 90..200, close 75..180.  At 12 dB SINAD
    // the threshold that opens is the radio's own; 3 dB lower with 2 dB of hysteresis and
    // 0.1 dB a step the mute closes again from 10 steps above it.
    QTest::newRow("opening at 152") << true << 152 << 12.0 << 152 << success;
    QTest::newRow("opening at 151, the last candidate") << true << 151 << 12.0 << 151 << success;
    QTest::newRow("closing 9 steps above") << false << 140 << 9.0 << 149 << success;
    QTest::newRow("opening, never opens")
        << true << 140 << -5.0 << -1 << QStringLiteral("Autoset squelch failed.");
    QTest::newRow("opening above the slider")
        << true << 230 << 12.0 << -1
        << QStringLiteral("Autoset squelch found the threshold 230, outside the limits of 90 to "
                          "200 for this test deviation. The threshold stays at %1; check the RF "
                          "signal power and try again.");
}

// The automatic search on the simulated radio (its detector steady): the change-over the
// radio's squelch has at the level on the bench, one message, and the radio left at what
// the slider holds.
void TestProcedureCore::squelchAutoset()
{
    QFETCH(bool, opening);
    QFETCH(int, opensAt12);
    QFETCH(double, quieting);
    QFETCH(int, found);
    QFETCH(QString, said);
    SimConfig config;
    for (const QString& c :
         {QStringLiteral("squelch_medium=%1").arg(opensAt12), QStringLiteral("squelch_noise_db=0"),
          QStringLiteral("squelch_db_per_step=0.1"), QStringLiteral("squelch_hysteresis_db=2")})
        QVERIFY(config.setCharacter(c));
    Bench b(config);
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("SquelchThreshold"));
    QVERIFY(p && p->isInTest());
    QCOMPARE(p->readings().value(QLatin1String(SquelchProcedure::SinadReduction)), 3.0);
    const SimRadio radio = b.host.radio();
    const int detune = radio.testState().frontTuning - radio.testState().bestTuning;
    b.bench([&](BenchControls& c) {
        c.generatorDbm =
            radio.physics().levelForQuieting(quieting, ChannelWidth::Medium, detune) + 0.01;
        c.generatorDeviationKHz = 2.4;
    });
    const char* slider = opening ? SquelchProcedure::MuteOpen : SquelchProcedure::MuteClose;
    const int before = p->control(QLatin1String(slider))->value;
    QStringList told;
    QObject::connect(p.get(), &Procedure::notice, p.get(),
                     [&told](const QString& text, int) { told << text; });
    QList<int> passes;
    QObject::connect(static_cast<SquelchProcedure*>(p.get()), &SquelchProcedure::autosetPass,
                     p.get(), [&passes](int pass, int) { passes << pass; });
    // By the action's name in scripts.
    QCoro::waitFor(
        p->perform(QLatin1String(opening ? "AutoAdjustMuteOpen" : "AutoAdjustMuteClose")));
    QVERIFY(p->isInTest());
    QVERIFY(!p->isSearching());
    // Eight halving passes and the last candidate, each try ending with the reset.
    QCOMPARE(passes, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 8}));
    QVERIFY(b.sent(0).count(QLatin1String(opening ? "118 0\r" : "118 255\r")) >= 9);
    QCOMPARE(told, QStringList{said.contains(QLatin1String("%1")) ? said.arg(before) : said});
    QVERIFY(b.texts().isEmpty()); // the one message is the procedure's
    const int value = p->control(QLatin1String(slider))->value;
    QCOMPARE(value, found < 0 ? before : found);
    QCOMPARE(p->control(QLatin1String(slider))->sent, value);
    QCOMPARE(b.host.radio().testState().squelch, value);
    QVERIFY(b.sent(0).endsWith(QStringLiteral("118 %1\r25\r").arg(value)));
    const bool open = b.host.radio().testState().muteOpen;
    QCOMPARE(p->readings().value(QLatin1String(SquelchProcedure::MuteStatus)), open ? 1.0 : 0.0);
    if (found >= 0)
        QCOMPARE(open, opening);
    QCoro::waitFor(p->cancel());
}

void TestProcedureCore::cancelLeavesTheDataAsFound()
{
    Bench b;
    const QString coarse = b.field(QStringLiteral("TCXOCoarse"));
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("TCXO"));
    QVERIFY(p && p->isInTest());
    set(p.get(), TcxoProcedure::Coarse, 7);
    QCoro::waitFor(p->cancel());
    QCOMPARE(p->outcome(), Procedure::Outcome::Cancelled);
    QCOMPARE(b.field(QStringLiteral("TCXOCoarse")), coarse);
    QCOMPARE(b.node, 2);
    QVERIFY(!b.host.radio().testState().transmitting);
}

// Settings moved while an exchange waits for the radio only change the value; the latest
// goes once the line is free, and nothing in between.
void TestProcedureCore::settingsMovedWhileBusyGoAtTheirLatest()
{
    Bench b;
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("TCXO"));
    QVERIFY(p && p->isInTest());
    const qsizetype before = b.host.received().size();
    p->set(QLatin1String(TcxoProcedure::Coarse), 100); // goes at once
    QVERIFY(p->isBusy());
    p->set(QLatin1String(TcxoProcedure::Coarse), 101);
    p->set(QLatin1String(TcxoProcedure::Coarse), 102);
    p->set(QLatin1String(TcxoProcedure::Fine), 300); // held to the range
    settle(p.get());
    QCOMPARE(b.sent(before), QStringLiteral("115 100\r115 102\r116 255\r"));
    QCOMPARE(p->control(QLatin1String(TcxoProcedure::Coarse))->sent, 102);
    QCoro::waitFor(p->cancel());
}

// An error reply during setup fails the procedure before the radio transmits: nothing is
// stored, and what went wrong comes back as a value, for the window or the terminal to say.
void TestProcedureCore::refusedSetupFails()
{
    Bench b(faulty(QStringLiteral("error:115:{C05}")));
    const QString coarse = b.field(QStringLiteral("TCXOCoarse"));
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("TCXO"));
    QVERIFY(p && p->isFinished());
    QCOMPARE(p->outcome(), Procedure::Outcome::Failed);
    QVERIFY(!p->failure().mayStillTransmit);
    QVERIFY2(p->failure().message.text.contains(QLatin1String("115")),
             qPrintable(p->failure().message.text));
    QCOMPARE(p->status(), QStringLiteral("Radio reported error"));
    QVERIFY(!b.host.radio().testState().transmitting);
    QCOMPARE(b.field(QStringLiteral("TCXOCoarse")), coarse);
    QCOMPARE(b.texts(), QStringList()); // the procedure itself shows nothing
}

// The lead pulled while a setting goes to a transmitting radio: the procedure ends, stores
// nothing, and says first that the radio may still be transmitting.
void TestProcedureCore::pulledLeadSaysTheRadioMayStillTransmit()
{
    Bench b;
    const QString coarse = b.field(QStringLiteral("TCXOCoarse"));
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("TCXO"));
    QVERIFY(p && p->isInTest());
    pullTheLeadAfter(b.host, int(b.host.received().count('\r')) + 1, p.get());
    set(p.get(), TcxoProcedure::Coarse, 100);
    QVERIFY(waitUntil([&] { return p->isFinished(); }));
    QCOMPARE(p->outcome(), Procedure::Outcome::Failed);
    QVERIFY(p->failure().mayStillTransmit);
    QVERIFY(p->failure().message.text.startsWith(QLatin1String("The radio did not answer")));
    QCOMPARE(p->status(), QStringLiteral("The radio may still be transmitting."));
    QCOMPARE(b.field(QStringLiteral("TCXOCoarse")), coarse);
}

void TestProcedureCore::calibrateAllOrderAndSkips_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("calDBVersion");
    QTest::addColumn<int>("hwMinor");
    QTest::addColumn<QString>("skipped"); // why 2.5 kHz is skipped; empty: it runs
    QTest::newRow("band B, 0101") << "B"
                                  << "0101" << 1 << "";
    QTest::newRow("band B, 0100")
        << "B"
        << "0100" << 1 << "the radio's calibration database version 0100 has no room for it";
    QTest::newRow("band H") << "H"
                            << "0103" << 1 << "the radio's band H 400-470 MHz does not support it";
}

void TestProcedureCore::calibrateAllOrderAndSkips()
{
    QFETCH(QString, band);
    QFETCH(QString, calDBVersion);
    QFETCH(int, hwMinor);
    RadioIdentity radio;
    radio.band = band;
    radio.calDBVersion = calDBVersion;
    radio.hwMinor = hwMinor;
    const ProcedureDescriptor* offset = findProcedure(QStringLiteral("25Offset"));
    QTEST(offset->unsuitableFor(radio), "skipped");
    QVERIFY(findProcedure(QStringLiteral("TCXO"))->unsuitableFor(radio).isEmpty());
}

// ---------------------------------------------------------------------------------------
// The data procedures: no radio, only the working data

namespace {
using Kind = BandTables::AdvancedKind;

// The value of a stored field as accept listed it; "none" when it was not listed.
QString listed(const Procedure& p, const QString& name)
{
    for (const auto& [field, value] : p.storedFields())
        if (field == name)
            return value;
    return QStringLiteral("none");
}

// The DSP level of a percentage on the conversion line, worked out here: the percentage as
// the nearest whole number, the level to the nearest whole number, halves to even (the
// default rounding of the floating-point environment).
long levelOn(const AdvancedSetting& line, double percent)
{
    const double whole = std::nearbyint(percent);
    return long(std::nearbyint((whole - line.min) * double(line.gradient) + line.constant));
}

// Every entry offered that holds nothing gets its least value: accept takes only a full form.
void fillOffered(Procedure* p)
{
    for (const Procedure::Entry& e : p->entries())
        if (e.offered && !e.value)
            QVERIFY(p->enter(e.name, e.minimum));
}
} // namespace

void TestProcedureCore::advancedStoresTheLevelsOfThePercentages_data()
{
    QTest::addColumn<int>("set"); // the conversion set: 1 for later hardware
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("speechKind"); // -1: no speech level beside it
    QTest::addColumn<QString>("speechField");
    QTest::addColumn<double>("rssi");
    QTest::addColumn<QString>("rssiField"); // as stored
    QTest::newRow("CTCSS, later hardware")
        << 1 << "CTCSS" << 15.0 << int(Kind::CTCSS) << "DSP_CTCSSLevel"
        << int(Kind::SpeechWithCTCSS) << "DSPSpeechLevelWithCTCSS" << 120.0 << "120";
    QTest::newRow("CTCSS, earlier hardware")
        << 0 << "CTCSS" << 25.0 << int(Kind::CTCSS) << "DSP_CTCSSLevel"
        << int(Kind::SpeechWithCTCSS) << "DSPSpeechLevelWithCTCSS" << 10.0 << "10";
    QTest::newRow("DCS 24.5 is 24")
        << 1 << "DCS" << 24.5 << int(Kind::DCS) << "DSP_DCSLevel" << int(Kind::SpeechWithDCS)
        << "DSPSpeechLevelWithDCS" << 120.5 << "120";
    QTest::newRow("DCS 23.5 is 24, earlier hardware")
        << 0 << "DCS" << 23.5 << int(Kind::DCS) << "DSP_DCSLevel" << int(Kind::SpeechWithDCS)
        << "DSPSpeechLevelWithDCS" << 121.5 << "122";
    QTest::newRow("Selcall") << 1 << "Selcall" << 70.0 << int(Kind::Selcall) << "DSPSelcallLevel"
                             << -1 << "" << 255.0 << "255";
    QTest::newRow("DTMF, earlier hardware")
        << 0 << "DTMF" << 50.0 << int(Kind::DTMF) << "DSP_DTMFLevel" << -1 << "" << 77.0 << "77";
    QTest::newRow("FFSK") << 1 << "FFSK" << 61.0 << int(Kind::FFSK) << "DSP_FFSKLevel" << -1 << ""
                          << 77.0 << "77";
    QTest::newRow("G-Star") << 1 << "GStar" << 45.0 << int(Kind::GStar) << "DSP_GStarLevel" << -1
                            << "" << 77.0 << "77";
}

// A percentage typed is stored as the level its conversion line in the shipped database
// gives (the speech beside CTCSS and DCS taking the rest), and the threshold as a whole
// number, whatever the locale writes numbers with.
void TestProcedureCore::advancedStoresTheLevelsOfThePercentages()
{
    QFETCH(int, set);
    QFETCH(QString, entry);
    QFETCH(double, percent);
    QFETCH(int, kind);
    QFETCH(QString, field);
    QFETCH(int, speechKind);
    QFETCH(QString, speechField);
    QFETCH(double, rssi);
    Bench b;
    b.ctx.factoryMode = true;
    b.ctx.development = true;
    b.ctx.radio.hwMajor = set;
    b.ctx.radio.calDBVersion = QStringLiteral("0103");
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("AdvancedSettings"));
    QVERIFY(p && p->isInTest());
    QVERIFY(p->entryByKey(entry)->offered);
    QVERIFY(p->enter(p->entryByKey(entry)->name, percent));
    QVERIFY(p->enter(QLatin1String(AdvancedProcedure::RssiThreshold), rssi));
    fillOffered(p.get());
    QVERIFY(QCoro::waitFor(p->accept()));
    QCOMPARE(p->outcome(), Procedure::Outcome::Accepted);
    QCOMPARE(b.node, 1);

    const auto expect = [&](const QString& name, int k, double pc) {
        const long level = levelOn(b.ctx.bands.advanced(set, k), pc);
        QVERIFY2(level >= 0 && level <= 65535, qPrintable(name));
        const QString high = QString::number(level / 256), low = QString::number(level % 256);
        QCOMPARE(b.field(QStringLiteral("M1_") + name), high);
        QCOMPARE(b.field(QStringLiteral("M2_") + name), low);
        QCOMPARE(listed(*p, QStringLiteral("M1_") + name), high);
        QCOMPARE(listed(*p, QStringLiteral("M2_") + name), low);
    };
    expect(field, kind, percent);
    if (speechKind >= 0)
        expect(speechField, speechKind, 100 - std::nearbyint(percent));
    QTEST(b.field(QLatin1String(AdvancedProcedure::RssiField)), "rssiField");
    QTEST(listed(*p, QLatin1String(AdvancedProcedure::RssiField)), "rssiField");
}

void TestProcedureCore::advancedRefuses_data()
{
    QTest::addColumn<QString>("line"); // the conversion line made to give a level too large
    QTest::addColumn<bool>("empty");   // the CTCSS percentage cleared
    QTest::addColumn<QString>("said");
    QTest::newRow("the tone's level") << "tone" << false
                                      << "CTCSS: 15 % gives the DSP level 75000, which does not "
                                         "fit the radio (0 to 65535). Check the conversion table.";
    QTest::newRow("the speech level beside it")
        << "speech" << false
        << "CTCSS: 85 % gives the DSP level 85000, which does not fit the radio (0 to 65535). "
           "Check the conversion table.";
    QTest::newRow("no percentage") << "" << true << "CTCSS: Please enter a value between 10 and 25";
}

// Accept refuses, saying why, and stores nothing: a percentage whose level does not fit the
// radio's 16 bits, or a box on show left empty.
void TestProcedureCore::advancedRefuses()
{
    QFETCH(QString, line);
    QFETCH(bool, empty);
    Bench b;
    b.ctx.radio.hwMajor = 1;
    if (line == QLatin1String("tone"))
        b.ctx.bands.setAdvanced(1, Kind::CTCSS, {5000.0f, 0, 0});
    else if (line == QLatin1String("speech"))
        b.ctx.bands.setAdvanced(1, Kind::SpeechWithCTCSS, {1000.0f, 0, 0});
    const auto before = b.ctx.db.allFields();
    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("AdvancedSettings"));
    QVERIFY(p && p->isInTest());
    fillOffered(p.get());
    const QString ctcss = QLatin1String(AdvancedProcedure::levels()[0].entry);
    QVERIFY(p->enter(ctcss, empty ? std::nullopt : std::optional<double>(15)));
    QStringList said, refused;
    QObject::connect(p.get(), &Procedure::notice, p.get(),
                     [&said](const QString& text, int) { said << text; });
    QObject::connect(p.get(), &Procedure::entryRefused, p.get(),
                     [&refused](const QString& name) { refused << name; });
    QVERIFY(!QCoro::waitFor(p->accept()));
    QVERIFY(p->isInTest());
    QTEST(said.join(QLatin1Char('\n')), "said");
    QCOMPARE(refused, QStringList{ctcss});
    QVERIFY(p->storedFields().isEmpty());
    QCoro::waitFor(p->cancel());
    QCOMPARE(b.ctx.db.allFields(), before);
}

void TestProcedureCore::editSquelch_data()
{
    QTest::addColumn<Fields>("before"); // the table changed before, its limits not read again
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("shipped"); // the table afterwards: the shipped row, else as opened
    QTest::addColumn<Fields>("after"); // and these columns changed over it
    const Fields edited{{QStringLiteral("NarNarMaxOpen"), QStringLiteral("222")}};
    QTest::newRow("limits typed, accepted")
        << edited << QStringList{"WN0=40", "MW5=11"} << true << false
        << Fields{{QStringLiteral("WidNarMaxOpen"), QStringLiteral("40")},
                  {QStringLiteral("MedWidMinCloseOld"), QStringLiteral("11")}};
    QTest::newRow("limits typed, cancelled")
        << edited << QStringList{"WN0=40", "MW5=11"} << false << false << Fields();
    QTest::newRow("reset, accepted") << edited << QStringList{"Reset"} << true << true << Fields();
    QTest::newRow("reset then a limit typed, accepted")
        << edited << QStringList{"Reset", "NN0=7"} << true << true
        << Fields{{QStringLiteral("NarNarMaxOpen"), QStringLiteral("7")}};
    QTest::newRow("reset, cancelled")
        << edited << QStringList{"Reset"} << false << false << Fields();
}

// The squelch limits: what is typed goes into its column on accept, reset brings back the
// shipped row, cancel stores nothing; either way the limits in use are read again from the
// table.
void TestProcedureCore::editSquelch()
{
    QFETCH(Fields, before);
    QFETCH(QStringList, moves);
    QFETCH(bool, accept);
    QFETCH(bool, shipped);
    QFETCH(Fields, after);
    Bench b;
    auto table = [&b](bool original) {
        Fields values;
        const auto row = b.ctx.db.squelchRow(original);
        for (auto it = row->cbegin(); it != row->cend(); ++it)
            values.insert(it.key(), it.value().toString());
        return values;
    };
    QVERIFY(b.ctx.db.saveSquelchRow(before, QStringLiteral("test")));
    Fields expected = shipped ? table(true) : table(false);
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        expected.insert(it.key(), it.value());

    const std::unique_ptr<Procedure> p = b.start(QStringLiteral("EditSquelch"));
    QVERIFY(p && p->isInTest());
    for (const QString& m : moves) {
        if (p->action(m)) {
            QCoro::waitFor(p->perform(m));
            continue;
        }
        const Procedure::Entry* e = p->entryByKey(m.section(QLatin1Char('='), 0, 0));
        QVERIFY2(e, qPrintable(m));
        // A limit is a whole number: a fraction is not taken.
        QVERIFY(!p->enter(e->name, 7.5));
        QVERIFY(p->enter(e->name, m.section(QLatin1Char('='), 1).toInt()));
    }
    if (accept)
        QVERIFY(QCoro::waitFor(p->accept()));
    else
        QCoro::waitFor(p->cancel());
    QCOMPARE(table(false), expected);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 6; ++c) {
            const QString column = QLatin1String(BandTables::squelchRowName(r)) +
                                   QLatin1String(BandTables::squelchColumnName(c));
            QCOMPARE(b.ctx.bands.squelchLimit(r, c), expected.value(column).toInt());
            QCOMPARE(listed(*p, column), accept ? expected.value(column) : QStringLiteral("none"));
        }
    }
    QCOMPARE(b.node, 0); // the navigator's tick is for calibrations
    QCOMPARE(b.texts(), QStringList());
}

QTEST_GUILESS_MAIN(TestProcedureCore)
#include "tst_procedurecore.moc"
