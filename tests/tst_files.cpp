// Calibration files that load whole or not at all, whatever damage they carry; comment
// lines that read like the lines framing a file's header; calibration files on a disk that
// fills up; and the open and save dialog on a new account.

#include "app/SafeFile.h"
#include "data/RecordLines.h"
#include "datasupport.h"
#include "identitytext.h"
#include "radio/AppContext.h"
#include "radio/UnfinishedProgramRun.h"
#include "testsupport.h"
#include "ui/MainWindow.h"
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
    // SmallTmpfs reaches a full disk by using up the tmpfs pages, while FileSizeLimit uses
    // RLIMIT_FSIZE and needs no root; the limit given to the constructor matters only for
    // FileSizeLimit.
    enum Kind { SmallTmpfs, FileSizeLimit };
    FullDisk(Kind kind, qint64 limit) : m_kind(kind), m_limit(limit) {}
    // release() runs first, so the filler goes and any lowered limit is restored before the
    // unmount; if the plain unmount fails, a lazy detach follows. The members, m_base among them,
    // are destroyed only after this body, so the temporary folder is removed after the tmpfs is
    // gone.
    ~FullDisk()
    {
        release();
        if (m_mounted && ::umount2(qPrintable(folder()), 0) != 0)
            ::umount2(qPrintable(folder()), MNT_DETACH);
    }
    // A copy would carry m_mounted and the saved limit, so two destructors would unmount twice and
    // restore twice.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Makes the folder; empty when ready, otherwise why this kind cannot be used here.
    QString prepare()
    {
        // isValid() is false when the temporary base could not be made; the "disk" folder inside
        // it is created here for both kinds.
        if (!m_base.isValid() || !QDir().mkpath(folder()))
            return QStringLiteral("no temporary folder");
        // A file size limit needs no mount, so this kind is ready for any user and the folder
        // stays an ordinary directory.
        if (m_kind == FileSizeLimit)
            return QString();
        // Each non-empty reason becomes a QSKIP in the tests, so a run without root skips the
        // tmpfs rows instead of failing them.
        if (::geteuid() != 0)
            return QStringLiteral("mounting a tmpfs needs root");
        // A 64 kB tmpfs is small enough that fill() exhausts it in a few dozen 4096-byte writes;
        // "kovtest" is only the source label shown for the mount.
        if (::mount("kovtest", qPrintable(folder()), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                    "size=64k,mode=0700") != 0)
            return QStringLiteral("cannot mount a tmpfs: %1")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
        // Recorded so that the destructor unmounts only what this object itself mounted.
        m_mounted = true;
        return QString();
    }
    // For SmallTmpfs this folder is the mount point, so every file made through file() lands on
    // the tiny tmpfs.
    QString folder() const { return m_base.filePath(QStringLiteral("disk")); }
    QString file(const QString& name) const { return QDir(folder()).filePath(name); }
    QString reason() const
    {
        // Tests compare the message the code under test reports against this text: ENOSPC for the
        // tmpfs, EFBIG for the size limit.
        return QString::fromLocal8Bit(std::strerror(m_kind == SmallTmpfs ? ENOSPC : EFBIG));
    }

    // From now on the disk is full: the tmpfs has no page left, or files of this process
    // may not grow past the limit.
    bool fill()
    {
        // The flag is set first, so that release() restores the saved limit and SIGXFSZ handler.
        if (m_kind == FileSizeLimit) {
            m_limited = true;
            return limitThisProcess(m_limit, &m_savedLimit, &m_savedHandler);
        }
        // O_TRUNC empties a leftover filler, so the loop below starts from whatever room the disk
        // has left.
        const int fd =
            ::open(qPrintable(file(QStringLiteral("filler"))), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        const QByteArray chunk(4096, 'f');
        // A short write near the end still returns a positive count, so the loop goes on until a
        // write returns 0 or -1, that is, until not one byte more fits.
        while (::write(fd, chunk.constData(), size_t(chunk.size())) > 0) {
        }
        // errno is read before close() can change it; only ENOSPC counts as full, so any other
        // write error makes fill() return false and the test's QVERIFY fails.
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }
    // Frees the room again.
    void release()
    {
        // Only a limit that fill() applied is undone, so calling release() on a disk that was
        // never filled leaves the process limit alone.
        if (m_limited) {
            ::setrlimit(RLIMIT_FSIZE, &m_savedLimit);
            std::signal(SIGXFSZ, m_savedHandler);
            m_limited = false;
        }
        // Removing the filler gives the tmpfs pages back; with a file size limit there is no
        // filler, so the remove just returns false.
        QFile::remove(file(QStringLiteral("filler")));
    }
    // For a child process that must meet the full disk itself (file size limit only).
    std::function<void()> childModifier() const
    {
        // A SmallTmpfs child writes to the same full tmpfs and needs no change of its own, so no
        // modifier is returned.
        if (m_kind != FileSizeLimit)
            return {};
        const rlim_t limit = rlim_t(m_limit);
        // The lambda captures the limit by value because it runs in the forked child before exec;
        // an ignored SIGXFSZ stays ignored across exec, so an oversized write in the tool fails
        // with EFBIG instead of killing it.
        return [limit] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit r{};
            ::getrlimit(RLIMIT_FSIZE, &r);
            // Only the soft limit is lowered; the hard limit read just before is kept, so
            // setrlimit needs no privilege.
            r.rlim_cur = limit;
            ::setrlimit(RLIMIT_FSIZE, &r);
        };
    }
    // The files of the folder other than the filler.
    QStringList files() const
    {
        // Hidden files are listed too, so a leftover dot-named temporary file would show up in the
        // tests' "nothing left behind" checks.
        QStringList names = QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        names.removeAll(QStringLiteral("filler"));
        return names;
    }

