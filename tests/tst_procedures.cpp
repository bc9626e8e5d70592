// The navigator and the procedure windows against the simulated radio, as a technician
// drives them: front end tuning from setup to OK.

#include "formbench.h"
#include "procedures/ProcedureRegistry.h"
#include "procedures/tuning/TuningMath.h"
#include "radio/AppContext.h"
#include "testsupport.h"
#include "ui/CalibrateAllBar.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/Navigator.h"
#include "ui/PreferencesDialog.h"
#include "ui/PrintDialog.h"
#include "ui/ReadSaveDialog.h"
#include "ui/SpecificationView.h"
#include "ui/procedures/tuning/RssiChart.h"
#include "ui/procedures/tuning/TuningForm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTextEdit>
#include <QTreeWidget>
#include <functional>

namespace {
// The main window over the simulated radio, with front end tuning opened as a technician
// opens it: script runs once the form is in test (nullptr when it closed by itself first).
struct Bench : FormBench {
    using FormBench::FormBench;
    void tune(const std::function<void(TuningForm*)>& script)
    {
        run<TuningForm>(QStringLiteral("FrontEndTuning"), script);
    }
};

// Where the simulated radio's RSSI peaks for a receive test frequency of its band.
int simulatedPeak(const SimRadio& radio, const BandData& band, int k)
{
    const double rx = (band.rxFreq[k] * 1000000.0 + double(band.ifOffset)) / 6250.0;
    return radio.physics().bestTuning(rx * 6250.0);
}

// The procedure windows the fault table opens (every one that puts the radio in test mode,
// identifies it and sets it up): the line of its own setup (after the framework's setup
// commands and identity query) where the lead drops, and a command whose reply it reads
// there, if it reads one (0 and null: it says nothing of its own to the bench's radio; the
// 2.5 kHz offset refuses the bench radio's band).  A new procedure form is one more line here.
struct ProcedureUnderTest {
    const char* key;
    int setupLine;
    const char* ownQuery;
};
const ProcedureUnderTest FaultTableProcedures[] = {
    {"PABias", 11, nullptr},
    {"TCXO", 11, nullptr},
    {"25Offset", 0, nullptr},
    {"FrontEndTuning", 12, "63"},
    {"MaximumVolumeThreshold", 11, nullptr},
    {"RSSIThreshold", 11, nullptr},
    {"SquelchThreshold", 11, nullptr},
    {"ModulationBalance", 11, nullptr},
    {"MaximumDeviation", 11, nullptr},
    {"PowerControl", 11, nullptr},
};

QString label(QWidget* w, const char* name)
{
    return w->findChild<QLabel*>(QLatin1String(name))->text();
}

// Drives Calibrate All as a technician at the bench: each procedure window, once in test,
// is handed to onWindow (which must close it, or Calibrate All waits); what each window's
// Calibrate All strip said is kept.  The summary is the last message.
struct CalibrateAllDriver {
    explicit CalibrateAllDriver(Bench& b) : bench(b)
    {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            ProcedureForm* form = bench.window->openForm();
            if (!form || !form->isInTest() || form->property("seen").toBool())
                return;
            form->setProperty("seen", true);
            formsSeen << form->info().nodeKey;
            auto* step = form->findChild<QLabel*>(QStringLiteral("lblCalibrateAllStep"));
            steps << (step ? step->text() : QStringLiteral("<no step>"));
            onWindow(form);
        });
        poll.start(10);
    }
    void run() { QCoro::waitFor(bench.window->calibrateAll()); }
    QString summary() const { return bench.texts().value(bench.texts().size() - 1); }

    Bench& bench;
    std::function<void(ProcedureForm*)> onWindow = [](ProcedureForm* f) { f->pressCancel(); };
    QStringList formsSeen;
    QStringList steps;
    QTimer poll;
};

// The summary's lines for a band H radio in Factory Mode, given how each step ended.
QString summaryOfH(const QString& headline, const QStringList& results)
{
    static const char* const names[] = {
        "Battery Thresholds",   "PA Bias Calibration", "TCXO Calibration",  "Front End Tuning",
        "Max Volume Threshold", "RSSI Threshold",      "Squelch Threshold", "Modulation Balance",
        "Maximum Deviation",    "Power Control"};
    QStringList lines{headline, QString()};
    for (int i = 0; i < 10; ++i) {
        if (i == 3)
            lines << QStringLiteral(
                "2.5kHz Offset: skipped, the radio's band H 400-470 MHz does not support it");
        lines << QLatin1String(names[i]) + QStringLiteral(": ") + results.value(i);
    }
    return lines.join(QLatin1Char('\n'));
}
} // namespace

class TestProcedures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void navigatorNodes_data();
    void navigatorNodes();
    void modeSwitchChangesCaptionAndTree();
    void autoTuneAndOkStoreTheArithmetic();
    void rssiChartClosesInOnThePeak_data();
    void rssiChartClosesInOnThePeak();
    void escapeIsOkWithValidation();
    void instructions();
    void unreachableRadioClosesTheForm();
    void faultDuringSetup_data();
    void faultDuringSetup();
    void bandsJAndKDecline_data();
    void bandsJAndKDecline();
    void oneConversationAtATime_data();
    void oneConversationAtATime();
    void grooveClickAndRangeChange();
    void helpBesideAProcedure();
    void languageChangeFromTheFileMenu();
    void changedDataIsOfferedForSaving_data();
    void changedDataIsOfferedForSaving();
    void identityOfTheRadioOnThePortStaysApart();
    void specificationViewAfterStartUp();
    void calibrateAllReadsAndRunsTheProcedures();
    void calibrateAllOwnsTheRadioAndStopsInAPause();
    void calibrateAllStopsAfterTheWindowInProgress();
    void calibrateAllSkipsWhatTheRadioCannotTake_data();
    void calibrateAllSkipsWhatTheRadioCannotTake();
    void consoleAsksBeforeReplacingChangedData_data();
    void consoleAsksBeforeReplacingChangedData();
    void windowTitlesAreTheNavigatorNames();
    void exitGuard();
    void quietLookAtAnEmptyPort();
    void exitDuringTheLookAtThePort();
    void reportTextAndPdf();
    void preferencesTryThePort();
    void startUpLookDoesNotHoldTheCommands();
    void identifyWithTheSpecificationsClosed();
    void saveAndOpenWithComments();
    void preferencesKeepAddressesAndLanguage();

private:
    QTemporaryDir m_settings;
};

void TestProcedures::initTestCase()
{
    keepSettingsIn(m_settings);
}

