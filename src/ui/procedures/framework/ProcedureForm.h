#pragma once
// The lifecycle every calibration procedure window shares: it opens, puts the radio into
// test mode and configures it (setup), lets the technician adjust values with sliders
// that the radio applies at once, and on OK turns them into calibration fields and takes
// the radio out of its test configuration.  A procedure adds its own controls, its setup
// commands, its slider exchange and its arithmetic by overriding the hooks below.
//
// The window holds one conversation with the radio at a time.  Setup, every slider
// exchange, every button and option, OK and Cancel run as a "sequence" (a coroutine); a
// technician's action that arrives while one runs is decided here, never in a form:
// a slider only updates its label and is sent once the line is free (the latest value
// only), buttons and options wait their turn, Cancel and closing stop a setup or an
// automatic search at once, OK is ignored until setup has finished.

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QLineEdit>
#include <QMap>
#include <QScrollArea>
#include <QStringList>
#include <QTimer>
#include <array>
#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct AppContext;
struct RadioIdentity;
class ProcedureHost;
class SerialLink;
class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class QTextEdit;
class ProcedureForm;
struct ProcedureDescriptor;

// One numbered instruction: its text and, where the procedure adds one, a note shown
// after a blank line; each is translated on its own and filled with its arguments.
struct Instruction {
    const char* text;
    QStringList arguments = {};
    const char* note = nullptr;
    QStringList noteArguments = {};
};

// What the framework needs to know of a procedure.
struct ProcedureInfo {
    QString nodeKey;             // the procedure's key (ProcedureRegistry.h): "FrontEndTuning"
    const char* title = nullptr; // caption of fraInside (translation key)
    QList<Instruction> instructions;
    int loopTarget = 0;       // 0: no Loop button
    QList<int> loopEnabledAt; // instructions at which Loop is enabled

    // How the procedure meets the radio.
    bool usesRadio = true;        // false: a data form that never talks to the radio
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
    // Whether OK and Cancel tick and untick the navigator node (the data windows that
    // calibrate nothing leave it alone).
    bool marksNode = true;
    // Whether OK writes calibration fields of the radio on the port (the console writes
    // none): such a window works only on the working data of that radio.
    bool storesResults = true;
};

// How a slider reacts when the technician moves it.
struct SliderOptions {
    bool labelOnlyWithSend = false; // the label follows only when the value is sent
    bool checkCommFailure = true;   // nothing at all while the link has failed
};

// A slider with its value label and step buttons.  The label may show a text other than
// the slider's value (a stored volume of 37.5 on a slider at 38) until the slider moves.
struct AdjustSlider {
    QSlider* slider = nullptr;
    QLabel* value = nullptr;
    QPushButton* high = nullptr;
    QPushButton* low = nullptr;
    QGroupBox* box = nullptr;
    SliderOptions options;
    bool pending = false; // moved while the line was busy: send once it is free
    int lastSent = -1;    // the value the radio holds
};

// Option buttons (test frequencies, test deviations, numbered from first) of which one is
// chosen; choosing another runs select(k) as the window's next sequence, and a refused
// choice puts the previous option back.
struct OptionGroup {
    QList<QRadioButton*> buttons;
    int first = 0;
    int chosen = -1;
    std::function<QCoro::Task<bool>(int)> select;
    QRadioButton* button(int id) const { return buttons.value(id - first); }
};

// As large as the controls it holds, up to a limit: they scroll only on a screen too small
// for the whole window.
class FittingScrollArea : public QScrollArea {
public:
    explicit FittingScrollArea(QWidget* parent);
    void setLimit(QSize limit);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize fitted(QSize wanted) const;
    QSize minimumContent() const;
    QSize m_limit{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};

// A text box for a reading the technician types (a measured deviation, a voltage, a
// percentage).  Entering it selects its text (and may retune the radio).  Its value is
// checked when it is used (OK, or a step that sends it), never as the box is left, so that
// the window can always be left; meanwhile a text the window would refuse is marked, with
// the accepted range in its tooltip.
class ReadingBox : public QLineEdit {
    Q_OBJECT
public:
    using Check = std::function<bool(const QString& text)>; // quiet: acceptable or not
    using Complaint = std::function<void()>;                // says why and what is accepted
    ReadingBox(ProcedureForm* form, const QString& name, Check check, Complaint complaint,
               QWidget* parent = nullptr);
    bool acceptable() const { return !m_check || m_check(text()); }
    // True when the text is acceptable; otherwise says why and puts the technician in the
    // box with the text selected, to be corrected.
    bool commit();
    // What the tooltip says while the text is marked (the accepted range).
    void setRangeHint(const QString& hint);

signals:
    void entered();
    void left();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void mark();
    ProcedureForm* m_form;
    Check m_check;
    Complaint m_complaint;
    QString m_rangeHint;
};

class ProcedureForm : public QDialog {
    Q_OBJECT
public:
    ProcedureForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, ProcedureInfo info,
                  QWidget* parent = nullptr);
    ~ProcedureForm() override;

