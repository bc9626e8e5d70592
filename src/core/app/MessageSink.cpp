/*
 * Two MessageSink implementations. The console one prints each message to stderr and settles its
 * buttons from the answer-yes setting or a terminal prompt. The recording one stores each message
 * and replays queued answers before falling back to fixed defaults.
 */
#include "MessageSink.h"

#include <cstdio>
#include <unistd.h>

int ConsoleMessageSink::show(const ShownMessage& message)
{
    const QString text = message.prompt.trimmed();
    const QString line =
        message.title.isEmpty() ? text : message.title + QStringLiteral(": ") + text;
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    const int buttons = Msg::buttonsOf(message.style);
    const bool question = buttons == Msg::YesNo || buttons == Msg::YesNoCancel;
    // A question is asked only when stdin is a terminal and answer-yes is off. The reply is Yes
    // only when its first character is y or Y; end of input gives No.
    if (question && !m_answerYes && ::isatty(STDIN_FILENO)) {
        std::fprintf(stderr, "[y/N] ");
        std::fflush(stderr);
        char answer[16] = {};
        if (std::fgets(answer, sizeof answer, stdin) && (answer[0] == 'y' || answer[0] == 'Y'))
            return Msg::Yes;
        return Msg::No;
    }
    switch (buttons) {
    case Msg::YesNo:
    case Msg::YesNoCancel:
        return m_answerYes ? Msg::Yes : Msg::No;
    case Msg::OKCancel:
        return m_answerYes ? Msg::OK : Msg::Cancel;
    case Msg::SaveDiscardCancel:
        return Msg::Cancel; // a script never discards data by accident
    default:
        return Msg::OK;
    }
}

int RecordingMessageSink::show(const ShownMessage& message)
{
    messages.append(message);
    // Queued answers are used in order, one per message, whatever buttons that message has.
    if (!m_answers.empty()) {
        const int r = m_answers.front();
        m_answers.pop_front();
        return r;
    }
    const int buttons = Msg::buttonsOf(message.style);
    if (buttons == Msg::SaveDiscardCancel)
        return Msg::No; // a test that wants the save dialog says so
    return (buttons == Msg::YesNo || buttons == Msg::YesNoCancel) ? Msg::Yes : Msg::OK;
}

QStringList RecordingMessageSink::texts() const
{
    QStringList out;
    for (const auto& m : messages) {
        QString t = m.prompt;
        // Only blanks are stripped, matching the padding NLSMsgBox adds.
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        out << t;
    }
    return out;
}
