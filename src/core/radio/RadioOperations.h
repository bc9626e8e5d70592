#pragma once
// The Read Radio and Program Radio commands: the run (shown by the caller in its window or
// on the terminal) and what is loaded afterwards.  The caller asks the confirmation
// (readQuestion, programQuestion) before.  A read that fails or is cancelled leaves the
// loaded calibration and its identity as they were.

#include "radio/RadioRun.h"

#include <QCoro/QCoroTask>
#include <functional>

struct AppContext;
class SerialLink;

class RadioOperations {
public:
    // Shows a run (the read/program window, or the terminal) and returns its outcome.
    using RunWindow = std::function<QCoro::Task<bool>(RadioRun::Operation)>;
    RadioOperations(AppContext& ctx, SerialLink& link) : m_ctx(ctx), m_link(link) {}

    // Whether to read the radio over the loaded data, and whether to program the radio.
    static Question readQuestion();
    static Question programQuestion();

    // Runs a read through runWindow and loads Temp.ocs only after a clean run.  True when
    // new data was loaded.
    QCoro::Task<bool> readRadio(RunWindow runWindow);
    // Loads the item file of a clean read into the working data.
    bool loadReadData();
    // Checks that the working data can be programmed and runs a program run.  True when
    // the radio was programmed and verified.
    QCoro::Task<bool> programRadio(RunWindow runWindow);
    // False, with a message naming them, when the working data lacks calibration fields
    // a program run would have to invent.
    bool workingDataComplete();

    // Names each program run that a crash, a kill or a power cut left unfinished (the
    // radio may hold half a calibration), with the backup that puts it right, once; the
    // desktop program says how with its menus, kovcal with its own command.
    enum class Face { Desktop, CommandLine };
    void reportUnfinishedProgramRuns(Face face);

private:
    AppContext& m_ctx;
    SerialLink& m_link;
};
