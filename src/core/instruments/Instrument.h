#pragma once
// A bench instrument in its role: a transport and the SCPI commands of that role.  The
// commands are the common SCPI forms below; a bench profile may replace any of them for an
// instrument that words them otherwise ("%1" stands for the number sent).
//
//   role              key         default           what it does
//   PowerMeter        read        MEAS:POW?         RF power, watts
//   FrequencyCounter  read        MEAS:FREQ?        carrier frequency, Hz
//   Supply            volts       VOLT %1           sets the output, volts
//                     current     MEAS:CURR?        output current, amperes
//   Generator         frequency   FREQ %1           carrier frequency, Hz
//                     level       POW %1 DBM        output level, dBm
//                     deviation   FM:DEV %1         FM deviation, Hz peak
//                     tone        FM:INT:FREQ %1    modulating tone, Hz
//                     output_on   OUTP ON           RF output on
//                     output_off  OUTP OFF          RF output off
//   Analyser          deviation   MEAS:FM:DEV?      FM deviation, Hz peak
//                     sinad       MEAS:SIN?         SINAD, dB
//                     audio       MEAS:VOLT:AC?     audio across the 16 ohm load, volts
//                                                   peak to peak
//
// Every instrument also answers *IDN? (its identity, kept for the calibration record) and
// SYST:ERR? (its error queue, read until "0,..."; any other entry is a failure).  Each
// setting is followed by a look at the error queue, so that a setting the instrument
// refused (out of its range, say) fails there, naming the instrument and the command.
// Numbers go out and come back with "." as decimal separator whatever the locale; a
// reading of 9.9E37 (SCPI's "over range", also a counter with no signal) is a failure.

#include "ScpiTransport.h"

#include <QList>
#include <QMap>
#include <memory>

enum class InstrumentRole { PowerMeter, FrequencyCounter, Supply, Generator, Analyser };

// Every role, in the order of the bench profile.
const QList<InstrumentRole>& instrumentRoles();
// The role's group in a bench profile ("PowerMeter"), and the role for one.
QString roleGroup(InstrumentRole role);
std::optional<InstrumentRole> roleForGroup(const QString& group);
// What the technician calls it, translated ("power meter").
QString roleName(InstrumentRole role);
// The role's commands by key, as in the table above.
QMap<QString, QString> defaultCommands(InstrumentRole role);

// A number as SCPI reads it, "." its decimal separator.
QString scpiNumber(double value);
std::optional<double> parseScpiNumber(const QString& text);

class Instrument {
public:
    // commands: the profile's replacements of the role's defaults, by key.
    static std::unique_ptr<Instrument> make(InstrumentRole role,
                                            std::unique_ptr<ScpiTransport> transport,
                                            const QMap<QString, QString>& commands = {});
    Instrument(InstrumentRole role, std::unique_ptr<ScpiTransport> transport,
               const QMap<QString, QString>& commands);
    virtual ~Instrument();
    Instrument(const Instrument&) = delete;
    Instrument& operator=(const Instrument&) = delete;

    InstrumentRole role() const { return m_role; }
    QString name() const { return m_transport->name(); }
    QString address() const { return m_transport->address(); }
    ScpiTransport& transport() { return *m_transport; }
    // The command sent for key.
    QString command(const QString& key) const { return m_commands.value(key); }
    // The answer to *IDN? once identify() has read it.
    QString identity() const { return m_identity; }
    // Why the last operation failed.
    const InstrumentError& error() const { return m_error; }

    // Connects, identifies the instrument and empties its error queue (an error already
    // there is a failure: something is wrong with the instrument).
    QCoro::Task<bool> open();
    QCoro::Task<> close();
    QCoro::Task<bool> identify();
    // Reads the error queue to its end; false when it held an error, which is put down to
    // the command after.
    QCoro::Task<bool> checkErrors(QString after);

protected:
    QCoro::Task<std::optional<double>> readNumber(QString key);
    // Sends the command of key with value for its "%1", then checks the error queue.
    QCoro::Task<bool> set(QString key, std::optional<double> value = std::nullopt);

private:
    bool transportFailed();
    void fail(InstrumentError::Kind kind, const QString& command, const QString& detail);

    InstrumentRole m_role;
    std::unique_ptr<ScpiTransport> m_transport;
    QMap<QString, QString> m_commands;
    QString m_identity;
    InstrumentError m_error;
};

class PowerMeter : public Instrument {
public:
    using Instrument::Instrument;
    QCoro::Task<std::optional<double>> readWatts() { return readNumber(QStringLiteral("read")); }
};

class FrequencyCounter : public Instrument {
public:
    using Instrument::Instrument;
    QCoro::Task<std::optional<double>> readHz() { return readNumber(QStringLiteral("read")); }
};

class Supply : public Instrument {
public:
    using Instrument::Instrument;
    QCoro::Task<bool> setVolts(double volts) { return set(QStringLiteral("volts"), volts); }
    QCoro::Task<std::optional<double>> readAmps() { return readNumber(QStringLiteral("current")); }
};

class SignalGenerator : public Instrument {
public:
    using Instrument::Instrument;
    QCoro::Task<bool> setFrequencyHz(double hz) { return set(QStringLiteral("frequency"), hz); }
    QCoro::Task<bool> setLevelDbm(double dbm) { return set(QStringLiteral("level"), dbm); }
    QCoro::Task<bool> setDeviationHz(double hz) { return set(QStringLiteral("deviation"), hz); }
    QCoro::Task<bool> setToneHz(double hz) { return set(QStringLiteral("tone"), hz); }
    QCoro::Task<bool> setOutput(bool on)
    {
        return set(on ? QStringLiteral("output_on") : QStringLiteral("output_off"));
    }
};

class Analyser : public Instrument {
public:
    using Instrument::Instrument;
    QCoro::Task<std::optional<double>> readDeviationHz()
    {
        return readNumber(QStringLiteral("deviation"));
    }
    QCoro::Task<std::optional<double>> readSinadDb() { return readNumber(QStringLiteral("sinad")); }
    QCoro::Task<std::optional<double>> readAudioVpp()
    {
        return readNumber(QStringLiteral("audio"));
    }
};
