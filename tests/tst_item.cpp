// The calibration item record and the record lines it travels in.

#include "app/CommonFunc.h"
#include "data/RecordLines.h"
#include "data/clsItem.h"
#include "recordednotices.h"

#include <QtTest>

class TestItem : public QObject {
    Q_OBJECT
private slots:
    void sizes_data();
    void sizes();
    void getByte_data();
    void getByte();
    void setByte_data();
    void setByte();
    void setByteReadsDecimalsWithAPoint();
    void hexStringToInteger();
    void unknownItemNumber();
    void checksum_data();
    void checksum();
    void lineFraming();
    void sequenceWrapsAfter256Lines();
    void recordZero_data();
    void recordZero();
    void modelTable_data();
    void modelTable();
    void strictHexDigits_data();
    void strictHexDigits();
};

void TestItem::sizes_data()
{
    // Item 0 is expected at 32 bytes even with a version given, while every other row uses item 99
    // and gets a size that depends only on the version string; an unrecognised version yields size
    // 0.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("size");
    QTest::newRow("item 0") << 0 << "0102" << 32;
    QTest::newRow("0100") << 99 << "0100" << 130;
    QTest::newRow("0101") << 99 << "0101" << 138;
    QTest::newRow("0102") << 99 << "0102" << 141;
    QTest::newRow("0103") << 99 << "0103" << 134;
    QTest::newRow("unknown version") << 99 << "0104" << 0;
}

// After CreateItem the item and record sizes must agree, and the working data must be two '0' hex
// digits per byte, so a 32-byte item 0 holds 64 zeros and a size-0 item holds an empty string.
void TestItem::sizes()
{
    QFETCH(int, number);
    QFETCH(QString, version);
    QFETCH(int, size);
    clsItem item;
    item.InitialiseItem(number, version);
    item.CreateItem();
    QCOMPARE(item.intItemsize(), size);
    QCOMPARE(item.intItemRecordSize(), size);
    QCOMPARE(item.strItem(), QString(2 * size, QLatin1Char('0')));
}

void TestItem::getByte_data()
{
    // Worked rows: in "00112233" byte 3 is the pair 33, which is 51 as a number; 4B read as a
    // character gives K; 30 shifted right by 4 leaves 3; 02 shifted right by 1 leaves 1. A mask of
    // 15 or a bit position of 8 returns an empty value and raises the one notice.
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("asNumber");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    const QStringList invalid{QStringLiteral("Invalid BitPos or Mask bits. [Item.GetByte]")};
    QTest::newRow("byte 3 as number") << "00112233" << true << 3 << 0 << 8 << "51" << none;
    QTest::newRow("byte 0 as character") << "4B000000" << false << 0 << 0 << 8 << "K" << none;
    QTest::newRow("bits 4-5") << "30" << true << 0 << 4 << 3 << "3" << none;
    QTest::newRow("bit 1") << "02" << true << 0 << 1 << 1 << "1" << none;
    QTest::newRow("mask 15 rejected") << "FF" << true << 0 << 0 << 15 << "" << invalid;
    QTest::newRow("bit 8 rejected") << "FF" << true << 0 << 8 << 1 << "" << invalid;
}

void TestItem::getByte()
{
    QFETCH(QString, data);
    QFETCH(bool, asNumber);
    QFETCH(int, byte);
    QFETCH(int, bit);
    QFETCH(int, mask);
    // RecordedNotices collects every notice the item raises through the sink handed to its
    // constructor, so the expected messages can be compared as plain texts.
    RecordedNotices told;
    clsItem item(&told.notices);
    item.setStrItem(data);
    QTEST(item.GetByte(asNumber, byte, bit, mask), "value");
    QTEST(told.recorder.texts(), "messages");
}

