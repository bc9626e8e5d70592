// The procedure windows as a technician meets them when things are not as they should be:
// a window can always be left, OK stores only what was done and seen, Cancel leaves the
// working data as it was, an automatic search is never taken for an OK, and results go
// only into the calibration of the radio on the port.  And what kovcal calibrate stores is
// what the window stores for the same moves.

#include "formbench.h"
#include "radio/AppContext.h"
#include "testsupport.h"
#include "ui/MainWindow.h"
#include "ui/Navigator.h"
#include "ui/procedures/framework/ProcedureForm.h"
#include "ui/procedures/squelch/SquelchForm.h"
#include "ui/procedures/tuning/TuningForm.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <functional>
#include <optional>

Q_DECLARE_METATYPE(SimConfig)

namespace {
using Fields = QMap<QString, QString>;
using Script = std::function<void(FormBench&, ProcedureForm*)>;

// The working data with a few fields changed over Default.ocs.
void write(FormBench& b, const Fields& fields)
{
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        b.ctx.db.WriteFieldToAppsDB(it.key(), it.value());
    b.ctx.markDataSaved();
}

ReadingBox* box(ProcedureForm* form, const char* name)
{
    return form->findChild<ReadingBox*>(QLatin1String(name));
}

void type(ProcedureForm* form, const char* name, const QString& text)
{
    box(form, name)->setText(text);
}

// A radio whose PA bias was never calibrated, and the modulation balances of a radio that
// was calibrated wrongly: its readings come out far below what the window takes.
const Fields NeverBiased = {{QStringLiteral("DBHighPowerPA"), QStringLiteral("255")}};
const Fields WildBalances = {{QStringLiteral("C_ModBalance0"), QStringLiteral("60")},
                             {QStringLiteral("C_ModBalance1"), QStringLiteral("250")},
                             {QStringLiteral("C_ModBalance2"), QStringLiteral("250")},
                             {QStringLiteral("C_ModBalance3"), QStringLiteral("250")}};
} // namespace

class TestWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void leavingIsAlwaysPossible_data();
    void leavingIsAlwaysPossible();
    void okStoresOnlyWhatWasDone_data();
    void okStoresOnlyWhatWasDone();
    void cancelLeavesTheWorkingData_data();
    void cancelLeavesTheWorkingData();
    void escapeDuringASearchStopsIt();
    void resultsGoIntoTheRadiosOwnCalibration_data();
    void resultsGoIntoTheRadiosOwnCalibration();
    void valuesOutsideTheRangeAreSaid();
    void calibrateStoresWhatTheWindowStores_data();
    void calibrateStoresWhatTheWindowStores();

private:
    QTemporaryDir m_settings;
};

void TestWindows::initTestCase()
{
    keepSettingsIn(m_settings);
}

void TestWindows::leavingIsAlwaysPossible_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("how");       // Cancel, or the window's close button
    QTest::addColumn<QStringList>("typed"); // box=text
    const QStringList nothing;
    for (const char* how : {"Cancel", "close button"}) {
        QTest::addRow("modulation balance, readings out of range, %s", how)
            << "ModulationBalance" << WildBalances << how << nothing;
        QTest::addRow("battery, voltage not a number, %s", how)
            << "BatteryThresholds" << Fields() << how
            << QStringList{QStringLiteral("txtMeasuredVoltage=seven")};
        QTest::addRow("advanced settings, percentage out of range, %s", how)
            << "AdvancedSettings" << Fields() << how << QStringList{QStringLiteral("txtCTCSS=99")};
    }
}

