// The favourites' history: what a sweep writes, the 15-minute rule, pruning, files that cannot be used,
// the background service, and a writer killed in the middle of a sweep.
#include "query/HistoryDatabase.h"
#include "query/HistorySummary.h"
#include "query/ServerHistory.h"

#include "LoopbackAseServer.h"
#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::StringLiterals;
using query::HistoryDatabase;
using query::HistoryPoint;
using query::HistorySample;

namespace {

constexpr qint64 kDay = 24 * 60;
constexpr qint64 kStart = 29'000'000; // a minute in 2025

HistorySample answered(const QString &address, qint64 minute, int players, int max = 16, int ping = 40)
{
    return {address, minute, players, max, ping};
}

HistorySample silent(const QString &address, qint64 minute)
{
    return {address, minute, std::nullopt, std::nullopt, 0};
}

// Runs `sql` on the file through a connection of its own (a second program looking at it).
int countRows(const QString &path, const QString &sql = u"SELECT count(*) FROM sample"_s)
{
    int n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"peek"_s);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                n = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(u"peek"_s);
    return n;
}

bool runSql(const QString &path, const QString &sql)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"peek"_s);
        db.setDatabaseName(path);
        ok = db.open() && QSqlQuery(db).exec(sql);
    }
    QSqlDatabase::removeDatabase(u"peek"_s);
    return ok;
}

class History : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(u"history.sqlite"_s); }
    QStringList movedAside() const
    {
        QStringList files = QDir(m_dir.path()).entryList({u"history.sqlite.unusable-*"_s}, QDir::Files);
        files.removeIf([](const QString &f) { return f.endsWith(u"-wal"_s) || f.endsWith(u"-shm"_s); });
        return files;
    }
    QTemporaryDir m_dir;
};

// A row when the numbers change (or the server falls silent or comes back), none when only the ping
// moved, and one at least every 15 minutes all the same.
TEST_F(History, ARowWhenTheNumbersChangeAndEveryFifteenMinutes)
{
    HistoryDatabase db(path());
    QString message;
    ASSERT_TRUE(db.open(&message)) << message.toStdString();
    EXPECT_TRUE(message.isEmpty());
    const QString a = u"127.0.0.1:5000"_s, b = u"127.0.0.1:5001"_s, c = u"localhost:5002"_s;

    struct Step
    {
        qint64 minute;
        QList<HistorySample> sweep;
        int rows;
    };
    const Step steps[] = {
        {0, {answered(a, 0, 3), answered(b, 0, 0), silent(c, 0)}, 3},         // first sweep: every one
        {1, {answered(a, 1, 3, 16, 90), answered(b, 1, 0), silent(c, 1)}, 0}, // only the ping moved
        {2, {answered(a, 2, 4), answered(b, 2, 0), silent(c, 2)}, 1},         // a player came
        {3, {answered(a, 3, 4), answered(b, 3, 0, 8), answered(c, 3, 1)}, 2}, // new maximum; c answers
        {14, {answered(a, 14, 4), answered(b, 14, 0, 8), silent(c, 14)}, 1},  // c silent again
        {15, {answered(a, 15, 4), answered(b, 15, 0, 8), silent(c, 15)}, 0},  // a: 13 minutes since its row
        {17, {answered(a, 17, 4), answered(b, 17, 0, 8), silent(c, 17)}, 1},  // a: 15 minutes
    };
    for (const Step &s : steps) {
        QList<HistorySample> sweep = s.sweep;
        for (HistorySample &x : sweep)
            x.minute += kStart;
        EXPECT_EQ(db.record(sweep), s.rows) << "minute " << s.minute;
    }
    const QList<HistoryPoint> pointsOfA = db.points(a, kStart, kStart + 60);
    const QList<HistoryPoint> wantA = {
        {kStart, true, 3, 16, 40}, {kStart + 2, true, 4, 16, 40}, {kStart + 17, true, 4, 16, 40}};
    EXPECT_EQ(pointsOfA, wantA);
    const QList<HistoryPoint> pointsOfC = db.points(c, kStart, kStart + 60);
    ASSERT_EQ(pointsOfC.size(), 3);
    EXPECT_FALSE(pointsOfC[0].answered);
    EXPECT_TRUE(pointsOfC[1].answered);
    EXPECT_FALSE(pointsOfC[2].answered);
    EXPECT_TRUE(db.points(a, kStart + 3, kStart + 16).isEmpty());
    EXPECT_TRUE(db.points(u"127.0.0.1:9"_s, kStart, kStart + 60).isEmpty());
    // What another program sees, through the view that spells the key out.
    EXPECT_EQ(countRows(path(), u"SELECT count(*) FROM samples WHERE players IS NULL"_s), 2);
    EXPECT_EQ(countRows(path(), u"SELECT max(minute) - min(minute) FROM samples"_s), 17);
    EXPECT_EQ(countRows(path(), u"PRAGMA user_version"_s), HistoryDatabase::kSchemaVersion);
    EXPECT_EQ(countRows(path(), u"SELECT count(*) FROM pragma_journal_mode WHERE journal_mode = 'wal'"_s), 1);
}

