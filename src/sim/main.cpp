// kovsim: a simulated Nerra radio on a pseudo-terminal, for tests, demonstrations and
// anyone without a radio at hand.

#include "PtyHost.h"
#include "ScpiBench.h"
#include "app/AppServices.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// A socket pair that turns SIGINT and SIGTERM into an event-loop event: the handler only writes a
// byte to one end, and a QSocketNotifier on the other end quits the application. Both ends stay -1
// until the socketpair call near the end of main, and the handlers are installed only after that
// call succeeds.
int g_signalPipe[2] = {-1, -1};
void onSignal(int)
{
    // The byte's value carries nothing; its arrival is the whole message.
    const char c = 1;
    // write is async-signal-safe; its result is dropped because a handler has no way to report a
    // failure.
    [[maybe_unused]] auto r = ::write(g_signalPipe[1], &c, 1);
}

// A value starting with "0x" or "0X" is read as hex from the rest, anything else as decimal; for
// example "0xE8" and "232" both give 232, while "E8" fails. On failure *out keeps its old value.
bool parseHexOrDec(const QString& text, int* out)
{
    bool ok = false;
    const int v = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                      ? text.mid(2).toInt(&ok, 16)
                      : text.toInt(&ok);
    if (ok)
        *out = v;
    return ok;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kovsim"));
    QCoreApplication::setApplicationVersion(AppGetVersion(true));
    QCommandLineParser p;
    // The help text is built from the fault, bench-setting and characteristic help of the classes
    // that parse them, so it lists exactly what those parsers accept.
    p.setApplicationDescription(
        QStringLiteral("Simulated Nerra radio on a pseudo-terminal. It answers the attention "
                       "handshake, test mode and the entry to programming mode until it is "
                       "stopped (Ctrl+C or SIGTERM).\n\nFaults (--fault, repeatable):\n") +
        SimConfig::faultHelp() + QStringLiteral("\n\n") + ScpiBenchConfig::faultHelp() +
        QStringLiteral(
            "\n\nSimulated bench instruments (--scpi PORT): raw SCPI sockets on 127.0.0.1, the "
            "power meter on PORT, the frequency counter on PORT+1, the DC supply on PORT+2, the "
            "signal generator on PORT+3 and the modulation analyser on PORT+4, reading and "
            "setting the test bench below; --profile FILE writes the bench profile that "
            "reaches them.") +
        QStringLiteral(
            "\n\nTest bench (--bench): after the device path, standard output carries one "
            "NAME=VALUE line for every instrument reading and bench setting, and a line again "
            "whenever it changes, whatever drives the radio (the program, kovcal send, a "
            "terminal):\n"
            "tx=0|1 power_w=W current_ma=MA carrier_mhz=MHZ|none deviation_khz=KHZ\n"
            "sinad_db=DB audio_vpp=VPP mute=open|closed rssi=N battery=N gen_mhz=MHZ\n"
            "and the settings below.  Standard input takes settings, one a line:\n") +
        BenchControls::settingsHelp() +
        QStringLiteral("\n\nHidden characteristics of the radio, drawn from its serial number "
                       "(--character NAME=VALUE, repeatable, replaces one):\n") +
        RadioCharacter::help());
    p.addHelpOption();
    p.addVersionOption();
    const QCommandLineOption link(
        {QStringLiteral("l"), QStringLiteral("link")},
        QStringLiteral("Create a symbolic link PATH to the pseudo-terminal."),
        QStringLiteral("PATH"));
    const QCommandLineOption band(QStringLiteral("band"),
                                  QStringLiteral("Band letter A..K (default H)."),
                                  QStringLiteral("LETTER"));
    const QCommandLineOption variant(
        QStringLiteral("variant"),
        QStringLiteral("Band variant: A-D, 0, 2-5, E-H, Z or L (default 0)."),
        QStringLiteral("CHAR"));
    const QCommandLineOption typeByte(
        QStringLiteral("type-byte"),
        QStringLiteral("Raw radio-type byte, e.g. 0xE8 (overrides band and variant)."),
        QStringLiteral("BYTE"));
    const QCommandLineOption narrow(QStringLiteral("narrow"),
                                    QStringLiteral("Narrow-band hardware (default wide)."));
    const QCommandLineOption hw(QStringLiteral("hw-version"),
                                QStringLiteral("Hardware version reply (default 0104)."),
                                QStringLiteral("TEXT"));
    const QCommandLineOption serial(
        QStringLiteral("serial"),
        QStringLiteral("Serial number as six hex digits (default 01E240)."), QStringLiteral("HEX"));
    const QCommandLineOption caldb(QStringLiteral("caldb"),
                                   QStringLiteral("Calibration database version (default 0103)."),
                                   QStringLiteral("VERSION"));
    const QCommandLineOption firmware(QStringLiteral("firmware"),
                                      QStringLiteral("Firmware version (default 0310)."),
                                      QStringLiteral("VERSION"));
    const QCommandLineOption model(QStringLiteral("model-code"),
                                   QStringLiteral("Model code (default 41)."),
                                   QStringLiteral("CODE"));
    const QCommandLineOption supply(QStringLiteral("supply"),
                                    QStringLiteral("Supply voltage in volts (default 7.5)."),
                                    QStringLiteral("VOLTS"));
    const QCommandLineOption testMode(QStringLiteral("test-mode"),
                                      QStringLiteral("Start already in test mode."));
    const QCommandLineOption fault(QStringLiteral("fault"),
                                   QStringLiteral("Inject a fault (see above)."),
                                   QStringLiteral("FAULT"));
    const QCommandLineOption productChar(
        QStringLiteral("product-char"),
        QStringLiteral("Product-code character of the band item (default 0)."),
        QStringLiteral("CHAR"));
    const QCommandLineOption recordZero(
        QStringLiteral("record-zero"),
        QStringLiteral("Length of record zero in digits: 48, 58 (default) or 66."),
        QStringLiteral("DIGITS"));
    const QCommandLineOption state(
        QStringLiteral("state"),
        QStringLiteral("Keep the calibration memory in FILE between runs."),
        QStringLiteral("FILE"));
    const QCommandLineOption realtime(
        QStringLiteral("realtime"), QStringLiteral("Answer at the real 9600-baud character rate."));
    const QCommandLineOption bench(
        QStringLiteral("bench"),
        QStringLiteral("Print the test bench's readings and read its settings (see above)."));
    const QCommandLineOption character(
        QStringLiteral("character"),
        QStringLiteral("Replace one hidden characteristic (see above)."),
        QStringLiteral("NAME=VALUE"));
    const QCommandLineOption frontEnd(
        QStringLiteral("front-end"),
        QStringLiteral("Where the front end peaks: varactor (default: smoothly with the receive "
                       "frequency, as a real radio) or sawtooth (40 + receive synthesizer "
                       "value mod 176)."),
        QStringLiteral("KIND"));
    const QCommandLineOption scpi(
        QStringLiteral("scpi"),
        QStringLiteral("Serve the bench's instruments as SCPI sockets on 127.0.0.1 from PORT "
                       "(see above)."),
        QStringLiteral("PORT"));
    const QCommandLineOption profile(
        QStringLiteral("profile"),
        QStringLiteral("With --scpi: write the bench profile that reaches the instruments to "
                       "FILE."),
        QStringLiteral("FILE"));
    p.addOptions({link,     band,  variant,   typeByte, narrow,      hw,         serial, caldb,
                  firmware, model, supply,    testMode, productChar, recordZero, state,  realtime,
                  fault,    bench, character, frontEnd, scpi,        profile});
    p.process(app);

    // Each option that is set overrides one SimConfig default; the first invalid one makes main
    // print a message to stderr and return 2 before any pseudo-terminal is opened.
    SimConfig c;
    auto fail = [](const QString& m) {
        std::fprintf(stderr, "kovsim: %s\n", qPrintable(m));
        return 2;
    };
    if (p.isSet(band)) {
        // Upper-casing first lets "h" work like "H"; the size check makes the string comparisons a
        // single-letter range check.
        const QString b = p.value(band).toUpper();
        if (b.size() != 1 || b < QLatin1String("A") || b > QLatin1String("K"))
            return fail(QStringLiteral("--band must be a letter A..K"));
        c.band = b;
    }
    if (p.isSet(variant))
        c.variant = p.value(variant);
    if (p.isSet(typeByte)) {
        int v = 0;
        // Decimal or 0x-hex, limited to one byte.
        if (!parseHexOrDec(p.value(typeByte), &v) || v < 0 || v > 255)
            return fail(QStringLiteral("--type-byte must be 0..255"));
        c.typeByte = v;
    }
    c.hardwareBandwidth = p.isSet(narrow) ? 2 : 1;
    if (p.isSet(hw))
        c.hardwareVersion = p.value(hw);
    if (p.isSet(serial)) {
        bool ok = false;
        // Read as hex, so "01E240" gives 123456 and the radio reports serial 10123456; a value
        // above 0xFFFFFF exits.
        c.serial = p.value(serial).toUInt(&ok, 16);
        if (!ok || c.serial > 0xFFFFFF)
            return fail(QStringLiteral("--serial must be at most six hex digits"));
    }
    if (p.isSet(caldb))
        c.calDBVersion = p.value(caldb);
    if (p.isSet(firmware))
        c.firmwareVersion = p.value(firmware);
    if (p.isSet(model))
        c.modelCode = p.value(model);
    if (p.isSet(supply)) {
        bool ok = false;
        c.supplyVolts = p.value(supply).toDouble(&ok);
        // Both 6 and 9 volts themselves are accepted.
        if (!ok || c.supplyVolts < 6 || c.supplyVolts > 9)
            return fail(QStringLiteral("--supply must be 6..9 volts"));
    }
    c.startInTestMode = p.isSet(testMode);
    // A value that is not exactly one character leaves the default '0' in place without an error.
    if (p.isSet(productChar) && p.value(productChar).size() == 1)
        c.productChar = p.value(productChar).at(0);
    if (p.isSet(recordZero)) {
        // Text that is not a number gives 0, which the next check rejects like any other length.
        c.recordZeroDigits = p.value(recordZero).toInt();
        if (c.recordZeroDigits != 48 && c.recordZeroDigits != 58 && c.recordZeroDigits != 66)
            return fail(QStringLiteral("--record-zero must be 48, 58 or 66"));
    }
    ScpiBenchConfig scpiConfig;
    // Each --fault value goes to the SCPI instrument configuration or to the radio configuration,
    // depending on ScpiBenchConfig::isScpiFault; the first value either parser refuses ends the
    // program with its error.
    for (const QString& f : p.values(fault)) {
        QString error;
        if (!(ScpiBenchConfig::isScpiFault(f) ? scpiConfig.addFault(f, &error)
                                              : c.addFault(f, &error)))
            return fail(error);
    }
    int scpiPort = 0;
    if (p.isSet(scpi)) {
        bool ok = false;
        scpiPort = p.value(scpi).toInt(&ok);
        // The limit is 65531 because the instruments take five consecutive ports, PORT through
        // PORT+4.
        if (!ok || scpiPort < 1 || scpiPort > 65535 - 4)
            return fail(QStringLiteral("--scpi must be a port 1..65531"));
    }
    if (p.isSet(profile) && !p.isSet(scpi))
        return fail(QStringLiteral("--profile needs --scpi"));
    // Any value other than varactor or sawtooth exits with status 2.
    if (p.isSet(frontEnd)) {
        if (p.value(frontEnd) == QLatin1String("varactor"))
            c.frontEnd = FrontEnd::Varactor;
        else if (p.value(frontEnd) != QLatin1String("sawtooth"))
            return fail(QStringLiteral("--front-end must be sawtooth or varactor"));
    }
    for (const QString& assignment : p.values(character)) {
        QString error;
        if (!c.setCharacter(assignment, &error))
            return fail(error);
    }

    // The host is built only after every radio option and fault has been parsed into c.
    PtyHost host(c);
    host.setRealtime(p.isSet(realtime));
    // The bench lines printed last, so that only what changes is printed again.
    QMap<QString, QString> printed;
    // Prints only the readings whose value differs from the last printed one; for example, when
    // only the RSSI changes, a single rssi=N line appears.
    auto print = [&printed](const BenchReadings& readings) {
        for (const auto& [name, value] : readings.lines()) {
            const auto it = printed.constFind(name);
            if (it != printed.constEnd() && *it == value)
                continue;
            printed.insert(name, value);
            std::printf("%s=%s\n", qPrintable(name), qPrintable(value));
        }
        // Flushing lets a process reading through a pipe see each change at once instead of when
        // the buffer fills.
        std::fflush(stdout);
    };
    if (p.isSet(bench)) {
        // The queued invoke defers printing to the application's event loop; readings is copied
        // into the lambda because the reference passed to the observer does not outlive the call.
        // print and printed live until main returns, after the loop has stopped.
        host.setBenchObserver([&app, &print](const BenchReadings& readings) {
            QMetaObject::invokeMethod(
                &app, [&print, readings] { print(readings); }, Qt::QueuedConnection);
        });
    }
    host.setStateFile(p.value(state));
    if (!host.start())
        return fail(QStringLiteral("cannot open a pseudo-terminal: %1").arg(host.errorString()));
    const QString linkPath = p.value(link);
    if (!linkPath.isEmpty()) {
        // Any existing file at the link path is removed first because QFile::link does not
        // overwrite.
        QFile::remove(linkPath);
        if (!QFile::link(host.devicePath(), linkPath))
            return fail(QStringLiteral("cannot create the link %1").arg(linkPath));
    }
    std::unique_ptr<ScpiBench> instruments;
    if (scpiPort > 0) {
        // The bench is given the host and serves the same radio's readings and settings over SCPI.
        instruments = std::make_unique<ScpiBench>(host, scpiConfig);
        QString why;
        if (!instruments->listen(quint16(scpiPort), &why))
            return fail(why);
        // The profile is written only after listening has succeeded.
        if (p.isSet(profile) && !instruments->profile().save(p.value(profile), &why))
            return fail(why);
    }
    // The device path is always the first stdout line; the bench lines printed below follow it.
    std::printf("%s\n", qPrintable(host.devicePath()));
    std::fflush(stdout);

    // Bench settings arrive on standard input, one "name=value" a line.
    std::unique_ptr<QSocketNotifier> input;
    // Holds bytes of a line that has not yet reached its newline, across separate reads.
    QByteArray pending;
    if (p.isSet(bench)) {
        // The full set of readings is printed once, so later output needs to show only the
        // changes.
        print(host.benchReadings());
        input = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(input.get(), &QSocketNotifier::activated, &app, [&] {
            char buffer[512];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            // End of input or a read error disables the notifier, which would otherwise keep
            // firing on a descriptor that stays readable.
            if (n <= 0) {
                input->setEnabled(false); // end of input: the bench keeps its settings
                return;
            }
            pending.append(buffer, n);
            qsizetype end = 0;
            // Only complete lines are handled; for example, a chunk "a=1\nb=" applies "a=1" and
            // keeps "b=" until the rest arrives.
            while ((end = pending.indexOf('\n')) >= 0) {
                const QString line = QString::fromLocal8Bit(pending.left(end)).trimmed();
                pending.remove(0, end + 1);
                if (line.isEmpty())
                    continue;
                // The setting is applied to a copy of the current controls, and the host receives
                // it only on success, so a bad line leaves the bench unchanged and only prints its
                // error.
                BenchControls controls = host.benchControls();
                QString error;
                if (controls.apply(line, &error))
                    host.setBenchControls(controls);
                else
                    std::fprintf(stderr, "kovsim: %s\n", qPrintable(error));
            }
        });
    }

    // The pair must exist before the handlers are installed, or a signal would write to descriptor
    // -1.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return fail(QStringLiteral("cannot set up signal handling"));
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    const int rc = app.exec();
    // The SCPI bench holds the host, so it is destroyed before the host is stopped.
    instruments.reset();
    host.stop();
    // The link is removed on every normal exit path that reaches here, so a stale link does not
    // point to a pseudo-terminal that has gone.
    if (!linkPath.isEmpty())
        QFile::remove(linkPath);
    return rc;
}
