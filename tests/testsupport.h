#pragma once
// Shared test fixtures: a simulated radio on a real pseudo-terminal with a serial link
// to it whose messages are recorded, and short link timings.

#include "app/Messages.h"
#include "link/SerialLink.h"
#include "sim/PtyHost.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <QtTest>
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

struct SimLink {
    explicit SimLink(SimConfig config = {}) : host(std::move(config))
    {
        messages.setSink(&recorder);
        if (!host.start())
            qFatal("no pseudo-terminal: %s", qPrintable(host.errorString()));
        link = std::make_unique<SerialLink>(messages, state, identity);
        link->setPort(PortChoice::fromDevice(host.devicePath()));
        link->setTimings(fastTimings());
        link->setTraceDirectory(traces.path());
    }
    QStringList texts() const { return recorder.texts(); }

    RecordingMessageSink recorder;
    Messages messages;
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
