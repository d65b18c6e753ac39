#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <QList>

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

// How far a reply's status part (the nine fields) could be read.
enum class HeaderStatus {
    NotAse,     // no "EYE1" tag: nothing was read
    Unreadable, // cut before the player counts, or a length byte of 0 on the way: the counts are unknown
    Complete,   // all nine fields, player counts included
};

// One row of a reply's player section. A field the server left out (its flag bit clear) stays empty.
struct PlayerEntry
{
    QString name;
    QString team;
    QString skin;
    QString score;
    QString ping;
    QString time;

    friend bool operator==(const PlayerEntry &, const PlayerEntry &) = default;
};

// One of the server's key/value rules ("timelimit" = "20"), decoded as the status texts are.
struct ServerRule
{
    QString key;
    QString value;

    friend bool operator==(const ServerRule &, const ServerRule &) = default;
};

// Whether a reply's rules are read into ReplyDetails or stepped over by their lengths (a sweep over
// many servers has no use for them).
enum class RuleReading { Skip, Keep };

// What a whole reply says beyond the nine fields.
struct ReplyDetails
{
    HeaderStatus status = HeaderStatus::NotAse;
    // The rules in the order received, when kept; a pair cut by the end of the datagram is dropped.
    QList<ServerRule> rules;
    // The players section as far as it could be read; a cut entry is dropped.
    QList<PlayerEntry> players;
    // How far into the datagram the parse got.
    qsizetype bytesRead = 0;
    // How many of those bytes it looked at: rule texts are stepped over by their length bytes.
    qsizetype bytesExamined = 0;
};

// The request datagram: the single byte "s".
QByteArray aseRequest();

// Reads the tag at `start` and then the nine strings after it into `record`, storing each field as
// soon as it is complete. A tag other than "EYE1" changes nothing; a field that would run past the
// end of `packet` is not stored and ends the parse, so the fields after it keep their old values.
// Each text is UTF-8 when its bytes are valid UTF-8, else Windows-1252 (one character per byte): servers
// send either, and printable ASCII reads the same both ways.
// A length byte of 0 reads as an empty field and does not move, so every later field reads empty too;
// such a header reports Unreadable.
HeaderStatus parseASEPacket(QByteArrayView packet, qint16 start, ServerInfo &record);

// The whole reply at position 0: the nine fields into `record` as parseASEPacket does, then the rules
// (stepped over unless kept) and the player section.
ReplyDetails parseFullReply(QByteArrayView packet, ServerInfo &record, RuleReading rules = RuleReading::Skip);

// A text field of a reply: UTF-8 when valid, else Windows-1252.
QString decodeAseText(QByteArrayView bytes);

// The query port of a game port text: the text as a decimal number, plus 123, rounded half to even
// to a 32-bit integer. Nothing when the text is not a number or the sum leaves the 32-bit range.
std::optional<qint32> queryPortFor(QStringView gamePortText);

// The decimal number at the start of a text (after leading blanks): "16" 16, "9 players" 9,
// "" and "abc" 0. How the player counts of a reply are compared.
double leadingNumber(QStringView text);

// True when both counts are numbers (a leading decimal number, as leadingNumber reads it).
bool hasCounts(const ServerInfo &info);
// True when both counts were read and say there is no free slot (maximum <= players, 0 of 0 included).
bool isFull(const ServerInfo &info);
// True when both counts were read and show a free slot: what auto join waits for.
bool hasFreeSlot(const ServerInfo &info);

} // namespace query
