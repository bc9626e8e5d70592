#pragma once
// A technician at the simulated test bench: the test commands each procedure sends, fed
// straight to the radio's state machine, the instruments read after each of them, and the
// calibration fields each procedure would store from what was found.  Problems (a target
// that cannot be reached, an answer outside its slider) are collected, not thrown.

#include "data/BandTables.h"
#include "data/RecordLines.h"
#include "procedures/common/CalibrationMath.h"
#include "procedures/squelch/SquelchMath.h"
#include "procedures/tuning/TuningMath.h"
#include "sim/InService.h"
#include "sim/SimRadio.h"

#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

// The radio's own band letter for a band row of the working database: the rows U..Z are
// hardware variants of bands B, H and I.
inline QString baseBand(const QString& row)
{
    static const QMap<QString, QString> variants = {
        {QStringLiteral("U"), QStringLiteral("H")}, {QStringLiteral("V"), QStringLiteral("I")},
        {QStringLiteral("W"), QStringLiteral("B")}, {QStringLiteral("X"), QStringLiteral("I")},
        {QStringLiteral("Y"), QStringLiteral("H")}, {QStringLiteral("Z"), QStringLiteral("H")}};
    return variants.value(row, row);
}

// Where a closed loop measures a per-frequency quantity: each test frequency and the
// quarter points of the segment above it.  Between test frequencies the firmware's
// straight line strays furthest from a curve, and a wrong gradient shows there (at the
// test frequencies only the constants count).
struct TestPoint {
    double mhz;
    bool testFrequency; // one of the five test frequencies
};
inline QList<TestPoint> testPoints(const std::array<double, 5>& f)
{
    QList<TestPoint> points;
    for (int k = 0; k < 5; ++k) {
        points.append({f[k], true});
        for (int q = 1; k < 4 && q < 4; ++q)
            points.append({f[k] + q * (f[k + 1] - f[k]) / 4, false});
    }
    return points;
}

class BenchDriver {
public:
    explicit BenchDriver(SimConfig config) : m_radio(start(std::move(config))) {}

    SimRadio& radio() { return m_radio; }
    // Sends one test command; the reply text, "" for a bare prompt, "ERROR" otherwise.
    QString send(const QString& line)
    {
        QByteArray answer = m_radio.receive(line.toLatin1() + '\r');
        if (!answer.endsWith('-') || answer.startsWith('{'))
            return QStringLiteral("ERROR");
        answer.chop(1);
        answer.replace('\r', "");
        return QString::fromLatin1(answer);
    }
    void send(const QStringList& lines)
    {
        for (const QString& l : lines)
            send(l);
    }
    // "101 ttttt 1 rrrrr 1 0" for test frequency k, as the procedures write it.
    void loadSynthesizer(const BandData& band, int k)
    {
        const double tx = band.txFreq[k] * 1000000.0 / 6250.0;
        const double rx = (band.rxFreq[k] * 1000000.0 + double(band.ifOffset)) / 6250.0;
        send(QStringLiteral("101 %1 1 %2 1 0")
                 .arg(QString::number(tx, 'g', 15), QString::number(rx, 'g', 15)));
    }
    BenchReadings now() const { return m_radio.readings(); }
    // The SINAD meter read several times and averaged, as a technician reads a meter
    // whose last digit wanders.
    double averagedSinad(int looks = 8)
    {
        double sum = 0;
        for (int i = 0; i < looks; ++i)
            sum += m_radio.sampleReadings().sinadDb;
        return sum / looks;
    }
    void bench(const std::function<void(BenchControls&)>& change)
    {
        BenchControls c = m_radio.benchControls();
        change(c);
        m_radio.setBenchControls(c);
    }
    // The setting in low..high whose reading comes closest to the target after "cmd v".
    int closest(const QString& cmd, int low, int high, double target,
                const std::function<double(const BenchReadings&)>& reading)
    {
        int best = low;
        double bestError = 1e300;
        for (int v = low; v <= high; ++v) {
            send(cmd + QLatin1Char(' ') + QString::number(v));
            const double error = std::abs(reading(now()) - target);
            if (error < bestError) {
                bestError = error;
                best = v;
            }
        }
        send(cmd + QLatin1Char(' ') + QString::number(best));
        return best;
    }

private:
    static SimRadio start(SimConfig config)
    {
        config.startInTestMode = true;
        return SimRadio(std::move(config));
    }
    SimRadio m_radio;
};

