#include "RssiChart.h"

#include "app/Nls.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

RssiChart::RssiChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chtRssi"));
    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_chart->setTitle(KOV::NLSFmt("RSSI against tuning setting"));
    m_curve = new QLineSeries(m_chart);
    m_curve->setPointsVisible(true);
    m_curve->setName(KOV::NLSFmt("RSSI readings"));
    m_peak = new QScatterSeries(m_chart);
    m_peak->setMarkerSize(10);
    m_peak->setColor(QColor(0xc0, 0x39, 0x2b));
    m_peak->setName(KOV::NLSFmt("Peak"));
    m_threeBelow = new QScatterSeries(m_chart);
    m_threeBelow->setMarkerSize(8);
    m_threeBelow->setColor(QColor(0x27, 0xae, 0x60));
    m_threeBelow->setName(KOV::NLSFmt("Three below the peak"));
    for (QAbstractSeries* s :
         {static_cast<QAbstractSeries*>(m_curve), static_cast<QAbstractSeries*>(m_peak),
          static_cast<QAbstractSeries*>(m_threeBelow)})
        m_chart->addSeries(s);
    m_x = new QValueAxis(m_chart);
    m_x->setRange(0, 255);
    m_x->setTickType(QValueAxis::TicksDynamic);
    m_x->setTickAnchor(0);
    m_x->setTickInterval(50);
    m_x->setLabelFormat(QStringLiteral("%d"));
    m_x->setTitleText(KOV::NLSFmt("Tuning setting"));
    m_y = new QValueAxis(m_chart);
    m_y->setRange(0, 255);
    m_y->setTickType(QValueAxis::TicksDynamic);
    m_y->setTickAnchor(0);
    m_y->setTickInterval(50);
    m_y->setLabelFormat(QStringLiteral("%d"));
    m_y->setTitleText(KOV::NLSFmt("RSSI"));
    m_chart->addAxis(m_x, Qt::AlignBottom);
    m_chart->addAxis(m_y, Qt::AlignLeft);
    for (QAbstractSeries* s : m_chart->series()) {
        s->attachAxis(m_x);
        s->attachAxis(m_y);
    }
    auto* view = new QChartView(m_chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(300, 230);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

void RssiChart::clear()
{
    m_x->setRange(0, 255);
    m_x->setTickInterval(50);
    m_readings.clear();
    m_curve->clear();
    m_peak->clear();
    m_threeBelow->clear();
    rescale();
}

void RssiChart::addReading(int setting, int rssi)
{
    m_readings.insert(setting, rssi);
    QList<QPointF> points;
    for (auto it = m_readings.cbegin(); it != m_readings.cend(); ++it)
        points.append(QPointF(it.key(), it.value()));
    m_curve->replace(points);
    rescale();
}

void RssiChart::markPeak(int setting, int rssi)
{
    m_peak->clear();
    m_peak->append(setting, rssi);
}

void RssiChart::markThreeBelow(int lower, int upper, int rssi)
{
    m_threeBelow->clear();
    m_threeBelow->append(lower, rssi);
    m_threeBelow->append(upper, rssi);
    // Close in on the peak once it is known.
    const int centre = (lower + upper) / 2;
    m_x->setTickInterval(10);
    m_x->setTickAnchor(0);
    m_x->setRange(qMax(0, centre - 30), qMin(255, centre + 30));
}

void RssiChart::rescale()
{
    // Room above the highest reading, so that the peak's marker is never cut by the frame.
    int top = 40;
    for (int v : m_readings)
        top = qMax(top, v);
    m_y->setRange(0, ((top + 10 + 49) / 50) * 50);
}
