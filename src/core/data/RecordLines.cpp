/*
 * Builds and checks record lines, the hex text form in which items travel, and decodes identity
 * data. format cuts item data into checksummed lines, and parse and verify read them back.
 * decodeRecordZero and the model table turn a radio's record zero into a product code, versions,
 * and a model number with its tier.
 */
#include "RecordLines.h"

#include "app/AppServices.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "app/Notices.h"

namespace {
QString hex2(int v)
{
    // Masking to one byte makes negative or oversized values still give two digits.
    return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}
} // namespace

QString RecordLine::checksum(const QString& hexBytes)
{
    int sum = 0;
    // A pair that is not a hex byte adds 0, and an odd trailing digit is skipped.
    for (qsizetype i = 0; i + 1 < hexBytes.size(); i += 2)
        sum += hexByte(hexBytes, i).value_or(0);
    // Example: bytes 01 and 02 sum to 3, giving 253, "FD"; with the check byte added, the line's
    // bytes sum to a multiple of 256.
    return hex2((256 - sum % 256) % 256);
}

QStringList RecordLine::format(int recordNumber, const QString& hexData)
{
    QStringList lines;
    // An odd trailing digit is dropped, and empty data gives no lines.
    const qsizetype bytes = hexData.size() / 2;
    int sequence = 0;
    // Example: 40 bytes as record 0x2C give one line starting "2C0020" with 32 bytes and one
    // starting "2C0108" with the last 8, each followed by its check byte.
    for (qsizetype start = 0; start < bytes; start += MaxDataBytes, ++sequence) {
        const qsizetype n = qMin<qsizetype>(MaxDataBytes, bytes - start);
        const QString body = hex2(recordNumber) + hex2(sequence) + hex2(int(n)) +
                             hexData.mid(2 * start, 2 * n).toUpper();
        lines << body + checksum(body);
    }
    return lines;
}

std::optional<RecordLine::Parsed> RecordLine::parse(const QString& line)
{
    // Every character of a record line is a hexadecimal digit: anything else is a
    // corrupt line, never read as some other number.
    if (!isHexText(line))
        return std::nullopt;
    const auto record = hexByte(line, 0);
    const auto sequence = hexByte(line, 2);
    const auto length = hexByte(line, 4);
    if (!record || !sequence || !length)
        return std::nullopt;
    Parsed p;
    p.record = *record;
    p.sequence = *sequence;
    p.length = *length;
    // mid gives fewer digits when the line is short; verify rejects that case, while parse lets it
    // through.
    p.data = line.mid(6, 2 * p.length).toUpper();
    p.checksum = line.mid(6 + 2 * p.length, 2).toUpper();
    return p;
}

bool RecordLine::verify(const QString& line)
{
    const auto p = parse(line);
    if (!p || p->data.size() != 2 * p->length)
        return false;
    // The check covers the six header digits as well as the data.
    return checksum(line.left(6 + 2 * p->length)) == p->checksum;
}

namespace {
std::optional<ModelInfo> lookUpModelCode(const QString& code)
{
    static const struct {
        const char* code;
        int model;
        int tier;
    } table[] = {
        {"11", 1, 1}, {"12", 1, 2}, {"21", 2, 1},  {"22", 2, 2},  {"31", 3, 1},
        {"41", 4, 1}, {"42", 6, 2}, {"43", 10, 3}, {"51", 13, 1}, {"52", 7, 2},
        {"61", 5, 1}, {"62", 8, 2}, {"63", 11, 3}, {"71", 9, 1},  {"81", 12, 1},
    };
    for (const auto& row : table)
        if (code.compare(QLatin1String(row.code), Qt::CaseInsensitive) == 0)
            return ModelInfo{row.model, row.tier};
    return std::nullopt;
}
} // namespace

bool isKnownModelCode(const QString& code)
{
    return lookUpModelCode(code).has_value();
}

ModelInfo decodeModelCode(const QString& code, Notices* notices)
{
    if (const auto known = lookUpModelCode(code))
        return *known;
    if (notices)
        notices->tell(
            KOV::NLSFmt("Radio Model is invalid, will be set to '%0:s'.", {AppGetRadioModel(1)}),
            Msg::Information);
    // The fallback of model 1, tier 1 is the same pair as the table's first row.
    return {1, 1};
}

std::optional<QString> hexToText(const QString& hex)
{
    if (!isHexText(hex))
        return std::nullopt;
    QString text;
    // Each pair of digits becomes one character with code 0 to 255, and an odd trailing digit is
    // dropped.
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2)
        text += QChar(*hexByte(hex, i));
    return text;
}

std::optional<RecordZero> decodeRecordZero(const QString& data)
{
    QString a, b, c;
    // The length alone picks the form. Every form has A and C parts of 9 characters each; only B
    // differs.
    switch (data.size()) {
    case 48:
        // The oldest radios send no firmware version: B is a comma and four zeros
        // followed by the hardware version.
        a = data.mid(0, 18);
        // The fixed prefix makes B nine characters, as in the 58-digit form, so the splitting
        // below works the same for both.
        b = QStringLiteral("2C30303030") + data.mid(18, 8);
        c = data.mid(26, 18);
        break;
    case 58:
        a = data.mid(0, 18);
        b = data.mid(18, 18);
        c = data.mid(36, 18);
        break;
    case 66:
        a = data.mid(0, 18);
        // Here B is 13 characters long and holds eight firmware characters.
        b = data.mid(18, 26);
        c = data.mid(44, 18);
        break;
    default:
        return std::nullopt;
    }
    const auto aText = hexToText(a);
    const auto bTextOpt = hexToText(b);
    const auto cTextOpt = hexToText(c);
    if (!aText || !bTextOpt || !cTextOpt)
        return std::nullopt; // not hexadecimal: not a record zero
    RecordZero r;
    r.identCode = *aText;
    const QString bText = *bTextOpt;
    r.hardwareVersion = bText.right(4);
    r.firmwareVersion =
        bText.left(bText.indexOf(QLatin1Char(',')) < 0 ? 0 : bText.indexOf(QLatin1Char(',')));
    // The identity line keeps the firmware field whole, whatever characters it holds.
    r.firmwareField = bText.left(data.size() == 66 ? 8 : 4);
    const QString cText = *cTextOpt;
    r.dbVersion = cText.mid(0, 4);
    // Character 5 of C, which lies between the two versions, is not read.
    r.calDBVersion = cText.mid(5, 4);
    return r;
}
