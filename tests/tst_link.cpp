// The serial link against the simulated radio over a real pseudo-terminal.

#include "app/TerminationSignals.h"
#include "link/PortErrors.h"
#include "link/TestModeSession.h"
#include "recordednotices.h"
#include "testsupport.h"

#include <QDir>
#include <csignal>

class TestLink : public QObject {
    Q_OBJECT
private slots:
    void loneCrProbe_data();
    void loneCrProbe();
    void handshakeEntersTestMode();
    void silentRadioGivesOneMessageAndNoPercent();
    void getPolledDataOnClosedPort();
    void getPolledDataAfterTimeOut();
    void setupAndShutDownSequences();
    void identity_data();
    void identity();
    void errorReplyToIdentityIsRefused();
    void handshakeErrorReply_data();
    void handshakeErrorReply();
    void portAlreadyInUse();
    void portThatDoesNotExist();
    void reportCommsErrorMessages_data();
    void reportCommsErrorMessages();
    void cancelEndsAWait();
    void oneCommandOutstanding();
    void handshakeErrorReplyIsShownOnce();
    void portGoneIsSaidAtOnce();
    void identifyFaults_data();
    void identifyFaults();
    void traceKeepsTheNewestSessions();
    void refusedCommandIsAFailure_data();
    void refusedCommandIsAFailure();
    void stopIsTriedAgainBeforeThePortCloses_data();
    void stopIsTriedAgainBeforeThePortCloses();
    void transmitterOutlivesThePort();
    void terminationSignalsReachTheEventLoop();
};

// Three rows: a radio already in test mode answers the lone carriage return with its prompt; the
// lonecr-c01 fault makes it answer with {C01} instead, and that still counts as test mode; a radio
// in normal mode gives no answer, and that is a plain false.
void TestLink::loneCrProbe_data()
{
    QTest::addColumn<bool>("inTestMode");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("expected");
    QTest::newRow("prompt") << true << QString() << true;
    QTest::newRow("{C01} without prompt") << true << QStringLiteral("lonecr-c01") << true;
    QTest::newRow("normal mode: no answer") << false << QString() << false;
}

// The probe writes only a carriage return and returns whether the radio is in test mode. Whatever
// the answer, it shows no message, so a false result here is an answer and not a communication
// failure.
void TestLink::loneCrProbe()
{
    QFETCH(bool, inTestMode);
    QFETCH(QString, fault);
    QFETCH(bool, expected);
    SimConfig c;
    c.startInTestMode = inTestMode;
    // Rows without a fault keep c as set above. The others replace it with what faulty() returns
    // for that fault name, and c is passed in along with the name.
    if (!fault.isEmpty())
        c = faulty(fault, c);
    SimLink s(c);
    // InitComms must succeed before any exchange. portAlreadyInUse and portThatDoesNotExist show
    // it returning false when the port cannot be had.
    QVERIFY(s.link->InitComms());
    // QCoro::waitFor runs an event loop until the coroutine has a result, so the simulator's reply
    // on the pseudo-terminal can arrive while the test waits.
    QCOMPARE(QCoro::waitFor(s.link->CheckTestModePrompt()), expected);
    // host.received() holds every byte the simulated radio got. A single carriage return in every
    // row shows the probe sends nothing else, whether or not an answer comes.
    QCOMPARE(s.host.received(), QByteArray("\r"));
    QVERIFY(s.texts().isEmpty());
}

void TestLink::handshakeEntersTestMode()
{
    // enterTestMode drives the whole handshake. On a radio not yet in test mode the bytes are the
    // carriage-return probe, then ^, then %, in that order and with nothing between.
    SimLink s;
    QVERIFY(QCoro::waitFor(enterTestMode(*s.link)));
    QCOMPARE(s.host.received(), QByteArray("\r^%"));
    QVERIFY(!s.state.commFailure);
    QVERIFY(s.texts().isEmpty());
}

