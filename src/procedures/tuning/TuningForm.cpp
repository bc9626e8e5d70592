/*
 * Front-end tuning window: setup puts the radio into a receive test at test frequency 1 and
 * computes the value for the fourth frequency. Each slider move sends the setting with command
 * 117, then reads the RSSI with command 63 into that slider's label and onto the chart. Changing
 * the test frequency validates the sliders, stores the tuned value of the point being left in m_t,
 * reloads the synthesizer and restarts all three sliders at the new point's stored setting.
 * Auto-Tune sweeps the maximum slider coarsely then finely, then walks outward until the RSSI is
 * three below the peak. OK stores the last point and writes gradient and constant fields for
 * indices 0 to 3.
 */
#include "TuningForm.h"

#include "RssiChart.h"
#include "TuningMath.h"
#include "app/AppContext.h"
#include "app/AppServices.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "link/SerialLink.h"
#include "procedures/framework/ProcedureHost.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

ProcedureInfo TuningForm::procedureInfo()
{
    // Active form 7; instruction 4 has the radio model as its placeholder. Loop is enabled at
    // instructions 6 to 8 with loop target 5, matching step 8's repeat of steps 5 to 7.
    return {QStringLiteral("frmTuning"),
            QStringLiteral("FrontEndTuning"),
            7,
            QT_TRANSLATE_NOOP("KOV", "Front End Tuning"),
            {QT_TRANSLATE_NOOP("KOV",
                               "1. Ensure the calibration test unit's external PTT is set to Rx."),
             QT_TRANSLATE_NOOP("KOV",
                               "2. Connect the radio's antenna connector to the RF signal output."),
             QT_TRANSLATE_NOOP(
                 "KOV", "3. Set the RF signal power to -100 dBm, the Test Deviation indicated on "
                        "the form and the modulate a 1 kHz signal."),
             QT_TRANSLATE_NOOP(
                 "KOV", "4. For all radios except the Nerra %0:s, ensure that the radio’s volume "
                        "control is set approximately half way."),
             QT_TRANSLATE_NOOP("KOV",
                               "5. Set the RF signal frequency to the frequency indicated by the "
                               "currently  selected Test Frequency."),
             QT_TRANSLATE_NOOP(
                 "KOV", "6. Adjust the Maximum RSSI Finder slider until the Maximum RSSI "
                        "indicated on the form is at its highest value. You can also adjust all "
                        "RSSI levels automatically by selecting the AutoTune button."),
             QT_TRANSLATE_NOOP(
                 "KOV", "7. Adjust the Upper RSSI Finder slider and the Lower RSSI Finder slider "
                        "until each RSSI value is three settings less than the value of Maximum "
                        "RSSI. This step is not necessary if you selected the AutoTune button in "
                        "step 6."),
             QT_TRANSLATE_NOOP(
                 "KOV", "8. Repeat steps 5 to 7 for each Test Frequency indicated on the form."),
             QT_TRANSLATE_NOOP(
                 "KOV", "9. Select OK to exit and accept the calibrated information, or Cancel to "
                        "exit without saving the calibrated information.")},
            {{4, {AppGetRadioModel(3)}}},
            5,
            {6, 7, 8},
            QStringLiteral("FrontEndTuning")};
}

