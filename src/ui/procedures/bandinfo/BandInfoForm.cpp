#include "BandInfoForm.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "radio/AppContext.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// A stored number as a technician reads it: no trailing ".0", the locale's decimal symbol.
QString shown(const QVariant& value)
{
    const QString text = value.toString();
    const auto number = parseStoredDecimal(text);
    if (!number)
        return text;
    return ConvertDecimalNumberToNative(QString::number(*number, 'g', 15));
}
} // namespace

ProcedureInfo BandInfoForm::procedureInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("DispBand");
    info.title = QT_TRANSLATE_NOOP("KOV", "Band Information");
    info.usesRadio = false;
    info.marksNode = false;
    return info;
}

const QStringList& BandInfoForm::bandEntries()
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

QString BandInfoForm::startingBand(const QString& band, int hardwareMinor, const QString& identCode)
{
    // The hardware variants of bands B, H and I have band data of their own; the split
    // of band H into its low and high halves is character 9 of the product code.
    const bool variant = (hardwareMinor & 0x05) == 0x05 || (hardwareMinor & 0x08) != 0;
    const QString letter = band.toUpper();
    if (letter == QLatin1String("I")) {
        if (hardwareMinor & 0x04)
            return QStringLiteral("X");
        return (hardwareMinor & 0x08) ? QStringLiteral("V") : QStringLiteral("I");
    }
    if (letter == QLatin1String("B"))
        return variant ? QStringLiteral("W") : QStringLiteral("B");
    if (letter == QLatin1String("H")) {
        const QChar half = identCode.size() >= 9 ? identCode.at(8) : QChar();
        if (half == QLatin1Char('L'))
            return QStringLiteral("Y");
        if (half == QLatin1Char('H'))
            return QStringLiteral("Z");
        return variant ? QStringLiteral("U") : QStringLiteral("H");
    }
    return letter;
}