void TestWindows::leavingIsAlwaysPossible()
{
    // Whatever the boxes hold, Cancel and the close button leave the window at once,
    // without a word and without storing anything.
    QFETCH(QString, key);
    QFETCH(Fields, fields);
    QFETCH(QString, how);
    QFETCH(QStringList, typed);
    FormBench b;
    write(b, fields);
    const auto before = b.ctx.db.allFields();
    ProcedureForm::Outcome outcome = ProcedureForm::Outcome::None;
    b.run<ProcedureForm>(key, [&](ProcedureForm* form) {
        QVERIFY(form);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        for (const QString& t : typed)
            type(form, qPrintable(t.section(QLatin1Char('='), 0, 0)),
                 t.section(QLatin1Char('='), 1));
        // The refused values are marked where they stand.
        bool marked = false;
        for (ReadingBox* r : form->findChildren<ReadingBox*>())
            marked = marked || r->property("outOfRange").toBool();
        QVERIFY(marked);
        // Moving between boxes and away from the window asks nothing.
        for (ReadingBox* r : form->findChildren<ReadingBox*>())
            if (r->isVisible())
                r->setFocus();
        b.window->activateWindow();
        QTest::qWait(20);
        QCOMPARE(b.texts(), QStringList());
        const QPointer<ProcedureForm> guard(form);
        keepOutcome(form, outcome);
        if (how == QLatin1String("Cancel"))
            form->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        else
            form->close();
        QTRY_VERIFY(!guard || guard->isFinished());
    });
    QCOMPARE(outcome, ProcedureForm::Outcome::Cancelled);
    QCOMPARE(b.texts(), QStringList());
    QCOMPARE(b.ctx.db.allFields(), before);
}

void TestWindows::okStoresOnlyWhatWasDone_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<SimConfig>("radio");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("before"); // what the technician does before OK
    QTest::addColumn<QString>("message");
    QTest::newRow("front end tuning, one test frequency of four")
        << "FrontEndTuning" << SimConfig{} << Fields() << "auto-tune"
        << native("OK stores the results only when every step is done. Still to do: 435 MHz, "
                  "452.45 MHz, 469.9 MHz.");
    QTest::newRow("RSSI thresholds, nothing calibrated")
        << "RSSIThreshold" << SimConfig{} << Fields() << QString()
        << "OK stores the results only when every step is done. Still to do: Calibrate L0, "
           "Calibrate L2.";
    QTest::newRow("PA bias never raised") << "PABias" << SimConfig{} << NeverBiased << QString()
                                          << "The PA bias is 0, so the current has not risen. "
                                             "Raise the PA Bias Adjustment slider until the "
                                             "current has risen by 150 mA, then select OK.";
    QTest::newRow("power control, high power only at the first frequency")
        << "PowerControl" << SimConfig{} << Fields() << "slider sldHighPowerAdjust 184"
        << native("OK stores the results only when every step is done. Still to do: 400.1 MHz "
                  "(Mid Power, Low Power), 417.55 MHz, 435 MHz, 452.45 MHz, 469.9 MHz.");
    SimConfig narrow;
    narrow.hardwareBandwidth = 2;
    QTest::newRow("maximum deviation, the wide deviation not set")
        << "MaximumDeviation" << narrow << Fields() << QString()
        << native("OK stores the results only when every step is done. Still to do: 3.0 kHz.");
    SimConfig bandB;
    bandB.band = QStringLiteral("B");
    QTest::newRow("2.5 kHz offset pulled down")
        << "25Offset" << bandB
        << Fields{{QStringLiteral("TCXOCoarse"), QStringLiteral("120")},
                  {QStringLiteral("C_TxFrequency25Offset"), QStringLiteral("0")}}
        << "slider sldFrequencyAdjust 110"
        << "The Frequency Offset Adjustment of 110 gives an offset of -12, which the radio "
           "cannot hold (0 to 255). Pull the carrier up from the TCXO coarse setting 120 to the "
           "target frequency.";
    QTest::newRow("modulation balance, readings out of range")
        << "ModulationBalance" << SimConfig{} << WildBalances << QString()
        << native("Please enter a value between 1 and 9.99");
}

