/*
 * Turns stored history rows into the busiest hour, the peak's wording and the spans a plot fills.
 * The rows must be in time order, because a row's numbers are taken to hold until the next row's
 * minute, cut off after kGapMinutes and at the end of the window. busiestHour() and plotSpans()
 * both apply that rule, and in both a row without an answer adds nothing itself but still ends the
 * one before it. The texts share one time format without seconds. Nothing is kept between calls.
 */
#include "query/HistorySummary.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace query {

namespace {

QDateTime localTime(qint64 minute, const QTimeZone &zone)
{
    return QDateTime::fromSecsSinceEpoch(minute * 60, zone);
}

} // namespace

std::optional<int> busiestHour(const QList<HistoryPoint> &points, qint64 nowMinute, const QTimeZone &zone)
{
    constexpr qint64 kWeek = 7 * 24 * 60;
    const qint64 from = nowMinute - kWeek;
    // Players times minutes for each hour of the day, beside the minutes answered in that hour.
    // Weighting by time keeps an hour with many rows from counting for more: 10 players for 10
    // minutes and 4 for 5 give 120 / 15 = 8.
    std::array<double, 24> playerMinutes{};
    std::array<qint64, 24> minutes{};
    qint64 answeredMinutes = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const HistoryPoint &p = points[i];
        if (!p.answered)
            continue;
        const qint64 next = i + 1 < points.size() ? points[i + 1].minute : nowMinute;
        // With 15-minute heartbeats the limit is 20 minutes: a row at minute 100 followed by one
        // at 160 counts only up to 120.
        const qint64 end = std::min({next, p.minute + kGapMinutes, nowMinute});
        // Walk the span an hour of the day at a time: a row may hold across several hours.
        for (qint64 m = std::max(p.minute, from); m < end;) {
            const QDateTime at = localTime(m, zone);
            // Between 1 and 60, so every pass moves forward. A row from 20:50 to 21:05 gives 10
            // minutes to hour 20 and 5 to hour 21.
            const qint64 toNextHour = 60 - at.time().minute();
            const qint64 step = std::min(toNextHour, end - m);
            const int hour = at.time().hour();
            playerMinutes[size_t(hour)] += double(p.players) * double(step);
            minutes[size_t(hour)] += step;
            answeredMinutes += step;
            m += step;
        }
    }
    // The day of answers is a sum over the week and need not be unbroken.
    if (answeredMinutes < 24 * 60)
        return std::nullopt;
    std::optional<int> best;
    double bestMean = 0;
    for (int h = 0; h < 24; ++h) {
        if (minutes[size_t(h)] == 0)
            continue;
        const double mean = playerMinutes[size_t(h)] / double(minutes[size_t(h)]);
        // Strictly greater, from a start of 0: an hour that was always empty can't win, and a
        // later hour with an equal mean doesn't replace the earlier one.
        if (mean > bestMean) {
            bestMean = mean;
            best = h;
        }
    }
    return best;
}

QString hoursAndMinutesFormat(const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Takes the separator along with the seconds, so "HH:mm:ss" becomes "HH:mm" and "h:mm:ss AP"
    // becomes "h:mm AP"; a format without seconds passes unchanged.
    format.remove(QRegularExpression(u"[:.]?s+"_s));
    return format;
}

QString busiestText(std::optional<int> hour, const QLocale &locale)
{
    if (!hour)
        return QString();
    return QCoreApplication::translate("query::HistorySummary", "Busiest around %1",
                                       "%1: a time of day, \"21:00\"")
        .arg(locale.toString(QTime(*hour, 0), hoursAndMinutesFormat(locale)));
}

QString peakText(const QList<HistoryPoint> &points, const QTimeZone &zone, const QLocale &locale)
{
    const HistoryPoint *peak = nullptr;
    for (const HistoryPoint &p : points) {
        // An equal count doesn't replace the peak, so the first time it was reached is the one
        // told.
        if (p.answered && (!peak || p.players > peak->players))
            peak = &p;
    }
    if (!peak)
        return QCoreApplication::translate("query::HistorySummary", "no answers",
                                           "the server never answered in the plotted time");
    if (peak->players == 0)
        return QCoreApplication::translate("query::HistorySummary", "no players",
                                           "nobody played in the plotted time");
    // translate() fills %Ln from the count passed last and leaves %1 for the arg() at the end, so
    // 14 gives "peak 14 players at %1" here.
    QString text = QCoreApplication::translate("query::HistorySummary", "peak %Ln players at %1",
                                               "%1: a time of day, \"21:00\"", peak->players);
    // No translation answered: the English source needs its own singular, which Qt only gives through a
    // translation file.
    if (peak->players == 1 && text.startsWith(u"peak "_s) && text.endsWith(u" players at %1"_s))
        text = u"peak 1 player at %1"_s;
    return text.arg(locale.toString(localTime(peak->minute, zone).time(), hoursAndMinutesFormat(locale)));
}

QList<PlotSpan> plotSpans(const QList<HistoryPoint> &points, qint64 fromMinute, qint64 toMinute)
{
    QList<PlotSpan> spans;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const HistoryPoint &p = points[i];
        if (!p.answered)
            continue;
        const qint64 next = i + 1 < points.size() ? points[i + 1].minute : toMinute;
        // A row from before the window still counts for the part of its hold that reaches in.
        const qint64 from = std::max(p.minute, fromMinute);
        const qint64 to = std::min({next, p.minute + kGapMinutes, toMinute});
        // Drops rows whose hold lies wholly outside the window, and a row that shares its minute
        // with the next.
        if (from >= to)
            continue;
        // Rows that only repeat the numbers (the heartbeat) make one stretch.
        if (!spans.isEmpty() && spans.last().toMinute == from && spans.last().players == p.players &&
            spans.last().maxPlayers == p.maxPlayers)
            spans.last().toMinute = to;
        else
            spans.append({from, to, p.players, p.maxPlayers});
    }
    return spans;
}

} // namespace query
