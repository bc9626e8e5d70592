/*
 * Holds the fixed table of radio test commands the diagnostics console offers, and the helpers
 * that use it. buildLine turns a chosen command and its typed parameter into the line that is
 * sent, and decodeReply turns the radio's reply into text for the console. all() builds the table
 * once and every lookup reads it. find returns a pointer into that table, and range gives the
 * bounds each parameter kind accepts. The only state kept is the two function-local tables.
 */
#include "TestCommandCatalogue.h"

#include "app/Nls.h"

namespace {
using K = ParamKind;
using C = CommandCondition;
} // namespace

// Returns the same list on every call, built on the first. The descriptions are English keys, so
// each is translated where it is shown and the list needs no rebuild when the language changes.
const QList<TestCommand>& TestCommandCatalogue::all()
{
    // The order is the console's, not numeric: 135 sits between 34 and 35 and 137 after 36, so the
    // power commands run low, mid, high, max, no. The commands for G-Star, microphones and factory
    // mode stay in the list, because all() does no filtering by condition. Numbers must stay
    // unique, because find returns the first match.
    static const QList<TestCommand> commands = {
        {"*", NLS_NOOP("Channel select"), K::Channel, C::Always},
        {"10", NLS_NOOP("Set modem to send zeros"), K::None, C::Always},
        {"11", NLS_NOOP("Set modem to send ones"), K::None, C::Always},
        {"12", NLS_NOOP("Set modem to send preamble"), K::None, C::Always},
        {"13", NLS_NOOP("Disable modem signalling"), K::None, C::Always},
        {"14", NLS_NOOP("Read modem receive string (continuous)"), K::None, C::Always},
        {"15", NLS_NOOP("Disable all signalling"), K::None, C::Always},
        {"16", NLS_NOOP("Enable sub-audible signalling"), K::None, C::Always},
        {"17", NLS_NOOP("Read sub-audible signalling decode status"), K::None, C::Always},
        {"20", NLS_NOOP("Force receiver audio muted"), K::None, C::Always},
        {"21", NLS_NOOP("Force receiver audio unmuted"), K::None, C::Always},
        {"22", NLS_NOOP("Mute DSP input"), K::None, C::Always},
        {"23", NLS_NOOP("Unmute DSP input"), K::None, C::Always},
        {"24", NLS_NOOP("Let squelch control receiver audio"), K::None, C::Always},
        {"25", NLS_NOOP("Read RX_BUSY status"), K::None, C::Always},
        {"26", NLS_NOOP("Relax Rx mute control"), K::None, C::Always},
        {"30", NLS_NOOP("Inhibit PA (transmit mode)"), K::None, C::Always},
        {"31", NLS_NOOP("Enable PA (transmit mode)"), K::None, C::Always},
        {"32", NLS_NOOP("Set radio to receive"), K::None, C::Always},
        {"33", NLS_NOOP("Set radio to transmit"), K::None, C::Always},
        {"34", NLS_NOOP("Set transmit to low power"), K::None, C::Always},
        {"135", NLS_NOOP("Set transmit to mid power"), K::None, C::Always},
        {"35", NLS_NOOP("Set transmit to high power"), K::None, C::Always},
        {"36", NLS_NOOP("Set transmit to max power"), K::None, C::Always},
        {"137", NLS_NOOP("Set transmit to no power"), K::None, C::Always},
        {"42", NLS_NOOP("Activate economy mode"), K::None, C::Always},
        {"43", NLS_NOOP("Deactivate economy mode"), K::None, C::Always},
        {"46", NLS_NOOP("Read battery level"), K::None, C::Always},
        {"47", NLS_NOOP("Read temperature level"), K::None, C::Always},
        {"50", NLS_NOOP("Set keypad test on"), K::None, C::Always},
        {"51", NLS_NOOP("Set keypad test off"), K::None, C::Always},
        {"52", NLS_NOOP("Set display test on"), K::DisplayTest, C::Always},
        {"53", NLS_NOOP("Set display test off"), K::None, C::Always},
        {"63", NLS_NOOP("Read averaged RSSI level"), K::None, C::Always},
        {"64", NLS_NOOP("Read L1 threshold"), K::None, C::Always},
        {"65", NLS_NOOP("Read L2 threshold"), K::None, C::Always},
        {"70", NLS_NOOP("Select normal micro clock"), K::None, C::Always},
        {"71", NLS_NOOP("Select birdie micro clock"), K::None, C::Always},
        {"72", NLS_NOOP("Read synth lock status"), K::None, C::Always},
        {"74", NLS_NOOP("Disable internal speaker"), K::None, C::Always},
        {"75", NLS_NOOP("Enable internal speaker"), K::None, C::Always},
        {"79", NLS_NOOP("Stop MCU clock (!)"), K::None, C::Always},
        {"84", NLS_NOOP("Select wide band"), K::None, C::Always},
        {"85", NLS_NOOP("Select medium band"), K::None, C::Always},
        {"86", NLS_NOOP("Select narrow band"), K::None, C::Always},
        {"88", NLS_NOOP("Select city squelch"), K::None, C::Always},
        {"89", NLS_NOOP("Select country squelch"), K::None, C::Always},
        {"131", NLS_NOOP("Read radio serial number"), K::None, C::Always},
        {"132", NLS_NOOP("Read DSP firmware version number"), K::None, C::Always},
        {"96", NLS_NOOP("Read radio firmware version number"), K::None, C::Always},
        {"130", NLS_NOOP("Read radio type"), K::None, C::Always},
        {"133", NLS_NOOP("Read radio hardware version number"), K::None, C::Always},
        {"160", NLS_NOOP("Read radio database version number"), K::None, C::Always},
        {"161", NLS_NOOP("Read calibration database version number"), K::None, C::Always},
        {"101", NLS_NOOP("Load absolute synth frequency"), K::SynthFrequency, C::Always},
        {"102", NLS_NOOP("Load synth reference frequency"), K::ReferenceDivider, C::Always},
        {"110", NLS_NOOP("Set volume pot"), K::ByteValue, C::Always},
        {"111", NLS_NOOP("Set transistor gate bias"), K::ByteValue, C::Always},
        {"112", NLS_NOOP("Set TCXO mod"), K::ByteValue, C::Always},
        {"113", NLS_NOOP("Set VCO mod"), K::ByteValue, C::Always},
        {"114", NLS_NOOP("Set Tx power level"), K::ByteValue, C::Always},
        {"115", NLS_NOOP("Set TCXO coarse freq"), K::ByteValue, C::Always},
        {"116", NLS_NOOP("Set TCXO fine freq"), K::ByteValue, C::Always},
        {"117", NLS_NOOP("Set Rx front tuning"), K::ByteValue, C::Always},
        {"118", NLS_NOOP("Set squelch threshold"), K::ByteValue, C::Always},
        {"119", NLS_NOOP("Set G-Star modulation"), K::WordValue, C::GStar},
        {"120", NLS_NOOP("Set CTCSS modulation"), K::WordValue, C::Always},
        {"121", NLS_NOOP("Set DCS modulation"), K::WordValue, C::Always},
        {"122", NLS_NOOP("Set FFSK modulation"), K::WordValue, C::Always},
        {"123", NLS_NOOP("Set SELCALL modulation"), K::WordValue, C::Always},
        {"124", NLS_NOOP("Set DTMF modulation"), K::WordValue, C::Always},
        {"125", NLS_NOOP("Set voice modulation"), K::WordValue, C::Always},
        {"126", NLS_NOOP("Force DCS signalling (023 tone)"), K::None, C::Always},
        {"127", NLS_NOOP("Force CTCSS signalling (67.0 Hz)"), K::None, C::Always},
        {"128", NLS_NOOP("Force SELCALL signalling (2000 Hz for 2 seconds)"), K::None, C::Always},
        {"129", NLS_NOOP("Force DTMF signalling (tone A)"), K::DtmfForce, C::Always},
        {"136", NLS_NOOP("Read calibrated volume setting"), K::None, C::Always},
        {"138", NLS_NOOP("Select bottom mic"), K::None, C::Microphones},
        {"139", NLS_NOOP("Select top mic"), K::None, C::Microphones},
        {"140", NLS_NOOP("Disables both mics"), K::None, C::Microphones},
        {"141", NLS_NOOP("Enable both mics"), K::None, C::Microphones},
        {"103", NLS_NOOP("Load synth prescaler"), K::Prescaler, C::Always},
        {"150", NLS_NOOP("Set G-Star modem to send zeros"), K::None, C::GStar},
        {"151", NLS_NOOP("Set G-Star modem to send ones"), K::None, C::GStar},
        {"152", NLS_NOOP("Set G-Star modem to send preamble"), K::None, C::GStar},
        {"153", NLS_NOOP("Send G-Star message"), K::None, C::GStar},
        {"170", NLS_NOOP("Set low level expansion on"), K::None, C::Always},
        {"171", NLS_NOOP("Set low level expansion off"), K::None, C::Always},
        {"172", NLS_NOOP("Set low level expansion threshold"), K::WordValue, C::Always},
        {"204", NLS_NOOP("Read error log"), K::None, C::Always},
        {"203", NLS_NOOP("Clear last error"), K::None, C::FactoryMode},
    };
    return commands;
}

