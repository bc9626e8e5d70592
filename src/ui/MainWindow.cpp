#include "MainWindow.h"

#include "CalibrateAllBar.h"
#include "CalibrateAllRun.h"
#include "HelpWindow.h"
#include "Navigator.h"
#include "PreferencesDialog.h"
#include "PrintDialog.h"
#include "ProcedureWindows.h"
#include "RadioOnPortBox.h"
#include "ReadSaveDialog.h"
#include "ReadWriteRadioDialog.h"
#include "SpecificationView.h"
#include "ToolbarIcons.h"
#include "app/AppServices.h"
#include "app/CommonFunc.h"
#include "app/Launcher.h"
#include "app/Nls.h"
#include "data/CalibrationFiles.h"
#include "data/FieldMap.h"
#include "link/PortErrors.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "radio/AppContext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

using namespace std::chrono_literals;

// Holds the radio for as long as it lives (see MainWindow::radioBusy).
class RadioHold {
public:
    explicit RadioHold(MainWindow& window) : m_window(window)
    {
        if (m_window.m_radioHolds++ == 0)
            m_window.updateRadioCommands();
    }
    ~RadioHold()
    {
        if (--m_window.m_radioHolds == 0) {
            m_window.updateRadioCommands();
            emit m_window.radioReleased();
        }
    }
    RadioHold(const RadioHold&) = delete;
    RadioHold& operator=(const RadioHold&) = delete;

private:
    MainWindow& m_window;
};

MainWindow::MainWindow(AppContext& ctx, SerialLink& link, QWidget* parent)
    : QMainWindow(parent), m_ctx(ctx), m_link(link)
{
    setObjectName(QStringLiteral("frmMDI"));
    buildMenus();
    buildToolbar();
    buildStatusBar();

    m_navigator = new Navigator(this);
    m_dock = caption(new QDockWidget(this), QT_TRANSLATE_NOOP("KOV", "Procedures"));
    m_dock->setObjectName(QStringLiteral("dockNavigator"));
    m_dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_dock->setWidget(m_navigator);
    m_dock->setMinimumWidth(200);
    addDockWidget(Qt::LeftDockWidgetArea, m_dock);
    connect(m_navigator, &Navigator::openRequested, this,
            [this](const QString& key) { openProcedure(key); });

    m_work = new QStackedWidget(this);
    m_work->setObjectName(QStringLiteral("wrkArea"));
    m_welcome = caption(new QLabel(m_work),
                        QT_TRANSLATE_NOOP("KOV", "Select a procedure in the list on the left."));
    m_welcome->setAlignment(Qt::AlignCenter);
    m_welcome->setEnabled(false);
    m_work->addWidget(m_welcome);
    // On a small screen, or in a language with taller letters, a view that does not fit
    // scrolls rather than squeezing its rows over each other.
    auto* central = new QWidget(this);
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    // Where Calibrate All is, above the working area, shown while it runs.
    m_calibrateAllBar = new CalibrateAllBar(central);
    m_calibrateAllBar->hide();
    connect(m_calibrateAllBar, &CalibrateAllBar::stopRequested, this,
            &MainWindow::stopCalibrateAll);
    centralLayout->addWidget(m_calibrateAllBar);
    auto* scroller = new QScrollArea(central);
    scroller->setObjectName(QStringLiteral("scrWorkArea"));
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(m_work);
    centralLayout->addWidget(scroller, 1);
    setCentralWidget(central);
    connect(m_work, &QStackedWidget::currentChanged, this, [this] { fitStackToCurrentPage(); });

    applyCaption();
    // Never smaller than the stored minimums, nor than the views stay readable in.
    setMinimumSize(qMax(twipsToPixels(AppSettings::MinimumWidthTwips), MinimumWidth),
                   qMax(twipsToPixels(AppSettings::MinimumHeightTwips), MinimumHeight));
    // The geometry the window system gave back last time (frame and all, so the window
    // does not creep), kept on a screen that is there; else the stored twips.
    if (!restoreGeometry(m_ctx.settings.mainWindowGeometry())) {
        const QRect twips = m_ctx.settings.mainWindowTwips();
        // Title bar and borders included, the whole window on the screen, small as it may be.
        const QRect area = screen()->availableGeometry();
        const QSize size = QSize(twipsToPixels(twips.width()), twipsToPixels(twips.height()))
                               .boundedTo(area.size() - QSize(FrameAllowance, 2 * FrameAllowance))
                               .expandedTo(minimumSize());
        resize(size);
        move(qBound(area.left(), twipsToPixels(twips.left()), area.right() - size.width()),
             qBound(area.top(), twipsToPixels(twips.top()),
                    area.bottom() - size.height() - FrameAllowance));
    }
}

MainWindow::~MainWindow()
{
    delete m_help; // a window of its own, so that a procedure window does not block it
}

SpecificationView* MainWindow::specificationView()
{
    if (!m_spec)
        createSpecificationView();
    return m_spec;
}

ProcedureForm* MainWindow::openForm() const
{
    return m_openForm;
}

template <typename T> T* MainWindow::caption(T* object, const char* key)
{
    m_captions.append({object, key});
    setCaption(object, key);
    return object;
}

void MainWindow::setCaption(QObject* object, const char* key)
{
    const QString text = KOV::NLSFmt(key);
    if (auto* a = qobject_cast<QAction*>(object))
        a->setText(text);
    else if (auto* m = qobject_cast<QMenu*>(object))
        m->setTitle(text);
    else if (auto* l = qobject_cast<QLabel*>(object))
        l->setText(text);
    else if (auto* w = qobject_cast<QWidget*>(object))
        w->setWindowTitle(text);
}

void MainWindow::createSpecificationView()
{
    const bool shown = m_spec && m_work->currentWidget() == m_spec;
    if (m_spec) {
        // Replaced, not deleted: one of its handlers may be what asked for this.
        m_work->removeWidget(m_spec);
        m_spec->deleteLater();
    }
    m_spec = new SpecificationView(m_ctx, m_work);
    m_work->addWidget(m_spec);
    m_spec->setRadioCommandsEnabled(!radioBusy());
    if (m_portLook)
        m_spec->showRadioOnPort(m_portLook->ok, m_portLook->port, m_portLook->problem);
    connect(m_spec, &SpecificationView::readRadioRequested, this,
            [this] { readRadioFromSpecification(); });
    connect(m_spec, &SpecificationView::identifyRequested, this, [this] { identifyRadio(); });
    connect(m_spec, &SpecificationView::cancelled, this, [this] {
        setNodeImage(QStringLiteral("Specifications"), 2);
        m_work->setCurrentIndex(0);
    });
    connect(m_spec, &SpecificationView::printRequested, this, [this] { printForm(m_spec); });
    connect(m_spec, &SpecificationView::helpRequested, this,
            [this] { showHelp(QStringLiteral("Specifications")); });
    if (shown)
        showSpecification();
    fitStackToCurrentPage();
}

