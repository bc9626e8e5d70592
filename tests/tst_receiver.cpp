// The receiver and audio procedures through their windows against the simulated radio:
// the commands each sends, the squelch limits, refusals and automatic searches, typed
// readings, the battery poll, and the closed loop in which a technician calibrates a
// simulated radio through the windows from the bench's readings and stores what the
// radio's hidden characteristics call for.

#include "app/CommonFunc.h"
#include "benchsupport.h"
#include "data/LowLevelExpansion.h"
#include "formbench.h"
#include "procedures/modulation/ModulationMath.h"
#include "ui/procedures/battery/BatteryForm.h"
#include "ui/procedures/deviation/DeviationForm.h"
#include "ui/procedures/modulation/ModulationForm.h"
#include "ui/procedures/rssi/RssiForm.h"
#include "ui/procedures/squelch/SquelchForm.h"
#include "ui/procedures/tuning/TuningForm.h"
#include "ui/procedures/volume/VolumeForm.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTextEdit>

Q_DECLARE_METATYPE(SimConfig)

namespace {
// "101 ttttt 1 rrrrr 1 0" for test frequency k of a band row.
QString synthesizer(const BandData& band, int k)
{
    const double tx = band.txFreq[k] * 1000000.0 / 6250.0;
    const double rx = (band.rxFreq[k] * 1000000.0 + double(band.ifOffset)) / 6250.0;
    return QStringLiteral("101 %1 1 %2 1 0")
        .arg(QString::number(tx, 'g', 15), QString::number(rx, 'g', 15));
}

SimConfig narrowRadio()
{
    SimConfig c;
    c.hardwareBandwidth = 2;
    c.serial = 0x3D6B68; // 14025000: new squelch limits, 200-step volume pot
    return c;
}

SimConfig withCharacter(const QString& assignment, SimConfig c = {})
{
    if (!c.setCharacter(assignment))
        qFatal("bad characteristic");
    return c;
}

// Fills "{Field}" with the working data's value and "{synth0}" with test frequency 0.
QString expand(FormBench& b, QString text)
{
    text.replace(
        QStringLiteral("{synth0}"),
        synthesizer(b.ctx.bands.band(b.link.identity().band.isEmpty() ? QStringLiteral("H")
                                                                      : b.link.identity().band),
                    0));
    static const QRegularExpression placeholder(QStringLiteral("\\{(\\w+)\\}"));
    for (auto m = placeholder.match(text); m.hasMatch(); m = placeholder.match(text))
        text.replace(m.captured(0), b.field(m.captured(1)));
    return text.replace(QLatin1Char('|'), QLatin1Char('\r'));
}

QString box(QWidget* w, const char* name)
{
    return w->findChild<QLineEdit*>(QLatin1String(name))->text();
}
} // namespace

class TestReceiver : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void commandSequences_data();
    void commandSequences();
    void squelchSaveRefusalAndDeviationSwitch();
    void squelchLimitsFollowTheSerial_data();
    void squelchLimitsFollowTheSerial();
    void squelchAutoset_data();
    void squelchAutoset();
    void squelchAutosetStops();
    void squelchAutosetErrorReply();
    void modulationTypedReadings();
    void deviationTestDeviations_data();
    void deviationTestDeviations();
    void volumeScaleAndStore_data();
    void volumeScaleAndStore();
    void rssiCalibrateButtons();
    void batteryPollStopsOnEveryWayOut_data();
    void batteryPollStopsOnEveryWayOut();
    void batteryRefusals();
    void closedLoop_data();
    void closedLoop();

private:
    QTemporaryDir m_settings;
};

void TestReceiver::initTestCase()
{
    keepSettingsIn(m_settings);
}

void TestReceiver::commandSequences_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<SimConfig>("radio");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("exchange");
    const QString tuned =
        QStringLiteral("96|32|{synth0}|115 {TCXOCoarse}|116 {TCXOFine}|117 {C_TestFreq0}|");
    const QString transmit = QStringLiteral(
        "96|32|15|{synth0}|115 {TCXOCoarse}|116 {TCXOFine}|111 50|114 {C_LowPower0}|113 "
        "{C_ModBalance0}|");
    QTest::newRow("squelch, wide hardware")
        << "SquelchThreshold" << SimConfig{} << tuned + "85|110 30|21|89|"
        << "sldMuteOpenAdjust" << 150 << "118 150|25|";
    QTest::newRow("squelch, narrow hardware")
        << "SquelchThreshold" << narrowRadio() << tuned + "86|110 30|21|89|"
        << "sldMuteCloseAdjust" << 120 << "118 120|25|";
    QTest::newRow("modulation") << "ModulationBalance" << SimConfig{} << transmit + "22|33|31|"
                                << "sldVCOModAdjust" << 131 << "113 131|";
    QTest::newRow("deviation, wide hardware")
        << "MaximumDeviation" << SimConfig{} << transmit + "112 {C_WideDeviationConst}|84|23|33|31|"
        << "sldDeviationAjustment" << 190 << "112 190|";
    QTest::newRow("deviation, narrow hardware")
        << "MaximumDeviation" << narrowRadio()
        << transmit + "112 {C_NarrowDeviationConst}|86|23|33|31|"
        << "sldDeviationAjustment" << 90 << "112 90|";
    QTest::newRow("volume, wide hardware")
        << "MaximumVolumeThreshold" << SimConfig{} << tuned + "84|110 100|21|"
        << "sldMaxVolume" << 41 << "110 41|"; // the stored 200 held to the 100-step pot
    QTest::newRow("volume, narrow hardware")
        << "MaximumVolumeThreshold" << narrowRadio() << tuned + "86|110 200|21|"
        << "sldMaxVolume" << 77 << "110 77|";
    QTest::newRow("RSSI, wide hardware")
        << "RSSIThreshold" << SimConfig{} << tuned + "84|110 5|21|" << QString() << 0 << QString();
    QTest::newRow("RSSI, narrow hardware") << "RSSIThreshold" << narrowRadio()
                                           << tuned + "86|110 5|21|" << QString() << 0 << QString();
    // The battery thresholds too are stored only into the calibration of the radio that
    // answers: it is asked who it is.
    QTest::newRow("battery") << "BatteryThresholds" << SimConfig{}
                             << "32|74|20|51|53|130|133|131|161|96|46|" << QString() << 0
                             << QString();
}

