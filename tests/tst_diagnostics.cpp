// The test command catalogue and the diagnostics console against the simulated radio, as
// a technician drives the console: choosing commands, parameters, replies, the history,
// the commands that ask first, and the console's opening and closing.

#include "formbench.h"
#include "link/TestCommandCatalogue.h"
#include "radio/AppContext.h"
#include "testsupport.h"
#include "ui/MainWindow.h"
#include "ui/Navigator.h"
#include "ui/diagnostics/DiagnosticsForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <functional>

namespace {
// The console on the bench; script runs once it is in test mode (nullptr when it closed
// before), and the console is closed with Cancel if the script left it open.
struct Console : FormBench {
    using FormBench::FormBench;
    void run(const std::function<void(DiagnosticsForm*)>& script)
    {
        // The name "Diagnostics" is the navigator node opened on the bench;
        // okAndCancelLeaveTestMode and noAnswerClosesTheConsole read and set the same node's image
        // by this name.
        FormBench::run<DiagnosticsForm>(QStringLiteral("Diagnostics"),
                                        [&script](DiagnosticsForm* form) {
                                            // Taken before the script runs because a QPointer
                                            // becomes null once the form object is destroyed, so a
                                            // console the script closed is never touched
                                            // afterwards.
                                            QPointer<DiagnosticsForm> open = form;
                                            script(form);
                                            // Both tests are needed: a form that still exists but
                                            // has finished, for example after OK or a
                                            // communication timeout, must not be cancelled a
                                            // second time.
                                            if (open && !open->isFinished())
                                                QCoro::waitFor(open->pressCancel());
                                        });
    }
    // The texts of the message boxes the recorder has captured, in the order shown; tests clear
    // the recorder first when only the next message matters.
    QStringList texts() const { return recorder.texts(); }
};

// Finds a line edit by object name; the result is dereferenced without a check, so callers must
// pass a name that exists on the form.
QLineEdit* box(QWidget* form, const char* name)
{
    return form->findChild<QLineEdit*>(QLatin1String(name));
}

// A label is tried first, then a line edit, so one helper reads both lblProperty and
// txtCommandNumber; a name that is neither would dereference a null box.
QString text(QWidget* form, const char* name)
{
    if (auto* l = form->findChild<QLabel*>(QLatin1String(name)))
        return l->text();
    return box(form, name)->text();
}

// The combo box holding one description per offered command; tests both pick from its list and
// type into its edit text.
QComboBox* descriptions(QWidget* form)
{
    return form->findChild<QComboBox*>(QStringLiteral("cboCommandDescription"));
}

// Types a number and leaves the box, as the technician does.
bool typeNumber(DiagnosticsForm* form, const QString& number)
{
    // setText emits no editingFinished, so the box is only checked when the next line calls the
    // form's resolver directly.
    box(form, "txtCommandNumber")->setText(number);
    // Returns whether the typed number named an offered command; on false the form shows "The
    // Command is invalid." and keeps its current command.
    return form->resolveNumberBox();
}

// Sends what the console holds and returns what the radio received for it.
QByteArray send(Console& c, DiagnosticsForm* form)
{
    // The host's received bytes accumulate over the whole run, so the size before sending marks
    // where this command's bytes start.
    const qsizetype before = c.host.received().size();
    // Blocks until the send coroutine has finished, including any question and the radio's reply,
    // so the bytes after it are complete.
    QCoro::waitFor(form->sendCommand());
    // Only the new bytes are returned, for example "113 255\r"; a send the form refuses returns an
    // empty array.
    return c.host.received().mid(before);
}
} // namespace

// Catalogue checks call the static catalogue directly; every console test builds its own Console,
// so no bench, link or simulator state passes from one test to the next.
class TestDiagnostics : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void catalogueFollowsTheRadio_data();
    void catalogueFollowsTheRadio();
    void namedCommandsAreCatalogueRows();
    void parameterKinds_data();
    void parameterKinds();
    void freshConsoleAndChoosingCommands();
    void sentLinesAndDecodedReplies_data();
    void sentLinesAndDecodedReplies();
    void historyRecallAndSave();
    void dangerousCommandsAskFirst_data();
    void dangerousCommandsAskFirst();
    void offeredCommandsOfTheRadioOnTheBench();
    void okAndCancelLeaveTestMode_data();
    void okAndCancelLeaveTestMode();
    void noAnswerClosesTheConsole();
    void readsTheRadioWhenNoneHasBeenRead();
    void oneExchangeAtATime();
    void leavingABoxChecksIt();

private:
    // Given to keepSettingsIn before any test runs; as a member it lives as long as the test
    // object, and QTemporaryDir removes the directory when it is destroyed.
    QTemporaryDir m_settings;
};

void TestDiagnostics::initTestCase()
{
    // QtTest calls initTestCase once, before the first test function, so every console below opens
    // with settings kept in this directory.
    keepSettingsIn(m_settings);
}

