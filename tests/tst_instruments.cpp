// The bench instruments against the simulated bench's SCPI sockets on 127.0.0.1: the
// profile kovsim writes, the bench opened through liblxi, readings that follow the radio,
// settings that reach the bench, the error queue, the instrument faults and bad profiles.

#include "freeports.h"
#include "instruments/Bench.h"
#include "link/TestModeSession.h"
#include "sim/ScpiBench.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>

namespace {
using namespace std::chrono_literals;

// The radio on its pseudo-terminal in test mode, its bench's instruments listening on free
// ports, and the bench opened from the profile they give, saved and loaded again as the
// program loads a technician's.
struct Rig {
    // A constructor failure calls qFatal and so ends the whole test run, not just the current
    // test. No later step can work without listening instruments and a loadable profile. The
    // timeout given here goes into the saved profile, which is how the fault cases shorten or
    // lengthen every instrument's time-out.
    explicit Rig(const QStringList& faults = {}, std::chrono::milliseconds timeout = 2000ms)
        : sim(inTestMode()), scpi(sim.host, scpiFaults(faults))
    {
        QString why;
        // Failing to listen leaves the bench with nothing to connect to; why carries the reason
        // into the fatal message.
        if (!scpi.listen(0, &why))
            qFatal("%s", qPrintable(why));
        // The profile lives in this Rig's own temporary directory, so parallel or repeated rigs
        // never share one, and it disappears with dir.
        const QString path = dir.filePath(QStringLiteral("bench.ini"));
        // The profile comes from the simulated bench itself, so its addresses are the sockets scpi
        // has just opened and each carries the timeout passed to the constructor.
        if (!scpi.profile(timeout).save(path, &why))
            qFatal("%s", qPrintable(why));
        // The bench is built from the copy read back from disk, not from the profile in memory.
        // Anything save writes that load cannot read back stops the run here.
        auto loaded = BenchProfile::load(path, &why);
        if (!loaded)
            qFatal("%s", qPrintable(why));
        // The bench is made last, after dir and the load succeed, which is why it is held through
        // a pointer rather than as a plain member.
        bench = std::make_unique<Bench>(*loaded);
    }
    ~Rig()
    {
        // A rig whose constructor stopped early may hold no bench, hence the check. Closing is
        // awaited so the instruments disconnect while scpi and sim still exist.
        if (bench)
            QCoro::waitFor(bench->close());
    }
    // Static so it can run in the member initialiser list before sim exists.
    static SimConfig inTestMode()
    {
        SimConfig c;
        c.startInTestMode = true;
        return c;
    }
    static ScpiBenchConfig scpiFaults(const QStringList& faults)
    {
        ScpiBenchConfig c;
        // Each fault string must be accepted by addFault; a misspelt one stops the run rather than
        // quietly testing a fault-free bench.
        for (const QString& f : faults)
            if (!c.addFault(f))
                qFatal("bad fault %s", qPrintable(f));
        return c;
    }
    // Puts the radio to transmit at its calibrated high power (35, 33) or back to receive
    // (32) through its serial link.
    void transmit(bool on)
    {
        // Short-circuit order matters: test mode is entered only when the link is not yet open, so
        // a second call reuses the open link.
        if (!sim.link->isOpen() && !QCoro::waitFor(enterTestMode(*sim.link)))
            qFatal("the radio did not enter test mode");
        // 35 goes before 33 only when transmitting; returning to receive sends just 32.
        if (on && !QCoro::waitFor(sim.link->command(QStringLiteral("35"))))
            qFatal("the radio did not take 35");
        if (!QCoro::waitFor(sim.link->command(on ? QStringLiteral("33") : QStringLiteral("32"))))
            qFatal("the radio did not take %s", on ? "33" : "32");
    }

