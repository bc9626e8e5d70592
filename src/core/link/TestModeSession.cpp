/*
 * Three nested steps of a test-mode conversation, each awaiting the one before: enter test mode,
 * then set up and identify, then shut down.
 */
#include "TestModeSession.h"

#include "SerialLink.h"

QCoro::Task<bool> enterTestMode(SerialLink& link)
{
    link.state().commFailure = false;
    link.state().cancel = false;
    if (!link.InitComms())
        co_return false;
    // A test-mode prompt already present is used as found. Only without one is the radio put into
    // test mode, and a failure closes the port again.
    if (!co_await link.CheckTestModePrompt() && !co_await link.PutIntoTestMode()) {
        link.CloseComms();
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> startTestModeWithIdentity(SerialLink& link)
{
    if (!co_await enterTestMode(link))
        co_return false;
    if (!co_await link.SendSetupCommands() || !co_await link.ProcessTestCommand130()) {
        link.CloseComms();
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> identifyRadio(SerialLink& link)
{
    if (!co_await startTestModeWithIdentity(link))
        co_return false;
    co_return co_await link.SendShutDownCommands();
}
