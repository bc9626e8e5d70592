/*
 * Carries SIGTERM, SIGINT and SIGHUP to the event loop: the handler writes the signal's number as
 * one byte to a socket pair shared by the whole process, and a notifier on the other end reads it,
 * records it and calls then(). Destruction puts the default actions back.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_pipe[2] = {-1, -1};

void onSignal(int signal)
{
    const char c = char(signal);
    [[maybe_unused]] auto r = ::write(g_pipe[1], &c, 1);
}

const int Signals[] = {SIGTERM, SIGINT, SIGHUP};
} // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> then, QObject* parent)
    : QObject(parent), m_then(std::move(then))
{
    // The pair is made once per process; if socketpair fails, no notifier or handler is installed
    // at all.
    if (g_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char c = 0;
        if (::read(g_pipe[0], &c, 1) != 1)
            return;
        m_received = c;
        if (m_then)
            m_then(c);
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : Signals)
        ::sigaction(s, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int s : Signals)
        ::sigaction(s, &action, nullptr);
}
