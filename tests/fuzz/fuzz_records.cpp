// Record lines and record zero as a radio or a file may deliver them: the decoders never
// crash, and what format() writes parses back to the same item.
//
// The input is read two ways: as a line (or record zero's data) of text, and, from its
// first byte on, as the record number and the bytes of an item to be cut into lines.

#include "app/CommonFunc.h"
#include "data/RecordLines.h"
#include "fuzzsupport.h"

#include <cstddef>
#include <cstdint>

namespace {
void decodeText(const QString& text)
{
    const auto parsed = RecordLine::parse(text);
    FUZZ_CHECK(parsed.has_value() == (isHexText(text) && text.size() >= 6));
    if (parsed) {
        FUZZ_CHECK(parsed->record >= 0 && parsed->record <= 255);
        FUZZ_CHECK(parsed->length >= 0 && parsed->length <= 255);
        FUZZ_CHECK(parsed->data.size() <= 2 * parsed->length);
        FUZZ_CHECK(isHexText(parsed->data) && isHexText(parsed->checksum));
    }
    if (RecordLine::verify(text)) {
        // A line that verifies is whole: its data is as long as its length byte says, and
        // writing that data again gives the same line (upper case).
        FUZZ_CHECK(parsed && parsed->data.size() == 2 * parsed->length);
        if (parsed->length <= RecordLine::MaxDataBytes && parsed->length > 0 &&
            parsed->sequence == 0) {
            const QStringList again = RecordLine::format(parsed->record, parsed->data);
            FUZZ_CHECK(again.size() == 1 &&
                           again.first() == text.left(again.first().size()).toUpper(),
                       "%s", qPrintable(text));
        }
    }
    const auto zero = decodeRecordZero(text);
    if (zero) {
        FUZZ_CHECK(text.size() == 48 || text.size() == 58 || text.size() == 66);
        FUZZ_CHECK(zero->identCode.size() == 9);
        FUZZ_CHECK(zero->hardwareVersion.size() == 4);
        FUZZ_CHECK(zero->dbVersion.size() == 4 && zero->calDBVersion.size() == 4);
    }
    const auto plain = hexToText(text);
    FUZZ_CHECK(plain.has_value() == isHexText(text));
    if (plain)
        FUZZ_CHECK(plain->size() == text.size() / 2);
}

void roundTrip(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    const int record = data[0];
    const QString hex = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).toHex().toUpper());
    const QStringList lines = RecordLine::format(record, hex);
    FUZZ_CHECK(lines.size() ==
               (qsizetype(size - 1) + RecordLine::MaxDataBytes - 1) / RecordLine::MaxDataBytes);
    QString back;
    int sequence = 0;
    for (const QString& line : lines) {
        FUZZ_CHECK(RecordLine::verify(line), "%s", qPrintable(line));
        const auto p = RecordLine::parse(line);
        FUZZ_CHECK(p && p->record == record && p->sequence == sequence % 256);
        FUZZ_CHECK(p->length > 0 && p->length <= RecordLine::MaxDataBytes);
        back += p->data;
        ++sequence;
    }
    FUZZ_CHECK(back == hex);
    // One wrong digit anywhere in a line is caught by its check byte or its form.
    if (!lines.isEmpty() && size > 2) {
        QString damaged = lines.first();
        const qsizetype at = data[1] % damaged.size();
        const QChar digit = damaged.at(at);
        damaged[at] = digit == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        if (at < 4 || at >= 6) // a length digit changes where the check byte is read
            FUZZ_CHECK(!RecordLine::verify(damaged), "%s", qPrintable(damaged));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    decodeText(QString::fromLatin1(bytes));
    decodeText(QString::fromLatin1(bytes).trimmed());
    roundTrip(data, size);
    return 0;
}
