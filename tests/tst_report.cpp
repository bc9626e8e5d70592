// The calibration report's lines for each calibration database version and for old
// binary images.

#include "app/AppServices.h"
#include "app/Translations.h"
#include "data/CalibrationReport.h"
#include "datasupport.h"
#include "numbersupport.h"

namespace {
// Builds calibration reports from test fixtures and checks their text lines. The checks cover
// which labelled lines each database version adds, the note and Unknown fields for a raw binary
// image, the fixed header and closing lines, and a date written in the report's language. reportOf
// loads band tables from the fixture's database and renders at a fixed moment, so every line can
// be compared exactly. hasLabel and valueOf find a line by its label padded to 35 columns, and
// valueOf returns what follows the ": " separator.
QStringList reportOf(DataFixture& f)
{
    BandTables bands;
    bands.LoadBandData(f.db, nullptr);
    // A fixed date and time keeps the Date line the same on every run, so line positions and
    // contents can be compared literally.
    return CalibrationReport(f.db, f.radio, f.source, bands)
        .lines(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
}

bool hasLabel(const QStringList& lines, const QString& label)
{
    // Padding the label to 35 columns before the prefix test stops a short label from matching a
    // longer one: "Bandwidth" needs a space at column 9, so it cannot match a line whose label
    // continues past that point.
    for (const QString& l : lines)
        if (l.startsWith(label.leftJustified(35, QLatin1Char(' '))))
            return true;
    return false;
}

// The value starts at index 37, after 35 label columns and ": ". For example, "File Name
// : Unknown" yields "Unknown".
QString valueOf(const QStringList& lines, const QString& label)
{
    for (const QString& l : lines)
        if (l.startsWith(label.leftJustified(35, QLatin1Char(' ')) + QStringLiteral(": ")))
            return l.mid(37);
    return QStringLiteral("<none>");
}
} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test function, so every report below is built under the same
    // decimal-symbol setting.
    void initTestCase() { SetDecimalSymbol(); }
    void versionDependentLines_data();
    void versionDependentLines();
    void oldBinaryImage();
    void layout();
    void dateInTheReportsLanguage_data();
    void dateInTheReportsLanguage();
};

// Each row pairs a calibration database version with the optional line groups it should add: 0100
// adds none, 0101 adds the offset and G-Star lines, and 0102 also adds the volume lines.
void TestReport::versionDependentLines_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("offsets");
    QTest::addColumn<bool>("volume");
    QTest::addColumn<bool>("gstar");
    QTest::newRow("0100") << "0100" << false << false << false;
    QTest::newRow("0101") << "0101" << true << false << true;
    QTest::newRow("0102") << "0102" << true << true << true;
}

void TestReport::versionDependentLines()
{
    QFETCH(QString, version);
    DataFixture f;
    QVERIFY(f.files.MapDataFromFile(shippedFile("Default.ocs")));
    // Only the version field is overridden; all other data comes from the shipped defaults, so any
    // change in line sets between rows comes from the version alone.
    f.radio.calDBVersion = version;
    // Both test-frequency fields are written before reportOf, so the report reads them from the
    // database along with the shipped values.
    f.db.WriteFieldToAppsDB(QStringLiteral("M1_TestFreq2"), QStringLiteral("255"));
    f.db.WriteFieldToAppsDB(QStringLiteral("M2_TestFreq2"), QStringLiteral("253"));
    const QStringList lines = reportOf(f);
    QTEST(hasLabel(lines, QStringLiteral("Tx Frequency 2.5kHz gradient")), "offsets");
    QTEST(hasLabel(lines, QStringLiteral("Actual Maximum Volume")), "volume");
    // Both volume-group labels are checked against the same "volume" column, so they must appear
    // or vanish together.
    QTEST(hasLabel(lines, QStringLiteral("DSP Low Level Expansion Threshold")), "volume");
    QTEST(hasLabel(lines, QStringLiteral("DSP G-Star Level")), "gstar");
    QCOMPARE(valueOf(lines, QStringLiteral("RX Tune gradients")), QStringLiteral("0   0   -3   0"));
    QCOMPARE(valueOf(lines, QStringLiteral("Radio Serial Number")), QStringLiteral("Unknown"));
    QCOMPARE(valueOf(lines, QStringLiteral("Radio Calibration Version")), version);
    QCOMPARE(valueOf(lines, QStringLiteral("Battery Temperature reference")), QStringLiteral("20"));
    // A report built from the shipped file must never carry the DOS-file note that oldBinaryImage
    // expects.
    QVERIFY(!lines.join(QLatin1Char('\n')).contains(QLatin1String("DOS file")));
}

