#include "AdvancedForm.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "data/FieldMap.h"
#include "link/PortErrors.h"
#include "link/SerialLink.h"
#include "procedures/advanced/AdvancedMath.h"
#include "procedures/common/CalibrationMath.h"
#include "radio/AppContext.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
using Kind = BandTables::AdvancedKind;
} // namespace

struct AdvancedForm::RowLayout {
    const char* labelName;
    const char* caption;
    const char* boxName;
    const char* unitsName;
    const char* units;
    int minimum;
    int maximum;
    Kind kind;
    const char* field;
    int speechKind;
    const char* speechField;
};

namespace {
// The boxes in the order of the window; the conversion lines are in another order.
const AdvancedForm::RowLayout Rows[] = {
    {"Label2", QT_TRANSLATE_NOOP("KOV", "CTCSS"), "txtCTCSS", "Label1",
     QT_TRANSLATE_NOOP("KOV", "% (10...25)"), 10, 25, Kind::CTCSS, "DSP_CTCSSLevel",
     Kind::SpeechWithCTCSS, "DSPSpeechLevelWithCTCSS"},
    {"Label3", QT_TRANSLATE_NOOP("KOV", "DCS"), "txtDCS", "Label7",
     QT_TRANSLATE_NOOP("KOV", "% (10...25)"), 10, 25, Kind::DCS, "DSP_DCSLevel",
     Kind::SpeechWithDCS, "DSPSpeechLevelWithDCS"},
    {"Label4", QT_TRANSLATE_NOOP("KOV", "Selcall"), "txtSelcall", "Label8",
     QT_TRANSLATE_NOOP("KOV", "% (50...70)"), 50, 70, Kind::Selcall, "DSPSelcallLevel", -1,
     nullptr},
    {"Label5", QT_TRANSLATE_NOOP("KOV", "DTMF"), "txtDTMF", "Label9",
     QT_TRANSLATE_NOOP("KOV", "% (50...70)"), 50, 70, Kind::DTMF, "DSP_DTMFLevel", -1, nullptr},
    {"lblFFSK", QT_TRANSLATE_NOOP("KOV", "FFSK"), "txtFFSK", "lblFFSKPercent",
     QT_TRANSLATE_NOOP("KOV", "% (45...75)"), 45, 75, Kind::FFSK, "DSP_FFSKLevel", -1, nullptr},
    {"lblGStar", QT_TRANSLATE_NOOP("KOV", "G-Star"), "txtGStar", "lblGStarPercent",
     QT_TRANSLATE_NOOP("KOV", "% (45...75)"), 45, 75, Kind::GStar, "DSP_GStarLevel", -1, nullptr},
};
constexpr int RssiMinimum = 10;
constexpr int RssiMaximum = 255;
const QString RssiField = QStringLiteral("txtRSSIThresshold");

QString high(const char* field)
{
    return QStringLiteral("M1_") + QLatin1String(field);
}

QString low(const char* field)
{
    return QStringLiteral("M2_") + QLatin1String(field);
}
} // namespace

ProcedureInfo AdvancedForm::procedureInfo()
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