void TestProcedures::navigatorNodes_data()
{
    QTest::addColumn<bool>("factory");
    QTest::addColumn<bool>("development");
    QTest::addColumn<int>("nodes");
    QTest::newRow("Customer Mode") << false << false << 12;
    QTest::newRow("Customer Mode, development") << false << true << 12;
    QTest::newRow("Factory Mode") << true << false << 14;
    QTest::newRow("Factory Mode, development") << true << true << 16;
}

void TestProcedures::navigatorNodes()
{
    QFETCH(bool, factory);
    QFETCH(bool, development);
    Navigator n;
    n.UpdateTreeView(factory, development);
    QTEST(n.nodeCount(), "nodes");
    QCOMPARE(n.nodeKeys().first(), QStringLiteral("Specifications"));
    QCOMPARE(n.nodeKeys().contains(QStringLiteral("PABias")), factory);
    n.setNodeImage(QStringLiteral("TCXO"), 1);
    n.UpdateTreeView(!factory, development); // ticks survive a rebuild
    QCOMPARE(n.nodeImage(QStringLiteral("TCXO")), 1);
    n.RemoveTreeViewTicks();
    QCOMPARE(n.nodeImage(QStringLiteral("TCXO")), 2);
}

void TestProcedures::modeSwitchChangesCaptionAndTree()
{
    Bench b;
    QVERIFY(b.window->windowTitle().contains(QLatin1String(" - Factory Mode - v")));
    b.window->mnuMode_Click();
    QVERIFY(b.window->windowTitle().contains(QLatin1String(" - Customer Mode - ")));
    QCOMPARE(b.window->navigator()->nodeCount(), 12);
    QCOMPARE(b.window->findChild<QAction*>(QStringLiteral("mnuMode"))->text(),
             QStringLiteral("Change to Factory &Mode"));
    b.window->mnuMode_Click();
    QCOMPARE(b.window->navigator()->nodeCount(), 14);
}

void TestProcedures::autoTuneAndOkStoreTheArithmetic()
{
    // A radio whose RSSI reads as designed: 200 at the peak with the generator at -100 dBm.
    SimConfig c;
    c.setCharacter(QStringLiteral("rssi_offset=0"));
    Bench b(c);
    const BandData& band = b.ctx.bands.band(QStringLiteral("H"));
    std::array<int, 5> expected{};
    b.tune([&](TuningForm* form) {
        QVERIFY(form);
        QVERIFY(form->findChild<QGroupBox*>(QStringLiteral("fraInside"))->isVisible());
        for (int k = 1; k <= 4; ++k) {
            if (k > 1)
                QCoro::waitFor(form->procedure().choose(QStringLiteral("TestFrequency"), k));
            QCOMPARE(form->procedure().choice(QStringLiteral("TestFrequency"))->chosen, k);
            QCoro::waitFor(form->procedure().perform(QStringLiteral("AutoTune")));
            const int peak = simulatedPeak(b.host.radio(), band, k);
            expected[k] = peak;
            QCOMPARE(form->findChild<QSlider*>(QStringLiteral("sldMaxRSSIFinder"))->value(), peak);
            QCOMPARE(form->findChild<QSlider*>(QStringLiteral("sldUpperEndRSSIFinder"))->value(),
                     peak + 3);
            QCOMPARE(form->findChild<QSlider*>(QStringLiteral("sldLowerEndRSSIFinder"))->value(),
                     peak - 3);
            QCOMPARE(label(form, "lblMaxRSSIInfo"), QStringLiteral("200"));
            QCOMPARE(label(form, "lblUpperRSSIInfo"), QStringLiteral("197"));
            QCOMPARE(label(form, "lblLowerRSSIInfo"), QStringLiteral("197"));
            // The chart follows the search: its readings, the peak, and the two settings
            // three below it.
            const auto* chart = form->findChild<RssiChart*>(QStringLiteral("chtRssi"));
            QVERIFY(chart);
            QVERIFY(chart->readings().size() > 6);
            QVERIFY(chart->readings().contains(QPointF(peak, 200)));
            QCOMPARE(chart->peak(), QList<QPointF>({QPointF(peak, 200)}));
            QCOMPARE(chart->threeBelow(),
                     QList<QPointF>({QPointF(peak - 3, 197), QPointF(peak + 3, 197)}));
        }
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    QCOMPARE(b.texts().count(QStringLiteral("Auto Tune successful.")), 4);
    std::array<double, 5> rx{};
    std::copy(band.rxFreq.begin(), band.rxFreq.end(), rx.begin());
    const Tuning::Result r = Tuning::finalResult(expected, rx);
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i);
        QCOMPARE(b.ctx.db.ReadFieldFromAppsDB(QStringLiteral("C_TestFreq") + n),
                 QString::number(r.constants[i]));
        QCOMPARE(b.ctx.db.ReadTwoByteGradFromAppsDB(QStringLiteral("M1_TestFreq") + n,
                                                    QStringLiteral("M2_TestFreq") + n),
                 r.gradients[i]);
    }
    QCOMPARE(b.window->navigator()->nodeImage(QStringLiteral("FrontEndTuning")), 1);
    QVERIFY(!b.window->openForm());
    QVERIFY(b.host.received().endsWith("32\r20\r23\r"));
}

// What QCOMPARE prints for a chart's axis that is not as expected.
char* toString(const RssiChart::Scale& s)
{
    return QTest::toString(
        QStringLiteral("%1..%2, ticks every %3").arg(s.low).arg(s.high).arg(s.step));
}

void TestProcedures::rssiChartClosesInOnThePeak_data()
{
    // The settings three below the peak, and the settings the chart then shows: thirty
    // either side of their middle, never beyond what the one-byte setting can take.
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("peak mid-way") << 137 << 143 << 110 << 170;
    QTest::newRow("peak near setting 0") << 4 << 12 << 0 << 38;
    QTest::newRow("peak near setting 255") << 244 << 252 << 218 << 255;
}

void TestProcedures::rssiChartClosesInOnThePeak()
{
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(int, low);
    QFETCH(int, high);
    const RssiChart::Scale wholeSetting{0, 255, 50};
    RssiChart chart;
    QCOMPARE(chart.settingScale(), wholeSetting);
    for (int setting = 0; setting <= 255; setting += 15)
        chart.addReading(setting, 150);
    const int peak = (lower + upper) / 2;
    chart.addReading(peak, 200);
    chart.markPeak(peak, 200);
    chart.markThreeBelow(lower, upper, 197);
    QCOMPARE(chart.settingScale(), (RssiChart::Scale{low, high, 10}));
    QVERIFY(chart.rssiScale().high >= 200 + 10); // room for the peak's marker
    // The next test frequency starts over: the whole setting, no readings and no marks.
    chart.clear();
    QCOMPARE(chart.settingScale(), wholeSetting);
    QVERIFY(chart.readings().isEmpty());
    QVERIFY(chart.peak().isEmpty());
    QVERIFY(chart.threeBelow().isEmpty());
}

