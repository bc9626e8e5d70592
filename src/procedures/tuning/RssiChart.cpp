#include "RssiChart.h"

#include "app/Nls.h"
#include "charts/RssiPlot.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QVBoxLayout>

namespace {
// The chart module's entry point, loaded once; nullptr with the reason when it cannot be.
CreateRssiPlot plotFactory(QString* why)
{
    static QString reason;
    static const CreateRssiPlot create = [] {
        QLibrary module(QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                        QStringLiteral("/../lib/kovcal/libkovcal-charts.so")));
        auto f = reinterpret_cast<CreateRssiPlot>(module.resolve(KOV_CREATE_RSSI_PLOT));
        if (!f)
            reason = module.errorString();
        return f; // the module stays loaded for the life of the program
    }();
    if (!create && why)
        *why = reason;
    return create;
}

// In place of the plot when the module cannot be loaded: says why, and draws nothing.
class MissingPlot final : public QLabel, public RssiPlot {
public:
    MissingPlot(const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        setObjectName(QStringLiteral("lblChartMissing"));
        setWordWrap(true);
        setAlignment(Qt::AlignCenter);
        setEnabled(false);
    }
    QWidget* widget() override { return this; }
    void setReadings(const QList<QPointF>&) override {}
    void setPeak(const QList<QPointF>&) override {}
    void setThreeBelow(const QList<QPointF>&) override {}
    void setSettingRange(int, int, int) override {}
    void setRssiRange(int, int) override {}
};
} // namespace

RssiChart::RssiChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chtRssi"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QString why;
    if (const CreateRssiPlot create = plotFactory(&why)) {
        m_plot =
            create(this, {KOV::NLSFmt("RSSI against tuning setting"), KOV::NLSFmt("RSSI readings"),
                          KOV::NLSFmt("Peak"), KOV::NLSFmt("Peak - 3"),
                          KOV::NLSFmt("Tuning setting"), KOV::NLSFmt("RSSI")});
        m_drawn = true;
    } else {
        m_plot = new MissingPlot(KOV::NLSFmt("The chart cannot be shown: %0:s", {why}), this);
    }
    layout->addWidget(m_plot->widget());
}

void RssiChart::clear()
{
    m_readings.clear();
    m_plot->setSettingRange(0, 255, 50);
    m_plot->setReadings({});
    m_plot->setPeak({});
    m_plot->setThreeBelow({});
    rescale();
}

void RssiChart::addReading(int setting, int rssi)
{
    m_readings.insert(setting, rssi);
    QList<QPointF> points;
    for (auto it = m_readings.cbegin(); it != m_readings.cend(); ++it)
        points.append(QPointF(it.key(), it.value()));
    m_plot->setReadings(points);
    rescale();
}

void RssiChart::markPeak(int setting, int rssi)
{
    m_plot->setPeak({QPointF(setting, rssi)});
}

void RssiChart::markThreeBelow(int lower, int upper, int rssi)
{
    m_plot->setThreeBelow({QPointF(lower, rssi), QPointF(upper, rssi)});
    // Close in on the peak once it is known.
    const int centre = (lower + upper) / 2;
    m_plot->setSettingRange(qMax(0, centre - 30), qMin(255, centre + 30), 10);
}

void RssiChart::rescale()
{
    // Room above the highest reading, so that the peak's marker is never cut by the frame.
    int top = 40;
    for (int v : m_readings)
        top = qMax(top, v);
    m_plot->setRssiRange(0, ((top + 10 + 49) / 50) * 50);
}
