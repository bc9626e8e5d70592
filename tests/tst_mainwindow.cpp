// The main window against the simulated radio: it reads and shows the identity; the File
// menu, Preferences, the Internet menu and the serial traces as a technician meets them.

#include "datasupport.h"
#include "formbench.h"
#include "radio/AppContext.h"
#include "testsupport.h"
#include "ui/MainWindow.h"
#include "ui/Navigator.h"
#include "ui/PreferencesDialog.h"
#include "ui/PrintDialog.h"
#include "ui/ReadSaveDialog.h"
#include "ui/SpecificationView.h"
#include "ui/TestBenchWindow.h"
#include "ui/ToolbarIcons.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTreeWidget>

// Stands in for the desktop's browser: what it was asked to open.
class Browser : public QObject {
    Q_OBJECT
public:
    // Every URL handed over, as text, in the order it came.
    QStringList urls;
public slots:
    // Registered through QDesktopServices::setUrlHandler, which calls the slot of this name with
    // the URL to open.
    void open(const QUrl& url) { urls << url.toString(); }
};

// Each test builds its own window. initTestCase points the settings at m_settings once for the
// run, and init empties the recent files before every test.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void showsTheIdentityOfTheRadio();
    void silentRadioLeavesTheIdentityEmpty();
    void geometryRestoredWithMinimums();
    void readRadioShowsItsProgress();
    void opensTheFileGivenAtStart_data();
    void opensTheFileGivenAtStart();
    void testBenchMenuOnlyWithTheSimulatedRadio();
    void drawnToolbarIcons_data();
    void drawnToolbarIcons();
    void drawnOverflowArrows();
    void otherDataStartsWithoutTicks_data();
    void otherDataStartsWithoutTicks();
    void saveLeavesNothingToAskAtExit();
    void saveAsAndSaveBackToTheFile();
    void recentFilesInTheFileMenu();
    void preferencesTakeThePortOnOkOnly();
    void cancelledLanguageChangeChangesNothing_data();
    void cancelledLanguageChangeChangesNothing();
    void onlyWebAddressesAreOpened_data();
    void onlyWebAddressesAreOpened();
    void tracesKeptByPurpose();
    void runTracesWithinTheirSizeLimit();
    void aboutNamesTheTraceFolder();
    void windowsFitAnSvgaScreen_data();
    void windowsFitAnSvgaScreen();

private:
    // Temporary folder that holds the settings for the whole run; QTemporaryDir removes it when
    // the test object goes.
    QTemporaryDir m_settings;
};

namespace {
// Looks up a label by object name. If no such label exists it returns <missing name>, so the
// comparison fails with a readable value rather than a null dereference.
QString text(const QWidget& w, const char* name)
{
    auto* label = w.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// The main window over the simulated radio with the working database and Default.ocs.
struct Bench : FormBench {
    using FormBench::FormBench;
    QString folder()
    {
        // The files folder is created on every call, so callers may use it before anything has
        // been written there.
        const QString dir = user.filePath(QStringLiteral("files"));
        QDir().mkpath(dir);
        return dir;
    }
    // A calibration file of the data now loaded, under name in folder().
    QString writeFile(const QString& name)
    {
        const QString path = QDir(folder()).filePath(name);
        // A failed write ends the whole run with qFatal, since every later step depends on the
        // file.
        if (!ctx.calibrationFiles().MapDataToFile(path))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // Returns nullptr when the window has no action of that name.
    QAction* action(const char* name) { return window->findChild<QAction*>(QLatin1String(name)); }
    // The file entries the File menu shows, as their texts.
    QStringList recentEntries()
    {
        QStringList out;
        // The slots run from mnuRecentFile1 to RecentFileCount. Hidden ones are left out, so the
        // list is as long as the entries shown.
        for (int i = 1; i <= AppSettings::RecentFileCount; ++i)
            if (QAction* a = window->findChild<QAction*>(QStringLiteral("mnuRecentFile%1").arg(i));
                a && a->isVisible())
                out << a->text();
        return out;
    }
};

// Answers the next open or save dialog: the file name in folder, then OK.
void answerFileDialog(const QString& folder, const QString& name)
{
    // The dialog is opened by a call the test makes afterwards, so the timer looks every 10 ms
    // until a ReadSaveDialog is the active modal widget. It then stops and deletes itself.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, folder, name] {
        auto* dialog = qobject_cast<ReadSaveDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        dialog->setFolder(folder);
        dialog->selectFile(name);
        dialog->fileNameBox()->setText(name);
        // cmdOK_Click is called directly, as the OK button would, once the folder, selection and
        // name box all hold the name.
        dialog->cmdOK_Click();
    });
    timer->start(10);
}

// Picks a language in the next language picker (or cancels it with an empty name).
void answerLanguagePicker(const QString& language)
{
    // Same polling as answerFileDialog, but the picker is found as a visible QInputDialog among
    // the top-level widgets.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, language] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QInputDialog*>(w); d && d->isVisible()) {
                timer->stop();
                timer->deleteLater();
                // An empty language rejects the picker, as Cancel would.
                if (language.isEmpty()) {
                    d->reject();
                } else {
                    d->setTextValue(language);
                    d->accept();
                }
                return;
            }
    });
    timer->start(10);
}

