// kovcala: KOV Calibration, the desktop program.

#include "GuiMessageSink.h"
#include "MainWindow.h"
#include "TestBenchWindow.h"
#include "ToolbarIcons.h"
#include "app/AppServices.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "app/SingleInstance.h"
#include "app/TerminationSignals.h"
#include "app/Translations.h"
#include "link/SerialLink.h"
#include "radio/AppContext.h"
#include "sim/PtyHost.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

namespace {
// Puts the bench beside the main window: to its right if there is room, else to its left,
// else against the right edge of the screen.
void placeBeside(const QWidget& main, QWidget& bench)
{
    bench.adjustSize();
    const QRect frame = main.frameGeometry();
    const QScreen* screen = main.screen();
    const QRect area = screen ? screen->availableGeometry() : frame;
    const int width = bench.frameGeometry().width();
    int x = frame.right() + 8;
    if (x + width > area.right())
        x = frame.left() - 8 - width >= area.left() ? frame.left() - 8 - width
                                                    : area.right() - width;
    bench.move(x, std::max(area.top(), frame.top()));
}

std::unique_ptr<TestBenchWindow> openTestBench(MainWindow& window, PtyHost& simulator)
{
    auto bench = std::make_unique<TestBenchWindow>(simulator);
    bench->setAttribute(Qt::WA_QuitOnClose, false);
    placeBeside(window, *bench);
    bench->show();
    window.setTestBench(bench.get());
    // The program keeps the keyboard, and stays in front where the screen is too small for
    // both side by side: the bench is a click away.
    window.raise();
    window.activateWindow();
    return bench;
}
} // namespace

namespace {
// Tells when the main window is first painted.
// Calls back once, when any part of a window is first painted: the moment the technician
// sees it.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, std::function<void()> then)
        : QObject(window), m_window(window), m_then(std::move(then))
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_then && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window) {
            qApp->removeEventFilter(this);
            std::exchange(m_then, nullptr)();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    std::function<void()> m_then;
};
} // namespace

namespace {
const QCommandLineOption simulate(QStringLiteral("simulate"),
                                  QStringLiteral("Use the built-in simulated radio."));
const QCommandLineOption port(QStringLiteral("port"),
                              QStringLiteral("Use this serial device for this run."),
                              QStringLiteral("DEV"));

void describeApplication(QCommandLineParser& parser)
{
    QCoreApplication::setOrganizationName(QLatin1String(StringTable::Organisation));
    QCoreApplication::setApplicationName(QStringLiteral("KOV"));
    QCoreApplication::setApplicationVersion(AppGetVersion(true));
    parser.setApplicationDescription(QLatin1String(StringTable::LongTitle));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({simulate, port});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Open this calibration file (.ocs) at start."),
                                 QStringLiteral("[FILE]"));
    parser.addPositionalArgument(QStringLiteral("DEVELOPMENT"),
                                 QStringLiteral("Start with the development features."),
                                 QStringLiteral("[DEVELOPMENT]"));
}

// What the command line asks for besides its options: the development features and at
// most one calibration file to open (the desktop passes a double-clicked .ocs file here).
struct StartArguments {
    bool development = false;
    QString file;
    QString problem; // bad usage, said on stderr
};

StartArguments startArguments(const QCommandLineParser& parser)
{
    StartArguments start;
    for (const QString& argument : parser.positionalArguments()) {
        if (isDevelopmentCommandLine({argument}))
            start.development = true;
        else if (start.file.isEmpty())
            start.file = argument;
        else
            start.problem = QStringLiteral("only one calibration file can be opened at a time");
    }
    return start;
}

