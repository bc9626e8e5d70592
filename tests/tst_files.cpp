// Calibration files on a disk that fills up, and the open and save dialog on a new
// account.

#include "app/SafeFile.h"
#include "context/AppContext.h"
#include "ui/ReadSaveDialog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {
// A folder in which writing fails as it does on a full disk.  SmallTmpfs mounts a tiny
// tmpfs (root only) and fills it to the last page: writes fail with ENOSPC.  FileSizeLimit
// lowers RLIMIT_FSIZE (for this process or for a child) with SIGXFSZ ignored, so that a
// write past the limit fails with EFBIG instead of ending the process.
class FullDisk {
public:
    enum Kind { SmallTmpfs, FileSizeLimit };
    FullDisk(Kind kind, qint64 limit) : m_kind(kind), m_limit(limit) {}
    ~FullDisk()
    {
        release();
        if (m_mounted && ::umount2(qPrintable(folder()), 0) != 0)
            ::umount2(qPrintable(folder()), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Makes the folder; empty when ready, otherwise why this kind cannot be used here.
    QString prepare()
    {
        if (!m_base.isValid() || !QDir().mkpath(folder()))
            return QStringLiteral("no temporary folder");
        if (m_kind == FileSizeLimit)
            return QString();
        if (::geteuid() != 0)
            return QStringLiteral("mounting a tmpfs needs root");
        if (::mount("kovtest", qPrintable(folder()), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                    "size=64k,mode=0700") != 0)
            return QStringLiteral("cannot mount a tmpfs: %1")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
        m_mounted = true;
        return QString();
    }
    QString folder() const { return m_base.filePath(QStringLiteral("disk")); }
    QString file(const QString& name) const { return QDir(folder()).filePath(name); }
    QString reason() const
    {
        return QString::fromLocal8Bit(std::strerror(m_kind == SmallTmpfs ? ENOSPC : EFBIG));
    }

    // From now on the disk is full: the tmpfs has no page left, or files of this process
    // may not grow past the limit.
    bool fill()
    {
        if (m_kind == FileSizeLimit) {
            m_limited = true;
            return limitThisProcess(m_limit, &m_savedLimit, &m_savedHandler);
        }
        const int fd =
            ::open(qPrintable(file(QStringLiteral("filler"))), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        const QByteArray chunk(4096, 'f');
        while (::write(fd, chunk.constData(), size_t(chunk.size())) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }
    // Frees the room again.
    void release()
    {
        if (m_limited) {
            ::setrlimit(RLIMIT_FSIZE, &m_savedLimit);
            std::signal(SIGXFSZ, m_savedHandler);
            m_limited = false;
        }
        QFile::remove(file(QStringLiteral("filler")));
    }
    // For a child process that must meet the full disk itself (file size limit only).
    std::function<void()> childModifier() const
    {
        if (m_kind != FileSizeLimit)
            return {};
        const rlim_t limit = rlim_t(m_limit);
        return [limit] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit r{};
            ::getrlimit(RLIMIT_FSIZE, &r);
            r.rlim_cur = limit;
            ::setrlimit(RLIMIT_FSIZE, &r);
        };
    }
    // The files of the folder other than the filler.
    QStringList files() const
    {
        QStringList names = QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        names.removeAll(QStringLiteral("filler"));
        return names;
    }

private:
    static bool limitThisProcess(qint64 limit, rlimit* saved, sighandler_t* handler)
    {
        if (::getrlimit(RLIMIT_FSIZE, saved) != 0)
            return false;
        *handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = *saved;
        r.rlim_cur = rlim_t(limit);
        return ::setrlimit(RLIMIT_FSIZE, &r) == 0;
    }

    Kind m_kind;
    qint64 m_limit;
    QTemporaryDir m_base;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_savedLimit{};
    sighandler_t m_savedHandler = SIG_DFL;
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The desktop program's working data, on an account whose home has no documents folder.
struct NewAccount {
    NewAccount()
        : oldHome(qgetenv("HOME")), ctx(AppPaths(qEnvironmentVariable("KOVCAL_DATA_DIR"),
                                                 user.filePath(QStringLiteral("data"))))
    {
        qputenv("HOME", home.path().toUtf8());
        ctx.messages.setSink(&recorder);
        if (!ctx.openDatabase())
            qFatal("no working database");
        ctx.loadReferenceData();
        ctx.settings.AppSaveUserSetting(QStringLiteral("ReadSaveDive"), QString());
    }
    ~NewAccount() { qputenv("HOME", oldHome); }
    QString documents() const { return QDir(home.path()).filePath(QStringLiteral("Documents")); }

    QByteArray oldHome;
    QTemporaryDir home;
    QTemporaryDir user;
    RecordingMessageSink recorder;
    AppContext ctx;
};

QStringList texts(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& signal : spy)
        out << signal.first().toString();
    return out;
}

void addDiskKinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("small tmpfs") << int(FullDisk::SmallTmpfs);
    QTest::newRow("file size limit") << int(FullDisk::FileSizeLimit);
}
} // namespace

class TestFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void atomicWriteOnAFullDisk_data() { addDiskKinds(); }
    void atomicWriteOnAFullDisk();
    void kovcalEditOnAFullDisk_data() { addDiskKinds(); }
    void kovcalEditOnAFullDisk();
    void firstSaveOnANewAccount();
    void failedSaveSaysWhyAndClearsTheStatus_data();
    void failedSaveSaysWhyAndClearsTheStatus();

private:
    QTemporaryDir m_config;
};