    // Shows the window (modal to the main window) and runs its setup once it is on screen;
    // returns at once.  ended() is emitted when it has closed and nothing of it runs.
    void start();
    const ProcedureInfo& info() const { return m_info; }
    int currentInstruction() const { return m_instruction; }
    bool isInTest() const { return m_inTest; }
    bool isFinished() const { return m_finished; }
    // True while a sequence (setup, an exchange, a search, OK or Cancel) runs.
    bool isBusy() const { return m_sequence != Sequence::None; }
    // True while an automatic search runs (OK does nothing then; Escape stops it).
    bool isSearching() const { return m_sequence == Sequence::Search; }
    // How the window ended: its results stored (Accepted), left by Cancel, declined because
    // the radio cannot take the procedure, or ended by a failure (the radio, the link, the
    // working data).  None while it is open.
    enum class Outcome { None, Accepted, Cancelled, Declined, Failed };
    Outcome outcome() const { return m_outcome; }

    // OK and Cancel as the buttons do; the navigator and Calibrate All use them too.
    // pressOk is true when the window closed.
    QCoro::Task<bool> pressOk();
    QCoro::Task<> pressCancel();
    void next();
    void previous();
    void loop();
    // Moves a slider as the technician would (drag or step button).
    void moveSlider(AdjustSlider* s, int value);
    // The slider of that object name ("sldTCXOFine"); nullptr when the window has none.
    AdjustSlider* findSlider(const QString& name) const;
    // Stops the automatic search in progress between two exchanges, leaving the window
    // open (Cancel stops it too, and then closes).
    void stopSearch();

signals:
    void ended();
    void sequenceEnded();

protected:
    // --- hooks of a procedure ---
    // Runs before any contact with the radio; false closes the window (having shown why).
    virtual bool checkBeforeContact() { return true; }
    // Runs once the navigator is disabled, before the port is opened for test mode (a read
    // of the radio, a pause); false closes the window (having shown why).  Cancel during
    // it closes the window before test mode.
    virtual QCoro::Task<bool> beforeTestMode() { co_return true; }
    enum class Setup { Ready, Close, Cancel };
    // The procedure's commands, checks and slider loading after the common setup.
    // Close: the window closes (the hook has shown any message); Cancel: the Cancel path
    // runs (shut-down sequence, node unticked).
    virtual QCoro::Task<Setup> setupProcedure() = 0;
    // Checks the adjustments before OK; shows its own message and returns false to stay.
    virtual bool validateAdjustments() { return true; }
    // Computes and writes the calibration fields on OK; false keeps the window open.
    virtual QCoro::Task<bool> storeResults() { co_return true; }
    // A command between storing and the shut-down; false closes the window without the
    // shut-down sequence.
    virtual QCoro::Task<bool> beforeShutDown() { co_return true; }
    // Sends a slider's value (and reads back what it needs); false closes the window.
    virtual QCoro::Task<bool> sliderExchange(AdjustSlider& /*slider*/, int /*value*/)
    {
        co_return true;
    }
    // Whether Cancel takes the success branch even when the shut-down fails.
    virtual bool cancelIgnoresShutDownResult() const { return false; }

