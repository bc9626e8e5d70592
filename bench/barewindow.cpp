// The yardstick of start-up time: a bare Qt main window, reporting when it is first painted
// as kovcala does with KOVCAL_STARTUP_REPORT set (milliseconds since the epoch), then
// quitting.  With --text it shows one line in its status bar: the same window once it has
// started the font system, which any window with a word in it must.

#include <QApplication>
#include <QDateTime>
#include <QMainWindow>
#include <QPaintEvent>
#include <QStatusBar>
#include <cstdio>
#include <cstring>

namespace {
class Window : public QMainWindow {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QMainWindow::paintEvent(event);
        if (!m_reported) {
            m_reported = true;
            std::fprintf(stderr, "shown %lld\n", QDateTime::currentMSecsSinceEpoch());
            std::fflush(stderr);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
    }

private:
    bool m_reported = false;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window w;
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        w.statusBar()->showMessage(QStringLiteral("Ready"));
    w.resize(800, 600);
    w.show();
    return app.exec();
}
