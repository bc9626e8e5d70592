// The transmitter procedures' windows over the simulated radio: what each window shows of
// its procedure (targets with their units, in the user's numbers), the power control
// window following the transmitter, how the main window leaves a transmitting radio when
// it is closed or ended, and how a failure while transmitting is said.  What the
// procedures send and store is tested without windows (tst_transmittercore).

#include "formbench.h"
#include "procedures/common/CalibrationMath.h"
#include "radio/AppContext.h"
#include "testsupport.h"
#include "ui/MainWindow.h"
#include "ui/Navigator.h"
#include "ui/procedures/framework/ProcedureForm.h"

#include <QAbstractButton>
#include <QCoro/QCoroSignal>
#include <QGroupBox>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <csignal>
#include <functional>

Q_DECLARE_METATYPE(SimConfig)

namespace {
using Fields = QMap<QString, QString>;

const QString MayStillTransmit =
    QStringLiteral("The radio did not answer while it was transmitting and may still be "
                   "transmitting. Switch the radio off before you disconnect it.");

// The program on its simulated radio, with calibration fields preset over Default.ocs.
struct Bench : FormBench {
    explicit Bench(SimConfig c = {}, const Fields& fields = {}) : FormBench(std::move(c))
    {
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            ctx.db.WriteFieldToAppsDB(it.key(), it.value());
    }
    // Opens the procedure of key and runs script once its window is in test (with nullptr
    // when it closed before).  Returns when the window has closed.
    void run(const QString& key, const std::function<void(ProcedureForm*)>& script)
    {
        auto opened = window->openProcedure(key);
        QPointer<ProcedureForm> form;
        (void)waitUntil(
            [&] {
                form = window->openForm();
                return opened.isReady() || (form && form->isInTest());
            },
            20000);
        script(form && form->isInTest() ? form.data() : nullptr);
        if (form && !form->isFinished())
            QCoro::waitFor(form->pressCancel()); // a failed script still ends the window
        QCoro::waitFor(opened);
    }
    QStringList texts() const { return recorder.texts(); }
    bool transmitting() const { return host.radio().testState().transmitting; }
    int node(const char* key) const { return window->navigator()->nodeImage(QLatin1String(key)); }
    const BandData& band(const QString& letter) const { return ctx.bands.band(letter); }
};

QString text(QWidget* w, const char* name)
{
    auto* label = w->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// What a widget of the window shows: a label's or a button's text, a slider's value, a
// frame's caption.
QString shownIn(QWidget* form, const QString& name)
{
    auto* w = form->findChild<QWidget*>(name);
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* slider = qobject_cast<QSlider*>(w))
        return QString::number(slider->value());
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title();
    return QStringLiteral("<no %1>").arg(name);
}

// Returns once the window has nothing more to say to the radio.
QCoro::Task<> untilIdle(QPointer<ProcedureForm> form)
{
    while (form && form->isBusy() && !form->isFinished())
        co_await qCoro(form.data(), &ProcedureForm::sequenceEnded);
}

void settle(ProcedureForm* form)
{
    QCoro::waitFor(untilIdle(form));
}

void move(ProcedureForm* form, const char* slider, int value)
{
    AdjustSlider* s = form->findSlider(QLatin1String(slider));
    QVERIFY(s);
    form->moveSlider(s, value);
    settle(form);
}

void click(ProcedureForm* form, const QString& name)
{
    auto* button = form->findChild<QAbstractButton*>(name);
    QVERIFY2(button, qPrintable(name));
    button->click();
    settle(form);
}

} // namespace

class TestTransmitter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowShowsTheProcedure_data();
    void windowShowsTheProcedure();
    void powerControlWindowFollowsTheTransmitter();
    void transmitterEndsOff_data();
    void transmitterEndsOff();
    void failureWhileTransmitting_data();
    void failureWhileTransmitting();

private:
    QTemporaryDir m_settings;
};

void TestTransmitter::initTestCase()
{
    keepSettingsIn(m_settings);
}

// ---------------------------------------------------------------------------------------
// What each window shows

