// The working database, the field map of every calibration database version, the low
// level expansion model, the band tables and calibration files.

#include "app/CommonFunc.h"
#include "data/LowLevelExpansion.h"
#include "data/RecordLines.h"
#include "datasupport.h"
#include "radio/AppContext.h"

// Exercises the data layer through the DataFixture helpers: a WorkingDatabase of named text
// fields, the per-version calibration item layouts, the FieldMap that turns fields into item bytes
// and back, the CalibrationFiles reader and writer, the BandTables and the AppContext start-up
// path. Most tests write fields into the fixture's database, build or load an item or file, and
// then compare bytes, fields or the texts recorded from the fixture's notices. Load tests check
// the accepted case and also that a refused file leaves the database and the RadioIdentity as they
// were. Each data-driven slot has a matching _data function, and QTest runs its rows one by one.
class TestData : public QObject {
    Q_OBJECT
private slots:
    void databaseIsEncrypted();
    void linkedLibraryEncrypts();
    void fieldOperations();
    void gradientAndByteForms_data();
    void gradientAndByteForms();
    void staticDataEmptiedAtOpen();
    void lowLevelExpansion_data();
    void lowLevelExpansion();
    void layoutPositions_data();
    void layoutPositions();
    void layoutCoversTheItem_data();
    void layoutCoversTheItem();
    void roundTrip_data();
    void roundTrip();
    void fractionsAreRoundedIntoTheItem_data();
    void fractionsAreRoundedIntoTheItem();
    void fileLayout();
    void onlyAWholeCalibrationIsWritten_data();
    void onlyAWholeCalibrationIsWritten();
    void truncatedFileIsNotSaved();
    void item0Forms_data();
    void item0Forms();
    void item0BandIsRefined_data();
    void item0BandIsRefined();
    void item0Corrupt_data();
    void item0Corrupt();
    void newerDatabaseChangesNothing();
    void oldBinaryImage_data();
    void oldBinaryImage();
    void oldBinaryImageSavedKeepsItsLayout();
    void fileWithoutSeparatorIsRefused();
    void unknownRecordsAreSkipped();
    void damagedRecordLineLoadsNothing_data();
    void damagedRecordLineLoadsNothing();
    void commentsRoundTrip();
    void unreadableWorkingDatabase_data();
    void unreadableWorkingDatabase();
    void unwritableFileKeepsTheOldOne();
    void bandTables();
    void workingDataAtStartUp();
    void olderWorkingCopyIsReplaced();
};

void TestData::databaseIsEncrypted()
{
    // The fixture opens a fresh working database at f.path. One field is written so the file holds
    // stored data whose plain text could be searched for below.
    DataFixture f;
    QVERIFY(f.db.WriteFieldToAppsDB(QStringLiteral("C_TestFreq0"), QStringLiteral("128")));
    // The database is closed before the raw read so the file on disk is complete.
    f.db.close();
    QFile raw(f.path);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // An unencrypted file would show its table names and the plain SQLite header. None of them
    // appears here.
    QVERIFY(!bytes.contains("StaticDataTable"));
    QVERIFY(!bytes.contains("EditBandData"));
    QVERIFY(!bytes.startsWith("SQLite format 3"));
    // A second WorkingDatabase with a wrong key must fail on the same file and must not stay half
    // open.
    WorkingDatabase wrongKey;
    QVERIFY(!wrongKey.open(f.path, QStringLiteral("not-the-key")));
    QVERIFY(!wrongKey.isOpen());
    // The fixture's connection reopens under its own key, which shows the failed attempt left the
    // file readable.
    QVERIFY(f.db.open(f.path, QStringLiteral("mavlix")));
}

// The program refuses to run on a database library that does not encrypt: the one it is
// linked with must answer as SQLCipher, and a database written under a key must not open
// without it (databaseIsEncrypted).
void TestData::linkedLibraryEncrypts()
{
    QString why;
    QVERIFY2(databaseLibraryEncrypts(&why), qPrintable(why));
    // The explanation is filled only when the check fails, so a passing check leaves it empty.
    QVERIFY(why.isEmpty());
}

void TestData::fieldOperations()
{
    DataFixture f;
    // A field that was never written reads as the text X, not as an empty string.
    QCOMPARE(f.db.ReadFieldFromAppsDB(QStringLiteral("Never")), QStringLiteral("X"));
    f.db.WriteFieldToAppsDB(QStringLiteral("M1_DSP_GStarLevel"), QStringLiteral("1"));
    // Field names match without regard to case. These two names differ only in the case of one
    // letter, and the lower-case read finds the second value in a single row.
    f.db.WriteFieldToAppsDB(QStringLiteral("M1_DSP_GstarLevel"), QStringLiteral("2")); // same field
    QCOMPARE(f.db.ReadFieldFromAppsDB(QStringLiteral("m1_dsp_gstarlevel")), QStringLiteral("2"));
    QCOMPARE(f.db.allFields().size(), 1);
    // Names and values are data, never SQL.
    const QString odd = QStringLiteral("x'); DROP TABLE StaticDataTable; --");
    // The name and the value both carry quotes and an SQL statement. They are stored and read back
    // verbatim, and the table survives with two rows.
    QVERIFY(f.db.WriteFieldToAppsDB(odd, odd));
    QCOMPARE(f.db.ReadFieldFromAppsDB(odd), odd);
    QCOMPARE(f.db.allFields().size(), 2);
    // Only a band letter the band table knows is accepted: H is, while Q and the odd text are
    // refused.
    QVERIFY(f.db.SetRecordToPointAtBand(QStringLiteral("H")));
    QVERIFY(!f.db.SetRecordToPointAtBand(QStringLiteral("Q")));
    QVERIFY(!f.db.SetRecordToPointAtBand(odd));
}

void TestData::gradientAndByteForms_data()
{
    // Each row gives a signed value, the two byte texts it must split into, and the value read
    // back.
    QTest::addColumn<long>("value");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("low");
    QTest::addColumn<long>("readBack");
    // -1 in 16-bit two's complement is 0xFFFF, so both bytes read 255.
    QTest::newRow("-1") << -1L << "255"
                        << "255" << -1L;
    // -3 is 0xFFFD: the high byte is 255 and the low byte 253.
    QTest::newRow("-3") << -3L << "255"
                        << "253" << -3L;
    QTest::newRow("32767") << 32767L << "127"
                           << "255" << 32767L;
    // -32768 is 0x8000, giving 128 and 0. It is the lowest value the pair holds; 32767 (0x7FFF,
    // giving 127 and 255) is the highest.
    QTest::newRow("-32768") << -32768L << "128"
                            << "0" << -32768L;
    QTest::newRow("0") << 0L << "0"
                       << "0" << 0L;
}