void TestDiagnostics::catalogueFollowsTheRadio_data()
{
    // Each row describes one radio (firmware, tier, minor, factory) and the expected size of the
    // offered list and the positions of three marker commands in it.
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("tier");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("factory");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("prescalerSlot");  // "103", after the microphones
    QTest::addColumn<int>("expansionSlot");  // "170", after the G-Star modem
    // Slots are indexes in the offered order from QStringList::indexOf, so an absent command
    // yields -1.
    QTest::addColumn<int>("clearErrorSlot"); // "203", -1 when not offered
    // With everything offered there are 91 rows and 203 sits at index 90, the last one.
    QTest::newRow("everything") << "0300" << 1 << 4 << true << 91 << 81 << 86 << 90;
    // Firmware 0299 takes five rows away: 91 to 86; 103 moves from 81 to 80, so one removed row
    // lies before it, and 170 moves from 86 to 81, so the other four lie between 103 and 170.
    QTest::newRow("firmware 0299") << "0299" << 1 << 4 << true << 86 << 80 << 81 << 85;
    // Tier 2 gives exactly the same counts and slots as firmware 0299, while tier 3 on the next
    // row matches the full list.
    QTest::newRow("trunked") << "0310" << 2 << 4 << true << 86 << 80 << 81 << 85;
    QTest::newRow("conventional tier 3") << "0310" << 3 << 4 << true << 91 << 81 << 86 << 90;
    // Minor 0x00 and 0x0B both lose four rows, all before 103, since each slot drops by four (81
    // to 77, 86 to 82, 90 to 86); 0x0C brings them back, so the boundary lies between 0x0B and
    // 0x0C.
    QTest::newRow("minor 0x00") << "0310" << 1 << 0x00 << true << 87 << 77 << 82 << 86;
    QTest::newRow("minor 0x0B") << "0310" << 1 << 0x0B << true << 87 << 77 << 82 << 86;
    QTest::newRow("minor 0x0C") << "0310" << 1 << 0x0C << true << 91 << 81 << 86 << 90;
    // Customer Mode loses only 203: the count goes from 91 to 90 and the other slots stay where
    // they were.
    QTest::newRow("Customer Mode") << "0310" << 1 << 4 << false << 90 << 81 << 86 << -1;
    // All removals together: 91 - 5 - 4 - 1 = 81 rows, 103 at 81 - 1 - 4 = 76 and 170 at 86 - 5 -
    // 4 = 77.
    QTest::newRow("nothing extra") << "0299" << 1 << 0 << false << 81 << 76 << 77 << -1;
}

void TestDiagnostics::catalogueFollowsTheRadio()
{
    QFETCH(QString, firmware);
    QFETCH(int, tier);
    QFETCH(int, minor);
    QFETCH(bool, factory);
    QStringList numbers;
    // The list is filled in offered order, so indexes read from it are slot positions.
    for (const TestCommand* c : TestCommandCatalogue::offered({firmware, tier, minor, factory}))
        numbers << QLatin1String(c->number);
    // QTEST compares each value with the named column of the current data row.
    QTEST(int(numbers.size()), "count");
    QTEST(int(numbers.indexOf(QStringLiteral("103"))), "prescalerSlot");
    QTEST(int(numbers.indexOf(QStringLiteral("170"))), "expansionSlot");
    QTEST(int(numbers.indexOf(QStringLiteral("203"))), "clearErrorSlot");
    // Channel select "*" heads the list on every radio.
    QCOMPARE(numbers.first(), QStringLiteral("*"));
    // The G-Star rows come and go together, and so do the microphones.
    const bool gStar = numbers.contains(QStringLiteral("119"));
    for (const char* n : {"150", "151", "152", "153"})
        QCOMPARE(numbers.contains(QLatin1String(n)), gStar);
    const bool mics = numbers.contains(QStringLiteral("138"));
    for (const char* n : {"139", "140", "141"})
        QCOMPARE(numbers.contains(QLatin1String(n)), mics);
    // The offered list must fit the catalogue's SlotCount, whatever combination removes or keeps
    // rows.
    QVERIFY(numbers.size() <= TestCommandCatalogue::SlotCount);
}