void MainWindow::fitStackToCurrentPage()
{
    // Only the page shown counts towards the room the stack needs.
    for (int i = 0; i < m_work->count(); ++i) {
        const auto policy = m_work->widget(i) == m_work->currentWidget() ? QSizePolicy::Preferred
                                                                         : QSizePolicy::Ignored;
        m_work->widget(i)->setSizePolicy(policy, policy);
    }
}

void MainWindow::retranslateUi()
{
    // Everything keeps its place; only the words change.
    for (const auto& [object, key] : m_captions)
        setCaption(object, key);
    applyCaption();
    refreshPortPanel();
    m_calibrateAllBar->retranslateUi();
    m_navigator->UpdateTreeView(m_ctx.factoryMode, m_ctx.development);
    if (m_spec) // built again in the new language
        createSpecificationView();
    if (m_help) {
        m_help->deleteLater(); // built again in the new language when next asked for
        m_help = nullptr;
    }
    SetStatusBar(QString());
}

void MainWindow::mnuPreferences_Click()
{
    if (radioBusy())
        return;
    // Preferences try the port on the spot: the look at the start-up must be over.
    if (m_quietLook) {
        QTimer::singleShot(0, this, [this]() -> void {
            [](MainWindow* w) -> QCoro::Task<> {
                co_await w->stopQuietLook();
                w->mnuPreferences_Click();
            }(this);
        });
        return;
    }
    PreferencesDialog dialog(m_ctx, m_link, this);
    withHelp(dialog);
    // A new language starts from the default data: changed data is offered for saving
    // before the language changes, and Cancel there changes nothing.
    dialog.setDiscardCheck([this] { return confirmDiscardChanges(); });
    bool languageChanged = false;
    connect(&dialog, &PreferencesDialog::languageChanged, this,
            [&languageChanged] { languageChanged = true; });
    dialog.exec();
    refreshPortPanel();
    if (!languageChanged)
        return;
    // Carried out once the dialog that asked for it has gone: the default data, as the
    // technician was told, and every caption in the new language.
    QTimer::singleShot(0, this, [this] {
        loadDefaultData();
        retranslateUi();
    });
}

void MainWindow::buildMenus()
{
    auto add = [this](QMenu* menu, const char* key, const char* name, auto slot,
                      const QKeySequence& shortcut = QKeySequence(), bool command = true) {
        QAction* a = caption(menu->addAction(QString()), key);
        a->setObjectName(QLatin1String(name));
        if (!shortcut.isEmpty())
            a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, slot);
        if (command)
            m_commands << a;
        return a;
    };
    auto menu = [this](const char* key, const char* name) {
        QMenu* m = caption(menuBar()->addMenu(QString()), key);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    QMenu* file = menu(QT_TRANSLATE_NOOP("KOV", "&File"), "mnuFile");
    m_file = file;
    add(
        file, QT_TRANSLATE_NOOP("KOV", "&New"), "mnuNew", [this] { mnuNew_Click(); },
        QKeySequence::New);
    add(
        file, QT_TRANSLATE_NOOP("KOV", "&Open"), "mnuOpenWithComments", [this] { mnuOpen_Click(); },
        QKeySequence::Open);
    add(
        file, QT_TRANSLATE_NOOP("KOV", "&Save"), "mnuSaveWithComments", [this] { mnuSave_Click(); },
        QKeySequence::Save);
    add(
        file, QT_TRANSLATE_NOOP("KOV", "Save &As..."), "mnuSaveAs", [this] { mnuSaveAs_Click(); },
        QKeySequence::SaveAs);
    file->addSeparator();
    add(file, QT_TRANSLATE_NOOP("KOV", "Printer Settings"), "mnuPrinterSettings", [this] {
        QPrinter printer;
        QPageSetupDialog(&printer, this).exec();
    });
    add(
        file, QT_TRANSLATE_NOOP("KOV", "&Print"), "mnuPrint", [this] { printForm(nullptr); },
        QKeySequence::Print);
    file->addSeparator();
    m_modeAction = add(file, QT_TRANSLATE_NOOP("KOV", "Change to Customer &Mode"), "mnuMode",
                       [this] { mnuMode_Click(); });
    add(file, QT_TRANSLATE_NOOP("KOV", "P&references"), "mnuPreferences",
        &MainWindow::mnuPreferences_Click);
    // The files opened or saved last, above Exit.
    m_recentSeparator = file->addSeparator();
    for (int i = 0; i < AppSettings::RecentFileCount; ++i) {
        QAction* a = file->addAction(QString());
        a->setObjectName(QStringLiteral("mnuRecentFile%1").arg(i + 1));
        connect(a, &QAction::triggered, this, [this, a] { openRecentFile(a->data().toString()); });
        m_recentFiles << a;
        m_commands << a;
    }
    file->addSeparator();
    add(file, QT_TRANSLATE_NOOP("KOV", "E&xit"), "mnuExit", &QWidget::close, QKeySequence::Quit,
        false);
    rebuildRecentFiles();

    QMenu* radio = menu(QT_TRANSLATE_NOOP("KOV", "&Radio"), "mnuRadio");
    add(
        radio, QT_TRANSLATE_NOOP("KOV", "&Read"), "mnuReadRadio", [this] { mnuReadRadio_Click(); },
        QKeySequence(Qt::CTRL | Qt::Key_R));
    add(
        radio, QT_TRANSLATE_NOOP("KOV", "&Program"), "mnuProgramRadio",
        [this] { mnuProgramRadio_Click(); }, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    radio->addSeparator();
    add(
        radio, QT_TRANSLATE_NOOP("KOV", "&Identify Radio"), "mnuIdentifyRadio",
        [this] { identifyRadio(); }, QKeySequence(Qt::Key_F5));

    QMenu* tools = menu(QT_TRANSLATE_NOOP("KOV", "&Tools"), "mnuTools");
    m_tools = tools;
    add(tools, QT_TRANSLATE_NOOP("KOV", "Launch &Trunked"), "mnuLaunchTrunked",
        [this] { LaunchApplication(3); });
    add(tools, QT_TRANSLATE_NOOP("KOV", "Launch &Conventional"), "mnuLaunchConventional",
        [this] { LaunchApplication(2); });
    add(tools, QT_TRANSLATE_NOOP("KOV", "Launch &Download"), "mnuLaunchDownload",
        [this] { LaunchApplication(1); });

    QMenu* internet = menu(QT_TRANSLATE_NOOP("KOV", "&Internet"), "mnuInternet");
    auto web = [this](const char* setting, const char* fallback) {
        return [this, setting, fallback] {
            openWebAddress(
                m_ctx.settings
                    .AppGetSharedUserSetting(QLatin1String(setting), QLatin1String(fallback))
                    .toString());
        };
    };
    // Addresses that open a web page only: they come from settings anyone can edit.
    add(internet, QT_TRANSLATE_NOOP("KOV", "Mervan &World"), "mnuMervanWorld",
        web("WWWHomePage", StringTable::WWWHomePage), QKeySequence(), false);
    add(internet, QT_TRANSLATE_NOOP("KOV", "Mervan &Update"), "mnuMervanUpdate",
        web("WWWApplicationUpgrade", StringTable::WWWApplicationUpgrade), QKeySequence(), false);
    add(internet, QT_TRANSLATE_NOOP("KOV", "Mervan &Support"), "mnuMervanSupport",
        web("WWWSupport", StringTable::WWWSupport), QKeySequence(), false);

    QMenu* help = menu(QT_TRANSLATE_NOOP("KOV", "&Help"), "mnuHelp");
    add(
        help, QT_TRANSLATE_NOOP("KOV", "&Contents"), "mnuContents", [this] { showHelp(QString()); },
        QKeySequence(), false);
    // F1 opens the help of what is on show: the Specifications view's topic, or the contents.
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] {
        showHelp(m_spec && m_work->currentWidget() == m_spec ? QStringLiteral("Specifications")
                                                             : QString());
    });
    add(
        help, QT_TRANSLATE_NOOP("KOV", "&Search For Help On..."), "mnuSearch",
        [this] {
            showHelp(QString());
            if (m_help && m_help->isVisible())
                m_help->focusSearch();
        },
        QKeySequence(), false);
    add(help, QT_TRANSLATE_NOOP("KOV", "&About"), "mnuAbout", &MainWindow::mnuAbout_Click,
        QKeySequence(), false);
}

