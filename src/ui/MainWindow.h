#pragma once
// The frame window (frmMDI): menus, toolbar and status bar, the procedure navigator on the
// left and the working area with the Specifications view; Customer and Factory Mode,
// Calibrate All and the exit guard.  Procedure windows open over the working area.

#include "link/RadioRun.h"
#include "procedures/framework/ProcedureHost.h"

#include <QMainWindow>
#include <QPointer>

struct AppContext;
class Navigator;
class ProcedureForm;
class SerialLink;
class SpecificationView;
class QAction;
class QDialog;
class QLabel;
class QStackedWidget;

class MainWindow : public QMainWindow, public ProcedureHost {
    Q_OBJECT
public:
    MainWindow(AppContext& ctx, SerialLink& link, QWidget* parent = nullptr);

    // Loads the reference tables and Default.ocs, builds the navigator and opens the
    // Specifications view: run once the window is on screen.
    void startUp();
    Navigator* navigator() const { return m_navigator; }
    SpecificationView* specificationView() const { return m_spec; }

    // Status bar: the text, the loaded radio's model and database version, and the
    // Min Value and Max Value panels when min and max are given.
    void SetStatusBar(const QString& text, const QString& min = QString(),
                      const QString& max = QString());
    void DisableCommands();
    void EnableCommands();
    // Closes the open procedure window as its OK would (the Specifications view as its
    // Cancel); false when a window refused to close.
    bool CloseProcedureWindow();

    // Menu and toolbar commands.
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuReadRadio_Click();
    void mnuProgramRadio_Click();
    void mnuMode_Click();
    void mnuAbout_Click();
    void mnuPreferences_Click();
    // Starts another program of the suite, asking where it is when it cannot be found.
    void LaunchApplication(int appType);
    // Builds every caption again in the language now installed.
    void retranslateUi();
    void calibrateAll();
    // Reads the identity of the radio on the port in test mode and shows it in the
    // Specifications view; quiet shows no message when no radio answers.  True on success.
    bool identifyRadio(bool quiet = false);
    // Opens the navigator's window for key (as a click, Enter or Space does).
    void openProcedure(const QString& key);
    // The window to use for a procedure key; nullptr for procedures not built yet.
    ProcedureForm* createProcedure(const QString& key);

    // ProcedureHost
    void setStatusText(const QString& text) override { SetStatusBar(text); }
    void setNavigatorEnabled(bool enabled) override;
    void setNodeImage(const QString& nodeKey, int image) override;
    void showHelp(const QString& topic) override;
    void printForm(QWidget* form) override;
    QWidget* placementAnchor() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void createSpecificationView();
    void applyCaption();
    void showSpecification();
    void readRadioFromSpecification();
    bool runReadWriteWindow(int operation);
    // The read/program window as the radio operations run it.
    std::function<bool(RadioRun::Operation)> readWriteWindow();
    void refreshAfterRead();

    AppContext& m_ctx;
    SerialLink& m_link;
    Navigator* m_navigator = nullptr;
    QStackedWidget* m_work = nullptr;
    class QDockWidget* m_dock = nullptr;
    QLabel* m_welcome = nullptr;
    class QToolBar* m_toolbar = nullptr;
    SpecificationView* m_spec = nullptr;
    QPointer<ProcedureForm> m_openForm;
    QPointer<QDialog> m_readWriteWindow;
    class HelpWindow* m_help = nullptr;
    QAction* m_modeAction = nullptr;
    QList<QAction*> m_commands;
    QLabel* m_status = nullptr;
    QLabel* m_model = nullptr;
    QLabel* m_dbVersion = nullptr;
    QLabel* m_min = nullptr;
    QLabel* m_max = nullptr;
    QLabel* m_portPanel = nullptr;
};
