#pragma once
// Preferences (frmPreferences): the serial port, tried on the spot so that a missing or
// busy port is reported before any radio work, and used from OK on; the three web
// addresses; the interface language.

#include <QDialog>
#include <functional>

struct AppContext;
class SerialLink;
class QComboBox;
class QLineEdit;
class QRadioButton;

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    PreferencesDialog(AppContext& ctx, SerialLink& link, QWidget* parent = nullptr);

    // Selects and tries a numbered port (1..4) or a device path; the program's link keeps
    // its port until OK.
    void optCommPort_Click(int number);
    void chooseDevice(const QString& device);
    void cmdOk_Click();
    // A new language loads the default data: asked before it changes; false to change
    // nothing (the technician kept the changed data).  Without one, nothing is asked.
    void setDiscardCheck(std::function<bool()> check) { m_discardCheck = std::move(check); }
    // Asks, lets the user pick a language and asks about changed data; true when the
    // language changed.  Cancel at any of these changes nothing.
    bool cmdSelectLanguage_Click();

signals:
    void languageChanged();
    void helpRequested(const QString& topic);

private:
    bool tryPort();
    AppContext& m_ctx;
    SerialLink& m_link;
    std::function<bool()> m_discardCheck;
    bool m_portChosen = false;
    int m_portNumber = 1;
    QString m_device;
    QList<QRadioButton*> m_ports;
    QRadioButton* m_deviceOption = nullptr;
    QComboBox* m_devices = nullptr;
    QLineEdit* m_home = nullptr;
    QLineEdit* m_support = nullptr;
    QLineEdit* m_upgrade = nullptr;
};