using SquelchLimits = std::array<std::array<int, 6>, 5>;

inline SquelchLimits squelchLimits(const BandTables& tables)
{
    SquelchLimits l{};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c)
            l[r][c] = tables.squelchLimit(r, c);
    return l;
}

// Everything one calibration session finds, as the procedures would store it.
class Technician {
public:
    Technician(BenchDriver& bench, const BandData& band, int hardwareBandwidth,
               const SquelchLimits& limits, bool newLimits)
        : b(bench), m_band(band), m_narrowHardware(hardwareBandwidth == 2), m_limits(limits),
          m_newLimits(newLimits)
    {
        b.send({QStringLiteral("32"), QStringLiteral("74"), QStringLiteral("20"),
                QStringLiteral("51"), QStringLiteral("53")});
    }

    QMap<QString, int> fields;
    QStringList problems;
    int paBias = 0;
    std::array<std::array<int, 3>, 5> power{}; // [k][high, mid, low]

    void check(bool ok, const QString& what)
    {
        if (!ok)
            problems << what;
    }
    void inside(int value, int low, int high, const QString& what)
    {
        check(value >= low && value <= high,
              QStringLiteral("%1 = %2 outside %3..%4").arg(what).arg(value).arg(low).arg(high));
    }
    static long rhe(double v) { return Calibration::roundHalfEven(v); }
    void gradient(const QString& name, long g)
    {
        const long word = (g + 65536) % 65536;
        fields[QStringLiteral("M1_") + name] = int(word / 256);
        fields[QStringLiteral("M2_") + name] = int(word % 256);
    }
    double tx(int k) const { return m_band.txFreq[k]; }
    QStringList tcxo() const
    {
        return {QStringLiteral("115 %1").arg(fields.value(QStringLiteral("TCXOCoarse"), 128)),
                QStringLiteral("116 %1").arg(fields.value(QStringLiteral("TCXOFine"), 128))};
    }

    // Front end tuning: at receive test frequencies 1..4 the midpoint of the two settings
    // three counts below the RSSI peak; the lowest point extrapolated.
    void frontEndTuning()
    {
        b.bench([](BenchControls& c) {
            c = BenchControls{};
            c.generatorDeviationKHz = 3.0;
        });
        b.send(QStringLiteral("32"));
        b.loadSynthesizer(m_band, 1);
        b.send(tcxo() +
               QStringList{QStringLiteral("84"), QStringLiteral("110 80"), QStringLiteral("21")});
        std::array<int, 5> t{};
        for (int k = 1; k <= 4; ++k) {
            b.loadSynthesizer(m_band, k);
            QList<int> rssi;
            for (int s = 0; s <= 255; ++s) {
                b.send(QStringLiteral("117 %1").arg(s));
                rssi << b.send(QStringLiteral("63")).toInt();
            }
            const int peak = int(std::max_element(rssi.begin(), rssi.end()) - rssi.begin());
            const int upper = int(rssi.indexOf(rssi[peak] - 3, peak));
            const int lower = int(rssi.lastIndexOf(rssi[peak] - 3, peak));
            check(upper > 0 && lower >= 0,
                  QStringLiteral("tuning %1: no three-below point").arg(k));
            t[k] = Tuning::tunedValue(lower, upper);
        }
        std::array<double, 5> rx{};
        std::copy(m_band.rxFreq.begin(), m_band.rxFreq.end(), rx.begin());
        const Tuning::Result r = Tuning::finalResult(t, rx);
        for (int i = 0; i < 4; ++i) {
            fields[QStringLiteral("C_TestFreq%1").arg(i)] = r.constants[i];
            gradient(QStringLiteral("TestFreq%1").arg(i), r.gradients[i]);
        }
    }

    // PA bias: at power setting 0, raise the gate bias until the supply current has risen
    // by the band's target.
    void paBiasProcedure(const BandData& ratios)
    {
        b.send(QStringLiteral("32"));
        b.loadSynthesizer(m_band, 0);
        b.send({QStringLiteral("114 0"), QStringLiteral("111 0"), QStringLiteral("33")});
        const double idle = b.now().currentMa;
        paBias = b.closest(QStringLiteral("111"), 0, 255, idle + m_band.highPowerValue,
                           [](const BenchReadings& r) { return r.currentMa; });
        const double rise = b.now().currentMa - idle;
        inside(paBias, 20, 235, QStringLiteral("PA bias"));
        check(std::abs(rise - m_band.highPowerValue) < 5,
              QStringLiteral("PA bias current rise %1 mA").arg(rise));
        fields[QStringLiteral("DBHighPowerPA")] = paBias;
        fields[QStringLiteral("DBMidPowerPA")] = int(rhe(paBias * ratios.powerRatio[0]));
        fields[QStringLiteral("DBLowPowerPA")] = int(rhe(paBias * ratios.powerRatio[1]));
        b.send(QStringLiteral("32"));
    }

