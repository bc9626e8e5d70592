#include "LxiTransport.h"

#include <QCoro/QCoroFuture>
#include <QDeadlineTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <csignal>
#include <lxi.h>
#include <mutex>
#include <pthread.h>

namespace {
using Outcome = LxiTransport::Outcome;
using Result = LxiTransport::Result;

void initLxi()
{
    static std::once_flag once;
    std::call_once(once, [] { lxi_init(); });
}

// liblxi writes to its socket without asking the system to spare it SIGPIPE: a write to an
// instrument that has closed the connection would end the program.  The instrument's
// thread keeps SIGPIPE blocked and takes back any raised, so that the write just fails.
class NoBrokenPipeSignal {
public:
    NoBrokenPipeSignal()
    {
        sigemptyset(&m_set);
        sigaddset(&m_set, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &m_set, nullptr);
    }
    ~NoBrokenPipeSignal()
    {
        const timespec now{};
        while (sigtimedwait(&m_set, nullptr, &now) > 0) {
        }
    }
    NoBrokenPipeSignal(const NoBrokenPipeSignal&) = delete;
    NoBrokenPipeSignal& operator=(const NoBrokenPipeSignal&) = delete;

private:
    sigset_t m_set;
};

// Connects on the instrument's thread; false when the instrument cannot be reached.
template <typename Connection> bool connectOnThread(Connection& c, int timeoutMs)
{
    c.device = lxi_connect(c.host.constData(), c.port,
                           c.deviceName.isEmpty() ? nullptr : c.deviceName.constData(), timeoutMs,
                           c.vxi11 ? VXI11 : RAW);
    c.stale = false;
    return c.device >= 0;
}

// One exchange on the instrument's thread: the command line out and, when asked for, the
// answer line back before the time-out.  A raw socket carries lines ended by LF; a VXI-11
// read returns one whole message.
template <typename Connection>
Result exchangeOnThread(Connection& c, QByteArray line, bool expectAnswer, int timeoutMs)
{
    const bool vxi11 = c.vxi11;
    NoBrokenPipeSignal guard;
    if (c.device < 0)
        return {Outcome::NotOpen, {}};
    // A lost connection before the instrument ever answered is one it never accepted.
    const Outcome lost = c.answered ? Outcome::Closed : Outcome::Refused;
    char buffer[4096];
    if (c.stale && !vxi11) {
        // The late answer to an exchange given up, arriving on the socket at any time from
        // now, would be taken for this one's: it is left to the old connection.
        lxi_disconnect(c.device);
        if (!connectOnThread(c, timeoutMs))
            return {lost, {}};
    }
    QDeadlineTimer deadline(timeoutMs);
    line.append('\n');
    if (lxi_send(c.device, line.constData(), int(line.size()), timeoutMs) < 0)
        return {lost, {}};
    if (!expectAnswer)
        return {Outcome::Done, {}};
    QByteArray answer;
    while (!answer.endsWith('\n')) {
        const qint64 left = deadline.remainingTime();
        const int n = left > 0 ? lxi_receive(c.device, buffer, sizeof buffer, int(left)) : -1;
        if (n < 0) {
            c.stale = true;
            return {Outcome::TimedOut, {}};
        }
        if (n == 0)
            return {lost, {}};
        answer.append(buffer, n);
        if (vxi11)
            break;
    }
    c.answered = true;
    while (answer.endsWith('\n') || answer.endsWith('\r'))
        answer.chop(1);
    return {Outcome::Done, answer};
}
} // namespace

LxiTransport::LxiTransport(QString name, QString address, InstrumentAddress where,
                           std::chrono::milliseconds timeout)
    : ScpiTransport(std::move(name), std::move(address), timeout), m_where(std::move(where))
{
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1);
    m_connection.host = m_where.host.toUtf8();
    m_connection.port = m_where.port;
    m_connection.deviceName = m_where.deviceName.toUtf8();
    m_connection.vxi11 = m_where.kind == InstrumentAddress::Kind::Vxi11;
}

LxiTransport::~LxiTransport()
{
    m_pool.waitForDone();
    if (m_connection.device >= 0)
        lxi_disconnect(m_connection.device);
}

QCoro::Task<bool> LxiTransport::open()
{
    clearError();
    initLxi();
    const int ms = int(timeout().count());
    Connection* c = &m_connection;
    const bool ok = co_await QtConcurrent::run(&m_pool, [c, ms] {
        NoBrokenPipeSignal guard;
        if (c->device >= 0)
            return true;
        c->answered = false;
        return connectOnThread(*c, ms);
    });
    if (!ok)
        fail(InstrumentError::Kind::Refused, {});
    co_return ok;
}

QCoro::Task<> LxiTransport::close()
{
    Connection* c = &m_connection;
    co_await QtConcurrent::run(&m_pool, [c] {
        if (c->device >= 0)
            lxi_disconnect(c->device);
        c->device = -1;
    });
}

QCoro::Task<LxiTransport::Result> LxiTransport::exchange(QString command, bool expectAnswer)
{
    clearError();
    Connection* c = &m_connection;
    const int ms = int(timeout().count());
    const QByteArray line = command.toUtf8();
    co_return co_await QtConcurrent::run(&m_pool, [c, line, expectAnswer, ms] {
        return exchangeOnThread(*c, line, expectAnswer, ms);
    });
}

QCoro::Task<std::optional<QString>> LxiTransport::query(QString command)
{
    const Result r = co_await exchange(command, true);
    if (failed(r, command))
        co_return std::nullopt;
    co_return QString::fromUtf8(r.answer);
}

QCoro::Task<bool> LxiTransport::write(QString command)
{
    const Result r = co_await exchange(command, false);
    co_return !failed(r, command);
}
