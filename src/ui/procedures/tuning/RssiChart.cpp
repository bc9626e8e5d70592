#include "RssiChart.h"

#include "app/Nls.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// The readings' blue, the peak's red and the green of the two settings three below it:
// saturated enough to read on a light and on a dark background alike.
const QColor ReadingColour(0x29, 0x80, 0xb9);
const QColor PeakColour(0xc0, 0x39, 0x2b);
const QColor ThreeBelowColour(0x27, 0xae, 0x60);

// Markers' diameters, in pixels.
constexpr qreal ReadingMarker = 5;
constexpr qreal PeakMarker = 10;
constexpr qreal ThreeBelowMarker = 8;

constexpr int Margin = 6; // between the frame and what is drawn inside it
constexpr int Gap = 4;    // between a text and what it labels
constexpr int TickLength = 4;
constexpr int LegendSpacing = 12; // between two entries of the legend on one row

// The tuning setting is one byte: the whole of it until the peak is known.
constexpr RssiChart::Scale WholeSetting{0, 255, 50};

// Where an axis has its ticks: the multiples of its step within what the plot shows.
QList<int> ticks(const RssiChart::Scale& s)
{
    QList<int> values;
    for (int v = (s.low + s.step - 1) / s.step * s.step; v <= s.high; v += s.step)
        values.append(v);
    return values;
}

// The legend a little smaller than the axes' texts, so that its three entries fit on one
// row under the plot in most languages.
QFont smaller(QFont font)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.85);
    else
        font.setPixelSize(qMax(1, qRound(font.pixelSize() * 0.85)));
    return font;
}

void drawMarker(QPainter& p, QPointF centre, qreal diameter, const QColor& colour)
{
    p.setPen(QPen(colour.darker(125), 1));
    p.setBrush(colour);
    p.drawEllipse(centre, diameter / 2, diameter / 2);
}

// The legend's sample of an entry, in a square of side size at topLeft: the readings as a
// stretch of their line through one point, the peak and the "Peak - 3" settings as their
// markers.
void drawSample(QPainter& p, QPointF topLeft, qreal size, int entry)
{
    const QPointF centre = topLeft + QPointF(size / 2, size / 2);
    switch (entry) {
    case 0:
        p.setPen(QPen(ReadingColour, 2));
        p.drawLine(QPointF(topLeft.x(), centre.y()), QPointF(topLeft.x() + size, centre.y()));
        drawMarker(p, centre, ReadingMarker, ReadingColour);
        break;
    case 1:
        drawMarker(p, centre, qMin(PeakMarker, size - 2), PeakColour);
        break;
    default:
        drawMarker(p, centre, qMin(ThreeBelowMarker, size - 2), ThreeBelowColour);
        break;
    }
}
} // namespace