void TestTransmitter::windowShowsTheProcedure_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<SimConfig>("config");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("form");
    QTest::addColumn<Fields>("shown");       // widget: its text, decimals as the user writes them
    QTest::addColumn<QStringList>("clicks"); // buttons the technician then clicks
    QTest::addColumn<QStringList>("sent");   // the lines those clicks send
    QTest::addColumn<bool>("accepted");      // whether OK then closes the window
    QTest::newRow("PA bias: the bias the radio has, the current increase in mA")
        << "PABias" << SimConfig{} << Fields{{"DBHighPowerPA", "120"}} << "frmPABias"
        << Fields{{"lblPABiasvalue", "120"},
                  {"sldPABias", "120"},
                  {"lblTargetCurrentIncrease", "150 mA"}}
        << QStringList() << QStringList() << true;
    QTest::newRow("TCXO: the target in MHz")
        << "TCXO" << SimConfig{} << Fields() << "frmTCXO"
        << Fields{{"lblTargetFreq", "400.1"}, {"fraTCXOCourse", "Coarse TCXO Adjustment"}}
        << QStringList() << QStringList() << true;
    // Default.ocs: high power setting 200, mid 160, low 90 at the first test frequency.
    // Nothing has been transmitted yet: OK is refused.
    QTest::newRow("power control: the targets in watts, the settings, no power yet")
        << "PowerControl" << SimConfig{} << Fields() << "frmPower"
        << Fields{{"lblHighPower", "4 Watts"},
                  {"lblMidPower", "2.5 Watts"},
                  {"lblLowPower", "1 Watt"},
                  {"lblHighPowerAdjust", "200"},
                  {"lblMidPowerAdjust", "160"},
                  {"lblLowPowerAdjust", "90"},
                  {"lblTransmitting", "no power (setting 0)"}}
        << QStringList() << QStringList() << false;
    // TCXOCoarse 120 and a stored transmit offset of 36: the slider starts at 150; its
    // buttons step it by one.
    SimConfig b;
    b.band = QStringLiteral("B");
    b.calDBVersion = QStringLiteral("0101");
    QTest::newRow("2.5 kHz offset: the target in Hz, the slider's buttons")
        << "25Offset" << b
        << Fields{{"TCXOCoarse", "120"},
                  {"TCXOFine", "131"},
                  {"C_TxFrequency25Offset", "36"},
                  {"C_RxFrequency25Offset", "0"}}
        << "frmTwoFiveOffset"
        << Fields{{"lblTCXOValue", "150"},
                  {"lblTargetFreq", "162002500 Hz"},
                  {"lblTarget", "Target Frequency:"}}
        << QStringList{"cmdFreqAdjustUp", "cmdFreqAdjustDown"} << QStringList{"115 151", "115 150"}
        << true;
}

void TestTransmitter::windowShowsTheProcedure()
{
    QFETCH(QString, key);
    QFETCH(SimConfig, config);
    QFETCH(Fields, fields);
    QFETCH(Fields, shown);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, sent);
    QFETCH(bool, accepted);
    Bench b(config, fields);
    b.run(key, [&](ProcedureForm* form) {
        QVERIFY(form);
        QTEST(form->objectName(), "form");
        QVERIFY(b.transmitting());
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            QCOMPARE(shownIn(form, it.key()), native(it.value()));
        const qsizetype before = b.lines().size();
        for (const QString& button : clicks)
            click(form, button);
        QCOMPARE(b.lines().mid(before), sent);
        QCOMPARE(QCoro::waitFor(form->pressOk()), accepted);
    });
    QCOMPARE(b.node(key.toLatin1().constData()), accepted ? 1 : 2);
    QVERIFY(!b.transmitting());
}

