#pragma once
// The translated message box (NLSMsgBox) and the generic error report, in front of
// whichever MessageSink the running program installed.

#include "MessageSink.h"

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

private:
    MessageSink* m_sink = nullptr;
};
