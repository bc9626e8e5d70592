#pragma once
// A procedure window at the simulated bench: the program's main window over the simulated
// radio of a ProcedureBench, a procedure opened from the navigator as a technician opens it,
// and a script run once the window is in test.

#include "procedurebench.h"
#include "ui/MainWindow.h"
#include "ui/Navigator.h"
#include "ui/procedures/framework/ProcedureForm.h"

#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <functional>

// The way a procedure window ended, kept as it ends: the main window deletes it right after.
inline void keepOutcome(ProcedureForm* form, ProcedureForm::Outcome& outcome)
{
    QObject::connect(form, &ProcedureForm::ended, form,
                     [form, &outcome] { outcome = form->outcome(); });
}

struct FormBench : ProcedureBench {
    // realtime: the simulated radio paced like a real one at 9600 baud.
    explicit FormBench(SimConfig c = {}, bool realtime = false)
        : ProcedureBench(std::move(c), realtime)
    {
        window = std::make_unique<MainWindow>(ctx, link);
        window->setCalibrateAllPause(std::chrono::milliseconds(10));
        window->navigator()->UpdateTreeView(true, false);
    }
    // Opens the procedure of the navigator key and runs script once its window is in test
    // (with nullptr when it closed by itself first).  Returns when the window has closed.
    template <class Form> void run(const QString& key, const std::function<void(Form*)>& script)
    {
        auto opened = window->openProcedure(key);
        QPointer<Form> form;
        (void)waitUntil(
            [&] {
                form = window->findChild<Form*>();
                return opened.isReady() || (form && form->isInTest());
            },
            20000);
        script(form && form->isInTest() ? form.data() : nullptr);
        // A script that failed half way leaves its window open: it still ends.
        if (form && !form->isFinished())
            QCoro::waitFor(form->pressCancel());
        QCoro::waitFor(opened);
    }
    // Waits until the window has nothing outstanding with the radio.
    static bool idle(ProcedureForm* form)
    {
        return waitUntil([form] { return !form->isBusy(); });
    }
    // Moves a slider as a technician does and waits for the radio to have it.
    static void move(ProcedureForm* form, const char* slider, int value)
    {
        idle(form);
        form->moveSlider(form->findSlider(QLatin1String(slider)), value);
        idle(form);
    }
    std::unique_ptr<MainWindow> window;
};

inline QString labelText(QWidget* w, const char* name)
{
    auto* l = w->findChild<QLabel*>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}