BandInfoForm::BandInfoForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, procedureInfo(), parent)
{
    auto* column = new QVBoxLayout(inside());
    auto* top = new QFormLayout;
    m_band = new QComboBox(inside());
    m_band->setObjectName(QStringLiteral("cboBand"));
    m_band->addItems(bandEntries());
    top->addRow(KOV::NLSFmt("Band") + QLatin1Char(':'), m_band);
    auto* description = new QLineEdit(inside());
    description->setObjectName(QStringLiteral("txtDescription"));
    description->setReadOnly(true);
    m_columns.insert(QStringLiteral("Description"), description);
    top->addRow(KOV::NLSFmt("Description") + QLatin1Char(':'), description);
    column->addLayout(top);

    const int width = fontMetrics().horizontalAdvance(QStringLiteral("-00000000.00"));
    // One read-only value with its caption and unit in a frame's grid.
    auto value = [&](QGroupBox* frame, int row, const QString& caption, const QString& name,
                     const QString& columnName, const QString& unit) {
        auto* grid = static_cast<QGridLayout*>(frame->layout());
        auto* box = new QLineEdit(frame);
        box->setObjectName(name);
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(width);
        grid->addWidget(new QLabel(caption, frame), row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(new QLabel(unit, frame), row, 2);
        m_columns.insert(columnName, box);
    };
    auto frame = [this](const char* title, const char* name) {
        auto* f = new QGroupBox(KOV::NLSFmt(title), inside());
        f->setObjectName(QLatin1String(name));
        new QGridLayout(f);
        return f;
    };

    static const char* const frequency[] = {
        QT_TRANSLATE_NOOP("KOV", "Frequency 0"), QT_TRANSLATE_NOOP("KOV", "Frequency 1"),
        QT_TRANSLATE_NOOP("KOV", "Frequency 2"), QT_TRANSLATE_NOOP("KOV", "Frequency 3"),
        QT_TRANSLATE_NOOP("KOV", "Frequency 4")};
    const QString mhz = KOV::NLSFmt("MHz");
    QGroupBox* rx = frame(QT_TRANSLATE_NOOP("KOV", "Rx Test Frequencies"), "fraRxFreq");
    QGroupBox* tx = frame(QT_TRANSLATE_NOOP("KOV", "Tx Test Frequencies"), "fraTxFreq");
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i);
        value(rx, i, KOV::NLSFmt(frequency[i]), QStringLiteral("txtRxFreq") + n,
              QStringLiteral("Rx_Freq_") + n, mhz);
        value(tx, i, KOV::NLSFmt(frequency[i]), QStringLiteral("txtTxFreq") + n,
              QStringLiteral("Tx_Freq_") + n, mhz);
    }

    QGroupBox* reduction =
        frame(QT_TRANSLATE_NOOP("KOV", "RF Power Reduction (Modulation / Hardware)"),
              "fraPowerReduction");
    const char* const sinad[][3] = {
        {QT_TRANSLATE_NOOP("KOV", "Narrow / Narrow"), "txtNarNar", "SINAD_Nar_Nar"},
        {QT_TRANSLATE_NOOP("KOV", "Medium / Narrow"), "txtMe", "SINAD_Nar_Med"},
        {QT_TRANSLATE_NOOP("KOV", "Wide / Narrow"), "txtWidNar", "SINAD_Nar_Wid"},
        {QT_TRANSLATE_NOOP("KOV", "Medium / Wide"), "txtMedWid", "SINAD_Wid_Med"},
        {QT_TRANSLATE_NOOP("KOV", "Wide / Wide"), "txtWidWid", "SINAD_Wid_Wid"},
    };
    for (int i = 0; i < 5; ++i)
        value(reduction, i, KOV::NLSFmt(sinad[i][0]), QLatin1String(sinad[i][1]),
              QLatin1String(sinad[i][2]), KOV::NLSFmt("dBm"));

    QGroupBox* ifOffset = frame(QT_TRANSLATE_NOOP("KOV", "IF Offset"), "fraIFOffset");
    value(ifOffset, 0, QString(), QStringLiteral("txtIFOffset"), QStringLiteral("IF_Offset"),
          KOV::NLSFmt("Hz"));

    QGroupBox* power =
        frame(QT_TRANSLATE_NOOP("KOV", "PA Bias Current and Power Ratios"), "fraPABias");
    value(power, 0, KOV::NLSFmt("High Power Value"), QStringLiteral("txtHighPower"),
          QStringLiteral("High_Power_Value"), KOV::NLSFmt("mA"));
    value(power, 1, KOV::NLSFmt("Mid Power Ratio"), QStringLiteral("txtMidPower"),
          QStringLiteral("Mid_Power_Ratio"), QString());
    value(power, 2, KOV::NLSFmt("Low Power Ratio"), QStringLiteral("txtLowPower"),
          QStringLiteral("Low_Power_Ratio"), QString());

    auto* frames = new QGridLayout;
    frames->addWidget(rx, 0, 0);
    frames->addWidget(tx, 0, 1);
    frames->addWidget(reduction, 0, 2);
    frames->addWidget(ifOffset, 1, 0);
    frames->addWidget(power, 1, 1, 1, 2);
    column->addLayout(frames);
    column->addStretch(1);

    connect(m_band, &QComboBox::currentIndexChanged, this, &BandInfoForm::UpdateInfo);
}

bool BandInfoForm::chooseBand(const QString& letter)
{
    for (int i = 0; i < m_band->count(); ++i) {
        if (m_band->itemText(i).startsWith(letter.toUpper()) && letter.size() == 1) {
            m_band->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QCoro::Task<ProcedureForm::Setup> BandInfoForm::setupProcedure()
{
    const RadioIdentity& loaded = m_ctx.radio;
    // The list starts without a choice, so that the first one is shown whatever it is.
    m_band->setCurrentIndex(-1);
    chooseBand(startingBand(loaded.band, loaded.hwMinor, loaded.identCode));
    co_return Setup::Ready;
}

void BandInfoForm::UpdateInfo()
{
    const QString letter = m_band->currentText().left(1);
    if (letter.isEmpty() || !m_ctx.db.SetRecordToPointAtBand(letter))
        return;
    const QVariantMap& row = m_ctx.db.bandRow();
    for (auto it = m_columns.cbegin(); it != m_columns.cend(); ++it)
        it.value()->setText(it.key() == QLatin1String("Description")
                                ? row.value(it.key()).toString()
                                : shown(row.value(it.key())));
}