void TestReceiver::commandSequences()
{
    QFETCH(QString, key);
    QFETCH(SimConfig, radio);
    QFETCH(QString, setup);
    QFETCH(QString, slider);
    QFETCH(int, value);
    QFETCH(QString, exchange);
    FormBench b(radio);
    b.run<ProcedureForm>(key, [&](ProcedureForm* form) {
        QVERIFY(form);
        if (key == QLatin1String("BatteryThresholds")) // its first reading
            QTRY_VERIFY(!labelText(form, "txtDigitalVoltageReading").isEmpty());
        const QString expected = expand(b, setup);
        QVERIFY2(b.sent(0).contains(expected),
                 qPrintable(b.sent(0).replace(QLatin1Char('\r'), QLatin1Char('|'))));
        // Every window that stores results asks the radio who it is.
        QVERIFY(b.sent(0).contains(QLatin1String("130\r")));
        if (!slider.isEmpty()) {
            const qsizetype before = b.host.received().size();
            FormBench::move(form, qPrintable(slider), value);
            QCOMPARE(b.sent(before), expand(b, exchange));
            QCOMPARE(form->findChild<QSlider*>(slider)->value(), value);
        }
        QCoro::waitFor(form->pressCancel());
    });
    QVERIFY(b.sent(0).endsWith(QLatin1String("32\r20\r23\r")));
    QCOMPARE(b.window->navigator()->nodeImage(key), 2);
}

void TestReceiver::squelchSaveRefusalAndDeviationSwitch()
{
    FormBench b(narrowRadio());
    b.run<SquelchForm>(QStringLiteral("SquelchThreshold"), [&](SquelchForm* form) {
        QVERIFY(form);
        QCOMPARE(b.ctx.link.lastErrorReply, QString());
        QCOMPARE(form->currentDeviation(), 1);
        QVERIFY(form->findChild<QRadioButton*>(QStringLiteral("optTestDeviation0"))->isChecked());
        QCOMPARE(form->findChild<QRadioButton*>(QStringLiteral("optTestDeviation1"))->text(),
                 native(QStringLiteral("2.4 kHz")));
        QCOMPARE(labelText(form, "lblTestFrequency"), native(QStringLiteral("400.1 MHz")));
        // The closing level is the opening one lowered by this much: said so, in dB.
        QCOMPARE(labelText(form, "lblSINADReduction"), QStringLiteral("2 dB"));
        bool captioned = false;
        for (QLabel* l : form->findChildren<QLabel*>())
            captioned |= l->text() == QLatin1String("Decrease RF Signal Power By:");
        QVERIFY(captioned);
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("txtTestLoad"))->text(),
                 QStringLiteral("16 ohms"));
        // Narrow on narrow hardware, new limits: open 90..180, close 75..160.
        auto* open = form->findChild<QSlider*>(QStringLiteral("sldMuteOpenAdjust"));
        auto* close = form->findChild<QSlider*>(QStringLiteral("sldMuteCloseAdjust"));
        QCOMPARE(open->minimum(), 90);
        QCOMPARE(close->maximum(), 160);
        FormBench::move(form, "sldMuteOpenAdjust", 180);
        FormBench::move(form, "sldMuteCloseAdjust", 80); // 100 below the opening: refused
        QVERIFY(!labelText(form, "lblMuteStatus").isEmpty());
        QVERIFY(!QCoro::waitFor(form->pressOk()));
        QCOMPARE(b.texts().last(),
                 QStringLiteral("The Closing level is set excessively below the Opening level, "
                                "Please re-adjust."));
        QVERIFY(form->isInTest());
        QCOMPARE(b.field(QStringLiteral("OpenNarrowCountrySquelchThreshold")),
                 QStringLiteral("120"));
        // The switch saves what it can (nothing here), then goes to the medium channel.
        qsizetype before = b.host.received().size();
        QCoro::waitFor(form->selectDeviation(2));
        QCOMPARE(form->currentDeviation(), 2);
        QCOMPARE(b.sent(before), QStringLiteral("85\r"));
        QCOMPARE(b.field(QStringLiteral("OpenNarrowCountrySquelchThreshold")),
                 QStringLiteral("120"));
        QCOMPARE(open->value(), 125); // the stored medium thresholds
        QCOMPARE(close->value(), 110);
        QCOMPARE(labelText(form, "lblSINADReduction"), native(QStringLiteral("2.5 dB")));
        QCOMPARE(open->maximum(), 190);
        // A pair that can be saved is kept when the deviation changes.
        FormBench::move(form, "sldMuteOpenAdjust", 150);
        FormBench::move(form, "sldMuteCloseAdjust", 140);
        before = b.host.received().size();
        QCoro::waitFor(form->selectDeviation(3));
        QCOMPARE(b.sent(before), QStringLiteral("84\r"));
        QCOMPARE(b.field(QStringLiteral("OpenMediumCountrySquelchThreshold")),
                 QStringLiteral("150"));
        QCOMPARE(b.field(QStringLiteral("ClosedMediumCountrySquelchThreshold")),
                 QStringLiteral("140"));
        QCOMPARE(b.field(QStringLiteral("OpenMediumCitySquelchThreshold")),
                 QStringLiteral("50")); // 150 - 100
        QCOMPARE(b.field(QStringLiteral("ClosedMediumCitySquelchThreshold")),
                 QStringLiteral("55")); // 140 - 85
        FormBench::move(form, "sldMuteOpenAdjust", 181);
        FormBench::move(form, "sldMuteCloseAdjust", 82); // 99 below: accepted
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    QCOMPARE(b.field(QStringLiteral("OpenWideCountrySquelchThreshold")), QStringLiteral("181"));
    QCOMPARE(b.field(QStringLiteral("ClosedWideCountrySquelchThreshold")), QStringLiteral("95"));
    QCOMPARE(b.field(QStringLiteral("OpenWideCitySquelchThreshold")), QStringLiteral("71"));
    QCOMPARE(b.field(QStringLiteral("ClosedWideCitySquelchThreshold")), QStringLiteral("0"));
    QCOMPARE(b.window->navigator()->nodeImage(QStringLiteral("SquelchThreshold")), 1);
    QVERIFY(b.sent(0).endsWith(QLatin1String("32\r20\r23\r")));
}

void TestReceiver::squelchLimitsFollowTheSerial_data()
{
    QTest::addColumn<quint32>("serial");
    QTest::addColumn<int>("openMinimum");
    QTest::addColumn<int>("closeMinimum");
    // Medium on wide hardware: old 90 / 75, new 110 / 95.
    QTest::newRow("14024999") << quint32(14024999 - 10000000) << 90 << 75;
    QTest::newRow("14025000") << quint32(14025000 - 10000000) << 110 << 95;
    QTest::newRow("14034999") << quint32(14034999 - 10000000) << 110 << 95;
    QTest::newRow("14040000") << quint32(14040000 - 10000000) << 90 << 75;
    QTest::newRow("14050000") << quint32(14050000 - 10000000) << 90 << 75;
    QTest::newRow("14050001") << quint32(14050001 - 10000000) << 110 << 95;
}

