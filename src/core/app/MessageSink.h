#pragma once
// One interface for every message box and question.  The desktop program shows dialogs,
// the command-line tool writes to stderr and answers questions from its options, and the
// tests record every text and answer from a script.

#include <QString>
#include <QStringList>
#include <deque>

// The product's message-box codes: buttons in the low bits, the icon above them.
namespace Msg {
inline constexpr int OKOnly = 0, OKCancel = 1, YesNoCancel = 3, YesNo = 4;
// Save (answered Yes), Discard (No) or Cancel, for changed data about to be replaced.
inline constexpr int SaveDiscardCancel = 8;
inline constexpr int NoIcon = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64;
inline constexpr int OK = 1, Cancel = 2, Yes = 6, No = 7; // results
inline int buttonsOf(int style)
{
    return style & 0x0F;
}
inline int iconOf(int style)
{
    return style & 0x70;
}
} // namespace Msg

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

// Shows nothing; questions are answered No (a quiet look at the port asks nothing).
class SilentMessageSink : public MessageSink {
public:
    int show(const ShownMessage& message) override;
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