    // --- what a procedure builds with ---
    // The area of fraInside where the procedure puts its controls.
    QWidget* inside() const { return m_insideArea; }
    AdjustSlider* addSlider(QWidget* parent, const QString& name, const QString& highName,
                            const QString& lowName, const QString& caption,
                            SliderOptions options = {});
    // Sets a slider's value (and its label) without sending anything; range changes of
    // a slider send nothing either.
    void setSliderValue(AdjustSlider* s, int value, const QString& label = QString());
    // Sets a slider to a stored calibration field, held within the slider's range; a value
    // it cannot show (or none at all) is said in the window's note.  Returns the value set.
    int placeStored(AdjustSlider* s, const QString& fieldName);
    // A line in the window's note under its controls.
    void addNote(const QString& text);
    // OK stores results only when every step of the procedure is done: with steps still
    // missing (as the technician reads them: "417.55 MHz"), says which and returns false.
    bool refuseUnfinished(const QStringList& missing);
    // Option buttons named name + number, numbered from first; see OptionGroup.
    OptionGroup* addOptions(QWidget* parent, const QString& name, int first, int count,
                            std::function<QCoro::Task<bool>(int)> select);
    // Marks option id chosen without running anything (setup).
    void setOption(OptionGroup* group, int id);
    // Chooses option id as a click does; returns when it has been carried out.
    QCoro::Task<> choose(OptionGroup* group, int id);
    // A button whose click runs action as the window's next sequence (as an automatic
    // search that Cancel stops, when isSearch).
    QPushButton* addActionButton(QWidget* parent, const QString& name, const QString& caption,
                                 std::function<QCoro::Task<>()> action, bool isSearch = false);
    ReadingBox* addReadingBox(QWidget* parent, const QString& name, ReadingBox::Check check,
                              ReadingBox::Complaint complaint);
    // A box for a number from minimum to maximum (in the user's decimal form); a text out
    // of range is refused with "Please enter a value between ..." unless complaint says
    // otherwise.
    ReadingBox* addNumberBox(QWidget* parent, const QString& name, double minimum, double maximum,
                             ReadingBox::Complaint complaint = {});
    // Runs the action when the box is entered (a retune to the box's test frequency).
    void onEntering(ReadingBox* box, std::function<QCoro::Task<bool>()> action);

    // Runs action as the window's next sequence (after the one in progress).
    QCoro::Task<> act(std::function<QCoro::Task<>()> action);
    // An automatic search: Cancel and closing stop it between two exchanges.
    QCoro::Task<> search(std::function<QCoro::Task<>()> action);
    bool stopRequested() const { return m_stopRequested; }
    // A button that stops the automatic search in progress; enabled only while one runs.
    QPushButton* addStopButton(QWidget* parent, const QString& name);

    // Reads test command line every interval while the window is in test, from the end of
    // setup until the window closes; reading returns false to stop.
    void startPolling(std::chrono::milliseconds interval, std::function<QCoro::Task<bool>()> poll);

    // send test command C: false when the radio did not acknowledge.
    QCoro::Task<bool> send(QString line);
    // read test command C: the reply, or "ERROR" (also when the radio answered with an
    // error code, which is shown: an error code is never taken for a reading).
    QCoro::Task<QString> read(QString line);
    // The same for a radio that needs a moment before its reply is read (the mute status
    // settles after the command); "ERROR" when the port is closed.
    QCoro::Task<QString> read(QString line, std::chrono::milliseconds pauseBeforeReply);
    // Any test command line and its whole reply up to and including the prompt, error
    // replies as the radio sent them (the diagnostics console's exchange); when the radio
    // did not answer, what arrived, with the link's failure flag set.
    QCoro::Task<QString> converse(QString line);
    // Loads the synthesizer for band test frequency k (transmit and receive).
    QCoro::Task<bool> loadSynthesizer(int k);
    // Sets the reference oscillator to its calibrated coarse and fine values, so that the
    // test frequencies are where they should be.
    QCoro::Task<bool> sendTcxoCalibration();
    // The radio receiving on band test frequency 0 (shown in frequencyLabel, in MHz) with its
    // calibrated reference oscillator and front end tuning.
    QCoro::Task<bool> receiveOnTestFrequency0(QLabel* frequencyLabel);
    // The band's five transmit test frequencies, in MHz.
    std::array<double, 5> transmitFrequencies() const;
    // The power setting line for transmit test frequency k at the stored low power level.
    QString lowPowerLine(int k) const;
    // Where the modulation measurements start: transmitting on test frequency 0 at the low
    // power level with the calibrated reference, the VCO modulation balance at balance.
    QCoro::Task<bool> transmitForModulation(QString balance);
    // The test deviation of a narrow (1.5 kHz) or a wide (3.0 kHz) radio, with its unit.
    static QString testDeviationText(bool narrow);
    // The calibration field's value, "X" when it is not defined.
    QString field(const QString& name) const;
    // The gate bias for a low-power carrier: the stored low-power bias once PA bias has
    // been calibrated since the calibration data was loaded, else 50.
    QString lowPowerBias() const;
    void writeField(const QString& name, const QString& value);

