// The ASE client alone, without a window: a loopback socket plays the server and answers each request
// with the stand-in server's reply bytes.
#include "query/AseClient.h"
#include "query/AseProbe.h"
#include "query/ServerStatusSweep.h"

#include "AseReply.h"

#include "LoopbackAseServer.h"
#include "TestSupport.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;
using query::AseClient;
using query::ServerInfo;

namespace {

using LoopbackServer = testsupport::LoopbackAseServer;

TEST(AseClient, OnlyTheAskedAddressAndPortCountAsTheReply)
{
    LoopbackServer server;
    server.answer = false;
    ServerInfo record;
    AseClient client(record);
    QSignalSpy replies(&client, &AseClient::replyReceived);

    client.query(u"127.0.0.1"_s, server.gamePort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests == 1; }));

    // Another port on the same host answers first, with a whole reply of its own.
    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress::LocalHost, 0));
    standin::ServerState fake;
    fake.serverName = u"Fake!"_s;
    stranger.writeDatagram(standin::buildReply(fake), QHostAddress::LocalHost, server.lastClientPort);

    // Then the server itself: the one reply read, and the stranger's never.
    server.state.serverName = u"Real"_s;
    server.replyToLast();
    ASSERT_TRUE(QTest::qWaitFor([&] { return replies.count() >= 1; }));
    EXPECT_EQ(replies.count(), 1);
    EXPECT_EQ(record.serverName, u"Real"_s);
    EXPECT_EQ(client.lastReply().players, u"3"_s);
    EXPECT_EQ(client.lastReply().maxPlayers, u"16"_s);
    // The stand-in sends three players, each with all six fields.
    ASSERT_EQ(client.lastPlayers().size(), 3);
    EXPECT_EQ(client.lastPlayers()[1].name, u"Player2"_s);
    EXPECT_EQ(client.lastPlayers()[1].ping, u"22"_s);
    EXPECT_GT(client.lastRoundTripUs(), 0);
}

TEST(AseClient, NothingIsSentWithoutAUsablePortOrHost)
{
    ServerInfo record;
    AseClient client(record);
    auto *socket = client.findChild<QUdpSocket *>(u"Winsock1"_s);
    ASSERT_NE(socket, nullptr);
    for (const auto &[host, port] :
         {std::pair{u"127.0.0.1"_s, u"abc"_s}, std::pair{u"127.0.0.1"_s, u"65413"_s},
          std::pair{u"127.0.0.1"_s, u"-123"_s}, std::pair{QString(), u"23073"_s}}) {
        client.query(host, port);
        EXPECT_FALSE(socket->isOpen()) << host.toStdString() << ":" << port.toStdString();
    }
    // A UDP status query never goes through a proxy, and asking the system for one costs each query.
    EXPECT_EQ(socket->proxy().type(), QNetworkProxy::NoProxy);
}

// A server that does not answer is reported once the wait is over, and only then; asking again waits
// afresh. A late reply after that still counts.
TEST(AseClient, ASilentServerIsReportedAfterTheWait)
{
    LoopbackServer server;
    server.answer = false;
    ServerInfo record;
    AseClient client(record);
    QSignalSpy replies(&client, &AseClient::replyReceived);
    QSignalSpy silent(&client, &AseClient::noResponse);
    auto *wait = client.findChild<QTimer *>(u"replyTimeout"_s);
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->interval(), query::AseProbe::kReplyTimeoutMs);
    EXPECT_GE(query::AseProbe::kReplyTimeoutMs, 1000);

    client.query(u"127.0.0.1"_s, server.gamePort());
    EXPECT_TRUE(wait->isActive());
    wait->setInterval(150); // the few seconds, sped up
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.count() == 1; }));
    EXPECT_EQ(replies.count(), 0);

    // A port that cannot be asked reads as silent too, not as waiting for ever.
    client.query(u"127.0.0.1"_s, u"abc"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.count() == 2; }));

    // Answered in time: no report of silence.
    server.answer = true;
    client.query(u"127.0.0.1"_s, server.gamePort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return replies.count() == 1; }));
    QTest::qWait(300);
    EXPECT_EQ(silent.count(), 2);
}

// A reply that stops before the player counts has no status to show: it reads as "Server Closed" with
// nothing else, never as a server with room. Fields the window never shows keep what the record held.
TEST(AseClient, RepliesWithoutCountsReadAsServerClosed)
{
    for (const standin::ReplyMode mode : {standin::ReplyMode::Cut, standin::ReplyMode::ZeroLength}) {
        LoopbackServer server;
        server.state.mode = mode;
        ServerInfo record;
        record.version = u"0.9"_s;
        record.password = u"1"_s;
        record.players = u"7"_s;
        record.maxPlayers = u"8"_s;
        AseClient client(record);
        QSignalSpy replies(&client, &AseClient::replyReceived);
        client.query(u"127.0.0.1"_s, server.gamePort());
        const std::string name = standin::replyModeName(mode).toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return replies.count() == 1; })) << name;
        EXPECT_EQ(client.lastStatus(), query::HeaderStatus::Unreadable) << name;
        EXPECT_EQ(record.serverName, u"Server Closed"_s) << name;
        EXPECT_EQ(record.gameType, QString()) << name;
        EXPECT_EQ(record.map, QString()) << name;
        EXPECT_EQ(record.players, QString()) << name;
        EXPECT_EQ(record.maxPlayers, QString()) << name;
        // The zero byte reads as every later field (the password with them); a cut leaves it alone.
        EXPECT_EQ(record.password, mode == standin::ReplyMode::Cut ? u"1"_s : QString()) << name;
        EXPECT_FALSE(query::isFull(record)) << name;
        EXPECT_FALSE(query::hasFreeSlot(record)) << name;
    }
}