// The window over the simulated radio, with empty application paths. Bench and the tests that open
// the database use real data folders instead.
struct Fixture {
    // The members are built in the order they are declared: sim, then ctx, then link from ctx's
    // notices, link state and portRadio. The window comes last, in the body, once all three exist.
    explicit Fixture(SimConfig c = {})
        : sim(std::move(c)), ctx(AppPaths(QString(), QString())),
          link(ctx.notices, ctx.link, ctx.portRadio)
    {
        // Messages go to the simulator's recorder, where sim.texts() reads them.
        ctx.messages.setSink(&sim.recorder);
        // Telling ctx the simulator's device lets the window name the port as the simulated radio,
        // as showsTheIdentityOfTheRadio checks.
        ctx.simulatorDevice = sim.host.devicePath();
        link.setPort(PortChoice::fromDevice(sim.host.devicePath()));
        link.setTimings(fastTimings());
        window = std::make_unique<MainWindow>(ctx, link);
    }
    SimLink sim;
    AppContext ctx;
    SerialLink link;
    std::unique_ptr<MainWindow> window;
};
} // namespace

void TestMainWindow::initTestCase()
{
    // Done once, before any window reads its settings.
    keepSettingsIn(m_settings);
}

void TestMainWindow::init()
{
    // Each test starts with an empty list of recent files.
    AppSettings().AppSaveUserSetting(QStringLiteral("RecentFiles"), QStringList());
}

void TestMainWindow::showsTheIdentityOfTheRadio()
{
    // Band H, variant L and serial 0 are expected as band Y with its range and serial 10000000,
    // the same mapping the link tests check for type byte 0xE8.
    SimConfig c;
    c.band = QStringLiteral("H");
    c.variant = QStringLiteral("L");
    c.serial = 0;
    Fixture f(c);
    QVERIFY(QCoro::waitFor(f.window->identifyRadio()));
    const QWidget& w = *f.window->findChild<QWidget*>(QStringLiteral("fraPortRadio"));
    QCOMPARE(text(w, "lblPortBand"), QStringLiteral("Y (HL 400-440 MHz)"));
    QCOMPARE(text(w, "lblPortBandwidth"), QStringLiteral("Wide"));
    QCOMPARE(text(w, "lblPortHardwareVersion"), QStringLiteral("0104"));
    QCOMPARE(text(w, "lblPortSerialNumber"), QStringLiteral("10000000"));
    QCOMPARE(text(w, "lblPortCalDBVersion"), QStringLiteral("0103"));
    QCOMPARE(text(w, "lblPortFirmwareVersion"), QStringLiteral("0310"));
    QCOMPARE(text(*f.window, "lblPortPanel"), QStringLiteral("Simulated radio"));
    QVERIFY(f.sim.texts().isEmpty());
}

void TestMainWindow::silentRadioLeavesTheIdentityEmpty()
{
    Fixture f(faulty(QStringLiteral("silent")));
    QVERIFY(!QCoro::waitFor(f.window->identifyRadio()));
    // A dash stands for a serial number that was not read. The status bar shows the communication
    // error's title, and only one message is shown.
    QCOMPARE(text(*f.window, "lblPortSerialNumber"), QStringLiteral("—"));
    QCOMPARE(text(*f.window, "lblStatusText"), QStringLiteral("Communication error."));
    QCOMPARE(f.sim.texts().size(), 1);
}

void TestMainWindow::geometryRestoredWithMinimums()
{
    AppSettings s;
    s.saveMainWindowTwips(QRect(150, 300, 3000, 100));
    // The saved geometry is cleared, so the twips rectangle of 3000 by 100 is all there is to
    // restore.
    s.saveMainWindowGeometry(QByteArray());
    Fixture f;
    // Raised to the stored minimums (400 x 333), and further to where the views stay
    // readable.
    QCOMPARE(f.window->size(), QSize(MainWindow::MinimumWidth, MainWindow::MinimumHeight));
    QCOMPARE(f.window->minimumSize(), QSize(MainWindow::MinimumWidth, MainWindow::MinimumHeight));
}

void TestMainWindow::readRadioShowsItsProgress()
{
    QTemporaryDir user;
    SimLink sim;
    // A context of its own on the data folder named by KOVCAL_DATA_DIR, with a temporary user
    // folder. The database and reference data are loaded before the read.
    AppContext ctx(AppPaths(qEnvironmentVariable("KOVCAL_DATA_DIR"), user.path()));
    ctx.messages.setSink(&sim.recorder);
    QVERIFY(ctx.openDatabase());
    ctx.loadReferenceData();
    SerialLink link(ctx.notices, ctx.link, ctx.portRadio);
    link.setPort(PortChoice::fromDevice(sim.host.devicePath()));
    link.setTimings(fastTimings());
    MainWindow window(ctx, link);

    // Watch the read window while it is open.
    QString productCode;
    int progressMaximum = 0;
    // The read window exists only while reading, so a 5 ms timer samples it. It keeps the last
    // product code shown other than the dash and the largest progress maximum seen.
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("frmReadWriteRadio") || !w->isVisible())
                continue;
            if (auto* l = w->findChild<QLabel*>(QStringLiteral("lblProductCode"));
                l && l->text() != QLatin1String("—"))
                productCode = l->text();
            progressMaximum =
                qMax(progressMaximum,
                     w->findChild<QProgressBar*>(QStringLiteral("proReadRadio"))->maximum());
        }
    });
    watch.start(5);
    QCoro::waitFor(window.mnuReadRadio_Click());
    watch.stop();
    QCOMPARE(productCode, QStringLiteral("KOV-H0410"));
    QCOMPARE(progressMaximum, 5);
    QCOMPARE(text(window, "lblStatusText"), QStringLiteral("Radio successfully read"));
    QCOMPARE(text(window, "lblRadioSerialNumber"), QStringLiteral("10123456"));
    // The only message is the question asked before the read.
    QCOMPARE(sim.texts(),
             QStringList{QStringLiteral(
                 "Reading a radio will erase existing data in this application. Continue?")});
}

