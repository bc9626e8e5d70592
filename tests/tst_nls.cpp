// Translated messages, number formats, input checks and the console's reply decoding.

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "app/Translations.h"
#include "link/TestCommandCatalogue.h"
#include "recordednotices.h"
#include "testsupport.h"

class TestNls : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls cleanup after each test function run. The decimalSymbol and validateRange tests
    // switch the native decimal symbol to a comma, and this restores the dot so later tests read
    // numbers with '.'.
    void cleanup() { setNativeDecimalSymbol(QLatin1Char('.')); }
    void substitution_data();
    void substitution();
    void translatedLookup_data();
    void translatedLookup();
    void messageBoxPadding_data();
    void messageBoxPadding();
    void decimalSymbol_data();
    void decimalSymbol();
    void padString();
    void hexByte_data();
    void hexByte();
    void bandDescription_data();
    void bandDescription();
    void validateRange_data();
    void validateRange();
    void validateCharacters();
    void consoleReply_data();
    void consoleReply();
    void heldMessagesWaitAndComeAsOne();
};

void TestNls::substitution_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    // Placeholders take the form %N:s, where N is a zero-based index into args.
    QTest::newRow("one") << "Communication port %0:s is already in use, please select another port."
                         << QStringList{"3"}
                         << "Communication port 3 is already in use, please select another port.";
    QTest::newRow("two") << "Please enter a value between %0:s and %1:s" << QStringList{"0", "20"}
                         << "Please enter a value between 0 and 20";
    // A placeholder may appear more than once and in any order. With {"a","b"}, "%1:s-%0:s-%1:s"
    // becomes "b-a-b".
    QTest::newRow("repeated and out of order")
        << "%1:s-%0:s-%1:s" << QStringList{"a", "b"} << "b-a-b";
    // A two-digit index is read whole: %10:s takes args[10] ("ten"), not args[1] followed by
    // "0:s". So the result is "ten/1".
    QTest::newRow("eleven arguments")
        << "%10:s/%1:s" << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}
        << "ten/1";
    // Substituted text is not scanned again. The "%1:s" inserted for %0:s stays literal, giving
    // "%1:s x".
    QTest::newRow("argument with a placeholder")
        << "%0:s %1:s" << QStringList{"%1:s", "x"} << "%1:s x";
}

void TestNls::substitution()
{
    QFETCH(QString, text);
    QFETCH(QStringList, args);
    QTEST(KOV::NLSFmt(text, args), "expected");
}

void TestNls::translatedLookup_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("French") << 2;
    QTest::newRow("Spanish") << 3;
    QTest::newRow("Chinese, Simplified") << 4;
}

void TestNls::translatedLookup()
{
    QFETCH(int, language);
    const char* text = "Communication port %0:s is already in use, please select another port.";
    // Translation files are read from the translations folder under the directory named by
    // KOVCAL_DATA_DIR.
    Translations translations(qEnvironmentVariable("KOVCAL_DATA_DIR") +
                              QStringLiteral("/translations"));
    QVERIFY(translations.install(language));
    const QString shown = KOV::NLSFmt(text, {QStringLiteral("3")});
    // The lookup must change the text, so its result cannot equal a plain substitution into the
    // English source. The next check still requires the "3" and no leftover placeholder.
    QVERIFY2(shown != KOV::substitute(QString::fromLatin1(text), {QStringLiteral("3")}),
             qPrintable(shown));
    QVERIFY2(shown.contains(QLatin1Char('3')) && !shown.contains(QLatin1String("%0:s")),
             qPrintable(shown));
    // Reinstalling language 1 restores English. Without it, the chosen language would stay
    // installed for the tests that follow.
    QVERIFY(translations.install(1));
    QCOMPARE(KOV::NLSFmt(text, {QStringLiteral("3")}),
             QStringLiteral("Communication port 3 is already in use, please select another port."));
}

void TestNls::messageBoxPadding_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("shown");
    // Prompts shorter than 45 characters are padded on the right with spaces to 45. A 44-character
    // prompt gains one space, and prompts of 45 or more are left unchanged.
    QTest::newRow("10 characters")
        << "0123456789" << QStringLiteral("0123456789").leftJustified(45, QLatin1Char(' '));
    QTest::newRow("44 characters")
        << QString(44, QLatin1Char('x')) << QString(44, QLatin1Char('x')) + QLatin1Char(' ');
    QTest::newRow("45 characters")
        << QString(45, QLatin1Char('x')) << QString(45, QLatin1Char('x'));
    QTest::newRow("60 characters")
        << QString(60, QLatin1Char('y')) << QString(60, QLatin1Char('y'));
}

void TestNls::messageBoxPadding()
{
    QFETCH(QString, prompt);
    RecordingMessageSink recorder;
    Messages messages(&recorder);
    // The recorder gives the answer No in place of a user, so NLSMsgBox returns without waiting.
    recorder.answerWith(Msg::No);
    QCOMPARE(messages.NLSMsgBox(prompt, Msg::YesNo | Msg::Question), Msg::No);
    QTEST(recorder.messages.first().prompt, "shown");
    QCOMPARE(recorder.messages.first().title, QStringLiteral("KOV Calibration Application"));
}

