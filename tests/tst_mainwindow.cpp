// The start-up window against the simulated radio: it reads and shows the identity.

#include "context/AppContext.h"
#include "datasupport.h"
#include "testsupport.h"
#include "ui/MainWindow.h"
#include "ui/ToolbarIcons.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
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

private:
    QTemporaryDir m_settings;
};

namespace {
QString text(const QWidget& w, const char* name)
{
    auto* label = w.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

struct Fixture {
    explicit Fixture(SimConfig c = {})
        : sim(std::move(c)), ctx(AppPaths(QString(), QString())),
          link(ctx.messages, ctx.link, ctx.portRadio)
    {
        ctx.messages.setSink(&sim.recorder);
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
    keepSettingsIn(m_settings);
}

void TestMainWindow::showsTheIdentityOfTheRadio()
{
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
    QCOMPARE(text(*f.window, "lblPortSerialNumber"), QStringLiteral("—"));
    QCOMPARE(text(*f.window, "lblStatusText"), QStringLiteral("Communication error."));
    QCOMPARE(f.sim.texts().size(), 1);
}

void TestMainWindow::geometryRestoredWithMinimums()
{
    AppSettings s;
    s.saveMainWindowTwips(QRect(150, 300, 3000, 100));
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
    AppContext ctx(AppPaths(qEnvironmentVariable("KOVCAL_DATA_DIR"), user.path()));
    ctx.messages.setSink(&sim.recorder);
    QVERIFY(ctx.openDatabase());
    ctx.loadReferenceData();
    SerialLink link(ctx.messages, ctx.link, ctx.portRadio);
    link.setPort(PortChoice::fromDevice(sim.host.devicePath()));
    link.setTimings(fastTimings());
    MainWindow window(ctx, link);

    // Watch the read window while it is open.
    QString productCode;
    int progressMaximum = 0;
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
    QCOMPARE(sim.texts(),
             QStringList{QStringLiteral(
                 "Reading a radio will erase existing data in this appplication. Continue?")});
}

void TestMainWindow::opensTheFileGivenAtStart_data()
{
    QTest::addColumn<QString>("file");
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
    QString defaultSerial;
    {
        // A calibration saved from another radio, with a comment.
        DataFixture data;
        QVERIFY(data.files.MapDataFromFile(shippedFile("Default.ocs")));
        defaultSerial = data.radio.serialNumber;
        data.radio.serialNumber = QStringLiteral("10123456");
        data.source.fileComment = QStringLiteral("After service");
        QVERIFY(data.files.MapDataToFile(user.filePath(QStringLiteral("radio.ocs"))));
    }
    QVERIFY(QDir(user.path()).mkdir(QStringLiteral("folder.ocs")));
    QFile damaged(user.filePath(QStringLiteral("damaged.ocs")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("***\r\n\r\n###\r\n\r\n---\r\n00001C4E5234304830343130\r\nnot a record\r\n");
    damaged.close();

    SimLink sim;
    AppContext ctx(AppPaths(qEnvironmentVariable("KOVCAL_DATA_DIR"), user.path()));
    ctx.messages.setSink(&sim.recorder);
    SerialLink link(ctx.messages, ctx.link, ctx.portRadio);
    link.setPort(PortChoice::fromDevice(sim.host.devicePath()));
    link.setTimings(fastTimings());
    MainWindow window(ctx, link);
    QCoro::waitFor(window.startUp(path));

    if (message.isEmpty()) {
        QCOMPARE(sim.texts(), QStringList());
        QCOMPARE(ctx.radio.serialNumber, QStringLiteral("10123456"));
        QCOMPARE(ctx.source.fileComment, QStringLiteral("After service"));
        QCOMPARE(ctx.source.currentFile, path);
        QCOMPARE(text(window, "lblStatusText"), QStringLiteral("Current File radio.ocs"));
        QCOMPARE(text(window, "lblRadioSerialNumber"), QStringLiteral("10123456"));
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
                    painted += c.alpha() > 128;
                    colourful += c.alpha() > 128 && c.hsvSaturation() > 80;
                    paintedOff += d.alpha() > 128;
                    greyOff += d.alpha() > 128 && d.hsvSaturation() < 20;
                }
            const int area = on.width() * on.height();
            QVERIFY2(painted > area / 10, qPrintable(QString::number(painted)));
            QCOMPARE(colourful > 0, coloured);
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
    std::unique_ptr<QStyle> style(
        ToolbarIcons::style(QStyleFactory::create(QStringLiteral("Fusion"))));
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
        return meanX(h / 2 - 1, h / 2 + 1) - meanX(h / 4 - 1, h / 4 + 1);
    };
    QVERIFY(tipsRightOfEnds(right) > 1);
    QVERIFY(tipsRightOfEnds(glyph(G::MoreLeft)) < -1);
    QCOMPARE(image(QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight), glyph(G::MoreDown));
    QVERIFY(glyph(G::MoreDown) != right);
    // Every other picture is the base style's.
    QVERIFY(!style->standardIcon(QStyle::SP_DialogOkButton).isNull());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