TEST(AseClient, AutoJoinAsksEachTickAndDecidesOnceOnAFreeSlot)
{
    LoopbackServer server;
    server.state.players = 16;
    server.state.maxPlayers = 16;
    ServerInfo record;
    AseClient client(record);
    QSignalSpy replies(&client, &AseClient::replyReceived);
    QSignalSpy joins(&client, &AseClient::joinDue);
    int polls = 0;
    // What the window does on each tick: ask again.
    QObject::connect(&client, &AseClient::pollDue, &client, [&] {
        ++polls;
        client.query(u"127.0.0.1"_s, server.gamePort());
    });

    client.query(u"127.0.0.1"_s, server.gamePort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return replies.count() == 1; }));
    auto *timer = client.findChild<QTimer *>(u"Timer1"_s);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), AseClient::kPollMs);
    EXPECT_FALSE(client.autoJoinActive());
    timer->setInterval(20); // the 5-second rhythm, sped up

    // Full: every tick asks again and nothing is decided.
    client.startAutoJoin();
    EXPECT_TRUE(client.autoJoinActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return polls >= 3 && replies.count() >= 3; }));
    EXPECT_EQ(joins.count(), 0);

    // A slot frees up. No tick comes any more: the reply that shows the slot decides, at once.
    timer->setInterval(60 * 60 * 1000);
    server.state.players = 15;
    client.query(u"127.0.0.1"_s, server.gamePort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return joins.count() > 0; }));
    EXPECT_EQ(joins.count(), 1);
    EXPECT_FALSE(client.autoJoinActive());
    EXPECT_EQ(record.players, u"15"_s);
    const int pollsAtDecision = polls;

    // Once: another reply with room decides nothing more.
    const int repliesAtDecision = int(replies.count());
    client.query(u"127.0.0.1"_s, server.gamePort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return replies.count() > repliesAtDecision; }));
    EXPECT_EQ(joins.count(), 1);

    // Stop closes the socket: nothing more is read.
    client.stop();
    EXPECT_FALSE(client.findChild<QUdpSocket *>(u"Winsock1"_s)->isOpen());
    EXPECT_EQ(polls, pollsAtDecision);
}

// A sweep asks each server once and never has more than a few requests out: with six silent servers,
// only the first three are asked until their wait is over.
TEST(ServerStatusSweep, AsksEachServerOnceAFewAtATime)
{
    std::vector<std::unique_ptr<LoopbackServer>> servers;
    QList<query::ServerStatusSweep::Target> targets;
    for (int i = 0; i < 6; ++i) {
        servers.push_back(std::make_unique<LoopbackServer>());
        servers.back()->answer = false;
        targets.append({u"127.0.0.1"_s, servers.back()->gamePort()});
    }
    targets.append(targets.first()); // listed twice, asked once
    const auto asked = [&] {
        int n = 0;
        for (const auto &s : servers)
            n += s->requests;
        return n;
    };

    query::ServerStatusSweep sweep;
    sweep.setReplyTimeoutMs(400);
    QSignalSpy known(&sweep, &query::ServerStatusSweep::statusKnown);
    QSignalSpy finished(&sweep, &query::ServerStatusSweep::finished);
    int mostInFlight = 0;
    QObject::connect(&sweep, &query::ServerStatusSweep::statusKnown, &sweep,
                     [&] { mostInFlight = std::max(mostInFlight, sweep.inFlight()); });
    sweep.sweep(targets);
    EXPECT_EQ(sweep.inFlight(), query::ServerStatusSweep::kMaxInFlight);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked() == 3; }));
    QTest::qWait(150);
    EXPECT_EQ(asked(), 3);

    // Two of the first three answer: their places go to the next servers at once.
    servers[0]->state.players = 16;
    servers[0]->replyToLast();
    servers[1]->state.mode = standin::ReplyMode::Garbage;
    servers[1]->replyToLast();
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked() == 5; }));

    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 5000));
    EXPECT_EQ(known.count(), 6);
    EXPECT_EQ(asked(), 6);
    EXPECT_LE(mostInFlight, query::ServerStatusSweep::kMaxInFlight);
    QHash<QString, query::ServerStatus::Kind> kinds;
    for (const QList<QVariant> &args : known)
        kinds.insert(args[0].value<query::ServerStatusSweep::Target>().gamePort,
                     args[1].value<query::ServerStatus>().kind);
    EXPECT_EQ(kinds.value(servers[0]->gamePort()), query::ServerStatus::Kind::Full);
    EXPECT_EQ(kinds.value(servers[1]->gamePort()), query::ServerStatus::Kind::NoAnswer);
    for (int i = 2; i < 6; ++i)
        EXPECT_EQ(kinds.value(servers[size_t(i)]->gamePort()), query::ServerStatus::Kind::NoAnswer);
    QTest::qWait(100);
    EXPECT_EQ(finished.count(), 1);
}

TEST(ServerStatusSweep, ClassifiesOnlyReadCountsAsFreeOrFull)
{
    using Kind = query::ServerStatus::Kind;
    const auto kind = [](standin::ServerState state) {
        ServerInfo info;
        const query::ReplyDetails details = query::parseFullReply(standin::buildReply(state), info);
        return query::statusOf(details.status, info, 0).kind;
    };
    standin::ServerState s;
    EXPECT_EQ(kind(s), Kind::Free);
    s.players = 16;
    EXPECT_EQ(kind(s), Kind::Full);
    for (const auto mode : {standin::ReplyMode::Cut, standin::ReplyMode::ZeroLength,
                            standin::ReplyMode::BadTag, standin::ReplyMode::Garbage}) {
        s.mode = mode;
        EXPECT_EQ(kind(s), Kind::NoAnswer) << standin::replyModeName(mode).toStdString();
    }
}

} // namespace
