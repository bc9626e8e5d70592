// The yardstick of start-up time: a bare Qt main window, reporting when it is first painted
// as kovcala does with KOVCAL_STARTUP_REPORT set (milliseconds since the epoch), then
// quitting.

#include <QApplication>
#include <QDateTime>
#include <QMainWindow>
#include <QPaintEvent>
#include <cstdio>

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
    w.resize(800, 600);
    w.show();
    return app.exec();
}