AdvancedForm::AdvancedForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, procedureInfo(), parent)
{
    // Wide enough for the three instructions without scrolling.
    inside()->setMinimumWidth(fontMetrics().averageCharWidth() * 72);
    auto* column = new QVBoxLayout(inside());
    auto* deviations = new QGroupBox(KOV::NLSFmt("DSP Signalling Deviations"), inside());
    deviations->setObjectName(QStringLiteral("Frame3"));
    auto* grid = new QGridLayout(deviations);
    const int boxWidth = fontMetrics().horizontalAdvance(QStringLiteral("000000"));
    int r = 0;
    for (const RowLayout& entry : Rows) {
        Row row;
        row.label = new QLabel(KOV::NLSFmt(entry.caption), deviations);
        row.label->setObjectName(QLatin1String(entry.labelName));
        row.box = addNumberBox(
            deviations, QLatin1String(entry.boxName), entry.minimum, entry.maximum, [this, &entry] {
                refuseEntry(KOV::NLSFmt(entry.caption), entry.minimum, entry.maximum);
            });
        row.box->setFixedWidth(boxWidth);
        row.box->setAlignment(Qt::AlignRight);
        row.units = new QLabel(KOV::NLSFmt(entry.units), deviations);
        row.units->setObjectName(QLatin1String(entry.unitsName));
        row.layout = &entry;
        connect(row.box, &ReadingBox::entered, this,
                [this, min = entry.minimum, max = entry.maximum] {
                    setStatusLimits(QString::number(min), QString::number(max));
                });
        connect(row.box, &ReadingBox::left, this, [this] { setStatus(QString()); });
        grid->addWidget(row.label, r, 0);
        grid->addWidget(row.box, r, 1);
        grid->addWidget(row.units, r, 2);
        ++r;
        m_rows.push_back(row);
    }
    grid->setColumnStretch(2, 1);
    column->addWidget(deviations);

    m_rssiFrame = new QGroupBox(KOV::NLSFmt("Scanning RSSI Threshold"), inside());
    m_rssiFrame->setObjectName(QStringLiteral("fraRSSIThreshold"));
    auto* rl = new QHBoxLayout(m_rssiFrame);
    m_rssi = addNumberBox(m_rssiFrame, QStringLiteral("txtRSSI"), RssiMinimum, RssiMaximum, [this] {
        refuseEntry(KOV::NLSFmt("Scanning RSSI Threshold"), RssiMinimum, RssiMaximum);
    });
    m_rssi->setFixedWidth(boxWidth);
    m_rssi->setAlignment(Qt::AlignRight);
    connect(m_rssi, &ReadingBox::entered, this, [this] {
        setStatusLimits(QString::number(RssiMinimum), QString::number(RssiMaximum));
    });
    connect(m_rssi, &ReadingBox::left, this, [this] { setStatus(QString()); });
    auto* limits = new QLabel(KOV::NLSFmt("(10...255)"), m_rssiFrame);
    limits->setObjectName(QStringLiteral("lblRSSILimits"));
    rl->addWidget(m_rssi);
    rl->addWidget(limits);
    rl->addStretch(1);
    column->addWidget(m_rssiFrame);
    // Values read from a radio that lie outside what the window accepts are shown as they
    // are, marked, with a word of why.
    m_outOfRange = new QLabel(
        KOV::NLSFmt("The values in red lie outside the range this window accepts. Type a value "
                    "in range before you select OK."),
        inside());
    m_outOfRange->setObjectName(QStringLiteral("lblOutOfRange"));
    m_outOfRange->setWordWrap(true);
    m_outOfRange->hide();
    column->addWidget(m_outOfRange);
    column->addStretch(1);
}

void AdvancedForm::refuseEntry(const QString& caption, int minimum, int maximum)
{
    message(caption + QStringLiteral(": ") +
            KOV::NLSFmt("Please enter a value between %0:s and %1:s",
                        {QString::number(minimum), QString::number(maximum)}));
}

int AdvancedForm::conversionSet() const
{
    return m_ctx.radio.hwMajor >= 1 ? 1 : 0;
}

bool AdvancedForm::storesGStar() const
{
    return conversionSet() == 1 && calDBVersionNumber(m_ctx.radio.calDBVersion) >= 101;
}

