#include "Procedure.h"

#include "ProcedureRegistry.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "procedures/modulation/ModulationMath.h"
#include "radio/AppContext.h"

#include <QtNumeric>
#include <algorithm>
#include <cmath>
#include <utility>

// Holds the procedure's one sequence for as long as it lives.
class ProcedureSequenceHold {
public:
    explicit ProcedureSequenceHold(Procedure& p) : m_procedure(p) {}
    ~ProcedureSequenceHold() { m_procedure.release(); }
    ProcedureSequenceHold(const ProcedureSequenceHold&) = delete;
    ProcedureSequenceHold& operator=(const ProcedureSequenceHold&) = delete;

private:
    Procedure& m_procedure;
};

Procedure::Procedure(AppContext& ctx, SerialLink& link, ProcedureInfo info, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_link(link), m_info(std::move(info)),
      m_descriptor(findProcedure(m_info.nodeKey))
{
    Q_ASSERT(m_descriptor);
    m_poll.setSingleShot(true);
    connect(&m_poll, &QTimer::timeout, this, &Procedure::pollTick);
    // The lead pulled while the procedure waits for the technician: nothing else would
    // notice before the next command, and the radio may be transmitting meanwhile.  (A wait
    // in progress sees it itself.)
    connect(&m_link, &SerialLink::portGone, this, [this] {
        if (m_inTest && !m_finished && m_sequence == Sequence::None) {
            begin(Sequence::Exchange);
            portGoneWhileIdle();
        }
    });
}

Procedure::~Procedure() = default;

const RadioIdentity& Procedure::radio() const
{
    return m_link.identity();
}

// ---------------------------------------------------------------------------------------
// The one conversation at a time

void Procedure::begin(Sequence kind)
{
    m_sequence = kind;
    // What the radio and the link have to say waits until the sequence is over: a radio
    // to be put back to receive is never kept waiting behind a message box.
    m_ctx.notices.hold();
}

namespace {
// Suspends a coroutine until the procedure's sequence has ended (Procedure::wakeWaiting).
struct SequenceWait {
    std::vector<std::coroutine_handle<>>& waiting;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { waiting.push_back(h); }
    void await_resume() const noexcept {}
};
} // namespace

void Procedure::wakeWaiting()
{
    // Each waiter once, from the event loop, in the order they came: the first takes the
    // line if it is free, the others wait again.  (Not a queued signal: a second end of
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

QCoro::Task<bool> Procedure::acquire(Sequence kind)
{
    while (m_sequence != Sequence::None && !m_finished)
        co_await SequenceWait{m_waiting};
    if (m_finished)
        co_return false;
    begin(kind);
    co_return true;
}

void Procedure::release()
{
    m_sequence = Sequence::None;
    m_ctx.notices.release();
    if (m_finished) {
        m_poll.stop();
        wakeWaiting();
        emit sequenceEnded();
        // Told once nothing of the procedure is on the stack any more.
        QTimer::singleShot(0, this, &Procedure::ended);
        return;
    }
    // A control moved while the line was busy goes to the radio first, at its latest value.
    for (Control& c : m_controls) {
        if (c.pending) {
            c.pending = false;
            if (c.value != c.sent || !c.shown) {
                begin(Sequence::Exchange);
                controlSequence(c.name);
                return;
            }
        }
    }
    wakeWaiting();
    emit sequenceEnded();
}

QCoro::Task<> Procedure::act(std::function<QCoro::Task<>()> action)
{
    if (!co_await acquire(Sequence::Exchange))
        co_return;
    ProcedureSequenceHold hold(*this);
    if (m_inTest)
        co_await action();
}

QCoro::Task<> Procedure::search(std::function<QCoro::Task<>()> action)
{
    if (!co_await acquire(Sequence::Search))
        co_return;
    ProcedureSequenceHold hold(*this);
    m_stopRequested = false;
    if (!m_inTest)
        co_return;
    emit searching(true);
    co_await action();
    emit searching(false);
}

void Procedure::stopSearch()
{
    if (m_sequence == Sequence::Search)
        m_stopRequested = true;
}

// ---------------------------------------------------------------------------------------
// Setup, accept and cancel

void Procedure::beginSetup()
{
    if (m_sequence == Sequence::None && !m_finished)
        begin(Sequence::Setup);
}

bool Procedure::acceptable()
{
    // A box the technician was to fill is empty: the same word as for a value it refuses.
    for (const Entry& e : m_entries) {
        if (e.offered && e.required && !e.value) {
            emit entryRefused(e.name);
            message(this->refusal(e));
            return false;
        }
    }
    const QString refusal = validate();
    if (!refusal.isEmpty())
        message(refusal);
    return refusal.isEmpty();
}

QCoro::Task<> Procedure::start()
{
    // Nothing but the setup runs until it has ended.
    beginSetup();
    ProcedureSequenceHold hold(*this);
    rememberFields();
    if (!checkBeforeContact()) {
        m_outcome = Outcome::Declined;
        emit settingUp(false);
        finish();
        co_return;
    }
    if (!m_info.usesRadio) {
        // A data window: no test mode, no setup or shut-down commands, no status texts.
        if (co_await setup() != Setup::Ready) {
            m_outcome = Outcome::Failed;
            finish();
            co_return;
        }
        m_inTest = true;
        emit inTestChanged(true);
        co_return;
    }
    emit settingUp(true);
    Setup result = Setup::Close;
    bool cancelledDuringSetup = false;
    // Set up once, or twice when the radio on the port had to be read first.
    for (bool again = true; again;) {
        again = false;
        m_link.clearFailure();
        const bool prepared = co_await beforeTestMode();
        if (m_finished)
            co_return;
        if (!prepared || m_ctx.link.cancel) {
            endBeforeTest(m_ctx.link.cancel ? Outcome::Cancelled : Outcome::Failed);
            m_link.clearCancel();
            co_return;
        }
        // What the procedure keeps of the working data is what it starts from: after a read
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
                result = co_await setup();
            }
        }
    }
    if (m_finished)
        co_return; // the procedure ended itself
    cancelledDuringSetup = m_ctx.link.cancel;
    if (cancelledDuringSetup) {
        // Cancelled while setting up: the wait ended at once; put the radio back as
        // cancel does.
        m_link.clearFailure();
        m_link.FlushInput();
        result = Setup::Cancel;
    }
    if (result == Setup::Cancel) {
        // The procedure declined the radio (it cannot take this calibration), unless the
        // technician's cancel ended the setup.
        if (m_outcome == Outcome::None && !cancelledDuringSetup)
            m_outcome = Outcome::Declined;
        emit settingUp(false);
        co_await cancelSequence();
        co_return;
    }
    if (result == Setup::Close) {
        co_await failed();
        co_return;
    }
    setStatus(KOV::NLSFmt(m_info.inTestStatus));
    enterTest();
    emit settingUp(false);
    if (m_pollAction)
        m_poll.start();
}