void TestLink::silentRadioGivesOneMessageAndNoPercent()
{
    // PutIntoTestMode is called without the probe, so only ^ goes out. The % never follows because
    // ^ got no answer, and exactly one message is expected for the whole failure.
    SimLink s(faulty(QStringLiteral("silent")));
    QVERIFY(s.link->InitComms());
    QVERIFY(!QCoro::waitFor(s.link->PutIntoTestMode()));
    QVERIFY(s.state.commFailure);
    QCOMPARE(s.host.received(), QByteArray("^"));
    QCOMPARE(s.texts(),
             QStringList{QStringLiteral("Communication port : %1 is not responding.\n"
                                        "Check communication port and cable connections.")
                             .arg(s.host.devicePath())});
    QCOMPARE(s.recorder.messages.first().title, QStringLiteral("Communication error."));
    // Msg::buttonsOf later reads the buttons back out of a style. The style therefore combines a
    // button set, here OK alone, with the critical icon.
    QCOMPARE(s.recorder.messages.first().style, Msg::OKOnly | Msg::Critical);
    // The same failure as a value, for the caller to act on.
    QCOMPARE(s.link->lastError().kind, LinkError::Kind::NoAnswer);
    // The error's text is the very message that was shown, so a caller can repeat it without
    // building it again.
    QCOMPARE(s.link->lastError().text, s.texts().first());
    // clearFailure resets both the stored error and the shared commFailure flag. lastError()
    // converts to false when no error is held, which the check below relies on.
    s.link->clearFailure();
    QVERIFY(!s.link->lastError() && !s.state.commFailure);
}

void TestLink::getPolledDataOnClosedPort()
{
    // The port is never opened here. Polling then returns an empty string, shows nothing and
    // leaves commFailure clear, unlike a time-out on an open port, which returns ERROR.
    SimLink s;
    QCOMPARE(QCoro::waitFor(s.link->GetPolledData()), QString());
    QVERIFY(s.texts().isEmpty());
    QVERIFY(!s.state.commFailure);
}

void TestLink::getPolledDataAfterTimeOut()
{
    // The radio answers the handshake and then goes quiet, as when a lead is pulled.
    SimConfig c;
    c.startInTestMode = true;
    // With the radio already in test mode the handshake is only the lone carriage return, as
    // oneCommandOutstanding shows with \r63\r. That line is the one drop:1 answers, and 63 is the
    // first line left unanswered.
    SimLink s(faulty(QStringLiteral("drop:1"), c));
    QVERIFY(QCoro::waitFor(enterTestMode(*s.link)));
    // SendString only writes. The wait for the reply happens in GetPolledData, which gives ERROR
    // when the wait times out.
    s.link->SendString(QStringLiteral("63"));
    QCOMPARE(QCoro::waitFor(s.link->GetPolledData()), QStringLiteral("ERROR"));
    QVERIFY(s.state.commFailure);
    // The time-out is said once and sets commFailure.
    QCOMPARE(s.texts().size(), 1);
    // While the flag is set every wait gives up at once, without another message.
    QCOMPARE(QCoro::waitFor(s.link->GetPolledData()), QStringLiteral("ERROR"));
    QCOMPARE(s.texts().size(), 1);
}

void TestLink::setupAndShutDownSequences()
{
    // The bytes after \r^% are the setup commands 32, 74, 20, 51 and 53, then the shut-down's 32,
    // 20 and 23, each ended by a carriage return. The shut-down also closes the port.
    SimLink s;
    QVERIFY(QCoro::waitFor(enterTestMode(*s.link)));
    QVERIFY(QCoro::waitFor(s.link->SendSetupCommands()));
    QVERIFY(QCoro::waitFor(s.link->SendShutDownCommands()));
    QVERIFY(!s.link->isOpen());
    QCOMPARE(s.host.received(), QByteArray("\r^%32\r74\r20\r51\r53\r32\r20\r23\r"));
}

