#include "ModulationForm.h"

#include "app/CommonFunc.h"
#include "app/Messages.h"
#include "app/Nls.h"
#include "link/SerialLink.h"
#include "radio/AppContext.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

ProcedureInfo ModulationForm::procedureInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("ModulationBalance");
    info.title = QT_TRANSLATE_NOOP("KOV", "Modulation Balance");
    info.instructions = {
        {QT_TRANSLATE_NOOP("KOV", "1. Connect the radio's antenna connector high power port of a "
                                  "test set up that can measure frequency modulation.")},
        {QT_TRANSLATE_NOOP("KOV", "2. Set audio filtering to <20 Hz HPF and >15 kHz LPF. Turn "
                                  "off de-emphasis and set IF filtering to >50 kHz.")},
        {QT_TRANSLATE_NOOP("KOV", "3. Connect the audio signal output to the calibration test "
                                  "unit's Tx Audio  input and set the audio input switch to Mod "
                                  "Audio.")},
        {QT_TRANSLATE_NOOP("KOV", "4. Set the frequency of generated audio signal to 70 Hz and "
                                  "adjust the amplitude to give a deviation as close as possible "
                                  "to the Target Base Deviation indicated on the form.")},
        {QT_TRANSLATE_NOOP("KOV", "5. Set the signal frequency to 7 kHz and adjust the VCO "
                                  "Modulation Adjustment slider to reset the deviation as close "
                                  "as possible to the Target Base Deviation indicated on the "
                                  "form.")},
        {QT_TRANSLATE_NOOP("KOV", "6. Recheck the deviation at 70 Hz, and repeat Steps 4 and 5 "
                                  "until the deviation at both 70 Hz and 7 kHz is as close to the "
                                  "Target Base Deviation indicated on the form as possible.")},
        {QT_TRANSLATE_NOOP("KOV", "7. Set the audio signal to 7 kHz.")},
        {QT_TRANSLATE_NOOP("KOV", "8. In each box under Measured Deviations, record the signal "
                                  "deviation by first clicking in the box and then recording the "
                                  "value shown on the modulation measuring input.")},
        {QT_TRANSLATE_NOOP("KOV", "9. Select OK to exit and accept the calibrated information, or "
                                  "Cancel to  exit without saving the calibrated information.")}};
    info.loopTarget = 4;
    info.loopEnabledAt = {6};
    info.okOrder = ProcedureInfo::OkOrder::ShutDownThenStore;
    return info;
}

ModulationForm::ModulationForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                               QWidget* parent)
    : ProcedureForm(ctx, link, host, procedureInfo(), parent)
{
    auto* column = new QVBoxLayout(inside());
    // The slider works at test frequency 0 alone, whatever the link's earlier troubles:
    // a failed exchange closes the window anyway.
    m_balance = addSlider(inside(), QStringLiteral("sldVCOModAdjust"),
                          QStringLiteral("cmdVCOAdjustHigh"), QStringLiteral("cmdVCOAdjustLow"),
                          KOV::NLSFmt("VCO Modulation Adjustment"), {false, false});
    m_balance->box->setObjectName(QStringLiteral("Frame3"));
    m_balance->slider->setRange(1, 255);
    column->addWidget(m_balance->box);

    QFont bold = font();
    bold.setBold(true);
    auto* target = new QHBoxLayout;
    auto* targetCaption = new QLabel(KOV::NLSFmt("Target Deviation") + QLatin1Char(':'), inside());
    targetCaption->setObjectName(QStringLiteral("Label1"));
    m_target = new QLabel(inside());
    m_target->setObjectName(QStringLiteral("lblTargetDeviation"));
    m_target->setFont(bold);
    target->addWidget(targetCaption);
    target->addWidget(m_target);
    target->addStretch(1);
    column->addLayout(target);

    auto* measured = new QGroupBox(KOV::NLSFmt("Measured Deviations"), inside());
    measured->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QFormLayout(measured);
    for (int k = 1; k <= 4; ++k) {
        auto* at = new QLabel(measured);
        at->setObjectName(QStringLiteral("lblTestFreq%1").arg(k - 1));
        m_frequencyLabels << at;
        auto* box = addNumberBox(measured, QStringLiteral("txtMeasuredDeviation%1").arg(k),
                                 Modulation::MinimumReadingKHz, Modulation::MaximumReadingKHz);
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000000")));
        m_readings << box;
        onEntering(box, [this, k] { return tuneTo(k); });
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(new QLabel(KOV::NLSFmt("kHz"), measured));
        row->addStretch(1);
        grid->addRow(at, row);
    }
    column->addWidget(measured);
}

