// Start-up services: settings with the machine-wide fallback, window minimums, the
// string table and names, paths, the error report and the single-instance lock; files read
// within bounds, written whole, and what a killed run left removed at the next start.

#include "app/AppServices.h"
#include "app/LeftoverFiles.h"
#include "app/SafeFile.h"
#include "app/SingleInstance.h"
#include "radio/AppContext.h"
#include "testsupport.h"

#include <QSettings>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// Tests the program's start-up services by giving them prepared settings and files and checking
// what they return and what is left on disk. Before every test, init() points the user and
// machine-wide settings scopes at two temporary folders and empties them. machine() and user()
// open the same organisation and application pair in each scope, so a test can plant values where
// AppSettings reads them. Most checks come in pairs: a _data table of rows and a test body that
// fetches each row with QFETCH and compares with QTEST. The file tests build their case in a fresh
// QTemporaryDir (a file of some size, a pipe, a folder, a link, a killed run's record) and then
// call readBoundedFile, writeFileAtomically or LeftoverFiles on it.
class TestAppServices : public QObject {
    Q_OBJECT
private slots:
    void init();
    void defaultsWithoutAnySettings();
    void machineWideFallback_data();
    void machineWideFallback();
    void windowMinimums_data();
    void windowMinimums();
    void configuredPort();
    void makePath_data();
    void makePath();
    void modelAndTierNames();
    void versionText();
    void helpFileByLanguage_data();
    void helpFileByLanguage();
    void errorReportFormat();
    void developmentFlag_data();
    void developmentFlag();
    void singleInstance();
    void databaseCopiedOnFirstStart();
    void keySettingFile_data();
    void keySettingFile();
    void boundedRead_data();
    void boundedRead();
    void atomicWriteReplacesOnlyARegularFile_data();
    void atomicWriteReplacesOnlyARegularFile();
    void leftoversOfKilledRuns_data();
    void leftoversOfKilledRuns();
    void liveRunsFilesAreKept();

private:
    // Opens the machine-wide scope and user() opens the per-user scope, both under the same
    // organisation and application names; values planted here reach AppSettings only if it opens
    // that same pair, and the fallback and key-file tests depend on that.
    QSettings machine() const;
    QSettings user() const;
    // Both folders live as long as the test object, so settings written in one test stay on disk
    // until init() clears them before the next one.
    QTemporaryDir m_userDir;
    QTemporaryDir m_machineDir;
};

// Qt Test calls this before every test function; clearing both scopes means no test sees values
// planted by an earlier one, and keySettingFile calls it again to undo its own paths.
void TestAppServices::init()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userDir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_machineDir.path());
    user().clear();
    machine().clear();
}

QSettings TestAppServices::machine() const
{
    return QSettings(QSettings::NativeFormat, QSettings::SystemScope,
                     QStringLiteral("Mervan Electronics Ltd"), QStringLiteral("KOV"));
}

QSettings TestAppServices::user() const
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QStringLiteral("Mervan Electronics Ltd"), QStringLiteral("KOV"));
}

// With both scopes empty, AppSettings falls back to built-in values: port 1, language 1 and a main
// window of 12000 by 9000 twips at the origin.
void TestAppServices::defaultsWithoutAnySettings()
{
    AppSettings s;
    QCOMPARE(s.commPortNumber(), 1);
    QCOMPARE(s.uiLanguage(), 1);
    QCOMPARE(s.mainWindowTwips(), QRect(0, 0, 12000, 9000));
    QCOMPARE(s.databaseKey(), QStringLiteral("mavlix"));
}

// Each row plants a value in the machine scope, the user scope, both or neither; the user's value
// beats the machine's, and the machine's beats the default 1.
void TestAppServices::machineWideFallback_data()
{
    QTest::addColumn<QVariant>("machineValue");
    QTest::addColumn<QVariant>("userValue");
    QTest::addColumn<int>("expected");
    QTest::newRow("neither") << QVariant() << QVariant() << 1;
    QTest::newRow("machine only") << QVariant(4) << QVariant() << 4;
    QTest::newRow("user wins") << QVariant(4) << QVariant(2) << 2;
    QTest::newRow("user only") << QVariant() << QVariant(3) << 3;
}

