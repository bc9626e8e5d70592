// What makes the programs a desktop application besides the programs themselves: the man
// pages, held against the programs' own --help so that neither drifts from the other, and
// the type of calibration files that the desktop opens with kovcala.

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestPackaging : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void manPageRendersWithoutWarnings_data();
    void manPageRendersWithoutWarnings();
    void manPageNamesWhatHelpLists_data();
    void manPageNamesWhatHelpLists();
    void calibrationFileType_data();
    void calibrationFileType();
    void desktopEntryOpensCalibrationFiles();

private:
    QTemporaryDir m_dir;
};

namespace {
const QString CalibrationType = QStringLiteral("application/x-kov-calibration");

QString manPage(const QString& program)
{
    return QStringLiteral(KOV_MAN_DIR "/%1.1").arg(program);
}

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString& program, const QStringList& args, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(60000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// man as lintian runs it: groff's warnings on, the page read as UTF-8.
QProcessEnvironment manEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("MANROFFSEQ"), QString());
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    return env;
}

// Every name the program's --help gives the user: options, commands, positional arguments,
// and the entries of its tables (faults, bench lines, characteristics).
QSet<QString> namesInHelp(const QString& help)
{
    static const QList<QRegularExpression> patterns = {
        // --long-option
        QRegularExpression(QStringLiteral(R"((?<![\w-])(--[a-z][a-z0-9-]*))")),
        // -o (a short option, alone or before a comma or a bracket)
        QRegularExpression(QStringLiteral(R"((?<![\w-])(-[a-zA-Z])(?=[ ,\]]|$))"),
                           QRegularExpression::MultilineOption),
        // "  command ..." and "  ARGUMENT  ...", indented by two
        QRegularExpression(QStringLiteral(R"(^  ([a-z][a-z-]*|[A-Z][A-Z_]+) )"),
                           QRegularExpression::MultilineOption),
        // a table entry at the start of a line: "name  text", "name:N", "name=VALUE"
        QRegularExpression(QStringLiteral(R"(^([a-z][a-z0-9_-]*)(?=[:=]| {2}))"),
                           QRegularExpression::MultilineOption),
        // name=VALUE anywhere
        QRegularExpression(QStringLiteral(R"((?<![\w-])([a-z][a-z0-9_]*)=)")),
    };
    QSet<QString> names;
    for (const QRegularExpression& pattern : patterns)
        for (const QRegularExpressionMatch& m : pattern.globalMatch(help))
            names.insert(m.captured(1));
    return names;
}

bool containsWord(const QString& text, const QString& word)
{
    return text.contains(QRegularExpression(
        QStringLiteral(R"((?<![\w-])%1(?![\w-]))").arg(QRegularExpression::escape(word))));
}

// The text of one section of a rendered page, up to the next heading.
QString section(const QString& page, const QString& heading)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral(R"(^%1\n(.*?)(?=^[A-Z][A-Z ]*$))").arg(heading),
                           QRegularExpression::MultilineOption |
                               QRegularExpression::DotMatchesEverythingOption)
            .match(page);
    return m.captured(1);
}
} // namespace

void TestPackaging::initTestCase()
{
    // The calibration file type as the desktop sees it once the package is installed:
    // compiled by update-mime-database where it is at hand (as the package's trigger
    // does), else read by Qt from the package file itself.
    QVERIFY(m_dir.isValid());
    const QString mime = m_dir.filePath(QStringLiteral("mime"));
    QVERIFY(QDir().mkpath(mime + QStringLiteral("/packages")));
    QVERIFY(QFile::copy(QStringLiteral(KOV_PACKAGING_DIR "/kovcal.xml"),
                        mime + QStringLiteral("/packages/kovcal.xml")));
    qputenv("XDG_DATA_DIRS",
            (m_dir.path() + QStringLiteral(":/usr/local/share:/usr/share")).toLocal8Bit());
    const QString update = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!update.isEmpty()) {
        const Run r = run(update, {mime}, QProcessEnvironment::systemEnvironment());
        QVERIFY2(r.exitCode == 0 && r.err.isEmpty(), qPrintable(r.err));
        QVERIFY(QFile::exists(mime + QStringLiteral("/mime.cache")));
    }
}

void TestPackaging::manPageRendersWithoutWarnings_data()
{
    QTest::addColumn<QString>("program");
    for (const char* program : {"kovcala", "kovcal", "kovsim"})
        QTest::newRow(program) << QString::fromLatin1(program);
}

