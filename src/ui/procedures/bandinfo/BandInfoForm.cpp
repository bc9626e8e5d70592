/*
 * Lays out the band information window: a band list and a read-only description at the top, then
 * grid frames of read-only values. The frames hold five receive and five transmit test
 * frequencies, five power reductions, the IF offset, and the PA bias current and power ratios, and
 * each box is handed to showText under its column name. Picking a list entry calls choose on the
 * Band choice, and choiceChanged for Band sets the list back without firing again. chooseBand
 * selects by band letter through the same list path.
 */
#include "BandInfoForm.h"

#include "app/Nls.h"
#include "procedures/bandinfo/BandInfoProcedure.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

BandInfoForm::BandInfoForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, std::make_unique<BandInfoProcedure>(ctx, link), parent)
{
    auto* column = new QVBoxLayout(inside());
    auto* top = new QFormLayout;
    m_band = new QComboBox(inside());
    m_band->setObjectName(QStringLiteral("cboBand"));
    m_band->addItems(BandInfoProcedure::bandEntries());
    m_band->setCurrentIndex(-1); // until the procedure has chosen the band to start from
    top->addRow(KOV::NLSFmt("Band") + QLatin1Char(':'), m_band);
    auto* description = new QLineEdit(inside());
    description->setObjectName(QStringLiteral("txtDescription"));
    description->setReadOnly(true);
    showText(QStringLiteral("Description"), description);
    top->addRow(KOV::NLSFmt("Description") + QLatin1Char(':'), description);
    column->addLayout(top);

    // Wide enough for a signed value with eight integer and two decimal digits, such as
    // -12345678.90, in the dialog's font.
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("-00000000.00"));
    // One read-only value with its caption and unit in a frame's grid.
    auto value = [&](QGroupBox* frame, int row, const QString& caption, const QString& name,
                     const QString& columnName, const QString& unit) {
        // The static_cast relies on the frame's layout being a QGridLayout, which holds for the
        // group boxes made by the frame lambda below.
        auto* grid = static_cast<QGridLayout*>(frame->layout());
        auto* box = new QLineEdit(frame);
        box->setObjectName(name);
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(width);
        // Captions go in column 0 and units in column 2 of the given row. An empty caption or unit
        // still adds an empty label, which keeps the columns aligned.
        grid->addWidget(new QLabel(caption, frame), row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(new QLabel(unit, frame), row, 2);
        showText(columnName, box);
    };
    // new QGridLayout(f) installs itself as f's layout, which is what value later fetches, so the
    // pointer need not be kept.
    auto frame = [this](const char* title, const char* name) {
        auto* f = new QGroupBox(KOV::NLSFmt(title), inside());
        f->setObjectName(QLatin1String(name));
        new QGridLayout(f);
        return f;
    };

    // These are only marked for translation extraction; NLSFmt turns them into text when each row
    // is built.
    static const char* const frequency[] = {
        QT_TRANSLATE_NOOP("KOV", "Frequency 0"), QT_TRANSLATE_NOOP("KOV", "Frequency 1"),
        QT_TRANSLATE_NOOP("KOV", "Frequency 2"), QT_TRANSLATE_NOOP("KOV", "Frequency 3"),
        QT_TRANSLATE_NOOP("KOV", "Frequency 4")};
    const QString mhz = KOV::NLSFmt("MHz");
    QGroupBox* rx = frame(QT_TRANSLATE_NOOP("KOV", "Rx Test Frequencies"), "fraRxFreq");
    QGroupBox* tx = frame(QT_TRANSLATE_NOOP("KOV", "Tx Test Frequencies"), "fraTxFreq");
    // For i = 2 this creates txtRxFreq2 bound to column Rx_Freq_2 and txtTxFreq2 bound to
    // Tx_Freq_2, both captioned Frequency 2.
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
    // Each row gives the caption, the widget name and the column name, which value receives as
    // [0], [1] and [2].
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
    // A single value with no caption, so column 0 of the grid holds an empty label.
    value(ifOffset, 0, QString(), QStringLiteral("txtIFOffset"), QStringLiteral("IF_Offset"),
          KOV::NLSFmt("Hz"));

    QGroupBox* power =
        frame(QT_TRANSLATE_NOOP("KOV", "PA Bias Current and Power Ratios"), "fraPABias");
    value(power, 0, KOV::NLSFmt("High Power Value"), QStringLiteral("txtHighPower"),
          QStringLiteral("High_Power_Value"), KOV::NLSFmt("mA"));
    // The two ratios have no unit, so their column 2 labels are empty.
    value(power, 1, KOV::NLSFmt("Mid Power Ratio"), QStringLiteral("txtMidPower"),
          QStringLiteral("Mid_Power_Ratio"), QString());
    value(power, 2, KOV::NLSFmt("Low Power Ratio"), QStringLiteral("txtLowPower"),
          QStringLiteral("Low_Power_Ratio"), QString());

    // Row 0 holds the three five-row frames side by side. In row 1 the IF offset sits under Rx,
    // and the PA frame spans the Tx and reduction columns.
    auto* frames = new QGridLayout;
    frames->addWidget(rx, 0, 0);
    frames->addWidget(tx, 0, 1);
    frames->addWidget(reduction, 0, 2);
    frames->addWidget(ifOffset, 1, 0);
    frames->addWidget(power, 1, 1, 1, 2);
    column->addLayout(frames);
    column->addStretch(1);

    // The list shows the band the procedure has chosen, and a band picked in it is chosen.
    connect(m_band, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1, which the list has from construction, is skipped so that no band is chosen
        // before the procedure picks one.
        if (index >= 0)
            procedure().choose(QLatin1String(BandInfoProcedure::Band), index);
    });
    connect(&procedure(), &Procedure::choiceChanged, this, [this](const QString& name) {
        // Only the Band choice moves the list; other choices the procedure changes are ignored
        // here.
        if (const Procedure::Choice* c = procedure().choice(name);
            c && name == QLatin1String(BandInfoProcedure::Band)) {
            // Blocking signals stops the currentIndexChanged handler above from calling choose
            // again with the value the procedure has just set.
            const QSignalBlocker quiet(m_band);
            m_band->setCurrentIndex(c->chosen);
        }
    });
}

bool BandInfoForm::chooseBand(const QString& letter)
{
    // A negative index means the letter has no list entry, and the list is left as it is.
    const int index = BandInfoProcedure::entryOf(letter);
    if (index < 0)
        return false;
    // Going through the list makes the currentIndexChanged handler call choose. If that entry is
    // already current, Qt emits no signal and nothing is chosen again.
    m_band->setCurrentIndex(index);
    return true;
}
