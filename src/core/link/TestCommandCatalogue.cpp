/*
 * Holds one fixed table of the radio's test commands and derives from it everything the console
 * and the procedures need. It decides which rows a given radio and mode allow, how each parameter
 * kind is prompted and bounded, the exact text of a line to send, and how the console reads a
 * reply. all() builds the table once, and find, offered and command return pointers into it that
 * stay valid for the program's life. Parameter kinds reach their prompt, units, bounds and message
 * through range() and a private kind-to-text table, and buildLine joins a row's number to its
 * parameter according to the row's kind.
 */
#include "TestCommandCatalogue.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"

#include <iterator>

namespace {
using K = ParamKind;
using C = CommandCondition;
} // namespace

// The list is a function-local static, built on the first call and never changed afterwards. Its
// order is the console's slot order, not numeric order: for example "135" sits between "34" and
// "35". offered() keeps that order.
const QList<TestCommand>& TestCommandCatalogue::all()
{
    // QT_TRANSLATE_NOOP only marks the English texts for translation under the "KOV" context; they
    // stay untranslated here and are translated where shown. A fifth initialiser fills danger, and
    // every other row keeps nullptr.
    static const QList<TestCommand> commands = {
        {"*", QT_TRANSLATE_NOOP("KOV", "Channel select"), K::Channel, C::Always},
        {"10", QT_TRANSLATE_NOOP("KOV", "Set modem to send zeros"), K::None, C::Always},
        {"11", QT_TRANSLATE_NOOP("KOV", "Set modem to send ones"), K::None, C::Always},
        {"12", QT_TRANSLATE_NOOP("KOV", "Set modem to send preamble"), K::None, C::Always},
        {"13", QT_TRANSLATE_NOOP("KOV", "Disable modem signalling"), K::None, C::Always},
        {"14", QT_TRANSLATE_NOOP("KOV", "Read modem receive string (continuous)"), K::None,
         C::Always},
        {"15", QT_TRANSLATE_NOOP("KOV", "Disable all signalling"), K::None, C::Always},
        {"16", QT_TRANSLATE_NOOP("KOV", "Enable sub-audible signalling"), K::None, C::Always},
        {"17", QT_TRANSLATE_NOOP("KOV", "Read sub-audible signalling decode status"), K::None,
         C::Always},
        {"20", QT_TRANSLATE_NOOP("KOV", "Force receiver audio muted"), K::None, C::Always},
        {"21", QT_TRANSLATE_NOOP("KOV", "Force receiver audio unmuted"), K::None, C::Always},
        {"22", QT_TRANSLATE_NOOP("KOV", "Mute DSP input"), K::None, C::Always},
        {"23", QT_TRANSLATE_NOOP("KOV", "Unmute DSP input"), K::None, C::Always},
        {"24", QT_TRANSLATE_NOOP("KOV", "Let squelch control receiver audio"), K::None, C::Always},
        {"25", QT_TRANSLATE_NOOP("KOV", "Read RX_BUSY status"), K::None, C::Always},
        {"26", QT_TRANSLATE_NOOP("KOV", "Relax Rx mute control"), K::None, C::Always},
        {"30", QT_TRANSLATE_NOOP("KOV", "Inhibit PA (transmit mode)"), K::None, C::Always},
        {"31", QT_TRANSLATE_NOOP("KOV", "Enable PA (transmit mode)"), K::None, C::Always},
        {"32", QT_TRANSLATE_NOOP("KOV", "Set radio to receive"), K::None, C::Always},
        {"33", QT_TRANSLATE_NOOP("KOV", "Set radio to transmit"), K::None, C::Always},
        {"34", QT_TRANSLATE_NOOP("KOV", "Set transmit to low power"), K::None, C::Always},
        {"135", QT_TRANSLATE_NOOP("KOV", "Set transmit to mid power"), K::None, C::Always},
        {"35", QT_TRANSLATE_NOOP("KOV", "Set transmit to high power"), K::None, C::Always},
        {"36", QT_TRANSLATE_NOOP("KOV", "Set transmit to max power"), K::None, C::Always},
        {"137", QT_TRANSLATE_NOOP("KOV", "Set transmit to no power"), K::None, C::Always},
        {"42", QT_TRANSLATE_NOOP("KOV", "Activate economy mode"), K::None, C::Always},
        {"43", QT_TRANSLATE_NOOP("KOV", "Deactivate economy mode"), K::None, C::Always},
        {"46", QT_TRANSLATE_NOOP("KOV", "Read battery level"), K::None, C::Always},
        {"47", QT_TRANSLATE_NOOP("KOV", "Read temperature level"), K::None, C::Always},
        {"50", QT_TRANSLATE_NOOP("KOV", "Set keypad test on"), K::None, C::Always},
        {"51", QT_TRANSLATE_NOOP("KOV", "Set keypad test off"), K::None, C::Always},
        {"52", QT_TRANSLATE_NOOP("KOV", "Set display test on"), K::DisplayTest, C::Always},
        {"53", QT_TRANSLATE_NOOP("KOV", "Set display test off"), K::None, C::Always},
        {"63", QT_TRANSLATE_NOOP("KOV", "Read averaged RSSI level"), K::None, C::Always},
        {"64", QT_TRANSLATE_NOOP("KOV", "Read L1 threshold"), K::None, C::Always},
        {"65", QT_TRANSLATE_NOOP("KOV", "Read L2 threshold"), K::None, C::Always},
        {"70", QT_TRANSLATE_NOOP("KOV", "Select normal micro clock"), K::None, C::Always},
        {"71", QT_TRANSLATE_NOOP("KOV", "Select birdie micro clock"), K::None, C::Always},
        {"72", QT_TRANSLATE_NOOP("KOV", "Read synth lock status"), K::None, C::Always},
        {"74", QT_TRANSLATE_NOOP("KOV", "Disable internal speaker"), K::None, C::Always},
        {"75", QT_TRANSLATE_NOOP("KOV", "Enable internal speaker"), K::None, C::Always},
        {"79", QT_TRANSLATE_NOOP("KOV", "Stop MCU clock (!)"), K::None, C::Always,
         QT_TRANSLATE_NOOP("KOV", "This command stops the radio's processor clock: the radio no "
                                  "longer answers and must be switched off and on again.")},
        {"84", QT_TRANSLATE_NOOP("KOV", "Select wide band"), K::None, C::Always},
        {"85", QT_TRANSLATE_NOOP("KOV", "Select medium band"), K::None, C::Always},
        {"86", QT_TRANSLATE_NOOP("KOV", "Select narrow band"), K::None, C::Always},
        {"88", QT_TRANSLATE_NOOP("KOV", "Select city squelch"), K::None, C::Always},
        {"89", QT_TRANSLATE_NOOP("KOV", "Select country squelch"), K::None, C::Always},
        {"131", QT_TRANSLATE_NOOP("KOV", "Read radio serial number"), K::None, C::Always},
        {"132", QT_TRANSLATE_NOOP("KOV", "Read DSP firmware version number"), K::None, C::Always},
        {"96", QT_TRANSLATE_NOOP("KOV", "Read radio firmware version number"), K::None, C::Always},
        {"130", QT_TRANSLATE_NOOP("KOV", "Read radio type"), K::None, C::Always},
        {"133", QT_TRANSLATE_NOOP("KOV", "Read radio hardware version number"), K::None, C::Always},
        {"160", QT_TRANSLATE_NOOP("KOV", "Read radio database version number"), K::None, C::Always},
        {"161", QT_TRANSLATE_NOOP("KOV", "Read calibration database version number"), K::None,
         C::Always},
        {"101", QT_TRANSLATE_NOOP("KOV", "Load absolute synth frequency"), K::SynthFrequency,
         C::Always},
        {"102", QT_TRANSLATE_NOOP("KOV", "Load synth reference frequency"), K::ReferenceDivider,
         C::Always},
        {"110", QT_TRANSLATE_NOOP("KOV", "Set volume pot"), K::ByteValue, C::Always},
        {"111", QT_TRANSLATE_NOOP("KOV", "Set transistor gate bias"), K::ByteValue, C::Always},
        {"112", QT_TRANSLATE_NOOP("KOV", "Set TCXO mod"), K::ByteValue, C::Always},
        {"113", QT_TRANSLATE_NOOP("KOV", "Set VCO mod"), K::ByteValue, C::Always},
        {"114", QT_TRANSLATE_NOOP("KOV", "Set Tx power level"), K::ByteValue, C::Always},
        {"115", QT_TRANSLATE_NOOP("KOV", "Set TCXO coarse freq"), K::ByteValue, C::Always},
        {"116", QT_TRANSLATE_NOOP("KOV", "Set TCXO fine freq"), K::ByteValue, C::Always},
        {"117", QT_TRANSLATE_NOOP("KOV", "Set Rx front tuning"), K::ByteValue, C::Always},
        {"118", QT_TRANSLATE_NOOP("KOV", "Set squelch threshold"), K::ByteValue, C::Always},
        {"119", QT_TRANSLATE_NOOP("KOV", "Set G-Star modulation"), K::WordValue, C::GStar},
        {"120", QT_TRANSLATE_NOOP("KOV", "Set CTCSS modulation"), K::WordValue, C::Always},
        {"121", QT_TRANSLATE_NOOP("KOV", "Set DCS modulation"), K::WordValue, C::Always},
        {"122", QT_TRANSLATE_NOOP("KOV", "Set FFSK modulation"), K::WordValue, C::Always},
        {"123", QT_TRANSLATE_NOOP("KOV", "Set SELCALL modulation"), K::WordValue, C::Always},
        {"124", QT_TRANSLATE_NOOP("KOV", "Set DTMF modulation"), K::WordValue, C::Always},
        {"125", QT_TRANSLATE_NOOP("KOV", "Set voice modulation"), K::WordValue, C::Always},
        {"126", QT_TRANSLATE_NOOP("KOV", "Force DCS signalling (023 tone)"), K::None, C::Always},
        {"127", QT_TRANSLATE_NOOP("KOV", "Force CTCSS signalling (67.0 Hz)"), K::None, C::Always},
        {"128", QT_TRANSLATE_NOOP("KOV", "Force SELCALL signalling (2000 Hz for 2 seconds)"),
         K::None, C::Always},
        {"129", QT_TRANSLATE_NOOP("KOV", "Force DTMF signalling (tone A)"), K::DtmfForce,
         C::Always},
        {"136", QT_TRANSLATE_NOOP("KOV", "Read calibrated volume setting"), K::None, C::Always},
        {"138", QT_TRANSLATE_NOOP("KOV", "Select bottom mic"), K::None, C::Microphones},
        {"139", QT_TRANSLATE_NOOP("KOV", "Select top mic"), K::None, C::Microphones},
        {"140", QT_TRANSLATE_NOOP("KOV", "Disables both mics"), K::None, C::Microphones},
        {"141", QT_TRANSLATE_NOOP("KOV", "Enable both mics"), K::None, C::Microphones},
        {"103", QT_TRANSLATE_NOOP("KOV", "Load synth prescaler"), K::Prescaler, C::Always},
        {"150", QT_TRANSLATE_NOOP("KOV", "Set G-Star modem to send zeros"), K::None, C::GStar},
        {"151", QT_TRANSLATE_NOOP("KOV", "Set G-Star modem to send ones"), K::None, C::GStar},
        {"152", QT_TRANSLATE_NOOP("KOV", "Set G-Star modem to send preamble"), K::None, C::GStar},
        {"153", QT_TRANSLATE_NOOP("KOV", "Send G-Star message"), K::None, C::GStar},
        {"170", QT_TRANSLATE_NOOP("KOV", "Set low level expansion on"), K::None, C::Always},
        {"171", QT_TRANSLATE_NOOP("KOV", "Set low level expansion off"), K::None, C::Always},
        {"172", QT_TRANSLATE_NOOP("KOV", "Set low level expansion threshold"), K::WordValue,
         C::Always},
        {"204", QT_TRANSLATE_NOOP("KOV", "Read error log"), K::None, C::Always},
        {"203", QT_TRANSLATE_NOOP("KOV", "Clear last error"), K::None, C::FactoryMode,
         QT_TRANSLATE_NOOP("KOV", "This command erases the last error recorded in the radio's "
                                  "error log; it cannot be read afterwards.")},
    };
    return commands;
}

