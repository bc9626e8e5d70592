/*
 * Translates between raw items read from or written to a radio and the named fields of the working
 * database. calibrationItemLayout gives the byte position of each calibration field for a
 * calibration database version. ItemCalData walks that list in either direction, computing the
 * checksum and the low level expansion threshold when it builds an item. Item0 packs or unpacks
 * the identity item, and when reading it fills the shared RadioIdentity. ItemCalData then takes
 * its version and band from that identity, so the version Item0 sets decides which layout is used.
 */
#include "FieldMap.h"

#include "LowLevelExpansion.h"
#include "RecordLines.h"
#include "WorkingDatabase.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "app/Notices.h"
#include "clsItem.h"
#include "data/RadioIdentity.h"

#include <algorithm>

namespace {
// The six 2.5 kHz offset fields in the order calibrationItemLayout places them, at bytes 81 to 86
// from version 101 on.
const QStringList OffsetFields = {
    QStringLiteral("M1_TxFrequency25Offset"), QStringLiteral("M2_TxFrequency25Offset"),
    QStringLiteral("C_TxFrequency25Offset"),  QStringLiteral("M1_RxFrequency25Offset"),
    QStringLiteral("M2_RxFrequency25Offset"), QStringLiteral("C_RxFrequency25Offset")};

// Matches C_TestFreq0 to C_TestFreq3, the constant bytes of the TestFreq segment, which a band B
// radio holds 5 higher than the database does.
bool isTestFreqConstant(const QString& name)
{
    return name.startsWith(QLatin1String("C_TestFreq"));
}

// The high band's 2.5 kHz raster offsets and the +5 on the tuning constants apply to
// band B radios only (not to the W hardware variant).
bool isBandB(const RadioIdentity& radio)
{
    return radio.band == QLatin1String("B");
}
} // namespace

