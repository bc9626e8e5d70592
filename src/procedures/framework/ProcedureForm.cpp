/*
 * Base window for calibration procedures. runModal schedules setupRoutine to run inside the
 * dialog's own loop, and setupRoutine enters test mode, sends the setup commands, reads the
 * identity and calls setupProcedure. Until that succeeds a wait label covers the working frame and
 * m_inTest stays false. OK validates, stores the results and shuts down; Cancel shuts down without
 * storing; both end in closeForm. m_busy and m_finished block re-entry while the link is in use, a
 * press that comes during a reply wait is retried every 20 ms, and Escape and the window's close
 * button are routed through OK and Cancel.
 */
#include "ProcedureForm.h"

#include "ProcedureHost.h"
#include "app/AppContext.h"
#include "app/Nls.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

ProcedureForm::ProcedureForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                             ProcedureInfo info, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_link(link), m_host(host), m_info(std::move(info))
{
    setObjectName(m_info.formName);
    setWindowTitle(KOV::NLSFmt(m_info.title));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    // Until setup has succeeded the working controls are out of reach.
    m_stack = new QStackedWidget(this);
    auto* waiting = new QLabel(KOV::NLSFmt("Setting up Calibration Test  - Please wait"), m_stack);
    waiting->setAlignment(Qt::AlignCenter);
    waiting->setMinimumHeight(120);
    m_fraInside = new QGroupBox(KOV::NLSFmt(m_info.title), m_stack);
    m_fraInside->setObjectName(QStringLiteral("fraInside"));
    auto* insideLayout = new QVBoxLayout(m_fraInside);
    m_insideArea = new QWidget(m_fraInside);
    insideLayout->addWidget(m_insideArea);
    m_stack->addWidget(waiting);
    m_stack->addWidget(m_fraInside);
    layout->addWidget(m_stack, 1);

    auto* instructionBox = new QGroupBox(KOV::NLSFmt("Instructions"), this);
    auto* il = new QVBoxLayout(instructionBox);
    m_instructions = new QTextEdit(instructionBox);
    m_instructions->setObjectName(QStringLiteral("txtInstructions"));
    m_instructions->setReadOnly(true);
    m_instructions->setFixedHeight(m_instructions->fontMetrics().lineSpacing() * 4 + 12);
    il->addWidget(m_instructions);
    auto* nav = new QHBoxLayout;
    auto* prev = new QPushButton(KOV::NLSFmt("Previous Instruction"), instructionBox);
    prev->setObjectName(QStringLiteral("cmdPrevious"));
    auto* nextButton = new QPushButton(KOV::NLSFmt("Next Instruction"), instructionBox);
    nextButton->setObjectName(QStringLiteral("cmdNext"));
    connect(prev, &QPushButton::clicked, this, &ProcedureForm::previous);
    connect(nextButton, &QPushButton::clicked, this, &ProcedureForm::next);
    nav->addWidget(prev);
    nav->addWidget(nextButton);
    // The loop button exists only for a positive loopTarget and is enabled only at the
    // instructions listed in loopEnabledAt.
    if (m_info.loopTarget > 0) {
        m_loop = new QPushButton(
            KOV::NLSFmt("Loop to Instruction %0:s", {QString::number(m_info.loopTarget)}),
            instructionBox);
        m_loop->setObjectName(QStringLiteral("cmdLoop"));
        connect(m_loop, &QPushButton::clicked, this, &ProcedureForm::loop);
        nav->addWidget(m_loop);
    }
    nav->addStretch(1);
    il->addLayout(nav);
    layout->addWidget(instructionBox);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* caption, const char* name) {
        auto* b = new QPushButton(KOV::NLSFmt(caption), this);
        b->setObjectName(QLatin1String(name));
        // With autoDefault off, no button becomes the dialog's default when it gets focus.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* ok = button(QT_TRANSLATE_NOOP("KOV", "&OK"), "cmdOk");
    QPushButton* cancel = button(QT_TRANSLATE_NOOP("KOV", "&Cancel"), "cmdCancel");
    QPushButton* print = button(QT_TRANSLATE_NOOP("KOV", "&Print"), "cmdPrint");
    QPushButton* help = button(QT_TRANSLATE_NOOP("KOV", "&Help"), "cmdHelp");
    connect(ok, &QPushButton::clicked, this, &ProcedureForm::pressOk);
    connect(cancel, &QPushButton::clicked, this, &ProcedureForm::pressCancel);
    connect(print, &QPushButton::clicked, this, [this] { m_host.printForm(this); });
    connect(help, &QPushButton::clicked, this, [this] { m_host.showHelp(m_info.helpTopic); });
    buttons->addWidget(help);
    buttons->addWidget(print);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Instruction i (counted from 0) takes the arguments stored under i+1, matching the 1-based
    // instruction numbers; a missing key gives an empty argument list.
    for (qsizetype i = 0; i < m_info.instructions.size(); ++i)
        m_texts << KOV::NLSFmt(m_info.instructions[i],
                               m_info.instructionArguments.value(int(i) + 1));
    showInstruction(1);
}