// The commands the procedures and the link send by name are rows of the console's
// catalogue, offered on every radio, with the parameter the program gives them.
void TestDiagnostics::namedCommandsAreCatalogueRows()
{
    // Collects the numbers already seen so that two names sharing one number fail the test.
    QSet<QString> numbers;
    // Every TestCmd value from 0 to Count - 1 is turned back into a name, so the enum must run
    // without gaps.
    for (int i = 0; i < int(TestCmd::Count); ++i) {
        const auto name = TestCmd(i);
        const TestCommand& row = TestCommandCatalogue::command(name);
        // Looking up by number must return the very same row object (pointer equality), so name
        // and number lookups agree.
        QCOMPARE(TestCommandCatalogue::find(QLatin1String(row.number)), &row);
        QVERIFY2(!numbers.contains(QLatin1String(row.number)), row.number); // one name each
        numbers << QLatin1String(row.number);
        // Named rows are offered on every radio and never ask first, so procedures sending them by
        // name never meet a missing row or a question.
        QCOMPARE(row.condition, CommandCondition::Always);
        QVERIFY2(!row.isDangerous(), row.number);
        // Which names are settings depends on the enum order: every value from SetVolume to
        // SetSquelchThreshold takes a byte value.
        const bool setting = name >= TestCmd::SetVolume && name <= TestCmd::SetSquelchThreshold;
        const ParamKind kind = name == TestCmd::LoadSynthesizer ? ParamKind::SynthFrequency
                               : setting                        ? ParamKind::ByteValue
                                                                : ParamKind::None;
        QCOMPARE(row.kind, kind);
        // For a setting, line() joins the number and the value with one blank, for example 113 and
        // 42 give "113 42".
        if (setting)
            QCOMPARE(TestCommandCatalogue::line(name, 42),
                     QLatin1String(row.number) + QStringLiteral(" 42"));
    }
    // Without a value, line() yields the number alone.
    QCOMPARE(TestCommandCatalogue::line(TestCmd::Receive), QStringLiteral("32"));
    // synthesizerLine puts its two values into "101 a 1 b 1 0", so 66808 and 70232 give "101 66808
    // 1 70232 1 0".
    QCOMPARE(
        TestCommandCatalogue::synthesizerLine(QStringLiteral("66808"), QStringLiteral("70232")),
        QStringLiteral("101 66808 1 70232 1 0"));
}

void TestDiagnostics::parameterKinds_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("units");
    // An empty message means checkParameter must accept the text; otherwise it names the range
    // message the kind reports.
    QTest::addColumn<QString>("message"); // empty when the parameter passes
    QTest::newRow("channel 0") << "*"
                               << "0"
                               << "Channel"
                               << "(1 - 510)"
                               << "A valid channel is between 1 and 510.";
    // Bounds are inclusive: 0 is refused for a channel but 510 passes, and for the reference
    // divider 7 is refused and 16383 passes.
    QTest::newRow("channel 510") << "*"
                                 << "510"
                                 << "Channel"
                                 << "(1 - 510)" << QString();
    QTest::newRow("prescaler 2") << "103"
                                 << "2"
                                 << "Prescaler"
                                 << "(0 - 1)"
                                 << "A valid prescaler is between 0 and 1.";
    QTest::newRow("display test 4") << "52"
                                    << "4"
                                    << "Display test"
                                    << "(0 - 3)"
                                    << "A valid display test value is between 0 and 3.";
    QTest::newRow("reference divider 7") << "102"
                                         << "7"
                                         << "Synth reference divider"
                                         << "(8 - 16383)"
                                         << "A valid value is between 8 and 16383.";
    QTest::newRow("reference divider 16383") << "102"
                                             << "16383"
                                             << "Synth reference divider"
                                             << "(8 - 16383)" << QString();
    QTest::newRow("byte 256") << "113"
                              << "256"
                              << "Set value"
                              << "(0 - 255)"
                              << "A valid value is between 0 and 255.";
    // Values outside the range on either side give the same range message, -1 as well as 256.
    QTest::newRow("byte -1") << "113"
                             << "-1"
                             << "Set value"
                             << "(0 - 255)"
                             << "A valid value is between 0 and 255.";
    // A fraction inside the range passes the check; sentLinesAndDecodedReplies shows it is sent as
    // typed and the radio answers with an error.
    QTest::newRow("byte 7.5") << "113"
                              << "7.5"
                              << "Set value"
                              << "(0 - 255)" << QString();
    QTest::newRow("word 32768") << "120"
                                << "32768"
                                << "Set value"
                                << "(0 - 32767)"
                                << "A valid value is between 0 and 32767.";
    QTest::newRow("DTMF force 2") << "129"
                                  << "2"
                                  << "Force DTMF"
                                  << "(0 - 1)"
                                  << "A valid value is between 0 and 1.";
    // The synthesizer parameter is free text, so its units caption is a format rather than a
    // range.
    QTest::newRow("synthesizer, free text") << "101"
                                            << "66848 1 70272 1 0"
                                            << "Synth Frequency"
                                            << "Format 'ttttt T rrrrr R F'" << QString();
    // checkParameter accepts an empty text; the form refuses a missing parameter on sending, as
    // the "parameter missing" row of sentLinesAndDecodedReplies shows.
    QTest::newRow("empty") << "113" << QString() << "Set value"
                           << "(0 - 255)" << QString();
}

