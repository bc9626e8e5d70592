/*
 * Window for the simulated bench around the simulated radio: instrument readouts, what the radio
 * reports, and controls for the signal generator, audio generator and power supply. Readings and
 * control settings live in the PtyHost. Control edits go through applyControls into
 * setBenchControls, and changes from any thread come back through the bench observer. The observer
 * queues a refresh on this thread only when the host's change count differs from m_seen.
 * showReadings also re-syncs the controls when the host's settings differ from the widgets, with
 * signals held so the re-sync does not feed back. The window sizes itself once to its content,
 * bounded by the screen, and moves back onto it after first showing.
 */
#include "TestBenchWindow.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "sim/PtyHost.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {
// A number as the readouts show it, with the locale's decimal symbol.
QString number(double value, int decimals)
{
    // Fixed-point with exactly the given decimals, then the decimal symbol converted: 1.5 with 3
    // decimals is "1.500", shown as "1,500" where the comma is the decimal symbol.
    return ConvertDecimalNumberToNative(QString::number(value, 'f', decimals));
}

// Keyboard tracking is off, so valueChanged, and with it applyControls, fires when typing ends or
// an arrow is used, not on each keystroke.
QDoubleSpinBox* spin(const char* name, double low, double high, double step, int decimals)
{
    auto* s = new QDoubleSpinBox;
    s->setObjectName(QLatin1String(name));
    s->setRange(low, high);
    s->setSingleStep(step);
    s->setDecimals(decimals);
    s->setKeyboardTracking(false);
    s->setAlignment(Qt::AlignRight);
    s->setMinimumWidth(120);
    return s;
}

// Room for the window manager's title bar and borders beyond the window itself.
constexpr int FrameAllowance = 32;
} // namespace

