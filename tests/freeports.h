#pragma once

#include <QTcpServer>

// The first of count ports of 127.0.0.1 in a row that are free now (0 when none were found):
// where a test's simulated instruments listen.
inline quint16 freePorts(int count)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 candidate = probe.serverPort();
        probe.close();
        if (candidate > 65535 - count)
            continue;
        bool free = true;
        for (int k = 0; k < count && free; ++k) {
            QTcpServer s;
            free = s.listen(QHostAddress::LocalHost, quint16(candidate + k));
        }
        if (free)
            return candidate;
    }
    return 0;
}
