#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// What the stand-in ASE server answers: a server's status as the game's servers report it, and the
// deliberately broken replies the client must survive.
namespace standin {

enum class ReplyMode {
    Normal,     // a whole reply
    Cut,        // cut in the middle of the map field
    ZeroLength, // a length byte of 0 where the server name starts
    BadTag,     // "EYE2" instead of "EYE1"
    Garbage,    // bytes that are no ASE reply at all
    Big,        // a whole reply padded with rules and players to 8 KB
    Silent,     // no answer
    OtherPort,  // a whole reply, sent from another local port than the one asked
};

bool parseReplyMode(const QString &text, ReplyMode *mode);
QString replyModeName(ReplyMode mode);

struct ServerState
{
    QString gameName = QStringLiteral("vrk");
    QString gamePort = QStringLiteral("23073");
    QString serverName = QStringLiteral("Stand-in Server");
    QString gameType = QStringLiteral("Capture");
    QString map = QStringLiteral("Harbor");
    QString version = QStringLiteral("1.4");
    QString password = QStringLiteral("0");
    int players = 3;
    int maxPlayers = 16;
    QList<QPair<QString, QString>> rules{{QStringLiteral("ASE_Register"), QStringLiteral("1")},
                                         {QStringLiteral("timelimit"), QStringLiteral("20")}};
    ReplyMode mode = ReplyMode::Normal;
    // Texts go out as UTF-8 (what servers send today) instead of the ANSI code page (older servers).
    bool utf8 = false;
};

// Applies one "key=value" setting (game, gameport, name, type, map, version, password, players, max,
// mode, rule=key:value, norules, encoding=ansi|utf8). False with a reason in `error` when the line is not
// understood.
bool applySetting(ServerState &state, const QString &line, QString *error);

// One ASE string: the length byte counts itself; texts are cut to the 254 bytes a length byte can hold.
QByteArray aseString(const QByteArray &text);

// The datagram the server sends for `state` (empty for Silent).
QByteArray buildReply(const ServerState &state);

} // namespace standin
