/*
 * Builds each message box for whichever sink is set, using a temporary console sink when none is.
 */
#include "Messages.h"

#include "AppServices.h"
#include "CommonFunc.h"
#include "Nls.h"

int Messages::NLSMsgBox(const QString& prompt, int style, const QString& title)
{
    ShownMessage m;
    // With MinimumPromptLength 45, a 10-character prompt gets 35 trailing blanks.
    m.prompt = prompt.size() < MinimumPromptLength
                   ? PadString(prompt, false, MinimumPromptLength, QLatin1Char(' '))
                   : prompt;
    m.title = title.isEmpty() ? KOV::NLSFmt(StringTable::AppTitle) : title;
    m.style = style;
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

void Messages::AppReportError(const RunError& error, const QString& procedureName)
{
    tell(Notices::errorReport(error, procedureName));
}
