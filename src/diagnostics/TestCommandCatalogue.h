#pragma once
// The radio's test commands: number as sent, description, kind of parameter and the
// condition under which the diagnostics console offers it.  Also the console's decoding
// of a reply.  The simulated radio answers exactly these commands.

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
};

struct ParamRange {
    int minimum;
    int maximum;
};

class TestCommandCatalogue {
public:
    // Every command in the console's order, whatever its condition.
    static const QList<TestCommand>& all();
    static const TestCommand* find(const QString& number);
    // The accepted bounds of a numeric parameter kind; {0,0} for None and SynthFrequency.
    static ParamRange range(ParamKind kind);
    // The line as it is sent: "63", "*5", "113 50".
    static QString buildLine(const TestCommand& command, const QString& parameter);
    // The console's reading of a reply collected up to and including the "-" prompt:
    // error codes with their meaning, "- OK" for the prompt alone, else the reply text.
    static QString decodeReply(const QString& reply);
};
