/*
 * Routes each reading and setting to the instrument that plays its role on a Bench, and records
 * that instrument's error text when a call fails. canRead and canSet use the same role mapping as
 * read and set, so a role the bench lacks shows up as nullptr there.
 */
#include "InstrumentBench.h"

Instrument* InstrumentBench::instrumentFor(Reading reading) const
{
    switch (reading) {
    case Reading::SupplyCurrent:
        return m_bench.supply();
    case Reading::Power:
        return m_bench.powerMeter();
    case Reading::Carrier:
        return m_bench.counter();
    case Reading::Deviation:
    case Reading::Sinad:
    case Reading::AudioLevel:
        return m_bench.analyser();
    }
    // Reached only for a value outside the Reading enum.
    return nullptr;
}

Instrument* InstrumentBench::instrumentFor(Setting setting) const
{
    // All five generator settings share one instrument, so canSet reports them together.
    return setting == Setting::SupplyVoltage ? static_cast<Instrument*>(m_bench.supply())
                                             : m_bench.generator();
}

QCoro::Task<std::optional<double>> InstrumentBench::read(Reading reading)
{
    std::optional<double> value;
    switch (reading) {
    case Reading::SupplyCurrent:
        value = co_await m_bench.supply()->readAmps();
        break;
    case Reading::Power:
        value = co_await m_bench.powerMeter()->readWatts();
        break;
    case Reading::Carrier:
        value = co_await m_bench.counter()->readHz();
        break;
    case Reading::Deviation:
        value = co_await m_bench.analyser()->readDeviationHz();
        break;
    case Reading::Sinad:
        value = co_await m_bench.analyser()->readSinadDb();
        break;
    case Reading::AudioLevel:
        value = co_await m_bench.analyser()->readAudioVpp();
        break;
    }
    // Only a failure overwrites m_problem; a success leaves the previous problem text in place.
    if (!value)
        m_problem = instrumentFor(reading)->error().text;
    co_return value;
}

QCoro::Task<bool> InstrumentBench::set(Setting setting, double value)
{
    SignalGenerator* generator = m_bench.generator();
    bool done = false;
    switch (setting) {
    case Setting::SupplyVoltage:
        done = co_await m_bench.supply()->setVolts(value);
        break;
    case Setting::GeneratorFrequency:
        done = co_await generator->setFrequencyHz(value);
        break;
    case Setting::GeneratorLevel:
        done = co_await generator->setLevelDbm(value);
        break;
    case Setting::GeneratorDeviation:
        done = co_await generator->setDeviationHz(value);
        break;
    case Setting::GeneratorTone:
        done = co_await generator->setToneHz(value);
        break;
    case Setting::GeneratorOutput:
        done = co_await generator->setOutput(value != 0);
        break;
    }
    if (!done)
        m_problem = instrumentFor(setting)->error().text;
    co_return done;
}

QCoro::Task<> InstrumentBench::makeSafe()
{
    // An earlier problem is kept: the bench's own makeSafe error is recorded only when nothing has
    // failed before.
    if (!co_await m_bench.makeSafe() && m_problem.isEmpty())
        m_problem = m_bench.error().text;
}
