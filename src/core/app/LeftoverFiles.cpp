#include "LeftoverFiles.h"

#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::atomic<LeftoverFiles*> g_current{nullptr};

QString randomName(int length)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString s;
    for (int i = 0; i < length; ++i)
        s += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return s;
}

// A record is one path a line, percent-encoded so that no name can break a line.
QByteArray recordLine(const QString& path)
{
    return QFile::encodeName(path).toPercentEncoding("/") + '\n';
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The paths of a record.  A line the run was killed in the middle of writing is not one:
// the file it was to name had not been made yet.
QStringList recordedPaths(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || bytes.size() > 16 * MaxInputFileBytes)
            break;
        bytes.append(buffer, n);
    }
    QStringList paths;
    qsizetype start = 0;
    for (qsizetype end = bytes.indexOf('\n'); end >= 0; end = bytes.indexOf('\n', start)) {
        paths << QFile::decodeName(QByteArray::fromPercentEncoding(bytes.mid(start, end - start)));
        start = end + 1;
    }
    return paths;
}

// Removes one path a dead run noted, if it is still what that run made: a temporary file or
// a private folder of this user, never a link and never anything else.
int removeLeftover(const QString& path)
{
    if (!QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path)
        return 0;
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || st.st_uid != ::geteuid())
        return 0;
    const QString name = QFileInfo(path).fileName();
    if (S_ISREG(st.st_mode) && isSaveTemporaryName(name))
        return QFile::remove(path) ? 1 : 0;
    if (S_ISDIR(st.st_mode) && LeftoverFiles::isPrivateFolderName(name))
        return QDir(path).removeRecursively() ? 1 : 0;
    return 0;
}
} // namespace

LeftoverFiles::LeftoverFiles(QString folder) : m_folder(std::move(folder)) {}

LeftoverFiles::~LeftoverFiles()
{
    LeftoverFiles* self = this;
    g_current.compare_exchange_strong(self, nullptr);
    if (m_fd >= 0) {
        // Removed while still locked, so that no start takes it for a dead run's.
        ::unlink(QFile::encodeName(m_record).constData());
        ::close(m_fd);
    }
}

LeftoverFiles* LeftoverFiles::current()
{
    return g_current.load();
}

void LeftoverFiles::setCurrent(LeftoverFiles* leftovers)
{
    g_current.store(leftovers);
}

bool LeftoverFiles::isPrivateFolderName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^kovcal-[A-Za-z0-9]{10}$"));
    return pattern.match(name).hasMatch();
}

int LeftoverFiles::sweep()
{
    const QStringList records =
        QDir(m_folder).entryList({QStringLiteral("*.run")}, QDir::Files | QDir::NoSymLinks);
    int removed = 0;
    for (const QString& name : records) {
        const QString record = QDir(m_folder).filePath(name);
        if (record == m_record)
            continue;
        const int fd = ::open(QFile::encodeName(record).constData(),
                              O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st {};
        // A record the run still holds belongs to a live run.  One with no name left was
        // swept by another start a moment ago.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
            ::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &st) != 0 || st.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        for (const QString& path : recordedPaths(fd))
            removed += removeLeftover(path);
        ::unlink(QFile::encodeName(record).constData());
        ::close(fd);
    }
    return removed;
}

bool LeftoverFiles::openRecord()
{
    if (!QDir().mkpath(m_folder))
        return false;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString record = QDir(m_folder).filePath(randomName(12) + QStringLiteral(".run"));
        const int fd = ::open(QFile::encodeName(record).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return false;
        if (::flock(fd, LOCK_EX) != 0) {
            ::unlink(QFile::encodeName(record).constData());
            ::close(fd);
            return false;
        }
        struct stat st {};
        // A start that sweeps between the making and the locking takes the empty record
        // for a dead run's and removes it: then another is made.
        if (::fstat(fd, &st) != 0 || st.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        m_record = record;
        return true;
    }
    return false;
}

bool LeftoverFiles::note(const QString& path)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_fd < 0 && !openRecord())
        return false;
    return writeAll(m_fd, recordLine(path));
}

QString LeftoverFiles::makePrivateFolder(const QString& parent, QString* why)
{
    for (int attempt = 0;; ++attempt) {
        const QString folder = QDir(parent).filePath(QStringLiteral("kovcal-") + randomName(10));
        note(folder);
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) == 0)
            return folder;
        if (errno != EEXIST || attempt == 16) {
            if (why)
                *why = folder + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
            return QString();
        }
    }
}