// Thirty days are kept: older rows go at the next start, and a favourite left without rows with them.
TEST_F(History, PruningKeepsThirtyDays)
{
    const QString old = u"127.0.0.1:6000"_s, kept = u"127.0.0.1:6001"_s;
    {
        HistoryDatabase db(path());
        ASSERT_TRUE(db.open(nullptr));
        // The first ten days two favourites, then one of them is no longer listed.
        for (qint64 day = 0; day < 40; ++day) {
            QList<HistorySample> sweep = {answered(kept, kStart + day * kDay, int(day % 5))};
            if (day < 10)
                sweep.append(answered(old, kStart + day * kDay, 1));
            ASSERT_EQ(db.record(sweep), sweep.size());
        }
    }
    HistoryDatabase db(path());
    ASSERT_TRUE(db.open(nullptr));
    const qint64 now = kStart + 45 * kDay;
    ASSERT_TRUE(db.prune(now));
    const QList<HistoryPoint> left = db.points(kept, 0, now);
    ASSERT_FALSE(left.isEmpty());
    EXPECT_GE(left.first().minute, now - HistoryDatabase::kKeepMinutes);
    EXPECT_EQ(left.size(), 25); // days 15..39
    EXPECT_TRUE(db.points(old, 0, now).isEmpty());
    EXPECT_EQ(countRows(path(), u"SELECT count(*) FROM server"_s), 1);
}

// A file that cannot be used is moved aside, never deleted, and a new history starts; the player hears
// of it in one message.
TEST_F(History, AnUnusableFileIsMovedAsideAndANewOneStarted)
{
    struct Case
    {
        const char *name;
        std::function<void(const QString &path)> spoil;
        const char *reason;
    };
    const QByteArray noise = [] {
        QByteArray bytes(64 * 1024, '\0');
        QRandomGenerator gen(25);
        for (char &c : bytes)
            c = char(gen.bounded(256));
        return bytes;
    }();
    const Case cases[] = {
        {"random bytes",
         [&](const QString &p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(noise);
         },
         "damaged"},
        {"newer schema",
         [](const QString &p) {
             {
                 HistoryDatabase db(p);
                 ASSERT_TRUE(db.open(nullptr));
                 ASSERT_EQ(db.record({answered(u"127.0.0.1:1"_s, kStart, 1)}), 1);
             }
             ASSERT_TRUE(runSql(p, u"PRAGMA user_version = 99"_s));
         },
         "newer version"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path());
        for (const QString &f : movedAside())
            QFile::remove(m_dir.filePath(f));
        c.spoil(path());
        QFile original(path());
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray before = original.readAll();
        original.close();

        HistoryDatabase db(path());
        QString message;
        ASSERT_TRUE(db.open(&message)) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.reason))) << message.toStdString();
        const QStringList aside = movedAside();
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(message.contains(aside[0])) << message.toStdString();
        QFile kept(m_dir.filePath(aside[0]));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), before) << "moved, byte for byte";
        EXPECT_EQ(db.record({answered(u"127.0.0.1:2"_s, kStart, 2)}), 1) << "the new file takes rows";
    }
}

