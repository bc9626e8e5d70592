/*
 * Builds the list of Calibrate All steps for one radio and mode, records how each ended, and turns
 * that record into step texts and an end-of-run summary. The constructor takes the procedures in
 * registry order. Steps the radio cannot take are marked Skipped up front. The caller then sets
 * each result by index as windows end, and calls markRestNotRun before summary and hasFailure.
 */
#include "CalibrateAllRun.h"

#include "app/Nls.h"
#include "procedures/ProcedureRegistry.h"

#include <algorithm>

CalibrateAllRun::CalibrateAllRun(bool factoryMode, const RadioIdentity& radio)
{
    for (const ProcedureDescriptor* p : calibrateAllProcedures()) {
        // A procedure not offered in this mode never becomes a step. One that is offered but
        // unsuitable stays in the list as Skipped, so the summary can give its reason.
        if (!p->offered(factoryMode, false))
            continue; // not offered in this mode at all
        Step step;
        step.key = p->keyText();
        step.caption = p->caption;
        // An empty reason means the radio can take the procedure, so the step stays Pending.
        step.skipped = p->unsuitableFor(radio);
        if (!step.skipped.isEmpty())
            step.result = Result::Skipped;
        m_steps << step;
    }
}

// Counts every step that was not skipped, whatever its result, so the "of n" figure stays the same
// for the whole run.
int CalibrateAllRun::runCount() const
{
    return int(std::count_if(m_steps.cbegin(), m_steps.cend(),
                             [](const Step& s) { return s.result != Result::Skipped; }));
}

// Counts the steps up to and including i that were not skipped. With results Pending, Skipped,
// Pending, runNumber(2) is 2. The size bound keeps an i past the end from reading outside the
// list.
int CalibrateAllRun::runNumber(int i) const
{
    int n = 0;
    for (int k = 0; k <= i && k < m_steps.size(); ++k)
        n += m_steps[k].result != Result::Skipped;
    return n;
}

// i must be a valid index into steps().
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
    // Captions are translation keys and are translated here, so the text follows the current
    // language.
    return KOV::NLSFmt("Calibrate All: step %0:s of %1:s, %2:s",
                       {QString::number(runNumber(i)), QString::number(runCount()),
                        KOV::NLSFmt(m_steps[i].caption)});
}

bool CalibrateAllRun::hasFailure(Ending ending) const
{
    // These endings count as failures even when no step failed.
    if (ending == Ending::LinkFailed || ending == Ending::RadioNotRead)
        return true;
    return std::any_of(m_steps.cbegin(), m_steps.cend(),
                       [](const Step& s) { return s.result == Result::Failed; });
}

QString CalibrateAllRun::summary(Ending ending) const
{
    // A radio that was not read ran no step, so no per-step lines follow.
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
        // The runCount guard matters: with every step skipped, all_of would be true with nothing
        // cancelled.
        const bool allCancelled =
            runCount() > 0 && std::all_of(m_steps.cbegin(), m_steps.cend(), [](const Step& s) {
                return s.result == Result::Skipped || s.result == Result::Cancelled;
            });
        // The tests are checked in this order. For example, 3 of 3 calibrated gives "finished"; 0
        // calibrated with every run step cancelled gives "every procedure was cancelled"; 0
        // calibrated with one failure gives "calibrated nothing"; 2 of 3 gives the counted form.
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
    // The empty string becomes a blank line between the headline and the per-step lines.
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
        // Pending reads as "not run" too, so the summary is sensible even before markRestNotRun.
        case Result::Pending:
        case Result::NotRun:
            lines << KOV::NLSFmt("%0:s: not run", {name});
            break;
        }
    }
    return lines.join(QLatin1Char('\n'));
}
