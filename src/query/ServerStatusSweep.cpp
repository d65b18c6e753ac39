#include "query/ServerStatusSweep.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace query {

namespace {

QString keyOf(const ServerStatusSweep::Target &t)
{
    return t.host + u':' + t.gamePort;
}

// An IPv4 server written as an IPv4-mapped IPv6 address answers to the IPv4 socket.
QHostAddress plain(const QHostAddress &address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4) : address;
}

} // namespace

ServerStatus statusOf(HeaderStatus header, const ServerInfo &info, qint64 roundTripUs)
{
    ServerStatus status;
    status.info = info;
    status.roundTripUs = roundTripUs;
    if (header != HeaderStatus::Complete || info.gameType.isEmpty() || !hasCounts(info))
        status.kind = ServerStatus::Kind::NoAnswer;
    else
        status.kind = hasFreeSlot(info) ? ServerStatus::Kind::Free : ServerStatus::Kind::Full;
    return status;
}

ServerStatusSweep::ServerStatusSweep(QObject *parent) : QObject(parent), m_pace(new QTimer(this))
{
    m_pace->setObjectName(u"sweepPace"_s);
    m_pace->setInterval(kTickMs);
    m_pace->setTimerType(Qt::PreciseTimer);
    connect(m_pace, &QTimer::timeout, this, &ServerStatusSweep::tick);
    m_clock.start();
}

ServerStatusSweep::~ServerStatusSweep()
{
    for (auto it = m_lookups.cbegin(); it != m_lookups.cend(); ++it)
        QHostInfo::abortHostLookup(it.key());
}

int ServerStatusSweep::inFlight() const
{
    return int(m_waiting.size() + m_lookups.size() + m_retries.size() + m_resolved.size());
}

void ServerStatusSweep::sweep(const QList<Target> &targets)
{
    if (!m_running) {
        startPass(targets);
        return;
    }
    // The pass goes on: what it has not taken on yet joins it, what left the list leaves its queue.
    m_latestTargets = targets;
    QSet<QString> listed;
    listed.reserve(targets.size());
    for (const Target &t : targets)
        listed.insert(keyOf(t));
    QList<Target> rest;
    for (qsizetype i = m_next; i < m_queue.size(); ++i) {
        if (listed.contains(keyOf(m_queue[i])))
            rest.append(m_queue[i]);
    }
    m_queue = std::move(rest);
    m_next = 0;
    const qsizetype before = m_queue.size();
    enqueue(targets);
    // Nothing new: a refresh while the pass is still out, which the next pass answers.
    if (m_queue.size() == before)
        m_againWhenDone = true;
}

void ServerStatusSweep::startPass(const QList<Target> &targets)
{
    ++m_passId;
    m_latestTargets = targets;
    m_againWhenDone = false;
    m_passKeys.clear();
    m_passKeys.reserve(targets.size());
    m_queue.clear();
    m_next = 0;
    enqueue(targets);
    if (m_queue.isEmpty()) {
        emit finished();
        return;
    }
    m_running = true;
    m_tokens = kBurst;
    m_tokensAtNs = m_clock.nsecsElapsed();
    // The first requests go out on the first beat, not inside the caller.
    m_pace->start();
}

void ServerStatusSweep::enqueue(const QList<Target> &targets)
{
    for (const Target &t : targets) {
        const QString key = keyOf(t);
        if (!m_passKeys.contains(key)) {
            m_passKeys.insert(key);
            m_queue.append(t);
        }
    }
}

void ServerStatusSweep::stop()
{
    ++m_passId;
    m_pace->stop();
    for (auto it = m_lookups.cbegin(); it != m_lookups.cend(); ++it)
        QHostInfo::abortHostLookup(it.key());
    m_lookups.clear();
    m_waiting.clear();
    m_deadlines.clear();
    m_retries.clear();
    m_resolved.clear();
    m_queue.clear();
    m_next = 0;
    m_passKeys.clear();
    m_running = false;
    m_againWhenDone = false;
    closeSockets();
}