void TestLink::identity_data()
{
    QTest::addColumn<int>("typeByte");
    QTest::addColumn<QString>("hwReply"); // "" = the simulator's default, "{C01}" = error reply
    QTest::addColumn<quint32>("serial");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("hardwareVersion");
    QTest::addColumn<QString>("serialNumber");
    QTest::addColumn<QStringList>("messages");

    // Rows where decoding the identity raises no message.
    const QStringList none;
    // Serial numbers are expected as 10000000 plus the serial in decimal. 0x01E240 is 123456,
    // giving 10123456; 0 gives 10000000; 0xFFFFFF is 16777215, giving 26777215.
    QTest::newRow("0x48 H variant 0") << 0x48 << "0100" << 0x01E240u << "H"
                                      << "0"
                                      << "0100"
                                      << "10123456" << none;
    // The same low nibble under other upper bits changes the expected band letter and variant.
    // 0x48 gives H with variant 0, 0xE8 gives Y with L, and 0xC8 gives Z with H.
    QTest::newRow("0xE8 H variant L is Y") << 0xE8 << "0100" << 0u << "Y"
                                           << "L"
                                           << "0100"
                                           << "10000000" << none;
    QTest::newRow("0xC8 H variant H is Z") << 0xC8 << "0100" << 0xFFFFFFu << "Z"
                                           << "H"
                                           << "0100"
                                           << "26777215" << none;
    // For type byte 0x49 the expected band follows the minor part of the hardware version. 04
    // gives X, 05 and 08 give V, and 01 leaves I.
    QTest::newRow("I minor 04 is X") << 0x49 << "0104" << 1u << "X"
                                     << "0"
                                     << "0104"
                                     << "10000001" << none;
    QTest::newRow("I minor 05 is V") << 0x49 << "0105" << 1u << "V"
                                     << "0"
                                     << "0105"
                                     << "10000001" << none;
    QTest::newRow("I minor 08 is V") << 0x49 << "0108" << 1u << "V"
                                     << "0"
                                     << "0108"
                                     << "10000001" << none;
    QTest::newRow("I minor 01 stays I") << 0x49 << "0101" << 1u << "I"
                                        << "0"
                                        << "0101"
                                        << "10000001" << none;
    // The hardware version is expected upper-cased, so 020d is stored as 020D. For type byte 0x42,
    // minor 0D gives W.
    QTest::newRow("B minor 0D is W") << 0x42 << "020d" << 1u << "W"
                                     << "0"
                                     << "020D"
                                     << "10000001" << none;
    // An error reply to the hardware query, command 133 in identity(), gives 0000 without a
    // message. A malformed reply such as 12G4 gives 0000 with the message.
    QTest::newRow("hardware {C01} is 0000") << 0x48 << "{C01}" << 1u << "H"
                                            << "0"
                                            << "0000"
                                            << "10000001" << none;
    QTest::newRow("hardware 12G4 is invalid")
        << 0x48 << "12G4" << 1u << "H"
        << "0"
        << "0000"
        << "10000001"
        << QStringList{QStringLiteral("The hardware version is invalid. It will be set to 0000")};
    // 0x40: no band in the low nibble; the band keeps its earlier value ("K" here).
    QTest::newRow("0x40 invalid keeps band") << 0x40 << "0100" << 1u << "K"
                                             << "0"
                                             << "0100"
                                             << "10000001" << none;
}

// A hwReply that starts with { is fed to the simulator as its error reply to 133. Anything else
// becomes the hardware version the simulator reports.
void TestLink::identity()
{
    QFETCH(int, typeByte);
    QFETCH(QString, hwReply);
    QFETCH(quint32, serial);
    SimConfig c;
    c.typeByte = typeByte;
    c.serial = serial;
    if (hwReply.startsWith(QLatin1Char('{')))
        c.errorReplies.insert(QStringLiteral("133"), hwReply);
    else
        c.hardwareVersion = hwReply;
    SimLink s(c);
    // The band is preset to K so the 0x40 row can show that a type byte without a band leaves the
    // band as it was.
    s.identity.band = QStringLiteral("K");
    QVERIFY(QCoro::waitFor(enterTestMode(*s.link)));
    // ProcessTestCommand130 fills s.identity from the radio's replies. It returns true in every
    // row, even when the hardware version is refused or invalid.
    QVERIFY(QCoro::waitFor(s.link->ProcessTestCommand130()));
    QTEST(s.identity.band, "band");
    QTEST(s.identity.bandVariant, "variant");
    QTEST(s.identity.hardwareVersion, "hardwareVersion");
    QTEST(s.identity.serialNumber, "serialNumber");
    QTEST(s.texts(), "messages");
    // Fields that no row varies come from the simulator's defaults and must be the same whatever
    // the type byte.
    QCOMPARE(s.identity.hardwareBandwidth, 1);
    QCOMPARE(s.identity.calDBVersion, QStringLiteral("0103"));
    QCOMPARE(s.identity.firmwareVersion, QStringLiteral("0310"));
}

