#pragma once
// Writing a file whole or not at all: the old file stays until the new one is complete,
// so a full disk or a crash never leaves half a calibration behind.

#include <QByteArray>
#include <QString>

// Writes bytes to path atomically; on failure returns false with the reason in error.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);