void TestAppServices::machineWideFallback()
{
    QFETCH(QVariant, machineValue);
    QFETCH(QVariant, userValue);
    // The same value goes under a top-level key and under the Calibration group, so one row checks
    // both the shared reader (commPortNumber) and the application reader.
    for (const char* name : {"CommPortNumber", "Calibration/MainLeft"}) {
        if (machineValue.isValid())
            machine().setValue(QLatin1String(name), machineValue);
        if (userValue.isValid())
            user().setValue(QLatin1String(name), userValue);
    }
    AppSettings s;
    QTEST(s.commPortNumber(), "expected");
    // AppGetUserSetting with "MainLeft" finds the value stored as "Calibration/MainLeft", so
    // application settings are read inside the Calibration group.
    QTEST(s.AppGetUserSetting(QStringLiteral("MainLeft"), 1).toInt(), "expected");
    // Shared and application settings do not see each other.
    QCOMPARE(s.AppGetSharedUserSetting(QStringLiteral("MainLeft"), 1).toInt(), 1);
}

// Widths below 6000 twips are raised to 6000 and heights below 5000 to 5000, while the position is
// kept: 3000 by 9000 reads back as 6000 by 9000, and 15000 by 11000 is left as it is.
void TestAppServices::windowMinimums_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("narrow") << 3000 << 9000 << QRect(10, 20, 6000, 9000);
    QTest::newRow("low") << 12000 << 100 << QRect(10, 20, 12000, 5000);
    QTest::newRow("large") << 15000 << 11000 << QRect(10, 20, 15000, 11000);
}

void TestAppServices::windowMinimums()
{
    QFETCH(int, width);
    QFETCH(int, height);
    AppSettings s;
    s.saveMainWindowTwips(QRect(10, 20, width, height));
    QTEST(s.mainWindowTwips(), "expected");
    // The stored width is the raw value saved, 3000 in the narrow row, so the minimum is applied
    // when reading, not when saving.
    QCOMPARE(user().value(QStringLiteral("Calibration/MainWidth")).toInt(), width);
}

