#pragma once

#include "query/AsePacket.h"

#include <QList>
#include <QObject>
#include <QString>

class QTimer;

namespace query {

class AseProbe;

// Asks one server for its ASE status over UDP and reads the answer into the server information
// record; with auto join, polls every 5 seconds and says when to join. No widgets: the server
// information window is a view over it. The request itself (peer check, fresh port, time-out) is an
// AseProbe.
class AseClient final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPollMs = 5000;

    // Replies are read into `record` (the program-wide one), which must outlive the client.
    explicit AseClient(ServerInfo &record, QObject *parent = nullptr);
    ~AseClient() override;

    // One request "s" to `host` at the query port of `gamePortText` (game port + 123); see AseProbe.
    void query(const QString &host, const QString &gamePortText);
    // Stops listening, resolving, waiting and polling: nothing arrives and nothing is decided after this.
    void stop();

    // Auto join: every 5 seconds `pollDue` (ask again); the first reply with a free slot joins.
    void startAutoJoin();
    bool autoJoinActive() const;

    // The last reply, as read into the record.
    const ServerInfo &lastReply() const { return m_record; }
    // How far the last reply's status fields could be read.
    HeaderStatus lastStatus() const { return m_lastStatus; }
    // The last reply's player section.
    const QList<PlayerEntry> &lastPlayers() const { return m_lastPlayers; }
    // The last reply's round trip in microseconds.
    qint64 lastRoundTripUs() const { return m_lastRoundTripUs; }

signals:
    // A reply from the asked server was read into the record. A reply whose status fields could not
    // be read to the player counts leaves the record as the preset: "Server Closed", the rest empty.
    void replyReceived(const query::ServerInfo &info);
    // The asked server did not answer in time (or could not be asked). The record is untouched.
    void noResponse();
    // A poll tick: the owner sends the next request for whatever address is current now.
    void pollDue();
    // With auto join armed, a reply showed a free slot. Polling has stopped: this comes once.
    void joinDue();

private:
    void readReply(const QByteArray &datagram, qint64 roundTripUs);

    ServerInfo &m_record;
    AseProbe *m_probe;
    QTimer *m_pollTimer;
    HeaderStatus m_lastStatus = HeaderStatus::NotAse;
    QList<PlayerEntry> m_lastPlayers;
    qint64 m_lastRoundTripUs = 0;
};

} // namespace query
