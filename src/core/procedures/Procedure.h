#pragma once
// A calibration procedure without a window: it puts the radio into test mode, configures it
// for one measurement, sends each setting the technician (or a script) chooses, keeps the
// settings as numbers, and on accept turns them into calibration fields and takes the radio
// back out of its test configuration; cancel discards them.  It talks to the radio one
// conversation at a time: whatever is asked while an exchange waits for the radio runs
// after it, in order, and a setting moved meanwhile goes once the line is free, at its
// latest value.  A window shows a procedure and forwards the technician's moves; kovcal
// calibrate and the tests drive it directly.
//
// Nothing here shows a message or asks a question: what the radio and the link had to say
// while a sequence ran is held, and a failure is handed over as a value (failure()) for the
// window or the terminal to say once.  The transmitter is always put back to receive first.

#include "app/Notices.h"
#include "link/TestCommandCatalogue.h"
#include "procedures/BenchInstruments.h"
#include "procedures/common/TargetSearch.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <array>
#include <chrono>
#include <coroutine>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

struct AppContext;
struct ProcedureDescriptor;
struct RadioIdentity;
class SerialLink;

// One numbered instruction: its text and, where the procedure adds one, a note shown
// after a blank line; each is translated on its own and filled with its arguments.
struct Instruction {
    const char* text;
    QStringList arguments = {};
    const char* note = nullptr;
    QStringList noteArguments = {};
};

// How a procedure meets the radio, and what its window shows besides its own controls.
struct ProcedureInfo {
    QString nodeKey;             // the procedure's key (ProcedureRegistry.h): "FrontEndTuning"
    const char* title = nullptr; // caption of fraInside (translation key)
    QList<Instruction> instructions;
    int loopTarget = 0;       // 0: no Loop button
    QList<int> loopEnabledAt; // instructions at which Loop is enabled

    bool usesRadio = true;        // false: a data window that never talks to the radio
    bool identifies = true;       // the identity query after the setup commands
    bool setupMustSucceed = true; // false: the setup commands' result is not checked
    const char* setupStatus =
        QT_TRANSLATE_NOOP("KOV", "Setting up Calibration Test  - Please wait");
    const char* inTestStatus = QT_TRANSLATE_NOOP("KOV", "In Test Mode.");
    // Store the results, then shut the radio down (the usual order), or shut down first
    // and store only when that succeeded.
    enum class OkOrder { StoreThenShutDown, ShutDownThenStore };
    OkOrder okOrder = OkOrder::StoreThenShutDown;
    // Every instruction at once, without Next and Previous.
    bool allInstructionsAtOnce = false;
    // Whether accept and cancel tick and untick the navigator node (the data windows that
    // calibrate nothing leave it alone).
    bool marksNode = true;
    // Whether accept writes calibration fields of the radio on the port (the console writes
    // none): such a procedure works only on the working data of that radio.
    bool storesResults = true;
};

