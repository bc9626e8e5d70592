#pragma once
// The frame window (frmMDI): menus, toolbar and status bar, the procedure navigator on the
// left and the working area with the Specifications view; Customer and Factory Mode,
// Calibrate All and the exit guard.  Procedure windows open over the working area, modal
// to this window only, so the help window stays usable beside them.
//
// Every command that talks to the radio is a coroutine: its handler starts it and returns,
// and the window keeps one conversation with the radio at a time: radioBusy() is the one
// place that says whether the radio is taken (a procedure window, Calibrate All from its
// read to its summary, a read or program run, a look at the radio asked for).  While it
// is, the navigator, the Specifications view's Read Radio and Identify and the commands
// are disabled, and a request that arrives anyway is refused.

#include "radio/RadioOperations.h"
#include "ui/procedures/framework/ProcedureForm.h"
#include "ui/procedures/framework/ProcedureHost.h"

#include <QCoro/QCoroTask>
#include <QMainWindow>
#include <QPointer>
#include <chrono>
#include <memory>
#include <optional>

struct AppContext;
class CalibrateAllBar;
class CalibrateAllRun;
class HelpWindow;
class Navigator;
class ProcedureForm;
class SerialLink;
class SpecificationView;
class QAction;
class QDialog;
class QDockWidget;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolBar;

class MainWindow : public QMainWindow, public ProcedureHost {
    Q_OBJECT
public:
    MainWindow(AppContext& ctx, SerialLink& link, QWidget* parent = nullptr);
    ~MainWindow() override;
    // The smallest size at which the views stay readable.
    static constexpr int MinimumWidth = 640;
    // Room left for the window manager's title bar and borders when the window is first sized.
    static constexpr int FrameAllowance = 32;
    static constexpr int MinimumHeight = 480;

    // Loads the reference tables and Default.ocs (or, when file is given, that calibration
    // file as File > Open would), builds the navigator and opens the Specifications view:
    // run once the window is on screen.
    QCoro::Task<> startUp(QString file = QString());
    Navigator* navigator() const { return m_navigator; }
    // Built when first needed: it is not on show when the window first comes up.
    SpecificationView* specificationView();
    // Closes the window without asking, once what is in progress with the radio has ended:
    // an open procedure cancelled (the radio back to receive), the look at the port stopped.
    QCoro::Task<> exitSequence();
    // Ends the program at once, without a question, as a terminating signal asks: what is in
    // progress with the radio stops, a radio that may be transmitting is put back to
    // receive; then terminated() asks for the end with exit status 128 + signal.
    QCoro::Task<> terminate(int signal);
    // The procedure window that is open, if any.
    ProcedureForm* openForm() const;

    // Status bar: the text, the loaded radio's model and database version, and the
    // Min Value and Max Value panels when min and max are given.
    void SetStatusBar(const QString& text, const QString& min = QString(),
                      const QString& max = QString());
    void DisableCommands();
    void EnableCommands();
    // Closes the open procedure window as its OK would (the Specifications view as its
    // Cancel); false when a window refused to close.
    QCoro::Task<bool> CloseProcedureWindow();

    // Menu and toolbar commands; each returns when it has been carried out.
    QCoro::Task<> mnuNew_Click();
    QCoro::Task<> mnuOpen_Click();
    // Saves to the file the data came from or was last saved to (with its comment), or,
    // when there is none, through the save dialog as Save As; true when a file was written.
    bool mnuSave_Click();
    // Saves through the save dialog, under a name the technician chooses.
    bool mnuSaveAs_Click();
    // Opens one of the files of the File menu's recent list, asking about unsaved changes as
    // Open does; a file that has gone is taken off the list with a message.
    QCoro::Task<> openRecentFile(QString path);
    // Opens a web address of the Internet menu with the desktop's browser; only http and
    // https addresses are opened, anything else is refused with a message naming it.
    bool openWebAddress(const QString& address);
    QCoro::Task<> mnuReadRadio_Click();
    QCoro::Task<> mnuProgramRadio_Click();
    QCoro::Task<> mnuMode_Click();
    void mnuAbout_Click();
    void mnuPreferences_Click();
    // Reads the radio and takes it through every procedure it can take, one window after
    // another with a pause between them, then says what was done.
    QCoro::Task<> calibrateAll();
    // Ends Calibrate All once the procedure window in progress has closed, or at once in
    // a pause between two.
    void stopCalibrateAll();
    bool isCalibratingAll() const { return m_calibrateAll != nullptr; }
    // Whether the radio is taken (see above).
    bool radioBusy() const { return m_radioHolds > 0; }
    // Starts another program of the suite, asking where it is when it cannot be found.
    void LaunchApplication(int appType);
    // Sets every caption again in the language now installed, in place.
    void retranslateUi();
    // Reads the identity of the radio on the port in test mode and shows it in the
    // Specifications view; quiet shows no message when no radio answers.  True on success.
    QCoro::Task<bool> identifyRadio(bool quiet = false);
    // Opens the navigator's window for key (as a click, Enter or Space does); returns when
    // that window has closed.
    QCoro::Task<> openProcedure(QString key);
    // The window to use for a procedure key; nullptr for procedures not built yet.
    ProcedureForm* createProcedure(const QString& key);
    // Asks Save / Discard / Cancel when the working data has changed; true to go on.
    bool confirmDiscardChanges();
    // What a new language starts from: the default data (the technician has been asked).
    void loadDefaultData();
    // The simulated radio's Test Bench window: Tools > Test Bench shows it again after it
    // has been closed.  Without one (a real radio) the menu has no such entry.
    void setTestBench(QWidget* bench);
    // The technician's pause between two procedures of Calibrate All (3 s).
    void setCalibrateAllPause(std::chrono::milliseconds pause);

