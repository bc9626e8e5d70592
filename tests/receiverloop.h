#pragma once
// The receiver and audio procedures in a closed loop: a simulated radio calibrated at the
// bench from the instruments' readings, as a technician does it, the fields each procedure
// stored held against those the same steps find straight on the radio's state machine, and
// the radio, programmed with them, meeting its receiver and audio targets in service.
// tst_receivercore runs the procedures without their windows, tst_receiver through them;
// both hold the results to what is here, and take their radios from here.

#include "benchsupport.h"
#include "data/WorkingDatabase.h"
#include "procedurebench.h"
#include "procedures/common/CalibrationMath.h"
#include "procedures/squelch/SquelchMath.h"

#include <QtTest>

// A narrow radio: narrow hardware, newer squelch limits, 200-step volume pot.
inline SimConfig narrowRadio()
{
    SimConfig c;
    c.hardwareBandwidth = 2;
    c.serial = 0x3D6B68; // 14025000
    return c;
}

// A radio with one of its hidden characteristics set ("squelch_medium=152").
inline SimConfig withCharacter(const QString& assignment, SimConfig c = {})
{
    if (!c.setCharacter(assignment))
        qFatal("bad characteristic");
    return c;
}

// The SINAD meter read several times and averaged, as a technician reads a meter whose
// last digit wanders.
inline double averagedSinad(ProcedureBench& b, int looks = 8)
{
    double sum = 0;
    for (int i = 0; i < looks; ++i)
        sum += b.host.sampleBench().sinadDb;
    return sum / looks;
}

// The generator raised in 0.1 dB steps until the SINAD meter reads 12 dB; the level.
inline double twelveDbSinad(ProcedureBench& b, double deviationKHz)
{
    double level = -135.0;
    for (;; level += 0.1) {
        b.bench([&](BenchControls& c) {
            c.generatorOn = true;
            c.toneHz = 1000;
            c.generatorDeviationKHz = deviationKHz;
            c.generatorDbm = level;
        });
        const double reading = b.host.benchReadings().sinadDb;
        if ((reading >= 11.5 && averagedSinad(b) >= 11.95) || level > -60)
            return level;
    }
}

class ReceiverLoop {
public:
    // Made once the radio has been read and its front end tuned: the technician's
    // expectations from a radio of the same serial number and the working data the
    // procedures start from.  problems() says what the technician could not do.
    ReceiverLoop(ProcedureBench& b, const SimConfig& radio)
        : m_bench(b), m_radio(radio), m_driver(radio),
          m_band(b.ctx.bands.band(radio.programBand())),
          m_technician(m_driver, m_band, radio.hardwareBandwidth, squelchLimits(b.ctx.bands),
                       Squelch::usesNewLimits(radio.serialNumber()))
    {
        Technician& t = m_technician;
        for (const char* f :
             {"TCXOCoarse", "TCXOFine", "C_TestFreq0", "DBLowPowerPA", "C_LowPower0", "C_LowPower1",
              "C_LowPower2", "C_LowPower3", "M1_LowPower3", "M2_LowPower3"})
            t.fields[QLatin1String(f)] = b.field(QLatin1String(f)).toInt();
        t.batteryThresholds(7.2);
        t.maximumVolume(m_driver.radio().volumeSteps());
        t.rssiThresholds();
        t.squelch();
        t.modulationBalance();
        t.maximumDeviation();
    }

    QStringList problems() const { return m_technician.problems; }
    bool narrow() const { return m_radio.hardwareBandwidth == 2; }
    const BandData& band() const { return m_band; }
    int volumeSteps() { return m_driver.radio().volumeSteps(); }
    double clipMv() { return m_driver.radio().character().txAudioClipMv; }
    // The squelch's test deviations the radio offers, in the order they are calibrated.
    QList<int> deviations() const
    {
        return narrow() ? QList<int>{Squelch::Narrow, Squelch::Medium, Squelch::Wide}
                        : QList<int>{Squelch::Medium, Squelch::Wide};
    }
    static double deviationKHz(int deviation)
    {
        return deviation == Squelch::Narrow ? 1.5 : deviation == Squelch::Medium ? 2.4 : 3.0;
    }