// Empty paths are enough here, since only settings are used; port number N maps to /dev/ttyS(N-1),
// so the default 1 gives ttyS0 and 3 gives ttyS2.
void TestAppServices::configuredPort()
{
    AppContext ctx{AppPaths(QString(), QString())};
    QCOMPARE(ctx.configuredPort().device, QStringLiteral("/dev/ttyS0"));
    QCOMPARE(ctx.configuredPort().displayName, QStringLiteral("1"));
    ctx.settings.AppSaveSharedUserSetting(QStringLiteral("CommPortNumber"), 3);
    QCOMPARE(ctx.configuredPort().device, QStringLiteral("/dev/ttyS2"));
    // A device setting overrides the number, and it also becomes the name shown instead of the
    // number.
    ctx.settings.AppSaveSharedUserSetting(QStringLiteral("CommPortDevice"),
                                          QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(ctx.configuredPort().device, QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(ctx.configuredPort().displayName, QStringLiteral("/dev/ttyUSB0"));
}

// AppMakePath puts exactly one separator between parts, whether or not a part already ends in one.
void TestAppServices::makePath_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("path");
    QTest::newRow("trailing separator")
        << QStringList{"/opt/app/", "Default.ocs"} << "/opt/app/Default.ocs";
    QTest::newRow("no separator") << QStringList{"/opt/app", "Default.ocs"}
                                  << "/opt/app/Default.ocs";
    QTest::newRow("three parts") << QStringList{"/a", "b/", "c"} << "/a/b/c";
}

void TestAppServices::makePath()
{
    QFETCH(QStringList, parts);
    QTEST(AppMakePath(parts), "path");
}

// Models 1 to 13 have 13 different names and none of them is "Undefined"; 0 and 14 lie outside
// that range and give "Undefined".
void TestAppServices::modelAndTierNames()
{
    QSet<QString> names;
    for (int m = 1; m <= 13; ++m)
        names.insert(AppGetRadioModel(m));
    QCOMPARE(names.size(), 13);
    QVERIFY(!names.contains(QStringLiteral("Undefined")));
    QCOMPARE(AppGetRadioModel(14), QStringLiteral("Undefined"));
    QCOMPARE(AppGetRadioModel(0), QStringLiteral("Undefined"));
    // Tiers 1 and 3 share one name and 2 has another; a tier or key index with no entry gives an
    // empty string rather than a placeholder.
    QCOMPARE(AppGetRadioTier(1), QStringLiteral("Conventional"));
    QCOMPARE(AppGetRadioTier(3), QStringLiteral("Conventional"));
    QCOMPARE(AppGetRadioTier(2), QStringLiteral("Trunked"));
    QCOMPARE(AppGetRadioTier(4), QString());
    QCOMPARE(AppGetRegKey(0), QStringLiteral("Calibration"));
    QCOMPARE(AppGetRegKey(7), QString());
}

// The short form is "v", a number, a dot and two digits; the long form adds a dot and four more
// digits.
void TestAppServices::versionText()
{
    QVERIFY(QRegularExpression(QStringLiteral("^v\\d+\\.\\d\\d$"))
                .match(AppGetVersion(false))
                .hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("^v\\d+\\.\\d\\d\\.\\d{4}$"))
                .match(AppGetVersion(true))
                .hasMatch());
}

// The help file is chosen by the full language name, and a language with no file of its own, such
// as German, gets the English one.
void TestAppServices::helpFileByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << "English"
                             << "QRCAL_EN.html";
    QTest::newRow("French") << "French"
                            << "QRCAL_FR.html";
    QTest::newRow("Spanish") << "Spanish"
                             << "QRCAL_SP.html";
    QTest::newRow("Chinese") << "Chinese, Simplified"
                             << "QRCAL_SC.html";
    QTest::newRow("other") << "German"
                           << "QRCAL_EN.html";
}

void TestAppServices::helpFileByLanguage()
{
    QFETCH(QString, language);
    QTEST(AppGetHelpFileName(language), "file");
}

// The report joins the error number, its description and the source in brackets, and is shown with
// an OK button only and the critical style.
void TestAppServices::errorReportFormat()
{
    RecordingMessageSink recorder;
    Messages m(&recorder);
    m.AppReportError({5, QStringLiteral("Invalid procedure call")},
                     QStringLiteral("Application::AppMakePath"));
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral(
                                   "Error: 5 Invalid procedure call [Application::AppMakePath]")});
    QCOMPARE(recorder.messages.first().style, Msg::OKOnly | Msg::Critical);
}

// The flag is recognised whatever its case and with blanks around it, but only as the whole word:
// "DEVELOP" does not count.
void TestAppServices::developmentFlag_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("development");
    QTest::newRow("none") << QStringList{} << false;
    QTest::newRow("DEVELOPMENT") << QStringList{"DEVELOPMENT"} << true;
    QTest::newRow("lower case, blanks") << QStringList{" development "} << true;
    QTest::newRow("other") << QStringList{"DEVELOP"} << false;
}

void TestAppServices::developmentFlag()
{
    QFETCH(QStringList, args);
    QTEST(isDevelopmentCommandLine(args), "development");
}

// The inner block ends the lifetime of both holders, which releases the lock, so a third holder
// can take it afterwards.
void TestAppServices::singleInstance()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kovcala.lock"));
    {
        SingleInstance first(path);
        QVERIFY(first.acquire());
        SingleInstance second(path);
        QVERIFY(!second.acquire());
    }
    SingleInstance afterwards(path);
    QVERIFY(afterwards.acquire());
    // A lock that cannot be made at all is no sign of another copy: the program runs.
    SingleInstance nowhere(dir.filePath(QStringLiteral("missing/kovcala.lock")));
    QVERIFY(nowhere.acquire());
}