void TestNls::decimalSymbol_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("native");
    // With a comma as the native symbol, "12.5" becomes "12,5". Whole numbers and the empty string
    // pass through unchanged.
    QTest::newRow("comma") << ","
                           << "12.5"
                           << "12,5";
    QTest::newRow("comma, whole number") << ","
                                         << "125"
                                         << "125";
    QTest::newRow("comma, empty") << ","
                                  << ""
                                  << "";
    // Only the first dot is converted: "1.2.3" becomes "1,2.3".
    QTest::newRow("comma, first dot only") << ","
                                           << "1.2.3"
                                           << "1,2.3";
    QTest::newRow("dot") << "."
                         << "12.5"
                         << "12.5";
}

void TestNls::decimalSymbol()
{
    QFETCH(QString, symbol);
    QFETCH(QString, number);
    setNativeDecimalSymbol(symbol.at(0));
    QTEST(ConvertDecimalNumberToNative(number), "native");
    // None of the inputs contains a native comma, so converting them back to decimal form must
    // return each one unchanged.
    QCOMPARE(ConvertNativeNumberToDecimal(number), number);
}

void TestNls::padString()
{
    // The bool chooses the side: true pads on the left ("007"), false on the right ("700"). Text
    // already wider than the width is kept whole, not cut.
    QCOMPARE(PadString(QStringLiteral("7"), true, 3, QLatin1Char('0')), QStringLiteral("007"));
    QCOMPARE(PadString(QStringLiteral("7"), false, 3, QLatin1Char('0')), QStringLiteral("700"));
    QCOMPARE(PadString(QStringLiteral("1234"), true, 3, QLatin1Char('0')), QStringLiteral("1234"));
    // Fixed-pitch columns: a Chinese character takes two.
    QCOMPARE(displayWidth(QString::fromUtf8("电台型号")), 8);
    QCOMPARE(padToColumns(QString::fromUtf8("电台型号"), 10), QString::fromUtf8("电台型号  "));
    // Latin letters take one column each: "Band" is 4 wide and gets 2 spaces to reach 6.
    QCOMPARE(padToColumns(QStringLiteral("Band"), 6), QStringLiteral("Band  "));
}

void TestNls::hexByte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // -1: rejected with a message
    // Hex digits are read without regard to case: "fF" is 255 and "a0" is 160.
    QTest::newRow("fF") << "fF" << 255;
    QTest::newRow("0A") << "0A" << 10;
    QTest::newRow("00") << "00" << 0;
    QTest::newRow("a0") << "a0" << 160;
    // A non-hex digit is refused, and so is a single digit: exactly two digits are required.
    QTest::newRow("1G") << "1G" << -1;
    QTest::newRow("one digit") << "7" << -1;
}

void TestNls::hexByte()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    RecordedNotices told;
    // value_or(-1) turns a refusal into -1. A refusal also records one notice naming the text and
    // the function; a success records none.
    QCOMPARE(ConHexByteToInt(text, &told.notices).value_or(-1), value);
    QCOMPARE(told.texts(), value < 0
                               ? QStringList{QStringLiteral("Data: %1 [ConHexByteToInt]").arg(text)}
                               : QStringList{});
}

void TestNls::bandDescription_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("description");
    QTest::newRow("A") << "A"
                       << "A 66-88 MHz";
    // The band letter is matched without regard to case. U shares H's range, W gives B, and Y and
    // Z split the H range into HL and HH. Any other letter, or an empty string, gives "Unknown".
    QTest::newRow("lower-case h") << "h"
                                  << "H 400-470 MHz";
    QTest::newRow("K") << "K"
                       << "K 896-941 MHz";
    QTest::newRow("U") << "U"
                       << "H 400-470 MHz";
    QTest::newRow("W") << "W"
                       << "B 136-174 MHz";
    QTest::newRow("Y") << "Y"
                       << "HL 400-440 MHz";
    QTest::newRow("Z") << "Z"
                       << "HH 440-470 MHz";
    QTest::newRow("L") << "L"
                       << "Unknown";
    QTest::newRow("empty") << ""
                           << "Unknown";
}

void TestNls::bandDescription()
{
    QFETCH(QString, band);
    QTEST(BandDescription(band), "description");
}