// Linear search by exact text, so "096" does not find "96". The first matching row wins, and an
// unknown number gives nullptr. The pointer refers into all()'s static list.
const TestCommand* TestCommandCatalogue::find(const QString& number)
{
    for (const auto& c : all())
        if (number == QLatin1String(c.number))
            return &c;
    return nullptr;
}

bool TestCommandCatalogue::holds(CommandCondition condition, const CatalogueConditions& conditions)
{
    switch (condition) {
    // Example: firmware "0299" with tier 1 fails, "0300" with tier 1 holds, and any firmware with
    // tier 2 fails.
    case C::GStar:
        // Firmware versions are four digits, so the text comparison orders them.
        return conditions.firmwareVersion >= QLatin1String("0300") && conditions.tier != 2;
    // Only the bit of value 4 counts: hardwareMinor 5 (binary 101) holds, while 3 (binary 011)
    // does not.
    case C::Microphones:
        return (conditions.hardwareMinor & 4) != 0;
    case C::FactoryMode:
        return conditions.factoryMode;
    case C::Always:
        break;
    }
    // Reached by Always and by any value outside the four named conditions.
    return true;
}

// Rows are taken in all()'s order. Once SlotCount (101) rows have been taken, later rows that hold
// are left out, so which rows are dropped depends on how many earlier rows the conditions let
// through.
QList<const TestCommand*> TestCommandCatalogue::offered(const CatalogueConditions& conditions)
{
    QList<const TestCommand*> commands;
    for (const TestCommand& c : all())
        if (holds(c.condition, conditions) && commands.size() < SlotCount)
            commands << &c;
    return commands;
}