void ServerStatusSweep::closeSockets()
{
    if (m_socket4)
        m_socket4->close();
    if (m_socket6)
        m_socket6->close();
}

void ServerStatusSweep::tick()
{
    const quint64 pass = m_passId;
    const qint64 now = m_clock.nsecsElapsed();
    expire(now);
    if (pass != m_passId)
        return;
    m_tokens = std::min<double>(kBurst, m_tokens + double(now - m_tokensAtNs) * kDatagramsPerSecond / 1e9);
    m_tokensAtNs = now;
    // A retry or a resolved name already holds its place among those in flight: only the rate holds it.
    while (m_tokens >= 1 && (!m_retries.isEmpty() || !m_resolved.isEmpty() || inFlight() < kMaxInFlight)) {
        if (!sendOne(now) || pass != m_passId)
            break;
    }
    if (pass == m_passId)
        finishPassIfDone();
}

// Datagrams whose wait is over: asked once more, or reported as not answering.
void ServerStatusSweep::expire(qint64 nowNs)
{
    const quint64 pass = m_passId;
    while (!m_deadlines.empty() && m_deadlines.front().atNs <= nowNs) {
        const Deadline due = m_deadlines.front();
        m_deadlines.pop_front();
        auto it = m_waiting.find(due.endpoint);
        if (it == m_waiting.end() || it->sentNs != due.sentNs)
            continue; // answered meanwhile
        Waiting waiting = std::move(*it);
        m_waiting.erase(it);
        if (waiting.attempt < kAttempts) {
            for (const Target &t : waiting.targets)
                m_retries.append({t, due.endpoint.address, due.endpoint.port, waiting.attempt});
            continue;
        }
        if (!reportSilent(waiting.targets) || pass != m_passId)
            return;
    }
}

// Takes the next piece of work: a retry first, then a server whose name resolved, then the queue.
// False when there is nothing left to start now.
bool ServerStatusSweep::sendOne(qint64 nowNs)
{
    if (!m_retries.isEmpty()) {
        send(m_retries.takeFirst(), nowNs);
        return true;
    }
    if (!m_resolved.isEmpty()) {
        send(m_resolved.takeFirst(), nowNs);
        return true;
    }
    if (m_next >= m_queue.size())
        return false;
    Job job;
    job.target = m_queue[m_next++];
    if (m_next == m_queue.size()) {
        m_queue.clear();
        m_next = 0;
    }
    const std::optional<qint32> queryPort = queryPortFor(job.target.gamePort);
    if (!queryPort || *queryPort <= 0 || *queryPort > 65535 || job.target.host.isEmpty()) {
        // Nothing can be sent to it: it reads as not answering, without holding a place for the wait.
        return reportSilent({job.target});
    }
    job.port = quint16(*queryPort);
    if (job.address.setAddress(job.target.host)) {
        send(job, nowNs);
        return true;
    }
    // A name: resolved in the background, so a slow name server never holds the event loop.
    const quint64 pass = m_passId;
    const int id = QHostInfo::lookupHost(job.target.host, this, [this, pass](const QHostInfo &info) {
        if (pass != m_passId)
            return;
        auto it = m_lookups.find(info.lookupId());
        if (it == m_lookups.end())
            return;
        Job resolved = std::move(*it);
        m_lookups.erase(it);
        const QList<QHostAddress> addresses = info.addresses();
        auto v4 = std::find_if(addresses.begin(), addresses.end(), [](const QHostAddress &a) {
            return a.protocol() == QAbstractSocket::IPv4Protocol;
        });
        if (v4 != addresses.end() || !addresses.isEmpty()) {
            resolved.address = v4 != addresses.end() ? *v4 : addresses.first();
            m_resolved.append(resolved);
        } else if (reportSilent({resolved.target})) {
            finishPassIfDone();
        }
    });
    m_lookups.insert(id, job);
    return true;
}