void TestData::gradientAndByteForms()
{
    QFETCH(long, value);
    DataFixture f;
    // The gradient pair stores the high byte in the first field and the low byte in the second,
    // each as decimal text.
    f.db.WriteTwoByteGradToAppsDB(QStringLiteral("M1_X"), QStringLiteral("M2_X"), value);
    QTEST(f.db.ReadFieldFromAppsDB(QStringLiteral("M1_X")), "high");
    QTEST(f.db.ReadFieldFromAppsDB(QStringLiteral("M2_X")), "low");
    QTEST(f.db.ReadTwoByteGradFromAppsDB(QStringLiteral("M1_X"), QStringLiteral("M2_X")),
          "readBack");

    // The unsigned two-byte form has no sign, so 65535 reads back as itself rather than as -1.
    f.db.WriteTwoByteToAppsDB(QStringLiteral("H"), QStringLiteral("L"), 65535);
    QCOMPARE(f.db.ReadTwoByteFromAppsDB(QStringLiteral("H"), QStringLiteral("L")), 65535L);
    // 348040 = 5 × 65536 + 79 × 256 + 136, so the three fields take 5, 79 and 136, most
    // significant first.
    f.db.WriteThreeByteToAppsDB(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                348040);
    QCOMPARE(f.db.ReadFieldFromAppsDB(QStringLiteral("A")), QStringLiteral("5"));
    QCOMPARE(f.db.ReadFieldFromAppsDB(QStringLiteral("B")), QStringLiteral("79"));
    QCOMPARE(f.db.ReadFieldFromAppsDB(QStringLiteral("C")), QStringLiteral("136"));
    QCOMPARE(
        f.db.ReadThreeByteFromAppsDB(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")),
        348040L);
    // An absent gradient reads 0 after a report.
    QCOMPARE(f.db.ReadTwoByteGradFromAppsDB(QStringLiteral("M1_None"), QStringLiteral("M2_None")),
             0L);
    // The absent pair is the only read here that reports, so exactly one text is recorded.
    QCOMPARE(f.texts().size(), 1);
}

void TestData::staticDataEmptiedAtOpen()
{
    DataFixture f;
    f.db.WriteFieldToAppsDB(QStringLiteral("TCXOFine"), QStringLiteral("12"));
    f.db.close();
    // Reopening the same file under the same key empties the static data table, so TCXOFine reads
    // X again.
    QVERIFY(f.db.open(f.path, QStringLiteral("mavlix")));
    QCOMPARE(f.db.ReadFieldFromAppsDB(QStringLiteral("TCXOFine")), QStringLiteral("X"));
    // Compacting must also work on the reopened, emptied database.
    QVERIFY(f.db.vacuum());
}

void TestData::lowLevelExpansion_data()
{
    // volume is the ActualMaxVolume text, and an empty text means the field is not written.
    // threshold is the value expected in the M1/M2 pair.
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("band");
    QTest::addColumn<int>("threshold");
    // For the same volume of 100, band A gives 12308 and band H the lower 10070.
    QTest::newRow("100 A") << "100"
                           << "A" << 12308;
    QTest::newRow("100 H") << "100"
                           << "H" << 10070;
    // Band W is treated as a low band and gets the band A figure.
    QTest::newRow("100 W is a low band") << "100"
                                         << "W" << 12308;
    // At volume 255 the result is held at 32767, the largest value the signed pair can hold.
    QTest::newRow("255 A capped") << "255"
                                  << "A" << 32767;
    QTest::newRow("1 A") << "1"
                         << "A" << 167;
    // Zero, negative and absent volumes all leave the threshold at 0.
    QTest::newRow("0") << "0"
                       << "A" << 0;
    QTest::newRow("negative") << "-4"
                              << "H" << 0;
    QTest::newRow("absent") << ""
                            << "H" << 0;
}

void TestData::lowLevelExpansion()
{
    QFETCH(QString, volume);
    QFETCH(QString, band);
    QFETCH(int, threshold);
    DataFixture f;
    // The absent row skips this write, so the computation meets a missing field rather than an
    // empty one.
    if (!volume.isEmpty())
        f.db.WriteFieldToAppsDB(QStringLiteral("ActualMaxVolume"), volume);
    // The threshold is not returned. It is written back into the database as a two-byte pair.
    computeLowLevelExpansionThreshold(f.db, band);
    QCOMPARE(f.db.ReadTwoByteFromAppsDB(QStringLiteral("M1_DSP_LLE_Threshold"),
                                        QStringLiteral("M2_DSP_LLE_Threshold")),
             long(threshold));
    // The high byte is the threshold divided by 256: 12308 gives 48 and 10070 gives 39.
    QCOMPARE(f.db.ReadFieldFromAppsDB(QStringLiteral("M1_DSP_LLE_Threshold")),
             QString::number(threshold / 256));
}

void TestData::layoutPositions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("byte"); // -1: not in the item
    // Each row gives a field's byte in item versions 0100 to 0103, or -1 where that version lacks
    // the field. From 0100 to 0101 the offset bytes 81 to 86 push later fields up by 6 (81 becomes
    // 87). 0102 inserts ActualMaxVolume at 99 and moves what follows up by one. In 0103, from
    // M1_DSPSpeechLevelWithCTCSS on, the fields sit where 0101 had them, with the threshold and
    // the checksum following at 130 to 133.
    const struct {
        const char* field;
        int b100, b101, b102, b103;
    } rows[] = {
        {"M3_CalibFreq3", 11, 11, 11, 11},
        {"C_TestFreq2", 68, 68, 68, 68},
        {"C_WideDeviationConst", 80, 80, 80, 80},
        {"M1_TxFrequency25Offset", -1, 81, 81, 81},
        {"C_RxFrequency25Offset", -1, 86, 86, 86},
        {"OpenNarrowCountrySquelchThreshold", 81, 87, 87, 87},
        {"ClosedWideCitySquelchThreshold", 92, 98, 98, 98},
        {"ActualMaxVolume", -1, -1, 99, 99},
        {"CalculatedMaxVolume", 93, 99, 100, 100},
        {"txtRSSIThresshold", 94, 100, 101, 101},
        {"M1_DSPSpeechLevelWithCTCSS", 96, 102, 103, 102},
        {"M2_DSP_FFSKLevel", 109, 115, 116, 115},
        {"M1_DSP_GStarLevel", -1, 116, 117, 116},
        {"lblL1_RSSI", 110, 118, 119, 118},
        {"HighBattRx", 117, 125, 126, 125},
        {"DBLowPowerPA", 119, 127, 128, 127},
        {"DBHighPowerPA", 121, 129, 130, 129},
        {"M1_DSP_LLE_Threshold", -1, -1, 131, 130},
        {"M2_DSP_LLE_Threshold", -1, -1, 132, 131},
        {"MSBChecksum", 128, 136, 139, 132},
        {"LSBChecksum", 129, 137, 140, 133},
    };
    // Each table row becomes four test rows, named by field and version.
    for (const auto& r : rows) {
        const int bytes[] = {r.b100, r.b101, r.b102, r.b103};
        for (int v = 0; v < 4; ++v)
            QTest::addRow("%s %d", r.field, 100 + v)
                << 100 + v << QString::fromLatin1(r.field) << bytes[v];
    }
}

void TestData::layoutPositions()
{
    QFETCH(int, version);
    QFETCH(QString, field);
    // found stays -1 when the layout has no field of that name, which matches the -1 entries.
    int found = -1;
    for (const ItemField& f : calibrationItemLayout(version))
        if (f.name == field)
            found = f.byte;
    QTEST(found, "byte");
}

void TestData::layoutCoversTheItem_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QList<int>>("unused");
    // The unused bytes are positions no field covers. The checksum takes the last two bytes, so
    // 0100 is 130 bytes long (LSBChecksum at 129) and 0103 is 134 bytes with only byte 126 empty.
    QTest::newRow("0100") << 100 << QList<int>{95, 118, 122, 123, 124, 125, 126, 127};
    QTest::newRow("0101") << 101 << QList<int>{101, 126, 130, 131, 132, 133, 134, 135};
    QTest::newRow("0102") << 102 << QList<int>{102, 127, 133, 134, 135, 136, 137, 138};
    QTest::newRow("0103") << 103 << QList<int>{126};
}

void TestData::layoutCoversTheItem()
{
    QFETCH(int, version);
    QFETCH(QList<int>, unused);
    // The size is looked up by the four-character version text, so 100 becomes 0100.
    const int size = clsItem::calibrationItemSize(QStringLiteral("0%1").arg(version));
    QList<int> seen(size, 0);
    const QList<ItemField> layout = calibrationItemLayout(version);
    for (const ItemField& f : layout)
        ++seen[f.byte];
    // Every byte not listed as unused must be covered by exactly one field, so no two fields share
    // a byte.
    for (int b = 0; b < size; ++b)
        QCOMPARE(seen[b], unused.contains(b) ? 0 : 1);
    // The layout ends with the checksum's low byte on the item's last byte.
    QCOMPARE(layout.last().name, QStringLiteral("LSBChecksum"));
    QCOMPARE(layout.last().byte, size - 1);
}

