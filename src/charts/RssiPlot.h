#pragma once
// The drawing of the RSSI chart, built apart in the chart module (libkovcal-charts.so) and loaded
// when a chart is first shown: the charts library and the graphics libraries under it are not
// loaded with the program, whose main window would otherwise wait for them at every start.
// Only Qt's own types cross between the program and the module.

#include <QList>
#include <QPointF>
#include <QString>

class QWidget;

struct RssiPlotTexts {
    QString title;
    QString readings;
    QString peak;
    QString threeBelow;
    QString settingAxis;
    QString rssiAxis;
};

class RssiPlot {
public:
    // The plot is the widget it returns, a child of the parent it was made with, and goes
    // with it.
    virtual QWidget* widget() = 0;
    virtual void setReadings(const QList<QPointF>& points) = 0;
    virtual void setPeak(const QList<QPointF>& points) = 0;
    virtual void setThreeBelow(const QList<QPointF>& points) = 0;
    // The setting axis from low to high, a tick every tick steps from 0.
    virtual void setSettingRange(int low, int high, int tick) = 0;
    virtual void setRssiRange(int low, int high) = 0;

protected:
    ~RssiPlot() = default;
};

// The module's one entry point.
extern "C" {
using CreateRssiPlot = RssiPlot* (*)(QWidget* parent, const RssiPlotTexts& texts);
}
#define KOV_CREATE_RSSI_PLOT "kovcal_createRssiPlot"
