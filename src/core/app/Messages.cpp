#include "Messages.h"

#include "AppServices.h"
#include "CommonFunc.h"
#include "Nls.h"

#include <QStringList>
#include <utility>

int Messages::NLSMsgBox(const QString& prompt, int style, const QString& title)
{
    ShownMessage m;
    m.prompt = prompt.size() < MinimumPromptLength
                   ? PadString(prompt, false, MinimumPromptLength, QLatin1Char(' '))
                   : prompt;
    m.title = title.isEmpty() ? KOV::NLSFmt(StringTable::AppTitle) : title;
    m.style = style;
    if (m_holds > 0 && Msg::buttonsOf(style) == Msg::OKOnly) {
        m_held.append(m);
        return Msg::OK;
    }
    return show(m);
}

int Messages::show(const ShownMessage& message)
{
    if (!m_sink) {
        ConsoleMessageSink fallback;
        return fallback.show(message);
    }
    return m_sink->show(message);
}

void Messages::release()
{
    if (m_holds == 0 || --m_holds > 0 || m_held.isEmpty())
        return;
    show(combined(takeHeld()));
}

QList<ShownMessage> Messages::takeHeld()
{
    return std::exchange(m_held, {});
}

ShownMessage Messages::combined(const QList<ShownMessage>& messages)
{
    if (messages.size() == 1)
        return messages.first();
    // How grave an icon is: a critical stop over a warning over a notice.
    auto gravity = [](int style) {
        switch (Msg::iconOf(style)) {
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
    ShownMessage out;
    QStringList texts;
    int icon = Msg::NoIcon;
    for (const ShownMessage& m : messages) {
        if (out.title.trimmed().isEmpty())
            out.title = m.title;
        const QString text = m.prompt.trimmed();
        if (!text.isEmpty() && !texts.contains(text))
            texts << text;
        if (gravity(m.style) > gravity(icon))
            icon = Msg::iconOf(m.style);
    }
    out.prompt = texts.join(QStringLiteral("\n\n"));
    out.style = Msg::OKOnly | icon;
    return out;
}

void Messages::AppReportError(const RunError& error, const QString& procedureName)
{
    NLSMsgBox(
        QStringLiteral("Error: %1 %2 [%3]").arg(error.number).arg(error.description, procedureName),
        Msg::OKOnly | Msg::Critical);
}