// The shipped folder starts empty, so the first call must fail before any copy exists.
void TestAppServices::databaseCopiedOnFirstStart()
{
    QTemporaryDir shipped;
    QTemporaryDir userData;
    AppPaths paths(shipped.path(), userData.path() + QStringLiteral("/sub"));
    QVERIFY(!paths.prepareDatabase()); // nothing shipped: the program must stop
    QFile db(shipped.filePath(QStringLiteral("KOVCALA.kdb")));
    QVERIFY(db.open(QIODevice::WriteOnly));
    db.write("shipped");
    db.close();
    // The shipped file is made read-only for its owner, yet the working copy must open read-write,
    // so the copy does not keep the source's permissions.
    db.setPermissions(QFileDevice::ReadOwner);
    QVERIFY(paths.prepareDatabase());
    QFile working(paths.AppGetSchema());
    QVERIFY(working.open(QIODevice::ReadWrite));
    QCOMPARE(working.readAll(), QByteArray("shipped"));
    working.write("-changed");
    working.close();
    // The second call finds the changed working copy and leaves it alone instead of copying the
    // shipped file again.
    QVERIFY(paths.prepareDatabase()); // an existing working copy is kept
    QVERIFY(working.open(QIODevice::ReadOnly));
    QCOMPARE(working.readAll(), QByteArray("shipped-changed"));
}

void TestAppServices::keySettingFile_data()
{
    // The expected file is relative to the one temporary folder that holds both scopes, so the
    // path can be written out in full.
    QTest::addColumn<QString>("where"); // "user", "machine", "both" or "none"
    QTest::addColumn<QString>("file");  // relative to the settings folder
    QTest::newRow("nowhere: the default") << "none" << QString();
    QTest::newRow("the user's") << "user"
                                << "user/Mervan Electronics Ltd/KOV.conf";
    QTest::newRow("machine-wide") << "machine"
                                  << "machine/Mervan Electronics Ltd/KOV.conf";
    QTest::newRow("the user's wins") << "both"
                                     << "user/Mervan Electronics Ltd/KOV.conf";
}

// A setting that stops the program is named with the file to correct.
void TestAppServices::keySettingFile()
{
    QFETCH(QString, where);
    QFETCH(QString, file);
    // Both scopes are moved under one folder, in subfolders "user" and "machine", so the expected
    // file names can be written relative to it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userDir.filePath("user"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       m_userDir.filePath("machine"));
    // Calls init() when the test returns, even early from a failed QCOMPARE, pointing both scopes
    // back at the per-test folders and emptying them.
    const auto restore = qScopeGuard([this] { init(); });
    user().clear();
    machine().clear();
    const QString key = QStringLiteral("Calibration/DatabaseKey");
    if (where == QLatin1String("user") || where == QLatin1String("both"))
        user().setValue(key, QStringLiteral("one"));
    if (where == QLatin1String("machine") || where == QLatin1String("both"))
        machine().setValue(key, QStringLiteral("two"));
    AppSettings s;
    // The file named is the one where the key is found: the user's when both scopes hold it, and
    // an empty string when neither does.
    QCOMPARE(s.userSettingFile(QStringLiteral("DatabaseKey")),
             file.isEmpty() ? QString() : m_userDir.filePath(file));
    // The key counts as the default only when no scope sets it at all.
    QCOMPARE(s.databaseKeyIsDefault(), where == QLatin1String("none"));
}

