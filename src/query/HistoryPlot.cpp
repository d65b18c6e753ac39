/*
 * Draws a server's player counts over the last day or week as filled stretches with a maximum
 * line, and keeps a spoken summary of the same window. Every setter stores its value, rebuilds the
 * summary through describe() and asks for a repaint; no drawing happens outside paintEvent(). The
 * stored rows are turned into spans afresh on each paint, so a change of range needs no new rows
 * as long as those held reach back far enough. The window hangs on the minute last given to
 * setPoints(), not on the clock.
 */
#include "query/HistoryPlot.h"

#include "query/HistorySummary.h"
#include "widgets/SidebarStyle.h"

#include <QDateTime>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace query {

namespace {

constexpr qint64 kDayMinutes = 24 * 60;

qint64 spanMinutes(HistoryPlot::Range range)
{
    return range == HistoryPlot::Range::Day ? kDayMinutes : 7 * kDayMinutes;
}

} // namespace

HistoryPlot::HistoryPlot(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"historyPlot"_s);
    setFont(widgets::style::font());
    describe();
}

void HistoryPlot::setPoints(const QList<HistoryPoint> &points, qint64 nowMinute)
{
    m_points = points;
    m_nowMinute = nowMinute;
    describe();
    update();
}

void HistoryPlot::setRange(Range range)
{
    if (range == m_range)
        return;
    m_range = range;
    describe();
    update();
}

qint64 HistoryPlot::fromMinute() const
{
    // Moves only when setPoints() brings a new present or the range changes, so spans, axis marks
    // and summary agree within one paint.
    return m_nowMinute - spanMinutes(m_range);
}

void HistoryPlot::setTimeZone(const QTimeZone &zone)
{
    m_zone = zone;
    // The peak's time of day is part of the description, so a new zone changes the words as well
    // as the axis.
    describe();
    update();
}

QSize HistoryPlot::sizeHint() const
{
    return {fontMetrics().averageCharWidth() * 40, fontMetrics().height() * 6};
}

void HistoryPlot::describe()
{
    setAccessibleName(m_range == Range::Day ? tr("Players, last 24 hours") : tr("Players, last 7 days"));
    QList<HistoryPoint> shown;
    for (const HistoryPoint &p : m_points) {
        // Both ends count here, so a row written at the present minute can already be the peak,
        // though it has no width to plot yet.
        if (p.minute >= fromMinute() && p.minute <= m_nowMinute)
            shown.append(p);
    }
    setAccessibleDescription(peakText(shown, m_zone));
}

QRect HistoryPlot::plotArea() const
{
    const QFontMetrics fm = fontMetrics();
    const int left = fm.horizontalAdvance(u"000"_s) + 4;
    // Half a line is kept free on top because the scale's number is centred on the area's upper
    // edge; the bottom margin holds the three-pixel marks and the hour or day labels.
    return rect().adjusted(left, fm.height() / 2, -fm.averageCharWidth(), -(fm.height() + 3));
}

void HistoryPlot::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), widgets::style::background());
    const QRect area = plotArea();
    if (area.width() < 2 || area.height() < 2)
        return;
    const qint64 from = fromMinute();
    const QList<PlotSpan> spans = plotSpans(m_points, from, m_nowMinute);
    // Starting at 1 keeps yAt() from dividing by zero when there are no spans or all the numbers
    // are 0.
    int top = 1;
    for (const PlotSpan &s : spans)
        top = std::max({top, s.players, s.maxPlayers});
    // Whole pixels only: a stretch ends where the next begins, so neighbours neither overlap nor part.
    const auto xAt = [&](qint64 minute) {
        // With an area 288 pixels wide and the day range, a pixel is five minutes: a row 60
        // minutes into the window starts 12 pixels from the left.
        return area.left() +
               int(std::lround(double(minute - from) * area.width() / double(spanMinutes(m_range))));
    };
    const auto yAt = [&](int value) {
        // QRect::bottom() is the last row inside the area, hence the + 1: 0 lands just below the
        // area, giving a fill of no height, and `top` lands exactly on area.top().
        return area.bottom() + 1 - int(std::lround(double(value) * area.height() / double(top)));
    };
    const QColor fill = widgets::style::fieldBackground();
    const QColor limit = widgets::style::toolFrameLine();
    for (const PlotSpan &s : spans) {
        const int x0 = xAt(s.fromMinute);
        // A stretch too short for a pixel of its own still gets one, or brief answers would vanish
        // in the week range.
        const int x1 = std::max(xAt(s.toMinute), x0 + 1);
        const int y = yAt(s.players);
        p.fillRect(QRect(x0, y, x1 - x0, area.bottom() + 1 - y), fill);
        // Drawn after the fill so the line stays visible when the server is full and both share
        // the same height.
        p.fillRect(QRect(x0, yAt(s.maxPlayers), x1 - x0, 1), limit);
    }
    drawAxis(p, area);
    p.setPen(Qt::white);
    p.drawText(QRect(0, area.top() - fontMetrics().height() / 2, area.left() - 3, fontMetrics().height()),
               Qt::AlignRight | Qt::AlignVCenter, QLocale().toString(top));
}

void HistoryPlot::drawAxis(QPainter &p, const QRect &area) const
{
    p.fillRect(QRect(area.left(), area.bottom() + 1, area.width(), 1), widgets::style::frameLine());
    const qint64 from = fromMinute();
    const qint64 span = spanMinutes(m_range);
    // A mark every six hours of the day, or at each midnight over a week, in the player's own time.
    const qint64 step = m_range == Range::Day ? 6 * 60 : kDayMinutes;
    const QDateTime start = QDateTime::fromSecsSinceEpoch(from * 60, m_zone);
    const int offset = start.offsetFromUtc() / 60;
    // Finds the first mark at or after the left edge, counted in local time. If the window starts
    // at 01:40 local, (from + offset) % 360 is 100, so the mark lies 260 minutes on, at 06:00. The
    // outer remainder turns a full step into 0 when the edge is itself a mark.
    qint64 mark = from + (step - (from + offset) % step) % step;
    const QFontMetrics fm = fontMetrics();
    const QLocale locale;
    // Seconds only crowd the axis.
    const QString hourFormat = hoursAndMinutesFormat(locale);
    p.setPen(Qt::white);
    for (; mark <= m_nowMinute; mark += step) {
        const int x = area.left() + int(std::lround(double(mark - from) * area.width() / double(span)));
        p.fillRect(QRect(x, area.bottom() + 1, 1, 3), widgets::style::frameLine());
        const QDateTime at = QDateTime::fromSecsSinceEpoch(mark * 60, m_zone);
        const QString label = m_range == Range::Day
                                  ? locale.toString(at.time(), hourFormat)
                                  : locale.dayName(at.date().dayOfWeek(), QLocale::ShortFormat);
        const int w = fm.horizontalAdvance(label);
        // Labels near either edge are pushed inwards to stay whole; the inner max keeps clamp's
        // bounds in order when the label is wider than the widget.
        const int left = std::clamp(x - w / 2, 0, std::max(0, width() - w));
        p.drawText(QRect(left, area.bottom() + 3, w, fm.height()), Qt::AlignCenter, label);
    }
}

} // namespace query
