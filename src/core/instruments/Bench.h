#pragma once
// The instruments of a bench profile, opened: each connected, identified (its *IDN? kept
// for the calibration record) and its error queue emptied.  A role the profile leaves out
// has no instrument: the technician reads it by hand.

#include "BenchProfile.h"
#include "Instrument.h"

#include <map>
#include <memory>

class Bench {
public:
    explicit Bench(BenchProfile profile);
    ~Bench();
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    // Opens every instrument of the profile; false with error() set at the first that cannot
    // be opened (the ones opened before it are closed again).
    QCoro::Task<bool> open();
    QCoro::Task<> close();
    bool isOpen() const { return !m_instruments.empty(); }
    // After any fault: the generator's output off and the supply back to its nominal
    // voltage, each tried whatever the other did; false with error() set when either failed.
    QCoro::Task<bool> makeSafe();

    // The role's instrument once open, or nullptr when the bench has none.
    Instrument* instrument(InstrumentRole role) const;
    PowerMeter* powerMeter() const;
    FrequencyCounter* counter() const;
    Supply* supply() const;
    SignalGenerator* generator() const;
    Analyser* analyser() const;

    const BenchProfile& profile() const { return m_profile; }
    // Why the last open or makeSafe failed.
    const InstrumentError& error() const { return m_error; }

private:
    BenchProfile m_profile;
    std::map<InstrumentRole, std::unique_ptr<Instrument>> m_instruments;
    InstrumentError m_error;
};