// The level transmitted and its setting as the power meter sees them, the settings of each
// test frequency, Loop back to the adjusting instruction, and a refused OK said.
void TestTransmitter::powerControlWindowFollowsTheTransmitter()
{
    // Default.ocs: mid settings 160, 158, 156, 154 and flat.
    Bench b({}, {{QStringLiteral("M1_MidPower3"), QStringLiteral("255")},
                 {QStringLiteral("M2_MidPower3"), QStringLiteral("0")}}); // -1 step per MHz
    const BandData& data = b.band(QStringLiteral("H"));
    const int fifthMid = int(Calibration::roundHalfEven(154 - (data.txFreq[4] - data.txFreq[3])));
    b.run(QStringLiteral("PowerControl"), [&](ProcedureForm* form) {
        QVERIFY(form);
        QCOMPARE(form->findChild<QAbstractButton*>(QStringLiteral("optTestFreq2"))->text(),
                 native(QString::number(data.txFreq[2]) + QStringLiteral(" MHz")));
        move(form, "sldMidPowerAdjust", 150);
        QCOMPARE(text(form, "lblTransmitting"), QStringLiteral("Mid Power, setting 150"));
        click(form, QStringLiteral("optTestFreq4"));
        QCOMPARE(text(form, "lblMidPowerAdjust"), QString::number(fifthMid));
        QCOMPARE(text(form, "lblHighPowerAdjust"), QStringLiteral("194"));
        QCOMPARE(text(form, "lblTransmitting"), QStringLiteral("no power (setting 0)"));
        form->next();
        form->next();
        form->next();
        form->next();
        QVERIFY(form->findChild<QAbstractButton*>(QStringLiteral("cmdLoop"))->isEnabled());
        QCOMPARE(form->findChild<QAbstractButton*>(QStringLiteral("cmdLoop"))->text(),
                 QStringLiteral("Loop to Instruction 4"));
        // Refused: every level is still to be transmitted somewhere.
        b.recorder.clear();
        QVERIFY(!QCoro::waitFor(form->pressOk()));
        QCOMPARE(b.texts(),
                 QStringList{native(
                     QStringLiteral("OK stores the results only when every step is done. Still to "
                                    "do: %1 MHz (High Power, Low Power), %2 MHz, %3 MHz, %4 MHz, "
                                    "%5 MHz.")
                         .arg(data.txFreq[0])
                         .arg(data.txFreq[1])
                         .arg(data.txFreq[2])
                         .arg(data.txFreq[3])
                         .arg(data.txFreq[4]))});
        QVERIFY(form->isInTest());
    });
    QCOMPARE(b.node("PowerControl"), 2);
    QVERIFY(!b.transmitting());
}

// ---------------------------------------------------------------------------------------
// A transmitting radio is put back to receive

