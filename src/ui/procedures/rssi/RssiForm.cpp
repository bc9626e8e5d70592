/*
 * Builds the RSSI window as a single grid: the test frequency and test deviation on rows 0 and 1,
 * then the low and high reference levels on rows 2 and 3, each with the generator level in dBm,
 * the procedure's RSSI reading and the button for the procedure's calibrate action. The labels are
 * bound to RssiProcedure by name, and the window keeps no value of its own.
 */
#include "RssiForm.h"

#include "app/Nls.h"
#include "procedures/rssi/RssiProcedure.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RssiForm::RssiForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, std::make_unique<RssiProcedure>(ctx, link), parent)
{
    auto* column = new QVBoxLayout(inside());
    auto* frame = new QGroupBox(inside());
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    QFont bold = font();
    bold.setBold(true);
    // Puts a label in frame at the given cell, bold when it shows a value, and returns it so that
    // a reading can be bound to it.
    auto label = [&](const QString& text, const char* name, int row, int col, bool value) {
        auto* l = new QLabel(text, frame);
        l->setObjectName(QLatin1String(name));
        if (value)
            l->setFont(bold);
        grid->addWidget(l, row, col);
        return l;
    };
    auto caption = [](const char* text) { return KOV::NLSFmt(text) + QLatin1Char(':'); };
    // QT_TRANSLATE_NOOP only marks the text for extraction; caption translates it at run time
    // through NLSFmt and appends the colon.
    label(caption(QT_TRANSLATE_NOOP("KOV", "Test Frequency")), "Label1", 0, 0, false);
    showReading(QLatin1String(RssiProcedure::TestFrequency),
                label(QString(), "lblTestFrequency", 0, 1, true), QStringLiteral("MHz"));
    label(caption(QT_TRANSLATE_NOOP("KOV", "Test Deviation")), "Label2", 1, 0, false);
    showDeviation(QLatin1String(RssiProcedure::TestDeviation),
                  label(QString(), "lblTestDeviation", 1, 1, true));

    // One row per reference level: the generator's level, the reading and its button.
    auto level = [&](int row, const char* levelCaption, const char* captionName,
                     const char* levelName, int dBm, const char* readingCaption,
                     const char* readingCaptionName, const char* key, const char* action) {
        // Columns: 0 the level caption, 1 the generator level, 2 the reading caption, 3 the
        // reading, 4 the action button; the reading label is named "lbl" followed by the reading's
        // key.
        label(caption(levelCaption), captionName, row, 0, false);
        label(KOV::NLSFmt("%0:s dBm", {QString::number(dBm)}), levelName, row, 1, true);
        label(caption(readingCaption), readingCaptionName, row, 2, false);
        showReading(
            QLatin1String(key),
            label(QString(), qPrintable(QStringLiteral("lbl") + QLatin1String(key)), row, 3, true));
        grid->addWidget(addActionButton(frame, QLatin1String(action)), row, 4);
    };
    // Row 2 takes the low level, its reading and its action; row 3 takes the high ones.
    level(2, QT_TRANSLATE_NOOP("KOV", "RF Power In for L0"), "Label4", "lblRFPowerForL1",
          RssiProcedure::LowLevel, QT_TRANSLATE_NOOP("KOV", "L0 RSSI"), "Label6",
          RssiProcedure::LowRssi, RssiProcedure::CalibrateLow);
    level(3, QT_TRANSLATE_NOOP("KOV", "RF Power In for L2"), "Label3", "lblRFPowerForL2",
          RssiProcedure::HighLevel, QT_TRANSLATE_NOOP("KOV", "L2 RSSI"), "Label5",
          RssiProcedure::HighRssi, RssiProcedure::CalibrateHigh);
    // Column 3 keeps a width of five digits, so a changing reading does not shift the buttons; the
    // stretch on the empty column 5 keeps the grid at the left.
    grid->setColumnMinimumWidth(3, fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    grid->setColumnStretch(5, 1);
    grid->setHorizontalSpacing(12);
    column->addWidget(frame);
    column->addStretch(1);
}
