#include "CalibrateAllRun.h"

#include "Navigator.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "data/FieldMap.h"
#include "data/RadioIdentity.h"

#include <algorithm>

namespace {
// The procedures Calibrate All runs, in the order a bench is best changed over: the
// battery reading first, the transmitter's bias and reference before anything that
// transmits on them, the receiver, then modulation and power last.
const char* const Order[] = {
    "BatteryThresholds", "PABias",           "TCXO",
    "25Offset",          "FrontEndTuning",   "MaximumVolumeThreshold",
    "RSSIThreshold",     "SquelchThreshold", "ModulationBalance",
    "MaximumDeviation",  "PowerControl",
};

// "H 400-470 MHz"; a band refined by the hardware keeps its letter: "W (B 136-174 MHz)".
QString bandName(const QString& band)
{
    const QString description = KOV::NLSFmt(BandDescription(band));
    if (band.isEmpty() || description.startsWith(band + QLatin1Char(' ')))
        return description;
    return band + QStringLiteral(" (") + description + QLatin1Char(')');
}
} // namespace

CalibrateAllRun::CalibrateAllRun(bool factoryMode, const RadioIdentity& radio)
{
    for (const char* key : Order) {
        const Navigator::Procedure* p = Navigator::procedure(QLatin1String(key));
        if (!p || (p->shown != Navigator::Always && !factoryMode))
            continue; // not offered in this mode at all
        Step step;
        step.key = QLatin1String(key);
        step.caption = p->caption;
        if (step.key == QLatin1String("25Offset")) {
            // The offsets live in calibration items from version 0101 on, and only the
            // 136-174 MHz radios pull their reference oscillator for it.
            if (calDBVersionNumber(radio.calDBVersion) < 101) {
                step.result = Result::Skipped;
                step.skipped = KOV::NLSFmt(
                    "the radio's calibration database version %0:s has no room for it",
                    {radio.calDBVersion.isEmpty() ? KOV::NLSFmt("Unknown") : radio.calDBVersion});
            } else if (const QString band = applyHardwareRefinement(radio.band, radio.hwMinor);
                       band != QLatin1String("B")) {
                // The band as the hardware refines it: a "W" radio has no offset.
                step.result = Result::Skipped;
                step.skipped =
                    KOV::NLSFmt("the radio's band %0:s does not support it", {bandName(band)});
            }
        }
        m_steps << step;
    }
}

int CalibrateAllRun::runCount() const
{
    return int(std::count_if(m_steps.cbegin(), m_steps.cend(),
                             [](const Step& s) { return s.result != Result::Skipped; }));
}

int CalibrateAllRun::runNumber(int i) const
{
    int n = 0;
    for (int k = 0; k <= i && k < m_steps.size(); ++k)
        n += m_steps[k].result != Result::Skipped;
    return n;
}

void CalibrateAllRun::setResult(int i, Result result)
{
    m_steps[i].result = result;
}

void CalibrateAllRun::markRestNotRun()
{
    for (Step& s : m_steps)
        if (s.result == Result::Pending)
            s.result = Result::NotRun;
}

int CalibrateAllRun::calibratedCount() const
{
    return int(std::count_if(m_steps.cbegin(), m_steps.cend(),
                             [](const Step& s) { return s.result == Result::Calibrated; }));
}

QString CalibrateAllRun::stepText(int i) const
{
    return KOV::NLSFmt("Calibrate All: step %0:s of %1:s, %2:s",
                       {QString::number(runNumber(i)), QString::number(runCount()),
                        KOV::NLSFmt(m_steps[i].caption)});
}

bool CalibrateAllRun::hasFailure(Ending ending) const
{
    if (ending == Ending::LinkFailed || ending == Ending::RadioNotRead)
        return true;
    return std::any_of(m_steps.cbegin(), m_steps.cend(),
                       [](const Step& s) { return s.result == Result::Failed; });
}

QString CalibrateAllRun::summary(Ending ending) const
{
    if (ending == Ending::RadioNotRead)
        return KOV::NLSFmt("Calibrate All stopped: the radio was not read, so nothing was "
                           "calibrated.");
    const int done = calibratedCount();
    const QString doneText = QString::number(done);
    const QString ranText = QString::number(runCount());
    QString headline;
    switch (ending) {
    case Ending::Stopped:
        headline = KOV::NLSFmt("Calibrate All was stopped: %0:s of %1:s procedures calibrated.",
                               {doneText, ranText});
        break;
    case Ending::LinkFailed:
        headline = KOV::NLSFmt("Calibrate All stopped: the radio stopped answering. %0:s of "
                               "%1:s procedures calibrated.",
                               {doneText, ranText});
        break;
    default: {
        const bool allCancelled =
            runCount() > 0 && std::all_of(m_steps.cbegin(), m_steps.cend(), [](const Step& s) {
                return s.result == Result::Skipped || s.result == Result::Cancelled;
            });
        if (done > 0 && done == runCount())
            headline = KOV::NLSFmt("Calibrate All is finished.");
        else if (allCancelled)
            headline = KOV::NLSFmt("Calibrate All calibrated nothing: every procedure was "
                                   "cancelled.");
        else if (done == 0)
            headline = KOV::NLSFmt("Calibrate All calibrated nothing.");
        else
            headline = KOV::NLSFmt("Calibrate All is finished: %0:s of %1:s procedures "
                                   "calibrated.",
                                   {doneText, ranText});
        break;
    }
    }
    QStringList lines{headline, QString()};
    for (const Step& s : m_steps) {
        const QString name = KOV::NLSFmt(s.caption);
        switch (s.result) {
        case Result::Calibrated:
            lines << KOV::NLSFmt("%0:s: calibrated", {name});
            break;
        case Result::Cancelled:
            lines << KOV::NLSFmt("%0:s: cancelled", {name});
            break;
        case Result::Declined:
            lines << KOV::NLSFmt("%0:s: not possible on this radio", {name});
            break;
        case Result::Failed:
            lines << KOV::NLSFmt("%0:s: failed", {name});
            break;
        case Result::Skipped:
            lines << KOV::NLSFmt("%0:s: skipped, %1:s", {name, s.skipped});
            break;
        case Result::Pending:
        case Result::NotRun:
            lines << KOV::NLSFmt("%0:s: not run", {name});
            break;
        }
    }
    return lines.join(QLatin1Char('\n'));
}
