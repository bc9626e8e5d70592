// The transmitter procedures against the simulated radio, driven as a technician drives
// them: PA bias, power control, TCXO and the 2.5 kHz offset.  What each sends and stores,
// what it refuses, how it leaves a radio whose link fails while it transmits, and the
// closed loop from the bench instruments to a programmed radio that meets its targets.

#include "benchsupport.h"
#include "formbench.h"
#include "procedures/common/CalibrationMath.h"
#include "radio/AppContext.h"
#include "sim/InService.h"
#include "testsupport.h"
#include "ui/MainWindow.h"
#include "ui/Navigator.h"
#include "ui/procedures/framework/ProcedureForm.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoro/QCoroSignal>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <cmath>
#include <csignal>
#include <functional>

Q_DECLARE_METATYPE(SimConfig)

namespace {
using Fields = QMap<QString, QString>;

const QString MayStillTransmit =
    QStringLiteral("The radio did not answer while it was transmitting and may still be "
                   "transmitting. Switch the radio off before you disconnect it.");

// The program on its simulated radio, with calibration fields preset over Default.ocs.
struct Bench : FormBench {
    explicit Bench(SimConfig c = {}, const Fields& fields = {}) : FormBench(std::move(c))
    {
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            ctx.db.WriteFieldToAppsDB(it.key(), it.value());
    }
    // Opens the procedure of key and runs script once its window is in test (with nullptr
    // when it closed before).  Returns when the window has closed.
    void run(const QString& key, const std::function<void(ProcedureForm*)>& script)
    {
        auto opened = window->openProcedure(key);
        QPointer<ProcedureForm> form;
        (void)waitUntil(
            [&] {
                form = window->openForm();
                return opened.isReady() || (form && form->isInTest());
            },
            20000);
        script(form && form->isInTest() ? form.data() : nullptr);
        if (form && !form->isFinished())
            QCoro::waitFor(form->pressCancel()); // a failed script still ends the window
        QCoro::waitFor(opened);
    }
    QStringList texts() const { return recorder.texts(); }
    long gradient(const QString& name)
    {
        return ctx.db.ReadTwoByteGradFromAppsDB(QStringLiteral("M1_") + name,
                                                QStringLiteral("M2_") + name);
    }
    bool transmitting() const { return host.radio().testState().transmitting; }
    int node(const char* key) const { return window->navigator()->nodeImage(QLatin1String(key)); }
    const BandData& band(const QString& letter) const { return ctx.bands.band(letter); }
};

QString text(QWidget* w, const char* name)
{
    auto* label = w->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// "101 ttttt 1 rrrrr 1 0" for test frequency k of a band.
QString synthesizer(const BandData& band, int k)
{
    const double tx = band.txFreq[k] * 1000000.0 / 6250.0;
    const double rx = (band.rxFreq[k] * 1000000.0 + double(band.ifOffset)) / 6250.0;
    return QStringLiteral("101 %1 1 %2 1 0")
        .arg(QString::number(tx, 'g', 15), QString::number(rx, 'g', 15));
}

// Returns once the window has nothing more to say to the radio.
QCoro::Task<> untilIdle(QPointer<ProcedureForm> form)
{
    while (form && form->isBusy() && !form->isFinished())
        co_await qCoro(form.data(), &ProcedureForm::sequenceEnded);
}

void settle(ProcedureForm* form)
{
    QCoro::waitFor(untilIdle(form));
}

void move(ProcedureForm* form, const char* slider, int value)
{
    AdjustSlider* s = form->findSlider(QLatin1String(slider));
    QVERIFY(s);
    form->moveSlider(s, value);
    settle(form);
}

void click(ProcedureForm* form, const QString& name)
{
    auto* button = form->findChild<QAbstractButton*>(name);
    QVERIFY2(button, qPrintable(name));
    button->click();
    settle(form);
}

// A technician at an instrument: ten steps at a time until the reading passes the target,
// then back one step at a time, leaving the slider where the reading came nearest.  The
// reading rises with the setting.
int adjust(ProcedureForm* form, const char* name, double target,
           const std::function<double()>& reading)
{
    AdjustSlider* s = form->findSlider(QLatin1String(name));
    if (!s)
        return -1;
    QMap<int, double> seen;
    auto at = [&](int v) {
        v = std::clamp(v, 0, 255);
        if (!seen.contains(v)) {
            form->moveSlider(s, v);
            settle(form);
            seen[v] = reading();
        }
        return seen[v];
    };
    int v = s->slider->value();
    const int direction = at(v) < target ? 1 : -1;
    for (;;) {
        const int next = std::clamp(v + 10 * direction, 0, 255);
        if (next == v)
            break;
        v = next;
        if ((at(v) - target) * direction >= 0)
            break;
    }
    for (int i = 1; i < 10; ++i)
        at(v - i * direction);
    int best = v;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        if (std::abs(it.value() - target) < std::abs(seen[best] - target))
            best = it.key();
    form->moveSlider(s, best);
    settle(form);
    return best;
}

// Power control: every level sent once at every test frequency, each where it stands (the
// test frequency last chosen stays chosen).
void touchEveryLevel(ProcedureForm* form)
{
    auto* chosen =
        form->findChild<QRadioButton*>(QStringLiteral("optTestFreq0"))->group()->checkedButton();
    for (int k : {0, 1, 2, 3, 4}) {
        click(form, QStringLiteral("optTestFreq%1").arg(k));
        for (const char* level : {"sldHighPowerAdjust", "sldMidPowerAdjust", "sldLowPowerAdjust"})
            move(form, level, form->findSlider(QLatin1String(level))->slider->value());
    }
    click(form, chosen->objectName());
}

// The number in front of a label's unit ("4 Watts", "150 mA", "162002500 Hz").
double leadingNumber(const QString& label)
{
    return label.section(QLatin1Char(' '), 0, 0).toDouble();
}

} // namespace

class TestTransmitter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void paBias_data();
    void paBias();
    void tcxo_data();
    void tcxo();
    void powerControl_data();
    void powerControl();
    void powerControlNeedsPABias();
    void twoFiveOffset_data();
    void twoFiveOffset();
    void twoFiveOffsetRefusals_data();
    void twoFiveOffsetRefusals();
    void transmitterEndsOff_data();
    void transmitterEndsOff();
    void failureWhileTransmitting_data();
    void failureWhileTransmitting();
    void closedLoop_data();
    void closedLoop();

private:
    QTemporaryDir m_settings;
};