void TestAppServices::boundedRead_data()
{
    // "file:N" means a regular file of N bytes of 'c', an absolute path is used as it stands, and
    // any other name is made inside the temporary folder.
    QTest::addColumn<QString>("input"); // what is at the path
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<QString>("error"); // "%1" stands for the path; empty: read whole
    QTest::addColumn<int>("size");      // of what is read
    QTest::newRow("calibration file") << "file:3000" << MaxInputFileBytes << QString() << 3000;
    QTest::newRow("empty file") << "file:0" << MaxInputFileBytes << QString() << 0;
    // At a limit of 64 bytes, a 64-byte file is read whole and a 65-byte file is refused with
    // nothing returned.
    QTest::newRow("exactly the limit") << "file:64" << qint64(64) << QString() << 64;
    QTest::newRow("one byte over")
        << "file:65" << qint64(64) << "%1 is too large to be read: it holds more than 64 bytes."
        << 0;
    // Files of /proc say they are empty: the read itself stops past the limit.
    QTest::newRow("size not known before reading")
        << "/proc/self/maps" << qint64(64)
        << "%1 is too large to be read: it holds more than 64 bytes." << 0;
    // A device that never ends is refused as not a regular file, so it is never read until the
    // limit.
    QTest::newRow("endless device")
        << "/dev/zero" << MaxInputFileBytes << "%1 is not a regular file." << 0;
    // Opening a pipe with no writer for reading would block; this row expects it to be refused as
    // not a regular file.
    QTest::newRow("pipe nobody writes to")
        << "fifo" << MaxInputFileBytes << "%1 is not a regular file." << 0;
    QTest::newRow("folder") << "folder" << MaxInputFileBytes << "%1 is a folder, not a file." << 0;
    // The reason comes from the system's own text for a missing file, so the expected message
    // follows whatever wording the C library gives.
    QTest::newRow("missing") << "missing" << MaxInputFileBytes
                             << "%1 cannot be read: " +
                                    QString::fromLocal8Bit(std::strerror(ENOENT))
                             << 0;
}

void TestAppServices::boundedRead()
{
    QFETCH(QString, input);
    QFETCH(qint64, maxBytes);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // Absolute inputs are used as given and the rest are made relative to the temporary folder;
    // "file:" rows then replace the path with in.ocs.
    QString path = input.startsWith(QLatin1Char('/')) ? input : dir.filePath(input);
    if (input.startsWith(QLatin1String("file:"))) {
        path = dir.filePath(QStringLiteral("in.ocs"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // mid(5) drops the "file:" prefix, so "file:3000" writes 3000 bytes.
        f.write(QByteArray(input.mid(5).toInt(), 'c'));
    } else if (input == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (input == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    }
    QString why;
    const auto bytes = readBoundedFile(path, &why, maxBytes);
    if (error.isEmpty()) {
        QVERIFY2(bytes.has_value(), qPrintable(why));
        QTEST(int(bytes->size()), "size");
        // The content is checked byte for byte, not just its length.
        QCOMPARE(*bytes, QByteArray(bytes->size(), 'c'));
    } else {
        QVERIFY(!bytes);
        // The path is filled into "%1", so the message must name the exact path that was asked
        // for.
        QCOMPARE(why, error.arg(path));
    }
}

namespace {
// Gives the permission bits of path, following links because it uses stat, or -1 when stat fails.
int mode(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}
} // namespace

void TestAppServices::atomicWriteReplacesOnlyARegularFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("error"); // empty: written
    // Rows with an empty error expect the write to succeed; the others expect the system's reason,
    // word for word.
    QTest::newRow("new file") << "new" << QString();
    QTest::newRow("file of the owner alone") << "private" << QString();
    QTest::newRow("link to a file") << "link" << QString();
    QTest::newRow("pipe") << "fifo"
                          << "Not a regular file";
    QTest::newRow("folder") << "folder" << QString::fromLocal8Bit(std::strerror(EISDIR));
    QTest::newRow("folder that does not exist")
        << "gone/cal.ocs" << QString::fromLocal8Bit(std::strerror(ENOENT));
}

// The file written takes the place of the old one and keeps what set it apart: who may read
// it, the link that named it.  What is not a file is never replaced by one.
void TestAppServices::atomicWriteReplacesOnlyARegularFile()
{
    QFETCH(QString, target);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("cal.ocs"));
    QString path = dir.filePath(target);
    // "private" and "link" both start from a real file holding "old" with mode 0600; the link case
    // then writes through a symbolic link that names it.
    if (target == QLatin1String("private") || target == QLatin1String("link")) {
        QFile f(real);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("old") == 3);
        f.close();
        QCOMPARE(::chmod(QFile::encodeName(real).constData(), 0600), 0);
        path = target == QLatin1String("link") ? dir.filePath(QStringLiteral("link.ocs")) : real;
        if (target == QLatin1String("link"))
            QVERIFY(QFile::link(real, path));
    } else if (target == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (target == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    }
    QString why;
    const bool written = writeFileAtomically(path, "new", &why);
    QCOMPARE(why, error);
    QCOMPARE(written, error.isEmpty());
    QFileInfo info(path);
    // For a pipe or folder, lstat checks the object is still the same kind, so it was not replaced
    // by a regular file.
    if (target == QLatin1String("fifo") || target == QLatin1String("folder")) {
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY(target == QLatin1String("fifo") ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode));
    } else if (written) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("new"));
        // A link stays a link after the write: the file it names gets the new content, and the
        // link itself is not replaced.
        QCOMPARE(info.isSymLink(), target == QLatin1String("link"));
        // A replaced file must keep its 0600 mode; a new file has no earlier mode to keep.
        if (target != QLatin1String("new"))
            QCOMPARE(mode(real), 0600);
    }
    // No temporary file stays behind, whatever happened.
    for (const QString& name :
         QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        QVERIFY2(!isSaveTemporaryName(name), qPrintable(name));
}

