/*
 * Three layered ways into test mode: open the port and reach the prompt; also send the setup
 * commands and read the identity; or do all that and shut down again, leaving only the identity
 * filled in. Each failure path leaves the port closed.
 */
#include "TestModeSession.h"

#include "SerialLink.h"

bool enterTestMode(SerialLink& link)
{
    link.state().commFailure = false;
    if (!link.InitComms())
        return false;
    // A radio already at the test-mode prompt skips the handshake.
    if (!link.CheckTestModePrompt() && !link.PutIntoTestMode()) {
        link.CloseComms();
        return false;
    }
    return true;
}

bool startTestModeWithIdentity(SerialLink& link)
{
    if (!enterTestMode(link))
        return false;
    if (!link.SendSetupCommands() || !link.ProcessTestCommand130()) {
        link.CloseComms();
        return false;
    }
    return true;
}

bool identifyRadio(SerialLink& link)
{
    if (!startTestModeWithIdentity(link))
        return false;
    // Shutdown closes the port whether or not it succeeds.
    return link.SendShutDownCommands();
}