void TestFiles::initTestCase()
{
    // Settings of this test alone: the last folder of the dialog decides where it starts.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
}

void TestFiles::atomicWriteOnAFullDisk()
{
    QFETCH(int, kind);
    FullDisk disk(FullDisk::Kind(kind), 1024);
    if (const QString why = disk.prepare(); !why.isEmpty())
        QSKIP(qPrintable(why));
    const QString path = disk.file(QStringLiteral("cal.ocs"));
    const QByteArray old("***\r\nthe old calibration\r\n");
    QVERIFY(writeAll(path, old));
    QVERIFY(disk.fill());

    // Small enough to sit in a write buffer, larger than the file size limit.
    const QByteArray replacement(2000, 'n');
    QString error;
    const bool written = writeFileAtomically(path, replacement, &error);
    disk.release();
    QVERIFY(!written);
    QCOMPARE(error, disk.reason());
    QCOMPARE(readAll(path), old);
    QCOMPARE(disk.files(), QStringList{QStringLiteral("cal.ocs")}); // nothing left behind

    // With room again the same write goes through.
    QVERIFY(writeFileAtomically(path, replacement, &error));
    QCOMPARE(readAll(path), replacement);
}

void TestFiles::kovcalEditOnAFullDisk()
{
    QFETCH(int, kind);
    // The command-line tool copies the 15 kB shipped database first: the limit lets that
    // through and stops the calibration file, which a long comment makes larger.
    FullDisk disk(FullDisk::Kind(kind), 64 * 1024);
    if (const QString why = disk.prepare(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QTemporaryDir work;
    QByteArray input = readAll(qEnvironmentVariable("KOVCAL_DATA_DIR") + "/Default.ocs");
    QVERIFY(input.startsWith("***\r\n"));
    if (kind == FullDisk::FileSizeLimit)
        input.insert(5, QByteArray(100 * 1024, 'c') + "\r\n");
    const QString in = work.filePath(QStringLiteral("in.ocs"));
    QVERIFY(writeAll(in, input));
    const QString out = disk.file(QStringLiteral("out.ocs"));
    const QByteArray old("***\r\nthe old calibration\r\n");
    QVERIFY(writeAll(out, old));
    QVERIFY(disk.fill());

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), work.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("config")));
    p.setProcessEnvironment(env);
    p.setChildProcessModifier(disk.childModifier());
    p.start(qEnvironmentVariable("KOVCAL_BIN_DIR") + QStringLiteral("/kovcal"),
            {QStringLiteral("edit"), in, QStringLiteral("TCXOFine=77"), QStringLiteral("-o"), out});
    QVERIFY(p.waitForFinished(30000));
    disk.release();
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QVERIFY2(p.exitCode() != 0, qPrintable(err));
    QVERIFY2(err.contains(out + QStringLiteral(": ") + disk.reason()), qPrintable(err));
    QCOMPARE(readAll(out), old);
    QCOMPARE(disk.files(), QStringList{QStringLiteral("out.ocs")});
}