void TestReceiver::squelchLimitsFollowTheSerial()
{
    QFETCH(quint32, serial);
    SimConfig c;
    c.serial = serial;
    FormBench b(c);
    b.run<SquelchForm>(QStringLiteral("SquelchThreshold"), [&](SquelchForm* form) {
        QVERIFY(form);
        // Wide hardware never offers the narrow channel.
        QVERIFY(!form->findChild<QRadioButton*>(QStringLiteral("optTestDeviation0"))->isVisible());
        QVERIFY(form->findChild<QRadioButton*>(QStringLiteral("optTestDeviation1"))->isChecked());
        QTEST(form->findChild<QSlider*>(QStringLiteral("sldMuteOpenAdjust"))->minimum(),
              "openMinimum");
        QTEST(form->findChild<QSlider*>(QStringLiteral("sldMuteCloseAdjust"))->minimum(),
              "closeMinimum");
        QCOMPARE(labelText(form, "lblSINADReduction"), QStringLiteral("3 dB"));
        QCoro::waitFor(form->pressCancel());
    });
}

void TestReceiver::squelchAutoset_data()
{
    QTest::addColumn<bool>("opening");
    QTest::addColumn<int>("threshold"); // squelch_medium of the radio
    QTest::addColumn<double>("quieting");
    QTest::addColumn<bool>("steady"); // the squelch detector without jitter
    QTest::addColumn<QString>("outcome");
    // Medium channel on wide hardware, old limits: open 90..200, close 75..180.
    const QString found = QStringLiteral("Autoset squelch successful.");
    const QString failed = QStringLiteral("Autoset squelch failed.");
    const QString outside = QStringLiteral("outside");
    QTest::newRow("opening at 152") << true << 152 << 12.0 << true << found;
    QTest::newRow("opening at 151") << true << 151 << 12.0 << true << found;
    QTest::newRow("opening at the slider minimum") << true << 90 << 12.0 << true << found;
    QTest::newRow("opening below the slider") << true << 60 << 12.0 << true << outside;
    QTest::newRow("opening above the slider") << true << 230 << 12.0 << true << outside;
    QTest::newRow("opening, open at 0") << true << 0 << 12.0 << true << failed;
    QTest::newRow("opening, never opens") << true << 140 << -5.0 << true << failed;
    QTest::newRow("opening, jittering detector") << true << 147 << 12.0 << false << found;
    QTest::newRow("closing in between") << false << 132 << 9.9 << true << found;
    QTest::newRow("closing below the slider") << false << 0 << 9.0 << true << outside;
    QTest::newRow("closing, never closes") << false << 140 << 40.0 << true << failed;
    QTest::newRow("closing, jittering detector") << false << 140 << 9.0 << false << found;
}

void TestReceiver::squelchAutoset()
{
    QFETCH(bool, opening);
    QFETCH(int, threshold);
    QFETCH(double, quieting);
    QFETCH(bool, steady);
    QFETCH(QString, outcome);
    SimConfig config = withCharacter(QStringLiteral("squelch_medium=%1").arg(threshold));
    if (steady)
        config = withCharacter(QStringLiteral("squelch_noise_db=0"), config);
    FormBench b(config);
    QStringList progress;
    b.run<SquelchForm>(QStringLiteral("SquelchThreshold"), [&](SquelchForm* form) {
        QVERIFY(form);
        const SimRadio radio = b.host.radio();
        const RadioPhysics p = radio.physics();
        const int detune = radio.testState().frontTuning - radio.testState().bestTuning;
        const ChannelWidth medium = ChannelWidth::Medium;
        b.bench([&](BenchControls& c) {
            c.generatorDbm = p.levelForQuieting(quieting, medium, detune) + 0.01;
            c.generatorDeviationKHz = 2.4;
        });
        // The threshold the technician would find: where the mute first opens coming up
        // from closed, or last closes coming down from open.
        int expected = opening ? 256 : -1;
        const double q = p.quietingDb(b.host.benchControls().generatorDbm, medium, detune);
        for (int t = 0; t <= 255; ++t) {
            if (opening && expected > 255 && p.muteOpen(false, q, t, medium))
                expected = t;
            if (!opening && !p.muteOpen(true, q, t, medium))
                expected = t;
        }
        // How far the detector's jitter can move a reading, in threshold steps.
        const RadioCharacter& rc = radio.character();
        const int reach =
            int(std::ceil((3 * rc.squelchNoiseDb + 0.01) / rc.squelchDbPerStep - 1e-9));
        auto* instructions = form->findChild<QTextEdit*>(QStringLiteral("txtInstructions"));
        connect(instructions, &QTextEdit::textChanged, form,
                [&] { progress << instructions->toPlainText(); });
        auto* slider = form->findChild<QSlider*>(opening ? QStringLiteral("sldMuteOpenAdjust")
                                                         : QStringLiteral("sldMuteCloseAdjust"));
        const int before = slider->value();
        b.recorder.clear();
        QCoro::waitFor(opening ? form->autosetOpen() : form->autosetClose());
        QVERIFY(form->isInTest());
        // One message, whatever the outcome.
        QCOMPARE(b.texts().size(), 1);
        if (outcome == QLatin1String("outside")) {
            QCOMPARE(b.texts().first(),
                     QStringLiteral("Autoset squelch found the threshold %1, outside the limits "
                                    "of %2 to %3 for this test deviation. The threshold stays "
                                    "at %4; check the RF signal power and try again.")
                         .arg(expected)
                         .arg(slider->minimum())
                         .arg(slider->maximum())
                         .arg(before));
            QCOMPARE(slider->value(), before);
        } else {
            QCOMPARE(b.texts().first(), outcome);
            if (outcome == QLatin1String("Autoset squelch failed."))
                QCOMPARE(slider->value(), before);
            else if (steady)
                QCOMPARE(slider->value(), expected);
            else
                QVERIFY2(std::abs(slider->value() - expected) <= reach,
                         qPrintable(QStringLiteral("%1 against %2 within %3")
                                        .arg(slider->value())
                                        .arg(expected)
                                        .arg(reach)));
        }
        // The radio holds what the slider shows, and the status shown is read there.
        const QString value = QString::number(slider->value());
        QVERIFY(b.sent(0).endsWith(QStringLiteral("118 %1\r25\r").arg(value)));
        QCOMPARE(b.host.radio().testState().squelch, slider->value());
        QCOMPARE(labelText(form, "lblMuteStatus"), b.host.radio().testState().muteOpen
                                                       ? QStringLiteral("Open")
                                                       : QStringLiteral("Closed"));
        if (steady && outcome == QLatin1String("Autoset squelch successful."))
            QCOMPARE(labelText(form, "lblMuteStatus"),
                     opening ? QStringLiteral("Open") : QStringLiteral("Closed"));
        QVERIFY(form->currentInstruction() == 1);
        QCoro::waitFor(form->pressCancel());
    });
    for (int k = 1; k <= 8; ++k)
        QVERIFY(progress.contains(
            QStringLiteral("Attempting the Autoset squelch. Please wait.....\n\nPass %1 of 8")
                .arg(k)));
    QVERIFY(!progress.join(QString()).contains(QLatin1String("Pass 9")));
    // Each try ends with the reset: eight passes and the last candidate.
    const QString reset = opening ? QStringLiteral("118 0\r") : QStringLiteral("118 255\r");
    QVERIFY(b.sent(0).count(reset) >= 9);
}