void TestWindows::okStoresOnlyWhatWasDone()
{
    // OK (and Escape, which is OK) refuses, says what is missing, and the window stays in
    // test with nothing stored and nothing ticked.
    QFETCH(QString, key);
    QFETCH(SimConfig, radio);
    QFETCH(Fields, fields);
    QFETCH(QString, before);
    QFETCH(QString, message);
    FormBench b(radio);
    write(b, fields);
    const auto stored = b.ctx.db.allFields();
    b.run<ProcedureForm>(key, [&](ProcedureForm* form) {
        QVERIFY(form);
        if (before == QLatin1String("auto-tune")) {
            QCoro::waitFor(form->procedure().perform(QStringLiteral("AutoTune")));
        } else if (before.startsWith(QLatin1String("slider "))) {
            FormBench::move(form, qPrintable(before.section(QLatin1Char(' '), 1, 1)),
                            before.section(QLatin1Char(' '), 2, 2).toInt());
        }
        b.recorder.clear();
        QVERIFY(!QCoro::waitFor(form->pressOk()));
        QCOMPARE(b.texts(), QStringList{message});
        QVERIFY(form->isInTest());
        b.recorder.clear();
        QTest::keyClick(form, Qt::Key_Escape);
        QTRY_COMPARE(b.texts(), QStringList{message});
        FormBench::idle(form);
        QVERIFY(form->isInTest());
    });
    QCOMPARE(b.ctx.db.allFields(), stored);
    QVERIFY(b.window->navigator()->nodeImage(key) != 1);
}

void TestWindows::cancelLeavesTheWorkingData_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("work");
    QTest::newRow("front end tuning, opened and cancelled") << "FrontEndTuning" << QString();
    QTest::newRow("squelch, thresholds kept by a switch of deviation") << "SquelchThreshold"
                                                                       << "switch";
    QTest::newRow("PA bias, slider moved") << "PABias"
                                           << "slider sldPABias 140";
    QTest::newRow("modulation balance, readings typed") << "ModulationBalance"
                                                        << "type";
    QTest::newRow("advanced settings, percentages typed") << "AdvancedSettings"
                                                          << "type";
}

void TestWindows::cancelLeavesTheWorkingData()
{
    // Cancel undoes everything the window wrote: opening and cancelling changes nothing, not
    // even what a change of test point kept on the way.
    QFETCH(QString, key);
    QFETCH(QString, work);
    FormBench b;
    const auto before = b.ctx.db.allFields();
    const bool biased = b.ctx.source.paBiasCalibrated;
    b.run<ProcedureForm>(key, [&](ProcedureForm* form) {
        QVERIFY(form);
        if (work == QLatin1String("switch")) {
            auto* squelch = static_cast<SquelchForm*>(form);
            FormBench::move(form, "sldMuteOpenAdjust", 150);
            FormBench::move(form, "sldMuteCloseAdjust", 140);
            QCoro::waitFor(squelch->selectDeviation(3));
            // The switch kept the medium thresholds in the working data ...
            QCOMPARE(b.field(QStringLiteral("OpenMediumCountrySquelchThreshold")),
                     QStringLiteral("150"));
        } else if (work.startsWith(QLatin1String("slider "))) {
            FormBench::move(form, qPrintable(work.section(QLatin1Char(' '), 1, 1)),
                            work.section(QLatin1Char(' '), 2, 2).toInt());
        } else if (work == QLatin1String("type")) {
            for (ReadingBox* r : form->findChildren<ReadingBox*>())
                r->setText(QStringLiteral("2"));
        }
        QCoro::waitFor(form->pressCancel());
    });
    // ... and Cancel puts it back.
    QCOMPARE(b.ctx.db.allFields(), before);
    QCOMPARE(b.ctx.source.paBiasCalibrated, biased);
    QVERIFY(!b.ctx.isDataModified());
}