QCoro::Task<ProcedureForm::Setup> AdvancedForm::setupProcedure()
{
    // The FFSK level and the scanning threshold are for the factory; G-Star is still
    // being brought in.
    const bool gStarShown =
        calDBVersionNumber(m_ctx.radio.calDBVersion) >= 101 && m_ctx.development;
    for (Row& row : m_rows) {
        bool shown = true;
        if (row.layout->kind == Kind::FFSK)
            shown = m_ctx.factoryMode;
        else if (row.layout->kind == Kind::GStar)
            shown = gStarShown;
        for (QWidget* w : std::initializer_list<QWidget*>{row.label, row.box, row.units})
            w->setVisible(shown);
        row.shown = shown;

        if (row.layout->kind == Kind::GStar && !storesGStar())
            continue;
        // A level the working data does not hold leaves its box empty.
        if (field(high(row.layout->field)) == QLatin1String("X") ||
            field(low(row.layout->field)) == QLatin1String("X"))
            continue;
        const long level =
            m_ctx.db.ReadTwoByteFromAppsDB(high(row.layout->field), low(row.layout->field));
        if (const auto percent = Advanced::percentFromLevel(
                level, m_ctx.bands.advanced(conversionSet(), row.layout->kind)))
            row.box->setText(QString::number(*percent));
    }
    m_rssiFrame->setVisible(m_ctx.factoryMode);
    const QString rssi = field(RssiField);
    m_rssi->setText(rssi == QLatin1String("X") ? QString() : ConvertDecimalNumberToNative(rssi));
    bool outOfRange = m_ctx.factoryMode && !m_rssi->text().isEmpty() && !m_rssi->acceptable();
    for (const Row& row : m_rows)
        outOfRange =
            outOfRange || (row.shown && !row.box->text().isEmpty() && !row.box->acceptable());
    m_outOfRange->setVisible(outOfRange);
    co_return Setup::Ready;
}

bool AdvancedForm::validateAdjustments()
{
    // The level each percentage gives must fit the radio's 16-bit field: said per box.
    for (const Row& row : m_rows) {
        if (!row.shown || (row.layout->kind == Kind::GStar && !storesGStar()))
            continue;
        const long percent = Calibration::roundHalfEven(*parseUserNumber(row.box->text()));
        const std::pair<int, double> levels[] = {{row.layout->kind, double(percent)},
                                                 {row.layout->speechKind, 100.0 - percent}};
        for (const auto& [kind, p] : levels) {
            if (kind < 0)
                continue;
            const long level =
                Advanced::levelFromPercent(p, m_ctx.bands.advanced(conversionSet(), kind));
            if (!Advanced::fitsLevel(level)) {
                message(KOV::NLSFmt(row.layout->caption) + QStringLiteral(": ") +
                        KOV::NLSFmt("%0:s % gives the DSP level %1:s, which does not fit the "
                                    "radio (0 to 65535). Check the conversion table.",
                                    {QString::number(p), QString::number(level)}));
                row.box->setFocus();
                return false;
            }
        }
    }
    return true;
}

bool AdvancedForm::writeLevel(const char* field, int kind, double percent)
{
    const long level =
        Advanced::levelFromPercent(percent, m_ctx.bands.advanced(conversionSet(), kind));
    // A hidden box whose loaded level converts to nothing that fits keeps its level.
    if (!Advanced::fitsLevel(level))
        return true;
    return m_ctx.db.WriteTwoByteToAppsDB(high(field), low(field), level);
}

QCoro::Task<bool> AdvancedForm::storeResults()
{
    for (const Row& row : m_rows) {
        if (row.layout->kind == Kind::GStar && !storesGStar())
            continue;
        // The percentage as a whole number; the speech beside a tone takes the rest.  A
        // hidden box with nothing in it (a level the working data does not hold) stays so.
        const auto typed = parseUserNumber(row.box->text());
        if (!typed)
            continue;
        const long percent = Calibration::roundHalfEven(*typed);
        if (!writeLevel(row.layout->field, row.layout->kind, double(percent)))
            co_return false;
        if (row.layout->speechField &&
            !writeLevel(row.layout->speechField, row.layout->speechKind, 100.0 - percent))
            co_return false;
    }
    // The threshold is one byte: a whole number, and only one that the working data held
    // or the technician typed.
    if (const auto rssi = parseUserNumber(m_rssi->text()))
        writeField(RssiField, QString::number(Calibration::roundHalfEven(*rssi)));
    setStatus(QString()); // no limits left on show
    co_return true;
}
