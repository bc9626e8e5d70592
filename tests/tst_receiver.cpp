// The receiver and audio procedures' windows against the simulated radio: what each window
// shows (units and numbers in the user's format), typed readings checked as they are used,
// an automatic search's progress and its Stop button, a failure said once, the battery poll
// stopping on the ways out that only a window has, and the closed loop once through the
// windows, end to end.  The procedures themselves are tested without their windows in
// tst_receivercore.

#include "app/CommonFunc.h"
#include "formbench.h"
#include "receiverloop.h"
#include "ui/procedures/battery/BatteryForm.h"
#include "ui/procedures/deviation/DeviationForm.h"
#include "ui/procedures/modulation/ModulationForm.h"
#include "ui/procedures/rssi/RssiForm.h"
#include "ui/procedures/squelch/SquelchForm.h"
#include "ui/procedures/tuning/TuningForm.h"
#include "ui/procedures/volume/VolumeForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTextEdit>

Q_DECLARE_METATYPE(SimConfig)

namespace {
using Fields = QMap<QString, QString>;

// What the window shows under that object name: a label's, a box's, an option's or the
// instructions' text; "windowTitle" its title.
QString shownText(ProcedureForm* form, const QString& name)
{
    if (name == QLatin1String("windowTitle"))
        return form->windowTitle();
    if (auto* l = form->findChild<QLabel*>(name))
        return l->text();
    if (auto* e = form->findChild<QLineEdit*>(name))
        return e->text();
    if (auto* t = form->findChild<QTextEdit*>(name))
        return t->toPlainText();
    if (auto* b = form->findChild<QAbstractButton*>(name))
        return b->text();
    return QStringLiteral("<no %1>").arg(name);
}

// Each "name=text" shown as it says, its numbers in the user's format; "*=text": some label
// (a caption) reads text.
void checkShown(ProcedureForm* form, const QStringList& shown)
{
    for (const QString& s : shown) {
        const qsizetype eq = s.indexOf(QLatin1Char('='));
        const QString name = s.left(eq);
        const QString text = native(s.mid(eq + 1));
        if (name == QLatin1String("*")) {
            bool captioned = false;
            for (QLabel* l : form->findChildren<QLabel*>())
                captioned |= l->text() == text;
            QVERIFY2(captioned, qPrintable(text));
        } else {
            QCOMPARE(shownText(form, name), text);
        }
    }
}
} // namespace

class TestReceiver : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void whatTheWindowsShow_data();
    void whatTheWindowsShow();
    void typedReadingsAreCheckedWhenUsed_data();
    void typedReadingsAreCheckedWhenUsed();
    void squelchAutosetInTheWindow_data();
    void squelchAutosetInTheWindow();
    void squelchAutosetErrorReply();
    void batteryPollStopsOnEveryWayOut_data();
    void batteryPollStopsOnEveryWayOut();
    void closedLoop_data();
    void closedLoop();

private:
    QTemporaryDir m_settings;
};

void TestReceiver::initTestCase()
{
    keepSettingsIn(m_settings);
}

