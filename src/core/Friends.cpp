/*
 * Parses friends.txt into lines that can be written back unchanged, matches those lines as
 * patterns against player names, and compares successive sweeps to produce notices. FriendsList
 * holds the session's state: add() and removeAt() go through rewrite(), which reads the file
 * afresh, edits the parsed copy, saves it and passes the result to take(), where names and
 * patterns are refreshed together. FriendWatch remembers who was present in the previous call, so
 * sweeps have to reach it in order.
 */
#include "core/Friends.h"

#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <optional>

#include <utility>

using namespace Qt::StringLiterals;

namespace core {

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

QString decode(const QByteArray &text)
{
    return QString::fromUtf8(text);
}

// "*" any run, everything else itself: an iterative match with one point to come back to, linear in
// practice and never exponential.
bool globMatch(QStringView pattern, QStringView text)
{
    // star is the pattern index of the last "*" met, resume the text index where its run ends for
    // now. On a mismatch the run grows by one character and matching restarts behind the star:
    // "*ab" on "aab" fails at the second "a", moves resume to 1 and then matches.
    qsizetype p = 0, t = 0, star = -1, resume = 0;
    while (t < text.size()) {
        // The wildcard test comes first because a player name may itself hold "*", which would
        // otherwise use up the pattern's star as a plain character.
        if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star >= 0) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    // With the text used up, only stars may be left over, each standing for an empty run: "abc*"
    // matches "abc".
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

FriendsFile FriendsFile::parse(const QByteArray &bytes)
{
    FriendsFile file;
    QByteArrayView rest(bytes);
    if (rest.startsWith(kBom)) {
        file.m_bom = kBom;
        rest = rest.sliced(kBom.size());
    }
    // Each pass takes one line with its ending. "a\r\nb" gives "a" with CR LF and "b" with no
    // ending; a final line break adds no empty line after it.
    while (!rest.isEmpty()) {
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != '\n' && rest[end] != '\r')
            ++end;
        Line line{rest.first(end).toByteArray(), {}};
        qsizetype next = end;
        if (end < rest.size()) {
            next = end + 1;
            // CR LF has to count as one ending, or removing a line would leave its LF behind as a
            // blank line.
            if (rest[end] == '\r' && next < rest.size() && rest[next] == '\n')
                ++next;
            line.ending = rest.sliced(end, next - end).toByteArray();
        }
        file.m_lines.append(line);
        rest = rest.sliced(next);
    }
    return file;
}

QByteArray FriendsFile::bytes() const
{
    QByteArray out = m_bom;
    for (const Line &line : m_lines)
        out += line.text + line.ending;
    return out;
}

QStringList FriendsFile::names() const
{
    QStringList out;
    for (const Line &line : m_lines) {
        const QString name = decode(line.text).trimmed();
        // Blank lines are skipped, so an index into this list is not an index into m_lines.
        // removeAt() counts with the same trim test, and the two must change together.
        if (!name.isEmpty())
            out.append(name);
    }
    return out;
}

bool FriendsFile::add(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(u'\n') || trimmed.contains(u'\r'))
        return false;
    const QString folded = trimmed.toCaseFolded();
    // Lines are compared as text, not as wildcards: "Ayla" is refused beside "AYLA" but accepted
    // beside "Ay*".
    for (const QString &existing : names()) {
        if (existing.toCaseFolded() == folded)
            return false;
    }
    // The first ending found in the file decides; CR LF serves an empty file or a single line
    // without an ending.
    QByteArray ending = "\r\n";
    for (const Line &line : m_lines) {
        if (!line.ending.isEmpty()) {
            ending = line.ending;
            break;
        }
    }
    // The last line gets its ending only now that another follows it.
    if (!m_lines.isEmpty() && m_lines.last().ending.isEmpty())
        m_lines.last().ending = ending;
    m_lines.append({trimmed.toUtf8(), ending});
    return true;
}

bool FriendsFile::removeAt(int index)
{
    // Starts at -1 so that the first non-blank line counts as 0. A negative or too large index
    // matches no line and gives false.
    int seen = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (decode(m_lines[i].text).trimmed().isEmpty())
            continue;
        if (++seen == index) {
            m_lines.removeAt(i);
            return true;
        }
    }
    return false;
}

