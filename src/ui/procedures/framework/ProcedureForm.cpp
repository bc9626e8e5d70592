/*
 * Provides the common window of a procedure. ProcedureForm owns a Procedure and links it to Qt
 * widgets. build() makes the frame: a stack showing a waiting label until the procedure is in
 * test, the group box for the subclass's controls, the instructions, and Help/Print/OK/Cancel.
 * bind() then connects the procedure's signals. Subclasses add controls with addSlider,
 * addOptions, addEntryBox, addActionButton and showReading, each wiring user actions to the
 * procedure and its signals back to the widget. start() places and shows the window, begins setup,
 * then starts the procedure. ReadingBox checks typed text, and FittingScrollArea keeps the control
 * area within the screen limit.
 */
#include "ProcedureForm.h"

#include "ProcedureHost.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "procedures/ProcedureRegistry.h"
#include "procedures/modulation/ModulationMath.h"
#include "radio/AppContext.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

#include <QtNumeric>
#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

// ---------------------------------------------------------------------------------------
// ReadingBox

ReadingBox::ReadingBox(ProcedureForm* form, const QString& name, Check check, Complaint complaint,
                       QWidget* parent)
    : QLineEdit(parent), m_form(form), m_check(std::move(check)), m_complaint(std::move(complaint))
{
    setObjectName(name);
    // Every change of text marks the box again, so the colour and tooltip always follow the
    // current text.
    connect(this, &QLineEdit::textChanged, this, &ReadingBox::mark);
}

void ReadingBox::setRangeHint(const QString& hint)
{
    m_rangeHint = hint;
    // The box is marked at once, so a text already refused shows the new hint without waiting for
    // a keystroke.
    mark();
}

void ReadingBox::mark()
{
    // A text the window would refuse shows in the error colour, with what it takes.
    const bool refused = !text().trimmed().isEmpty() && !acceptable();
    // Empty or blank text is never marked as refused, so a cleared box looks normal. The flag is
    // also set as the dynamic property outOfRange.
    setProperty("outOfRange", refused);
    QPalette p = palette();
    // A default-constructed QPalette gives the application's text colour, which restores a box
    // that has been red.
    p.setColor(QPalette::Text, refused ? QColor(Qt::red) : QPalette().color(QPalette::Text));
    setPalette(p);
    setToolTip(refused ? m_rangeHint : QString());
}

void ReadingBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Selected whole, so a new reading simply replaces the old one.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
    // After closeWindow no entered signal goes out, so addEntryBox's approach call never reaches a
    // finished procedure.
    if (!m_form->isFinished())
        emit entered();
}

void ReadingBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit left();
}

bool ReadingBox::commit()
{
    // The result is true at once when the text is acceptable. Otherwise the complaint runs and the
    // box takes focus with its text selected, so the technician types the value again.
    if (acceptable())
        return true;
    if (m_complaint)
        m_complaint();
    setFocus();
    selectAll();
    return false;
}

// ---------------------------------------------------------------------------------------
// FittingScrollArea

FittingScrollArea::FittingScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
}

void FittingScrollArea::setLimit(QSize limit)
{
    // Neither side of the limit drops below 120 pixels, whatever the screen gives.
    m_limit = limit.expandedTo(QSize(120, 120));
    updateGeometry();
}

QSize FittingScrollArea::fitted(QSize wanted) const
{
    // A scroll bar in one direction takes room in the other.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Example: with a limit of 800x600, a bar of 16 and a wanted size of 700x900, the height
    // overflows, so the width becomes 716. That still fits, so the result bounded to the limit is
    // 716x600.
    if (wanted.height() > m_limit.height())
        wanted.rwidth() += bar;
    if (wanted.width() > m_limit.width())
        wanted.rheight() += bar;
    return wanted.boundedTo(m_limit);
}

QSize FittingScrollArea::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    // Some controls ask for less than their least usable size; never below that.
    QSize wanted = widget()->sizeHint().expandedTo(minimumContent());
    // Captions that wrap take the height they need, measured as if a vertical scroll bar
    // took its width: one that showed for a moment while the window was being sized then
    // goes again instead of staying for the few pixels its own width cost.
    if (widget()->hasHeightForWidth()) {
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        // The width the content will really get: clipped to the limit, less a vertical scroll bar.
        const int width = qMin(wanted.width(), m_limit.width()) - bar;
        wanted.setHeight(qMax(wanted.height(), widget()->heightForWidth(width)));
    }
    return fitted(wanted);
}