void TestReceiver::whatTheWindowsShow_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<SimConfig>("radio");
    QTest::addColumn<Fields>("fields");      // written before the window opens
    QTest::addColumn<int>("next");           // Next pressed this often first
    QTest::addColumn<QStringList>("shown");  // see checkShown; numbers with "."
    QTest::addColumn<QString>("chosen");     // the option button shown chosen
    QTest::addColumn<QStringList>("hidden"); // controls for what the radio does not have
    QTest::addColumn<QString>("choose");     // "choice=id" then chosen; empty: none
    QTest::addColumn<QStringList>("shownAfter");
    QTest::newRow("squelch, narrow hardware")
        << "SquelchThreshold" << narrowRadio() << Fields{} << 0
        << QStringList{"optTestDeviation1=2.4 kHz", "lblTestFrequency=400.1 MHz",
                       // The closing level is the opening one lowered by this much, in dB.
                       "lblSINADReduction=2 dB",
                       "*=Decrease RF Signal Power By:", "txtTestLoad=16 ohms"}
        << "optTestDeviation0" << QStringList() << "optTestDeviation=1"
        << QStringList{"lblSINADReduction=2.5 dB"};
    // Wide hardware never offers the narrow channel.
    QTest::newRow("squelch, wide hardware")
        << "SquelchThreshold" << SimConfig{} << Fields{} << 0
        << QStringList{"lblSINADReduction=3 dB"} << "optTestDeviation1"
        << QStringList{"optTestDeviation0"} << QString() << QStringList();
    // A calibrated radio: balance 120 at 400.1 MHz, 126 at 417.55 MHz, ...; the readings
    // they stand for as the meter shows them, the first four characters.
    QTest::newRow("modulation, calibrated radio")
        << "ModulationBalance" << SimConfig{}
        << Fields{{"C_ModBalance0", "120"}, {"C_ModBalance1", "126"}, {"C_ModBalance2", "131"},
                  {"C_ModBalance3", "136"}, {"M1_ModBalance3", "0"},  {"M2_ModBalance3", "77"},
                  {"C_LowPower0", "255"}}
        << 0
        << QStringList{"lblTargetDeviation=2.5 kHz", "lblTestFreq1=at 435 MHz",
                       // 2.5 / (126 / 120 - 17.45 / 400.1) = 2.4864...
                       "txtMeasuredDeviation1=2.48",
                       // 136 + 77 * 17.45 / 256 = 141: 2.5 / (141 / 120 - 69.8 / 400.1) = 2.4986...
                       "txtMeasuredDeviation4=2.49"}
        << QString() << QStringList() << QString() << QStringList();
    QTest::newRow("deviation, wide hardware")
        << "MaximumDeviation" << SimConfig{} << Fields{} << 0
        << QStringList{"windowTitle=Maximum Deviation", "optTestDeviation1=3.0 kHz",
                       "lblTargetDeviation=4.75 kHz", "lblDeviationAdjustment=200"}
        << "optTestDeviation1" << QStringList{"optTestDeviation0"} << QString() << QStringList();
    QTest::newRow("deviation, narrow hardware")
        << "MaximumDeviation" << narrowRadio() << Fields{} << 0
        << QStringList{"windowTitle=Maximum Deviation", "optTestDeviation1=3.0 kHz",
                       "lblTargetDeviation=2.375 kHz", "lblDeviationAdjustment=100"}
        << "optTestDeviation0" << QStringList() << "optTestDeviation=1"
        << QStringList{"lblTargetDeviation=4.750 kHz", "lblDeviationAdjustment=200"};
    // The pot takes whole steps: the one nearest the stored volume is shown.
    SimConfig pot;
    pot.serial = 4018294;
    QTest::newRow("volume, stored between two steps")
        << "MaximumVolumeThreshold" << pot
        << Fields{{"ActualMaxVolume", "0"}, {"CalculatedMaxVolume", "187.5"}} << 0
        << QStringList{"windowTitle=Max Volume Threshold", "lblMaxVolume=38",
                       "lblTestDeviation=3.0 kHz", "lblTargetAmplitude=8 Vpp",
                       "lblTestLoad=16 ohms"}
        << QString() << QStringList() << QString() << QStringList();
    QTest::newRow("RSSI") << "RSSIThreshold" << SimConfig{} << Fields{} << 3
                          << QStringList{"lblRFPowerForL1=-116 dBm", "lblRFPowerForL2=-88 dBm",
                                         "txtInstructions=4. Set the RF signal power to -116 dBm "
                                         "and select the Calibrate L0 button.\n\nNote: -116 dBm "
                                         "is a standard RSSI level; your locality may require a "
                                         "different level."}
                          << QString() << QStringList() << QString() << QStringList();
}