TuningForm::TuningForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, procedureInfo(), parent)
{
    auto* row = new QHBoxLayout(inside());
    auto* left = new QVBoxLayout;
    row->addLayout(left, 1);

    auto* frequencies = new QGroupBox(KOV::NLSFmt("Test Frequency"), inside());
    auto* fl = new QHBoxLayout(frequencies);
    auto* group = new QButtonGroup(this);
    // Button ids 1 to 4 are the test point numbers that selectTestFrequency() and m_options[k - 1]
    // use.
    for (int k = 1; k <= 4; ++k) {
        auto* option = new QRadioButton(frequencies);
        option->setObjectName(QStringLiteral("optTestFrequency%1").arg(k));
        group->addButton(option, k);
        fl->addWidget(option);
        m_options << option;
        connect(option, &QRadioButton::clicked, this, [this, k] { selectTestFrequency(k); });
    }
    m_options.first()->setChecked(true);
    left->addWidget(frequencies);

    auto* deviation = new QHBoxLayout;
    deviation->addWidget(new QLabel(KOV::NLSFmt("Test Deviation") + QLatin1Char(':'), inside()));
    m_testDeviation = new QLabel(inside());
    m_testDeviation->setObjectName(QStringLiteral("lblTestDeviation"));
    QFont bold = m_testDeviation->font();
    bold.setBold(true);
    m_testDeviation->setFont(bold);
    deviation->addWidget(m_testDeviation);
    deviation->addStretch(1);
    left->addLayout(deviation);

    m_max =
        addSlider(inside(), QStringLiteral("sldMaxRSSIFinder"), QStringLiteral("cmdMaxRSSIHigh"),
                  QStringLiteral("cmdMaxRSSILow"), KOV::NLSFmt("Maximum RSSI Finder "));
    m_upper = addSlider(inside(), QStringLiteral("sldUpperEndRSSIFinder"),
                        QStringLiteral("cmdUpperRSSIHigh"), QStringLiteral("cmdUpperRSSILow"),
                        KOV::NLSFmt("Upper End RSSI Finder"));
    m_lower = addSlider(inside(), QStringLiteral("sldLowerEndRSSIFinder"),
                        QStringLiteral("cmdLowerRSSIHigh"), QStringLiteral("cmdLowerRSSILow"),
                        KOV::NLSFmt("Lower End RSSI Finder"));
    left->addWidget(m_max.box);
    left->addWidget(m_upper.box);
    left->addWidget(m_lower.box);

    auto* readings = new QGroupBox(KOV::NLSFmt("RSSI"), inside());
    auto* rl = new QFormLayout(readings);
    // Each reading label gets the same bold font as the deviation label, and its caption is
    // translated when the row is added.
    auto reading = [&](const char* caption, const char* name) {
        auto* l = new QLabel(readings);
        l->setObjectName(QLatin1String(name));
        l->setFont(bold);
        rl->addRow(KOV::NLSFmt(caption) + QLatin1Char(':'), l);
        return l;
    };
    m_maxReading = reading(QT_TRANSLATE_NOOP("KOV", "Maximum RSSI"), "lblMaxRSSIInfo");
    m_upperReading = reading(QT_TRANSLATE_NOOP("KOV", "Upper RSSI"), "lblUpperRSSIInfo");
    m_lowerReading = reading(QT_TRANSLATE_NOOP("KOV", "Lower RSSI"), "lblLowerRSSIInfo");
    auto* readingRow = new QHBoxLayout;
    readingRow->addWidget(readings, 1);
    m_autoTune = new QPushButton(KOV::NLSFmt("&Auto-Tune"), inside());
    m_autoTune->setObjectName(QStringLiteral("cmdAutoTune"));
    // Not auto-default, so pressing Enter in the window does not start a tuning sweep.
    m_autoTune->setAutoDefault(false);
    connect(m_autoTune, &QPushButton::clicked, this, &TuningForm::autoTune);
    readingRow->addWidget(m_autoTune, 0, Qt::AlignBottom);
    left->addLayout(readingRow);

    m_chart = new RssiChart(inside());
    row->addWidget(m_chart, 1);
}

QLabel* TuningForm::readingFor(const AdjustSlider& slider) const
{
    // Matched by slider pointer; any slider other than the upper or the lower one reports to the
    // maximum reading.
    if (slider.slider == m_upper.slider)
        return m_upperReading;
    if (slider.slider == m_lower.slider)
        return m_lowerReading;
    return m_maxReading;
}