    // TCXO: a low-power carrier on transmit test frequency 0; coarse with fine at 127,
    // then fine, to the target frequency.
    void tcxoProcedure()
    {
        b.send({QStringLiteral("32"), QStringLiteral("15")});
        b.loadSynthesizer(m_band, 0);
        b.send({QStringLiteral("115 128"), QStringLiteral("116 127"),
                QStringLiteral("111 %1").arg(fields.value(QStringLiteral("DBLowPowerPA"), 50)),
                QStringLiteral("114 50"), QStringLiteral("23"), QStringLiteral("33"),
                QStringLiteral("31")});
        const double target = tx(0) * 1e6;
        auto carrier = [](const BenchReadings& r) { return r.carrierHz.value_or(0); };
        const int coarse = b.closest(QStringLiteral("115"), 0, 255, target, carrier);
        const int fine = b.closest(QStringLiteral("116"), 0, 255, target, carrier);
        const double error = carrier(b.now()) - target;
        inside(coarse, 5, 250, QStringLiteral("TCXO coarse"));
        inside(fine, 5, 250, QStringLiteral("TCXO fine"));
        check(std::abs(error) <= 20, QStringLiteral("carrier %1 Hz off").arg(error));
        fields[QStringLiteral("TCXOCoarse")] = coarse;
        fields[QStringLiteral("TCXOFine")] = fine;
        b.send(QStringLiteral("32"));
    }

    // Power control: at each transmit test frequency, each level with its gate bias, the
    // setting closest to the level's target power.
    void powerControl(const std::array<double, 3>& targets)
    {
        const std::array<int, 3> bias = {fields[QStringLiteral("DBHighPowerPA")],
                                         fields[QStringLiteral("DBMidPowerPA")],
                                         fields[QStringLiteral("DBLowPowerPA")]};
        b.send({QStringLiteral("32"), QStringLiteral("15")});
        b.loadSynthesizer(m_band, 0);
        b.send(tcxo() + QStringList{QStringLiteral("114 0"), QStringLiteral("23"),
                                    QStringLiteral("33"), QStringLiteral("31")});
        for (int k = 0; k < 5; ++k) {
            b.send({QStringLiteral("114 0"), QStringLiteral("32")});
            b.loadSynthesizer(m_band, k);
            b.send(QStringLiteral("33"));
            for (int l = 0; l < 3; ++l) {
                double previous = -1;
                bool monotonic = true;
                int best = 0;
                double bestError = 1e300;
                for (int s = 0; s <= 255; ++s) {
                    b.send(
                        {QStringLiteral("111 %1").arg(bias[l]), QStringLiteral("114 %1").arg(s)});
                    const double p = b.now().powerW;
                    monotonic = monotonic && p >= previous;
                    previous = p;
                    if (std::abs(p - targets[l]) < bestError) {
                        bestError = std::abs(p - targets[l]);
                        best = s;
                    }
                }
                const QString what = QStringLiteral("power level %1 at %2 MHz").arg(l).arg(tx(k));
                check(monotonic, what + QStringLiteral(" not monotonic"));
                inside(best, 1, 254, what);
                check(bestError <= 0.01 * targets[l],
                      what + QStringLiteral(" misses by %1 W").arg(bestError));
                power[k][l] = best;
            }
        }
        const char* const names[] = {"HighPower", "MidPower", "LowPower"};
        for (int l = 0; l < 3; ++l) {
            for (int i = 0; i < 4; ++i) {
                gradient(QStringLiteral("%1%2").arg(QLatin1String(names[l])).arg(i),
                         rhe((power[i + 1][l] - power[i][l]) / (tx(i + 1) - tx(i)) * 256.0));
                fields[QStringLiteral("C_%1%2").arg(QLatin1String(names[l])).arg(i)] = power[i][l];
            }
            check(power[0][l] != power[4][l],
                  QStringLiteral("power level %1 has no frequency slope").arg(l));
        }
        b.send(QStringLiteral("32"));
    }