void TestItem::setByte_data()
{
    // SetByte adds to what is already in the field instead of replacing it. The first two rows
    // show this: writing 10 at byte 1 gives 0A, and writing it a second time gives 14, which is
    // 20.
    QTest::addColumn<QStringList>("values"); // written one after the other at the position
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    QTest::newRow("10 at byte 1") << QStringList{"10"} << 1 << 0 << 8 << "000A0000" << none;
    QTest::newRow("10 twice adds") << QStringList{"10", "10"} << 1 << 0 << 8 << "00140000" << none;
    // 3 placed at bit 2 is 3 shifted left by 2, which is 12 or 0C. A width of 2 bits holds at most
    // 3, so 5 is refused. Byte 4 lies past the end of the four-byte buffer.
    QTest::newRow("3 in bits 2-3") << QStringList{"3"} << 0 << 2 << 2 << "0C000000" << none;
    QTest::newRow("5 does not fit 2 bits")
        << QStringList{"5"} << 0 << 0 << 2 << "00000000"
        << QStringList{QStringLiteral("Data will not fit in bits allocated. [Item.SetByte]")};
    QTest::newRow("past the end") << QStringList{"1"} << 4 << 0 << 8 << "00000000"
                                  << QStringList{QStringLiteral(
                                         "No Data extracted from Stream. [Item.SetBtye]")};
    QTest::newRow("not a number") << QStringList{"X"} << 0 << 0 << 8 << "00000000"
                                  << QStringList{QStringLiteral(
                                         "An error occurred in the SetByte Sub of clsItem.")};
    const QStringList setByteError{
        QStringLiteral("An error occurred in the SetByte Sub of clsItem.")};
    // Fractions are rounded to the nearest whole number, halves to the even neighbour;
    // whatever is refused leaves the byte as it was.
    QTest::newRow("102.5 to 102") << QStringList{"102.5"} << 0 << 0 << 8 << "66000000" << none;
    // 103.5 rounds up to the even 104 (68), while 102.5 rounds down to the even 102 (66);
    // surrounding blanks are trimmed before 254.6 rounds to 255.
    QTest::newRow("103.5 to 104") << QStringList{"103.5"} << 0 << 0 << 8 << "68000000" << none;
    QTest::newRow("254.6 to 255") << QStringList{" 254.6 "} << 0 << 0 << 8 << "FF000000" << none;
    QTest::newRow("-0.5 to 0") << QStringList{"-0.5"} << 2 << 0 << 8 << "00000000" << none;
    // 255.5 rounds to 256, one past the byte's range, so it fails like a negative value. Trailing
    // text, a comma as the decimal mark and an empty string fail in the same way.
    QTest::newRow("255.5 rounds past 255")
        << QStringList{"255.5"} << 0 << 0 << 8 << "00000000" << setByteError;
    QTest::newRow("negative") << QStringList{"-1"} << 0 << 0 << 8 << "00000000" << setByteError;
    QTest::newRow("number and text")
        << QStringList{"12abc"} << 0 << 0 << 8 << "00000000" << setByteError;
    QTest::newRow("comma decimal")
        << QStringList{"12,5"} << 0 << 0 << 8 << "00000000" << setByteError;
    QTest::newRow("empty") << QStringList{""} << 0 << 0 << 8 << "00000000" << setByteError;
    // Rounding happens before the width check: 2.5 rounds to 2 and fits in 2 bits, while 3.5
    // rounds to 4 and does not.
    QTest::newRow("2.5 in 2 bits") << QStringList{"2.5"} << 0 << 0 << 2 << "02000000" << none;
    QTest::newRow("3.5 rounds past 2 bits")
        << QStringList{"3.5"} << 0 << 0 << 2 << "00000000"
        << QStringList{QStringLiteral("Data will not fit in bits allocated. [Item.SetByte]")};
    // 55.5 rounds to 56, and 200 plus 56 is 256, so the second write is refused and the byte keeps
    // the C8 from the first write. The same happens with 200 plus 100.
    QTest::newRow("fraction onto a byte that overflows")
        << QStringList{"200", "55.5"} << 0 << 0 << 8 << "C8000000" << setByteError;
    QTest::newRow("sum above 255")
        << QStringList{"200", "100"} << 0 << 0 << 8 << "C8000000"
        << QStringList{QStringLiteral("An error occurred in the SetByte Sub of clsItem.")};
}

void TestItem::setByte()
{
    QFETCH(QStringList, values);
    QFETCH(int, byte);
    QFETCH(int, bit);
    QFETCH(int, width);
    RecordedNotices told;
    clsItem item(&told.notices);
    // Every row starts from four zero bytes and applies its values in order with the same flag, so
    // later rows show the effect of adding to an earlier write.
    item.setStrItem(QStringLiteral("00000000"));
    for (const QString& v : values)
        item.SetByte(v, true, byte, bit, width);
    QTEST(item.strItem(), "data");
    QTEST(told.recorder.texts(), "messages");
}

void TestItem::setByteReadsDecimalsWithAPoint()
{
    // The working data keeps decimals with "." whatever the user's locale.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    clsItem item;
    item.setStrItem(QStringLiteral("0000"));
    const bool written = item.SetByte(QStringLiteral("12.5"), true, 1, 0, 8);
    QLocale::setDefault(before);
    QVERIFY(written);
    // 12.5 rounds to the even 12, which is 0C, written into byte 1 while byte 0 stays 00.
    QCOMPARE(item.strItem(), QStringLiteral("000C"));
}