    // Declaration order is initialisation order: sim must precede scpi, whose constructor takes
    // sim.host.
    SimLink sim;
    ScpiBench scpi;
    QTemporaryDir dir;
    std::unique_ptr<Bench> bench;
};

// A task run to its end while the event loop goes on, as the program runs it; ticks counts a
// 10 ms timer of the same thread meanwhile.
template <typename T> struct Ran {
    bool done = false;
    T value{};
    int ticks = 0;
};

// The state is shared through a shared_ptr so a task finishing after waitUntil gave up still
// writes into a live object, not into this function's stack frame.
template <typename T> Ran<T> run(QCoro::Task<T> task, int timeoutMs = 20000)
{
    auto ran = std::make_shared<Ran<T>>();
    QTimer tick;
    // Counting happens only while the event loop runs, so ticks shows whether the awaited work
    // blocked this thread or let it keep serving events.
    QObject::connect(&tick, &QTimer::timeout, [ran] { ++ran->ticks; });
    tick.start(10);
    // The continuation stores the task's result and raises done. The task returned by then is kept
    // in chained for as long as run waits.
    auto chained = task.then([ran](T value) {
        ran->value = std::move(value);
        ran->done = true;
    });
    waitUntil([&] { return ran->done; }, timeoutMs);
    // The copy is taken whether or not the task finished; callers check done to tell a result from
    // a time-out.
    return *ran;
}

bool open(Bench& bench)
{
    // On a time-out r.value is its default false, so the warning is also printed then, with
    // whatever error the bench holds at that moment.
    const Ran<bool> r = run(bench.open());
    if (!r.value)
        qWarning("%s", qPrintable(bench.error().text));
    return r.done && r.value;
}

using Reading = std::function<QCoro::Task<std::optional<double>>(Bench&)>;
using Expected = std::function<double(const BenchReadings&)>;
using Setting = std::function<QCoro::Task<bool>(Bench&)>;
using ControlCheck = std::function<bool(const BenchControls&)>;
// What a step of a fault case did: the failure it met, or none.
using Step = std::function<QCoro::Task<InstrumentError>(Bench&)>;

// Used as a fault step when the failure is expected during open itself. An empty InstrumentError
// is what a step returns when nothing failed.
QCoro::Task<InstrumentError> openBench(Bench& b)
{
    if (!co_await b.open())
        co_return b.error();
    co_return InstrumentError{};
}

// Builds a step from two member pointers, for example readAfterOpen(&Bench::supply,
// &Supply::readAmps). It opens the whole bench, then takes the role's instrument and reads it.
// Both pointers are captured by value, so the returned step outlives this call.
template <typename Role>
Step readAfterOpen(Role* (Bench::*which)() const,
                   QCoro::Task<std::optional<double>> (Role::*read)())
{
    return [which, read](Bench& b) -> QCoro::Task<InstrumentError> {
        // A failed open reports the bench's error, before any instrument pointer is taken.
        if (!co_await b.open())
            co_return b.error();
        Role* instrument = (b.*which)();
        // A read that yields no value reports the instrument's own error rather than the bench's,
        // since the bench opened fine.
        if (!co_await (instrument->*read)())
            co_return instrument->error();
        co_return InstrumentError{};
    };
}

// Listening on port 0 lets the operating system choose a free local port. The probe closes when it
// goes out of scope at return, so the port it reports has nothing listening on it unless something
// else takes it meanwhile.
quint16 portNobodyListensOn()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
} // namespace

// These declarations let QTest::addColumn and QFETCH carry the callable and enum types used as
// test-table columns.
Q_DECLARE_METATYPE(Reading)
Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(Setting)
Q_DECLARE_METATYPE(ControlCheck)
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(InstrumentRole)
Q_DECLARE_METATYPE(InstrumentError::Kind)

class TestInstruments : public QObject {
    Q_OBJECT
private slots:
    // Each _data slot fills the table of rows that QtTest runs its same-named slot with, once per
    // row.
    void addresses_data();
    void addresses();
    void identifiesEveryRole();
    void readingsFollowTheBench_data();
    void readingsFollowTheBench();
    void supplyCurrentRisesWhenTheRadioTransmits();
    void settingsReachTheBench_data();
    void settingsReachTheBench();
    void refusedSettingsNameTheInstrument_data();
    void refusedSettingsNameTheInstrument();
    void makeSafeAfterAFault();
    void faults_data();
    void faults();
    void silentInstrumentLeavesTheEventLoopRunning();
    void lateAnswerIsNotTakenForTheNext();
    void refusedConnectionIsSaid();
    void badProfilesAreSaid_data();
    void badProfilesAreSaid();
    void profileKeepsWhatIsSaved();
    void kovsimServesTheProfileItWrites();
};

