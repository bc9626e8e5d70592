#include "DiagnosticsProcedure.h"

#include "app/Nls.h"
#include "app/SafeFile.h"
#include "data/RadioIdentity.h"
#include "link/SerialLink.h"
#include "radio/AppContext.h"

namespace {
// The markers of the history: what went to the radio and what came back.
const QString SentMarker = QStringLiteral(">>");
const QString ReplyMarker = QStringLiteral("<<");

ProcedureInfo diagnosticsInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("Diagnostics");
    info.title = QT_TRANSLATE_NOOP("KOV", "Diagnostics");
    info.storesResults = false; // it keeps nothing of the radio
    return info;
}
} // namespace

DiagnosticsProcedure::DiagnosticsProcedure(AppContext& ctx, SerialLink& link, QObject* parent)
    : Procedure(ctx, link, diagnosticsInfo(), parent)
{
}

QCoro::Task<bool> DiagnosticsProcedure::beforeTestMode()
{
    m_slots.clear();
    const RadioIdentity& loaded = m_ctx.radio;
    if (readRadio &&
        (loaded.identCode.isEmpty() || loaded.dbVersion.isEmpty() || loaded.tier == 0)) {
        // The catalogue depends on the radio's model: read it first, without a question.
        co_await readRadio();
        if (m_ctx.link.commFailure || m_ctx.link.cancel)
            co_return false; // the read has said why
    }
    setStatus(KOV::NLSFmt(info().setupStatus));
    // A radio that has just left programming mode is given a moment before test mode.
    co_await m_link.Delay(m_link.timings().consoleSettle);
    co_return true;
}

QCoro::Task<Procedure::Setup> DiagnosticsProcedure::setup()
{
    const RadioIdentity& port = radio();
    m_slots = TestCommandCatalogue::offered(
        {port.firmwareVersion, m_ctx.radio.tier, port.hwMinor, m_ctx.factoryMode});
    m_opened = QDateTime::currentDateTime();
    m_history.clear();
    const QString header =
        m_opened.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("  ") +
        KOV::NLSFmt("Radio %0:s, band %1:s, hardware %2:s, firmware %3:s",
                    {port.serialNumber, port.band, port.hardwareVersion, port.firmwareVersion});
    m_history << header;
    emit historyAdded(header);
    co_return Setup::Ready;
}

int DiagnosticsProcedure::slotWith(bool byNumber, const QString& text) const
{
    for (int i = 0; i < m_slots.size(); ++i) {
        const TestCommand* c = m_slots.at(i);
        if ((byNumber ? QLatin1String(c->number) : KOV::NLSFmt(c->description)) == text)
            return i;
    }
    return -1;
}

QCoro::Task<> DiagnosticsProcedure::sendCommand(const TestCommand* command, QString parameter)
{
    // One exchange at a time: a second command waits for the reply to the first.
    co_await act([this, command, parameter]() -> QCoro::Task<> {
        co_await sendInSequence(command, parameter);
    });
}

QCoro::Task<> DiagnosticsProcedure::sendInSequence(const TestCommand* command, QString parameter)
{
    if (!command)
        co_return;
    if (command->kind == ParamKind::None)
        parameter.clear();
    // A parameter that does not fit the command never reaches the radio.
    if (const QString refusal = parameterRefusal(*command, parameter); !refusal.isEmpty()) {
        message(refusal);
        co_return;
    }
    if (command->isDangerous() && !(confirm && confirm(*command)))
        co_return;
    const QString line = TestCommandCatalogue::buildLine(*command, parameter);
    emit commandSent(line);
    addHistory(SentMarker, line);

    const QString reply = co_await converse(line);
    if (m_ctx.link.commFailure || m_ctx.link.cancel) {
        // No answer: the console closes at once, without the shut-down sequence.
        emit replied(KOV::NLSFmt("Communication error."));
        setStatus(QString());
        co_await failed();
        co_return;
    }
    const QString shown = TestCommandCatalogue::decodeReply(reply);
    emit replied(shown);
    addHistory(ReplyMarker, shown);
}

QString DiagnosticsProcedure::parameterRefusal(const TestCommand& command, const QString& parameter)
{
    if (command.kind == ParamKind::None)
        return QString();
    if (parameter.trimmed().isEmpty())
        return command.kind == ParamKind::SynthFrequency
                   ? KOV::NLSFmt("Enter the parameter of command %0:s.",
                                 {QLatin1String(command.number)})
                   : TestCommandCatalogue::rangeMessage(command.kind);
    if (TestCommandCatalogue::checkParameter(command.kind, parameter) !=
        TestCommandCatalogue::ParamCheck::Accepted)
        return TestCommandCatalogue::rangeMessage(command.kind);
    return QString();
}

void DiagnosticsProcedure::addHistory(const QString& marker, const QString& text)
{
    const QString line = QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
                         QLatin1Char(' ') + marker + QLatin1Char(' ') + text;
    m_history << line;
    emit historyAdded(line);
}

bool DiagnosticsProcedure::saveHistory(const QString& path, QString* error) const
{
    return writeFileAtomically(path, m_history.join(QLatin1Char('\n')).toUtf8() + '\n', error);
}