void Procedure::enterTest()
{
    m_inTest = true;
    for (Control& c : m_controls)
        c.sent = c.value;
    emit inTestChanged(true);
}

QCoro::Task<Procedure::Ownership> Procedure::ownRadioData()
{
    const RadioIdentity& port = radio();
    const RadioIdentity& loaded = m_ctx.radio;
    if (!port.serialNumber.isEmpty() && loaded.serialNumber == port.serialNumber &&
        loaded.band == port.band)
        co_return Ownership::Ready;
    // A calibration is one radio's: results taken on this radio must not be stored into
    // another radio's calibration, nor into the default one, and later be programmed as
    // if they belonged there.
    if (!readFirst || !readFirst(port) || !readRadio)
        co_return Ownership::Cancel;
    // The radio leaves test mode for programming mode, is read, and is set up again.
    setStatus(KOV::NLSFmt("Shutting Down Calibration Test - Please Wait"));
    const bool shutDown = co_await m_link.SendShutDownCommands();
    if (!shutDown || !co_await readRadio()) {
        m_link.CloseComms();
        endBeforeTest(Outcome::Failed);
        co_return Ownership::Cancel;
    }
    co_return Ownership::Retry;
}

void Procedure::endBeforeTest(Outcome outcome)
{
    // Nothing was adjusted and the link has said what went wrong, if anything did.
    m_outcome = outcome;
    setStatus(QString());
    emit settingUp(false);
    finish();
}