void TestLink::errorReplyToIdentityIsRefused()
{
    // Old radios answer 161 with {C01} (version 0100); an error reply to 130 must never be
    // decoded as a band.
    SimConfig c;
    // Only 161 is refused at first. The inner scope shows that this refusal is read as version
    // 0100 and that identification still succeeds.
    c.errorReplies.insert(QStringLiteral("161"), QStringLiteral("{C01}"));
    {
        // The inner block destroys this SimLink before the next one is built from the same
        // configuration plus the refusal of 130.
        SimLink s(c);
        QVERIFY(QCoro::waitFor(enterTestMode(*s.link)));
        QVERIFY(QCoro::waitFor(s.link->ProcessTestCommand130()));
        QCOMPARE(s.identity.calDBVersion, QStringLiteral("0100"));
    }
    // c still holds the refusal of 161, and now 130 is refused as well.
    c.errorReplies.insert(QStringLiteral("130"), QStringLiteral("{X37}"));
    SimLink s(c);
    QVERIFY(QCoro::waitFor(enterTestMode(*s.link)));
    QVERIFY(!QCoro::waitFor(s.link->ProcessTestCommand130()));
    QVERIFY(s.identity.band.isEmpty());
    // In test mode the reply is said with the command it answers, and its test-mode meaning.
    QCOMPARE(s.texts(), QStringList{QStringLiteral(
                            "The radio refused the test command 130: {X37} Battery low")});
    QCOMPARE(s.recorder.messages.first().title, QStringLiteral("Radio reported error"));
    // Apart from the message text, the error keeps its kind, the command line that was sent and
    // the raw reply.
    const LinkError& error = s.link->lastError();
    QCOMPARE(error.kind, LinkError::Kind::ErrorReply);
    QCOMPARE(error.line, QStringLiteral("130"));
    QCOMPARE(error.reply, QStringLiteral("{X37}"));
    // refused() marks that the radio turned the command down, as distinct from the other kinds of
    // error.
    QVERIFY(s.link->refused());
    // The next exchange that succeeds leaves no error behind.
    QVERIFY(QCoro::waitFor(s.link->command(QStringLiteral("32"))));
    QVERIFY(!s.link->lastError() && !s.link->refused());
}

// Each code is the radio's reply in place of its answer to ^. The expected message is the code's
// meaning alone, and {X32} shows nothing.
void TestLink::handshakeErrorReply_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("{X37}") << "{X37}" << QStringList{QStringLiteral("Battery low")};
    QTest::newRow("{X38}") << "{X38}" << QStringList{QStringLiteral("Battery flat")};
    QTest::newRow("{X31}") << "{X31}" << QStringList{QStringLiteral("Model configuration error")};
    QTest::newRow("{Break}") << "{Break}"
                             << QStringList{QStringLiteral("The comms link has been broken")};
    QTest::newRow("{X32} shows nothing") << "{X32}" << QStringList{};
}

void TestLink::handshakeErrorReply()
{
    QFETCH(QString, code);
    // The fault error:^:CODE makes the simulator answer ^ with CODE.
    SimLink s(faulty(QStringLiteral("error:^:") + code));
    QVERIFY(s.link->InitComms());
    // The handshake step is done by hand: write ^, then wait for v. In a normal session the radio
    // answers ^ with v, as the trace in traceKeepsTheNewestSessions shows.
    s.link->writeText(QStringLiteral("^"));
    // WaitForChar still returns true when an error reply comes instead of v. The reply is kept in
    // state.lastErrorReply and shown by its meaning.
    QVERIFY(QCoro::waitFor(s.link->WaitForChar(QLatin1Char('v'))));
    QCOMPARE(s.state.lastErrorReply, code);
    QTEST(s.texts(), "messages");
}

void TestLink::portAlreadyInUse()
{
    SimLink s;
    QVERIFY(s.link->InitComms());
    // The second SerialLink shares the notices, link state and identity of the first and points at
    // the same device. Its InitComms fails, while the first link stays open.
    SerialLink second(s.notices, s.state, s.identity);
    second.setPort(PortChoice::fromDevice(s.host.devicePath()));
    QVERIFY(!second.InitComms());
    QVERIFY(!second.isOpen());
    QCOMPARE(s.texts(),
             QStringList{QStringLiteral("Communication port %1 is already in use, please "
                                        "select another port.")
                             .arg(s.host.devicePath())});
    QVERIFY(s.link->isOpen());
}

