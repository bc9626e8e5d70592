#include "PtyHost.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

PtyHost::PtyHost(SimConfig config) : m_radio(std::move(config))
{
    m_lastReadings = m_radio.readings();
}

PtyHost::~PtyHost()
{
    stop();
}

bool PtyHost::start()
{
    if (!m_stateFile.isEmpty()) {
        QFile state(m_stateFile);
        if (state.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = QByteArray::fromHex(state.readAll().trimmed());
            if (!bytes.isEmpty())
                m_radio.setCalibrationMemory(bytes);
        }
    }
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    char name[128] = {};
    if (::ptsname_r(m_master, name, sizeof name) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    // Holding the slave open keeps the master alive while the program under test closes
    // and reopens the port; raw mode stops the terminal from echoing or translating.
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    termios tio{};
    ::tcgetattr(m_slave, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(m_slave, TCSANOW, &tio);
    m_stop = false;
    m_thread = std::thread([this] { run(); });
    return true;
}

void PtyHost::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
}

QByteArray PtyHost::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_radio.received();
}

QByteArray PtyHost::calibrationMemory() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_radio.calibrationMemory();
}

BenchReadings PtyHost::benchReadings() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_radio.readings();
}

BenchControls PtyHost::benchControls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_radio.benchControls();
}

void PtyHost::setBenchControls(const BenchControls& controls)
{
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_radio.setBenchControls(controls);
        changed = noteReadings();
    }
    if (changed)
        notify();
}

BenchReadings PtyHost::sampleBench()
{
    bool changed = false;
    BenchReadings readings;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        readings = m_radio.sampleReadings();
        changed = noteReadings();
    }
    if (changed)
        notify();
    return readings;
}

void PtyHost::setBenchObserver(std::function<void(const BenchReadings&)> observer)
{
    // The notifying lock first, as notify() takes them: an observer being called finishes
    // before it is replaced.
    std::lock_guard<std::recursive_mutex> serial(m_notifyMutex);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = std::move(observer);
}

SimRadio PtyHost::radio() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_radio;
}

bool PtyHost::noteReadings()
{
    const BenchReadings now = m_radio.readings();
    if (now == m_lastReadings)
        return false;
    m_lastReadings = now;
    ++m_benchChanges;
    return true;
}

void PtyHost::notify()
{
    // Serialised, so that an observer never gets older readings after newer ones.
    std::lock_guard<std::recursive_mutex> serial(m_notifyMutex);
    std::function<void(const BenchReadings&)> observer;
    BenchReadings readings;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        observer = m_observer;
        readings = m_lastReadings;
    }
    if (observer)
        observer(readings);
}

void PtyHost::saveState()
{
    if (m_stateFile.isEmpty())
        return;
    QSaveFile state(m_stateFile);
    if (state.open(QIODevice::WriteOnly)) {
        state.write(m_radio.calibrationMemory().toHex().toUpper() + "\n");
        state.commit();
    }
}

void PtyHost::send(const QByteArray& answer)
{
    using clock = std::chrono::steady_clock;
    // One start bit, eight data bits and one stop bit at 9600 baud.
    const auto perChar = std::chrono::microseconds(10 * 1000000 / 9600);
    const auto start = clock::now();
    qsizetype sent = 0;
    bool overlapped = false;
    while (sent < answer.size() && !m_stop) {
        const qsizetype chunk = m_realtime ? 1 : answer.size() - sent;
        if (m_realtime) {
            // Anything from the PC before the last character of the answer has gone out
            // was sent while the radio was still answering.
            pollfd pfd{m_master, POLLIN, 0};
            if (!overlapped && ::poll(&pfd, 1, 0) > 0 && (pfd.revents & POLLIN)) {
                overlapped = true;
                ++m_overlaps;
            }
            const auto due = start + perChar * (sent + 1); // a character takes its time on the line
            if (due > clock::now())
                std::this_thread::sleep_until(due);
        }
        const ssize_t w = ::write(m_master, answer.constData() + sent, size_t(chunk));
        if (w < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return;
        }
        sent += w;
    }
}

void PtyHost::run()
{
    char buffer[256];
    while (!m_stop) {
        pollfd pfd{m_master, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, 50);
        if (ready <= 0)
            continue;
        if (!(pfd.revents & POLLIN)) {
            ::usleep(50000); // hang-up or error without data: do not spin
            continue;
        }
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        if (m_realtime) {
            // What the PC sends takes its time on the line too: the radio has the last
            // character only when all of them have crossed at 9600 baud.
            using clock = std::chrono::steady_clock;
            const auto perChar = std::chrono::microseconds(10 * 1000000 / 9600);
            const auto arrived = std::max(clock::now(), m_receiveLineFree) + perChar * n;
            std::this_thread::sleep_until(arrived);
            m_receiveLineFree = arrived;
        }
        QByteArray answer;
        bool changed = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const int writes = m_radio.writesAccepted();
            answer = m_radio.receive(QByteArray(buffer, int(n)));
            if (m_radio.writesAccepted() != writes)
                saveState();
            changed = noteReadings();
        }
        // The instruments follow the radio as it carries the command out, before its answer
        // goes back: whoever reads the prompt finds the readings already reported.
        if (changed)
            notify();
        send(answer);
    }
}
