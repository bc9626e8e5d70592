#include "TwoFiveOffsetForm.h"

#include "app/Nls.h"
#include "data/FieldMap.h"
#include "data/WorkingDatabase.h"
#include "procedures/twofive/TwoFiveOffsetMath.h"
#include "radio/AppContext.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

ProcedureInfo TwoFiveOffsetForm::procedureInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("25Offset");
    info.title = QT_TRANSLATE_NOOP("KOV", "2.5kHz Offset");
    info.instructions = {
        {QT_TRANSLATE_NOOP("KOV", "1. Connect the radio's antenna connector to a high power port "
                                  "of a test set up that can measure frequency."),
         {},
         QT_TRANSLATE_NOOP(
             "KOV", "NOTE: Ensure that the TCXO Calibration has been completed before doing this "
                    "test.")},
        {QT_TRANSLATE_NOOP("KOV", "2. Set the calibration test unit's audio input switch to Off.")},
        {QT_TRANSLATE_NOOP(
            "KOV", "3. Note the frequency displayed. It should be close to 162.000000 MHz.")},
        {QT_TRANSLATE_NOOP("KOV", "4. Adjust the Frequency Offset Adjustment slider so that the "
                                  "frequency displayed is as  close as possible to the Target "
                                  "Frequency (162.002500 MHz).")},
        {QT_TRANSLATE_NOOP("KOV", "5. Select OK to exit and accept the calibrated information, or "
                                  "Cancel to exit without saving the calibrated information.")}};
    return info;
}

TwoFiveOffsetForm::TwoFiveOffsetForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                                     QWidget* parent)
    : ProcedureForm(ctx, link, host, procedureInfo(), parent)
{
    auto* layout = new QVBoxLayout(inside());
    m_offset = addSlider(inside(), QStringLiteral("sldFrequencyAdjust"),
                         QStringLiteral("cmdFreqAdjustUp"), QStringLiteral("cmdFreqAdjustDown"),
                         KOV::NLSFmt("Frequency Offset Adjustment"), {.labelOnlyWithSend = true});
    m_offset->value->setObjectName(QStringLiteral("lblTCXOValue"));
    layout->addWidget(m_offset->box);

    auto* target = new QHBoxLayout;
    auto* caption = new QLabel(KOV::NLSFmt("Target Frequency") + QLatin1Char(':'), inside());
    caption->setObjectName(QStringLiteral("lblTarget"));
    target->addWidget(caption);
    m_target = new QLabel(inside());
    m_target->setObjectName(QStringLiteral("lblTargetFreq"));
    QFont bold = m_target->font();
    bold.setBold(true);
    m_target->setFont(bold);
    target->addWidget(m_target);
    target->addStretch(1);
    layout->addLayout(target);
    layout->addStretch(1);
}

QCoro::Task<ProcedureForm::Setup> TwoFiveOffsetForm::setupProcedure()
{
    const TwoFiveOffset::Refusal refusal =
        TwoFiveOffset::refusal(calDBVersionNumber(radio().calDBVersion), radio().band);
    if (refusal != TwoFiveOffset::Refusal::None) {
        message(KOV::NLSFmt(TwoFiveOffset::refusalText(refusal)));
        co_return Setup::Cancel;
    }
    // The slider starts where the stored offset puts the coarse setting at 162 MHz.
    auto stored = [this](const char* name) {
        return parseStoredDecimal(field(QLatin1String(name))).value_or(0);
    };
    const int start =
        TwoFiveOffset::startValue(stored("C_TxFrequency25Offset"), stored("TCXOCoarse"));
    setSliderValue(m_offset, start);

    // A low-power carrier at 162 MHz on the stored TCXO settings.
    if (!co_await send(QStringLiteral("32")) || !co_await send(QStringLiteral("15")) ||
        !co_await send(TwoFiveOffset::synthesizerLine()) || !co_await sendTcxoCalibration() ||
        !co_await send(QStringLiteral("111 ") + lowPowerBias()) ||
        !co_await send(QStringLiteral("114 50")) || !co_await send(QStringLiteral("23")) ||
        !co_await send(QStringLiteral("33")) || !co_await send(QStringLiteral("31")) ||
        // The coarse setting where the slider starts, so that the counter reads what the
        // slider says.
        !co_await send(QStringLiteral("115 ") + QString::number(start)))
        co_return Setup::Close;
    m_target->setText(QString::number(qint64(TwoFiveOffset::TargetHz)) + QStringLiteral(" Hz"));
    co_return Setup::Ready;
}

QCoro::Task<bool> TwoFiveOffsetForm::sliderExchange(AdjustSlider& /*slider*/, int value)
{
    co_return co_await send(QStringLiteral("115 ") + QString::number(value));
}

TwoFiveOffset::Result TwoFiveOffsetForm::result()
{
    return TwoFiveOffset::offsets(
        parseStoredDecimal(field(QStringLiteral("TCXOCoarse"))).value_or(0),
        m_offset->slider->value());
}

bool TwoFiveOffsetForm::validateAdjustments()
{
    // The offsets are single bytes in the radio: a pull that gives one outside 0..255 (a
    // slider below the stored coarse setting, or far above it) is no 2.5 kHz offset.
    const TwoFiveOffset::Result r = result();
    for (const long offset : {r.txOffset, r.rxOffset}) {
        if (offset < 0 || offset > 255) {
            message(KOV::NLSFmt("The Frequency Offset Adjustment of %0:s gives an offset of %1:s, "
                                "which the radio cannot hold (0 to 255). Pull the carrier up "
                                "from the TCXO coarse setting %2:s to the target frequency.",
                                {QString::number(m_offset->slider->value()),
                                 QString::number(offset), field(QStringLiteral("TCXOCoarse"))}));
            return false;
        }
    }
    return true;
}

QCoro::Task<bool> TwoFiveOffsetForm::storeResults()
{
    const TwoFiveOffset::Result r = result();
    writeField(QStringLiteral("C_TxFrequency25Offset"), QString::number(r.txOffset));
    writeField(QStringLiteral("C_RxFrequency25Offset"), QString::number(r.rxOffset));
    m_ctx.db.WriteTwoByteGradToAppsDB(QStringLiteral("M1_TxFrequency25Offset"),
                                      QStringLiteral("M2_TxFrequency25Offset"), r.txGradient);
    m_ctx.db.WriteTwoByteGradToAppsDB(QStringLiteral("M1_RxFrequency25Offset"),
                                      QStringLiteral("M2_RxFrequency25Offset"), r.rxGradient);
    co_return true;
}
