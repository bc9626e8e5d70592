/*
 * Carries SCPI lines to instruments reached through a device file: a serial port or a USB-TMC
 * device node. The serial transport works its QSerialPort from the caller's thread, awaits
 * readiness through QCoro and takes an answer up to the first LF. The USB-TMC transport runs every
 * open, close and exchange on a one-thread pool, the only place its file descriptor is used, so
 * calls run one at a time in the order awaited. Both record failures in the base class's error, so
 * query returns nullopt and write returns false.
 */
#include "DeviceTransport.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroIODevice>
#include <QDeadlineTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/usb/tmc.h>
#include <sys/ioctl.h>
#include <unistd.h>

SerialTransport::SerialTransport(QString name, QString address, QString device,
                                 std::chrono::milliseconds timeout)
    : ScpiTransport(std::move(name), std::move(address), timeout), m_device(std::move(device))
{
}

SerialTransport::~SerialTransport() = default;

QCoro::Task<bool> SerialTransport::open()
{
    // Clearing first means a reopen after a failure does not keep the old error; a port already
    // open is reused as it is.
    clearError();
    if (m_port.isOpen())
        co_return true;
    m_port.setPortName(m_device);
    m_port.setBaudRate(QSerialPort::Baud9600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        fail(InstrumentError::Kind::Refused, {}, m_port.errorString());
        co_return false;
    }
    co_return true;
}

QCoro::Task<> SerialTransport::close()
{
    m_port.close();
    co_return;
}

bool SerialTransport::send(const QString& command)
{
    clearError();
    // A ResourceError means the port has gone away, such as an adapter pulled out, even while the
    // port may still report itself open.
    if (!m_port.isOpen() || m_port.error() == QSerialPort::ResourceError) {
        fail(InstrumentError::Kind::ConnectionLost, command);
        return false;
    }
    m_port.readAll(); // the late answer to an exchange given up is not this one's
    const QByteArray line = command.toUtf8() + '\n';
    // A short write counts as a lost connection; the bytes are only queued here, and write() waits
    // for them to leave.
    if (m_port.write(line) != line.size()) {
        fail(InstrumentError::Kind::ConnectionLost, command);
        return false;
    }
    return true;
}

QCoro::Task<std::optional<QString>> SerialTransport::query(QString command)
{
    if (!send(command))
        co_return std::nullopt;
    // One deadline covers the whole answer, however many chunks it arrives in; the time-out does
    // not restart on each chunk.
    QDeadlineTimer deadline(timeout());
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (deadline.hasExpired()) {
            fail(InstrumentError::Kind::TimedOut, command);
            co_return std::nullopt;
        }
        // The wait is never less than 1 ms, so a deadline just short of expiry still waits once
        // before the next check instead of passing zero.
        const bool ready = co_await qCoro(m_port).waitForReadyRead(
            std::chrono::milliseconds(std::max<qint64>(1, deadline.remainingTime())));
        if (m_port.error() == QSerialPort::ResourceError) {
            fail(InstrumentError::Kind::ConnectionLost, command);
            co_return std::nullopt;
        }
        if (ready)
            answer += m_port.readAll();
    }
    // Only the first line is the answer: anything read past its LF is dropped, and a CR before the
    // LF is removed, so "0.25\r\n" gives "0.25".
    answer.truncate(answer.indexOf('\n'));
    if (answer.endsWith('\r'))
        answer.chop(1);
    co_return QString::fromUtf8(answer);
}

QCoro::Task<bool> SerialTransport::write(QString command)
{
    if (!send(command))
        co_return false;
    const auto written = co_await qCoro(m_port).waitForBytesWritten(timeout());
    // The wait also reports false when nothing was left to write, so it counts as a time-out only
    // while bytes are still queued.
    if (!written && m_port.bytesToWrite() > 0) {
        fail(InstrumentError::Kind::TimedOut, command);
        co_return false;
    }
    co_return true;
}