    // The field stored agrees with the technician's within that many steps.
    void agree(const QString& name, int within = 1)
    {
        const int stored = qRound(parseStoredDecimal(m_bench.field(name)).value_or(-999));
        const int expected = m_technician.fields.value(name, -1000);
        m_differences[name] = stored - expected;
        QVERIFY2(
            std::abs(stored - expected) <= within,
            qPrintable(QStringLiteral("%1 = %2, expected %3").arg(name).arg(stored).arg(expected)));
    }
    void agreeBattery()
    {
        for (const char* f : {"LowBattOff", "LowBattRx", "LowBattTx", "HighBattRx"})
            agree(QLatin1String(f), 0);
    }
    void agreeVolume()
    {
        agree(QStringLiteral("ActualMaxVolume"));
        agree(QStringLiteral("CalculatedMaxVolume"), 3);
    }
    void agreeRssi()
    {
        agree(QStringLiteral("lblL1_RSSI"), 0);
        agree(QStringLiteral("lblL2_RSSI"), 0);
    }
    void agreeSquelch()
    {
        for (int d : deviations()) {
            // The detector's jitter may move a change-over a step, by hand or by the
            // automatic search, here and in the technician's own look (see tst_bench); what
            // counts is the radio in service.
            for (const char* f :
                 {"Open%1CountrySquelchThreshold", "Closed%1CountrySquelchThreshold",
                  "Open%1CitySquelchThreshold", "Closed%1CitySquelchThreshold"})
                agree(QString::fromLatin1(f).arg(QLatin1String(widthName(d))), 2);
        }
    }
    void agreeModulation()
    {
        for (int k = 0; k < 4; ++k) {
            agree(QStringLiteral("C_ModBalance%1").arg(k));
            const long expected = Calibration::signedGradient(
                m_technician.fields[QStringLiteral("M1_ModBalance%1").arg(k)],
                m_technician.fields[QStringLiteral("M2_ModBalance%1").arg(k)]);
            const long stored = m_bench.ctx.db.ReadTwoByteGradFromAppsDB(
                QStringLiteral("M1_ModBalance%1").arg(k), QStringLiteral("M2_ModBalance%1").arg(k));
            // One step of balance at either end moves the gradient by 256 / spacing.
            QVERIFY(std::abs(stored - expected) <=
                    2 * 256.0 / (m_band.txFreq[k + 1] - m_band.txFreq[k]) + 1);
        }
    }
    void agreeDeviation()
    {
        for (const char* w : {"Narrow", "Medium", "Wide"})
            agree(QStringLiteral("C_%1DeviationConst").arg(QLatin1String(w)));
    }

