#include "AppContext.h"

PortChoice AppContext::configuredPort() const
{
    const QString device = settings.commPortDevice();
    if (!device.isEmpty())
        return PortChoice::fromDevice(device);
    return PortChoice::fromNumber(settings.commPortNumber());
}

bool isDevelopmentCommandLine(const QStringList& arguments)
{
    for (const QString& a : arguments)
        if (a.trimmed().toUpper() == QLatin1String("DEVELOPMENT") ||
            a == QLatin1String("--development"))
            return true;
    return false;
}
