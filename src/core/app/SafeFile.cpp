#include "SafeFile.h"

#include "LeftoverFiles.h"
#include "Nls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int release() { return std::exchange(fd, -1); }
};

QString randomSuffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString s;
    for (int i = 0; i < 8; ++i)
        s += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return s;
}

// The file a save replaces: a link is followed, so that the file it names is replaced and
// the link stays a link.
QString finalTarget(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}
} // namespace

bool isSaveTemporaryName(const QString& fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[A-Za-z0-9]{8}\\.kovtmp$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(fileName).hasMatch();
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QString target = finalTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old {};
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return fail(systemReason(EISDIR));
    // Renaming over a device or a pipe would put a plain file in its place.
    if (exists && !S_ISREG(old.st_mode))
        return fail(KOV::NLSFmt("Not a regular file"));
    if (exists && ::access(targetName.constData(), W_OK) != 0)
        return fail(systemReason(errno));

    // The temporary file lies beside the target, so that the rename that puts it in place is
    // atomic.  Hidden, and named so that what a killed run left is known for what it is.
    const QFileInfo info(target);
    const QDir folder(QDir::cleanPath(info.absolutePath()));
    const QString stem = QLatin1Char('.') + info.fileName().left(64) + QLatin1Char('.');
    Descriptor file;
    QString temporary;
    QByteArray temporaryName;
    for (int attempt = 0; file.fd < 0; ++attempt) {
        temporary = folder.filePath(stem + randomSuffix() + QStringLiteral(".kovtmp"));
        temporaryName = QFile::encodeName(temporary);
        if (LeftoverFiles* leftovers = LeftoverFiles::current())
            leftovers->note(temporary);
        // Until it gets the old file's permissions it is the owner's alone.
        file.fd =
            ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                   exists ? 0600 : 0666);
        if (file.fd < 0 && (errno != EEXIST || attempt == 16))
            return fail(systemReason(errno));
    }
    auto discard = [&](int reason) {
        ::close(file.release());
        ::unlink(temporaryName.constData()); // the old file stays as it was
        return fail(systemReason(reason));
    };
    // Who may read the file stays as it was.  File systems without permissions (a FAT
    // memory stick) refuse to change them: the file is written all the same.
    if (exists)
        (void)::fchmod(file.fd, old.st_mode & 07777);
    // Each write reports its own failure; after a short write the next one says why.
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(file.fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return discard(n < 0 ? errno : ENOSPC);
        done += n;
    }
    // The bytes must be on the disk, not only in the system's cache, before the new file
    // takes the old one's name: some file systems report a full disk only here, or at close.
    if (::fsync(file.fd) != 0)
        return discard(errno);
    if (::close(file.release()) != 0) {
        const int reason = errno;
        ::unlink(temporaryName.constData());
        return fail(systemReason(reason));
    }
    if (::rename(temporaryName.constData(), targetName.constData()) != 0) {
        const int reason = errno;
        ::unlink(temporaryName.constData());
        return fail(systemReason(reason));
    }
    return true;
}

std::optional<QByteArray> readBoundedFile(const QString& path, QString* error, qint64 maxBytes)
{
    auto fail = [error](const QString& reason) -> std::optional<QByteArray> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    const QString shown = QDir::toNativeSeparators(path);
    const QString limit =
        QLocale().formattedDataSize(maxBytes, 0, QLocale::DataSizeTraditionalFormat);
    auto tooLarge = [&] {
        return fail(
            KOV::NLSFmt("%0:s is too large to be read: it holds more than %1:s.", {shown, limit}));
    };
    // Without waiting: opening a pipe for reading would otherwise wait for a writer.
    Descriptor file;
    file.fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file.fd < 0)
        return fail(KOV::NLSFmt("%0:s cannot be read: %1:s", {shown, systemReason(errno)}));
    // What was opened is judged, not what the name pointed to a moment before.
    struct stat st {};
    if (::fstat(file.fd, &st) != 0)
        return fail(KOV::NLSFmt("%0:s cannot be read: %1:s", {shown, systemReason(errno)}));
    if (S_ISDIR(st.st_mode))
        return fail(KOV::NLSFmt("%0:s is a folder, not a file.", {shown}));
    if (!S_ISREG(st.st_mode))
        return fail(KOV::NLSFmt("%0:s is not a regular file.", {shown}));
    if (st.st_size > maxBytes)
        return tooLarge();
    // The size may have changed since (or be unknown, as for files of /proc): the read
    // itself stops one byte past the limit.
    QByteArray bytes;
    bytes.resize(qsizetype(qMin<qint64>(qMax<qint64>(st.st_size, 4096), maxBytes) + 1));
    qint64 total = 0;
    while (total <= maxBytes) {
        if (total == bytes.size())
            bytes.resize(qsizetype(qMin<qint64>(bytes.size() * 2, maxBytes + 1)));
        const ssize_t n = ::read(file.fd, bytes.data() + total, size_t(bytes.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(KOV::NLSFmt("%0:s cannot be read: %1:s", {shown, systemReason(errno)}));
        if (n == 0)
            break;
        total += n;
    }
    if (total > maxBytes)
        return tooLarge();
    bytes.truncate(qsizetype(total));
    return bytes;
}