    // 2.5 kHz offset (band B): pull a 162 MHz carrier 2.5 kHz up with the coarse setting.
    void twoFiveOffset()
    {
        b.send(
            {QStringLiteral("32"), QStringLiteral("15"), QStringLiteral("101 25920 1 22496 1 0")});
        b.send(tcxo() +
               QStringList{QStringLiteral("111 %1").arg(fields[QStringLiteral("DBLowPowerPA")]),
                           QStringLiteral("114 50"), QStringLiteral("23"), QStringLiteral("33"),
                           QStringLiteral("31")});
        const int v = b.closest(QStringLiteral("115"), 0, 255, 162002500.0,
                                [](const BenchReadings& r) { return r.carrierHz.value_or(0); });
        const double error = b.now().carrierHz.value_or(0) - 162002500.0;
        inside(v, 1, 254, QStringLiteral("2.5 kHz offset"));
        check(std::abs(error) <= 60, QStringLiteral("2.5 kHz offset %1 Hz off").arg(error));
        const double T = fields[QStringLiteral("TCXOCoarse")];
        const double d = rhe(v - T);
        const double fLow = 136000000, fTest = 162000000, lLow = 114600000, lHigh = 140600000;
        const long ct = rhe(d / fLow * fTest);
        const long mt = rhe((d - ct) / ((fTest - fLow) / 1000000) * 256);
        const long cr0 = rhe(d / lLow * lHigh);
        const long mr = rhe((d - cr0) / ((lHigh - lLow) / 1000000) * 256);
        fields[QStringLiteral("C_TxFrequency25Offset")] = int(ct);
        fields[QStringLiteral("C_RxFrequency25Offset")] = int(rhe(cr0 + (-21.4) * (mr / 256.0)));
        gradient(QStringLiteral("TxFrequency25Offset"), mt);
        gradient(QStringLiteral("RxFrequency25Offset"), mr);
        b.send(QStringLiteral("32"));
    }

    // The low-power line of the modulation procedures for test frequency k.
    QString lowPowerLine(int k)
    {
        if (k < 4)
            return QStringLiteral("114 %1").arg(fields[QStringLiteral("C_LowPower%1").arg(k)]);
        const long g =
            fields[QStringLiteral("M1_LowPower3")] * 256 + fields[QStringLiteral("M2_LowPower3")];
        return QStringLiteral("114 %1").arg(
            rhe(fields[QStringLiteral("C_LowPower3")] +
                (tx(4) - tx(3)) * (g > 32767 ? g - 65536 : g) / 256.0));
    }

    // Modulation balance: 70 Hz set to 2.5 kHz with the audio level, the balance that
    // gives 7 kHz the same, then the 7 kHz deviation at test frequencies 1..4.
    void modulationBalance()
    {
        b.send({QStringLiteral("32"), QStringLiteral("15")});
        b.loadSynthesizer(m_band, 0);
        b.send(tcxo() +
               QStringList{QStringLiteral("111 %1").arg(fields[QStringLiteral("DBLowPowerPA")]),
                           lowPowerLine(0), QStringLiteral("113 128"), QStringLiteral("22"),
                           QStringLiteral("33"), QStringLiteral("31")});
        b.bench([](BenchControls& c) {
            c.toneHz = 70;
            c.txAudioMv = 100;
        });
        const double per100 = b.now().deviationKHz;
        check(per100 > 0, QStringLiteral("no deviation at 70 Hz"));
        const double mv = std::round(100.0 * 2.5 / per100 * 10) / 10;
        check(mv <= 1000, QStringLiteral("70 Hz needs %1 mV").arg(mv));
        b.bench([mv](BenchControls& c) { c.txAudioMv = mv; });
        const double d70 = b.now().deviationKHz;
        b.bench([](BenchControls& c) { c.toneHz = 7000; });
        const int balance = b.closest(QStringLiteral("113"), 1, 255, d70,
                                      [](const BenchReadings& r) { return r.deviationKHz; });
        inside(balance, 2, 254, QStringLiteral("modulation balance"));
        check(
            std::abs(b.now().deviationKHz / d70 - 1) < 0.01,
            QStringLiteral("balance leaves %1 kHz against %2").arg(b.now().deviationKHz).arg(d70));
        std::array<long, 5> c{};
        c[0] = balance;
        for (int k = 1; k <= 4; ++k) {
            b.send(QStringLiteral("32"));
            b.loadSynthesizer(m_band, k);
            b.send({lowPowerLine(k), QStringLiteral("113 %1").arg(balance), QStringLiteral("33")});
            // The technician types what the meter shows, to 0.01 kHz.
            const double reading = std::round(b.now().deviationKHz * 100) / 100;
            check(reading >= 1 && reading <= 9.99,
                  QStringLiteral("deviation reading %1 at f%2").arg(reading).arg(k));
            c[k] = rhe(balance * ((tx(k) - tx(0)) / tx(0) + 2.5 / reading));
        }
        for (int k = 0; k < 4; ++k) {
            gradient(QStringLiteral("ModBalance%1").arg(k),
                     rhe(256.0 * (c[k + 1] - c[k]) / (tx(k + 1) - tx(k))));
            fields[QStringLiteral("C_ModBalance%1").arg(k)] = int(c[k]);
        }
        b.bench([](BenchControls& ctl) {
            ctl.toneHz = 1000;
            ctl.txAudioMv = 0;
        });
        b.send(QStringLiteral("32"));
    }