// No warning from man (and groff, tbl under it), with the first line's preprocessor hint
// honoured as it is when the page is installed: tables without it would print as source.
void TestPackaging::manPageRendersWithoutWarnings()
{
    QFETCH(QString, program);
    const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
    if (man.isEmpty())
        QSKIP("man (package man-db) is not installed");
    const Run r = run(man,
                      {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                       QStringLiteral("-l"), QStringLiteral("-Tutf8"), QStringLiteral("-Z"),
                       manPage(program)},
                      manEnvironment());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(r.err, QString());
    const Run text = run(man, {QStringLiteral("-l"), manPage(program)}, manEnvironment());
    QVERIFY2(text.exitCode == 0, qPrintable(text.err));
    QVERIFY2(!text.out.contains(QStringLiteral("T{")) && !text.out.contains(QStringLiteral("tab(")),
             "tables printed as source: the page's first line must name tbl ('\\\" t)");
}

void TestPackaging::manPageNamesWhatHelpLists_data()
{
    manPageRendersWithoutWarnings_data();
}

// Every option, command, argument and table entry --help lists is in the page, and every
// option the page's OPTIONS section gives is one the program has.
void TestPackaging::manPageNamesWhatHelpLists()
{
    QFETCH(QString, program);
    const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
    if (man.isEmpty())
        QSKIP("man (package man-db) is not installed");
    QProcessEnvironment env = manEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const Run help = run(qEnvironmentVariable("KOVCAL_BIN_DIR") + QLatin1Char('/') + program,
                         {QStringLiteral("--help")}, env);
    QVERIFY2(help.exitCode == 0, qPrintable(help.err));
    const Run page = run(man,
                         {QStringLiteral("--nh"), QStringLiteral("--nj"), QStringLiteral("-E"),
                          QStringLiteral("ascii"), QStringLiteral("-l"), manPage(program)},
                         env);
    QVERIFY2(page.exitCode == 0, qPrintable(page.err));

    const QSet<QString> names = namesInHelp(help.out);
    QVERIFY2(names.contains(QStringLiteral("--help")), qPrintable(help.out));
    QStringList missing;
    for (const QString& name : names)
        if (!containsWord(page.out, name))
            missing << name;
    missing.sort();
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("not in %1.1: %2").arg(program, missing.join(u' '))));

    const QString options = section(page.out, QStringLiteral("OPTIONS"));
    QVERIFY(!options.isEmpty());
    QStringList unknown;
    static const QRegularExpression longOption(QStringLiteral(R"((?<![\w-])(--[a-z][a-z0-9-]*))"));
    for (const QRegularExpressionMatch& m : longOption.globalMatch(options))
        if (!names.contains(m.captured(1)))
            unknown << m.captured(1);
    QVERIFY2(unknown.isEmpty(),
             qPrintable(QStringLiteral("not in %1 --help: %2").arg(program, unknown.join(u' '))));
}

void TestPackaging::calibrationFileType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("calibration");
    // The default calibration, written by the program as it writes every calibration file.
    QFile shipped(qEnvironmentVariable("KOVCAL_DATA_DIR") + QStringLiteral("/Default.ocs"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray written = shipped.readAll();
    QVERIFY(written.startsWith("***\r\n"));
    QTest::newRow("saved calibration") << "radio.ocs" << written << true;
    // A mail attachment saved without its name: known by what it holds.
    QTest::newRow("saved, no extension") << "attachment" << written << true;
    QTest::newRow("line ends of another system")
        << "radio-lf" << QByteArray("***\nAfter service\n###\n\n---\n") << true;
    // The older binary image has no mark: its extension says what it is.
    QTest::newRow("old binary image") << "old.ocs" << QByteArray(131, '\x5A') << true;
    QTest::newRow("text with stars") << "notes.txt" << QByteArray("****\nnot ours\n") << false;
    QTest::newRow("stars ending a word")
        << "notes" << QByteArray("***bold*** text\nmore text\n") << false;
}

void TestPackaging::calibrationFileType()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, calibration);
    QFile file(m_dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file.fileName());
    QCOMPARE(type.name() == CalibrationType, calibration);
    if (calibration) {
        QCOMPARE(type.comment(), QStringLiteral("KOV calibration file"));
        QVERIFY(type.inherits(QStringLiteral("text/plain")));
    }
}

// The desktop entry offers kovcala for calibration files, and passes it the file.
void TestPackaging::desktopEntryOpensCalibrationFiles()
{
    QFile file(
        QStringLiteral(KOV_PACKAGING_DIR "/example.mervan_electronics.KovCalibration.desktop"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(file.readAll());
    const auto value = [&entry](const QString& key) {
        // Keys of the main group, which comes first.
        const QString group = entry.section(QStringLiteral("\n["), 0, 0);
        return QRegularExpression(QStringLiteral("^%1=(.*)$").arg(key),
                                  QRegularExpression::MultilineOption)
            .match(group)
            .captured(1);
    };
    QVERIFY(value(QStringLiteral("MimeType")).split(u';').contains(CalibrationType));
    QVERIFY(QMimeDatabase().mimeTypeForName(CalibrationType).isValid());
    QCOMPARE(value(QStringLiteral("Exec")), QStringLiteral("kovcala %f"));
}

QTEST_GUILESS_MAIN(TestPackaging)
#include "tst_packaging.moc"