void TestItem::hexStringToInteger()
{
    // HexStringToInteger accepts only upper-case pairs. The pair a0 quietly yields 0 with no
    // notice, whereas a single digit yields 0 and also raises a notice; compare hexByte, which
    // reads a0 as 160.
    RecordedNotices told;
    clsItem item(&told.notices);
    QCOMPARE(item.HexStringToInteger(QStringLiteral("FF")), 255);
    QCOMPARE(item.HexStringToInteger(QStringLiteral("a0")), 0); // lower case counts 0
    QVERIFY(told.recorder.texts().isEmpty());
    QCOMPARE(item.HexStringToInteger(QStringLiteral("A")), 0);
    QCOMPARE(told.recorder.texts(),
             QStringList{QStringLiteral(
                 "Conversion From Hex Byte to Integer Failed.[HexStringToInteger]")});
}

void TestItem::unknownItemNumber()
{
    RecordedNotices told;
    clsItem item(&told.notices);
    // Item number 7 has no definition, so CreateItem leaves the data as a null string and raises
    // one OKOnly notice that names the number.
    item.InitialiseItem(7);
    item.CreateItem();
    QCOMPARE(item.strItem(), QString());
    QCOMPARE(told.recorder.texts(), QStringList{QStringLiteral("No item definition: 7")});
    QCOMPARE(told.recorder.messages.first().style, Msg::OKOnly);
}

void TestItem::checksum_data()
{
    // The checksum is the two's complement of the low byte of the sum of all bytes. For example,
    // 00+00+03+AA+BB+CC sums to 234, the low byte 34 subtracted from 100 gives CC, and 03+01+02
    // gives FB. Appending the checksum makes the whole line sum to a multiple of 256, which is
    // what verify checks.
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<QString>("checksum");
    QTest::newRow("000003AABBCC") << "000003AABBCC"
                                  << "CC";
    QTest::newRow("item 0 with 01 02") << "0000020102"
                                       << "FB";
    QTest::newRow("sum 256 gives 00") << "000001FF"
                                      << "00";
    QTest::newRow("all zero") << "000000"
                              << "00";
}

void TestItem::checksum()
{
    QFETCH(QString, bytes);
    QTEST(RecordLine::checksum(bytes), "checksum");
    QVERIFY(RecordLine::verify(bytes + RecordLine::checksum(bytes)));
}

void TestItem::lineFraming()
{
    // 130 bytes split into four 32-byte lines and a fifth line of 2 bytes. Each line starts with
    // the record, the sequence and the length, and the lower-case "ab" comes out upper-case.
    const QString data = QString(130 * 2, QLatin1Char('0')).replace(0, 2, QStringLiteral("ab"));
    const QStringList lines = RecordLine::format(0x2C, data);
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[0].startsWith(QLatin1String("2C0020AB")));
    QCOMPARE(lines[4].left(6), QStringLiteral("2C0402"));
    // The last line is 6 header digits, plus 4 digits for its two data bytes, plus 2 checksum
    // digits.
    QCOMPARE(lines[4].size(), 6 + 4 + 2);
    for (const QString& l : lines)
        QVERIFY(RecordLine::verify(l));
    // parse accepts a lower-case line and reads the header fields back as numbers.
    const auto p = RecordLine::parse(lines[1].toLower());
    QVERIFY(p);
    QCOMPARE(p->record, 0x2C);
    QCOMPARE(p->sequence, 1);
    QCOMPARE(p->length, 32);
    // These bytes sum to 235, not a multiple of 256, because the final byte is one too high.
    QVERIFY(!RecordLine::verify(QStringLiteral("00000003AABBCD")));
}

void TestItem::sequenceWrapsAfter256Lines()
{
    // 257 full lines are formatted, but the sequence field is a single byte, so the 257th line
    // wraps from FF back to 00.
    const QStringList lines = RecordLine::format(0x47, QString(257 * 32 * 2, QLatin1Char('1')));
    QCOMPARE(lines.size(), 257);
    QCOMPARE(lines[255].mid(2, 2), QStringLiteral("FF"));
    QCOMPARE(lines[256].mid(2, 2), QStringLiteral("00"));
}

namespace {
QString hex(const QString& text)
{
    // Each Latin-1 character becomes two upper-case hex digits, so "0104" becomes eight digits.
    return QString::fromLatin1(text.toLatin1().toHex().toUpper());
}
} // namespace