void TestProcedures::escapeIsOkWithValidation()
{
    Bench b;
    b.tune([&](TuningForm* form) {
        QVERIFY(form);
        form->findChild<QPushButton*>(QStringLiteral("cmdUpperRSSILow"))
            ->click(); // upper below max
        QTest::keyClick(form, Qt::Key_Escape);
        QTRY_COMPARE(b.texts().value(0),
                     QStringLiteral("The Upper RSSI can not be less than the Max RSSI."));
        QVERIFY(form->isInTest());
        QCoro::waitFor(form->pressCancel());
    });
    QCOMPARE(b.window->navigator()->nodeImage(QStringLiteral("FrontEndTuning")), 2);
    QVERIFY(!b.window->openForm());
}

void TestProcedures::instructions()
{
    Bench b;
    b.tune([&](TuningForm* form) {
        QVERIFY(form);
        auto* loop = form->findChild<QPushButton*>(QStringLiteral("cmdLoop"));
        QCOMPARE(form->currentInstruction(), 1);
        QVERIFY(!loop->isEnabled());
        form->previous();
        QCOMPARE(form->currentInstruction(), 9);
        form->next();
        QCOMPARE(form->currentInstruction(), 1);
        for (int i = 0; i < 5; ++i)
            form->next();
        QCOMPARE(form->currentInstruction(), 6);
        QVERIFY(loop->isEnabled());
        loop->click();
        QCOMPARE(form->currentInstruction(), 5);
        QVERIFY(!loop->isEnabled());
        form->previous();
        QVERIFY(
            form->findChild<QTextEdit*>(QStringLiteral("txtInstructions"))
                ->toPlainText()
                .startsWith(QString::fromUtf8(
                    "4. For all radios except the Nerra P300, ensure that the radio’s volume")));
        QCoro::waitFor(form->pressCancel());
    });
}

void TestProcedures::unreachableRadioClosesTheForm()
{
    Bench b(faulty(QStringLiteral("silent")));
    bool opened = false;
    b.tune([&](TuningForm* form) { opened = form != nullptr; });
    QVERIFY(!opened);
    QCOMPARE(b.texts().size(), 1); // the link's own message only
    QVERIFY(b.window->navigator()->isEnabled());
    QVERIFY(b.window->findChild<TuningForm*>() == nullptr);
}

void TestProcedures::faultDuringSetup_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("pullLeadAfter"); // lines sent before the port goes away; -1 never
    // Every message shown, in order; "%1" stands for the port, a trailing "…" for the
    // rest of a message that names the system's reason.
    QTest::addColumn<QStringList>("messages");
    const QString noAnswer = QStringLiteral("Communication port : %1 is not responding.\n"
                                            "Check communication port and cable connections.");
    const QString gone = QStringLiteral("The serial port %1 has gone away: …");
    for (const ProcedureUnderTest& p : FaultTableProcedures) {
        const QString key = QLatin1String(p.key);
        auto row = [&](const char* what, const QString& fault, int pull,
                       const QStringList& messages) {
            QTest::addRow("%s, %s", p.key, what) << key << fault << pull << messages;
        };
        row("silent", QStringLiteral("silent"), -1, {noAnswer});
        row("garbled", QStringLiteral("garbled"), -1, {noAnswer});
        // A prompt that never comes is said once, by what happened.
        row("drop in the setup commands", QStringLiteral("drop:2"), -1, {noAnswer});
        row("drop in the identity query", QStringLiteral("drop:7"), -1, {noAnswer});
        const QString setupDrop = QStringLiteral("drop:%1").arg(p.setupLine);
        if (p.setupLine > 0)
            row("drop in the procedure's setup", setupDrop, -1, {noAnswer});
        row("error reply to the handshake", QStringLiteral("error:^:{X37}"), -1,
            {QStringLiteral("Battery low")});
        // In test mode an error reply names the command the radio refused.
        row("error reply to the identity query", QStringLiteral("error:130:{X31}"), -1,
            {QStringLiteral("The radio refused the test command 130: {X31} ESN checksum error")});
        if (p.ownQuery)
            row("error reply to the procedure's own query",
                QStringLiteral("error:%1:{X37}").arg(QLatin1String(p.ownQuery)), -1,
                {QStringLiteral("The radio refused the test command %1: {X37} Battery low")
                     .arg(QLatin1String(p.ownQuery))});
        row("port lost in the setup commands", QStringLiteral("drop:2"), 3, {gone});
        if (p.setupLine > 0)
            row("port lost in the procedure's setup", setupDrop, p.setupLine + 1, {gone});
    }
}

void TestProcedures::faultDuringSetup()
{
    // Whatever goes wrong before the procedure is ready: one message that says what,
    // the window closed, the navigator usable again, nothing stored and no tick.
    QFETCH(QString, key);
    QFETCH(QString, fault);
    QFETCH(int, pullLeadAfter);
    QFETCH(QStringList, messages);
    Bench b(faulty(fault));
    const auto before = b.ctx.db.allFields();
    pullTheLeadAfter(b.host, pullLeadAfter, b.window.get());
    auto opened = b.window->openProcedure(key);
    QVERIFY2(waitUntil([&] { return opened.isReady(); }, 30000),
             qPrintable(b.texts().join(QLatin1Char('|')) + QString::fromLatin1(b.host.received())));
    QVERIFY2(sameMessages(b.texts(), messages, b.host.devicePath()),
             qPrintable(b.texts().join(QLatin1Char('|'))));
    QVERIFY(b.window->findChild<ProcedureForm*>() == nullptr ||
            b.window->findChild<ProcedureForm*>()->isFinished());
    QVERIFY(b.window->navigator()->isEnabled());
    QVERIFY(b.window->navigator()->nodeImage(key) != 1);
    QCOMPARE(b.ctx.db.allFields(), before);
    QVERIFY(!b.link.isOpen());
}

void TestProcedures::bandsJAndKDecline_data()
{
    QTest::addColumn<QString>("band");
    QTest::newRow("J") << "J";
    QTest::newRow("K") << "K";
}

void TestProcedures::bandsJAndKDecline()
{
    QFETCH(QString, band);
    SimConfig c;
    c.band = band;
    Bench b(c);
    b.window->navigator()->setNodeImage(QStringLiteral("FrontEndTuning"), 1);
    b.tune([](TuningForm* form) { QVERIFY(!form); });
    QCOMPARE(
        b.texts(),
        QStringList{
            QStringLiteral("There is no Front End Tuning Test for a %1 band radio.").arg(band)});
    QCOMPARE(b.window->navigator()->nodeImage(QStringLiteral("FrontEndTuning")), 2);
    QVERIFY(b.host.received().endsWith("32\r20\r23\r"));
}