void TestData::roundTrip_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("band");
    // Each of the four versions runs with bands B, H and W, twelve rows in all.
    for (const char* v : {"0100", "0101", "0102", "0103"})
        for (const char* b : {"B", "H", "W"})
            QTest::addRow("%s band %s", v, b) << QString::fromLatin1(v) << QString::fromLatin1(b);
}

void TestData::roundTrip()
{
    QFETCH(QString, version);
    QFETCH(QString, band);
    // The number is read from the version text, so 0103 gives 103.
    const int v = calDBVersionNumber(version);
    DataFixture f;
    // A band W radio is a band B radio on special hardware (minor byte 0D).
    const bool bandW = band == QLatin1String("W");
    f.radio.calDBVersion = version;
    f.radio.band = band;
    // The product code of a band W radio carries B. Hardware 010D lets the reader tell W apart
    // when the file is loaded again.
    f.radio.identCode =
        QStringLiteral("NR40") + (bandW ? QStringLiteral("B") : band) + QStringLiteral("0410");
    f.radio.dbVersion = QStringLiteral("0200");
    f.radio.hardwareVersion = bandW ? QStringLiteral("010D") : QStringLiteral("0104");
    f.radio.firmwareVersion = QStringLiteral("0310");
    f.radio.serialNumber = QStringLiteral("10123456");
    f.radio.tier = 1;
    const QList<ItemField> layout = calibrationItemLayout(v);
    for (const ItemField& field : layout)
        f.db.WriteFieldToAppsDB(field.name, QString::number(field.byte % 200 + 1));
    // ActualMaxVolume 100 feeds the threshold worked out while the item is built. In 0100 and 0101
    // the volume has no byte of its own.
    f.db.WriteFieldToAppsDB(QStringLiteral("ActualMaxVolume"), QStringLiteral("100"));

    clsItem item(&f.notices);
    item.InitialiseItem(clsItem::CalibrationItem, version);
    item.CreateItem();
    // With true, database fields are mapped into the item, and the item must be built without any
    // recorded text.
    QVERIFY(f.fieldMap().ItemCalData(item, true));
    QVERIFY2(f.texts().isEmpty(), qPrintable(f.texts().join(QLatin1Char('|'))));
    // The built item must be exactly as long as its version's size.
    QCOMPARE(item.byteCount(), clsItem::calibrationItemSize(version));

    const bool bandB = band == QLatin1String("B");
    long sum = 0;
    for (const ItemField& field : layout) {
        // GetByte with bit offset 0 and 8 bits reads one whole byte as text.
        const int byte = item.GetByte(true, field.byte, 0, 8).toInt();
        if (field.name.endsWith(QLatin1String("Checksum")))
            continue;
        sum += byte;
        int expected = field.byte % 200 + 1;
        // Offsets exist only for band B. Other bands get 0 whatever the database holds.
        if (field.name.contains(QLatin1String("Frequency25Offset")) && !bandB)
            expected = 0;
        else if (field.name.startsWith(QLatin1String("C_TestFreq")) && bandB)
            expected += 5;
        else if (field.name == QLatin1String("M1_DSP_LLE_Threshold"))
            expected = (band == QLatin1String("H") ? 10070 : 12308) / 256;
        else if (field.name == QLatin1String("M2_DSP_LLE_Threshold"))
            expected = (band == QLatin1String("H") ? 10070 : 12308) % 256;
        QCOMPARE(byte, expected);
    }
    // The checksum is the sum of all other field bytes, high byte first. Unused bytes add nothing
    // to the expected sum, because the loop covers only laid-out fields.
    QCOMPARE(item.GetByte(true, item.byteCount() - 2, 0, 8).toLong() * 256 +
                 item.GetByte(true, item.byteCount() - 1, 0, 8).toLong(),
             sum);

    // Through a file and back: every field as it was (the offsets of other bands read 0).
    const QString path = f.file(QStringLiteral("roundtrip.ocs"));
    // The item goes into a file, which is then read into a second, empty fixture g.
    QVERIFY(f.files.MapDataToFile(path));
    const QList<QPair<QString, QString>> before = f.db.allFields();
    DataFixture g;
    QVERIFY(g.files.MapDataFromFile(path));
    QCOMPARE(g.radio.calDBVersion, version);
    QCOMPARE(g.radio.band, band); // W from band B and the special hardware
    QCOMPARE(g.radio.identCode, f.radio.identCode);
    // Each field of the first database is compared with its value in g. The name is on both sides
    // of the comparison, so a failure shows which field differs.
    for (const auto& [name, value] : before) {
        if (name.endsWith(QLatin1String("Checksum")) || name == QLatin1String("ActualMaxVolume"))
            continue;
        QString expected = value;
        // Offsets of a band other than B went into the item as 0, so they come back as 0 instead
        // of the value first written.
        if (name.contains(QLatin1String("Frequency25Offset")) && !bandB)
            expected = QStringLiteral("0");
        QCOMPARE(name + QLatin1Char('=') + g.db.ReadFieldFromAppsDB(name),
                 name + QLatin1Char('=') + expected);
    }
    // ActualMaxVolume has a byte only from 0102 on. Older items read it back as 0.
    QCOMPARE(g.db.ReadFieldFromAppsDB(QStringLiteral("ActualMaxVolume")),
             v >= 102 ? QStringLiteral("100") : QStringLiteral("0"));
    // Opened and saved again without change: the same bytes.
    const QString again = f.file(QStringLiteral("again.ocs"));
    // Saving g's data again must give byte-identical output, header and item 0 included.
    QVERIFY(g.files.MapDataToFile(again));
    QFile a(path), b(again);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(b.readAll(), a.readAll());
}

void TestData::fractionsAreRoundedIntoTheItem_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("byte");
    // CalculatedMaxVolume 102.5 rounds to 102 and 103.5 rounds to 104: halves go to the even
    // neighbour.
    QTest::newRow("102.5 to even") << "H"
                                   << "CalculatedMaxVolume"
                                   << "102.5" << 102;
    QTest::newRow("103.5 to even") << "H"
                                   << "CalculatedMaxVolume"
                                   << "103.5" << 104;
    // Band H adds no offset, so 100.5 simply rounds to 100.
    QTest::newRow("band H constant") << "H"
                                     << "C_TestFreq1"
                                     << "100.5" << 100;
    // Band B adds 5 to the rounded tuning constant, not to the text.
    QTest::newRow("band B constant") << "B"
                                     << "C_TestFreq1"
                                     << "100.5" << 105;
    // 101.5 first rounds to the even 102, then 5 is added, giving 107.
    QTest::newRow("band B constant rounding up") << "B"
                                                 << "C_TestFreq1"
                                                 << "101.5" << 107;
}

void TestData::fractionsAreRoundedIntoTheItem()
{
    QFETCH(QString, band);
    QFETCH(QString, field);
    QFETCH(QString, value);
    DataFixture f;
    f.radio.calDBVersion = QStringLiteral("0103");
    f.radio.band = band;
    int position = -1;
    for (const ItemField& i : calibrationItemLayout(103)) {
        // Every other field gets 1 so that the item can be built. position records the byte where
        // the field under test lands.
        f.db.WriteFieldToAppsDB(i.name, i.name == field ? value : QStringLiteral("1"));
        if (i.name == field)
            position = i.byte;
    }
    clsItem item(&f.notices);
    item.InitialiseItem(clsItem::CalibrationItem, f.radio.calDBVersion);
    item.CreateItem();
    QVERIFY(f.fieldMap().ItemCalData(item, true));
    QVERIFY2(f.texts().isEmpty(), qPrintable(f.texts().join(QLatin1Char('|'))));
    QTEST(item.GetByte(true, position, 0, 8).toInt(), "byte");
}