class Procedure : public QObject {
    Q_OBJECT
public:
    // One setting the technician adjusts (a slider in the window): its range, its value and
    // the value the radio holds.
    struct Control {
        QString name;                  // the slider's object name: "sldTCXOFine"
        const char* caption = nullptr; // translation key: "Fine TCXO Adjustment"
        int minimum = 0;
        int maximum = 255;
        int value = 0;
        int sent = -1;                // the value the radio holds
        bool shown = true;            // false while the window shows another text (a stored 37.5)
        bool pending = false;         // moved while the line was busy: sent once it is free
        bool checkCommFailure = true; // nothing at all while the link has failed
        // Its name in scripts: the slider's name without its "sld" ("TCXOFine").
        QString key() const { return name.startsWith(QLatin1String("sld")) ? name.mid(3) : name; }
    };
    // A number the technician reads on an instrument and types in (a measured voltage): its
    // accepted range and, once one has been given, its value.
    struct Entry {
        QString name; // the box's object name: "txtMeasuredVoltage"
        const char* caption = nullptr;
        double minimum = 0;
        double maximum = 0;
        std::optional<double> value;
        // What the radio is to do before the reading is taken (tune to the frequency it is
        // read at); false fails the procedure.
        std::function<QCoro::Task<bool>()> entering;
        // Whether this radio, in this mode, has the entry at all: one it has not is not shown
        // (a script cannot give it a value) and keeps the value the procedure gave it.
        bool offered = true;
        // Whole numbers only (a squelch limit): a fraction is refused, not rounded.
        bool whole = false;
        // Accept refuses while the entry is offered and has no value (refusal() says why).
        bool required = false;
        // Its name in scripts: the box's name without its "txt" ("MeasuredVoltage").
        QString key() const { return name.startsWith(QLatin1String("txt")) ? name.mid(3) : name; }
    };
    // Something the technician has the procedure do (a button in the window): take a
    // reading, run an automatic search.
    struct Action {
        QString name; // the button's object name: "CalibrateRSSIL1", "cmdAutoAdjustMuteOpen"
        const char* caption = nullptr;
        std::function<QCoro::Task<>()> run;
        bool search = false; // cancel and stopSearch() end it between two exchanges
        // A question the window asks before it does the action (translation key; Yes or
        // nothing at all); a script is not asked.
        const char* confirmation = nullptr;
        // Its name in scripts: the button's name without its "cmd" ("AutoTune").
        QString key() const { return name.startsWith(QLatin1String("cmd")) ? name.mid(3) : name; }
    };
    // Options of which one is chosen (option buttons in the window: the test frequency, the
    // test deviation), numbered from first.  Choosing another runs select as the next
    // sequence; a refused choice leaves the one before.
    struct Choice {
        QString name; // the buttons' object name without their number: "optTestDeviation"
        int first = 0;
        int count = 0;
        int chosen = -1;
        QList<bool> offered; // whether this radio has option first + i
        std::function<QCoro::Task<bool>(int)> select;
        // Its name in scripts: without its "opt" ("TestDeviation").
        QString key() const { return name.startsWith(QLatin1String("opt")) ? name.mid(3) : name; }
    };
    // How a procedure ended: its results stored (Accepted), left by cancel, declined because
    // the radio cannot take it, or ended by a failure (the radio, the link, the working
    // data).  None while it runs.
    enum class Outcome { None, Accepted, Cancelled, Declined, Failed };
    // How a procedure's own setup ended (see setup()).
    enum class Setup { Ready, Close, Cancel };
    // What went wrong, to be said once: the notices the link and the radio raised, and
    // whether the radio may still be transmitting.
    struct Failure {
        Notice message;
        bool mayStillTransmit = false;
        bool isEmpty() const { return message.text.isEmpty(); }
    };

    Procedure(AppContext& ctx, SerialLink& link, ProcedureInfo info, QObject* parent = nullptr);
    ~Procedure() override;

    const ProcedureInfo& info() const { return m_info; }
    const ProcedureDescriptor& descriptor() const { return *m_descriptor; }
    AppContext& context() const { return m_ctx; }
    SerialLink& link() const { return m_link; }

    // --- the lifecycle ---
    // Sets the procedure up: test mode, the setup commands, the identity query and the
    // procedure's own commands; returns in test or finished.
    QCoro::Task<> start();
    // Holds the line for the setup from now on (a window does so as it appears, before its
    // setup starts): accept waits for it, cancel ends it.
    void beginSetup();
    // Accepts (OK): checks, stores and shuts down; true when the procedure has finished
    // (false: refused, still in test, with the reason said).
    QCoro::Task<bool> accept();
    // Cancels: shuts down and leaves the working data as it was found.  During setup the
    // wait in progress ends at once; during a search the search stops first.
    QCoro::Task<> cancel();
    // Stops the automatic search in progress between two exchanges, staying in test.
    void stopSearch();
    bool isInTest() const { return m_inTest; }
    bool isFinished() const { return m_finished; }
    // True while a sequence (setup, an exchange, a search, accept or cancel) runs.
    bool isBusy() const { return m_sequence != Sequence::None; }
    bool isSettingUp() const { return m_sequence == Sequence::Setup; }
    bool isSearching() const { return m_sequence == Sequence::Search; }
    bool stopRequested() const { return m_stopRequested; }
    Outcome outcome() const { return m_outcome; }
    const Failure& failure() const { return m_failure; }
    // The calibration fields accept stored: those written, in the order written, then any
    // other the procedure's arithmetic changed, then what it stored elsewhere (noteStored).
    const QList<QPair<QString, QString>>& storedFields() const { return m_stored; }
    // What is said about the stored values the procedure started from (one line each).
    const QStringList& notes() const { return m_notes; }