void TestInstruments::addresses_data()
{
    // kind is an int column so InstrumentAddress::Kind needs no metatype of its own. where is the
    // parsed address in a common text form, compared only for valid rows.
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("where");
    using K = InstrumentAddress::Kind;
    // A socket address has no device name, so where ends at the port once the trailing space is
    // trimmed.
    QTest::newRow("raw socket") << "TCPIP::192.168.0.20::5025::SOCKET" << true << int(K::Socket)
                                << "192.168.0.20:5025";
    // The board number after TCPIP and lower-case keywords must be accepted like the plain
    // upper-case form.
    QTest::newRow("raw socket, board number, lower case")
        << "tcpip0::meter.bench::5025::socket" << true << int(K::Socket) << "meter.bench:5025";
    QTest::newRow("vxi-11") << "TCPIP::10.1.1.5::INSTR" << true << int(K::Vxi11)
                            << "10.1.1.5:0 inst0";
    QTest::newRow("vxi-11 with device name")
        << "TCPIP0::10.1.1.5::inst1::INSTR" << true << int(K::Vxi11) << "10.1.1.5:0 inst1";
    QTest::newRow("serial") << "ASRL/dev/ttyUSB0::INSTR" << true << int(K::Serial)
                            << "/dev/ttyUSB0";
    QTest::newRow("usb-tmc") << "/dev/usbtmc0" << true << int(K::UsbTmc) << "/dev/usbtmc0";
    QTest::newRow("gpib is not reached") << "GPIB0::12::INSTR" << false << 0 << "";
    // 70000 is past the largest TCP port, 65535, so the address must be rejected rather than
    // wrapped.
    QTest::newRow("port out of range") << "TCPIP::host::70000::SOCKET" << false << 0 << "";
    QTest::newRow("socket without port") << "TCPIP::host::SOCKET" << false << 0 << "";
    QTest::newRow("empty") << "" << false << 0 << "";
}

void TestInstruments::addresses()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QFETCH(int, kind);
    QFETCH(QString, where);
    const auto a = InstrumentAddress::parse(address);
    QCOMPARE(a.has_value(), valid);
    // Invalid rows stop after the has_value check; their kind and where columns are placeholders.
    if (!a)
        return;
    QCOMPARE(int(a->kind), kind);
    // Network addresses are compared as host:port device and trimmed, so a socket's empty device
    // name leaves no trailing space. Serial and USB-TMC addresses are compared by their device
    // path alone.
    const bool network =
        a->kind == InstrumentAddress::Kind::Socket || a->kind == InstrumentAddress::Kind::Vxi11;
    QCOMPARE(network
                 ? QStringLiteral("%1:%2 %3").arg(a->host).arg(a->port).arg(a->deviceName).trimmed()
                 : a->device,
             where);
}

void TestInstruments::identifiesEveryRole()
{
    Rig rig;
    QVERIFY(open(*rig.bench));
    const QMap<InstrumentRole, QString> models = {
        {InstrumentRole::PowerMeter, QStringLiteral("Power Meter")},
        {InstrumentRole::FrequencyCounter, QStringLiteral("Frequency Counter")},
        {InstrumentRole::Supply, QStringLiteral("DC Supply")},
        {InstrumentRole::Generator, QStringLiteral("Signal Generator")},
        {InstrumentRole::Analyser, QStringLiteral("Modulation Analyser")}};
    // Each role the program knows must have an instrument after open, identified with the
    // simulated bench's model name for that role.
    for (InstrumentRole role : instrumentRoles()) {
        Instrument* i = rig.bench->instrument(role);
        QVERIFY(i);
        QCOMPARE(i->role(), role);
        QCOMPARE(i->identity(),
                 QStringLiteral("KOV Simulated Bench,%1,0,1.0").arg(models.value(role)));
        // Identified and its error queue read.
        QCOMPARE(rig.scpi.received(role), QStringList({"*IDN?", "SYST:ERR?"}));
    }
    QCoro::waitFor(rig.bench->close());
    QVERIFY(!rig.bench->isOpen());
    // Once closed, the role getters hand back null, so no caller can use a closed instrument.
    QCOMPARE(rig.bench->powerMeter(), nullptr);
}

