/*
 * Shows, read-only, the band data row of the band chosen in a list of seventeen entries, opening
 * on the band of the loaded radio. setup maps the radio's band letter, hardware minor byte and
 * product code to a list entry through startingBand and entryOf, then fills the texts through
 * show. Each later choice calls selectBand, which shows that entry's row the same way. show points
 * the working database at the band's record and copies each column of columns() into a text of the
 * same name.
 */
#include "BandInfoProcedure.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "data/WorkingDatabase.h"
#include "radio/AppContext.h"

namespace {
// Nothing is sent to the radio, the navigator node is not marked, and accept stores nothing.
ProcedureInfo bandInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("DispBand");
    info.title = QT_TRANSLATE_NOOP("KOV", "Band Information");
    info.usesRadio = false;
    info.marksNode = false;
    info.storesResults = false;
    return info;
}

// A stored number as a technician reads it: no trailing ".0", the locale's decimal symbol.
QString shown(const QVariant& value)
{
    const QString text = value.toString();
    // Non-numeric values are shown exactly as stored. Numbers are rewritten with up to 15
    // significant digits, which drops a trailing zero: 12.0 becomes "12", while 0.125 stays
    // "0.125".
    const auto number = parseStoredDecimal(text);
    if (!number)
        return text;
    return ConvertDecimalNumberToNative(QString::number(*number, 'g', 15));
}
} // namespace

const QStringList& BandInfoProcedure::bandEntries()
{
    static const QStringList entries = {
        QStringLiteral("A 66-88 MHz"),   QStringLiteral("B 136-174 MHz"),
        QStringLiteral("C 174-225 MHz"), QStringLiteral("D 220-270 MHz"),
        QStringLiteral("E 270-310 MHz"), QStringLiteral("F 290-340 MHz"),
        QStringLiteral("G 336-400 MHz"), QStringLiteral("H 400-470 MHz"),
        QStringLiteral("I 450-530 MHz"), QStringLiteral("J 806-870 MHz"),
        QStringLiteral("K 896-941 MHz"), QStringLiteral("U 400-470 MHz"),
        QStringLiteral("V 450-530 MHz"), QStringLiteral("W 136-174 MHz"),
        QStringLiteral("X 450-530 MHz"), QStringLiteral("Y 400-440 MHz"),
        QStringLiteral("Z 440-470 MHz")};
    return entries;
}

int BandInfoProcedure::entryOf(const QString& letter)
{
    // Only a single character can match, since every entry opens with its letter and a space. The
    // letter is upper-cased first, so "h" gives entry 7.
    if (letter.size() != 1)
        return -1;
    for (int i = 0; i < bandEntries().size(); ++i)
        if (bandEntries().at(i).startsWith(letter.toUpper()))
            return i;
    return -1;
}

QString BandInfoProcedure::startingBand(const QString& band, int hardwareMinor,
                                        const QString& identCode)
{
    // The hardware variants of bands B, H and I have band data of their own; the split
    // of band H into its low and high halves is character 9 of the product code.
    const bool variant = (hardwareMinor & 0x05) == 0x05 || (hardwareMinor & 0x08) != 0;
    const QString letter = band.toUpper();
    if (letter == QLatin1String("I")) {
        // For band I, bit 0x04 wins over 0x08: minor 0x0C gives X, 0x08 gives V, and 0 keeps I.
        if (hardwareMinor & 0x04)
            return QStringLiteral("X");
        return (hardwareMinor & 0x08) ? QStringLiteral("V") : QStringLiteral("I");
    }
    if (letter == QLatin1String("B"))
        return variant ? QStringLiteral("W") : QStringLiteral("B");
    if (letter == QLatin1String("H")) {
        // A product code shorter than nine characters gives a null character, so the choice falls
        // to the variant test.
        const QChar half = identCode.size() >= 9 ? identCode.at(8) : QChar();
        if (half == QLatin1Char('L'))
            return QStringLiteral("Y");
        if (half == QLatin1Char('H'))
            return QStringLiteral("Z");
        return variant ? QStringLiteral("U") : QStringLiteral("H");
    }
    // Any other letter is returned upper-cased and otherwise unchanged.
    return letter;
}

const QStringList& BandInfoProcedure::columns()
{
    static const QStringList list = [] {
        // Twenty columns: the description, five interleaved receive and transmit pairs (Rx_Freq_0,
        // Tx_Freq_0, Rx_Freq_1, ...), then nine band values.
        QStringList c{QStringLiteral("Description")};
        for (int i = 0; i < 5; ++i)
            c << QStringLiteral("Rx_Freq_%1").arg(i) << QStringLiteral("Tx_Freq_%1").arg(i);
        c << QStringLiteral("SINAD_Nar_Nar") << QStringLiteral("SINAD_Nar_Med")
          << QStringLiteral("SINAD_Nar_Wid") << QStringLiteral("SINAD_Wid_Med")
          << QStringLiteral("SINAD_Wid_Wid") << QStringLiteral("IF_Offset")
          << QStringLiteral("High_Power_Value") << QStringLiteral("Mid_Power_Ratio")
          << QStringLiteral("Low_Power_Ratio");
        return c;
    }();
    return list;
}

BandInfoProcedure::BandInfoProcedure(AppContext& ctx, SerialLink& link, QObject* parent)
    : Procedure(ctx, link, bandInfo(), parent)
{
    // One choice per list entry, numbered 0 to 16; choosing one runs selectBand.
    addChoice(QLatin1String(Band), 0, int(bandEntries().size()),
              [this](int index) { return selectBand(index); });
}

QCoro::Task<Procedure::Setup> BandInfoProcedure::setup()
{
    // The list starts without a choice, so that the first one is shown whatever it is.
    const RadioIdentity& loaded = m_ctx.radio;
    const int index = entryOf(startingBand(loaded.band, loaded.hwMinor, loaded.identCode));
    // A band letter with no entry, such as an empty one, leaves the list without a choice and
    // nothing shown.
    if (index >= 0) {
        show(index);
        setChosen(QLatin1String(Band), index);
    }
    co_return Setup::Ready;
}

QCoro::Task<bool> BandInfoProcedure::selectBand(int index)
{
    show(index);
    co_return true; // chosen even when the band has no row
}

void BandInfoProcedure::show(int index)
{
    // value() gives an empty string for an index outside the list, so such an index shows nothing.
    // A band the database cannot point at also leaves the earlier texts in place.
    const QString letter = bandEntries().value(index).left(1);
    if (letter.isEmpty() || !m_ctx.db.SetRecordToPointAtBand(letter))
        return;
    const QVariantMap& row = m_ctx.db.bandRow();
    for (const QString& column : columns())
        setText(column, column == QLatin1String("Description") ? row.value(column).toString()
                                                               : shown(row.value(column)));
}
