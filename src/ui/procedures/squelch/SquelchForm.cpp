#include "SquelchForm.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "link/SerialLink.h"
#include "radio/AppContext.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

ProcedureInfo SquelchForm::procedureInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("SquelchThreshold");
    info.title = QT_TRANSLATE_NOOP("KOV", "Squelch Threshold");
    info.instructions = {
        {QT_TRANSLATE_NOOP("KOV",
                           "1. Ensure the calibration test unit's external PTT is set to Rx.")},
        {QT_TRANSLATE_NOOP("KOV", "2. Connect the SINAD metering input to the calibration test "
                                  "unit's SINAD  output.")},
        {QT_TRANSLATE_NOOP("KOV", "3. Set the calibration test unit's dummy load switch to Load.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "4. Connect the radio's antenna connector to the RF signal output.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "5. Set the RF signal to the Test Frequency indicated on the form.")},
        {QT_TRANSLATE_NOOP("KOV", "6. Set the RF signal to the Test Deviation indicated on the "
                                  "form and modulate a 1 kHz signal.")},
        {QT_TRANSLATE_NOOP("KOV", "7. For the opening level, adjust the signal power so that the "
                                  "SINAD reads 12 dB.")},
        {QT_TRANSLATE_NOOP("KOV", "Note: Steps 8 and 10 can automatically be carried out by "
                                  "pressing the appropriate 'AutoAdjust' button; however, you "
                                  "must still adjust the signal power for the appropriate SINAD.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "8. Adjust the Mute Open Adjustment slider until a single increment "
                           "causes Mute Status to change from Closed to Open. If this changes "
                           "over an  increment greater than one, adjust the Mute Open Adjustment "
                           "slider until Mute Status reads Closed and repeat this step.")},
        {QT_TRANSLATE_NOOP("KOV", "9. For the closing level, decrease the RF signal power by the "
                                  "value indicated on the form.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "10. Adjust the Mute Close Adjustment slider until a single increment "
                           "causes Mute  Status to change from Open to Closed. If this changes "
                           "over an  increment greater than one, adjust the Mute Closed "
                           "Adjustment slider until Mute  Status reads Open and repeat this "
                           "step.")},
        {QT_TRANSLATE_NOOP(
            "KOV", "11. Repeat steps 5 to 10 for all Test Deviations indicated on the form.")},
        {QT_TRANSLATE_NOOP("KOV", "12. Select OK to exit and accept the calibrated information, or "
                                  "Cancel to  exit without saving the calibrated information.")}};
    info.loopTarget = 5;
    info.loopEnabledAt = {11, 12};
    info.inTestStatus = QT_TRANSLATE_NOOP("KOV", "In Test Mode");
    return info;
}

SquelchForm::SquelchForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, procedureInfo(), parent)
{
    auto* row = new QHBoxLayout(inside());
    auto* left = new QVBoxLayout;
    row->addLayout(left);

    auto* deviations = new QGroupBox(KOV::NLSFmt("Test Deviation"), inside());
    deviations->setObjectName(QStringLiteral("fraTestDeviation"));
    auto* dl = new QVBoxLayout(deviations);
    m_deviations = addOptions(deviations, QStringLiteral("optTestDeviation"), 0, 3,
                              [this](int option) { return changeDeviation(option); });
    for (QRadioButton* option : m_deviations->buttons)
        dl->addWidget(option);
    left->addWidget(deviations);

    auto* info = new QFormLayout;
    QFont bold = font();
    bold.setBold(true);
    auto value = [&](const char* caption, QWidget* w) {
        w->setFont(bold);
        info->addRow(KOV::NLSFmt(caption) + QLatin1Char(':'), w);
    };
    m_testFrequency = new QLabel(inside());
    m_testFrequency->setObjectName(QStringLiteral("lblTestFrequency"));
    value(QT_TRANSLATE_NOOP("KOV", "Test Frequency"), m_testFrequency);
    auto* load = new QLineEdit(KOV::NLSFmt("16 ohms"), inside());
    load->setObjectName(QStringLiteral("txtTestLoad"));
    load->setReadOnly(true);
    load->setFocusPolicy(Qt::NoFocus);
    load->setFrame(false);
    load->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    value(QT_TRANSLATE_NOOP("KOV", "Test Load"), load);
    m_reduction = new QLabel(inside());
    m_reduction->setObjectName(QStringLiteral("lblSINADReduction"));
    // For the closing level the technician lowers the generator by this many dB.
    value(QT_TRANSLATE_NOOP("KOV", "Decrease RF Signal Power By"), m_reduction);
    m_muteStatus = new QLabel(inside());
    m_muteStatus->setObjectName(QStringLiteral("lblMuteStatus"));
    value(QT_TRANSLATE_NOOP("KOV", "Mute Status"), m_muteStatus);
    left->addLayout(info);
    left->addStretch(1);

    m_adjustments = new QWidget(inside());
    auto* right = new QVBoxLayout(m_adjustments);
    right->setContentsMargins(0, 0, 0, 0);
    const SliderOptions sendThenLabel{true, true};
    m_open = addSlider(
        m_adjustments, QStringLiteral("sldMuteOpenAdjust"), QStringLiteral("cmdMuteOpenAdjustHigh"),
        QStringLiteral("cmdMuteOpenAdjustLow"), KOV::NLSFmt("Mute Open Adjustment"), sendThenLabel);
    m_close =
        addSlider(m_adjustments, QStringLiteral("sldMuteCloseAdjust"),
                  QStringLiteral("cmdMuteCloseAdjustHigh"), QStringLiteral("cmdMuteCloseAdjustLow"),
                  KOV::NLSFmt("Mute Close Adjustment"), sendThenLabel);
    m_autoOpen = addActionButton(
        m_open->box, QStringLiteral("cmdAutoAdjustMuteOpen"), KOV::NLSFmt("Auto Adjust"),
        [this] { return runAutoset(true); }, true);
    m_autoClose = addActionButton(
        m_close->box, QStringLiteral("cmdAutoAdjustMuteClose"), KOV::NLSFmt("Auto Adjust"),
        [this] { return runAutoset(false); }, true);
    m_open->box->layout()->addWidget(m_autoOpen);
    m_close->box->layout()->addWidget(m_autoClose);
    right->addWidget(m_open->box);
    right->addWidget(m_close->box);
    right->addStretch(1);
    row->addWidget(m_adjustments, 1);
    // Outside the adjustments, which an automatic search holds: the way to stop it.
    m_stop = addStopButton(inside(), QStringLiteral("cmdStopAutoAdjust"));
    left->addWidget(m_stop, 0, Qt::AlignLeft);
}

