#pragma once
// Instruments on a device file: a serial lead (ASRL/dev/ttyUSB0::INSTR, 9600 baud 8N1,
// lines ended by LF) and a USB instrument through the kernel's USB-TMC driver
// (/dev/usbtmc0, one message a read).

#include "ScpiTransport.h"

#include <QSerialPort>
#include <QThreadPool>

class SerialTransport final : public ScpiTransport {
public:
    SerialTransport(QString name, QString address, QString device,
                    std::chrono::milliseconds timeout);
    ~SerialTransport() override;

    QCoro::Task<bool> open() override;
    QCoro::Task<> close() override;
    QCoro::Task<std::optional<QString>> query(QString command) override;
    QCoro::Task<bool> write(QString command) override;

private:
    bool send(const QString& command);
    QString m_device;
    QSerialPort m_port;
};

// The USB-TMC driver's reads and writes block (up to the time-out given to the driver), so
// they run on a thread of the instrument's own, as liblxi's do.
class UsbTmcTransport final : public ScpiTransport {
public:
    UsbTmcTransport(QString name, QString address, QString device,
                    std::chrono::milliseconds timeout);
    ~UsbTmcTransport() override;

    QCoro::Task<bool> open() override;
    QCoro::Task<> close() override;
    QCoro::Task<std::optional<QString>> query(QString command) override;
    QCoro::Task<bool> write(QString command) override;

private:
    QCoro::Task<Result> exchange(QString command, bool expectAnswer);
    QString m_device;
    QThreadPool m_pool;
    int m_fd = -1; // touched only on the instrument's thread (and once it is idle)
};