// --help and --version answer on a terminal without a display.
bool onlyAsksForText(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view a(argv[i]);
        if (a == "-h" || a == "-?" || a == "--help" || a == "--help-all" || a == "-v" ||
            a == "--version")
            return true;
    }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    if (onlyAsksForText(argc, argv)) {
        QCoreApplication text(argc, argv);
        QCommandLineParser parser;
        describeApplication(parser);
        parser.process(text); // prints and exits
        return 0;
    }
    QApplication app(argc, argv);
    QCommandLineParser parser;
    describeApplication(parser);
    // No application display name: Qt would append it to every window title, in English.
    QGuiApplication::setDesktopFileName(
        QStringLiteral("example.mervan_electronics.KovCalibration"));
    // Bad usage is said on the terminal and ends the program with status 2, as kovcal's.
    const bool parsed = parser.parse(QCoreApplication::arguments());
    const StartArguments start = startArguments(parser);
    if (!parsed || !start.problem.isEmpty()) {
        std::fprintf(stderr, "kovcala: %s\nTry 'kovcala --help' for the options.\n",
                     qPrintable(parsed ? start.problem : parser.errorText()));
        return 2;
    }
    ToolbarIcons::installStyle();

    AppContext ctx(AppPaths::locate());
    ctx.development = start.development;
    GuiMessageSink sink;
    ctx.messages.setSink(&sink);

    // One copy per user: a second one would fight the first over the serial port.
    SingleInstance instance(SingleInstance::defaultLockPath());
    if (!instance.acquire()) {
        ctx.messages.NLSMsgBox(KOV::NLSFmt("The Application is already running."),
                               Msg::OKOnly | Msg::Information);
        return 0;
    }
    ctx.removeWhatKilledRunsLeft();

    ctx.translations.install(ctx.settings.uiLanguage());
    SetDecimalSymbol();

    std::unique_ptr<PtyHost> simulator;
    PortChoice portChoice = ctx.configuredPort();
    if (parser.isSet(simulate)) {
        simulator = std::make_unique<PtyHost>();
        // Paced like a real radio at 9600 baud, so that the runs look as they will.
        simulator->setRealtime(true);
        if (!simulator->start()) {
            ctx.messages.NLSMsgBox(KOV::NLSFmt("The simulated radio could not be started: %0:s",
                                               {simulator->errorString()}),
                                   Msg::OKOnly | Msg::Critical);
            return 1;
        }
        portChoice = PortChoice::fromDevice(simulator->devicePath());
        ctx.simulatorDevice = simulator->devicePath();
    } else if (parser.isSet(port)) {
        portChoice = PortChoice::fromDevice(parser.value(port));
    }

    SerialLink link(ctx.notices, ctx.link, ctx.portRadio);
    link.setPort(portChoice);
    link.setTraceDirectory(ctx.paths.traceDir());

    MainWindow window(ctx, link);
    sink.setParent(&window);
    // Asked to end by the session, Ctrl+C or kill: never with the transmitter keyed.
    TerminationSignals ending([&window](int signal) { window.terminate(signal); });
    QObject::connect(&window, &MainWindow::terminated, &app, &QCoreApplication::exit);
    // For scripts/bench: when the window is first painted and when its commands are ready
    // (milliseconds since the epoch, on stderr), then quit.
    if (qEnvironmentVariableIsSet("KOVCAL_STARTUP_REPORT")) {
        new FirstPaint(&window, [] {
            std::fprintf(stderr, "shown %lld\n", QDateTime::currentMSecsSinceEpoch());
            std::fflush(stderr);
        });
        QObject::connect(&window, &MainWindow::commandsReady, &window, [&window] {
            std::fprintf(stderr, "commands %lld\n", QDateTime::currentMSecsSinceEpoch());
            std::fflush(stderr);
            QTimer::singleShot(0, &window, [&window] { window.exitSequence(); });
        });
    }
    // The window comes up at once, with nothing to wait for: the data loads and the radio is
    // looked at once it is on the screen (watched from before it shows), so that this work
    // (the key derivation of the working database, the band tables) never holds back its
    // first appearance.  The simulated radio's instruments (a real radio has none) open
    // beside it then too.  Without a paint (a window started minimised) it all happens after
    // a second.
    std::unique_ptr<TestBenchWindow> bench;
    auto started = std::make_shared<bool>(false);
    auto startUp = [&window, &bench, &simulator, started, file = start.file] {
        if (std::exchange(*started, true))
            return;
        if (simulator)
            bench = openTestBench(window, *simulator);
        window.startUp(file);
    };
    new FirstPaint(&window, [&window, startUp] { QTimer::singleShot(0, &window, startUp); });
    QTimer::singleShot(1000, &window, startUp);
    window.show();
    const int rc = app.exec();
    link.CloseComms();
    ctx.exitCleanUp();
    return rc;
}