// The windows show their procedure's readings and settings with their units, numbers in
// the user's format, and the options the radio has.
void TestReceiver::whatTheWindowsShow()
{
    QFETCH(QString, key);
    QFETCH(SimConfig, radio);
    QFETCH(Fields, fields);
    QFETCH(int, next);
    QFETCH(QStringList, shown);
    QFETCH(QString, chosen);
    QFETCH(QStringList, hidden);
    QFETCH(QString, choose);
    QFETCH(QStringList, shownAfter);
    FormBench b(radio);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        b.ctx.db.WriteFieldToAppsDB(it.key(), it.value());
    b.run<ProcedureForm>(key, [&](ProcedureForm* form) {
        QVERIFY(form);
        for (int i = 0; i < next; ++i)
            form->next();
        checkShown(form, shown);
        if (!chosen.isEmpty()) {
            auto* option = form->findChild<QRadioButton*>(chosen);
            QVERIFY(option && option->isVisible() && option->isChecked());
        }
        for (const QString& name : hidden) {
            auto* control = form->findChild<QWidget*>(name);
            QVERIFY2(control && !control->isVisible(), qPrintable(name));
        }
        if (!choose.isEmpty()) {
            QCoro::waitFor(form->procedure().choose(choose.section(QLatin1Char('='), 0, 0),
                                                    choose.section(QLatin1Char('='), 1).toInt()));
            checkShown(form, shownAfter);
        }
        QCoro::waitFor(form->pressCancel());
    });
}

void TestReceiver::typedReadingsAreCheckedWhenUsed_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<QString>("complaint");
    QTest::newRow("measured deviation")
        << "ModulationBalance"
        << "txtMeasuredDeviation2" << QStringList{"0.99", "10", "x"}
        << QStringList{"1", "9.99", "2.61"} << "Please enter a value between 1 and 9.99";
    QTest::newRow("measured voltage")
        << "BatteryThresholds"
        << "txtMeasuredVoltage" << QStringList{"5.99", "9.01", "seven", ""}
        << QStringList{"6", "9", "7.25"} << "A valid value is between 6.00 and 9.00.";
}

// Typed readings are checked when they are used; until then a refused one stays in its
// box, marked, for the technician to correct.
void TestReceiver::typedReadingsAreCheckedWhenUsed()
{
    QFETCH(QString, key);
    QFETCH(QString, box);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, accepted);
    QFETCH(QString, complaint);
    FormBench b;
    b.run<ProcedureForm>(key, [&](ProcedureForm* form) {
        QVERIFY(form);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto* reading = form->findChild<ReadingBox*>(box);
        QVERIFY(reading);
        for (const bool accepts : {false, true}) {
            for (const QString& text : accepts ? accepted : refused) {
                reading->setFocus();
                FormBench::idle(form);
                b.recorder.clear();
                reading->setText(text);
                QCOMPARE(reading->commit(), accepts);
                FormBench::idle(form); // a complaint waits for the radio
                QCOMPARE(b.texts(), accepts ? QStringList() : QStringList{native(complaint)});
                QCOMPARE(reading->text(), text);
                QCOMPARE(reading->property("outOfRange").toBool(),
                         !accepts && !text.trimmed().isEmpty());
            }
        }
        QCoro::waitFor(form->pressCancel());
    });
}

void TestReceiver::squelchAutosetInTheWindow_data()
{
    QTest::addColumn<int>("stopAt"); // the pass at which Stop is pressed; 0: never
    QTest::addColumn<QStringList>("said");
    QTest::newRow("to the end") << 0 << QStringList{"Autoset squelch successful."};
    QTest::newRow("stopped at pass 3") << 3 << QStringList();
}