void MainWindow::setTestBench(QWidget* bench)
{
    m_testBench = bench;
    if (!bench || m_testBenchAction)
        return;
    // Only the simulated radio has a bench to show again once its window was closed.
    m_tools->addSeparator();
    m_testBenchAction =
        caption(m_tools->addAction(QString()), QT_TRANSLATE_NOOP("KOV", "Test &Bench"));
    m_testBenchAction->setObjectName(QStringLiteral("mnuTestBench"));
    connect(m_testBenchAction, &QAction::triggered, this, [this] {
        if (!m_testBench)
            return;
        m_testBench->show();
        m_testBench->raise();
        m_testBench->activateWindow();
    });
}

void MainWindow::buildToolbar()
{
    m_toolbar = caption(addToolBar(QString()), QT_TRANSLATE_NOOP("KOV", "Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    using ToolbarIcons::Glyph;
    using ToolbarIcons::icon;
    auto add = [&](const char* key, const char* text, const QIcon& i, auto slot) {
        QAction* a = caption(m_toolbar->addAction(i, QString()), text);
        a->setObjectName(QStringLiteral("tbr") + QLatin1String(key));
        connect(a, &QAction::triggered, this, slot);
        m_commands << a;
    };
    add("Open", QT_TRANSLATE_NOOP("KOV", "Open"), icon(Glyph::Open, "document-open"),
        [this] { mnuOpen_Click(); });
    add("Save", QT_TRANSLATE_NOOP("KOV", "Save"), icon(Glyph::Save, "document-save"),
        [this] { mnuSave_Click(); });
    add("Print", QT_TRANSLATE_NOOP("KOV", "Print"), icon(Glyph::Print, "document-print"),
        [this] { printForm(nullptr); });
    m_toolbar->addSeparator();
    add("Read", QT_TRANSLATE_NOOP("KOV", "Read"), icon(Glyph::Read, "go-down"),
        [this] { mnuReadRadio_Click(); });
    add("Program", QT_TRANSLATE_NOOP("KOV", "Program"), icon(Glyph::Program, "go-up"),
        [this] { mnuProgramRadio_Click(); });
    m_toolbar->addSeparator();
    add("CalibrateAll", QT_TRANSLATE_NOOP("KOV", "Calibrate All"),
        icon(Glyph::CalibrateAll, "media-playback-start"), [this] { calibrateAll(); });
}

void MainWindow::buildStatusBar()
{
    auto panel = [this](const char* name, bool stretch) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        if (stretch)
            statusBar()->addWidget(l, 1);
        else
            statusBar()->addPermanentWidget(l);
        return l;
    };
    m_status = panel("lblStatusText", true);
    m_model = panel("lblModelPanel", false);
    m_dbVersion = panel("lblDBVersionPanel", false);
    m_min = panel("lblMinValue", false);
    m_max = panel("lblMaxValue", false);
    m_portPanel = panel("lblPortPanel", false);
    m_min->hide();
    m_max->hide();
    refreshPortPanel();
}

void MainWindow::refreshPortPanel()
{
    // Always the port in use, and "Simulated radio" only while it is the simulator's.
    const bool simulated =
        !m_ctx.simulatorDevice.isEmpty() && m_link.port().device == m_ctx.simulatorDevice;
    m_portPanel->setText(simulated ? KOV::NLSFmt("Simulated radio")
                                   : KOV::NLSFmt("Port %0:s", {m_link.port().displayName}));
}

void MainWindow::applyCaption()
{
    const QString mode =
        m_ctx.factoryMode ? KOV::NLSFmt("Factory Mode") : KOV::NLSFmt("Customer Mode");
    setWindowTitle(KOV::NLSFmt(StringTable::AppTitle) + QStringLiteral(" - ") + mode +
                   QStringLiteral(" - ") + AppGetVersion(false));
    m_modeAction->setText(m_ctx.factoryMode ? KOV::NLSFmt("Change to Customer &Mode")
                                            : KOV::NLSFmt("Change to Factory &Mode"));
}

void MainWindow::SetStatusBar(const QString& text, const QString& min, const QString& max)
{
    m_status->setText(text);
    m_model->setText(m_ctx.radio.model > 0 ? AppGetRadioModel(m_ctx.radio.model) : QString());
    m_dbVersion->setText(m_ctx.radio.dbVersion);
    m_min->setVisible(!min.isEmpty());
    m_max->setVisible(!max.isEmpty());
    m_min->setText(KOV::NLSFmt("Min Value") + QStringLiteral(" : ") + min);
    m_max->setText(KOV::NLSFmt("Max Value") + QStringLiteral(" : ") + max);
}

void MainWindow::setStatusLimits(const QString& min, const QString& max)
{
    SetStatusBar(QString(), min, max);
}

void MainWindow::DisableCommands()
{
    m_commandsEnabled = false;
    updateRadioCommands();
}

void MainWindow::EnableCommands()
{
    m_commandsEnabled = true;
    updateRadioCommands();
}

bool MainWindow::openWorkingDatabase()
{
    QString why;
    if (m_ctx.openDatabase(&why))
        return true;
    // A wrong key setting is the setting's fault: the working database stays as it is.
    if (m_ctx.databaseFault() == AppContext::DatabaseFault::WrongKey) {
        m_ctx.messages.NLSMsgBox(why, Msg::OKOnly | Msg::Critical);
        return false;
    }
    // A working copy that cannot be read (damaged, made with another key, a table missing):
    // reinstalling would not help, since the copy is kept; starting again from the shipped
    // data does.  Without the database library no copy opens, and reinstalling is the cure.
    const QString working = m_ctx.paths.AppGetSchema();
    if (m_ctx.databaseFault() == AppContext::DatabaseFault::Damaged &&
        m_ctx.messages.NLSMsgBox(
            KOV::NLSFmt("The working database %0:s cannot be opened: %1:s", {working, why}) +
                QLatin1Char('\n') +
                KOV::NLSFmt("Start again from the database shipped with the program? The "
                            "calibration fields of the working database are not kept, but its "
                            "file is."),
            Msg::YesNo | Msg::Exclamation) == Msg::Yes) {
        QString kept;
        if (m_ctx.startAgainFromShippedDatabase(&kept, &why)) {
            m_ctx.messages.NLSMsgBox(
                KOV::NLSFmt("The database that could not be opened is kept as %0:s.", {kept}),
                Msg::OKOnly | Msg::Information);
            return true;
        }
    }
    m_ctx.messages.NLSMsgBox(KOV::NLSFmt("Could not open Database, please reinstall Application.") +
                                 QLatin1Char('\n') + why,
                             Msg::OKOnly | Msg::Critical);
    return false;
}

QCoro::Task<> MainWindow::startUp(QString file)
{
    DisableCommands();
    SetStatusBar(KOV::NLSFmt("Opening Default Data"));
    if (!m_ctx.db.isOpen() && !openWorkingDatabase()) {
        // The program cannot work without its database.
        m_ctx.closing = true;
        m_closeApproved = true;
        close();
        QCoreApplication::exit(1);
        co_return;
    }
    m_ctx.loadReferenceData();
    SetStatusBar(QString());
    if (!file.isEmpty())
        openFileAtStart(file);
    m_navigator->UpdateTreeView(m_ctx.factoryMode, m_ctx.development);
    // The default view opens once the tree is on screen.
    co_await QCoro::sleepFor(10ms);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_navigator->selectKey(QStringLiteral("Specifications"));
    co_await openProcedure(QStringLiteral("Specifications"));
    EnableCommands();
    QApplication::restoreOverrideCursor();
    emit commandsReady();
    // A program run cut short by a crash or a kill is named once, with its backup.
    RadioOperations(m_ctx, m_link).reportUnfinishedProgramRuns(RadioOperations::Face::Desktop);
    // Which radio is on the bench, if any: looked at in the background.
    co_await identifyRadio(true);
}

void MainWindow::openFileAtStart(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    QString problem;
    QFile readable(path);
    if (!info.exists())
        problem = KOV::NLSFmt("The calibration file %0:s does not exist.", {path});
    else if (info.isDir())
        problem = KOV::NLSFmt("%0:s is a folder, not a calibration file.", {path});
    else if (!readable.open(QIODevice::ReadOnly))
        problem = KOV::NLSFmt("The calibration file %0:s cannot be read: %1:s",
                              {path, readable.errorString()});
    readable.close();
    if (!problem.isEmpty()) {
        m_ctx.messages.NLSMsgBox(problem + QLatin1Char('\n') +
                                     KOV::NLSFmt("The program starts on the default calibration."),
                                 Msg::OKOnly | Msg::Exclamation);
        return;
    }
    // As File > Open: the file's comment and radio information come with it, and its
    // folder is where the file dialogs open next.
    SetStatusBar(KOV::NLSFmt("Opening ") + name + QStringLiteral("..."));
    m_ctx.source.currentFile = info.absoluteFilePath();
    if (!loadCalibrationFile(m_ctx, info.absoluteFilePath())) {
        // The reason has been shown; the default calibration is still loaded.
        m_ctx.source.currentFile.clear();
        SetStatusBar(QString());
        return;
    }
    const FileComments comments = ReadCommentsFromFile(info.absoluteFilePath());
    WriteCommentsToFile(m_ctx.source, comments.comment, comments.radioInfo);
    m_ctx.markDataSaved();
    m_ctx.settings.setWorkFolder(info.absolutePath());
    SetStatusBar(KOV::NLSFmt("Current File ") + name);
}

void MainWindow::showSpecification()
{
    SpecificationView* view = specificationView();
    view->FillInTheData();
    m_work->setCurrentWidget(view);
    view->setFocus();
}

QCoro::Task<bool> MainWindow::CloseProcedureWindow()
{
    if (QPointer<ProcedureForm> form = m_openForm; form && !form->isFinished()) {
        if (!co_await form->pressOk())
            co_return false;
        co_return true;
    }
    if (m_work->currentWidget() == m_spec) {
        setNodeImage(QStringLiteral("Specifications"), 2);
        m_work->setCurrentIndex(0);
    }
    co_return true;
}

ProcedureForm* MainWindow::createProcedure(const QString& key)
{
    return createProcedureWindow(key, m_ctx, m_link, *this, this);
}

QCoro::Task<> MainWindow::openProcedure(QString key)
{
    if (key.isEmpty() || !co_await freeRadio() || !co_await CloseProcedureWindow())
        co_return;
    if (key == QLatin1String("Specifications")) {
        showSpecification();
        co_return;
    }
    ProcedureForm* form = createProcedure(key);
    if (!form) {
        m_ctx.messages.NLSMsgBox(KOV::NLSFmt("This procedure is not available yet."),
                                 Msg::OKOnly | Msg::Information);
        co_return;
    }
    co_await runProcedure(form);
}

RadioOperations::RunWindow MainWindow::readWriteWindow()
{
    return [this](RadioRun::Operation op) { return runReadWriteWindow(op); };
}

QCoro::Task<bool> MainWindow::runReadWriteWindow(RadioRun::Operation operation)
{
    auto* dialog = new ReadWriteRadioDialog(m_ctx, m_link, operation, this);
    m_readWriteWindow = dialog;
    const bool ok = co_await dialog->run();
    m_readWriteWindow = nullptr;
    dialog->deleteLater();
    co_return ok;
}

void MainWindow::refreshAfterRead()
{
    m_navigator->UpdateTreeView(m_ctx.factoryMode, m_ctx.development);
    m_navigator->RemoveTreeViewTicks();
    showSpecification();
}

bool MainWindow::confirmDiscardChanges()
{
    if (!m_ctx.isDataModified())
        return true;
    const int answer = m_ctx.messages.NLSMsgBox(
        KOV::NLSFmt("The calibration data has changed since it was last loaded or saved. Save "
                    "it before you go on?"),
        Msg::SaveDiscardCancel | Msg::Exclamation);
    if (answer == Msg::Cancel)
        return false;
    return answer != Msg::Yes || mnuSave_Click();
}

QCoro::Task<> MainWindow::mnuReadRadio_Click()
{
    if (!co_await freeRadio() || !co_await CloseProcedureWindow())
        co_return;
    RadioHold hold(*this);
    // Changed data is offered for saving; otherwise the usual warning.
    const bool asked = m_ctx.isDataModified();
    if (!confirmDiscardChanges())
        co_return;
    if (!asked && !m_ctx.messages.ask(RadioOperations::readQuestion()))
        co_return;
    const bool loaded = co_await RadioOperations(m_ctx, m_link).readRadio(readWriteWindow());
    if (loaded)
        refreshAfterRead();
    SetStatusBar(KOV::NLSFmt(m_ctx.source.currentStatus));
}

QCoro::Task<> MainWindow::readRadioFromSpecification()
{
    // The view's own Read Radio asks nothing: the technician is looking at the radio.
    if (!co_await freeRadio())
        co_return;
    RadioHold hold(*this);
    if (!confirmDiscardChanges())
        co_return;
    if (co_await RadioOperations(m_ctx, m_link).readRadio(readWriteWindow())) {
        refreshAfterRead();
    } else if (m_ctx.link.commFailure || m_ctx.link.cancel) {
        m_link.CloseComms();
        m_link.clearFailure();
    }
    if (m_spec)
        m_spec->FillInTheData();
    SetStatusBar(KOV::NLSFmt(m_ctx.source.currentStatus));
}

QCoro::Task<> MainWindow::mnuProgramRadio_Click()
{
    if (!co_await freeRadio() || !co_await CloseProcedureWindow())
        co_return;
    RadioHold hold(*this);
    SetStatusBar(KOV::NLSFmt("Programming Items..."));
    RadioOperations operations(m_ctx, m_link);
    if (operations.workingDataComplete() && m_ctx.messages.ask(RadioOperations::programQuestion()))
        co_await operations.programRadio(readWriteWindow());
    SetStatusBar(QString());
    if (m_spec)
        m_spec->FillInTheData();
}

QCoro::Task<> MainWindow::mnuNew_Click()
{
    if (!co_await freeRadio() || !co_await CloseProcedureWindow() || !confirmDiscardChanges())
        co_return;
    loadDefaultData();
}

QCoro::Task<> MainWindow::mnuOpen_Click()
{
    if (!co_await freeRadio() || !co_await CloseProcedureWindow() || !confirmDiscardChanges())
        co_return;
    ReadSaveDialog dialog(m_ctx, ReadSaveDialog::Open, this);
    withHelp(dialog);
    connect(&dialog, &ReadSaveDialog::statusText, this,
            [this](const QString& t) { SetStatusBar(t); });
    connect(&dialog, &ReadSaveDialog::fileOpened, this, [this] {
        m_ctx.markDataSaved();
        afterDataLoaded();
        rememberFile(m_ctx.source.currentFile);
    });
    dialog.exec();
}

bool MainWindow::mnuSave_Click()
{
    // Back to the calibration file the data came from, with its comment and the radio
    // information of today.  A file of the old binary kind is never written over: its
    // data goes to a new calibration file.
    const QString file = m_ctx.source.currentFile;
    if (file.isEmpty() || m_ctx.source.isOldFormatFile ||
        !file.endsWith(QLatin1String(".ocs"), Qt::CaseInsensitive) ||
        !QFileInfo(file).absoluteDir().exists())
        return mnuSaveAs_Click();
    const QString name = QFileInfo(file).fileName();
    SetStatusBar(KOV::NLSFmt("Saving Data..."));
    WriteCommentsToFile(m_ctx.source, m_ctx.source.fileComment,
                        radioInformationText(m_ctx.radio, QDateTime::currentDateTime()));
    if (!m_ctx.calibrationFiles().MapDataToFile(file)) {
        SetStatusBar(QString()); // the reason has been shown
        return false;
    }
    m_ctx.markDataSaved();
    rememberFile(file);
    SetStatusBar(KOV::NLSFmt("Data Saved to ") + name);
    return true;
}

QCoro::Task<> MainWindow::mnuMode_Click()
{
    if (!co_await freeRadio() || !co_await CloseProcedureWindow())
        co_return;
    m_ctx.factoryMode = !m_ctx.factoryMode;
    applyCaption();
    m_navigator->UpdateTreeView(m_ctx.factoryMode, m_ctx.development);
}

void MainWindow::setCalibrateAllPause(std::chrono::milliseconds pause)
{
    m_calibrateAllPause = pause;
}

QCoro::Task<> MainWindow::calibrateAll()
{
    if (!co_await freeRadio() || !co_await CloseProcedureWindow())
        co_return;
    // From here to the summary the radio is Calibrate All's: nothing else can start.
    RadioHold hold(*this);
    if (!confirmDiscardChanges())
        co_return;
    using Run = CalibrateAllRun;
    m_stopCalibrateAll = false;
    m_calibrateAll = std::make_unique<Run>(m_ctx.factoryMode, m_ctx.radio);
    m_calibrateAllBar->setStopEnabled(true);
    showCalibrateAllStep(KOV::NLSFmt("Calibrate All: reading the radio"));
    m_link.clearFailure();
    Run::Ending ending = Run::Ending::Completed;
    if (!co_await RadioOperations(m_ctx, m_link).readRadio(readWriteWindow())) {
        ending = Run::Ending::RadioNotRead;
    } else {
        refreshAfterRead();
        // What this radio can take is known now that it has been read.
        *m_calibrateAll = Run(m_ctx.factoryMode, m_ctx.radio);
        // Why the run ends before its next step, if it does.
        auto ends = [this, &ending] {
            if (m_ctx.closing)
                return true;
            if (m_ctx.link.commFailure)
                ending = Run::Ending::LinkFailed;
            else if (m_stopCalibrateAll)
                ending = Run::Ending::Stopped;
            return ending != Run::Ending::Completed;
        };
        bool first = true;
        for (int i = 0; i < m_calibrateAll->steps().size(); ++i) {
            const Run::Step step = m_calibrateAll->steps().at(i);
            if (step.result == Run::Result::Skipped)
                continue;
            if (!first) {
                if (ends())
                    break;
                // The technician's moment to change the bench over for the next procedure.
                showCalibrateAllStep(KOV::NLSFmt("Calibrate All: next, step %0:s of %1:s, %2:s",
                                                 {QString::number(m_calibrateAll->runNumber(i)),
                                                  QString::number(m_calibrateAll->runCount()),
                                                  KOV::NLSFmt(step.caption)}));
                QTimer pause;
                pause.setSingleShot(true);
                connect(&pause, &QTimer::timeout, this, &MainWindow::calibrateAllPauseEnded);
                pause.start(m_calibrateAllPause);
                co_await qCoro(this, &MainWindow::calibrateAllPauseEnded);
            }
            first = false;
            if (ends())
                break;
            ProcedureForm* form = createProcedure(step.key);
            if (!form) {
                m_calibrateAll->setResult(i, Run::Result::NotRun);
                continue;
            }
            // The step and Stop in the procedure window too: the main window is blocked
            // behind it.
            auto* bar = new CalibrateAllBar(form);
            connect(bar, &CalibrateAllBar::stopRequested, this, &MainWindow::stopCalibrateAll);
            if (auto* box = qobject_cast<QBoxLayout*>(form->layout()))
                box->insertWidget(0, bar);
            m_formBar = bar;
            showCalibrateAllStep(m_calibrateAll->stepText(i));
            const ProcedureForm::Outcome outcome = co_await runProcedure(form);
            m_formBar = nullptr;
            using O = ProcedureForm::Outcome;
            m_calibrateAll->setResult(i, outcome == O::Accepted    ? Run::Result::Calibrated
                                         : outcome == O::Declined  ? Run::Result::Declined
                                         : outcome == O::Cancelled ? Run::Result::Cancelled
                                                                   : Run::Result::Failed);
        }
    }
    m_calibrateAll->markRestNotRun();
    m_calibrateAllBar->hide();
    if (!m_ctx.closing) {
        SetStatusBar(QString());
        m_ctx.messages.NLSMsgBox(
            m_calibrateAll->summary(ending),
            Msg::OKOnly |
                (m_calibrateAll->hasFailure(ending) ? Msg::Exclamation : Msg::Information),
            KOV::NLSFmt("Calibrate All"));
    }
    m_calibrateAll.reset();
    emit calibrateAllEnded();
}

void MainWindow::mnuAbout_Click()
{
    QDialog about(this);
    about.setObjectName(QStringLiteral("frmAbout"));
    about.setWindowTitle(KOV::NLSFmt("&About").remove(QLatin1Char('&')));
    auto* layout = new QVBoxLayout(&about);
    auto* title = new QLabel(KOV::NLSFmt(StringTable::LongTitle), &about);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setWordWrap(true);
    QFont f = title->font();
    f.setPointSizeF(f.pointSizeF() * 1.3);
    f.setBold(true);
    title->setFont(f);
    auto* version = new QLabel(AppGetVersion(true), &about);
    version->setObjectName(QStringLiteral("lblVersion"));
    auto* mode = new QLabel(
        m_ctx.factoryMode ? KOV::NLSFmt("Factory Mode") : KOV::NLSFmt("Customer Mode"), &about);
    mode->setObjectName(QStringLiteral("lblMode"));
    layout->addWidget(title);
    layout->addWidget(version);
    layout->addWidget(mode);
    // Where the record of every exchange with the radio is, for when a run must be looked
    // into: a link that opens the folder.
    const QString traces = QDir::toNativeSeparators(m_link.traceDirectory());
    if (!traces.isEmpty()) {
        auto* folder = new QLabel(&about);
        folder->setObjectName(QStringLiteral("lblTraceFolder"));
        folder->setWordWrap(true);
        folder->setTextFormat(Qt::RichText);
        folder->setTextInteractionFlags(Qt::TextBrowserInteraction);
        folder->setText(KOV::NLSFmt(
            "Serial traces: %0:s",
            {QStringLiteral("<a href=\"%1\">%2</a>")
                 .arg(QUrl::fromLocalFile(m_link.traceDirectory()).toString(QUrl::FullyEncoded),
                      traces.toHtmlEscaped())}));
        connect(folder, &QLabel::linkActivated, this, [](const QString& link) {
            // Only the folder itself, which is made when it is first needed.
            const QString dir = QUrl(link).toLocalFile();
            QDir().mkpath(dir);
            QDesktopServices::openUrl(QUrl::fromLocalFile(dir));
        });
        layout->addSpacing(6);
        layout->addWidget(folder);
    }
    auto* buttons = new QDialogButtonBox(&about);
    QPushButton* ok = buttons->addButton(KOV::NLSFmt("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOk"));
    QPushButton* helpVersion =
        buttons->addButton(KOV::NLSFmt("Help Version"), QDialogButtonBox::HelpRole);
    helpVersion->setObjectName(QStringLiteral("cmdHelpVersion"));
    connect(buttons, &QDialogButtonBox::accepted, &about, &QDialog::accept);
    connect(helpVersion, &QPushButton::clicked, this, [this] { showHelp(QString()); });
    layout->addWidget(buttons);
    about.exec();
}

QCoro::Task<bool> MainWindow::identifyRadio(bool quiet)
{
    if (quiet) {
        // The look at the port at start-up: in the background, with the commands enabled
        // and without a word when no radio answers; any command that needs the radio
        // stops it first (stopQuietLook).
        if (radioBusy())
            co_return false;
        m_quietLook = true;
        m_link.setQuiet(true);
        const bool ok = co_await ::identifyRadio(m_link);
        m_link.setQuiet(false);
        m_quietLook = false;
        showRadioOnPort(ok, false);
        emit quietLookEnded();
        co_return ok;
    }
    // The answer shows in the Specifications view; only a procedure window must close.
    if (!co_await freeRadio())
        co_return false;
    RadioHold hold(*this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SetStatusBar(KOV::NLSFmt("Setting up Calibration Test  - Please wait"));
    const bool ok = co_await ::identifyRadio(m_link);
    QApplication::restoreOverrideCursor();
    SetStatusBar(ok ? QString() : KOV::NLSFmt("Communication error."));
    showRadioOnPort(ok, true);
    co_return ok;
}

void MainWindow::showRadioOnPort(bool ok, bool asked)
{
    const RunError openError = m_link.lastOpenError();
    const QString problem =
        ok || openError.number == 0 ? QString() : portProblemText(openError, m_link.port().device);
    m_portLook = PortLook{ok, m_link.port().displayName, problem};
    if (m_spec)
        m_spec->showRadioOnPort(ok, m_portLook->port, problem);
    // Asked for with the Specifications view closed: the answer in a small window.
    if (!asked || m_work->currentWidget() == m_spec)
        return;
    if (!m_portWindow) {
        m_portWindow = new QDialog(this);
        m_portWindow->setObjectName(QStringLiteral("frmRadioOnPort"));
        m_portWindow->setWindowTitle(KOV::NLSFmt("Radio on the Port"));
        auto* layout = new QVBoxLayout(m_portWindow);
        layout->addWidget(new RadioOnPortBox(m_portWindow));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, m_portWindow);
        connect(buttons, &QDialogButtonBox::rejected, m_portWindow, &QDialog::close);
        layout->addWidget(buttons);
    }
    m_portWindow->findChild<RadioOnPortBox*>()->showRadio(ok, m_link.port().displayName, problem,
                                                          m_ctx.portRadio);
    m_portWindow->show();
    m_portWindow->raise();
}

QCoro::Task<> MainWindow::stopQuietLook()
{
    if (!m_quietLook)
        co_return;
    m_link.requestCancel();
    co_await qCoro(this, &MainWindow::quietLookEnded);
    m_link.clearFailure();
}

void MainWindow::setNavigatorEnabled(bool enabled)
{
    // What a window asks for; the navigator stays disabled while the radio is taken.
    m_navigatorWanted = enabled;
    m_navigator->setEnabled(enabled && !radioBusy());
}

void MainWindow::setNodeImage(const QString& nodeKey, int image)
{
    m_navigator->setNodeImage(nodeKey, image);
}

void MainWindow::showHelp(const QString& topic)
{
    const QString file = AppMakePath(
        {m_ctx.paths.helpDir(),
         AppGetHelpFileName(QLatin1String(uiLanguage(m_ctx.settings.uiLanguage()).name))});
    // A window of its own, not a child of this one: a procedure window, modal to this
    // window, must not block the help that explains it.
    if (!m_help)
        m_help = new HelpWindow(nullptr);
    if (!m_help->showTopic(file, topic))
        m_ctx.messages.NLSMsgBox(
            KOV::NLSFmt(
                "Unable to display help. There is no help associated with this application."),
            Msg::OKOnly | Msg::Information);
}

void MainWindow::printForm(QWidget* form)
{
    PrintDialog dialog(m_ctx, form ? form : this);
    withHelp(dialog);
    dialog.exec();
}

template <typename Dialog> void MainWindow::withHelp(Dialog& dialog)
{
    // Modal to its window only, so that the help it opens can be read beside it.
    dialog.setWindowModality(Qt::WindowModal);
    connect(&dialog, &Dialog::helpRequested, this, &MainWindow::showHelp);
}

QWidget* MainWindow::placementAnchor()
{
    return m_work;
}

QCoro::Task<bool> MainWindow::readRadio()
{
    // Asked for by a window that must know the radio (the console, when no radio is loaded):
    // changed data is offered for saving first, and Cancel there cancels the window.
    if (!confirmDiscardChanges()) {
        m_link.requestCancel();
        co_return false;
    }
    RadioHold hold(*this);
    const bool loaded = co_await RadioOperations(m_ctx, m_link).readRadio(readWriteWindow());
    if (loaded) {
        m_navigator->UpdateTreeView(m_ctx.factoryMode, m_ctx.development);
        m_navigator->RemoveTreeViewTicks();
        if (m_spec)
            m_spec->FillInTheData();
    }
    SetStatusBar(KOV::NLSFmt(m_ctx.source.currentStatus));
    co_return loaded;
}

void MainWindow::LaunchApplication(int appType)
{
    QString location = Launcher::AppGetAppLocation(m_ctx.settings, appType);
    if (!QFileInfo(location).isFile()) {
        const QString name = QFileInfo(location).fileName();
        if (m_ctx.messages.NLSMsgBox(
                KOV::NLSFmt("Cannot find %0:s would you like to locate the file?", {name}),
                Msg::YesNo | Msg::Question) != Msg::Yes)
            return;
        location = QFileDialog::getOpenFileName(
            this, KOV::NLSFmt("Find %0:s...", {name}), QString(),
            name + QStringLiteral(" (") + name + QStringLiteral(");;") + KOV::NLSFmt("All Files") +
                QStringLiteral(" (*)"));
        if (location.isEmpty() || !QFileInfo(location).isFile())
            return;
        Launcher::rememberLocation(m_ctx.settings, appType, location);
    }
    QProcess::startDetached(location, {});
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_closeApproved) {
        if (!isMinimized()) {
            const QRect g = geometry();
            m_ctx.settings.saveMainWindowTwips(QRect(pixelsToTwips(g.x()), pixelsToTwips(g.y()),
                                                     pixelsToTwips(g.width()),
                                                     pixelsToTwips(g.height())));
            // What the next start restores: the frame's place, so the window does not creep
            // down by its title bar on every run.
            m_ctx.settings.saveMainWindowGeometry(saveGeometry());
        }
        if (m_help)
            m_help->close();
        event->accept();
        return;
    }
    event->ignore();
    if (m_exiting)
        return;
    // A radio being read or programmed must not be left half written.
    if (m_readWriteWindow)
        return;
    const bool inProgress = (m_openForm && !m_openForm->isFinished()) || m_calibrateAll;
    // Only what would be lost is asked about: changed calibration is offered for saving; a
    // procedure in progress (its adjustments not stored yet) is confirmed.  Saved data and
    // nothing in progress: the program simply closes.
    if (m_ctx.isDataModified()) {
        if (!confirmDiscardChanges())
            return;
    } else if (inProgress &&
               m_ctx.messages.NLSMsgBox(
                   KOV::NLSFmt("This will close the application. Any unsaved changes will be "
                               "lost. Are you sure you wish to exit?"),
                   Msg::OKCancel | Msg::Information, KOV::NLSFmt("Exit Application")) != Msg::OK) {
        return;
    }
    if (m_readWriteWindow)
        return;
    m_ctx.closing = true;
    if ((m_openForm && !m_openForm->isFinished()) || m_quietLook || m_calibrateAll) {
        // The radio goes back to receive (a transmitter is never left on), and nothing is
        // left waiting for it, before the program ends.
        exitSequence();
        return;
    }
    m_closeApproved = true;
    event->accept();
    closeEvent(event);
}