QSize FittingScrollArea::minimumSizeHint() const
{
    // The least size is the content's least size, grown by any scroll bar it needs and bounded to
    // the limit.
    return widget() ? fitted(minimumContent()) : QScrollArea::minimumSizeHint();
}

QSize FittingScrollArea::minimumContent() const
{
    return widget()->minimumSizeHint().expandedTo(widget()->minimumSize());
}

bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // The controls grew or shrank: the window is sized again around them.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        // A window only keeps its minimum by itself; it grows to show new controls whole,
        // as far as the limit lets it.
        QWidget* top = window();
        if (top != this && top->isVisible())
            QTimer::singleShot(0, top, [top] {
                const QSize wanted = top->size().expandedTo(top->sizeHint());
                if (wanted != top->size())
                    top->resize(wanted);
            });
    }
    return QScrollArea::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// ProcedureForm

ProcedureForm::ProcedureForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                             std::unique_ptr<Procedure> procedure, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_link(link), m_host(host), m_procedure(std::move(procedure))
{
    // build() must come first: bind's handlers use m_stack, m_note and m_fraInside, which build
    // creates.
    build();
    bind();
}

ProcedureForm::~ProcedureForm()
{
    // The procedure goes first: nothing of it may reach the window's widgets afterwards.
    m_procedure.reset();
}

