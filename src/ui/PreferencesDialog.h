#pragma once
// Preferences (frmPreferences): the serial port, tried on the spot so that a missing or
// busy port is reported before any radio work; the three web addresses; the interface
// language.

#include <QDialog>

struct AppContext;
class SerialLink;
class QComboBox;
class QLineEdit;
class QRadioButton;

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    PreferencesDialog(AppContext& ctx, SerialLink& link, QWidget* parent = nullptr);

    // Selects and tries a numbered port (1..4) or a device path.
    void optCommPort_Click(int number);
    void chooseDevice(const QString& device);
    void cmdOk_Click();
    // Asks, then lets the user pick a language; true when the language changed.
    bool cmdSelectLanguage_Click();

signals:
    void languageChanged();
    void helpRequested(const QString& topic);

private:
    bool tryPort();
    AppContext& m_ctx;
    SerialLink& m_link;
    int m_portNumber = 1;
    QString m_device;
    QList<QRadioButton*> m_ports;
    QRadioButton* m_deviceOption = nullptr;
    QComboBox* m_devices = nullptr;
    QLineEdit* m_home = nullptr;
    QLineEdit* m_support = nullptr;
    QLineEdit* m_upgrade = nullptr;
};