void TestProcedures::oneConversationAtATime_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("message");
    QTest::newRow("a second move") << "cmdMaxRSSIHigh" << QString();
    QTest::newRow("a test frequency") << "optTestFrequency2"
                                      << "The Upper RSSI can not be less than the Max RSSI.";
    QTest::newRow("Auto-Tune") << "cmdAutoTune"
                               << "Auto Tune successful.";
    QTest::newRow("OK") << "cmdOk"
                        << "The Upper RSSI can not be less than the Max RSSI.";
    QTest::newRow("Cancel") << "cmdCancel" << QString();
}

void TestProcedures::oneConversationAtATime()
{
    // A slider step and, at once, another action of the technician, against a radio that
    // answers at the real character rate: the radio never receives a command while it is
    // still answering the last one, nothing hangs and the window closes.
    QFETCH(QString, then);
    QFETCH(QString, message);
    Bench b({}, true);
    b.tune([&](TuningForm* form) {
        QVERIFY(form);
        const QPointer<TuningForm> guard = form;
        const int start = form->findChild<QSlider*>(QStringLiteral("sldMaxRSSIFinder"))->value();
        const qsizetype before = b.host.received().size();
        form->findChild<QPushButton*>(QStringLiteral("cmdMaxRSSIHigh"))->click();
        QAbstractButton* second = form->findChild<QAbstractButton*>(then);
        QVERIFY(second);
        second->click();
        // The first command went out alone; the second action waited for its answer.
        QTRY_VERIFY(b.host.received().mid(before).startsWith(
            QStringLiteral("117 %1\r63\r").arg(start + 1).toLatin1()));
        if (!message.isEmpty())
            QTRY_VERIFY(b.texts().contains(message));
        if (then == QLatin1String("cmdMaxRSSIHigh"))
            QTRY_VERIFY(b.host.received().endsWith(
                QStringLiteral("117 %1\r63\r").arg(start + 2).toLatin1()));
        if (guard && !guard->isFinished())
            QCoro::waitFor(guard->pressCancel());
    });
    QVERIFY(b.host.received().endsWith("32\r20\r23\r"));
    QCOMPARE(b.host.overlaps(), 0);
    QVERIFY(b.window->findChild<TuningForm*>() == nullptr ||
            b.window->findChild<TuningForm*>()->isFinished());
}

void TestProcedures::grooveClickAndRangeChange()
{
    Bench b;
    b.tune([&](TuningForm* form) {
        QVERIFY(form);
        auto* slider = form->findChild<QSlider*>(QStringLiteral("sldUpperEndRSSIFinder"));
        const int start = slider->value();
        const qsizetype before = b.host.received().size();
        // A click in the groove right of the handle: one page, one command.
        QTest::mouseClick(slider, Qt::LeftButton, {},
                          QPoint(slider->width() - 3, slider->height() / 2));
        QTRY_COMPARE(label(form, "lblUpperEndRSSIFinder"), QString::number(start + 10));
        QTest::qWait(600); // longer than the slider's auto-repeat delay
        QCOMPARE(slider->value(), start + 10);
        QCOMPARE(b.host.received().mid(before),
                 QStringLiteral("117 %1\r63\r").arg(start + 10).toLatin1());
        // Values and ranges set by the program send nothing.
        slider->setMaximum(start);
        slider->setValue(start - 20);
        QTest::qWait(100);
        QCOMPARE(b.host.received().mid(before),
                 QStringLiteral("117 %1\r63\r").arg(start + 10).toLatin1());
        QCoro::waitFor(form->pressCancel());
    });
}

void TestProcedures::helpBesideAProcedure()
{
    Bench b;
    b.tune([&](TuningForm* form) {
        QVERIFY(form);
        QCOMPARE(form->windowModality(), Qt::WindowModal);
        QTest::keyClick(form, Qt::Key_F1);
        HelpWindow* help = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<HelpWindow*>(w))
                help = h;
        QVERIFY(help);
        QVERIFY(help->isVisible());
        // A window of its own: the procedure window, modal to the main window only, does
        // not block it.
        QVERIFY(help->parentWidget() == nullptr);
        QCoro::waitFor(form->pressCancel());
    });
}

void TestProcedures::specificationViewAfterStartUp()
{
    Bench b;
    auto started = b.window->startUp();
    QWidget* view = b.window->specificationView();
    QVERIFY(waitUntil(
        [&] { return label(view, "lblCurrentStatus") == "Default data successfully read"; }, 5000));
    QCOMPARE(label(view, "lblRadioSerialNumber"), QStringLiteral("Unknown"));
    QCOMPARE(label(view, "lblBand"), QStringLiteral("Unknown"));
    // At start-up the program looks at the radio on the port, without a word when none answers.
    QTRY_COMPARE(label(view, "lblPortSerialNumber"), QStringLiteral("10123456"));
    QVERIFY(label(view, "lblPortStatus").startsWith(QLatin1String("Radio identified on port ")));
    QVERIFY(b.texts().isEmpty());
    QCoro::waitFor(started);
    // Read Radio from the view fills it in.
    view->findChild<QPushButton*>(QStringLiteral("cmdReadRadio"))->click();
    QTRY_COMPARE(label(view, "lblCurrentStatus"), QStringLiteral("Radio successfully read"));
    QCOMPARE(label(view, "lblRadioSerialNumber"), QStringLiteral("10123456"));
    QCOMPARE(label(view, "lblBand"), QStringLiteral("H 400-470 MHz"));
    QCOMPARE(label(view, "lblModel"), QStringLiteral("P400"));
    QCOMPARE(label(view, "lblType"), QStringLiteral("Conventional"));
}