void ProcedureForm::build()
{
    // The procedure is used at once, so the constructor needs a non-null procedure.
    const ProcedureInfo& pi = m_procedure->info();
    setObjectName(QLatin1String(m_procedure->descriptor().formName));
    setWindowTitle(KOV::NLSFmt(m_procedure->descriptor().caption));
    // Window-modal: only the window it belongs to, and that window's parents, are blocked.
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    // Until setup has succeeded the working controls are out of reach.
    m_stack = new QStackedWidget(this);
    auto* waiting = new QLabel(KOV::NLSFmt(pi.setupStatus), m_stack);
    waiting->setAlignment(Qt::AlignCenter);
    waiting->setMinimumHeight(120);
    m_fraInside = new QGroupBox(KOV::NLSFmt(pi.title), m_stack);
    m_fraInside->setObjectName(QStringLiteral("fraInside"));
    auto* insideLayout = new QVBoxLayout(m_fraInside);
    m_insideArea = new QWidget(m_fraInside);
    insideLayout->addWidget(m_insideArea);
    // What the technician must know about the values the window started from.
    m_note = new QLabel(m_fraInside);
    m_note->setObjectName(QStringLiteral("lblNote"));
    m_note->setWordWrap(true);
    m_note->hide();
    insideLayout->addWidget(m_note);
    // The waiting label is the stack's first page and so shows first. Only inTestChanged(true)
    // switches to m_fraInside, and nothing switches back.
    m_stack->addWidget(waiting);
    m_stack->addWidget(m_fraInside);
    // On a screen too small for the whole window the controls scroll, and the instructions
    // and the buttons stay in sight.
    m_scroll = new FittingScrollArea(this);
    m_scroll->setWidget(m_stack);
    layout->addWidget(m_scroll, 1);

    auto* instructionBox = new QGroupBox(KOV::NLSFmt("Instructions"), this);
    auto* il = new QVBoxLayout(instructionBox);
    m_instructions = new QTextEdit(instructionBox);
    m_instructions->setObjectName(QStringLiteral("txtInstructions"));
    m_instructions->setReadOnly(true);
    // An instruction with a note below it needs room for both.
    const bool notes = std::any_of(pi.instructions.cbegin(), pi.instructions.cend(),
                                   [](const Instruction& i) { return i.note != nullptr; });
    // For example, a line spacing of 16 with notes present gives 16 × 6 + 12 = 108 pixels.
    const int lines = pi.allInstructionsAtOnce ? 8 : notes ? 6 : 4;
    m_instructions->setFixedHeight(m_instructions->fontMetrics().lineSpacing() * lines + 12);
    il->addWidget(m_instructions);
    // Buttons take no focus from a click, so a typed reading is checked before they act.
    auto button = [](QWidget* parent, const char* caption, const char* name) {
        auto* b = new QPushButton(KOV::NLSFmt(caption), parent);
        b->setObjectName(QLatin1String(name));
        // No button is auto-default, so Enter in a reading box presses nothing.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    if (!pi.allInstructionsAtOnce) {
        auto* nav = new QHBoxLayout;
        QPushButton* prev =
            button(instructionBox, QT_TRANSLATE_NOOP("KOV", "Previous Instruction"), "cmdPrevious");
        QPushButton* nextButton =
            button(instructionBox, QT_TRANSLATE_NOOP("KOV", "Next Instruction"), "cmdNext");
        connect(prev, &QPushButton::clicked, this, &ProcedureForm::previous);
        connect(nextButton, &QPushButton::clicked, this, &ProcedureForm::next);
        nav->addWidget(prev);
        nav->addWidget(nextButton);
        // The loop button exists only for a positive loopTarget. showInstruction enables it at the
        // instructions listed in loopEnabledAt.
        if (pi.loopTarget > 0) {
            m_loop = new QPushButton(
                KOV::NLSFmt("Loop to Instruction %0:s", {QString::number(pi.loopTarget)}),
                instructionBox);
            m_loop->setObjectName(QStringLiteral("cmdLoop"));
            m_loop->setAutoDefault(false);
            m_loop->setFocusPolicy(Qt::TabFocus);
            connect(m_loop, &QPushButton::clicked, this, &ProcedureForm::loop);
            nav->addWidget(m_loop);
        }
        nav->addStretch(1);
        il->addLayout(nav);
    }
    layout->addWidget(instructionBox);
    // With no instructions at all, the whole group is hidden.
    instructionBox->setVisible(!pi.instructions.isEmpty());

    auto* buttons = new QHBoxLayout;
    QPushButton* ok = button(this, QT_TRANSLATE_NOOP("KOV", "&OK"), "cmdOk");
    QPushButton* cancel = button(this, QT_TRANSLATE_NOOP("KOV", "&Cancel"), "cmdCancel");
    QPushButton* print = button(this, QT_TRANSLATE_NOOP("KOV", "&Print"), "cmdPrint");
    QPushButton* help = button(this, QT_TRANSLATE_NOOP("KOV", "&Help"), "cmdHelp");
    // The task pressOk returns is not awaited here, so the click handler returns at once.
    connect(ok, &QPushButton::clicked, this, [this] { pressOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { pressCancel(); });
    connect(print, &QPushButton::clicked, this, [this] { m_host.printForm(this); });
    connect(help, &QPushButton::clicked, this, [this] { m_host.showHelp(info().nodeKey); });
    // F1 opens the same help page as the Help button.
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] { m_host.showHelp(info().nodeKey); });
    buttons->addWidget(help);
    buttons->addWidget(print);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Called last, since it fills m_instructions and enables m_loop, both made above.
    rebuildInstructions();
}