    // The radio programmed with the results meets its receiver and audio targets in service.
    void inService()
    {
        const InServiceRadio service(m_bench.host.radio());
        const RadioPhysics& p = service.physics();
        const BandData& band = m_band;
        // The front end sits on its peak at every test frequency, whatever the band's rules
        // for its tuning constants.
        for (int k = 0; k < 5; ++k)
            QVERIFY2(std::abs(service.frontTuningError(band.rxFreq[k])) <= 1,
                     qPrintable(QStringLiteral("front end %1 steps off at %2 MHz")
                                    .arg(service.frontTuningError(band.rxFreq[k]))
                                    .arg(band.rxFreq[k])));
        const ChannelWidth wide = ChannelWidth::Wide;
        const double rx0 = band.rxFreq[0];
        QStringList problems;
        auto within = [&problems](double value, double target, double tolerance,
                                  const QString& what) {
            if (std::abs(value - target) > tolerance)
                problems << QStringLiteral("%1: %2 against %3").arg(what).arg(value).arg(target);
        };
        // The mute of every test deviation opens at 12 dB SINAD and closes again the band's
        // reduction lower, whether found by hand or by Auto Adjust.
        QStringList squelch;
        for (int d : deviations()) {
            const ChannelWidth width = ChannelWidth(d - 1);
            const auto row = Squelch::limitRow(d, m_radio.hardwareBandwidth);
            QVERIFY(row);
            const double reduction = band.sinad[row->sinadColumn];
            const double twelve = p.levelForQuieting(12, width, service.frontTuningError(rx0));
            const double opening = service.squelchOpeningDbm(width, false, rx0) - twelve;
            const double closing =
                service.squelchClosingDbm(width, false, rx0) - (twelve - reduction);
            within(opening, 0, 0.25, QStringLiteral("mute opening, deviation %1").arg(d));
            within(closing, 0, 0.25, QStringLiteral("mute closing, deviation %1").arg(d));
            squelch << QStringLiteral("%1 opens %2 dB, closes %3 dB")
                           .arg(QLatin1String(widthName(d)))
                           .arg(opening, 0, 'f', 2)
                           .arg(closing, 0, 'f', 2);
        }
        const double l1 = service.rssiThresholdDbm(1, rx0) + 116;
        const double l2 = service.rssiThresholdDbm(2, rx0) + 88;
        const double vpp = service.maximumVolumeVpp(narrow() ? ChannelWidth::Narrow : wide);
        const double off = service.batteryVolts(QStringLiteral("LowBattOff"));
        const double high = service.batteryVolts(QStringLiteral("HighBattRx"));
        within(l1, 0, 0.5, QStringLiteral("RSSI L1"));
        within(l2, 0, 0.5, QStringLiteral("RSSI L2"));
        within(vpp, 8, 0.15, QStringLiteral("maximum volume"));
        within(off, 6.2, 0.05, QStringLiteral("battery off"));
        within(high, 7.6, 0.05, QStringLiteral("battery full"));
        // The per-frequency quantities at the test frequencies and between them: the front
        // end tuned where it peaks (a step more between test frequencies, where it bends, and
        // below test frequency 1, which the procedure extrapolates), the 7 kHz tone deviating
        // as much as the 70 Hz one, a loud voice reaching the wide limit.
        double worstBalance = 0;
        double worstDeviation = 0;
        int worstTuning = 0;
        for (const TestPoint& at : testPoints(band.txFreq)) {
            const int tuning = service.frontTuningError(at.mhz);
            worstTuning = std::max(worstTuning, std::abs(tuning));
            within(tuning, 0, at.testFrequency && at.mhz > band.rxFreq[0] ? 1 : 2,
                   QStringLiteral("tuning at %1 MHz").arg(at.mhz));
            const double balance = service.balanceRatio(at.mhz) - 1;
            const double deviation = service.maximumDeviationKHz(wide, at.mhz) / 4.75 - 1;
            worstBalance = std::max(worstBalance, std::abs(balance));
            worstDeviation = std::max(worstDeviation, std::abs(deviation));
            within(balance, 0, 0.02, QStringLiteral("balance at %1 MHz").arg(at.mhz));
            within(deviation, 0, 0.03, QStringLiteral("wide deviation at %1 MHz").arg(at.mhz));
        }
        if (narrow())
            within(service.maximumDeviationKHz(ChannelWidth::Narrow, band.txFreq[0]) / 2.375, 1,
                   0.03, QStringLiteral("narrow deviation"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        qInfo("in service: mute %s; RSSI L1 %+.2f dB, L2 %+.2f dB; %.2f Vpp; battery off %.3f "
              "V, high %.3f V; front end within %d steps, balance within %.1f %%, maximum "
              "deviation within %.1f %%",
              qPrintable(squelch.join(QStringLiteral(", "))), l1, l2, vpp, off, high, worstTuning,
              worstBalance * 100, worstDeviation * 100);
    }

    // Which fields differed from the technician's, and by how much.
    void report() const
    {
        QStringList report;
        for (auto it = m_differences.cbegin(); it != m_differences.cend(); ++it)
            if (it.value() != 0)
                report << QStringLiteral("%1 %2%3")
                              .arg(it.key())
                              .arg(it.value() > 0 ? "+" : "")
                              .arg(it.value());
        qInfo("%d fields compared, differing: %s", int(m_differences.size()),
              report.isEmpty() ? "none" : qPrintable(report.join(QStringLiteral(", "))));
    }

    static const char* widthName(int deviation)
    {
        static const char* const names[] = {"Narrow", "Medium", "Wide"};
        return names[deviation - 1];
    }

private:
    ProcedureBench& m_bench;
    SimConfig m_radio;
    BenchDriver m_driver;
    BandData m_band;
    Technician m_technician;
    QMap<QString, int> m_differences;
};
