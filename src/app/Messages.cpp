/*
 * Builds the shown message from the prompt, the title and the style, then hands it to the
 * installed sink. With no sink installed, a local ConsoleMessageSink shows it instead, and the
 * sink's return value is returned as the answer.
 */
#include "Messages.h"

#include "AppServices.h"
#include "CommonFunc.h"
#include "Nls.h"

int Messages::NLSMsgBox(const QString& prompt, int style, const QString& title)
{
    ShownMessage m;
    // A 10-character prompt becomes 45 characters, while a prompt of 45 or more characters is left
    // as it is.
    m.prompt = prompt.size() < MinimumPromptLength
                   ? PadString(prompt, false, MinimumPromptLength, QLatin1Char(' '))
                   : prompt;
    m.title = title.isEmpty() ? KOV::NLSFmt(StringTable::AppTitle) : title;
    m.style = style;
    if (!m_sink) {
        ConsoleMessageSink fallback;
        return fallback.show(m);
    }
    return m_sink->show(m);
}

void Messages::AppReportError(const RunError& error, const QString& procedureName)
{
    NLSMsgBox(
        QStringLiteral("Error: %1 %2 [%3]").arg(error.number).arg(error.description, procedureName),
        Msg::OKOnly | Msg::Critical);
}
