#pragma once
// The small modal window of a read or program run (frmReadWriteRadio): the radio's
// identity as soon as it is known, a progress bar of the records moved, the current step
// and Cancel.  Closing the window cancels the run at its next check.

#include "radio/RadioRun.h"

#include <QCoro/QCoroTask>
#include <QDialog>

struct AppContext;
class SerialLink;
class QLabel;
class QProgressBar;
class QStatusBar;

class ReadWriteRadioDialog : public QDialog, public RunObserver {
    Q_OBJECT
public:
    ReadWriteRadioDialog(AppContext& ctx, SerialLink& link, RadioRun::Operation operation,
                         QWidget* parent = nullptr);
    // Shows the window, runs and closes it; true only when the run ended normally.
    QCoro::Task<bool> run();

    void setStatus(const QString& text) override;
    void setProgressMaximum(int maximum) override;
    void setProgress(int value) override;
    void showIdentity(const Identity& identity) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    AppContext& m_ctx;
    SerialLink& m_link;
    RadioRun::Operation m_operation;
    bool m_running = false;
    bool m_success = false;
    bool m_cancelled = false;
    QList<QLabel*> m_values;
    QProgressBar* m_progress = nullptr;
    QStatusBar* m_status = nullptr;
};
