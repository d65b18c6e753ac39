/*
 * Turns a server's state into the bytes of one status datagram, and lines of text into changes to
 * that state. Settings go through applySetting, which edits a ServerState one key at a time;
 * buildReply later chooses a layout by the state's mode. Whole replies join a tag, the header
 * fields, the rules and the players, while the broken ones leave that path at a chosen point.
 * Texts are encoded first and given their length byte second, because the length counts encoded
 * bytes. Nothing is remembered between calls, so a reply depends on the ServerState passed in.
 */
#include "AseReply.h"

#include "platform/AnsiCodec.h"

#include <algorithm>

namespace standin {

namespace {

struct ModeName
{
    ReplyMode mode;
    const char *name;
};

// The table serves both directions, name to mode and mode to name. A new ReplyMode needs a row
// here, or parseReplyMode refuses it and replyModeName returns an empty string for it.
constexpr ModeName kModes[] = {
    {ReplyMode::Normal, "normal"},   {ReplyMode::Cut, "cut"},
    {ReplyMode::ZeroLength, "zero"}, {ReplyMode::BadTag, "badtag"},
    {ReplyMode::Garbage, "garbage"}, {ReplyMode::Big, "big"},
    {ReplyMode::Silent, "silent"},   {ReplyMode::OtherPort, "otherport"},
};

// Older game servers speak the Windows ANSI code page, newer ones UTF-8: one or the other per server.
QByteArray bytes(const QString &text, bool utf8)
{
    return utf8 ? text.toUtf8() : platform::toAnsi(text);
}

QByteArray header(const ServerState &s, const QByteArray &tag)
{
    QByteArray out = tag;
    for (const QString *field :
         {&s.gameName, &s.gamePort, &s.serverName, &s.gameType, &s.map, &s.version, &s.password})
        out += aseString(bytes(*field, s.utf8));
    // Counts travel as decimal text, not as binary numbers: 16 goes out as the three bytes 3, '1',
    // '6'.
    out += aseString(QByteArray::number(s.players));
    out += aseString(QByteArray::number(s.maxPlayers));
    return out;
}

// Rules end with an empty key; each player carries all six fields.
QByteArray rulesAndPlayers(const QList<QPair<QString, QString>> &rules, int playerCount, bool utf8)
{
    QByteArray out;
    for (const auto &[key, value] : rules) {
        out += aseString(bytes(key, utf8));
        out += aseString(bytes(value, utf8));
    }
    // An empty string encodes as the single byte 1, since the length counts itself. It is written
    // even when there are no rules, because it marks where the players start.
    out += aseString(QByteArray());
    for (int i = 1; i <= playerCount; ++i) {
        // The six low bits are set, matching the six strings that follow. Player 3, for instance,
        // gets team 1, score 30, ping 23 and time 180.
        out += char(0x3F);
        out += aseString("Player" + QByteArray::number(i));
        out += aseString(QByteArray::number(i % 2));  // team
        out += aseString("default");                  // skin
        out += aseString(QByteArray::number(i * 10)); // score
        out += aseString(QByteArray::number(20 + i)); // ping
        out += aseString(QByteArray::number(i * 60)); // time
    }
    return out;
}

} // namespace

bool parseReplyMode(const QString &text, ReplyMode *mode)
{
    for (const ModeName &m : kModes) {
        // The match is exact, so "Cut" is refused, and the caller's mode is left untouched when no
        // name fits.
        if (text == QLatin1String(m.name)) {
            *mode = m.mode;
            return true;
        }
    }
    return false;
}

QString replyModeName(ReplyMode mode)
{
    for (const ModeName &m : kModes) {
        if (m.mode == mode)
            return QLatin1String(m.name);
    }
    return {};
}

bool applySetting(ServerState &state, const QString &line, QString *error)
{
    // Only the first '=' splits the line, so "rule=motd:a=b" keeps "motd:a=b" as its value. A line
    // without '=' is all key with an empty value, which is how a bare "norules" works.
    const qsizetype eq = line.indexOf(u'=');
    const QString key = (eq < 0 ? line : line.left(eq)).trimmed();
    const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
    auto number = [&](int *target) {
        bool ok = false;
        // An empty value fails the conversion, so "players=" is refused just like "players=-1",
        // and the old count stays.
        const int n = value.toInt(&ok);
        if (!ok || n < 0) {
            *error = QStringLiteral("not a count: ") + value;
            return false;
        }
        *target = n;
        return true;
    };
    if (key == u"game")
        state.gameName = value;
    else if (key == u"gameport")
        state.gamePort = value;
    else if (key == u"name")
        state.serverName = value;
    else if (key == u"type")
        state.gameType = value;
    else if (key == u"map")
        state.map = value;
    else if (key == u"version")
        state.version = value;
    else if (key == u"password")
        state.password = value;
    else if (key == u"players")
        return number(&state.players);
    else if (key == u"max")
        return number(&state.maxPlayers);
    else if (key == u"norules")
        state.rules.clear();
    else if (key == u"rule") {
        const qsizetype colon = value.indexOf(u':');
        // This covers both a missing colon (-1) and an empty key (0). An empty key must not get
        // in, since it would encode as the mark that ends the rules. An empty value is fine:
        // "timelimit:" passes.
        if (colon <= 0) {
            *error = QStringLiteral("rule needs key:value: ") + value;
            return false;
        }
        // Rules are appended, never replaced by key. "rule=timelimit:30" on top of the defaults
        // sends timelimit twice, unless "norules" comes first.
        state.rules.append({value.left(colon), value.mid(colon + 1)});
    } else if (key == u"encoding") {
        if (value != u"ansi" && value != u"utf8") {
            *error = QStringLiteral("encoding is ansi or utf8: ") + value;
            return false;
        }
        state.utf8 = value == u"utf8";
    } else if (key == u"mode") {
        if (!parseReplyMode(value, &state.mode)) {
            *error = QStringLiteral("unknown mode: ") + value;
            return false;
        }
    } else {
        *error = QStringLiteral("unknown setting: ") + key;
        return false;
    }
    return true;
}

QByteArray aseString(const QByteArray &text)
{
    const QByteArray t = text.left(254);
    return char(t.size() + 1) + t;
}

QByteArray buildReply(const ServerState &state)
{
    switch (state.mode) {
    case ReplyMode::Silent:
        return {};
    case ReplyMode::Garbage:
        // QByteArrayLiteral takes its size from the literal, so the zero byte near the end is sent
        // rather than ending the data.
        return QByteArrayLiteral("\x17\xff"
                                 "HTTP/1.0 400 Bad Request\r\n\r\n\x00\x01\x02");
    case ReplyMode::BadTag:
        return header(state, "EYE2") + rulesAndPlayers(state.rules, state.players, state.utf8);
    case ReplyMode::Cut: {
        // Everything up to the map, then its length byte and half of its text.
        QByteArray out = "EYE1";
        for (const QString *field : {&state.gameName, &state.gamePort, &state.serverName, &state.gameType})
            out += aseString(bytes(*field, state.utf8));
        const QByteArray map =
            aseString(bytes(state.map.isEmpty() ? QStringLiteral("Harbor") : state.map, state.utf8));
        // "Harbor" encodes to 7 bytes, of which 1 + 6 / 2 = 4 are kept: the length byte 7, then
        // "Har". An empty map would be a lone length byte with nothing to cut off, hence the
        // substitute name above.
        return out + map.left(1 + (map.size() - 1) / 2);
    }
    case ReplyMode::ZeroLength: {
        QByteArray out = "EYE1";
        out += aseString(bytes(state.gameName, state.utf8));
        out += aseString(bytes(state.gamePort, state.utf8));
        // A length that counts itself is at least 1, so aseString can't produce this byte. The
        // server name follows raw, without a length of its own.
        out += char(0);
        return out + bytes(state.serverName, state.utf8);
    }
    case ReplyMode::Big: {
        QByteArray out = header(state, "EYE1");
        QList<QPair<QString, QString>> rules = state.rules;
        int n = 0;
        // Pad with rules until the reply is exactly 8 KB once the closing key and the players are on.
        const int players = std::min(state.players, 32);
        // The closing key and the players are built once just to be measured, so the padding can
        // be sized before it is added.
        const int tail = int(rulesAndPlayers({}, players, state.utf8).size());
        int size = int(out.size()) + tail;
        for (const auto &[k, v] : rules)
            size += 2 + int(k.size() + v.size());
        while (size < 8192) {
            const int room = 8192 - size;
            const QString key = QStringLiteral("pad%1").arg(++n);
            // Each pair costs two length bytes plus its texts. With the default state the size
            // starts at 171, 38 pairs take values of 200 characters, and pad39 gets the 157 that
            // bring the total to 8192.
            const int valueLength = std::clamp(room - 2 - int(key.size()), 0, 200);
            if (room < 2 + int(key.size()) && !rules.isEmpty()) {
                // Too little room for another pair: lengthen the last padding value instead.
                rules.last().second += QString(room, u'x');
                size += room;
                break;
            }
            rules.append({key, QString(valueLength, u'x')});
            size += 2 + int(key.size()) + valueLength;
        }
        return out + rulesAndPlayers(rules, players, state.utf8);
    }
    case ReplyMode::Normal:
    case ReplyMode::OtherPort:
        break;
    }
    return header(state, "EYE1") + rulesAndPlayers(state.rules, state.players, state.utf8);
}

} // namespace standin
