/*
 * Sends one status request over UDP and reports either the server's datagrams with their round
 * trip or a time-out. ask() resets everything, starts the timer and sends directly for a literal
 * address, or after a background lookup for a name. readDatagrams() lets through only datagrams
 * matching the peer that send() stored. The timer covers lookup and reply together, so a request
 * that never went out also ends in timedOut().
 */
#include "query/AseProbe.h"

#include "query/AsePacket.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace query {

AseProbe::AseProbe(QObject *parent)
    : QObject(parent), m_socket(new QUdpSocket(this)), m_timeout(new QTimer(this))
{
    // A status datagram goes straight to the server: no proxy carries UDP for us, and asking the system
    // for one on every bind cost more than the whole query.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    m_timeout->setObjectName(u"replyTimeout"_s);
    m_timeout->setSingleShot(true);
    m_timeout->setInterval(kReplyTimeoutMs);
    connect(m_socket, &QUdpSocket::readyRead, this, &AseProbe::readDatagrams);
    // Closed and aborted before the signal, so a listener may call ask() from it without losing
    // the new request.
    connect(m_timeout, &QTimer::timeout, this, [this] {
        m_socket->close();
        abortLookup();
        emit timedOut();
    });
}

AseProbe::~AseProbe()
{
    abortLookup();
}

void AseProbe::abortLookup()
{
    if (m_lookupId >= 0) {
        QHostInfo::abortHostLookup(m_lookupId);
        m_lookupId = -1;
    }
}

void AseProbe::ask(const QString &host, const QString &gamePortText)
{
    // Must precede the timer's start, as stop() would end the new wait too.
    stop();
    m_timeout->start();

    const std::optional<qint32> queryPort = queryPortFor(gamePortText);
    // Port 65412 gives 65535 and passes; 65413 gives 65536 and sends nothing.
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
        // IPv4 is preferred, else the first address; a failed lookup has none and runs into the
        // time-out.
        auto it = std::find_if(addresses.begin(), addresses.end(), [](const QHostAddress &a) {
            return a.protocol() == QAbstractSocket::IPv4Protocol;
        });
        if (it != addresses.end())
            send(*it);
        else if (!addresses.isEmpty())
            send(addresses.first());
    });
}

void AseProbe::send(const QHostAddress &address)
{
    const QHostAddress any =
        address.protocol() == QAbstractSocket::IPv6Protocol ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4;
    // Port 0 lets the system pick the local port.
    if (!m_socket->bind(any, 0))
        return;
    m_peer = address;
    m_sentAt.start();
    m_socket->writeDatagram(aseRequest(), address, m_peerPort);
}

void AseProbe::stop()
{
    m_timeout->stop();
    m_socket->close();
    abortLookup();
    m_peer.clear();
    m_peerPort = 0;
}

void AseProbe::setReplyTimeoutMs(int ms)
{
    m_timeout->setInterval(ms);
}

bool AseProbe::waiting() const
{
    return m_timeout->isActive();
}

void AseProbe::readDatagrams()
{
    // A listener may stop the probe on an answer: the socket is closed then, and the loop ends.
    while (m_socket->state() == QAbstractSocket::BoundState && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        // The tolerant comparison matches an IPv4 peer with its IPv4-mapped IPv6 form. A mismatch
        // is dropped and the wait goes on.
        if (m_peer.isNull() || datagram.senderPort() != m_peerPort ||
            !datagram.senderAddress().isEqual(m_peer, QHostAddress::TolerantConversion))
            continue;
        // Stopped before the signal, so a listener that asks again keeps its new timer.
        m_timeout->stop();
        emit answered(datagram.data(), m_sentAt.nsecsElapsed() / 1000);
    }
}

} // namespace query