void TestDiagnostics::parameterKinds()
{
    QFETCH(QString, number);
    QFETCH(QString, parameter);
    QFETCH(QString, message);
    const TestCommand* c = TestCommandCatalogue::find(number);
    QVERIFY(c);
    QTEST(TestCommandCatalogue::promptCaption(c->kind), "prompt");
    QTEST(TestCommandCatalogue::unitsCaption(c->kind), "units");
    const auto check = TestCommandCatalogue::checkParameter(c->kind, parameter);
    // The check must be Accepted exactly when the row expects no message.
    QCOMPARE(check == TestCommandCatalogue::ParamCheck::Accepted, message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(TestCommandCatalogue::rangeMessage(c->kind), message);
    // "abc" is NotANumber for every kind but SynthFrequency, whose free text is never parsed as a
    // number.
    QCOMPARE(TestCommandCatalogue::checkParameter(c->kind, QStringLiteral("abc")) ==
                 TestCommandCatalogue::ParamCheck::NotANumber,
             c->kind != ParamKind::SynthFrequency);
}

void TestDiagnostics::freshConsoleAndChoosingCommands()
{
    Console c;
    c.run([&](DiagnosticsForm* form) {
        QVERIFY(form);
        // A fresh console: channel select, ready for channel 5.
        QCOMPARE(text(form, "txtCommandNumber"), QStringLiteral("*"));
        QCOMPARE(descriptions(form)->currentText(), QStringLiteral("Channel select"));
        QCOMPARE(text(form, "lblProperty"), QStringLiteral("Channel:"));
        QCOMPARE(text(form, "lblPropertyUnits"), QStringLiteral("(1 - 510)"));
        // One description per command the form offers, so the list follows the radio on the bench.
        QCOMPARE(descriptions(form)->count(), form->catalogue().size());
        box(form, "txtProperty")->setText(QStringLiteral("5"));
        // Channel select is sent with no blank between "*" and the channel, ended by a carriage
        // return.
        QCOMPARE(send(c, form), QByteArray("*5\r"));
        // The sent box shows the line without its carriage return.
        QCOMPARE(text(form, "txtSentString"), QStringLiteral("*5"));

        // A number chooses its description, a description its number.
        QVERIFY(typeNumber(form, QStringLiteral("113")));
        QCOMPARE(descriptions(form)->currentText(), QStringLiteral("Set VCO mod"));
        QCOMPARE(text(form, "lblProperty"), QStringLiteral("Set value:"));
        QCOMPARE(text(form, "lblPropertyUnits"), QStringLiteral("(0 - 255)"));
        // setEditText does not trigger the check; resolveDescriptionBox stands for leaving the box
        // and returns whether the description matched.
        descriptions(form)->setEditText(QStringLiteral("Read battery level"));
        QVERIFY(form->resolveDescriptionBox());
        QCOMPARE(text(form, "txtCommandNumber"), QStringLiteral("46"));
        // Command 46 takes no parameter, so its parameter box is hidden and its label is empty.
        QVERIFY(!box(form, "txtProperty")->isVisible());
        QCOMPARE(text(form, "lblProperty"), QString());
        // A choice in the list is taken at once.
        descriptions(form)->setCurrentIndex(
            descriptions(form)->findText(QStringLiteral("Set Rx front tuning")));
        // Qt emits activated only on a user's choice, not on setCurrentIndex, so the signal is
        // emitted here as a click in the list would emit it.
        emit descriptions(form)->activated(descriptions(form)->currentIndex());
        QCOMPARE(text(form, "txtCommandNumber"), QStringLiteral("117"));
        // 151 has a description of its own, so both G-Star modem commands can be chosen.
        descriptions(form)->setEditText(QStringLiteral("Set G-Star modem to send ones"));
        QVERIFY(form->resolveDescriptionBox());
        QCOMPARE(text(form, "txtCommandNumber"), QStringLiteral("151"));

        // What the catalogue does not hold is refused and the current command stays.
        for (const QString& wrong : {QString(), QStringLiteral("063"), QStringLiteral("999")}) {
            // Cleared on each pass so that exactly one message is expected per refused attempt.
            c.recorder.clear();
            QVERIFY(!typeNumber(form, wrong));
            QCOMPARE(c.texts(), QStringList{QStringLiteral("The Command is invalid.")});
            QCOMPARE(form->currentCommand()->number, "151");
        }
        c.recorder.clear();
        // A prefix of an existing description ("Set VCO" of "Set VCO mod") is refused:
        // descriptions must match exactly.
        descriptions(form)->setEditText(QStringLiteral("Set VCO"));
        QVERIFY(!form->resolveDescriptionBox());
        QCOMPARE(c.texts(), QStringList{QStringLiteral("The Command is invalid.")});

        // Enter on an unknown number says so and sends nothing: never the command in force
        // (after a "33" a typing error would key the transmitter).  Send does the same.
        QVERIFY(typeNumber(form, QStringLiteral("63")));
        for (bool enter : {true, false}) {
            c.recorder.clear();
            box(form, "txtCommandNumber")->setText(QStringLiteral("999"));
            const qsizetype before = c.host.received().size();
            if (enter)
                QTest::keyClick(box(form, "txtCommandNumber"), Qt::Key_Return);
            else
                send(c, form);
            // Gives any queued write time to reach the host before the received bytes are
            // compared.
            QTest::qWait(50);
            QCOMPARE(c.host.received().mid(before), QByteArray());
            QCOMPARE(c.texts(), QStringList{QStringLiteral("The Command is invalid.")});
            QCOMPARE(form->currentCommand()->number, "63");
        }
    });
}

void TestDiagnostics::sentLinesAndDecodedReplies_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QByteArray>("sent");
    // The shown column is a regular expression, since some replies, such as readings, vary from
    // run to run.
    QTest::addColumn<QString>("shown"); // a pattern
    QTest::addColumn<QString>("message");
    QTest::newRow("acknowledged") << "113"
                                  << "255" << QByteArray("113 255\r") << "^- OK$" << QString();
    QTest::newRow("fraction sent as typed")
        << "113"
        << "7.5" << QByteArray("113 7.5\r") << "^\\{C02\\} Invalid command parameter$" << QString();
    // A reading is shown as digits only.
    QTest::newRow("reading") << "46" << QString() << QByteArray("46\r") << "^\\d+$" << QString();
    // The simulator is told below to answer 47 with an error code, which the console shows
    // together with its text.
    QTest::newRow("error reply") << "47" << QString() << QByteArray("47\r")
                                 << "^\\{X36\\} Temperature > T2 threshold$" << QString();
    QTest::newRow("channel without a blank")
        << "*"
        << "12" << QByteArray("*12\r") << "^- OK$" << QString();
    QTest::newRow("synthesizer") << "101"
                                 << "66848 1 70272 1 0" << QByteArray("101 66848 1 70272 1 0\r")
                                 << "^- OK$" << QString();
    // What the console refuses never reaches the radio.
    QTest::newRow("parameter out of range") << "113"
                                            << "300" << QByteArray() << ""
                                            << "A valid value is between 0 and 255.";
    // Text that is no number gets the same range message as an out-of-range value, not a separate
    // one.
    QTest::newRow("parameter that is no number") << "113"
                                                 << "abc" << QByteArray() << ""
                                                 << "A valid value is between 0 and 255.";
    QTest::newRow("parameter missing") << "113" << QString() << QByteArray() << ""
                                       << "A valid value is between 0 and 255.";
    // The synthesizer has no range, so a missing parameter is named by its command number instead.
    QTest::newRow("synthesizer without its values") << "101" << QString() << QByteArray() << ""
                                                    << "Enter the parameter of command 101.";
}