void TestProcedures::calibrateAllReadsAndRunsTheProcedures()
{
    Bench b;
    CalibrateAllDriver drive(b);
    drive.run();
    // In their order, each with its place in the run; the 2.5 kHz offset is not opened on a
    // band H radio at all.
    QCOMPARE(drive.formsSeen,
             QStringList({"BatteryThresholds", "PABias", "TCXO", "FrontEndTuning",
                          "MaximumVolumeThreshold", "RSSIThreshold", "SquelchThreshold",
                          "ModulationBalance", "MaximumDeviation", "PowerControl"}));
    QCOMPARE(drive.steps.first(),
             QStringLiteral("Calibrate All: step 1 of 10, Battery Thresholds"));
    QCOMPARE(drive.steps.at(3), QStringLiteral("Calibrate All: step 4 of 10, Front End Tuning"));
    QCOMPARE(drive.steps.last(), QStringLiteral("Calibrate All: step 10 of 10, Power Control"));
    QVERIFY(b.host.received().contains("r2C\r")); // the radio was read first
    QCOMPARE(b.ctx.source.currentStatus, QStringLiteral("Radio successfully read"));
    // Every window cancelled: nothing was calibrated, and the summary says so.
    QCOMPARE(b.texts().size(), 1);
    QCOMPARE(drive.summary(),
             summaryOfH(QStringLiteral("Calibrate All calibrated nothing: every procedure was "
                                       "cancelled."),
                        QStringList(10, QStringLiteral("cancelled"))));
    QCOMPARE(Msg::iconOf(b.recorder.messages.last().style), Msg::Information);
    QCOMPARE(b.recorder.messages.last().title, QStringLiteral("Calibrate All"));
    QVERIFY(!b.window->findChild<QWidget*>(QStringLiteral("fraCalibrateAll"))->isVisible());
}

void TestProcedures::calibrateAllOwnsTheRadioAndStopsInAPause()
{
    // Between two windows nothing else can reach the radio: not the navigator (the console
    // opened in the pause used to end up under the next procedure, both keying the radio),
    // not the Specifications view's buttons, not the commands.  Stop ends the pause at once.
    Bench b;
    b.window->show();
    b.window->specificationView();
    b.window->setCalibrateAllPause(std::chrono::seconds(60));
    CalibrateAllDriver drive(b);
    auto* bar = b.window->findChild<CalibrateAllBar*>(QStringLiteral("fraCalibrateAll"));
    QStringList inThePause;
    QTimer pause;
    connect(&pause, &QTimer::timeout, [&] {
        if (!bar->isVisible() || b.window->openForm() ||
            !bar->text().startsWith(QLatin1String("Calibrate All: next")))
            return;
        pause.stop();
        inThePause << bar->text();
        auto enabled = [&](const char* name) {
            auto* w = b.window->findChild<QObject*>(QLatin1String(name));
            if (auto* a = qobject_cast<QAction*>(w))
                return a->isEnabled();
            return qobject_cast<QWidget*>(w)->isEnabled();
        };
        for (const char* name :
             {"TreeView1", "cmdReadRadio", "cmdIdentifyRadio", "mnuReadRadio", "mnuProgramRadio",
              "mnuIdentifyRadio", "mnuNew", "tbrCalibrateAll", "mnuPreferences"})
            if (enabled(name))
                inThePause << QLatin1String(name);
        // Asked for anyway (a click that was on its way): refused, nothing opens.
        auto console = b.window->openProcedure(QStringLiteral("Diagnostics"));
        inThePause << (console.isReady() ? QStringLiteral("refused") : QStringLiteral("opened"));
        bar->findChild<QPushButton*>(QStringLiteral("cmdStopCalibrateAll"))->click();
    });
    pause.start(10);
    QElapsedTimer took;
    took.start();
    drive.run();
    QVERIFY(took.elapsed() < 30000); // not the minute of the pause
    QCOMPARE(inThePause,
             QStringList({"Calibrate All: next, step 2 of 10, PA Bias Calibration", "refused"}));
    QCOMPARE(drive.formsSeen, QStringList{"BatteryThresholds"});
    QCOMPARE(drive.summary(),
             summaryOfH(QStringLiteral("Calibrate All was stopped: 0 of 10 procedures "
                                       "calibrated."),
                        QStringList{"cancelled"} + QStringList(9, QStringLiteral("not run"))));
    // The radio is free again.
    QVERIFY(b.window->navigator()->isEnabled());
    QVERIFY(b.window->findChild<QAction*>(QStringLiteral("mnuReadRadio"))->isEnabled());
    QVERIFY(b.window->specificationView()
                ->findChild<QPushButton*>(QStringLiteral("cmdReadRadio"))
                ->isEnabled());
}

void TestProcedures::calibrateAllStopsAfterTheWindowInProgress()
{
    // Stop in a procedure window: the technician finishes it (here with OK), and no other
    // window opens after it.
    Bench b;
    CalibrateAllDriver drive(b);
    QString stopText;
    drive.onWindow = [&](ProcedureForm* form) {
        if (form->info().nodeKey != QLatin1String("TCXO")) {
            form->pressCancel();
            return;
        }
        form->findChild<QPushButton*>(QStringLiteral("cmdStopCalibrateAll"))->click();
        stopText = label(form, "lblCalibrateAllStep");
        QVERIFY(!form->findChild<QPushButton*>(QStringLiteral("cmdStopCalibrateAll"))->isEnabled());
        form->pressOk();
    };
    drive.run();
    QCOMPARE(stopText, QStringLiteral("Calibrate All stops when this procedure window closes."));
    QCOMPARE(drive.formsSeen, QStringList({"BatteryThresholds", "PABias", "TCXO"}));
    QCOMPARE(drive.summary(),
             summaryOfH(QStringLiteral("Calibrate All was stopped: 1 of 10 procedures "
                                       "calibrated."),
                        QStringList{"cancelled", "cancelled", "calibrated"} +
                            QStringList(7, QStringLiteral("not run"))));
    QCOMPARE(b.window->navigator()->nodeImage(QStringLiteral("TCXO")), 1);
}

void TestProcedures::calibrateAllSkipsWhatTheRadioCannotTake_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("hardware");
    QTest::addColumn<QString>("calDB");
    QTest::addColumn<bool>("factory");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("offsetLine"); // the 2.5 kHz offset's line; empty: none
    QTest::addColumn<bool>("paBias");
    QTest::newRow("band B") << "B"
                            << "0104"
                            << "0103" << true << 11 << "2.5kHz Offset: not run" << true;
    QTest::newRow("band B refined to W")
        << "B"
        << "0108"
        << "0103" << true << 10
        << "2.5kHz Offset: skipped, the radio's band W (B 136-174 MHz) does not support it" << true;
    QTest::newRow("band H") << "H"
                            << "0104"
                            << "0103" << true << 10
                            << "2.5kHz Offset: skipped, the radio's band H 400-470 MHz does not "
                               "support it"
                            << true;
    QTest::newRow("database 0100")
        << "B"
        << "0104"
        << "0100" << true << 10
        << "2.5kHz Offset: skipped, the radio's calibration database version 0100 has no room "
           "for it"
        << true;
    QTest::newRow("Customer Mode") << "B"
                                   << "0104"
                                   << "0101" << false << 10 << "2.5kHz Offset: not run" << false;
}

