#pragma once
// The radio's test commands: number as sent, description, kind of parameter, the
// condition under which the diagnostics console offers it and, for the few that leave
// the radio in a state a technician may not expect, what they do.  Also the parameter
// kinds (prompt, units, bounds, message), the line as it is sent and the console's
// decoding of a reply.  The console, kovcal send and the simulated radio all use this
// one table.

#include <QList>
#include <QString>

enum class ParamKind {
    None = 0,
    SynthFrequency = 1,   // "ttttt T rrrrr R F", free text
    Channel = 2,          // 1..510, sent right after the "*" without a blank
    Prescaler = 3,        // 0..1
    DisplayTest = 4,      // 0..3
    ReferenceDivider = 5, // 8..16383
    ByteValue = 7,        // 0..255
    WordValue = 8,        // 0..32767
    DtmfForce = 9,        // 0..1
};

enum class CommandCondition { Always, GStar, Microphones, FactoryMode };

struct TestCommand {
    const char* number;
    const char* description; // English key, translated when shown
    ParamKind kind;
    CommandCondition condition;
    // What the command does that a technician must know before sending it (English key);
    // nullptr for the ordinary commands.
    const char* danger = nullptr;
    bool isDangerous() const { return danger != nullptr; }
};

// The test commands the program's own steps send, named by what they do.  Each stands for
// its row of the catalogue (TestCommandCatalogue::command), so that the procedures, the
// link and the console send one and the same command.
enum class TestCmd {
    DisableSignalling,              // 15
    ForceAudioMuted,                // 20
    ForceAudioUnmuted,              // 21
    MuteDspInput,                   // 22
    UnmuteDspInput,                 // 23
    ReadMuteStatus,                 // 25: 1 open, 0 closed
    EnablePa,                       // 31
    Receive,                        // 32
    Transmit,                       // 33
    ReadBattery,                    // 46
    KeypadTestOff,                  // 51
    DisplayTestOff,                 // 53
    ReadRssi,                       // 63: averaged
    DisableSpeaker,                 // 74
    WideBand,                       // 84: 25 kHz channels
    MediumBand,                     // 85: 20 kHz
    NarrowBand,                     // 86: 12.5 kHz
    CountrySquelch,                 // 89
    LoadSynthesizer,                // 101 "ttttt T rrrrr R F"
    SetVolume,                      // 110 0..255
    SetGateBias,                    // 111
    SetTcxoModulation,              // 112
    SetVcoModulation,               // 113
    SetPowerLevel,                  // 114
    SetTcxoCoarse,                  // 115
    SetTcxoFine,                    // 116
    SetFrontTuning,                 // 117
    SetSquelchThreshold,            // 118
    ReadFirmwareVersion,            // 96
    ReadRadioType,                  // 130: band and type
    ReadSerialNumber,               // 131
    ReadHardwareVersion,            // 133
    ReadCalibrationDatabaseVersion, // 161
    Count
};

struct ParamRange {
    int minimum;
    int maximum;
};

// What decides which commands the console offers: the radio on the bench, the loaded
// calibration and the program's mode.
struct CatalogueConditions {
    QString firmwareVersion;  // the radio's reply to command 96, e.g. "0300"
    int tier = 0;             // tier of the loaded radio's model (2: trunked)
    int hardwareMinor = 0;    // minor byte of the radio's hardware version
    bool factoryMode = false; // the program is in Factory Mode
};

class TestCommandCatalogue {
public:
    // The console's catalogue has this many slots; those left over stay empty.
    static constexpr int SlotCount = 101;

    // Every command in the console's order, whatever its condition.
    static const QList<TestCommand>& all();
    static const TestCommand* find(const QString& number);

    // G-Star signalling needs firmware "0300" or later (compared as text) and is never
    // offered on a trunked radio; the microphone switch needs the hardware that has two
    // microphones (bit value 4 of the minor byte); some commands are for the factory.
    static bool holds(CommandCondition condition, const CatalogueConditions& conditions);
    // The commands the console offers, in slot order: a row whose condition does not
    // hold takes no slot.
    static QList<const TestCommand*> offered(const CatalogueConditions& conditions);

    // The accepted bounds of a numeric parameter kind; {0,0} for None and SynthFrequency.
    static ParamRange range(ParamKind kind);
    // The parameter prompt of a kind, translated; empty for None.
    static QString promptCaption(ParamKind kind);
    // Its units caption: the range as it stands ("(0 - 255)"), or the synthesizer format.
    static QString unitsCaption(ParamKind kind);
    // The message of a parameter outside its kind's bounds, translated and filled.
    static QString rangeMessage(ParamKind kind);

    enum class ParamCheck { Accepted, OutOfRange, NotANumber };
    // An empty parameter and free text pass; a number must lie within the kind's bounds
    // (both inclusive).  A fraction within them passes: the radio judges it.
    static ParamCheck checkParameter(ParamKind kind, const QString& text);

    // The line as it is sent: "63", "*5", "113 50".
    static QString buildLine(const TestCommand& command, const QString& parameter);
    // The catalogue's row of a named command.
    static const TestCommand& command(TestCmd name);
    // The line of a named command with its parameter: line(TestCmd::SetGateBias, 50) is
    // "111 50".
    static QString line(TestCmd name, const QString& parameter = QString());
    static QString line(TestCmd name, int value);
    // The synthesizer loaded with its transmit and receive dividers (in 6.25 kHz steps),
    // both prescalers on and the transmitter's modulation off.
    static QString synthesizerLine(const QString& transmitSteps, const QString& receiveSteps);
    // The console's reading of a reply collected up to and including the "-" prompt:
    // error codes with their meaning, "- OK" for the prompt alone, else the reply text.
    static QString decodeReply(const QString& reply);
};
