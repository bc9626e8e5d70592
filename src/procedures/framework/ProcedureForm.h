#pragma once
// The lifecycle every calibration procedure window shares: it opens, puts the radio into
// test mode and configures it (setup), lets the technician adjust values with sliders
// that the radio applies at once, and on OK turns them into calibration fields and takes
// the radio out of its test configuration.  A procedure adds its own controls, its setup
// commands, its slider handlers and its arithmetic by overriding the hooks below.

#include <QDialog>
#include <QMap>
#include <QStringList>
#include <functional>

struct AppContext;
class ProcedureHost;
class SerialLink;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTextEdit;

// What the framework needs to know of a procedure.
struct ProcedureInfo {
    QString formName;                            // object name, e.g. "frmTuning"
    QString nodeKey;                             // navigator key, e.g. "FrontEndTuning"
    int activeFormNumber;                        // 2..17
    const char* title;                           // caption of fraInside (translation key)
    QList<const char*> instructions;             // translation keys
    QMap<int, QStringList> instructionArguments; // placeholders of instruction n
    int loopTarget = 0;                          // 0: no Loop button
    QList<int> loopEnabledAt;                    // instructions at which Loop is enabled
    QString helpTopic;
};

// A slider with its value label and step buttons.
struct AdjustSlider {
    QSlider* slider = nullptr;
    QLabel* value = nullptr;
    QPushButton* high = nullptr;
    QPushButton* low = nullptr;
    QWidget* box = nullptr; // frame holding them
};

class ProcedureForm : public QDialog {
    Q_OBJECT
public:
    ProcedureForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, ProcedureInfo info,
                  QWidget* parent = nullptr);
    // Shows the window, runs the setup once it is on screen and returns when it closes.
    void runModal();
    const ProcedureInfo& info() const { return m_info; }
    int currentInstruction() const { return m_instruction; }
    bool isInTest() const { return m_inTest; }

    // OK and Cancel as the buttons do; the navigator and Calibrate All use them too.
    void pressOk();
    void pressCancel();
    void next();
    void previous();
    void loop();

protected:
    // Procedure checks, test commands and slider loading after the common setup; false
    // closes the window (the hook has done what its procedure needs before closing).
    virtual bool setupProcedure() = 0;
    // Checks the adjustments before OK; shows its own message and returns false to stay.
    virtual bool validateAdjustments() { return true; }
    // Computes and writes the calibration fields on OK.
    virtual void storeResults() {}
    // A slider was moved (by the user, or by the form through moveSlider()).
    virtual void sliderChanged(AdjustSlider& /*slider*/) {}
    // Whether Cancel takes the success branch even when the shut-down fails.
    virtual bool cancelIgnoresShutDownResult() const { return false; }

    // The area of fraInside where the procedure puts its controls.
    QWidget* inside() const { return m_insideArea; }
    AdjustSlider addSlider(QWidget* parent, const QString& name, const QString& highName,
                           const QString& lowName, const QString& caption);
    // Sets a slider's value without sending anything.
    void setSliderValue(AdjustSlider& s, int value);
    // Sets the value and runs the slider's handler, as a user movement would.
    void moveSlider(AdjustSlider& s, int value);

    // send test command C: false when the radio did not acknowledge.
    bool sendTestCommand(const QString& line);
    // read test command C: the reply, or "ERROR".
    QString readTestCommand(const QString& line);
    // Loads the synthesizer for band test frequency k (transmit and receive).
    bool loadSynthesizer(int k);
    // True while a reply from the radio is awaited.
    bool replyWaitInProgress() const;

    // Closes at once, without the shut-down sequence (after a failure).
    void closeForm();
    void setStatus(const QString& text);
    void showInstruction(int index);
    void setInstructionText(const QString& text);
    void markNode(int image);
    void message(const QString& text);

    AppContext& m_ctx;
    SerialLink& m_link;
    ProcedureHost& m_host;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void setupRoutine();
    bool shutDown();

    ProcedureInfo m_info;
    QStackedWidget* m_stack = nullptr;
    QGroupBox* m_fraInside = nullptr;
    QWidget* m_insideArea = nullptr;
    QTextEdit* m_instructions = nullptr;
    QPushButton* m_loop = nullptr;
    QList<QString> m_texts;
    int m_instruction = 1;
    bool m_inTest = false;
    bool m_busy = false;
    bool m_finished = false;
    bool m_settingValue = false;
};
