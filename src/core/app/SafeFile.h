#pragma once
// Files read and written safely.  A file is written whole or not at all: the old file stays
// until the new one is complete on the disk, so a full disk or a crash never leaves half a
// calibration behind.  A file is read only when it is a regular file of a sane size, so that
// a device, a pipe or a huge file given by mistake is refused with a reason instead of
// filling the memory.

#include <QByteArray>
#include <QString>
#include <optional>

// Writes bytes to path atomically: every byte is checked to have reached the disk before
// the new file replaces the old one.  On failure the old file is untouched and the
// system's reason (for example "No space left on device") is in error.  The temporary file
// beside path is noted first with the program's LeftoverFiles, so that a run killed while
// writing leaves nothing that the next start does not remove.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// True for the name (without folder) of a temporary file writeFileAtomically makes.
bool isSaveTemporaryName(const QString& fileName);

// Far more than any input of the programs needs (a calibration file is a few kilobytes,
// even with a long comment), far less than would trouble the memory.
inline constexpr qint64 MaxInputFileBytes = 1024 * 1024;

// The whole content of the file at path, or nothing, with the reason in error (translated,
// naming the file), when it cannot be read, is not a regular file (a folder, a device such
// as /dev/zero, a pipe) or holds more than maxBytes.  Never reads more than maxBytes + 1
// bytes and never waits for a pipe's writer.
std::optional<QByteArray> readBoundedFile(const QString& path, QString* error = nullptr,
                                          qint64 maxBytes = MaxInputFileBytes);
