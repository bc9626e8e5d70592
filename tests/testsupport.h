#pragma once
// Shared test fixtures: a simulated radio on a real pseudo-terminal with a serial link
// to it whose messages are recorded, and short link timings.

#include "app/Messages.h"
#include "link/SerialLink.h"
#include "numbersupport.h"
#include "sim/PtyHost.h"

#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

inline LinkTimings fastTimings()
{
    using namespace std::chrono_literals;
    LinkTimings t;
    t.commError = 800ms;
    t.inTestMode = 300ms;
    t.setupPause = 20ms;
    t.errorReplyPause = 50ms;
    t.progModeSettle = 20ms;
    t.endOfRunPause = 20ms;
    t.muteStatusPause = 2ms;
    t.squelchSettle = 1ms;
    t.consoleSettle = 20ms;
    return t;
}

// The user's and the machine's settings of the program, kept in dir for the whole test.
// Runs the event loop until done() holds or the time is up; whether it holds.  Unlike
// QTest::qWaitFor, which sleeps 10 ms between looks, it goes on as soon as an event (a
// reply from the simulated radio, a timer) has been handled, so a conversation of many
// commands takes the time of its round trips only.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    QTimer tick; // a look now and then at what changes without an event of this thread
    tick.start(5);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

inline void keepSettingsIn(const QTemporaryDir& dir)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       dir.path() + QStringLiteral("/system"));
}

struct SimLink {
    explicit SimLink(SimConfig config = {}) : host(std::move(config))
    {
        messages.setSink(&recorder);
        messages.listenTo(notices);
        if (!host.start())
            qFatal("no pseudo-terminal: %s", qPrintable(host.errorString()));
        link = std::make_unique<SerialLink>(notices, state, identity);
        link->setPort(PortChoice::fromDevice(host.devicePath()));
        link->setTimings(fastTimings());
        link->setTraceDirectory(traces.path());
    }
    QStringList texts() const { return recorder.texts(); }

    RecordingMessageSink recorder;
    Messages messages;
    Notices notices;
    LinkState state;
    RadioIdentity identity;
    PtyHost host;
    QTemporaryDir traces;
    std::unique_ptr<SerialLink> link;
};

inline SimConfig faulty(const QString& fault, SimConfig c = {})
{
    if (!c.addFault(fault))
        qFatal("bad fault %s", qPrintable(fault));
    return c;
}

// Stops the simulated radio's pseudo-terminal (the lead pulled out) once the program has
// sent this many lines; lines <= 0 never.
inline void pullTheLeadAfter(PtyHost& host, int lines, QObject* context)
{
    if (lines <= 0)
        return;
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, context, [&host, lines, timer] {
        if (host.received().count('\r') >= lines) {
            timer->stop();
            host.stop();
        }
    });
    timer->start(5);
}

// Compares the messages shown with the expected ones: "%1" in an expected text stands for
// the port, and a trailing "…" for the rest of a message that gives the system's reason.
inline bool sameMessages(const QStringList& shown, const QStringList& expected, const QString& port)
{
    if (shown.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QString e = expected[i];
        if (e.contains(QLatin1String("%1")))
            e = e.arg(port);
        if (e.endsWith(QChar(0x2026)) ? !shown[i].startsWith(e.chopped(1)) : shown[i] != e)
            return false;
    }
    return true;
}
