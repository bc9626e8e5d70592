#include "SafeFile.h"

#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    // Unbuffered, so that every write reports its own failure.  Through Qt's buffer a full
    // disk is only met when commit() flushes it, and commit() then still puts the
    // incomplete file in place of the old one.
    QSaveFile file(path);
    auto fail = [&](const QString& reason) {
        file.cancelWriting(); // the temporary file is removed, the old file stays
        if (error)
            *error = reason;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    // After a short write the next one fails and says why.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return fail(file.errorString());
        done += n;
    }
    // The bytes must be on the disk, not only in the system's cache, before the new file
    // takes the old one's name: some file systems report a full disk only here.
    if (::fsync(file.handle()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
