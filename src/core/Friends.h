#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The player's friends: the file friends.txt, matching a friend's line against the names a server
// reports, and what changed between two sweeps of the favourites. No widgets, no sockets.
namespace core {

// friends.txt: one name a line, UTF-8. Every line keeps its bytes and its own line ending, so a file
// the player did not edit is written back byte for byte, whatever it holds (blank lines, comments of
// their own, mixed endings, a byte-order mark, bytes that are not UTF-8).
class FriendsFile
{
public:
    static FriendsFile parse(const QByteArray &bytes);
    QByteArray bytes() const;

    // The friends: each line that holds something after trimming, in file order.
    QStringList names() const;
    // Adds a line (CR LF ended, as the other lists; LF when the file already uses bare LF). False, and
    // nothing added, when the name is empty after trimming, holds a line break, or is there already
    // (matched as friends are).
    bool add(const QString &name);
    // Removes the line of the `index`th friend (as names() counts them).
    bool removeAt(int index);

private:
    struct Line
    {
        QByteArray text;   // without its ending; the first line without the byte-order mark
        QByteArray ending; // "\r\n", "\n", "\r" or "" (the last line)
    };
    QByteArray m_bom;
    QList<Line> m_lines;
};

// One line of friends.txt as a pattern: trimmed, compared case-insensitively by Unicode case folding
// (never the system's locale: a Turkish desktop matches "INDIGO" with "indigo" as any other does), with
// "*" standing for any run of characters ("[ABC]*" is every player of that clan).
class FriendPattern
{
public:
    explicit FriendPattern(const QString &line);
    bool isEmpty() const { return m_folded.isEmpty(); }
    QString text() const { return m_text; }
    bool matches(const QString &playerName) const;

private:
    QString m_text;
    QString m_folded;
};

// The friends among a server's players: the player names (as the server wrote them) that any pattern
// matches, in the server's order.
QStringList friendsAmong(const QList<FriendPattern> &patterns, const QStringList &players);

// What one favourite said in a sweep, as far as friends care.
struct FavouriteSeen
{
    QString address;    // "host:port", as the list holds it
    QString serverName; // from its reply
    QString players;    // counts as the reply has them
    QString maxPlayers;
    QStringList friends; // friendsAmong its players
};

// A desktop notice to send: summary and body, and the favourite a click picks (empty: none).
struct FriendNotice
{
    QString summary;
    QString body;
    QString address;
    friend bool operator==(const FriendNotice &, const FriendNotice &) = default;
};

// Follows which friend is on which favourite from one sweep to the next and says who appeared: once per
// appearance (a friend who stays is not announced again; one who leaves and comes back is), those who
// appeared on one favourite in one sweep in one notice ("Ayla, Bex and 2 more are playing on …") that
// picks that favourite, and the friends already playing at start-up in one summary only.
class FriendWatch
{
public:
    // A whole sweep's favourites (those that answered). Returns the notices it calls for: none, one per
    // favourite where friends appeared, or at start-up one summary.
    QList<FriendNotice> sweepDone(const QList<FavouriteSeen> &favourites);
    // Where each friend is now: player name -> server name.
    QHash<QString, QString> whereNow() const { return m_where; }

private:
    static FriendNotice noticeFor(const FavouriteSeen &favourite, const QStringList &names);

    bool m_first = true;
    QSet<QString> m_present; // address + '\n' + player name
    QHash<QString, QString> m_where;
};

// The friends list of the session: friends.txt in the data folder, read at start and changed by Add and
// Delete (the player list's "Add to friends", the Friends window), and where each friend plays now as
// the favourites' sweep last saw it. A change re-reads the file first and writes it only when it
// changed, so lines the player edited meanwhile are kept and everything else stays byte for byte.
class FriendsList final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FriendsList)
public:
    // Writes the whole file; writeFileAtomically when not given.
    using Saver = std::function<bool(const QString &path, const QByteArray &bytes, QString *errorString)>;
    enum class Change { Done, Nothing, Failed };

    explicit FriendsList(const QString &path, Saver save = {}, QObject *parent = nullptr);

    QString path() const { return m_path; }
    // Reads friends.txt again (a missing file is no friends). Emits changed() when the names differ.
    void reload();
    QStringList names() const { return m_names; }
    const QList<FriendPattern> &patterns() const { return m_patterns; }

    // Nothing: the name is empty, holds a line break, or is a friend already. Failed: the file could
    // not be written (errorString says why) and the list is as the file has it.
    Change add(const QString &name, QString *errorString = nullptr);
    // The `index`th name of names().
    Change removeAt(int index, QString *errorString = nullptr);

    // What the last sweep saw; the Friends window shows where each friend is from it.
    void setSeen(const QList<FavouriteSeen> &favourites);
    // The server names of the favourites where the friend of `index` (a line, maybe a wildcard) plays.
    QStringList serversOf(int index) const;

signals:
    void changed();
    void seenChanged();

private:
    Change rewrite(const std::function<bool(FriendsFile &)> &edit, QString *errorString);
    void take(const FriendsFile &file);

    QString m_path;
    Saver m_save;
    QStringList m_names;
    QList<FriendPattern> m_patterns;
    QList<FavouriteSeen> m_seen;
};

} // namespace core