void TestNls::validateRange_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("multiple"); // 0: none
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    const QStringList between{QStringLiteral("Please enter a value between 0 and 20")};
    // The range 0 to 20 is inclusive, so 20 is accepted while 25 and -1 are not.
    QTest::newRow("inside") << "12" << 0.0 << "." << none;
    QTest::newRow("limits are valid") << "20" << 0.0 << "." << none;
    QTest::newRow("above") << "25" << 0.0 << "." << between;
    QTest::newRow("below") << "-1" << 0.0 << "." << between;
    // Text that is not a number gets the same between-limits message as an out-of-range value.
    QTest::newRow("not a number") << "abc" << 0.0 << "." << between;
    // With a multiple of 5, 7 is refused with the multiple message, while 15 passes.
    QTest::newRow("not a multiple")
        << "7" << 5.0 << "." << QStringList{QStringLiteral("Number must be a muliple of: 5")};
    QTest::newRow("a multiple") << "15" << 5.0 << "." << none;
    // With a comma as the native symbol, "12,5" is read as 12.5, which lies inside the range.
    QTest::newRow("native comma") << "12,5" << 0.0 << "," << none;
}

void TestNls::validateRange()
{
    QFETCH(QString, value);
    QFETCH(double, multiple);
    QFETCH(QString, symbol);
    QFETCH(QStringList, messages);
    setNativeDecimalSymbol(symbol.at(0));
    const QString problem =
        ValidateRange(value, 0, 20, multiple > 0 ? std::optional<double>(multiple) : std::nullopt);
    // An empty result means the value is valid. Wrapping it in a list lets each row expect either
    // no message or exactly one.
    QCOMPARE(problem.isEmpty() ? QStringList() : QStringList{problem}, messages);
}

void TestNls::validateCharacters()
{
    // Lower-case "ab" passes against upper-case "ABCDEF", so letters are compared without regard
    // to case.
    QCOMPARE(ValidateCharacters(QStringLiteral("abF09"), QStringLiteral("0123456789ABCDEF")),
             QString());
    // A refusal names the whole set of valid characters.
    QCOMPARE(ValidateCharacters(QStringLiteral("12G4"), QStringLiteral("0123456789ABCDEF")),
             QStringLiteral("This field contains an invalid character. Valid characters are "
                            "0123456789ABCDEF"));
}

void TestNls::consoleReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("shown");
    // Replies end in the radio's "-" prompt. A lone prompt is shown as "- OK", and a value is
    // shown with the trailing "-" removed.
    QTest::newRow("prompt alone") << "-"
                                  << "- OK";
    QTest::newRow("value") << "1234-"
                           << "1234";
    // A brace code is followed by its text. Anything after the code, or before the brace, is
    // dropped. An unknown code leaves the reply exactly as received.
    QTest::newRow("{C01}") << "{C01}-"
                           << "{C01} Invalid command code";
    QTest::newRow("{C02}") << "{C02}-"
                           << "{C02} Invalid command parameter";
    QTest::newRow("{Break} with text") << "{Break} lost-"
                                       << "{Break} The comms link has been broken";
    QTest::newRow("text before the brace") << "xx{X37}-"
                                           << "{X37} Battery low";
    QTest::newRow("unknown code") << "{Q99}-"
                                  << "{Q99}-";
}

void TestNls::consoleReply()
{
    QFETCH(QString, reply);
    QTEST(TestCommandCatalogue::decodeReply(reply), "shown");
}

void TestNls::heldMessagesWaitAndComeAsOne()
{
    RecordingMessageSink recorder;
    Messages messages(&recorder);
    Notices notices;
    // Once Messages listens to these notices, a notice told outside any hold reaches the recorder
    // at once.
    messages.listenTo(notices);
    {
        // Holds nest: notices told under either hold are kept until the outer hold ends, not the
        // inner one.
        NoticeHold outer(notices);
        notices.tell(QStringLiteral("The radio did not answer."), Msg::Information);
        {
            NoticeHold inner(notices);
            notices.tell(QStringLiteral("The port has gone away."), Msg::Critical,
                         QStringLiteral("Communication error."));
            // The same text is told a second time, so that the combined message can be checked to
            // list it only once.
            notices.tell(QStringLiteral("The radio did not answer."), Msg::Information);
        }
        // Notices wait while held; the program's own questions never do.
        QVERIFY(recorder.messages.isEmpty());
        recorder.answerWith(Msg::No);
        // With No as the answer, ask returns false. It reaches the recorder even though notices
        // are held.
        QVERIFY(!messages.ask({1, QStringLiteral("Go on?")}));
        QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Go on?")});
        // Clearing the recorder here leaves only the combined message once the outer hold ends.
        recorder.clear();
    }
    // One message: each text once, in order, with the gravest icon.
    QCOMPARE(recorder.messages.size(), 1);
    // The two notices of the same text give one line. The texts are joined by a blank line in the
    // order first told.
    QCOMPARE(recorder.messages.first().prompt,
             QStringLiteral("The radio did not answer.\n\nThe port has gone away."));
    QCOMPARE(Msg::iconOf(recorder.messages.first().style), int(Msg::Critical));
    // Nothing is held any more.
    recorder.clear();
    notices.tell(QStringLiteral("Done."), Msg::Information);
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Done.")});
}

QTEST_GUILESS_MAIN(TestNls)
#include "tst_nls.moc"