private:
    // Saves the current limit and the previous SIGXFSZ handler for release(), then lowers only the
    // soft limit of this whole process.
    static bool limitThisProcess(qint64 limit, rlimit* saved, sighandler_t* handler)
    {
        if (::getrlimit(RLIMIT_FSIZE, saved) != 0)
            return false;
        *handler = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from the saved values keeps the hard limit as it was.
        rlimit r = *saved;
        r.rlim_cur = rlim_t(limit);
        return ::setrlimit(RLIMIT_FSIZE, &r) == 0;
    }

    Kind m_kind;
    qint64 m_limit;
    // The base temporary folder; folder() is its "disk" subfolder and the tmpfs, if any, is
    // mounted there.
    QTemporaryDir m_base;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_savedLimit{};
    // SIG_DFL is only the starting value; fill() overwrites it before release() can restore it.
    sighandler_t m_savedHandler = SIG_DFL;
};

// A failed open gives a marker text instead of an empty array, so a comparison with an expected
// empty content cannot pass by accident.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// WriteOnly truncates an existing file; the result is true only when every byte was written.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The desktop program's working data, on an account whose home has no documents folder.
struct NewAccount {
    // The members are initialised in declaration order, so user exists before ctx takes its data
    // folder; HOME is switched to the empty temporary home only in the body.
    NewAccount()
        : oldHome(qgetenv("HOME")), ctx(AppPaths(qEnvironmentVariable("KOVCAL_DATA_DIR"),
                                                 user.filePath(QStringLiteral("data"))))
    {
        qputenv("HOME", home.path().toUtf8());
        ctx.messages.setSink(&recorder);
        // Without a working database no dialog in the tests can save, so the run stops at once.
        if (!ctx.openDatabase())
            qFatal("no working database");
        ctx.loadReferenceData();
        // Stores an empty ReadSaveDive setting, so this account starts with no saved value there.
        ctx.settings.AppSaveUserSetting(QStringLiteral("ReadSaveDive"), QString());
    }
    // Puts the caller's HOME back, so later tests in the same process see the real home again.
    ~NewAccount() { qputenv("HOME", oldHome); }
    // A path only: the temporary home starts empty, so this folder does not exist until something
    // creates it.
    QString documents() const { return QDir(home.path()).filePath(QStringLiteral("Documents")); }

    QByteArray oldHome;
    QTemporaryDir home;
    QTemporaryDir user;
    RecordingMessageSink recorder;
    AppContext ctx;
};

// Collects the first argument of each recorded signal as text, in the order the signals came.
QStringList texts(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& signal : spy)
        out << signal.first().toString();
    return out;
}

// Shared rows of the two full-disk tests; the kind is carried as an int and cast back to
// FullDisk::Kind.
void addDiskKinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("small tmpfs") << int(FullDisk::SmallTmpfs);
    QTest::newRow("file size limit") << int(FullDisk::FileSizeLimit);
}

// The working data a load must leave exactly as it was, or replace whole.
struct WorkingState {
    // Each field's name and value as allFields() returns them, so two states compare field by
    // field in order.
    QList<QPair<QString, QString>> fields;
    RadioIdentity radio;
    DataSource source;
};

// A copy of the fixture's current fields, radio and source, taken before a load so that the result
// can be checked against it.
WorkingState stateOf(DataFixture& f)
{
    return {f.db.allFields(), f.radio, f.source};
}

// Joins the source's texts and flags, with the flags written as 0 or 1, into one '|'-separated
// string, so QCOMPARE shows any difference readably.
QString sourceText(const DataSource& s)
{
    return QStringList{s.fileComment,
                       s.fileRadioInfo,
                       s.currentStatus,
                       s.currentFile,
                       QString::number(s.isOldFormatFile),
                       QString::number(s.paBiasCalibrated)}
        .join(QLatin1Char('|'));
}