namespace {
// Pairs a parameter kind with its prompt and its out-of-range message, both untranslated keys;
// message is nullptr where the kind has no bounds to state.
struct KindText {
    ParamKind kind;
    const char* prompt;
    const char* message;
};
// None has no row, so kindText returns nullptr for it and its prompt and message come back empty.
const KindText KindTexts[] = {
    {K::SynthFrequency, QT_TRANSLATE_NOOP("KOV", "Synth Frequency"), nullptr},
    {K::Channel, QT_TRANSLATE_NOOP("KOV", "Channel"),
     QT_TRANSLATE_NOOP("KOV", "A valid channel is between %0:s and %1:s.")},
    {K::Prescaler, QT_TRANSLATE_NOOP("KOV", "Prescaler"),
     QT_TRANSLATE_NOOP("KOV", "A valid prescaler is between %0:s and %1:s.")},
    {K::DisplayTest, QT_TRANSLATE_NOOP("KOV", "Display test"),
     QT_TRANSLATE_NOOP("KOV", "A valid display test value is between %0:s and %1:s.")},
    {K::ReferenceDivider, QT_TRANSLATE_NOOP("KOV", "Synth reference divider"),
     QT_TRANSLATE_NOOP("KOV", "A valid value is between %0:s and %1:s.")},
    {K::ByteValue, QT_TRANSLATE_NOOP("KOV", "Set value"),
     QT_TRANSLATE_NOOP("KOV", "A valid value is between %0:s and %1:s.")},
    {K::WordValue, QT_TRANSLATE_NOOP("KOV", "Set value"),
     QT_TRANSLATE_NOOP("KOV", "A valid value is between %0:s and %1:s.")},
    {K::DtmfForce, QT_TRANSLATE_NOOP("KOV", "Force DTMF"),
     QT_TRANSLATE_NOOP("KOV", "A valid value is between %0:s and %1:s.")},
};

// Linear lookup in which the first row of a kind wins; a kind without a row gives nullptr.
const KindText* kindText(ParamKind kind)
{
    for (const KindText& t : KindTexts)
        if (t.kind == kind)
            return &t;
    return nullptr;
}
} // namespace

