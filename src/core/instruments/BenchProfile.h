#pragma once
// Which instruments a bench has and how to reach them: a plain settings file with one
// group per role.  A role left out is not on the bench (the technician reads that one by
// hand).
//
//   [PowerMeter]
//   address=TCPIP::192.168.0.20::5025::SOCKET
//   timeout_ms=2000
//
//   [Supply]
//   address=ASRL/dev/ttyUSB1::INSTR
//   nominal_volts=7.5
//   command.current=MEAS:CURR:DC?
//
// Keys: address (see ScpiTransport.h), timeout_ms (each exchange; 2000 when left out),
// command.KEY (replaces a command of the role, see Instrument.h) and, for the supply,
// nominal_volts (what it is set back to when the bench is made safe; 7.5 when left out).

#include "Instrument.h"

#include <QMap>
#include <QString>
#include <chrono>
#include <optional>

struct InstrumentSettings {
    QString address;
    std::chrono::milliseconds timeout{2000};
    QMap<QString, QString> commands; // replacements, by key
    double nominalVolts = 7.5;       // supply only

    bool operator==(const InstrumentSettings&) const = default;
};

class BenchProfile {
public:
    // The profile in path; nullopt with *why set when it cannot be read or is not valid (an
    // unknown role, a bad address, ...).
    static std::optional<BenchProfile> load(const QString& path, QString* why = nullptr);
    // Writes the profile to path; false with *why set when it cannot.
    bool save(const QString& path, QString* why = nullptr) const;

    bool has(InstrumentRole role) const { return m_roles.contains(role); }
    std::optional<InstrumentSettings> settings(InstrumentRole role) const;
    void set(InstrumentRole role, const InstrumentSettings& settings);
    void remove(InstrumentRole role) { m_roles.remove(role); }
    QList<InstrumentRole> roles() const { return m_roles.keys(); }

    bool operator==(const BenchProfile&) const = default;

private:
    QMap<InstrumentRole, InstrumentSettings> m_roles;
};