void ServerStatusSweep::send(Job job, qint64 nowNs)
{
    const Endpoint endpoint{plain(job.address), job.port};
    auto it = m_waiting.find(endpoint);
    if (it != m_waiting.end()) {
        // Another entry of the list names the same server: its answer serves both.
        it->targets.append(job.target);
        return;
    }
    Waiting &waiting = m_waiting[endpoint];
    waiting.targets.append(job.target);
    waiting.attempt = job.attempt + 1;
    waiting.sentNs = nowNs;
    m_deadlines.push_back({nowNs + qint64(m_replyTimeoutMs) * 1000000, endpoint, nowNs});
    m_tokens -= 1;
    // A socket that cannot be had, or a datagram the system refuses, leaves the wait to run out: the
    // server reads as not answering, as it would behind a broken network.
    if (QUdpSocket *socket = socketFor(endpoint.address)) {
        socket->writeDatagram(aseRequest(), endpoint.address, endpoint.port);
        ++m_datagramsSent;
    }
}

QUdpSocket *ServerStatusSweep::socketFor(const QHostAddress &address)
{
    const bool v6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    QUdpSocket *&socket = v6 ? m_socket6 : m_socket4;
    if (!socket) {
        socket = new QUdpSocket(this);
        socket->setObjectName(v6 ? u"sweepSocket6"_s : u"sweepSocket"_s);
        // A status datagram goes straight to the server: no proxy carries UDP for us.
        socket->setProxy(QNetworkProxy::NoProxy);
        connect(socket, &QUdpSocket::readyRead, this, [this, socket] { readAnswers(socket); });
    }
    if (socket->state() != QAbstractSocket::BoundState &&
        !socket->bind(v6 ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4, 0))
        return nullptr;
    return socket;
}

// Everything the socket holds is read at once, and every answer in it is timed from the moment the
// event loop let us see it: the answers read last did not wait for the ones read before.
void ServerStatusSweep::readAnswers(QUdpSocket *socket)
{
    const qint64 receivedNs = m_clock.nsecsElapsed();
    const quint64 pass = m_passId;
    bool reported = false;
    while (pass == m_passId && socket->state() == QAbstractSocket::BoundState &&
           socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        auto it = m_waiting.find(Endpoint{plain(datagram.senderAddress()), quint16(datagram.senderPort())});
        if (it == m_waiting.end())
            continue; // not asked, or already answered
        const Waiting waiting = std::move(*it);
        m_waiting.erase(it);
        ServerInfo info;
        const ReplyDetails details = parseFullReply(datagram.data(), info);
        ServerStatus status = statusOf(details.status, info, (receivedNs - waiting.sentNs) / 1000);
        if (status.kind != ServerStatus::Kind::NoAnswer) {
            for (const PlayerEntry &player : details.players)
                status.playerNames.append(player.name);
        }
        report(waiting.targets, status);
        reported = true;
    }
    if (reported && pass == m_passId)
        finishPassIfDone();
}

bool ServerStatusSweep::report(const QList<Target> &targets, const ServerStatus &status)
{
    const quint64 pass = m_passId;
    for (const Target &t : targets) {
        emit statusKnown(t, status);
        if (pass != m_passId)
            return false;
    }
    return true;
}

bool ServerStatusSweep::reportSilent(const QList<Target> &targets)
{
    ServerStatus status;
    status.kind = ServerStatus::Kind::NoAnswer;
    return report(targets, status);
}

void ServerStatusSweep::finishPassIfDone()
{
    if (!m_running || inFlight() > 0 || m_next < m_queue.size())
        return;
    m_pace->stop();
    m_running = false;
    closeSockets();
    const bool again = m_againWhenDone;
    const quint64 pass = m_passId;
    emit finished();
    if (again && pass == m_passId && !m_running)
        startPass(m_latestTargets);
}

} // namespace query
