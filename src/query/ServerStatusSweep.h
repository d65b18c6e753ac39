#pragma once

#include "query/AsePacket.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <deque>

class QTimer;
class QUdpSocket;

namespace query {

// What one status request said about a server, reduced to what a list row shows.
struct ServerStatus
{
    enum class Kind {
        Unknown,  // not asked yet
        Free,     // answered with a free slot
        Full,     // answered, no free slot
        NoAnswer, // silent within the wait (twice), or nothing that reads as a status
    };
    Kind kind = Kind::Unknown;
    ServerInfo info;
    qint64 roundTripUs = 0;
    // The names of the reply's player section, as the server wrote them (Free and Full only).
    QStringList playerNames;
};

// Classifies one reply: Free or Full only on status fields read through the player counts.
ServerStatus statusOf(HeaderStatus header, const ServerInfo &info, qint64 roundTripUs);

// Asks a list of servers for their status, as a server browser does: many requests out at once from
// one socket, paced to a steady datagram rate, each server asked once per pass and once more when it
// stays silent. A pass that is still running is never restarted: a new list adds what it has not asked
// yet, and a refresh asked meanwhile becomes the next pass once this one is done. No widgets.
//
// Only a datagram from the address and query port a request went to counts, and only while that
// request waits. Every pass binds a fresh local port, so a late answer to an earlier pass is never taken
// for the current one.
class ServerStatusSweep final : public QObject
{
    Q_OBJECT
public:
    // Requests waiting for an answer at once (host names being looked up count too).
    static constexpr int kMaxInFlight = 50;
    // The steady sending rate, and the burst a pass may start with.
    static constexpr int kDatagramsPerSecond = 200;
    static constexpr int kBurst = 10;
    // Pacing step: requests go out and waits end on this beat, never from inside an answer.
    static constexpr int kTickMs = 10;
    // The wait for each datagram's answer; a silent server is asked once more before it counts as not
    // answering. Loopback answers in well under a millisecond, a server across the world in a few hundred.
    static constexpr int kReplyTimeoutMs = 2000;
    static constexpr int kAttempts = 2;

    // A server as the list holds it: host and game port texts.
    struct Target
    {
        QString host;
        QString gamePort;
        friend bool operator==(const Target &, const Target &) = default;
    };

    explicit ServerStatusSweep(QObject *parent = nullptr);
    ~ServerStatusSweep() override;

    // Asks every target (each distinct one once); statusKnown follows for each, then finished. While a
    // pass runs, targets it has not asked join it, targets no longer listed leave its queue, and the
    // next pass over `targets` starts when this one ends.
    void sweep(const QList<Target> &targets);
    // Ends the pass: nothing is reported after this.
    void stop();
    bool running() const { return m_running; }
    // Requests out right now (never above kMaxInFlight).
    int inFlight() const;
    // Datagrams sent since this sweep was made (retries included).
    qint64 datagramsSent() const { return m_datagramsSent; }
    // The wait of each datagram before it counts as unanswered; tests shorten it.
    void setReplyTimeoutMs(int ms) { m_replyTimeoutMs = ms; }

signals:
    void statusKnown(const query::ServerStatusSweep::Target &target, const query::ServerStatus &status);
    void finished();

private:
    // One server to ask: where, and how many datagrams it has had.
    struct Job
    {
        Target target;
        QHostAddress address; // null until resolved
        quint16 port = 0;
        int attempt = 0;
    };
    // Where an answer comes from.
    struct Endpoint
    {
        QHostAddress address;
        quint16 port = 0;
        friend bool operator==(const Endpoint &, const Endpoint &) = default;
        friend size_t qHash(const Endpoint &e, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, e.address, e.port);
        }
    };
    // A datagram out and its answer awaited. Several list entries may name one server.
    struct Waiting
    {
        QList<Target> targets;
        int attempt = 1;
        qint64 sentNs = 0;
    };
    struct Deadline
    {
        qint64 atNs;
        Endpoint endpoint;
        qint64 sentNs;
    };

    void startPass(const QList<Target> &targets);
    void enqueue(const QList<Target> &targets);
    void tick();
    void expire(qint64 nowNs);
    bool sendOne(qint64 nowNs);
    void send(Job job, qint64 nowNs);
    void readAnswers(QUdpSocket *socket);
    // Reports `status` for each target; false when a listener stopped or restarted the pass.
    bool report(const QList<Target> &targets, const ServerStatus &status);
    bool reportSilent(const QList<Target> &targets);
    void finishPassIfDone();
    QUdpSocket *socketFor(const QHostAddress &address);
    void closeSockets();

    QTimer *m_pace;
    QUdpSocket *m_socket4 = nullptr;
    QUdpSocket *m_socket6 = nullptr;
    QElapsedTimer m_clock;
    double m_tokens = 0;
    qint64 m_tokensAtNs = 0;

    bool m_running = false;
    bool m_againWhenDone = false;
    quint64 m_passId = 0;
    QList<Target> m_latestTargets;
    // This pass: what it has taken on, by "host:port" text.
    QSet<QString> m_passKeys;
    QList<Target> m_queue;
    qsizetype m_next = 0;
    QList<Job> m_retries;  // silent once: asked again first
    QList<Job> m_resolved; // looked up, not yet sent
    QHash<int, Job> m_lookups;
    QHash<Endpoint, Waiting> m_waiting;
    std::deque<Deadline> m_deadlines; // in sending order, so in deadline order
    int m_replyTimeoutMs = kReplyTimeoutMs;
    qint64 m_datagramsSent = 0;
};

} // namespace query
