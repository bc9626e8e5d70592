#pragma once
// The diagnostics console: the radio in test mode, driven one test command at a time.  It
// offers the commands of the catalogue that this radio and this mode allow, sends one with
// its parameter, decodes the reply, and keeps a history of the lines sent and the replies
// since it opened.  It stores no calibration.

#include "link/TestCommandCatalogue.h"
#include "procedures/Procedure.h"

#include <QDateTime>

class DiagnosticsProcedure : public Procedure {
    Q_OBJECT
public:
    DiagnosticsProcedure(AppContext& ctx, SerialLink& link, QObject* parent = nullptr);

    // The commands offered to this radio, in slot order (empty until set up).
    const QList<const TestCommand*>& catalogue() const { return m_slots; }
    // The first slot whose command number (or translated description) is text; -1 when
    // none is.
    int slotWith(bool byNumber, const QString& text) const;
    // Sends command with its parameter as the next sequence and returns once the reply is
    // in the history.  A parameter that does not fit the command is refused, having said
    // why; a command that leaves the radio in an unexpected state goes only when confirm
    // says so.
    QCoro::Task<> sendCommand(const TestCommand* command, QString parameter);
    // The same within a sequence already running (act()).
    QCoro::Task<> sendInSequence(const TestCommand* command, QString parameter);
    std::function<bool(const TestCommand&)> confirm;
    // Why parameter does not fit command (it is missing, out of range or no number); empty
    // when it fits or the command takes none.
    static QString parameterRefusal(const TestCommand& command, const QString& parameter);

    // The history, a line each: the radio's identity when the console opened, then each
    // line sent (">>") and each reply ("<<").
    const QStringList& history() const { return m_history; }
    QDateTime opened() const { return m_opened; }
    // Writes the history to path whole or not at all; false, with why in error, on failure.
    bool saveHistory(const QString& path, QString* error) const;

signals:
    void historyAdded(const QString& line);
    // A line goes to the radio; its reply (decoded) or "Communication error." came back.
    void commandSent(const QString& line);
    void replied(const QString& shown);

protected:
    QCoro::Task<bool> beforeTestMode() override;
    QCoro::Task<Setup> setup() override;

private:
    void addHistory(const QString& marker, const QString& text);

    QList<const TestCommand*> m_slots;
    QStringList m_history;
    QDateTime m_opened;
};
