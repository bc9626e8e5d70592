// A radio whose answers the input scripts, on a real pseudo-terminal, while the program
// identifies it in test mode, reads it and programs it, with the watchdog shortened.
// Whatever the radio says: nothing crashes or hangs; a run that reports success left
// consistent data (a read's Temp.ocs loads and is what was loaded; a program run left the
// radio holding exactly the working data); a run that fails changed nothing.
//
// The script: the first byte picks the radio (calibration version, form of record zero,
// tier, band); then, for each line (or mode character) the program sends, one byte says
// what the radio answers, taking its operands from the bytes after it:
//   0-2 what a sound radio answers      3 nothing at all
//   4 P V that answer with byte P set to V   5 N that answer cut to N bytes
//   6 N ... the N bytes given instead   7 N ... that answer followed by the N bytes given
// Once the script has run out the radio answers soundly.

#include "data/RecordLines.h"
#include "fuzzsupport.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "radio/RadioOperations.h"
#include "radio/RadioRun.h"
#include "sim/SimRadio.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {
using namespace std::chrono_literals;

// The radio's end of the pseudo-terminal: a sound simulated radio whose every answer
// passes through the script.
class ScriptedRadio {
public:
    ScriptedRadio()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
            std::fprintf(stderr, "fuzz: no pseudo-terminal: %s\n", std::strerror(errno));
            std::exit(1);
        }
        char name[128] = {};
        ::ptsname_r(m_master, name, sizeof name);
        m_path = QString::fromLocal8Bit(name);
        // Held open so that the master lives on while the program closes and reopens.
        m_slave = ::open(name, O_RDWR | O_NOCTTY);
        termios tio{};
        ::tcgetattr(m_slave, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(m_slave, TCSANOW, &tio);
        m_thread = std::thread([this] { run(); });
    }
    ~ScriptedRadio()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_slave);
        ::close(m_master);
    }
    QString devicePath() const { return m_path; }

    // A new radio with a new script; whatever the last one left on the line is dropped.
    void reset(const SimConfig& config, QByteArray script)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ::tcflush(m_master, TCIOFLUSH);
        ::tcflush(m_slave, TCIOFLUSH);
        m_radio = SimRadio(config);
        m_script = std::move(script);
        m_at = 0;
        m_answer.clear();
    }
    QByteArray calibrationMemory() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_radio.calibrationMemory();
    }

