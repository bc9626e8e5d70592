#pragma once
// The diagnostics console (frmDiagnostics): shows DiagnosticsProcedure.  The technician
// picks a command of the catalogue by number or by description, enters its parameter,
// sends it and reads the decoded reply; the history of the lines sent and the replies since
// the console opened can be copied or saved.

#include "procedures/diagnostics/DiagnosticsProcedure.h"
#include "ui/procedures/framework/ProcedureForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class DiagnosticsForm : public ProcedureForm {
    Q_OBJECT
public:
    DiagnosticsForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                    QWidget* parent = nullptr);

    // The commands this setup offers, in slot order.
    const QList<const TestCommand*>& catalogue() const { return console().catalogue(); }
    const TestCommand* currentCommand() const { return catalogue().value(m_current); }

    // What leaving the number box and the description box do: the first slot whose number
    // (description) is the box's text becomes the current command and the other box
    // follows; false, with "The Command is invalid.", when none is.
    bool resolveNumberBox();
    bool resolveDescriptionBox();
    // What leaving the parameter box does: false, with the kind's message, when the value
    // is outside its bounds.
    bool checkParameterBox();
    // Whether the command in the number box and its parameter may go to the radio; says
    // why not (and puts the technician in the box to mend) otherwise.
    bool readyToSend();
    // Sends the current command as Send does (after the one in progress); returns once the
    // reply is shown.
    QCoro::Task<> sendCommand();
    // The earlier commands sent, as the Up (older) and Down (newer) keys recall them.
    void recall(int step);

    QStringList history() const;
    // Writes the history to path whole or not at all; false, having said why, on failure.
    bool saveHistory(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DiagnosticsProcedure& console() const
    {
        return static_cast<DiagnosticsProcedure&>(procedure());
    }
    void fillCatalogue();
    void selectSlot(int slot);
    bool resolve(bool byNumber, const QString& text);
    void refreshPrompt();
    bool confirmDangerous(const TestCommand& command);
    void chooseHistoryFile();
    // A box whose text is checked when the technician moves to another control; a refused
    // text keeps the focus, selected.
    void checkOnLeaving(QWidget* box, std::function<bool()> check);

    QLineEdit* m_number = nullptr;
    QComboBox* m_description = nullptr;
    QLabel* m_prompt = nullptr;
    QLineEdit* m_parameter = nullptr;
    QLabel* m_units = nullptr;
    QLineEdit* m_sent = nullptr;
    QLineEdit* m_response = nullptr;
    QPlainTextEdit* m_history = nullptr;
    int m_current = 0;
    // The commands sent (number and parameter) and where Up and Down have got to.
    QList<QPair<QString, QString>> m_sentCommands;
    qsizetype m_recallAt = 0;
    QMap<QObject*, std::function<bool()>> m_leaveChecks;
    bool m_checking = false;
};