void TestDiagnostics::sentLinesAndDecodedReplies()
{
    QFETCH(QString, number);
    QFETCH(QString, parameter);
    QFETCH(QString, shown);
    SimConfig sim;
    // Makes the simulated radio answer 47 with the error code, feeding the "error reply" row.
    sim.errorReplies.insert(QStringLiteral("47"), QStringLiteral("{X36}"));
    Console c(sim);
    c.run([&](DiagnosticsForm* form) {
        QVERIFY(form);
        QFETCH(QString, message);
        QVERIFY(typeNumber(form, number));
        box(form, "txtProperty")->setText(parameter);
        QTEST(send(c, form), "sent");
        // Neither a refusal nor an error reply takes the radio out of test mode.
        QVERIFY(form->isInTest());
        if (!message.isEmpty()) {
            QCOMPARE(c.texts(), QStringList{message});
            // After a refusal the sent box stays empty, since nothing was sent in this console.
            QCOMPARE(text(form, "txtSentString"), QString());
            return;
        }
        const QString response = text(form, "txtResponseString");
        // The pattern is matched against the response box, and the text is printed when it fails.
        QVERIFY2(QRegularExpression(shown).match(response).hasMatch(), qPrintable(response));
        QFETCH(QByteArray, sent);
        // The sent box plus a carriage return must equal the bytes the radio got, so the box shows
        // exactly what went out.
        QCOMPARE(text(form, "txtSentString").toLatin1() + '\r', sent);
        // The reply is the console's: no message box of the link.
        QVERIFY(c.texts().isEmpty());
    });
}