void TestTransmitter::transmitterEndsOff_data()
{
    QTest::addColumn<QString>("how");
    for (const char* how : {"window closed", "program closed", "terminated"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

void TestTransmitter::transmitterEndsOff()
{
    QFETCH(QString, how);
    Bench b;
    b.window->show();
    b.run(QStringLiteral("PowerControl"), [&](ProcedureForm* form) {
        QVERIFY(form);
        move(form, "sldHighPowerAdjust", 120);
        QVERIFY(b.host.benchReadings().powerW > 0.1);
        const QPointer<ProcedureForm> guard = form;
        if (how == QLatin1String("window closed"))
            form->close();
        else if (how == QLatin1String("program closed"))
            b.window->close(); // the exit question is answered OK
        else {
            // SIGTERM, SIGINT or SIGHUP: the program ends without a question, never with the
            // transmitter keyed.
            QSignalSpy ending(b.window.get(), &MainWindow::terminated);
            b.window->terminate(SIGTERM);
            QTRY_COMPARE(ending.count(), 1);
            QCOMPARE(ending.first().first().toInt(), 128 + SIGTERM);
            QVERIFY(b.texts().isEmpty());
        }
        QTRY_VERIFY(!guard || guard->isFinished());
    });
    QVERIFY(!b.transmitting());
    QCOMPARE(b.host.benchReadings().powerW, 0.0);
    QVERIFY(b.lines().endsWith(QStringLiteral("23")));
    QVERIFY(!b.texts().contains(MayStillTransmit));
    QCOMPARE(b.node("PowerControl"), 2);
}

namespace {
// The command lines of a clean setup, up to the window being in test.
QStringList setupLines(const QString& key, const SimConfig& config)
{
    static QMap<QString, QStringList> known;
    const QString id = key + QLatin1Char(' ') + config.programBand();
    if (!known.contains(id)) {
        Bench b(config);
        b.run(key, [&](ProcedureForm* form) {
            if (!form)
                return;
            QStringList lines = QString::fromLatin1(b.host.received()).split(QLatin1Char('\r'));
            lines.removeLast();
            known[id] = lines;
        });
    }
    return known.value(id);
}

// Notes, for every message, whether the radio was still transmitting when it was shown.
struct WatchingSink : MessageSink {
    RecordingMessageSink& recorder;
    const PtyHost& host;
    QList<bool> keyed;
    WatchingSink(RecordingMessageSink& r, const PtyHost& h) : recorder(r), host(h) {}
    int show(const ShownMessage& m) override
    {
        keyed << host.radio().testState().transmitting;
        return recorder.show(m);
    }
};
} // namespace

void TestTransmitter::failureWhileTransmitting_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("point");   // slider, idle
    QTest::addColumn<QString>("fault");   // error reply, lost port
    QTest::addColumn<QString>("control"); // what the technician uses at that point
    QTest::newRow("TCXO, slider, error reply") << "TCXO"
                                               << "slider"
                                               << "error reply"
                                               << "sldTCXOFine";
    QTest::newRow("PowerControl, idle, lost port") << "PowerControl"
                                                   << "idle"
                                                   << "lost port"
                                                   << "";
}

void TestTransmitter::failureWhileTransmitting()
{
    // The window says what went wrong once, only when the radio was put back to receive
    // (when it still hears), with the warning when it may still be transmitting; nothing
    // is ticked, the navigator is free again and the status bar tells the truth.
    QFETCH(QString, key);
    QFETCH(QString, point);
    QFETCH(QString, fault);
    QFETCH(QString, control);
    const QStringList clean = setupLines(key, SimConfig{});
    QVERIFY(!clean.isEmpty());
    // The line the fault meets (counting from 1): the first line of the point.
    const int line = int(clean.size()) + 1;
    SimConfig c;
    if (fault == QLatin1String("error reply"))
        c = faulty(QStringLiteral("errorat:%1:{X37}").arg(line));
    Bench b(c);
    WatchingSink watch(b.recorder, b.host);
    b.ctx.messages.setSink(&watch);
    const auto before = b.ctx.db.allFields();
    b.run(key, [&](ProcedureForm* form) {
        QVERIFY(form);
        QVERIFY(b.transmitting());
        const QPointer<ProcedureForm> guard(form);
        ProcedureForm::Outcome outcome = ProcedureForm::Outcome::None;
        keepOutcome(form, outcome);
        if (point == QLatin1String("slider")) {
            AdjustSlider* s = form->findSlider(control);
            QVERIFY(s);
            form->moveSlider(s, s->slider->value() + 1);
        } else {
            b.host.stop(); // the lead pulled: the window notices by itself
        }
        QTRY_VERIFY_WITH_TIMEOUT(!guard || guard->isFinished(), 10000);
        QTRY_COMPARE(outcome, ProcedureForm::Outcome::Failed);
    });

    // One message, shown only once the radio was put back to receive (when it hears).
    const QStringList texts = b.texts();
    QCOMPARE(texts.size(), 1);
    const bool stillHears = fault != QLatin1String("lost port");
    if (stillHears) {
        QVERIFY2(!b.transmitting(), qPrintable(b.lines().join(QLatin1Char('|'))));
        QCOMPARE(watch.keyed, QList<bool>{false});
        QVERIFY(!texts.first().startsWith(MayStillTransmit));
        QVERIFY(b.lines().contains(QStringLiteral("32")));
    } else {
        // The radio cannot hear: the technician is told plainly.
        QVERIFY(b.transmitting());
        QVERIFY2(texts.first().startsWith(MayStillTransmit), qPrintable(texts.first()));
        QCOMPARE(text(b.window.get(), "lblStatusText"),
                 QStringLiteral("The radio may still be transmitting."));
    }
    if (fault == QLatin1String("error reply"))
        QVERIFY2(texts.first().contains(QStringLiteral("{X37} Battery low")),
                 qPrintable(texts.first()));
    QVERIFY(!text(b.window.get(), "lblStatusText").startsWith(QLatin1String("In Test Mode")));
    QVERIFY(b.node(key.toLatin1().constData()) != 1);
    QVERIFY(b.window->navigator()->isEnabled());
    QVERIFY(!b.link.isOpen());
    QCOMPARE(b.ctx.db.allFields(), before);
}

QTEST_MAIN(TestTransmitter)
#include "tst_transmitter.moc"