// QString::toInt reads decimal with leading zeros, so "0103" gives 103. Blanks around the text are
// trimmed, and empty or non-numeric text gives 0, which fails every version test in the layout.
int calDBVersionNumber(const QString& calDBVersion)
{
    bool ok = false;
    const int v = calDBVersion.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// A code of four characters or fewer has no fifth character; the null QChar falls outside 'A'..'K'
// and so gives "H", as any other letter does.
QString bandOfProductCode(const QString& code)
{
    const QChar c = code.size() > 4 ? code.at(4) : QChar();
    return c >= QLatin1Char('A') && c <= QLatin1Char('K') ? QString(c) : QStringLiteral("H");
}

// Pads with spaces or cuts to exactly nine characters before editing, so indexes 4 and 8 always
// exist. Example: a code with "Y" fifth comes back with "H" fifth and "L" ninth.
QString normalisedProductCode(const QString& code)
{
    const QChar bandChar = code.size() > 4 ? code.at(4) : QChar();
    QString normal = code.leftJustified(9, QLatin1Char(' ')).left(9);
    if (bandChar == QLatin1Char('Y'))
        normal[8] = QLatin1Char('L');
    else if (bandChar == QLatin1Char('Z'))
        normal[8] = QLatin1Char('H');
    normal[4] = bandOfProductCode(code).at(0);
    return normal;
}

QString calibrationBand(const QString& productCode, const QString& hardwareVersion)
{
    const QString code = normalisedProductCode(productCode);
    return refineBand(code.mid(4, 1), code.mid(8, 1),
                      ConHexByteToInt(hardwareVersion.right(2)).value_or(0));
}

// Both threshold fields count as computed, although ItemCalData starts the computation only at the
// M1 field, because that one call writes both.
bool isComputedCalibrationField(const QString& field, const RadioIdentity& radio)
{
    return field == QLatin1String("MSBChecksum") || field == QLatin1String("LSBChecksum") ||
           field == QLatin1String("M1_DSP_LLE_Threshold") ||
           field == QLatin1String("M2_DSP_LLE_Threshold") ||
           (OffsetFields.contains(field) && !isBandB(radio));
}

// A field is missing when ReadFieldFromAppsDB gives "X", its answer for no row, or when the stored
// text is blank. It uses the same layout as ItemCalData, so the list follows the item's byte
// order.
QStringList missingCalibrationFields(WorkingDatabase& db, const RadioIdentity& radio)
{
    QStringList missing;
    if (clsItem::calibrationItemSize(radio.calDBVersion) == 0)
        return missing;
    for (const ItemField& f : calibrationItemLayout(calDBVersionNumber(radio.calDBVersion))) {
        if (isComputedCalibrationField(f.name, radio))
            continue;
        const QString value = db.ReadFieldFromAppsDB(f.name).trimmed();
        if (value.isEmpty() || value == QLatin1String("X"))
            missing << f.name;
    }
    return missing;
}

// A field added in a later version pushes every field after it along, and the running offset s
// tracks the shift. Traced through, the checksum lands at bytes 128 and 129 in version 100, 136
// and 137 in 101, 139 and 140 in 102, and 132 and 133 in 103.
QList<ItemField> calibrationItemLayout(int version)
{
    QList<ItemField> f;
    auto add = [&f](const QString& name, int byte) { f.append({name, byte}); };
    for (int n = 0; n < 4; ++n) {
        const QString i = QString::number(n);
        // The three calibration frequencies interleave: entry n takes bytes 3n to 3n+2, so the
        // last entry, n = 3, ends at byte 11.
        add(QStringLiteral("M1_CalibFreq") + i, 3 * n);
        add(QStringLiteral("M2_CalibFreq") + i, 3 * n + 1);
        add(QStringLiteral("M3_CalibFreq") + i, 3 * n + 2);
    }
    const char* const segments[] = {"HighPower", "MidPower", "LowPower", "ModBalance", "TestFreq"};
    for (int k = 0; k < 5; ++k) {
        for (int n = 0; n < 4; ++n) {
            const QString q = QLatin1String(segments[k]) + QString::number(n);
            // Each segment takes twelve bytes after the first twelve. Example: TestFreq (k = 4)
            // with n = 2 gives b = 12 + 48 + 6 = 66 for M1, 67 for M2 and 68 for C.
            const int b = 12 + 12 * k + 3 * n;
            add(QStringLiteral("M1_") + q, b);
            add(QStringLiteral("M2_") + q, b + 1);
            add(QStringLiteral("C_") + q, b + 2);
        }
    }
    int b = 72;
    // The deviation fields fill bytes 72 to 80, three for each width, in the order Narrow, Medium,
    // Wide.
    for (const char* dev : {"Narrow", "Medium", "Wide"}) {
        add(QStringLiteral("M1_%1DeviationGradient").arg(QLatin1String(dev)), b++);
        add(QStringLiteral("M2_%1DeviationGradient").arg(QLatin1String(dev)), b++);
        add(QStringLiteral("C_%1DeviationConst").arg(QLatin1String(dev)), b++);
    }
    int s = 0;
    // From version 101 the offset bytes take 81 to 86, and s = 6 moves every later field along by
    // six.
    if (version >= 101) {
        for (int i = 0; i < 6; ++i)
            add(OffsetFields[i], 81 + i);
        s = 6;
    }
    const char* const squelch[] = {
        "OpenNarrowCountry", "OpenMediumCountry", "OpenWideCountry",     "OpenNarrowCity",
        "OpenMediumCity",    "OpenWideCity",      "ClosedNarrowCountry", "ClosedMediumCountry",
        "ClosedWideCountry", "ClosedNarrowCity",  "ClosedMediumCity",    "ClosedWideCity"};
    // The twelve squelch thresholds take bytes 81 to 92 in version 100 and 87 to 98 from version
    // 101.
    for (int i = 0; i < 12; ++i)
        add(QLatin1String(squelch[i]) + QLatin1String("SquelchThreshold"), 81 + s + i);
    // ActualMaxVolume exists only from version 102; the increment makes CalculatedMaxVolume and
    // the RSSI threshold follow it instead of sharing its byte.
    if (version >= 102) {
        add(QStringLiteral("ActualMaxVolume"), 93 + s);
        ++s;
    }
    add(QStringLiteral("CalculatedMaxVolume"), 93 + s);
    add(QStringLiteral("txtRSSIThresshold"), 94 + s);
    // In version 103 the DSP levels start at byte 102, directly after the RSSI threshold at 101;
    // in the earlier versions one byte lies between the two.
    if (version >= 103)
        --s;
    const char* const dsp[] = {
        "DSPSpeechLevelWithCTCSS", "DSPSpeechLevelWithDCS", "DSP_CTCSSLevel", "DSP_DCSLevel",
        "DSPSelcallLevel",         "DSP_DTMFLevel",         "DSP_FFSKLevel"};
    // Each DSP level takes two adjacent bytes, M1 then M2, so the seven levels span fourteen
    // bytes.
    for (int i = 0; i < 7; ++i) {
        add(QStringLiteral("M1_") + QLatin1String(dsp[i]), 96 + s + 2 * i);
        add(QStringLiteral("M2_") + QLatin1String(dsp[i]), 97 + s + 2 * i);
    }
    if (version >= 101) {
        // The GStar levels exist from version 101 and push the fields after them along by two.
        add(QStringLiteral("M1_DSP_GStarLevel"), 110 + s);
        add(QStringLiteral("M2_DSP_GStarLevel"), 111 + s);
        s += 2;
    }
    const char* const singles[] = {"lblL1_RSSI", "lblL2_RSSI", "TCXOCoarse", "TCXOFine",
                                   "LowBattOff", "LowBattRx",  "LowBattTx",  "HighBattRx"};
    for (int i = 0; i < 8; ++i)
        add(QLatin1String(singles[i]), 110 + s + i);
    // In every version one byte lies between HighBattRx and DBLowPowerPA.
    add(QStringLiteral("DBLowPowerPA"), 119 + s);
    add(QStringLiteral("DBMidPowerPA"), 120 + s);
    add(QStringLiteral("DBHighPowerPA"), 121 + s);
    if (version >= 102) {
        add(QStringLiteral("M1_DSP_LLE_Threshold"), 122 + s);
        add(QStringLiteral("M2_DSP_LLE_Threshold"), 123 + s);
        s += 2;
    }
    // Version 103 pulls the checksum back six bytes: s is 10 before this step, so the checksum
    // lands at 132 and 133, directly after M2_DSP_LLE_Threshold at 131.
    if (version >= 103)
        s -= 6;
    add(QStringLiteral("MSBChecksum"), 128 + s);
    add(QStringLiteral("LSBChecksum"), 129 + s);
    return f;
}

// When building, each field's database text goes into its byte. The LLE threshold and the checksum
// are first recomputed into the database, so they reach the item by the same read-then-SetByte
// path as every other field. When reading, each byte is stored to its field, and the first failed
// write returns false with the earlier fields already stored.
bool FieldMap::ItemCalData(clsItem& item, bool toItem)
{
    // The version and the band come from m_radio, so Item0 has to set the identity before this
    // runs.
    const int version = calDBVersionNumber(m_radio.calDBVersion);
    const bool bandB = isBandB(m_radio);
    // The layout keeps the checksum bytes last, and the checksum relies on that: its sum has to
    // see every other byte already set.
    const QList<ItemField> layout = calibrationItemLayout(version);
    for (const ItemField& f : layout) {
        const bool offset = OffsetFields.contains(f.name);
        const bool checksum = f.name.endsWith(QLatin1String("Checksum"));
        if (toItem) {
            if (offset && !bandB)
                continue; // the offset bytes stay 0 for every other band
            // Example: bytes summing to 1000 give MSBChecksum 3 and LSBChecksum 232. The LSB field
            // is read and set in its byte on the next turn of the loop.
            if (f.name == QLatin1String("MSBChecksum")) {
                // Sum of every byte so far; the checksum bytes themselves are still 0.
                long sum = 0;
                const QString data = item.strItem();
                // The item text is read two hex digits per byte; an odd trailing digit is not
                // counted.
                for (qsizetype i = 0; i + 1 < data.size(); i += 2)
                    sum += item.HexStringToInteger(data.mid(i, 2));
                m_db.WriteTwoByteToAppsDB(QStringLiteral("MSBChecksum"),
                                          QStringLiteral("LSBChecksum"), sum);
            }
            // Only the M1 field starts the computation, because the call writes both M1 and M2 and
            // M2 comes next in the layout. Both bytes are set before the checksum, so the sum
            // includes them.
            if (f.name == QLatin1String("M1_DSP_LLE_Threshold"))
                computeLowLevelExpansionThreshold(m_db, m_radio.band);
            QString value = m_db.ReadFieldFromAppsDB(f.name);
            if (bandB && isTestFreqConstant(f.name)) {
                // The tuned value, rounded as SetByte rounds it, plus 5.
                if (const auto v = wholeNumberFromDecimalText(value))
                    value = QString::number(*v + 5);
            }
            item.SetByte(value, true, f.byte, 0, 8);
        } else {
            // Checksum bytes are not stored, because building the item again recomputes them.
            if (checksum)
                continue;
            // The zeros match the build, which leaves these bytes at 0 for every band but B.
            if (offset && !bandB) {
                m_db.WriteFieldToAppsDB(f.name, QStringLiteral("0"));
                continue;
            }
            if (f.byte >= item.byteCount())
                continue; // a short item: missing trailing bytes are not stored
            QString value = item.GetByte(true, f.byte, 0, 8);
            // Example: a band B radio's C_TestFreq byte of 130 is stored as 125, and building the
            // item adds the 5 back.
            if (bandB && isTestFreqConstant(f.name))
                value = QString::number(value.toInt() - 5);
            if (!m_db.WriteFieldToAppsDB(f.name, value))
                return false;
        }
    }
    // Versions before 102 have no ActualMaxVolume byte, so the field is set to 0 rather than
    // keeping a value written earlier.
    if (!toItem && version < 102)
        m_db.WriteFieldToAppsDB(QStringLiteral("ActualMaxVolume"), QStringLiteral("0"));
    return true;
}

// Product code in bytes 0 to 8, database version 9 to 12, hardware version 13 to 16, calibration
// version 17 to 20, then firmware from 21 (four or eight characters), then a three-byte serial
// number. Text is stored one character per byte, while the serial is binary.
bool FieldMap::Item0(clsItem& item, bool toItem, bool corruptAccepted)
{
    // Joins count bytes, starting at from, as characters.
    auto text = [&item](int from, int count) {
        QString t;
        for (int i = from; i < from + count; ++i)
            t += item.GetByte(false, i, 0, 8);
        return t;
    };
    if (toItem) {
        // A value shorter than count writes only its own characters, and the remaining bytes keep
        // what the item held.
        auto put = [&item](const QString& value, int from, int count) {
            for (int i = 0; i < count && i < value.size(); ++i)
                item.SetByte(value.mid(i, 1), false, from + i, 0, 8);
        };
        put(m_radio.identCode, 0, 9);
        put(m_radio.dbVersion, 9, 4);
        put(m_radio.hardwareVersion, 13, 4);
        put(m_radio.calDBVersion, 17, 4);
        // "Unknown" is written as "0000", which the read side turns back into "Unknown".
        const bool unknownFirmware = m_radio.firmwareVersion == QLatin1String("Unknown");
        put(unknownFirmware ? QStringLiteral("0000") : m_radio.firmwareVersion.left(4), 21, 4);
        int serialAt = 25;
        // An eight-character firmware takes four more bytes and moves the serial to 29, which
        // gives the 32-byte form; otherwise the item has the 28-byte form.
        if (m_radio.firmwareVersion.size() == 8) {
            put(m_radio.firmwareVersion.mid(4, 4), 25, 4);
            serialAt = 29;
        }
        bool ok = false;
        // The serial is stored as its excess over 10000000. Text that is not a number, or is below
        // that base, is stored as 0, which reads back as "Unknown".
        long v = m_radio.serialNumber.toLong(&ok) - 10000000L;
        if (!ok || v < 0)
            v = 0;
        // Example: serial 10070000 gives 70000, which is stored as bytes 1, 17 and 112.
        item.SetByte(QString::number(v / 65536), true, serialAt, 0, 8);
        item.SetByte(QString::number((v % 65536) / 256), true, serialAt + 1, 0, 8);
        item.SetByte(QString::number(v % 256), true, serialAt + 2, 0, 8);
        // Cuts the item to 56 hex digits, the 28-byte form; the read side recognises only the
        // 28-byte and 32-byte lengths.
        if (serialAt == 25)
            item.setStrItem(item.strItem().left(56));
        return true;
    }

    // A zero first byte means the product code is absent.
    if (item.GetByte(false, 0, 0, 8) == QString(QChar(0))) {
        if (!corruptAccepted) {
            // The flag lets the caller tell this stop apart from the too-new-version stop, since
            // both return false.
            m_stoppedAtCorruptItem0 = true;
            return false;
        }
        // A calibration saved from an old binary image has a calibration version in
        // item 0 and no product code: it is loaded as the image was, with nothing known of
        // the radio.  The identity of the calibration loaded before is not taken for this
        // one's: with another version the calibration bytes would land in other fields.
        const QString cal = item.byteCount() >= 21 ? text(17, 4) : QString();
        const int version = calDBVersionNumber(cal);
        // Only a four-digit version from 0100 to 0103 replaces the identity; otherwise m_radio is
        // left as it was, and the load still goes on.
        if (cal.size() == 4 &&
            std::all_of(cal.cbegin(), cal.cend(),
                        [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }) &&
            version >= 100 && version <= 103) {
            // The identity is reset as a whole, band included. With an empty band, ItemCalData
            // treats the radio as not band B.
            m_radio = RadioIdentity{};
            m_radio.calDBVersion = cal;
        }
        return true;
    }
    m_radio.identCode = text(0, 9);
    // The model code is characters 7 and 8 of the product code; an unknown code gives model 1,
    // tier 1 with a notice.
    const ModelInfo model = decodeModelCode(m_radio.identCode.mid(6, 2), &m_notices);
    m_radio.model = model.model;
    m_radio.tier = model.tier;
    m_radio.dbVersion = text(9, 4);
    m_radio.hardwareVersion = text(13, 4);
    // The major part is decimal and the minor part hexadecimal; unreadable text gives 0 in both.
    m_radio.hwMajor = m_radio.hardwareVersion.left(2).toInt();
    m_radio.hwMinor = ConHexByteToInt(m_radio.hardwareVersion.right(2)).value_or(0);
    // The inverse of the build's split: bytes 1, 17 and 112 give 10070000. All-zero bytes give
    // exactly the base, which becomes "Unknown".
    auto serialFrom = [&item](int at) {
        const long v = item.GetByte(true, at, 0, 8).toLong() * 65536 +
                       item.GetByte(true, at + 1, 0, 8).toLong() * 256 +
                       item.GetByte(true, at + 2, 0, 8).toLong() + 10000000L;
        return v == 10000000L ? QStringLiteral("Unknown") : QString::number(v);
    };
    const int length = item.byteCount();
    // Only the 28-byte and 32-byte forms carry the calibration version, firmware and serial; any
    // other length gets calibration version 0100, with firmware and serial unknown.
    if (length == 28 || length == 32) {
        const QString cal = text(17, 4);
        // A calibration version of "0000" is taken as 0103, the newest this code knows.
        m_radio.calDBVersion = cal == QLatin1String("0000") ? QStringLiteral("0103") : cal;
        const QString firmware = text(21, length == 28 ? 4 : 8);
        m_radio.firmwareVersion =
            firmware == QLatin1String("0000") ? QStringLiteral("Unknown") : firmware;
        m_radio.serialNumber = serialFrom(length == 28 ? 25 : 29);
    } else {
        m_radio.calDBVersion = QStringLiteral("0100");
        m_radio.firmwareVersion = QStringLiteral("Unknown");
        m_radio.serialNumber = QStringLiteral("Unknown");
    }

    // Character 5 of the product code is the band; "Y" and "Z" are the two halves of
    // band H and are kept as "H" with the half in character 9.  The band the calibration
    // is worked with is refined from it as the radio refines its own (W, X, V, Y, Z); the
    // product code keeps the band letter itself.
    m_radio.band = calibrationBand(m_radio.identCode, m_radio.hardwareVersion);
    m_radio.identCode = normalisedProductCode(m_radio.identCode);
    m_radio.bandVariant = m_radio.identCode.mid(8, 1);
    if (bandOfProductCode(m_radio.identCode) == QLatin1String("A"))
        m_notices.tell(KOV::NLSFmt("Note: To calibrate an 'A 66-88 MHz' band radio you "
                                   "must use the KOVA-SV-A07 calibration lead."),
                       Msg::Information);
    // This write comes before the version check below, so even a too-new database leaves its
    // product code stored.
    m_db.WriteFieldToAppsDB(QStringLiteral("txtRadioModel"), m_radio.identCode);

    if (calDBVersionNumber(m_radio.calDBVersion) > 103) {
        m_notices.tell(KOV::NLSFmt("This calibration database is newer than your application.") +
                           QLatin1Char('\n') +
                           KOV::NLSFmt("Contact your authorised Mervan dealer for an update."),
                       Msg::Information);
        // Capping at 0103 keeps the layout code within the versions it knows; returning false lets
        // the caller stop the load.
        m_radio.calDBVersion = QStringLiteral("0103");
        return false;
    }
    return true;
}