void TestMainWindow::opensTheFileGivenAtStart_data()
{
    QTest::addColumn<QString>("file");
    // Empty means the file opens. Where a message holds %1, the test fills it with the file's
    // path.
    QTest::addColumn<QString>("message"); // empty: the file opens
    QTest::newRow("saved calibration") << QStringLiteral("radio.ocs") << QString();
    QTest::newRow("missing") << QStringLiteral("missing.ocs")
                             << QStringLiteral("The calibration file %1 does not exist.\n"
                                               "The program starts on the default calibration.");
    QTest::newRow("folder") << QStringLiteral("folder.ocs")
                            << QStringLiteral("%1 is a folder, not a calibration file.\n"
                                              "The program starts on the default calibration.");
    QTest::newRow("damaged") << QStringLiteral("damaged.ocs")
                             << QStringLiteral("Data file is corrupt.\n"
                                               "Line 6 does not hold the 28 bytes it announces.");
}

// kovcala FILE (a .ocs file double-clicked in the file manager) opens it as File > Open
// would; a file that cannot be opened says why and the default calibration stays.
void TestMainWindow::opensTheFileGivenAtStart()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    QTemporaryDir user;
    const QString path = user.filePath(file);
    // The serial number of Default.ocs, read while the saved file is made, so the failing rows can
    // check that the default stays.
    QString defaultSerial;
    {
        // A calibration saved from another radio, with a comment.
        DataFixture data;
        QVERIFY(data.files.MapDataFromFile(shippedFile("Default.ocs")));
        defaultSerial = data.radio.serialNumber;
        // Only the serial number and the comment are changed, so they tell the opened file apart
        // from the default.
        data.radio.serialNumber = QStringLiteral("10123456");
        data.source.fileComment = QStringLiteral("After service");
        QVERIFY(data.files.MapDataToFile(user.filePath(QStringLiteral("radio.ocs"))));
    }
    // A folder with a .ocs name, for the folder row.
    QVERIFY(QDir(user.path()).mkdir(QStringLiteral("folder.ocs")));
    QFile damaged(user.filePath(QStringLiteral("damaged.ocs")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // Six lines lead up to the record on the sixth line, which the expected message for the
    // damaged row names. The seventh line is not a record at all.
    damaged.write("***\r\n\r\n###\r\n\r\n---\r\n00001C4E5234304830343130\r\nnot a record\r\n");
    damaged.close();

    SimLink sim;
    AppContext ctx(AppPaths(qEnvironmentVariable("KOVCAL_DATA_DIR"), user.path()));
    ctx.messages.setSink(&sim.recorder);
    SerialLink link(ctx.notices, ctx.link, ctx.portRadio);
    link.setPort(PortChoice::fromDevice(sim.host.devicePath()));
    link.setTimings(fastTimings());
    MainWindow window(ctx, link);
    // startUp takes the path as it would come from the command line.
    QCoro::waitFor(window.startUp(path));

    if (message.isEmpty()) {
        QCOMPARE(sim.texts(), QStringList());
        QCOMPARE(ctx.radio.serialNumber, QStringLiteral("10123456"));
        QCOMPARE(ctx.source.fileComment, QStringLiteral("After service"));
        QCOMPARE(ctx.source.currentFile, path);
        QCOMPARE(text(window, "lblStatusText"), QStringLiteral("Current File radio.ocs"));
        QCOMPARE(text(window, "lblRadioSerialNumber"), QStringLiteral("10123456"));
        // Opening a file also makes its folder the work folder.
        QCOMPARE(ctx.settings.workFolder(), user.path());
        QVERIFY(!ctx.isDataModified()); // nothing to save yet
    } else {
        QCOMPARE(sim.texts(),
                 QStringList{message.contains(QLatin1String("%1")) ? message.arg(path) : message});
        QCOMPARE(ctx.radio.serialNumber, defaultSerial);
        QCOMPARE(ctx.source.currentFile, QString());
        QCOMPARE(text(window, "lblRadioSerialNumber"), defaultSerial);
        QCOMPARE(text(window, "lblStatusText"), QString()); // as after any start
    }
}

void TestMainWindow::testBenchMenuOnlyWithTheSimulatedRadio()
{
    // Until setTestBench is called the Tools menu has no Test Bench entry. Once given a widget it
    // adds a single entry, and triggering it shows the widget again.
    Fixture f;
    auto* tools = f.window->findChild<QMenu*>(QStringLiteral("mnuTools"));
    QVERIFY(tools);
    QVERIFY(!f.window->findChild<QAction*>(QStringLiteral("mnuTestBench"))); // a real radio

    QWidget bench;
    bench.show();
    f.window->setTestBench(&bench);
    f.window->setTestBench(&bench); // one entry, however often it is given
    auto* entry = f.window->findChild<QAction*>(QStringLiteral("mnuTestBench"));
    QVERIFY(entry);
    QVERIFY(tools->actions().contains(entry));
    QCOMPARE(f.window->findChildren<QAction*>(QStringLiteral("mnuTestBench")).size(), 1);
    QCOMPARE(entry->text(), QStringLiteral("Test &Bench"));
    bench.close();
    QVERIFY(!bench.isVisible());
    entry->trigger();
    QVERIFY(bench.isVisible());
}

void TestMainWindow::drawnToolbarIcons_data()
{
    QTest::addColumn<ToolbarIcons::Glyph>("glyph");
    // coloured: the enabled glyph must have strongly saturated pixels. The overflow arrows must
    // have none.
    QTest::addColumn<bool>("coloured");
    using G = ToolbarIcons::Glyph;
    for (auto [name, glyph] : {std::pair{"open", G::Open},
                               {"save", G::Save},
                               {"print", G::Print},
                               {"read", G::Read},
                               {"program", G::Program},
                               {"calibrate all", G::CalibrateAll}})
        QTest::newRow(name) << glyph << true;
    // The arrows of the button with the entries that do not fit are ink alone.
    for (auto [name, glyph] : {std::pair{"more right", G::MoreRight},
                               {"more left", G::MoreLeft},
                               {"more down", G::MoreDown}})
        QTest::newRow(name) << glyph << false;
}

// Without an icon theme the toolbar draws its own: visible at every size and scale asked for,
// in colour when enabled and in grey when disabled.
void TestMainWindow::drawnToolbarIcons()
{
    QFETCH(ToolbarIcons::Glyph, glyph);
    QFETCH(bool, coloured);
    const QIcon icon = ToolbarIcons::drawn(glyph);
    QVERIFY(!icon.isNull());
    // Sides 16, 24 and 48 at scales 1 and 2. The image is side times scale pixels on each side, so
    // 32 by 32 for side 16 at scale 2.
    for (const int side : {16, 24, 48}) {
        for (const qreal scale : {1.0, 2.0}) {
            const QImage on = icon.pixmap(QSize(side, side), scale, QIcon::Normal).toImage();
            const QImage off = icon.pixmap(QSize(side, side), scale, QIcon::Disabled).toImage();
            QCOMPARE(on.size(), QSize(side, side) * scale);
            int painted = 0;
            int colourful = 0;
            int greyOff = 0;
            int paintedOff = 0;
            for (int y = 0; y < on.height(); ++y)
                for (int x = 0; x < on.width(); ++x) {
                    const QColor c = on.pixelColor(x, y);
                    const QColor d = off.pixelColor(x, y);
                    // A pixel counts as painted above alpha 128 out of 255. It is colourful above
                    // HSV saturation 80 and grey below 20.
                    painted += c.alpha() > 128;
                    colourful += c.alpha() > 128 && c.hsvSaturation() > 80;
                    paintedOff += d.alpha() > 128;
                    greyOff += d.alpha() > 128 && d.hsvSaturation() < 20;
                }
            const int area = on.width() * on.height();
            // More than a tenth of the area must be painted. At 16 by 16 and scale 1 the area is
            // 256 pixels, so more than 25 of them.
            QVERIFY2(painted > area / 10, qPrintable(QString::number(painted)));
            QCOMPARE(colourful > 0, coloured);
            // The disabled image paints exactly as many pixels as the enabled one, and every one
            // of them is grey.
            QCOMPARE(paintedOff, painted);
            QCOMPARE(greyOff, paintedOff);
        }
    }
}

// Without an icon theme the style draws the arrows of the menu bar's and toolbar's button for
// the entries that do not fit, as the toolbar's icons are drawn: pointing the way the entries
// go on, mirrored in a right-to-left language.
void TestMainWindow::drawnOverflowArrows()
{
    if (!ToolbarIcons::drawnInUse())
        QSKIP("the desktop has an icon theme: its arrows are used");
    // Fusion wrapped by ToolbarIcons::style; the wrapper is held in a unique_ptr and deleted at
    // the end of the test.
    std::unique_ptr<QStyle> style(
        ToolbarIcons::style(QStyleFactory::create(QStringLiteral("Fusion"))));
    // Asks the style for an icon with the given layout direction in its option, drawn at 16 by 16
    // and scale 1.
    const auto image = [&](QStyle::StandardPixmap which, Qt::LayoutDirection direction) {
        QStyleOption option;
        option.direction = direction;
        return style->standardIcon(which, &option).pixmap(QSize(16, 16), 1.0).toImage();
    };
    const auto glyph = [](ToolbarIcons::Glyph g) {
        return ToolbarIcons::drawn(g).pixmap(QSize(16, 16), 1.0).toImage();
    };
    using G = ToolbarIcons::Glyph;
    const QImage right = image(QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight);
    QCOMPARE(right, glyph(G::MoreRight));
    QCOMPARE(image(QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft),
             glyph(G::MoreLeft));
    // A chevron's tips are in its middle rows, its arms' ends in the upper ones.
    const auto tipsRightOfEnds = [](const QImage& im) {
        // Mean x of the painted pixels in rows y0 to y1 - 1, or -1 when none of them is painted.
        const auto meanX = [&im](int y0, int y1) {
            double sum = 0;
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < im.width(); ++x)
                    if (im.pixelColor(x, y).alpha() > 128) {
                        sum += x;
                        ++n;
                    }
            return n ? sum / n : -1.0;
        };
        const int h = im.height();
        // The two rows around the middle minus the two around a quarter of the height; at 16
        // pixels, rows 7 and 8 against rows 3 and 4. A positive result puts the tips to the right
        // of the arm ends.
        return meanX(h / 2 - 1, h / 2 + 1) - meanX(h / 4 - 1, h / 4 + 1);
    };
    QVERIFY(tipsRightOfEnds(right) > 1);
    QVERIFY(tipsRightOfEnds(glyph(G::MoreLeft)) < -1);
    QCOMPARE(image(QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight), glyph(G::MoreDown));
    QVERIFY(glyph(G::MoreDown) != right);
    // Every other picture is the base style's.
    QVERIFY(!style->standardIcon(QStyle::SP_DialogOkButton).isNull());
}

