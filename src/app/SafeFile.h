#pragma once
// Writing a file whole or not at all: the old file stays until the new one is complete
// on the disk, so a full disk or a crash never leaves half a calibration behind.

#include <QByteArray>
#include <QString>

// Writes bytes to path atomically: every byte is checked to have reached the disk before
// the new file replaces the old one.  On failure the old file is untouched and the
// system's reason (for example "No space left on device") is in error.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);