UsbTmcTransport::UsbTmcTransport(QString name, QString address, QString device,
                                 std::chrono::milliseconds timeout)
    : ScpiTransport(std::move(name), std::move(address), timeout), m_device(std::move(device))
{
    // A single thread that never expires: every blocking call on the device file runs on the same
    // thread in order, and a second exchange waits for the first.
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1);
}

UsbTmcTransport::~UsbTmcTransport()
{
    // Waiting for queued work first keeps the descriptor from being closed under a call still
    // running on the pool thread.
    m_pool.waitForDone();
    if (m_fd >= 0)
        ::close(m_fd);
}

QCoro::Task<bool> UsbTmcTransport::open()
{
    clearError();
    // The lambdas take a pointer to the descriptor and copies of everything else, so the pool
    // thread touches no other member.
    int* fd = &m_fd;
    const QByteArray path = m_device.toLocal8Bit();
    const unsigned ms = unsigned(timeout().count());
    const QString why = co_await QtConcurrent::run(&m_pool, [fd, path, ms] {
        if (*fd >= 0)
            return QString();
        // The driver waits for the instrument's answer up to its own time-out (5 s unless
        // told); it is told the instrument's.
        *fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
        if (*fd < 0)
            return QString::fromLocal8Bit(std::strerror(errno));
        // The driver takes its time-out as milliseconds through a pointer to an unsigned value; a
        // profile's 2000 ms is passed as 2000.
        unsigned driverTimeout = ms;
        ::ioctl(*fd, USBTMC_IOCTL_SET_TIMEOUT, &driverTimeout);
        return QString();
    });
    if (!why.isEmpty()) {
        fail(InstrumentError::Kind::Refused, {}, why);
        co_return false;
    }
    co_return true;
}

QCoro::Task<> UsbTmcTransport::close()
{
    int* fd = &m_fd;
    co_await QtConcurrent::run(&m_pool, [fd] {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    });
}

QCoro::Task<UsbTmcTransport::Result> UsbTmcTransport::exchange(QString command, bool expectAnswer)
{
    clearError();
    int* fd = &m_fd;
    const QByteArray line = command.toUtf8() + '\n';
    co_return co_await QtConcurrent::run(&m_pool, [fd, line, expectAnswer]() -> Result {
        if (*fd < 0)
            return {Outcome::NotOpen, {}};
        // A short write or -1 fails: ETIMEDOUT from the driver is reported as a time-out, and any
        // other error as the connection closing.
        if (::write(*fd, line.constData(), size_t(line.size())) != line.size())
            return {errno == ETIMEDOUT ? Outcome::TimedOut : Outcome::Closed, {}};
        if (!expectAnswer)
            return {Outcome::Done, {}};
        // One read returns one whole message, capped at 4096 bytes, so there is no loop looking
        // for LF as on the serial lead.
        QByteArray answer(4096, '\0');
        const ssize_t n = ::read(*fd, answer.data(), size_t(answer.size()));
        if (n < 0)
            return {errno == ETIMEDOUT ? Outcome::TimedOut : Outcome::Closed, {}};
        answer.truncate(n);
        // Every trailing LF and CR goes, so "1.000E+00\r\n" becomes "1.000E+00".
        while (answer.endsWith('\n') || answer.endsWith('\r'))
            answer.chop(1);
        return {Outcome::Done, answer};
    });
}

QCoro::Task<std::optional<QString>> UsbTmcTransport::query(QString command)
{
    const Result r = co_await exchange(command, true);
    // When failed() reports the exchange as failed, no answer is returned; otherwise the bytes are
    // decoded as UTF-8.
    if (failed(r, command))
        co_return std::nullopt;
    co_return QString::fromUtf8(r.answer);
}

QCoro::Task<bool> UsbTmcTransport::write(QString command)
{
    const Result r = co_await exchange(command, false);
    co_return !failed(r, command);
}
