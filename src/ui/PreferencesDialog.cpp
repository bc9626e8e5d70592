/*
 * Builds the Preferences dialog and carries out its three jobs: choosing the serial port, editing
 * the three web addresses, and switching the interface language. The numbered port buttons and the
 * device combo feed optCommPort_Click and chooseDevice. These record the choice in m_portNumber or
 * m_device and probe it at once through tryPort on a throwaway SerialLink. The shared link only
 * takes the port in cmdOk_Click, and only if some choice was made while the dialog was open. OK
 * also writes the port and any non-blank addresses to the shared user settings, while
 * cmdSelectLanguage_Click applies a language change at once, whatever OK or Cancel does
 * afterwards.
 */
#include "PreferencesDialog.h"

#include "app/AppServices.h"
#include "app/Nls.h"
#include "data/RadioIdentity.h"
#include "link/SerialLink.h"
#include "radio/AppContext.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPortInfo>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// Language names as their speakers write them.
QString nativeName(const UiLanguage& l)
{
    // Keyed on UiLanguage::index; every index other than 2, 3 and 4 falls back to the English
    // name.
    switch (l.index) {
    case 2:
        return QStringLiteral("Français");
    case 3:
        return QStringLiteral("Español");
    case 4:
        return QStringLiteral("简体中文");
    default:
        return QStringLiteral("English");
    }
}
} // namespace