void ProcedureForm::runModal()
{
    // Placed just right of the navigator, below the top of the working area.
    if (QWidget* anchor = m_host.placementAnchor())
        move(anchor->mapToGlobal(QPoint(6, 6)));
    // Scheduled before exec, so setup starts once the dialog's event loop is running and the
    // window is on screen.
    QTimer::singleShot(10, this, &ProcedureForm::setupRoutine);
    exec();
    // Runs after the dialog has closed, whichever way it closed.
    m_ctx.activeForm = 1;
}

void ProcedureForm::setupRoutine()
{
    m_busy = true;
    // The navigator stays disabled while the link is being set up, and is enabled again on every
    // exit.
    m_host.setNavigatorEnabled(false);
    m_ctx.link.commFailure = false;
    setStatus(KOV::NLSFmt("Setting up Calibration Test  - Please wait"));
    // enterTestMode has already closed the port on failure, so only the window is closed here.
    if (!enterTestMode(m_link)) {
        setStatus(QString());
        m_host.setNavigatorEnabled(true);
        closeForm();
        return;
    }
    // Short-circuit order: the procedure's own setup runs only after the setup commands have been
    // answered and the identity is known. If setupProcedure has already closed the form, the port
    // and window are left as it left them.
    if (!m_link.SendSetupCommands() || !m_link.ProcessTestCommand130() || !setupProcedure()) {
        m_host.setNavigatorEnabled(true);
        if (!m_finished) {
            m_link.CloseComms();
            closeForm();
        }
        return;
    }
    m_ctx.activeForm = m_info.activeFormNumber;
    setStatus(KOV::NLSFmt("In Test Mode."));
    m_stack->setCurrentWidget(m_fraInside);
    m_inTest = true;
    m_busy = false;
    m_host.setNavigatorEnabled(true);
}

bool ProcedureForm::shutDown()
{
    setStatus(KOV::NLSFmt("Shutting Down Calibration Test - Please Wait"));
    return m_link.SendShutDownCommands();
}

void ProcedureForm::pressOk()
{
    if (m_busy || m_finished)
        return;
    // A command still waits for the radio's prompt: answer OK once it has arrived.
    if (replyWaitInProgress()) {
        QTimer::singleShot(20, this, &ProcedureForm::pressOk);
        return;
    }
    // A window whose setup never completed treats OK as Cancel.
    if (!m_inTest) {
        pressCancel();
        return;
    }
    if (!validateAdjustments()) {
        // The window stays open, still in test mode; whoever asked it to close must know.
        m_ctx.procedureClosed = false;
        return;
    }
    m_busy = true;
    setStatus(KOV::NLSFmt("Shutting Down Calibration Test - Please Wait"));
    // From here on the working data holds the new values, whatever happens next.
    storeResults();
    // Node image 1 marks a procedure accepted; a shutdown failure leaves the node unchanged and
    // shows the error.
    if (shutDown()) {
        setStatus(QString());
        markNode(1);
    } else {
        setStatus(KOV::NLSFmt("Communication error."));
    }
    closeForm();
}

void ProcedureForm::pressCancel()
{
    if (m_busy || m_finished)
        return;
    if (replyWaitInProgress()) {
        QTimer::singleShot(20, this, &ProcedureForm::pressCancel);
        return;
    }
    m_busy = true;
    // When cancelIgnoresShutDownResult returns true, a failed shutdown still counts as a normal
    // cancel and marks node image 2.
    const bool ok = shutDown() || cancelIgnoresShutDownResult();
    if (ok) {
        setStatus(QString());
        markNode(2);
    } else {
        setStatus(KOV::NLSFmt("Communication error."));
    }
    closeForm();
}

void ProcedureForm::closeForm()
{
    // procedureClosed and m_finished are set before done(), and the Accepted result is used for
    // both OK and Cancel.
    m_finished = true;
    m_ctx.procedureClosed = true;
    m_inTest = false;
    done(QDialog::Accepted);
}

void ProcedureForm::reject()
{
    // Escape accepts (with validation), as on every procedure window.
    pressOk();
}

void ProcedureForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        pressOk();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProcedureForm::closeEvent(QCloseEvent* event)
{
    if (!m_finished) {
        // The window's close button discards, as Cancel does; refused while busy.
        event->ignore();
        pressCancel();
        return;
    }
    // Reached once closeForm has set m_finished, so done() can close the window.
    QDialog::closeEvent(event);
}

void ProcedureForm::next()
{
    // Wraps around: with 5 instructions, next at 5 shows 1 and previous at 1 shows 5.
    showInstruction(m_instruction >= m_texts.size() ? 1 : m_instruction + 1);
}

void ProcedureForm::previous()
{
    showInstruction(m_instruction <= 1 ? int(m_texts.size()) : m_instruction - 1);
}

void ProcedureForm::loop()
{
    if (m_info.loopTarget > 0)
        showInstruction(m_info.loopTarget);
}

