#pragma once
// The bench instruments a procedure reads and drives when it calibrates by itself.  A bench
// has an instrument in some roles and not in others; what it lacks the technician reads and
// sets by hand, as before.  Every call waits for its instrument without holding up the
// program, and a failure (no answer, an error the instrument reports, a reading over its
// range) leaves problem() saying which instrument did what.

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class BenchInstruments {
public:
    // What the instruments read, each in its SI unit.
    enum class Reading {
        SupplyCurrent, // A, the DC supply's current meter
        Power,         // W, the RF power meter on the antenna socket
        Carrier,       // Hz, the frequency counter
        Deviation,     // Hz peak, the modulation analyser
        Sinad,         // dB, the audio analyser on the receiver's output
        AudioLevel,    // V peak to peak across the test load
    };
    // What the bench sets.
    enum class Setting {
        SupplyVoltage,      // V
        GeneratorFrequency, // Hz
        GeneratorLevel,     // dBm
        GeneratorDeviation, // Hz peak
        GeneratorTone,      // Hz
        GeneratorOutput,    // 1 on, 0 off
    };

    virtual ~BenchInstruments() = default;
    virtual bool canRead(Reading reading) const = 0;
    virtual bool canSet(Setting setting) const = 0;
    // The reading once the instrument has settled; nullopt on a failure (problem()).
    virtual QCoro::Task<std::optional<double>> read(Reading reading) = 0;
    virtual QCoro::Task<bool> set(Setting setting, double value) = 0;
    // What went wrong last, naming the instrument.
    virtual QString problem() const = 0;
    // After a fault or at the end: the generator's output off and the supply back at its
    // nominal voltage, as far as the instruments still answer.
    virtual QCoro::Task<> makeSafe() = 0;
};