    // --- what the technician adjusts ---
    const std::deque<Control>& controls() const { return m_controls; }
    const Control* control(const QString& name) const;
    // The control of that name or script name; nullptr when there is none.
    const Control* controlByKey(const QString& key) const;
    const std::deque<Entry>& entries() const { return m_entries; }
    const std::deque<Action>& actions() const { return m_actions; }
    const std::deque<Choice>& choices() const { return m_choices; }
    const Choice* choice(const QString& nameOrKey) const;
    // Chooses option id as the technician would; returns when it has been carried out.  An
    // option this radio does not have (Choice::offered) is not chosen.
    QCoro::Task<> choose(QString name, int id);
    // The action of that name or script name; nullptr when there is none.
    const Action* action(const QString& name) const;
    // Does the action of that name as the procedure's next sequence; returns when done.
    QCoro::Task<> perform(QString name);
    const Entry* entry(const QString& name) const;
    const Entry* entryByKey(const QString& key) const;
    // Gives an entry its value as the technician types it (nothing when out of its range, or a
    // fraction for a whole-number entry: false); none clears it.
    bool enter(const QString& name, std::optional<double> value);
    // Whether the entry takes value: within its range, and whole where it must be.
    static bool takes(const Entry& entry, double value);
    // What is said when an entry holds no value it takes ("Please enter a value between 10
    // and 25").
    virtual QString refusal(const Entry& entry) const;
    // The technician goes to an entry: what the radio is to do first (Entry::entering) runs
    // as the next sequence.
    QCoro::Task<> approach(QString name);
    // What the procedure measured or worked out for the technician (a target frequency, a
    // reading from the radio), by name.
    const QMap<QString, double>& readings() const { return m_readings; }
    // What the procedure shows as text (a description, a value as the working data holds it),
    // by name.
    const QMap<QString, QString>& texts() const { return m_texts; }
    // Moves a control as the technician would: it goes to the radio now, or once the line
    // is free (nothing while not in test, or, unless the control says otherwise, while the
    // link has failed).  The value is held within the control's range.
    void set(const QString& name, int value);
    // Runs action as the procedure's next sequence (after the one in progress).
    QCoro::Task<> act(std::function<QCoro::Task<>()> action);
    // An automatic search: cancel and stopSearch() end it between two exchanges.
    QCoro::Task<> search(std::function<QCoro::Task<>()> action);
    // Takes the radio back to receive, closes the port and ends (after a failure).
    QCoro::Task<> failed();

    // The bench instruments the procedure may read and drive itself (none: every reading
    // is the technician's).  Not owned; it outlives the procedure.
    void setBench(BenchInstruments* bench) { m_bench = bench; }
    BenchInstruments* bench() const { return m_bench; }

