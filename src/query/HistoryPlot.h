#pragma once

#include "query/HistoryDatabase.h"

#include <QList>
#include <QTimeZone>
#include <QWidget>

namespace query {

// A favourite's players over the last day or week: the players as a filled area, the server's
// maximum as a line above it, the present at the right edge, hours (or days) along the bottom, in the
// sidebar's colours. Time without an answer stays empty: a gap, not a zero. Drawn on whole device
// pixels, so it is sharp at any scale. Assistive tools read the peak as the description.
class HistoryPlot final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HistoryPlot)
public:
    enum class Range { Day, Week };

    explicit HistoryPlot(QWidget *parent = nullptr);

    // The favourite's rows, oldest first, and the present minute (minutes since 1970 UTC).
    void setPoints(const QList<HistoryPoint> &points, qint64 nowMinute);
    void setRange(Range range);
    Range range() const { return m_range; }
    // The first minute shown: a day or a week before the present.
    qint64 fromMinute() const;
    // Where hours and days fall on the axis; the desktop's own unless a test sets one.
    void setTimeZone(const QTimeZone &zone);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void describe();
    // The plot's own rectangle inside the widget: room left for the scale, below for the axis labels.
    QRect plotArea() const;
    void drawAxis(QPainter &p, const QRect &area) const;

    QList<HistoryPoint> m_points;
    qint64 m_nowMinute = 0;
    Range m_range = Range::Day;
    QTimeZone m_zone = QTimeZone::systemTimeZone();
};

} // namespace query