// A data folder that cannot hold the file (a plain file in its place) has nothing to move aside: no
// history, no message claiming a file was kept, and nothing created.
TEST_F(History, AFolderThatCannotHoldTheFileMovesNothingAndSaysNothing)
{
    const QString folder = m_dir.filePath(u"data"_s);
    QFile plain(folder);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    HistoryDatabase db(folder + u"/history.sqlite"_s);
    QString message;
    EXPECT_FALSE(db.open(&message));
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"data"_s});
}

// Another program holding the write lock: moved aside as well, and start-up goes on meanwhile: the
// service reports the open later, from its own thread, with the message once.
TEST_F(History, ALockedFileDoesNotHoldStartUp)
{
    {
        HistoryDatabase db(path());
        ASSERT_TRUE(db.open(nullptr));
    }
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"holder"_s);
        other.setDatabaseName(path());
        ASSERT_TRUE(other.open());
        QSqlQuery hold(other);
        ASSERT_TRUE(hold.exec(u"BEGIN IMMEDIATE"_s)) << hold.lastError().text().toStdString();
        ASSERT_TRUE(hold.exec(u"INSERT INTO server (id, address) VALUES (9, 'held')"_s));

        query::ServerHistory history(path());
        QSignalSpy opened(&history, &query::ServerHistory::opened);
        QSignalSpy problem(&history, &query::ServerHistory::problem);
        history.start();
        EXPECT_EQ(opened.count(), 0) << "start() returned before the file was even looked at";
        ASSERT_TRUE(opened.wait(10000));
        EXPECT_TRUE(opened.at(0).at(0).toBool());
        ASSERT_EQ(problem.count(), 1);
        EXPECT_TRUE(problem.at(0).at(0).toString().contains(u"locked"_s))
            << problem.at(0).at(0).toString().toStdString();
        ASSERT_EQ(movedAside().size(), 1);
        history.start(); // a second start changes nothing and says nothing
        ASSERT_TRUE(history.waitIdle());
        QTest::qWait(50);
        EXPECT_EQ(problem.count(), 1);
        hold.exec(u"ROLLBACK"_s);
    }
    QSqlDatabase::removeDatabase(u"holder"_s);
}

// The service records each pass of a real sweep against loopback servers in one write.
TEST_F(History, EachPassOfTheSweepIsRecorded)
{
    testsupport::LoopbackAseServer busy, quiet;
    busy.state.players = 11;
    quiet.answer = false;
    query::ServerStatusSweep sweep;
    sweep.setReplyTimeoutMs(1500); // the busy server answers even on a loaded machine
    query::ServerHistory history(path());
    qint64 minute = kStart;
    history.setClock([&] { return minute; });
    QSignalSpy recorded(&history, &query::ServerHistory::recorded);
    history.attach(&sweep);
    history.start();
    const QList<query::ServerStatusSweep::Target> targets = {{u"127.0.0.1"_s, busy.gamePort()},
                                                             {u"127.0.0.1"_s, quiet.gamePort()}};
    // Generous waits: the quiet server is asked twice before it counts as silent, and shared machines
    // are slow.
    sweep.sweep(targets);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded.size() >= 1; }, 60000));
    EXPECT_EQ(recorded.at(0).at(0).toInt(), 2);

    minute += 1;
    busy.state.players = 12;
    sweep.sweep(targets);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded.size() >= 2; }, 60000));
    EXPECT_EQ(recorded.at(1).at(0).toInt(), 1) << "only the server whose count changed";

    QSignalSpy points(&history, &query::ServerHistory::pointsReady);
    history.requestPoints(u"127.0.0.1:"_s + busy.gamePort(), kStart, kStart + 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !points.isEmpty(); }, 60000));
    const auto got = points.at(0).at(3).value<QList<HistoryPoint>>();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].players, 11);
    EXPECT_EQ(got[1].players, 12);
    EXPECT_EQ(got[1].maxPlayers, 16);
    EXPECT_EQ(got[1].minute, kStart + 1);
}