    // Asked when the calibration loaded is not that of the radio on the port: whether to
    // read that radio first (the window asks the technician), and the read itself.  Without
    // them the procedure declines such a radio.
    std::function<bool(const RadioIdentity& port)> readFirst;
    std::function<QCoro::Task<bool>()> readRadio;
    // Checks what the technician typed before accept uses it (the window's reading boxes);
    // false refuses accept, having said why.
    std::function<bool()> checkTyped;

signals:
    void statusChanged(const QString& text);
    // The radio is being set up (the navigator waits) or is free again.
    void settingUp(bool busy);
    // The navigator node's image: 1 calibrated, 2 not calibrated.
    void nodeMarked(int image);
    void inTestChanged(bool inTest);
    // A control's value or range was set by the procedure, or its value reached the radio
    // (a value moved by set() is the mover's to show).
    void controlChanged(const QString& name);
    // A control's value goes to the radio.
    void controlSending(const QString& name, int value);
    // A polled reading has been taken (startPolling).
    void polled();
    void readingChanged(const QString& key, double value);
    void noteAdded(const QString& text);
    // The option chosen, or those offered, changed.
    void choiceChanged(const QString& name);
    // The procedure gave an entry the value to start from (one out of the entry's range is
    // shown, to be corrected, but is no value).
    void entryChanged(const QString& name, double value);
    // The entry is offered, or no longer (Entry::offered).
    void entryOffered(const QString& name, bool offered);
    // A text the procedure shows changed (texts()).
    void textChanged(const QString& key, const QString& text);
    // Accept was refused for what was typed into the entry: the technician is to look at it.
    void entryRefused(const QString& name);
    // A notice or a refusal for the technician (information or exclamation), shown through
    // the notices so that it waits while the radio is being talked to.
    void notice(const QString& text, int style);
    // The procedure has finished (its outcome is known); ended() follows once nothing of it
    // runs any more.
    void finished();
    void ended();
    void sequenceEnded();
    // A search started or stopped.
    void searching(bool running);

protected:
    // --- hooks of a procedure ---
    // Runs before any contact with the radio; false declines (having said why).
    virtual bool checkBeforeContact() { return true; }
    // Runs before the port is opened for test mode (a read of the radio, a pause); false
    // ends the procedure (having said why).  A cancel during it ends before test mode.
    virtual QCoro::Task<bool> beforeTestMode() { co_return true; }
    // The procedure's commands, checks and controls after the common setup.  Close: it
    // ends as a failure (the hook has said why); Cancel: the cancel path runs (shut-down
    // sequence, node unticked), the radio declined.
    virtual QCoro::Task<Setup> setup() = 0;
    // The settings checked before accept: empty when they may be stored, else why not.
    virtual QString validate() { return QString(); }
    // Computes and writes the calibration fields; false keeps the procedure in test.
    virtual QCoro::Task<bool> store() { co_return true; }
    // A command between storing and the shut-down; false ends without the shut-down.
    virtual QCoro::Task<bool> beforeShutDown() { co_return true; }
    // Sends a control's value (and reads back what it needs); false fails the procedure.
    virtual QCoro::Task<bool> exchange(Control& /*control*/, int /*value*/) { co_return true; }
    // Whether cancel takes the success branch even when the shut-down fails.
    virtual bool cancelIgnoresShutDownResult() const { return false; }
    // Whether the settings may be stored, having said why not: an entry offered and required
    // without a value (refusal()), or validate()'s refusal.
    virtual bool acceptable();

public:
    // --- what a procedure builds with ---
    Control& addControl(const QString& name, const char* caption = nullptr, int minimum = 0,
                        int maximum = 255, bool checkCommFailure = true);
    // decimals: shown with that many decimals (-1: as few as the value needs).
    void setReading(const QString& key, double value, int decimals = -1);
    // How many decimals the reading is shown with (-1: as few as it needs).
    int readingDecimals(const QString& key) const { return m_readingDecimals.value(key, -1); }
    Entry& addEntry(const QString& name, const char* caption, double minimum, double maximum);
    Action& addAction(const QString& name, const char* caption, std::function<QCoro::Task<>()> run,
                      bool search = false);
    Choice& addChoice(const QString& name, int first, int count,
                      std::function<QCoro::Task<bool>(int)> select);
    // Marks option id chosen without running anything (setup).
    void setChosen(const QString& name, int id);
    // Whether this radio has the option (one it has not is not shown).
    void offer(const QString& name, int id, bool offered);
    // Gives an entry the value the technician starts from (shown even when out of range, but
    // then no value), whether it is offered or not.
    void setEntry(const QString& name, double value);
    // The entry has no value to start from: shown empty.
    void clearEntry(const QString& name);
    void offerEntry(const QString& name, bool offered);
    void setText(const QString& key, const QString& text);
    // The reading is gone (the radio's reply was no number): shown empty.
    void clearReading(const QString& key);
    Control* findControl(const QString& name);
    // Sets a control's value without sending anything (setup, a range change); shown false
    // while the window shows another text for it.
    void setValue(Control& c, int value, bool shown = true);
    void setRange(Control& c, int minimum, int maximum);
    // Sets a control to a stored calibration field, held within its range; a value it cannot
    // take (or none at all) is noted.  Returns the value set.
    int placeStored(Control& c, const QString& fieldName);
    void addNote(const QString& text);
    // Accept stores results only when every step is done: with steps still missing (as the
    // technician reads them: "417.55 MHz"), says which and returns false.
    bool refuseUnfinished(const QStringList& missing);
    // What refuseUnfinished says (validate()'s refusal), or empty when nothing is missing.
    static QString unfinished(const QStringList& missing);
    // Reads test command line every interval while in test, from the end of setup until
    // the end; reading returns false to stop.
    void startPolling(std::chrono::milliseconds interval, std::function<QCoro::Task<bool>()> poll);
    // Whether the procedure reads something from the radio again and again (startPolling).
    bool polls() const { return bool(m_pollAction); }

