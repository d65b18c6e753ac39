#pragma once

#include "query/HistoryDatabase.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>

// What a favourite's history says in words and in a picture: when it is usually busiest, the peak of a
// plotted span, and the stretches of time a plot fills. Pure functions over stored rows, so every rule
// is tested without a file.
namespace query {

// A row holds until the next one; a row is written at least every 15 minutes while the program runs, so
// a longer silence between two rows is time nobody recorded: a gap, neither players nor zero.
constexpr qint64 kGapMinutes = HistoryDatabase::kHeartbeatMinutes + 5;

// The hour of the day (0-23, in `zone`) with the most players on average over the 7 days before
// `nowMinute`, once at least a day of answers is recorded in them; none before that, or when the server
// was always empty. Ties go to the earlier hour.
std::optional<int> busiestHour(const QList<HistoryPoint> &points, qint64 nowMinute,
                               const QTimeZone &zone = QTimeZone::systemTimeZone());
// "Busiest around 21:00", or empty when busiestHour has none. Times as `locale` writes them.
QString busiestText(std::optional<int> hour, const QLocale &locale = QLocale());

// The plot's words for assistive tools: "peak 14 players at 21:00" (the first time the peak was reached,
// in `zone`), "no players" when every answer said 0, "no answers" when none came.
QString peakText(const QList<HistoryPoint> &points, const QTimeZone &zone = QTimeZone::systemTimeZone(),
                 const QLocale &locale = QLocale());

// `locale`'s short time format (24 or 12 hours as it says) without seconds: hours and minutes only.
QString hoursAndMinutesFormat(const QLocale &locale);

// A stretch of time in which the server answered with the same numbers: [fromMinute, toMinute).
struct PlotSpan
{
    qint64 fromMinute = 0;
    qint64 toMinute = 0;
    int players = 0;
    int maxPlayers = 0;
    friend bool operator==(const PlotSpan &, const PlotSpan &) = default;
};

// The answered stretches of `points` (oldest first) within [fromMinute, toMinute): a row holds until
// the next one, at most kGapMinutes; rows without an answer and silences longer than that are gaps.
QList<PlotSpan> plotSpans(const QList<HistoryPoint> &points, qint64 fromMinute, qint64 toMinute);

} // namespace query
