// kovcal: the command-line tool for production scripts and support staff.

#include "app/AppContext.h"
#include "app/AppServices.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "diagnostics/TestCommandCatalogue.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

namespace {
const char* const Usage =
    "Usage: kovcal COMMAND [options]\n"
    "\n"
    "Commands:\n"
    "  identify --port DEV        read the radio's identity in test mode\n"
    "  send --port DEV LINE       send one test command (e.g. \"113 50\") and print the\n"
    "                             decoded reply\n"
    "\n"
    "Without --port the port configured in the desktop program is used.\n"
    "Exit status: 0 on success, 1 when the radio or the port failed, 2 on bad usage.\n";

int usage(const QString& problem = QString())
{
    if (!problem.isEmpty())
        std::fprintf(stderr, "kovcal: %s\n", qPrintable(problem));
    std::fputs(Usage, stderr);
    return 2;
}

void printLine(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
}

int identify(SerialLink& link)
{
    if (!identifyRadio(link))
        return 1;
    const RadioIdentity& r = link.identity();
    printLine(QStringLiteral("RadioBand: ") + r.band);
    printLine(QStringLiteral("BandDescription: ") + BandDescription(r.band));
    printLine(QStringLiteral("HardwareBandwidth: ") + QString::number(r.hardwareBandwidth));
    printLine(QStringLiteral("RadioHardwareVersion: ") + r.hardwareVersion);
    printLine(QStringLiteral("RadioSerialNumber: ") + r.serialNumber);
    printLine(QStringLiteral("CalDBVersion: ") + r.calDBVersion);
    printLine(QStringLiteral("RadioFirmwareVersion: ") + r.firmwareVersion);
    return 0;
}

int send(SerialLink& link, const QString& line)
{
    if (!enterTestMode(link))
        return 1;
    link.SendString(line);
    const QString reply = link.GetDataFromComm();
    if (link.state().commFailure) {
        link.CloseComms();
        return 1;
    }
    printLine(TestCommandCatalogue::decodeReply(reply));
    return link.SendShutDownCommands() ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QLatin1String(StringTable::Organisation));
    QCoreApplication::setApplicationName(QStringLiteral("KOV"));
    QCoreApplication::setApplicationVersion(AppGetVersion(true));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("KOV Calibration command-line tool"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Serial device."),
                                  QStringLiteral("DEV"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    p.addOptions({port, help});
    p.addPositionalArgument(QStringLiteral("command"), QStringLiteral("identify or send"));
    if (!p.parse(app.arguments()))
        return usage(p.errorText());
    if (p.isSet(help)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    const QStringList args = p.positionalArguments();
    if (args.isEmpty())
        return usage();

    AppContext ctx(AppPaths::locate());
    ConsoleMessageSink sink;
    ctx.messages.setSink(&sink);
    SetDecimalSymbol();
    SerialLink link(ctx.messages, ctx.link, ctx.radio);
    link.setPort(p.isSet(port) ? PortChoice::fromDevice(p.value(port)) : ctx.configuredPort());
    link.setTraceDirectory(ctx.paths.traceDir());

    const QString command = args.first();
    if (command == QLatin1String("identify") && args.size() == 1)
        return identify(link);
    if (command == QLatin1String("send") && args.size() == 2)
        return send(link, args.at(1));
    return usage(
        QStringLiteral("unknown command or wrong arguments: %1").arg(args.join(QLatin1Char(' '))));
}