QCoro::Task<> MainWindow::terminate(int signal)
{
    if (std::exchange(m_terminating, true))
        co_return;
    m_ctx.closing = true;
    // A wait for the radio in progress ends now; the window in test then takes its way out
    // (its Cancel puts the radio back to receive), briefly waited for.
    if (m_link.isWaiting())
        m_link.requestCancel();
    if (QPointer<ProcedureForm> form = m_openForm; form && !form->isFinished()) {
        form->pressCancel();
        if (form && !form->isFinished())
            co_await qCoro(form.data(), &ProcedureForm::ended, std::chrono::seconds(15));
    }
    if (m_link.mayBeTransmitting()) {
        // Whatever left it keyed, one more try at receive on the port.
        m_link.setQuiet(true);
        if (!m_link.isOpen())
            m_link.InitComms();
        m_link.clearCancel();
        co_await m_link.stopTransmitting();
    }
    m_link.CloseComms();
    m_closeApproved = true;
    emit terminated(128 + signal);
}

QCoro::Task<> MainWindow::exitSequence()
{
    m_exiting = true;
    if (QPointer<ProcedureForm> form = m_openForm; form && !form->isFinished()) {
        co_await form->pressCancel();
        if (form && !form->isFinished())
            co_await qCoro(form.data(), &ProcedureForm::ended);
    }
    co_await stopQuietLook();
    if (m_calibrateAll) {
        // In a pause, or between a window and the next: it sees the program closing.
        QTimer::singleShot(0, this, &MainWindow::calibrateAllPauseEnded);
        co_await qCoro(this, &MainWindow::calibrateAllEnded);
    }
    m_exiting = false;
    m_closeApproved = true;
    close();
}

