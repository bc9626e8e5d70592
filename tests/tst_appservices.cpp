// Start-up services: settings with the machine-wide fallback, window minimums, the
// string table and names, paths, the error report and the single-instance lock.

#include "app/AppServices.h"
#include "app/SingleInstance.h"
#include "context/AppContext.h"
#include "testsupport.h"

#include <QSettings>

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

private:
    QSettings machine() const;
    QSettings user() const;
    QTemporaryDir m_userDir;
    QTemporaryDir m_machineDir;
};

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

void TestAppServices::defaultsWithoutAnySettings()
{
    AppSettings s;
    QCOMPARE(s.commPortNumber(), 1);
    QCOMPARE(s.uiLanguage(), 1);
    QCOMPARE(s.mainWindowTwips(), QRect(0, 0, 12000, 9000));
    QCOMPARE(s.databaseKey(), QStringLiteral("mavlix"));
}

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
    for (const char* name : {"CommPortNumber", "Calibration/MainLeft"}) {
        if (machineValue.isValid())
            machine().setValue(QLatin1String(name), machineValue);
        if (userValue.isValid())
            user().setValue(QLatin1String(name), userValue);
    }
    AppSettings s;
    QTEST(s.commPortNumber(), "expected");
    QTEST(s.AppGetUserSetting(QStringLiteral("MainLeft"), 1).toInt(), "expected");
    // Shared and application settings do not see each other.
    QCOMPARE(s.AppGetSharedUserSetting(QStringLiteral("MainLeft"), 1).toInt(), 1);
}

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
    QCOMPARE(user().value(QStringLiteral("Calibration/MainWidth")).toInt(), width);
}

void TestAppServices::configuredPort()
{
    AppContext ctx{AppPaths(QString(), QString())};
    QCOMPARE(ctx.configuredPort().device, QStringLiteral("/dev/ttyS0"));
    QCOMPARE(ctx.configuredPort().displayName, QStringLiteral("1"));
    ctx.settings.AppSaveSharedUserSetting(QStringLiteral("CommPortNumber"), 3);
    QCOMPARE(ctx.configuredPort().device, QStringLiteral("/dev/ttyS2"));
    ctx.settings.AppSaveSharedUserSetting(QStringLiteral("CommPortDevice"),
                                          QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(ctx.configuredPort().device, QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(ctx.configuredPort().displayName, QStringLiteral("/dev/ttyUSB0"));
}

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

void TestAppServices::modelAndTierNames()
{
    QSet<QString> names;
    for (int m = 1; m <= 13; ++m)
        names.insert(AppGetRadioModel(m));
    QCOMPARE(names.size(), 13);
    QVERIFY(!names.contains(QStringLiteral("Undefined")));
    QCOMPARE(AppGetRadioModel(14), QStringLiteral("Undefined"));
    QCOMPARE(AppGetRadioModel(0), QStringLiteral("Undefined"));
    QCOMPARE(AppGetRadioTier(1), QStringLiteral("Conventional"));
    QCOMPARE(AppGetRadioTier(3), QStringLiteral("Conventional"));
    QCOMPARE(AppGetRadioTier(2), QStringLiteral("Trunked"));
    QCOMPARE(AppGetRadioTier(4), QString());
    QCOMPARE(AppGetRegKey(0), QStringLiteral("Calibration"));
    QCOMPARE(AppGetRegKey(7), QString());
}

void TestAppServices::versionText()
{
    QVERIFY(QRegularExpression(QStringLiteral("^v\\d+\\.\\d\\d$"))
                .match(AppGetVersion(false))
                .hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("^v\\d+\\.\\d\\d\\.\\d{4}$"))
                .match(AppGetVersion(true))
                .hasMatch());
}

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
    db.setPermissions(QFileDevice::ReadOwner);
    QVERIFY(paths.prepareDatabase());
    QFile working(paths.AppGetSchema());
    QVERIFY(working.open(QIODevice::ReadWrite));
    QCOMPARE(working.readAll(), QByteArray("shipped"));
    working.write("-changed");
    working.close();
    QVERIFY(paths.prepareDatabase()); // an existing working copy is kept
    QVERIFY(working.open(QIODevice::ReadOnly));
    QCOMPARE(working.readAll(), QByteArray("shipped-changed"));
}

QTEST_GUILESS_MAIN(TestAppServices)
#include "tst_appservices.moc"