    // Maximum deviation: a 1 kHz tone 20 dB above clipping; the TCXO mod setting that
    // gives the target deviation, wide (and narrow on narrow hardware).
    void maximumDeviation()
    {
        b.send({QStringLiteral("32"), QStringLiteral("15")});
        b.loadSynthesizer(m_band, 0);
        b.send(tcxo() +
               QStringList{QStringLiteral("111 %1").arg(fields[QStringLiteral("DBLowPowerPA")]),
                           lowPowerLine(0),
                           QStringLiteral("113 %1").arg(fields[QStringLiteral("C_ModBalance0")]),
                           QStringLiteral("23"), QStringLiteral("33"), QStringLiteral("31")});
        const double clip = b.radio().character().txAudioClipMv;
        b.bench([clip](BenchControls& c) {
            c.toneHz = 1000;
            c.txAudioMv = std::min(1000.0, clip * 10);
        });
        auto deviation = [](const BenchReadings& r) { return r.deviationKHz; };
        b.send(QStringLiteral("84"));
        const int wide = b.closest(QStringLiteral("112"), 0, 255, 4.75, deviation);
        inside(wide, 1, 254, QStringLiteral("wide deviation"));
        check(std::abs(b.now().deviationKHz - 4.75) < 0.03,
              QStringLiteral("wide deviation %1 kHz").arg(b.now().deviationKHz));
        long n = rhe(0.5 * wide);
        long m = rhe(0.8 * wide);
        if (m_narrowHardware) {
            b.send(QStringLiteral("86"));
            n = b.closest(QStringLiteral("112"), 0, 127, 2.375, deviation);
            inside(int(n), 1, 126, QStringLiteral("narrow deviation"));
            check(std::abs(b.now().deviationKHz - 2.375) < 0.03,
                  QStringLiteral("narrow deviation %1 kHz").arg(b.now().deviationKHz));
            m = rhe(n + 0.6 * (wide - n));
        }
        const std::array<std::pair<const char*, long>, 3> widths = {
            {{"Narrow", n}, {"Medium", m}, {"Wide", wide}}};
        for (const auto& [name, value] : widths) {
            fields[QStringLiteral("C_%1DeviationConst").arg(QLatin1String(name))] = int(value);
            gradient(QStringLiteral("%1DeviationGradient").arg(QLatin1String(name)),
                     rhe(65536 - 256.0 * value / tx(3)) % 65536);
        }
        b.bench([](BenchControls& c) { c.txAudioMv = 0; });
        b.send(QStringLiteral("32"));
    }

    // Receive set-up shared by squelch, volume and RSSI: test frequency 0, tuned.
    void receiveAtTestFrequency0(const QString& width, int volume)
    {
        b.send(QStringLiteral("32"));
        b.loadSynthesizer(m_band, 0);
        b.send(tcxo() +
               QStringList{
                   QStringLiteral("117 %1").arg(fields.value(QStringLiteral("C_TestFreq0"), 128)),
                   width, QStringLiteral("110 %1").arg(volume), QStringLiteral("21")});
    }

