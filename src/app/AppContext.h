#pragma once
// The process-wide state of one running program, each piece with one owner: the message
// layer, the settings, the file locations, the link flags and the radio identity, and the
// development flag.  The programs create one and hand references to the layers.

#include "AppPaths.h"
#include "AppSettings.h"
#include "Messages.h"
#include "link/LinkTypes.h"
#include "link/RadioIdentity.h"

struct AppContext {
    explicit AppContext(AppPaths paths) : paths(std::move(paths)) {}
    Messages messages;
    AppSettings settings;
    AppPaths paths;
    LinkState link;
    RadioIdentity radio;
    bool development = false;
    bool simulated = false;

    // The configured serial port: a device path when one is set, else the numbered port.
    PortChoice configuredPort() const;
};

// True when the command-line arguments, trimmed and upper-cased, are "DEVELOPMENT".
bool isDevelopmentCommandLine(const QStringList& arguments);