void TestLink::portThatDoesNotExist()
{
    SimLink s;
    // A device path that is not on the system. The expected message adds a second line naming the
    // device after the general sentence.
    s.link->setPort(PortChoice::fromDevice(QStringLiteral("/dev/ttyKOVnone")));
    QVERIFY(!s.link->InitComms());
    QCOMPARE(s.texts(),
             QStringList{QStringLiteral("A communication port has been selected that does "
                                        "not exist on the PC, please select another port.\n"
                                        "The serial port /dev/ttyKOVnone does not exist.")});
}

void TestLink::reportCommsErrorMessages_data()
{
    // ReportCommsError turns an error number into a message. 8005 means a port in use, 8002 and
    // 8012 an absent port, and 70 a refused permission; 0, 524 and 3426 say nothing.
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("8005")
        << 8005
        << QStringList{QStringLiteral(
               "Communication port 3 is already in use, please select another port.")};
    QTest::newRow("8002") << 8002
                          << QStringList{QStringLiteral(
                                 "A communication port has been selected that does not exist on "
                                 "the PC, please select another port.")};
    QTest::newRow("8012") << 8012
                          << QStringList{QStringLiteral(
                                 "A communication port has been selected that does not exist on "
                                 "the PC, please select another port.")};
    QTest::newRow("permission")
        << 70
        << QStringList{QStringLiteral(
               "You do not have permission to use communication port 3. Add your user to the "
               "'dialout' "
               "group (sudo usermod -aG dialout $USER), then log out and in again.")};
    QTest::newRow("0") << 0 << QStringList{};
    QTest::newRow("524") << 524 << QStringList{};
    QTest::newRow("3426") << 3426 << QStringList{};
    // A number without a message of its own is shown as Error:, the number, the error's text and
    // the place it came from in square brackets.
    QTest::newRow("other") << 8015
                           << QStringList{QStringLiteral(
                                  "Error: 8015 Could not set comm state [InitComms Func]")};
}

void TestLink::reportCommsErrorMessages()
{
    QFETCH(int, number);
    // The port is given as 3, so the port-in-use and permission messages read port 3. The error's
    // text and its place appear only in the catch-all row.
    RecordedNotices told;
    ReportCommsError(told.notices, {number, QStringLiteral("Could not set comm state")},
                     QStringLiteral("InitComms Func"), QStringLiteral("3"));
    QTEST(told.recorder.texts(), "messages");
}

void TestLink::cancelEndsAWait()
{
    SimLink s;
    QVERIFY(QCoro::waitFor(enterTestMode(*s.link)));
    // requestCancel fires 50 ms into the wait. The link is the timer's context, so the call is
    // dropped if the link is destroyed first.
    QTimer::singleShot(50, s.link.get(), &SerialLink::requestCancel);
    // A cancelled GetChar returns an empty string and sets state.cancel. It does not count as a
    // communication failure.
    QCOMPARE(QCoro::waitFor(s.link->GetChar(QStringLiteral("x"))), QString());
    QVERIFY(s.state.cancel);
    QVERIFY(!s.state.commFailure);
}

void TestLink::oneCommandOutstanding()
{
    // The radio answers the handshake and then goes quiet: the first command waits.
    SimConfig c;
    c.startInTestMode = true;
    SimLink s(faulty(QStringLiteral("drop:1"), c));
    QVERIFY(QCoro::waitFor(enterTestMode(*s.link)));
    QVERIFY(!s.link->isWaiting());
    // query starts the exchange and returns a task that is not finished yet. isWaiting stays true
    // from here until a reply comes or the wait is cancelled.
    auto first = s.link->query(QStringLiteral("63"));
    QVERIFY(s.link->isWaiting());
    // A second request while the first waits is refused at once and never written.
    auto second = s.link->command(QStringLiteral("117 5"));
    QVERIFY(second.isReady());
    QVERIFY(!QCoro::waitFor(second));
    // Cancelling ends the first wait. Its result is ERROR, as after a time-out.
    s.link->requestCancel();
    QCOMPARE(QCoro::waitFor(first), QStringLiteral("ERROR"));
    QVERIFY(!s.link->isWaiting());
    // QTRY_COMPARE keeps the event loop running while it retries, since written bytes reach the
    // simulator asynchronously. The refused 117 5 must never appear among them.
    QTRY_COMPARE(s.host.received(), QByteArray("\r63\r"));
    QVERIFY(s.texts().isEmpty()); // a cancelled wait says nothing of a time-out
}