void TestProcedures::calibrateAllSkipsWhatTheRadioCannotTake()
{
    QFETCH(QString, band);
    QFETCH(QString, hardware);
    QFETCH(QString, calDB);
    QFETCH(bool, factory);
    QFETCH(int, steps);
    QFETCH(QString, offsetLine);
    QFETCH(bool, paBias);
    SimConfig c;
    c.band = band;
    c.hardwareVersion = hardware;
    c.calDBVersion = calDB;
    Bench b(c);
    if (!factory)
        QCoro::waitFor(b.window->mnuMode_Click());
    CalibrateAllDriver drive(b);
    drive.onWindow = [](ProcedureForm* form) {
        form->findChild<QPushButton*>(QStringLiteral("cmdStopCalibrateAll"))->click();
        form->pressCancel();
    };
    drive.run();
    QCOMPARE(
        drive.steps,
        QStringList{QStringLiteral("Calibrate All: step 1 of %1, Battery Thresholds").arg(steps)});
    const QStringList lines = drive.summary().split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("Calibrate All was stopped: 0 of %1 procedures "
                                           "calibrated.")
                                .arg(steps));
    QCOMPARE(lines.filter(QStringLiteral("2.5kHz Offset")), QStringList{offsetLine});
    QCOMPARE(lines.filter(QStringLiteral("PA Bias")).size(), paBias ? 1 : 0);
    // What is skipped is never opened, so it never declines on the radio.
    QVERIFY(b.texts().filter(QStringLiteral("does not support this test")).isEmpty());
}

void TestProcedures::consoleAsksBeforeReplacingChangedData_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("read");
    QTest::newRow("Cancel") << int(Msg::Cancel) << false;
    QTest::newRow("Discard") << int(Msg::No) << true;
}

void TestProcedures::consoleAsksBeforeReplacingChangedData()
{
    // The console reads the radio when none is loaded: changed data is offered for saving
    // first, as New, Open and Read do, and Cancel closes the console with the data kept.
    QFETCH(int, answer);
    QFETCH(bool, read);
    Bench b;
    // Data without a radio's identity (an old binary file's), changed since.
    b.ctx.radio = RadioIdentity{};
    b.ctx.markDataSaved();
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("TCXOFine"), QStringLiteral("99"));
    b.recorder.answerWith(answer);
    bool consoleInTest = false;
    b.run<ProcedureForm>(QStringLiteral("Diagnostics"), [&](ProcedureForm* form) {
        consoleInTest = form != nullptr;
        if (form)
            QCoro::waitFor(form->pressCancel());
    });
    QCOMPARE(b.texts().value(0), QStringLiteral("The calibration data has changed since it was "
                                                "last loaded or saved. Save it before you go on?"));
    QCOMPARE(consoleInTest, read);
    QCOMPARE(b.host.received().contains("r2C\r"), read);
    QCOMPARE(b.field("TCXOFine") == QLatin1String("99"), !read);
    QVERIFY(!b.window->openForm());
    QVERIFY(b.window->navigator()->isEnabled());
}

void TestProcedures::windowTitlesAreTheNavigatorNames()
{
    // Each procedure of the registry opens its own window, named and titled as the
    // navigator names it.
    Bench b;
    int windows = 0;
    for (const ProcedureDescriptor& p : procedureDescriptors()) {
        std::unique_ptr<ProcedureForm> form(b.window->createProcedure(p.keyText()));
        QCOMPARE(form != nullptr, *p.formName != 0); // the radio data page is no window
        if (!form)
            continue;
        ++windows;
        QCOMPARE(form->info().nodeKey, p.keyText());
        QCOMPARE(form->objectName(), QLatin1String(p.formName));
        QCOMPARE(form->windowTitle(), QCoreApplication::translate("KOV", p.caption));
    }
    QCOMPARE(windows, 15);
}

void TestProcedures::quietLookAtAnEmptyPort()
{
    Bench b(faulty(QStringLiteral("silent")));
    QVERIFY(!QCoro::waitFor(b.window->identifyRadio(true)));
    QVERIFY(b.texts().isEmpty());
    QVERIFY(label(b.window->specificationView(), "lblPortStatus")
                .startsWith(QLatin1String("No radio answered on port ")));
    QVERIFY(!QCoro::waitFor(b.window->identifyRadio()));
    QCOMPARE(b.texts().size(), 1); // asked for, the failure is reported
}

void TestProcedures::exitGuard()
{
    // With a procedure window in progress the exit is confirmed; Cancel leaves every window
    // open, OK takes the radio back to receive and closes.
    Bench b;
    b.window->show();
    b.run<ProcedureForm>(QStringLiteral("TCXO"), [&](ProcedureForm* form) {
        QVERIFY(form);
        b.recorder.answerWith(Msg::Cancel);
        QVERIFY(!b.window->close());
        QVERIFY(b.window->isVisible());
        QVERIFY(form->isInTest());
        QCOMPARE(b.recorder.messages.last().title, QStringLiteral("Exit Application"));
        QVERIFY(!b.window->close()); // OK: not at once, the window is cancelled first
        QTRY_VERIFY(!b.window->isVisible());
    });
    QVERIFY(b.ctx.closing);
    QVERIFY(b.host.received().endsWith("32\r20\r23\r"));
    QCOMPARE(b.recorder.messages.size(), 2);
}

void TestProcedures::reportTextAndPdf()
{
    Bench b;
    PrintDialog dialog(b.ctx);
    const QStringList lines = dialog.reportLines();
    QVERIFY(lines.size() > 80);
    const QString text = b.user.filePath(QStringLiteral("report.txt"));
    QVERIFY(dialog.writeTextFile(text));
    QFile f(text);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(b.user.filePath(QStringLiteral("report.pdf")));
    QVERIFY(dialog.renderTo(printer));
    QFile pdf(printer.outputFileName());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(4) == "%PDF");
    QVERIFY(pdf.size() > 2000);
}

void TestProcedures::preferencesTryThePort()
{
    Bench b;
    PreferencesDialog prefs(b.ctx, b.link);
    // /dev/ttyS3 does not exist on a test machine: the port is reported at once.
    if (!QFile::exists(QStringLiteral("/dev/ttyS3"))) {
        prefs.optCommPort_Click(4);
        QCOMPARE(
            b.texts().last(),
            QStringLiteral("A communication port has been selected that does not exist on the PC, "
                           "please select another port.\nThe serial port /dev/ttyS3 does not "
                           "exist."));
    }
    // A port another program holds.
    SerialLink holder(b.ctx.notices, b.ctx.link, b.ctx.radio);
    holder.setPort(PortChoice::fromDevice(b.host.devicePath()));
    QVERIFY(holder.InitComms());
    prefs.chooseDevice(b.host.devicePath());
    QCOMPARE(b.texts().last(),
             QStringLiteral("Communication port %1 is already in use, please select another port.")
                 .arg(b.host.devicePath()));
    holder.CloseComms();
    b.recorder.clear();
    prefs.chooseDevice(b.host.devicePath());
    QVERIFY(b.texts().isEmpty());
    prefs.cmdOk_Click();
    QCOMPARE(b.ctx.settings.commPortDevice(), b.host.devicePath());
    QCOMPARE(b.ctx.configuredPort().device, b.host.devicePath());
}