RssiChart::RssiChart(QWidget* parent) : QWidget(parent), m_setting(WholeSetting)
{
    setObjectName(QStringLiteral("chtRssi"));
    m_title = KOV::NLSFmt("RSSI against tuning setting");
    m_settingTitle = KOV::NLSFmt("Tuning setting");
    m_rssiTitle = KOV::NLSFmt("RSSI");
    m_legend = {KOV::NLSFmt("RSSI readings"), KOV::NLSFmt("Peak"), KOV::NLSFmt("Peak - 3")};
    setMinimumSize(250, 230);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Room for the plot beside the tuning controls; the window stays narrower than an
// 800 x 600 screen.
QSize RssiChart::sizeHint() const
{
    return QSize(290, 260);
}

void RssiChart::clear()
{
    m_readings.clear();
    m_peak.clear();
    m_threeBelow.clear();
    m_setting = WholeSetting;
    update();
}

void RssiChart::addReading(int setting, int rssi)
{
    m_readings.insert(setting, rssi);
    update();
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
    m_peak = {QPointF(setting, rssi)};
    update();
}

void RssiChart::markThreeBelow(int lower, int upper, int rssi)
{
    m_threeBelow = {QPointF(lower, rssi), QPointF(upper, rssi)};
    // Close in on the peak once it is known: the settings around it, every one of them
    // readable on the axis.
    const int centre = (lower + upper) / 2;
    m_setting = {qMax(WholeSetting.low, centre - 30), qMin(WholeSetting.high, centre + 30), 10};
    update();
}

RssiChart::Scale RssiChart::rssiScale() const
{
    // Room above the highest reading, so that the peak's marker is never cut by the frame.
    int top = 40;
    for (int v : m_readings)
        top = qMax(top, v);
    return {0, (top + 10 + 49) / 50 * 50, 50};
}

QList<QList<RssiChart::LegendEntry>> RssiChart::legendRows(const QFontMetrics& fm, int width) const
{
    // As many entries on a row as the width takes; a text too long for a row of its own is
    // cut short.
    QList<QList<LegendEntry>> rows(1);
    int used = 0;
    for (int i = 0; i < m_legend.size(); ++i) {
        const int sample = fm.height() + Gap;
        const QString text = fm.elidedText(m_legend[i], Qt::ElideRight, width - sample);
        const LegendEntry entry{i, text, sample + fm.horizontalAdvance(text)};
        if (!rows.last().isEmpty() && used + LegendSpacing + entry.width > width) {
            rows.append(QList<LegendEntry>());
            used = 0;
        }
        used += (rows.last().isEmpty() ? 0 : LegendSpacing) + entry.width;
        rows.last().append(entry);
    }
    return rows;
}

void RssiChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The colours of a view, not fixed ones, so that the chart follows a dark theme.  The
    // window rests while Auto-Tune searches, which is when the readings arrive: the chart is
    // drawn as enabled all the same, so that the technician can follow the search.
    QPalette pal = palette();
    if (!isEnabled())
        pal.setCurrentColorGroup(QPalette::Active);
    const QColor ink = pal.color(QPalette::Text);
    QColor grid = ink;
    grid.setAlphaF(0.15);
    QColor axis = ink;
    axis.setAlphaF(0.6);

    p.setPen(pal.color(QPalette::Mid));
    p.setBrush(pal.base());
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    const QRect inner = rect().adjusted(Margin, Margin, -Margin, -Margin);

    // The title across the top, on two lines if the chart is narrow.
    QFont titleFont = font();
    titleFont.setBold(true);
    p.setFont(titleFont);
    p.setPen(ink);
    const int titleFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QRect title = p.fontMetrics().boundingRect(inner, titleFlags, m_title);
    p.drawText(inner, titleFlags, m_title);

    const QFont legendFont = smaller(font());
    const QFontMetrics lfm(legendFont);
    const QList<QList<LegendEntry>> legend = legendRows(lfm, inner.width());
    const int legendHeight = int(legend.size()) * lfm.height();

    // The plot takes what the axes' labels and titles and the legend leave.
    p.setFont(font());
    const QFontMetrics fm = p.fontMetrics();
    const Scale rssi = rssiScale();
    const QList<int> settingTicks = ticks(m_setting);
    const QList<int> rssiTicks = ticks(rssi);
    int rssiLabels = 0;
    for (int v : rssiTicks)
        rssiLabels = qMax(rssiLabels, fm.horizontalAdvance(QString::number(v)));
    const qreal left = inner.left() + fm.height() + Gap + rssiLabels + TickLength;
    const qreal top = title.bottom() + 1 + Gap + fm.height() / 2;
    const qreal right =
        inner.right() + 1 - fm.horizontalAdvance(QString::number(WholeSetting.high)) / 2;
    const qreal bottom = inner.bottom() + 1 - legendHeight - 2 * Gap - 2 * fm.height() - TickLength;
    if (right - left < 10 || bottom - top < 10)
        return;
    const QRectF plot(QPointF(left, top), QPointF(right, bottom));
    const auto x = [&](qreal setting) {
        return plot.left() +
               (setting - m_setting.low) * plot.width() / (m_setting.high - m_setting.low);
    };
    const auto y = [&](qreal value) {
        return plot.bottom() - (value - rssi.low) * plot.height() / (rssi.high - rssi.low);
    };
    const auto at = [&](QPointF reading) { return QPointF(x(reading.x()), y(reading.y())); };

    // Grid and ticks, each line on a pixel's middle so that it stays sharp.
    const auto sharp = [](qreal v) { return qFloor(v) + 0.5; };
    for (int v : settingTicks) {
        const qreal pos = sharp(x(v));
        p.setPen(grid);
        p.drawLine(QPointF(pos, plot.top()), QPointF(pos, plot.bottom()));
        p.setPen(axis);
        p.drawLine(QPointF(pos, plot.bottom()), QPointF(pos, plot.bottom() + TickLength));
        p.setPen(ink);
        p.drawText(QRectF(pos - 50, plot.bottom() + TickLength, 100, fm.height()),
                   Qt::AlignHCenter | Qt::AlignTop, QString::number(v));
    }
    for (int v : rssiTicks) {
        const qreal pos = sharp(y(v));
        p.setPen(grid);
        p.drawLine(QPointF(plot.left(), pos), QPointF(plot.right(), pos));
        p.setPen(axis);
        p.drawLine(QPointF(plot.left() - TickLength, pos), QPointF(plot.left(), pos));
        p.setPen(ink);
        p.drawText(QRectF(plot.left() - TickLength - Gap / 2 - 100, pos - fm.height() / 2.0, 100,
                          fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    p.setPen(axis);
    p.drawLine(QPointF(sharp(plot.left()), plot.top()), QPointF(sharp(plot.left()), plot.bottom()));
    p.drawLine(QPointF(plot.left(), sharp(plot.bottom())),
               QPointF(plot.right(), sharp(plot.bottom())));

    // The axes' titles: the setting's under its labels, the RSSI's up the left side.
    p.setPen(ink);
    p.drawText(QRectF(plot.left(), plot.bottom() + TickLength + fm.height() + Gap / 2, plot.width(),
                      fm.height()),
               Qt::AlignCenter, fm.elidedText(m_settingTitle, Qt::ElideRight, int(plot.width())));
    p.save();
    p.translate(inner.left(), plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-plot.height() / 2, 0, plot.height(), fm.height()), Qt::AlignCenter,
               fm.elidedText(m_rssiTitle, Qt::ElideRight, int(plot.height())));
    p.restore();

    // The readings, the peak and the settings three below it; whatever lies outside the
    // settings shown (once the plot has closed in on the peak) is cut off at the frame.
    p.save();
    p.setClipRect(plot);
    QPolygonF curve;
    for (const QPointF& reading : readings())
        curve.append(at(reading));
    p.setPen(QPen(ReadingColour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(curve);
    p.setPen(Qt::NoPen);
    p.setBrush(ReadingColour);
    for (const QPointF& point : curve)
        p.drawEllipse(point, ReadingMarker / 2, ReadingMarker / 2);
    for (const QPointF& reading : m_threeBelow)
        drawMarker(p, at(reading), ThreeBelowMarker, ThreeBelowColour);
    for (const QPointF& reading : m_peak)
        drawMarker(p, at(reading), PeakMarker, PeakColour);
    p.restore();

    // The legend under it all, each row centred.
    p.setFont(legendFont);
    qreal rowTop = inner.bottom() + 1 - legendHeight;
    for (const QList<LegendEntry>& row : legend) {
        int width = 0;
        for (const LegendEntry& entry : row)
            width += entry.width;
        width += LegendSpacing * int(row.size() - 1);
        qreal entryLeft = inner.left() + (inner.width() - width) / 2.0;
        for (const LegendEntry& entry : row) {
            drawSample(p, QPointF(entryLeft, rowTop), lfm.height(), entry.index);
            p.setPen(ink);
            p.drawText(QRectF(entryLeft + lfm.height() + Gap, rowTop, entry.width, lfm.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, entry.text);
            entryLeft += entry.width + LegendSpacing;
        }
        rowTop += lfm.height();
    }
}
