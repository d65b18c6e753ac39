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

using Target = query::ServerStatusSweep::Target;
using Kind = query::ServerStatus::Kind;

// The servers of a sweep test, and what the sweep said about each, by game port.
struct SweepBench
{
    explicit SweepBench(int count, bool answering)
    {
        for (int i = 0; i < count; ++i) {
            servers.push_back(std::make_unique<LoopbackServer>());
            servers.back()->answer = answering;
            targets.append({u"127.0.0.1"_s, servers.back()->gamePort()});
        }
        sweep.setReplyTimeoutMs(300);
        QObject::connect(&sweep, &query::ServerStatusSweep::statusKnown, &sweep,
                         [this](const Target &t, const query::ServerStatus &status) {
                             kinds.insert(t.gamePort, status.kind);
                             ++reports;
                             mostInFlight = std::max(mostInFlight, sweep.inFlight());
                         });
        QObject::connect(&sweep, &query::ServerStatusSweep::finished, &sweep, [this] { ++passes; });
    }
    int asked() const
    {
        int n = 0;
        for (const auto &s : servers)
            n += s->requests;
        return n;
    }

    std::vector<std::unique_ptr<LoopbackServer>> servers;
    QList<Target> targets;
    query::ServerStatusSweep sweep;
    QHash<QString, Kind> kinds;
    int reports = 0;
    int passes = 0;
    int mostInFlight = 0;
};

// Many requests out at once, never more than the cap, at a paced rate; a silent server is asked once
// more before it counts as not answering, an answering one exactly once; a name listed twice once.
// The silent ones come first and fill every place: their second datagrams must still go out.
TEST(ServerStatusSweep, AsksManyAtOnceAndASilentServerTwice)
{
    SweepBench bench(120, true);
    for (int i = 0; i < 60; ++i)
        bench.servers[size_t(i)]->answer = false;
    bench.sweep.setReplyTimeoutMs(800);
    bench.servers[61]->state.players = 16;
    bench.targets.append(bench.targets.first()); // listed twice, asked once

    bench.sweep.sweep(bench.targets);
    EXPECT_EQ(bench.sweep.datagramsSent(), 0) << "nothing goes out inside the caller";
    ASSERT_TRUE(QTest::qWaitFor([&] { return bench.passes == 1; }, 20000)) << bench.reports;
    EXPECT_EQ(bench.reports, 120);
    EXPECT_LE(bench.mostInFlight, query::ServerStatusSweep::kMaxInFlight);
    EXPECT_GT(bench.mostInFlight, 3) << "a few at a time is what made long lists slow";
    for (int i = 0; i < 120; ++i) {
        const LoopbackServer &s = *bench.servers[size_t(i)];
        const Kind want = i == 61 ? Kind::Full : s.answer ? Kind::Free : Kind::NoAnswer;
        EXPECT_EQ(bench.kinds.value(s.gamePort()), want) << i;
        EXPECT_EQ(s.requests, s.answer ? 1 : 2) << i;
    }
    EXPECT_EQ(bench.sweep.datagramsSent(), bench.asked());
    EXPECT_FALSE(bench.sweep.running());
    EXPECT_EQ(bench.sweep.inFlight(), 0);
}

// One lost datagram is not a silent server: the second one's answer counts.
TEST(ServerStatusSweep, TheRetryAnswerCounts)
{
    SweepBench bench(1, false);
    bench.sweep.sweep(bench.targets);
    LoopbackServer &server = *bench.servers[0];
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests == 1; }));
    server.answer = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return bench.passes == 1; }));
    EXPECT_EQ(server.requests, 2);
    EXPECT_EQ(bench.kinds.value(server.gamePort()), Kind::Free);
    EXPECT_EQ(bench.reports, 1);
}

// A refresh while a pass is out does not restart it: nothing is asked twice in the pass, and the next
// pass follows once it is done. A server added meanwhile joins the running pass.
TEST(ServerStatusSweep, AnUnfinishedPassIsNeverRestarted)
{
    SweepBench bench(3, false);
    bench.sweep.setReplyTimeoutMs(400);
    bench.sweep.sweep(bench.targets);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bench.asked() == 3; }));
    bench.sweep.sweep(bench.targets); // the refresh timer, mid-pass
    QTest::qWait(100);
    EXPECT_EQ(bench.asked(), 3);
    EXPECT_EQ(bench.passes, 0);

    LoopbackServer added;
    QList<Target> changed = bench.targets;
    changed.append({u"127.0.0.1"_s, added.gamePort()});
    bench.sweep.sweep(changed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return added.requests == 1; }));
    EXPECT_EQ(bench.asked(), 3);

    // The refresh asked mid-pass: a second pass right after the first, over the latest list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bench.passes == 2; }, 10000));
    for (const auto &s : bench.servers)
        EXPECT_EQ(s->requests, 4); // two passes, each with its retry
    EXPECT_EQ(added.requests, 2);
    QTest::qWait(200);
    EXPECT_EQ(bench.passes, 2) << "no third pass unless asked";
}

// Only a datagram from the server asked, while its answer is awaited, counts; stop() ends everything.
TEST(ServerStatusSweep, OnlyTheAskedServerAnswersAndStopEndsThePass)
{
    SweepBench bench(2, false);
    bench.sweep.setReplyTimeoutMs(1500);
    bench.sweep.sweep(bench.targets);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bench.asked() == 2; }));
    auto *socket = bench.sweep.findChild<QUdpSocket *>(u"sweepSocket"_s);
    ASSERT_TRUE(socket);
    // A stranger on another port sends a perfect reply: nothing is reported.
    QUdpSocket stranger;
    stranger.setProxy(QNetworkProxy::NoProxy);
    ASSERT_TRUE(stranger.bind(QHostAddress::LocalHost, 0));
    stranger.writeDatagram(standin::buildReply({}), QHostAddress::LocalHost, socket->localPort());
    QTest::qWait(150);
    EXPECT_EQ(bench.reports, 0);

    bench.servers[0]->replyToLast();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bench.reports == 1; }));
    bench.servers[0]->replyToLast(); // answered already: a second copy is not a second report
    bench.sweep.stop();
    EXPECT_FALSE(socket->isOpen());
    QTest::qWait(500);
    EXPECT_EQ(bench.reports, 1);
    EXPECT_EQ(bench.passes, 0);
    EXPECT_EQ(bench.sweep.inFlight(), 0);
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