void TestInstruments::readingsFollowTheBench_data()
{
    QTest::addColumn<bool>("transmitting");
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<double>("tolerance");
    const Reading watts = [](Bench& b) { return b.powerMeter()->readWatts(); };
    const Reading hz = [](Bench& b) { return b.counter()->readHz(); };
    const Reading amps = [](Bench& b) { return b.supply()->readAmps(); };
    const Reading deviation = [](Bench& b) { return b.analyser()->readDeviationHz(); };
    const Reading sinad = [](Bench& b) { return b.analyser()->readSinadDb(); };
    const Reading audio = [](Bench& b) { return b.analyser()->readAudioVpp(); };
    const Expected power = [](const BenchReadings& r) { return r.powerW; };
    // With no carrier this yields -1. It is used only by the transmitting counter row, where a
    // carrier exists.
    const Expected carrier = [](const BenchReadings& r) { return r.carrierHz.value_or(-1); };
    // Expected functions convert the simulator's units to the instrument's, for example 1250 mA
    // becomes 1.25 A and a 2.5 kHz deviation becomes 2500 Hz.
    const Expected current = [](const BenchReadings& r) { return r.currentMa / 1000; };
    const Expected deviationHz = [](const BenchReadings& r) { return r.deviationKHz * 1000; };
    const Expected sinadDb = [](const BenchReadings& r) { return r.sinadDb; };
    const Expected vpp = [](const BenchReadings& r) { return r.audioVpp; };
    QTest::newRow("power meter, transmitting") << true << watts << power << 1e-6;
    QTest::newRow("power meter, receiving") << false << watts << power << 1e-6;
    QTest::newRow("counter, transmitting") << true << hz << carrier << 1e-6;
    QTest::newRow("supply current, transmitting") << true << amps << current << 1e-6;
    QTest::newRow("supply current, receiving") << false << amps << current << 1e-6;
    QTest::newRow("analyser deviation, transmitting") << true << deviation << deviationHz << 1e-6;
    // The SINAD meter's last digit wanders from one reading to the next.
    QTest::newRow("analyser sinad, receiving") << false << sinad << sinadDb << 3.0;
    QTest::newRow("analyser audio, receiving") << false << audio << vpp << 1e-6;
}

void TestInstruments::readingsFollowTheBench()
{
    QFETCH(bool, transmitting);
    QFETCH(Reading, reading);
    QFETCH(Expected, expected);
    QFETCH(double, tolerance);
    Rig rig;
    // The radio is put in or out of transmit before the bench opens, so every reading sees a
    // settled state.
    rig.transmit(transmitting);
    QVERIFY(open(*rig.bench));
    const Ran<std::optional<double>> r = run(reading(*rig.bench));
    QVERIFY(r.done);
    QVERIFY(r.value.has_value());
    // The expected value is taken from the simulator after the reading, from the same state the
    // instrument measured.
    const double want = expected(rig.sim.host.benchReadings());
    // The tolerance is absolute up to 1 and relative above it. With 1e-6, a 0.5 W reading may
    // differ by 1e-6 W, while a 150 MHz carrier may differ by 150 Hz.
    QVERIFY2(std::abs(*r.value - want) <= tolerance * std::max(1.0, std::abs(want)),
             qPrintable(QStringLiteral("read %1, the bench has %2").arg(*r.value).arg(want)));
}

void TestInstruments::supplyCurrentRisesWhenTheRadioTransmits()
{
    Rig rig;
    QVERIFY(open(*rig.bench));
    // Both receive readings are taken before transmit is called, on the same open bench as the
    // transmit readings.
    const auto receiving = run(rig.bench->supply()->readAmps()).value;
    const auto noPower = run(rig.bench->powerMeter()->readWatts()).value;
    rig.transmit(true);
    const auto transmitting = run(rig.bench->supply()->readAmps()).value;
    const auto power = run(rig.bench->powerMeter()->readWatts()).value;
    QVERIFY(receiving && transmitting && noPower && power);
    QVERIFY2(*transmitting > *receiving + 0.1,
             qPrintable(QStringLiteral("%1 A receiving, %2 A transmitting")
                            .arg(*receiving)
                            .arg(*transmitting)));
    // While receiving, the power meter reads exactly zero, not just a small value.
    QCOMPARE(*noPower, 0.0);
    QVERIFY(*power > 0.1);
}

