#pragma once
// The simulated bench of a procedure: a simulated radio on a real pseudo-terminal, the
// program's context over its shipped database with Default.ocs taken for the radio's own
// calibration, and the link to the radio.  No window: the procedures run on it headless,
// and FormBench adds the main window.

#include "data/CalibrationFiles.h"
#include "procedures/Procedure.h"
#include "procedures/ProcedureRegistry.h"
#include "radio/AppContext.h"
#include "radio/RadioOperations.h"
#include "radio/RadioRun.h"
#include "testsupport.h"

#include <QCoro/QCoroSignal>
#include <QTest>

// The simulated bench's instruments, read and set in-process (no instrument protocol): what a
// procedure that adjusts itself sees.  failAt makes the instrument fail on that reading
// (counted from 1), as a meter that stops answering.
struct SimulatedInstruments : BenchInstruments {
    explicit SimulatedInstruments(PtyHost& host) : host(host) {}
    bool canRead(Reading) const override { return true; }
    bool canSet(Setting) const override { return true; }
    QCoro::Task<std::optional<double>> read(Reading reading) override
    {
        if (++readings == failAt) {
            m_problem = QStringLiteral("DC supply: no answer within 2000 ms to MEAS:CURR?");
            co_return std::nullopt;
        }
        const BenchReadings r = host.sampleBench();
        switch (reading) {
        case Reading::SupplyCurrent:
            co_return r.currentMa / 1000.0;
        case Reading::Power:
            co_return r.powerW;
        case Reading::Carrier:
            co_return r.carrierHz.value_or(0.0);
        case Reading::Deviation:
            co_return r.deviationKHz * 1000.0;
        case Reading::Sinad:
            co_return r.sinadDb;
        case Reading::AudioLevel:
            co_return r.audioVpp;
        }
        co_return std::nullopt;
    }
    QCoro::Task<bool> set(Setting setting, double value) override
    {
        BenchControls c = host.benchControls();
        switch (setting) {
        case Setting::SupplyVoltage:
            c.supplyVolts = value;
            break;
        case Setting::GeneratorLevel:
            c.generatorDbm = value;
            break;
        case Setting::GeneratorDeviation:
            c.generatorDeviationKHz = value / 1000.0;
            break;
        case Setting::GeneratorTone:
            c.toneHz = int(value);
            break;
        case Setting::GeneratorOutput:
            c.generatorOn = value != 0;
            break;
        case Setting::GeneratorFrequency:
            break; // the simulated generator follows the radio's receive frequency
        }
        host.setBenchControls(c);
        co_return true;
    }
    QString problem() const override { return m_problem; }
    QCoro::Task<> makeSafe() override
    {
        ++madeSafe;
        BenchControls c = host.benchControls();
        c.generatorOn = false;
        c.supplyVolts = BenchControls{}.supplyVolts;
        host.setBenchControls(c);
        co_return;
    }

    PtyHost& host;
    int readings = 0;
    int failAt = 0;
    int madeSafe = 0;

private:
    QString m_problem;
};

