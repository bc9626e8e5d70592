// The data windows that talk to no radio, as a technician uses them: advanced settings
// (percentages to DSP levels), the squelch limit editor and the band information; and the
// working database they all stand on, when it cannot be used.

#include "procedures/advanced/AdvancedMath.h"
#include "radio/AppContext.h"
#include "recordednotices.h"
#include "testsupport.h"
#include "ui/MainWindow.h"
#include "ui/Navigator.h"
#include "ui/procedures/advanced/AdvancedForm.h"
#include "ui/procedures/bandinfo/BandInfoForm.h"
#include "ui/procedures/editsquelch/EditSquelchForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <functional>
#include <sqlcipher/sqlite3.h>

namespace {
// Builds one program context on a fresh temporary user directory, with the working database opened
// and reference data loaded, plus a serial link and the main window, so each test starts from the
// shipped data. Members are built in declaration order: user comes before ctx because ctx's paths
// use its path. window is declared last, so it is destroyed first, before the link and context it
// was built from.
struct Bench {
    Bench()
        : ctx(AppPaths(qEnvironmentVariable("KOVCAL_DATA_DIR"), user.path())),
          link(ctx.notices, ctx.link, ctx.portRadio)
    {
        // Messages go to the recorder, so tests read what the technician would be told and pick
        // answers to questions, with no dialog left waiting.
        ctx.messages.setSink(&recorder);
        // No test here can run without a working database, so a failed open ends the whole run
        // rather than one test.
        if (!ctx.openDatabase())
            qFatal("database");
        ctx.loadReferenceData();
        // These windows never open the port: a port that does not exist proves it.
        link.setPort(PortChoice::fromDevice(user.filePath(QStringLiteral("no-such-port"))));
        // Short timings keep any attempt to use the link from slowing the tests, and the port
        // chosen above cannot be opened anyway.
        link.setTimings(fastTimings());
        window = std::make_unique<MainWindow>(ctx, link);
        window->navigator()->UpdateTreeView(true, true);
    }
    // Opens the window of key and runs script once it shows its controls; returns when
    // it has closed (closing it with Cancel when the script left it open).
    template <typename Form> void run(const char* key, const std::function<void(Form*)>& script)
    {
        // openProcedure returns a task that completes when the procedure is done; it is kept so it
        // can be waited on at the end.
        auto opened = window->openProcedure(QLatin1String(key));
        // A QPointer becomes null if the form deletes itself, so the checks below never touch a
        // destroyed window.
        QPointer<Form> form;
        (void)waitUntil(
            [&] {
                // Polls for up to ten seconds. It stops when the form exists and reports isInTest,
                // or when the procedure has already finished without one.
                form = window->findChild<Form*>();
                return opened.isReady() || (form && form->isInTest());
            },
            10000);
        // The script gets null when no form came up, which is why every script begins with
        // QVERIFY(form). A failed QVERIFY returns only from the script, and the window is still
        // closed below.
        script(form && form->isInTest() ? form.data() : nullptr);
        // A script that pressed OK or Escape leaves a finished or deleted form. Otherwise Cancel
        // closes it, so tests can check what Cancel leaves stored.
        if (form && !form->isFinished())
            QCoro::waitFor(form->pressCancel());
        // Returns only after the procedure's task completes, so later checks of the database and
        // navigator see its final effect.
        QCoro::waitFor(opened);
    }
    // Runs SQL on the working database through a connection of its own, as another
    // program would.
    void sql(const char* statement)
    {
        sqlite3* db = nullptr;
        // AppGetSchema gives the working database's file, and the key comes from the settings the
        // program's own connection uses.
        const QByteArray path = ctx.paths.AppGetSchema().toUtf8();
        QVERIFY(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
                SQLITE_OK);
        const QByteArray key = ctx.settings.databaseKey().toUtf8();
        // SQLCipher needs the key before the first statement, or it cannot read the encrypted
        // pages.
        sqlite3_key(db, key.constData(), int(key.size()));
        char* error = nullptr;
        const int rc = sqlite3_exec(db, statement, nullptr, nullptr, &error);
        // The error text is copied before sqlite3_free releases it; a null error gives an empty
        // reason.
        const QString reason = QString::fromUtf8(error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
        // The check comes after sqlite3_close, so a failed statement still leaves no connection
        // open when QVERIFY2 returns.
        QVERIFY2(rc == SQLITE_OK, qPrintable(reason));
    }
    // Returns the squelch row as column name to text; original picks the row the tests treat as
    // the shipped values. No row gives an empty map, which then fails the size and equality
    // checks.
    QMap<QString, QString> squelchTable(bool original = false)
    {
        QMap<QString, QString> values;
        const auto row = ctx.db.squelchRow(original);
        if (row)
            for (auto it = row->cbegin(); it != row->cend(); ++it)
                values.insert(it.key(), it.value().toString());
        return values;
    }
    QString field(const QString& name) { return ctx.db.ReadFieldFromAppsDB(name); }
    // A level is kept in two fields, M1_ and M2_ joined to the setting's name, read and written
    // through the database's two-byte calls; setLevel writes the same pair.
    long level(const char* name)
    {
        return ctx.db.ReadTwoByteFromAppsDB(QStringLiteral("M1_") + QLatin1String(name),
                                            QStringLiteral("M2_") + QLatin1String(name));
    }
    void setLevel(const char* name, long level)
    {
        ctx.db.WriteTwoByteToAppsDB(QStringLiteral("M1_") + QLatin1String(name),
                                    QStringLiteral("M2_") + QLatin1String(name), level);
    }
    QStringList texts() const { return recorder.texts(); }

    QTemporaryDir user;
    RecordingMessageSink recorder;
    AppContext ctx;
    SerialLink link;
    std::unique_ptr<MainWindow> window;
};

// findChild searches all descendants and returns null when no child has the name.
QLineEdit* box(QWidget* form, const QString& name)
{
    return form->findChild<QLineEdit*>(name);
}

ReadingBox* reading(QWidget* form, const QString& name)
{
    return form->findChild<ReadingBox*>(name);
}

// The label is dereferenced without a check, so the name must exist under w.
QString label(QWidget* w, const char* name)
{
    return w->findChild<QLabel*>(QLatin1String(name))->text();
}

// Puts the technician in a box of an active form.
bool enter(QWidget* form, QLineEdit* box)
{
    // The form is activated first, because a window that is not active cannot take keyboard focus;
    // false comes back if it never becomes active.
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form))
        return false;
    // TabFocusReason gives focus the way a technician tabbing in would, and qWaitFor returns false
    // if focus never arrives.
    box->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([box] { return box->hasFocus(); });
}
} // namespace