// Working data that no file holds: every field of the reference "other", another radio.
void putOtherData(DataFixture& f, const WorkingState& reference)
{
    // Every field of the reference is written again with the value "other" inside one transaction,
    // so the field names stay the same but each value differs from any file.
    QVERIFY(f.db.clearFields());
    WorkingDatabase::Transaction writes(f.db);
    for (const auto& field : reference.fields)
        f.db.WriteFieldToAppsDB(field.first, QStringLiteral("other"));
    QVERIFY(writes.commit());
    // A fresh identity with a different serial number, version and band, so identityText() of the
    // "other" state cannot match a loaded file's identity.
    f.radio = RadioIdentity{};
    f.radio.serialNumber = QStringLiteral("10999999");
    f.radio.calDBVersion = QStringLiteral("0101");
    f.radio.band = QStringLiteral("K");
    f.source = DataSource{};
    // A status text and flag that no load produces, so a refused load that touched the source
    // shows up in sourceText().
    f.source.currentStatus = QStringLiteral("the data before");
    f.source.paBiasCalibrated = true;
}

// Every line, the last one included, ends with CRLF, which matches the line ends of the shipped
// file.
QByteArray joinLines(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

// With a sequence other than 0 the formatted line keeps its first two characters, puts the
// sequence in characters 2 and 3 as two upper-case hex digits, keeps the rest except the old
// two-character check at the end, and appends a new check over that body; for sequence 4 and a
// 10-character line this keeps characters 0-1, writes "04", keeps characters 4-7 and appends the
// new check.
QByteArray recordLine(int record, const QString& data, int sequence = 0)
{
    QString line = RecordLine::format(record, data).first();
    if (sequence != 0) {
        const QString body = line.left(2) +
                             QStringLiteral("%1").arg(sequence, 2, 16, QLatin1Char('0')).toUpper() +
                             line.mid(4, line.size() - 6);
        line = body + RecordLine::checksum(body);
    }
    return line.toLatin1();
}
} // namespace

class TestFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void damageLoadsWholeOrNothing_data();
    void damageLoadsWholeOrNothing();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void harmlessVariantsLoad_data();
    void harmlessVariantsLoad();
    void wrongSumAloneIsAsked_data();
    void wrongSumAloneIsAsked();
    void headerTextComesBackAsTyped_data();
    void headerTextComesBackAsTyped();
    void fileWithAnUnescapedCommentStillLoads();
    void desktopProgramNamesAnInterruptedRun();
    void atomicWriteOnAFullDisk_data() { addDiskKinds(); }
    void atomicWriteOnAFullDisk();
    void kovcalEditOnAFullDisk_data() { addDiskKinds(); }
    void kovcalEditOnAFullDisk();
    void firstSaveOnANewAccount();
    void failedSaveSaysWhyAndClearsTheStatus_data();
    void failedSaveSaysWhyAndClearsTheStatus();

private:
    // The shipped Default.ocs, and a trunked band B radio's calibration with a 32-byte item
    // 0, a comment and radio information, as this program writes it.
    QByteArray m_default;
    QByteArray m_trunked;
    // Holds XDG_CONFIG_HOME for the whole run, so settings written by the dialogs stay inside this
    // temporary folder.
    QTemporaryDir m_config;
};

void TestFiles::initTestCase()
{
    // Settings of this test alone: the last folder of the dialog decides where it starts.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    // The shipped file is used as a byte-exact reference by several tests, which cut, flip or
    // split its lines.
    m_default = readAll(shippedFile("Default.ocs"));
    QVERIFY(m_default.startsWith("***\r\n"));

    // The trunked file is made by the program's own loader and writer, so its layout is the one
    // this program writes.
    DataFixture f;
    QVERIFY(f.files.MapDataFromFile(shippedFile("Default.ocs")));
    f.radio.identCode = QStringLiteral("NR40B0120"); // model code 12: trunked
    f.radio.band = QStringLiteral("B");
    f.radio.tier = 2;
    f.radio.firmwareVersion = QStringLiteral("03100002");
    f.radio.serialNumber = QStringLiteral("10123456");
    // The comment holds a "---" line of its own, so the trunked file also exercises a comment line
    // that reads like a frame line.
    WriteCommentsToFile(f.source, QStringLiteral("Bench 3\n---\nafter repair"),
                        radioInformationText(f.radio, QDateTime(QDate(2026, 5, 4), QTime(9, 30))));
    const QString path = f.file(QStringLiteral("trunked.ocs"));
    QVERIFY(f.files.MapDataToFile(path));
    m_trunked = readAll(path);
    // "000020" starts item 0's first line announcing 0x20 = 32 bytes, which confirms the 32-byte
    // item 0 the comment above names.
    QVERIFY(m_trunked.contains("\r\n000020") && m_trunked.contains("\r\n4700"));
}

void TestFiles::damageLoadsWholeOrNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("damage");
    // Two files times two kinds of damage give four rows.
    for (const char* file : {"Default.ocs", "trunked"})
        for (const char* damage : {"truncation", "bit flip"})
            QTest::addRow("%s, every %s", file, damage) << file << damage;
}