// A linear search comparing the whole text exactly, so "063" or " 63" is not found and gives
// nullptr. The pointer refers into the static list from all() and stays valid for the rest of the
// program.
const TestCommand* TestCommandCatalogue::find(const QString& number)
{
    for (const auto& c : all())
        if (number == QLatin1String(c.number))
            return &c;
    return nullptr;
}

// Bounds are inclusive: a Channel runs 1 to 510 and a ReferenceDivider 8 to 16383. None and
// SynthFrequency fall to the default {0,0}, since SynthFrequency's parameter is free text, and any
// kind added to the enum without a case here also gets {0,0}.
ParamRange TestCommandCatalogue::range(ParamKind kind)
{
    switch (kind) {
    case K::Channel: return {1, 510};
    case K::Prescaler: return {0, 1};
    case K::DisplayTest: return {0, 3};
    case K::ReferenceDivider: return {8, 16383};
    case K::ByteValue: return {0, 255};
    case K::WordValue: return {0, 32767};
    case K::DtmfForce: return {0, 1};
    default: return {0, 0};
    }
}

// The parameter is not checked against range(); the caller must do that. A None command ignores
// the parameter. A Channel parameter follows with no blank, so "*" and "5" give "*5". Every other
// kind, SynthFrequency's free text included, follows a single blank, so "113" and "50" give "113
// 50".
QString TestCommandCatalogue::buildLine(const TestCommand& command, const QString& parameter)
{
    const QString number = QLatin1String(command.number);
    switch (command.kind) {
    case K::None: return number;
    case K::Channel: return number + parameter;
    default: return number + QLatin1Char(' ') + parameter;
    }
}