// Each slot is one test, and QTest runs a test once for each row its _data slot adds. Tests that
// need the program build their own Bench or StartingUp, so no two of them share a working database
// or a window.
class TestDataForms : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void advancedConversion_data();
    void advancedConversion();
    void advancedShowsAndStoresPercentages_data();
    void advancedShowsAndStoresPercentages();
    void advancedVisibilityAndLimits();
    void advancedRefusesOutOfRangeEntries_data();
    void advancedRefusesOutOfRangeEntries();
    void squelchEntriesAndReset();
    void squelchResetThenOkStoresTheShippedValues();
    void squelchSaveIsAllOrNothing();
    void bandInformationOfEveryBand();
    void startingBand_data();
    void startingBand();
    void bandWithoutARowKeepsWhatIsShown();
    void missingTablesAndColumnsNamedOnce_data();
    void missingTablesAndColumnsNamedOnce();
    void unusableWorkingDatabaseAtStartUp_data();
    void unusableWorkingDatabaseAtStartUp();

private:
    // Lives as long as the test object, so the settings directory lasts through every test.
    QTemporaryDir m_settings;
};

void TestDataForms::initTestCase()
{
    // Called once, before the first test, with the directory that outlives them all.
    keepSettingsIn(m_settings);
}

// ---------------------------------------------------------------------------------------
// Advanced settings

void TestDataForms::advancedConversion_data()
{
    // Each row gives one line of the advanced table (gradient, constant, minimum), a percentage
    // and the level expected. Every row fits level = gradient × (percent − minimum) + constant,
    // with halves rounded to even: 100 × (15 − 10) + 1000 = 1500, and 180 × (15 − 5) + 1000 =
    // 2800.
    QTest::addColumn<float>("gradient");
    QTest::addColumn<int>("constant");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<double>("percent");
    QTest::addColumn<long>("level");
    QTest::addColumn<long>("shownPercent"); // the level read back
    QTest::newRow("G 100, C 1000, P 10") << 100.0f << 1000 << 10 << 15.0 << 1500L << 15L;
    QTest::newRow("shipped CTCSS, later hardware") << 180.0f << 1000 << 5 << 15.0 << 2800L << 15L;
    QTest::newRow("shipped CTCSS, earlier hardware") << 150.0f << 850 << 5 << 15.0 << 2350L << 15L;
    QTest::newRow("shipped speech with CTCSS") << 240.0f << 16800 << 70 << 85.0 << 20400L << 85L;
    QTest::newRow("shipped Selcall, earlier hardware")
        << 205.0f << 9400 << 45 << 60.0 << 12475L << 60L;
    // Percentages below the minimum are not clamped: 100 × (5 − 10) + 1000 = 500, which reads back
    // as 5.
    QTest::newRow("below the minimum") << 100.0f << 1000 << 10 << 5.0 << 500L << 5L;
    // 2.5 × 1 = 2.5 stores as 2, and 2 reads back as 2 / 2.5 = 0.8, shown as 1. With 3, 7.5 stores
    // as 8, and 8 / 2.5 = 3.2 shows as 3.
    QTest::newRow("a half rounds to even, down") << 2.5f << 0 << 0 << 1.0 << 2L << 1L;
    QTest::newRow("a half rounds to even, up") << 2.5f << 0 << 0 << 3.0 << 8L << 3L;
}

void TestDataForms::advancedConversion()
{
    QFETCH(float, gradient);
    QFETCH(int, constant);
    QFETCH(int, minimum);
    QFETCH(double, percent);
    QFETCH(long, level);
    const AdvancedSetting line{gradient, constant, minimum};
    QCOMPARE(Advanced::levelFromPercent(percent, line), level);
    // value_or(-1) makes an empty result fail the comparison, since every row expects a percentage
    // of zero or more.
    QTEST(Advanced::percentFromLevel(level, line).value_or(-1), "shownPercent");
    // With a gradient of zero there is no way back from a level to a percentage, so the result
    // must be empty for every row.
    QVERIFY(!Advanced::percentFromLevel(level, AdvancedSetting{0.0f, constant, minimum}));
}

void TestDataForms::advancedShowsAndStoresPercentages_data()
{
    // hardware is a version string whose first two digits become hwMajor, and calDB is the
    // calibration database version. set is the table set the expected lines are read from, and
    // gStar says whether the G-Star box should hold a value.
    QTest::addColumn<QString>("hardware");
    QTest::addColumn<QString>("calDB");
    QTest::addColumn<int>("set");
    QTest::addColumn<bool>("gStar");
    // In every row set equals hwMajor: "0104" gives 1 and "0004" gives 0. Only later hardware with
    // "0103" expects a G-Star percentage.
    QTest::newRow("later hardware, 0103") << "0104"
                                          << "0103" << 1 << true;
    QTest::newRow("later hardware, 0100") << "0104"
                                          << "0100" << 1 << false;
    QTest::newRow("earlier hardware, 0103") << "0004"
                                            << "0103" << 0 << false;
}

