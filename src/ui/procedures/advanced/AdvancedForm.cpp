/*
 * Builds the advanced settings window on top of ProcedureForm. Each AdvancedProcedure level gets a
 * grid row with a caption, an entry box and a units label that names its range, followed by a
 * frame for the scanning RSSI threshold box and a hidden out-of-range note. The procedure drives
 * what is visible through two signals. entryOffered hides the rows and the RSSI frame that are not
 * offered, and inTestChanged reveals the note when a test starts with values outside the limits.
 * While an entry box has the focus, the status bar shows that entry's procedure limits.
 */
#include "AdvancedForm.h"

#include "app/Nls.h"
#include "procedures/advanced/AdvancedProcedure.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The names of a deviation's caption and units labels, and the units with the range.
struct RowLabels {
    const char* labelName;
    const char* unitsName;
    const char* units;
};
// In the order of AdvancedProcedure::levels().
const std::array<RowLabels, 6> Labels = {{
    {"Label2", "Label1", QT_TRANSLATE_NOOP("KOV", "% (10...25)")},
    {"Label3", "Label7", QT_TRANSLATE_NOOP("KOV", "% (10...25)")},
    {"Label4", "Label8", QT_TRANSLATE_NOOP("KOV", "% (50...70)")},
    {"Label5", "Label9", QT_TRANSLATE_NOOP("KOV", "% (50...70)")},
    {"lblFFSK", "lblFFSKPercent", QT_TRANSLATE_NOOP("KOV", "% (45...75)")},
    {"lblGStar", "lblGStarPercent", QT_TRANSLATE_NOOP("KOV", "% (45...75)")},
}};
} // namespace

AdvancedForm::AdvancedForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, std::make_unique<AdvancedProcedure>(ctx, link), parent)
{
    // Wide enough for the three instructions without scrolling.
    inside()->setMinimumWidth(fontMetrics().averageCharWidth() * 72);
    auto* column = new QVBoxLayout(inside());
    auto* deviations = new QGroupBox(KOV::NLSFmt("DSP Signalling Deviations"), inside());
    deviations->setObjectName(QStringLiteral("Frame3"));
    auto* grid = new QGridLayout(deviations);
    // Six zero digits wide in the dialog's font, enough for the largest value shown, such as the
    // RSSI threshold's 255, with room to spare.
    const int boxWidth = fontMetrics().horizontalAdvance(QStringLiteral("000000"));
    int r = 0;
    for (const AdvancedProcedure::Level& level : AdvancedProcedure::levels()) {
        // Labels is indexed by the level's position, so its six rows must stay in the order
        // levels() yields. For example, row 0 takes Label2 and Label1, and row 4 takes the FFSK
        // pair.
        const RowLabels& names = Labels[r];
        auto* label = new QLabel(KOV::NLSFmt(level.caption), deviations);
        label->setObjectName(QLatin1String(names.labelName));
        ReadingBox* box = addEntryBox(deviations, QLatin1String(level.entry));
        box->setFixedWidth(boxWidth);
        box->setAlignment(Qt::AlignRight);
        showLimitsIn(box);
        auto* units = new QLabel(KOV::NLSFmt(names.units), deviations);
        units->setObjectName(QLatin1String(names.unitsName));
        // A deviation this radio or this mode does not offer is not shown at all.
        connect(&procedure(), &Procedure::entryOffered, this,
                [label, units, name = box->objectName()](const QString& n, bool offered) {
                    // The box's object name is copied when the signal is connected. It is the same
                    // entry name showLimitsIn uses to look up the entry, and only the caption and
                    // units labels are toggled here.
                    if (n == name) {
                        label->setVisible(offered);
                        units->setVisible(offered);
                    }
                });
        grid->addWidget(label, r, 0);
        grid->addWidget(box, r, 1);
        grid->addWidget(units, r, 2);
        ++r;
    }
    // Only the units column stretches, so the captions and boxes keep their natural widths at the
    // left.
    grid->setColumnStretch(2, 1);
    column->addWidget(deviations);

    auto* rssiFrame = new QGroupBox(KOV::NLSFmt("Scanning RSSI Threshold"), inside());
    rssiFrame->setObjectName(QStringLiteral("fraRSSIThreshold"));
    auto* rl = new QHBoxLayout(rssiFrame);
    // Same width and limits handling as the deviation boxes, but here the whole frame follows
    // entryOffered rather than single labels.
    ReadingBox* rssi = addEntryBox(rssiFrame, QLatin1String(AdvancedProcedure::RssiThreshold));
    rssi->setFixedWidth(boxWidth);
    rssi->setAlignment(Qt::AlignRight);
    showLimitsIn(rssi);
    connect(&procedure(), &Procedure::entryOffered, this,
            [rssiFrame](const QString& n, bool offered) {
                if (n == QLatin1String(AdvancedProcedure::RssiThreshold))
                    rssiFrame->setVisible(offered);
            });
    auto* limits = new QLabel(KOV::NLSFmt("(10...255)"), rssiFrame);
    limits->setObjectName(QStringLiteral("lblRSSILimits"));
    rl->addWidget(rssi);
    rl->addWidget(limits);
    rl->addStretch(1);
    column->addWidget(rssiFrame);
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
    connect(&procedure(), &Procedure::inTestChanged, this, [this](bool inTest) {
        // The note is re-evaluated only when a test starts. When inTest turns false, the note
        // keeps whatever state it had.
        if (inTest)
            m_outOfRange->setVisible(
                static_cast<const AdvancedProcedure&>(procedure()).startedOutOfRange());
    });
}

void AdvancedForm::showLimitsIn(ReadingBox* box)
{
    // The box's object name must be an entry name of the procedure. The minimum and maximum are
    // copied into the lambda once, here, so later changes to the entry are not reflected on the
    // status bar.
    const Procedure::Entry* e = procedure().entry(box->objectName());
    connect(box, &ReadingBox::entered, this, [this, min = e->minimum, max = e->maximum] {
        setStatusLimits(QString::number(min), QString::number(max));
    });
    // Leaving the box empties the status text.
    connect(box, &ReadingBox::left, this, [this] { setStatus(QString()); });
}