void TestMainWindow::otherDataStartsWithoutTicks_data()
{
    QTest::addColumn<QString>("command");
    for (const char* c : {"New", "Open", "Recent file"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

// Ticks say what was calibrated on the data on show: New and Open start without them.
void TestMainWindow::otherDataStartsWithoutTicks()
{
    QFETCH(QString, command);
    Bench b;
    const QString file = b.writeFile(QStringLiteral("other.ocs"));
    b.ctx.settings.addRecentFile(file);
    // Two nodes are set to image 1 before the command, and every node must show image 2 after it.
    b.window->navigator()->setNodeImage(QStringLiteral("TCXO"), 1);
    b.window->navigator()->setNodeImage(QStringLiteral("PowerControl"), 1);
    if (command == QLatin1String("New")) {
        QCoro::waitFor(b.window->mnuNew_Click());
    } else if (command == QLatin1String("Open")) {
        answerFileDialog(b.folder(), QStringLiteral("other.ocs"));
        QCoro::waitFor(b.window->mnuOpen_Click());
        QCOMPARE(b.ctx.source.currentFile, file);
    } else {
        QCoro::waitFor(b.window->openRecentFile(file));
        QCOMPARE(b.ctx.source.currentFile, file);
        QCOMPARE(text(*b.window, "lblStatusText"), QStringLiteral("Current File other.ocs"));
    }
    for (const QString& key : b.window->navigator()->nodeKeys())
        QCOMPARE(b.window->navigator()->nodeImage(key), 2);
    QVERIFY(b.texts().isEmpty());
}

void TestMainWindow::saveLeavesNothingToAskAtExit()
{
    Bench b;
    b.window->show();
    // A changed field gives Save something to write.
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("TCXOFine"), QStringLiteral("99"));
    // No file yet: Save asks for a name, as Save As does.
    answerFileDialog(b.folder(), QStringLiteral("saved.ocs"));
    QVERIFY(b.window->mnuSave_Click());
    QVERIFY(QFileInfo::exists(QDir(b.folder()).filePath(QStringLiteral("saved.ocs"))));
    // Saved: the program closes without a question.
    QVERIFY(b.window->close());
    QVERIFY(b.texts().isEmpty());
    QVERIFY(!b.window->isVisible());
}

void TestMainWindow::saveAsAndSaveBackToTheFile()
{
    Bench b;
    const QString first = QDir(b.folder()).filePath(QStringLiteral("first.ocs"));
    const QString second = QDir(b.folder()).filePath(QStringLiteral("second.ocs"));
    answerFileDialog(b.folder(), QStringLiteral("first.ocs"));
    QVERIFY(b.window->mnuSaveAs_Click());
    QCOMPARE(b.ctx.source.currentFile, first);

    // Save goes back to the file, without a dialog, with its comment and the data of now.
    b.ctx.source.fileComment = QStringLiteral("after repair");
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("TCXOFine"), QStringLiteral("99"));
    QVERIFY(b.ctx.isDataModified());
    QVERIFY(b.window->mnuSave_Click());
    QVERIFY(!b.ctx.isDataModified());
    QCOMPARE(text(*b.window, "lblStatusText"), QStringLiteral("Data Saved to first.ocs"));
    // The comment comes back from the file with a newline at its end.
    QCOMPARE(ReadCommentsFromFile(first).comment, QStringLiteral("after repair\n"));
    // The field is changed in the database and then reloaded from the file, which must bring 99
    // back.
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("TCXOFine"), QStringLiteral("1"));
    QVERIFY(b.ctx.calibrationFiles().MapDataFromFile(first));
    QCOMPARE(b.field("TCXOFine"), QStringLiteral("99"));

    // Save As writes another file, which is the data's file from then on.
    answerFileDialog(b.folder(), QStringLiteral("second.ocs"));
    QVERIFY(b.action("mnuSaveAs"));
    QVERIFY(b.window->mnuSaveAs_Click());
    QCOMPARE(b.ctx.source.currentFile, second);
    QCOMPARE(b.ctx.settings.recentFiles(), QStringList({second, first}));
    // Entries are numbered from 1 with an & before the digit, newest first.
    QCOMPARE(b.recentEntries(), QStringList({"&1 second.ocs", "&2 first.ocs"}));

    // After a radio has been read, the data is the radio's: Save asks for a name again.
    QVERIFY(QCoro::waitFor(b.window->readRadio()));
    QVERIFY(b.ctx.source.currentFile.isEmpty());
    bool asked = false;
    // This timer rejects the dialog that Save opens, so Save returns false.
    QTimer::singleShot(50, [&asked] {
        if (auto* d = qobject_cast<ReadSaveDialog*>(QApplication::activeModalWidget())) {
            asked = true;
            d->reject();
        }
    });
    QVERIFY(!b.window->mnuSave_Click());
    QVERIFY(asked);
}

