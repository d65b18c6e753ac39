// The ASE client alone, without a window: a loopback socket plays the server and answers each request
// with the stand-in server's reply bytes.
#include "query/AseClient.h"
#include "query/AseProbe.h"

#include "AseReply.h"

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

// Answers every request with the reply for `state`, from the port it was asked on.
class LoopbackServer
{
public:
    LoopbackServer()
    {
        m_socket.bind(QHostAddress::LocalHost, 0);
        QObject::connect(&m_socket, &QUdpSocket::readyRead, &m_socket, [this] {
            while (m_socket.hasPendingDatagrams()) {
                const QNetworkDatagram request = m_socket.receiveDatagram();
                ++requests;
                lastClientPort = request.senderPort();
                if (answer)
                    m_socket.writeDatagram(standin::buildReply(state), request.senderAddress(),
                                           request.senderPort());
            }
        });
    }

    QString gamePort() const { return QString::number(m_socket.localPort() - 123); }
    // Answers the last request now, with the reply for `state`.
    void replyToLast()
    {
        m_socket.writeDatagram(standin::buildReply(state), QHostAddress::LocalHost, lastClientPort);
    }

    standin::ServerState state;
    bool answer = true;
    int requests = 0;
    quint16 lastClientPort = 0;

private:
    QUdpSocket m_socket;
};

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

} // namespace
