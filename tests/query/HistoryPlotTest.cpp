// The picture of a favourite's day: which stretches are filled, and what reaches the pixels at scale 1
// and 2 (a quiet night, a busy evening, a time without answers left empty).
#include "query/HistoryPlot.h"
#include "query/HistorySummary.h"
#include "widgets/SidebarStyle.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using query::HistoryPoint;
using query::PlotSpan;

namespace {

HistoryPoint answer(qint64 minute, int players, int maxPlayers = 16)
{
    return {minute, true, players, maxPlayers, 40};
}
HistoryPoint silence(qint64 minute)
{
    return {minute, false, 0, 0, 0};
}

} // namespace

TEST(HistoryPlot, StretchesHoldUntilTheNextRowAndSilencesAreGaps)
{
    struct Case
    {
        const char *what;
        QList<HistoryPoint> points;
        QList<PlotSpan> spans;
    };
    const Case cases[] = {
        {"a row holds until the next", {answer(0, 3), answer(10, 5)}, {{0, 10, 3, 16}, {10, 30, 5, 16}}},
        {"heartbeats of the same numbers make one stretch",
         {answer(0, 3), answer(15, 3), answer(30, 3)},
         {{0, 50, 3, 16}}},
        {"no answer is a gap", {answer(0, 3), silence(5), answer(50, 2)}, {{0, 5, 3, 16}, {50, 70, 2, 16}}},
        {"a silence longer than the heartbeat is a gap",
         {answer(0, 3), answer(60, 3)},
         {{0, 20, 3, 16}, {60, 80, 3, 16}}},
        {"cut at both ends",
         {answer(-30, 1), answer(-5, 4), answer(95, 6)},
         {{0, 15, 4, 16}, {95, 100, 6, 16}}},
        {"zero players is a stretch, not a gap", {answer(0, 0)}, {{0, 20, 0, 16}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(query::plotSpans(c.points, 0, 100), c.spans) << c.what;
}

class HistoryPlotPixels : public ::testing::TestWithParam<int>
{
protected:
    // A day in UTC: one player at night, five by day, no answers from 12:00 to 14:00, fourteen of
    // sixteen in the evening, the present at 24:00.
    static constexpr qint64 kMidnight = 20'000 * 24 * 60;
    static QList<HistoryPoint> day()
    {
        QList<HistoryPoint> points;
        for (qint64 m = 0; m < 24 * 60; m += 15) {
            const int hour = int(m / 60);
            if (hour >= 12 && hour < 14)
                points.append(silence(kMidnight + m));
            else
                points.append(answer(kMidnight + m, hour < 6 ? 1 : hour >= 18 ? 14 : 5));
        }
        return points;
    }

    QImage render(query::HistoryPlot &plot) const
    {
        const int scale = GetParam();
        QImage image(plot.size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        plot.render(&image);
        return image;
    }
};

TEST_P(HistoryPlotPixels, AQuietNightABusyEveningAndAGap)
{
    query::HistoryPlot plot;
    plot.setTimeZone(QTimeZone::utc());
    plot.resize(480, 120);
    plot.setPoints(day(), kMidnight + 24 * 60);
    const QImage image = render(plot);
    const int scale = GetParam();
    const QRgb fill = widgets::style::fieldBackground().rgb();
    const QRgb limit = widgets::style::toolFrameLine().rgb();
    const QRgb background = widgets::style::background().rgb();

    // The plot's columns at an hour of the day: the left third of an hour in, clear of the axis marks.
    const auto column = [&](double hour) {
        int left = image.width(), right = 0; // the plot's extent in device pixels: where fill or limit is
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixel(x, y) == limit) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return left + int((right + 1 - left) * (hour / 24.0));
    };
    const auto filled = [&](int x) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += image.pixel(x, y) == fill;
        return n;
    };
    const auto limitRow = [&](int x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) == limit)
                return y;
        }
        return -1;
    };
    const int night = filled(column(3.3)), day = filled(column(9.3)), gap = filled(column(13.3)),
              evening = filled(column(20.3));
    EXPECT_EQ(gap, 0) << "a time without answers is empty, not a zero";
    EXPECT_EQ(limitRow(column(13.3)), -1) << "and has no maximum either";
    EXPECT_GT(night, 0);
    // Heights in proportion to the players, to a device pixel: 1, 5 and 14 of 16.
    EXPECT_NEAR(double(day) / night, 5.0, 0.6);
    EXPECT_NEAR(double(evening) / night, 14.0, 1.5);
    // The maximum stands right above a full server's fill and at one height all day.
    EXPECT_EQ(limitRow(column(3.3)), limitRow(column(20.3)));
    EXPECT_LT(limitRow(column(20.3)), image.height() - evening);
    // Sharp: inside the plot every pixel is one of its three colours, nothing blended between them.
    for (const double hour : {3.3, 9.3, 13.3, 20.3}) {
        const int x = column(hour);
        for (int y = limitRow(column(3.3)); y < image.height() - 20 * scale; ++y) {
            const QRgb c = image.pixel(x, y);
            EXPECT_TRUE(c == fill || c == limit || c == background)
                << "hour " << hour << " y " << y << " colour " << std::hex << c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scale, HistoryPlotPixels, ::testing::Values(1, 2));

TEST(HistoryPlot, AssistiveToolsReadThePeakOfTheShownRange)
{
    constexpr qint64 kNow = 20'000 * 24 * 60 + 24 * 60;
    query::HistoryPlot plot;
    plot.setTimeZone(QTimeZone::utc());
    // Three days ago a full evening, today a quieter one.
    plot.setPoints({answer(kNow - 3 * 24 * 60 + 60, 16), answer(kNow - 3 * 60, 9), answer(kNow - 60, 2)},
                   kNow);
    EXPECT_EQ(plot.accessibleName(), u"Players, last 24 hours"_s);
    EXPECT_EQ(plot.accessibleDescription(), u"peak 9 players at 21:00"_s);
    EXPECT_EQ(plot.fromMinute(), kNow - 24 * 60);
    plot.setRange(query::HistoryPlot::Range::Week);
    EXPECT_EQ(plot.accessibleName(), u"Players, last 7 days"_s);
    EXPECT_EQ(plot.accessibleDescription(), u"peak 16 players at 01:00"_s);
    plot.setPoints({}, kNow);
    EXPECT_EQ(plot.accessibleDescription(), u"no answers"_s);
}