void TestFiles::damageLoadsWholeOrNothing()
{
    // Every length of a real file, and every single-bit flip of every byte: the file
    // either loads the whole, identical calibration or is refused with one message and the
    // working data exactly as it was.
    QFETCH(QString, file);
    QFETCH(QString, damage);
    const QByteArray whole = file == QLatin1String("trunked") ? m_trunked : m_default;
    DataFixture f;
    // Thousands of loads would each wait on disk writes, so the fixture's database does not keep
    // its writes.
    f.db.setThrowAway(); // thousands of loads: no need to wait for the disk
    const QString path = f.file(QStringLiteral("damaged.ocs"));
    QVERIFY(writeAll(path, whole));
    // The undamaged file is loaded first; the state it leaves is the only result any loadable
    // variant may produce.
    QVERIFY(f.files.MapDataFromFile(path));
    const WorkingState reference = stateOf(f);
    // The working data is then replaced with the "other" state, so a refused load can be told
    // apart from one that did load.
    putOtherData(f, reference);
    const WorkingState other = stateOf(f);

    QList<QByteArray> variants;
    if (damage == QLatin1String("truncation")) {
        // Every proper prefix from the empty file up to one byte short; the whole file itself is
        // not among them.
        for (qsizetype n = 0; n < whole.size(); ++n)
            variants << whole.left(n);
    } else {
        // Each byte gets eight variants, one for each bit, so a 100-byte file would give 800.
        for (qsizetype i = 0; i < whole.size(); ++i)
            for (int bit = 0; bit < 8; ++bit) {
                QByteArray v = whole;
                v[i] = char(v[i] ^ (1 << bit));
                variants << v;
            }
    }
    int loaded = 0;
    int refused = 0;
    for (qsizetype i = 0; i < variants.size(); ++i) {
        const QString which = QStringLiteral("%1 %2").arg(damage).arg(i);
        QVERIFY(writeAll(path, variants[i]));
        f.recorder.clear();
        // A loaded variant must give exactly the reference fields and identity and raise no
        // message; the "other" state is put back so the next variant again starts from it.
        if (f.files.MapDataFromFile(path)) {
            ++loaded;
            QVERIFY2(f.db.allFields() == reference.fields, qPrintable(which));
            QCOMPARE(identityText(f.radio), identityText(reference.radio));
            QVERIFY2(f.texts().isEmpty(), qPrintable(which + f.texts().join(QLatin1Char('|'))));
            putOtherData(f, reference);
            continue;
        }
        // A refused variant must leave fields, identity and source exactly as "other" and raise
        // exactly one message of one of the two accepted kinds.
        ++refused;
        QVERIFY2(f.db.allFields() == other.fields, qPrintable(which));
        QCOMPARE(identityText(f.radio), identityText(other.radio));
        QCOMPARE(sourceText(f.source), sourceText(other.source));
        QVERIFY2(f.texts().size() == 1, qPrintable(which + f.texts().join(QLatin1Char('|'))));
        const QString said = f.texts().first();
        QVERIFY2(said.startsWith(QLatin1String("Data file is corrupt.\n")) ||
                     said == path + QStringLiteral(" is not a calibration file."),
                 qPrintable(which + said));
    }
    // Only the cuts of the last line break and the flips that change a hexadecimal letter's
    // case (or a header text) leave the calibration whole.
    QVERIFY(refused > loaded);
    // The counts are printed so that a run shows how many damaged variants still loaded whole.
    qInfo("%s of %s: %d loaded whole, %d refused", qPrintable(damage), qPrintable(file), loaded,
          refused);
}

