#pragma once
// A LAN instrument through liblxi: a raw SCPI socket (TCPIP::host::port::SOCKET) or VXI-11
// (TCPIP::host::INSTR).  liblxi's calls block until the instrument answers or the time-out
// passes, so every call runs on a thread of this instrument's own (a pool of one thread);
// the caller awaits it and the program's event loop runs on meanwhile.  Calls of one
// instrument run one after another, in the order asked.

#include "ScpiTransport.h"

#include <QThreadPool>

class LxiTransport final : public ScpiTransport {
public:
    LxiTransport(QString name, QString address, InstrumentAddress where,
                 std::chrono::milliseconds timeout);
    // Waits for a call in progress (at most its time-out) and disconnects.
    ~LxiTransport() override;

    QCoro::Task<bool> open() override;
    QCoro::Task<> close() override;
    QCoro::Task<std::optional<QString>> query(QString command) override;
    QCoro::Task<bool> write(QString command) override;

private:
    QCoro::Task<Result> exchange(QString command, bool expectAnswer);

    InstrumentAddress m_where;
    QThreadPool m_pool;
    // The connection, touched only on the instrument's thread (and by the destructor once
    // the pool is idle).
    struct Connection {
        QByteArray host;
        int port = 0;
        QByteArray deviceName;
        bool vxi11 = false;
        int device = -1;
        bool answered = false; // the instrument has answered since it was connected
        bool stale = false;    // an answer may still arrive for an exchange given up: the
                               // next exchange starts on a new connection
    } m_connection;
};
