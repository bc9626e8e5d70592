#pragma once
// The simulated bench's instruments as LAN instruments: each role answers SCPI on a raw
// socket of 127.0.0.1 (one line a command, answers ended by LF), reading and setting the
// bench around the simulated radio (PtyHost).  The commands are the defaults of
// Instrument.h; besides them each instrument answers *IDN?, *RST, *CLS, *OPC? and
// SYST:ERR?, whose queue holds -113,"Undefined header" for a command it does not know,
// -104,"Data type error" for a setting that is not a number and -222,"Data out of range"
// for one outside its range:
//   power meter        MEAS:POW?                     watts
//   frequency counter  MEAS:FREQ?                    Hz; 9.9E37 while the radio does not
//                                                    transmit (no signal)
//   DC supply          VOLT V (6 .. 9), VOLT?, MEAS:VOLT?, MEAS:CURR? (amperes)
//   signal generator   FREQ HZ (100 kHz .. 3 GHz, kept and read back: the simulated
//                      generator follows the radio's receive frequency by itself),
//                      POW DBM (-140 .. 0), FM:DEV HZ (0 .. 10000), FM:INT:FREQ HZ (70,
//                      1000 or 7000), OUTP ON|OFF, and each one's query (FREQ? ...)
//   modulation analyser MEAS:FM:DEV? (Hz), MEAS:SIN? (dB), MEAS:VOLT:AC? (volts peak to
//                      peak across the 16 ohm load)
// *RST puts the generator and the supply back to the settings the bench started with.

#include "PtyHost.h"
#include "instruments/BenchProfile.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <map>
#include <memory>

class QTcpServer;
class QTcpSocket;

// Faults of one simulated instrument, for tests.
struct ScpiFaults {
    bool silent = false;    // reads every command, answers none
    bool error = false;     // every command but SYST:ERR? leaves -200 in the error queue
    bool overRange = false; // every reading answers 9.9E37
    bool drop = false;      // closes the connection at the first command of its role
    int slowMs = 0;         // answers this many milliseconds late
};

struct ScpiBenchConfig {
    QMap<InstrumentRole, ScpiFaults> faults;
    // Parses one "--fault" value naming an instrument: scpi-silent:ROLE, scpi-error:ROLE,
    // scpi-overrange:ROLE, scpi-drop:ROLE, scpi-slow:ROLE:MS (ROLE a group of the bench
    // profile: PowerMeter, FrequencyCounter, Supply, Generator, Analyser).
    bool addFault(const QString& fault, QString* error = nullptr);
    static bool isScpiFault(const QString& fault);
    static QString faultHelp();
};

class ScpiBench : public QObject {
    Q_OBJECT
public:
    explicit ScpiBench(PtyHost& host, ScpiBenchConfig config = {}, QObject* parent = nullptr);
    ~ScpiBench() override;

    // Listens on 127.0.0.1: the power meter on firstPort, the counter on firstPort + 1, the
    // supply on + 2, the generator on + 3 and the analyser on + 4; with firstPort 0 each on a
    // free port of its own.  False with *why set when a port cannot be had.
    bool listen(quint16 firstPort, QString* why = nullptr);
    void close();
    quint16 port(InstrumentRole role) const;
    // The bench profile that reaches these instruments.
    BenchProfile profile(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000)) const;
    // Commands received so far by the role's instrument, as sent.
    QStringList received(InstrumentRole role) const;

private:
    struct SimInstrument;
    void accept(SimInstrument& instrument);
    void onLine(SimInstrument& instrument, QTcpSocket* socket, const QByteArray& line);

    PtyHost& m_host;
    ScpiBenchConfig m_config;
    BenchControls m_startControls;
    std::map<InstrumentRole, std::unique_ptr<SimInstrument>> m_instruments;
};