// A writer killed in the middle of its sweeps loses at most the sweep being written: every sweep in the
// file is whole, and the file is sound.
TEST_F(History, KillDuringAWriteLosesAtMostThatSweep)
{
    QProcess writer;
    writer.start(testsupport::binDir() + u"/history-writer"_s, {path(), u"200"_s});
    ASSERT_TRUE(writer.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path()) && countRows(path()) >= 2000; }, 30000))
        << writer.readAllStandardError().toStdString();
    ::kill(pid_t(writer.processId()), SIGKILL);
    writer.waitForFinished();

    const int rows = countRows(path());
    EXPECT_GE(rows, 2000);
    EXPECT_EQ(rows % 200, 0) << "a sweep is written whole or not at all";
    EXPECT_EQ(countRows(path(), u"SELECT count(*) FROM pragma_quick_check WHERE quick_check = 'ok'"_s), 1);
    HistoryDatabase db(path());
    QString message;
    ASSERT_TRUE(db.open(&message));
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();
}

// ---- what the history says in words -----------------------------------------------------------

// A week of a server: 2 players all day, 14 from 21:00 to 22:00 (UTC), a row every 15 minutes.
QList<HistoryPoint> week(qint64 firstDay, int days)
{
    QList<HistoryPoint> out;
    for (qint64 m = firstDay; m < firstDay + days * kDay; m += 15) {
        const qint64 hour = (m % kDay) / 60;
        out.append({m, true, hour == 21 ? 14 : 2, 16, 30});
    }
    return out;
}

// The servers joined lately: each once, newest first, the ten newest kept, still there at the next
// start; a file of the first version gains the list and keeps its samples.
TEST_F(History, RecentJoinsNewestFirstEachOnce)
{
    {
        HistoryDatabase db(path());
        QString message;
        ASSERT_TRUE(db.open(&message)) << message.toStdString();
        EXPECT_TRUE(db.recentJoins().isEmpty());
        for (int i = 0; i < 12; ++i)
            ASSERT_TRUE(db.recordJoin(u"127.0.0.%1:23073"_s.arg(i + 1), kStart + i));
        // Joined again: it moves to the front, also within the same minute as the one before.
        ASSERT_TRUE(db.recordJoin(u"127.0.0.5:23073"_s, kStart + 11));
        ASSERT_EQ(db.record({answered(u"127.0.0.1:5000"_s, kStart, 3)}), 1);
    }
    // A file from before the list existed.
    ASSERT_TRUE(runSql(path(), u"DROP TABLE recent"_s));
    ASSERT_TRUE(runSql(path(), u"PRAGMA user_version = 1"_s));
    {
        HistoryDatabase db(path());
        QString message;
        ASSERT_TRUE(db.open(&message)) << message.toStdString();
        EXPECT_TRUE(message.isEmpty()) << "brought up to date, not moved aside";
        EXPECT_TRUE(movedAside().isEmpty());
        EXPECT_EQ(db.points(u"127.0.0.1:5000"_s, kStart, kStart + 60).size(), 1);
        EXPECT_TRUE(db.recentJoins().isEmpty());
        for (int i = 0; i < 12; ++i)
            ASSERT_TRUE(db.recordJoin(u"127.0.0.%1:23073"_s.arg(i + 1), kStart + i));
        ASSERT_TRUE(db.recordJoin(u"127.0.0.5:23073"_s, kStart + 11));
    }
    HistoryDatabase db(path());
    QString message;
    ASSERT_TRUE(db.open(&message));
    const QList<query::RecentJoin> recent = db.recentJoins();
    ASSERT_EQ(recent.size(), HistoryDatabase::kRecentJoins);
    EXPECT_EQ(recent[0], (query::RecentJoin{u"127.0.0.5:23073"_s, kStart + 11}));
    EXPECT_EQ(recent[1], (query::RecentJoin{u"127.0.0.12:23073"_s, kStart + 11}));
    EXPECT_EQ(recent[2].address, u"127.0.0.11:23073"_s);
    EXPECT_EQ(recent.last().address, u"127.0.0.3:23073"_s) << "the oldest two went";
    EXPECT_EQ(countRows(path(), u"PRAGMA user_version"_s), HistoryDatabase::kSchemaVersion);
}