void TestMainWindow::recentFilesInTheFileMenu()
{
    Bench b;
    QStringList files;
    for (const char* name : {"a.ocs", "b.ocs", "c.ocs", "d.ocs", "e.ocs"}) {
        files << b.writeFile(QLatin1String(name));
        QCoro::waitFor(b.window->openRecentFile(files.last())); // not on the list yet
        QCOMPARE(b.ctx.source.currentFile, files.last());
    }
    // The four last, newest first, each with its number; a file opened again moves up.
    QCOMPARE(b.recentEntries(), QStringList({"&1 e.ocs", "&2 d.ocs", "&3 c.ocs", "&4 b.ocs"}));
    // Entry 3 is c.ocs. Opening it moves it to the top, and the others keep their order.
    b.window->findChild<QAction*>(QStringLiteral("mnuRecentFile3"))->trigger();
    // QTRY waits in case the open finishes only after the trigger has returned.
    QTRY_COMPARE(b.ctx.source.currentFile, files[2]);
    QCOMPARE(b.recentEntries(), QStringList({"&1 c.ocs", "&2 e.ocs", "&3 d.ocs", "&4 b.ocs"}));

    // Changed data is offered for saving first; Cancel opens nothing.
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("TCXOFine"), QStringLiteral("99"));
    // The recorder will answer Cancel to the next question, the offer to save the changed data.
    b.recorder.answerWith(Msg::Cancel);
    QCoro::waitFor(b.window->openRecentFile(files[3]));
    QCOMPARE(b.texts(), QStringList{QStringLiteral("The calibration data has changed since it "
                                                   "was last loaded or saved. Save it before "
                                                   "you go on?")});
    QCOMPARE(b.ctx.source.currentFile, files[2]);
    QCOMPARE(b.field("TCXOFine"), QStringLiteral("99"));

    // A file that has gone is taken off the list, with a message naming it.
    b.recorder.clear();
    // files[4] is e.ocs, now at the top of the list; it is deleted before it is opened again.
    QVERIFY(QFile::remove(files[4]));
    QCoro::waitFor(b.window->openRecentFile(files[4]));
    QCOMPARE(b.texts(),
             QStringList{QStringLiteral("The file %1 is no longer there. It has been taken off "
                                        "the list of recent files.")
                             .arg(files[4])});
    // e.ocs is taken off the list, and the rest keep their order.
    QCOMPARE(b.recentEntries(), QStringList({"&1 c.ocs", "&2 d.ocs", "&3 b.ocs"}));
    QCOMPARE(b.ctx.source.currentFile, files[2]);
}