void TestReceiver::squelchAutosetStops()
{
    FormBench b;
    b.run<SquelchForm>(QStringLiteral("SquelchThreshold"), [&](SquelchForm* form) {
        QVERIFY(form);
        auto* open = form->findChild<QSlider*>(QStringLiteral("sldMuteOpenAdjust"));
        const int before = open->value();
        auto* stop = form->findChild<QPushButton*>(QStringLiteral("cmdStopAutoAdjust"));
        QVERIFY(!stop->isEnabled());
        auto* instructions = form->findChild<QTextEdit*>(QStringLiteral("txtInstructions"));
        bool enabledWhileSearching = false;
        connect(instructions, &QTextEdit::textChanged, form, [&] {
            if (instructions->toPlainText().endsWith(QLatin1String("Pass 3 of 8"))) {
                enabledWhileSearching = stop->isEnabled();
                stop->click();
            }
        });
        b.recorder.clear();
        QCoro::waitFor(form->autosetOpen());
        QVERIFY(enabledWhileSearching);
        QVERIFY(!stop->isEnabled());
        QVERIFY(form->isInTest());
        QVERIFY(b.texts().isEmpty());
        QCOMPARE(open->value(), before);
        // The radio is left at the threshold the slider shows, not at a candidate.
        QVERIFY(b.sent(0).endsWith(QStringLiteral("118 %1\r25\r").arg(before)));
        QCOMPARE(b.host.radio().testState().squelch, before);
        QVERIFY(instructions->toPlainText().startsWith(QLatin1String("1. Ensure")));
        QCoro::waitFor(form->pressCancel());
    });
    QCOMPARE(b.window->navigator()->nodeImage(QStringLiteral("SquelchThreshold")), 2);
}

void TestReceiver::squelchAutosetErrorReply()
{
    // A radio that answers the mute status query with an error: the search ends at its
    // first answer, with the radio's message once, and the window closes as on any
    // exchange that failed.
    FormBench b(faulty(QStringLiteral("error:25:{X37}")));
    b.run<SquelchForm>(QStringLiteral("SquelchThreshold"), [&](SquelchForm* form) {
        QVERIFY(form);
        b.recorder.clear();
        QCoro::waitFor(form->autosetOpen());
        QVERIFY(!form->isInTest());
    });
    QCOMPARE(b.texts(), QStringList{QStringLiteral(
                            "The radio refused the test command 25: {X37} Battery low")});
    QCOMPARE(b.sent(0).count(QLatin1String("\r25\r")), 1);
    QVERIFY(b.window->navigator()->isEnabled());
}

void TestReceiver::modulationTypedReadings()
{
    FormBench b;
    const BandData& band = b.ctx.bands.band(QStringLiteral("H"));
    // A calibrated radio: balance 120 at 400.1 MHz, 126 at 417.55 MHz, ...
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("C_ModBalance0"), QStringLiteral("120"));
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("C_ModBalance1"), QStringLiteral("126"));
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("C_ModBalance2"), QStringLiteral("131"));
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("C_ModBalance3"), QStringLiteral("136"));
    b.ctx.db.WriteTwoByteGradToAppsDB(QStringLiteral("M1_ModBalance3"),
                                      QStringLiteral("M2_ModBalance3"), 77);
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("C_LowPower0"), QStringLiteral("255"));
    b.run<ModulationForm>(QStringLiteral("ModulationBalance"), [&](ModulationForm* form) {
        QVERIFY(form);
        QVERIFY(b.sent(0).contains(QLatin1String("\r114 50\r113 120\r22\r33\r31\r")));
        QCOMPARE(labelText(form, "lblTargetDeviation"), native(QStringLiteral("2.5 kHz")));
        QCOMPARE(labelText(form, "lblTestFreq1"), QStringLiteral("at 435 MHz"));
        auto* slider = form->findChild<QSlider*>(QStringLiteral("sldVCOModAdjust"));
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->value(), 120);
        // 2.5 / (126 / 120 - 17.45 / 400.1) = 2.4864...
        QCOMPARE(box(form, "txtMeasuredDeviation1"), native(QStringLiteral("2.48")));
        QCOMPARE(box(form, "txtMeasuredDeviation4").size(), 4);

        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto* box2 = form->findChild<ReadingBox*>(QStringLiteral("txtMeasuredDeviation2"));
        qsizetype before = b.host.received().size();
        box2->setFocus();
        FormBench::idle(form);
        QCOMPARE(form->testFrequency(), 2);
        QCOMPARE(b.sent(before),
                 QStringLiteral("32\r%1\r114 %2\r113 120\r33\r")
                     .arg(synthesizer(band, 2), b.field(QStringLiteral("C_LowPower2"))));
        // Typed readings are checked when they are used; until then a refused one stays in
        // its box, marked, for the technician to correct.
        struct Typed {
            const char* text;
            bool accepted;
        };
        for (const Typed& t : {Typed{"0.99", false}, Typed{"10", false}, Typed{"x", false},
                               Typed{"1", true}, Typed{"9.99", true}, Typed{"2.61", true}}) {
            b.recorder.clear();
            box2->setFocus();
            box2->setText(QLatin1String(t.text));
            QCOMPARE(box2->commit(), t.accepted);
            QCOMPARE(b.texts(), t.accepted ? QStringList()
                                           : QStringList{native(QStringLiteral(
                                                 "Please enter a value between 1 and 9.99"))});
            QCOMPARE(box2->text(), QLatin1String(t.text));
            QCOMPARE(box2->property("outOfRange").toBool(), !t.accepted);
        }
        // Entering the same box again does not retune; the slider goes back to 0 first.
        before = b.host.received().size();
        box2->clearFocus();
        box2->setFocus();
        FormBench::idle(form);
        QCOMPARE(b.sent(before), QString());
        FormBench::move(form, "sldVCOModAdjust", 121);
        QCOMPARE(b.sent(before),
                 QStringLiteral("32\r%1\r114 50\r113 121\r33\r").arg(synthesizer(band, 0)));
        QCOMPARE(form->testFrequency(), 0);
        FormBench::move(form, "sldVCOModAdjust", 122);
        QVERIFY(b.sent(before).endsWith(QLatin1String("33\r113 122\r")));
        // OK shuts down first and stores what the readings call for.
        before = b.host.received().size();
        QVERIFY(QCoro::waitFor(form->pressOk()));
        QCOMPARE(b.sent(before), QStringLiteral("32\r20\r23\r"));
    });
    // Boxes 3 and 4 keep what setup showed.
    std::array<double, 4> readings = {2.48, 2.61, 0, 0};
    Modulation::Frequencies f{};
    std::copy(band.txFreq.begin(), band.txFreq.end(), f.begin());
    const auto shown = Modulation::readingsFor(120, {126, 131, 136}, 136, 77, f);
    readings[2] = parseUserNumber(Modulation::readingText(*shown[2])).value();
    readings[3] = parseUserNumber(Modulation::readingText(*shown[3])).value();
    const Modulation::Result r = Modulation::result(122, readings, f);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(b.field(QStringLiteral("C_ModBalance%1").arg(k)), QString::number(r.balance[k]));
        QCOMPARE(b.ctx.db.ReadTwoByteGradFromAppsDB(QStringLiteral("M1_ModBalance%1").arg(k),
                                                    QStringLiteral("M2_ModBalance%1").arg(k)),
                 r.gradient[k]);
    }
    QCOMPARE(r.balance[0], 122L);
    QCOMPARE(b.window->navigator()->nodeImage(QStringLiteral("ModulationBalance")), 1);
}