void TestDataForms::advancedShowsAndStoresPercentages()
{
    QFETCH(QString, hardware);
    QFETCH(QString, calDB);
    QFETCH(int, set);
    QFETCH(bool, gStar);
    Bench b;
    b.ctx.radio.hardwareVersion = hardware;
    // left(2).toInt() turns "0104" into 1 and "0004" into 0.
    b.ctx.radio.hwMajor = hardware.left(2).toInt();
    b.ctx.radio.calDBVersion = calDB;
    // Reads the table lines of this set, so expected levels come from the conversion itself rather
    // than from fixed numbers.
    const auto line = [&](BandTables::AdvancedKind kind) {
        return b.ctx.bands.advanced(set, kind);
    };
    using K = BandTables::AdvancedKind;
    // Levels that stand for 20 % CTCSS, 12 % DCS, 55 % Selcall, 65 % DTMF, 50 % FFSK and
    // 60 % G-Star on this hardware.
    b.setLevel("DSP_CTCSSLevel", Advanced::levelFromPercent(20, line(K::CTCSS)));
    b.setLevel("DSP_DCSLevel", Advanced::levelFromPercent(12, line(K::DCS)));
    b.setLevel("DSPSelcallLevel", Advanced::levelFromPercent(55, line(K::Selcall)));
    b.setLevel("DSP_DTMFLevel", Advanced::levelFromPercent(65, line(K::DTMF)));
    b.setLevel("DSP_FFSKLevel", Advanced::levelFromPercent(50, line(K::FFSK)));
    // A raw level, not one derived from a percentage, so it can be told apart when G-Star is not
    // in use and must stay untouched.
    b.setLevel("DSP_GStarLevel", 4321);
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("txtRSSIThresshold"), QStringLiteral("77"));
    b.run<AdvancedForm>("AdvancedSettings", [&](AdvancedForm* form) {
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Advanced Settings"));
        QCOMPARE(box(form, "txtCTCSS")->text(), QStringLiteral("20"));
        QCOMPARE(box(form, "txtDCS")->text(), QStringLiteral("12"));
        QCOMPARE(box(form, "txtSelcall")->text(), QStringLiteral("55"));
        QCOMPARE(box(form, "txtDTMF")->text(), QStringLiteral("65"));
        QCOMPARE(box(form, "txtFFSK")->text(), QStringLiteral("50"));
        QCOMPARE(box(form, "txtRSSI")->text(), QStringLiteral("77"));
        // The G-Star box is empty unless the row expects it in use.
        QCOMPARE(box(form, "txtGStar")->text().isEmpty(), !gStar);
        box(form, "txtCTCSS")->setText(QStringLiteral("15"));
        box(form, "txtDCS")->setText(QStringLiteral("24.5")); // read as a whole number: 24
        box(form, "txtGStar")->setText(QStringLiteral("70"));
        // 120 lies inside the RSSI range of 10 to 255, so OK accepts it.
        box(form, "txtRSSI")->setText(QStringLiteral("120"));
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    // After OK each tone level must equal the conversion of the percentage shown or entered, so
    // unchanged boxes are written back as the same levels.
    QCOMPARE(b.level("DSP_CTCSSLevel"), Advanced::levelFromPercent(15, line(K::CTCSS)));
    // Speech levels follow from the tone: CTCSS 15 stores speech at 100 − 15 = 85 %, and DCS 24
    // stores speech at 100 − 24 = 76 %.
    QCOMPARE(b.level("DSPSpeechLevelWithCTCSS"),
             Advanced::levelFromPercent(85, line(K::SpeechWithCTCSS)));
    QCOMPARE(b.level("DSP_DCSLevel"), Advanced::levelFromPercent(24, line(K::DCS)));
    QCOMPARE(b.level("DSPSpeechLevelWithDCS"),
             Advanced::levelFromPercent(76, line(K::SpeechWithDCS)));
    QCOMPARE(b.level("DSPSelcallLevel"), Advanced::levelFromPercent(55, line(K::Selcall)));
    QCOMPARE(b.level("DSP_DTMFLevel"), Advanced::levelFromPercent(65, line(K::DTMF)));
    QCOMPARE(b.level("DSP_FFSKLevel"), Advanced::levelFromPercent(50, line(K::FFSK)));
    // Where G-Star is not in use, the 70 typed in is not stored and the raw 4321 remains.
    QCOMPARE(b.level("DSP_GStarLevel"),
             gStar ? Advanced::levelFromPercent(70, line(K::GStar)) : 4321L);
    QCOMPARE(b.field(QStringLiteral("txtRSSIThresshold")), QStringLiteral("120"));
    // After OK the navigator node shows image 1; the tests expect 2 for a window left with Cancel.
    QCOMPARE(b.window->navigator()->nodeImage(QStringLiteral("AdvancedSettings")), 1);
    // No message was shown and the port was never opened: these windows work from the database
    // alone.
    QVERIFY(b.texts().isEmpty());
    QVERIFY(!b.link.isOpen());
}

void TestDataForms::advancedVisibilityAndLimits()
{
    // Customer Mode hides the FFSK row and the scanning threshold, but OK writes back what
    // they held; G-Star shows only with the development flag.
    Bench b;
    // Customer mode without the development flag, on the calibration version and major hardware
    // that showed G-Star in the previous test.
    b.ctx.factoryMode = false;
    b.ctx.development = false;
    b.ctx.radio.calDBVersion = QStringLiteral("0103");
    b.ctx.radio.hwMajor = 1;
    // Read before the window opens, to show that OK writes the hidden values back unchanged.
    const long ffsk = b.level("DSP_FFSKLevel");
    const QString rssi = b.field(QStringLiteral("txtRSSIThresshold"));
    b.run<AdvancedForm>("AdvancedSettings", [&](AdvancedForm* form) {
        QVERIFY(form);
        QVERIFY(box(form, "txtFFSK")->isHidden());
        QVERIFY(form->findChild<QGroupBox*>(QStringLiteral("fraRSSIThreshold"))->isHidden());
        QVERIFY(box(form, "txtGStar")->isHidden());
        QVERIFY(!box(form, "txtCTCSS")->isHidden());
        // The labels beside the boxes carry each range: CTCSS 10 to 25, FFSK 45 to 75.
        QCOMPARE(label(form, "Label1"), QStringLiteral("% (10...25)"));
        QCOMPARE(label(form, "lblFFSKPercent"), QStringLiteral("% (45...75)"));
        // Entering a box shows its limits.
        emit reading(form, QStringLiteral("txtSelcall"))->entered();
        // Emitting entered directly, without giving focus, is enough for the main window's labels
        // to show the Selcall range of 50 to 70.
        QCOMPARE(label(b.window.get(), "lblMinValue"), QStringLiteral("Min Value : 50"));
        QCOMPARE(label(b.window.get(), "lblMaxValue"), QStringLiteral("Max Value : 70"));
        QVERIFY(!b.window->findChild<QLabel*>(QStringLiteral("lblMinValue"))->isHidden());
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    // Once the window has finished, the limit labels are hidden again.
    QVERIFY(b.window->findChild<QLabel*>(QStringLiteral("lblMinValue"))->isHidden());
    QCOMPARE(b.level("DSP_FFSKLevel"), ffsk);
    QCOMPARE(b.field(QStringLiteral("txtRSSIThresshold")), rssi);

    // Factory mode with the development flag shows all three. run closes the window with Cancel,
    // which gives node image 2.
    b.ctx.factoryMode = true;
    b.ctx.development = true;
    b.run<AdvancedForm>("AdvancedSettings", [&](AdvancedForm* form) {
        QVERIFY(form);
        QVERIFY(!box(form, "txtFFSK")->isHidden());
        QVERIFY(!box(form, "txtGStar")->isHidden());
        QVERIFY(!form->findChild<QGroupBox*>(QStringLiteral("fraRSSIThreshold"))->isHidden());
    });
    QCOMPARE(b.window->navigator()->nodeImage(QStringLiteral("AdvancedSettings")), 2);
}

void TestDataForms::advancedRefusesOutOfRangeEntries_data()
{
    // Each row types one entry into one box. The RSSI rows test both ends: 9 and 256 are refused,
    // 10 and 255 accepted. FFSK 75 shows that the upper limit is inclusive, and text that is no
    // number is refused with the same message as a value out of range.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message"); // empty: accepted
    // The message names the box it is about.
    QTest::newRow("RSSI 9") << "txtRSSI"
                            << "9"
                            << "Scanning RSSI Threshold: Please enter a value between 10 and 255";
    QTest::newRow("RSSI 10") << "txtRSSI"
                             << "10" << QString();
    QTest::newRow("RSSI 255") << "txtRSSI"
                              << "255" << QString();
    QTest::newRow("RSSI 256") << "txtRSSI"
                              << "256"
                              << "Scanning RSSI Threshold: Please enter a value between 10 and 255";
    QTest::newRow("CTCSS 26") << "txtCTCSS"
                              << "26"
                              << "CTCSS: Please enter a value between 10 and 25";
    QTest::newRow("DTMF 49") << "txtDTMF"
                             << "49"
                             << "DTMF: Please enter a value between 50 and 70";
    QTest::newRow("FFSK 75") << "txtFFSK"
                             << "75" << QString();
    QTest::newRow("Selcall abc") << "txtSelcall"
                                 << "abc"
                                 << "Selcall: Please enter a value between 50 and 70";
}

void TestDataForms::advancedRefusesOutOfRangeEntries()
{
    QFETCH(QString, name);
    QFETCH(QString, entry);
    QFETCH(QString, message);
    Bench b;
    b.run<AdvancedForm>("AdvancedSettings", [&](AdvancedForm* form) {
        QVERIFY(form);
        // Each row starts from the stored value on a fresh Bench.
        ReadingBox* r = reading(form, name);
        const QString before = r->text();
        // Entering by real focus, not by emitting entered, shows that the limit labels follow
        // focus.
        QVERIFY(enter(form, r));
        QVERIFY(!b.window->findChild<QLabel*>(QStringLiteral("lblMinValue"))->isHidden());
        r->setText(entry);
        // Marked at once, refused when used; the entry stays to be corrected.
        QCOMPARE(r->property("outOfRange").toBool(), !message.isEmpty());
        // commit returns false for a refused entry and leaves the text as typed, so the technician
        // can correct it.
        QCOMPARE(r->commit(), message.isEmpty());
        QCOMPARE(r->text(), entry);
        QCOMPARE(b.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // OK refuses it too, and the window stays; Cancel always leaves.
        b.recorder.clear();
        // The recorder is cleared first, so the message from OK is told apart from the one commit
        // gave. pressOk returns false while an entry is refused, repeats that message and leaves
        // the window open, and run then closes it with Cancel.
        QCOMPARE(QCoro::waitFor(form->pressOk()), message.isEmpty());
        QCOMPARE(b.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // An accepted entry has let OK close the window, so there is no box left to leave.
        if (message.isEmpty())
            return;
        // Leaving the box clears the limits.
        form->findChild<QPushButton*>(QStringLiteral("cmdHelp"))->setFocus(Qt::TabFocusReason);
        // Focus moves to the Help button, which leaves the box, and the limit labels must hide
        // within QTRY's wait.
        QTRY_VERIFY(b.window->findChild<QLabel*>(QStringLiteral("lblMinValue"))->isHidden());
        Q_UNUSED(before);
    });
}

// ---------------------------------------------------------------------------------------
// Edit squelch values

void TestDataForms::squelchEntriesAndReset()
{
    Bench b;
    const auto table = b.squelchTable();
    // The squelch row has 30 columns, one for each box on the form.
    QCOMPARE(table.size(), 30);
    b.run<EditSquelchForm>("EditSquelch", [&](EditSquelchForm* form) {
        QVERIFY(form);
        // Every box carries its column and shows its value.
        QCOMPARE(form->boxes().size(), 30);
        // The boxes' columns are gathered into a set. With 30 boxes and a set equal to the row's
        // 30 columns, no column is missing or doubled.
        QSet<QString> columns;
        for (ReadingBox* r : form->boxes()) {
            columns << EditSquelchForm::columnOf(r);
            QCOMPARE(r->text(), table.value(EditSquelchForm::columnOf(r)));
        }
        QCOMPARE(columns, QSet<QString>(table.keyBegin(), table.keyEnd()));
        QCOMPARE(EditSquelchForm::columnOf(reading(form, QStringLiteral("txtMN5"))),
                 QStringLiteral("MedNarMinCloseOld"));

        // Refused entries are marked and refused when used.
        ReadingBox* r = reading(form, QStringLiteral("txtWW1"));
        // A box that cannot be entered fails here, before any entry is typed.
        QVERIFY(enter(form, r));
        // A value over 255, a negative number, text, a fraction and an empty box are each refused,
        // and the text stays as typed after each.
        for (const char* wrong : {"256", "-1", "abc", "7.5", ""}) {
            r->setText(QLatin1String(wrong));
            QVERIFY2(!r->commit(), wrong);
            QCOMPARE(r->text(), QLatin1String(wrong));
        }
        // Each refused commit shows one message, five in all; only the first is checked for its
        // wording.
        QCOMPARE(b.texts().size(), 5);
        QCOMPARE(b.texts().first(), QStringLiteral("Please enter a value between 0 and 255"));
        r->setText(QStringLiteral("255"));
        QVERIFY(r->commit());
        // A change made without commit, which Cancel must also discard.
        reading(form, QStringLiteral("txtWN0"))->setText(QStringLiteral("0"));

        // Reset asks; No keeps the edits, Yes shows the shipped values, and Cancel then
        // stores nothing.
        b.recorder.clear();
        // The first reset is answered No: the question is shown once and the edit of 255 stays.
        b.recorder.answerWith(Msg::No);
        form->reset();
        QCOMPARE(b.texts(), QStringList{QStringLiteral(
                                "This action will cause all changes to be lost. Continue?")});
        QCOMPARE(r->text(), QStringLiteral("255"));
        // The second reset is expected to load the shipped values, here the original row's
        // WidWidMinOpenNew in the box edited above.
        form->reset();
        QCOMPARE(r->text(), b.squelchTable(true).value(QStringLiteral("WidWidMinOpenNew")));
    });
    // Cancel, pressed by run, stored nothing: the table is as before and the node image is 2.
    QCOMPARE(b.squelchTable(), table);
    QCOMPARE(b.window->navigator()->nodeImage(QStringLiteral("EditSquelch")), 2);
}

void TestDataForms::squelchResetThenOkStoresTheShippedValues()
{
    Bench b;
    // The original row, read before anything changes.
    const auto shipped = b.squelchTable(true);
    // Limits edited earlier, in force for the squelch procedure.
    b.run<EditSquelchForm>("EditSquelch", [&](EditSquelchForm* form) {
        QVERIFY(form);
        reading(form, QStringLiteral("txtNN0"))->setText(QStringLiteral("222"));
        reading(form, QStringLiteral("txtMW5"))->setText(QStringLiteral("11"));
        // A finished window deletes itself.
        const QPointer<ProcedureForm> guard(form);
        QTest::keyClick(form, Qt::Key_Escape); // Escape stores, as OK does
        // The wait accepts either outcome, since the form may already be gone when it is checked.
        QTRY_VERIFY(!guard || guard->isFinished());
    });
    // Both the stored row and the limits in memory change: NarNar MaxOpen becomes 222 and MedWid
    // MinCloseOld becomes 11.
    QCOMPARE(b.squelchTable().value(QStringLiteral("NarNarMaxOpen")), QStringLiteral("222"));
    QCOMPARE(b.ctx.bands.squelchLimit(BandTables::NarNar, BandTables::MaxOpen), 222);
    QCOMPARE(b.ctx.bands.squelchLimit(BandTables::MedWid, BandTables::MinCloseOld), 11);

    b.run<EditSquelchForm>("EditSquelch", [&](EditSquelchForm* form) {
        QVERIFY(form);
        // The second window shows the stored 222, not the shipped value.
        QCOMPARE(reading(form, QStringLiteral("txtNN0"))->text(), QStringLiteral("222"));
        // No answer is chosen for reset's question here; the test expects the shipped values,
        // which OK then stores.
        form->reset();
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    // The row and the limits in memory both return to the shipped values.
    QCOMPARE(b.squelchTable(), shipped);
    QCOMPARE(b.ctx.bands.squelchLimit(BandTables::NarNar, BandTables::MaxOpen),
             shipped.value(QStringLiteral("NarNarMaxOpen")).toInt());
    QCOMPARE(b.ctx.bands.squelchLimit(BandTables::MedWid, BandTables::MinCloseOld),
             shipped.value(QStringLiteral("MedWidMinCloseOld")).toInt());
    // Only the reset question was shown in the whole test; Escape and OK raised none.
    QVERIFY(b.texts().size() == 1); // the reset question
}

void TestDataForms::squelchSaveIsAllOrNothing()
{
    Bench b;
    const auto table = b.squelchTable();
    // The store fails part way: at a column saved after others (the columns go in name
    // order, MedNar... before WidWid...).
    b.sql("CREATE TRIGGER refuse BEFORE UPDATE OF WidWidMaxOpen ON EditSquelchData "
          "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
    // The trigger was made through the helper's own connection before the form opened, and it
    // aborts any update that touches WidWidMaxOpen.
    b.run<EditSquelchForm>("EditSquelch", [&](EditSquelchForm* form) {
        QVERIFY(form);
        // Every box gets a new value, so a store that went column by column would change the
        // MedNar columns before it reached WidWidMaxOpen.
        for (ReadingBox* r : form->boxes())
            r->setText(QStringLiteral("123"));
        // OK fails and leaves the window open. It shows one message that carries the database's
        // error text and ends with the handler's name.
        QVERIFY(!QCoro::waitFor(form->pressOk()));
        QVERIFY(form->isInTest()); // stays open with the edits
        QCOMPARE(b.texts().size(), 1);
        QVERIFY2(b.texts().first().contains(QLatin1String("disk I/O error")),
                 qPrintable(b.texts().first()));
        QVERIFY(b.texts().first().endsWith(QLatin1String("[cmdOk_Click]")));
        // The table is unchanged while the window is still open, so the earlier writes were
        // undone, not just left unsaved until close.
        QCOMPARE(b.squelchTable(), table);
    });
    QCOMPARE(b.squelchTable(), table);
    // The limits in memory keep the stored values, matching the row.
    QCOMPARE(b.ctx.bands.squelchLimit(BandTables::MedNar, BandTables::MaxOpen),
             table.value(QStringLiteral("MedNarMaxOpen")).toInt());

    // Only the table's own columns are ever written.
    QVERIFY(!b.ctx.db.saveSquelchRow(
        {{QStringLiteral("MedNarMaxOpen"), QStringLiteral("1")},
         {QStringLiteral("Nonsense\"; DROP TABLE x; --"), QStringLiteral("1")}},
        QStringLiteral("test")));
    // A row holding a column name the table lacks is refused as a whole: the valid MedNarMaxOpen
    // in the same call is not written either.
    QCOMPARE(b.squelchTable(), table);
}

// ---------------------------------------------------------------------------------------
// Band information

void TestDataForms::bandInformationOfEveryBand()
{
    Bench b;
    b.run<BandInfoForm>("DispBand", [&](BandInfoForm* form) {
        QVERIFY(form);
        auto* list = form->findChild<QComboBox*>(QStringLiteral("cboBand"));
        // The list has one entry for each band, 17 in all, from A 66-88 MHz first to Z 440-470 MHz
        // last.
        QCOMPARE(list->count(), 17);
        QCOMPARE(list->itemText(0), QStringLiteral("A 66-88 MHz"));
        QCOMPARE(list->itemText(16), QStringLiteral("Z 440-470 MHz"));
        for (int i = 0; i < list->count(); ++i) {
            // Choosing an entry fills the boxes; the first character of its text is the band
            // letter looked up in the reference data.
            list->setCurrentIndex(i);
            const QString letter = list->itemText(i).left(1);
            const BandData& data = b.ctx.bands.band(letter);
            // SetRecordToPointAtBand moves the database's current band row to that letter, so
            // bandRow gives the description to compare.
            QVERIFY(b.ctx.db.SetRecordToPointAtBand(letter));
            QCOMPARE(box(form, QStringLiteral("txtDescription"))->text(),
                     b.ctx.db.bandRow().value(QStringLiteral("Description")).toString());
            // Each band has five receive and five transmit frequencies, compared as numbers so
            // that formatting such as trailing zeros does not matter.
            for (int k = 0; k < 5; ++k) {
                QCOMPARE(box(form, QStringLiteral("txtRxFreq%1").arg(k))->text().toDouble(),
                         data.rxFreq[k]);
                QCOMPARE(box(form, QStringLiteral("txtTxFreq%1").arg(k))->text().toDouble(),
                         data.txFreq[k]);
            }
            // The five SINAD boxes map to data.sinad in the order NarNar, Me, WidNar, MedWid,
            // WidWid.
            QCOMPARE(box(form, QStringLiteral("txtNarNar"))->text().toDouble(), data.sinad[0]);
            QCOMPARE(box(form, QStringLiteral("txtMe"))->text().toDouble(), data.sinad[1]);
            QCOMPARE(box(form, QStringLiteral("txtWidNar"))->text().toDouble(), data.sinad[2]);
            QCOMPARE(box(form, QStringLiteral("txtMedWid"))->text().toDouble(), data.sinad[3]);
            QCOMPARE(box(form, QStringLiteral("txtWidWid"))->text().toDouble(), data.sinad[4]);
            // IF offset and high power are compared as text against QString::number, so they must
            // be shown exactly in that form; the two power ratios are compared as numbers.
            QCOMPARE(box(form, QStringLiteral("txtIFOffset"))->text(),
                     QString::number(data.ifOffset));
            QCOMPARE(box(form, QStringLiteral("txtHighPower"))->text(),
                     QString::number(data.highPowerValue));
            QCOMPARE(box(form, QStringLiteral("txtMidPower"))->text().toDouble(),
                     data.powerRatio[0]);
            QCOMPARE(box(form, QStringLiteral("txtLowPower"))->text().toDouble(),
                     data.powerRatio[1]);
        }
        // Read-only, with units beside the numbers.
        QVERIFY(box(form, QStringLiteral("txtRxFreq0"))->isReadOnly());
        QStringList units;
        // Every label text on the form is gathered, and each unit must match one of them exactly.
        for (QLabel* l : form->findChildren<QLabel*>())
            units << l->text();
        for (const char* unit : {"MHz", "dBm", "Hz", "mA"})
            QVERIFY2(units.contains(QLatin1String(unit)), unit);
    });
    // Going through every band shows no message and never opens the port.
    QVERIFY(b.texts().isEmpty());
    QVERIFY(!b.link.isOpen());
}

void TestDataForms::startingBand_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("entry");
    QTest::newRow("H, bit 3, low half") << "H" << 8 << "NR40H041L"
                                        << "Y 400-440 MHz";
    QTest::newRow("H, high half") << "H" << 0 << "NR40H041H"
                                  << "Z 440-470 MHz";
    QTest::newRow("H, bits 0 and 2") << "H" << 5 << "NR40H0410"
                                     << "U 400-470 MHz";
    QTest::newRow("H") << "H" << 4 << "NR40H0410"
                       << "H 400-470 MHz";
    QTest::newRow("I, minor 4") << "I" << 4 << "NR40I0410"
                                << "X 450-530 MHz";
    QTest::newRow("I, minor 8") << "I" << 8 << "NR40I0410"
                                << "V 450-530 MHz";
    QTest::newRow("I, minor 0") << "I" << 0 << "NR40I0410"
                                << "I 450-530 MHz";
    QTest::newRow("B, bit 3") << "B" << 8 << "NR40B0410"
                              << "W 136-174 MHz";
    QTest::newRow("B, bit 0") << "B" << 1 << "NR40B0410"
                              << "B 136-174 MHz";
    QTest::newRow("F") << "F" << 8 << "NR40F0410"
                       << "F 290-340 MHz";
    QTest::newRow("a refined letter") << "Y" << 0 << "NR40H041L"
                                      << "Y 400-440 MHz";
}

void TestDataForms::startingBand()
{
    QFETCH(QString, band);
    QFETCH(int, minor);
    QFETCH(QString, product);
    Bench b;
    b.ctx.radio.band = band;
    b.ctx.radio.hwMinor = minor;
    b.ctx.radio.identCode = product;
    b.run<BandInfoForm>("DispBand", [&](BandInfoForm* form) {
        QVERIFY(form);
        const QString entry = form->findChild<QComboBox*>(QStringLiteral("cboBand"))->currentText();
        QTEST(entry, "entry");
        // The boxes are filled for the band the list starts on, not for the list's first entry.
        QCOMPARE(box(form, QStringLiteral("txtRxFreq0"))->text().toDouble(),
                 b.ctx.bands.band(entry.left(1)).rxFreq[0]);
    });
}

void TestDataForms::bandWithoutARowKeepsWhatIsShown()
{
    Bench b;
    // The F row is removed through a separate connection after the Bench opened the database, so
    // the form meets a band with no row.
    b.sql("DELETE FROM EditBandData WHERE Band = 'F'");
    b.ctx.radio.band = QStringLiteral("E");
    b.run<BandInfoForm>("DispBand", [&](BandInfoForm* form) {
        QVERIFY(form);
        auto* list = form->findChild<QComboBox*>(QStringLiteral("cboBand"));
        // The window starts on the radio's band E, whose first receive frequency is 270.1.
        QCOMPARE(list->currentText(), QStringLiteral("E 270-310 MHz"));
        const QString rx = box(form, QStringLiteral("txtRxFreq0"))->text();
        QCOMPARE(rx.toDouble(), 270.1);
        // chooseBand still succeeds and moves the list to F, but with no row the boxes and
        // description keep E's values.
        QVERIFY(form->chooseBand(QStringLiteral("F")));
        QCOMPARE(list->currentText(), QStringLiteral("F 290-340 MHz"));
        QCOMPARE(box(form, QStringLiteral("txtRxFreq0"))->text(), rx);
        QCOMPARE(box(form, QStringLiteral("txtDescription"))->text(),
                 QStringLiteral("E 270-310 MHz"));
        // A band that has a row fills the boxes again: G's first receive frequency is 336.1.
        QVERIFY(form->chooseBand(QStringLiteral("G")));
        QCOMPARE(box(form, QStringLiteral("txtRxFreq0"))->text().toDouble(), 336.1);
    });
}

// ---------------------------------------------------------------------------------------
// The working database

namespace {
// Runs SQL on a database file with the product's key, as another program would.
QString runSql(const QString& file, const char* statement, const QByteArray& key = "mavlix")
{
    // Returns an empty string on success and "cannot open" when the file will not open. Otherwise
    // it returns the database's error text, or "?" if there was none.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
        return QStringLiteral("cannot open");
    // The key is set before the statement, as SQLCipher needs, so a wrong key shows up as the
    // statement's error rather than at open.
    sqlite3_key(db, key.constData(), int(key.size()));
    char* error = nullptr;
    const int rc = sqlite3_exec(db, statement, nullptr, nullptr, &error);
    const QString reason = rc == SQLITE_OK ? QString() : QString::fromUtf8(error ? error : "?");
    sqlite3_free(error);
    sqlite3_close(db);
    return reason;
}

// The desktop program as it starts on a working copy that an earlier start made.
struct StartingUp {
    // Unlike Bench, it only prepares the working copy and does not open it, so the opening and its
    // failures happen in startUp, as at a real start.
    StartingUp()
        : ctx(AppPaths(qEnvironmentVariable("KOVCAL_DATA_DIR"), user.path())),
          link(ctx.notices, ctx.link, ctx.portRadio)
    {
        ctx.messages.setSink(&recorder);
        if (!ctx.paths.prepareDatabase())
            qFatal("no working copy");
        link.setPort(PortChoice::fromDevice(user.filePath(QStringLiteral("no-such-port"))));
        link.setTimings(fastTimings());
    }
    QString working() const { return ctx.paths.AppGetSchema(); }
    // Starts the main window as the program does, under the application's event loop,
    // which a start-up that cannot go on ends with status 1; returns that status.
    int start()
    {
        window = std::make_unique<MainWindow>(ctx, link);
        // startUp runs on the first turn of the event loop that exec starts, and the task is kept
        // in m_run until it finishes.
        QTimer::singleShot(0, window.get(), [this] { m_run = run(); });
        // exec returns the status passed to exit: 0 from run below, or the status a start-up that
        // gives up ends with.
        return QCoreApplication::exec();
    }
    QCoro::Task<> run()
    {
        co_await window->startUp();
        // Only a start-up that has not set closing ends the loop with 0, so a status already set
        // for closing is not replaced.
        if (!ctx.closing)
            QCoreApplication::exit(0);
    }
    QByteArray workingBytes() const
    {
        QFile f(working());
        // An unreadable file gives empty bytes; the test compares these bytes from before and
        // after start-up.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir user;
    RecordingMessageSink recorder;
    AppContext ctx;
    SerialLink link;
    std::unique_ptr<MainWindow> window;
    // Holds the coroutine started in start, so the task object is not dropped while startUp is
    // still suspended.
    QCoro::Task<> m_run;
};
} // namespace

void TestDataForms::missingTablesAndColumnsNamedOnce_data()
{
    // Each row spoils a copy of the shipped database with sql and gives the one message open must
    // report, or nothing when the database must open.
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("missing"); // empty: the database opens
    QTest::newRow("one table") << "DROP TABLE EditBandData"
                               << "the table EditBandData is missing";
    // The message lists EditSquelchData before EditAdvancedSettings, the reverse of the drop
    // order, so the order comes from the check and not from how the file was damaged.
    QTest::newRow("two tables") << "DROP TABLE EditAdvancedSettings; DROP TABLE EditSquelchData"
                                << "the tables EditSquelchData, EditAdvancedSettings are missing";
    // Column names are compared as the database compares them, without regard to case.
    QTest::newRow("one column")
        << "DROP TABLE EditAdvancedSettings; CREATE TABLE EditAdvancedSettings "
           "(ROWORDER INTEGER PRIMARY KEY, gradient REAL, Constant REAL)"
        << "the table EditAdvancedSettings has no column Min";
    QTest::newRow("two columns") << "DROP TABLE EditAdvancedSettings; CREATE TABLE "
                                    "EditAdvancedSettings (RowOrder INTEGER PRIMARY KEY, Min REAL)"
                                 << "the table EditAdvancedSettings has no columns Gradient, "
                                    "Constant";
    // A missing table and a missing column in another table are joined with a semicolon into one
    // message.
    QTest::newRow("a table and a column")
        << "DROP TABLE StaticDataTable; DROP TABLE EditAdvancedSettings; CREATE TABLE "
           "EditAdvancedSettings (RowOrder INTEGER PRIMARY KEY, Gradient REAL, Constant REAL)"
        << "the table StaticDataTable is missing; the table EditAdvancedSettings has no column "
           "Min";
    // A table the program does not know about is allowed.
    QTest::newRow("an extra table") << "CREATE TABLE Notes (Text TEXT)" << QString();
}

// What the database lacks is said once, all of it, when it is opened: never by each band,
// row or field as the data is read.
void TestDataForms::missingTablesAndColumnsNamedOnce()
{
    QFETCH(QString, sql);
    QFETCH(QString, missing);
    // A copy in a temporary directory, so the shipped file is never changed.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("KOVCALA.kdb"));
    QVERIFY(QFile::copy(qEnvironmentVariable("KOVCAL_DATA_DIR") + QStringLiteral("/KOVCALA.kdb"),
                        file));
    // Made writable by its owner, so runSql can change the copy whatever permissions it came with.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // runSql gives an empty string when the statement succeeded.
    QCOMPARE(runSql(file, sql.toUtf8().constData()), QString());
    RecordedNotices told;
    WorkingDatabase db(&told.notices);
    // open returns true exactly when nothing is missing, and errorString carries the whole message
    // at once.
    QCOMPARE(db.open(file, QStringLiteral("mavlix")), missing.isEmpty());
    QCOMPARE(db.errorString(), missing);
    // A missing table is not mistaken for a file that is no database, and nothing goes to the
    // notices; reporting is left to the caller.
    QVERIFY(!db.notADatabase());
    QCOMPARE(told.recorder.texts(), QStringList{});
}

void TestDataForms::unusableWorkingDatabaseAtStartUp_data()
{
    // spoil names how the start is damaged. key:user or key:machine sets a wrong key in the user
    // or the machine-wide settings, and rekey encrypts the working copy under another key.
    // Anything else is SQL run on the working copy.
    QTest::addColumn<QString>("spoil");
    QTest::addColumn<int>("answer"); // to the offer to start again
    // What the technician is told: %1 stands for the working database, %2 for the settings
    // file that holds the key, and a trailing "…" for the rest of the message.
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("runs"); // the program goes on
    // The message for a wrong key names the setting and its file, never the key's value.
    const QString wrongKey =
        QStringLiteral("The database key set as DatabaseKey (group [Calibration] of %2) is "
                       "wrong: the calibration database shipped with the program does not open "
                       "with it. Correct the setting, or remove it to use the program's own key. "
                       "The working database %1 is left as it is.");
    // Appended to the message about a working copy that cannot be opened, as the offer to start
    // again.
    const QString startAgain = QStringLiteral(
        "\nStart again from the database shipped with the program? The calibration fields of "
        "the working database are not kept, but its file is.");
    // The key, never the working database, is at fault: nothing is offered, nothing moved.
    QTest::newRow("wrong key setting")
        << "key:user" << int(Msg::Yes) << QStringList{wrongKey} << false;
    // The same holds for a key in the machine-wide settings, where %2 becomes that scope's file.
    QTest::newRow("wrong machine-wide key setting")
        << "key:machine" << int(Msg::Yes) << QStringList{wrongKey} << false;
    // The key opens the shipped database: the working copy is what cannot be read.
    QTest::newRow("working copy under another key")
        << "rekey" << int(Msg::Yes)
        << QStringList{QStringLiteral(
                           "The working database %1 cannot be opened: file is encrypted or is "
                           "not a database") +
                           startAgain,
                       QStringLiteral(
                           "The database that could not be opened is kept as %1.unreadable-…")}
        << true;
    // Yes to the offer starts again: the program runs, and a second message names where the old
    // file was kept, checked only as far as the ellipsis.
    QTest::newRow("table missing, start again")
        << "DROP TABLE EditBandData" << int(Msg::Yes)
        << QStringList{QStringLiteral("The working database %1 cannot be opened: the table "
                                      "EditBandData is missing") +
                           startAgain,
                       QStringLiteral(
                           "The database that could not be opened is kept as %1.unreadable-…")}
        << true;
    // No ends the start with status 1 and a final message that repeats the reason.
    QTest::newRow("table missing, declined")
        << "DROP TABLE EditBandData" << int(Msg::No)
        << QStringList{QStringLiteral("The working database %1 cannot be opened: the table "
                                      "EditBandData is missing") +
                           startAgain,
                       QStringLiteral("Could not open Database, please reinstall Application.\n"
                                      "the table EditBandData is missing")}
        << false;
}

// A working database the program cannot use is reported once, for what it is; a wrong key
// setting is not taken for a damaged database, and the working database is left alone.
void TestDataForms::unusableWorkingDatabaseAtStartUp()
{
    QFETCH(QString, spoil);
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, runs);
    StartingUp s;
    // A key that cannot open the shipped database; every message is checked not to contain it.
    const QString secret = QStringLiteral("not-the-key-4711");
    QString keyFile;
    // Removes the key setting from both scopes when the test ends, however it ends, so no later
    // test or start inherits it.
    const auto restore = qScopeGuard([] {
        for (auto scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings(QSettings::NativeFormat, scope, QStringLiteral("Mervan Electronics Ltd"),
                      QStringLiteral("KOV"))
                .remove(QStringLiteral("Calibration/DatabaseKey"));
    });
    if (spoil.startsWith(QLatin1String("key:"))) {
        QSettings settings(QSettings::NativeFormat,
                           spoil == QLatin1String("key:user") ? QSettings::UserScope
                                                              : QSettings::SystemScope,
                           QStringLiteral("Mervan Electronics Ltd"), QStringLiteral("KOV"));
        settings.setValue(QStringLiteral("Calibration/DatabaseKey"), secret);
        // sync writes the setting to its file before the program reads it, and fileName gives that
        // file for %2.
        settings.sync();
        keyFile = settings.fileName();
    } else if (spoil == QLatin1String("rekey")) {
        // Changes the key through runSql's own connection, so the file stays a valid database but
        // no longer opens with the key the program uses.
        QCOMPARE(runSql(s.working(), "PRAGMA rekey = 'another';"), QString());
    } else {
        QCOMPARE(runSql(s.working(), spoil.toUtf8().constData()), QString());
    }
    // The bytes after spoiling, to show that a start which does not go on leaves the file exactly
    // so.
    const QByteArray before = s.workingBytes();
    // The answer to the offer to start again; the key rows raise no question, so for them it goes
    // unused.
    s.recorder.answerWith(answer);

    // The status is 0 when the program goes on and 1 when start-up gives up, and the database is
    // open only in the first case.
    QCOMPARE(s.start(), runs ? 0 : 1);
    QCOMPARE(s.ctx.db.isOpen(), runs);
    const QStringList shown = s.recorder.texts();
    QCOMPARE(shown.size(), messages.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QString expected = messages[i];
        // %1 and %2 become the real paths of the working database and the settings file; keyFile
        // stays empty for rows that set no key.
        expected.replace(QLatin1String("%1"), s.working()).replace(QLatin1String("%2"), keyFile);
        // A trailing ellipsis (U+2026) means only the text before it must match, since the kept
        // file's name ends in a part the test does not fix.
        if (expected.endsWith(QChar(0x2026)))
            QVERIFY2(shown[i].startsWith(expected.chopped(1)), qPrintable(shown[i]));
        else
            QCOMPARE(shown[i], expected);
        QVERIFY(!shown[i].contains(secret));
    }
    // The first message is a critical notice with only OK for a wrong key, and a Yes/No question
    // with an exclamation mark otherwise.
    QCOMPARE(s.recorder.messages.first().style,
             int(spoil.startsWith(QLatin1String("key:")) ? Msg::OKOnly | Msg::Critical
                                                         : Msg::YesNo | Msg::Exclamation));
    // Only starting again moves the working database, and only aside.
    const QStringList aside =
        QDir(s.user.path()).entryList({QStringLiteral("KOVCALA.kdb.unreadable-*")});
    // One file is set aside when the program runs and none otherwise; when it does not run, the
    // working file's bytes must match those taken before start.
    QCOMPARE(aside.size(), runs ? 1 : 0);
    if (!runs)
        QCOMPARE(s.workingBytes(), before);
}

// QTEST_MAIN supplies main with an application object, which the windows and
// QCoreApplication::exec above need.
QTEST_MAIN(TestDataForms)
#include "tst_dataforms.moc"