// While a search runs the instructions say how far it has come and Stop is enabled; when
// it ends the instruction shown before comes back, and the slider and the mute status show
// where the radio is.
void TestReceiver::squelchAutosetInTheWindow()
{
    QFETCH(int, stopAt);
    QFETCH(QStringList, said);
    // Medium on wide hardware, older circuit: the mute opens at 152 at 12 dB SINAD.
    FormBench b(withCharacter(QStringLiteral("squelch_medium=152"),
                              withCharacter(QStringLiteral("squelch_noise_db=0"))));
    QStringList progress;
    b.run<SquelchForm>(QStringLiteral("SquelchThreshold"), [&](SquelchForm* form) {
        QVERIFY(form);
        const SimRadio radio = b.host.radio();
        const int detune = radio.testState().frontTuning - radio.testState().bestTuning;
        b.bench([&](BenchControls& c) {
            c.generatorDbm =
                radio.physics().levelForQuieting(12, ChannelWidth::Medium, detune) + 0.01;
            c.generatorDeviationKHz = 2.4;
        });
        auto* open = form->findChild<QSlider*>(QStringLiteral("sldMuteOpenAdjust"));
        const int before = open->value();
        auto* stop = form->findChild<QPushButton*>(QStringLiteral("cmdStopAutoAdjust"));
        QVERIFY(!stop->isEnabled());
        auto* instructions = form->findChild<QTextEdit*>(QStringLiteral("txtInstructions"));
        bool enabledWhileSearching = true;
        connect(instructions, &QTextEdit::textChanged, form, [&] {
            const QString text = instructions->toPlainText();
            if (!text.startsWith(QLatin1String("Attempting")))
                return;
            progress << text;
            enabledWhileSearching = enabledWhileSearching && stop->isEnabled();
            if (stopAt > 0 && text.endsWith(QStringLiteral("Pass %1 of 8").arg(stopAt)))
                stop->click();
        });
        b.recorder.clear();
        QCoro::waitFor(form->autosetOpen());
        QVERIFY(!progress.isEmpty());
        QVERIFY(enabledWhileSearching);
        QVERIFY(!stop->isEnabled());
        QCOMPARE(b.texts(), said);
        QCOMPARE(open->value(), stopAt > 0 ? before : 152);
        QCOMPARE(labelText(form, "lblMuteStatus"), b.host.radio().testState().muteOpen
                                                       ? QStringLiteral("Open")
                                                       : QStringLiteral("Closed"));
        if (stopAt == 0)
            QCOMPARE(labelText(form, "lblMuteStatus"), QStringLiteral("Open"));
        QCOMPARE(form->currentInstruction(), 1);
        QVERIFY(instructions->toPlainText().startsWith(QLatin1String("1. Ensure")));
        QCoro::waitFor(form->pressCancel());
    });
    const int last = stopAt > 0 ? stopAt : 8;
    for (int k = 1; k <= last; ++k)
        QVERIFY(progress.contains(
            QStringLiteral("Attempting the Autoset squelch. Please wait.....\n\nPass %1 of 8")
                .arg(k)));
    QVERIFY(!progress.join(QString()).contains(QStringLiteral("Pass %1").arg(last + 1)));
    QCOMPARE(b.window->navigator()->nodeImage(QStringLiteral("SquelchThreshold")), 2);
}

// A radio that answers the mute status query with an error: the window closes as on any
// exchange that failed, says the radio's message once and gives the navigator back.
void TestReceiver::squelchAutosetErrorReply()
{
    FormBench b(faulty(QStringLiteral("error:25:{X37}")));
    b.run<SquelchForm>(QStringLiteral("SquelchThreshold"), [&](SquelchForm* form) {
        QVERIFY(form);
        b.recorder.clear();
        QCoro::waitFor(form->autosetOpen());
        QVERIFY(form->isFinished());
    });
    QCOMPARE(b.texts(), QStringList{QStringLiteral(
                            "The radio refused the test command 25: {X37} Battery low")});
    QVERIFY(b.window->navigator()->isEnabled());
}

void TestReceiver::batteryPollStopsOnEveryWayOut_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("stores");
    // Escape accepts, as on every procedure window; the close button discards.
    QTest::newRow("Escape") << "Escape" << true;
    QTest::newRow("window closed") << "close" << false;
}