// These bounds are inclusive in checkParameter and also feed unitsCaption and rangeMessage, so
// changing one here changes the check, the caption and the message together.
ParamRange TestCommandCatalogue::range(ParamKind kind)
{
    switch (kind) {
    case K::Channel:
        return {1, 510};
    case K::Prescaler:
        return {0, 1};
    case K::DisplayTest:
        return {0, 3};
    case K::ReferenceDivider:
        return {8, 16383};
    case K::ByteValue:
        return {0, 255};
    case K::WordValue:
        return {0, 32767};
    case K::DtmfForce:
        return {0, 1};
    // None and SynthFrequency land here. checkParameter passes both before any bounds are read, so
    // {0,0} never limits a synthesizer line.
    default:
        return {0, 0};
    }
}

// KOV::NLSFmt translates the stored key at call time; a kind without a row (None) gives an empty
// caption.
QString TestCommandCatalogue::promptCaption(ParamKind kind)
{
    const KindText* t = kindText(kind);
    return t ? KOV::NLSFmt(t->prompt) : QString();
}

// SynthFrequency shows the line's format rather than bounds, and every other numbered kind shows
// its range; ByteValue, for example, gives "(0 - 255)".
QString TestCommandCatalogue::unitsCaption(ParamKind kind)
{
    if (kind == K::None)
        return QString();
    // The procedures load the synthesizer the same way: transmit value, 1, receive value,
    // 1, 0.
    if (kind == K::SynthFrequency)
        return KOV::NLSFmt("Format") + QStringLiteral(" 'ttttt T rrrrr R F'");
    const ParamRange r = range(kind);
    return QStringLiteral("(%1 - %2)").arg(r.minimum).arg(r.maximum);
}