void TestFiles::damagedFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message"); // "%1": the file
    QList<QByteArray> lines = splitFileLines(m_default);
    QCOMPARE(lines.size(), 11); // ***, comment, ###, information, ---, item 0, 5 lines
    // Each row starts from its own copy of the shipped lines, so a change made for one row never
    // reaches the next.
    auto with = [&lines](const std::function<void(QList<QByteArray>&)>& change) {
        QList<QByteArray> l = lines;
        change(l);
        return joinLines(l);
    };
    const QString corrupt = QStringLiteral("Data file is corrupt.\n");
    // The data of item 0's line, reused to build item 0 lines of other sizes or versions.
    const QString identity = RecordLine::parse(QString::fromLatin1(lines[5]))->data;

    QTest::newRow("a text of another kind")
        << QByteArray("KOV Calibration\n\nThe bench program.\n") << "%1 is not a calibration file.";
    // u"***\r\n---\r\n" has 10 UTF-16 units, so 20 bytes take the text without its terminating
    // zero.
    QTest::newRow("UTF-16 text") << QByteArray(reinterpret_cast<const char*>(u"***\r\n---\r\n"), 20)
                                 << "%1 is not a calibration file.";
    QTest::newRow("empty") << QByteArray() << "%1 is not a calibration file.";
    // Index 4 is the "---" line that ends the header.
    QTest::newRow("no header end") << with([](QList<QByteArray>& l) { l.removeAt(4); })
                                   << corrupt + "The line --- that ends its header is missing.";
    QTest::newRow("a line without its check byte")
        << with([](QList<QByteArray>& l) { l[7].chop(2); })
        << corrupt + "Line 8 does not hold the 32 bytes it announces.";
    QTest::newRow("a wrong check byte") << with([](QList<QByteArray>& l) {
        // The last character is set to a digit it is not, so the check surely changes.
        l[7][l[7].size() - 1] = l[7].endsWith('0') ? '1' : '0';
    }) << corrupt + "Line 8 fails its check byte.";
    QTest::newRow("33 bytes on a line") << with([](QList<QByteArray>& l) {
        const QString body = QStringLiteral("300021") + QString(66, QLatin1Char('A'));
        l.insert(11, (body + RecordLine::checksum(body)).toLatin1());
    }) << corrupt + "Line 12 announces 33 bytes; a line holds at most 32.";
    QTest::newRow("lines out of order")
        << with([](QList<QByteArray>& l) { l.swapItemsAt(7, 8); })
        << corrupt + "Line 8 has sequence number 02 where 01 belongs.";
    QTest::newRow("an item not starting at 00") << with([](QList<QByteArray>& l) {
        l.removeAt(6);
        l.removeAt(5);
    }) << corrupt + "Line 6 has sequence number 01 where 00 belongs.";
    // Item 0 moves to the end, after the calibration item.
    QTest::newRow("item 0 after the calibration item")
        << with([](QList<QByteArray>& l) { l.move(5, 10); })
        << corrupt + "The calibration item does not follow item 0.";
    // Only the header and item 0 remain.
    QTest::newRow("no calibration item")
        << with([](QList<QByteArray>& l) { l.erase(l.begin() + 6, l.end()); })
        << corrupt + "The calibration item is missing.";
    // Only the header remains.
    QTest::newRow("no items") << with([](QList<QByteArray>& l) { l.erase(l.begin() + 5, l.end()); })
                              << corrupt + "Item 0 is missing.";
    QTest::newRow("two calibration items")
        << with([](QList<QByteArray>& l) { l += l.mid(6); })
        << corrupt + "The calibration item appears more than once (line 12).";
    QTest::newRow("two identity items") << with([](QList<QByteArray>& l) { l.append(l[5]); })
                                        << corrupt + "Item 0 appears more than once (line 12).";
    QTest::newRow("item 0 of 30 bytes")
        << with([&identity](QList<QByteArray>& l) { l[5] = recordLine(0, identity + "0000"); })
        << corrupt + "Item 0 holds 30 bytes instead of 28 or 32.";
    QTest::newRow("a calibration item one line short")
        << with([](QList<QByteArray>& l) { l.removeLast(); })
        << corrupt + "The calibration item holds 128 bytes instead of the 134 of calibration "
                     "database version 0103.";
    QTest::newRow("a version without a calibration item")
        << with([&identity](QList<QByteArray>& l) {
               QString data = identity;
               // The version is the four bytes from byte 17, that is, hex characters 34 to 41 of
               // the line data.
               data.replace(2 * 17, 8, QStringLiteral("30303939")); // "0099"
               l[5] = recordLine(0, data);
           })
        << corrupt + "Item 0 names calibration database version 0099, which has no "
                     "calibration item.";
}

void TestFiles::damagedFilesAreRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    DataFixture f;
    // A good file is loaded first, so there is working data that the refused file must not touch.
    QVERIFY(f.files.MapDataFromFile(shippedFile("Default.ocs")));
    const WorkingState before = stateOf(f);
    // Messages from the first load are dropped, so only the refused load's message is counted.
    f.recorder.clear();
    const QString path = f.file(QStringLiteral("damaged.ocs"));
    QVERIFY(writeAll(path, text));
    QVERIFY(!f.files.MapDataFromFile(path));
    QCOMPARE(f.texts(),
             QStringList{message.contains(QLatin1String("%1")) ? message.arg(path) : message});
    QCOMPARE(f.db.allFields(), before.fields);
    QCOMPARE(identityText(f.radio), identityText(before.radio));
    QCOMPARE(sourceText(f.source), sourceText(before.source));
}

