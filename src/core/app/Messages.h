#pragma once
// The translated message box (NLSMsgBox) and the generic error report, in front of
// whichever MessageSink the running program installed.

#include "MessageSink.h"

#include <QList>
#include <QString>

// A run-time failure as the error reports show it: a number and a description.
struct RunError {
    int number = 0;
    QString description;
};

class Messages {
public:
    explicit Messages(MessageSink* sink = nullptr) : m_sink(sink) {}
    void setSink(MessageSink* sink) { m_sink = sink; }
    MessageSink* sink() const { return m_sink; }

    // Shows prompt (already translated) with the given Msg buttons and icon.  An empty
    // title becomes the application title; short prompts are padded to a common width.
    int NLSMsgBox(const QString& prompt, int style, const QString& title = QString());

    // "Error: <number> <description> [<procedure>]" with the critical-stop icon.
    void AppReportError(const RunError& error, const QString& procedureName);

    // Prompts shorter than this are padded on the right with blanks, so that short
    // messages give boxes of one minimum width.
    static constexpr int MinimumPromptLength = 45;

    // Holding: while held, notices (messages with the OK button alone) wait instead of
    // showing, so that what must happen first (a transmitting radio put back to receive)
    // is not kept waiting behind a message box; questions are asked at once.  Holds nest.
    void hold() { ++m_holds; }
    // Ends one hold; at the last one the notices that waited are shown as one message.
    void release();
    // The notices held so far, taken out (they will not be shown by release()).
    QList<ShownMessage> takeHeld();
    bool isHeld() const { return m_holds > 0; }
    // Several notices as one: their texts one after another (each once), under the first
    // one's title, with the gravest icon among them.
    static ShownMessage combined(const QList<ShownMessage>& messages);

private:
    int show(const ShownMessage& message);
    MessageSink* m_sink = nullptr;
    int m_holds = 0;
    QList<ShownMessage> m_held;
};

// Holds the messages for as long as it lives.
class MessageHold {
public:
    explicit MessageHold(Messages& messages) : m_messages(messages) { m_messages.hold(); }
    ~MessageHold() { m_messages.release(); }
    MessageHold(const MessageHold&) = delete;
    MessageHold& operator=(const MessageHold&) = delete;

private:
    Messages& m_messages;
};