    // Closes at once, without the shut-down sequence (after a failure).  A radio that may be
    // transmitting is first taken back to receive while the link allows; then, and only
    // then, what went wrong is said, once, with a warning when the radio may still be
    // transmitting.  The working data is put back as it was before the window opened,
    // unless OK had already stored the results.
    QCoro::Task<> failed();
    void closeForm();
    void setStatus(const QString& text);
    void setStatusLimits(const QString& min, const QString& max);
    void showInstruction(int index);
    void setInstructionText(const QString& text);
    void markNode(int image);
    void message(const QString& text);
    // A message with the exclamation icon: the procedure cannot run as things stand.
    void warning(const QString& text);
    // The radio on the port, as the identity query of this setup found it.
    const RadioIdentity& radio() const;

    AppContext& m_ctx;
    SerialLink& m_link;
    ProcedureHost& m_host;

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    enum class Sequence { None, Setup, Exchange, Search, Closing };
    friend class ReadingBox;
    friend class SequenceHold;
    // Sets the sequence running; the messages wait while one runs (see Messages::hold).
    void begin(Sequence kind);
    // Whether the loaded calibration is that of the radio on the port; when it is not, asks
    // to read that radio (and does) so the results join its own calibration.  Ready: go on;
    // Retry: the radio has been read, set up again; Cancel: the technician declined.
    enum class Ownership { Ready, Retry, Cancel };
    QCoro::Task<Ownership> ownRadioData();
    // Closes the window before the radio was in test: nothing to shut down or put back.
    void endBeforeTest(Outcome outcome);
    // The working data as the window found it, put back by Cancel and failures.
    void rememberFields();
    void restoreFields();
    QCoro::Task<bool> acquire(Sequence kind);
    void release();
    void wakeWaiting();
    QCoro::Task<> setupRoutine();
    // Sizes and places the window to lie wholly on the screen beside the navigator.
    void placeOnScreen();
    void keepOnScreen();
    QRect screenArea() const;
    static constexpr int FrameAllowance = 32;
    QCoro::Task<> okSequence(bool* closed);
    QCoro::Task<bool> storeAll();
    QCoro::Task<> cancelSequence();
    QCoro::Task<bool> shutDown();
    QCoro::Task<> sliderSequence(AdjustSlider* s);
    QCoro::Task<> portGoneWhileIdle();
    void userMovedSlider(AdjustSlider* s);
    void requestCancel();
    void rebuildInstructions();
    bool commitReadings();
    void pollTick();

    ProcedureInfo m_info;
    const ProcedureDescriptor* m_descriptor;
    QStackedWidget* m_stack = nullptr;
    FittingScrollArea* m_scroll = nullptr;
    QGroupBox* m_fraInside = nullptr;
    QWidget* m_insideArea = nullptr;
    QLabel* m_note = nullptr;
    QTextEdit* m_instructions = nullptr;
    QPushButton* m_loop = nullptr;
    QList<QString> m_texts;
    std::vector<std::unique_ptr<AdjustSlider>> m_sliders;
    std::vector<std::unique_ptr<OptionGroup>> m_optionGroups;
    QList<ReadingBox*> m_readings;
    QList<QPushButton*> m_stopButtons;
    QTimer m_poll;
    std::function<QCoro::Task<bool>()> m_pollAction;
    int m_instruction = 1;
    bool m_inTest = false;
    bool m_finished = false;
    bool m_stopRequested = false;
    bool m_resultsStored = false;
    QString m_status; // the status text the window set last
    QList<QPair<QString, QString>> m_fieldsBefore;
    bool m_paBiasBefore = false;
    Sequence m_sequence = Sequence::None;
    std::vector<std::coroutine_handle<>> m_waiting; // coroutines waiting for the sequence
    bool m_wakeScheduled = false;
    Outcome m_outcome = Outcome::None;
};