void Procedure::rememberFields()
{
    m_fieldsBefore = m_ctx.db.allFields();
    m_paBiasBefore = m_ctx.source.paBiasCalibrated;
}

void Procedure::restoreFields()
{
    // Everything the procedure wrote goes, as if it had never run.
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

QCoro::Task<bool> Procedure::shutDown()
{
    setStatus(KOV::NLSFmt("Shutting Down Calibration Test - Please Wait"));
    co_return co_await m_link.SendShutDownCommands();
}

QCoro::Task<bool> Procedure::accept()
{
    // Accept waits for setup to have finished: nothing has been adjusted before.  While an
    // automatic search runs it does nothing: what the search finds is not yet seen.
    if (m_finished || m_sequence == Sequence::Setup || m_sequence == Sequence::Search)
        co_return m_finished;
    bool closed = false;
    if (co_await acquire(Sequence::Closing)) {
        ProcedureSequenceHold hold(*this);
        co_await okSequence(&closed);
    }
    co_return closed || m_finished;
}

QCoro::Task<> Procedure::okSequence(bool* closed)
{
    if (!m_inTest)
        co_return;
    if ((checkTyped && !checkTyped()) || !acceptable())
        co_return; // still in test mode
    if (!m_info.usesRadio) {
        if (!co_await storeAll())
            co_return;
        if (m_info.marksNode)
            emit nodeMarked(1);
        m_outcome = Outcome::Accepted;
        *closed = true;
        finish();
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
        emit nodeMarked(1);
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
    finish();
}

QCoro::Task<bool> Procedure::storeAll()
{
    // All the fields of a procedure are written together, or none of them.
    WorkingDatabase::Transaction writes(m_ctx.db);
    const QList<QPair<QString, QString>> before = m_ctx.db.allFields();
    m_stored.clear();
    m_storedElsewhere.clear();
    if (!co_await store() || !writes.commit()) {
        m_stored.clear();
        m_storedElsewhere.clear();
        co_return false;
    }
    // Every field the procedure wrote, and any other its arithmetic changed, as stored.
    QMap<QString, QString> old;
    for (const auto& [name, value] : before)
        old.insert(name.toLower(), value);
    QStringList written;
    for (const auto& [name, value] : std::as_const(m_stored))
        written << name.toLower();
    for (const auto& [name, value] : m_ctx.db.allFields())
        if (!written.contains(name.toLower()) && old.value(name.toLower()) != value)
            m_stored.append({name, value});
    for (auto& [name, value] : m_stored)
        value = field(name);
    m_stored.append(std::exchange(m_storedElsewhere, {}));
    co_return true;
}

QCoro::Task<> Procedure::cancel()
{
    if (m_finished)
        co_return;
    // Cancel ends a setup or an automatic search at once, and otherwise waits its turn
    // behind the exchange in progress.
    if (m_sequence == Sequence::Setup) {
        m_link.requestCancel();
        co_return; // the setup ends the procedure itself
    }
    if (m_sequence == Sequence::Search)
        m_stopRequested = true;
    if (co_await acquire(Sequence::Closing)) {
        ProcedureSequenceHold hold(*this);
        co_await cancelSequence();
    }
}

QCoro::Task<> Procedure::cancelSequence()
{
    m_poll.stop();
    // Cancel leaves the working data as the procedure found it.
    restoreFields();
    if (!m_info.usesRadio) {
        setStatus(QString());
        if (m_info.marksNode)
            emit nodeMarked(2);
        m_outcome = Outcome::Cancelled;
        finish();
        co_return;
    }
    const bool ok = co_await shutDown() || cancelIgnoresShutDownResult();
    if (ok) {
        setStatus(QString());
        emit nodeMarked(2);
        if (m_outcome == Outcome::None)
            m_outcome = Outcome::Cancelled;
    } else {
        co_await failed();
    }
    finish();
}

QCoro::Task<> Procedure::failed()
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
    QList<Notice> said = m_ctx.notices.takeHeld();
    const QString general = KOV::NLSFmt("Communication error.") + QLatin1Char('\n') +
                            KOV::NLSFmt("Please check connections.");
    if (said.size() > 1)
        said.erase(
            std::remove_if(said.begin(), said.end(),
                           [&general](const Notice& n) { return n.text.trimmed() == general; }),
            said.end());
    m_failure.mayStillTransmit = mayStillTransmit;
    if (mayStillTransmit) {
        Notice warning;
        warning.text = KOV::NLSFmt("The radio did not answer while it was transmitting and may "
                                   "still be transmitting. Switch the radio off before you "
                                   "disconnect it.");
        warning.title = KOV::NLSFmt("Communication error.");
        said.prepend(warning);
        m_failure.message = Notices::combined(said);
        m_failure.message.icon = Msg::Exclamation;
        m_failure.message.title = warning.title;
        setStatus(KOV::NLSFmt("The radio may still be transmitting."));
    } else {
        if (!said.isEmpty())
            m_failure.message = Notices::combined(said);
        // The status says what happened, never that the radio is still in test.
        if (m_status.isEmpty() || m_status == KOV::NLSFmt(m_info.inTestStatus) ||
            m_status == KOV::NLSFmt(m_info.setupStatus) ||
            m_status == KOV::NLSFmt("Shutting Down Calibration Test - Please Wait"))
            setStatus(m_link.refused() ? KOV::NLSFmt("Radio reported error")
                                       : KOV::NLSFmt("Communication error."));
    }
    emit settingUp(false);
    finish();
}

void Procedure::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_poll.stop();
    const bool wasInTest = std::exchange(m_inTest, false);
    if (wasInTest)
        emit inTestChanged(false);
    emit finished();
}

