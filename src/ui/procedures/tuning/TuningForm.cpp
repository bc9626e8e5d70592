/*
 * Builds the window of a TuningProcedure, which the constructor creates. The left column holds the
 * test-frequency options, the test deviation, the Max, Upper and Lower sliders, and a group of
 * three RSSI readings beside the Auto-Tune button. The right side holds an RssiChart. The chart is
 * fed only by the procedure's signals: rssiRead adds a point, rssiCleared empties it, and
 * peakFound and threeBelowFound mark it. The searching signal rests the controls and sets a wait
 * cursor, and m_waitCursor records that cursor so the destructor can undo it.
 */
#include "TuningForm.h"

#include "RssiChart.h"
#include "app/Nls.h"
#include "procedures/tuning/TuningProcedure.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TuningForm::TuningForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, std::make_unique<TuningProcedure>(ctx, link), parent)
{
    using P = TuningProcedure;
    auto* row = new QHBoxLayout(inside());
    auto* left = new QVBoxLayout;
    // The left column and the chart both get a stretch factor of 1, so they share extra width
    // equally.
    row->addLayout(left, 1);

    auto* frequencies = new QGroupBox(KOV::NLSFmt("Test Frequency"), inside());
    auto* fl = new QHBoxLayout(frequencies);
    OptionGroup* options = addOptions(frequencies, QLatin1String(P::TestFrequency));
    for (QRadioButton* option : options->buttons)
        fl->addWidget(option);
    showFrequencies(options, &P::testFrequency);
    left->addWidget(frequencies);

    auto* deviation = new QHBoxLayout;
    deviation->addWidget(new QLabel(KOV::NLSFmt("Test Deviation") + QLatin1Char(':'), inside()));
    auto* testDeviation = new QLabel(inside());
    testDeviation->setObjectName(QStringLiteral("lblTestDeviation"));
    QFont bold = testDeviation->font();
    bold.setBold(true);
    testDeviation->setFont(bold);
    showDeviation(QLatin1String(P::TestDeviation), testDeviation);
    deviation->addWidget(testDeviation);
    deviation->addStretch(1);
    left->addLayout(deviation);

    left->addWidget(addSlider(inside(), QLatin1String(P::Max), QStringLiteral("cmdMaxRSSIHigh"),
                              QStringLiteral("cmdMaxRSSILow"))
                        ->box);
    left->addWidget(addSlider(inside(), QLatin1String(P::Upper), QStringLiteral("cmdUpperRSSIHigh"),
                              QStringLiteral("cmdUpperRSSILow"))
                        ->box);
    left->addWidget(addSlider(inside(), QLatin1String(P::Lower), QStringLiteral("cmdLowerRSSIHigh"),
                              QStringLiteral("cmdLowerRSSILow"))
                        ->box);

    auto* readings = new QGroupBox(KOV::NLSFmt("RSSI"), inside());
    auto* rl = new QFormLayout(readings);
    // Captures rl, readings and bold by reference, so it is only called here, within the
    // constructor.
    auto reading = [&](const char* caption, const char* name, const char* key) {
        auto* l = new QLabel(readings);
        l->setObjectName(QLatin1String(name));
        // Reuses the bold font made from the deviation label.
        l->setFont(bold);
        rl->addRow(KOV::NLSFmt(caption) + QLatin1Char(':'), l);
        showReading(QLatin1String(key), l);
    };
    // QT_TRANSLATE_NOOP only marks the caption for extraction; the lambda runs it through
    // KOV::NLSFmt.
    reading(QT_TRANSLATE_NOOP("KOV", "Maximum RSSI"), "lblMaxRSSIInfo", P::MaxRssi);
    reading(QT_TRANSLATE_NOOP("KOV", "Upper RSSI"), "lblUpperRSSIInfo", P::UpperRssi);
    reading(QT_TRANSLATE_NOOP("KOV", "Lower RSSI"), "lblLowerRSSIInfo", P::LowerRssi);
    auto* readingRow = new QHBoxLayout;
    readingRow->addWidget(readings, 1);
    // AlignBottom keeps the button level with the foot of the readings group instead of centred
    // beside it.
    readingRow->addWidget(addActionButton(inside(), QLatin1String(P::AutoTune)), 0,
                          Qt::AlignBottom);
    left->addLayout(readingRow);

    auto* chart = new RssiChart(inside());
    row->addWidget(chart, 1);
    // The cast holds because the constructor handed ProcedureForm a TuningProcedure, and the
    // chart's signals are declared there.
    auto* p = static_cast<P*>(&procedure());
    connect(p, &P::rssiRead, chart, &RssiChart::addReading);
    connect(p, &P::rssiCleared, chart, &RssiChart::clear);
    connect(p, &P::peakFound, chart, &RssiChart::markPeak);
    connect(p, &P::threeBelowFound, chart, &RssiChart::markThreeBelow);

    // While Auto-Tune runs the technician waits: the controls rest and the instructions say
    // why.
    connect(p, &Procedure::searching, this, [this](bool running) {
        // The chart sits inside inside() and is disabled too; RssiChart paints with the Active
        // colours when disabled, so the readings stay legible.
        inside()->setEnabled(!running);
        if (running) {
            setInstructionText(KOV::NLSFmt("Attempting to Auto Tune. Please wait..."));
            // Qt's override cursors stack, so each set here is paired with exactly one restore.
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            showInstruction(currentInstruction());
            QApplication::restoreOverrideCursor();
        }
        m_waitCursor = running;
    });
}

TuningForm::~TuningForm()
{
    // A form destroyed while a search runs would otherwise leave the wait cursor on the whole
    // application.
    if (m_waitCursor)
        QApplication::restoreOverrideCursor();
}