void TestLink::handshakeErrorReplyIsShownOnce()
{
    // A flat battery is reported by its meaning, not followed by "check the cable".
    SimLink s(faulty(QStringLiteral("error:^:{X37}")));
    QVERIFY(!QCoro::waitFor(enterTestMode(*s.link)));
    QCOMPARE(s.texts(), QStringList{QStringLiteral("Battery low")});
    // The handshake stops at the refused ^, so no % is sent.
    QCOMPARE(s.host.received(), QByteArray("\r^"));
}

void TestLink::portGoneIsSaidAtOnce()
{
    // The lead pulled out while a reply is awaited: said at once as the port going away,
    // not as a radio that does not answer.
    SimConfig c;
    c.startInTestMode = true;
    SimLink s(faulty(QStringLiteral("drop:1"), c));
    QVERIFY(QCoro::waitFor(enterTestMode(*s.link)));
    auto reply = s.link->query(QStringLiteral("63"));
    // The host is stopped 100 ms into the wait for the reply to 63.
    QTimer::singleShot(100, [&s] { s.host.stop(); });
    QCOMPARE(QCoro::waitFor(reply), QStringLiteral("ERROR"));
    QVERIFY(s.link->portLost());
    QCOMPARE(s.texts().size(), 1);
    // Only the start of the message is fixed. The text after the colon is not checked, and the
    // whole message is printed if the check fails.
    QVERIFY2(s.texts().first().startsWith(
                 QStringLiteral("The serial port %1 has gone away: ").arg(s.host.devicePath())),
             qPrintable(s.texts().first()));
    QVERIFY(s.state.commFailure);
    QCOMPARE(s.link->lastError().kind, LinkError::Kind::PortLost);
    // line records 63, the command whose reply was awaited when the port went.
    QCOMPARE(s.link->lastError().line, QStringLiteral("63"));
}

void TestLink::identifyFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("pullLeadAfter"); // lines sent before the port goes away; 0 never
    QTest::addColumn<QStringList>("messages");
    // The texts keep %1 for the device path, which sameMessages is also given.
    const QString noAnswer = QStringLiteral("Communication port : %1 is not responding.\n"
                                            "Check communication port and cable connections.");
    const QString commError = QStringLiteral("Communication error.\nPlease check connections.");
    QTest::newRow("silent") << "silent" << 0 << QStringList{noAnswer};
    QTest::newRow("garbled") << "garbled" << 0 << QStringList{noAnswer};
    // A drop during the setup commands gives two messages, the time-out and then the general
    // communication error. A drop during the identity query gives only the time-out.
    QTest::newRow("drop in the setup commands")
        << "drop:3" << 0 << QStringList{noAnswer, commError};
    QTest::newRow("drop in the identity query") << "drop:7" << 0 << QStringList{noAnswer};
    QTest::newRow("error reply to the handshake")
        << "error:^:{X37}" << 0 << QStringList{QStringLiteral("Battery low")};
    // In test mode {X31} has a meaning of its own. The handshake table reads the same code as
    // Model configuration error.
    QTest::newRow("error reply to the radio type")
        << "error:130:{X31}" << 0
        << QStringList{
               QStringLiteral("The radio refused the test command 130: {X31} ESN checksum error")};
    QTest::newRow("error reply to the serial number")
        << "error:131:{X38}" << 0
        << QStringList{
               QStringLiteral("The radio refused the test command 131: {X38} Battery flat")};
    // The lead is pulled after 8 lines while drop:7 keeps the radio quiet. The only message
    // expected is then that the port has gone.
    QTest::newRow("port lost in the identity query")
        << "drop:7" << 8 << QStringList{QStringLiteral("The serial port %1 has gone away: …")};
}