    // ProcedureHost
    void setStatusText(const QString& text) override { SetStatusBar(text); }
    void setStatusLimits(const QString& min, const QString& max) override;
    void setNavigatorEnabled(bool enabled) override;
    void setNodeImage(const QString& nodeKey, int image) override;
    void showHelp(const QString& topic) override;
    void printForm(QWidget* form) override;
    QWidget* placementAnchor() override;
    QCoro::Task<bool> readRadio() override;

signals:
    // The start-up look at the port has ended (or been stopped).
    void quietLookEnded();
    // Nothing holds the radio any more.
    void radioReleased();
    // A pause of Calibrate All has ended (its time is up, Stop, or the program closes).
    void calibrateAllPauseEnded();
    void calibrateAllEnded();
    // Start-up has enabled the commands.
    void commandsReady();
    // A terminating signal has been dealt with: the program ends with this exit status.
    void terminated(int exitStatus);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class RadioHold;
    // The radio's holds come and go: every control that talks to the radio follows.
    void updateRadioCommands();
    void rebuildRecentFiles();
    void rememberFile(const QString& path);
    // Shows the data just loaded from a file or the default data: no ticks, the view filled.
    void afterDataLoaded();
    void showCalibrateAllStep(const QString& text);
    // Opens the working database, offering to start again from the shipped one when it
    // cannot be read; false when the program cannot go on.
    bool openWorkingDatabase();
    // Opens the calibration file given on the command line over the default calibration;
    // one that cannot be opened says why, and the default calibration stays.
    void openFileAtStart(const QString& path);
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void createSpecificationView();
    // Pages not shown take no room: the empty page never scrolls for the view behind it.
    void fitStackToCurrentPage();
    void applyCaption();
    void showSpecification();
    QCoro::Task<> readRadioFromSpecification();
    QCoro::Task<bool> runReadWriteWindow(RadioRun::Operation operation);
    // Closes a procedure window in progress (as its OK) and waits until it has let the radio
    // go; false when the radio stays taken (a window that stayed open, Calibrate All, a run).
    QCoro::Task<bool> freeRadio();
    // Runs a procedure window, holding the radio, until it has closed; how it ended.
    QCoro::Task<ProcedureForm::Outcome> runProcedure(ProcedureForm* form);
    // Ends the start-up look at the port at once, before a command that needs the radio.
    QCoro::Task<> stopQuietLook();
    // Shows what the last look at the port found; asked: the technician asked for it.
    void showRadioOnPort(bool ok, bool asked);
    RadioOperations::RunWindow readWriteWindow();
    void refreshAfterRead();
    void refreshPortPanel();
    // A dialog's Help button and F1 open its topic, and the help window stays usable.
    template <typename Dialog> void withHelp(Dialog& dialog);
    // Remembers the translation key of a caption so that it follows a language change.
    template <typename T> T* caption(T* object, const char* key);
    void setCaption(QObject* object, const char* key);

    AppContext& m_ctx;
    SerialLink& m_link;
    Navigator* m_navigator = nullptr;
    QStackedWidget* m_work = nullptr;
    QDockWidget* m_dock = nullptr;
    QLabel* m_welcome = nullptr;
    QToolBar* m_toolbar = nullptr;
    QPointer<SpecificationView> m_spec;
    QPointer<ProcedureForm> m_openForm;
    QPointer<QDialog> m_readWriteWindow;
    QPointer<HelpWindow> m_help;
    QPointer<QDialog> m_portWindow;
    // The last look at the port, shown again by a Specifications view built after it.
    struct PortLook {
        bool ok = false;
        QString port;
        QString problem;
    };
    std::optional<PortLook> m_portLook;
    bool m_quietLook = false;
    QAction* m_modeAction = nullptr;
    QMenu* m_tools = nullptr;
    QPointer<QWidget> m_testBench;
    QAction* m_testBenchAction = nullptr;
    QList<QAction*> m_commands;
    bool m_commandsEnabled = true;
    int m_radioHolds = 0;
    bool m_navigatorWanted = true;
    QMenu* m_file = nullptr;
    QAction* m_recentSeparator = nullptr;
    QList<QAction*> m_recentFiles;
    CalibrateAllBar* m_calibrateAllBar = nullptr;
    QPointer<CalibrateAllBar> m_formBar;
    std::unique_ptr<CalibrateAllRun> m_calibrateAll;
    bool m_stopCalibrateAll = false;
    QList<QPair<QObject*, const char*>> m_captions;
    QLabel* m_status = nullptr;
    QLabel* m_model = nullptr;
    QLabel* m_dbVersion = nullptr;
    QLabel* m_min = nullptr;
    QLabel* m_max = nullptr;
    QLabel* m_portPanel = nullptr;
    std::chrono::milliseconds m_calibrateAllPause{3000};
    bool m_exiting = false;
    bool m_terminating = false;
    bool m_closeApproved = false;
};