void TestReport::oldBinaryImage()
{
    DataFixture f;
    QFile out(f.file(QStringLiteral("old.bin")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    // Every one of the 131 bytes is 5, so any field the report reads straight from the image, like
    // the squelch value below, comes out as 5.
    out.write(QByteArray(131, '\x05'));
    out.close();
    QVERIFY(f.load(out.fileName())); // its sum is wrong: loaded on the technician's Yes
    // The report shows only the file name, without the fixture's directory that out.fileName()
    // includes.
    f.source.currentFile = out.fileName();
    const QStringList lines = reportOf(f);
    QCOMPARE(lines.at(6), QStringLiteral("***       Note: Data is from a DOS file       ***"));
    QCOMPARE(lines.at(7), QStringLiteral("It is only valid for the radio it was read out of."));
    QCOMPARE(valueOf(lines, QStringLiteral("File Name")), QStringLiteral("old.bin"));
    // No identity or band data can be read from a raw image, so each of these six fields falls
    // back to "Unknown".
    for (const char* label : {"Radio Model", "Radio Serial Number", "Radio Firmware Version",
                              "Frequency Band", "Bandwidth", "Frequencies"})
        QCOMPARE(valueOf(lines, QLatin1String(label)), QStringLiteral("Unknown"));
    QCOMPARE(valueOf(lines, QStringLiteral("Open Narrow Country Squelch")), QStringLiteral("5"));
}

void TestReport::layout()
{
    DataFixture f;
    QVERIFY(f.files.MapDataFromFile(shippedFile("Default.ocs")));
    const QStringList lines = reportOf(f);
    // With no current file set, the first line still has its label but the value is "Unknown".
    QCOMPARE(lines.at(0), QStringLiteral("File Name                          : Unknown"));
    QCOMPARE(lines.at(2), QString(73, QLatin1Char('_')));
    QCOMPARE(lines.at(3), QStringLiteral(" "));
    QCOMPARE(lines.at(4), QStringLiteral("*** KOV Calibration Database ***"));
    QCOMPARE(lines.at(6), QStringLiteral("*** Radio Information ***"));
    // This line has no ": " separator and spaces the five frequencies three apart, so it is
    // matched whole rather than through valueOf.
    QVERIFY(lines.contains(native(QStringLiteral(
        "Test Frequencies (in MHz)             400.1   417.55   435   452.45   469.9"))));
    QCOMPARE(valueOf(lines, QStringLiteral("Calibration Frequencies")),
             QStringLiteral("320080   334040   348000   361960"));
    // The report ends with two lines holding a single space, and the PA bias line sits just before
    // them.
    QCOMPARE(lines.mid(lines.size() - 2), (QStringList{QStringLiteral(" "), QStringLiteral(" ")}));
    QCOMPARE(lines.at(lines.size() - 3),
             QStringLiteral("High Power PA bias                 : 120"));
}

// Rows use the UILanguage numbers 1 to 4 and give the Date label and the December month form
// expected in each language.
void TestReport::dateInTheReportsLanguage_data()
{
    QTest::addColumn<int>("language"); // UILanguage
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("month"); // December, as the language writes it
    QTest::newRow("English") << 1 << "Date"
                             << "December";
    QTest::newRow("French") << 2 << "Date"
                            << "décembre";
    QTest::newRow("Spanish") << 3 << "Fecha"
                             << "diciembre";
    QTest::newRow("Chinese") << 4 << "日期"
                             << "12月";
}

// A report in French says "décembre", not "December": its date speaks the report's language.
void TestReport::dateInTheReportsLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, label);
    QFETCH(QString, month);
    Translations translations(shippedFile("translations"));
    QVERIFY(translations.install(language));
    DataFixture f;
    QVERIFY(f.files.MapDataFromFile(shippedFile("Default.ocs")));
    BandTables bands;
    bands.LoadBandData(f.db, nullptr);
    const QStringList lines =
        CalibrationReport(f.db, f.radio, f.source, bands)
            .lines(QDateTime(QDate(2026, 12, 13), QTime(10, 5)),
                   CalibrationReport::localeOf(QLatin1String(uiLanguage(language).locale)));
    // English is reinstalled before any check, because a failing QVERIFY returns early and would
    // otherwise leave later tests running in another language.
    translations.install(1);
    // The second line, after the file name.
    QVERIFY(lines.at(1).startsWith(label));
    // The date text is everything after the first ": " on the Date line.
    const QString date = lines.at(1).section(QStringLiteral(": "), 1);
    QVERIFY2(date.contains(month), qPrintable(date));
    // The year, the day, the hour and the minute 05 from the 10:05 time must all appear, whatever
    // order the locale puts them in.
    QVERIFY2(date.contains(QLatin1String("2026")) && date.contains(QLatin1String("13")) &&
                 date.contains(QLatin1String("10")) && date.contains(QLatin1String("05")),
             qPrintable(date));
    // 13 December 2026 is a Sunday, so an English "Dec" or "Sun" in a non-English report would
    // mean the date was formatted in the wrong locale.
    if (language != 1)
        QVERIFY2(!date.contains(QLatin1String("Dec")) && !date.contains(QLatin1String("Sun")),
                 qPrintable(date));
}

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
