#pragma once

#include "query/AsePacket.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

namespace query {

class AseProbe;

// What one status request said about a server, reduced to what a list row shows.
struct ServerStatus
{
    enum class Kind {
        Unknown,  // not asked yet
        Free,     // answered with a free slot
        Full,     // answered, no free slot
        NoAnswer, // silent within the wait, or nothing that reads as a status
    };
    Kind kind = Kind::Unknown;
    ServerInfo info;
    qint64 roundTripUs = 0;
};

// Classifies one reply: Free or Full only on status fields read through the player counts.
ServerStatus statusOf(HeaderStatus header, const ServerInfo &info, qint64 roundTripUs);

// Asks a list of servers for their status, one datagram each and never more than kMaxInFlight
// requests out at once, so a long favourites list never floods the network or a server. A new sweep
// replaces one still running. No widgets.
class ServerStatusSweep final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxInFlight = 3;

    // A server as the list holds it: host and game port texts.
    struct Target
    {
        QString host;
        QString gamePort;
        friend bool operator==(const Target &, const Target &) = default;
    };

    explicit ServerStatusSweep(QObject *parent = nullptr);
    ~ServerStatusSweep() override;

    // Asks every target once (each distinct one once); statusKnown follows for each, then finished.
    void sweep(const QList<Target> &targets);
    void stop();
    bool running() const { return m_inFlight > 0 || !m_queue.isEmpty(); }
    // Requests out right now (for the tests: never above kMaxInFlight).
    int inFlight() const { return m_inFlight; }
    // The wait of each request before its server counts as not answering; tests shorten it.
    void setReplyTimeoutMs(int ms);

signals:
    void statusKnown(const query::ServerStatusSweep::Target &target, const query::ServerStatus &status);
    void finished();

private:
    void askNext(AseProbe *probe);
    void settle(AseProbe *probe, const ServerStatus &status);

    QList<AseProbe *> m_probes;
    QHash<AseProbe *, Target> m_asking;
    QList<Target> m_queue;
    int m_inFlight = 0;
};

} // namespace query
