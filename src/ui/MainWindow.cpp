#include "MainWindow.h"

#include "ReadWriteRadioDialog.h"
#include "app/AppContext.h"
#include "app/AppServices.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "link/RadioRun.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Identity rows: object name of the value label and its caption.
const char* const IdentityRows[][2] = {
    {"lblRadioBand", QT_TRANSLATE_NOOP("KOV", "Band")},
    {"lblBandDescription", QT_TRANSLATE_NOOP("KOV", "Band description")},
    {"lblHardwareBandwidth", QT_TRANSLATE_NOOP("KOV", "Hardware bandwidth")},
    {"lblRadioHardwareVersion", QT_TRANSLATE_NOOP("KOV", "Hardware version")},
    {"lblRadioSerialNumber", QT_TRANSLATE_NOOP("KOV", "Serial number")},
    {"lblCalDBVersion", QT_TRANSLATE_NOOP("KOV", "Calibration database version")},
    {"lblRadioFirmwareVersion", QT_TRANSLATE_NOOP("KOV", "Firmware version")},
};
} // namespace

MainWindow::MainWindow(AppContext& context, SerialLink& link, QWidget* parent)
    : QMainWindow(parent), m_ctx(context), m_link(link)
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(KOV::NLSFmt(StringTable::AppTitle));
    buildMenus();
    buildIdentityPanel();

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatusText"));
    statusBar()->addWidget(m_status, 1);
    m_portPanel = new QLabel(this);
    m_portPanel->setObjectName(QStringLiteral("lblPortPanel"));
    m_portPanel->setText(m_ctx.simulated ? KOV::NLSFmt("Simulated radio")
                                         : KOV::NLSFmt("Port %0:s", {m_link.port().displayName}));
    statusBar()->addPermanentWidget(m_portPanel);

    const QRect twips = m_ctx.settings.mainWindowTwips();
    setMinimumSize(twipsToPixels(AppSettings::MinimumWidthTwips),
                   twipsToPixels(AppSettings::MinimumHeightTwips));
    resize(twipsToPixels(twips.width()), twipsToPixels(twips.height()));
    move(twipsToPixels(twips.left()), twipsToPixels(twips.top()));
}

void MainWindow::startUp()
{
    SetStatusBar(KOV::NLSFmt("Opening Default Data"));
    m_ctx.loadReferenceData();
    SetStatusBar(QString());
    identifyRadio();
}

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(KOV::NLSFmt("&File"));
    QAction* exit = file->addAction(KOV::NLSFmt("E&xit"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("mnuExit"));
    exit->setShortcut(QKeySequence::Quit);

    QMenu* radio = menuBar()->addMenu(KOV::NLSFmt("&Radio"));
    QAction* read =
        radio->addAction(KOV::NLSFmt("&Read Radio"), this, &MainWindow::mnuReadRadio_Click);
    read->setObjectName(QStringLiteral("mnuReadRadio"));
    read->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    QAction* program =
        radio->addAction(KOV::NLSFmt("&Program Radio"), this, &MainWindow::mnuProgramRadio_Click);
    program->setObjectName(QStringLiteral("mnuProgramRadio"));
    program->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    radio->addSeparator();
    QAction* identify =
        radio->addAction(KOV::NLSFmt("&Identify Radio"), this, &MainWindow::identifyRadio);
    identify->setObjectName(QStringLiteral("mnuIdentifyRadio"));
    identify->setShortcut(QKeySequence(Qt::Key_F5));

    QMenu* help = menuBar()->addMenu(KOV::NLSFmt("&Help"));
    QAction* about = help->addAction(KOV::NLSFmt("&About"), this, [this] {
        QMessageBox::about(this, KOV::NLSFmt(StringTable::AppTitle),
                           KOV::NLSFmt(StringTable::LongTitle) + QLatin1Char('\n') +
                               AppGetVersion(true));
    });
    about->setObjectName(QStringLiteral("mnuAbout"));
}

