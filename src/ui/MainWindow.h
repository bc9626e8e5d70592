#pragma once
// The frame window (frmMDI): menus, status bar and the radio identity panel.  Once it
// is shown it loads the working data and reads the identity of the radio on the port.

#include <QMainWindow>

struct AppContext;
class SerialLink;
class QLabel;
class QPushButton;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(AppContext& context, SerialLink& link, QWidget* parent = nullptr);

    // Loads the working data, then reads the radio: run once the window is shown.
    void startUp();
    // Reads the radio's identity in test mode and shows it; true on success.
    bool identifyRadio();
    void SetStatusBar(const QString& text);
    // The Read Radio and Program Radio commands.
    void mnuReadRadio_Click();
    void mnuProgramRadio_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildIdentityPanel();
    void showIdentity(bool known);
    void setCommandsEnabled(bool enabled);
    bool runWindow(int operation);

    AppContext& m_ctx;
    SerialLink& m_link;
    QLabel* m_status = nullptr;
    QLabel* m_portPanel = nullptr;
    QPushButton* m_identify = nullptr;
    QLabel* m_outcome = nullptr;
    QList<QLabel*> m_values;
};