// ---------------------------------------------------------------------------------------
// Controls

Procedure::Control& Procedure::addControl(const QString& name, const char* caption, int minimum,
                                          int maximum, bool checkCommFailure)
{
    Control c;
    c.name = name;
    c.caption = caption;
    c.minimum = minimum;
    c.maximum = maximum;
    c.value = minimum;
    c.checkCommFailure = checkCommFailure;
    m_controls.push_back(c);
    return m_controls.back();
}

Procedure::Control* Procedure::findControl(const QString& name)
{
    for (Control& c : m_controls)
        if (c.name == name)
            return &c;
    return nullptr;
}

const Procedure::Control* Procedure::control(const QString& name) const
{
    return const_cast<Procedure*>(this)->findControl(name);
}

const Procedure::Control* Procedure::controlByKey(const QString& key) const
{
    for (const Control& c : m_controls)
        if (c.name == key || c.key().compare(key, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

Procedure::Entry& Procedure::addEntry(const QString& name, const char* caption, double minimum,
                                      double maximum)
{
    m_entries.push_back(Entry{name, caption, minimum, maximum, std::nullopt, {}});
    return m_entries.back();
}

Procedure::Action& Procedure::addAction(const QString& name, const char* caption,
                                        std::function<QCoro::Task<>()> run, bool search)
{
    m_actions.push_back(Action{name, caption, std::move(run), search});
    return m_actions.back();
}

const Procedure::Action* Procedure::action(const QString& name) const
{
    for (const Action& a : m_actions)
        if (a.name.compare(name, Qt::CaseInsensitive) == 0 ||
            a.key().compare(name, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

QCoro::Task<> Procedure::perform(QString name)
{
    const Action* a = action(name);
    if (!a)
        co_return;
    if (a->search)
        co_await search(a->run);
    else
        co_await act(a->run);
}

Procedure::Choice& Procedure::addChoice(const QString& name, int first, int count,
                                        std::function<QCoro::Task<bool>(int)> select)
{
    Choice c;
    c.name = name;
    c.first = first;
    c.count = count;
    c.offered = QList<bool>(count, true);
    c.select = std::move(select);
    m_choices.push_back(std::move(c));
    return m_choices.back();
}

const Procedure::Choice* Procedure::choice(const QString& nameOrKey) const
{
    for (const Choice& c : m_choices)
        if (c.name == nameOrKey || c.key().compare(nameOrKey, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

void Procedure::setChosen(const QString& name, int id)
{
    if (auto* c = const_cast<Choice*>(choice(name))) {
        c->chosen = id;
        emit choiceChanged(c->name);
    }
}

void Procedure::offer(const QString& name, int id, bool offered)
{
    if (auto* c = const_cast<Choice*>(choice(name));
        c && id >= c->first && id < c->first + c->count) {
        c->offered[id - c->first] = offered;
        emit choiceChanged(c->name);
    }
}

QCoro::Task<> Procedure::choose(QString name, int id)
{
    co_await act([this, name, id]() -> QCoro::Task<> {
        const Choice* c = choice(name);
        // An option this radio does not have is never set up (the window does not show it).
        if (!c || id == c->chosen || !c->offered.value(id - c->first))
            co_return;
        if (co_await c->select(id))
            setChosen(name, id);
    });
    // A choice that never ran (the procedure ended first) leaves the chosen option shown.
    if (!m_finished)
        emit choiceChanged(choice(name)->name);
}

const Procedure::Entry* Procedure::entry(const QString& name) const
{
    for (const Entry& e : m_entries)
        if (e.name == name)
            return &e;
    return nullptr;
}

const Procedure::Entry* Procedure::entryByKey(const QString& key) const
{
    for (const Entry& e : m_entries)
        if (e.name == key || e.key().compare(key, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

QCoro::Task<> Procedure::approach(QString name)
{
    const Entry* e = entry(name);
    if (!e || !e->entering)
        co_return;
    co_await act([this, e]() -> QCoro::Task<> {
        if (!co_await e->entering())
            co_await failed();
    });
}

bool Procedure::takes(const Entry& entry, double value)
{
    return value >= entry.minimum && value <= entry.maximum &&
           (!entry.whole || value == std::trunc(value));
}

QString Procedure::refusal(const Entry& entry) const
{
    auto limit = [](double v) { return ConvertDecimalNumberToNative(QString::number(v, 'g', 15)); };
    return KOV::NLSFmt("Please enter a value between %0:s and %1:s",
                       {limit(entry.minimum), limit(entry.maximum)});
}

bool Procedure::enter(const QString& name, std::optional<double> value)
{
    auto* e = const_cast<Entry*>(entry(name));
    if (!e || (value && !takes(*e, *value)))
        return false;
    e->value = value;
    return true;
}

void Procedure::setEntry(const QString& name, double value)
{
    if (auto* e = const_cast<Entry*>(entry(name)))
        e->value = takes(*e, value) ? std::optional<double>(value) : std::nullopt;
    emit entryChanged(name, value);
}

void Procedure::clearEntry(const QString& name)
{
    if (auto* e = const_cast<Entry*>(entry(name)))
        e->value.reset();
    emit entryChanged(name, qQNaN());
}

void Procedure::offerEntry(const QString& name, bool offered)
{
    if (auto* e = const_cast<Entry*>(entry(name))) {
        e->offered = offered;
        emit entryOffered(name, offered);
    }
}

void Procedure::setText(const QString& key, const QString& text)
{
    m_texts.insert(key, text);
    emit textChanged(key, text);
}

void Procedure::clearReading(const QString& key)
{
    m_readings.remove(key);
    emit readingChanged(key, qQNaN());
}

void Procedure::setReading(const QString& key, double value, int decimals)
{
    m_readings.insert(key, value);
    m_readingDecimals.insert(key, decimals);
    emit readingChanged(key, value);
}

void Procedure::setValue(Control& c, int value, bool shown)
{
    c.value = std::clamp(value, c.minimum, c.maximum);
    c.shown = shown;
    emit controlChanged(c.name);
}

void Procedure::setRange(Control& c, int minimum, int maximum)
{
    c.minimum = minimum;
    c.maximum = maximum;
    c.value = std::clamp(c.value, minimum, maximum);
    emit controlChanged(c.name);
}

int Procedure::placeStored(Control& c, const QString& fieldName)
{
    const auto stored = wholeNumberFromDecimalText(field(fieldName));
    const int value = int(std::clamp<qint64>(stored.value_or(c.minimum), c.minimum, c.maximum));
    // What the control holds is what goes to the radio and what accept stores: a stored
    // value it cannot take is said, not sent.
    if (!stored)
        addNote(KOV::NLSFmt("%0:s holds no value: the slider starts at %1:s.",
                            {fieldName, QString::number(value)}));
    else if (*stored != value)
        addNote(KOV::NLSFmt("The stored %0:s of %1:s lies outside the slider's range (%2:s to "
                            "%3:s): %4:s is shown and used.",
                            {fieldName, QString::number(*stored), QString::number(c.minimum),
                             QString::number(c.maximum), QString::number(value)}));
    setValue(c, value);
    return value;
}

void Procedure::addNote(const QString& text)
{
    m_notes << text;
    emit noteAdded(text);
}

QString Procedure::unfinished(const QStringList& missing)
{
    if (missing.isEmpty())
        return QString();
    return KOV::NLSFmt("OK stores the results only when every step is done. Still to do: %0:s.",
                       {missing.join(QStringLiteral(", "))});
}

bool Procedure::refuseUnfinished(const QStringList& missing)
{
    if (missing.isEmpty())
        return true;
    message(unfinished(missing));
    return false;
}

void Procedure::set(const QString& name, int value)
{
    Control* c = findControl(name);
    if (!c || !m_inTest || m_finished)
        return;
    if (c->checkCommFailure && m_ctx.link.commFailure)
        return;
    c->value = std::clamp(value, c->minimum, c->maximum);
    c->shown = true;
    if (m_sequence != Sequence::None) {
        // An exchange is waiting for the radio: this value goes once the line is free.
        c->pending = true;
        return;
    }
    begin(Sequence::Exchange);
    controlSequence(c->name);
}

QCoro::Task<> Procedure::controlSequence(QString name)
{
    ProcedureSequenceHold hold(*this);
    Control* c = findControl(name);
    const int value = c->value;
    emit controlSending(name, value);
    if (!co_await exchange(*c, value)) {
        co_await failed();
        co_return;
    }
    c = findControl(name); // a procedure may have added controls meanwhile
    c->sent = value;
    c->shown = true;
    emit controlChanged(name);
}

QCoro::Task<> Procedure::portGoneWhileIdle()
{
    ProcedureSequenceHold hold(*this);
    m_link.reportPortLost();
    co_await failed();
}

// ---------------------------------------------------------------------------------------
// Polling

void Procedure::startPolling(std::chrono::milliseconds interval,
                             std::function<QCoro::Task<bool>()> poll)
{
    m_pollAction = std::move(poll);
    m_poll.setInterval(interval);
    if (m_inTest)
        m_poll.start();
}

void Procedure::pollTick()
{
    if (!m_inTest || m_finished || !m_pollAction)
        return;
    if (m_sequence != Sequence::None) {
        m_poll.start(); // the line is busy; look again later
        return;
    }
    act([this]() -> QCoro::Task<> {
        // The next reading comes one interval after this one was shown.
        if (co_await m_pollAction() && !m_finished) {
            emit polled();
            m_poll.start();
        }
    });
}

// ---------------------------------------------------------------------------------------
// The radio and the working data

QCoro::Task<bool> Procedure::send(QString line)
{
    co_return co_await m_link.command(line);
}

QCoro::Task<QString> Procedure::read(QString line)
{
    const QString reply = co_await m_link.query(line);
    if (reply.startsWith(QLatin1Char('{'))) {
        // An error code is never taken for a reading: the exchange has failed.
        m_link.reportRefusal(line, reply);
        co_return QStringLiteral("ERROR");
    }
    co_return reply;
}

QCoro::Task<QString> Procedure::read(QString line, std::chrono::milliseconds pauseBeforeReply)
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

QCoro::Task<QString> Procedure::converse(QString line)
{
    co_return co_await m_link.converse(line);
}

QCoro::Task<bool> Procedure::sendTcxoCalibration()
{
    co_return co_await send(TestCmd::SetTcxoCoarse, field(QStringLiteral("TCXOCoarse"))) &&
        co_await send(TestCmd::SetTcxoFine, field(QStringLiteral("TCXOFine")));
}

std::array<double, 5> Procedure::receiveFrequencies() const
{
    std::array<double, 5> f{};
    const BandData& band = m_ctx.bands.band(radio().band);
    std::copy(band.rxFreq.begin(), band.rxFreq.end(), f.begin());
    return f;
}

std::array<double, 5> Procedure::transmitFrequencies() const
{
    std::array<double, 5> f{};
    const BandData& band = m_ctx.bands.band(radio().band);
    std::copy(band.txFreq.begin(), band.txFreq.end(), f.begin());
    return f;
}

QString Procedure::lowPowerLine(int k) const
{
    std::array<QString, 4> lowPower;
    for (int i = 0; i < 4; ++i)
        lowPower[i] = field(QStringLiteral("C_LowPower%1").arg(i));
    const long g3 = m_ctx.db.ReadTwoByteGradFromAppsDB(QStringLiteral("M1_LowPower3"),
                                                       QStringLiteral("M2_LowPower3"));
    return Modulation::lowPowerLine(k, lowPower, g3, transmitFrequencies());
}

QCoro::Task<bool> Procedure::transmitForModulation(QString balance)
{
    co_return co_await send(TestCmd::Receive) && co_await send(TestCmd::DisableSignalling) &&
        co_await loadSynthesizer(0) && co_await sendTcxoCalibration() &&
        co_await send(Modulation::paBiasLine(m_ctx.source.paBiasCalibrated,
                                             field(QStringLiteral("DBLowPowerPA")))) &&
        co_await send(lowPowerLine(0)) && co_await send(TestCmd::SetVcoModulation, balance);
}

QCoro::Task<bool> Procedure::receiveOnTestFrequency0()
{
    co_return co_await send(TestCmd::Receive) && co_await loadSynthesizer(0) &&
        co_await sendTcxoCalibration() &&
        co_await send(TestCmd::SetFrontTuning, field(QStringLiteral("C_TestFreq0")));
}

QString Procedure::frequencyText(double mhz)
{
    return ConvertDecimalNumberToNative(QString::number(mhz, 'g', 12)) + QStringLiteral(" MHz");
}

QString Procedure::testDeviationText(bool narrow)
{
    return ConvertDecimalNumberToNative(narrow ? QStringLiteral("1.5") : QStringLiteral("3.0")) +
           QLatin1Char(' ') + KOV::NLSFmt("kHz");
}

QCoro::Task<bool> Procedure::loadSynthesizer(int k)
{
    const BandData& band = m_ctx.bands.band(radio().band);
    const double tx = band.txFreq[k] * 1000000.0 / 6250.0;
    const double rx = (band.rxFreq[k] * 1000000.0 + double(band.ifOffset)) / 6250.0;
    co_return co_await send(TestCommandCatalogue::synthesizerLine(QString::number(tx, 'g', 15),
                                                                  QString::number(rx, 'g', 15)));
}

QString Procedure::field(const QString& name) const
{
    return m_ctx.db.ReadFieldFromAppsDB(name);
}

QString Procedure::lowPowerBias() const
{
    return m_ctx.source.paBiasCalibrated ? field(QStringLiteral("DBLowPowerPA"))
                                         : QStringLiteral("50");
}

void Procedure::writeField(const QString& name, const QString& value)
{
    m_ctx.db.WriteFieldToAppsDB(name, value);
    m_stored.append({name, value});
}

void Procedure::writeGradient(const QString& name, long value)
{
    const QString high = QStringLiteral("M1_") + name;
    const QString low = QStringLiteral("M2_") + name;
    m_ctx.db.WriteTwoByteGradToAppsDB(high, low, value);
    m_stored.append({high, QString()});
    m_stored.append({low, QString()});
}

bool Procedure::writeTwoByte(const QString& name, long value)
{
    const QString high = QStringLiteral("M1_") + name;
    const QString low = QStringLiteral("M2_") + name;
    if (!m_ctx.db.WriteTwoByteToAppsDB(high, low, value))
        return false;
    m_stored.append({high, QString()});
    m_stored.append({low, QString()});
    return true;
}

void Procedure::noteStored(const QString& name, const QString& value)
{
    m_storedElsewhere.append({name, value});
}

void Procedure::setStatus(const QString& text)
{
    m_status = text;
    emit statusChanged(text);
}

void Procedure::message(const QString& text)
{
    emit notice(text, Msg::OKOnly | Msg::Information);
}

void Procedure::warning(const QString& text)
{
    emit notice(text, Msg::OKOnly | Msg::Exclamation);
}

// ---------------------------------------------------------------------------------------
// Adjusting with the bench's instruments

bool Procedure::benchReads(BenchInstruments::Reading reading)
{
    if (m_bench && m_bench->canRead(reading))
        return true;
    warning(KOV::NLSFmt("This bench has no instrument that reads this: adjust the setting by "
                        "hand."));
    return false;
}

QCoro::Task<std::optional<double>> Procedure::benchRead(BenchInstruments::Reading reading)
{
    const std::optional<double> value = co_await m_bench->read(reading);
    if (!value) {
        // The radio first, then the instruments: nothing transmits into a bench that has
        // stopped answering, and the generator and supply are left as they should be.
        m_ctx.notices.tell(m_bench->problem());
        co_await failed();
        co_await m_bench->makeSafe();
    }
    co_return value;
}

QCoro::Task<bool> Procedure::benchGenerator(double frequencyHz, double levelDbm, double deviationHz,
                                            double toneHz)
{
    using Setting = BenchInstruments::Setting;
    const std::pair<Setting, double> settings[] = {{Setting::GeneratorFrequency, frequencyHz},
                                                   {Setting::GeneratorLevel, levelDbm},
                                                   {Setting::GeneratorDeviation, deviationHz},
                                                   {Setting::GeneratorTone, toneHz},
                                                   {Setting::GeneratorOutput, 1}};
    for (const auto& [setting, value] : settings) {
        if (!m_bench->canSet(setting) || co_await m_bench->set(setting, value))
            continue;
        m_ctx.notices.tell(m_bench->problem());
        co_await failed();
        co_await m_bench->makeSafe();
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> Procedure::place(QString name, int value)
{
    setValue(*findControl(name), value);
    emit controlSending(name, value);
    if (!co_await exchange(*findControl(name), value)) {
        co_await failed();
        co_return false;
    }
    findControl(name)->sent = value;
    co_return true;
}

QCoro::Task<std::optional<TargetSearch>>
Procedure::adjustOnto(QString name, TargetSearch::Range range, BenchInstruments::Reading reading)
{
    TargetSearch search(range);
    while (const std::optional<int> setting = search.next()) {
        if (m_stopRequested || m_ctx.link.cancel || m_finished || !co_await place(name, *setting))
            co_return std::nullopt;
        const std::optional<double> value = co_await benchRead(reading);
        if (!value)
            co_return std::nullopt;
        search.record(*setting, *value);
    }
    if (findControl(name)->sent != search.best() && !co_await place(name, search.best()))
        co_return std::nullopt;
    emit controlChanged(name);
    // A reading as the technician reads it: in the user's number format, with its unit.
    auto shown = [reading](double value) {
        static const char* const units[] = {"A", "W", "Hz", "Hz", "dB", "Vpp"};
        return ConvertDecimalNumberToNative(QString::number(value, 'g', 6)) + QLatin1Char(' ') +
               QLatin1String(units[int(reading)]);
    };
    switch (search.outcome()) {
    case TargetSearch::Outcome::OnTarget:
    case TargetSearch::Outcome::Nearest:
        break;
    case TargetSearch::Outcome::BelowRange:
    case TargetSearch::Outcome::AboveRange:
        warning(KOV::NLSFmt(
            "The target cannot be reached: at %0:s, the end of the setting's "
            "range, the instrument reads %1:s against a target of %2:s. Check "
            "the radio and the bench.",
            {QString::number(search.best()), shown(search.bestReading()), shown(range.target)}));
        break;
    case TargetSearch::Outcome::Searching:
        break;
    }
    co_return search;
}