QString SquelchForm::fieldName(const char* kind, const char* place) const
{
    const char* width = m_deviation == Squelch::Narrow   ? "Narrow"
                        : m_deviation == Squelch::Medium ? "Medium"
                                                         : "Wide";
    return QStringLiteral("%1%2%3SquelchThreshold")
        .arg(QLatin1String(kind), QLatin1String(width), QLatin1String(place));
}

QCoro::Task<ProcedureForm::Setup> SquelchForm::setupProcedure()
{
    m_deviations->button(0)->setText(testDeviationText(true));
    m_deviations->button(1)->setText(ConvertDecimalNumberToNative(QStringLiteral("2.4")) +
                                     QLatin1Char(' ') + KOV::NLSFmt("kHz"));
    m_deviations->button(2)->setText(testDeviationText(false));

    if (!co_await receiveOnTestFrequency0(m_testFrequency))
        co_return Setup::Close;
    const bool narrowHardware = radio().hardwareBandwidth == 2;
    m_deviation = narrowHardware ? Squelch::Narrow : Squelch::Medium;
    // Wide hardware has no narrow channels.
    m_deviations->button(0)->setVisible(narrowHardware);
    setOption(m_deviations, narrowHardware ? 0 : 1);
    if (!co_await send(narrowHardware ? QStringLiteral("86") : QStringLiteral("85")) ||
        !co_await send(QStringLiteral("110 30")) || !co_await send(QStringLiteral("21")) ||
        !co_await send(QStringLiteral("89")))
        co_return Setup::Close;
    m_newLimits = Squelch::usesNewLimits(radio().serialNumber.toLongLong());
    applyLimitRow();
    loadSliders();
    co_return Setup::Ready;
}