void TestWindows::escapeDuringASearchStopsIt()
{
    // During Auto-Tune, OK does nothing and Escape stops the search; nothing is stored and
    // the window stays for the technician.
    FormBench b;
    const auto before = b.ctx.db.allFields();
    b.run<TuningForm>(QStringLiteral("FrontEndTuning"), [&](TuningForm* form) {
        QVERIFY(form);
        auto search = form->procedure().perform(QStringLiteral("AutoTune"));
        QTRY_VERIFY(form->isSearching());
        QVERIFY(!QCoro::waitFor(form->pressOk()));
        QTest::keyClick(form, Qt::Key_Escape);
        QCoro::waitFor(search);
        FormBench::idle(form);
        QVERIFY(form->isInTest());
        QVERIFY(!form->isSearching());
        QCOMPARE(b.texts(), QStringList());
        QCoro::waitFor(form->pressCancel());
    });
    QCOMPARE(b.ctx.db.allFields(), before);
    QCOMPARE(b.window->navigator()->nodeImage(QStringLiteral("FrontEndTuning")), 2);
}

void TestWindows::resultsGoIntoTheRadiosOwnCalibration_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("read it first") << int(Msg::Yes);
    QTest::newRow("declined") << int(Msg::No);
}

void TestWindows::resultsGoIntoTheRadiosOwnCalibration()
{
    // The working data belongs to another radio: before any result is taken the technician
    // is asked to read the radio on the port; declined, the window closes.
    QFETCH(int, answer);
    FormBench b;
    b.ctx.radio.serialNumber = QStringLiteral("10000001");
    b.ctx.markDataSaved();
    b.recorder.answerWith(answer); // the question; Read's own questions answer Yes
    bool inTest = false;
    b.run<ProcedureForm>(QStringLiteral("TCXO"), [&](ProcedureForm* form) {
        inTest = form != nullptr;
        if (form) {
            // The window works on the data of the radio it just read.
            QCOMPARE(b.ctx.radio.serialNumber, QStringLiteral("10123456"));
            QCOMPARE(b.ctx.source.currentStatus, QStringLiteral("Radio successfully read"));
            QCoro::waitFor(form->pressCancel());
        }
    });
    QCOMPARE(b.texts().value(0),
             QStringLiteral("The calibration loaded is not that of the radio on the port (serial "
                            "number 10123456, H 400-470 MHz). Read this radio first, so that the "
                            "results go into its own calibration?"));
    QCOMPARE(inTest, answer == Msg::Yes);
    QCOMPARE(b.host.received().contains("r2C\r"), answer == Msg::Yes);
    if (answer == Msg::No)
        QCOMPARE(b.ctx.radio.serialNumber, QStringLiteral("10000001"));
    QVERIFY(!b.host.radio().testState().transmitting);
    QVERIFY(b.window->navigator()->isEnabled());
}

void TestWindows::valuesOutsideTheRangeAreSaid()
{
    // A value that the window cannot show as it is stored (a level read from a radio whose
    // percentage lies outside the box, a constant beyond the slider) is shown, marked, and
    // said; what is shown is what is sent and kept.
    FormBench b;
    write(b, {{QStringLiteral("M1_DSP_CTCSSLevel"), QStringLiteral("0")},
              {QStringLiteral("M2_DSP_CTCSSLevel"), QStringLiteral("1")}});
    b.run<ProcedureForm>(QStringLiteral("AdvancedSettings"), [&](ProcedureForm* form) {
        QVERIFY(form);
        QVERIFY(box(form, "txtCTCSS")->property("outOfRange").toBool());
        QVERIFY(!form->findChild<QLabel*>(QStringLiteral("lblOutOfRange"))->isHidden());
        QCoro::waitFor(form->pressCancel());
    });
    SimConfig narrow;
    narrow.hardwareBandwidth = 2;
    FormBench d(narrow);
    write(d, {{QStringLiteral("C_NarrowDeviationConst"), QStringLiteral("150")}});
    d.run<ProcedureForm>(QStringLiteral("MaximumDeviation"), [&](ProcedureForm* form) {
        QVERIFY(form);
        QCOMPARE(form->findSlider(QStringLiteral("sldDeviationAjustment"))->slider->value(), 127);
        QVERIFY(d.sent(0).contains(QLatin1String("\r112 127\r")));
        QCOMPARE(labelText(form, "lblNote"),
                 QStringLiteral("The stored C_NarrowDeviationConst of 150 lies outside the "
                                "slider's range (0 to 127): 127 is shown and used."));
        QCoro::waitFor(form->pressCancel());
    });
}

