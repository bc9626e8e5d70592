// The chart module: the RSSI plot drawn with Qt Charts.

#include "RssiPlot.h"

#include <QChart>
#include <QChartView>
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

class ChartsRssiPlot final : public QChartView, public RssiPlot {
public:
    // The view is made with its chart: one made without would make a chart of its own, which
    // setChart() would then let go of without deleting.
    ChartsRssiPlot(QWidget* parent, const RssiPlotTexts& texts) : QChartView(new QChart, parent)
    {
        QChart* c = chart();
        // The legend a little smaller than the axes' titles, so that its three entries fit
        // under the plot at its smallest; any still cut short is shown whole on hover.
        c->legend()->setAlignment(Qt::AlignBottom);
        QFont small = c->legend()->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        c->legend()->setFont(small);
        c->legend()->setShowToolTips(true);
        c->setMargins(QMargins(4, 4, 4, 4));
        c->setTitle(texts.title);
        m_curve = new QLineSeries(c);
        m_curve->setPointsVisible(true);
        m_curve->setName(texts.readings);
        m_peak = markers(c, 10, QColor(0xc0, 0x39, 0x2b), texts.peak);
        m_threeBelow = markers(c, 8, QColor(0x27, 0xae, 0x60), texts.threeBelow);
        for (QAbstractSeries* s :
             {static_cast<QAbstractSeries*>(m_curve), static_cast<QAbstractSeries*>(m_peak),
              static_cast<QAbstractSeries*>(m_threeBelow)})
            c->addSeries(s);
        m_x = axis(c, texts.settingAxis);
        m_y = axis(c, texts.rssiAxis);
        c->addAxis(m_x, Qt::AlignBottom);
        c->addAxis(m_y, Qt::AlignLeft);
        for (QAbstractSeries* s : c->series()) {
            s->attachAxis(m_x);
            s->attachAxis(m_y);
        }
        setRenderHint(QPainter::Antialiasing);
        setMinimumSize(250, 230);
    }

    QWidget* widget() override { return this; }
    void setReadings(const QList<QPointF>& points) override { m_curve->replace(points); }
    void setPeak(const QList<QPointF>& points) override { m_peak->replace(points); }
    void setThreeBelow(const QList<QPointF>& points) override { m_threeBelow->replace(points); }
    void setSettingRange(int low, int high, int tick) override
    {
        m_x->setTickInterval(tick);
        m_x->setTickAnchor(0);
        m_x->setRange(low, high);
    }
    void setRssiRange(int low, int high) override { m_y->setRange(low, high); }

private:
    QLineSeries* m_curve = nullptr;
    QScatterSeries* m_peak = nullptr;
    QScatterSeries* m_threeBelow = nullptr;
    QValueAxis* m_x = nullptr;
    QValueAxis* m_y = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT RssiPlot* kovcal_createRssiPlot(QWidget* parent,
                                                         const RssiPlotTexts& texts)
{
    return new ChartsRssiPlot(parent, texts);
}