bool TuningForm::setupProcedure()
{
    const QString band = m_ctx.radio.band;
    // K and J bands have no tuning test. The hook shuts the radio down, re-enables the navigator
    // and marks the node itself before closing, because returning false leaves that work to the
    // procedure.
    if (band == QLatin1String("K") || band == QLatin1String("J")) {
        message(KOV::NLSFmt("There is no Front End Tuning Test for a %0:s band radio.", {band}));
        setStatus(KOV::NLSFmt("Shutting Down Calibration Test - Please Wait"));
        m_link.SendShutDownCommands();
        setStatus(QString());
        m_host.setNavigatorEnabled(true);
        markNode(2);
        m_ctx.procedureClosed = true;
        closeForm();
        return false;
    }
    // Narrow hardware (bandwidth 2) shows 1.5 kHz and all other bandwidths show 3.0 kHz, each
    // written with the native decimal symbol.
    m_testDeviation->setText(m_ctx.radio.hardwareBandwidth == 2
                                 ? ConvertDecimalNumberToNative(QStringLiteral("1.5")) +
                                       QLatin1Char(' ') + KOV::NLSFmt("kHz")
                                 : QStringLiteral("3") + nativeDecimalSymbol() +
                                       QStringLiteral("0 ") + KOV::NLSFmt("kHz"));

    const QString c1 = m_ctx.db.ReadFieldFromAppsDB(QStringLiteral("C_TestFreq1"));
    const bool narrow = m_ctx.radio.hardwareBandwidth == 2;
    // The commands run in order and stop at the first one the radio does not acknowledge. Command
    // 84 or 86 is chosen by bandwidth, and the last command sets the tuning to the stored
    // C_TestFreq1 value.
    if (!sendTestCommand(QStringLiteral("32")) || !loadSynthesizer(1) ||
        !sendTestCommand(QStringLiteral("115 ") +
                         m_ctx.db.ReadFieldFromAppsDB(QStringLiteral("TCXOCoarse"))) ||
        !sendTestCommand(QStringLiteral("116 ") +
                         m_ctx.db.ReadFieldFromAppsDB(QStringLiteral("TCXOFine"))) ||
        !sendTestCommand(narrow ? QStringLiteral("86") : QStringLiteral("84")) ||
        !sendTestCommand(QStringLiteral("110 80")) || !sendTestCommand(QStringLiteral("21")) ||
        !sendTestCommand(QStringLiteral("117 ") + c1))
        return false;
    const QString rssi = readTestCommand(QStringLiteral("63"));
    if (rssi == QLatin1String("ERROR"))
        return false;
    // All three readings and sliders start at the same point. setSliderValue() sends nothing, so
    // the one exchange above stands for all three sliders.
    for (QLabel* l : {m_maxReading, m_upperReading, m_lowerReading})
        l->setText(rssi);
    for (AdjustSlider* s : {&m_max, &m_upper, &m_lower})
        setSliderValue(*s, c1.toInt());
    m_chart->addReading(c1.toInt(), rssi.toInt());

    const BandData& data = m_ctx.bands.band(band);
    // The captions use rxFreq[1] to rxFreq[4], so the band data is indexed from 1 here.
    for (int k = 1; k <= 4; ++k)
        m_options[k - 1]->setText(ConvertDecimalNumberToNative(QString::number(data.rxFreq[k])) +
                                  QStringLiteral(" MHz"));

    // The fourth test point has no field of its own to start from. Its start setting is derived
    // from test frequency 3's constant and gradient fields and transmit frequencies 3 and 4, and
    // is also written to C_TestFreq4.
    const int fifth = Tuning::fifthFrequencyValue(
        m_ctx.db.ReadFieldFromAppsDB(QStringLiteral("C_TestFreq3")).toInt(),
        m_ctx.db.ReadFieldFromAppsDB(QStringLiteral("M1_TestFreq3")).toInt(),
        m_ctx.db.ReadFieldFromAppsDB(QStringLiteral("M2_TestFreq3")).toInt(), data.txFreq[3],
        data.txFreq[4]);
    m_fifthFrequency = QString::number(fifth);
    m_ctx.db.WriteFieldToAppsDB(QStringLiteral("C_TestFreq4"), m_fifthFrequency);
    return true;
}