void TestInstruments::settingsReachTheBench_data()
{
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<InstrumentRole>("role");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<ControlCheck>("check");
    // Fractions, so that a comma-decimal locale would show in what is sent.
    QTest::newRow("generator level")
        << Setting([](Bench& b) { return b.generator()->setLevelDbm(-73.5); })
        << InstrumentRole::Generator << "POW -73.5 DBM"
        << ControlCheck([](const BenchControls& c) { return c.generatorDbm == -73.5; });
    // The setting is given in hertz and sent as hertz, but the bench keeps kHz: 2512.5 Hz must
    // appear as 2.5125 kHz.
    QTest::newRow("generator deviation")
        << Setting([](Bench& b) { return b.generator()->setDeviationHz(2512.5); })
        << InstrumentRole::Generator << "FM:DEV 2512.5" << ControlCheck([](const BenchControls& c) {
               return std::abs(c.generatorDeviationKHz - 2.5125) < 1e-9;
           });
    QTest::newRow("generator tone")
        << Setting([](Bench& b) { return b.generator()->setToneHz(7000); })
        << InstrumentRole::Generator << "FM:INT:FREQ 7000"
        << ControlCheck([](const BenchControls& c) { return c.toneHz == 7000; });
    QTest::newRow("generator output off")
        << Setting([](Bench& b) { return b.generator()->setOutput(false); })
        << InstrumentRole::Generator << "OUTP OFF"
        << ControlCheck([](const BenchControls& c) { return !c.generatorOn; });
    // The check passes regardless, so this row tests only the command text; 150.0125e6 must be
    // sent as the integer 150012500.
    QTest::newRow("generator frequency (kept by the generator)")
        << Setting([](Bench& b) { return b.generator()->setFrequencyHz(150.0125e6); })
        << InstrumentRole::Generator << "FREQ 150012500"
        << ControlCheck([](const BenchControls&) { return true; });
    QTest::newRow("supply voltage")
        << Setting([](Bench& b) { return b.supply()->setVolts(6.85); }) << InstrumentRole::Supply
        << "VOLT 6.85" << ControlCheck([](const BenchControls& c) {
               return std::abs(c.supplyVolts - 6.85) < 1e-9;
           });
}

void TestInstruments::settingsReachTheBench()
{
    QFETCH(Setting, setting);
    QFETCH(InstrumentRole, role);
    QFETCH(QString, sent);
    QFETCH(ControlCheck, check);
    Rig rig;
    QVERIFY(open(*rig.bench));
    const Ran<bool> r = run(setting(*rig.bench));
    QVERIFY(r.done);
    QVERIFY2(r.value, qPrintable(rig.bench->instrument(role)->error().text));
    // Sent as written here, then the error queue looked at.
    QCOMPARE(rig.scpi.received(role).mid(2), QStringList({sent, "SYST:ERR?"}));
    QVERIFY(check(rig.sim.host.benchControls()));
}

void TestInstruments::refusedSettingsNameTheInstrument_data()
{
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QString>("said");
    // %1 stands for the refusing instrument's address, filled in by the test from
    // Instrument::address.
    QTest::newRow("generator level above 0 dBm")
        << Setting([](Bench& b) { return b.generator()->setLevelDbm(10); })
        << "The signal generator at %1 reported an error after \"POW 10 DBM\": "
           "-222,\"Data out of range\"";
    QTest::newRow("tone the generator does not have")
        << Setting([](Bench& b) { return b.generator()->setToneHz(1234); })
        << "The signal generator at %1 reported an error after \"FM:INT:FREQ 1234\": "
           "-222,\"Data out of range\"";
    QTest::newRow("supply above 9 V")
        << Setting([](Bench& b) { return b.supply()->setVolts(12.5); })
        << "The DC supply at %1 reported an error after \"VOLT 12.5\": "
           "-222,\"Data out of range\"";
}

void TestInstruments::refusedSettingsNameTheInstrument()
{
    QFETCH(Setting, setting);
    QFETCH(QString, said);
    Rig rig;
    QVERIFY(open(*rig.bench));
    const BenchControls before = rig.sim.host.benchControls();
    const Ran<bool> r = run(setting(*rig.bench));
    QVERIFY(r.done);
    QVERIFY(!r.value);
    // Only the three rows above are told apart this way: any text naming the generator checks the
    // generator, the rest check the supply.
    const bool generator = said.contains(QLatin1String("generator"));
    Instrument* i =
        generator ? static_cast<Instrument*>(rig.bench->generator()) : rig.bench->supply();
    QCOMPARE(i->error().kind, InstrumentError::Kind::InstrumentFault);
    QCOMPARE(i->error().text, said.arg(i->address()));
    // A refused setting must leave every bench control as it was before the attempt.
    QCOMPARE(rig.sim.host.benchControls(), before);
    // The queue was read to its end: the next setting is judged on its own.
    QVERIFY(run(rig.bench->supply()->setVolts(7)).value);
}

void TestInstruments::makeSafeAfterAFault()
{
    Rig rig;
    QVERIFY(open(*rig.bench));
    // Both controls are moved away from their starting state first, so makeSafe has something to
    // undo.
    QVERIFY(run(rig.bench->generator()->setOutput(true)).value);
    QVERIFY(run(rig.bench->supply()->setVolts(8.4)).value);
    // makeSafe must turn the generator output off and put the supply back at its starting voltage,
    // 7.5 V rather than the 8.4 V just set.
    QVERIFY(run(rig.bench->makeSafe()).value);
    const BenchControls c = rig.sim.host.benchControls();
    QVERIFY(!c.generatorOn);
    QCOMPARE(c.supplyVolts, 7.5); // the supply the bench started with, from the profile
}