TEST(HistoryWords, BusiestHourOverTheLastWeek)
{
    const QTimeZone utc = QTimeZone::utc();
    const qint64 day0 = kStart - kStart % kDay; // a midnight, UTC
    const qint64 now = day0 + 8 * kDay;

    EXPECT_EQ(query::busiestHour(week(now - kDay / 2, 1), now, utc), std::nullopt)
        << "half a day is too little";
    EXPECT_EQ(query::busiestHour(week(day0, 8), now, utc), 21);
    EXPECT_EQ(query::busiestText(query::busiestHour(week(day0, 8), now, utc)), u"Busiest around 21:00"_s);
    // Three hours east, the same evening is at midnight.
    EXPECT_EQ(query::busiestHour(week(day0, 8), now, QTimeZone(3 * 3600)), 0);
    EXPECT_EQ(query::busiestText(0), u"Busiest around 00:00"_s);

    // A crowd more than a week ago does not count.
    QList<HistoryPoint> old = {{day0 - 3 * kDay + 3 * 60, true, 30, 32, 30},
                               {day0 - 3 * kDay + 4 * 60, true, 2, 16, 30}};
    EXPECT_EQ(query::busiestHour(old + week(day0, 8), now, utc), 21);

    // The last row before a silence of hours holds for a quarter of an hour, not through the gap: a
    // crowd of 100 at 18:00 on the last day, the next row at 23:00, would otherwise make it 19:00.
    QList<HistoryPoint> gap = week(day0, 7);
    gap.append({day0 + 7 * kDay + 18 * 60, true, 100, 128, 30});
    gap.append({day0 + 7 * kDay + 23 * 60, true, 2, 16, 30});
    EXPECT_EQ(query::busiestHour(gap, now, utc), 21);

    // Always empty, or never answering: no busiest hour.
    QList<HistoryPoint> empty = week(day0, 8);
    for (HistoryPoint &p : empty)
        p.players = 0;
    EXPECT_EQ(query::busiestHour(empty, now, utc), std::nullopt);
    for (HistoryPoint &p : empty)
        p.answered = false;
    EXPECT_EQ(query::busiestHour(empty, now, utc), std::nullopt);
    EXPECT_EQ(query::busiestText(std::nullopt), QString());
}

TEST(HistoryWords, PeakForAssistiveTools)
{
    const QTimeZone utc = QTimeZone::utc();
    const qint64 day0 = kStart - kStart % kDay;
    struct Case
    {
        QList<HistoryPoint> points;
        QString text;
    };
    const Case cases[] = {
        {week(day0, 1), u"peak 14 players at 21:00"_s},
        // The count's words come from the plural forms of a translation; the English source has one form.
        {{{day0 + 5, true, 1, 16, 30}, {day0 + 65, true, 1, 16, 30}}, u"peak 1 player at 00:05"_s},
        {{{day0, true, 0, 16, 30}}, u"no players"_s},
        {{{day0, false, 0, 0, 0}}, u"no answers"_s},
        {{}, u"no answers"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(query::peakText(c.points, utc), c.text);
}

} // namespace
