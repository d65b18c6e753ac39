// The ASE client alone, without a window: a loopback socket plays the server and answers each request
// with the stand-in server's reply bytes.
#include "query/AseClient.h"

#include "AseReply.h"

#include "TestSupport.h"

#include <QNetworkDatagram>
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
}

// Fields a cut reply does not reach keep what the record held: the record is the program's, not the
// request's. The fields a reply shows start over with every reply.
TEST(AseClient, ACutReplyLeavesTheFieldsAfterTheCut)
{
    LoopbackServer server;
    server.state.mode = standin::ReplyMode::Cut;
    ServerInfo record;
    record.version = u"0.9"_s;
    record.password = u"1"_s;
    record.players = u"7"_s;
    record.maxPlayers = u"8"_s;
    AseClient client(record);
    QSignalSpy replies(&client, &AseClient::replyReceived);
    client.query(u"127.0.0.1"_s, server.gamePort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return replies.count() == 1; }));
    EXPECT_EQ(record.serverName, u"Stand-in Server"_s);
    EXPECT_EQ(record.gameType, u"Capture"_s);
    EXPECT_EQ(record.map, QString());
    EXPECT_EQ(record.version, u"0.9"_s);
    EXPECT_EQ(record.password, u"1"_s);
    EXPECT_EQ(record.players, QString());
    EXPECT_EQ(record.maxPlayers, QString());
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

    // A slot frees up: the first tick after that reply decides, and polling ends with it.
    server.state.players = 15;
    ASSERT_TRUE(QTest::qWaitFor([&] { return joins.count() > 0; }));
    EXPECT_EQ(joins.count(), 1);
    EXPECT_FALSE(client.autoJoinActive());
    EXPECT_EQ(record.players, u"15"_s);
    const int pollsAtDecision = polls;

    // Stop closes the socket: nothing more is read.
    client.stop();
    EXPECT_FALSE(client.findChild<QUdpSocket *>(u"Winsock1"_s)->isOpen());
    EXPECT_EQ(polls, pollsAtDecision);
}

} // namespace
