#include "RssiForm.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "radio/AppContext.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString LowLevel = QStringLiteral("-116");
const QString HighLevel = QStringLiteral("-88");
} // namespace

ProcedureInfo RssiForm::procedureInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("RSSIThreshold");
    info.title = QT_TRANSLATE_NOOP("KOV", "RSSI Thresholds");
    const char* note = QT_TRANSLATE_NOOP(
        "KOV", "Note: %0:s dBm is a standard RSSI level; your locality may require a different "
               "level.");
    info.instructions = {
        {QT_TRANSLATE_NOOP(
            "KOV", "1. Ensure the external PTT on the calibration test unit is set to Rx.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "2. Connect the radio's antenna connector to the RF signal output.")},
        {QT_TRANSLATE_NOOP("KOV", "3. Set the RF signal to the Test Frequency and Test Deviation "
                                  "indicated on the form, modulate a 1 kHz signal.")},
        {QT_TRANSLATE_NOOP("KOV", "4. Set the RF signal power to %0:s dBm and select the "
                                  "Calibrate L0 button."),
         {LowLevel},
         note,
         {LowLevel}},
        {QT_TRANSLATE_NOOP("KOV", "5. Set the RF signal power to %0:s dBm and select the "
                                  "Calibrate L2 button."),
         {HighLevel},
         note,
         {HighLevel}},
        {QT_TRANSLATE_NOOP("KOV", "6. Select OK to exit and accept the calibrated information, or "
                                  "Cancel to exit without saving the calibrated information.")}};
    return info;
}

RssiForm::RssiForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, procedureInfo(), parent)
{
    auto* column = new QVBoxLayout(inside());
    auto* frame = new QGroupBox(inside());
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    QFont bold = font();
    bold.setBold(true);
    auto label = [&](const QString& text, const char* name, int row, int col, bool value) {
        auto* l = new QLabel(text, frame);
        l->setObjectName(QLatin1String(name));
        if (value)
            l->setFont(bold);
        grid->addWidget(l, row, col);
        return l;
    };
    auto caption = [](const char* text) { return KOV::NLSFmt(text) + QLatin1Char(':'); };
    label(caption(QT_TRANSLATE_NOOP("KOV", "Test Frequency")), "Label1", 0, 0, false);
    m_testFrequency = label(QString(), "lblTestFrequency", 0, 1, true);
    label(caption(QT_TRANSLATE_NOOP("KOV", "Test Deviation")), "Label2", 1, 0, false);
    m_testDeviation = label(QString(), "lblTestDeviation", 1, 1, true);

    label(caption(QT_TRANSLATE_NOOP("KOV", "RF Power In for L0")), "Label4", 2, 0, false);
    label(KOV::NLSFmt("%0:s dBm", {LowLevel}), "lblRFPowerForL1", 2, 1, true);
    label(caption(QT_TRANSLATE_NOOP("KOV", "L0 RSSI")), "Label6", 2, 2, false);
    m_low = label(QString(), "lblL1_RSSI", 2, 3, true);
    auto* l1 = addActionButton(frame, QStringLiteral("CalibrateRSSIL1"),
                               KOV::NLSFmt("Calibrate L0"), [this] { return calibrate(m_low); });
    grid->addWidget(l1, 2, 4);

    label(caption(QT_TRANSLATE_NOOP("KOV", "RF Power In for L2")), "Label3", 3, 0, false);
    label(KOV::NLSFmt("%0:s dBm", {HighLevel}), "lblRFPowerForL2", 3, 1, true);
    label(caption(QT_TRANSLATE_NOOP("KOV", "L2 RSSI")), "Label5", 3, 2, false);
    m_high = label(QString(), "lblL2_RSSI", 3, 3, true);
    auto* l2 = addActionButton(frame, QStringLiteral("CalibrateRSSIL2"),
                               KOV::NLSFmt("Calibrate L2"), [this] { return calibrate(m_high); });
    grid->addWidget(l2, 3, 4);
    grid->setColumnMinimumWidth(3, fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    grid->setColumnStretch(5, 1);
    grid->setHorizontalSpacing(12);
    column->addWidget(frame);
    column->addStretch(1);
}

QCoro::Task<ProcedureForm::Setup> RssiForm::setupProcedure()
{
    if (!co_await receiveOnTestFrequency0(m_testFrequency))
        co_return Setup::Close;
    const bool narrowHardware = radio().hardwareBandwidth == 2;
    m_testDeviation->setText(testDeviationText(narrowHardware));
    if (!co_await send(narrowHardware ? QStringLiteral("86") : QStringLiteral("84")) ||
        !co_await send(QStringLiteral("110 5")) || !co_await send(QStringLiteral("21")))
        co_return Setup::Close;
    m_low->setText(field(QStringLiteral("lblL1_RSSI")));
    m_high->setText(field(QStringLiteral("lblL2_RSSI")));
    co_return Setup::Ready;
}

QCoro::Task<> RssiForm::calibrate(QLabel* reading)
{
    const QString rssi = co_await read(QStringLiteral("63"));
    bool number = false;
    const int value = rssi.toInt(&number);
    if (!number || value < 0 || value > 255) {
        co_await failed();
        co_return;
    }
    reading->setText(QString::number(value));
    (reading == m_low ? m_lowTaken : m_highTaken) = value;
}

bool RssiForm::validateAdjustments()
{
    // Each threshold is the radio's own reading at its reference level, taken here.
    QStringList missing;
    if (!m_lowTaken)
        missing << KOV::NLSFmt("Calibrate L0");
    if (!m_highTaken)
        missing << KOV::NLSFmt("Calibrate L2");
    return refuseUnfinished(missing);
}

QCoro::Task<bool> RssiForm::storeResults()
{
    writeField(QStringLiteral("lblL1_RSSI"), QString::number(*m_lowTaken));
    writeField(QStringLiteral("lblL2_RSSI"), QString::number(*m_highTaken));
    co_return true;
}