void MainWindow::buildIdentityPanel()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* box = new QGroupBox(KOV::NLSFmt("Radio"), central);
    box->setObjectName(QStringLiteral("fraRadioIdentity"));
    auto* form = new QFormLayout(box);
    form->setLabelAlignment(Qt::AlignRight);
    form->setHorizontalSpacing(18);
    form->setVerticalSpacing(8);
    for (const auto& row : IdentityRows) {
        auto* value = new QLabel(box);
        value->setObjectName(QLatin1String(row[0]));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont f = value->font();
        f.setBold(true);
        value->setFont(f);
        form->addRow(KOV::NLSFmt(row[1]) + QLatin1Char(':'), value);
        m_values << value;
    }
    m_outcome = new QLabel(central);
    m_outcome->setObjectName(QStringLiteral("lblIdentifyOutcome"));
    m_outcome->setWordWrap(true);
    m_identify = new QPushButton(KOV::NLSFmt("&Identify Radio"), central);
    m_identify->setObjectName(QStringLiteral("cmdIdentifyRadio"));
    connect(m_identify, &QPushButton::clicked, this, &MainWindow::identifyRadio);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_outcome, 1);
    buttons->addWidget(m_identify);
    layout->addWidget(box);
    layout->addLayout(buttons);
    layout->addStretch(1);
    setCentralWidget(central);
    showIdentity(false);
}

void MainWindow::showIdentity(bool known)
{
    const RadioIdentity& r = m_ctx.radio;
    const QString bandwidth = r.hardwareBandwidth == 1
                                  ? KOV::NLSFmt("Wide")
                                  : (r.hardwareBandwidth == 2 ? KOV::NLSFmt("Narrow") : QString());
    const QStringList values = {
        r.band,           r.band.isEmpty() ? QString() : KOV::NLSFmt(BandDescription(r.band)),
        bandwidth,        r.hardwareVersion,
        r.serialNumber,   r.calDBVersion,
        r.firmwareVersion};
    for (qsizetype i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(known ? values.value(i) : QStringLiteral("—"));
}

void MainWindow::setCommandsEnabled(bool enabled)
{
    menuBar()->setEnabled(enabled);
    m_identify->setEnabled(enabled);
}

bool MainWindow::runWindow(int operation)
{
    ReadWriteRadioDialog dialog(m_ctx, m_link, RadioRun::Operation(operation), this);
    return dialog.runModal();
}

void MainWindow::mnuReadRadio_Click()
{
    setCommandsEnabled(false);
    const bool loaded =
        RadioOperations(m_ctx).readRadio([this](RadioRun::Operation op) { return runWindow(op); });
    if (loaded)
        showIdentity(true);
    SetStatusBar(KOV::NLSFmt(m_ctx.source.currentStatus));
    setCommandsEnabled(true);
}

void MainWindow::mnuProgramRadio_Click()
{
    setCommandsEnabled(false);
    SetStatusBar(KOV::NLSFmt("Programming Items..."));
    RadioOperations(m_ctx).programRadio([this](RadioRun::Operation op) { return runWindow(op); });
    SetStatusBar(QString());
    setCommandsEnabled(true);
}

void MainWindow::SetStatusBar(const QString& text)
{
    m_status->setText(text);
}

bool MainWindow::identifyRadio()
{
    if (!m_identify->isEnabled())
        return false;
    m_identify->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SetStatusBar(KOV::NLSFmt("Setting up Calibration Test  - Please wait"));
    m_link.setPort(m_link.port());
    const bool ok = ::identifyRadio(m_link);
    QApplication::restoreOverrideCursor();
    showIdentity(ok);
    SetStatusBar(ok ? QString() : KOV::NLSFmt("Communication error."));
    m_outcome->setText(ok ? KOV::NLSFmt("Radio identified.")
                          : KOV::NLSFmt("The radio could not be identified. Check the radio is "
                                        "switched on and connected, then try again."));
    m_identify->setEnabled(true);
    return ok;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!isMinimized()) {
        const QRect g = geometry();
        m_ctx.settings.saveMainWindowTwips(QRect(pixelsToTwips(g.x()), pixelsToTwips(g.y()),
                                                 pixelsToTwips(g.width()),
                                                 pixelsToTwips(g.height())));
    }
    event->accept();
}
