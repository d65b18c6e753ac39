// libFuzzer target for the ASE reply parser: any datagram must parse without reading out of bounds,
// and a parse may only ever store text that really was in the datagram.
#include "query/AsePacket.h"

#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView packet(reinterpret_cast<const char *>(data), qsizetype(size));

    const query::ServerInfo sentinel{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s, u"i"_s};
    query::ServerInfo record = sentinel;
    query::parseASEPacket(packet, 0, record);

    if (!packet.startsWith("EYE1"))
        require(record == sentinel);

    // One length byte holds at most 254 text bytes, one character each.
    const QString *fields[] = {&record.gameName, &record.gamePort, &record.serverName,
                               &record.gameType, &record.map,      &record.version,
                               &record.password, &record.players,  &record.maxPlayers};
    qsizetype stored = 0;
    for (const QString *f : fields) {
        require(f->size() <= 254);
        stored += f->size();
    }
    require(stored <= qsizetype(size) + 9);

    // The same datagram parsed again gives the same record.
    query::ServerInfo again = sentinel;
    query::parseASEPacket(packet, 0, again);
    require(again == record);

    // Any start position, including negative ones, stays inside the datagram.
    if (size >= 2) {
        const auto start = static_cast<qint16>(data[0] | (data[1] << 8));
        query::ServerInfo shifted;
        query::parseASEPacket(packet, start, shifted);
    }

    // The whole reply, players included: never reads past the end, never more players than bytes.
    query::ServerInfo whole;
    const query::ReplyDetails details = query::parseFullReply(packet, whole);
    require(details.bytesRead >= 0 && details.bytesRead <= qsizetype(size));
    require(details.players.size() <= qsizetype(size) / 2);
    if (details.status == query::HeaderStatus::NotAse)
        require(details.players.isEmpty());

    const QString text = QString::fromLatin1(packet);
    (void)query::queryPortFor(text);
    (void)query::leadingNumber(text);
    return 0;
}