QString TestCommandCatalogue::decodeReply(const QString& reply)
{
    // Each row pairs the code as it appears in the reply with its English meaning. Matching is by
    // prefix, in table order.
    static const char* const codes[][2] = {
        {"{C01}", NLS_NOOP("Invalid command code")},
        {"{C02}", NLS_NOOP("Invalid command parameter")},
        {"{C03}", NLS_NOOP("Command not accepted")},
        {"{X04}", NLS_NOOP("Front panel test failed")},
        {"{X05}", NLS_NOOP("MCU internal configuration incorrect")},
        {"{X06}", NLS_NOOP("MCU internal configuration programmed")},
        {"{X07}", NLS_NOOP("MCU internal operating mode error")},
        {"{X08}", NLS_NOOP("Test link error")},
        {"{X31}", NLS_NOOP("ESN checksum error")},
        {"{X32}", NLS_NOOP("Database checksum error")},
        {"{X35}", NLS_NOOP("Temperature > T1 threshold")},
        {"{X36}", NLS_NOOP("Temperature > T2 threshold")},
        {"{X37}", NLS_NOOP("Battery low")},
        {"{X38}", NLS_NOOP("Battery flat")},
        {"{Break}", NLS_NOOP("The comms link has been broken")},
    };
    // Only the first brace is looked at. For the reply "123{X37}-", the tail "{X37}-" starts with
    // "{X37}", so the result is "{X37} Battery low" in the current language.
    const qsizetype brace = reply.indexOf(QLatin1Char('{'));
    if (brace >= 0) {
        const QString tail = reply.mid(brace);
        for (const auto& row : codes)
            if (tail.startsWith(QLatin1String(row[0])))
                return QLatin1String(row[0]) + QLatin1Char(' ') + KOV::NLSFmt(row[1]);
        // A brace followed by an unknown code returns the reply untouched, prompt included.
        return reply;
    }
    // The prompt alone means the command was accepted with nothing more to report.
    if (reply == QLatin1String("-"))
        return QStringLiteral("- OK");
    // Otherwise the last character, the "-" prompt the reply was collected up to, is dropped:
    // "1234-" becomes "1234". An empty reply gives left(-1), which Qt answers with the whole
    // string, still empty.
    return reply.left(reply.size() - 1);
}