PreferencesDialog::PreferencesDialog(AppContext& ctx, SerialLink& link, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_link(link)
{
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(KOV::NLSFmt("P&references").remove(QLatin1Char('&')));
    auto* layout = new QVBoxLayout(this);

    auto* ports = new QGroupBox(KOV::NLSFmt("Communication Port"), this);
    ports->setObjectName(QStringLiteral("fraComPorts"));
    auto* grid = new QGridLayout(ports);
    // The saved port and device seed the dialog. A non-empty device wins over the number, so the
    // Device button starts checked and no numbered one is. With no device, the numbered button
    // matching the stored number is checked, and none is when that number lies outside 1..4.
    m_portNumber = m_ctx.settings.commPortNumber();
    m_device = m_ctx.settings.commPortDevice();
    for (int i = 1; i <= 4; ++i) {
        auto* option = new QRadioButton(KOV::NLSFmt("Com. %0:s", {QString::number(i)}), ports);
        option->setObjectName(QStringLiteral("optCommPort%1").arg(i));
        // The tooltip shows the device path that the numbered port maps to, so the technician can
        // see which system device "Com. n" means.
        option->setToolTip(PortChoice::fromNumber(i).device);
        option->setChecked(m_device.isEmpty() && m_portNumber == i);
        connect(option, &QRadioButton::clicked, this, [this, i] { optCommPort_Click(i); });
        grid->addWidget(option, 0, i - 1);
        m_ports << option;
    }
    m_deviceOption = new QRadioButton(KOV::NLSFmt("Device"), ports);
    m_deviceOption->setObjectName(QStringLiteral("optCommDevice"));
    m_devices = new QComboBox(ports);
    m_devices->setObjectName(QStringLiteral("cboCommDevice"));
    // Editable so that a path the system does not list can be typed in; the text is taken when the
    // Device button is clicked or an entry is chosen.
    m_devices->setEditable(true);
    // The serial devices this PC has now (USB leads show as /dev/ttyUSB0 and the like).
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        m_devices->addItem(info.systemLocation());
    if (!m_device.isEmpty()) {
        m_deviceOption->setChecked(true);
        m_devices->setCurrentText(m_device);
    }
    connect(m_deviceOption, &QRadioButton::clicked, this,
            [this] { chooseDevice(m_devices->currentText()); });
    // Choosing an entry also checks the Device button, so picking from the list alone selects a
    // device and probes it.
    connect(m_devices, &QComboBox::activated, this, [this] {
        m_deviceOption->setChecked(true);
        chooseDevice(m_devices->currentText());
    });
    grid->addWidget(m_deviceOption, 1, 0);
    grid->addWidget(m_devices, 1, 1, 1, 3);
    layout->addWidget(ports);

    auto* www = new QGroupBox(KOV::NLSFmt("WWW Addresses"), this);
    www->setObjectName(QStringLiteral("fraWWW"));
    auto* form = new QFormLayout(www);
    // Each field starts from the shared user setting, falling back to the StringTable default, and
    // is added as a labelled row; the edit is returned so that cmdOk_Click can read it back.
    auto address = [&](const char* caption, const char* name, const char* setting,
                       const char* fallback) {
        auto* edit = new QLineEdit(
            m_ctx.settings.AppGetSharedUserSetting(QLatin1String(setting), QLatin1String(fallback))
                .toString(),
            www);
        edit->setObjectName(QLatin1String(name));
        edit->setMinimumWidth(360);
        form->addRow(KOV::NLSFmt(caption), edit);
        return edit;
    };
    m_home = address(QT_TRANSLATE_NOOP("KOV", "Mervan World Address"), "txtHomePage", "WWWHomePage",
                     StringTable::WWWHomePage);
    m_support = address(QT_TRANSLATE_NOOP("KOV", "Mervan Support Address"), "txtSupport",
                        "WWWSupport", StringTable::WWWSupport);
    m_upgrade = address(QT_TRANSLATE_NOOP("KOV", "Mervan Application Upgrade Address"),
                        "txtApplicationUpgrade", "WWWApplicationUpgrade",
                        StringTable::WWWApplicationUpgrade);
    layout->addWidget(www);

    auto* language = new QGroupBox(KOV::NLSFmt("Language"), this);
    language->setObjectName(QStringLiteral("fraLanguage"));
    auto* ll = new QVBoxLayout(language);
    auto* select = new QPushButton(KOV::NLSFmt("Select Application Language"), language);
    select->setObjectName(QStringLiteral("cmdSelectLanguage"));
    connect(select, &QPushButton::clicked, this, &PreferencesDialog::cmdSelectLanguage_Click);
    ll->addWidget(select, 0, Qt::AlignLeft);
    layout->addWidget(language);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(KOV::NLSFmt("&OK"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("cmdOk"));
    buttons->addButton(KOV::NLSFmt("&Cancel"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cmdCancel"));
    QPushButton* help = buttons->addButton(KOV::NLSFmt("&Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("cmdHelp"));
    connect(help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("Preferences")); });
    // The platform's help key raises the same help topic as the Help button.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [this] { emit helpRequested(QStringLiteral("Preferences")); });
    connect(buttons, &QDialogButtonBox::accepted, this, &PreferencesDialog::cmdOk_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool PreferencesDialog::tryPort()
{
    // Opened and closed at once on a link of its own: a missing or busy port is reported
    // now, not mid-calibration, and the program's port is left alone until OK.
    m_portChosen = true;
    // The state and identity are local, so whatever the probe learns is dropped with it and the
    // program's own link is untouched. m_portChosen is set before the attempt, so even a failed
    // probe counts as a choice and OK will still move the link to that port.
    LinkState state;
    RadioIdentity identity;
    SerialLink probe(m_ctx.notices, state, identity);
    probe.setPort(PortChoice::from(m_portNumber, m_device));
    const bool ok = probe.InitComms();
    probe.CloseComms();
    return ok;
}

void PreferencesDialog::optCommPort_Click(int number)
{
    // Clearing m_device makes the numbered port the one that OK saves. A number outside
    // 1..m_ports.size() is still recorded but checks no button.
    m_portNumber = number;
    m_device.clear();
    if (number >= 1 && number <= int(m_ports.size()))
        m_ports[number - 1]->setChecked(true);
    tryPort();
}

void PreferencesDialog::chooseDevice(const QString& device)
{
    // Only the trimmed text is kept. Blank text leaves m_device empty and skips both the check and
    // the probe, so OK would then save the numbered port with no device.
    m_device = device.trimmed();
    if (m_device.isEmpty())
        return;
    m_deviceOption->setChecked(true);
    tryPort();
}

void PreferencesDialog::cmdOk_Click()
{
    // Both values are saved whether or not a port was chosen, so OK with nothing changed rewrites
    // the values loaded in the constructor.
    m_ctx.settings.AppSaveSharedUserSetting(QStringLiteral("CommPortNumber"), m_portNumber);
    m_ctx.settings.AppSaveSharedUserSetting(QStringLiteral("CommPortDevice"), m_device);
    // The port chosen here is the one the program talks on from now (also in place of the
    // simulated radio); without a choice the link stays where it is.
    if (m_portChosen)
        m_link.setPort(PortChoice::from(m_portNumber, m_device));
    const QList<QPair<const char*, QLineEdit*>> addresses = {
        {"WWWHomePage", m_home}, {"WWWSupport", m_support}, {"WWWApplicationUpgrade", m_upgrade}};
    // Only non-blank addresses are saved, trimmed; clearing a field keeps the previously saved
    // address rather than erasing it.
    for (const auto& [setting, edit] : addresses)
        if (!edit->text().trimmed().isEmpty())
            m_ctx.settings.AppSaveSharedUserSetting(QLatin1String(setting), edit->text().trimmed());
    accept();
}

bool PreferencesDialog::cmdSelectLanguage_Click()
{
    // Any answer but Yes returns false before the picker opens, so nothing is loaded or changed.
    if (m_ctx.messages.NLSMsgBox(KOV::NLSFmt("Changing the application's language will cause "
                                             "the default data to be loaded. Continue?"),
                                 Msg::YesNo | Msg::Question) != Msg::Yes)
        return false;
    QStringList names;
    for (const UiLanguage& l : uiLanguages())
        names << nativeName(l);
    // The stored language is 1-based. qBound keeps it within the list, so 0 or less selects the
    // first name and a value past the end selects the last. current is the 0-based row to
    // preselect; for example, a stored 3 gives row 2.
    const int current = qBound(1, m_ctx.settings.uiLanguage(), int(names.size())) - 1;
    QInputDialog picker(this);
    picker.setObjectName(QStringLiteral("frmSelectLanguage"));
    picker.setWindowTitle(KOV::NLSFmt("Select Application Language"));
    picker.setLabelText(KOV::NLSFmt("Language"));
    picker.setComboBoxItems(names);
    picker.setComboBoxEditable(false);
    picker.setTextValue(names.value(current));
    // Wide enough for its title whole, beside the window manager's buttons.
    picker.setMinimumWidth(
        qMax(320, picker.fontMetrics().horizontalAdvance(picker.windowTitle()) * 3 / 2 + 120));
    const bool ok = picker.exec() == QDialog::Accepted;
    // indexOf gives -1 for text that is not in the list, so the result is 0 and the next test
    // rejects it. Otherwise the result is the 1-based position, on the same scale as the stored
    // setting.
    const int index = int(names.indexOf(picker.textValue())) + 1;
    // The language in use again changes nothing, and loads nothing.
    if (!ok || index < 1 || index == current + 1)
        return false;
    // The discard check runs last, only once a different language has really been picked; when no
    // check is set it is skipped.
    if (m_discardCheck && !m_discardCheck())
        return false;
    // The translations are installed before the setting is saved and the signal is emitted, so
    // listeners to languageChanged already see the new texts.
    m_ctx.translations.install(index);
    m_ctx.settings.AppSaveSharedUserSetting(QStringLiteral("UILanguage"), index);
    emit languageChanged();
    return true;
}
