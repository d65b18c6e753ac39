#include "query/AseClient.h"

#include "query/AseProbe.h"

#include <QUdpSocket>

using namespace Qt::StringLiterals;

namespace query {

AseClient::AseClient(ServerInfo &record, QObject *parent)
    : QObject(parent), m_record(record), m_probe(new AseProbe(this))
{
    // The names the window's controls had: tests and tools find them by these.
    m_probe->socket()->setObjectName(u"Winsock1"_s);
    connect(m_probe, &AseProbe::answered, this, &AseClient::readReply);
    connect(m_probe, &AseProbe::timedOut, this, &AseClient::noResponse);
}

AseClient::~AseClient() = default;

void AseClient::query(const QString &host, const QString &gamePortText)
{
    m_probe->ask(host, gamePortText);
}

void AseClient::stop()
{
    m_probe->stop();
}

namespace {

// The fields a reply shows are reset first, so a reply cut short shows nothing stale in them.
void preset(ServerInfo &record)
{
    record.serverName = u"Server Closed"_s;
    record.gameType.clear();
    record.map.clear();
    record.players.clear();
    record.maxPlayers.clear();
}

} // namespace

void AseClient::readReply(const QByteArray &datagram, qint64 roundTripUs)
{
    preset(m_record);
    ReplyDetails details = parseFullReply(datagram, m_record, RuleReading::Keep);
    // Half a status is no status: a name without counts must not pass for a server with room.
    if (details.status == HeaderStatus::Unreadable)
        preset(m_record);
    m_lastStatus = details.status;
    m_lastPlayers = std::move(details.players);
    m_lastRules = std::move(details.rules);
    m_lastRoundTripUs = roundTripUs;
    emit replyReceived(m_record);
}

} // namespace query
