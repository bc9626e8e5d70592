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

#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

// Holds the window's one sequence for as long as it lives.
class SequenceHold {
public:
    explicit SequenceHold(ProcedureForm& form) : m_form(form) {}
    ~SequenceHold() { m_form.release(); }
    SequenceHold(const SequenceHold&) = delete;
    SequenceHold& operator=(const SequenceHold&) = delete;

private:
    ProcedureForm& m_form;
};

// ---------------------------------------------------------------------------------------
// ReadingBox

ReadingBox::ReadingBox(ProcedureForm* form, const QString& name, Check check, Complaint complaint,
                       QWidget* parent)
    : QLineEdit(parent), m_form(form), m_check(std::move(check)), m_complaint(std::move(complaint))
{
    setObjectName(name);
    connect(this, &QLineEdit::textChanged, this, &ReadingBox::mark);
}

void ReadingBox::setRangeHint(const QString& hint)
{
    m_rangeHint = hint;
    mark();
}

void ReadingBox::mark()
{
    // A text the window would refuse shows in the error colour, with what it takes.
    const bool refused = !text().trimmed().isEmpty() && !acceptable();
    setProperty("outOfRange", refused);
    QPalette p = palette();
    p.setColor(QPalette::Text, refused ? QColor(Qt::red) : QPalette().color(QPalette::Text));
    setPalette(p);
    setToolTip(refused ? m_rangeHint : QString());
}

void ReadingBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Selected whole, so a new reading simply replaces the old one.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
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
    m_limit = limit.expandedTo(QSize(120, 120));
    updateGeometry();
}

QSize FittingScrollArea::fitted(QSize wanted) const
{
    // A scroll bar in one direction takes room in the other.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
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
        const int width = qMin(wanted.width(), m_limit.width()) - bar;
        wanted.setHeight(qMax(wanted.height(), widget()->heightForWidth(width)));
    }
    return fitted(wanted);
}