void TestInstruments::faults_data()
{
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<bool>("transmitting");
    QTest::addColumn<Step>("step");
    QTest::addColumn<InstrumentError::Kind>("kind");
    QTest::addColumn<QString>("said");
    using K = InstrumentError::Kind;
    const Step watts = readAfterOpen(&Bench::powerMeter, &PowerMeter::readWatts);
    const Step hz = readAfterOpen(&Bench::counter, &FrequencyCounter::readHz);
    const Step amps = readAfterOpen(&Bench::supply, &Supply::readAmps);
    const Step sinad = readAfterOpen(&Bench::analyser, &Analyser::readSinadDb);
    // With the power meter silent, open fails at its first command. The text must name the 600 ms
    // timeout given to the rig.
    QTest::newRow("silent power meter: its identification times out")
        << QStringList{"scpi-silent:PowerMeter"} << 600 << false << Step(openBench) << K::TimedOut
        << "The power meter at %1 did not answer \"*IDN?\" within 600 ms.";
    // A 300 ms delay within a 3000 ms time-out must still give a reading. Transmitting keeps a
    // carrier, so the counter does not read over range.
    QTest::newRow("slow counter, longer time-out: answers")
        << QStringList{"scpi-slow:FrequencyCounter:300"} << 3000 << true << hz << K::None << "";
    // A 1500 ms delay against a 300 ms time-out fails already at identification during open.
    QTest::newRow("slow counter, shorter time-out: times out")
        << QStringList{"scpi-slow:FrequencyCounter:1500"} << 300 << true << Step(openBench)
        << K::TimedOut << "The frequency counter at %1 did not answer \"*IDN?\" within 300 ms.";
    QTest::newRow("supply drops the connection")
        << QStringList{"scpi-drop:Supply"} << 2000 << false << amps << K::ConnectionLost
        << "The connection to the DC supply at %1 was lost at \"MEAS:CURR?\".";
    QTest::newRow("analyser over range")
        << QStringList{"scpi-overrange:Analyser"} << 2000 << false << sinad << K::OverRange
        << "The modulation analyser at %1 reads over range for \"MEAS:SIN?\".";
    // No fault is set: with the radio receiving there is no carrier, and the counter's reading
    // must come back as over range.
    QTest::newRow("counter without a carrier reads over range")
        << QStringList{} << 2000 << false << hz << K::OverRange
        << "The frequency counter at %1 reads over range for \"MEAS:FREQ?\".";
    QTest::newRow("generator with an error in its queue")
        << QStringList{"scpi-error:Generator"} << 2000 << false << Step(openBench)
        << K::InstrumentFault
        << "The signal generator at %1 reported an error after \"*IDN?\": "
           "-200,\"Execution error\"";
    // A supply set to drop must not spoil opening the bench or a reading from another instrument.
    QTest::newRow("power meter fine beside a faulty supply")
        << QStringList{"scpi-drop:Supply"} << 2000 << true << watts << K::None << "";
}

void TestInstruments::faults()
{
    QFETCH(QStringList, faults);
    QFETCH(int, timeoutMs);
    QFETCH(bool, transmitting);
    QFETCH(Step, step);
    QFETCH(InstrumentError::Kind, kind);
    QFETCH(QString, said);
    // The row's timeout reaches every instrument through the rig's saved profile.
    Rig rig(faults, std::chrono::milliseconds(timeoutMs));
    rig.transmit(transmitting);
    const Ran<InstrumentError> r = run(step(*rig.bench));
    QVERIFY(r.done);
    QCOMPARE(r.value.kind, kind);
    // Rows expecting no failure have an empty text and stop after the kind check.
    if (kind == InstrumentError::Kind::None)
        return;
    // The instrument named is the one whose address is in the text.
    QString address;
    // The address comes from the profile entry for the role whose roleName appears in the expected
    // text; each failing row names one role.
    for (InstrumentRole role : instrumentRoles())
        if (said.contains(roleName(role)))
            address = rig.bench->profile().settings(role)->address;
    QCOMPARE(r.value.text, said.arg(address));
}