void TestDiagnostics::historyRecallAndSave()
{
    Console c;
    c.run([&](DiagnosticsForm* form) {
        QVERIFY(form);
        QVERIFY(typeNumber(form, QStringLiteral("113")));
        box(form, "txtProperty")->setText(QStringLiteral("50"));
        send(c, form);
        QVERIFY(typeNumber(form, QStringLiteral("63")));
        send(c, form);
        QVERIFY(typeNumber(form, QStringLiteral("117")));
        box(form, "txtProperty")->setText(QStringLiteral("7.5"));
        send(c, form);

        // Newest at the bottom, each line timestamped, after the radio it was opened on.
        const QStringList lines = form->history();
        // One header line plus a sent line and a reply line for each of the three commands: 1 + 3
        // × 2 = 7.
        QCOMPARE(lines.size(), 7);
        // The header names the radio the console was opened on, with serial, band, hardware and
        // firmware.
        QVERIFY(lines.first().contains(QLatin1String("Radio 10123456, band H, hardware 0104, "
                                                     "firmware 0310")));
        // Each exchanged line is a time of day as hh:mm:ss, then ">>" for sent or "<<" for
        // received, then the text.
        const QRegularExpression line(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d (>>|<<) (.*)$"));
        QStringList exchanged;
        for (const QString& l : lines.mid(1)) {
            const auto m = line.match(l);
            QVERIFY2(m.hasMatch(), qPrintable(l));
            exchanged << m.captured(1) + QLatin1Char(' ') + m.captured(2);
        }
        // Index 3, the reply to 63, is left out because its value is not fixed; the lines around
        // it are compared exactly.
        QCOMPARE(exchanged.mid(0, 3),
                 (QStringList{QStringLiteral(">> 113 50"), QStringLiteral("<< - OK"),
                              QStringLiteral(">> 63")}));
        QCOMPARE(exchanged.mid(4), (QStringList{QStringLiteral(">> 117 7.5"),
                                                QStringLiteral("<< {C02} Invalid command "
                                                               "parameter")}));
        auto* historyBox = form->findChild<QPlainTextEdit*>(QStringLiteral("txtHistory"));
        QVERIFY(historyBox->isReadOnly());
        // Read-only yet selectable by keyboard, so the technician can copy from the history but
        // not edit it.
        QVERIFY(historyBox->textInteractionFlags() & Qt::TextSelectableByKeyboard);

        // Up and Down in the number box bring back what was sent, with its parameter.
        auto* number = box(form, "txtCommandNumber");
        // The first Up recalls the newest sent command together with the parameter sent with it.
        QTest::keyClick(number, Qt::Key_Up);
        QCOMPARE(number->text(), QStringLiteral("117"));
        QCOMPARE(text(form, "txtProperty"), QStringLiteral("7.5"));
        // Two more Ups go back through 63 to 113, the oldest of the three sends.
        QTest::keyClick(number, Qt::Key_Up);
        QTest::keyClick(number, Qt::Key_Up);
        QCOMPARE(number->text(), QStringLiteral("113"));
        QCOMPARE(descriptions(form)->currentText(), QStringLiteral("Set VCO mod"));
        QCOMPARE(text(form, "txtProperty"), QStringLiteral("50"));
        // Up on the oldest entry keeps it rather than wrapping round.
        QTest::keyClick(number, Qt::Key_Up); // the oldest stays
        QCOMPARE(number->text(), QStringLiteral("113"));
        QTest::keyClick(number, Qt::Key_Down);
        QCOMPARE(number->text(), QStringLiteral("63"));
        // 63 takes no parameter, so recalling it hides the parameter box.
        QVERIFY(!box(form, "txtProperty")->isVisible());

        // Saved whole, or not at all with the reason.
        const QString path = c.user.filePath(QStringLiteral("history.txt"));
        QVERIFY(form->saveHistory(path));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The file holds the history lines joined by newlines, with a final newline.
        QCOMPARE(QString::fromUtf8(saved.readAll()), lines.join(QLatin1Char('\n')) + '\n');
        // The "missing" directory does not exist, so the file cannot be opened and the save must
        // fail.
        const QString nowhere = c.user.filePath(QStringLiteral("missing/history.txt"));
        QVERIFY(!form->saveHistory(nowhere));
        QCOMPARE(c.texts().size(), 1);
        // The message starts with the path and a colon; the reason given after it is not compared.
        QVERIFY(c.texts().first().startsWith(
            QStringLiteral("The history could not be saved to %1: ").arg(nowhere)));
    });
}

void TestDiagnostics::dangerousCommandsAskFirst_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("says");
    QTest::newRow("stop the clock") << "79"
                                    << "This command stops the radio's processor clock";
    QTest::newRow("clear the last error") << "203"
                                          << "This command erases the last error recorded";
}

void TestDiagnostics::dangerousCommandsAskFirst()
{
    QFETCH(QString, number);
    QFETCH(QString, says);
    Console c;
    c.run([&](DiagnosticsForm* form) {
        QVERIFY(form);
        // Sending 63 first gives the sent and response boxes and the history something to compare
        // against after the refused question.
        QVERIFY(typeNumber(form, QStringLiteral("63")));
        send(c, form);
        const QString reply = text(form, "txtResponseString");
        const qsizetype historyLines = form->history().size();
        QVERIFY(typeNumber(form, number));
        // No: nothing goes to the radio and nothing changes on the form.
        c.recorder.answerWith(Msg::No);
        QCOMPARE(send(c, form), QByteArray());
        // The one message is the question itself; a No adds no second message.
        QCOMPARE(c.recorder.messages.size(), 1);
        const ShownMessage asked = c.recorder.messages.first();
        QVERIFY2(asked.prompt.startsWith(says), qPrintable(asked.prompt));
        QVERIFY(asked.prompt.contains(QStringLiteral("Send command %1 anyway?").arg(number)));
        QCOMPARE(Msg::buttonsOf(asked.style), Msg::YesNo);
        // The question's title is the command's description from the catalogue.
        QCOMPARE(asked.title, TestCommandCatalogue::find(number)->description);
        // After No, the sent box, the response box and the history still hold what the earlier 63
        // exchange left.
        QCOMPARE(text(form, "txtSentString"), QStringLiteral("63"));
        QCOMPARE(text(form, "txtResponseString"), reply);
        QCOMPARE(form->history().size(), historyLines);
        // Yes: sent.
        c.recorder.answerWith(Msg::Yes);
        // After Yes the number is sent alone, with no parameter, and the radio acknowledges it.
        QCOMPARE(send(c, form), number.toLatin1() + '\r');
        QCOMPARE(text(form, "txtResponseString"), QStringLiteral("- OK"));
    });
}