struct ProcedureBench {
    // realtime: the simulated radio paced like a real one at 9600 baud.
    explicit ProcedureBench(SimConfig c = {}, bool realtime = false)
        : host(std::move(c)), ctx(AppPaths(qEnvironmentVariable("KOVCAL_DATA_DIR"), user.path())),
          link(ctx.notices, ctx.link, ctx.portRadio)
    {
        ctx.messages.setSink(&recorder);
        // Numbers as the user's locale writes them, as the desktop program shows them.
        SetDecimalSymbol();
        host.setRealtime(realtime);
        if (!host.start() || !ctx.openDatabase())
            qFatal("bench");
        ctx.loadReferenceData();
        adoptRadioOnPort();
        link.setPort(PortChoice::fromDevice(host.devicePath()));
        link.setTimings(fastTimings());
    }
    // The link waits only as long as a simulated radio needs: its first look for test mode
    // (a lone CR) is answered at once when the radio is in test mode, and a new simulated
    // radio never is.
    void quickProbe()
    {
        LinkTimings t = fastTimings();
        t.inTestMode = std::chrono::milliseconds(100);
        link.setTimings(t);
    }
    // The working data (Default.ocs and whatever a test writes over it) taken for that of
    // the simulated radio, as after a read: the procedures store their results only into
    // the calibration of the radio on the port.
    void adoptRadioOnPort()
    {
        const SimConfig c = host.radio().config();
        ctx.radio.serialNumber = QString::number(c.serialNumber());
        ctx.radio.band = c.programBand();
        ctx.markDataSaved();
    }
    QStringList texts() const
    {
        QStringList out;
        for (const ShownMessage& m : recorder.messages)
            out << m.prompt.trimmed();
        return out;
    }
    QString field(const QString& name) { return ctx.db.ReadFieldFromAppsDB(name); }
    // The procedure of key, made as the registry makes it and set up (in test, or finished
    // when setup did not get there); watch sees it first, to follow its signals.  nullptr
    // when there is no such procedure.
    std::unique_ptr<Procedure> start(const QString& key,
                                     const std::function<void(Procedure*)>& watch = {})
    {
        const ProcedureDescriptor* d = findProcedure(key);
        if (!d || !d->create)
            return nullptr;
        std::unique_ptr<Procedure> p = d->create(ctx, link);
        if (watch)
            watch(p.get());
        QCoro::waitFor(p->start());
        return p;
    }
    // Programs the simulated radio from the working data as Program does (without saving
    // its calibration first); true when it was written and read back unchanged.
    bool program()
    {
        RunObserver quiet;
        RadioRun run(link, quiet, ctx.paths.tempDataFile());
        CalibrationFiles files = ctx.calibrationFiles();
        return QCoro::waitFor(run.program({ctx.db, files, ctx.radio, ctx.bands}, ctx.backupDir(),
                                          RadioRun::WithoutBackup::Proceed));
    }
    // Reads the simulated radio into the working data as Read does (without its window):
    // the calibration loaded is then the radio's own.  True when it was read and loaded.
    bool read()
    {
        return QCoro::waitFor(
            RadioOperations(ctx, link).readRadio([this](RadioRun::Operation) -> QCoro::Task<bool> {
                RunObserver quiet;
                RadioRun run(link, quiet, ctx.paths.tempDataFile());
                co_return co_await run.read();
            }));
    }
    void bench(const std::function<void(BenchControls&)>& change)
    {
        BenchControls c = host.benchControls();
        change(c);
        host.setBenchControls(c);
    }
    // What the radio received from the given position on.
    QString sent(qsizetype from) const { return QString::fromLatin1(host.received().mid(from)); }
    // The command lines the radio received after the identity query of the setup.
    QStringList lines() const
    {
        const QByteArray all = host.received();
        const qsizetype identity = all.indexOf("\r96\r");
        if (identity < 0)
            return {};
        QStringList out = QString::fromLatin1(all.mid(identity + 4)).split(QLatin1Char('\r'));
        out.removeLast(); // after the last CR
        return out;
    }

    QTemporaryDir user;
    RecordingMessageSink recorder;
    PtyHost host;
    AppContext ctx;
    SerialLink link;
};

// Returns once the procedure has nothing more to say to the radio.
inline QCoro::Task<> untilIdle(Procedure* p)
{
    while (p->isBusy() && !p->isFinished())
        co_await qCoro(p, &Procedure::sequenceEnded);
}

inline void settle(Procedure* p)
{
    QCoro::waitFor(untilIdle(p));
}

// Moves a setting as the technician does and waits until the radio has it.
inline void set(Procedure* p, const QString& name, int value)
{
    QVERIFY2(p->control(name), qPrintable(name));
    p->set(name, value);
    settle(p);
}

// "101 ttttt 1 rrrrr 1 0": the synthesizer line of test frequency k of a band, worked out
// here from the band's frequencies.
inline QString synthesizer(const BandData& band, int k)
{
    const double tx = band.txFreq[k] * 1000000.0 / 6250.0;
    const double rx = (band.rxFreq[k] * 1000000.0 + double(band.ifOffset)) / 6250.0;
    return QStringLiteral("101 %1 1 %2 1 0")
        .arg(QString::number(tx, 'g', 15), QString::number(rx, 'g', 15));
}