void TestInstruments::silentInstrumentLeavesTheEventLoopRunning()
{
    // Only the analyser is silent, so instruments opened before it succeed and must be closed
    // again when it times out.
    Rig rig({QStringLiteral("scpi-silent:Analyser")}, 800ms);
    QElapsedTimer clock;
    clock.start();
    const Ran<bool> r = run(rig.bench->open());
    QVERIFY(r.done);
    QVERIFY(!r.value);
    QCOMPARE(rig.bench->error().kind, InstrumentError::Kind::TimedOut);
    // Open must not give up before the 800 ms time-out has passed.
    QVERIFY(clock.elapsed() >= 800);
    // The wait went on in the instrument's thread: this thread's timer kept firing.
    QVERIFY2(r.ticks >= 3, qPrintable(QString::number(r.ticks)));
    // The instruments opened before the silent one are closed again.
    QVERIFY(!rig.bench->isOpen());
    QCOMPARE(rig.bench->powerMeter(), nullptr);
}

void TestInstruments::lateAnswerIsNotTakenForTheNext()
{
    // The counter answers 400 ms late, while the transport below waits only 150 ms.
    Rig rig({QStringLiteral("scpi-slow:FrequencyCounter:400")});
    const QString address =
        rig.bench->profile().settings(InstrumentRole::FrequencyCounter)->address;
    InstrumentError error;
    // A bare transport is used, without a bench, so the identity question is the first thing sent
    // on the connection.
    auto counter = ScpiTransport::forAddress(QStringLiteral("counter"), address, 150ms, &error);
    QVERIFY(counter);
    QVERIFY(run(counter->open()).value);
    QCOMPARE(run(counter->query(QStringLiteral("*IDN?"))).value, std::nullopt);
    QCOMPARE(counter->error().kind, InstrumentError::Kind::TimedOut);
    // The identity arrives while the next question is on its way; its answer is its own.
    counter->setTimeout(5000ms);
    // The answer must be the counter's reply to MEAS:FREQ?, not the identity that came in late.
    // *OPC? returning 1 then shows replies stay matched to their questions.
    QCOMPARE(run(counter->query(QStringLiteral("MEAS:FREQ?"))).value,
             std::optional<QString>(QStringLiteral("9.9E37")));
    QCOMPARE(run(counter->query(QStringLiteral("*OPC?"))).value,
             std::optional<QString>(QStringLiteral("1")));
    QCoro::waitFor(counter->close());
}

void TestInstruments::refusedConnectionIsSaid()
{
    BenchProfile p;
    InstrumentSettings meter;
    // Only the power meter is in this profile, so the refused connection is the only failure open
    // can meet.
    meter.address = QStringLiteral("TCPIP::127.0.0.1::%1::SOCKET").arg(portNobodyListensOn());
    p.set(InstrumentRole::PowerMeter, meter);
    Bench bench(p);
    const Ran<bool> r = run(bench.open());
    QVERIFY(r.done);
    QVERIFY(!r.value);
    QCOMPARE(bench.error().kind, InstrumentError::Kind::Refused);
    QCOMPARE(bench.error().text,
             QStringLiteral("The power meter at %1 cannot be reached or refused the connection.")
                 .arg(meter.address));
}

void TestInstruments::badProfilesAreSaid_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("said");
    QTest::newRow("unknown instrument")
        << QByteArray("[PowerMeter]\naddress=TCPIP::10.0.0.2::5025::SOCKET\n[Oscilloscope]\n"
                      "address=TCPIP::10.0.0.3::5025::SOCKET\n")
        << "The bench profile %1 names an unknown instrument [Oscilloscope]; the instruments "
           "are PowerMeter, FrequencyCounter, Supply, Generator, Analyser.";
    QTest::newRow("address that is none")
        << QByteArray("[Generator]\naddress=GPIB0::19::INSTR\n")
        << "The bench profile %1: The address of the signal generator, \"GPIB0::19::INSTR\", "
           "is not an instrument address (TCPIP::host::port::SOCKET, TCPIP::host::INSTR, "
           "ASRL/dev/ttyUSB0::INSTR or /dev/usbtmc0).";
    QTest::newRow("no address") << QByteArray("[Supply]\ntimeout_ms=500\n")
                                << "The bench profile %1 gives the DC supply no address.";
    QTest::newRow("time-out not in milliseconds")
        << QByteArray("[FrequencyCounter]\naddress=/dev/usbtmc0\ntimeout_ms=2s\n")
        << "The bench profile %1 gives the frequency counter a time-out that is not a number "
           "of milliseconds: 2s";
    QTest::newRow("command the role does not have")
        << QByteArray("[PowerMeter]\naddress=/dev/usbtmc0\ncommand.fetch=FETC?\n")
        << "The bench profile %1 has the setting command.fetch, which the power meter does not "
           "know (its commands are command.read).";
    QTest::newRow("setting outside a group")
        << QByteArray("address=TCPIP::10.0.0.2::5025::SOCKET\n")
        << "The bench profile %1 has settings outside an instrument's group: address";
    // Empty content means no file is written, so load meets a path that does not exist.
    QTest::newRow("missing file") << QByteArray() << "The bench profile %1 cannot be read.";
}