    // Squelch: per test deviation, the opening threshold at 12 dB SINAD and the closing
    // one with the signal lowered by the band's reduction.
    void squelch()
    {
        struct Width {
            const char* name;
            const char* command;
            double deviation;
            int row;
            double reduction;
        };
        QList<Width> widths;
        if (m_narrowHardware)
            widths = {{"Narrow", "86", 1.5, BandTables::NarNar, m_band.sinad[0]},
                      {"Medium", "85", 2.4, BandTables::MedNar, m_band.sinad[1]},
                      {"Wide", "84", 3.0, BandTables::WidNar, m_band.sinad[2]}};
        else
            widths = {{"Medium", "85", 2.4, BandTables::MedWid, m_band.sinad[3]},
                      {"Wide", "84", 3.0, BandTables::WidWid, m_band.sinad[4]}};
        for (const Width& w : widths) {
            receiveAtTestFrequency0(QLatin1String(w.command), 30);
            b.send(QStringLiteral("89"));
            // The technician raises the generator in 0.1 dB steps until the SINAD meter
            // shows 12.0 dB (on average: its reading wanders a little).
            double level = -135.0;
            for (;; level += 0.1) {
                b.bench([&](BenchControls& c) {
                    c.generatorOn = true;
                    c.toneHz = 1000;
                    c.generatorDeviationKHz = w.deviation;
                    c.generatorDbm = level;
                });
                if ((b.now().sinadDb >= 11.5 && b.averagedSinad() >= 11.95) || level > -60)
                    break;
            }
            check(level < -60, QStringLiteral("no 12 dB SINAD"));
            b.send(QStringLiteral("118 0"));
            int open = 0;
            for (open = 1; open <= 255; ++open) {
                b.send(QStringLiteral("118 %1").arg(open));
                if (b.send(QStringLiteral("25")) == QLatin1String("1"))
                    break;
            }
            b.bench([&](BenchControls& c) { c.generatorDbm = level - w.reduction; });
            b.send(QStringLiteral("118 255"));
            int close = 255;
            for (; close >= 0; --close) {
                b.send(QStringLiteral("118 %1").arg(close));
                if (b.send(QStringLiteral("25")) == QLatin1String("0"))
                    break;
            }
            const auto& limits = m_limits[w.row];
            const int minOpen =
                limits[m_newLimits ? BandTables::MinOpenNew : BandTables::MinOpenOld];
            const int minClose =
                limits[m_newLimits ? BandTables::MinCloseNew : BandTables::MinCloseOld];
            inside(open, minOpen, limits[BandTables::MaxOpen],
                   QStringLiteral("%1 opening threshold").arg(QLatin1String(w.name)));
            inside(close, minClose, limits[BandTables::MaxClose],
                   QStringLiteral("%1 closing threshold").arg(QLatin1String(w.name)));
            check(close > open - 100, QStringLiteral("closing excessively below opening"));
            const QString n = QLatin1String(w.name);
            fields[QStringLiteral("Open%1CountrySquelchThreshold").arg(n)] = open;
            fields[QStringLiteral("Closed%1CountrySquelchThreshold").arg(n)] = close;
            fields[QStringLiteral("Open%1CitySquelchThreshold").arg(n)] = open - minOpen;
            fields[QStringLiteral("Closed%1CitySquelchThreshold").arg(n)] = close - minClose;
            b.bench([](BenchControls& c) { c = BenchControls{}; });
        }
        b.send(QStringLiteral("20"));
    }

    // Maximum volume: a -47 dBm signal with a 1 kHz tone at the test deviation, the volume
    // pot setting that gives 8 Vpp across the 16 ohm load.
    void maximumVolume(int steps)
    {
        receiveAtTestFrequency0(m_narrowHardware ? QStringLiteral("86") : QStringLiteral("84"), 0);
        b.bench([this](BenchControls& c) {
            c.generatorDbm = -47;
            c.generatorDeviationKHz = m_narrowHardware ? 1.5 : 3.0;
            c.toneHz = 1000;
        });
        const int v = b.closest(QStringLiteral("110"), 0, steps, 8.0,
                                [](const BenchReadings& r) { return r.audioVpp; });
        inside(v, 1, steps - 1, QStringLiteral("maximum volume"));
        check(std::abs(b.now().audioVpp - 8.0) < 0.1,
              QStringLiteral("volume gives %1 Vpp").arg(b.now().audioVpp));
        fields[QStringLiteral("ActualMaxVolume")] = v;
        fields[QStringLiteral("CalculatedMaxVolume")] =
            std::min(255, int(v * (steps == 100 ? 5.0 : 2.5)));
        b.bench([](BenchControls& c) { c = BenchControls{}; });
        b.send(QStringLiteral("20"));
    }

