#pragma once
// A small live chart of RSSI against the front-end tuning setting: every reading taken at
// the current test frequency, with the peak and the two "three below" settings marked,
// so that the technician sees the shape of the peak and not only numbers.

#include <QChartView>
#include <QMap>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

class RssiChart : public QChartView {
    Q_OBJECT
public:
    explicit RssiChart(QWidget* parent = nullptr);
    void clear();
    void addReading(int setting, int rssi);
    // Marks the peak and the settings where the RSSI is three below it.
    void markPeak(int setting, int rssi);
    void markThreeBelow(int lower, int upper, int rssi);
    // The readings so far, by setting.
    QList<QPointF> readings() const;

private:
    void rescale();
    QMap<int, int> m_readings;
    QLineSeries* m_curve = nullptr;
    QScatterSeries* m_peak = nullptr;
    QScatterSeries* m_threeBelow = nullptr;
    QValueAxis* m_setting = nullptr;
    QValueAxis* m_rssi = nullptr;
};
