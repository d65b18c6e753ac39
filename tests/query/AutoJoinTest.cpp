// The auto join engine: one server asked by its owner, and what it says to the player.
#include "query/AutoJoin.h"
#include "query/AseClient.h"

#include "LoopbackAseServer.h"
#include "TestSupport.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using query::AutoJoin;
using query::ServerInfo;

namespace {

using Notices = QList<std::pair<QString, QString>>;

AutoJoin::Notify collect(Notices &notices)
{
    return [&notices](const QString &title, const QString &body) { notices.append({title, body}); };
}

ServerInfo reply(const QString &name, const QString &players, const QString &maxPlayers)
{
    ServerInfo info;
    info.serverName = name;
    info.players = players;
    info.maxPlayers = maxPlayers;
    return info;
}

// What the server information window does: each tick asks again, each reply is offered.
TEST(AutoJoin, OneServerAsksEachTickAndJoinsOnceOnTheReplyWithASlot)
{
    testsupport::LoopbackAseServer server;
    server.state.players = 16;
    server.state.maxPlayers = 16;
    ServerInfo record;
    query::AseClient client(record);
    Notices notices;
    AutoJoin engine(collect(notices));
    const AutoJoin::Target target{u"127.0.0.1"_s, server.gamePort()};
    QSignalSpy replies(&client, &query::AseClient::replyReceived);
    int polls = 0;
    QObject::connect(&engine, &AutoJoin::pollDue, &client, [&] {
        ++polls;
        client.query(target.host, target.gamePort);
    });
    QObject::connect(&client, &query::AseClient::replyReceived, &engine,
                     [&](const ServerInfo &info) { engine.offer(target, info); });
    QList<AutoJoin::Target> joined;

    auto *timer = engine.findChild<QTimer *>(u"Timer1"_s);
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->interval(), AutoJoin::kPollMs);
    engine.startOne(target, [&](const AutoJoin::Target &t) {
        joined.append(t);
        return true;
    });
    timer->setInterval(20); // the 5-second rhythm, sped up
    EXPECT_EQ(engine.wait(), AutoJoin::Wait::One);

    // Full: every tick asks again and nothing is decided.
    ASSERT_TRUE(QTest::qWaitFor([&] { return polls >= 3 && replies.count() >= 3; }));
    EXPECT_TRUE(joined.isEmpty());
    EXPECT_TRUE(notices.isEmpty());

    // A slot frees up. No tick comes any more: the reply that shows the slot decides, at once.
    timer->setInterval(60 * 60 * 1000);
    server.state.players = 15;
    client.query(target.host, target.gamePort);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !joined.isEmpty(); }));
    EXPECT_EQ(joined, QList<AutoJoin::Target>{target});
    EXPECT_FALSE(engine.active());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].first, u"Joining "_s + record.serverName);
    EXPECT_EQ(notices[0].second, u"Auto Join found a free slot on 127.0.0.1:"_s + server.gamePort() + u"."_s);

    // Once: another reply with room decides nothing more.
    const qsizetype repliesAtDecision = replies.count();
    client.query(target.host, target.gamePort);
    ASSERT_TRUE(QTest::qWaitFor([&] { return replies.count() > repliesAtDecision; }));
    EXPECT_EQ(joined.size(), 1);
    EXPECT_EQ(notices.size(), 1);
}

TEST(AutoJoin, AGameThatDoesNotStartIsToldAsWell)
{
    Notices notices;
    AutoJoin engine(collect(notices));
    engine.startOne({u"10.0.0.1"_s, u"22003"_s}, [](const AutoJoin::Target &) { return false; });
    engine.offer({u"10.0.0.1"_s, u"22003"_s}, reply(u"Night <b>"_s, u"3"_s, u"16"_s));
    EXPECT_EQ(notices,
              (Notices{{u"Joining Night <b>"_s, u"Auto Join found a free slot on 10.0.0.1:22003."_s},
                       {u"Cannot start Varnok for Night <b>"_s,
                        u"Auto Join found a free slot on 10.0.0.1:22003, but the game did not start."_s}}));
}

// One wait at a time: a single free slot must never start the game twice.
TEST(AutoJoin, ANewWaitEndsTheOneBefore)
{
    Notices notices;
    AutoJoin engine(collect(notices));
    QSignalSpy stopped(&engine, &AutoJoin::stopped);
    QStringList joins;
    engine.startOne({u"10.0.0.1"_s, u"1"_s}, [&](const AutoJoin::Target &) {
        joins << u"first"_s;
        return true;
    });
    engine.startOne({u"10.0.0.2"_s, u"2"_s}, [&](const AutoJoin::Target &) {
        joins << u"second"_s;
        return true;
    });
    EXPECT_EQ(stopped.count(), 1);

    // Replies that are full, or unreadable (no counts), decide nothing.
    engine.offer({u"10.0.0.2"_s, u"2"_s}, reply(u"S"_s, u"16"_s, u"16"_s));
    engine.offer({u"10.0.0.2"_s, u"2"_s}, reply(u"S"_s, QString(), QString()));
    EXPECT_TRUE(joins.isEmpty());
    engine.offer({u"10.0.0.2"_s, u"2"_s}, reply(u"S"_s, u"1"_s, u"16"_s));
    EXPECT_EQ(joins, QStringList{u"second"_s});
    EXPECT_EQ(stopped.count(), 2);

    // Stopped: nothing is offered into a wait that is over, and a stop without a wait says nothing.
    engine.offer({u"10.0.0.2"_s, u"2"_s}, reply(u"S"_s, u"1"_s, u"16"_s));
    engine.stop();
    EXPECT_EQ(joins.size(), 1);
    EXPECT_EQ(stopped.count(), 2);
    // Many servers with none to ask is no wait at all.
    engine.startMany({}, [](const AutoJoin::Target &) { return true; });
    EXPECT_FALSE(engine.active());
}

} // namespace
