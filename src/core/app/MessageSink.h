#pragma once
// One interface for every message box and question.  The desktop program shows dialogs,
// the command-line tool writes to stderr and answers questions from its options, and the
// tests record every text and answer from a script.

#include "Notices.h"

#include <QString>
#include <QStringList>
#include <deque>

struct ShownMessage {
    QString prompt; // as shown, after padding
    QString title;
    int style = 0; // Msg::Buttons | Msg::Icon
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows the message and returns the pressed button as a Msg::Result.
    virtual int show(const ShownMessage& message) = 0;
};

// Writes messages to stderr.  Questions get Yes when so configured; otherwise they are
// asked on the terminal, or answered No when there is none, so that a script never
// confirms something by accident.
class ConsoleMessageSink : public MessageSink {
public:
    int show(const ShownMessage& message) override;
    void setAnswerYes(bool yes) { m_answerYes = yes; }

private:
    bool m_answerYes = false;
};

// Keeps every message; answers questions from a queue of results (OK/Yes when empty).
class RecordingMessageSink : public MessageSink {
public:
    int show(const ShownMessage& message) override;
    void answerWith(int result) { m_answers.push_back(result); }
    QList<ShownMessage> messages;
    // The prompts with the trailing blanks of the width padding removed.
    QStringList texts() const;
    void clear() { messages.clear(); }

private:
    std::deque<int> m_answers;
};