void TestMainWindow::preferencesTakeThePortOnOkOnly()
{
    Bench b;
    const QString radio = b.host.devicePath();
    const int storedNumber = b.ctx.settings.commPortNumber();
    {
        // A port that is not there is reported at once; Cancel keeps the radio's port.
        PreferencesDialog prefs(b.ctx, b.link, b.window.get());
        // chooseDevice checks the device at once, so the message comes while the dialog is still
        // open.
        prefs.chooseDevice(QStringLiteral("/dev/ttyKOVnone"));
        QCOMPARE(b.texts().size(), 1);
        QVERIFY(b.texts().first().startsWith(
            QLatin1String("A communication port has been selected that does not exist on the PC")));
        prefs.reject();
    }
    QCOMPARE(b.link.port().device, radio);
    QCOMPARE(b.ctx.settings.commPortNumber(), storedNumber);
    // No device path was stored by the cancelled choice.
    QVERIFY(b.ctx.settings.commPortDevice().isEmpty());
    QVERIFY(QCoro::waitFor(b.window->identifyRadio())); // the radio still answers

    // OK takes the port chosen.
    {
        PreferencesDialog prefs(b.ctx, b.link, b.window.get());
        // Option 2 picks the port numbered 2. OK then applies it both to the link and to the
        // stored setting.
        prefs.optCommPort_Click(2);
        prefs.cmdOk_Click();
    }
    QCOMPARE(b.link.port().device, PortChoice::fromNumber(2).device);
    QCOMPARE(b.ctx.settings.commPortNumber(), 2);
    // OK without a choice of port leaves the link where it is.
    b.link.setPort(PortChoice::fromDevice(radio));
    {
        PreferencesDialog prefs(b.ctx, b.link, b.window.get());
        prefs.cmdOk_Click();
    }
    QCOMPARE(b.link.port().device, radio);
    // The stored port number is put back, since the settings are shared by every test in the run.
    b.ctx.settings.AppSaveSharedUserSetting(QStringLiteral("CommPortNumber"), storedNumber);
}

void TestMainWindow::cancelledLanguageChangeChangesNothing_data()
{
    // The answers in order: to the language question, the picker (a language, or "" for
    // Cancel), and the question about the changed data (0: not asked).
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<int>("changedData");
    QTest::addColumn<bool>("changed");
    // Only the last row ends in a new language: French, after the changed data is discarded with
    // No.
    QTest::newRow("No to the language question") << int(Msg::No) << "" << 0 << false;
    QTest::newRow("picker cancelled") << int(Msg::Yes) << "" << 0 << false;
    QTest::newRow("the same language") << int(Msg::Yes) << "English" << 0 << false;
    QTest::newRow("changed data kept") << int(Msg::Yes) << "Français" << int(Msg::Cancel) << false;
    QTest::newRow("changed data discarded") << int(Msg::Yes) << "Français" << int(Msg::No) << true;
}

