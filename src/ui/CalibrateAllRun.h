#pragma once
// One run of Calibrate All: the procedures it takes the radio through, in order, those the
// radio cannot take (skipped, with the reason), how each window ended, and the summary the
// technician reads at the end.  Holds no widgets: the main window drives the windows.

#include <QList>
#include <QString>

struct RadioIdentity;

class CalibrateAllRun {
public:
    enum class Result { Pending, Skipped, Calibrated, Cancelled, Declined, Failed, NotRun };
    struct Step {
        QString key;                   // navigator key
        const char* caption = nullptr; // the navigator's caption (translation key)
        Result result = Result::Pending;
        QString skipped; // why the radio cannot take it (translated), when skipped
    };
    // How the run ended.
    enum class Ending { Completed, Stopped, LinkFailed, RadioNotRead };

    // The steps for this radio: Factory Mode adds PA bias; the 2.5 kHz offset is only for
    // radios of the 136-174 MHz band (band letter "B" as refined by the hardware: a "W"
    // radio has no offset) with a calibration database that has room for it (0101 on).
    CalibrateAllRun(bool factoryMode, const RadioIdentity& radio);

    const QList<Step>& steps() const { return m_steps; }
    // The number of steps that run (those not skipped).
    int runCount() const;
    // The 1-based place of step i among those that run.
    int runNumber(int i) const;
    void setResult(int i, Result result);
    // Marks every step still pending as not run.
    void markRestNotRun();
    int calibratedCount() const;

    // What the technician is told at the end: a first line saying how the run ended, then
    // one line per procedure.
    QString summary(Ending ending) const;
    // Whether anything in the summary needs the technician's attention (a failure).
    bool hasFailure(Ending ending) const;
    // "step k of n: name", for the window in progress or the one coming next.
    QString stepText(int i) const;

private:
    QList<Step> m_steps;
};