void TestProcedures::startUpLookDoesNotHoldTheCommands()
{
    // A radio that never answers: the look at the port at start-up waits in the
    // background, the commands are there at once, and Read stops the look first.
    Bench b(faulty(QStringLiteral("silent")));
    bool ready = false;
    connect(b.window.get(), &MainWindow::commandsReady, [&ready] { ready = true; });
    auto started = b.window->startUp();
    QTRY_VERIFY(ready);
    QVERIFY(!started.isReady()); // still looking at the port
    auto* read = b.window->findChild<QAction*>(QStringLiteral("mnuReadRadio"));
    QVERIFY(read->isEnabled());
    QVERIFY(b.texts().isEmpty());
    b.recorder.answerWith(Msg::Yes);
    QCoro::waitFor(b.window->mnuReadRadio_Click());
    QCoro::waitFor(started);
    // One conversation at a time: the read's own time-out, once.
    QCOMPARE(b.texts().filter(QStringLiteral("is not responding")).size(), 1);

    // A port that does not exist is named, not taken for a silent radio.
    Bench c;
    c.link.setPort(PortChoice::fromDevice(QStringLiteral("/dev/ttyKOVnone")));
    QCoro::waitFor(c.window->startUp());
    QCOMPARE(label(c.window->specificationView(), "lblPortStatus"),
             QStringLiteral("The serial port /dev/ttyKOVnone does not exist."));
    QVERIFY(c.texts().isEmpty());
}

void TestProcedures::exitDuringTheLookAtThePort()
{
    // Exit while the look at a silent radio waits: the look stops first, then the window
    // closes; nothing is left waiting on the line and no time-out is reported.
    Bench b(faulty(QStringLiteral("silent")));
    b.window->show();
    auto looking = b.window->identifyRadio(true);
    QVERIFY(!looking.isReady());
    b.recorder.answerWith(Msg::OK);
    QVERIFY(!b.window->close()); // not yet: the look is still on the line
    QTRY_VERIFY(!b.window->isVisible());
    QVERIFY(looking.isReady());
    QVERIFY(b.ctx.closing);
    QCOMPARE(b.texts().filter(QStringLiteral("is not responding")).size(), 0);
}

void TestProcedures::identifyWithTheSpecificationsClosed()
{
    Bench b;
    QVERIFY(QCoro::waitFor(b.window->identifyRadio()));
    auto* window = b.window->findChild<QDialog*>(QStringLiteral("frmRadioOnPort"));
    QVERIFY(window && window->isVisible());
    QCOMPARE(label(window, "lblPortSerialNumber"), QStringLiteral("10123456"));
}

void TestProcedures::preferencesKeepAddressesAndLanguage()
{
    Bench b;
    b.ctx.settings.AppSaveSharedUserSetting(QStringLiteral("WWWSupport"),
                                            QStringLiteral("https://support.example/"));
    {
        PreferencesDialog prefs(b.ctx, b.link);
        prefs.findChild<QLineEdit*>(QStringLiteral("txtSupport"))->clear();
        prefs.cmdOk_Click();
    }
    QCOMPARE(
        b.ctx.settings.AppGetSharedUserSetting(QStringLiteral("WWWSupport"), QString()).toString(),
        QStringLiteral("https://support.example/"));

    // The view is built again in the new language and still shows the radio on the port.
    b.window->specificationView();
    QVERIFY(QCoro::waitFor(b.window->identifyRadio(true)));
    PreferencesDialog prefs(b.ctx, b.link);
    connect(&prefs, &PreferencesDialog::languageChanged, b.window.get(),
            &MainWindow::retranslateUi);
    b.recorder.answerWith(Msg::No);
    QVERIFY(!prefs.cmdSelectLanguage_Click());
    QCOMPARE(b.ctx.settings.uiLanguage(), 1);

    QTimer::singleShot(50, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QInputDialog*>(w)) {
                d->setTextValue(QStringLiteral("Français"));
                d->accept();
            }
    });
    QVERIFY(prefs.cmdSelectLanguage_Click());
    QCOMPARE(b.ctx.settings.uiLanguage(), 2);
    QCOMPARE(b.window->findChild<QAction*>(QStringLiteral("mnuExit"))->text(),
             QStringLiteral("&Quitter"));
    QVERIFY(b.window->windowTitle().contains(QLatin1String("Mode usine")));
    QCOMPARE(b.window->navigator()->tree()->topLevelItem(5)->text(0),
             QCoreApplication::translate("KOV", "Front End Tuning"));
    QVERIFY(b.window->navigator()->tree()->topLevelItem(5)->text(0) !=
            QLatin1String("Front End Tuning"));
    QCOMPARE(label(b.window->specificationView(), "lblPortSerialNumber"),
             QStringLiteral("10123456"));
    b.ctx.translations.install(1);
}

