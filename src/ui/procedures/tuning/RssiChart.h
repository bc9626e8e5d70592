#pragma once
// A small live chart of RSSI against the front-end tuning setting: every reading taken at
// the current test frequency, with the peak and the two "three below" settings marked,
// so that the technician sees the shape of the peak and not only numbers.  Drawn here with
// QPainter: one small chart is not worth loading a charting library and Qt's OpenGL modules
// on every start.

#include <QList>
#include <QMap>
#include <QPointF>
#include <QWidget>

class QFontMetrics;

class RssiChart : public QWidget {
    Q_OBJECT
public:
    // The part of an axis the plot shows, and the step between its ticks.
    struct Scale {
        int low = 0;
        int high = 0;
        int step = 0;
        bool operator==(const Scale&) const = default;
    };

    explicit RssiChart(QWidget* parent = nullptr);
    void clear();
    void addReading(int setting, int rssi);
    // Marks the peak and the settings where the RSSI is three below it.
    void markPeak(int setting, int rssi);
    void markThreeBelow(int lower, int upper, int rssi);
    // The readings so far, by setting.
    QList<QPointF> readings() const;
    // What is marked: the peak, and the two settings three below it (none before the search
    // finds them).
    QList<QPointF> peak() const { return m_peak; }
    QList<QPointF> threeBelow() const { return m_threeBelow; }
    Scale settingScale() const { return m_setting; }
    Scale rssiScale() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct LegendEntry {
        int index = 0; // the legend's first, second or third entry
        QString text;
        int width = 0;
    };
    QList<QList<LegendEntry>> legendRows(const QFontMetrics& fm, int width) const;

    QString m_title;
    QString m_settingTitle;
    QString m_rssiTitle;
    QStringList m_legend;
    QMap<int, int> m_readings;
    QList<QPointF> m_peak;
    QList<QPointF> m_threeBelow;
    Scale m_setting;
};