void TestLink::identifyFaults()
{
    // Identifying the radio on the port: whatever goes wrong is said once (the watchdog
    // ends every wait), the identity is left as it was and the port is closed.
    QFETCH(QString, fault);
    QFETCH(int, pullLeadAfter);
    QFETCH(QStringList, messages);
    SimLink s(faulty(fault));
    // A known serial number is set before the run; it must survive the failure.
    s.identity.serialNumber = QStringLiteral("10000005");
    QObject context;
    // context is handed to pullTheLeadAfter and is destroyed when the test ends. With 0 the lead
    // is never pulled.
    pullTheLeadAfter(s.host, pullLeadAfter, &context);
    QVERIFY(!QCoro::waitFor(identifyRadio(*s.link)));
    QVERIFY2(sameMessages(s.texts(), messages, s.host.devicePath()),
             qPrintable(s.texts().join(QLatin1Char('|'))));
    QCOMPARE(s.identity.serialNumber, QStringLiteral("10000005"));
    QVERIFY(s.identity.band.isEmpty());
    // Closing afterwards must leave no wait pending, whichever fault ended the run.
    s.link->CloseComms();
    QVERIFY(!s.link->isWaiting());
}

void TestLink::traceKeepsTheNewestSessions()
{
    // Each session from InitComms to CloseComms writes a log in s.traces. > marks bytes sent and <
    // bytes received, and a carriage return is written as \r.
    SimLink s;
    QVERIFY(QCoro::waitFor(enterTestMode(*s.link)));
    s.link->CloseComms();
    QFile first(
        QDir(s.traces.path()).entryInfoList({QStringLiteral("*.log")}).first().absoluteFilePath());
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(first.readAll());
    QVERIFY2(text.contains(QLatin1String("> \\r")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("> ^")) && text.contains(QLatin1String("< v")),
             qPrintable(text));
    // KeptSessions + 2 more sessions each open and close the port. Afterwards exactly KeptSessions
    // serial-*.log files remain, so the older ones have been removed.
    for (int i = 0; i < SerialTrace::KeptSessions + 2; ++i) {
        QVERIFY(s.link->InitComms());
        s.link->CloseComms();
    }
    QCOMPARE(QDir(s.traces.path()).entryList({QStringLiteral("serial-*.log")}).size(),
             SerialTrace::KeptSessions);
}

void TestLink::refusedCommandIsAFailure_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("fault");
    // Empty means the command is acknowledged. Otherwise the radio sends the error reply set by
    // the fault, and the message pairs the command line with the code's meaning.
    QTest::addColumn<QString>("message"); // empty: acknowledged
    QTest::newRow("acknowledged") << "113 50" << QString() << QString();
    QTest::newRow("parameter refused")
        << "113 50"
        << "error:113:{C02}"
        << "The radio refused the test command 113 50: {C02} Invalid command parameter";
    QTest::newRow("battery low") << "33"
                                 << "error:33:{X37}"
                                 << "The radio refused the test command 33: {X37} Battery low";
    // {X99} has no known meaning, so the message ends at the code.
    QTest::newRow("unknown code") << "21"
                                  << "error:21:{X99}"
                                  << "The radio refused the test command 21: {X99}";
}

