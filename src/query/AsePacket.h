#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The All-Seeing Eye status query: the one-byte request, where it goes, and the reader of the reply.
// Pure code over bytes, no sockets, so every rule of the wire format is tested directly.
namespace query {

// The nine texts of the last ASE reply, in wire order. Numbers stay text; readers convert them.
struct ServerInfo
{
    QString gameName;
    QString gamePort;
    QString serverName;
    QString gameType;
    QString map;
    QString version;
    QString password;
    QString players;
    QString maxPlayers;

    friend bool operator==(const ServerInfo &, const ServerInfo &) = default;
};

// The request datagram: the single byte "s".
QByteArray aseRequest();

// Reads the tag at `start` and then the nine strings after it into `record`, storing each field as
// soon as it is complete. A tag other than "EYE1" changes nothing; a field that would run past the
// end of `packet` is not stored and ends the parse, so the fields after it keep their old values.
// Bytes are characters of the ANSI code page, one character per byte.
void parseASEPacket(QByteArrayView packet, qint16 start, ServerInfo &record);

// The query port of a game port text: the text as a decimal number, plus 123, rounded half to even
// to a 32-bit integer. Nothing when the text is not a number or the sum leaves the 32-bit range.
std::optional<qint32> queryPortFor(QStringView gamePortText);

// The decimal number at the start of a text (after leading blanks): "16" 16, "9 players" 9,
// "" and "abc" 0. How the player counts of a reply are compared.
double leadingNumber(QStringView text);

// True when the counts of a reply say there is no free slot (maximum <= players, 0 of 0 included).
bool isFull(const ServerInfo &info);
// True when a reply shows a free slot: what auto join waits for. Empty counts never qualify.
bool hasFreeSlot(const ServerInfo &info);

} // namespace query