    // send test command C: false when the radio did not acknowledge.
    QCoro::Task<bool> send(QString line);
    // read test command C: the reply, or "ERROR" (also when the radio answered with an
    // error code, which is reported: an error code is never taken for a reading).
    QCoro::Task<QString> read(QString line);
    // The same for a radio that needs a moment before its reply is read (the mute status
    // settles after the command); "ERROR" when the port is closed.
    QCoro::Task<QString> read(QString line, std::chrono::milliseconds pauseBeforeReply);
    // The same for a named test command, with its parameter.
    QCoro::Task<bool> send(TestCmd command) { return send(TestCommandCatalogue::line(command)); }
    QCoro::Task<bool> send(TestCmd command, int value)
    {
        return send(TestCommandCatalogue::line(command, value));
    }
    QCoro::Task<bool> send(TestCmd command, const QString& parameter)
    {
        return send(TestCommandCatalogue::line(command, parameter));
    }
    QCoro::Task<QString> read(TestCmd command) { return read(TestCommandCatalogue::line(command)); }
    QCoro::Task<QString> read(TestCmd command, std::chrono::milliseconds pauseBeforeReply)
    {
        return read(TestCommandCatalogue::line(command), pauseBeforeReply);
    }
    // Any test command line and its whole reply up to and including the prompt, error
    // replies as the radio sent them (the diagnostics console's exchange); when the radio
    // did not answer, what arrived, with the link's failure flag set.
    QCoro::Task<QString> converse(QString line);
    // Loads the synthesizer for band test frequency k (transmit and receive).
    QCoro::Task<bool> loadSynthesizer(int k);
    // Sets the reference oscillator to its calibrated coarse and fine values, so that the
    // test frequencies are where they should be.
    QCoro::Task<bool> sendTcxoCalibration();
    // The radio receiving on band test frequency 0 with its calibrated reference oscillator
    // and front end tuning.
    QCoro::Task<bool> receiveOnTestFrequency0();
    // The band's five receive and transmit test frequencies, in MHz.
    std::array<double, 5> receiveFrequencies() const;
    std::array<double, 5> transmitFrequencies() const;
    // The power setting line for transmit test frequency k at the stored low power level.
    QString lowPowerLine(int k) const;
    // Where the modulation measurements start: transmitting on test frequency 0 at the low
    // power level with the calibrated reference, the VCO modulation balance at balance.
    QCoro::Task<bool> transmitForModulation(QString balance);
    // The calibration field's value, "X" when it is not defined.
    QString field(const QString& name) const;
    // The gate bias for a low-power carrier: the stored low-power bias once PA bias has
    // been calibrated since the calibration data was loaded, else 50.
    QString lowPowerBias() const;
    void writeField(const QString& name, const QString& value);
    // Writes the signed 16-bit gradient M1_<name> (high byte) and M2_<name> (low byte).
    void writeGradient(const QString& name, long value);
    // Writes the unsigned 16-bit value M1_<name> (high byte) and M2_<name> (low byte); false
    // when the working database could not take it (it has said why).
    bool writeTwoByte(const QString& name, long value);
    // A value accept stored elsewhere in the working data than in a calibration field (a
    // table of limits): listed after the fields, as stored.
    void noteStored(const QString& name, const QString& value);
    // The test deviation of a narrow (1.5 kHz) or a wide (3.0 kHz) radio, with its unit, in
    // the user's number format.
    static QString testDeviationText(bool narrow);
    // A frequency in MHz as the technician reads it: "417.55 MHz" in the user's number format.
    static QString frequencyText(double mhz);
    // The radio on the port, as the identity query of this setup found it.
    const RadioIdentity& radio() const;
    void setStatus(const QString& text);
    QString status() const { return m_status; }
    void message(const QString& text);
    // A message with the exclamation icon: the procedure cannot run as things stand.
    void warning(const QString& text);