void TestTransmitter::initTestCase()
{
    keepSettingsIn(m_settings);
}

// ---------------------------------------------------------------------------------------
// What each window sends and stores

void TestTransmitter::paBias_data()
{
    QTest::addColumn<SimConfig>("config");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("increase");
    QTest::addColumn<int>("moveTo"); // -1: the technician leaves the slider
    QTest::addColumn<QList<int>>("biases");
    SimConfig h;
    QTest::newRow("band H, stored 120") << h << "120"
                                        << "120"
                                        << "150 mA" << -1 << QList<int>{120, 108, 96};
    QTest::newRow("never calibrated: starts at 0; 100 gives 100/90/80")
        << h << "255"
        << "0"
        << "150 mA" << 100 << QList<int>{100, 90, 80};
    SimConfig u = h;
    u.hardwareVersion = QStringLiteral("0105");
    QTest::newRow("band H, hardware minor 5: the ratios of band U")
        << u << "100"
        << "100"
        << "150 mA" << -1 << QList<int>{100, 85, 70};
    SimConfig plain = h;
    plain.hardwareVersion = QStringLiteral("0102");
    QTest::newRow("band H, hardware minor 2: its own ratios")
        << plain << "100"
        << "100"
        << "150 mA" << -1 << QList<int>{100, 90, 80};
    SimConfig w;
    w.band = QStringLiteral("B");
    w.hardwareVersion = QStringLiteral("010D");
    QTest::newRow("band B, special hardware: band W") << w << "255"
                                                      << "0"
                                                      << "200 mA" << 110 << QList<int>{110, 94, 77};
}