void TestMainWindow::cancelledLanguageChangeChangesNothing()
{
    QFETCH(int, question);
    QFETCH(QString, picked);
    QFETCH(int, changedData);
    QFETCH(bool, changed);
    Bench b;
    b.ctx.db.WriteFieldToAppsDB(QStringLiteral("TCXOFine"), QStringLiteral("99"));
    // The answers are given in the order the questions will come.
    b.recorder.answerWith(question);
    if (changedData)
        b.recorder.answerWith(changedData);
    if (question == Msg::Yes)
        answerLanguagePicker(picked);
    bool done = false;
    // With 0 ms this runs while mnuPreferences_Click is still running, as done must be true when
    // the click returns. It finds the open preferences dialog and presses its language button.
    QTimer::singleShot(0, [&] {
        auto* prefs = b.window->findChild<PreferencesDialog*>();
        QVERIFY(prefs);
        QCOMPARE(prefs->cmdSelectLanguage_Click(), changed);
        prefs->accept();
        done = true;
    });
    b.window->mnuPreferences_Click();
    QVERIFY(done);
    // One message for the language question, and a second when the changed data is asked about.
    // That second one offers Save, Discard and Cancel.
    QCOMPARE(b.recorder.messages.size(), changedData ? 2 : 1);
    if (changedData)
        QCOMPARE(Msg::buttonsOf(b.recorder.messages.last().style), Msg::SaveDiscardCancel);
    // Changed: the new language and the default data; otherwise all as it was.
    QTRY_COMPARE(b.action("mnuExit")->text(),
                 changed ? QStringLiteral("&Quitter") : QStringLiteral("E&xit"));
    QCOMPARE(b.ctx.settings.uiLanguage(), changed ? 2 : 1);
    QCOMPARE(b.field("TCXOFine") == QLatin1String("99"), !changed);
    QCOMPARE(b.ctx.isDataModified(), !changed);
    // English, language 1, is put back for the tests that follow.
    b.ctx.translations.install(1);
    b.ctx.settings.AppSaveSharedUserSetting(QStringLiteral("UILanguage"), 1);
}

void TestMainWindow::onlyWebAddressesAreOpened_data()
{
    // Only http and https are handed on, and an address without a scheme is taken as http.
    // Anything else, the empty address included, is refused with a message.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened"); // empty: refused
    QTest::newRow("https") << "https://www.example.com/kov"
                           << "https://www.example.com/kov";
    QTest::newRow("http") << "http://support.example.com"
                          << "http://support.example.com";
    QTest::newRow("no scheme") << "www.example.com"
                               << "http://www.example.com";
    QTest::newRow("local file") << "file:///etc/passwd"
                                << "";
    QTest::newRow("program") << "/usr/bin/xterm"
                             << "";
    QTest::newRow("script") << "javascript:alert(1)"
                            << "";
    QTest::newRow("mail") << "mailto:someone@example.com"
                          << "";
    QTest::newRow("empty") << ""
                           << "";
}