void TestFiles::harmlessVariantsLoad_data()
{
    QTest::addColumn<QByteArray>("text");
    // LF-only and CR-only copies of the shipped file; the loader must see the same lines in both.
    QByteArray lf = m_default;
    lf.replace("\r\n", "\n");
    QByteArray cr = m_default;
    cr.replace("\r\n", "\r");
    QTest::newRow("as shipped") << m_default;
    QTest::newRow("LF line ends") << lf;
    QTest::newRow("CR line ends") << cr;
    QTest::newRow("a byte order mark") << QByteArray("\xEF\xBB\xBF") + m_default;
    QTest::newRow("lower case") << m_default.toLower();
    // Drops the final CRLF, so the last line has no line end.
    QTest::newRow("without the last line end") << m_default.chopped(2);
    QTest::newRow("blank lines at the end") << m_default + "\r\n  \r\n";
    QList<QByteArray> lines = splitFileLines(m_default);
    // An item numbered 0x30 is put before item 0 and must be passed over.
    lines.insert(5, recordLine(0x30, QStringLiteral("0102030405")));
    QTest::newRow("an item of another number") << joinLines(lines);
    lines = splitFileLines(m_default);
    // Every record line from index 5 on gets an 'f' in front, which the row's name calls the newer
    // record format.
    for (qsizetype i = 5; i < lines.size(); ++i)
        lines[i].prepend('f');
    QTest::newRow("the newer record format") << joinLines(lines);
}

void TestFiles::harmlessVariantsLoad()
{
    QFETCH(QByteArray, text);
    DataFixture f;
    QVERIFY(f.files.MapDataFromFile(shippedFile("Default.ocs")));
    const WorkingState reference = stateOf(f);
    // Starting from "other" proves that each variant really replaced the data rather than leaving
    // it as it was.
    putOtherData(f, reference);
    f.recorder.clear();
    const QString path = f.file(QStringLiteral("variant.ocs"));
    QVERIFY(writeAll(path, text));
    QVERIFY2(f.files.MapDataFromFile(path), qPrintable(f.texts().join(QLatin1Char('|'))));
    QVERIFY(f.texts().isEmpty());
    QCOMPARE(f.db.allFields(), reference.fields);
    QCOMPARE(identityText(f.radio), identityText(reference.radio));
    // The status is the only source text checked, since a successful load sets it.
    QCOMPARE(f.source.currentStatus, QStringLiteral("Data file successfully read"));
}

void TestFiles::wrongSumAloneIsAsked_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes: loaded") << int(Msg::Yes);
    QTest::newRow("No: refused") << int(Msg::No);
}

void TestFiles::wrongSumAloneIsAsked()
{
    // Every line checks, but the calibration item's sum does not: asked, never silent.
    QFETCH(int, answer);
    DataFixture f;
    QVERIFY(f.files.MapDataFromFile(shippedFile("Default.ocs")));
    const WorkingState reference = stateOf(f);
    putOtherData(f, reference);
    const WorkingState other = stateOf(f);
    f.recorder.clear();
    QList<QByteArray> lines = splitFileLines(m_default);
    // Index 10 is the calibration item's fifth and last line, sequences 0 to 4 over indexes 6 to
    // 10.
    QString data = RecordLine::parse(QString::fromLatin1(lines[10]))->data;
    data[data.size() - 1] = data.endsWith(QLatin1Char('0')) ? QLatin1Char('1') : QLatin1Char('0');
    // The line is rebuilt as record 0x2C with sequence 4 and a fresh check, so every line passes
    // its own check and only the item's checksum is wrong.
    lines[10] = recordLine(0x2C, data, 4);
    const QString path = f.file(QStringLiteral("sum.ocs"));
    QVERIFY(writeAll(path, joinLines(lines)));
    // The recorder answers the question with this row's button.
    f.recorder.answerWith(answer);
    QCOMPARE(f.load(path), answer == Msg::Yes);
    QCOMPARE(f.texts(), QStringList{QStringLiteral(
                            "Data file is corrupt.\nThe calibration item's checksum does not "
                            "match its contents.\nLoad it anyway?")});
    // The question must offer Yes and No, so that the user decides.
    QCOMPARE(Msg::buttonsOf(f.recorder.messages.first().style), Msg::YesNo);
    // Yes must give the file's data, No must leave the "other" state untouched.
    const WorkingState expected = answer == Msg::Yes ? reference : other;
    QCOMPARE(f.db.allFields(), expected.fields);
    QCOMPARE(identityText(f.radio), identityText(expected.radio));
}

void TestFiles::headerTextComesBackAsTyped_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("radioInfo");
    // A line break is appended after the last line, and a lone CR counts as a line break.
    QTest::addColumn<QString>("readBack"); // the comment as the dialog shows it
    QTest::newRow("a line ---") << "first\n---\nlast"
                                << "info"
                                << "first\n---\nlast\n";
    QTest::newRow("each frame line") << "***\n###\n---"
                                     << "***\n###\n---"
                                     << "***\n###\n---\n";
    QTest::newRow("with blanks") << " --- \n\t###"
                                 << "  ***"
                                 << " --- \n\t###\n";
    QTest::newRow("already with a backslash") << "\\---\n\\\\###\n\\"
                                              << "\\***"
                                              << "\\---\n\\\\###\n\\\n";
    QTest::newRow("CR alone is a line break") << "one\r---\r\ntwo"
                                              << "a\r---"
                                              << "one\n---\ntwo\n";
    QTest::newRow("not frame lines") << "-- -\n---x\n**"
                                     << ""
                                     << "-- -\n---x\n**\n";
    QTest::newRow("only ---") << "---"
                              << "---"
                              << "---\n";
}