void TestReceiver::deviationTestDeviations_data()
{
    QTest::addColumn<SimConfig>("radio");
    QTest::newRow("wide hardware") << SimConfig{};
    QTest::newRow("narrow hardware") << narrowRadio();
}

void TestReceiver::deviationTestDeviations()
{
    QFETCH(SimConfig, radio);
    const bool narrow = radio.hardwareBandwidth == 2;
    FormBench b(radio);
    b.run<DeviationForm>(QStringLiteral("MaximumDeviation"), [&](DeviationForm* form) {
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Maximum Deviation"));
        auto* slider = form->findChild<QSlider*>(QStringLiteral("sldDeviationAjustment"));
        auto* narrowOption = form->findChild<QRadioButton*>(QStringLiteral("optTestDeviation0"));
        auto* wideOption = form->findChild<QRadioButton*>(QStringLiteral("optTestDeviation1"));
        QCOMPARE(wideOption->text(), native(QStringLiteral("3.0 kHz")));
        QCOMPARE(narrowOption->isVisible(), narrow);
        QCOMPARE(narrowOption->isChecked(), narrow);
        QCOMPARE(slider->maximum(), narrow ? 127 : 255);
        QCOMPARE(labelText(form, "lblTargetDeviation"),
                 native(narrow ? QStringLiteral("2.375 kHz") : QStringLiteral("4.75 kHz")));
        QCOMPARE(slider->value(), narrow ? 100 : 200);
        QCOMPARE(labelText(form, "lblDeviationAdjustment"), QString::number(slider->value()));
        if (narrow) {
            FormBench::move(form, "sldDeviationAjustment", 110);
            const qsizetype before = b.host.received().size();
            QCoro::waitFor(form->selectTestDeviation(1));
            // The radio gets the channel width and that deviation's own setting, so that the
            // meter reads what the slider shows.
            QCOMPARE(b.sent(before), QStringLiteral("84\r112 200\r"));
            QCOMPARE(slider->maximum(), 255);
            QCOMPARE(slider->value(), 200);
            QCOMPARE(labelText(form, "lblTargetDeviation"), native(QStringLiteral("4.750 kHz")));
            QCoro::waitFor(form->selectTestDeviation(0));
            QCOMPARE(slider->value(), 110);
            QCOMPARE(labelText(form, "lblTargetDeviation"), native(QStringLiteral("2.375 kHz")));
            QCoro::waitFor(form->selectTestDeviation(1));
        }
        FormBench::move(form, "sldDeviationAjustment", 200);
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    // Band H: f3 = 452.45 MHz.
    const int n = narrow ? 110 : 100;
    const int m = narrow ? 164 : 160; // 110 + 0.6 * 90 = 164
    QCOMPARE(b.field(QStringLiteral("C_NarrowDeviationConst")), QString::number(n));
    QCOMPARE(b.field(QStringLiteral("C_MediumDeviationConst")), QString::number(m));
    QCOMPARE(b.field(QStringLiteral("C_WideDeviationConst")), QStringLiteral("200"));
    QCOMPARE(b.ctx.db.ReadTwoByteGradFromAppsDB(QStringLiteral("M1_WideDeviationGradient"),
                                                QStringLiteral("M2_WideDeviationGradient")),
             -113L); // 256 * 200 / 452.45 = 113.16
    QCOMPARE(b.ctx.db.ReadTwoByteGradFromAppsDB(QStringLiteral("M1_NarrowDeviationGradient"),
                                                QStringLiteral("M2_NarrowDeviationGradient")),
             -Calibration::roundHalfEven(256.0 * n / 452.45));
}

void TestReceiver::volumeScaleAndStore_data()
{
    QTest::addColumn<quint32>("serial");
    QTest::addColumn<QString>("calculated");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("initial");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("moveTo"); // -1: OK without moving
    QTest::addColumn<QString>("stored");
    QTest::newRow("14018294") << quint32(4018294) << "200" << 100 << 40 << "40" << 60 << "255";
    QTest::newRow("14018295") << quint32(4018295) << "200" << 200 << 80 << "80" << 60 << "150";
    // The pot takes whole steps: the one nearest the stored volume is sent, shown and kept.
    QTest::newRow("not a whole step")
        << quint32(4018294) << "187.5" << 100 << 38 << "38" << -1 << "190";
    QTest::newRow("100 on the band") << quint32(4018294) << "0" << 100 << 0 << "0" << 100 << "255";
}

void TestReceiver::volumeScaleAndStore()
{
    QFETCH(quint32, serial);
    QFETCH(QString, calculated);
    QFETCH(QString, label);
    QFETCH(int, moveTo);
    SimConfig c;
    c.serial = serial;
    FormBench b(c);
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("ActualMaxVolume"), QStringLiteral("0"));
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("CalculatedMaxVolume"), calculated);
    b.run<VolumeForm>(QStringLiteral("MaximumVolumeThreshold"), [&](VolumeForm* form) {
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Max Volume Threshold"));
        auto* slider = form->findChild<QSlider*>(QStringLiteral("sldMaxVolume"));
        QTEST(slider->maximum(), "maximum");
        QTEST(slider->value(), "initial");
        QCOMPARE(labelText(form, "lblMaxVolume"), label);
        QCOMPARE(labelText(form, "lblTestDeviation"), native(QStringLiteral("3.0 kHz")));
        QCOMPARE(labelText(form, "lblTargetAmplitude"), QStringLiteral("8 Vpp"));
        QCOMPARE(labelText(form, "lblTestLoad"), QStringLiteral("16 ohms"));
        if (moveTo >= 0)
            FormBench::move(form, "sldMaxVolume", moveTo);
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    QCOMPARE(b.field(QStringLiteral("ActualMaxVolume")),
             moveTo >= 0 ? QString::number(moveTo) : label);
    QTEST(b.field(QStringLiteral("CalculatedMaxVolume")), "stored");
    if (moveTo == 100) // band H's low level expansion at volume 100
        QCOMPARE(b.ctx.db.ReadTwoByteFromAppsDB(QStringLiteral("M1_DSP_LLE_Threshold"),
                                                QStringLiteral("M2_DSP_LLE_Threshold")),
                 long(lowLevelExpansionThreshold(100, QStringLiteral("H"))));
}

void TestReceiver::rssiCalibrateButtons()
{
    FormBench b;
    b.run<RssiForm>(QStringLiteral("RSSIThreshold"), [&](RssiForm* form) {
        QVERIFY(form);
        QCOMPARE(labelText(form, "lblL1_RSSI"), QStringLiteral("60"));
        QCOMPARE(labelText(form, "lblRFPowerForL1"), QStringLiteral("-116 dBm"));
        QCOMPARE(labelText(form, "lblRFPowerForL2"), QStringLiteral("-88 dBm"));
        for (int i = 0; i < 3; ++i)
            form->next();
        const QString four =
            form->findChild<QTextEdit*>(QStringLiteral("txtInstructions"))->toPlainText();
        QCOMPARE(four, QStringLiteral("4. Set the RF signal power to -116 dBm and select the "
                                      "Calibrate L0 button.\n\nNote: -116 dBm is a standard RSSI "
                                      "level; your locality may require a different level."));
        auto* l0 = form->findChild<QPushButton*>(QStringLiteral("CalibrateRSSIL1"));
        b.bench([](BenchControls& c) { c.generatorDbm = -100; });
        l0->click();
        FormBench::idle(form);
        const QString first = labelText(form, "lblL1_RSSI");
        b.bench([](BenchControls& c) { c.generatorDbm = -116; });
        l0->click();
        FormBench::idle(form);
        QCOMPARE(labelText(form, "lblL1_RSSI"), QString::number(b.host.benchReadings().rssi));
        QVERIFY(labelText(form, "lblL1_RSSI") != first);
        const QString low = labelText(form, "lblL1_RSSI");
        // Both thresholds are taken here before OK keeps them.
        b.recorder.clear();
        QVERIFY(!QCoro::waitFor(form->pressOk()));
        QCOMPARE(b.texts(),
                 QStringList{QStringLiteral("OK stores the results only when every "
                                            "step is done. Still to do: Calibrate L2.")});
        b.bench([](BenchControls& c) { c.generatorDbm = -88; });
        form->findChild<QPushButton*>(QStringLiteral("CalibrateRSSIL2"))->click();
        FormBench::idle(form);
        QVERIFY(QCoro::waitFor(form->pressOk()));
        QCOMPARE(b.field(QStringLiteral("lblL1_RSSI")), low);
    });
    QCOMPARE(b.field(QStringLiteral("lblL2_RSSI")), QString::number(b.host.benchReadings().rssi));
}

void TestReceiver::batteryPollStopsOnEveryWayOut_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("window closed") << "close";
}

void TestReceiver::batteryPollStopsOnEveryWayOut()
{
    QFETCH(QString, way);
    // A radio whose battery reading is 30 counts per volt.
    FormBench b(withCharacter(QStringLiteral("battery_counts_per_volt=30")));
    const QString stored = b.field(QStringLiteral("LowBattOff"));
    b.bench([](BenchControls& c) { c.supplyVolts = 8.1; });
    b.run<BatteryForm>(QStringLiteral("BatteryThresholds"), [&](BatteryForm* form) {
        QVERIFY(form);
        QCOMPARE(box(form, "txtMeasuredVoltage"), native(QStringLiteral("7.5")));
        // The reading follows the supply, twice a second.
        QTRY_COMPARE(labelText(form, "txtDigitalVoltageReading"), QStringLiteral("243"));
        b.bench([](BenchControls& c) { c.supplyVolts = 6.5; });
        QTRY_COMPARE(labelText(form, "txtDigitalVoltageReading"), QStringLiteral("195"));
        form->findChild<QLineEdit*>(QStringLiteral("txtMeasuredVoltage"))
            ->setText(QStringLiteral("6.5"));
        if (way == QLatin1String("OK"))
            QVERIFY(QCoro::waitFor(form->pressOk()));
        else if (way == QLatin1String("Cancel"))
            QCoro::waitFor(form->pressCancel());
        else
            form->close();
    });
    const qsizetype after = b.host.received().size();
    QTest::qWait(1200); // more than two poll intervals
    QCOMPARE(b.host.received().size(), after);
    QVERIFY(b.sent(0).endsWith(QLatin1String("46\r32\r20\r23\r")));
    QCOMPARE(b.field(QStringLiteral("LowBattOff")),
             way == QLatin1String("OK") ? QStringLiteral("186") : stored);
    if (way == QLatin1String("OK")) {
        // 195 at 6.5 V: 186, 201, 195, 228
        QCOMPARE(b.field(QStringLiteral("LowBattRx")), QStringLiteral("201"));
        QCOMPARE(b.field(QStringLiteral("LowBattTx")), QStringLiteral("195"));
        QCOMPARE(b.field(QStringLiteral("HighBattRx")), QStringLiteral("228"));
        QCOMPARE(b.window->navigator()->nodeImage(QStringLiteral("BatteryThresholds")), 1);
    } else {
        QCOMPARE(b.window->navigator()->nodeImage(QStringLiteral("BatteryThresholds")), 2);
    }
}

void TestReceiver::batteryRefusals()
{
    {
        // A radio that stops answering: the poll fails, says so and closes the window.
        FormBench b(faulty(QStringLiteral("drop:11"))); // after the identity query
        const QString before = b.field(QStringLiteral("LowBattOff"));
        b.run<BatteryForm>(QStringLiteral("BatteryThresholds"), [&](BatteryForm* form) {
            QVERIFY(form);
            // A finished window deletes itself.
            const QPointer<ProcedureForm> guard(form);
            QTRY_VERIFY_WITH_TIMEOUT(!guard || guard->isFinished(), 10000);
        });
        QCOMPARE(labelText(b.window.get(), "lblStatusText"), QStringLiteral("Test Failed."));
        QCOMPARE(b.field(QStringLiteral("LowBattOff")), before);
    }
    FormBench b;
    const QString before = b.field(QStringLiteral("LowBattOff"));
    b.run<BatteryForm>(QStringLiteral("BatteryThresholds"), [&](BatteryForm* form) {
        QVERIFY(form);
        // OK before the first reading has come (half a second after setup) is refused.
        QVERIFY(labelText(form, "txtDigitalVoltageReading").isEmpty());
        QVERIFY(!QCoro::waitFor(form->pressOk()));
        QCOMPARE(b.texts().last(),
                 QStringLiteral("No battery reading has come from the radio yet. Wait until "
                                "the Digital Voltage Reading shows a number, then select OK "
                                "again."));
        QVERIFY(form->isInTest());
        QCOMPARE(b.field(QStringLiteral("LowBattOff")), before);
        QTRY_VERIFY(!labelText(form, "txtDigitalVoltageReading").isEmpty());
        QCoro::waitFor(form->pressCancel());
    });
    b.run<BatteryForm>(QStringLiteral("BatteryThresholds"), [&](BatteryForm* form) {
        QVERIFY(form);
        auto* measured = form->findChild<ReadingBox*>(QStringLiteral("txtMeasuredVoltage"));
        for (const char* text : {"5.99", "9.01", "seven", ""}) {
            b.recorder.clear();
            measured->setText(QLatin1String(text));
            QVERIFY(!measured->commit());
            QCOMPARE(b.texts(), QStringList{native(
                                    QStringLiteral("A valid value is between 6.00 and 9.00."))});
        }
        for (const char* text : {"6", "9", "7.25"}) {
            measured->setText(QLatin1String(text));
            QVERIFY(measured->commit());
        }
        QCoro::waitFor(form->pressCancel());
    });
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

// The SINAD meter read several times and averaged, as a technician reads a meter whose
// last digit wanders.
double averagedSinad(FormBench& b, int looks = 8)
{
    double sum = 0;
    for (int i = 0; i < looks; ++i)
        sum += b.host.sampleBench().sinadDb;
    return sum / looks;
}

// The generator raised in 0.1 dB steps until the SINAD meter reads 12 dB; the level.
double twelveDbSinad(FormBench& b, double deviationKHz)
{
    double level = -135.0;
    for (;; level += 0.1) {
        b.bench([&](BenchControls& c) {
            c.generatorOn = true;
            c.toneHz = 1000;
            c.generatorDeviationKHz = deviationKHz;
            c.generatorDbm = level;
        });
        const double reading = b.host.benchReadings().sinadDb;
        if ((reading >= 11.5 && averagedSinad(b) >= 11.95) || level > -60)
            return level;
    }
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
    QTest::addColumn<SimConfig>("radio");
    QTest::newRow("wide band H radio") << SimConfig{};
    SimConfig b = narrowRadio();
    b.band = QStringLiteral("B");
    b.hardwareVersion = QStringLiteral("0102");
    b.calDBVersion = QStringLiteral("0101");
    QTest::newRow("narrow band B radio, 14025000") << b;
    SimConfig a;
    a.band = QStringLiteral("A");
    a.serial = 0xABCDEF;
    QTest::newRow("wide band A radio, 21258991") << a;
    SimConfig w;
    w.band = QStringLiteral("B");
    w.hardwareVersion = QStringLiteral("010D");
    w.serial = 0x2A1B3C;
    QTest::newRow("wide band B radio on special hardware (W), 12759868") << w;
}

void TestReceiver::closedLoop()
{
    // Each procedure through its window, as a technician at the bench does it, against the
    // same procedures carried out straight on the radio's state machine: the fields
    // stored agree within one step.
    QFETCH(SimConfig, radio);
    FormBench b(radio);
    const bool narrow = radio.hardwareBandwidth == 2;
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
    // The technician's expectations, from a radio of the same serial number and the
    // working data the windows start from.
    BenchDriver driver(radio);
    const BandData& band = b.ctx.bands.band(radio.programBand());
    Technician t(driver, band, radio.hardwareBandwidth, squelchLimits(b.ctx.bands),
                 Squelch::usesNewLimits(radio.serialNumber()));
    for (const char* f :
         {"TCXOCoarse", "TCXOFine", "C_TestFreq0", "DBLowPowerPA", "C_LowPower0", "C_LowPower1",
          "C_LowPower2", "C_LowPower3", "M1_LowPower3", "M2_LowPower3"})
        t.fields[QLatin1String(f)] = b.field(QLatin1String(f)).toInt();
    t.batteryThresholds(7.2);
    t.maximumVolume(driver.radio().volumeSteps());
    t.rssiThresholds();
    t.squelch();
    t.modulationBalance();
    t.maximumDeviation();
    QVERIFY2(t.problems.isEmpty(), qPrintable(t.problems.join(QStringLiteral("; "))));

    QMap<QString, int> differences;
    auto agree = [&](const QString& name, int within = 1) {
        const int stored = qRound(parseStoredDecimal(b.field(name)).value_or(-999));
        const int expected = t.fields.value(name, -1000);
        differences[name] = stored - expected;
        QVERIFY2(
            std::abs(stored - expected) <= within,
            qPrintable(QStringLiteral("%1 = %2, expected %3").arg(name).arg(stored).arg(expected)));
    };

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
    for (const char* f : {"LowBattOff", "LowBattRx", "LowBattTx", "HighBattRx"})
        agree(QLatin1String(f), 0);

    // Maximum volume: 8 Vpp across the load from a -47 dBm signal.
    b.bench([&](BenchControls& c) {
        c.generatorDbm = -47;
        c.generatorDeviationKHz = narrow ? 1.5 : 3.0;
        c.toneHz = 1000;
    });
    b.run<VolumeForm>(QStringLiteral("MaximumVolumeThreshold"), [&](VolumeForm* form) {
        QVERIFY(form);
        const int steps = form->findChild<QSlider*>(QStringLiteral("sldMaxVolume"))->maximum();
        QCOMPARE(steps, driver.radio().volumeSteps());
        sweep(form, b, "sldMaxVolume", 0, steps, 8.0,
              [](const BenchReadings& r) { return r.audioVpp; });
        QVERIFY(std::abs(b.host.benchReadings().audioVpp - 8.0) < 0.1);
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    b.bench([](BenchControls& c) { c = BenchControls{}; });
    agree(QStringLiteral("ActualMaxVolume"));
    agree(QStringLiteral("CalculatedMaxVolume"), 3);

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
    agree(QStringLiteral("lblL1_RSSI"), 0);
    agree(QStringLiteral("lblL2_RSSI"), 0);

    // Squelch: every test deviation the radio offers, the first by hand, the others with
    // the Auto Adjust buttons.
    const QList<int> deviations = narrow
                                      ? QList<int>{Squelch::Narrow, Squelch::Medium, Squelch::Wide}
                                      : QList<int>{Squelch::Medium, Squelch::Wide};
    b.run<SquelchForm>(QStringLiteral("SquelchThreshold"), [&](SquelchForm* form) {
        QVERIFY(form);
        for (int d : deviations) {
            if (form->currentDeviation() != d)
                QCoro::waitFor(form->selectDeviation(d));
            const double deviation = d == Squelch::Narrow ? 1.5 : d == Squelch::Medium ? 2.4 : 3.0;
            if (d == deviations.first())
                squelchByHand(form, b, deviation);
            else
                squelchByAutoAdjust(form, b, deviation);
        }
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    const char* const widthNames[] = {"Narrow", "Medium", "Wide"};
    for (int d : deviations) {
        // The detector's jitter may move a change-over a step, by hand or by the automatic
        // search, here and in the technician's own look (see tst_bench); what counts is
        // the radio in service.
        for (const char* f : {"Open%1CountrySquelchThreshold", "Closed%1CountrySquelchThreshold",
                              "Open%1CitySquelchThreshold", "Closed%1CitySquelchThreshold"})
            agree(QString::fromLatin1(f).arg(QLatin1String(widthNames[d - 1])), 2);
    }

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
    for (int k = 0; k < 4; ++k) {
        agree(QStringLiteral("C_ModBalance%1").arg(k));
        const long expected =
            Calibration::signedGradient(t.fields[QStringLiteral("M1_ModBalance%1").arg(k)],
                                        t.fields[QStringLiteral("M2_ModBalance%1").arg(k)]);
        const long stored = b.ctx.db.ReadTwoByteGradFromAppsDB(
            QStringLiteral("M1_ModBalance%1").arg(k), QStringLiteral("M2_ModBalance%1").arg(k));
        // One step of balance at either end moves the gradient by 256 / spacing.
        QVERIFY(std::abs(stored - expected) <=
                2 * 256.0 / (band.txFreq[k + 1] - band.txFreq[k]) + 1);
    }

    // Maximum deviation: a 1 kHz tone 20 dB above clipping, the target on the meter.
    const double clip = driver.radio().character().txAudioClipMv;
    b.run<DeviationForm>(QStringLiteral("MaximumDeviation"), [&](DeviationForm* form) {
        QVERIFY(form);
        b.bench([clip](BenchControls& c) {
            c.toneHz = 1000;
            c.txAudioMv = std::min(1000.0, clip * 10);
        });
        auto deviation = [](const BenchReadings& r) { return r.deviationKHz; };
        if (narrow) {
            sweep(form, b, "sldDeviationAjustment", 0, 127, 2.375, deviation);
            QCoro::waitFor(form->selectTestDeviation(1));
        }
        sweep(form, b, "sldDeviationAjustment", 0, 255, 4.75, deviation);
        QVERIFY(std::abs(b.host.benchReadings().deviationKHz - 4.75) < 0.03);
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    b.bench([](BenchControls& c) { c = BenchControls{}; });
    for (const char* w : {"Narrow", "Medium", "Wide"})
        agree(QStringLiteral("C_%1DeviationConst").arg(QLatin1String(w)));

    // Programmed, the radio meets its receiver and audio targets in service.
    QCoro::waitFor(b.window->mnuProgramRadio_Click());
    QVERIFY(b.texts().contains(QStringLiteral("Radio programmed and verified.")));
    const InServiceRadio service(b.host.radio());
    const RadioPhysics& p = service.physics();
    // The front end sits on its peak at every test frequency, whatever the band's rules
    // for its tuning constants.
    for (int k = 0; k < 5; ++k)
        QVERIFY2(std::abs(service.frontTuningError(band.rxFreq[k])) <= 1,
                 qPrintable(QStringLiteral("front end %1 steps off at %2 MHz")
                                .arg(service.frontTuningError(band.rxFreq[k]))
                                .arg(band.rxFreq[k])));
    const ChannelWidth wide = ChannelWidth::Wide;
    const double rx0 = band.rxFreq[0];
    QStringList problems;
    auto within = [&problems](double value, double target, double tolerance, const QString& what) {
        if (std::abs(value - target) > tolerance)
            problems << QStringLiteral("%1: %2 against %3").arg(what).arg(value).arg(target);
    };
    // The mute of every test deviation opens at 12 dB SINAD and closes again the band's
    // reduction lower, whether found by hand or by Auto Adjust.
    QStringList squelch;
    for (int d : deviations) {
        const ChannelWidth width = ChannelWidth(d - 1);
        const auto row = Squelch::limitRow(d, radio.hardwareBandwidth);
        QVERIFY(row);
        const double reduction = band.sinad[row->sinadColumn];
        const double twelve = p.levelForQuieting(12, width, service.frontTuningError(rx0));
        const double opening = service.squelchOpeningDbm(width, false, rx0) - twelve;
        const double closing = service.squelchClosingDbm(width, false, rx0) - (twelve - reduction);
        within(opening, 0, 0.25, QStringLiteral("mute opening, deviation %1").arg(d));
        within(closing, 0, 0.25, QStringLiteral("mute closing, deviation %1").arg(d));
        squelch << QStringLiteral("%1 opens %2 dB, closes %3 dB")
                       .arg(QLatin1String(widthNames[d - 1]))
                       .arg(opening, 0, 'f', 2)
                       .arg(closing, 0, 'f', 2);
    }
    const double l1 = service.rssiThresholdDbm(1, rx0) + 116;
    const double l2 = service.rssiThresholdDbm(2, rx0) + 88;
    const double vpp = service.maximumVolumeVpp(narrow ? ChannelWidth::Narrow : wide);
    const double off = service.batteryVolts(QStringLiteral("LowBattOff"));
    const double high = service.batteryVolts(QStringLiteral("HighBattRx"));
    within(l1, 0, 0.5, QStringLiteral("RSSI L1"));
    within(l2, 0, 0.5, QStringLiteral("RSSI L2"));
    within(vpp, 8, 0.15, QStringLiteral("maximum volume"));
    within(off, 6.2, 0.05, QStringLiteral("battery off"));
    within(high, 7.6, 0.05, QStringLiteral("battery full"));
    // The per-frequency quantities at the test frequencies and between them: the front end
    // tuned where it peaks (a step more between test frequencies, where it bends, and below
    // test frequency 1, which the procedure extrapolates), the 7 kHz tone deviating as much
    // as the 70 Hz one, a loud voice reaching the wide limit.
    double worstBalance = 0;
    double worstDeviation = 0;
    int worstTuning = 0;
    for (const TestPoint& at : testPoints(band.txFreq)) {
        const int tuning = service.frontTuningError(at.mhz);
        worstTuning = std::max(worstTuning, std::abs(tuning));
        within(tuning, 0, at.testFrequency && at.mhz > band.rxFreq[0] ? 1 : 2,
               QStringLiteral("tuning at %1 MHz").arg(at.mhz));
        const double balance = service.balanceRatio(at.mhz) - 1;
        const double deviation = service.maximumDeviationKHz(wide, at.mhz) / 4.75 - 1;
        worstBalance = std::max(worstBalance, std::abs(balance));
        worstDeviation = std::max(worstDeviation, std::abs(deviation));
        within(balance, 0, 0.02, QStringLiteral("balance at %1 MHz").arg(at.mhz));
        within(deviation, 0, 0.03, QStringLiteral("wide deviation at %1 MHz").arg(at.mhz));
    }
    if (narrow)
        within(service.maximumDeviationKHz(ChannelWidth::Narrow, band.txFreq[0]) / 2.375, 1, 0.03,
               QStringLiteral("narrow deviation"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    qInfo("in service: mute %s; RSSI L1 %+.2f dB, L2 %+.2f dB; %.2f Vpp; battery off %.3f V, "
          "high %.3f V; front end within %d steps, balance within %.1f %%, maximum deviation "
          "within %.1f %%",
          qPrintable(squelch.join(QStringLiteral(", "))), l1, l2, vpp, off, high, worstTuning,
          worstBalance * 100, worstDeviation * 100);

    QStringList report;
    for (auto it = differences.cbegin(); it != differences.cend(); ++it)
        if (it.value() != 0)
            report << QStringLiteral("%1 %2%3")
                          .arg(it.key())
                          .arg(it.value() > 0 ? "+" : "")
                          .arg(it.value());
    qInfo("%d fields compared, differing: %s", int(differences.size()),
          report.isEmpty() ? "none" : qPrintable(report.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestReceiver)
#include "tst_receiver.moc"
