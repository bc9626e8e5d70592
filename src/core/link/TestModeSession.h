#pragma once
// The start that every test-mode conversation shares: open the port, find the radio in
// test mode or put it there, quieten it with the setup commands and read its identity.

#include <QCoro/QCoroTask>

class SerialLink;

// Opens the port and brings the radio into test mode.  False (with the link's message
// already shown) when the port cannot be opened or the radio does not answer.
QCoro::Task<bool> enterTestMode(SerialLink& link);

// enterTestMode, the setup commands and the identity query; the port stays open.
QCoro::Task<bool> startTestModeWithIdentity(SerialLink& link);

// Opens, identifies and shuts down again: what "identify" means for a user.
QCoro::Task<bool> identifyRadio(SerialLink& link);