void TestWindows::calibrateStoresWhatTheWindowStores_data()
{
    QTest::addColumn<SimConfig>("config");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("moves"); // control=value, in order
    QTest::newRow("TCXO") << SimConfig{} << "TCXO" << QStringList{"TCXOCoarse=117", "TCXOFine=133"};
    QTest::newRow("TCXO, a control moved twice")
        << SimConfig{} << "TCXO" << QStringList{"TCXOFine=90", "TCXOCoarse=140", "TCXOFine=141"};
    QTest::newRow("PA bias") << SimConfig{} << "PABias" << QStringList{"PABias=117"};
    SimConfig b;
    b.band = QStringLiteral("B");
    b.calDBVersion = QStringLiteral("0101");
    QTest::newRow("2.5 kHz offset") << b << "25Offset" << QStringList{"FrequencyAdjust=150"};
    QTest::newRow("battery") << SimConfig{} << "BatteryThresholds"
                             << QStringList{"MeasuredVoltage=7.9"};
    QTest::newRow("maximum volume")
        << SimConfig{} << "MaximumVolumeThreshold" << QStringList{"MaxVolume=40"};
    SimConfig narrow;
    narrow.hardwareBandwidth = 2;
    QTest::newRow("maximum deviation, both test deviations")
        << narrow << "MaximumDeviation"
        << QStringList{"DeviationAjustment=110", "TestDeviation=1", "DeviationAjustment=190"};
    QTest::newRow("modulation balance")
        << SimConfig{} << "ModulationBalance"
        << QStringList{"VCOModAdjust=131", "MeasuredDeviation1=2.45", "MeasuredDeviation2=2.5",
                       "MeasuredDeviation3=2.55", "MeasuredDeviation4=2.6"};
    QStringList power;
    for (int k = 0; k < 5; ++k) {
        if (k > 0)
            power << QStringLiteral("TestFreq=%1").arg(k);
        power << QStringLiteral("HighPowerAdjust=%1").arg(150 + k)
              << QStringLiteral("MidPowerAdjust=%1").arg(120 + k)
              << QStringLiteral("LowPowerAdjust=%1").arg(90 - k);
    }
    QTest::newRow("power control, every level at every test frequency")
        << SimConfig{} << "PowerControl" << power;
    QTest::newRow("RSSI thresholds")
        << SimConfig{} << "RSSIThreshold" << QStringList{"CalibrateRSSIL1", "CalibrateRSSIL2"};
    QStringList tuning{"AutoTune"};
    for (int k = 2; k <= 4; ++k)
        tuning << QStringLiteral("TestFrequency=%1").arg(k) << QStringLiteral("AutoTune");
    QTest::newRow("front end tuning, Auto-Tune at every test frequency")
        << SimConfig{} << "FrontEndTuning" << tuning;
    // The medium thresholds kept by the switch to wide are in the working data, not among
    // the fields OK stores.  The generator's strong signal opens the mute at every
    // threshold: the search finds no change-over and the slider stays where it was.
    QTest::newRow("squelch, medium then wide")
        << SimConfig{} << "SquelchThreshold"
        << QStringList{"MuteOpenAdjust=150", "MuteCloseAdjust=140", "TestDeviation=2",
                       "MuteOpenAdjust=170", "AutoAdjustMuteOpen",  "MuteCloseAdjust=110"};
    SimConfig narrowNew = narrow;
    narrowNew.serial = 0x3D6B68; // 14025000: the newer squelch limits
    QTest::newRow("squelch, narrow hardware, newer limits")
        << narrowNew << "SquelchThreshold"
        << QStringList{"MuteOpenAdjust=120", "MuteCloseAdjust=100"};
    QTest::newRow("advanced settings, percentages typed")
        << SimConfig{} << "AdvancedSettings"
        << QStringList{"CTCSS=15", "DCS=24.5", "Selcall=60", "RSSI=120"};
    QTest::newRow("squelch limits typed")
        << SimConfig{} << "EditSquelch" << QStringList{"WN0=40", "MW5=11", "NN2=0"};
}

