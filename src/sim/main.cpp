// kovsim: a simulated Nerra radio on a pseudo-terminal, for tests, demonstrations and
// anyone without a radio at hand.

#include "PtyHost.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_signalPipe[2] = {-1, -1};
void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] auto r = ::write(g_signalPipe[1], &c, 1);
}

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
    QCommandLineParser p;
    p.setApplicationDescription(
        QStringLiteral("Simulated Nerra radio on a pseudo-terminal. It answers the attention "
                       "handshake, test mode and the entry to programming mode until it is "
                       "stopped (Ctrl+C or SIGTERM).\n\nFaults (--fault, repeatable):\n") +
        SimConfig::faultHelp());
    p.addHelpOption();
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
    p.addOptions({link, band, variant, typeByte, narrow, hw, serial, caldb, firmware, model, supply,
                  testMode, productChar, recordZero, state, realtime, fault});
    p.process(app);

    SimConfig c;
    auto fail = [](const QString& m) {
        std::fprintf(stderr, "kovsim: %s\n", qPrintable(m));
        return 2;
    };
    if (p.isSet(band)) {
        const QString b = p.value(band).toUpper();
        if (b.size() != 1 || b < QLatin1String("A") || b > QLatin1String("K"))
            return fail(QStringLiteral("--band must be a letter A..K"));
        c.band = b;
    }
    if (p.isSet(variant))
        c.variant = p.value(variant);
    if (p.isSet(typeByte)) {
        int v = 0;
        if (!parseHexOrDec(p.value(typeByte), &v) || v < 0 || v > 255)
            return fail(QStringLiteral("--type-byte must be 0..255"));
        c.typeByte = v;
    }
    c.hardwareBandwidth = p.isSet(narrow) ? 2 : 1;
    if (p.isSet(hw))
        c.hardwareVersion = p.value(hw);
    if (p.isSet(serial)) {
        bool ok = false;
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
    if (p.isSet(supply))
        c.supplyVolts = p.value(supply).toDouble();
    c.startInTestMode = p.isSet(testMode);
    if (p.isSet(productChar) && p.value(productChar).size() == 1)
        c.productChar = p.value(productChar).at(0);
    if (p.isSet(recordZero)) {
        c.recordZeroDigits = p.value(recordZero).toInt();
        if (c.recordZeroDigits != 48 && c.recordZeroDigits != 58 && c.recordZeroDigits != 66)
            return fail(QStringLiteral("--record-zero must be 48, 58 or 66"));
    }
    for (const QString& f : p.values(fault)) {
        QString error;
        if (!c.addFault(f, &error))
            return fail(error);
    }

    PtyHost host(c);
    host.setRealtime(p.isSet(realtime));
    host.setStateFile(p.value(state));
    if (!host.start())
        return fail(QStringLiteral("cannot open a pseudo-terminal: %1").arg(host.errorString()));
    const QString linkPath = p.value(link);
    if (!linkPath.isEmpty()) {
        QFile::remove(linkPath);
        if (!QFile::link(host.devicePath(), linkPath))
            return fail(QStringLiteral("cannot create the link %1").arg(linkPath));
    }
    std::printf("%s\n", qPrintable(host.devicePath()));
    std::fflush(stdout);

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return fail(QStringLiteral("cannot set up signal handling"));
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    const int rc = app.exec();
    host.stop();
    if (!linkPath.isEmpty())
        QFile::remove(linkPath);
    return rc;
}
