#pragma once

#include "query/AsePacket.h"

#include <QHostAddress>
#include <QObject>
#include <QString>

class QTimer;
class QUdpSocket;

namespace query {

// Asks one server for its ASE status over UDP and reads the answer into the server information
// record; with auto join, polls every 5 seconds and says when to join. No widgets: the server
// information window is a view over it.
//
// Only a datagram from the address and query port that were asked counts as the reply: nothing any
// other host or port sends can change the record or trigger a join. Every request goes out from a
// fresh local port, so a late answer to an earlier request is never taken for the current one.
class AseClient final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPollMs = 5000;

    // Replies are read into `record` (the program-wide one), which must outlive the client.
    explicit AseClient(ServerInfo &record, QObject *parent = nullptr);
    ~AseClient() override;

    // One request "s" to `host` at the query port of `gamePortText` (game port + 123). Sends nothing
    // when the port is not a number or leaves 1..65535, or the host is empty. Host names resolve in the
    // background.
    void query(const QString &host, const QString &gamePortText);
    // Stops listening, resolving and polling: nothing arrives and nothing is decided after this.
    void stop();

    // Auto join: every 5 seconds `pollDue` (ask again), then the decision on the last reply received.
    void startAutoJoin();
    bool autoJoinActive() const;

    // The last reply, as read into the record.
    const ServerInfo &lastReply() const { return m_record; }

signals:
    // A reply from the asked server was read into the record.
    void replyReceived(const query::ServerInfo &info);
    // A poll tick: the owner sends the next request for whatever address is current now.
    void pollDue();
    // A poll tick found a free slot in the last reply. Polling has stopped: this comes once.
    void joinDue();

private:
    void send(const QHostAddress &address);
    void readReplies();
    void readReply(const QByteArray &datagram);
    void pollTick();
    void abortLookup();

    ServerInfo &m_record;
    QUdpSocket *m_socket;
    QTimer *m_pollTimer;
    // Where the current request went; replies from anywhere else are dropped.
    QHostAddress m_peer;
    quint16 m_peerPort = 0;
    int m_lookupId = -1;
};

} // namespace query
