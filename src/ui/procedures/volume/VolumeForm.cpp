#include "VolumeForm.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "data/LowLevelExpansion.h"
#include "procedures/volume/VolumeMath.h"
#include "radio/AppContext.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

ProcedureInfo VolumeForm::procedureInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("MaximumVolumeThreshold");
    info.title = QT_TRANSLATE_NOOP("KOV", "Maximum Volume Threshold");
    info.instructions = {
        {QT_TRANSLATE_NOOP("KOV", "1. Connect the oscilloscope across the calibration test "
                                  "unit's SINAD output.")},
        {QT_TRANSLATE_NOOP("KOV", "2. On the calibration test unit, ensure the external PTT is "
                                  "set to Rx, the audio output switch is set to load. and the "
                                  "dummy load switch is set to  the Test Load specified on the "
                                  "form.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "3. Connect the radio's antenna connector to the RF signal output.")},
        {QT_TRANSLATE_NOOP("KOV", "4. Set the RF signal to the Test Frequency and Test Deviation "
                                  "indicated on the form at a power of -47 dBm, and modulate a 1 "
                                  "kHz signal.")},
        {QT_TRANSLATE_NOOP("KOV", "5. Ensure that the radio's volume control is set to its "
                                  "maximum position.")},
        {QT_TRANSLATE_NOOP("KOV", "6. Change the Volume Adjustment slider to the Target Amplitude "
                                  "indicated on the form.")},
        {QT_TRANSLATE_NOOP("KOV", "7. Select OK to exit and accept the calibrated information, or "
                                  "Cancel to exit without saving the calibrated information.")}};
    return info;
}

VolumeForm::VolumeForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, procedureInfo(), parent)
{
    auto* column = new QVBoxLayout(inside());
    // Nothing at all happens while the radio is still answering, not even the label.
    m_volume = addSlider(inside(), QStringLiteral("sldMaxVolume"),
                         QStringLiteral("cmdVolAdjustHigh"), QStringLiteral("cmdVolAdjustLow"),
                         KOV::NLSFmt("Volume Adjustment"), {true, true});
    m_volume->box->setObjectName(QStringLiteral("Frame1"));
    column->addWidget(m_volume->box);

    auto* info = new QFormLayout;
    QFont bold = font();
    bold.setBold(true);
    auto row = [&](const char* caption, const char* captionName, const char* name,
                   const QString& text = QString()) {
        auto* c = new QLabel(KOV::NLSFmt(caption) + QLatin1Char(':'), inside());
        c->setObjectName(QLatin1String(captionName));
        auto* v = new QLabel(text, inside());
        v->setObjectName(QLatin1String(name));
        v->setFont(bold);
        info->addRow(c, v);
        return v;
    };
    m_testFrequency = row(QT_TRANSLATE_NOOP("KOV", "Test Frequency"), "Label1", "lblTestFrequency");
    m_testDeviation = row(QT_TRANSLATE_NOOP("KOV", "Test Deviation"), "Label2", "lblTestDeviation");
    row(QT_TRANSLATE_NOOP("KOV", "Test Load"), "Label3", "lblTestLoad", KOV::NLSFmt("16 ohms"));
    row(QT_TRANSLATE_NOOP("KOV", "Target Amplitude"), "Label4", "lblTargetAmplitude",
        KOV::NLSFmt("8 Vpp"));
    column->addLayout(info);
    column->addStretch(1);
}

QCoro::Task<ProcedureForm::Setup> VolumeForm::setupProcedure()
{
    if (!co_await receiveOnTestFrequency0(m_testFrequency))
        co_return Setup::Close;
    const bool narrowHardware = radio().hardwareBandwidth == 2;
    m_testDeviation->setText(testDeviationText(narrowHardware));
    if (!co_await send(narrowHardware ? QStringLiteral("86") : QStringLiteral("84")))
        co_return Setup::Close;

    const qint64 serial = radio().serialNumber.toLongLong();
    const int steps = Volume::potSteps(serial);
    m_volume->slider->setMaximum(steps);
    const double stored = Volume::initialVolume(
        parseStoredDecimal(field(QStringLiteral("ActualMaxVolume"))).value_or(0),
        parseStoredDecimal(field(QStringLiteral("CalculatedMaxVolume"))).value_or(0), serial);
    // The pot takes whole steps up to its top: the step nearest the stored volume is what
    // the radio gets, what the window shows and what OK keeps.
    m_actual = std::clamp(roundHalfToEven(stored), 0.0, double(steps));
    if (stored < 0 || stored > steps)
        addNote(KOV::NLSFmt("The stored volume of %0:s lies outside this radio's volume pot (0 "
                            "to %1:s): %2:s is shown and used.",
                            {ConvertDecimalNumberToNative(Volume::decimalText(stored)),
                             QString::number(steps), Volume::decimalText(m_actual)}));
    setSliderValue(m_volume, int(m_actual));
    // The pot where the slider shows it, so that the scope reads what OK would keep.
    if (!co_await send(QStringLiteral("110 ") + QString::number(m_volume->slider->value())) ||
        !co_await send(QStringLiteral("21")))
        co_return Setup::Close;
    co_return Setup::Ready;
}

QCoro::Task<bool> VolumeForm::sliderExchange(AdjustSlider& /*slider*/, int value)
{
    if (!co_await send(QStringLiteral("110 ") + QString::number(value)))
        co_return false;
    m_actual = value;
    co_return true;
}

QCoro::Task<bool> VolumeForm::storeResults()
{
    // The volume as a number: the label shows it in the technician's own decimal form, the
    // working data keeps it with ".".
    writeField(QStringLiteral("ActualMaxVolume"), Volume::decimalText(m_actual));
    computeLowLevelExpansionThreshold(m_ctx.db, radio().band);
    writeField(QStringLiteral("CalculatedMaxVolume"),
               Volume::calculatedMaxVolume(m_actual, radio().serialNumber.toLongLong()));
    co_return true;
}