QCoro::Task<ProcedureForm::Setup> ModulationForm::setupProcedure()
{
    // The stored balance where the slider can show it: what the radio gets.
    const int balance = placeStored(m_balance, QStringLiteral("C_ModBalance0"));
    if (!co_await transmitForModulation(QString::number(balance)))
        co_return Setup::Close;
    if (!co_await send(QStringLiteral("22")) || !co_await send(QStringLiteral("33")) ||
        !co_await send(QStringLiteral("31")))
        co_return Setup::Close;
    m_testFrequency = 0;
    m_target->setText(ConvertDecimalNumberToNative(QStringLiteral("2.5")) + QLatin1Char(' ') +
                      KOV::NLSFmt("kHz"));
    const Modulation::Frequencies f = transmitFrequencies();
    for (int k = 1; k <= 4; ++k)
        m_frequencyLabels[k - 1]->setText(KOV::NLSFmt("at") + QLatin1Char(' ') +
                                          ConvertDecimalNumberToNative(QString::number(f[k])) +
                                          QStringLiteral(" MHz"));
    fillReadings();
    co_return Setup::Ready;
}

void ModulationForm::fillReadings()
{
    // What the stored balances stand for, so a calibrated radio shows what was measured.
    std::array<int, 3> c{};
    bool numbers = true;
    for (int k = 1; k <= 3; ++k) {
        bool ok = false;
        c[k - 1] = field(QStringLiteral("C_ModBalance%1").arg(k)).toInt(&ok);
        numbers = numbers && ok;
    }
    const long g3 = m_ctx.db.ReadTwoByteGradFromAppsDB(QStringLiteral("M1_ModBalance3"),
                                                       QStringLiteral("M2_ModBalance3"));
    const auto d =
        Modulation::readingsFor(m_balance->slider->value(), c, c[2], g3, transmitFrequencies());
    for (int k = 0; k < 4; ++k) {
        if (numbers && d[k]) {
            m_readings[k]->setText(Modulation::readingText(*d[k]));
            continue;
        }
        m_readings[k]->clear();
        m_ctx.messages.AppReportError({13, QStringLiteral("Type mismatch")},
                                      k < 3 ? QStringLiteral("CalMeasuredDeviation")
                                            : QStringLiteral("Cal5FreqMeasuredDeviation"));
    }
}

QCoro::Task<bool> ModulationForm::tuneTo(int k)
{
    if (m_testFrequency == k)
        co_return true;
    m_testFrequency = k;
    co_return co_await send(QStringLiteral("32")) && co_await loadSynthesizer(k) &&
        co_await send(lowPowerLine(k)) &&
        co_await send(QStringLiteral("113 ") + QString::number(m_balance->slider->value())) &&
        co_await send(QStringLiteral("33"));
}

QCoro::Task<bool> ModulationForm::sliderExchange(AdjustSlider& /*slider*/, int value)
{
    // The balance is set at test frequency 0.
    if (m_testFrequency != 0)
        co_return co_await tuneTo(0);
    co_return co_await send(QStringLiteral("113 ") + QString::number(value));
}

Modulation::Result ModulationForm::result() const
{
    std::array<double, 4> readings{};
    for (int k = 0; k < 4; ++k)
        readings[k] = parseUserNumber(m_readings[k]->text()).value_or(0);
    return Modulation::result(m_balance->slider->value(), readings, transmitFrequencies());
}

bool ModulationForm::validateAdjustments()
{
    // Balances the radio cannot hold mean readings typed wrongly (or a balance slider far
    // from its place): nothing is stored from them.
    const Modulation::Result r = result();
    const Modulation::Frequencies f = transmitFrequencies();
    for (int k = 1; k <= 4; ++k) {
        if (r.balance[k] < 0 || r.balance[k] > 255) {
            message(KOV::NLSFmt("The deviation measured at %0:s MHz gives a balance of %1:s, "
                                "which the radio cannot hold (0 to 255). Check the reading.",
                                {ConvertDecimalNumberToNative(QString::number(f[k])),
                                 QString::number(r.balance[k])}));
            m_readings[k - 1]->setFocus();
            m_readings[k - 1]->selectAll();
            return false;
        }
    }
    return true;
}

QCoro::Task<bool> ModulationForm::storeResults()
{
    const Modulation::Result r = result();
    for (int k = 0; k < 4; ++k) {
        m_ctx.db.WriteTwoByteGradToAppsDB(QStringLiteral("M1_ModBalance%1").arg(k),
                                          QStringLiteral("M2_ModBalance%1").arg(k), r.gradient[k]);
        writeField(QStringLiteral("C_ModBalance%1").arg(k), QString::number(r.balance[k]));
    }
    co_return true;
}