namespace {
// What a killed run leaves of its record: the file, locked no more, with one
// percent-encoded path a line, each written before the file it names was made.  A kill in
// the middle of a line leaves it without its end.
void leaveRecordOfKilledRun(const QString& folder, const QStringList& paths,
                            const QString& cutShort = QString())
{
    // The folder is made first, since a killed run's runs folder is expected to exist already.
    QVERIFY(QDir().mkpath(folder));
    QFile record(QDir(folder).filePath(QStringLiteral("Xq3Lw9Zr0pAs.run")));
    QVERIFY(record.open(QIODevice::WriteOnly));
    for (const QString& p : paths)
        record.write(QFile::encodeName(p).toPercentEncoding("/") + '\n');
    if (!cutShort.isEmpty())
        record.write(QFile::encodeName(cutShort).toPercentEncoding("/"));
}

// Uses lstat, so a link counts as present even when the file it names is gone.
bool present(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}
} // namespace

void TestAppServices::leftoversOfKilledRuns_data()
{
    // Only what a killed run itself makes is removed; anything else it names, or a line without
    // its end, is kept.
    QTest::addColumn<QString>("left"); // what the killed run's record names
    QTest::addColumn<bool>("removed");
    QTest::newRow("kovcal's private folder") << "private folder" << true;
    QTest::newRow("temporary of a save") << "save temporary" << true;
    QTest::newRow("line the kill cut short") << "cut short" << false;
    QTest::newRow("file of the technician") << "calibration file" << false;
    QTest::newRow("folder of the technician") << "folder" << false;
    QTest::newRow("link with a temporary's name") << "link" << false;
    QTest::newRow("another user's temporary") << "another user" << false;
}

