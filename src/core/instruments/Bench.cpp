/*
 * Opens, closes and looks up the instruments named by a bench profile, kept in a map by role that
 * is filled only once every one of them has opened. Callers open the bench, fetch instruments
 * through the typed accessors, call makeSafe after a fault and close at the end; error() tells why
 * the last open or makeSafe failed.
 */
#include "Bench.h"

Bench::Bench(BenchProfile profile) : m_profile(std::move(profile)) {}

Bench::~Bench() = default;

QCoro::Task<bool> Bench::open()
{
    // Closing first means a reopen never leaves earlier instruments connected, and the bench reads
    // as closed until the whole loop succeeds.
    co_await close();
    m_error = {};
    std::map<InstrumentRole, std::unique_ptr<Instrument>> opened;
    for (InstrumentRole role : instrumentRoles()) {
        const auto s = m_profile.settings(role);
        if (!s)
            continue;
        auto transport =
            ScpiTransport::forAddress(roleName(role), s->address, s->timeout, &m_error);
        std::unique_ptr<Instrument> instrument;
        if (transport)
            instrument = Instrument::make(role, std::move(transport), s->commands);
        if (!instrument || !co_await instrument->open()) {
            if (instrument)
                m_error = instrument->error();
            if (instrument)
                co_await instrument->close();
            // With roles A and B opened and C failing, C is closed, then A and B, and
            // m_instruments stays empty, so isOpen() is false.
            for (auto& [r, i] : opened)
                co_await i->close();
            co_return false;
        }
        opened.emplace(role, std::move(instrument));
    }
    m_instruments = std::move(opened);
    co_return true;
}

QCoro::Task<> Bench::close()
{
    // The map is taken out and cleared before any await, so instrument() returns nullptr while the
    // closes run; clear() makes the moved-from map certainly empty.
    auto instruments = std::move(m_instruments);
    m_instruments.clear();
    for (auto& [role, instrument] : instruments)
        co_await instrument->close();
}

QCoro::Task<bool> Bench::makeSafe()
{
    m_error = {};
    bool safe = true;
    if (SignalGenerator* g = generator(); g && !co_await g->setOutput(false)) {
        m_error = g->error();
        safe = false;
    }
    if (Supply* s = supply(); s && !co_await s->setVolts(m_profile.settings(InstrumentRole::Supply)
                                                             .value_or(InstrumentSettings{})
                                                             .nominalVolts)) {
        // Keeps the generator's error when both fail, so error() names the first failure.
        if (safe)
            m_error = s->error();
        safe = false;
    }
    co_return safe;
}

Instrument* Bench::instrument(InstrumentRole role) const
{
    const auto it = m_instruments.find(role);
    return it == m_instruments.end() ? nullptr : it->second.get();
}

PowerMeter* Bench::powerMeter() const
{
    // The cast assumes the object stored under each role is of that role's type.
    return static_cast<PowerMeter*>(instrument(InstrumentRole::PowerMeter));
}

FrequencyCounter* Bench::counter() const
{
    return static_cast<FrequencyCounter*>(instrument(InstrumentRole::FrequencyCounter));
}

Supply* Bench::supply() const
{
    return static_cast<Supply*>(instrument(InstrumentRole::Supply));
}

SignalGenerator* Bench::generator() const
{
    return static_cast<SignalGenerator*>(instrument(InstrumentRole::Generator));
}

Analyser* Bench::analyser() const
{
    return static_cast<Analyser*>(instrument(InstrumentRole::Analyser));
}