void ProcedureForm::showInstruction(int index)
{
    if (m_texts.isEmpty())
        return;
    // Out-of-range numbers are clamped, so 9 with 5 instructions shows 5; an empty list leaves the
    // text as it was.
    m_instruction = qBound(1, index, int(m_texts.size()));
    m_instructions->setPlainText(m_texts.at(m_instruction - 1));
    if (m_loop)
        m_loop->setEnabled(m_info.loopEnabledAt.contains(m_instruction));
}

void ProcedureForm::setInstructionText(const QString& text)
{
    m_instructions->setPlainText(text);
}

AdjustSlider ProcedureForm::addSlider(QWidget* parent, const QString& name, const QString& highName,
                                      const QString& lowName, const QString& caption)
{
    // Object names are derived from name with its first three characters removed: "sldPower" gives
    // "fraPower" and "lblPower". The range is 0 to 255.
    AdjustSlider s;
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QStringLiteral("fra") + name.mid(3));
    auto* row = new QHBoxLayout(box);
    s.low = new QPushButton(QStringLiteral("−"), box);
    s.low->setObjectName(lowName);
    s.low->setAutoDefault(false);
    s.low->setFixedWidth(32);
    s.slider = new QSlider(Qt::Horizontal, box);
    s.slider->setObjectName(name);
    s.slider->setRange(0, 255);
    s.slider->setPageStep(10);
    s.slider->setSingleStep(1);
    s.slider->setTickPosition(QSlider::NoTicks);
    s.slider->setMinimumWidth(220);
    s.high = new QPushButton(QStringLiteral("+"), box);
    s.high->setObjectName(highName);
    s.high->setAutoDefault(false);
    s.high->setFixedWidth(32);
    s.value = new QLabel(QStringLiteral("0"), box);
    s.value->setObjectName(QStringLiteral("lbl") + name.mid(3));
    s.value->setMinimumWidth(s.value->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    s.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(s.low);
    row->addWidget(s.slider, 1);
    row->addWidget(s.high);
    row->addWidget(s.value);
    s.box = box;
    // The handler runs on the slider's own value: capture the widgets, not the struct.
    QSlider* slider = s.slider;
    QLabel* label = s.value;
    QPushButton* high = s.high;
    QPushButton* low = s.low;
    connect(s.slider, &QSlider::valueChanged, this, [this, slider, label, high, low, box] {
        if (m_settingValue)
            return;
        AdjustSlider self{slider, label, high, low, box};
        sliderChanged(self);
    });
    // The buttons step by one; the slider clamps the result to its range, so "+" at 255 changes
    // nothing.
    connect(s.high, &QPushButton::clicked, this,
            [slider] { slider->setValue(slider->value() + 1); });
    connect(s.low, &QPushButton::clicked, this,
            [slider] { slider->setValue(slider->value() - 1); });
    return s;
}

void ProcedureForm::setSliderValue(AdjustSlider& s, int value)
{
    // m_settingValue keeps the valueChanged handler from calling sliderChanged for a value set by
    // the program.
    m_settingValue = true;
    s.slider->setValue(value);
    m_settingValue = false;
    // The label shows the slider's clamped value, so setting 300 displays 255.
    s.value->setText(QString::number(s.slider->value()));
}

void ProcedureForm::moveSlider(AdjustSlider& s, int value)
{
    setSliderValue(s, value);
    // The value is set silently and then the handler is called exactly once.
    sliderChanged(s);
}

bool ProcedureForm::sendTestCommand(const QString& line)
{
    m_link.SendString(line);
    // True when the command's prompt arrived.
    return m_link.WaitForTestCommandPrompt();
}

QString ProcedureForm::readTestCommand(const QString& line)
{
    m_link.SendString(line);
    return m_link.GetPolledData();
}

bool ProcedureForm::loadSynthesizer(int k)
{
    const BandData& band = m_ctx.bands.band(m_ctx.radio.band);
    // Frequencies held in MHz become 6.25 kHz steps, and the IF offset is added in Hz to the
    // receive side. For example, tx 150 MHz gives 24000 and rx 150 MHz with an offset of 21400000
    // gives 27424, sent as "101 24000 1 27424 1 0"; the 'g' format with 15 digits prints whole
    // numbers without an exponent.
    const double tx = band.txFreq[k] * 1000000.0 / 6250.0;
    const double rx = (band.rxFreq[k] * 1000000.0 + double(band.ifOffset)) / 6250.0;
    return sendTestCommand(QStringLiteral("101 %1 1 %2 1 0")
                               .arg(QString::number(tx, 'g', 15), QString::number(rx, 'g', 15)));
}

bool ProcedureForm::replyWaitInProgress() const
{
    // A reply wait is running exactly while the link's watchdog is active.
    return m_link.isWaiting();
}

void ProcedureForm::setStatus(const QString& text)
{
    m_host.setStatusText(text);
}

void ProcedureForm::markNode(int image)
{
    // Image 1 is set after OK and image 2 after Cancel.
    m_host.setNodeImage(m_info.nodeKey, image);
}

void ProcedureForm::message(const QString& text)
{
    m_ctx.messages.NLSMsgBox(text, Msg::OKOnly | Msg::Information);
}