// m_folded is built from m_text, which works only while m_text is declared before it in the class.
FriendPattern::FriendPattern(const QString &line) : m_text(line.trimmed()), m_folded(m_text.toCaseFolded()) {}

bool FriendPattern::matches(const QString &playerName) const
{
    // An empty pattern would otherwise match a player whose name is empty after trimming.
    if (m_folded.isEmpty())
        return false;
    return globMatch(m_folded, playerName.trimmed().toCaseFolded());
}

QStringList friendsAmong(const QList<FriendPattern> &patterns, const QStringList &players)
{
    QStringList out;
    for (const QString &player : players) {
        for (const FriendPattern &pattern : patterns) {
            if (pattern.matches(player)) {
                out.append(player.trimmed());
                // One hit is enough: a player matched by both "Ayla" and "Ay*" is listed once.
                break;
            }
        }
    }
    return out;
}

QList<FriendNotice> FriendWatch::sweepDone(const QList<FavouriteSeen> &favourites)
{
    QSet<QString> present;
    QHash<QString, QString> where;
    struct Appearance
    {
        QString player;
        // Points into the caller's list, which stays unchanged during the call; the address also
        // serves as the grouping key below.
        const FavouriteSeen *favourite;
    };
    QList<Appearance> appeared;
    for (const FavouriteSeen &f : favourites) {
        for (const QString &player : f.friends) {
            // Presence is counted per server, so a friend who moves to another favourite is
            // announced again.
            const QString key = f.address + u'\n' + player;
            if (present.contains(key))
                continue;
            present.insert(key);
            where.insert(player, f.serverName);
            if (!m_present.contains(key))
                appeared.append({player, &f});
        }
    }
    // Replaced before the early return below, so that a friend who left is forgotten even in a
    // sweep where nobody appeared, and counts as new on coming back.
    m_present = present;
    m_where = where;
    // The first call uses up the start-up state even when no friend is playing; arrivals in the
    // second sweep then get ordinary notices.
    const bool first = std::exchange(m_first, false);
    if (appeared.isEmpty())
        return {};

    // Grouped by favourite, in the order the sweep saw them: one notice per server, so a click on it
    // can pick that server.
    QList<const FavouriteSeen *> servers;
    // A hash keeps no order, hence the separate list of servers.
    QHash<const FavouriteSeen *, QStringList> namesOn;
    for (const Appearance &a : appeared) {
        if (!namesOn.contains(a.favourite))
            servers.append(a.favourite);
        namesOn[a.favourite].append(a.player);
    }
    QList<FriendNotice> notices;
    for (const FavouriteSeen *f : servers)
        notices.append(noticeFor(*f, namesOn.value(f)));
    // At start-up a single server keeps its own notice, with the address to pick; two or more are
    // folded into the summary below.
    if (!first || notices.size() == 1)
        return notices;
    // Those already playing at start-up: one summary, whatever their number of servers.
    QStringList lines;
    for (const FriendNotice &n : notices)
        lines.append(n.summary);
    const QString summary = QCoreApplication::translate("core::FriendWatch", "%n friends are playing",
                                                        nullptr, int(appeared.size()));
    return {{summary, lines.join(u'\n'), QString()}};
}

FriendNotice FriendWatch::noticeFor(const FavouriteSeen &favourite, const QStringList &names)
{
    QString summary;
    QString body;
    // A favourite is grouped only once a friend appeared on it, so names is never empty and the
    // default case means three or more.
    switch (names.size()) {
    case 1:
        // One arg() call with all the values replaces the markers in a single pass, so a player
        // name holding "%2" is not filled in again.
        summary = QCoreApplication::translate("core::FriendWatch", "%1 is playing on %2 — %3/%4")
                      .arg(names[0], favourite.serverName, favourite.players, favourite.maxPlayers);
        break;
    case 2:
        summary = QCoreApplication::translate("core::FriendWatch", "%1 and %2 are playing on %3 — %4/%5")
                      .arg(names[0], names[1], favourite.serverName, favourite.players, favourite.maxPlayers);
        break;
    default: {
        // Four names give "and 2 more".
        const int more = int(names.size()) - 2;
        summary = QCoreApplication::translate("core::FriendWatch",
                                              "%1, %2 and %n more are playing on %3 — %4/%5", nullptr, more)
                      .arg(names[0], names[1], favourite.serverName, favourite.players, favourite.maxPlayers);
        // The whole list where the summary names two.
        body = names.join(u", "_s);
        break;
    }
    }
    return {summary, body, favourite.address};
}