void MainWindow::rebuildRecentFiles()
{
    const QStringList files = m_ctx.settings.recentFiles();
    for (int i = 0; i < m_recentFiles.size(); ++i) {
        QAction* a = m_recentFiles[i];
        const bool shown = i < files.size();
        a->setVisible(shown);
        if (!shown)
            continue;
        // "&1 bench.ocs": the number is the key that opens it; the whole path on hover.
        QString name = QFileInfo(files[i]).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        a->setData(files[i]);
        a->setToolTip(files[i]);
        a->setStatusTip(files[i]);
    }
    m_recentSeparator->setVisible(!files.isEmpty());
    m_file->setToolTipsVisible(true);
}

void MainWindow::rememberFile(const QString& path)
{
    if (path.isEmpty())
        return;
    m_ctx.settings.addRecentFile(path);
    rebuildRecentFiles();
}

bool MainWindow::openWebAddress(const QString& address)
{
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // An address from settings that is not a web page (a file, a program, a script) is
        // never handed to the desktop to "open".
        m_ctx.messages.NLSMsgBox(KOV::NLSFmt("%0:s is not a web address (http or https) and "
                                             "is not opened. Correct it in Preferences.",
                                             {address}),
                                 Msg::OKOnly | Msg::Exclamation);
        return false;
    }
    return QDesktopServices::openUrl(url);
}

