#pragma once
// What the layers below the windows and the command-line tool have to tell the technician,
// as values.  They never show a message and never ask: a notice goes to whoever listens
// (the program's message layer shows it, a test records it), and a question becomes a
// Question value that the window or the command line asks before it tries again with the
// answer.  While a conversation with the radio is in progress the notices are held, so that
// a radio to be put back to receive is never kept waiting behind a message box; the one
// holding them takes them and says them once.

#include <QList>
#include <QString>
#include <functional>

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

// A run-time failure as the error reports show it: a number and a description.
struct RunError {
    int number = 0;
    QString description;
};

// One thing to tell: its text (translated), its icon (Msg::Critical, Msg::Exclamation,
// Msg::Information) and its title (empty: the program's title).
struct Notice {
    QString text;
    int icon = Msg::Critical;
    QString title;
    bool isEmpty() const { return text.trimmed().isEmpty(); }
};

// A Yes/No question an operation stopped at instead of asking.  The caller asks it and, on
// Yes, runs the operation again with this question answered (which: the operation's own
// number for it).
struct Question {
    int which = 0;
    QString text;
    int icon = Msg::Exclamation;
    bool isPending() const { return which != 0; }
};

// The questions answered Yes so far, for an operation tried again.
struct Answers {
    QList<int> yes;
    bool given(int which) const { return yes.contains(which); }
};

class Notices {
public:
    using Listener = std::function<void(const Notice&)>;
    // Whoever shows the notices; none: they are dropped (a quiet look at the port).
    void setListener(Listener listener) { m_listener = std::move(listener); }

    void tell(const Notice& notice);
    void tell(const QString& text, int icon = Msg::Critical, const QString& title = QString())
    {
        tell(Notice{text, icon, title});
    }
    // "Error: <number> <description> [<procedure>]", a critical notice.
    void reportError(const RunError& error, const QString& procedureName)
    {
        tell(errorReport(error, procedureName));
    }
    static Notice errorReport(const RunError& error, const QString& procedureName);

    // While held, notices wait; at the last release those still waiting are told as one.
    // Holds nest.
    void hold() { ++m_holds; }
    void release();
    // The notices held so far, taken out (release() will not tell them).
    QList<Notice> takeHeld();
    bool isHeld() const { return m_holds > 0; }
    // Several notices as one: their texts one after another (each once), under the first
    // one's title, with the gravest icon among them.
    static Notice combined(const QList<Notice>& notices);

private:
    Listener m_listener;
    int m_holds = 0;
    QList<Notice> m_held;
};

// Holds the notices for as long as it lives.
class NoticeHold {
public:
    explicit NoticeHold(Notices& notices) : m_notices(notices) { m_notices.hold(); }
    ~NoticeHold() { m_notices.release(); }
    NoticeHold(const NoticeHold&) = delete;
    NoticeHold& operator=(const NoticeHold&) = delete;

private:
    Notices& m_notices;
};
