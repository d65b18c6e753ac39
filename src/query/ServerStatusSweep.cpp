#include "query/ServerStatusSweep.h"

#include "query/AseProbe.h"

#include <QSet>
#include <QTimer>

namespace query {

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

ServerStatusSweep::ServerStatusSweep(QObject *parent) : QObject(parent)
{
    for (int i = 0; i < kMaxInFlight; ++i) {
        auto *probe = new AseProbe(this);
        m_probes.append(probe);
        connect(probe, &AseProbe::answered, this, [this, probe](const QByteArray &datagram, qint64 us) {
            if (!m_asking.contains(probe))
                return;
            ServerInfo info;
            const ReplyDetails details = parseFullReply(datagram, info);
            settle(probe, statusOf(details.status, info, us));
        });
        connect(probe, &AseProbe::timedOut, this, [this, probe] {
            if (!m_asking.contains(probe))
                return;
            ServerStatus status;
            status.kind = ServerStatus::Kind::NoAnswer;
            settle(probe, status);
        });
    }
}

ServerStatusSweep::~ServerStatusSweep() = default;

void ServerStatusSweep::setReplyTimeoutMs(int ms)
{
    for (AseProbe *probe : m_probes)
        probe->setReplyTimeoutMs(ms);
}

void ServerStatusSweep::sweep(const QList<Target> &targets)
{
    stop();
    // Each distinct server once, in list order; a set keeps a long list linear.
    QSet<QString> seen;
    seen.reserve(targets.size());
    for (const Target &t : targets) {
        const QString key = t.host + QChar(u'\0') + t.gamePort;
        if (!seen.contains(key)) {
            seen.insert(key);
            m_queue.append(t);
        }
    }
    if (m_queue.isEmpty()) {
        emit finished();
        return;
    }
    for (AseProbe *probe : m_probes)
        askNext(probe);
}

void ServerStatusSweep::stop()
{
    for (AseProbe *probe : m_probes)
        probe->stop();
    m_asking.clear();
    m_queue.clear();
    m_inFlight = 0;
}

void ServerStatusSweep::askNext(AseProbe *probe)
{
    if (m_queue.isEmpty())
        return;
    const Target target = m_queue.takeFirst();
    m_asking.insert(probe, target);
    ++m_inFlight;
    probe->ask(target.host, target.gamePort);
}

// The probe's answer is in: report it, then the probe takes the next server in the queue. The next
// request goes out from the event loop, not from inside the probe's own signal.
void ServerStatusSweep::settle(AseProbe *probe, const ServerStatus &status)
{
    const Target target = m_asking.take(probe);
    --m_inFlight;
    probe->stop();
    const bool last = m_inFlight == 0 && m_queue.isEmpty();
    emit statusKnown(target, status);
    if (last) {
        emit finished();
        return;
    }
    QTimer::singleShot(0, this, [this, probe] {
        if (!m_asking.contains(probe))
            askNext(probe);
    });
}

} // namespace query