// Only kinds with a message get one, so SynthFrequency and None give an empty string. The bounds
// fill %0:s and %1:s as plain decimal text; Channel, for example, gives "A valid channel is
// between 1 and 510." in English.
QString TestCommandCatalogue::rangeMessage(ParamKind kind)
{
    const KindText* t = kindText(kind);
    if (!t || !t->message)
        return QString();
    const ParamRange r = range(kind);
    return KOV::NLSFmt(t->message, {QString::number(r.minimum), QString::number(r.maximum)});
}

TestCommandCatalogue::ParamCheck TestCommandCatalogue::checkParameter(ParamKind kind,
                                                                      const QString& text)
{
    // Empty text lets a command go without a parameter, and None and SynthFrequency are never
    // range-checked.
    if (text.isEmpty() || kind == K::None || kind == K::SynthFrequency)
        return ParamCheck::Accepted;
    // Text that parseUserNumber cannot read as a number is reported as NotANumber before any
    // bounds are looked at.
    const auto value = parseUserNumber(text);
    if (!value)
        return ParamCheck::NotANumber;
    const ParamRange r = range(kind);
    // Example: Channel "600" lies above 510 and gives OutOfRange, while DisplayTest "3" equals its
    // maximum and is accepted.
    return *value < r.minimum || *value > r.maximum ? ParamCheck::OutOfRange : ParamCheck::Accepted;
}

// The parameter is used as given; it is neither checked nor trimmed here.
QString TestCommandCatalogue::buildLine(const TestCommand& command, const QString& parameter)
{
    const QString number = QLatin1String(command.number);
    // None drops any parameter passed. Channel joins without a blank, so "*" and "5" make "*5".
    // Every other kind puts one blank between, so "113" and "50" make "113 50".
    switch (command.kind) {
    case K::None:
        return number;
    case K::Channel:
        return number + parameter;
    default:
        return number + QLatin1Char(' ') + parameter;
    }
}

// Maps a TestCmd to its row by position: numbers[i] is the command number of the enumerator with
// value i, so the enum and this array must stay in the same order.
const TestCommand& TestCommandCatalogue::command(TestCmd name)
{
    // Example: ReadRssi is enumerator 12 and numbers[12] is "63".
    static const char* const numbers[] = {
        "15",  "20",  "21",  "22",  "23",  "25",  "31", "32",  "33",  "46",  "51",
        "53",  "63",  "74",  "84",  "85",  "86",  "89", "101", "110", "111", "112",
        "113", "114", "115", "116", "117", "118", "96", "130", "131", "133", "161"};
    // Catches, at compile time, an enumerator added or removed without its number. A number placed
    // in the wrong position is not caught.
    static_assert(std::size(numbers) == std::size_t(TestCmd::Count));
    // Resolved once, on the first call, through find. The pointers stay valid because all()'s list
    // is static and never modified.
    static const QList<const TestCommand*> rows = [] {
        QList<const TestCommand*> out;
        for (const char* n : numbers)
            out << find(QLatin1String(n));
        return out;
    }();
    // A number missing from the catalogue leaves a null row, and debug builds stop here before the
    // dereference.
    Q_ASSERT(rows.value(int(name)));
    return *rows.value(int(name));
}