void TestItem::recordZero_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("hardware");
    QTest::addColumn<QString>("calDB");
    // Digit counts: the ident code is 18 digits and the two trailing groups are 18 and 4. A
    // 4-character field (8 digits) gives 48 with no firmware version, 9 characters give 58, and 13
    // give 66.
    QTest::newRow("48 digits") << hex(QStringLiteral("NR40H0410")) + hex(QStringLiteral("0104")) +
                                      hex(QStringLiteral("0200,0102")) + QStringLiteral("ABCD")
                               << ""
                               << "0104"
                               << "0102";
    QTest::newRow("58 digits") << hex(QStringLiteral("NR40H0410")) +
                                      hex(QStringLiteral("0310,0105")) +
                                      hex(QStringLiteral("0200,0103")) + QStringLiteral("ABCD")
                               << "0310"
                               << "0105"
                               << "0103";
    QTest::newRow("66 digits") << hex(QStringLiteral("NR40H0410")) +
                                      hex(QStringLiteral("03100001,0106")) +
                                      hex(QStringLiteral("0200,0101")) + QStringLiteral("ABCD")
                               << "03100001"
                               << "0106"
                               << "0101";
}

void TestItem::recordZero()
{
    QFETCH(QString, data);
    const auto r = decodeRecordZero(data);
    QVERIFY(r);
    QCOMPARE(r->identCode, QStringLiteral("NR40H0410"));
    QCOMPARE(r->dbVersion, QStringLiteral("0200"));
    QTEST(r->firmwareVersion, "firmware");
    QTEST(r->hardwareVersion, "hardware");
    QTEST(r->calDBVersion, "calDB");
    // Two extra digits make a length outside the three accepted ones, so decoding fails.
    QVERIFY(!decodeRecordZero(data + QStringLiteral("00")));
    // A sign or a blank among the digits is a damaged record zero, never another identity.
    for (const char* bad : {"-1", "+4", " 4", "4 "}) {
        QString damaged = data;
        damaged.replace(20, 2, QLatin1String(bad));
        QVERIFY2(!decodeRecordZero(damaged), bad);
    }
}

void TestItem::modelTable_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("tier");
    QTest::addColumn<int>("messages");
    // Each two-character code maps to a model and a tier. An unknown code falls back to model 1,
    // tier 1 and raises exactly one notice.
    QTest::newRow("41") << "41" << 4 << 1 << 0;
    QTest::newRow("12 trunked") << "12" << 1 << 2 << 0;
    QTest::newRow("63") << "63" << 11 << 3 << 0;
    QTest::newRow("81") << "81" << 12 << 1 << 0;
    QTest::newRow("99 invalid") << "99" << 1 << 1 << 1;
}

void TestItem::modelTable()
{
    QFETCH(QString, code);
    RecordedNotices told;
    const ModelInfo m = decodeModelCode(code, &told.notices);
    QTEST(m.model, "model");
    QTEST(m.tier, "tier");
    QTEST(int(told.recorder.messages.size()), "messages");
    if (!told.recorder.messages.isEmpty())
        QCOMPARE(told.recorder.texts().first(),
                 QStringLiteral("Radio Model is invalid, will be set to 'P100'."));
}

void TestItem::strictHexDigits_data()
{
    QTest::addColumn<QString>("text");
    // A valid value needs exactly two hex digits of either case; signs, blanks, non-hex letters, a
    // single digit or an empty string are all refused.
    QTest::addColumn<int>("value"); // -1: refused
    QTest::newRow("upper") << "FF" << 255;
    QTest::newRow("lower") << "a0" << 160;
    QTest::newRow("digits") << "09" << 9;
    QTest::newRow("minus") << "-1" << -1;
    QTest::newRow("plus") << "+F" << -1;
    QTest::newRow("leading blank") << " F" << -1;
    QTest::newRow("trailing blank") << "F " << -1;
    QTest::newRow("letter G") << "G0" << -1;
    QTest::newRow("one digit") << "F" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestItem::strictHexDigits()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    const auto v = hexByte(text);
    QCOMPARE(v.value_or(-1), value);
    // hexByte and ConHexByteToInt must agree on every row.
    QCOMPARE(ConHexByteToInt(text).value_or(-1), value);
    // A record line holding such a pair is no record line at all.
    const QString line = QStringLiteral("2C0001") +
                         (text.size() == 2 ? text : QStringLiteral("0")) + QStringLiteral("00");
    QCOMPARE(RecordLine::parse(line).has_value(), value >= 0);
    // The empty text is left out of the hexToText check.
    if (!text.isEmpty())
        QCOMPARE(hexToText(text).has_value(), value >= 0);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestItem)
#include "tst_item.moc"
