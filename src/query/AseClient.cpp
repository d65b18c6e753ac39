#include "query/AseClient.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace query {

AseClient::AseClient(ServerInfo &record, QObject *parent)
    : QObject(parent), m_record(record), m_socket(new QUdpSocket(this)), m_pollTimer(new QTimer(this))
{
    // The names the window's controls had: tests and tools find them by these.
    m_socket->setObjectName(u"Winsock1"_s);
    m_pollTimer->setObjectName(u"Timer1"_s);
    m_pollTimer->setInterval(kPollMs);
    connect(m_socket, &QUdpSocket::readyRead, this, &AseClient::readReplies);
    connect(m_pollTimer, &QTimer::timeout, this, &AseClient::pollTick);
}

AseClient::~AseClient()
{
    abortLookup();
}

void AseClient::abortLookup()
{
    if (m_lookupId >= 0) {
        QHostInfo::abortHostLookup(m_lookupId);
        m_lookupId = -1;
    }
}

void AseClient::query(const QString &host, const QString &gamePortText)
{
    m_socket->close();
    m_peer.clear();
    m_peerPort = 0;
    abortLookup();

    const std::optional<qint32> queryPort = queryPortFor(gamePortText);
    if (!queryPort || *queryPort <= 0 || *queryPort > 65535 || host.isEmpty())
        return;
    m_peerPort = quint16(*queryPort);
    QHostAddress address;
    if (address.setAddress(host)) {
        send(address);
        return;
    }
    // The sidebar must not freeze on a slow name server.
    m_lookupId = QHostInfo::lookupHost(host, this, [this](const QHostInfo &info) {
        if (info.lookupId() != m_lookupId)
            return;
        m_lookupId = -1;
        const QList<QHostAddress> addresses = info.addresses();
        auto it = std::find_if(addresses.begin(), addresses.end(), [](const QHostAddress &a) {
            return a.protocol() == QAbstractSocket::IPv4Protocol;
        });
        if (it != addresses.end())
            send(*it);
        else if (!addresses.isEmpty())
            send(addresses.first());
    });
}

void AseClient::send(const QHostAddress &address)
{
    const QHostAddress any =
        address.protocol() == QAbstractSocket::IPv6Protocol ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4;
    if (!m_socket->bind(any, 0))
        return;
    m_peer = address;
    m_socket->writeDatagram(aseRequest(), address, m_peerPort);
}

void AseClient::stop()
{
    m_pollTimer->stop();
    m_socket->close();
    abortLookup();
}

void AseClient::readReplies()
{
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        if (m_peer.isNull() || datagram.senderPort() != m_peerPort ||
            !datagram.senderAddress().isEqual(m_peer, QHostAddress::TolerantConversion))
            continue;
        readReply(datagram.data());
    }
}

// The fields a reply shows are reset first, so a reply cut short shows nothing stale in them.
void AseClient::readReply(const QByteArray &datagram)
{
    m_record.serverName = u"Server Closed"_s;
    m_record.gameType.clear();
    m_record.map.clear();
    m_record.players.clear();
    m_record.maxPlayers.clear();
    parseASEPacket(datagram, 0, m_record);
    emit replyReceived(m_record);
}

void AseClient::startAutoJoin()
{
    m_pollTimer->start();
}

bool AseClient::autoJoinActive() const
{
    return m_pollTimer->isActive();
}

// The request just sent is not answered yet: the decision rests on the latest reply received.
void AseClient::pollTick()
{
    emit pollDue();
    if (m_pollTimer->isActive() && hasFreeSlot(m_record)) {
        m_pollTimer->stop();
        emit joinDue();
    }
}

} // namespace query
