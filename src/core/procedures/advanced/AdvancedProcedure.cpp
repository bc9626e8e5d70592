#include "AdvancedProcedure.h"

#include "AdvancedMath.h"
#include "app/Nls.h"
#include "data/FieldMap.h"
#include "procedures/common/CalibrationMath.h"
#include "radio/AppContext.h"

namespace {
using Kind = BandTables::AdvancedKind;

ProcedureInfo advancedInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("AdvancedSettings");
    info.title = QT_TRANSLATE_NOOP("KOV", "Advanced Settings");
    info.instructions = {
        {QT_TRANSLATE_NOOP("KOV", "1. Enter the required signalling deviations.")},
        {QT_TRANSLATE_NOOP("KOV", "2. Select OK to exit and accept the calibrated information, or "
                                  "Cancel to  exit without saving the calibrated information.")},
        {QT_TRANSLATE_NOOP("KOV", "Note: This window contains advanced settings. These should "
                                  "only be altered under special circumstances.")}};
    info.usesRadio = false;
    info.allInstructionsAtOnce = true;
    return info;
}

QString high(const char* field)
{
    return QStringLiteral("M1_") + QLatin1String(field);
}

QString low(const char* field)
{
    return QStringLiteral("M2_") + QLatin1String(field);
}

constexpr int RssiMinimum = 10;
constexpr int RssiMaximum = 255;
} // namespace

const std::array<AdvancedProcedure::Level, 6>& AdvancedProcedure::levels()
{
    // The conversion lines are in another order than the window's.
    static const std::array<Level, 6> list = {{
        {"txtCTCSS", QT_TRANSLATE_NOOP("KOV", "CTCSS"), 10, 25, Kind::CTCSS, "DSP_CTCSSLevel",
         Kind::SpeechWithCTCSS, "DSPSpeechLevelWithCTCSS"},
        {"txtDCS", QT_TRANSLATE_NOOP("KOV", "DCS"), 10, 25, Kind::DCS, "DSP_DCSLevel",
         Kind::SpeechWithDCS, "DSPSpeechLevelWithDCS"},
        {"txtSelcall", QT_TRANSLATE_NOOP("KOV", "Selcall"), 50, 70, Kind::Selcall,
         "DSPSelcallLevel", -1, nullptr},
        {"txtDTMF", QT_TRANSLATE_NOOP("KOV", "DTMF"), 50, 70, Kind::DTMF, "DSP_DTMFLevel", -1,
         nullptr},
        {"txtFFSK", QT_TRANSLATE_NOOP("KOV", "FFSK"), 45, 75, Kind::FFSK, "DSP_FFSKLevel", -1,
         nullptr},
        {"txtGStar", QT_TRANSLATE_NOOP("KOV", "G-Star"), 45, 75, Kind::GStar, "DSP_GStarLevel", -1,
         nullptr},
    }};
    return list;
}

AdvancedProcedure::AdvancedProcedure(AppContext& ctx, SerialLink& link, QObject* parent)
    : Procedure(ctx, link, advancedInfo(), parent)
{
    // Percentages as the technician types them: a fraction is read as the nearest whole
    // number when stored.  A box on show may not be left empty.
    for (const Level& l : levels())
        addEntry(QLatin1String(l.entry), l.caption, l.minimum, l.maximum).required = true;
    addEntry(QLatin1String(RssiThreshold), QT_TRANSLATE_NOOP("KOV", "Scanning RSSI Threshold"),
             RssiMinimum, RssiMaximum)
        .required = true;
}

QString AdvancedProcedure::refusal(const Entry& entry) const
{
    return KOV::NLSFmt(entry.caption) + QStringLiteral(": ") + Procedure::refusal(entry);
}

int AdvancedProcedure::conversionSet() const
{
    return m_ctx.radio.hwMajor >= 1 ? 1 : 0;
}

bool AdvancedProcedure::storesGStar() const
{
    return conversionSet() == 1 && calDBVersionNumber(m_ctx.radio.calDBVersion) >= 101;
}

void AdvancedProcedure::startFrom(const QString& name, double value)
{
    setEntry(name, value);
    const Entry* e = entry(name);
    if (e->offered && !takes(*e, value))
        m_outOfRange = true;
}