// The next start removes what a killed run made, and nothing else, however its record reads.
void TestAppServices::leftoversOfKilledRuns()
{
    QFETCH(QString, left);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    const QString runs = dir.filePath(QStringLiteral("data/runs"));
    const QString calibration = dir.filePath(QStringLiteral("cal.ocs"));
    QFile cal(calibration);
    // This file stands for the technician's own work and must outlast every sweep.
    QVERIFY(cal.open(QIODevice::WriteOnly) && cal.write("***\r\n") == 5);
    cal.close();
    // By default the name has the shape of a save's temporary: a dot-prefixed copy of the target's
    // name ending in .kovtmp.
    QString path = dir.filePath(QStringLiteral(".cal.ocs.Ab3dEf9h.kovtmp"));
    if (left == QLatin1String("private folder")) {
        // The private folder is given a file inside, so the sweep must remove a folder that is not
        // empty.
        path = dir.filePath(QStringLiteral("kovcal-Ab3dEf9hJk"));
        QVERIFY(QDir().mkpath(path));
        QFile db(path + QStringLiteral("/KOVCALA.kdb"));
        QVERIFY(db.open(QIODevice::WriteOnly) && db.write("copy") == 4);
    } else if (left == QLatin1String("calibration file")) {
        path = calibration;
    } else if (left == QLatin1String("folder")) {
        path = dir.filePath(QStringLiteral("data"));
    } else if (left == QLatin1String("link")) {
        // The link carries a temporary's name but points at the calibration file; neither the link
        // nor its target may go.
        QVERIFY(QFile::link(calibration, path));
    } else {
        QFile temporary(path);
        QVERIFY(temporary.open(QIODevice::WriteOnly) && temporary.write("half") == 4);
        temporary.close();
        if (left == QLatin1String("another user")) {
            // Changing a file's owner needs root, so this row is skipped for other users.
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
    }
    // The cut-short record names the path only on a line with no end, so the sweep must not act on
    // it.
    if (left == QLatin1String("cut short"))
        leaveRecordOfKilledRun(runs, {}, path);
    else
        leaveRecordOfKilledRun(runs, {path});

    LeftoverFiles next(runs);
    // sweep() returns how many items it removed: 1 for what the killed run made, 0 otherwise.
    QCOMPARE(next.sweep(), removed ? 1 : 0);
    QCOMPARE(present(path), !removed);
    QVERIFY(present(calibration));
    // The record goes either way: the run that wrote it is gone.
    QCOMPARE(QDir(runs).entryList(QDir::Files), QStringList{});
    // A second sweep finds nothing, since the record it read has been removed.
    QCOMPARE(next.sweep(), 0);
}

// A run that is alive keeps its files, however many starts sweep meanwhile; ending
// normally, it leaves no record.
void TestAppServices::liveRunsFilesAreKept()
{
    QTemporaryDir dir;
    const QString runs = dir.filePath(QStringLiteral("runs"));
    QString folder;
    const QString saving = dir.filePath(QStringLiteral(".cal.ocs.Ab3dEf9h.kovtmp"));
    {
        LeftoverFiles live(runs);
        // Makes live the current run; the check after the block shows that destroying it clears
        // this again.
        LeftoverFiles::setCurrent(&live);
        // The private folder must be named as such and readable by its owner alone, mode 0700.
        folder = live.makePrivateFolder(dir.path());
        QVERIFY(LeftoverFiles::isPrivateFolderName(QFileInfo(folder).fileName()));
        QCOMPARE(mode(folder), 0700);
        QVERIFY(writeFileAtomically(dir.filePath(QStringLiteral("cal.ocs")), "***\r\n"));
        // The temporary is noted before it is made, in the order the record format needs, so a
        // kill at any moment leaves it listed.
        QVERIFY(live.note(saving));
        QFile temporary(saving);
        QVERIFY(temporary.open(QIODevice::WriteOnly));
        QVERIFY(QFileInfo::exists(live.recordFile()));

        // A second start sweeping the same folder must leave a live run's folder, temporary and
        // record in place.
        LeftoverFiles another(runs);
        QCOMPARE(another.sweep(), 0);
        QVERIFY(present(folder) && present(saving));
        QVERIFY(QFileInfo::exists(live.recordFile()));
    }
    QCOMPARE(LeftoverFiles::current(), nullptr);
    // Ending normally removes the run's record, so nothing is left for the next start to sweep.
    QCOMPARE(QDir(runs).entryList(QDir::Files), QStringList{});
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestAppServices)
#include "tst_appservices.moc"