TestBenchWindow::TestBenchWindow(PtyHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window), m_host(host)
{
    setObjectName(QStringLiteral("TestBenchWindow"));

    auto* instruments = new QGridLayout;
    instruments->setSpacing(10);
    // The frequency counter and audio voltmeter span both columns; the other readouts take one
    // each.
    m_carrier = addReadout(instruments, 0, 0, "lblCarrier", 2);
    m_power = addReadout(instruments, 1, 0, "lblPower");
    m_current = addReadout(instruments, 1, 1, "lblCurrent");
    m_deviation = addReadout(instruments, 2, 0, "lblDeviation");
    m_sinad = addReadout(instruments, 2, 1, "lblSinad");
    m_audio = addReadout(instruments, 3, 0, "lblAudio", 2);
    for (int c = 0; c < 2; ++c)
        instruments->setColumnStretch(c, 1);

    // What the radio itself reports over test mode.
    m_radioBox = new QGroupBox;
    auto* radio = new QGridLayout(m_radioBox);
    m_transmit = new QLabel;
    m_transmit->setObjectName(QStringLiteral("lblTransmit"));
    m_mute = new QLabel;
    m_mute->setObjectName(QStringLiteral("lblMute"));
    m_rssiCaption = new QLabel;
    m_rssi = new QLabel;
    m_rssi->setObjectName(QStringLiteral("lblRssi"));
    m_batteryCaption = new QLabel;
    m_battery = new QLabel;
    m_battery->setObjectName(QStringLiteral("lblBattery"));
    QFont strong = m_transmit->font();
    strong.setBold(true);
    strong.setPointSizeF(strong.pointSizeF() * 1.25);
    for (QLabel* l : {m_transmit, m_mute, m_rssi, m_battery})
        l->setFont(strong);
    radio->addWidget(m_transmit, 0, 0);
    radio->addWidget(m_mute, 1, 0);
    radio->addWidget(m_rssiCaption, 0, 1, Qt::AlignRight);
    radio->addWidget(m_rssi, 0, 2);
    radio->addWidget(m_batteryCaption, 1, 1, Qt::AlignRight);
    radio->addWidget(m_battery, 1, 2);
    radio->setColumnStretch(0, 1);

    // Signal generator on the antenna socket.
    m_generatorBox = new QGroupBox;
    auto* gen = new QGridLayout(m_generatorBox);
    m_generatorOn = new QCheckBox;
    m_generatorOn->setObjectName(QStringLiteral("chkGeneratorOn"));
    m_levelCaption = new QLabel;
    // The signal generator level runs from −140 to 0 dBm in 0.1 steps, and its deviation from 0 to
    // 10 kHz.
    m_level = spin("spnGeneratorLevel", -140.0, 0.0, 0.1, 1);
    m_deviationCaption = new QLabel;
    m_generatorDeviation = spin("spnGeneratorDeviation", 0.0, 10.0, 0.1, 2);
    m_frequencyCaption = new QLabel;
    m_frequency = new QLabel;
    m_frequency->setObjectName(QStringLiteral("lblGeneratorFrequency"));
    gen->addWidget(m_generatorOn, 0, 0, 1, 2);
    gen->addWidget(m_levelCaption, 1, 0);
    gen->addWidget(m_level, 1, 1);
    gen->addWidget(m_deviationCaption, 2, 0);
    gen->addWidget(m_generatorDeviation, 2, 1);
    gen->addWidget(m_frequencyCaption, 3, 0);
    gen->addWidget(m_frequency, 3, 1);

    // Audio generator: its tone modulates the signal generator and feeds the Tx audio
    // input of the calibration test unit.
    m_audioBox = new QGroupBox;
    auto* audio = new QGridLayout(m_audioBox);
    m_toneCaption = new QLabel;
    m_tone70 = new QRadioButton;
    m_tone70->setObjectName(QStringLiteral("optTone70"));
    m_tone1k = new QRadioButton;
    m_tone1k->setObjectName(QStringLiteral("optTone1k"));
    m_tone7k = new QRadioButton;
    m_tone7k->setObjectName(QStringLiteral("optTone7k"));
    // The group makes the three tone buttons exclusive.
    auto* tones = new QButtonGroup(this);
    auto* toneRow = new QVBoxLayout;
    for (QRadioButton* b : {m_tone70, m_tone1k, m_tone7k}) {
        tones->addButton(b);
        toneRow->addWidget(b);
    }
    m_txAudioCaption = new QLabel;
    m_txAudio = spin("spnTxAudio", 0.0, 1000.0, 1.0, 1);
    audio->addWidget(m_toneCaption, 0, 0, Qt::AlignTop);
    audio->addLayout(toneRow, 0, 1);
    audio->addWidget(m_txAudioCaption, 1, 0);
    audio->addWidget(m_txAudio, 1, 1);
    audio->setRowStretch(2, 1);

    m_supplyBox = new QGroupBox;
    auto* supply = new QGridLayout(m_supplyBox);
    m_voltageCaption = new QLabel;
    m_supply = spin("spnSupply", 6.0, 9.0, 0.05, 2);
    supply->addWidget(m_voltageCaption, 0, 0);
    supply->addWidget(m_supply, 0, 1);
    supply->setRowStretch(1, 1);

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_audioBox, 3);
    controls->addWidget(m_supplyBox, 2);

    m_note = new QLabel;
    m_note->setWordWrap(true);

    // The instruments scroll inside the window where the screen is too small for them.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("scrTestBench"));
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    m_content = new QWidget(scroller);
    scroller->setWidget(m_content);
    outer->addWidget(scroller);
    auto* top = new QVBoxLayout(m_content);
    top->addLayout(instruments);
    top->addWidget(m_radioBox);
    top->addWidget(m_generatorBox);
    top->addLayout(controls);
    top->addWidget(m_note);

    // The texts and the host's settings and readings are filled in first, and the connections are
    // made afterwards, so this filling does not call applyControls. m_seen takes the change count
    // that these readings already show.
    retranslateUi();
    showControls();
    showReadings(m_host.benchReadings());
    m_seen = m_host.benchChanges();

    connect(m_generatorOn, &QCheckBox::toggled, this, &TestBenchWindow::applyControls);
    for (QDoubleSpinBox* s : {m_level, m_generatorDeviation, m_txAudio, m_supply})
        connect(s, &QDoubleSpinBox::valueChanged, this, &TestBenchWindow::applyControls);
    // buttonToggled fires both for the button turning off and for the one turning on; acting only
    // on the second applies once per change.
    connect(tones, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on)
            applyControls();
    });

    // The host reports a change from the radio's thread (a command) or from this one (a
    // control): the readouts follow on this thread as soon as it is free.
    m_host.setBenchObserver([this](const BenchReadings&) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_host.benchChanges() != m_seen)
                    refresh();
            },
            Qt::QueuedConnection);
    });
}

TestBenchWindow::~TestBenchWindow()
{
    // No report reaches the window once it is gone.
    m_host.setBenchObserver({});
}

// A boxed readout: the value is bold fixed-pitch at twice the window's font size and at least as
// wide as "000.000". The unit label is at least as wide as "MHz ", so units of different length do
// not move the values.
TestBenchWindow::Readout TestBenchWindow::addReadout(QGridLayout* grid, int row, int column,
                                                     const char* name, int columns)
{
    Readout r;
    r.box = new QGroupBox;
    r.value = new QLabel;
    r.value->setObjectName(QLatin1String(name));
    r.unit = new QLabel;
    QFont big = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    big.setPointSizeF(QWidget::font().pointSizeF() * 2.0);
    big.setBold(true);
    r.value->setFont(big);
    r.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r.value->setMinimumWidth(r.value->fontMetrics().horizontalAdvance(QStringLiteral("000.000")));
    QFont unit = QWidget::font();
    unit.setPointSizeF(unit.pointSizeF() * 1.4);
    r.unit->setFont(unit);
    r.unit->setMinimumWidth(r.unit->fontMetrics().horizontalAdvance(QStringLiteral("MHz ")));
    auto* layout = new QHBoxLayout(r.box);
    layout->addWidget(r.value, 1);
    layout->addWidget(r.unit);
    // columns is how many grid columns the box spans.
    grid->addWidget(r.box, row, column, 1, columns);
    return r;
}