void SquelchForm::applyLimitRow()
{
    const auto row = Squelch::limitRow(m_deviation, radio().hardwareBandwidth);
    if (!row)
        return; // a combination the radio cannot have: the previous limits stay
    const BandData& band = m_ctx.bands.band(radio().band);
    m_reduction->setText(
        ConvertDecimalNumberToNative(QString::number(band.sinad[row->sinadColumn])) +
        QLatin1Char(' ') + KOV::NLSFmt("dB"));
    QList<int> limits;
    for (int c = 0; c < 6; ++c)
        limits << m_ctx.bands.squelchLimit(row->row, c);
    m_limits = Squelch::sliderLimits(limits, m_newLimits);
    m_close->slider->setRange(m_limits.closeMin, m_limits.closeMax);
    m_open->slider->setRange(m_limits.openMin, m_limits.openMax);
}

void SquelchForm::loadSliders()
{
    setSliderValue(m_open, field(fieldName("Open", "Country")).toInt());
    setSliderValue(m_close, field(fieldName("Closed", "Country")).toInt());
}

QCoro::Task<SquelchForm::Mute> SquelchForm::muteStatus()
{
    const QString reply = co_await read(QStringLiteral("25"), m_link.timings().muteStatusPause);
    if (reply == QLatin1String("ERROR"))
        co_return Mute::Failed;
    if (reply.startsWith(QLatin1Char('{'))) {
        // The radio refused the query: its own message, and the reading is not a status.
        m_link.state().lastErrorReply = reply;
        m_link.ShowRadioError();
        co_return Mute::Failed;
    }
    const bool open = reply == QLatin1String("1");
    m_muteStatus->setText(open ? KOV::NLSFmt("Open") : KOV::NLSFmt("Closed"));
    if (!open && reply != QLatin1String("0")) {
        message(KOV::NLSFmt("Error in ReturnMuteStatus"));
        co_return Mute::Unreadable;
    }
    co_return open ? Mute::Open : Mute::Closed;
}

QCoro::Task<bool> SquelchForm::sliderExchange(AdjustSlider& /*slider*/, int value)
{
    if (!co_await send(QStringLiteral("118 ") + QString::number(value)))
        co_return false;
    // An unreadable status has been reported and shows as closed; only a failed read ends
    // the window.
    co_return co_await muteStatus() != Mute::Failed;
}

bool SquelchForm::thresholdsAcceptable()
{
    if (Squelch::closingAcceptable(m_open->slider->value(), m_close->slider->value()))
        return true;
    message(KOV::NLSFmt("The Closing level is set excessively below the Opening level, "
                        "Please re-adjust."));
    return false;
}

void SquelchForm::writeThresholds()
{
    const Squelch::Thresholds t =
        Squelch::thresholds(m_open->slider->value(), m_close->slider->value(), m_limits);
    writeField(fieldName("Open", "Country"), QString::number(t.openCountry));
    writeField(fieldName("Closed", "Country"), QString::number(t.closedCountry));
    writeField(fieldName("Open", "City"), QString::number(t.openCity));
    writeField(fieldName("Closed", "City"), QString::number(t.closedCity));
}

bool SquelchForm::validateAdjustments()
{
    return thresholdsAcceptable();
}

QCoro::Task<bool> SquelchForm::storeResults()
{
    writeThresholds();
    co_return true;
}

QCoro::Task<> SquelchForm::selectDeviation(int deviation)
{
    return choose(m_deviations, deviation - 1);
}

QCoro::Task<bool> SquelchForm::changeDeviation(int option)
{
    // The thresholds of the deviation being left are kept; a pair that cannot be saved
    // is left as it was stored, and the switch goes ahead.
    if (thresholdsAcceptable())
        writeThresholds();
    static const char* const commands[] = {"86", "85", "84"};
    m_deviation = option + 1;
    if (!co_await send(QLatin1String(commands[option]))) {
        co_await failed();
        co_return false;
    }
    applyLimitRow();
    loadSliders();
    co_return true;
}

QCoro::Task<> SquelchForm::autosetOpen()
{
    return search([this] { return runAutoset(true); });
}

QCoro::Task<> SquelchForm::autosetClose()
{
    return search([this] { return runAutoset(false); });
}