void TestLink::refusedCommandIsAFailure()
{
    // An error reply in place of the prompt is the radio refusing the command: never an
    // acknowledgement, always said with the command, and no fault of the link.
    QFETCH(QString, line);
    QFETCH(QString, fault);
    QFETCH(QString, message);
    SimLink s(fault.isEmpty() ? SimConfig{} : faulty(fault));
    QVERIFY(QCoro::waitFor(enterTestMode(*s.link)));
    // command() returns true only for an acknowledgement.
    QCOMPARE(QCoro::waitFor(s.link->command(line)), message.isEmpty());
    QCOMPARE(s.link->refused(), !message.isEmpty());
    QCOMPARE(s.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(!s.state.commFailure);
    // The next command goes on as usual.
    QVERIFY(QCoro::waitFor(s.link->command(QStringLiteral("32"))));
    // errorReplies counts the error replies the radio gave. It is one in the refused rows, and the
    // 32 that follows does not add to it.
    QCOMPARE(s.state.errorReplies, message.isEmpty() ? 0 : 1);
}

void TestLink::stopIsTriedAgainBeforeThePortCloses_data()
{
    // Counting the lines ended by a carriage return in setupAndShutDownSequences' bytes plus this
    // test's 33, the lone \r is the first, the five setup commands are the second to the sixth, 33
    // is the seventh and the shut-down's 32 is the eighth.
    QTest::addColumn<QString>("fault"); // met by the shut-down's "32", the 8th line
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QByteArray>("after33");
    // after33 is every byte after the 33. When 32 is acknowledged the shut-down goes on with 20
    // and 23; when it is lost or refused, 32 is sent once more and nothing follows.
    QTest::newRow("acknowledged") << QString() << true << QByteArray("32\r20\r23\r");
    QTest::newRow("lost") << "lose:8" << true << QByteArray("32\r32\r");
    QTest::newRow("refused") << "errorat:8:{X37}" << true << QByteArray("32\r32\r");
    // drop:7 answers up to the 33. Both 32s then go unanswered, so the transmitter is still on
    // after the port closes.
    QTest::newRow("radio gone silent") << "drop:7" << false << QByteArray("32\r32\r");
}

void TestLink::stopIsTriedAgainBeforeThePortCloses()
{
    // A "32" that is lost or refused is sent once more while the port is open; only then
    // does the port close.
    QFETCH(QString, fault);
    QFETCH(bool, stopped);
    QFETCH(QByteArray, after33);
    SimLink s(fault.isEmpty() ? SimConfig{} : faulty(fault));
    QVERIFY(QCoro::waitFor(enterTestMode(*s.link)));
    QVERIFY(QCoro::waitFor(s.link->SendSetupCommands()));
    QVERIFY(QCoro::waitFor(s.link->command(QStringLiteral("33"))));
    // After 33 the link counts the radio as possibly transmitting, until a 32 goes through.
    QVERIFY(s.link->mayBeTransmitting());
    // SendShutDownCommands returns true only in the row without a fault, even when the second 32
    // does stop the transmitter.
    QCOMPARE(QCoro::waitFor(s.link->SendShutDownCommands()), fault.isEmpty());
    QVERIFY(!s.link->isOpen());
    QCOMPARE(s.link->mayBeTransmitting(), !stopped);
    // The simulated radio's own state must agree with what the link believes.
    QCOMPARE(s.host.radio().testState().transmitting, !stopped);
    const QByteArray sent = s.host.received();
    // Everything after the first 33 and its carriage return is compared.
    QCOMPARE(sent.mid(sent.indexOf("33\r") + 3), after33);
}

void TestLink::transmitterOutlivesThePort()
{
    // A radio left keyed stays so after the port closes; the next session can stop it.
    SimLink s;
    QVERIFY(QCoro::waitFor(enterTestMode(*s.link)));
    QVERIFY(QCoro::waitFor(s.link->command(QStringLiteral("33"))));
    s.link->CloseComms();
    QVERIFY(s.link->mayBeTransmitting());
    // With the port closed there is nothing to send the 32 on, so stopTransmitting returns false.
    QVERIFY(!QCoro::waitFor(s.link->stopTransmitting())); // nothing to send it on
    QVERIFY(s.link->InitComms());
    QVERIFY(QCoro::waitFor(s.link->stopTransmitting()));
    QVERIFY(!s.link->mayBeTransmitting());
    QVERIFY(!s.host.radio().testState().transmitting);
    // A "32" sent through the console's exchange counts as well.
    QVERIFY(QCoro::waitFor(s.link->command(QStringLiteral("33"))));
    // converse returns the radio's raw answer, here -, and the link still sees the 32 and clears
    // its transmitting flag.
    QCOMPARE(QCoro::waitFor(s.link->converse(QStringLiteral("32"))), QStringLiteral("-"));
    QVERIFY(!s.link->mayBeTransmitting());
}

void TestLink::terminationSignalsReachTheEventLoop()
{
    // SIGTERM, SIGINT and SIGHUP arrive as calls on the event loop, the process alive.
    QList<int> received;
    // TerminationSignals calls the given function with each signal number, and received() gives
    // the last signal that arrived.
    TerminationSignals ending([&received](int signal) { received << signal; });
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::raise(signal);
    QTRY_COMPARE(received, (QList<int>{SIGTERM, SIGINT, SIGHUP}));
    QCOMPARE(ending.received(), SIGHUP);
}

// QTEST_GUILESS_MAIN builds an application without widgets, which is enough for the link. The
// main-window tests use QTEST_MAIN instead.
QTEST_GUILESS_MAIN(TestLink)
#include "tst_link.moc"
