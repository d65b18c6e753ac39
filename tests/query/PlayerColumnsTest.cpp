// The player list's columns: numbers end at the same pixel in every row, whatever the names.
#include "query/PlayerColumns.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using query::PlayerEntry;

namespace {

PlayerEntry player(const QString &name, const QString &score, const QString &ping)
{
    PlayerEntry p;
    p.name = name;
    p.score = score;
    p.ping = ping;
    return p;
}

// Where `cell` ends in `row`, in pixels: the advance of the row up to and with it.
int endOf(const QFontMetrics &fm, const QString &row, const QString &cell, qsizetype from = 0)
{
    const qsizetype at = row.indexOf(cell, from);
    EXPECT_GE(at, 0) << row.toStdString() << " has no " << cell.toStdString();
    return fm.horizontalAdvance(row.left(at + cell.size()));
}

// A blank's width: how near the padding can come to a pixel.
int tolerance(const QFontMetrics &fm)
{
    const int hair = fm.horizontalAdvance(QChar(u'\u200A'));
    return (hair > 0 ? hair : fm.horizontalAdvance(u' ')) + 1;
}

TEST(PlayerColumns, NumbersLineUpUnderTheirHeadings)
{
    const QFontMetrics fm(QFont(u"DejaVu Sans"_s, 9));
    const int width = 170;
    const QList<PlayerEntry> players{player(u"W"_s, u"5"_s, u"8"_s), player(u"iiii"_s, u"1250"_s, u"120"_s),
                                     player(u"Maximilian the Great"_s, u"-3"_s, u"45"_s)};
    const query::PlayerTable table = query::playerTable(players, fm, width, QLocale::c());
    ASSERT_EQ(table.rows.size(), 3);

    const int pingEnd = endOf(fm, table.heading, u"Ping"_s);
    const int scoreEnd = endOf(fm, table.heading, u"Score"_s);
    EXPECT_NEAR(pingEnd, width, tolerance(fm));
    EXPECT_LT(scoreEnd, pingEnd - fm.horizontalAdvance(u"120 ms"_s));
    const QStringList scores{u"5"_s, u"1250"_s, u"-3"_s};
    const QStringList pings{u"8 ms"_s, u"120 ms"_s, u"45 ms"_s};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(table.rows[i].toStdString());
        const QString &row = table.rows[i];
        // The name comes first: the score is looked for after it, so a digit in a name cannot match.
        const qsizetype nameEnd = row.indexOf(u' ');
        EXPECT_NEAR(endOf(fm, row, scores[i], nameEnd), scoreEnd, tolerance(fm));
        EXPECT_NEAR(endOf(fm, row, pings[i], nameEnd), pingEnd, tolerance(fm));
        EXPECT_LE(fm.horizontalAdvance(row), width + tolerance(fm));
    }
    EXPECT_EQ(table.rows[0].simplified(), u"W 5 8 ms"_s);
    EXPECT_EQ(table.rows[1].simplified(), u"iiii 1250 120 ms"_s);
    // A name too long for its column is cut, with "…", and never runs into the score.
    const QString cut = table.rows[2].simplified();
    EXPECT_TRUE(cut.startsWith(u"Maxi"_s)) << cut.toStdString();
    EXPECT_TRUE(cut.endsWith(u"\u2026 -3 45 ms"_s)) << cut.toStdString();
    EXPECT_FALSE(table.rows[2].contains(u"Great"_s));
}

// A reply without scores or pings has no such column, heading and all; a row that lacks only its own
// value keeps the others in place.
TEST(PlayerColumns, ColumnsTheReplyLeavesOutAreLeftOut)
{
    const QFontMetrics fm(QFont(u"DejaVu Sans"_s, 9));
    const struct
    {
        QList<PlayerEntry> players;
        QString heading; // simplified
        QStringList rows;
    } cases[] = {
        {{player(u"Ann"_s, QString(), QString())}, u"Name"_s, {u"Ann"_s}},
        {{player(u"Ann"_s, u"7"_s, QString())}, u"Name Score"_s, {u"Ann 7"_s}},
        {{player(u"Ann"_s, QString(), u"30"_s)}, u"Name Ping"_s, {u"Ann 30 ms"_s}},
        {{player(u"Ann"_s, u"7"_s, QString()), player(u"Bob"_s, u"2"_s, u"30"_s)},
         u"Name Score Ping"_s,
         {u"Ann 7"_s, u"Bob 2 30 ms"_s}},
        {{}, u"Name"_s, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.heading.toStdString());
        const query::PlayerTable table = query::playerTable(c.players, fm, 200, QLocale::c());
        EXPECT_EQ(table.heading.simplified(), c.heading);
        QStringList rows;
        for (const QString &row : table.rows)
            rows.append(row.simplified());
        EXPECT_EQ(rows, c.rows);
    }
    // Where a row has no score, its ping still ends where the others do.
    const query::PlayerTable mixed = query::playerTable(
        {player(u"Ann"_s, QString(), u"30"_s), player(u"Bob"_s, u"2"_s, u"31"_s)}, fm, 200, QLocale::c());
    EXPECT_NEAR(endOf(fm, mixed.rows[0], u"30 ms"_s), endOf(fm, mixed.rows[1], u"31 ms"_s), tolerance(fm));
}

// Numbers in the player's digits; a score that is no number stays as the server sent it.
TEST(PlayerColumns, NumbersInTheLocalesDigits)
{
    const QFontMetrics fm(QFont(u"DejaVu Sans"_s, 9));
    const query::PlayerTable arabic = query::playerTable({player(u"Ann"_s, u"12"_s, u"30"_s)}, fm, 200,
                                                         QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_TRUE(arabic.rows[0].contains(u"\u0661\u0662"_s)) << arabic.rows[0].toStdString();
    EXPECT_TRUE(arabic.rows[0].contains(u"\u0663\u0660"_s)) << arabic.rows[0].toStdString();
    const query::PlayerTable german =
        query::playerTable({player(u"Ann"_s, u"12345"_s, u"x"_s)}, fm, 200, QLocale(QLocale::German));
    EXPECT_EQ(german.rows[0].simplified(), u"Ann 12.345 x ms"_s);
}

} // namespace
