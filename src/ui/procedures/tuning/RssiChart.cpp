#include "RssiChart.h"

#include "app/Nls.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

namespace {
QValueAxis* axis(QChart* chart, const QString& title)
{
    auto* a = new QValueAxis(chart);
    a->setRange(0, 255);
    a->setTickType(QValueAxis::TicksDynamic);
    a->setTickAnchor(0);
    a->setTickInterval(50);
    a->setLabelFormat(QStringLiteral("%d"));
    a->setTitleText(title);
    return a;
}

QScatterSeries* markers(QChart* chart, qreal size, QColor colour, const QString& name)
{
    auto* s = new QScatterSeries(chart);
    s->setMarkerSize(size);
    s->setColor(colour);
    s->setName(name);
    return s;
}
} // namespace

// The view is made with its chart: one made without would make a chart of its own, which
// setChart() would then let go of without deleting.
RssiChart::RssiChart(QWidget* parent) : QChartView(new QChart, parent)
{
    setObjectName(QStringLiteral("chtRssi"));
    QChart* c = chart();
    // The legend a little smaller than the axes' titles, so that its three entries fit under
    // the plot at its smallest; any still cut short is shown whole on hover.
    c->legend()->setAlignment(Qt::AlignBottom);
    QFont small = c->legend()->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    c->legend()->setFont(small);
    c->legend()->setShowToolTips(true);
    c->setMargins(QMargins(4, 4, 4, 4));
    c->setTitle(KOV::NLSFmt("RSSI against tuning setting"));
    m_curve = new QLineSeries(c);
    m_curve->setPointsVisible(true);
    m_curve->setName(KOV::NLSFmt("RSSI readings"));
    m_peak = markers(c, 10, QColor(0xc0, 0x39, 0x2b), KOV::NLSFmt("Peak"));
    m_threeBelow = markers(c, 8, QColor(0x27, 0xae, 0x60), KOV::NLSFmt("Peak - 3"));
    for (QAbstractSeries* s :
         {static_cast<QAbstractSeries*>(m_curve), static_cast<QAbstractSeries*>(m_peak),
          static_cast<QAbstractSeries*>(m_threeBelow)})
        c->addSeries(s);
    m_setting = axis(c, KOV::NLSFmt("Tuning setting"));
    m_rssi = axis(c, KOV::NLSFmt("RSSI"));
    c->addAxis(m_setting, Qt::AlignBottom);
    c->addAxis(m_rssi, Qt::AlignLeft);
    for (QAbstractSeries* s : c->series()) {
        s->attachAxis(m_setting);
        s->attachAxis(m_rssi);
    }
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(250, 230);
}

void RssiChart::clear()
{
    m_readings.clear();
    m_setting->setTickInterval(50);
    m_setting->setRange(0, 255);
    m_curve->clear();
    m_peak->clear();
    m_threeBelow->clear();
    rescale();
}

void RssiChart::addReading(int setting, int rssi)
{
    m_readings.insert(setting, rssi);
    m_curve->replace(readings());
    rescale();
}

QList<QPointF> RssiChart::readings() const
{
    QList<QPointF> points;
    for (auto it = m_readings.cbegin(); it != m_readings.cend(); ++it)
        points.append(QPointF(it.key(), it.value()));
    return points;
}

void RssiChart::markPeak(int setting, int rssi)
{
    m_peak->replace({QPointF(setting, rssi)});
}

void RssiChart::markThreeBelow(int lower, int upper, int rssi)
{
    m_threeBelow->replace({QPointF(lower, rssi), QPointF(upper, rssi)});
    // Close in on the peak once it is known.
    const int centre = (lower + upper) / 2;
    m_setting->setTickInterval(10);
    m_setting->setRange(qMax(0, centre - 30), qMin(255, centre + 30));
}

void RssiChart::rescale()
{
    // Room above the highest reading, so that the peak's marker is never cut by the frame.
    int top = 40;
    for (int v : m_readings)
        top = qMax(top, v);
    m_rssi->setRange(0, ((top + 10 + 49) / 50) * 50);
}
