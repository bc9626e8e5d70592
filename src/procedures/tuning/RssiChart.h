#pragma once
// A small live chart of RSSI against the front-end tuning setting: every reading taken at
// the current test frequency, with the peak and the two "three below" settings marked,
// so that the technician sees the shape of the peak and not only numbers.  The drawing comes
// from the chart module, loaded with the first chart; without it the chart says why and the
// tuning goes on without it.

#include <QMap>
#include <QWidget>

class RssiPlot;

class RssiChart : public QWidget {
    Q_OBJECT
public:
    explicit RssiChart(QWidget* parent = nullptr);
    void clear();
    void addReading(int setting, int rssi);
    // Marks the peak and the settings where the RSSI is three below it.
    void markPeak(int setting, int rssi);
    void markThreeBelow(int lower, int upper, int rssi);
    // True when the chart is drawn (the chart module could be loaded).
    bool isDrawn() const { return m_drawn; }

private:
    void rescale();
    QMap<int, int> m_readings;
    RssiPlot* m_plot = nullptr; // the module's, or one that says why there is none
    bool m_drawn = false;
};