void TestFiles::firstSaveOnANewAccount()
{
    NewAccount a;
    QVERIFY(!QFileInfo::exists(a.documents()));
    const QString folder = QDir(a.documents()).filePath(QStringLiteral("KOV Calibration"));
    {
        ReadSaveDialog save(a.ctx, ReadSaveDialog::Save);
        QSignalSpy status(&save, &ReadSaveDialog::statusText);
        QCOMPARE(save.folder(), folder);
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(save.fileNameBox()->text(), QStringLiteral("Unknown.ocs"));
        QVERIFY(save.cmdOK_Click());
        QCOMPARE(a.recorder.texts(), QStringList{});
        QCOMPARE(texts(status), (QStringList{"Saving Data...", "Data Saved to Unknown.ocs"}));
    }
    QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Unknown.ocs"))));
    // The open dialog starts where the file went and lists it.
    ReadSaveDialog open(a.ctx, ReadSaveDialog::Open);
    QCOMPARE(open.folder(), folder);
    auto* list = open.findChild<QListWidget*>(QStringLiteral("File1"));
    QVERIFY(list);
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Unknown.ocs"));
}

void TestFiles::failedSaveSaysWhyAndClearsTheStatus_data()
{
    QTest::addColumn<QString>("problem");
    QTest::newRow("folder gone") << "folder gone";
    QTest::newRow("full disk") << "full disk";
    QTest::newRow("incomplete calibration") << "incomplete calibration";
}

void TestFiles::failedSaveSaysWhyAndClearsTheStatus()
{
    QFETCH(QString, problem);
    NewAccount a;
    FullDisk disk(FullDisk::SmallTmpfs, 0);
    QString folder = a.documents();
    QString message;
    if (problem == QLatin1String("folder gone")) {
        folder = QDir(a.home.path()).filePath(QStringLiteral("gone"));
        message = QStringLiteral("Error: 75 %1/cal.ocs: %2 [MapDataToFile]")
                      .arg(folder, QString::fromLocal8Bit(std::strerror(ENOENT)));
    } else if (problem == QLatin1String("full disk")) {
        if (const QString why = disk.prepare(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY(disk.fill());
        folder = disk.folder();
        message =
            QStringLiteral("Error: 75 %1/cal.ocs: %2 [MapDataToFile]").arg(folder, disk.reason());
    } else {
        // A working database without calibration fields.
        QVERIFY(a.ctx.db.open(a.ctx.paths.AppGetSchema(), a.ctx.settings.databaseKey()));
        message = QStringLiteral("The calibration is incomplete. Fields without a value (123): "
                                 "M1_CalibFreq0, M2_CalibFreq0, M3_CalibFreq0, M1_CalibFreq1, "
                                 "M2_CalibFreq1, ...");
    }

    ReadSaveDialog save(a.ctx, ReadSaveDialog::Save);
    QSignalSpy status(&save, &ReadSaveDialog::statusText);
    save.setFolder(folder);
    save.fileNameBox()->setText(QStringLiteral("cal.ocs"));
    QVERIFY(!save.cmdOK_Click());
    disk.release();
    QCOMPARE(a.recorder.texts(), QStringList{message});
    QCOMPARE(texts(status), (QStringList{"Saving Data...", ""}));
    QVERIFY(save.result() != QDialog::Accepted);
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("cal.ocs"))));
    QVERIFY(a.ctx.source.currentFile.isEmpty());
}

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