void TestBenchWindow::retranslateUi()
{
    setWindowTitle(KOV::NLSFmt("Test Bench (simulated)"));
    m_power.box->setTitle(KOV::NLSFmt("RF power meter"));
    m_power.unit->setText(KOV::NLSFmt("W"));
    m_current.box->setTitle(KOV::NLSFmt("Supply current"));
    m_current.unit->setText(KOV::NLSFmt("mA"));
    m_carrier.box->setTitle(KOV::NLSFmt("Frequency counter"));
    m_carrier.unit->setText(KOV::NLSFmt("MHz"));
    m_deviation.box->setTitle(KOV::NLSFmt("Deviation meter"));
    m_deviation.unit->setText(KOV::NLSFmt("kHz"));
    m_sinad.box->setTitle(KOV::NLSFmt("SINAD meter"));
    m_sinad.unit->setText(KOV::NLSFmt("dB"));
    m_audio.box->setTitle(KOV::NLSFmt("Audio voltmeter, 16 ohm load"));
    m_audio.unit->setText(KOV::NLSFmt("Vpp"));
    m_radioBox->setTitle(KOV::NLSFmt("Radio"));
    m_rssiCaption->setText(KOV::NLSFmt("RSSI:"));
    m_batteryCaption->setText(KOV::NLSFmt("Battery reading:"));
    m_generatorBox->setTitle(KOV::NLSFmt("Signal generator"));
    m_generatorOn->setText(KOV::NLSFmt("RF output on"));
    m_levelCaption->setText(KOV::NLSFmt("Level"));
    m_level->setSuffix(QLatin1Char(' ') + KOV::NLSFmt("dBm"));
    m_deviationCaption->setText(KOV::NLSFmt("Deviation"));
    m_generatorDeviation->setSuffix(QLatin1Char(' ') + KOV::NLSFmt("kHz"));
    m_frequencyCaption->setText(KOV::NLSFmt("Frequency"));
    m_audioBox->setTitle(KOV::NLSFmt("Audio generator"));
    m_toneCaption->setText(KOV::NLSFmt("Tone"));
    m_tone70->setText(KOV::NLSFmt("70 Hz"));
    m_tone1k->setText(KOV::NLSFmt("1 kHz"));
    m_tone7k->setText(KOV::NLSFmt("7 kHz"));
    m_txAudioCaption->setText(KOV::NLSFmt("Tx audio level"));
    m_txAudio->setSuffix(QLatin1Char(' ') + KOV::NLSFmt("mV"));
    m_supplyBox->setTitle(KOV::NLSFmt("Power supply"));
    m_voltageCaption->setText(KOV::NLSFmt("Voltage"));
    m_supply->setSuffix(QLatin1Char(' ') + KOV::NLSFmt("V"));
    m_note->setText(KOV::NLSFmt(
        "Simulated instruments around the simulated radio. The signal generator is tuned to "
        "the radio's receive frequency; the audio generator's tone also modulates it."));
    // Once readings have been shown, they are shown again so texts such as "No signal" and
    // "Transmitting" appear in the new language.
    if (m_shown)
        showReadings(m_host.benchReadings());
}

QRect TestBenchWindow::screenArea() const
{
    const QScreen* where = screen();
    // Less the room for the window manager's title bar and borders.
    return where ? where->availableGeometry().adjusted(0, 0, -FrameAllowance, -2 * FrameAllowance)
                 : QRect();
}

QSize TestBenchWindow::sizeHint() const
{
    QSize wanted = m_content->sizeHint();
    const QRect area = screenArea();
    // With no screen the rect is invalid, and the content's own size is used unbounded.
    if (!area.isValid())
        return wanted;
    // A scroll bar in one direction takes room in the other.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Example: content 600 by 1100 in a 1888 by 976 area is too tall, so a vertical bar adds its
    // width. The result is then cut to 976 high.
    if (wanted.height() > area.height())
        wanted.rwidth() += bar;
    if (wanted.width() > area.width())
        wanted.rheight() += bar;
    return wanted.boundedTo(area.size());
}