// The Internet menu's addresses come from settings: only web pages are handed to the desktop.
void TestMainWindow::onlyWebAddressesAreOpened()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);
    Browser browser;
    // Handlers are set for all five schemes, so browser would record a refused address too if it
    // were passed on.
    for (const char* scheme : {"http", "https", "file", "mailto", "javascript"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &browser, "open");
    Fixture f;
    f.ctx.settings.AppSaveSharedUserSetting(QStringLiteral("WWWSupport"), address);
    f.window->findChild<QAction*>(QStringLiteral("mnuMervanSupport"))->trigger();
    // The handlers are removed and the setting cleared before the checks, so a failing check
    // leaves nothing behind for later tests.
    for (const char* scheme : {"http", "https", "file", "mailto", "javascript"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    f.ctx.settings.AppSaveSharedUserSetting(QStringLiteral("WWWSupport"), QVariant());
    if (opened.isEmpty()) {
        QVERIFY(browser.urls.isEmpty());
        QCOMPARE(f.sim.texts(),
                 QStringList{QStringLiteral("%1 is not a web address (http or https) and is not "
                                            "opened. Correct it in Preferences.")
                                 .arg(address)});
    } else {
        QCOMPARE(browser.urls, QStringList{opened});
        QVERIFY(f.sim.texts().isEmpty());
    }
}

void TestMainWindow::tracesKeptByPurpose()
{
    // Earlier sessions: 25 procedure and console sessions of this morning, read and program
    // runs of 10 and 100 days ago.
    QTemporaryDir traces;
    QDir dir(traces.path());
    const QDateTime now = QDateTime::currentDateTime();
    // Trace names carry the time down to the millisecond, so they sort by name in time order.
    auto make = [&](const QString& prefix, const QDateTime& when) {
        QFile f(dir.filePath(prefix + when.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
                             QStringLiteral(".log")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("00:00:00.000 # port /dev/ttyUSB0 opened, 9600 8N1\n");
    };
    // 25 serial sessions one minute apart, starting an hour ago. The newest is at -3600 + 24 * 60
    // seconds, that is 36 minutes ago.
    for (int i = 0; i < 25; ++i)
        make(QStringLiteral("serial-"), now.addSecs(-3600 + i * 60));
    make(QStringLiteral("read-"), now.addDays(-10));
    make(QStringLiteral("program-"), now.addDays(-10).addSecs(60));
    // The read and program runs from 100 days ago are expected to go; those from 10 days ago are
    // expected to stay.
    make(QStringLiteral("read-"), now.addDays(-100));
    make(QStringLiteral("program-"), now.addDays(-100).addSecs(60));

    // A real read run of the program: its trace is named as one, and the folder is pruned.
    Bench b;
    b.link.setTraceDirectory(traces.path());
    QVERIFY(QCoro::waitFor(b.window->readRadio()));
    const QStringList reads = dir.entryList({QStringLiteral("read-*.log")}, QDir::Files);
    QCOMPARE(reads.size(), 2); // this one and the one of 10 days ago
    QCOMPARE(dir.entryList({QStringLiteral("program-*.log")}, QDir::Files).size(), 1);
    // The names sort by time, so the last read trace is the run just made.
    const QString newest = dir.filePath(reads.last());
    QFile trace(newest);
    QVERIFY(trace.open(QIODevice::ReadOnly));
    const QByteArray text = trace.readAll();
    QVERIFY(text.contains("# read run"));
    QVERIFY(text.contains("> r2C\\r")); // the calibration item asked for
    QVERIFY(text.contains("# port closed"));
    // Of the other sessions, the newest 20 (one of which may be a look at the port).
    const QStringList sessions =
        dir.entryList({QStringLiteral("serial-*.log")}, QDir::Files, QDir::Name);
    // At most KeptSessions serial logs remain, and at least one fewer.
    QVERIFY(sessions.size() <= SerialTrace::KeptSessions);
    QVERIFY(sessions.size() >= SerialTrace::KeptSessions - 1);
    // The newest of the 25 made above, 36 minutes old, must be the last by name.
    QCOMPARE(sessions.last(),
             QStringLiteral("serial-") +
                 now.addSecs(-3600 + 24 * 60).toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
                 QStringLiteral(".log"));
}

void TestMainWindow::runTracesWithinTheirSizeLimit()
{
    // Young run traces are kept as far as their size limit allows, newest first.
    QTemporaryDir traces;
    QDir dir(traces.path());
    const QDateTime now = QDateTime::currentDateTime();
    QStringList names;
    // Five program traces of 1000 bytes each, one to five days old. With a 3500-byte limit three
    // fit, 3000 bytes, while a fourth would make 4000.
    for (int day = 1; day <= 5; ++day) {
        names << QStringLiteral("program-") +
                     now.addDays(-day).toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
                     QStringLiteral(".log");
        QFile f(dir.filePath(names.last()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1000, 'x'));
    }
    SerialTrace trace;
    trace.setDirectory(traces.path());
    trace.setRunBytesLimit(3500);
    // prune is given the same now that the names were made from, so the ages are measured from one
    // instant.
    trace.prune(now);
    // Reversed name order lists the newest first, which must match names[0] to names[2], the
    // traces from 1 to 3 days ago.
    QCOMPARE(dir.entryList(QDir::Files, QDir::Name | QDir::Reversed), names.mid(0, 3));
}

void TestMainWindow::aboutNamesTheTraceFolder()
{
    Fixture f;
    f.link.setTraceDirectory(QStringLiteral("/home/tech/.local/share/KOV/traces"));
    QString shown;
    // With 0 ms this runs while mnuAbout_Click has its dialog open. It reads the trace-folder
    // label and closes the dialog.
    QTimer::singleShot(0, [&] {
        if (auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shown = text(*about, "lblTraceFolder");
            about->accept();
        }
    });
    f.window->mnuAbout_Click();
    QVERIFY2(shown.startsWith(QLatin1String("Serial traces: ")), qPrintable(shown));
    // The folder must appear as the text of a link in the label.
    QVERIFY(shown.contains(QLatin1String(">/home/tech/.local/share/KOV/traces</a>")));
}

void TestMainWindow::windowsFitAnSvgaScreen_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("French") << 2;
    QTest::newRow("Spanish") << 3;
    QTest::newRow("Chinese") << 4;
}

// On an 800 x 600 screen, in every language: the Specifications view's buttons in sight, every
// navigator caption whole, the Test Bench and the report window within the screen.
void TestMainWindow::windowsFitAnSvgaScreen()
{
    QFETCH(int, language);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The test runs only on a screen no larger than 800 by 600.
    if (screen.width() > 800 || screen.height() > 600)
        QSKIP("the test screen is larger than 800 x 600");
    Bench b;
    QVERIFY(b.ctx.translations.install(language));
    b.window->retranslateUi();
    b.window->show();
    QCoro::waitFor(b.window->openProcedure(QStringLiteral("Specifications")));
    QVERIFY(QTest::qWaitForWindowExposed(b.window.get()));
    QVERIFY(screen.contains(b.window->frameGeometry()));
    QWidget* view = b.window->specificationView();
    const QRect shown = b.window->centralWidget()->rect();
    for (const char* name :
         {"cmdReadRadio", "cmdIdentifyRadio", "cmdHelp", "cmdPrint", "cmdCancel"}) {
        auto* button = view->findChild<QPushButton*>(QLatin1String(name));
        // Each button's rectangle, in central-widget coordinates, must lie inside the visible area
        // of the central widget.
        const QRect at(button->mapTo(b.window->centralWidget(), QPoint(0, 0)), button->size());
        QVERIFY2(shown.contains(at), name);
    }
    QTreeWidget* tree = b.window->navigator()->tree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QRect item = tree->visualItemRect(tree->topLevelItem(i));
        const int text = tree->fontMetrics().horizontalAdvance(tree->topLevelItem(i)->text(0));
        // A caption is whole when its left edge plus the icon width plus the text width fits in
        // the viewport.
        QVERIFY2(item.left() + tree->iconSize().width() + text <= tree->viewport()->width(),
                 qPrintable(tree->topLevelItem(i)->text(0)));
    }

    TestBenchWindow bench(b.host);
    bench.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bench));
    // QTRY allows for the window being placed after it is first exposed.
    QTRY_VERIFY(screen.contains(bench.frameGeometry()));

    PrintDialog report(b.ctx, b.window.get());
    // The report window's preferred width must leave at least 32 pixels of the screen free.
    QVERIFY2(report.sizeHint().width() <= screen.width() - 32,
             qPrintable(QString::number(report.sizeHint().width())));
    // English is put back for the tests that follow.
    b.ctx.translations.install(1);
}

// QTEST_MAIN builds a QApplication, which the windows and dialogs here need.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
