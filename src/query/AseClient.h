#pragma once

#include "query/AsePacket.h"

#include <QList>
#include <QObject>
#include <QString>

namespace query {

class AseProbe;

// Asks one server for its ASE status over UDP and reads the answer into the server information
// record. No widgets: the server
// information window is a view over it. The request itself (peer check, fresh port, time-out) is an
// AseProbe.
class AseClient final : public QObject
{
    Q_OBJECT
public:
    // Replies are read into `record` (the program-wide one), which must outlive the client.
    explicit AseClient(ServerInfo &record, QObject *parent = nullptr);
    ~AseClient() override;

    // One request "s" to `host` at the query port of `gamePortText` (game port + 123); see AseProbe.
    void query(const QString &host, const QString &gamePortText);
    // Stops listening, resolving and waiting: nothing arrives after this.
    void stop();

    // The last reply, as read into the record.
    const ServerInfo &lastReply() const { return m_record; }
    // How far the last reply's status fields could be read.
    HeaderStatus lastStatus() const { return m_lastStatus; }
    // The last reply's player section.
    const QList<PlayerEntry> &lastPlayers() const { return m_lastPlayers; }
    // The last reply's rules, in the order received.
    const QList<ServerRule> &lastRules() const { return m_lastRules; }
    // The last reply's round trip in microseconds.
    qint64 lastRoundTripUs() const { return m_lastRoundTripUs; }

signals:
    // A reply from the asked server was read into the record. A reply whose status fields could not
    // be read to the player counts leaves the record as the preset: "Server Closed", the rest empty.
    void replyReceived(const query::ServerInfo &info);
    // The asked server did not answer in time (or could not be asked). The record is untouched.
    void noResponse();

private:
    void readReply(const QByteArray &datagram, qint64 roundTripUs);

    ServerInfo &m_record;
    AseProbe *m_probe;
    HeaderStatus m_lastStatus = HeaderStatus::NotAse;
    QList<PlayerEntry> m_lastPlayers;
    QList<ServerRule> m_lastRules;
    qint64 m_lastRoundTripUs = 0;
};

} // namespace query