void TestDiagnostics::offeredCommandsOfTheRadioOnTheBench()
{
    // Firmware 0299 has no G-Star; hardware 0100 has one microphone; Customer Mode has no
    // factory commands.
    SimConfig sim;
    sim.firmwareVersion = QStringLiteral("0299");
    sim.hardwareVersion = QStringLiteral("0100");
    Console c(sim);
    // factoryMode false is Customer Mode, which also removes 203 ("Clear last error").
    c.ctx.factoryMode = false;
    c.run([&](DiagnosticsForm* form) {
        QVERIFY(form);
        // 81 equals the count of the "nothing extra" row of catalogueFollowsTheRadio.
        QCOMPARE(descriptions(form)->count(), 81);
        for (const char* gone : {"Set G-Star modulation", "Select top mic", "Clear last error"})
            QCOMPARE(descriptions(form)->findText(QLatin1String(gone)), -1);
        // 119 is not offered on this radio, so typing it is refused like an unknown number.
        QVERIFY(!typeNumber(form, QStringLiteral("119")));
    });
}

void TestDiagnostics::okAndCancelLeaveTestMode_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("image");
    // The image column is what the Diagnostics node must show after the console closes.
    QTest::newRow("OK") << true << 1;
    QTest::newRow("Cancel") << false << 2;
}

void TestDiagnostics::okAndCancelLeaveTestMode()
{
    QFETCH(bool, ok);
    Console c;
    // The node starts with the opposite image (2 when OK should leave 1), so the comparison after
    // closing proves the console changed it.
    c.window->navigator()->setNodeImage(QStringLiteral("Diagnostics"), ok ? 2 : 1);
    c.run([&](DiagnosticsForm* form) {
        QVERIFY(form);
        // The exact bytes sent while the console opens and enters test mode, before the script
        // runs; they end with 96.
        QCOMPARE(c.host.received(), QByteArray("\r^%32\r74\r20\r51\r53\r130\r133\r131\r161\r96\r"));
        if (ok)
            QVERIFY(QCoro::waitFor(form->pressOk()));
        else
            QCoro::waitFor(form->pressCancel());
    });
    // OK and Cancel both end with the same closing bytes directly after the 96 of the opening,
    // since the script sends nothing in between.
    QVERIFY(c.host.received().endsWith("96\r32\r20\r23\r"));
    QTEST(c.window->navigator()->nodeImage(QStringLiteral("Diagnostics")), "image");
    // After closing, the navigator is enabled again and the link is closed, whichever button was
    // used.
    QVERIFY(c.window->navigator()->isEnabled());
    QVERIFY(!c.link.isOpen());
}

void TestDiagnostics::noAnswerClosesTheConsole()
{
    // The radio stops answering after the identity query: the first command sent times
    // out and the console closes without the shut-down sequence.
    Console c(faulty(QStringLiteral("drop:11")));
    // Image 1 is set before and expected after, so a console closed by a timeout leaves the node
    // image as it was.
    c.window->navigator()->setNodeImage(QStringLiteral("Diagnostics"), 1);
    // The QPointer becomes null if the response box is destroyed, so the box is not used after the
    // form has gone.
    QPointer<QLineEdit> response;
    c.run([&](DiagnosticsForm* form) {
        QVERIFY(form);
        response = box(form, "txtResponseString");
        QVERIFY(typeNumber(form, QStringLiteral("63")));
        QCoro::waitFor(form->sendCommand());
        // The form finishes inside the script, so the wrapper in Console::run does not press
        // Cancel afterwards.
        QVERIFY(form->isFinished());
        QCOMPARE(response->text(), QStringLiteral("Communication error."));
    });
    // The traffic ends with the unanswered 63: none of the closing bytes follow.
    QVERIFY(c.host.received().endsWith("96\r63\r"));
    // The one message is the link's; the console shows its own "Communication error." in the
    // response box instead.
    QCOMPARE(c.texts().size(), 1); // the link's own message
    QCOMPARE(c.window->navigator()->nodeImage(QStringLiteral("Diagnostics")), 1);
    QVERIFY(c.window->navigator()->isEnabled());
    QVERIFY(!c.link.isOpen());
}

void TestDiagnostics::readsTheRadioWhenNoneHasBeenRead()
{
    Console c;
    // A default RadioIdentity stands for data that carries no radio identity.
    c.ctx.radio = RadioIdentity();
    // Marking the data saved keeps the console from asking about unsaved data before reading the
    // radio.
    c.ctx.markDataSaved(); // data without a radio's identity (an old binary file's), unchanged
    c.run([&](DiagnosticsForm* form) {
        QVERIFY(form);
        // The radio was read through the read window, without a question, then put into
        // test mode.
        QVERIFY(c.texts().isEmpty());
        // The serial is now the simulated radio's, the same one named in the history header of
        // historyRecallAndSave.
        QCOMPARE(c.ctx.radio.serialNumber, QStringLiteral("10123456"));
        QVERIFY(c.ctx.radio.tier != 0);
        // The read's traffic comes first, and the traffic ends with the same tail as the opening
        // sequence in okAndCancelLeaveTestMode.
        QVERIFY(c.host.received().startsWith("^#"));
        QVERIFY(c.host.received().endsWith("130\r133\r131\r161\r96\r"));
    });
}