void TestData::fileLayout()
{
    DataFixture f;
    f.radio.calDBVersion = QStringLiteral("0100");
    f.radio.identCode = QStringLiteral("NR40H0410");
    f.radio.firmwareVersion = QStringLiteral("0310");
    for (const ItemField& i : calibrationItemLayout(100))
        f.db.WriteFieldToAppsDB(i.name, QStringLiteral("1"));
    // The radio information block is built with a fixed date and time, so its text does not depend
    // on when the test runs.
    f.source.fileRadioInfo =
        radioInformationText(f.radio, QDateTime(QDate(2026, 12, 13), QTime(9, 30)));
    QVERIFY(f.files.MapDataToFile(f.file(QStringLiteral("v100.ocs"))));
    QFile file(f.file(QStringLiteral("v100.ocs")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Splitting on LF leaves a CR at the end of each line, hence the \r in the compared lines.
    const QList<QByteArray> lines = file.readAll().split('\n');
    // There are 18 pieces: the *** line, one comment line, ###, seven radio information lines,
    // ---, the item 0 record, five item 2C records, and the empty piece after the final CRLF.
    QCOMPARE(lines.size(), 1 + 1 + 1 + 7 + 1 + 1 + 5 + 1); // last: after the final CRLF
    QCOMPARE(lines[0], QByteArray("***\r"));
    QCOMPARE(lines[1], QByteArray("\r"));
    QCOMPARE(lines[2], QByteArray("###\r"));
    // The second information line names the model from identCode, with its label padded to a fixed
    // column.
    QVERIFY(lines[4].startsWith("Radio Model               : NR40H0410"));
    QCOMPARE(lines[10], QByteArray("---\r"));
    QVERIFY(lines[11].startsWith("00001C")); // item 0 of 28 bytes (4-character firmware)
    // The item 2C records follow in order, with a two-digit sequence number from 00 to 04 after
    // the item.
    for (int i = 12; i < 17; ++i)
        QVERIFY(lines[i].startsWith(
            QStringLiteral("2C%1").arg(i - 12, 2, 10, QLatin1Char('0')).toLatin1()));
}

void TestData::onlyAWholeCalibrationIsWritten_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QStringList>("changes"); // NAME=VALUE, an empty value: not written
    QTest::addColumn<QString>("message");     // empty: the file is written
    // With every field set and band H, no text is expected and the file is written.
    QTest::newRow("every field, band H") << "0103"
                                         << "H" << QStringList{} << "";
    // The checksum, the low level expansion threshold and the offsets of a band other
    // than B are worked out when the item is built.
    QTest::newRow("computed fields not needed")
        << "0102"
        << "H"
        << QStringList{"MSBChecksum=",          "LSBChecksum=",           "M1_DSP_LLE_Threshold=",
                       "M2_DSP_LLE_Threshold=", "C_TxFrequency25Offset=", "M1_RxFrequency25Offset="}
        << "";
    // The message gives the count in parentheses, then the names.
    QTest::newRow("one field missing") << "0101"
                                       << "H" << QStringList{"TCXOFine="}
                                       << "The calibration is incomplete. Fields without a "
                                          "value (1): TCXOFine";
    // A value of one blank is written, but it still counts as no value.
    QTest::newRow("a blank value") << "0100"
                                   << "H" << QStringList{"lblL2_RSSI= "}
                                   << "The calibration is incomplete. Fields without a "
                                      "value (1): lblL2_RSSI";
    // On band B the offsets are required. ActualMaxVolume is removed too, yet only the offset is
    // reported, because 0101 has no volume byte.
    QTest::newRow("band B needs its offsets")
        << "0101"
        << "B" << QStringList{"C_TxFrequency25Offset=", "ActualMaxVolume="}
        << "The calibration is incomplete. Fields without a value (1): C_TxFrequency25Offset";
    // From 0102 on the item carries the volume, so it is required.
    QTest::newRow("the maximum volume from 0102 on")
        << "0102"
        << "H" << QStringList{"ActualMaxVolume="}
        << "The calibration is incomplete. Fields without a value (1): ActualMaxVolume";
    // At most five names are listed and then an ellipsis, while the count still says 7.
    QTest::newRow("many missing")
        << "0103"
        << "H" << QStringList{"C_HighPower0=", "C_HighPower1=", "C_MidPower3=",  "LowBattRx=",
                              "HighBattRx=",   "DBLowPowerPA=", "DBHighPowerPA="}
        << "The calibration is incomplete. Fields without a value (7): C_HighPower0, "
           "C_HighPower1, C_MidPower3, LowBattRx, HighBattRx, ...";
    // Each out-of-range field gives one sentence, joined by newlines. 256 and -1 lie just outside
    // a byte.
    QTest::newRow("not a byte") << "0103"
                                << "H" << QStringList{"TCXOCoarse=256", "TCXOFine=-1"}
                                << "TCXOCoarse must be a number from 0 to 255, not 256.\n"
                                   "TCXOFine must be a number from 0 to 255, not -1.";
    // A band B tuning constant is stored 5 below its byte.
    QTest::newRow("band B constant from -5 to 250")
        << "0100"
        << "B" << QStringList{"C_TestFreq3=250.5", "C_TestFreq1=-5", "C_TestFreq0=-4.5"} << "";
    // A band B constant may run from -5 to 250, so its byte fits 0 to 255 after adding 5. -5.5 and
    // 251 fall outside. In the row above, 250.5 rounds to the even 250 and -4.5 to -4, so both
    // pass.
    QTest::newRow("band B constant over 250")
        << "0100"
        << "B" << QStringList{"C_TestFreq1=-5.5", "C_TestFreq2=251"}
        << "C_TestFreq1 must be a number from -5 to 250, not -5.5.\n"
           "C_TestFreq2 must be a number from -5 to 250, not 251.";
    // Band H adds no offset, so its constants may go up to 255.
    QTest::newRow("band H constant up to 255") << "0100"
                                               << "H" << QStringList{"C_TestFreq2=255"} << "";
    // A text that is not a number is quoted as it stands.
    QTest::newRow("not a number") << "0103"
                                  << "H" << QStringList{"LowBattOff=high"}
                                  << "LowBattOff must be a number from 0 to 255, not high.";
    // A version with no item layout is refused, and the message lists the four known versions.
    QTest::newRow("version without an item")
        << "0099"
        << "H" << QStringList{} << "CalDBVersion must be one of 0100, 0101, 0102, 0103, not 0099.";
}

void TestData::onlyAWholeCalibrationIsWritten()
{
    QFETCH(QString, version);
    QFETCH(QString, band);
    QFETCH(QStringList, changes);
    QFETCH(QString, message);
    DataFixture f;
    f.radio.calDBVersion = version;
    f.radio.band = band;
    f.radio.identCode = QStringLiteral("NR40") + band + QStringLiteral("0410");
    QMap<QString, QString> fields;
    // Every name of the 0103 layout starts at 7. The changes then remove a field (empty value) or
    // override it.
    for (const ItemField& i : calibrationItemLayout(103))
        fields.insert(i.name, QStringLiteral("7"));
    for (const QString& c : changes) {
        const QString name = c.section(QLatin1Char('='), 0, 0);
        const QString value = c.section(QLatin1Char('='), 1);
        if (value.isEmpty())
            fields.remove(name);
        else
            fields.insert(name, value);
    }
    // The writes are grouped in one transaction, which must commit before the check.
    WorkingDatabase::Transaction writes(f.db);
    for (auto i = fields.cbegin(); i != fields.cend(); ++i)
        f.db.WriteFieldToAppsDB(i.key(), i.value());
    QVERIFY(writes.commit());
    // calibrationProblem gives the message without writing anything. An empty message means the
    // calibration is whole.
    QCOMPARE(f.files.calibrationProblem(), message);

    const QString path = f.file(QStringLiteral("cal.ocs"));
    // A file with other content stands at the path first, to show whether a refused save leaves it
    // untouched.
    const QByteArray old("***\r\nthe old calibration\r\n");
    QFile oldFile(path);
    QVERIFY(oldFile.open(QIODevice::WriteOnly) && oldFile.write(old) == old.size());
    oldFile.close();
    // The save succeeds exactly when no problem is reported, and the only text shown is that
    // problem.
    QCOMPARE(f.files.MapDataToFile(path), message.isEmpty());
    QCOMPARE(f.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    QVERIFY(oldFile.open(QIODevice::ReadOnly));
    // On refusal the old bytes remain. On success they are replaced.
    QCOMPARE(oldFile.readAll() == old, !message.isEmpty());
}

void TestData::truncatedFileIsNotSaved()
{
    // A file cut after item 0 is refused whole: nothing of it is loaded.
    DataFixture f;
    QFile shipped(shippedFile("Default.ocs"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray text = shipped.readAll();
    // The first item 2C line starts after the CRLF that ends the item 0 line. Keeping two more
    // bytes cuts the file just after that CRLF.
    const qsizetype itemLines = text.indexOf("\r\n2C");
    QVERIFY(itemLines > 0);
    const QString truncated = f.file(QStringLiteral("truncated.ocs"));
    QFile cut(truncated);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(text.left(itemLines + 2));
    cut.close();
    // The file is refused as a whole: neither the database nor the identity receives item 0's
    // fields.
    QVERIFY(!f.files.MapDataFromFile(truncated));
    QCOMPARE(f.texts(), QStringList{QStringLiteral("Data file is corrupt.\n"
                                                   "The calibration item is missing.")});
    QVERIFY(f.db.allFields().isEmpty());
    QVERIFY(f.radio.calDBVersion.isEmpty());
    // The recorded texts are cleared so the next check sees only the save's message.
    f.recorder.clear();

    // An identity without its calibration cannot be saved: in an empty working database
    // not one calibration field has a value.
    f.radio.calDBVersion = QStringLiteral("0103");
    f.radio.identCode = QStringLiteral("NR40H0410");
    // The 0103 layout covers 133 of its 134 bytes. Fields worked out when the item is built, such
    // as the checksum and the threshold, are not counted as missing.
    QCOMPARE(missingCalibrationFields(f.db, f.radio).size(), 123); // 134 bytes less computed
    // The missing fields are listed in layout order, starting at byte 0.
    QCOMPARE(missingCalibrationFields(f.db, f.radio).mid(0, 4),
             (QStringList{"M1_CalibFreq0", "M2_CalibFreq0", "M3_CalibFreq0", "M1_CalibFreq1"}));
    const QString out = f.file(QStringLiteral("out.ocs"));
    // The save is refused with the count and the first five names, and no file is created.
    QVERIFY(!f.files.MapDataToFile(out));
    QCOMPARE(f.texts(), QStringList{QStringLiteral(
                            "The calibration is incomplete. Fields without a value (123): "
                            "M1_CalibFreq0, M2_CalibFreq0, M3_CalibFreq0, M1_CalibFreq1, "
                            "M2_CalibFreq1, ...")});
    QVERIFY(!QFileInfo::exists(out));

    // The whole calibration, loaded over it, can.
    QVERIFY(f.files.MapDataFromFile(shippedFile("Default.ocs")));
    // Once the shipped calibration is loaded nothing is missing, and the save goes through.
    QVERIFY(missingCalibrationFields(f.db, f.radio).isEmpty());
    QVERIFY(f.files.MapDataToFile(out));
}

void TestData::item0Forms_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("readFirmware");
    QTest::addColumn<QString>("readSerial");
    // Four-character firmware gives a 28-byte item 0 and eight-character firmware a 32-byte one.
    // Unknown values also give 28 bytes and read back as Unknown.
    QTest::newRow("4-character firmware") << "0310"
                                          << "26777215" << 28 << "0310"
                                          << "26777215";
    QTest::newRow("8-character firmware") << "03100001"
                                          << "10000001" << 32 << "03100001"
                                          << "10000001";
    QTest::newRow("unknown values") << "Unknown"
                                    << "Unknown" << 28 << "Unknown"
                                    << "Unknown";
}

void TestData::item0Forms()
{
    QFETCH(QString, firmware);
    QFETCH(QString, serial);
    DataFixture f;
    f.radio.identCode = QStringLiteral("NR40H0410");
    f.radio.dbVersion = QStringLiteral("0200");
    f.radio.hardwareVersion = QStringLiteral("010D");
    f.radio.calDBVersion = QStringLiteral("0102");
    f.radio.firmwareVersion = firmware;
    f.radio.serialNumber = serial;
    clsItem item(&f.notices);
    item.InitialiseItem(clsItem::IdentityItem);
    item.CreateItem();
    // With true the identity is written into the item. The identity is then cleared, and the same
    // item is read back with false.
    QVERIFY(f.fieldMap().Item0(item, true));
    QTEST(item.byteCount(), "length");
    f.radio = RadioIdentity{};
    QVERIFY(f.fieldMap().Item0(item, false));
    QTEST(f.radio.firmwareVersion, "readFirmware");
    QTEST(f.radio.serialNumber, "readSerial");
    QCOMPARE(f.radio.calDBVersion, QStringLiteral("0102"));
    // Hardware 010D reads back as major 1 and minor 13 (0x0D).
    QCOMPARE(f.radio.hwMajor, 1);
    QCOMPARE(f.radio.hwMinor, 13);
    QCOMPARE(f.radio.model, 4);
    // Reading item 0 also stores the product code in txtRadioModel.
    QCOMPARE(f.db.ReadFieldFromAppsDB(QStringLiteral("txtRadioModel")),
             QStringLiteral("NR40H0410"));
    QVERIFY(f.texts().isEmpty());
}

void TestData::item0BandIsRefined_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("hardware");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("kept"); // the product code as item 0 keeps it
    // Y and Z are kept in the product code as H, with L or H as the last character, while the band
    // takes the refined letter.
    QTest::newRow("Y: low half of H") << "NR40Y0410"
                                      << "0104"
                                      << "Y"
                                      << "NR40H041L";
    QTest::newRow("Z: high half of H") << "NR40Z0410"
                                       << "0104"
                                       << "Z"
                                       << "NR40H041H";
    // A code already in the form H with variant L is read as band Y.
    QTest::newRow("H with variant L") << "NR40H041L"
                                      << "0104"
                                      << "Y"
                                      << "NR40H041L";
    QTest::newRow("H") << "NR40H0410"
                       << "0105"
                       << "H"
                       << "NR40H0410";
    // Band B with hardware minor 0D or 08 becomes W. Minor 04 stays B.
    QTest::newRow("B, minor 0D: W") << "NR40B0410"
                                    << "010D"
                                    << "W"
                                    << "NR40B0410";
    QTest::newRow("B, minor 08: W") << "NR40B0410"
                                    << "0108"
                                    << "W"
                                    << "NR40B0410";
    QTest::newRow("B, minor 04") << "NR40B0410"
                                 << "0104"
                                 << "B"
                                 << "NR40B0410";
    QTest::newRow("I, minor 04: X") << "NR40I0410"
                                    << "0104"
                                    << "X"
                                    << "NR40I0410";
    QTest::newRow("I, minor 05: V") << "NR40I0410"
                                    << "0105"
                                    << "V"
                                    << "NR40I0410";
}

void TestData::item0BandIsRefined()
{
    // The band of a loaded calibration is refined as the radio's identity query refines
    // the radio's own; the product code keeps the band letter itself.
    QFETCH(QString, code);
    QFETCH(QString, hardware);
    DataFixture f;
    clsItem item(&f.notices);
    // Item 0 is built by hand as the hex of its ASCII text. It holds the 9-character code, 0200,
    // the hardware, 0000 where the calibration version goes, and firmware 0310. Three raw bytes 01
    // 02 03 follow, 28 bytes in all.
    item.setStrItem(
        QString::fromLatin1((code + QStringLiteral("0200") + hardware + QStringLiteral("00000310"))
                                .toLatin1()
                                .toHex()
                                .toUpper()) +
        QStringLiteral("010203"));
    // With false, the item is read into the identity and the database.
    QVERIFY(f.fieldMap().Item0(item, false));
    QTEST(f.radio.band, "band");
    QTEST(f.radio.identCode, "kept");
    QTEST(f.db.ReadFieldFromAppsDB(QStringLiteral("txtRadioModel")), "kept");
    QCOMPARE(f.radio.calDBVersion, QStringLiteral("0103")); // "0000" in the item
    QVERIFY(f.texts().isEmpty());
}

void TestData::item0Corrupt_data()
{
    // accepted stands for the technician's answer, passed into Item0.
    QTest::addColumn<bool>("accepted");
    QTest::newRow("accepted") << true;
    QTest::newRow("not accepted") << false;
}

void TestData::item0Corrupt()
{
    // A corrupt item 0 stops the mapping until the technician's Yes comes with it; the
    // data layer asks nothing itself.
    QFETCH(bool, accepted);
    DataFixture f;
    f.radio.serialNumber = QStringLiteral("10000005");
    clsItem item(&f.notices);
    item.InitialiseItem(clsItem::IdentityItem);
    // An item built from an identity that holds only a serial number is read back as corrupt.
    item.CreateItem();
    FieldMap map = f.fieldMap();
    // Without acceptance Item0 returns false and flags the stop, so a caller can ask and try
    // again. With acceptance the mapping goes on.
    QCOMPARE(map.Item0(item, false, accepted), accepted);
    QCOMPARE(map.stoppedAtCorruptItem0(), !accepted);
    QVERIFY(f.texts().isEmpty());
    // Either way, the serial number already in the identity is not overwritten.
    QCOMPARE(f.radio.serialNumber, QStringLiteral("10000005"));
}

void TestData::newerDatabaseChangesNothing()
{
    // A calibration file whose item 0 says "0104".
    DataFixture f;
    // The shipped file is loaded and saved again to get a file in this program's own format.
    QVERIFY(f.files.MapDataFromFile(shippedFile("Default.ocs")));
    const QString path = f.file(QStringLiteral("newer.ocs"));
    QVERIFY(f.files.MapDataToFile(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QList<QByteArray> lines = file.readAll().split('\n');
    for (QByteArray& line : lines) {
        // Only the item 0 record starts with 0000.
        if (!line.startsWith("0000"))
            continue;
        // Bytes 17 to 20 of item 0 hold the calibration version. At two hex digits per byte they
        // start at character 34, and there the hex of 0104 replaces them.
        QString data = RecordLine::parse(QString::fromLatin1(line.trimmed()))->data;
        data.replace(2 * 17, 8, QString::fromLatin1(QByteArray("0104").toHex().toUpper()));
        // format rebuilds the record line from the new data, and the CR removed by the split is
        // put back.
        line = RecordLine::format(0, data).first().toLatin1() + '\r';
    }
    // The file is emptied and rewritten from the start, so no old bytes remain after the new
    // content.
    file.resize(0);
    file.seek(0);
    file.write(lines.join('\n'));
    file.close();

    // A second fixture holds a loaded calibration, so the refusal can be shown to leave it
    // untouched.
    DataFixture g;
    QVERIFY(g.files.MapDataFromFile(shippedFile("Default.ocs")));
    const auto before = g.db.allFields();
    const RadioIdentity radioBefore = g.radio;
    QVERIFY(!g.files.MapDataFromFile(path));
    QCOMPARE(g.texts(), QStringList{QStringLiteral(
                            "This calibration database is newer than your application.\n"
                            "Contact your authorised Mervan dealer for an update.")});
    // After the refused load, the database and the identity are as they were before it.
    QCOMPARE(g.db.allFields(), before);
    QCOMPARE(g.radio.calDBVersion, radioBefore.calDBVersion);
    QCOMPARE(g.radio.identCode, radioBefore.identCode);
}

namespace {
// An old binary image: bytes 1, 2, 3, ... with the version 0100 sum in bytes 128 and 129
// (or that sum plus one).
QByteArray oldImage(int size, bool rightSum)
{
    QByteArray image(size, '\0');
    // Byte i holds i + 1, so a field at byte b reads b + 1.
    for (int i = 0; i < size; ++i)
        image[i] = char(i + 1);
    // Only images of at least 130 bytes carry the sum, at bytes 128 and 129.
    if (size >= 130) {
        int sum = rightSum ? 0 : 1;
        // Bytes 1 to 128 add up to 8256 (0x2040), so bytes 128 and 129 get 32 and 64. The wrong
        // sum is 8257, which gives 32 and 65.
        for (int i = 0; i < 128; ++i)
            sum += quint8(image[i]);
        image[128] = char((sum >> 8) & 0xFF);
        image[129] = char(sum & 0xFF);
    }
    return image;
}
} // namespace

void TestData::oldBinaryImage_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("rightSum");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<int>("answer"); // to the question about the sum
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("messages"); // "%1": the file
    const QString dos = QStringLiteral("DOS file successfully read - Calibration data only");
    const QString sum = QStringLiteral("Data file is corrupt.\nThe calibration item's checksum "
                                       "does not match its contents.\nLoad it anyway?");
    const QString notCalibration = QStringLiteral("%1 is not a calibration file.");
    // A 131-byte image is read as an old image, and the status names the DOS format.
    QTest::newRow("131 bytes") << 131 << true << false << 0 << true << dos << QStringList{};
    // Loaded as the default file, the image sets no status text.
    QTest::newRow("as the default file") << 131 << true << true << 0 << true << "" << QStringList{};
    // A wrong sum raises the question: Yes loads the image, and No refuses it with nothing loaded.
    QTest::newRow("wrong sum, loaded when asked")
        << 131 << false << false << int(Msg::Yes) << true << dos << QStringList{sum};
    QTest::newRow("wrong sum, refused")
        << 131 << false << false << int(Msg::No) << false << "" << QStringList{sum};
    // Images of 100 and 132 bytes are not taken as images and are reported as not being
    // calibration files.
    QTest::newRow("100 bytes are no image")
        << 100 << true << false << 0 << false << "" << QStringList{notCalibration};
    QTest::newRow("132 bytes are no image")
        << 132 << true << false << 0 << false << "" << QStringList{notCalibration};
}

void TestData::oldBinaryImage()
{
    QFETCH(int, size);
    QFETCH(bool, rightSum);
    QFETCH(bool, isDefault);
    QFETCH(int, answer);
    QFETCH(bool, loads);
    QFETCH(QStringList, messages);
    DataFixture f;
    const QString loadPath = f.file(QStringLiteral("old.bin"));
    QFile out(loadPath);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(oldImage(size, rightSum));
    out.close();
    // An answer of 0 queues nothing, for rows where no question is expected.
    if (answer)
        f.recorder.answerWith(answer);
    // When isDefault is set, the loaded file is also given as the default file.
    CalibrationFiles files(f.db, f.radio, f.source, f.notices, isDefault ? loadPath : QString());
    QCOMPARE(f.load(files, loadPath), loads);
    // Messages containing %1 take the path of the loaded file.
    for (QString& m : messages)
        if (m.contains(QLatin1String("%1")))
            m = m.arg(loadPath);
    QCOMPARE(f.texts(), messages);
    QTEST(f.source.currentStatus, "status");
    // The old-format flag is set exactly when the image loads.
    QCOMPARE(f.source.isOldFormatFile, loads);
    if (!loads) {
        QVERIFY(f.db.allFields().isEmpty());
        QVERIFY(f.radio.calDBVersion.isEmpty());
        return;
    }
    // An image carries no identity, so the version is taken as 0100 and the band stays empty.
    QCOMPARE(f.radio.calDBVersion, QStringLiteral("0100"));
    QVERIFY(f.radio.band.isEmpty());
    // The bytes are read with the 0100 layout: byte 0 holds 1, OpenNarrowCountrySquelchThreshold
    // at 81 holds 82, and DBHighPowerPA at 121 holds 122.
    QCOMPARE(f.db.ReadFieldFromAppsDB(QStringLiteral("M1_CalibFreq0")), QStringLiteral("1"));
    QCOMPARE(f.db.ReadFieldFromAppsDB(QStringLiteral("OpenNarrowCountrySquelchThreshold")),
             QStringLiteral("82"));
    QCOMPARE(f.db.ReadFieldFromAppsDB(QStringLiteral("DBHighPowerPA")), QStringLiteral("122"));
}

void TestData::oldBinaryImageSavedKeepsItsLayout()
{
    // An old image saved as a calibration file has no product code in item 0.  Opened
    // again after a calibration of another version, its bytes are still read with the
    // image's layout, not with the layout of the calibration loaded before.
    DataFixture f;
    QFile out(f.file(QStringLiteral("old.bin")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(oldImage(131, true));
    out.close();
    QVERIFY(f.files.MapDataFromFile(out.fileName()));
    const QString saved = f.file(QStringLiteral("old.ocs"));
    // The image is saved as a calibration file in the current format.
    QVERIFY(f.files.MapDataToFile(saved));
    // The shipped 0103 calibration is loaded next, so its layout is the one last used.
    QVERIFY(f.files.MapDataFromFile(shippedFile("Default.ocs")));
    QCOMPARE(f.radio.calDBVersion, QStringLiteral("0103"));
    f.recorder.clear();

    // The saved image's item 0 is judged corrupt. The first load stops and records the
    // CorruptItem0 question instead of showing a text.
    QVERIFY(!f.files.MapDataFromFile(saved));
    QCOMPARE(f.files.question().which, int(CalibrationFiles::CorruptItem0));
    QVERIFY(f.texts().isEmpty());
    // f.load takes the load past the question, and the question itself is the one text recorded.
    QVERIFY(f.load(saved));
    QCOMPARE(f.texts(), QStringList{QStringLiteral("Item 0 is corrupt. Continue loading data?")});
    // Version 0100 comes from the image's own layout, not from the 0103 calibration loaded before.
    QCOMPARE(f.radio.calDBVersion, QStringLiteral("0100"));
    QVERIFY(f.radio.serialNumber.isEmpty() && f.radio.band.isEmpty());
    QCOMPARE(f.db.ReadFieldFromAppsDB(QStringLiteral("OpenNarrowCountrySquelchThreshold")),
             QStringLiteral("82"));
    QCOMPARE(f.db.ReadFieldFromAppsDB(QStringLiteral("DBHighPowerPA")), QStringLiteral("122"));
}

void TestData::fileWithoutSeparatorIsRefused()
{
    DataFixture f;
    QFile out(f.file(QStringLiteral("noseparator.ocs")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The header has a comment, radio information and an item 0 record, but no --- line.
    out.write("***\r\ncomment\r\n###\r\ninfo\r\n00001C4E52\r\n");
    out.close();
    QVERIFY(!f.files.MapDataFromFile(out.fileName()));
    // Nothing of the file reaches the database.
    QVERIFY(f.db.allFields().isEmpty());
    QCOMPARE(f.texts(),
             QStringList{QStringLiteral("Data file is corrupt.\n"
                                        "The line --- that ends its header is missing.")});
}

void TestData::unknownRecordsAreSkipped()
{
    DataFixture f;
    QVERIFY(f.files.MapDataFromFile(shippedFile("Default.ocs")));
    QFile in(shippedFile("Default.ocs"));
    QVERIFY(in.open(QIODevice::ReadOnly));
    QByteArray text = in.readAll();
    // A one-line record for item 0x30, which no layout uses.
    const QString extra = RecordLine::format(0x30, QStringLiteral("0102030405")).first();
    // Inserted right after the five bytes of ---\r\n, so it becomes the first record.
    text.insert(text.indexOf("---\r\n") + 5, extra.toLatin1() + "\r\n");
    QFile out(f.file(QStringLiteral("extra.ocs")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text.toLower()); // hexadecimal digits are read in either case
    out.close();
    DataFixture g;
    QVERIFY(g.files.MapDataFromFile(out.fileName()));
    // The fields match a load of the shipped file, and the status is the plain success text
    // without any mention of DOS.
    QCOMPARE(g.db.allFields(), f.db.allFields());
    QCOMPARE(g.source.currentStatus, QStringLiteral("Data file successfully read"));
}

void TestData::damagedRecordLineLoadsNothing_data()
{
    QTest::addColumn<QByteArray>("damage");
    QTest::newRow("minus") << QByteArray("-");
    QTest::newRow("plus") << QByteArray("+");
    QTest::newRow("blank") << QByteArray(" ");
    QTest::newRow("letter") << QByteArray("G");
}

void TestData::damagedRecordLineLoadsNothing()
{
    // A character that is no hexadecimal digit inside a record line is damage: the file
    // is refused whole, never read as some other calibration.
    QFETCH(QByteArray, damage);
    DataFixture f;
    QVERIFY(f.files.MapDataFromFile(shippedFile("Default.ocs")));
    const auto before = f.db.allFields();
    QFile in(shippedFile("Default.ocs"));
    QVERIFY(in.open(QIODevice::ReadOnly));
    QByteArray text = in.readAll();
    // This is the second record of item 2C. Offset 12 is 2 bytes for the CRLF plus 10 into the
    // line, which lands on a hex digit inside the record.
    const qsizetype line = text.indexOf("\r\n2C01");
    QVERIFY(line > 0);
    text.replace(line + 12, 1, damage);
    QFile out(f.file(QStringLiteral("damaged.ocs")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text);
    out.close();
    f.recorder.clear();
    QVERIFY(!f.files.MapDataFromFile(out.fileName()));
    QCOMPARE(f.texts(),
             QStringList{QStringLiteral("Data file is corrupt.\nLine 8 is not a record line.")});
    // The database still holds the calibration loaded before the damaged file.
    QCOMPARE(f.db.allFields(), before);
}

void TestData::commentsRoundTrip()
{
    DataFixture f;
    QVERIFY(f.files.MapDataFromFile(shippedFile("Default.ocs")));
    // The comment ends in blank lines, and the radio information uses CRLF.
    WriteCommentsToFile(f.source, QStringLiteral("Bench 3\nafter repair\n\n"),
                        QStringLiteral("Radio Serial Number       : 1\r\n"));
    // Trailing newlines are trimmed from the comment kept in the source.
    QCOMPARE(f.source.fileComment, QStringLiteral("Bench 3\nafter repair"));
    const QString path = f.file(QStringLiteral("comment.ocs"));
    QVERIFY(f.files.MapDataToFile(path));
    const FileComments c = ReadCommentsFromFile(path);
    QVERIFY(c.hasCommentBlock);
    // Read back from the file, the comment has one trailing newline, and CRLF in the radio
    // information becomes LF.
    QCOMPARE(c.comment, QStringLiteral("Bench 3\nafter repair\n"));
    QCOMPARE(c.radioInfo, QStringLiteral("Radio Serial Number       : 1\n"));
}

void TestData::bandTables()
{
    DataFixture f;
    // The tables are loaded with a comma as the decimal symbol, which shows their numbers are
    // parsed without regard to it. The dot is restored before the checks.
    setNativeDecimalSymbol(QLatin1Char(','));
    BandTables t;
    QVERIFY(t.LoadBandData(f.db, &f.notices));
    QVERIFY(t.LoadMaxMinSquelchThresholds(f.db, &f.notices));
    QVERIFY(t.LoadAdvancedSettings(f.db, &f.notices));
    setNativeDecimalSymbol(QLatin1Char('.'));
    QVERIFY(f.texts().isEmpty());
    // For each of the 17 letters, receive frequencies must rise from index 0 to 4, and the first
    // power ratio must lie between 0 and 1.
    for (const char* letter :
         {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "U", "V", "W", "X", "Y", "Z"}) {
        const BandData& b = t.band(QLatin1String(letter));
        QVERIFY2(b.rxFreq[0] > 0 && b.rxFreq[4] > b.rxFreq[0], letter);
        QVERIFY2(b.powerRatio[0] > 0 && b.powerRatio[0] < 1, letter);
    }
    // L has no row, so its band data stays zero.
    QCOMPARE(t.band(QStringLiteral("L")).rxFreq[0], 0.0);
    QCOMPARE(t.band(QStringLiteral("H")).powerRatio[0], 0.9);
    // Band H's receive frequencies lie between 400 and 470 in the table's units.
    QVERIFY(t.band(QStringLiteral("H")).rxFreq[0] > 400 &&
            t.band(QStringLiteral("H")).rxFreq[4] < 470);
    const auto row = f.db.squelchRow(false);
    QVERIFY(row);
    // The limit held by the tables must equal the value read straight from the squelch row, and
    // both squelch row queries return the same row.
    QCOMPARE(t.squelchLimit(BandTables::WidWid, BandTables::MinOpenNew),
             row->value(QStringLiteral("WidWidMinOpenNew")).toInt());
    QCOMPARE(f.db.squelchRow(true), row);
    // Advanced rows 1 (CTCSS) and 0 (Selcall) have positive gradients.
    QVERIFY(t.advanced(1, BandTables::CTCSS).gradient > 0);
    QVERIFY(t.advanced(0, BandTables::Selcall).gradient > 0);
}

void TestData::workingDataAtStartUp()
{
    // user holds the working copy. emptyShipped plays a shipped folder without Default.ocs.
    QTemporaryDir user;
    QTemporaryDir emptyShipped;
    {
        // KOVCAL_DATA_DIR names the shipped data folder.
        AppContext ctx(AppPaths(qEnvironmentVariable("KOVCAL_DATA_DIR"), user.path()));
        RecordingMessageSink recorder;
        ctx.messages.setSink(&recorder);
        // The working database opens in the user folder. loadReferenceData then loads Default.ocs
        // and the band tables without any message.
        QVERIFY(ctx.openDatabase());
        ctx.loadReferenceData();
        QVERIFY(recorder.texts().isEmpty());
        QCOMPARE(ctx.source.currentStatus, QStringLiteral("Default data successfully read"));
        QCOMPARE(ctx.radio.calDBVersion, QStringLiteral("0103"));
        QCOMPARE(ctx.db.ReadFieldFromAppsDB(QStringLiteral("TCXOCoarse")), QStringLiteral("128"));
        QVERIFY(ctx.bands.band(QStringLiteral("H")).txFreq[0] > 0);
        // exitCleanUp compacts the database and sets databaseCompacted.
        ctx.exitCleanUp();
        QVERIFY(ctx.databaseCompacted);
    }
    // The working copy of the first start is used; without Default.ocs the program says so
    // and goes on with empty data.
    QVERIFY(QFile::copy(qEnvironmentVariable("KOVCAL_DATA_DIR") + QStringLiteral("/KOVCALA.kdb"),
                        emptyShipped.filePath(QStringLiteral("KOVCALA.kdb"))));
    // This second context reuses user.path(), where the first start left its working copy. Its
    // shipped folder holds only the database.
    AppContext ctx(AppPaths(emptyShipped.path(), user.path()));
    RecordingMessageSink recorder;
    ctx.messages.setSink(&recorder);
    QVERIFY(ctx.openDatabase());
    ctx.loadReferenceData();
    // A missing Default.ocs gives one message with its own title, and the working data stays
    // empty.
    QCOMPARE(recorder.texts(),
             QStringList{QStringLiteral(
                 "A necessary data file is missing, please reinstall the application")});
    QCOMPARE(recorder.messages.first().title, QStringLiteral("The file default.ocs is missing."));
    QVERIFY(ctx.db.allFields().isEmpty());

    // With neither folder present, there is no database to open.
    AppContext none(
        AppPaths(user.path() + QStringLiteral("/nothing"), user.path() + QStringLiteral("/other")));
    QVERIFY(!none.openDatabase());
}

void TestData::olderWorkingCopyIsReplaced()
{
    QTemporaryDir user;
    const QString working = user.filePath(QStringLiteral("KOVCALA.kdb"));
    QVERIFY(QFile::copy(shippedFile("KOVCALA.kdb"), working));
    // The copy keeps the shipped file's permissions, so the owner is given read and write access
    // to it.
    QFile::setPermissions(working, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        WorkingDatabase old;
        QVERIFY(old.open(working, QStringLiteral("mavlix")));
        QVERIFY(old.dataVersion() >= 1);
        // The data version is set to 0, older than the shipped one.
        QVERIFY(old.setDataVersion(0));
    }
    AppContext ctx(AppPaths(qEnvironmentVariable("KOVCAL_DATA_DIR"), user.path()));
    // Opening finds the older working copy, replaces it with the shipped one, and keeps the old
    // file as .old.
    QVERIFY(ctx.openDatabase());
    QVERIFY(ctx.db.dataVersion() >= 1);
    QVERIFY(QFile::exists(working + QStringLiteral(".old")));
    // A working copy of the shipped version is kept as it is.
    ctx.db.close();
    // With the .old file removed, opening a current working copy again must create no new .old.
    QVERIFY(QFile::remove(working + QStringLiteral(".old")));
    QVERIFY(ctx.openDatabase());
    QVERIFY(!QFile::exists(working + QStringLiteral(".old")));
}

void TestData::unreadableWorkingDatabase_data()
{
    // A wrong DatabaseKey setting is not a damaged database: tst_dataforms shows both.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // 4096 bytes of x are not a database. The reason is the database library's own text.
    QTest::newRow("damaged") << QByteArray(4096, 'x') << "file is encrypted or is not a database";
}

void TestData::unreadableWorkingDatabase()
{
    // The reason is said, and starting again from the shipped data keeps the unreadable
    // file beside the new one.
    QFETCH(QByteArray, content);
    QTemporaryDir user;
    const QString working = user.filePath(QStringLiteral("KOVCALA.kdb"));
    QFile f(working);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    AppContext ctx(AppPaths(qEnvironmentVariable("KOVCAL_DATA_DIR"), user.path()));
    QString why;
    // The open fails and fills why with the reason.
    QVERIFY(!ctx.openDatabase(&why));
    QTEST(why, "reason");
    // The failure is classed as a damaged database.
    QCOMPARE(ctx.databaseFault(), AppContext::DatabaseFault::Damaged);
    QString kept;
    // The unreadable file is kept under a name starting .unreadable-, and a new database is opened
    // from the shipped data.
    QVERIFY2(ctx.startAgainFromShippedDatabase(&kept, &why), qPrintable(why));
    QVERIFY(kept.startsWith(working + QStringLiteral(".unreadable-")));
    QFile old(kept);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), content);
    QVERIFY(ctx.db.isOpen());
    // The new database is open and has no fields yet.
    QVERIFY(ctx.db.allFields().isEmpty());
}

void TestData::unwritableFileKeepsTheOldOne()
{
    DataFixture f;
    QVERIFY(f.files.MapDataFromFile(shippedFile("Default.ocs")));
    // A folder that does not exist gives a single error text, ending with the name of the failing
    // function.
    QVERIFY(!f.files.MapDataToFile(f.file(QStringLiteral("no/such/folder/x.ocs"))));
    QCOMPARE(f.texts().size(), 1);
    QVERIFY(f.texts().first().startsWith(QLatin1String("Error: 75 ")));
    QVERIFY(f.texts().first().endsWith(QLatin1String("[MapDataToFile]")));
    // A file in a folder that cannot be written is left as it was.
    const QString path = f.file(QStringLiteral("kept.ocs"));
    // A first save in the writable folder gives the bytes to compare with.
    QVERIFY(f.files.MapDataToFile(path));
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QByteArray before = kept.readAll();
    kept.close();
    // The folder is made read and search only, so no file can be created or renamed in it.
    QFile::setPermissions(f.dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // A changed field makes any successful save differ from the kept file.
    f.db.WriteFieldToAppsDB(QStringLiteral("TCXOFine"), QStringLiteral("1"));
    const bool written = f.files.MapDataToFile(path);
    // Write permission is restored before the checks, so the temporary folder can be removed even
    // if a check fails.
    QFile::setPermissions(f.dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!written) { // as root the folder stays writable
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);
    }
}

// QTEST_GUILESS_MAIN runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(TestData)
#include "tst_data.moc"