void MainWindow::updateRadioCommands()
{
    const bool free = !radioBusy();
    for (QAction* a : m_commands)
        a->setEnabled(m_commandsEnabled && free);
    m_navigator->setEnabled(m_navigatorWanted && free);
    if (m_spec)
        m_spec->setRadioCommandsEnabled(free);
}

QCoro::Task<bool> MainWindow::freeRadio()
{
    // Calibrate All, a read or program run and a look at the radio are never cut short by
    // another command; only a procedure window is closed (as its OK) to make way.
    if (m_calibrateAll || m_readWriteWindow || (radioBusy() && !m_openForm))
        co_return false;
    co_await stopQuietLook();
    if (m_openForm && !m_openForm->isFinished() && !co_await CloseProcedureWindow())
        co_return false;
    // Closed: it lets the radio go once nothing of it runs any more.
    while (m_openForm)
        co_await qCoro(this, &MainWindow::radioReleased);
    co_return !radioBusy() && !m_calibrateAll;
}

QCoro::Task<ProcedureForm::Outcome> MainWindow::runProcedure(ProcedureForm* form)
{
    RadioHold hold(*this);
    co_await stopQuietLook();
    m_openForm = form;
    form->start();
    co_await qCoro(form, &ProcedureForm::ended);
    const ProcedureForm::Outcome outcome = form->outcome();
    m_openForm = nullptr;
    form->deleteLater();
    co_return outcome;
}