void TestDiagnostics::oneExchangeAtATime()
{
    // Send pressed again while the radio is still answering, at the real character rate:
    // the second line waits for the first reply.
    Console c({}, true);
    c.run([&](DiagnosticsForm* form) {
        QVERIFY(form);
        QVERIFY(typeNumber(form, QStringLiteral("131")));
        const qsizetype before = c.host.received().size();
        auto* sendButton = form->findChild<QPushButton*>(QStringLiteral("cmdSend"));
        // Two clicks in a row, the second while the first reply is still arriving.
        sendButton->click();
        sendButton->click();
        // QTRY waits for the header plus two sent and two reply lines: 1 + 2 × 2 = 5.
        QTRY_COMPARE(form->history().size(), 5);
        // Both lines reach the radio, one after the other, with no bytes mixed between them.
        QCOMPARE(c.host.received().mid(before), QByteArray("131\r131\r"));
        // The simulated host must have counted no overlapping exchange.
        QCOMPARE(c.host.overlaps(), 0);
    });
}

void TestDiagnostics::leavingABoxChecksIt()
{
    Console c;
    c.run([&](DiagnosticsForm* form) {
        QVERIFY(form);
        // Focus changes reach the form only while its window is active, so the test waits for
        // activation before moving focus.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto* number = box(form, "txtCommandNumber");
        auto* parameter = box(form, "txtProperty");
        // A parameter out of range keeps the focus, its text selected.
        QVERIFY(typeNumber(form, QStringLiteral("113")));
        parameter->setFocus();
        parameter->setText(QStringLiteral("256"));
        // Moving the focus away from the parameter box is what triggers its check.
        number->setFocus(Qt::TabFocusReason);
        // QTRY is needed because the focus is returned to the box after the message, not at once.
        QTRY_VERIFY(parameter->hasFocus());
        QCOMPARE(c.texts(), QStringList{QStringLiteral("A valid value is between 0 and 255.")});
        // The refused text is selected so that the technician can type over it.
        QCOMPARE(parameter->selectedText(), QStringLiteral("256"));
        // Send checks the box being edited first.
        const qsizetype before = c.host.received().size();
        // Clicking Send while the out-of-range parameter is still in the box checks that box
        // before anything goes out.
        form->findChild<QPushButton*>(QStringLiteral("cmdSend"))->click();
        QTest::qWait(50);
        QCOMPARE(c.host.received().size(), before);
        // The earlier message plus the new one from the click: the recorder was not cleared
        // between them.
        QCOMPARE(c.texts().size(), 2);
        // A text that is no number is refused as well.
        c.recorder.clear();
        parameter->setText(QStringLiteral("abc"));
        number->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(parameter->hasFocus());
        QCOMPARE(c.texts(), QStringList{QStringLiteral("A valid value is between 0 and 255.")});
        // A parameter belongs to its command: choosing another one empties the box.
        parameter->setText(QStringLiteral("16"));
        QVERIFY(typeNumber(form, QStringLiteral("102")));
        QCOMPARE(parameter->text(), QString());
        // 16383 is valid for 102 but outside 113's 0 to 255, so emptying the box on the change
        // also keeps it from reaching 113.
        parameter->setText(QStringLiteral("16383"));
        QVERIFY(typeNumber(form, QStringLiteral("113")));
        QCOMPARE(parameter->text(), QString());
        // An unknown number keeps the focus too.
        number->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(number->hasFocus());
        c.recorder.clear();
        // A leading zero makes the number unknown, as "063" was in
        // freshConsoleAndChoosingCommands.
        number->setText(QStringLiteral("064"));
        // Moving to the descriptions list triggers the number box's check.
        descriptions(form)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(number->hasFocus());
        QCOMPARE(c.texts(), QStringList{QStringLiteral("The Command is invalid.")});
        QCOMPARE(form->currentCommand()->number, "113");
        // And so does a description that is not in the list.
        number->setText(QStringLiteral("113"));
        descriptions(form)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(descriptions(form)->hasFocus());
        c.recorder.clear();
        descriptions(form)->setEditText(QStringLiteral("Set VCO"));
        number->setFocus(Qt::TabFocusReason);
        // The refused description keeps the focus in the list, as the number box did.
        QTRY_VERIFY(descriptions(form)->hasFocus());
        QCOMPARE(c.texts(), QStringList{QStringLiteral("The Command is invalid.")});
        // Enter in it takes a description at once.
        descriptions(form)->setEditText(QStringLiteral("Read averaged RSSI level"));
        // Return in the combo box's own line edit takes the description at once, without leaving
        // the box.
        QTest::keyClick(descriptions(form)->lineEdit(), Qt::Key_Return);
        QCOMPARE(number->text(), QStringLiteral("63"));
    });
}

// QTEST_MAIN creates the application object and runs every private slot of TestDiagnostics, with
// each _data function feeding the test of the same name.
QTEST_MAIN(TestDiagnostics)
#include "tst_diagnostics.moc"