QCoro::Task<SquelchForm::Try> SquelchForm::tryThreshold(const Squelch::AutosetSearch& search,
                                                        bool opening)
{
    const QString line = QStringLiteral("118 ") + QString::number(search.value());
    const QString reset = QStringLiteral("118 ") + QString::number(search.resetThreshold());
    const auto settle = m_link.timings().squelchSettle;
    Squelch::PassVote vote(opening);
    while (!vote.decided()) {
        if (stopRequested())
            co_return Try::Stopped;
        if (!co_await send(line))
            co_return Try::Failed;
        co_await m_link.Delay(settle);
        const Mute mute = co_await muteStatus();
        if (mute == Mute::Failed)
            co_return Try::Failed;
        if (mute == Mute::Unreadable)
            co_return Try::Unreadable;
        if (vote.record(mute == Mute::Open)) {
            if (!co_await send(reset))
                co_return Try::Failed;
            co_await m_link.Delay(settle);
        }
    }
    if (!co_await send(reset))
        co_return Try::Failed;
    co_await m_link.Delay(settle);
    co_return vote.open() ? Try::Open : Try::Closed;
}

QCoro::Task<bool> SquelchForm::sendSliderThreshold(AdjustSlider* slider, bool readStatus)
{
    const int value = slider->slider->value();
    setSliderValue(slider, value);
    if (!co_await send(QStringLiteral("118 ") + QString::number(value)))
        co_return false;
    setSent(slider, value);
    if (!readStatus)
        co_return true;
    co_await m_link.Delay(m_link.timings().squelchSettle);
    co_return co_await muteStatus() != Mute::Failed;
}

QCoro::Task<> SquelchForm::runAutoset(bool opening)
{
    AdjustSlider* slider = opening ? m_open : m_close;
    const int before = slider->slider->value();
    const QString attempting = KOV::NLSFmt("Attempting the Autoset squelch. Please wait.....");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_adjustments->setEnabled(false);
    m_deviations->buttons.first()->parentWidget()->setEnabled(false);

    Squelch::AutosetSearch search(opening);
    Try end = Try::Open;
    while (!search.done()) {
        const int pass = std::min(search.pass(), Squelch::AutosetSearch::Passes);
        setInstructionText(
            attempting + QStringLiteral("\n\n") +
            KOV::NLSFmt("Pass %0:s of %1:s",
                        {QString::number(pass), QString::number(Squelch::AutosetSearch::Passes)}));
        end = co_await tryThreshold(search, opening);
        if (end != Try::Open && end != Try::Closed)
            break;
        search.record(end == Try::Open);
        if (!search.done())
            setSliderValue(slider, search.value(), QString::number(search.value()));
    }
    if (!isFinished()) {
        m_adjustments->setEnabled(true);
        m_deviations->buttons.first()->parentWidget()->setEnabled(true);
    }
    QApplication::restoreOverrideCursor();
    if (isFinished())
        co_return;
    if (end == Try::Failed) {
        co_await failed();
        co_return;
    }

    // The slider takes the threshold found only when it lies within its limits; otherwise
    // (a search stopped, failed or refused) it keeps what it showed before.
    const std::optional<int> found = search.done() ? search.result() : std::nullopt;
    const int minimum = slider->slider->minimum();
    const int maximum = slider->slider->maximum();
    const bool accepted = found && *found >= minimum && *found <= maximum;
    setSliderValue(slider, accepted ? *found : before);
    // After an unreadable status one message is enough: the threshold is sent, the status
    // not read again.
    if (!co_await sendSliderThreshold(slider, end != Try::Unreadable)) {
        co_await failed();
        co_return;
    }
    showInstruction(currentInstruction());
    if (end == Try::Stopped || end == Try::Unreadable)
        co_return; // stopped by the technician, or the unreadable status already reported
    QApplication::beep();
    if (accepted)
        message(KOV::NLSFmt("Autoset squelch successful."));
    else if (found)
        message(KOV::NLSFmt("Autoset squelch found the threshold %0:s, outside the limits of "
                            "%1:s to %2:s for this test deviation. The threshold stays at "
                            "%3:s; check the RF signal power and try again.",
                            {QString::number(*found), QString::number(minimum),
                             QString::number(maximum), QString::number(before)}));
    else
        message(KOV::NLSFmt("Autoset squelch failed."));
}