private:
    int next() { return m_at < m_script.size() ? quint8(m_script[m_at++]) : -1; }
    QByteArray bytes(int n)
    {
        const QByteArray b = m_script.mid(m_at, n);
        m_at += b.size();
        return b;
    }

    // What the radio says to one line, as the script has it.
    QByteArray scripted(QByteArray answer)
    {
        const int op = next();
        if (op < 0)
            return answer;
        switch (op % 8) {
        case 3:
            return {};
        case 4: {
            const int p = next(), v = next();
            if (!answer.isEmpty() && p >= 0 && v >= 0)
                answer[p % answer.size()] = char(v);
            return answer;
        }
        case 5:
            return answer.left(std::max(0, next()));
        case 6:
            return bytes(std::max(0, next()) % 64);
        case 7:
            return answer + bytes(std::max(0, next()) % 64);
        default:
            return answer;
        }
    }

    void run()
    {
        char buffer[256];
        while (!m_stop) {
            pollfd pfd{m_master, POLLIN, 0};
            if (::poll(&pfd, 1, 20) <= 0)
                continue;
            if (!(pfd.revents & POLLIN)) {
                ::usleep(20000);
                continue;
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            for (ssize_t i = 0; i < n; ++i) {
                const char c = buffer[i];
                m_answer += m_radio.receive(QByteArray(1, c));
                // A line ends with CR; the mode characters go alone.
                if (c == '\r' || c == '^' || c == '%' || c == '#') {
                    const QByteArray out = scripted(m_answer);
                    m_answer.clear();
                    if (!out.isEmpty())
                        (void)!::write(m_master, out.constData(), size_t(out.size()));
                }
            }
        }
    }

    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    mutable std::mutex m_mutex;
    SimRadio m_radio;
    QByteArray m_script;
    qsizetype m_at = 0;
    QByteArray m_answer;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

struct Bench {
    Bench() : link(work.ctx.notices, work.ctx.link, work.ctx.portRadio)
    {
        link.setPort(PortChoice::fromDevice(radio.devicePath()));
        LinkTimings t;
        t.commError = 60ms;
        t.inTestMode = 20ms;
        t.setupPause = 1ms;
        t.errorReplyPause = 2ms;
        t.progModeSettle = 1ms;
        t.endOfRunPause = 1ms;
        link.setTimings(t);
        link.setTraceDirectory(work.file(QStringLiteral("traces")));
    }
    fuzz::Workplace work;
    ScriptedRadio radio;
    SerialLink link;
};
Bench* g_bench = nullptr;

SimConfig radioFor(quint8 choice)
{
    SimConfig c;
    c.calDBVersion = QStringLiteral("010%1").arg(choice & 3);
    c.recordZeroDigits = std::array{58, 48, 66, 58}[(choice >> 2) & 3];
    if (choice & 0x10)
        c.modelCode = QStringLiteral("12"); // a trunked (tier 2) radio
    c.band = QString(QLatin1Char("HBIJAHDH"[(choice >> 5) & 7]));
    return c;
}

// The calibration item the working data makes, as hex digits.
QString workingItem(AppContext& ctx)
{
    QString item;
    for (const QByteArray& line : ctx.calibrationFiles().fileText().split('\n')) {
        const auto p = RecordLine::parse(QString::fromLatin1(line).trimmed());
        if (p && p->record != 0)
            item += p->data;
    }
    return item;
}

// The calibration values of the working data, without those a program run sets itself.
fuzz::Fields technicianValues(AppContext& ctx)
{
    fuzz::Fields out;
    for (const auto& field : fuzz::calibrationFields(ctx.db, ctx.radio))
        if (!field.first.contains(QLatin1String("CalibFreq")))
            out << field;
    return out;
}

void identify(Bench& b)
{
    AppContext& ctx = b.work.ctx;
    const auto fields = ctx.db.allFields();
    const RadioIdentity loaded = ctx.radio;
    if (QCoro::waitFor(identifyRadio(b.link))) {
        const RadioIdentity& r = b.link.identity();
        FUZZ_CHECK(r.serialNumber.size() == 8, "%s", qPrintable(r.serialNumber));
        FUZZ_CHECK(r.hardwareVersion.size() == 4);
        FUZZ_CHECK(r.hardwareBandwidth == 1 || r.hardwareBandwidth == 2);
    }
    FUZZ_CHECK(!b.link.isWaiting());
    b.link.CloseComms();
    // Identifying the radio on the port never touches the loaded calibration.
    FUZZ_CHECK(ctx.db.allFields() == fields);
    FUZZ_CHECK(fuzz::sameIdentity(ctx.radio, loaded));
}

void read(Bench& b)
{
    AppContext& ctx = b.work.ctx;
    const auto fields = ctx.db.allFields();
    const RadioIdentity loaded = ctx.radio;
    const DataSource source = ctx.source;
    RunObserver observer;
    auto window = [&](RadioRun::Operation) -> QCoro::Task<bool> {
        RadioRun run(b.link, observer, ctx.paths.tempDataFile());
        co_return co_await run.read();
    };
    if (!QCoro::waitFor(RadioOperations(ctx, b.link).readRadio(window))) {
        FUZZ_CHECK(ctx.db.allFields() == fields);
        FUZZ_CHECK(fuzz::sameIdentity(ctx.radio, loaded));
        FUZZ_CHECK(fuzz::sameSource(ctx.source, source));
        return;
    }
    FUZZ_CHECK(!b.link.isOpen());
    // What was loaded is what Temp.ocs holds: it loads again, to the same fields.
    const auto read = ctx.db.allFields();
    const RadioIdentity readIdentity = ctx.radio;
    FUZZ_CHECK(ctx.db.clearFields());
    FUZZ_CHECK(ctx.calibrationFiles().MapDataFromFile(ctx.paths.tempDataFile(),
                                                      CalibrationFiles::Origin::RadioRead));
    FUZZ_CHECK(fuzz::sameIdentity(ctx.radio, readIdentity));
    const auto again = ctx.db.allFields();
    for (const auto& field : again)
        FUZZ_CHECK(read.contains(field), "%s=%s", qPrintable(field.first),
                   qPrintable(field.second));
    // Back to what the read loaded.
    FUZZ_CHECK(ctx.db.clearFields());
    for (const auto& [name, value] : read)
        FUZZ_CHECK(ctx.db.WriteFieldToAppsDB(name, value));
}

void program(Bench& b)
{
    AppContext& ctx = b.work.ctx;
    const fuzz::Fields values = technicianValues(ctx);
    const QByteArray memory = b.radio.calibrationMemory();
    bool wrote = false;
    RunObserver observer;
    auto window = [&](RadioRun::Operation) -> QCoro::Task<bool> {
        RadioRun run(b.link, observer, ctx.paths.tempDataFile());
        CalibrationFiles files = ctx.calibrationFiles();
        const bool ok = co_await run.program({ctx.db, files, ctx.radio, ctx.bands}, ctx.backupDir(),
                                             RadioRun::WithoutBackup::Proceed);
        wrote = run.wroteRecords();
        co_return ok;
    };
    const bool ok = QCoro::waitFor(RadioOperations(ctx, b.link).programRadio(window));
    FUZZ_CHECK(!b.link.isOpen());
    // Programming changes no calibration value (it only sets the calibration frequencies
    // of the band and the item's own sums).
    FUZZ_CHECK(technicianValues(ctx) == values, "%s",
               qPrintable(fuzz::difference(values, technicianValues(ctx))));
    if (ok) {
        const QString held = QString::fromLatin1(b.radio.calibrationMemory().toHex().toUpper());
        FUZZ_CHECK(held == workingItem(ctx), "radio %s", qPrintable(held));
    } else if (!wrote) {
        FUZZ_CHECK(b.radio.calibrationMemory() == memory);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::application();
    g_bench = new Bench;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    Bench& b = *g_bench;
    b.work.reset();
    b.radio.reset(radioFor(data[0]),
                  QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    identify(b);
    read(b);
    program(b);
    return 0;
}
