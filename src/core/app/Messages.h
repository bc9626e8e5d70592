#pragma once
// The translated message box (NLSMsgBox) and the generic error report, in front of
// whichever MessageSink the running program installed.  The windows and the command-line
// tool show and ask through it; the layers below them only tell Notices, which the
// program hands to it (listenTo).

#include "MessageSink.h"
#include "Notices.h"

#include <QString>

class Messages {
public:
    explicit Messages(MessageSink* sink = nullptr) : m_sink(sink) {}
    void setSink(MessageSink* sink) { m_sink = sink; }
    MessageSink* sink() const { return m_sink; }

    // Shows prompt (already translated) with the given Msg buttons and icon.  An empty
    // title becomes the application title; short prompts are padded to a common width.
    int NLSMsgBox(const QString& prompt, int style, const QString& title = QString());
    // Shows a notice (OK alone).
    void tell(const Notice& notice)
    {
        NLSMsgBox(notice.text, Msg::OKOnly | notice.icon, notice.title);
    }
    // Asks a question an operation stopped at: true on Yes.
    bool ask(const Question& question)
    {
        return NLSMsgBox(question.text, Msg::YesNo | question.icon) == Msg::Yes;
    }
    // Runs attempt(answers) until it succeeds, asking each question it stops at (question()
    // after a failed attempt): on Yes it runs again with that answer given as well.  False
    // when an attempt fails without a question, or a question is answered No.
    template <class Attempt, class PendingQuestion>
    bool askUntilDone(Attempt attempt, PendingQuestion question)
    {
        Answers answers;
        while (!attempt(answers)) {
            const Question q = question();
            if (!q.isPending() || answers.given(q.which) || !ask(q))
                return false;
            answers.yes << q.which;
        }
        return true;
    }
    // Shows every notice told to notices from now on.
    void listenTo(Notices& notices)
    {
        notices.setListener([this](const Notice& notice) { tell(notice); });
    }

    // "Error: <number> <description> [<procedure>]" with the critical-stop icon.
    void AppReportError(const RunError& error, const QString& procedureName);

    // Prompts shorter than this are padded on the right with blanks, so that short
    // messages give boxes of one minimum width.
    static constexpr int MinimumPromptLength = 45;

private:
    int show(const ShownMessage& message);
    MessageSink* m_sink = nullptr;
};