FriendsList::FriendsList(const QString &path, Saver save, QObject *parent)
    : QObject(parent), m_path(path), m_save(std::move(save))
{
    // Filled in here so that rewrite() can call m_save without a test; calling an empty
    // std::function throws.
    if (!m_save)
        m_save = [](const QString &file, const QByteArray &bytes, QString *errorString) {
            return platform::writeFileAtomically(file, bytes, errorString);
        };
}

namespace {

// A missing file is an empty list; one that cannot be read is nothing to build on.
std::optional<QByteArray> readFriends(const QString &path, QString *errorString)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorString)
            *errorString = file.errorString();
        // Kept apart from an empty file: taken as empty, an unreadable file could be replaced by
        // the one name being added.
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

void FriendsList::reload()
{
    // When the file cannot be read, the list stays as it was last known.
    if (const std::optional<QByteArray> bytes = readFriends(m_path, nullptr))
        take(FriendsFile::parse(*bytes));
}

void FriendsList::take(const FriendsFile &file)
{
    const QStringList names = file.names();
    // Only the names count, so a change of blank lines or endings alone emits nothing.
    if (names == m_names)
        return;
    m_names = names;
    // Pattern i belongs to name i; serversOf() relies on it.
    m_patterns.clear();
    for (const QString &name : names)
        m_patterns.append(FriendPattern(name));
    emit changed();
}

FriendsList::Change FriendsList::rewrite(const std::function<bool(FriendsFile &)> &edit, QString *errorString)
{
    const std::optional<QByteArray> bytes = readFriends(m_path, errorString);
    if (!bytes)
        return Change::Failed;
    FriendsFile file = FriendsFile::parse(*bytes);
    if (!edit(file)) {
        take(file); // what the file holds now, should the player have edited it meanwhile
        return Change::Nothing;
    }
    if (!m_save(m_path, file.bytes(), errorString)) {
        // The edit in `file` never reached the disk, so the bytes read before it are parsed again
        // for the list.
        take(FriendsFile::parse(*bytes));
        return Change::Failed;
    }
    take(file);
    return Change::Done;
}

FriendsList::Change FriendsList::add(const QString &name, QString *errorString)
{
    return rewrite([&name](FriendsFile &file) { return file.add(name); }, errorString);
}

FriendsList::Change FriendsList::removeAt(int index, QString *errorString)
{
    if (index < 0 || index >= m_names.size())
        return Change::Nothing;
    // The line as shown: should the file have changed meanwhile, the name is looked for again.
    const QString name = m_names[index];
    return rewrite(
        [&name](FriendsFile &file) {
            // The position is looked up in the fresh file. A name no longer there gives Nothing,
            // and of two equal lines the first goes.
            const int at = int(file.names().indexOf(name));
            return at >= 0 && file.removeAt(at);
        },
        errorString);
}

void FriendsList::setSeen(const QList<FavouriteSeen> &favourites)
{
    m_seen = favourites;
    emit seenChanged();
}

QStringList FriendsList::serversOf(int index) const
{
    QStringList out;
    if (index < 0 || index >= m_patterns.size())
        return out;
    const FriendPattern &pattern = m_patterns[index];
    for (const FavouriteSeen &f : m_seen) {
        const bool here = std::any_of(f.friends.cbegin(), f.friends.cend(),
                                      [&pattern](const QString &player) { return pattern.matches(player); });
        // Two favourites with the same server name give one entry.
        if (here && !out.contains(f.serverName))
            out.append(f.serverName);
    }
    return out;
}

} // namespace core