// The same moves in the window and in kovcal calibrate, from the radio's own calibration:
// the same fields stored, with the same values, in the same order.
void TestWindows::calibrateStoresWhatTheWindowStores()
{
    QFETCH(SimConfig, config);
    QFETCH(QString, key);
    QFETCH(QStringList, moves);
    ProcedureBench radio(config); // the radio kovcal calibrates
    // kovcal run to its end, the simulated radio answering meanwhile.
    auto kovcal = [&radio](const QStringList& args) {
        QProcess p;
        p.start(qEnvironmentVariable("KOVCAL_BIN_DIR") + QStringLiteral("/kovcal"),
                QStringList{args.first(), QStringLiteral("--port"), radio.host.devicePath()} +
                    args.mid(1));
        if (!waitUntil([&] { return p.state() == QProcess::NotRunning; }, 60000))
            qFatal("kovcal did not end");
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        if (p.exitCode() != 0)
            qWarning("%s%s", qPrintable(out), p.readAllStandardError().constData());
        return p.exitCode() == 0 ? std::optional<QString>(out) : std::nullopt;
    };
    const QString data = m_settings.filePath(QStringLiteral("radio.ocs"));
    // The radio's own calibration, read as Read does.
    QVERIFY(radio.read());
    QVERIFY(radio.ctx.calibrationFiles().MapDataToFile(data));

    QList<QPair<QString, QString>> window;
    {
        FormBench b(config);
        QVERIFY(b.ctx.calibrationFiles().MapDataFromFile(data));
        b.adoptRadioOnPort();
        b.run<ProcedureForm>(key, [&](ProcedureForm* form) {
            QVERIFY(form);
            for (const QString& m : moves) {
                const QString name = m.section('=', 0, 0);
                const QString option = QStringLiteral("opt") + name + m.section('=', 1);
                if (auto* button = form->findChild<QAbstractButton*>(option)) {
                    button->click();
                    FormBench::idle(form);
                    continue;
                }
                // An action is its button, named with or without its "cmd".
                auto* button = form->findChild<QPushButton*>(name);
                if (!button)
                    button = form->findChild<QPushButton*>(QStringLiteral("cmd") + name);
                if (button) {
                    button->click();
                    FormBench::idle(form);
                    continue;
                }
                if (auto* box = form->findChild<QLineEdit*>(QStringLiteral("txt") + name)) {
                    // Typed as the user's locale writes it.
                    box->setText(native(m.section('=', 1)));
                    continue;
                }
                FormBench::move(form, qPrintable(QStringLiteral("sld") + name),
                                m.section('=', 1).toInt());
            }
            // A reading the window polls has come before OK, as the technician waits for it.
            QVERIFY(waitUntil([&] {
                return !form->procedure().polls() || !form->procedure().readings().isEmpty();
            }));
            QVERIFY(QCoro::waitFor(form->pressOk()));
            window = form->procedure().storedFields();
        });
        QVERIFY(!window.isEmpty());
        // A calibration field, or a column of the squelch limits' table.
        const auto limits = b.ctx.db.squelchRow(false);
        for (const auto& [name, value] : window)
            QCOMPARE(limits && limits->contains(name) ? limits->value(name).toString()
                                                      : b.field(name),
                     value);
    }
    const std::optional<QString> out = kovcal(
        QStringList{QStringLiteral("calibrate"), key, QStringLiteral("--data"), data} + moves);
    QVERIFY(out);
    QList<QPair<QString, QString>> script;
    for (const QString& line : out->split('\n'))
        if (line.startsWith(QLatin1String("stored ")))
            script.append({line.mid(7).section('=', 0, 0), line.section('=', 1)});
    QCOMPARE(script, window);
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