void TestTransmitter::paBias()
{
    QFETCH(SimConfig, config);
    QFETCH(QString, stored);
    QFETCH(QString, start);
    QFETCH(int, moveTo);
    QFETCH(QList<int>, biases);
    Bench b(config, {{QStringLiteral("DBHighPowerPA"), stored}});
    const BandData& band = b.band(config.programBand());
    const QStringList setup = {QStringLiteral("32"), synthesizer(band, 0), QStringLiteral("114 0"),
                               QStringLiteral("111 ") + start, QStringLiteral("33")};
    QStringList moved;
    b.run(QStringLiteral("PABias"), [&](ProcedureForm* form) {
        QVERIFY(form);
        QCOMPARE(form->objectName(), QStringLiteral("frmPABias"));
        QCOMPARE(b.lines(), setup);
        QCOMPARE(text(form, "lblPABiasvalue"), start);
        QCOMPARE(form->findChild<QSlider*>(QStringLiteral("sldPABias"))->value(), start.toInt());
        QTEST(text(form, "lblTargetCurrentIncrease"), "increase");
        QVERIFY(b.transmitting());
        if (moveTo >= 0) {
            move(form, "sldPABias", moveTo);
            moved << QStringLiteral("111 %1").arg(moveTo);
        }
        QVERIFY(!b.ctx.source.paBiasCalibrated);
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    // The bias goes to the radio once more between storing and shutting down.
    const QStringList okLines = {QStringLiteral("111 %1").arg(biases[0]), QStringLiteral("32"),
                                 QStringLiteral("20"), QStringLiteral("23")};
    QCOMPARE(b.lines(), setup + moved + okLines);
    QCOMPARE(b.field("DBHighPowerPA"), QString::number(biases[0]));
    QCOMPARE(b.field("DBMidPowerPA"), QString::number(biases[1]));
    QCOMPARE(b.field("DBLowPowerPA"), QString::number(biases[2]));
    QVERIFY(b.ctx.source.paBiasCalibrated);
    QCOMPARE(b.node("PABias"), 1);
    QVERIFY(!b.transmitting());
    QVERIFY(b.texts().isEmpty());
}

void TestTransmitter::tcxo_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<bool>("paBiasCalibrated");
    QTest::addColumn<QStringList>("settings"); // the lines between the synthesizer and "114 50"
    QTest::addColumn<int>("coarseTo");         // -1: left
    QTest::addColumn<QString>("coarse");
    QTest::addColumn<QString>("fine");
    QTest::newRow("before PA bias: bias 50")
        << Fields{{QStringLiteral("DBLowPowerPA"), QStringLiteral("77")}} << false
        << QStringList{"115 128", "116 128", "111 50"} << -1 << "128"
        << "128";
    QTest::newRow("after PA bias: the stored low-power bias")
        << Fields{{QStringLiteral("DBLowPowerPA"), QStringLiteral("77")}} << true
        << QStringList{"115 128", "116 128", "111 77"} << -1 << "128"
        << "128";
    QTest::newRow("fine 200 is kept as it is")
        << Fields{{QStringLiteral("TCXOCoarse"), QStringLiteral("99")},
                  {QStringLiteral("TCXOFine"), QStringLiteral("200")}}
        << false << QStringList{"115 99", "116 200", "111 50"} << 101 << "101"
        << "200";
}

void TestTransmitter::tcxo()
{
    QFETCH(Fields, fields);
    QFETCH(bool, paBiasCalibrated);
    QFETCH(QStringList, settings);
    QFETCH(int, coarseTo);
    Bench b({}, fields);
    b.ctx.source.paBiasCalibrated = paBiasCalibrated;
    const QStringList setup = QStringList{QStringLiteral("32"), QStringLiteral("15"),
                                          synthesizer(b.band(QStringLiteral("H")), 0)} +
                              settings +
                              QStringList{QStringLiteral("114 50"), QStringLiteral("23"),
                                          QStringLiteral("33"), QStringLiteral("31")};
    QStringList moved;
    b.run(QStringLiteral("TCXO"), [&](ProcedureForm* form) {
        QVERIFY(form);
        QCOMPARE(form->objectName(), QStringLiteral("frmTCXO"));
        QCOMPARE(b.lines(), setup);
        QCOMPARE(text(form, "lblTargetFreq"), native(QStringLiteral("400.1")));
        QVERIFY(form->findChild<QWidget*>(QStringLiteral("fraTCXOCourse")));
        QVERIFY(b.transmitting());
        if (coarseTo >= 0) {
            move(form, "sldTCXOCoarse", coarseTo);
            moved << QStringLiteral("115 %1").arg(coarseTo);
        }
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    const QStringList shutDown = {QStringLiteral("32"), QStringLiteral("20"), QStringLiteral("23")};
    QCOMPARE(b.lines(), setup + moved + shutDown);
    QTEST(b.field("TCXOCoarse"), "coarse");
    QTEST(b.field("TCXOFine"), "fine");
    QCOMPARE(b.node("TCXO"), 1);
    QVERIFY(!b.transmitting());
}

void TestTransmitter::powerControl_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QStringList>("targets");
    QTest::newRow("band H") << "H" << QStringList{"4 Watts", "2.5 Watts", "1 Watt"};
    QTest::newRow("band J") << "J" << QStringList{"3 Watts", "2 Watts", "1 Watt"};
    QTest::newRow("band B") << "B" << QStringList{"5 Watts", "2.5 Watts", "1 Watt"};
}

void TestTransmitter::powerControl()
{
    QFETCH(QString, band);
    QFETCH(QStringList, targets);
    SimConfig c;
    c.band = band;
    // Default.ocs: high power bias 120; mid settings 160, 158, 156, 154 and flat.
    Bench b(c, {{QStringLiteral("M1_MidPower3"), QStringLiteral("255")},
                {QStringLiteral("M2_MidPower3"), QStringLiteral("0")}}); // -1 step per MHz
    const BandData& data = b.band(band);
    const QStringList setup = {
        QStringLiteral("32"),      QStringLiteral("15"),      synthesizer(data, 0),
        QStringLiteral("115 128"), QStringLiteral("116 128"), QStringLiteral("114 0"),
        QStringLiteral("23"),      QStringLiteral("33"),      QStringLiteral("31")};
    const int fifthMid = int(Calibration::roundHalfEven(154 - (data.txFreq[4] - data.txFreq[3])));
    b.run(QStringLiteral("PowerControl"), [&](ProcedureForm* form) {
        QVERIFY(form);
        QCOMPARE(form->objectName(), QStringLiteral("frmPower"));
        QCOMPARE(b.lines(), setup);
        QCOMPARE((QStringList{text(form, "lblHighPower"), text(form, "lblMidPower"),
                              text(form, "lblLowPower")}),
                 (QStringList{native(targets[0]), native(targets[1]), native(targets[2])}));
        QCOMPARE(form->findChild<QAbstractButton*>(QStringLiteral("optTestFreq2"))->text(),
                 native(QString::number(data.txFreq[2]) + QStringLiteral(" MHz")));
        QCOMPARE(text(form, "lblHighPowerAdjust"), QStringLiteral("200"));
        QCOMPARE(text(form, "lblMidPowerAdjust"), QStringLiteral("160"));
        QCOMPARE(text(form, "lblLowPowerAdjust"), QStringLiteral("90"));
        QCOMPARE(text(form, "lblTransmitting"), QStringLiteral("no power (setting 0)"));
        // The level's gate bias (the one the radio uses with it in service: the stored mid
        // bias, 90 in Default.ocs), then its setting.
        move(form, "sldMidPowerAdjust", 150);
        QCOMPARE(b.lines().mid(setup.size()),
                 (QStringList{QStringLiteral("111 90"), QStringLiteral("114 150")}));
        QCOMPARE(text(form, "lblTransmitting"), QStringLiteral("Mid Power, setting 150"));
        // Another test frequency: in receive at no power, retuned, transmitting again.
        click(form, QStringLiteral("optTestFreq4"));
        QCOMPARE(b.lines().mid(setup.size() + 2),
                 (QStringList{QStringLiteral("114 0"), QStringLiteral("32"), synthesizer(data, 4),
                              QStringLiteral("33")}));
        QCOMPARE(text(form, "lblMidPowerAdjust"), QString::number(fifthMid));
        QCOMPARE(text(form, "lblHighPowerAdjust"), QStringLiteral("194"));
        QCOMPARE(text(form, "lblTransmitting"), QStringLiteral("no power (setting 0)"));
        form->next();
        form->next();
        form->next();
        form->next();
        QVERIFY(form->findChild<QAbstractButton*>(QStringLiteral("cmdLoop"))->isEnabled());
        QCOMPARE(form->findChild<QAbstractButton*>(QStringLiteral("cmdLoop"))->text(),
                 QStringLiteral("Loop to Instruction 4"));
        // OK keeps only what was on the power meter: every level at every frequency; the
        // first frequency had its mid power only.
        b.recorder.clear();
        QVERIFY(!QCoro::waitFor(form->pressOk()));
        QCOMPARE(b.texts(),
                 QStringList{native(
                     QStringLiteral("OK stores the results only when every step is done. Still to "
                                    "do: %1 MHz (High Power, Low Power), %2 MHz, %3 MHz, %4 MHz, "
                                    "%5 MHz.")
                         .arg(data.txFreq[0])
                         .arg(data.txFreq[1])
                         .arg(data.txFreq[2])
                         .arg(data.txFreq[3])
                         .arg(data.txFreq[4]))});
        touchEveryLevel(form);
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    // OK first leaves the test frequency as a change of test frequency does.
    QCOMPARE(b.lines().mid(b.lines().size() - 7),
             (QStringList{QStringLiteral("114 0"), QStringLiteral("32"), synthesizer(data, 4),
                          QStringLiteral("33"), QStringLiteral("32"), QStringLiteral("20"),
                          QStringLiteral("23")}));
    QCOMPARE(b.field("C_MidPower0"), QStringLiteral("150"));
    QCOMPARE(b.field("C_HighPower3"), QStringLiteral("194"));
    QCOMPARE(b.gradient(QStringLiteral("MidPower0")),
             Calibration::gradient(150, 158, data.txFreq[0], data.txFreq[1]));
    // Test frequency 4 enters the last segment only.
    QCOMPARE(b.gradient(QStringLiteral("MidPower3")),
             Calibration::gradient(154, fifthMid, data.txFreq[3], data.txFreq[4]));
    QCOMPARE(b.gradient(QStringLiteral("HighPower1")),
             Calibration::gradient(198, 196, data.txFreq[1], data.txFreq[2]));
    QCOMPARE(b.node("PowerControl"), 1);
    QVERIFY(!b.transmitting());
}

void TestTransmitter::powerControlNeedsPABias()
{
    Bench b({}, {{QStringLiteral("DBLowPowerPA"), QStringLiteral("255")}});
    b.run(QStringLiteral("PowerControl"), [](ProcedureForm* form) { QVERIFY(!form); });
    QCOMPARE(b.texts(), QStringList{QStringLiteral(
                            "The radio does not have a valid PA Gate Bias Value. Please Calibrate "
                            "the PA Bias before trying to set the Power Levels.")});
    QCOMPARE(Msg::iconOf(b.recorder.messages.first().style), Msg::Exclamation);
    QVERIFY(b.host.received().isEmpty()); // not a byte to the radio
    QVERIFY(b.window->navigator()->isEnabled());
    QCOMPARE(b.node("PowerControl"), 2);
}

void TestTransmitter::twoFiveOffset_data()
{
    QTest::addColumn<SimConfig>("config");
    SimConfig c;
    c.band = QStringLiteral("B");
    c.calDBVersion = QStringLiteral("0101");
    QTest::newRow("band B, version 0101") << c;
    c.calDBVersion = QStringLiteral("0103");
    QTest::newRow("band B, version 0103") << c;
}

void TestTransmitter::twoFiveOffset()
{
    // TCXOCoarse 120 and a stored transmit offset of 36: the slider starts at 150, and 150
    // stores the same again.
    QFETCH(SimConfig, config);
    Bench b(config, {{QStringLiteral("TCXOCoarse"), QStringLiteral("120")},
                     {QStringLiteral("TCXOFine"), QStringLiteral("131")},
                     {QStringLiteral("C_TxFrequency25Offset"), QStringLiteral("36")},
                     {QStringLiteral("C_RxFrequency25Offset"), QStringLiteral("0")}});
    const QStringList setup = {
        QStringLiteral("32"), QStringLiteral("15"), QStringLiteral("101 25920 1 22496 1 0"),
        QStringLiteral("115 120"), QStringLiteral("116 131"), QStringLiteral("111 50"),
        QStringLiteral("114 50"), QStringLiteral("23"), QStringLiteral("33"), QStringLiteral("31"),
        // the counter reads where the slider starts
        QStringLiteral("115 150")};
    b.run(QStringLiteral("25Offset"), [&](ProcedureForm* form) {
        QVERIFY(form);
        QCOMPARE(form->objectName(), QStringLiteral("frmTwoFiveOffset"));
        QCOMPARE(b.lines(), setup);
        QCOMPARE(text(form, "lblTCXOValue"), QStringLiteral("150"));
        QCOMPARE(text(form, "lblTargetFreq"), QStringLiteral("162002500 Hz"));
        QCOMPARE(text(form, "lblTarget"), QStringLiteral("Target Frequency:"));
        click(form, QStringLiteral("cmdFreqAdjustUp"));
        click(form, QStringLiteral("cmdFreqAdjustDown"));
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    const QStringList then = {QStringLiteral("115 151"), QStringLiteral("115 150"),
                              QStringLiteral("32"), QStringLiteral("20"), QStringLiteral("23")};
    QCOMPARE(b.lines(), setup + then);
    QCOMPARE(b.field("C_TxFrequency25Offset"), QStringLiteral("36"));
    QCOMPARE(b.gradient(QStringLiteral("TxFrequency25Offset")), -59L);
    QCOMPARE(b.field("C_RxFrequency25Offset"), QStringLiteral("43"));
    QCOMPARE(b.gradient(QStringLiteral("RxFrequency25Offset")), -69L);
    QCOMPARE(b.field("M1_RxFrequency25Offset"), QStringLiteral("255"));
    QCOMPARE(b.field("M2_RxFrequency25Offset"), QStringLiteral("187"));
    QCOMPARE(b.node("25Offset"), 1);
    QVERIFY(!b.transmitting());
    // Opened again, it starts where it was left.
    b.run(QStringLiteral("25Offset"), [&](ProcedureForm* form) {
        QVERIFY(form);
        QCOMPARE(text(form, "lblTCXOValue"), QStringLiteral("150"));
        QCoro::waitFor(form->pressCancel());
    });
    QCOMPARE(b.node("25Offset"), 2);
}

void TestTransmitter::twoFiveOffsetRefusals_data()
{
    QTest::addColumn<SimConfig>("config");
    QTest::addColumn<QString>("message");
    SimConfig h;
    QTest::newRow("band H") << h
                            << "The radio's hardware does not support this test (Incorrect "
                               "radio band type).";
    SimConfig old;
    old.band = QStringLiteral("B");
    old.calDBVersion = QStringLiteral("0100");
    QTest::newRow("band B, version 0100")
        << old
        << "The radio's firmware does not support this test (Incorrect calibration database "
           "version).";
    // Band B on special hardware (W) keeps no 2.5 kHz offsets.
    SimConfig w;
    w.band = QStringLiteral("B");
    w.hardwareVersion = QStringLiteral("0105");
    QTest::newRow("band B, special hardware (W)") << w
                                                  << "The radio's hardware does not support this "
                                                     "test (Incorrect radio band type).";
}

void TestTransmitter::twoFiveOffsetRefusals()
{
    QFETCH(SimConfig, config);
    QFETCH(QString, message);
    Bench b(config);
    b.window->navigator()->setNodeImage(QStringLiteral("25Offset"), 1);
    const QString stored = b.field("C_TxFrequency25Offset");
    b.run(QStringLiteral("25Offset"), [](ProcedureForm* form) { QVERIFY(!form); });
    QCOMPARE(b.texts(), QStringList{message});
    // The Cancel path: shut down, node unticked; nothing of the test was sent.
    QCOMPARE(b.lines(),
             (QStringList{QStringLiteral("32"), QStringLiteral("20"), QStringLiteral("23")}));
    QCOMPARE(b.node("25Offset"), 2);
    QCOMPARE(b.field("C_TxFrequency25Offset"), stored);
    QVERIFY(b.window->navigator()->isEnabled());
}

// ---------------------------------------------------------------------------------------
// A transmitting radio is put back to receive

void TestTransmitter::transmitterEndsOff_data()
{
    QTest::addColumn<QString>("how");
    for (const char* how : {"OK", "Cancel", "window closed", "program closed", "terminated"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

void TestTransmitter::transmitterEndsOff()
{
    QFETCH(QString, how);
    Bench b;
    b.window->show();
    b.run(QStringLiteral("PowerControl"), [&](ProcedureForm* form) {
        QVERIFY(form);
        move(form, "sldHighPowerAdjust", 120);
        QVERIFY(b.host.benchReadings().powerW > 0.1);
        const QPointer<ProcedureForm> guard = form;
        if (how == QLatin1String("OK")) {
            touchEveryLevel(form);
            QCoro::waitFor(form->pressOk());
        } else if (how == QLatin1String("Cancel"))
            QCoro::waitFor(form->pressCancel());
        else if (how == QLatin1String("window closed"))
            form->close();
        else if (how == QLatin1String("program closed"))
            b.window->close(); // the exit question is answered OK
        else {
            // SIGTERM, SIGINT or SIGHUP: the program ends without a question, never with the
            // transmitter keyed.
            QSignalSpy ending(b.window.get(), &MainWindow::terminated);
            b.window->terminate(SIGTERM);
            QTRY_COMPARE(ending.count(), 1);
            QCOMPARE(ending.first().first().toInt(), 128 + SIGTERM);
            QVERIFY(b.texts().isEmpty());
        }
        QTRY_VERIFY(!guard || guard->isFinished());
    });
    QVERIFY(!b.transmitting());
    QCOMPARE(b.host.benchReadings().powerW, 0.0);
    QVERIFY(b.lines().endsWith(QStringLiteral("23")));
    QVERIFY(!b.texts().contains(MayStillTransmit));
    QCOMPARE(b.node("PowerControl"), how == QLatin1String("OK") ? 1 : 2);
}

namespace {
// A procedure that transmits, and where a fault can meet it.
struct Transmitting {
    const char* key;
    const char* slider;      // moved at the "slider" point
    const char* elsewhere;   // the control of the "frequency change" point (none: nullptr)
    int loadSynthesizerLine; // the line of that change that loads the synthesizer
    bool bandB;
};
const Transmitting TransmittingProcedures[] = {
    {"PABias", "sldPABias", nullptr, 0, false},
    {"TCXO", "sldTCXOFine", nullptr, 0, false},
    {"25Offset", "sldFrequencyAdjust", nullptr, 0, true},
    {"PowerControl", "sldLowPowerAdjust", "optTestFreq1", 3, false},
    {"ModulationBalance", "sldVCOModAdjust", "txtMeasuredDeviation2", 2, false},
    {"MaximumDeviation", "sldDeviationAjustment", nullptr, 0, false},
};

// The command lines of a clean setup, up to the window being in test.
QStringList setupLines(const QString& key, const SimConfig& config)
{
    static QMap<QString, QStringList> known;
    const QString id = key + QLatin1Char(' ') + config.programBand();
    if (!known.contains(id)) {
        Bench b(config);
        b.run(key, [&](ProcedureForm* form) {
            if (!form)
                return;
            QStringList lines = QString::fromLatin1(b.host.received()).split(QLatin1Char('\r'));
            lines.removeLast();
            known[id] = lines;
        });
    }
    return known.value(id);
}

// Notes, for every message, whether the radio was still transmitting when it was shown.
struct WatchingSink : MessageSink {
    RecordingMessageSink& recorder;
    const PtyHost& host;
    QList<bool> keyed;
    WatchingSink(RecordingMessageSink& r, const PtyHost& h) : recorder(r), host(h) {}
    int show(const ShownMessage& m) override
    {
        keyed << host.radio().testState().transmitting;
        return recorder.show(m);
    }
};
} // namespace

void TestTransmitter::failureWhileTransmitting_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<SimConfig>("config");
    QTest::addColumn<QString>("point");   // setup, slider, frequency change, Cancel, OK, idle
    QTest::addColumn<QString>("fault");   // error reply, silence, lost port
    QTest::addColumn<QString>("control"); // what the technician uses at that point
    QTest::addColumn<int>("offset");      // the faulty line after the point's first one
    SimConfig b;
    b.band = QStringLiteral("B");
    for (const Transmitting& t : TransmittingProcedures) {
        const SimConfig config = t.bandB ? b : SimConfig{};
        auto row = [&](const char* point, const char* fault, const char* control, int offset) {
            QTest::addRow("%s, %s, %s", t.key, point, fault)
                << QString::fromLatin1(t.key) << config << QString::fromLatin1(point)
                << QString::fromLatin1(fault) << QString::fromLatin1(control) << offset;
        };
        for (const char* fault : {"error reply", "silence"}) {
            row("setup", fault, "", 0);
            row("slider", fault, t.slider, 0);
            if (t.elsewhere)
                row("frequency change", fault, t.elsewhere,
                    QLatin1String(fault) == QLatin1String("error reply") ? t.loadSynthesizerLine
                                                                         : 0);
            row("Cancel", fault, "", 0);
        }
        // The lead pulled while the radio works on a slider's line, and while the window
        // waits for the technician.
        row("slider", "lost port", t.slider, 0);
        row("idle", "lost port", "", 0);
    }
    // The results of an OK are stored before the radio is taken out of its test set-up:
    // they stay when the shut-down meets the fault (line 2 after in test: "111", then "32").
    QTest::addRow("PABias, OK, silence")
        << QStringLiteral("PABias") << SimConfig{} << QStringLiteral("OK")
        << QStringLiteral("silence") << QString() << 1;
}

void TestTransmitter::failureWhileTransmitting()
{
    // Whatever fails while the radio transmits, and wherever: the radio is put back to
    // receive before anything is said (when it still hears), then one message says what
    // happened, with the warning when it may still be transmitting; nothing of the window
    // is stored, nothing is ticked, and the status bar tells the truth.
    QFETCH(QString, key);
    QFETCH(SimConfig, config);
    QFETCH(QString, point);
    QFETCH(QString, fault);
    QFETCH(QString, control);
    QFETCH(int, offset);
    const QStringList clean = setupLines(key, config);
    QVERIFY(!clean.isEmpty());
    const int inTest = int(clean.size());
    // The line the fault meets (counting from 1): at setup the one after "33" (or "33"
    // itself when it ends the setup), otherwise the first line of the point.
    int line = inTest + 1 + offset;
    if (point == QLatin1String("setup")) {
        const int keyed = int(clean.lastIndexOf(QStringLiteral("33"))) + 1;
        line = keyed < inTest ? keyed + 1 : keyed;
    }
    SimConfig c = config;
    if (fault == QLatin1String("error reply"))
        c = faulty(QStringLiteral("errorat:%1:{X37}").arg(line), config);
    else if (fault == QLatin1String("silence") || point == QLatin1String("slider"))
        c = faulty(QStringLiteral("lose:%1").arg(line), config); // a lost port: unanswered
    Bench b(c);
    WatchingSink watch(b.recorder, b.host);
    b.ctx.messages.setSink(&watch);
    if (fault == QLatin1String("lost port") && point != QLatin1String("idle"))
        pullTheLeadAfter(b.host, line, b.window.get());
    const auto before = b.ctx.db.allFields();
    QPointer<ProcedureForm> ended;
    b.run(key, [&](ProcedureForm* form) {
        ended = form;
        if (point == QLatin1String("setup")) {
            QVERIFY(!form);
            return;
        }
        QVERIFY(form);
        QVERIFY(b.transmitting());
        const QPointer<ProcedureForm> guard(form);
        ProcedureForm::Outcome outcome = ProcedureForm::Outcome::None;
        keepOutcome(form, outcome);
        if (point == QLatin1String("slider")) {
            AdjustSlider* s = form->findSlider(control);
            QVERIFY(s);
            form->moveSlider(s, s->slider->value() + 1);
        } else if (point == QLatin1String("frequency change")) {
            auto* w = form->findChild<QWidget*>(control);
            QVERIFY(w);
            if (auto* option = qobject_cast<QAbstractButton*>(w)) {
                option->click();
            } else {
                form->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(form));
                w->setFocus();
            }
        } else if (point == QLatin1String("Cancel")) {
            form->pressCancel();
        } else if (point == QLatin1String("idle")) {
            b.host.stop(); // the lead pulled: the window notices by itself
        } else {
            QVERIFY(QCoro::waitFor(form->pressOk()));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!guard || guard->isFinished(), 10000);
        QTRY_COMPARE(outcome, ProcedureForm::Outcome::Failed);
    });

    // One message, shown only once the radio was put back to receive (when it hears).
    const QStringList texts = b.texts();
    QCOMPARE(texts.size(), 1);
    // A refused "32" is tried once more: the radio that still hears goes back to receive.
    const bool stillHears = fault != QLatin1String("lost port");
    if (stillHears) {
        QVERIFY2(!b.transmitting(), qPrintable(b.lines().join(QLatin1Char('|'))));
        QCOMPARE(watch.keyed, QList<bool>{false});
        QVERIFY(!texts.first().startsWith(MayStillTransmit));
        QVERIFY(b.lines().contains(QStringLiteral("32")));
    } else {
        // The radio refused to stop, or cannot hear: the technician is told plainly.
        QVERIFY(b.transmitting());
        QVERIFY2(texts.first().startsWith(MayStillTransmit), qPrintable(texts.first()));
        QCOMPARE(text(b.window.get(), "lblStatusText"),
                 QStringLiteral("The radio may still be transmitting."));
    }
    if (fault == QLatin1String("error reply"))
        QVERIFY2(texts.first().contains(QStringLiteral("{X37} Battery low")),
                 qPrintable(texts.first()));
    QVERIFY(!text(b.window.get(), "lblStatusText").startsWith(QLatin1String("In Test Mode")));
    QVERIFY(b.node(key.toLatin1().constData()) != 1);
    QVERIFY(b.window->navigator()->isEnabled());
    QVERIFY(!b.link.isOpen());
    if (point == QLatin1String("OK")) {
        // Stored before the radio was told: the fields stay written.
        QCOMPARE(b.field("DBMidPowerPA"), QStringLiteral("108")); // Default.ocs has 90
        QVERIFY(b.ctx.source.paBiasCalibrated);
    } else {
        QCOMPARE(b.ctx.db.allFields(), before);
    }
}

// ---------------------------------------------------------------------------------------
// The closed loop

void TestTransmitter::closedLoop_data()
{
    QTest::addColumn<SimConfig>("config");
    QTest::newRow("band H radio") << SimConfig{};
    SimConfig b;
    b.band = QStringLiteral("B");
    b.calDBVersion = QStringLiteral("0101");
    b.serial = 0x3D6B68;
    QTest::newRow("band B radio, version 0101") << b;
    SimConfig u;
    u.hardwareVersion = QStringLiteral("0105");
    u.serial = 0xABCDEF;
    QTest::newRow("band H radio, special hardware") << u;
    SimConfig w;
    w.band = QStringLiteral("B");
    w.hardwareVersion = QStringLiteral("010D");
    w.serial = 0x2A1B3C;
    QTest::newRow("band B radio, special hardware (W)") << w;
}

void TestTransmitter::closedLoop()
{
    QFETCH(SimConfig, config);
    Bench b(config);
    const QString bandLetter = config.programBand();
    const BandData& band = b.band(bandLetter);
    QCoro::waitFor(b.window->mnuReadRadio_Click());
    QCOMPARE(b.ctx.source.currentStatus, QStringLiteral("Radio successfully read"));
    auto bench = [&b] { return b.host.benchReadings(); };

    // PA bias: the current with no bias, then up until it has risen by the target.
    b.run(QStringLiteral("PABias"), [&](ProcedureForm* form) {
        QVERIFY(form);
        move(form, "sldPABias", 0);
        const double idle = bench().currentMa;
        const double rise = leadingNumber(text(form, "lblTargetCurrentIncrease"));
        QCOMPARE(rise, double(band.highPowerValue));
        adjust(form, "sldPABias", idle + rise, [&] { return bench().currentMa; });
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    const RadioCharacter character = b.host.radio().character();
    const double idealBias =
        character.paThreshold + std::sqrt(band.highPowerValue / character.paMaPerStep2);
    const int bias = b.field("DBHighPowerPA").toInt();
    QVERIFY2(std::abs(bias - idealBias) <= 1.0,
             qPrintable(QStringLiteral("bias %1 for %2").arg(bias).arg(idealBias)));

    // TCXO: fine to 127 when outside 115..140, coarse, then fine onto the target.
    b.run(QStringLiteral("TCXO"), [&](ProcedureForm* form) {
        QVERIFY(form);
        QVERIFY(b.lines().contains(QStringLiteral("111 ") + b.field("DBLowPowerPA")));
        const int fine = form->findSlider(QStringLiteral("sldTCXOFine"))->slider->value();
        if (fine < 115 || fine > 140)
            move(form, "sldTCXOFine", 127);
        const double target = text(form, "lblTargetFreq").toDouble() * 1e6;
        auto carrier = [&] { return bench().carrierHz.value_or(0); };
        adjust(form, "sldTCXOCoarse", target, carrier);
        adjust(form, "sldTCXOFine", target, carrier);
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });

    // 2.5 kHz: the 162 MHz carrier pulled up to 162.0025 MHz.
    const bool raster = bandLetter == QLatin1String("B");
    if (raster) {
        b.run(QStringLiteral("25Offset"), [&](ProcedureForm* form) {
            QVERIFY(form);
            const double target = leadingNumber(text(form, "lblTargetFreq"));
            QCOMPARE(target, 162002500.0);
            adjust(form, "sldFrequencyAdjust", target,
                   [&] { return bench().carrierHz.value_or(0); });
            QVERIFY(QCoro::waitFor(form->pressOk()));
        });
    }

    // Band B on special hardware (W) keeps no 2.5 kHz offsets: the window says so rather
    // than take a result that would never reach the radio.
    if (bandLetter == QLatin1String("W")) {
        b.run(QStringLiteral("25Offset"), [](ProcedureForm* form) { QVERIFY(!form); });
        QVERIFY(b.texts().contains(QStringLiteral(
            "The radio's hardware does not support this test (Incorrect radio band type).")));
        QVERIFY(b.node("25Offset") != 1);
    }

    // Power control: each level at each test frequency onto its target.
    std::array<double, 3> targets{};
    b.run(QStringLiteral("PowerControl"), [&](ProcedureForm* form) {
        QVERIFY(form);
        const char* const sliders[] = {"sldHighPowerAdjust", "sldMidPowerAdjust",
                                       "sldLowPowerAdjust"};
        const char* const labels[] = {"lblHighPower", "lblMidPower", "lblLowPower"};
        for (int k = 0; k < 5; ++k) {
            if (k > 0)
                click(form, QStringLiteral("optTestFreq%1").arg(k));
            for (int l = 0; l < 3; ++l) {
                targets[l] = leadingNumber(text(form, labels[l]));
                adjust(form, sliders[l], targets[l], [&] { return bench().powerW; });
            }
        }
        QVERIFY(QCoro::waitFor(form->pressOk()));
    });
    for (const char* key : {"PABias", "TCXO", "PowerControl"})
        QCOMPARE(b.node(key), 1);
    if (raster)
        QCOMPARE(b.node("25Offset"), 1);

    // Programmed, the radio in service meets its targets.
    QCoro::waitFor(b.window->mnuProgramRadio_Click());
    QVERIFY2(b.texts().contains(QStringLiteral("Radio programmed and verified.")),
             qPrintable(b.texts().join(QLatin1Char('|'))));
    const InServiceRadio radio(b.host.radio());
    const PowerLevel levels[] = {PowerLevel::High, PowerLevel::Mid, PowerLevel::Low};
    // Power at the test frequencies, where only the constants count, and at the quarter
    // points between them, where the gradients do.
    QStringList errors;
    std::array<double, 3> worstBetween{};
    for (const TestPoint& at : testPoints(band.txFreq)) {
        QStringList row;
        for (int l = 0; l < 3; ++l) {
            const double error = radio.powerW(levels[l], at.mhz) / targets[l] - 1;
            row << QString::number(error * 100, 'f', 2);
            if (!at.testFrequency)
                worstBetween[l] = std::max(worstBetween[l], std::abs(error));
            QVERIFY2(std::abs(error) <= 0.02, qPrintable(QStringLiteral("level %1 at %2 MHz: %3 %")
                                                             .arg(l)
                                                             .arg(at.mhz)
                                                             .arg(error * 100)));
        }
        if (at.testFrequency)
            errors
                << QStringLiteral("%1 MHz: %2 %").arg(at.mhz).arg(row.join(QStringLiteral(" / ")));
    }
    errors << QStringLiteral("between them at most %1 / %2 / %3 %")
                  .arg(worstBetween[0] * 100, 0, 'f', 2)
                  .arg(worstBetween[1] * 100, 0, 'f', 2)
                  .arg(worstBetween[2] * 100, 0, 'f', 2);
    const double carrier = radio.carrierErrorHz(band.txFreq[0]);
    QVERIFY2(std::abs(carrier) <= 20, qPrintable(QString::number(carrier)));
    QString report = QStringLiteral("PA bias %1 (ideal %2); carrier %3 Hz off at %4 MHz; power "
                                    "error high / mid / low: %5")
                         .arg(bias)
                         .arg(idealBias, 0, 'f', 2)
                         .arg(carrier, 0, 'f', 1)
                         .arg(band.txFreq[0])
                         .arg(errors.join(QStringLiteral("; ")));
    if (raster) {
        // The 2.5 kHz raster pull, transmitting and receiving, at the ends of 136..162 MHz
        // (60 Hz: half a coarse step and the counter) and between them, where the
        // firmware's straight line meets a pull that falls as 1 / f (a coarse step).  The
        // receiver's pull is the transmitter's scaled to its local oscillator, which holds
        // to about 3 %: 150 Hz.
        QStringList pulls;
        for (double mhz : {136.1, 142.6, 149.0, 155.5, 162.0}) {
            const bool end = mhz == 136.1 || mhz == 162.0;
            const double tx = radio.rasterCarrierOffsetHz(mhz) - 2500;
            const double rx = radio.rasterReceiveOffsetHz(mhz) - 2500;
            QVERIFY2(std::abs(tx) <= (end ? 60 : 100),
                     qPrintable(QStringLiteral("transmitting at %1 MHz: %2 Hz").arg(mhz).arg(tx)));
            QVERIFY2(std::abs(rx) <= 150,
                     qPrintable(QStringLiteral("receiving at %1 MHz: %2 Hz").arg(mhz).arg(rx)));
            pulls << QStringLiteral("%1 MHz %2 / %3 Hz")
                         .arg(mhz)
                         .arg(tx, 0, 'f', 1)
                         .arg(rx, 0, 'f', 1);
        }
        report += QStringLiteral("; 2.5 kHz pull off (transmit / receive) by ") +
                  pulls.join(QStringLiteral(", "));
    }
    qInfo().noquote() << report;
}

QTEST_MAIN(TestTransmitter)
#include "tst_transmitter.moc"