void MainWindow::afterDataLoaded()
{
    // Ticks belong to the calibration that was on show: other data starts without them.
    m_navigator->UpdateTreeView(m_ctx.factoryMode, m_ctx.development);
    m_navigator->RemoveTreeViewTicks();
    if (m_spec)
        m_spec->FillInTheData();
}

void MainWindow::loadDefaultData()
{
    SetStatusBar(KOV::NLSFmt("Opening File"));
    m_ctx.loadDefaultData();
    afterDataLoaded();
    SetStatusBar(KOV::NLSFmt("File Opened"));
}

QCoro::Task<> MainWindow::openRecentFile(QString path)
{
    if (path.isEmpty() || !co_await freeRadio() || !co_await CloseProcedureWindow())
        co_return;
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo(path).isFile()) {
        m_ctx.settings.removeRecentFile(path);
        rebuildRecentFiles();
        m_ctx.messages.NLSMsgBox(
            KOV::NLSFmt("The file %0:s is no longer there. It has been taken off the list of "
                        "recent files.",
                        {QDir::toNativeSeparators(path)}),
            Msg::OKOnly | Msg::Exclamation);
        co_return;
    }
    if (!confirmDiscardChanges())
        co_return;
    SetStatusBar(KOV::NLSFmt("Opening ") + name + QStringLiteral("..."));
    const QString previousFile = m_ctx.source.currentFile;
    m_ctx.source.currentFile = path;
    if (!loadCalibrationFile(m_ctx, path)) {
        // The data loaded before stays, and so does its name; the load has said why.
        m_ctx.source.currentFile = previousFile;
        SetStatusBar(QString());
        co_return;
    }
    const FileComments comments = ReadCommentsFromFile(path);
    WriteCommentsToFile(m_ctx.source, comments.comment, comments.radioInfo);
    m_ctx.markDataSaved();
    afterDataLoaded();
    rememberFile(path);
    SetStatusBar(KOV::NLSFmt("Current File ") + name);
}

bool MainWindow::mnuSaveAs_Click()
{
    ReadSaveDialog dialog(m_ctx, ReadSaveDialog::Save, this);
    withHelp(dialog);
    connect(&dialog, &ReadSaveDialog::statusText, this,
            [this](const QString& t) { SetStatusBar(t); });
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_ctx.markDataSaved();
    rememberFile(m_ctx.source.currentFile);
    return true;
}

void MainWindow::showCalibrateAllStep(const QString& text)
{
    m_calibrateAllBar->setText(text);
    m_calibrateAllBar->show();
    if (m_formBar)
        m_formBar->setText(text);
}

void MainWindow::stopCalibrateAll()
{
    if (!m_calibrateAll || m_stopCalibrateAll)
        return;
    m_stopCalibrateAll = true;
    for (CalibrateAllBar* bar : {m_calibrateAllBar, m_formBar.data()}) {
        if (!bar)
            continue;
        bar->setStopEnabled(false);
        if (m_openForm)
            bar->setText(KOV::NLSFmt("Calibrate All stops when this procedure window closes."));
    }
    // A pause ends at once (from the event loop, not inside the button's click).
    QTimer::singleShot(0, this, &MainWindow::calibrateAllPauseEnded);
}