void TestReceiver::batteryPollStopsOnEveryWayOut()
{
    QFETCH(QString, way);
    QFETCH(bool, stores);
    // A radio whose battery reading is 30 counts per volt.
    FormBench b(withCharacter(QStringLiteral("battery_counts_per_volt=30")));
    const QString stored = b.field(QStringLiteral("LowBattOff"));
    b.bench([](BenchControls& c) { c.supplyVolts = 8.1; });
    b.run<BatteryForm>(QStringLiteral("BatteryThresholds"), [&](BatteryForm* form) {
        QVERIFY(form);
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("txtMeasuredVoltage"))->text(),
                 native(QStringLiteral("7.5")));
        // The reading follows the supply, twice a second.
        QVERIFY(waitUntil([&] { return labelText(form, "txtDigitalVoltageReading") == "243"; }));
        b.bench([](BenchControls& c) { c.supplyVolts = 6.5; });
        QVERIFY(waitUntil([&] { return labelText(form, "txtDigitalVoltageReading") == "195"; }));
        form->findChild<QLineEdit*>(QStringLiteral("txtMeasuredVoltage"))
            ->setText(QStringLiteral("6.5"));
        const QPointer<ProcedureForm> guard(form);
        if (way == QLatin1String("Escape"))
            QTest::keyClick(form, Qt::Key_Escape);
        else
            form->close();
        QVERIFY(waitUntil([&] { return !guard || guard->isFinished(); }));
    });
    const qsizetype after = b.host.received().size();
    QTest::qWait(1200); // more than two poll intervals
    QCOMPARE(b.host.received().size(), after);
    QVERIFY(b.sent(0).endsWith(QLatin1String("46\r32\r20\r23\r")));
    QCOMPARE(b.field(QStringLiteral("LowBattOff")), stores ? QStringLiteral("186") : stored);
    if (stores) {
        // 195 at 6.5 V: 186, 201, 195, 228
        QCOMPARE(b.field(QStringLiteral("LowBattRx")), QStringLiteral("201"));
        QCOMPARE(b.field(QStringLiteral("LowBattTx")), QStringLiteral("195"));
        QCOMPARE(b.field(QStringLiteral("HighBattRx")), QStringLiteral("228"));
    }
    QCOMPARE(b.window->navigator()->nodeImage(QStringLiteral("BatteryThresholds")), stores ? 1 : 2);
}

namespace {
// The setting in low..high of a slider whose bench reading comes closest to the target,
// found by moving the slider through every step as a technician would sweep it.
int sweep(ProcedureForm* form, FormBench& b, const char* slider, int low, int high, double target,
          const std::function<double(const BenchReadings&)>& reading)
{
    int best = low;
    double bestError = 1e300;
    for (int v = low; v <= high; ++v) {
        FormBench::move(form, slider, v);
        const double error = std::abs(reading(b.host.benchReadings()) - target);
        if (error < bestError) {
            bestError = error;
            best = v;
        }
    }
    FormBench::move(form, slider, best);
    return best;
}

// The signal lowered by the reduction the window shows, for the closing level.
void lowerForClosing(SquelchForm* form, FormBench& b, double level)
{
    const double reduction =
        parseUserNumber(labelText(form, "lblSINADReduction").section(QLatin1Char(' '), 0, 0))
            .value_or(0);
    b.bench([&](BenchControls& c) { c.generatorDbm = level - reduction; });
}

// One squelch channel width found through the window: 12 dB SINAD on the bench, the open
// slider raised from its minimum until the mute opens, the signal lowered by the
// reduction shown, the close slider lowered from its maximum until the mute closes.
void squelchByHand(SquelchForm* form, FormBench& b, double deviationKHz)
{
    auto* open = form->findChild<QSlider*>(QStringLiteral("sldMuteOpenAdjust"));
    auto* close = form->findChild<QSlider*>(QStringLiteral("sldMuteCloseAdjust"));
    // The mute shut before the opening level is looked for.
    b.bench([&](BenchControls& c) { c.generatorOn = false; });
    FormBench::move(form, "sldMuteOpenAdjust", open->minimum());
    const double level = twelveDbSinad(b, deviationKHz);
    for (int v = open->minimum(); v <= open->maximum(); ++v) {
        FormBench::move(form, "sldMuteOpenAdjust", v);
        if (labelText(form, "lblMuteStatus") == QLatin1String("Open"))
            break;
    }
    // The closing level: the mute open at full signal with the close slider at its top,
    // then the signal lowered by the reduction the window shows.
    FormBench::move(form, "sldMuteCloseAdjust", close->maximum());
    lowerForClosing(form, b, level);
    for (int v = close->maximum(); v >= close->minimum(); --v) {
        FormBench::move(form, "sldMuteCloseAdjust", v);
        if (labelText(form, "lblMuteStatus") == QLatin1String("Closed"))
            break;
    }
    b.bench([](BenchControls& c) { c = BenchControls{}; });
}

// The same with the Auto Adjust buttons: the technician still sets the signal.
void squelchByAutoAdjust(SquelchForm* form, FormBench& b, double deviationKHz)
{
    const double level = twelveDbSinad(b, deviationKHz);
    b.recorder.clear();
    form->findChild<QPushButton*>(QStringLiteral("cmdAutoAdjustMuteOpen"))->click();
    QVERIFY(FormBench::idle(form));
    lowerForClosing(form, b, level);
    form->findChild<QPushButton*>(QStringLiteral("cmdAutoAdjustMuteClose"))->click();
    QVERIFY(FormBench::idle(form));
    QCOMPARE(b.texts(), QStringList(2, QStringLiteral("Autoset squelch successful.")));
    b.bench([](BenchControls& c) { c = BenchControls{}; });
}
} // namespace

