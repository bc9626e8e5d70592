#pragma once
// The window every calibration procedure shares: it shows a procedure (Procedure.h, which
// owns the lifecycle and the one conversation with the radio at a time) with its
// instructions, its controls and OK, Cancel, Print and Help, and forwards the technician's
// moves to it: a slider moved while the line is busy only updates its label and is sent once
// the line is free, buttons and options wait their turn, Cancel and closing stop a setup or
// an automatic search at once, OK is ignored until setup has finished.
//
// A window holds no step of its procedure and no value the procedure needs: it binds its
// widgets to the procedure's controls, choices, actions, entries and readings by name.

#include "procedures/Procedure.h"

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
};

// The option buttons of a procedure's choice (test frequencies, test deviations, numbered
// from first): they show the option chosen and those offered.
struct OptionGroup {
    QList<QRadioButton*> buttons;
    int first = 0;
    int chosen = -1;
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
    ProcedureForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                  std::unique_ptr<Procedure> procedure, QWidget* parent = nullptr);
    ~ProcedureForm() override;

    // Shows the window (modal to the main window) and runs its setup once it is on screen;
    // returns at once.  ended() is emitted when it has closed and nothing of it runs.
    void start();
    Procedure& procedure() const { return *m_procedure; }
    const ProcedureInfo& info() const { return m_procedure->info(); }
    int currentInstruction() const { return m_instruction; }
    bool isInTest() const { return m_procedure->isInTest(); }
    bool isFinished() const { return m_finished; }
    // True while a sequence (setup, an exchange, a search, OK or Cancel) runs.
    bool isBusy() const { return m_procedure->isBusy(); }
    // True while an automatic search runs (OK does nothing then; Escape stops it).
    bool isSearching() const { return m_procedure->isSearching(); }
    using Outcome = Procedure::Outcome;
    Outcome outcome() const { return m_procedure->outcome(); }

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
    // --- what a window builds with ---
    // The area of fraInside where the procedure puts its controls.
    QWidget* inside() const { return m_insideArea; }
    // A slider for the procedure's control of that name, with its value label and step
    // buttons.
    AdjustSlider* addSlider(QWidget* parent, const QString& name, const QString& highName,
                            const QString& lowName, const QString& caption,
                            SliderOptions options = {});
    // The same with the control's own caption.
    AdjustSlider* addSlider(QWidget* parent, const QString& name, const QString& highName,
                            const QString& lowName, SliderOptions options = {});
    // Shows the procedure's reading of that name in label, in the user's number format,
    // followed by its unit when one is given.
    void showReading(const QString& key, QLabel* label, const QString& unit = QString());
    // Shows the procedure's test deviation of that name (in kHz) as testDeviationText does.
    void showDeviation(const QString& key, QLabel* label);
    // Option buttons for the procedure's choice of that name (see Procedure::Choice).
    OptionGroup* addOptions(QWidget* parent, const QString& name);
    // Labels each option with the frequency the procedure reads under readingOf(option).
    void showFrequencies(OptionGroup* group, std::function<QString(int)> readingOf);
    // A button for the procedure's action of that name, with its caption; see trigger().
    QPushButton* addActionButton(QWidget* parent, const QString& name);
    // Does the procedure's action of that name as its button does: an action with a question
    // (Procedure::Action::confirmation) is asked about first, and only while in test.
    void trigger(const QString& name);
    // A number box for the procedure's entry of that name: what is typed is the entry's value
    // while the entry takes it (whole numbers only where the entry says so), the value the
    // procedure starts from is shown, and the box shows only while the entry is offered.  A
    // text the entry does not take is refused with Procedure::refusal() unless complaint
    // says otherwise.
    ReadingBox* addEntryBox(QWidget* parent, const QString& name,
                            ReadingBox::Complaint complaint = {});
    // Shows the procedure's text of that name in box.
    void showText(const QString& key, QLineEdit* box);

    QCoro::Task<> act(std::function<QCoro::Task<>()> action)
    {
        return m_procedure->act(std::move(action));
    }
    // A button that stops the automatic search in progress; enabled only while one runs.
    QPushButton* addStopButton(QWidget* parent, const QString& name);

    static QString testDeviationText(bool narrow) { return Procedure::testDeviationText(narrow); }
    void setStatus(const QString& text) { m_procedure->setStatus(text); }
    void setStatusLimits(const QString& min, const QString& max);
    void showInstruction(int index);
    void setInstructionText(const QString& text);
    void message(const QString& text) { m_procedure->message(text); }
    const RadioIdentity& radio() const { return m_procedure->radio(); }

    AppContext& m_ctx;
    SerialLink& m_link;
    ProcedureHost& m_host;

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    friend class ReadingBox;
    void build();
    void bind();
    // Sizes and places the window to lie wholly on the screen beside the navigator.
    void placeOnScreen();
    void keepOnScreen();
    QRect screenArea() const;
    static constexpr int FrameAllowance = 32;
    void showControl(const QString& name);
    ReadingBox* addReadingBox(QWidget* parent, const QString& name, ReadingBox::Check check,
                              ReadingBox::Complaint complaint);
    void closeWindow();
    void showFailure();
    void rebuildInstructions();
    bool commitReadings();

    std::unique_ptr<Procedure> m_procedure;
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
    int m_instruction = 1;
    bool m_finished = false;
};
