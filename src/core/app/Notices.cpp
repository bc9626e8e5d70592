/*
 * Passes notices to the listener or holds them, and merges the held ones into one notice when the
 * last hold is released.
 */
#include "Notices.h"

#include <QStringList>
#include <utility>

void Notices::tell(const Notice& notice)
{
    if (m_holds > 0) {
        m_held.append(notice);
        return;
    }
    if (m_listener)
        m_listener(notice);
}

Notice Notices::errorReport(const RunError& error, const QString& procedureName)
{
    return {
        QStringLiteral("Error: %1 %2 [%3]").arg(error.number).arg(error.description, procedureName),
        Msg::Critical, QString()};
}

void Notices::release()
{
    // An unmatched release does nothing, and a nested release only counts down. The merged notice
    // goes out only when the count reaches zero with something held.
    if (m_holds == 0 || --m_holds > 0 || m_held.isEmpty())
        return;
    tell(combined(takeHeld()));
}

QList<Notice> Notices::takeHeld()
{
    return std::exchange(m_held, {});
}

Notice Notices::combined(const QList<Notice>& notices)
{
    if (notices.size() == 1)
        return notices.first();
    // How grave an icon is: a critical stop over a warning over a notice.
    auto gravity = [](int icon) {
        switch (icon) {
        case Msg::Critical:
            return 3;
        case Msg::Exclamation:
            return 2;
        case Msg::Information:
            return 1;
        default:
            return 0;
        }
    };
    Notice out;
    out.icon = Msg::NoIcon;
    QStringList texts;
    for (const Notice& n : notices) {
        // An empty or blank title is replaced by the next notice's, so the first non-blank title
        // wins.
        if (out.title.trimmed().isEmpty())
            out.title = n.title;
        const QString text = n.text.trimmed();
        // Blank texts are dropped and repeats kept once: texts "A", "A " and "B" give "A\n\nB".
        if (!text.isEmpty() && !texts.contains(text))
            texts << text;
        if (gravity(n.icon) > gravity(out.icon))
            out.icon = n.icon;
    }
    out.text = texts.join(QStringLiteral("\n\n"));
    return out;
}