void TestFiles::headerTextComesBackAsTyped()
{
    // Whatever the technician types as comment or radio information, the file opens again
    // and the text comes back as typed.
    QFETCH(QString, comment);
    QFETCH(QString, radioInfo);
    QFETCH(QString, readBack);
    DataFixture f;
    QVERIFY(f.files.MapDataFromFile(shippedFile("Default.ocs")));
    const WorkingState reference = stateOf(f);
    // The typed texts go into the source, so the writer below puts them into the file's header.
    WriteCommentsToFile(f.source, comment, radioInfo);
    const QString path = f.file(QStringLiteral("comment.ocs"));
    QVERIFY(f.files.MapDataToFile(path));
    // Replacing the data after the save proves that the reload really reads the fields back from
    // the file.
    putOtherData(f, reference);
    QVERIFY2(f.files.MapDataFromFile(path), qPrintable(f.texts().join(QLatin1Char('|'))));
    QCOMPARE(f.db.allFields(), reference.fields);
    const FileComments c = ReadCommentsFromFile(path);
    QVERIFY(c.hasCommentBlock);
    QCOMPARE(c.comment, readBack);
    // CRLF is turned into LF before a lone CR is, otherwise "a\r\n" would become "a\n\n".
    QString info = radioInfo;
    info.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QCOMPARE(c.radioInfo, info + QLatin1Char('\n'));
    // The file's frame lines are its own: exactly one of each.
    const QList<QByteArray> lines = splitFileLines(readAll(path));
    // A typed "***", "###" or "---" must be stored in a form that does not trim to a frame line,
    // or the file's own frame lines would not be unique.
    for (const char* frame : {"***", "###", "---"})
        QCOMPARE(std::count_if(lines.cbegin(), lines.cend(),
                               [frame](const QByteArray& l) { return l.trimmed() == frame; }),
                 1);
}

void TestFiles::fileWithAnUnescapedCommentStillLoads()
{
    // Files written before comment lines were escaped may hold a comment line "---".
    QList<QByteArray> lines = splitFileLines(m_default);
    // The comment line becomes a bare "---" and a second comment line follows, so the file has two
    // "---" lines and the loader must still find the one that ends the header.
    lines[1] = "---";
    lines.insert(2, "after the line");
    DataFixture f;
    const QString path = f.file(QStringLiteral("old.ocs"));
    QVERIFY(writeAll(path, joinLines(lines)));
    QVERIFY2(f.files.MapDataFromFile(path), qPrintable(f.texts().join(QLatin1Char('|'))));
    // Version 0103 comes from item 0, so the calibration after the header was read.
    QCOMPARE(f.radio.calDBVersion, QStringLiteral("0103"));
    const FileComments c = ReadCommentsFromFile(path);
    // Both comment lines come back, the bare "---" included.
    QCOMPARE(c.comment, QStringLiteral("---\nafter the line\n"));
}

void TestFiles::desktopProgramNamesAnInterruptedRun()
{
    // A program run cut short (here: its note left as a killed program leaves it) is named
    // when the desktop program next starts, once.
    QTemporaryDir user;
    SimLink sim;
    AppContext ctx(AppPaths(qEnvironmentVariable("KOVCAL_DATA_DIR"), user.path()));
    ctx.messages.setSink(&sim.recorder);
    const QString backup = QDir(ctx.backupDir()).filePath(QStringLiteral("10123456-x.ocs"));
    const QDateTime started(QDate(2026, 5, 4), QTime(9, 30));
    {
        // The block ends without the run being finished, so its note stays in the folder as a
        // killed program would leave it.
        UnfinishedProgramRun run(UnfinishedProgramRun::folderFor(ctx.backupDir()));
        QVERIFY(run.begin(
            {QStringLiteral("10123456"), backup, sim.host.devicePath(), started, QString()}));
    }
    SerialLink link(ctx.notices, ctx.link, ctx.portRadio);
    link.setPort(PortChoice::fromDevice(sim.host.devicePath()));
    link.setTimings(fastTimings());
    const QString named =
        QStringLiteral("Programming the radio 10123456 (started %1) did not finish: the radio "
                       "may hold part of a calibration. Its calibration from before is saved in "
                       "%2. To put it back, open that file, then Radio > Program.")
            .arg(QLocale().toString(started, QLocale::ShortFormat), backup);
    // Both windows share one context and one recorder, so the count after the second start proves
    // the note is named only once.
    for (int start = 0; start < 2; ++start) {
        MainWindow window(ctx, link);
        QCoro::waitFor(window.startUp());
        QCOMPARE(sim.texts().count(named), 1); // the second start says nothing more
        QCOMPARE(sim.recorder.messages.last().style, Msg::OKOnly | Msg::Exclamation);
    }
}