void TestBenchWindow::keepOnScreen()
{
    const QScreen* where = screen();
    if (!where)
        return;
    // The frame, title bar included, wholly on the screen.
    const QRect area = where->availableGeometry();
    const QRect frame = frameGeometry();
    QPoint shift;
    // The right and bottom edges are pulled in first; if that pushes the left or top edge off the
    // screen, the left or top edge wins. A frame 50 pixels past the right edge moves 50 pixels
    // left.
    if (frame.right() > area.right())
        shift.rx() = area.right() - frame.right();
    if (frame.left() + shift.x() < area.left())
        shift.rx() = area.left() - frame.left();
    if (frame.bottom() > area.bottom())
        shift.ry() = area.bottom() - frame.bottom();
    if (frame.top() + shift.y() < area.top())
        shift.ry() = area.top() - frame.top();
    if (!shift.isNull())
        move(pos() + shift);
}

void TestBenchWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // exchange returns the old flag, so only the first show sizes the window; later shows keep the
    // size it was left at.
    if (std::exchange(m_fitted, true))
        return;
    // Not adjustSize(): it holds a window to two thirds of the screen.
    resize(sizeHint());
    // Once the window manager has framed it.
    QTimer::singleShot(0, this, &TestBenchWindow::keepOnScreen);
}

void TestBenchWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void TestBenchWindow::refresh()
{
    // The count is taken before the readings are read, so a change that lands in between shows now
    // or at the next queued check, and none is missed.
    m_seen = m_host.benchChanges();
    showReadings(m_host.benchReadings());
}

void TestBenchWindow::showReadings(const BenchReadings& r)
{
    m_shown = true;
    m_power.value->setText(number(r.powerW, 3));
    m_current.value->setText(number(r.currentMa, 0));
    // No carrier shows "No signal" with an empty unit; the unit is set back to MHz when a carrier
    // returns.
    if (r.carrierHz) {
        // Hertz to megahertz with 6 decimals: 150000000 Hz shows as 150.000000.
        m_carrier.value->setText(number(*r.carrierHz / 1e6, 6));
        m_carrier.unit->setText(KOV::NLSFmt("MHz"));
    } else {
        m_carrier.value->setText(KOV::NLSFmt("No signal"));
        m_carrier.unit->clear();
    }
    m_deviation.value->setText(number(r.deviationKHz, 2));
    m_sinad.value->setText(number(r.sinadDb, 1));
    m_audio.value->setText(number(r.audioVpp, 2));
    m_transmit->setText(r.transmitting ? KOV::NLSFmt("Transmitting") : KOV::NLSFmt("Receiving"));
    m_mute->setText(r.muteOpen ? KOV::NLSFmt("Mute open") : KOV::NLSFmt("Mute closed"));
    // RSSI and battery are shown as plain integers without the locale's formatting.
    m_rssi->setText(QString::number(r.rssi));
    m_battery->setText(QString::number(r.battery));
    m_frequency->setText(number(r.generatorMHz, 6) + QLatin1Char(' ') + KOV::NLSFmt("MHz"));
    // Settings made elsewhere (a test, another window) show here too.
    if (r.controls != widgetControls())
        showControls();
}

void TestBenchWindow::showControls()
{
    const BenchControls c = m_host.benchControls();
    // Every control's signals are held while it is set, so the values put in do not call
    // applyControls back.
    const QList<QWidget*> widgets = {m_generatorOn, m_level,  m_generatorDeviation,
                                     m_tone70,      m_tone1k, m_tone7k,
                                     m_txAudio,     m_supply};
    for (QWidget* w : widgets)
        w->blockSignals(true);
    m_generatorOn->setChecked(c.generatorOn);
    m_level->setValue(c.generatorDbm);
    m_generatorDeviation->setValue(c.generatorDeviationKHz);
    m_tone70->setChecked(c.toneHz == 70);
    m_tone1k->setChecked(c.toneHz == 1000);
    m_tone7k->setChecked(c.toneHz == 7000);
    m_txAudio->setValue(c.txAudioMv);
    m_supply->setValue(c.supplyVolts);
    for (QWidget* w : widgets)
        w->blockSignals(false);
}

BenchControls TestBenchWindow::widgetControls() const
{
    BenchControls c;
    c.generatorOn = m_generatorOn->isChecked();
    c.generatorDbm = m_level->value();
    c.generatorDeviationKHz = m_generatorDeviation->value();
    // When neither 70 Hz nor 7 kHz is checked, the tone reads as 1000 Hz.
    c.toneHz = m_tone70->isChecked() ? 70 : m_tone7k->isChecked() ? 7000 : 1000;
    c.txAudioMv = m_txAudio->value();
    c.supplyVolts = m_supply->value();
    return c;
}

void TestBenchWindow::applyControls()
{
    // The refresh shows the readings that result straight away and moves m_seen past this change,
    // so the queued check that follows skips it.
    m_host.setBenchControls(widgetControls());
    refresh();
}