QSize FittingScrollArea::minimumSizeHint() const
{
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
                             ProcedureInfo info, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_link(link), m_host(host), m_info(std::move(info)),
      m_descriptor(findProcedure(m_info.nodeKey))
{
    Q_ASSERT(m_descriptor);
    setObjectName(QLatin1String(m_descriptor->formName));
    setWindowTitle(KOV::NLSFmt(m_descriptor->caption));
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    // Until setup has succeeded the working controls are out of reach.
    m_stack = new QStackedWidget(this);
    auto* waiting = new QLabel(KOV::NLSFmt(m_info.setupStatus), m_stack);
    waiting->setAlignment(Qt::AlignCenter);
    waiting->setMinimumHeight(120);
    m_fraInside = new QGroupBox(KOV::NLSFmt(m_info.title), m_stack);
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
    const bool notes = std::any_of(m_info.instructions.cbegin(), m_info.instructions.cend(),
                                   [](const Instruction& i) { return i.note != nullptr; });
    const int lines = m_info.allInstructionsAtOnce ? 8 : notes ? 6 : 4;
    m_instructions->setFixedHeight(m_instructions->fontMetrics().lineSpacing() * lines + 12);
    il->addWidget(m_instructions);
    // Buttons take no focus from a click, so a typed reading is checked before they act.
    auto button = [](QWidget* parent, const char* caption, const char* name) {
        auto* b = new QPushButton(KOV::NLSFmt(caption), parent);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    if (!m_info.allInstructionsAtOnce) {
        auto* nav = new QHBoxLayout;
        QPushButton* prev =
            button(instructionBox, QT_TRANSLATE_NOOP("KOV", "Previous Instruction"), "cmdPrevious");
        QPushButton* nextButton =
            button(instructionBox, QT_TRANSLATE_NOOP("KOV", "Next Instruction"), "cmdNext");
        connect(prev, &QPushButton::clicked, this, &ProcedureForm::previous);
        connect(nextButton, &QPushButton::clicked, this, &ProcedureForm::next);
        nav->addWidget(prev);
        nav->addWidget(nextButton);
        if (m_info.loopTarget > 0) {
            m_loop = new QPushButton(
                KOV::NLSFmt("Loop to Instruction %0:s", {QString::number(m_info.loopTarget)}),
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
    instructionBox->setVisible(!m_info.instructions.isEmpty());

    auto* buttons = new QHBoxLayout;
    QPushButton* ok = button(this, QT_TRANSLATE_NOOP("KOV", "&OK"), "cmdOk");
    QPushButton* cancel = button(this, QT_TRANSLATE_NOOP("KOV", "&Cancel"), "cmdCancel");
    QPushButton* print = button(this, QT_TRANSLATE_NOOP("KOV", "&Print"), "cmdPrint");
    QPushButton* help = button(this, QT_TRANSLATE_NOOP("KOV", "&Help"), "cmdHelp");
    connect(ok, &QPushButton::clicked, this, [this] { pressOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { pressCancel(); });
    connect(print, &QPushButton::clicked, this, [this] { m_host.printForm(this); });
    connect(help, &QPushButton::clicked, this, [this] { m_host.showHelp(m_info.nodeKey); });
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] { m_host.showHelp(m_info.nodeKey); });
    buttons->addWidget(help);
    buttons->addWidget(print);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    rebuildInstructions();

    m_poll.setSingleShot(true);
    connect(&m_poll, &QTimer::timeout, this, &ProcedureForm::pollTick);
    // The lead pulled while the window waits for the technician: nothing else would notice
    // before the next command, and the radio may be transmitting meanwhile.  (A wait in
    // progress sees it itself.)
    connect(&m_link, &SerialLink::portGone, this, [this] {
        if (m_inTest && !m_finished && m_sequence == Sequence::None) {
            begin(Sequence::Exchange);
            portGoneWhileIdle();
        }
    });
}

ProcedureForm::~ProcedureForm() = default;

void ProcedureForm::rebuildInstructions()
{
    m_texts.clear();
    for (const Instruction& i : m_info.instructions) {
        QString text = KOV::NLSFmt(i.text, i.arguments);
        if (i.note)
            text += QStringLiteral("\n\n") + KOV::NLSFmt(i.note, i.noteArguments);
        m_texts << text;
    }
    if (m_info.allInstructionsAtOnce)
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
    placeOnScreen();
    // Nothing but the setup runs until it has ended.
    begin(Sequence::Setup);
    show();
    QTimer::singleShot(10, this, [this] {
        // The keyboard goes with the window, once it is on the screen: the main window
        // behind it is blocked.
        activateWindow();
        setupRoutine();
    });
}

const RadioIdentity& ProcedureForm::radio() const
{
    return m_link.identity();
}

// ---------------------------------------------------------------------------------------
// The one conversation at a time

void ProcedureForm::begin(Sequence kind)
{
    m_sequence = kind;
    // What the radio and the link have to say waits until the sequence is over: a radio
    // to be put back to receive is never kept waiting behind a message box.
    m_ctx.messages.hold();
}

namespace {
// Suspends a coroutine until the window's sequence has ended (ProcedureForm::wakeWaiting).
struct SequenceWait {
    std::vector<std::coroutine_handle<>>& waiting;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { waiting.push_back(h); }
    void await_resume() const noexcept {}
};
} // namespace

void ProcedureForm::wakeWaiting()
{
    // Each waiter once, from the event loop, in the order they came: the first takes the
    // window if it is free, the others wait again.  (Not a queued signal: a second end of
    // sequence before the first was delivered would resume a waiter twice.)
    if (m_waiting.empty() || m_wakeScheduled)
        return;
    m_wakeScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_wakeScheduled = false;
        for (std::coroutine_handle<> h : std::exchange(m_waiting, {}))
            h.resume();
    });
}

QCoro::Task<bool> ProcedureForm::acquire(Sequence kind)
{
    while (m_sequence != Sequence::None && !m_finished)
        co_await SequenceWait{m_waiting};
    if (m_finished)
        co_return false;
    begin(kind);
    co_return true;
}

void ProcedureForm::release()
{
    m_sequence = Sequence::None;
    m_ctx.messages.release();
    if (m_finished) {
        m_poll.stop();
        wakeWaiting();
        emit sequenceEnded();
        // Told once nothing of the window is on the stack any more.
        QTimer::singleShot(0, this, &ProcedureForm::ended);
        return;
    }
    // A slider moved while the line was busy goes to the radio first, at its latest value.
    for (const auto& s : m_sliders) {
        if (s->pending) {
            s->pending = false;
            if (s->slider->value() != s->lastSent ||
                s->value->text() != QString::number(s->slider->value())) {
                begin(Sequence::Exchange);
                sliderSequence(s.get());
                return;
            }
        }
    }
    wakeWaiting();
    emit sequenceEnded();
}

QCoro::Task<> ProcedureForm::act(std::function<QCoro::Task<>()> action)
{
    if (!co_await acquire(Sequence::Exchange))
        co_return;
    SequenceHold hold(*this);
    if (m_inTest)
        co_await action();
}

QCoro::Task<> ProcedureForm::search(std::function<QCoro::Task<>()> action)
{
    if (!co_await acquire(Sequence::Search))
        co_return;
    SequenceHold hold(*this);
    m_stopRequested = false;
    if (!m_inTest)
        co_return;
    for (QPushButton* b : m_stopButtons)
        b->setEnabled(true);
    co_await action();
    for (QPushButton* b : m_stopButtons)
        b->setEnabled(false);
}

void ProcedureForm::stopSearch()
{
    if (m_sequence == Sequence::Search)
        m_stopRequested = true;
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

// ---------------------------------------------------------------------------------------
// Setup, OK and Cancel

QCoro::Task<> ProcedureForm::setupRoutine()
{
    SequenceHold hold(*this);
    rememberFields();
    if (!checkBeforeContact()) {
        m_outcome = Outcome::Declined;
        m_host.setNavigatorEnabled(true);
        closeForm();
        co_return;
    }
    if (!m_info.usesRadio) {
        // A data form: no test mode, no setup or shut-down commands, no status texts.
        if (co_await setupProcedure() != Setup::Ready) {
            m_outcome = Outcome::Failed;
            closeForm();
            co_return;
        }
        m_stack->setCurrentWidget(m_fraInside);
        m_inTest = true;
        co_return;
    }
    m_host.setNavigatorEnabled(false);
    Setup result = Setup::Close;
    bool cancelledDuringSetup = false;
    // Set up once, or twice when the radio on the port had to be read first.
    for (bool again = true; again;) {
        again = false;
        m_ctx.link.commFailure = false;
        m_ctx.link.cancel = false;
        const bool prepared = co_await beforeTestMode();
        if (m_finished)
            co_return;
        if (!prepared || m_ctx.link.cancel) {
            endBeforeTest(m_ctx.link.cancel ? Outcome::Cancelled : Outcome::Failed);
            m_ctx.link.cancel = false;
            co_return;
        }
        // What the window keeps of the working data is what it starts from: after a read
        // the console asked for.
        rememberFields();
        setStatus(KOV::NLSFmt(m_info.setupStatus));
        if (!co_await enterTestMode(m_link)) {
            endBeforeTest(m_ctx.link.cancel ? Outcome::Cancelled : Outcome::Failed);
            co_return;
        }
        result = Setup::Close;
        const bool setupCommands = co_await m_link.SendSetupCommands();
        if ((setupCommands || !m_info.setupMustSucceed) && !m_ctx.link.cancel &&
            (!m_info.identifies || co_await m_link.ProcessTestCommand130())) {
            Ownership own = Ownership::Ready;
            if (m_info.storesResults && !m_ctx.link.cancel)
                own = co_await ownRadioData();
            if (m_finished)
                co_return;
            if (own == Ownership::Retry) {
                again = true;
                continue;
            }
            if (own == Ownership::Cancel) {
                m_outcome = Outcome::Cancelled;
                result = Setup::Cancel;
            } else {
                result = co_await setupProcedure();
            }
        }
    }
    if (m_finished)
        co_return; // the procedure closed itself
    cancelledDuringSetup = m_ctx.link.cancel;
    if (cancelledDuringSetup) {
        // Cancelled while setting up: the wait ended at once; put the radio back as
        // Cancel does.
        m_ctx.link.cancel = false;
        m_ctx.link.commFailure = false;
        m_link.FlushInput();
        result = Setup::Cancel;
    }
    if (result == Setup::Cancel) {
        // The procedure declined the radio (it cannot take this calibration), unless the
        // technician's Cancel ended the setup.
        if (m_outcome == Outcome::None && !cancelledDuringSetup)
            m_outcome = Outcome::Declined;
        m_host.setNavigatorEnabled(true);
        co_await cancelSequence();
        co_return;
    }
    if (result == Setup::Close) {
        co_await failed();
        co_return;
    }
    setStatus(KOV::NLSFmt(m_info.inTestStatus));
    m_stack->setCurrentWidget(m_fraInside);
    m_inTest = true;
    for (const auto& s : m_sliders)
        s->lastSent = s->slider->value();
    m_host.setNavigatorEnabled(true);
    if (m_pollAction)
        m_poll.start();
}

QCoro::Task<ProcedureForm::Ownership> ProcedureForm::ownRadioData()
{
    const RadioIdentity& port = radio();
    const RadioIdentity& loaded = m_ctx.radio;
    if (!port.serialNumber.isEmpty() && loaded.serialNumber == port.serialNumber &&
        loaded.band == port.band)
        co_return Ownership::Ready;
    // A calibration is one radio's: results taken on this radio must not be stored into
    // another radio's calibration, nor into the default one, and later be programmed as
    // if they belonged there.
    const int answer = m_ctx.messages.NLSMsgBox(
        KOV::NLSFmt("The calibration loaded is not that of the radio on the port (serial number "
                    "%0:s, %1:s). Read this radio first, so that the results go into its own "
                    "calibration?",
                    {port.serialNumber, KOV::NLSFmt(BandDescription(port.band))}),
        Msg::YesNo | Msg::Question);
    if (answer != Msg::Yes)
        co_return Ownership::Cancel;
    // The radio leaves test mode for programming mode, is read, and is set up again.
    setStatus(KOV::NLSFmt("Shutting Down Calibration Test - Please Wait"));
    const bool shutDown = co_await m_link.SendShutDownCommands();
    if (!shutDown || !co_await m_host.readRadio()) {
        m_link.CloseComms();
        endBeforeTest(Outcome::Failed);
        co_return Ownership::Cancel;
    }
    co_return Ownership::Retry;
}

void ProcedureForm::endBeforeTest(Outcome outcome)
{
    // Nothing was adjusted and the link has said what went wrong, if anything did.
    m_outcome = outcome;
    setStatus(QString());
    m_host.setNavigatorEnabled(true);
    closeForm();
}

void ProcedureForm::rememberFields()
{
    m_fieldsBefore = m_ctx.db.allFields();
    m_paBiasBefore = m_ctx.source.paBiasCalibrated;
}

void ProcedureForm::restoreFields()
{
    // Everything the window wrote goes, as if it had never been opened.
    const QList<QPair<QString, QString>> now = m_ctx.db.allFields();
    if (now == m_fieldsBefore && m_ctx.source.paBiasCalibrated == m_paBiasBefore)
        return;
    QMap<QString, QString> before;
    for (const auto& [name, value] : m_fieldsBefore)
        before.insert(name.toLower(), value);
    WorkingDatabase::Transaction writes(m_ctx.db);
    for (const auto& [name, value] : now) {
        const auto it = before.constFind(name.toLower());
        if (it == before.cend())
            m_ctx.db.removeField(name);
        else if (it.value() != value)
            m_ctx.db.WriteFieldToAppsDB(name, it.value());
    }
    for (const auto& [name, value] : m_fieldsBefore)
        if (m_ctx.db.ReadFieldFromAppsDB(name) == QLatin1String("X"))
            m_ctx.db.WriteFieldToAppsDB(name, value);
    writes.commit(QStringLiteral("restoreFields"));
    m_ctx.source.paBiasCalibrated = m_paBiasBefore;
}

QCoro::Task<bool> ProcedureForm::shutDown()
{
    setStatus(KOV::NLSFmt("Shutting Down Calibration Test - Please Wait"));
    co_return co_await m_link.SendShutDownCommands();
}

bool ProcedureForm::commitReadings()
{
    // Every reading the technician can see is checked when OK uses it.
    for (ReadingBox* box : m_readings)
        if (box->isVisibleTo(this) && box->isEnabled() && !box->commit())
            return false;
    return true;
}

QCoro::Task<bool> ProcedureForm::pressOk()
{
    // OK waits for setup to have finished: nothing has been adjusted before.  While an
    // automatic search runs OK does nothing: what it finds is not yet seen.
    if (m_finished || m_sequence == Sequence::Setup || m_sequence == Sequence::Search)
        co_return m_finished;
    bool closed = false;
    if (co_await acquire(Sequence::Closing)) {
        SequenceHold hold(*this);
        co_await okSequence(&closed);
    }
    co_return closed || m_finished;
}

QCoro::Task<> ProcedureForm::okSequence(bool* closed)
{
    if (!m_inTest)
        co_return;
    if (!commitReadings() || !validateAdjustments())
        co_return; // the window stays open, still in test mode
    if (!m_info.usesRadio) {
        if (!co_await storeAll())
            co_return;
        if (m_info.marksNode)
            markNode(1);
        m_outcome = Outcome::Accepted;
        *closed = true;
        closeForm();
        co_return;
    }
    setStatus(KOV::NLSFmt("Shutting Down Calibration Test - Please Wait"));
    bool shutDownOk = false;
    bool stored = false;
    if (m_info.okOrder == ProcedureInfo::OkOrder::StoreThenShutDown) {
        // From here on the working data holds the new values, whatever happens next.
        if (!co_await storeAll()) {
            setStatus(KOV::NLSFmt(m_info.inTestStatus));
            co_return;
        }
        stored = m_resultsStored = true;
        if (!co_await beforeShutDown()) {
            co_await failed();
            *closed = true;
            co_return;
        }
        shutDownOk = co_await shutDown();
    } else {
        // Nothing is stored unless the radio is safely back in receive.
        shutDownOk = co_await shutDown();
        stored = m_resultsStored = shutDownOk && co_await storeAll();
    }
    if (shutDownOk && stored) {
        setStatus(QString());
        markNode(1);
        m_outcome = Outcome::Accepted;
    } else if (shutDownOk) {
        // The radio is back in receive but its results could not be kept (the working
        // database said why): the procedure is not done.
        m_outcome = Outcome::Failed;
        setStatus(KOV::NLSFmt("The results could not be stored."));
    } else {
        co_await failed();
    }
    *closed = true;
    closeForm();
}

QCoro::Task<bool> ProcedureForm::storeAll()
{
    // All the fields of a procedure are written together, or none of them.
    WorkingDatabase::Transaction writes(m_ctx.db);
    if (!co_await storeResults())
        co_return false;
    co_return writes.commit();
}

QCoro::Task<> ProcedureForm::pressCancel()
{
    if (m_finished)
        co_return;
    // Cancel ends a setup or an automatic search at once, and otherwise waits its turn
    // behind the exchange in progress.
    requestCancel();
    if (m_sequence == Sequence::Setup)
        co_return; // the setup closes the window itself
    if (co_await acquire(Sequence::Closing)) {
        SequenceHold hold(*this);
        co_await cancelSequence();
    }
}

void ProcedureForm::requestCancel()
{
    if (m_sequence == Sequence::Setup)
        m_link.requestCancel();
    else if (m_sequence == Sequence::Search)
        m_stopRequested = true;
}

QCoro::Task<> ProcedureForm::cancelSequence()
{
    m_poll.stop();
    // Cancel leaves the working data as the window found it.
    restoreFields();
    if (!m_info.usesRadio) {
        setStatus(QString());
        if (m_info.marksNode)
            markNode(2);
        m_outcome = Outcome::Cancelled;
        closeForm();
        co_return;
    }
    const bool ok = co_await shutDown() || cancelIgnoresShutDownResult();
    if (ok) {
        setStatus(QString());
        markNode(2);
        if (m_outcome == Outcome::None)
            m_outcome = Outcome::Cancelled;
    } else {
        co_await failed();
    }
    closeForm();
}

QCoro::Task<> ProcedureForm::failed()
{
    if (m_finished)
        co_return;
    m_outcome = Outcome::Failed;
    m_poll.stop();
    // The transmitter first: back to receive while the link allows, before a word is said.
    const bool mayStillTransmit = !co_await m_link.stopTransmitting();
    m_link.CloseComms();
    if (!m_resultsStored)
        restoreFields();

    // What went wrong, said once.  The general "check connections" adds nothing to a
    // message that says what happened.
    QList<ShownMessage> said = m_ctx.messages.takeHeld();
    const QString general = KOV::NLSFmt("Communication error.") + QLatin1Char('\n') +
                            KOV::NLSFmt("Please check connections.");
    if (said.size() > 1)
        said.erase(std::remove_if(
                       said.begin(), said.end(),
                       [&general](const ShownMessage& m) { return m.prompt.trimmed() == general; }),
                   said.end());
    if (mayStillTransmit) {
        ShownMessage warning;
        warning.prompt = KOV::NLSFmt("The radio did not answer while it was transmitting and may "
                                     "still be transmitting. Switch the radio off before you "
                                     "disconnect it.");
        warning.title = KOV::NLSFmt("Communication error.");
        said.prepend(warning);
        ShownMessage one = Messages::combined(said);
        m_ctx.messages.NLSMsgBox(one.prompt, Msg::OKOnly | Msg::Exclamation, warning.title);
        setStatus(KOV::NLSFmt("The radio may still be transmitting."));
    } else {
        if (!said.isEmpty()) {
            const ShownMessage one = Messages::combined(said);
            m_ctx.messages.NLSMsgBox(one.prompt, one.style, one.title);
        }
        // The status bar says what happened, never that the radio is still in test.
        if (m_status.isEmpty() || m_status == KOV::NLSFmt(m_info.inTestStatus) ||
            m_status == KOV::NLSFmt(m_info.setupStatus) ||
            m_status == KOV::NLSFmt("Shutting Down Calibration Test - Please Wait"))
            setStatus(m_link.refused() ? KOV::NLSFmt("Radio reported error")
                                       : KOV::NLSFmt("Communication error."));
    }
    m_host.setNavigatorEnabled(true);
    closeForm();
}

void ProcedureForm::closeForm()
{
    if (m_finished)
        return;
    m_finished = true;
    m_poll.stop();
    m_inTest = false;
    done(QDialog::Accepted);
}

void ProcedureForm::reject()
{
    // Escape accepts (with validation), as on every procedure window; during an automatic
    // search it stops the search instead.
    if (m_sequence == Sequence::Search)
        stopSearch();
    else
        pressOk();
}

void ProcedureForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProcedureForm::closeEvent(QCloseEvent* event)
{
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
    if (m_texts.isEmpty() || m_info.allInstructionsAtOnce)
        return;
    m_instruction = qBound(1, index, int(m_texts.size()));
    m_instructions->setPlainText(m_texts.at(m_instruction - 1));
    if (m_loop)
        m_loop->setEnabled(m_info.loopEnabledAt.contains(m_instruction));
}

void ProcedureForm::setInstructionText(const QString& text)
{
    m_instructions->setPlainText(text);
}

// ---------------------------------------------------------------------------------------
// Sliders

AdjustSlider* ProcedureForm::addSlider(QWidget* parent, const QString& name,
                                       const QString& highName, const QString& lowName,
                                       const QString& caption, SliderOptions options)
{
    auto owned = std::make_unique<AdjustSlider>();
    AdjustSlider* s = owned.get();
    m_sliders.push_back(std::move(owned));
    s->options = options;
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QStringLiteral("fra") + name.mid(3));
    auto* row = new QHBoxLayout(box);
    s->low = new QPushButton(QStringLiteral("−"), box);
    s->low->setObjectName(lowName);
    s->low->setAutoDefault(false);
    s->low->setFocusPolicy(Qt::TabFocus);
    s->low->setFixedWidth(32);
    s->slider = new QSlider(Qt::Horizontal, box);
    s->slider->setObjectName(name);
    s->slider->setRange(0, 255);
    s->slider->setPageStep(10);
    s->slider->setSingleStep(1);
    s->slider->setTickPosition(QSlider::NoTicks);
    s->slider->setMinimumWidth(220);
    s->high = new QPushButton(QStringLiteral("+"), box);
    s->high->setObjectName(highName);
    s->high->setAutoDefault(false);
    s->high->setFocusPolicy(Qt::TabFocus);
    s->high->setFixedWidth(32);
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
    connect(s->slider, &QAbstractSlider::actionTriggered, this,
            [this, s] { QTimer::singleShot(0, this, [this, s] { userMovedSlider(s); }); });
    connect(s->high, &QPushButton::clicked, this,
            [this, s] { moveSlider(s, s->slider->value() + 1); });
    connect(s->low, &QPushButton::clicked, this,
            [this, s] { moveSlider(s, s->slider->value() - 1); });
    return s;
}

void ProcedureForm::setSliderValue(AdjustSlider* s, int value, const QString& label)
{
    s->slider->setValue(value);
    s->value->setText(label.isEmpty() ? QString::number(s->slider->value()) : label);
}

int ProcedureForm::placeStored(AdjustSlider* s, const QString& fieldName)
{
    const int low = s->slider->minimum();
    const int high = s->slider->maximum();
    const auto stored = wholeNumberFromDecimalText(field(fieldName));
    const int value = int(std::clamp<qint64>(stored.value_or(low), low, high));
    // What the slider shows is what goes to the radio and what OK stores: a stored value
    // the slider cannot show is said, not sent.
    if (!stored)
        addNote(KOV::NLSFmt("%0:s holds no value: the slider starts at %1:s.",
                            {fieldName, QString::number(value)}));
    else if (*stored != value)
        addNote(KOV::NLSFmt("The stored %0:s of %1:s lies outside the slider's range (%2:s to "
                            "%3:s): %4:s is shown and used.",
                            {fieldName, QString::number(*stored), QString::number(low),
                             QString::number(high), QString::number(value)}));
    setSliderValue(s, value);
    return value;
}

bool ProcedureForm::refuseUnfinished(const QStringList& missing)
{
    if (missing.isEmpty())
        return true;
    message(KOV::NLSFmt("OK stores the results only when every step is done. Still to do: %0:s.",
                        {missing.join(QStringLiteral(", "))}));
    return false;
}

void ProcedureForm::addNote(const QString& text)
{
    m_note->setText(m_note->text().isEmpty() ? text : m_note->text() + QLatin1Char('\n') + text);
    m_note->show();
}

AdjustSlider* ProcedureForm::findSlider(const QString& name) const
{
    for (const auto& s : m_sliders)
        if (s->slider->objectName() == name)
            return s.get();
    return nullptr;
}

void ProcedureForm::moveSlider(AdjustSlider* s, int value)
{
    if (m_finished)
        return;
    s->slider->setValue(value);
    userMovedSlider(s);
}

void ProcedureForm::userMovedSlider(AdjustSlider* s)
{
    if (!m_inTest || m_finished)
        return;
    if (s->options.checkCommFailure && m_ctx.link.commFailure)
        return;
    if (!s->options.labelOnlyWithSend)
        s->value->setText(QString::number(s->slider->value()));
    if (m_sequence != Sequence::None) {
        // An exchange is waiting for the radio: this value goes once the line is free.
        s->pending = true;
        return;
    }
    begin(Sequence::Exchange);
    sliderSequence(s);
}

QCoro::Task<> ProcedureForm::portGoneWhileIdle()
{
    SequenceHold hold(*this);
    m_link.reportPortLost();
    co_await failed();
}

QCoro::Task<> ProcedureForm::sliderSequence(AdjustSlider* s)
{
    SequenceHold hold(*this);
    const int value = s->slider->value();
    s->value->setText(QString::number(value));
    if (!co_await sliderExchange(*s, value)) {
        co_await failed();
        co_return;
    }
    s->lastSent = value;
}

// ---------------------------------------------------------------------------------------
// Options, buttons, typed readings and polling

OptionGroup* ProcedureForm::addOptions(QWidget* parent, const QString& name, int first, int count,
                                       std::function<QCoro::Task<bool>(int)> select)
{
    auto owned = std::make_unique<OptionGroup>();
    OptionGroup* group = owned.get();
    m_optionGroups.push_back(std::move(owned));
    group->first = first;
    group->select = std::move(select);
    auto* buttons = new QButtonGroup(this);
    for (int i = 0; i < count; ++i) {
        auto* option = new QRadioButton(parent);
        option->setObjectName(name + QString::number(first + i));
        option->setFocusPolicy(Qt::TabFocus);
        buttons->addButton(option, first + i);
        group->buttons << option;
    }
    connect(buttons, &QButtonGroup::idClicked, this, [this, group](int id) { choose(group, id); });
    return group;
}

void ProcedureForm::setOption(OptionGroup* group, int id)
{
    group->chosen = id;
    if (QRadioButton* b = group->button(id))
        b->setChecked(true);
}

QCoro::Task<> ProcedureForm::choose(OptionGroup* group, int id)
{
    co_await act([this, group, id]() -> QCoro::Task<> {
        if (id == group->chosen)
            co_return;
        const int before = group->chosen;
        if (co_await group->select(id))
            setOption(group, id);
        else if (!m_finished && before >= 0)
            setOption(group, before);
    });
    // A choice that never ran (the window closed first) leaves the chosen option shown.
    if (!m_finished && group->chosen >= 0)
        setOption(group, group->chosen);
}

QPushButton* ProcedureForm::addActionButton(QWidget* parent, const QString& name,
                                            const QString& caption,
                                            std::function<QCoro::Task<>()> action, bool isSearch)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    auto shared = std::make_shared<std::function<QCoro::Task<>()>>(std::move(action));
    connect(b, &QPushButton::clicked, this, [this, shared, isSearch] {
        if (isSearch)
            search(*shared);
        else
            act(*shared);
    });
    return b;
}

ReadingBox* ProcedureForm::addReadingBox(QWidget* parent, const QString& name,
                                         ReadingBox::Check check, ReadingBox::Complaint complaint)
{
    auto* box = new ReadingBox(this, name, std::move(check), std::move(complaint), parent);
    m_readings << box;
    return box;
}

ReadingBox* ProcedureForm::addNumberBox(QWidget* parent, const QString& name, double minimum,
                                        double maximum, ReadingBox::Complaint complaint)
{
    auto inRange = [minimum, maximum](const QString& text) {
        const auto v = parseUserNumber(text);
        return v && *v >= minimum && *v <= maximum;
    };
    if (!complaint) // an empty text is never in range: the message is always shown
        complaint = [this, minimum, maximum] {
            ValidateRange(m_ctx.messages, QString(), minimum, maximum);
        };
    ReadingBox* box = addReadingBox(parent, name, inRange, std::move(complaint));
    auto limit = [](double v) { return ConvertDecimalNumberToNative(QString::number(v, 'g', 15)); };
    box->setRangeHint(limit(minimum) + QStringLiteral(" – ") + limit(maximum));
    return box;
}

void ProcedureForm::onEntering(ReadingBox* box, std::function<QCoro::Task<bool>()> action)
{
    auto shared = std::make_shared<std::function<QCoro::Task<bool>()>>(std::move(action));
    connect(box, &ReadingBox::entered, this, [this, shared] {
        act([this, shared]() -> QCoro::Task<> {
            if (!co_await (*shared)())
                co_await failed();
        });
    });
}

void ProcedureForm::startPolling(std::chrono::milliseconds interval,
                                 std::function<QCoro::Task<bool>()> poll)
{
    m_pollAction = std::move(poll);
    m_poll.setInterval(interval);
    if (m_inTest)
        m_poll.start();
}

void ProcedureForm::pollTick()
{
    if (!m_inTest || m_finished || !m_pollAction)
        return;
    if (m_sequence != Sequence::None) {
        m_poll.start(); // the line is busy; look again later
        return;
    }
    act([this]() -> QCoro::Task<> {
        // The next reading comes one interval after this one was shown.
        if (co_await m_pollAction() && !m_finished)
            m_poll.start();
    });
}

// ---------------------------------------------------------------------------------------
// The radio and the rest of the program

QCoro::Task<bool> ProcedureForm::send(QString line)
{
    co_return co_await m_link.command(line);
}

QCoro::Task<QString> ProcedureForm::read(QString line)
{
    const QString reply = co_await m_link.query(line);
    if (reply.startsWith(QLatin1Char('{'))) {
        // An error code is never taken for a reading: the exchange has failed.
        m_link.reportRefusal(line, reply);
        co_return QStringLiteral("ERROR");
    }
    co_return reply;
}

QCoro::Task<QString> ProcedureForm::read(QString line, std::chrono::milliseconds pauseBeforeReply)
{
    if (!m_link.isOpen() || m_link.isWaiting() || !m_link.SendString(line))
        co_return QStringLiteral("ERROR");
    co_await m_link.Delay(pauseBeforeReply);
    const QString reply = co_await m_link.GetPolledData();
    if (reply.startsWith(QLatin1Char('{'))) {
        m_link.reportRefusal(line, reply);
        co_return QStringLiteral("ERROR");
    }
    co_return reply;
}

QCoro::Task<QString> ProcedureForm::converse(QString line)
{
    co_return co_await m_link.converse(line);
}

QCoro::Task<bool> ProcedureForm::sendTcxoCalibration()
{
    co_return co_await send(QStringLiteral("115 ") + field(QStringLiteral("TCXOCoarse"))) &&
        co_await send(QStringLiteral("116 ") + field(QStringLiteral("TCXOFine")));
}

std::array<double, 5> ProcedureForm::transmitFrequencies() const
{
    std::array<double, 5> f{};
    const BandData& band = m_ctx.bands.band(radio().band);
    std::copy(band.txFreq.begin(), band.txFreq.end(), f.begin());
    return f;
}

QString ProcedureForm::lowPowerLine(int k) const
{
    std::array<QString, 4> lowPower;
    for (int i = 0; i < 4; ++i)
        lowPower[i] = field(QStringLiteral("C_LowPower%1").arg(i));
    const long g3 = m_ctx.db.ReadTwoByteGradFromAppsDB(QStringLiteral("M1_LowPower3"),
                                                       QStringLiteral("M2_LowPower3"));
    return Modulation::lowPowerLine(k, lowPower, g3, transmitFrequencies());
}

QCoro::Task<bool> ProcedureForm::transmitForModulation(QString balance)
{
    co_return co_await send(QStringLiteral("32")) && co_await send(QStringLiteral("15")) &&
        co_await loadSynthesizer(0) && co_await sendTcxoCalibration() &&
        co_await send(Modulation::paBiasLine(m_ctx.source.paBiasCalibrated,
                                             field(QStringLiteral("DBLowPowerPA")))) &&
        co_await send(lowPowerLine(0)) && co_await send(QStringLiteral("113 ") + balance);
}

QCoro::Task<bool> ProcedureForm::receiveOnTestFrequency0(QLabel* frequencyLabel)
{
    if (!co_await send(QStringLiteral("32")) || !co_await loadSynthesizer(0))
        co_return false;
    const BandData& band = m_ctx.bands.band(radio().band);
    frequencyLabel->setText(ConvertDecimalNumberToNative(QString::number(band.rxFreq[0])) +
                            QStringLiteral(" MHz"));
    co_return co_await sendTcxoCalibration() &&
        co_await send(QStringLiteral("117 ") + field(QStringLiteral("C_TestFreq0")));
}

QString ProcedureForm::testDeviationText(bool narrow)
{
    return ConvertDecimalNumberToNative(narrow ? QStringLiteral("1.5") : QStringLiteral("3.0")) +
           QLatin1Char(' ') + KOV::NLSFmt("kHz");
}

QCoro::Task<bool> ProcedureForm::loadSynthesizer(int k)
{
    const BandData& band = m_ctx.bands.band(radio().band);
    const double tx = band.txFreq[k] * 1000000.0 / 6250.0;
    const double rx = (band.rxFreq[k] * 1000000.0 + double(band.ifOffset)) / 6250.0;
    co_return co_await send(QStringLiteral("101 %1 1 %2 1 0")
                                .arg(QString::number(tx, 'g', 15), QString::number(rx, 'g', 15)));
}

QString ProcedureForm::field(const QString& name) const
{
    return m_ctx.db.ReadFieldFromAppsDB(name);
}

QString ProcedureForm::lowPowerBias() const
{
    return m_ctx.source.paBiasCalibrated ? field(QStringLiteral("DBLowPowerPA"))
                                         : QStringLiteral("50");
}

void ProcedureForm::writeField(const QString& name, const QString& value)
{
    m_ctx.db.WriteFieldToAppsDB(name, value);
}

void ProcedureForm::setStatus(const QString& text)
{
    m_status = text;
    m_host.setStatusText(text);
}

void ProcedureForm::setStatusLimits(const QString& min, const QString& max)
{
    m_host.setStatusLimits(min, max);
}

void ProcedureForm::markNode(int image)
{
    m_host.setNodeImage(m_info.nodeKey, image);
}

void ProcedureForm::message(const QString& text)
{
    m_ctx.messages.NLSMsgBox(text, Msg::OKOnly | Msg::Information);
}

void ProcedureForm::warning(const QString& text)
{
    m_ctx.messages.NLSMsgBox(text, Msg::OKOnly | Msg::Exclamation);
}