void TestInstruments::badProfilesAreSaid()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.ini"));
    // Only rows with content get a file; the missing-file row relies on the path staying absent.
    if (!content.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QString why;
    // Each bad profile must fail to load, with why naming the file and the one problem that row
    // holds.
    QVERIFY(!BenchProfile::load(path, &why));
    QCOMPARE(why, said.arg(path));
}

void TestInstruments::profileKeepsWhatIsSaved()
{
    BenchProfile p;
    InstrumentSettings supply;
    supply.address = QStringLiteral("ASRL/dev/ttyUSB1::INSTR");
    supply.timeout = 1500ms;
    supply.nominalVolts = 7.2;
    // Commands are stored by key, and the supply's two keys must survive the round trip unchanged.
    supply.commands.insert(QStringLiteral("current"), QStringLiteral("MEAS:CURR:DC? (@1),AUTO"));
    supply.commands.insert(QStringLiteral("volts"), QStringLiteral("APPL CH1,%1"));
    p.set(InstrumentRole::Supply, supply);
    InstrumentSettings counter;
    counter.address = QStringLiteral("TCPIP::10.0.0.7::INSTR");
    p.set(InstrumentRole::FrequencyCounter, counter);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.ini"));
    QVERIFY(p.save(path));
    QString why;
    const auto loaded = BenchProfile::load(path, &why);
    QVERIFY2(loaded, qPrintable(why));
    // Equality covers every field set above: addresses, timeout, nominal volts and commands.
    QCOMPARE(*loaded, p);
    // A role left out is simply absent.
    QVERIFY(!loaded->has(InstrumentRole::PowerMeter));
    // Supply was set before FrequencyCounter, yet roles() lists FrequencyCounter first, so the
    // order is not that of the set calls.
    QCOMPARE(loaded->roles(),
             QList<InstrumentRole>({InstrumentRole::FrequencyCounter, InstrumentRole::Supply}));
}

void TestInstruments::kovsimServesTheProfileItWrites()
{
    // freePorts returns the first of five ports, or 0 when it cannot find them. Here the
    // simulator's five instruments take first to first + 4.
    const quint16 first = freePorts(5);
    QVERIFY(first != 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.ini"));
    QProcess sim;
    sim.start(qEnvironmentVariable("KOVCAL_BIN_DIR") + QStringLiteral("/kovsim"),
              {QStringLiteral("--scpi"), QString::number(first), QStringLiteral("--profile"), path,
               QStringLiteral("--fault"), QStringLiteral("scpi-overrange:PowerMeter")});
    QVERIFY(sim.waitForStarted());
    // The device path is printed once the instruments listen and the profile is written.
    QVERIFY(waitUntil([&] { return sim.canReadLine() || sim.state() != QProcess::Running; }));
    // If the simulator has exited, its standard error becomes the failure message.
    QVERIFY2(sim.state() == QProcess::Running, sim.readAllStandardError().constData());
    QString why;
    const auto profile = BenchProfile::load(path, &why);
    QVERIFY2(profile, qPrintable(why));
    QCOMPARE(profile->roles(), instrumentRoles());
    // The analyser, last of the five roles, must sit on the fifth port, first + 4.
    QCOMPARE(profile->settings(InstrumentRole::Analyser)->address,
             QStringLiteral("TCPIP::127.0.0.1::%1::SOCKET").arg(first + 4));
    {
        Bench bench(*profile);
        QVERIFY(open(bench));
        QCOMPARE(bench.supply()->identity(), QStringLiteral("KOV Simulated Bench,DC Supply,0,1.0"));
        // The over-range fault passed on the command line must reach the power meter through this
        // separate process.
        QCOMPARE(run(bench.powerMeter()->readWatts()).value, std::nullopt);
        QCOMPARE(bench.powerMeter()->error().kind, InstrumentError::Kind::OverRange);
        QCoro::waitFor(bench.close());
    }
    // The bench block has closed and been destroyed before the simulator is asked to stop.
    sim.terminate();
    QVERIFY(sim.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(TestInstruments)
#include "tst_instruments.moc"