// Both overloads go through command() and buildLine, so a named command is sent exactly as the
// console would send that row.
QString TestCommandCatalogue::line(TestCmd name, const QString& parameter)
{
    return buildLine(command(name), parameter);
}

// The value is written with QString::number, in plain decimal whatever the user's number format.
QString TestCommandCatalogue::line(TestCmd name, int value)
{
    return buildLine(command(name), QString::number(value));
}

// Example: steps "24000" and "25600" give "101 24000 1 25600 1 0"; the two 1s and the final 0 are
// fixed here.
QString TestCommandCatalogue::synthesizerLine(const QString& transmitSteps,
                                              const QString& receiveSteps)
{
    return line(TestCmd::LoadSynthesizer,
                transmitSteps + QStringLiteral(" 1 ") + receiveSteps + QStringLiteral(" 1 0"));
}

// Three cases are tried in order. A brace anywhere marks an error code, a reply of only the prompt
// means success, and anything else is a reading with its last character dropped.
QString TestCommandCatalogue::decodeReply(const QString& reply)
{
    // Each row pairs a code exactly as the radio sends it with its English meaning. Codes are
    // matched as prefixes of the reply from its first brace.
    static const char* const codes[][2] = {
        {"{C01}", QT_TRANSLATE_NOOP("KOV", "Invalid command code")},
        {"{C02}", QT_TRANSLATE_NOOP("KOV", "Invalid command parameter")},
        {"{C03}", QT_TRANSLATE_NOOP("KOV", "Command not accepted")},
        {"{X04}", QT_TRANSLATE_NOOP("KOV", "Front panel test failed")},
        {"{X05}", QT_TRANSLATE_NOOP("KOV", "MCU internal configuration incorrect")},
        {"{X06}", QT_TRANSLATE_NOOP("KOV", "MCU internal configuration programmed")},
        {"{X07}", QT_TRANSLATE_NOOP("KOV", "MCU internal operating mode error")},
        {"{X08}", QT_TRANSLATE_NOOP("KOV", "Test link error")},
        {"{X31}", QT_TRANSLATE_NOOP("KOV", "ESN checksum error")},
        {"{X32}", QT_TRANSLATE_NOOP("KOV", "Database checksum error")},
        {"{X35}", QT_TRANSLATE_NOOP("KOV", "Temperature > T1 threshold")},
        {"{X36}", QT_TRANSLATE_NOOP("KOV", "Temperature > T2 threshold")},
        {"{X37}", QT_TRANSLATE_NOOP("KOV", "Battery low")},
        {"{X38}", QT_TRANSLATE_NOOP("KOV", "Battery flat")},
        {"{Break}", QT_TRANSLATE_NOOP("KOV", "The comms link has been broken")},
    };
    // Text before the first brace is ignored, so "xx{C02}" decodes as code C02.
    const qsizetype brace = reply.indexOf(QLatin1Char('{'));
    if (brace >= 0) {
        // Example: "{C02}\r\n-" starts with "{C02}" and becomes "{C02} " followed by the
        // translated "Invalid command parameter".
        const QString tail = reply.mid(brace);
        for (const auto& row : codes)
            if (tail.startsWith(QLatin1String(row[0])))
                return QLatin1String(row[0]) + QLatin1Char(' ') + KOV::NLSFmt(row[1]);
        // An unknown code such as "{X99}" is shown as the whole raw reply.
        return reply;
    }
    // Only a reply that is exactly "-" counts as the prompt alone.
    if (reply == QLatin1String("-"))
        return QStringLiteral("- OK");
    // Drops the final character, the trailing "-" prompt, so "0300-" gives "0300".
    return reply.left(reply.size() - 1);
}