QCoro::Task<Procedure::Setup> AdvancedProcedure::setup()
{
    // The FFSK level and the scanning threshold are for the factory; G-Star is still
    // being brought in.
    const bool gStarOffered =
        calDBVersionNumber(m_ctx.radio.calDBVersion) >= 101 && m_ctx.development;
    for (const Level& l : levels()) {
        if (l.kind == Kind::FFSK)
            offerEntry(QLatin1String(l.entry), m_ctx.factoryMode);
        else if (l.kind == Kind::GStar)
            offerEntry(QLatin1String(l.entry), gStarOffered);
    }
    offerEntry(QLatin1String(RssiThreshold), m_ctx.factoryMode);

    m_outOfRange = false;
    for (const Level& l : levels()) {
        if (l.kind == Kind::GStar && !storesGStar())
            continue;
        // A level the working data does not hold leaves its entry empty.
        if (field(high(l.field)) == QLatin1String("X") || field(low(l.field)) == QLatin1String("X"))
            continue;
        const long level = m_ctx.db.ReadTwoByteFromAppsDB(high(l.field), low(l.field));
        if (const auto percent =
                Advanced::percentFromLevel(level, m_ctx.bands.advanced(conversionSet(), l.kind)))
            startFrom(QLatin1String(l.entry), double(*percent));
    }
    bool number = false;
    const double rssi = field(QLatin1String(RssiField)).toDouble(&number); // stored with "."
    if (number)
        startFrom(QLatin1String(RssiThreshold), rssi);
    co_return Setup::Ready;
}

QString AdvancedProcedure::validate()
{
    // The level each percentage gives must fit the radio's 16-bit field.
    for (const Level& l : levels()) {
        const Entry* e = entry(QLatin1String(l.entry));
        if (!e->offered || !e->value || (l.kind == Kind::GStar && !storesGStar()))
            continue;
        const long percent = Calibration::roundHalfEven(*e->value);
        const std::pair<int, double> kinds[] = {{l.kind, double(percent)},
                                                {l.speechKind, 100.0 - percent}};
        for (const auto& [kind, p] : kinds) {
            if (kind < 0)
                continue;
            const long level =
                Advanced::levelFromPercent(p, m_ctx.bands.advanced(conversionSet(), kind));
            if (!Advanced::fitsLevel(level)) {
                emit entryRefused(e->name);
                return KOV::NLSFmt(l.caption) + QStringLiteral(": ") +
                       KOV::NLSFmt("%0:s % gives the DSP level %1:s, which does not fit the "
                                   "radio (0 to 65535). Check the conversion table.",
                                   {QString::number(p), QString::number(level)});
            }
        }
    }
    return QString();
}

bool AdvancedProcedure::writeLevel(const char* field, int kind, double percent)
{
    const long level =
        Advanced::levelFromPercent(percent, m_ctx.bands.advanced(conversionSet(), kind));
    // An entry not offered whose level converts to nothing that fits keeps its level.
    if (!Advanced::fitsLevel(level))
        return true;
    return writeTwoByte(QLatin1String(field), level);
}

QCoro::Task<bool> AdvancedProcedure::store()
{
    for (const Level& l : levels()) {
        if (l.kind == Kind::GStar && !storesGStar())
            continue;
        // The percentage as a whole number; the speech beside a tone takes the rest.  An
        // entry without a value (a level the working data does not hold, not offered) stays
        // so.
        const std::optional<double> typed = entry(QLatin1String(l.entry))->value;
        if (!typed)
            continue;
        const long percent = Calibration::roundHalfEven(*typed);
        if (!writeLevel(l.field, l.kind, double(percent)))
            co_return false;
        if (l.speechField && !writeLevel(l.speechField, l.speechKind, 100.0 - percent))
            co_return false;
    }
    // The threshold is one byte: a whole number, and only one that the working data held
    // or the technician typed.
    if (const auto rssi = entry(QLatin1String(RssiThreshold))->value)
        writeField(QLatin1String(RssiField), QString::number(Calibration::roundHalfEven(*rssi)));
    setStatus(QString()); // no limits left on show
    co_return true;
}