void TestFiles::atomicWriteOnAFullDisk()
{
    QFETCH(int, kind);
    // The 1024-byte limit applies only to the file-size kind.
    FullDisk disk(FullDisk::Kind(kind), 1024);
    if (const QString why = disk.prepare(); !why.isEmpty())
        QSKIP(qPrintable(why));
    const QString path = disk.file(QStringLiteral("cal.ocs"));
    const QByteArray old("***\r\nthe old calibration\r\n");
    // The old file is written while there is still room, so the disk is full only for the
    // replacement.
    QVERIFY(writeAll(path, old));
    QVERIFY(disk.fill());

    // Small enough to sit in a write buffer, larger than the file size limit.
    const QByteArray replacement(2000, 'n');
    QString error;
    // 2000 bytes pass the 1024-byte limit; on the tmpfs there is no page left at all.
    const bool written = writeFileAtomically(path, replacement, &error);
    // Room is given back right away, so the checks below and the retry run without the full disk.
    disk.release();
    QVERIFY(!written);
    QCOMPARE(error, disk.reason());
    QCOMPARE(readAll(path), old);
    // Any temporary file made during the failed write would show up here next to cal.ocs.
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
    // Only with the size limit does the output need to be large; the tmpfs has no page left for
    // even a small file.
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
    // The tool's data and settings go to the work folder, which is not on the full disk.
    env.insert(QStringLiteral("XDG_DATA_HOME"), work.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("config")));
    p.setProcessEnvironment(env);
    // Applies the limit to the child only, after the fork; for the tmpfs kind no modifier is set.
    p.setChildProcessModifier(disk.childModifier());
    p.start(qEnvironmentVariable("KOVCAL_BIN_DIR") + QStringLiteral("/kovcal"),
            {QStringLiteral("edit"), in, QStringLiteral("TCXOFine=77"), QStringLiteral("-o"), out});
    QVERIFY(p.waitForFinished(30000));
    disk.release();
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    // A normal exit shows the tool was not ended by SIGXFSZ, since the child ignores it.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QVERIFY2(p.exitCode() != 0, qPrintable(err));
    // The tool must name the output file and the same system reason as the disk.
    QVERIFY2(err.contains(out + QStringLiteral(": ") + disk.reason()), qPrintable(err));
    QCOMPARE(readAll(out), old);
    // Only the old output file may remain: no temporary file from the tool.
    QCOMPARE(disk.files(), QStringList{QStringLiteral("out.ocs")});
}

void TestFiles::firstSaveOnANewAccount()
{
    NewAccount a;
    // Precondition: the new account has no Documents folder yet.
    QVERIFY(!QFileInfo::exists(a.documents()));
    const QString folder = QDir(a.documents()).filePath(QStringLiteral("KOV Calibration"));
    {
        ReadSaveDialog save(a.ctx, ReadSaveDialog::Save);
        QSignalSpy status(&save, &ReadSaveDialog::statusText);
        // Making the save dialog already creates "KOV Calibration" under Documents.
        QCOMPARE(save.folder(), folder);
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(save.fileNameBox()->text(), QStringLiteral("Unknown.ocs"));
        // The default name is accepted as is; true means the save went through with no message.
        QVERIFY(save.cmdOK_Click());
        QCOMPARE(a.recorder.texts(), QStringList{});
        // The dialog first reports that it is saving and then the saved file's name.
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
    // The disk is set up only for the full-disk row; release() and the destructor change nothing
    // on a disk that was never prepared or filled.
    FullDisk disk(FullDisk::SmallTmpfs, 0);
    QString folder = a.documents();
    QString message;
    if (problem == QLatin1String("folder gone")) {
        // A folder under the temporary home that is never created, so opening cal.ocs there fails
        // with ENOENT.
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
        // The message gives the number of empty fields and the first five names, then "...".
        message = QStringLiteral("The calibration is incomplete. Fields without a value (123): "
                                 "M1_CalibFreq0, M2_CalibFreq0, M3_CalibFreq0, M1_CalibFreq1, "
                                 "M2_CalibFreq1, ...");
    }

    ReadSaveDialog save(a.ctx, ReadSaveDialog::Save);
    QSignalSpy status(&save, &ReadSaveDialog::statusText);
    save.setFolder(folder);
    save.fileNameBox()->setText(QStringLiteral("cal.ocs"));
    // False means the save did not happen; each of the three problems must fail.
    QVERIFY(!save.cmdOK_Click());
    disk.release();
    QCOMPARE(a.recorder.texts(), QStringList{message});
    // The status text is cleared after the failure instead of keeping "Saving Data...".
    QCOMPARE(texts(status), (QStringList{"Saving Data...", ""}));
    QVERIFY(save.result() != QDialog::Accepted);
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("cal.ocs"))));
    // A failed save must not record cal.ocs as the current file.
    QVERIFY(a.ctx.source.currentFile.isEmpty());
}

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