// The label gets the raw reply text, but only a numeric reply reaches the chart. The reply is
// returned as text so that callers can tell failure (nullopt) from a reading.
std::optional<QString> TuningForm::exchange(QLabel* reading, int setting)
{
    if (!sendTestCommand(QStringLiteral("117 ") + QString::number(setting)))
        return std::nullopt;
    const QString rssi = readTestCommand(QStringLiteral("63"));
    if (rssi == QLatin1String("ERROR"))
        return std::nullopt;
    reading->setText(rssi);
    bool ok = false;
    const int value = rssi.toInt(&ok);
    if (ok)
        m_chart->addReading(setting, value);
    return rssi;
}

bool TuningForm::applySetting(QLabel* reading, int setting)
{
    // On a failed exchange the form closes at once, without the shut-down sequence.
    if (exchange(reading, setting))
        return true;
    closeForm();
    return false;
}

void TuningForm::sliderChanged(AdjustSlider& slider)
{
    // After a communication failure even the value label stops following the slider.
    if (m_ctx.link.commFailure)
        return;
    slider.value->setText(QString::number(slider.slider->value()));
    // While an earlier command still waits for the radio, only the label follows the drag.
    if (replyWaitInProgress())
        return;
    applySetting(readingFor(slider), slider.slider->value());
}

bool TuningForm::validateAdjustments()
{
    // The labels hold the radio's reply text, parsed here as a stored decimal before the check.
    auto reading = [](QLabel* l) { return parseStoredDecimal(l->text()); };
    const Tuning::SliderProblem problem = Tuning::validateSliders(
        m_max.slider->value(), m_upper.slider->value(), m_lower.slider->value(),
        reading(m_maxReading), reading(m_upperReading), reading(m_lowerReading));
    if (problem == Tuning::SliderProblem::None)
        return true;
    message(KOV::NLSFmt(Tuning::problemText(problem)));
    return false;
}

void TuningForm::storeTestPoint()
{
    // Only the lower and upper sliders decide the tuned value; the maximum slider is used only to
    // find the peak.
    m_t[m_testPoint] = Tuning::tunedValue(m_lower.slider->value(), m_upper.slider->value());
}

void TuningForm::selectTestFrequency(int k)
{
    // A radio button is already checked by the time of the click, so each refusal re-checks the
    // current point's button to undo the visible change.
    if (k == m_testPoint || !isInTest()) {
        m_options[m_testPoint - 1]->setChecked(true);
        return;
    }
    if (!validateAdjustments()) {
        m_options[m_testPoint - 1]->setChecked(true);
        return;
    }
    storeTestPoint();
    m_testPoint = k;
    m_options[k - 1]->setChecked(true);
    // Points 1 to 3 start from their C_TestFreq field; point 4 starts from the value computed in
    // setup.
    const int start =
        k <= 3 ? m_ctx.db.ReadFieldFromAppsDB(QStringLiteral("C_TestFreq%1").arg(k)).toInt()
               : m_fifthFrequency.toInt();
    if (!loadSynthesizer(k)) {
        closeForm();
        return;
    }
    m_chart->clear();
    // Each slider is exchanged separately at the start setting, so its own reading label is
    // refreshed. When an exchange fails, applySetting() has already closed the form, and the loop
    // stops there.
    for (AdjustSlider* s : {&m_max, &m_upper, &m_lower}) {
        setSliderValue(*s, start);
        if (!applySetting(readingFor(*s), start))
            return;
    }
}

void TuningForm::autoTuneFailed()
{
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    setStatus(KOV::NLSFmt("Communication error."));
    closeForm();
}

