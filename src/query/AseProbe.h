#pragma once

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>

class QTimer;
class QUdpSocket;

namespace query {

// One status request in flight: the socket, the check that an answer really comes from the server
// asked, the round trip and the wait for an answer that never comes.
//
// Only a datagram from the address and query port that were asked counts: nothing any other host or
// port sends gets through. Every request goes out from a fresh local port, so a late answer to an
// earlier request is never taken for the current one.
class AseProbe final : public QObject
{
    Q_OBJECT
public:
    // How long a request waits for its answer before the server counts as not answering. Loopback
    // answers in well under a millisecond and a server across the world in a few hundred.
    static constexpr int kReplyTimeoutMs = 3000;

    explicit AseProbe(QObject *parent = nullptr);
    ~AseProbe() override;

    // One request "s" to `host` at the query port of `gamePortText` (game port + 123), forgetting any
    // earlier one. Sends nothing when the port is not a number or leaves 1..65535, or the host is
    // empty; the wait runs all the same, so a server that cannot be asked reads as not answering.
    // Host names resolve in the background.
    void ask(const QString &host, const QString &gamePortText);
    // Stops listening, resolving and waiting: nothing is reported after this.
    void stop();

    // True from ask() until the first answer or the time-out.
    bool waiting() const;
    QUdpSocket *socket() const { return m_socket; }
    // Tests shorten the wait; the program keeps kReplyTimeoutMs.
    void setReplyTimeoutMs(int ms);

signals:
    // A datagram from the asked server; `roundTripUs` since the request went out (the first answer
    // to a request is its round trip; later datagrams count from the same start).
    void answered(const QByteArray &datagram, qint64 roundTripUs);
    // No answer within kReplyTimeoutMs.
    void timedOut();

private:
    void send(const QHostAddress &address);
    void readDatagrams();
    void abortLookup();

    QUdpSocket *m_socket;
    QTimer *m_timeout;
    QElapsedTimer m_sentAt;
    QHostAddress m_peer;
    quint16 m_peerPort = 0;
    int m_lookupId = -1;
};

} // namespace query
