#include "TCXOForm.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "radio/AppContext.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

ProcedureInfo TCXOForm::procedureInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("TCXO");
    info.title = QT_TRANSLATE_NOOP("KOV", "TCXO Calibration");
    info.instructions = {
        {QT_TRANSLATE_NOOP("KOV", "1. Connect the radio's antenna connector to a high power port "
                                  "of a test set up that can measure frequency.")},
        {QT_TRANSLATE_NOOP("KOV", "2. Set the calibration test unit's audio input switch to Off.")},
        {QT_TRANSLATE_NOOP(
            "KOV", "3. If the Fine TCXO Adjustment slider is outside the range 115 to 140, set it "
                   "to 127.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "4. Adjust the Coarse TCXO Adjustment slider so that the frequency "
                           "displayed is as  close as possible to the Target Frequency indicated "
                           "on the form.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "5. Adjust the Fine TCXO Adjustment slider so that the frequency "
                           "displayed is as close as possible to the Target Frequency indicated "
                           "on the form.")},
        {QT_TRANSLATE_NOOP("KOV", "6. Select OK to exit and accept the calibrated information, or "
                                  "Cancel to exit without saving the calibrated information.")}};
    return info;
}

TCXOForm::TCXOForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, procedureInfo(), parent)
{
    auto* layout = new QVBoxLayout(inside());
    const SliderOptions sentOnly{.labelOnlyWithSend = true};
    m_coarse = addSlider(
        inside(), QStringLiteral("sldTCXOCoarse"), QStringLiteral("cmdCoarseTCXOAdjustHigh"),
        QStringLiteral("cmdCoarseTCXOAdjustLow"), KOV::NLSFmt("Coarse TCXO Adjustment"), sentOnly);
    m_coarse->box->setObjectName(QStringLiteral("fraTCXOCourse"));
    m_fine = addSlider(
        inside(), QStringLiteral("sldTCXOFine"), QStringLiteral("cmdFineTCXOAdjustHigh"),
        QStringLiteral("cmdFineTCXOAdjustLow"), KOV::NLSFmt("Fine TCXO Adjustment"), sentOnly);
    layout->addWidget(m_coarse->box);
    layout->addWidget(m_fine->box);

    auto* target = new QHBoxLayout;
    target->addWidget(new QLabel(KOV::NLSFmt("Target Frequency") + QLatin1Char(':'), inside()));
    m_target = new QLabel(inside());
    m_target->setObjectName(QStringLiteral("lblTargetFreq"));
    QFont bold = m_target->font();
    bold.setBold(true);
    m_target->setFont(bold);
    target->addWidget(m_target);
    auto* unit = new QLabel(KOV::NLSFmt("MHz"), inside());
    unit->setFont(bold);
    target->addWidget(unit);
    target->addStretch(1);
    layout->addLayout(target);
    layout->addStretch(1);
}

QCoro::Task<ProcedureForm::Setup> TCXOForm::setupProcedure()
{
    // The stored settings are where the technician starts, and what the radio gets.
    const int fine = placeStored(m_fine, QStringLiteral("TCXOFine"));
    const int coarse = placeStored(m_coarse, QStringLiteral("TCXOCoarse"));
    if (!co_await send(QStringLiteral("32")) || !co_await send(QStringLiteral("15")))
        co_return Setup::Close;
    const BandData& band = m_ctx.bands.band(radio().band);
    m_target->setText(ConvertDecimalNumberToNative(QString::number(band.txFreq[0], 'g', 12)));
    // A carrier at setting 50 with a low bias: enough for a counter, kind to the PA.
    if (!co_await loadSynthesizer(0) ||
        !co_await send(QStringLiteral("115 ") + QString::number(coarse)) ||
        !co_await send(QStringLiteral("116 ") + QString::number(fine)) ||
        !co_await send(QStringLiteral("111 ") + lowPowerBias()) ||
        !co_await send(QStringLiteral("114 50")) || !co_await send(QStringLiteral("23")) ||
        !co_await send(QStringLiteral("33")) || !co_await send(QStringLiteral("31")))
        co_return Setup::Close;
    co_return Setup::Ready;
}

QCoro::Task<bool> TCXOForm::sliderExchange(AdjustSlider& slider, int value)
{
    const QString command = &slider == m_coarse ? QStringLiteral("115 ") : QStringLiteral("116 ");
    co_return co_await send(command + QString::number(value));
}

QCoro::Task<bool> TCXOForm::storeResults()
{
    writeField(QStringLiteral("TCXOCoarse"), QString::number(m_coarse->slider->value()));
    writeField(QStringLiteral("TCXOFine"), QString::number(m_fine->slider->value()));
    co_return true;
}
