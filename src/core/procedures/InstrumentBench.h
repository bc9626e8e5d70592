#pragma once
// The instruments of a bench profile as the procedures read and drive them: each reading
// and setting goes to the instrument of its role, and a role the bench lacks is left to
// the technician.

#include "instruments/Bench.h"
#include "procedures/BenchInstruments.h"

class InstrumentBench : public BenchInstruments {
public:
    explicit InstrumentBench(Bench& bench) : m_bench(bench) {}
    bool canRead(Reading reading) const override { return instrumentFor(reading) != nullptr; }
    bool canSet(Setting setting) const override { return instrumentFor(setting) != nullptr; }
    QCoro::Task<std::optional<double>> read(Reading reading) override;
    QCoro::Task<bool> set(Setting setting, double value) override;
    QString problem() const override { return m_problem; }
    QCoro::Task<> makeSafe() override;

private:
    Instrument* instrumentFor(Reading reading) const;
    Instrument* instrumentFor(Setting setting) const;
    Bench& m_bench;
    QString m_problem;
};