void TuningForm::autoTune()
{
    // The wait cursor and the disabled window last until success or autoTuneFailed(), which
    // restores both before closing.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setInstructionText(KOV::NLSFmt("Attempting to Auto Tune. Please wait..."));
    setEnabled(false);
    m_chart->clear();

    // One exchange of the search: the setting on a slider, sent, its RSSI read back.
    auto probe = [this](AdjustSlider& slider, QLabel* reading, int s) -> std::optional<int> {
        setSliderValue(slider, s);
        const auto rssi = exchange(reading, s);
        return rssi ? std::optional<int>(rssi->toInt()) : std::nullopt;
    };

    QList<QPair<int, int>> table;
    int p = m_max.slider->value();
    // Coarse sweep over 10, 20, … 250. If Tuning::peak finds nothing, p stays at the slider's
    // value before the sweep.
    for (int i = 1; i <= 25; ++i) {
        const auto r = probe(m_max, m_maxReading, 10 * i);
        if (!r)
            return autoTuneFailed();
        table.append({10 * i, *r});
    }
    if (const auto best = Tuning::peak(table))
        p = best->first;
    table.clear();
    // Fine sweep from p - 9 to p + 10. For example, p = 250 probes only 241 to 255, which is 15
    // settings.
    for (int i = 1; i <= 20; ++i) {
        const int s = p - 10 + i;
        if (s < 0 || s > 255)
            continue; // the slider's limits bound the search
        const auto r = probe(m_max, m_maxReading, s);
        if (!r)
            return autoTuneFailed();
        table.append({s, *r});
    }
    // Without a peak from the fine sweep, the reading stays 0 and the target becomes -3.
    int peakReading = 0;
    if (const auto best = Tuning::peak(table)) {
        p = best->first;
        peakReading = best->second;
    }
    setSliderValue(m_max, p);
    m_maxReading->setText(QString::number(peakReading));
    m_chart->markPeak(p, peakReading);

    int upper = p, lower = p;
    // Walks up at most 40 settings and stops only at a reading exactly three below the peak.
    // Otherwise upper ends at the last setting probed: p + 40, or 255 when that comes sooner, or p
    // itself when p is 255. For example, with p = 120, peak 50 and a reading of 47 at 127, upper
    // is 127.
    for (int i = 1; i <= 40 && p + i <= 255; ++i) {
        const auto r = probe(m_upper, m_upperReading, p + i);
        if (!r)
            return autoTuneFailed();
        upper = p + i;
        if (*r == peakReading - 3)
            break;
    }
    // The same walk downward for the lower slider, bounded by 0.
    for (int i = 1; i <= 40 && p - i >= 0; ++i) {
        const auto r = probe(m_lower, m_lowerReading, p - i);
        if (!r)
            return autoTuneFailed();
        lower = p - i;
        if (*r == peakReading - 3)
            break;
    }
    m_chart->markThreeBelow(lower, upper, peakReading - 3);
    // Restores the current instruction's text in place of the "Attempting to Auto Tune" message.
    showInstruction(currentInstruction());
    QApplication::restoreOverrideCursor();
    message(KOV::NLSFmt("Auto Tune successful."));
    setEnabled(true);
}

void TuningForm::storeResults()
{
    // Switching points stores only the point being left, so the point on screen is stored here
    // before the final result.
    storeTestPoint();
    const BandData& band = m_ctx.bands.band(m_ctx.radio.band);
    std::array<double, 5> rx{};
    // Copies the band's receive frequencies into the five-entry array that Tuning::finalResult
    // takes.
    std::copy(band.rxFreq.begin(), band.rxFreq.end(), rx.begin());
    const Tuning::Result r = Tuning::finalResult(m_t, rx);
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i);
        // For each index, the gradient goes into the M1/M2 pair as a two-byte value and the
        // constant goes into the C field as its decimal text.
        m_ctx.db.WriteTwoByteGradToAppsDB(QStringLiteral("M1_TestFreq") + n,
                                          QStringLiteral("M2_TestFreq") + n, r.gradients[i]);
        m_ctx.db.WriteFieldToAppsDB(QStringLiteral("C_TestFreq") + n,
                                    QString::number(r.constants[i]));
    }
}