    // RSSI thresholds: the readings at -116 and -88 dBm.
    void rssiThresholds()
    {
        receiveAtTestFrequency0(m_narrowHardware ? QStringLiteral("86") : QStringLiteral("84"), 5);
        b.bench([](BenchControls& c) { c.generatorDbm = -116; });
        const int l1 = b.send(QStringLiteral("63")).toInt();
        b.bench([](BenchControls& c) { c.generatorDbm = -88; });
        const int l2 = b.send(QStringLiteral("63")).toInt();
        check(l1 > 20 && l2 > l1 + 20 && l2 < 255,
              QStringLiteral("RSSI readings %1 and %2").arg(l1).arg(l2));
        fields[QStringLiteral("lblL1_RSSI")] = l1;
        fields[QStringLiteral("lblL2_RSSI")] = l2;
        b.bench([](BenchControls& c) { c = BenchControls{}; });
        b.send(QStringLiteral("20"));
    }

    // Battery thresholds: the raw reading at a measured supply voltage, scaled.
    void batteryThresholds(double volts)
    {
        b.bench([volts](BenchControls& c) { c.supplyVolts = volts; });
        const int r = b.send(QStringLiteral("46")).toInt();
        fields[QStringLiteral("LowBattOff")] = int(rhe(r * 6.2 / volts));
        fields[QStringLiteral("LowBattRx")] = int(rhe(r * 6.7 / volts));
        fields[QStringLiteral("LowBattTx")] = int(rhe(r * 6.5 / volts));
        fields[QStringLiteral("HighBattRx")] = int(rhe(r * 7.6 / volts));
        b.bench([](BenchControls& c) { c.supplyVolts = 7.5; });
    }

    // The fields as the calibration item holds them: band B radios keep their tuning
    // constants 5 higher.
    QMap<QString, int> itemFields(const QString& programBand) const
    {
        QMap<QString, int> item = fields;
        for (int n = 0; programBand == QLatin1String("B") && n < 4; ++n)
            item[QStringLiteral("C_TestFreq%1").arg(n)] += 5;
        return item;
    }

    // The calibration frequencies written before programming: Tx test frequencies in
    // units of 1.25 kHz.
    void calibrationFrequencies()
    {
        for (int n = 0; n < 4; ++n) {
            const long units = std::lround(tx(n) * 800);
            fields[QStringLiteral("M1_CalibFreq%1").arg(n)] = int(units >> 16);
            fields[QStringLiteral("M2_CalibFreq%1").arg(n)] = int((units >> 8) & 0xFF);
            fields[QStringLiteral("M3_CalibFreq%1").arg(n)] = int(units & 0xFF);
        }
    }

private:
    BenchDriver& b;
    BandData m_band;
    bool m_narrowHardware;
    SquelchLimits m_limits;
    bool m_newLimits;
};

// The squelch's automatic search (Squelch::AutosetSearch, Squelch::PassVote) on the radio
// as the window runs it: each try from the reset threshold, the mute status read after
// every "118"; the threshold found, nullopt when the search found none.
inline std::optional<int> autosetSquelch(BenchDriver& b, bool opening)
{
    Squelch::AutosetSearch search(opening);
    const QString reset = QStringLiteral("118 %1").arg(search.resetThreshold());
    b.send(reset);
    while (!search.done()) {
        Squelch::PassVote vote(opening);
        while (!vote.decided()) {
            b.send(QStringLiteral("118 %1").arg(search.value()));
            if (vote.record(b.send(QStringLiteral("25")) == QLatin1String("1")))
                b.send(reset);
        }
        b.send(reset);
        search.record(vote.open());
    }
    return search.result();
}

// Programs a calibration item into the radio as the program does, record line by line.
inline bool programCalibration(SimRadio& radio, const QByteArray& memory)
{
    if (radio.receive("^#") != "v>")
        return false;
    for (const QString& line :
         RecordLine::format(CalibrationRecord, QString::fromLatin1(memory.toHex().toUpper()))) {
        if (radio.receive("w" + line.toLatin1() + '\r') != ">")
            return false;
    }
    return radio.receive("^%") == "v-";
}