void ProcedureForm::bind()
{
    Procedure* p = m_procedure.get();
    // Each connection has this form as its context, so no procedure signal reaches the window's
    // widgets once the form is destroyed.
    connect(p, &Procedure::statusChanged, this,
            [this](const QString& text) { m_host.setStatusText(text); });
    connect(p, &Procedure::settingUp, this,
            [this](bool busy) { m_host.setNavigatorEnabled(!busy); });
    connect(p, &Procedure::nodeMarked, this,
            [this](int image) { m_host.setNodeImage(info().nodeKey, image); });
    connect(p, &Procedure::inTestChanged, this, [this](bool inTest) {
        if (inTest)
            m_stack->setCurrentWidget(m_fraInside);
    });
    connect(p, &Procedure::controlChanged, this, &ProcedureForm::showControl);
    // The number shown is the one being sent, whatever labelOnlyWithSend the slider has.
    connect(p, &Procedure::controlSending, this, [this](const QString& name, int value) {
        if (AdjustSlider* s = findSlider(name))
            s->value->setText(QString::number(value));
    });
    connect(p, &Procedure::noteAdded, this, [this](const QString& text) {
        // Notes gather one per line, and the label appears with the first note.
        m_note->setText(m_note->text().isEmpty() ? text
                                                 : m_note->text() + QLatin1Char('\n') + text);
        m_note->show();
    });
    // Through the messages, which wait while the radio is being talked to.
    connect(p, &Procedure::notice, this,
            [this](const QString& text, int style) { m_ctx.messages.NLSMsgBox(text, style); });
    connect(p, &Procedure::searching, this, [this](bool running) {
        // Stop buttons are enabled only while a search runs; each starts disabled.
        for (QPushButton* b : m_stopButtons)
            b->setEnabled(running);
    });
    connect(p, &Procedure::finished, this, &ProcedureForm::closeWindow);
    connect(p, &Procedure::sequenceEnded, this, &ProcedureForm::sequenceEnded);
    connect(p, &Procedure::ended, this, &ProcedureForm::ended);
    // The radio on the port is not the one whose calibration is loaded: the technician may
    // read it first, so that the results join its own calibration.
    p->readFirst = [this](const RadioIdentity& port) {
        return m_ctx.messages.NLSMsgBox(
                   KOV::NLSFmt("The calibration loaded is not that of the radio on the port "
                               "(serial number %0:s, %1:s). Read this radio first, so that the "
                               "results go into its own calibration?",
                               {port.serialNumber, KOV::NLSFmt(BandDescription(port.band))}),
                   Msg::YesNo | Msg::Question) == Msg::Yes;
    };
    p->readRadio = [this] { return m_host.readRadio(); };
    // The procedure can check the typed readings through commitReadings before it uses them.
    p->checkTyped = [this] { return commitReadings(); };
}

void ProcedureForm::closeWindow()
{
    // m_finished makes closing happen once. It also stops slider moves, lets closeEvent close the
    // window, and silences ReadingBox::entered.
    if (m_finished)
        return;
    m_finished = true;
    showFailure();
    // The dialog is always accepted; any failure has already been told to the technician.
    done(QDialog::Accepted);
}

void ProcedureForm::showFailure()
{
    const Procedure::Failure& failure = m_procedure->failure();
    // Nothing is shown when the failure is empty.
    if (!failure.isEmpty())
        m_ctx.messages.tell(failure.message);
}

void ProcedureForm::rebuildInstructions()
{
    m_texts.clear();
    for (const Instruction& i : info().instructions) {
        // Texts are translated again on every rebuild. A note follows its instruction after a
        // blank line.
        QString text = KOV::NLSFmt(i.text, i.arguments);
        if (i.note)
            text += QStringLiteral("\n\n") + KOV::NLSFmt(i.note, i.noteArguments);
        m_texts << text;
    }
    if (info().allInstructionsAtOnce)
        m_instructions->setPlainText(m_texts.join(QStringLiteral("\n\n")));
    else
        showInstruction(1);
}

QRect ProcedureForm::screenArea() const
{
    const QWidget* anchor = m_host.placementAnchor();
    const QScreen* where = anchor ? anchor->screen() : screen();
    // Less the room for the window manager's title bar and borders.
    return where ? where->availableGeometry().adjusted(0, 0, -FrameAllowance, -2 * FrameAllowance)
                 : QRect();
}

void ProcedureForm::placeOnScreen()
{
    const QRect area = screenArea();
    if (area.isValid()) {
        // The instructions and the buttons always show; the controls above them scroll when
        // there is no room for all of them.
        // The rows below the controls take height; only the window's margins take width.
        const QMargins margins = layout()->contentsMargins();
        // The height limit is the area height less what the rest of the window takes. Example:
        // area 900, window hint 1000 and scroll hint 700 leave 300 for the rest, so the limit is
        // 600.
        m_scroll->setLimit(
            QSize(area.width() - margins.left() - margins.right(),
                  area.height() - (sizeHint().height() - m_scroll->sizeHint().height())));
        // Not adjustSize(): it holds a window to two thirds of the screen.
        resize(sizeHint().boundedTo(area.size()));
    }
    // Just right of the navigator, below the top of the working area.
    if (QWidget* anchor = m_host.placementAnchor())
        move(anchor->mapToGlobal(QPoint(6, 6)));
    keepOnScreen();
}

void ProcedureForm::keepOnScreen()
{
    const QRect area = screenArea();
    if (area.isValid())
        move(qBound(area.left(), x(), area.right() - width()),
             qBound(area.top(), y(), area.bottom() - height()));
}

void ProcedureForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Grown by new controls: still wholly on the screen.
    if (isVisible())
        keepOnScreen();
}

void ProcedureForm::start()
{
    // Sizing and placing come before show(), so the window appears at its final place.
    placeOnScreen();
    show();
    // Nothing but the setup runs until it has ended.
    m_procedure->beginSetup();
    // The 10 ms wait lets the shown window reach the screen before it takes the keyboard and the
    // procedure starts.
    QTimer::singleShot(10, this, [this] {
        // The keyboard goes with the window, once it is on the screen: the main window
        // behind it is blocked.
        activateWindow();
        m_procedure->start();
    });
}

QCoro::Task<bool> ProcedureForm::pressOk()
{
    // The result is whatever the procedure's accept gives.
    co_return co_await m_procedure->accept();
}

QCoro::Task<> ProcedureForm::pressCancel()
{
    co_await m_procedure->cancel();
}

void ProcedureForm::stopSearch()
{
    m_procedure->stopSearch();
}

QPushButton* ProcedureForm::addStopButton(QWidget* parent, const QString& name)
{
    auto* b = new QPushButton(KOV::NLSFmt("&Stop"), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    b->setEnabled(false);
    connect(b, &QPushButton::clicked, this, &ProcedureForm::stopSearch);
    m_stopButtons << b;
    return b;
}

bool ProcedureForm::commitReadings()
{
    // Every reading the technician can see is checked when OK uses it.
    for (ReadingBox* box : m_readings)
        if (box->isVisibleTo(this) && box->isEnabled() && !box->commit())
            return false;
    return true;
}

void ProcedureForm::reject()
{
    // Escape accepts (with validation), as on every procedure window; during an automatic
    // search it stops the search instead.
    if (isSearching())
        stopSearch();
    else
        pressOk();
}

void ProcedureForm::keyPressEvent(QKeyEvent* event)
{
    // Escape is taken here too, so QDialog's own Escape handling never runs.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProcedureForm::closeEvent(QCloseEvent* event)
{
    // Before closeWindow has run, the close is refused and the request goes to the procedure's
    // cancel. A later closeWindow closes through done().
    if (!m_finished) {
        // The window's close button discards, as Cancel does.
        event->ignore();
        pressCancel();
        return;
    }
    QDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------------------
// Instructions

void ProcedureForm::next()
{
    // Wraps around: with five instructions, next from 5 shows 1.
    showInstruction(m_instruction >= m_texts.size() ? 1 : m_instruction + 1);
}

void ProcedureForm::previous()
{
    // Wraps the other way: previous from 1 shows the last instruction.
    showInstruction(m_instruction <= 1 ? int(m_texts.size()) : m_instruction - 1);
}

void ProcedureForm::loop()
{
    if (info().loopTarget > 0)
        showInstruction(info().loopTarget);
}

void ProcedureForm::showInstruction(int index)
{
    if (m_texts.isEmpty() || info().allInstructionsAtOnce)
        return;
    // Out-of-range indexes are clamped, so loopTarget beyond the count shows the last instruction.
    m_instruction = qBound(1, index, int(m_texts.size()));
    m_instructions->setPlainText(m_texts.at(m_instruction - 1));
    if (m_loop)
        m_loop->setEnabled(info().loopEnabledAt.contains(m_instruction));
}

void ProcedureForm::setInstructionText(const QString& text)
{
    // m_instruction is left as it was, so Next and Previous go on from the last numbered
    // instruction.
    m_instructions->setPlainText(text);
}

// ---------------------------------------------------------------------------------------
// Sliders

AdjustSlider* ProcedureForm::addSlider(QWidget* parent, const QString& name,
                                       const QString& highName, const QString& lowName,
                                       const QString& caption, SliderOptions options)
{
    // Owned by m_sliders through unique_ptr, so the pointer captured by the handlers below stays
    // valid as long as the form.
    auto owned = std::make_unique<AdjustSlider>();
    AdjustSlider* s = owned.get();
    m_sliders.push_back(std::move(owned));
    s->options = options;
    const Procedure::Control* control = m_procedure->control(name);
    // The name must be one of the procedure's controls; control is dereferenced below.
    Q_ASSERT(control);
    auto* box = new QGroupBox(caption, parent);
    // The group box and value label take the part of the name after its first three characters: a
    // name abcGain gives fraGain and lblGain.
    box->setObjectName(QStringLiteral("fra") + name.mid(3));
    auto* row = new QHBoxLayout(box);
    s->low = new QPushButton(QStringLiteral("−"), box);
    s->low->setObjectName(lowName);
    s->low->setAutoDefault(false);
    s->low->setFocusPolicy(Qt::TabFocus);
    s->low->setFixedWidth(32);
    s->slider = new QSlider(Qt::Horizontal, box);
    s->slider->setObjectName(name);
    s->slider->setRange(control->minimum, control->maximum);
    s->slider->setValue(control->value);
    s->slider->setPageStep(10);
    s->slider->setSingleStep(1);
    s->slider->setTickPosition(QSlider::NoTicks);
    s->slider->setMinimumWidth(220);
    s->high = new QPushButton(QStringLiteral("+"), box);
    s->high->setObjectName(highName);
    s->high->setAutoDefault(false);
    s->high->setFocusPolicy(Qt::TabFocus);
    s->high->setFixedWidth(32);
    // The label starts at 0. It shows the control's value only after a send, or through
    // showControl when the control is shown.
    s->value = new QLabel(QStringLiteral("0"), box);
    s->value->setObjectName(QStringLiteral("lbl") + name.mid(3));
    s->value->setMinimumWidth(s->value->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    s->value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(s->low);
    row->addWidget(s->slider, 1);
    row->addWidget(s->high);
    row->addWidget(s->value);
    s->box = box;
    // Only what the technician does moves the radio: a drag, a click in the groove, a
    // key or the wheel.  The handler runs after the mouse or key event has returned, so
    // a click in the groove moves one page and no more.  Values and ranges set by the
    // program send nothing.
    connect(s->slider, &QAbstractSlider::actionTriggered, this, [this, s] {
        // Deferred, so the slider's value has settled when read.
        QTimer::singleShot(0, this, [this, s] { moveSlider(s, s->slider->value()); });
    });
    // A range the window gives the slider is the control's.
    connect(s->slider, &QAbstractSlider::rangeChanged, this, [this, name](int low, int high) {
        // When a subclass sets a range on the slider, the range goes to the procedure. showControl
        // blocks the slider's signals, so the procedure's own ranges do not come back here.
        Procedure::Control* c = m_procedure->findControl(name);
        if (c && (c->minimum != low || c->maximum != high))
            m_procedure->setRange(*c, low, high);
    });
    connect(s->high, &QPushButton::clicked, this,
            [this, s] { moveSlider(s, s->slider->value() + 1); });
    connect(s->low, &QPushButton::clicked, this,
            [this, s] { moveSlider(s, s->slider->value() - 1); });
    return s;
}

AdjustSlider* ProcedureForm::addSlider(QWidget* parent, const QString& name,
                                       const QString& highName, const QString& lowName,
                                       SliderOptions options)
{
    const Procedure::Control* c = m_procedure->control(name);
    // The caption is the control's translated caption, or empty when it has none.
    return addSlider(parent, name, highName, lowName,
                     c && c->caption ? KOV::NLSFmt(c->caption) : QString(), options);
}

void ProcedureForm::showReading(const QString& key, QLabel* label, const QString& unit)
{
    connect(m_procedure.get(), &Procedure::readingChanged, label,
            [this, key, label, unit](const QString& changed, double value) {
                // Every label connected here sees every reading, so each one keeps only its own
                // key.
                if (changed != key)
                    return;
                if (qIsNaN(value)) {
                    label->clear();
                    return;
                }
                const int decimals = m_procedure->readingDecimals(key);
                // A negative decimal count gives 12 significant digits. For example, decimals 2
                // turns 12.345 into 12.35, with the native decimal sign.
                const QString number = ConvertDecimalNumberToNative(
                    decimals < 0 ? QString::number(value, 'g', 12)
                                 : QString::number(value, 'f', decimals));
                label->setText(unit.isEmpty() ? number : number + QLatin1Char(' ') + unit);
            });
}

void ProcedureForm::showControl(const QString& name)
{
    AdjustSlider* s = findSlider(name);
    const Procedure::Control* c = m_procedure->control(name);
    if (!s || !c)
        return;
    // Signals stay blocked, so setting the procedure's range and value neither sends them back nor
    // moves the radio.
    const QSignalBlocker quiet(s->slider);
    if (s->slider->minimum() != c->minimum || s->slider->maximum() != c->maximum)
        s->slider->setRange(c->minimum, c->maximum);
    s->slider->setValue(c->value);
    // The number beside the slider changes here only for a control marked as shown.
    if (c->shown)
        s->value->setText(QString::number(c->value));
}

AdjustSlider* ProcedureForm::findSlider(const QString& name) const
{
    // The first slider whose object name matches wins; there is none for an unknown name.
    for (const auto& s : m_sliders)
        if (s->slider->objectName() == name)
            return s.get();
    return nullptr;
}

void ProcedureForm::moveSlider(AdjustSlider* s, int value)
{
    if (m_finished)
        return;
    const QString name = s->slider->objectName();
    // Out of test, or during a link failure when the slider checks for one, nothing is sent.
    if (!isInTest() || (s->options.checkCommFailure && m_ctx.link.commFailure)) {
        // Nothing goes to the radio: the slider shows the control's value again.
        showControl(name);
        return;
    }
    s->slider->setValue(value);
    // With labelOnlyWithSend set, the label waits for controlSending instead.
    if (!s->options.labelOnlyWithSend)
        s->value->setText(QString::number(s->slider->value()));
    // The value sent is the slider's own value after setValue, so it stays within the range.
    m_procedure->set(name, s->slider->value());
}

// ---------------------------------------------------------------------------------------
// Options, buttons, typed readings and polling

OptionGroup* ProcedureForm::addOptions(QWidget* parent, const QString& name)
{
    // The name must be one of the procedure's choices; c is dereferenced below.
    const Procedure::Choice* c = m_procedure->choice(name);
    auto owned = std::make_unique<OptionGroup>();
    OptionGroup* group = owned.get();
    m_optionGroups.push_back(std::move(owned));
    group->first = c->first;
    auto* buttons = new QButtonGroup(this);
    for (int i = 0; i < c->count; ++i) {
        auto* option = new QRadioButton(parent);
        option->setObjectName(name + QString::number(c->first + i));
        option->setFocusPolicy(Qt::TabFocus);
        // Button ids start at the choice's first value, so idClicked passes the choice value, not
        // the button's index.
        buttons->addButton(option, c->first + i);
        group->buttons << option;
    }
    connect(buttons, &QButtonGroup::idClicked, this,
            [this, name](int id) { m_procedure->choose(name, id); });
    // The option chosen and those offered, as the procedure has them.
    const auto show = [this, group, name](const QString& n) {
        const Procedure::Choice* c = m_procedure->choice(n);
        if (n != name || !c)
            return;
        for (int i = 0; i < c->count; ++i)
            group->buttons[i]->setVisible(c->offered[i]);
        if (QRadioButton* b = group->button(c->chosen))
            b->setChecked(true);
        group->chosen = c->chosen;
    };
    connect(m_procedure.get(), &Procedure::choiceChanged, this, show);
    // Run once now, so the buttons show the procedure's state before any change arrives.
    show(name);
    return group;
}

QPushButton* ProcedureForm::addActionButton(QWidget* parent, const QString& name)
{
    const Procedure::Action* a = m_procedure->action(name);
    // The name must be one of the procedure's actions.
    auto* b = new QPushButton(KOV::NLSFmt(a->caption), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    connect(b, &QPushButton::clicked, this, [this, name] { trigger(name); });
    return b;
}

void ProcedureForm::trigger(const QString& name)
{
    const Procedure::Action* a = m_procedure->action(name);
    if (!a)
        return;
    // An action with a confirmation does nothing out of test. In test it asks Yes/No, and No stops
    // it.
    if (a->confirmation &&
        (!isInTest() || m_ctx.messages.NLSMsgBox(KOV::NLSFmt(a->confirmation),
                                                 Msg::YesNo | Msg::Information) == Msg::No))
        return;
    m_procedure->perform(name);
}

ReadingBox* ProcedureForm::addReadingBox(QWidget* parent, const QString& name,
                                         ReadingBox::Check check, ReadingBox::Complaint complaint)
{
    auto* box = new ReadingBox(this, name, std::move(check), std::move(complaint), parent);
    // Kept in m_readings, so commitReadings checks this box.
    m_readings << box;
    return box;
}

void ProcedureForm::showFrequencies(OptionGroup* group, std::function<QString(int)> readingOf)
{
    connect(m_procedure.get(), &Procedure::readingChanged, this,
            [group, readingOf = std::move(readingOf)](const QString& key, double mhz) {
                for (int i = 0; i < group->buttons.size(); ++i)
                    if (key == readingOf(group->first + i))
                        group->buttons[i]->setText(Procedure::frequencyText(mhz));
            });
}

void ProcedureForm::showDeviation(const QString& key, QLabel* label)
{
    connect(m_procedure.get(), &Procedure::readingChanged, label,
            [key, label](const QString& changed, double kHz) {
                if (changed == key)
                    label->setText(testDeviationText(kHz < 2));
            });
}

ReadingBox* ProcedureForm::addEntryBox(QWidget* parent, const QString& name,
                                       ReadingBox::Complaint complaint)
{
    const Procedure::Entry* e = m_procedure->entry(name);
    // The number a text stands for: a whole-number entry reads only whole numbers, as typed.
    auto typed = [whole = e->whole](const QString& text) -> std::optional<double> {
        // A whole-number entry reads text with toInt, so 12.5 is refused; other entries go through
        // parseUserNumber.
        if (!whole)
            return parseUserNumber(text);
        bool ok = false;
        const int v = text.trimmed().toInt(&ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    };
    auto takes = [this, name, typed](const QString& text) {
        const auto v = typed(text);
        // The entry is looked up on each check, so limits the procedure changes later apply at
        // once.
        return v && Procedure::takes(*m_procedure->entry(name), *v);
    };
    if (!complaint)
        complaint = [this, name] { message(m_procedure->refusal(*m_procedure->entry(name))); };
    ReadingBox* box = addReadingBox(parent, name, takes, std::move(complaint));
    auto limit = [](double v) { return ConvertDecimalNumberToNative(QString::number(v, 'g', 15)); };
    // The limits are written with up to 15 significant digits and the native decimal sign, as the
    // tooltip of a refused text.
    box->setRangeHint(limit(e->minimum) + QStringLiteral(" – ") + limit(e->maximum));
    // A box not offered starts hidden; entryOffered shows or hides it later.
    if (!e->offered)
        box->hide();
    connect(m_procedure.get(), &Procedure::entryOffered, box,
            [box, name](const QString& n, bool offered) {
                if (n == name)
                    box->setVisible(offered);
            });
    if (e->entering)
        connect(box, &ReadingBox::entered, this, [this, name] { m_procedure->approach(name); });
    connect(m_procedure.get(), &Procedure::entryRefused, box, [box, name](const QString& n) {
        if (n == name) {
            box->setFocus();
            box->selectAll();
        }
    });
    connect(box, &QLineEdit::textChanged, this, [this, box, name, typed](const QString& text) {
        // Each keystroke sends the parsed value, or nullopt when the text is empty or refused, so
        // the procedure never holds a refused number.
        m_procedure->enter(name, box->acceptable() ? typed(text) : std::nullopt);
    });
    connect(m_procedure.get(), &Procedure::entryChanged, box,
            [box, name](const QString& n, double value) {
                if (n != name)
                    return;
                // A NaN from the procedure empties the box; any other value shows with 12
                // significant digits.
                if (qIsNaN(value))
                    box->clear();
                else
                    box->setText(ConvertDecimalNumberToNative(QString::number(value, 'g', 12)));
            });
    return box;
}

void ProcedureForm::showText(const QString& key, QLineEdit* box)
{
    connect(m_procedure.get(), &Procedure::textChanged, box,
            [key, box](const QString& changed, const QString& text) {
                // Each box connected here keeps only changes to its own key.
                if (changed == key)
                    box->setText(text);
            });
}

void ProcedureForm::setStatusLimits(const QString& min, const QString& max)
{
    // The limits are only passed on to the host.
    m_host.setStatusLimits(min, max);
}
