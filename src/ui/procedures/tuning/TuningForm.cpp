#include "TuningForm.h"

#include "RssiChart.h"
#include "app/AppServices.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "link/SerialLink.h"
#include "procedures/tuning/TuningMath.h"
#include "radio/AppContext.h"
#include "ui/procedures/framework/ProcedureHost.h"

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
#include <algorithm>

ProcedureInfo TuningForm::procedureInfo()
{
    ProcedureInfo info;
    info.nodeKey = QStringLiteral("FrontEndTuning");
    info.title = QT_TRANSLATE_NOOP("KOV", "Front End Tuning");
    info.instructions = {
        {QT_TRANSLATE_NOOP("KOV",
                           "1. Ensure the calibration test unit's external PTT is set to Rx.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "2. Connect the radio's antenna connector to the RF signal output.")},
        {QT_TRANSLATE_NOOP(
            "KOV", "3. Set the RF signal power to -100 dBm, the Test Deviation indicated on "
                   "the form and the modulate a 1 kHz signal.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "4. For all radios except the Nerra %0:s, ensure that the radio’s "
                           "volume control is set approximately half way."),
         {AppGetRadioModel(3)}},
        {QT_TRANSLATE_NOOP("KOV",
                           "5. Set the RF signal frequency to the frequency indicated by the "
                           "currently  selected Test Frequency.")},
        {QT_TRANSLATE_NOOP("KOV",
                           "6. Adjust the Maximum RSSI Finder slider until the Maximum RSSI "
                           "indicated on the form is at its highest value. You can also adjust all "
                           "RSSI levels automatically by selecting the AutoTune button.")},
        {QT_TRANSLATE_NOOP(
            "KOV", "7. Adjust the Upper RSSI Finder slider and the Lower RSSI Finder slider "
                   "until each RSSI value is three settings less than the value of Maximum "
                   "RSSI. This step is not necessary if you selected the AutoTune button in "
                   "step 6.")},
        {QT_TRANSLATE_NOOP(
            "KOV", "8. Repeat steps 5 to 7 for each Test Frequency indicated on the form.")},
        {QT_TRANSLATE_NOOP("KOV", "9. Select OK to exit and accept the calibrated information, or "
                                  "Cancel to exit without saving the calibrated information.")}};
    info.loopTarget = 5;
    info.loopEnabledAt = {6, 7, 8};
    return info;
}

TuningForm::TuningForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, procedureInfo(), parent)
{
    auto* row = new QHBoxLayout(inside());
    auto* left = new QVBoxLayout;
    row->addLayout(left, 1);

    auto* frequencies = new QGroupBox(KOV::NLSFmt("Test Frequency"), inside());
    auto* fl = new QHBoxLayout(frequencies);
    m_frequencies = addOptions(frequencies, QStringLiteral("optTestFrequency"), 1, 4,
                               [this](int k) { return changeTestFrequency(k); });
    for (QRadioButton* option : m_frequencies->buttons)
        fl->addWidget(option);
    setOption(m_frequencies, 1);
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
    left->addWidget(m_max->box);
    left->addWidget(m_upper->box);
    left->addWidget(m_lower->box);

    auto* readings = new QGroupBox(KOV::NLSFmt("RSSI"), inside());
    auto* rl = new QFormLayout(readings);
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
    m_autoTune = addActionButton(
        inside(), QStringLiteral("cmdAutoTune"), KOV::NLSFmt("&Auto-Tune"),
        [this] { return runAutoTune(); }, true);
    readingRow->addWidget(m_autoTune, 0, Qt::AlignBottom);
    left->addLayout(readingRow);

    m_chart = new RssiChart(inside());
    row->addWidget(m_chart, 1);
}

QLabel* TuningForm::readingFor(const AdjustSlider& slider) const
{
    if (slider.slider == m_upper->slider)
        return m_upperReading;
    if (slider.slider == m_lower->slider)
        return m_lowerReading;
    return m_maxReading;
}

QCoro::Task<ProcedureForm::Setup> TuningForm::setupProcedure()
{
    const QString band = radio().band;
    if (band == QLatin1String("K") || band == QLatin1String("J")) {
        // The highest bands have a fixed front end: nothing to tune.
        message(KOV::NLSFmt("There is no Front End Tuning Test for a %0:s band radio.", {band}));
        co_return Setup::Cancel;
    }
    const bool narrow = radio().hardwareBandwidth == 2;
    m_testDeviation->setText(testDeviationText(narrow));

    const int c1 = startValue(1);
    if (!co_await send(QStringLiteral("32")) || !co_await loadSynthesizer(1) ||
        !co_await sendTcxoCalibration() ||
        !co_await send(narrow ? QStringLiteral("86") : QStringLiteral("84")) ||
        !co_await send(QStringLiteral("110 80")) || !co_await send(QStringLiteral("21")) ||
        !co_await send(QStringLiteral("117 ") + QString::number(c1)))
        co_return Setup::Close;
    const QString rssi = co_await read(QStringLiteral("63"));
    if (rssi == QLatin1String("ERROR"))
        co_return Setup::Close;
    for (QLabel* l : {m_maxReading, m_upperReading, m_lowerReading})
        l->setText(rssi);
    for (AdjustSlider* s : {m_max, m_upper, m_lower})
        setSliderValue(s, c1);
    m_chart->addReading(c1, rssi.toInt());

    const BandData& data = m_ctx.bands.band(band);
    for (int k = 1; k <= 4; ++k)
        m_frequencies->button(k)->setText(frequencyText(k));

    // The fifth test frequency starts where the stored calibration extrapolates to; it is
    // kept with the results on OK (nothing is written before).
    auto stored = [this](const char* name) {
        return int(wholeNumberFromDecimalText(field(QLatin1String(name))).value_or(0));
    };
    m_fifthFrequency =
        Tuning::fifthFrequencyValue(stored("C_TestFreq3"), stored("M1_TestFreq3"),
                                    stored("M2_TestFreq3"), data.txFreq[3], data.txFreq[4]);
    co_return Setup::Ready;
}

int TuningForm::startValue(int k)
{
    if (k > 3)
        return m_fifthFrequency;
    const auto stored = wholeNumberFromDecimalText(field(QStringLiteral("C_TestFreq%1").arg(k)));
    return int(std::clamp<qint64>(stored.value_or(128), 0, 255));
}

QString TuningForm::frequencyText(int k) const
{
    return ConvertDecimalNumberToNative(
               QString::number(m_ctx.bands.band(radio().band).rxFreq[k], 'g', 12)) +
           QStringLiteral(" MHz");
}

QCoro::Task<std::optional<int>> TuningForm::exchange(QLabel* reading, int setting)
{
    if (!co_await send(QStringLiteral("117 ") + QString::number(setting)))
        co_return std::nullopt;
    const QString rssi = co_await read(QStringLiteral("63"));
    if (rssi == QLatin1String("ERROR"))
        co_return std::nullopt;
    reading->setText(rssi);
    bool ok = false;
    const int value = rssi.toInt(&ok);
    if (ok)
        m_chart->addReading(setting, value);
    co_return ok ? value : 0;
}

QCoro::Task<bool> TuningForm::sliderExchange(AdjustSlider& slider, int value)
{
    co_return (co_await exchange(readingFor(slider), value)).has_value();
}

bool TuningForm::validateAdjustments()
{
    if (!slidersBracketThePeak())
        return false;
    // The result interpolates between all four test frequencies: each must be tuned.
    QStringList missing;
    for (int k = 1; k <= 4; ++k)
        if (!m_tuned[k] && k != m_testPoint)
            missing << frequencyText(k);
    return refuseUnfinished(missing);
}

bool TuningForm::slidersBracketThePeak()
{
    auto reading = [](QLabel* l) { return parseStoredDecimal(l->text()); };
    const Tuning::SliderProblem problem = Tuning::validateSliders(
        m_max->slider->value(), m_upper->slider->value(), m_lower->slider->value(),
        reading(m_maxReading), reading(m_upperReading), reading(m_lowerReading));
    if (problem == Tuning::SliderProblem::None)
        return true;
    message(KOV::NLSFmt(Tuning::problemText(problem)));
    return false;
}

void TuningForm::storeTestPoint()
{
    m_t[m_testPoint] = Tuning::tunedValue(m_lower->slider->value(), m_upper->slider->value());
}

QCoro::Task<> TuningForm::selectTestFrequency(int k)
{
    return choose(m_frequencies, k);
}

QCoro::Task<bool> TuningForm::changeTestFrequency(int k)
{
    if (!slidersBracketThePeak())
        co_return false; // the test point and the radio stay as they were
    storeTestPoint();
    m_tuned[m_testPoint] = true;
    m_testPoint = k;
    const int start = startValue(k);
    if (!co_await loadSynthesizer(k)) {
        co_await failed();
        co_return false;
    }
    m_chart->clear();
    for (AdjustSlider* s : {m_max, m_upper, m_lower}) {
        setSliderValue(s, start);
        if (!co_await exchange(readingFor(*s), start)) {
            co_await failed();
            co_return false;
        }
        setSent(s, start);
    }
    co_return true;
}

QCoro::Task<> TuningForm::autoTune()
{
    return search([this] { return runAutoTune(); });
}

QCoro::Task<> TuningForm::runAutoTune()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setInstructionText(KOV::NLSFmt("Attempting to Auto Tune. Please wait..."));
    inside()->setEnabled(false);
    m_chart->clear();

    // How the search ends when it cannot go on: the radio stopped answering, or the
    // technician cancelled.
    enum class End { Done, Failed, Stopped };
    End end = End::Done;
    // One exchange of the search: the setting on a slider, sent, its RSSI read back.
    auto probe = [&](AdjustSlider* slider, QLabel* reading,
                     int s) -> QCoro::Task<std::optional<int>> {
        if (stopRequested()) {
            end = End::Stopped;
            co_return std::nullopt;
        }
        setSliderValue(slider, s);
        const auto r = co_await exchange(reading, s);
        if (!r)
            end = End::Failed;
        else
            setSent(slider, s);
        co_return r;
    };

    QList<QPair<int, int>> table;
    int p = m_max->slider->value();
    int peakReading = 0;
    for (int i = 1; i <= 25 && end == End::Done; ++i) {
        if (const auto r = co_await probe(m_max, m_maxReading, 10 * i))
            table.append({10 * i, *r});
    }
    if (end == End::Done) {
        if (const auto best = Tuning::peak(table))
            p = best->first;
        table.clear();
        for (int i = 1; i <= 20 && end == End::Done; ++i) {
            const int s = p - 10 + i;
            if (s < 0 || s > 255)
                continue; // the slider's limits bound the search
            if (const auto r = co_await probe(m_max, m_maxReading, s))
                table.append({s, *r});
        }
    }
    if (end == End::Done) {
        if (const auto best = Tuning::peak(table)) {
            p = best->first;
            peakReading = best->second;
        }
        setSliderValue(m_max, p);
        m_maxReading->setText(QString::number(peakReading));
        m_chart->markPeak(p, peakReading);
    }
    int upper = p, lower = p;
    for (int i = 1; i <= 40 && p + i <= 255 && end == End::Done; ++i) {
        const auto r = co_await probe(m_upper, m_upperReading, p + i);
        upper = p + i;
        if (r && *r == peakReading - 3)
            break;
    }
    for (int i = 1; i <= 40 && p - i >= 0 && end == End::Done; ++i) {
        const auto r = co_await probe(m_lower, m_lowerReading, p - i);
        lower = p - i;
        if (r && *r == peakReading - 3)
            break;
    }
    // The radio is left where the Maximum RSSI Finder shows: the peak.
    if (end == End::Done && !co_await probe(m_max, m_maxReading, p))
        end = End::Failed;
    inside()->setEnabled(true);
    QApplication::restoreOverrideCursor();
    showInstruction(currentInstruction());
    if (end == End::Failed) {
        setStatus(KOV::NLSFmt("Communication error."));
        co_await failed();
        co_return;
    }
    if (end == End::Stopped)
        co_return;
    m_chart->markThreeBelow(lower, upper, peakReading - 3);
    message(KOV::NLSFmt("Auto Tune successful."));
}

QCoro::Task<bool> TuningForm::storeResults()
{
    storeTestPoint();
    writeField(QStringLiteral("C_TestFreq4"), QString::number(m_fifthFrequency));
    const BandData& band = m_ctx.bands.band(radio().band);
    std::array<double, 5> rx{};
    std::copy(band.rxFreq.begin(), band.rxFreq.end(), rx.begin());
    const Tuning::Result r = Tuning::finalResult(m_t, rx);
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i);
        m_ctx.db.WriteTwoByteGradToAppsDB(QStringLiteral("M1_TestFreq") + n,
                                          QStringLiteral("M2_TestFreq") + n, r.gradients[i]);
        writeField(QStringLiteral("C_TestFreq") + n, QString::number(r.constants[i]));
    }
    co_return true;
}
