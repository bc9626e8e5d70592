/*
 * Carries out the read and program commands by handing a run to the caller's RunWindow coroutine
 * and then updating the shared AppContext from its outcome. A read loads the temporary data file
 * only after a clean run. A program run first checks that the working data is complete, and on
 * success marks that data as saved. Unfinished program runs are each reported once and then
 * forgotten.
 */
#include "RadioOperations.h"

#include "AppContext.h"
#include "app/Nls.h"
#include "link/SerialLink.h"
#include "radio/UnfinishedProgramRun.h"

Question RadioOperations::readQuestion()
{
    return {RadioRun::Read,
            KOV::NLSFmt("Reading a radio will erase existing data in this application. Continue?"),
            Msg::Question};
}

Question RadioOperations::programQuestion()
{
    return {RadioRun::Program,
            KOV::NLSFmt("Programming a radio will erase existing data in the radio. Continue?"),
            Msg::Question};
}

QCoro::Task<bool> RadioOperations::readRadio(RunWindow runWindow)
{
    m_link.clearCancel();
    const bool ran = co_await runWindow(RadioRun::Read);
    // Short-circuits, so loadReadData runs only when the window succeeded and neither the cancel
    // nor the comm-failure flag is set; otherwise the loaded data stays as it was.
    co_return ran && !m_ctx.link.cancel && !m_ctx.link.commFailure && loadReadData();
}

bool RadioOperations::loadReadData()
{
    CalibrationFiles files = m_ctx.calibrationFiles();
    if (!files.MapDataFromFile(m_ctx.paths.tempDataFile(), CalibrationFiles::Origin::RadioRead))
        return false;
    // A checksum failure during the read still loads the data; only the status text differs.
    m_ctx.source.currentStatus =
        m_ctx.link.calChecksumFailed
            ? QStringLiteral(QT_TRANSLATE_NOOP("KOV", "Error in calibration data"))
            : QStringLiteral(QT_TRANSLATE_NOOP("KOV", "Radio successfully read"));
    // The data is the radio's now, no longer that of the file opened before.
    m_ctx.source.currentFile.clear();
    m_ctx.markDataSaved();
    return true;
}

bool RadioOperations::workingDataComplete()
{
    // Refused before the radio is contacted: a program run would otherwise invent what the
    // working data lacks.
    const QString problem = m_ctx.calibrationFiles().calibrationProblem();
    if (problem.isEmpty())
        return true;
    m_ctx.notices.tell(problem);
    return false;
}

QCoro::Task<bool> RadioOperations::programRadio(RunWindow runWindow)
{
    // Checked before the cancel flag is cleared or the window opens, so incomplete data never
    // reaches the radio.
    if (!workingDataComplete())
        co_return false;
    m_link.clearCancel();
    const bool ok = co_await runWindow(RadioRun::Program);
    m_link.clearCancel();
    if (ok) {
        m_ctx.notices.tell(KOV::NLSFmt("Radio programmed and verified."), Msg::Information);
        // The same status text a read sets, since the radio and the working data now match.
        m_ctx.source.currentStatus =
            QStringLiteral(QT_TRANSLATE_NOOP("KOV", "Radio successfully read"));
        // The radio now holds exactly the working data.
        m_ctx.markDataSaved();
    }
    co_return ok;
}

void RadioOperations::reportUnfinishedProgramRuns(Face face)
{
    const QString folder = UnfinishedProgramRun::folderFor(m_ctx.backupDir());
    for (const UnfinishedProgramRun::Details& run : UnfinishedProgramRun::leftBehind(folder)) {
        m_ctx.notices.tell(face == Face::Desktop ? UnfinishedProgramRun::desktopText(run)
                                                 : UnfinishedProgramRun::commandLineText(run),
                           Msg::Exclamation);
        // Forgotten right after being told, so the next call does not report this run again.
        UnfinishedProgramRun::forget(run);
    }
}
