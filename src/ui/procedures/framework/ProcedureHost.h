#pragma once
// What a procedure window needs from the main window: the status bar, the navigator
// (disabled while the window talks to the radio, its node marked when done), help, the
// report and a read of the radio.

#include <QCoro/QCoroTask>
#include <QString>

class QWidget;

class ProcedureHost {
public:
    virtual ~ProcedureHost() = default;
    virtual void setStatusText(const QString& text) = 0;
    // The Min Value and Max Value panels of the status bar (hidden when both are empty).
    virtual void setStatusLimits(const QString& min, const QString& max) = 0;
    virtual void setNavigatorEnabled(bool enabled) = 0;
    // Image 1: calibrated (tick), 2: not calibrated (empty box).
    virtual void setNodeImage(const QString& nodeKey, int image) = 0;
    virtual void showHelp(const QString& topic) = 0;
    virtual void printForm(QWidget* form) = 0;
    // Where procedure windows are placed: the top left of the working area.
    virtual QWidget* placementAnchor() = 0;
    // Reads the radio's identity and calibration into the working data through the read
    // window, without a question, as Read Radio does; true when new data was loaded.  A
    // host that cannot read radios loads nothing.
    virtual QCoro::Task<bool> readRadio() { co_return false; }
};