void TestProcedures::saveAndOpenWithComments()
{
    Bench b;
    QVERIFY(b.window->findChild<QAction*>(QStringLiteral("mnuNew")));
    QCoro::waitFor(b.window->mnuNew_Click());
    const QString folder = b.user.filePath(QStringLiteral("files"));
    QVERIFY(QDir().mkpath(folder));
    {
        ReadSaveDialog save(b.ctx, ReadSaveDialog::Save, b.window.get());
        save.setFolder(folder);
        QCOMPARE(save.fileNameBox()->text(), QStringLiteral("Unknown.ocs"));
        QVERIFY(save.radioInfoBox()->toPlainText().contains(
            QLatin1String("Radio Model               : NR40H0410")));
        save.fileNameBox()->setText(QStringLiteral("bench.ocs"));
        save.commentBox()->setPlainText(QStringLiteral("After repair\nby J. Smith\n\n"));
        QVERIFY(save.cmdOK_Click());
    }
    QFile saved(QDir(folder).filePath(QStringLiteral("bench.ocs")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray first = saved.readAll();
    saved.close();
    QVERIFY(first.startsWith("***\r\nAfter repair\r\nby J. Smith\r\n###\r\n"));

    // The overwrite question's No keeps the old file and the dialog open.
    {
        ReadSaveDialog again(b.ctx, ReadSaveDialog::Save, b.window.get());
        again.setFolder(folder);
        again.fileNameBox()->setText(QStringLiteral("bench.ocs"));
        again.commentBox()->setPlainText(QStringLiteral("changed"));
        b.recorder.answerWith(Msg::No);
        QVERIFY(!again.cmdOK_Click());
        QCOMPARE(b.texts().last(), QStringLiteral("File already exists. Overwrite?"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), first);
        saved.close();
    }

    // Opening shows the comment and radio information of the file selected.
    ReadSaveDialog open(b.ctx, ReadSaveDialog::Open, b.window.get());
    open.setFolder(folder);
    open.selectFile(QStringLiteral("bench.ocs"));
    QCOMPARE(open.commentBox()->toPlainText(), QStringLiteral("After repair\nby J. Smith\n"));
    QVERIFY(open.radioInfoBox()->toPlainText().startsWith(QLatin1String("Date ")));
    QVERIFY(open.cmdOK_Click());
    QCOMPARE(b.ctx.source.currentFile, QDir(folder).filePath(QStringLiteral("bench.ocs")));
    QCOMPARE(b.ctx.source.fileComment, QStringLiteral("After repair\nby J. Smith"));
    QCOMPARE(b.ctx.settings.AppGetUserSetting(QStringLiteral("ReadSaveDive"), QString()).toString(),
             folder);
}

void TestProcedures::languageChangeFromTheFileMenu()
{
    // Preferences opened through the File menu, a new language chosen, Preferences
    // cancelled: the menu whose action opened them is still there and works.
    Bench b;
    b.window->show();
    int step = 0;
    QTimer driver;
    connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* prefs = qobject_cast<PreferencesDialog*>(modal)) {
            if (step == 0) {
                step = 1;
                // Clicked from a timer of its own: the language dialog it opens is modal.
                QTimer::singleShot(
                    0, prefs->findChild<QPushButton*>(QStringLiteral("cmdSelectLanguage")),
                    &QPushButton::click);
            } else if (step == 2) {
                step = 3;
                prefs->reject();
            }
        } else if (auto* input = qobject_cast<QInputDialog*>(modal); input && step == 1) {
            step = 2;
            input->setTextValue(QStringLiteral("Français"));
            input->accept();
        }
    });
    driver.start(20);
    b.window->findChild<QAction*>(QStringLiteral("mnuPreferences"))->trigger();
    driver.stop();
    QCOMPARE(step, 3);
    auto* exit = b.window->findChild<QAction*>(QStringLiteral("mnuExit"));
    QTRY_COMPARE(exit->text(), QStringLiteral("&Quitter"));
    QVERIFY(b.window->windowTitle().contains(QLatin1String("Mode usine")));
    auto* mode = b.window->findChild<QAction*>(QStringLiteral("mnuMode"));
    mode->trigger();
    QTRY_VERIFY(b.window->windowTitle().contains(QLatin1String("Mode client")));
    QCOMPARE(b.window->navigator()->nodeCount(), 12);
    b.ctx.translations.install(1);
    b.ctx.settings.AppSaveSharedUserSetting(QStringLiteral("UILanguage"), 1);
}

void TestProcedures::changedDataIsOfferedForSaving_data()
{
    QTest::addColumn<QString>("command");
    for (const char* c : {"New", "Open", "Read", "Calibrate All", "Exit"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void TestProcedures::changedDataIsOfferedForSaving()
{
    QFETCH(QString, command);
    Bench b;
    QVERIFY(!b.ctx.isDataModified());
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("TCXOFine"), QStringLiteral("99"));
    QVERIFY(b.ctx.isDataModified());
    // Cancel: nothing happens, the changed data stays.
    b.recorder.answerWith(Msg::Cancel);
    if (command == QLatin1String("New"))
        QCoro::waitFor(b.window->mnuNew_Click());
    else if (command == QLatin1String("Open"))
        QCoro::waitFor(b.window->mnuOpen_Click());
    else if (command == QLatin1String("Read"))
        QCoro::waitFor(b.window->mnuReadRadio_Click());
    else if (command == QLatin1String("Calibrate All"))
        QCoro::waitFor(b.window->calibrateAll());
    else
        QVERIFY(!b.window->close());
    QCOMPARE(b.recorder.messages.size(), 1);
    QCOMPARE(b.texts().first(), QStringLiteral("The calibration data has changed since it was "
                                               "last loaded or saved. Save it before you go on?"));
    QCOMPARE(Msg::buttonsOf(b.recorder.messages.first().style), Msg::SaveDiscardCancel);
    QCOMPARE(b.field("TCXOFine"), QStringLiteral("99"));
    QVERIFY(b.host.received().isEmpty());
    QVERIFY(!b.ctx.closing);
    if (command != QLatin1String("New"))
        return;
    // Discard: the default data is loaded, and it is the data as saved.
    b.recorder.answerWith(Msg::No);
    QCoro::waitFor(b.window->mnuNew_Click());
    QVERIFY(b.field("TCXOFine") != QLatin1String("99"));
    QVERIFY(!b.ctx.isDataModified());
}

void TestProcedures::identityOfTheRadioOnThePortStaysApart()
{
    // A file of radio 10654321 is loaded while radio 11193046 is on the bench.
    SimConfig c;
    c.serial = 0x123456;
    Bench b(c);
    b.ctx.radio.serialNumber = QStringLiteral("10654321");
    const QString fileA = b.user.filePath(QStringLiteral("a.ocs"));
    QVERIFY(b.ctx.calibrationFiles().MapDataToFile(fileA));
    QVERIFY(b.ctx.calibrationFiles().MapDataFromFile(fileA));
    b.window->specificationView()->FillInTheData();
    QVERIFY(QCoro::waitFor(b.window->identifyRadio()));
    QWidget* view = b.window->specificationView();
    QCOMPARE(label(view, "lblRadioSerialNumber"), QStringLiteral("10654321"));
    QCOMPARE(label(view, "lblPortSerialNumber"), QStringLiteral("11193046"));
    QCOMPARE(b.ctx.radio.serialNumber, QStringLiteral("10654321"));
    // The report and a saved file speak of the loaded radio only.
    const QStringList report = PrintDialog(b.ctx).reportLines();
    QVERIFY(!report.filter(QStringLiteral("10654321")).isEmpty());
    QVERIFY(report.filter(QStringLiteral("11193046")).isEmpty());
    const QString saved = b.user.filePath(QStringLiteral("saved.ocs"));
    QVERIFY(b.ctx.calibrationFiles().MapDataToFile(saved));
    b.ctx.radio.serialNumber.clear();
    QVERIFY(b.ctx.calibrationFiles().MapDataFromFile(saved));
    QCOMPARE(b.ctx.radio.serialNumber, QStringLiteral("10654321"));
}

QTEST_MAIN(TestProcedures)
#include "tst_procedures.moc"
