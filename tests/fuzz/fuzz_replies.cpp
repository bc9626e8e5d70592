// Test-mode replies and the identity a radio reports: the console's reading of any reply,
// the radio-type byte (command 130), the model code of the product code and the three
// serial-number bytes (command 131) never crash and give only values the program can use.

#include "app/CommonFunc.h"
#include "app/Notices.h"
#include "data/RadioIdentity.h"
#include "data/RecordLines.h"
#include "fuzzsupport.h"
#include "link/SerialLink.h"
#include "link/TestCommandCatalogue.h"

#include <cstddef>
#include <cstdint>

namespace {
const QString Bands = QStringLiteral("ABCDEFGHIJK");

void reply(const QString& text)
{
    const QString decoded = TestCommandCatalogue::decodeReply(text);
    if (text == QLatin1String("-"))
        FUZZ_CHECK(decoded == QLatin1String("- OK"));
    // A reply with an error code is shown with the code, never cut short.
    if (const qsizetype brace = text.indexOf(QLatin1Char('{')); brace >= 0)
        FUZZ_CHECK(decoded.startsWith(text.mid(brace, 5)) || decoded == text, "%s",
                   qPrintable(text));
    (void)SerialLink::radioErrorMessage(text);
}

void radioType(unsigned char byte)
{
    const RadioType t = decodeRadioTypeByte(byte);
    FUZZ_CHECK(t.valid == (!t.band.isEmpty() && !t.variant.isEmpty()));
    FUZZ_CHECK(t.band.isEmpty() || (t.band.size() == 1 && Bands.contains(t.band)));
    const QString split = applyHighLowSplit(t.band, t.variant);
    FUZZ_CHECK(split == t.band || (t.band == QLatin1String("H") &&
                                   (split == QLatin1String("Y") || split == QLatin1String("Z"))));
    for (int minor : {0, 4, 5, 8, 0xFF}) {
        const QString refined = applyHardwareRefinement(split, minor);
        FUZZ_CHECK(refined.size() == split.size());
    }
}

void modelCode(const QString& code, Notices& notices, QList<Notice>& told)
{
    told.clear();
    const ModelInfo info = decodeModelCode(code, &notices);
    FUZZ_CHECK(info.model >= 1 && info.model <= 13 && info.tier >= 1 && info.tier <= 3);
    // An unknown code is said once and read as the first model; a known one silently.
    FUZZ_CHECK(told.size() == (isKnownModelCode(code) ? 0 : 1));
}

void serial(const QString& text, Notices& notices)
{
    const auto b1 = ConHexByteToInt(text.mid(0, 2), &notices);
    const auto b2 = ConHexByteToInt(text.mid(2, 2), &notices);
    const auto b3 = ConHexByteToInt(text.mid(4, 2), &notices);
    for (const auto& b : {b1, b2, b3})
        FUZZ_CHECK(!b || (*b >= 0 && *b <= 255));
    FUZZ_CHECK(b1.has_value() == hexByte(text, 0).has_value());
    if (!b1 || !b2 || !b3)
        return;
    const QString number = serialNumberFromBytes(*b1, *b2, *b3);
    FUZZ_CHECK(number.size() == 8 && number.toLong() >= 10000000L && number.toLong() <= 26777215L,
               "%s", qPrintable(number));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QList<Notice> told;
    static Notices notices;
    notices.setListener([](const Notice& notice) { told << notice; });
    const QString text =
        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    reply(text);
    reply(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (size_t i = 0; i < size && i < 4; ++i)
        radioType(data[i]);
    modelCode(text.left(2), notices, told);
    modelCode(text, notices, told);
    serial(text, notices);
    told.clear();
    return 0;
}