    // Whether the bench can read what an automatic adjustment needs; when it cannot, the
    // technician is told to adjust by hand.
    bool benchReads(BenchInstruments::Reading reading);
    // The instrument's reading, or nullopt after an instrument failure, which has been told
    // and has ended the procedure (the radio back to receive, the bench made safe).
    QCoro::Task<std::optional<double>> benchRead(BenchInstruments::Reading reading);
    // Sets the bench's generator as the instructions have the technician set it (what the
    // bench cannot set is left to the technician); false after an instrument failure, which
    // has ended the procedure.
    QCoro::Task<bool> benchGenerator(double frequencyHz, double levelDbm, double deviationHz,
                                     double toneHz);
    // Puts the control on value and sends it to the radio (exchange()) within the sequence in
    // progress; false after a failure, which has ended the procedure.
    QCoro::Task<bool> place(QString control, int value);
    // Moves the control until the instrument reads range.target: each setting the search
    // asks for goes to the radio (exchange()) and the instrument is read once it has settled.
    // The control is left on the setting found, and what was found is said (out of reach:
    // plainly, with the reading at the end of the control).  nullopt when stopped (stopSearch,
    // cancel) or failed.
    QCoro::Task<std::optional<TargetSearch>> adjustOnto(QString control, TargetSearch::Range range,
                                                        BenchInstruments::Reading reading);

protected:
    AppContext& m_ctx;
    SerialLink& m_link;

private:
    enum class Sequence { None, Setup, Exchange, Search, Closing };
    friend class ProcedureSequenceHold;
    void begin(Sequence kind);
    QCoro::Task<bool> acquire(Sequence kind);
    void release();
    void wakeWaiting();
    enum class Ownership { Ready, Retry, Cancel };
    QCoro::Task<Ownership> ownRadioData();
    void endBeforeTest(Outcome outcome);
    void finish();
    void rememberFields();
    void restoreFields();
    QCoro::Task<> okSequence(bool* closed);
    QCoro::Task<bool> storeAll();
    QCoro::Task<> cancelSequence();
    QCoro::Task<bool> shutDown();
    QCoro::Task<> controlSequence(QString name);
    QCoro::Task<> portGoneWhileIdle();
    void pollTick();
    void enterTest();

    ProcedureInfo m_info;
    const ProcedureDescriptor* m_descriptor;
    std::deque<Control> m_controls;
    QMap<QString, double> m_readings;
    QMap<QString, int> m_readingDecimals;
    QMap<QString, QString> m_texts;
    std::deque<Entry> m_entries;
    std::deque<Action> m_actions;
    std::deque<Choice> m_choices;
    QList<QPair<QString, QString>> m_stored;
    QList<QPair<QString, QString>> m_storedElsewhere;
    QStringList m_notes;
    QTimer m_poll;
    std::function<QCoro::Task<bool>()> m_pollAction;
    bool m_inTest = false;
    bool m_finished = false;
    bool m_stopRequested = false;
    bool m_resultsStored = false;
    QString m_status;
    QList<QPair<QString, QString>> m_fieldsBefore;
    bool m_paBiasBefore = false;
    BenchInstruments* m_bench = nullptr;
    Sequence m_sequence = Sequence::None;
    std::vector<std::coroutine_handle<>> m_waiting;
    bool m_wakeScheduled = false;
    Outcome m_outcome = Outcome::None;
    Failure m_failure;
};