void TestReceiver::closedLoop_data()
{
    // The other radios run the loop without the windows (tst_receivercore); this one, with
    // every test deviation, goes through them all.
    QTest::addColumn<SimConfig>("radio");
    SimConfig b = narrowRadio();
    b.band = QStringLiteral("B");
    b.hardwareVersion = QStringLiteral("0102");
    b.calDBVersion = QStringLiteral("0101");
    QTest::newRow("narrow band B radio, 14025000") << b;
}

void TestReceiver::closedLoop()
{
    // Each procedure through its window, as a technician at the bench does it, against the
    // same procedures carried out straight on the radio's state machine: the fields
    // stored agree within one step.
    QFETCH(SimConfig, radio);
    FormBench b(radio);
    // The radio is read first, so the calibration is its own, then its front end is tuned
    // so the receiver hears the bench.
    QCoro::waitFor(b.window->mnuReadRadio_Click());
    QCOMPARE(b.ctx.source.currentStatus, QStringLiteral("Radio successfully read"));
    b.run<TuningForm>(QStringLiteral("FrontEndTuning"), [&](TuningForm* form) {
        QVERIFY(form);
        for (int k = 1; k <= 4; ++k) {
            if (k > 1)
                QCoro::waitFor(form->procedure().choose(QStringLiteral("TestFrequency"), k));
            QCoro::waitFor(form->procedure().perform(QStringLiteral("AutoTune")));
        }
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    ReceiverLoop loop(b, radio);
    QVERIFY2(loop.problems().isEmpty(), qPrintable(loop.problems().join(QStringLiteral("; "))));

    // Battery: the supply at 7.2 V, read on the multimeter and typed in.
    b.bench([](BenchControls& c) { c.supplyVolts = 7.2; });
    b.run<BatteryForm>(QStringLiteral("BatteryThresholds"), [&](BatteryForm* form) {
        QVERIFY(form);
        QTRY_COMPARE(labelText(form, "txtDigitalVoltageReading"),
                     QString::number(b.host.benchReadings().battery));
        form->findChild<QLineEdit*>(QStringLiteral("txtMeasuredVoltage"))
            ->setText(QStringLiteral("7.2"));
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    b.bench([](BenchControls& c) { c.supplyVolts = 7.5; });
    loop.agreeBattery();

    // Maximum volume: 8 Vpp across the load from a -47 dBm signal.
    b.bench([&](BenchControls& c) {
        c.generatorDbm = -47;
        c.generatorDeviationKHz = loop.narrow() ? 1.5 : 3.0;
        c.toneHz = 1000;
    });
    b.run<VolumeForm>(QStringLiteral("MaximumVolumeThreshold"), [&](VolumeForm* form) {
        QVERIFY(form);
        const int steps = form->findChild<QSlider*>(QStringLiteral("sldMaxVolume"))->maximum();
        QCOMPARE(steps, loop.volumeSteps());
        sweep(form, b, "sldMaxVolume", 0, steps, 8.0,
              [](const BenchReadings& r) { return r.audioVpp; });
        QVERIFY(std::abs(b.host.benchReadings().audioVpp - 8.0) < 0.1);
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    b.bench([](BenchControls& c) { c = BenchControls{}; });
    loop.agreeVolume();

    // RSSI thresholds at -116 and -88 dBm.
    b.run<RssiForm>(QStringLiteral("RSSIThreshold"), [&](RssiForm* form) {
        QVERIFY(form);
        b.bench([](BenchControls& c) { c.generatorDbm = -116; });
        form->findChild<QPushButton*>(QStringLiteral("CalibrateRSSIL1"))->click();
        FormBench::idle(form);
        b.bench([](BenchControls& c) { c.generatorDbm = -88; });
        form->findChild<QPushButton*>(QStringLiteral("CalibrateRSSIL2"))->click();
        FormBench::idle(form);
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    b.bench([](BenchControls& c) { c = BenchControls{}; });
    loop.agreeRssi();

    // Squelch: every test deviation the radio offers, the first by hand, the others with
    // the Auto Adjust buttons.
    const QList<int> deviations = loop.deviations();
    b.run<SquelchForm>(QStringLiteral("SquelchThreshold"), [&](SquelchForm* form) {
        QVERIFY(form);
        for (int d : deviations) {
            if (form->currentDeviation() != d)
                QCoro::waitFor(form->selectDeviation(d));
            if (d == deviations.first())
                squelchByHand(form, b, ReceiverLoop::deviationKHz(d));
            else
                squelchByAutoAdjust(form, b, ReceiverLoop::deviationKHz(d));
        }
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    loop.agreeSquelch();

    // Modulation balance: 70 Hz set to 2.5 kHz with the audio level, the balance that gives
    // 7 kHz the same, then the deviation read at test frequencies 1..4 and typed in.
    b.run<ModulationForm>(QStringLiteral("ModulationBalance"), [&](ModulationForm* form) {
        QVERIFY(form);
        b.bench([](BenchControls& c) {
            c.toneHz = 70;
            c.txAudioMv = 100;
        });
        const double per100 = b.host.benchReadings().deviationKHz;
        QVERIFY(per100 > 0);
        const double mv = std::round(100.0 * 2.5 / per100 * 10) / 10;
        b.bench([mv](BenchControls& c) { c.txAudioMv = mv; });
        const double d70 = b.host.benchReadings().deviationKHz;
        b.bench([](BenchControls& c) { c.toneHz = 7000; });
        sweep(form, b, "sldVCOModAdjust", 1, 255, d70,
              [](const BenchReadings& r) { return r.deviationKHz; });
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        for (int k = 1; k <= 4; ++k) {
            auto* box =
                form->findChild<ReadingBox*>(QStringLiteral("txtMeasuredDeviation%1").arg(k));
            box->setFocus();
            FormBench::idle(form);
            QCOMPARE(form->testFrequency(), k);
            const double reading = std::round(b.host.benchReadings().deviationKHz * 100) / 100;
            box->setText(QString::number(reading, 'f', 2));
        }
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    b.bench([](BenchControls& c) { c = BenchControls{}; });
    loop.agreeModulation();

    // Maximum deviation: a 1 kHz tone 20 dB above clipping, the target on the meter.
    const double clip = loop.clipMv();
    b.run<DeviationForm>(QStringLiteral("MaximumDeviation"), [&](DeviationForm* form) {
        QVERIFY(form);
        b.bench([clip](BenchControls& c) {
            c.toneHz = 1000;
            c.txAudioMv = std::min(1000.0, clip * 10);
        });
        auto deviation = [](const BenchReadings& r) { return r.deviationKHz; };
        if (loop.narrow()) {
            sweep(form, b, "sldDeviationAjustment", 0, 127, 2.375, deviation);
            QCoro::waitFor(form->selectTestDeviation(1));
        }
        sweep(form, b, "sldDeviationAjustment", 0, 255, 4.75, deviation);
        QVERIFY(std::abs(b.host.benchReadings().deviationKHz - 4.75) < 0.03);
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    b.bench([](BenchControls& c) { c = BenchControls{}; });
    loop.agreeDeviation();

    // Programmed, the radio meets its receiver and audio targets in service.
    QCoro::waitFor(b.window->mnuProgramRadio_Click());
    QVERIFY(b.texts().contains(QStringLiteral("Radio programmed and verified.")));
    loop.inService();
    loop.report();
}

QTEST_MAIN(TestReceiver)
#include "tst_receiver.moc"
