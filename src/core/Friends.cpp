#include "core/Friends.h"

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
    qsizetype p = 0, t = 0, star = -1, resume = 0;
    while (t < text.size()) {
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
    while (!rest.isEmpty()) {
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != '\n' && rest[end] != '\r')
            ++end;
        Line line{rest.first(end).toByteArray(), {}};
        qsizetype next = end;
        if (end < rest.size()) {
            next = end + 1;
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
    for (const QString &existing : names()) {
        if (existing.toCaseFolded() == folded)
            return false;
    }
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

FriendPattern::FriendPattern(const QString &line) : m_text(line.trimmed()), m_folded(m_text.toCaseFolded()) {}

bool FriendPattern::matches(const QString &playerName) const
{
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
        const FavouriteSeen *favourite;
    };
    QList<Appearance> appeared;
    for (const FavouriteSeen &f : favourites) {
        for (const QString &player : f.friends) {
            const QString key = f.address + u'\n' + player;
            if (present.contains(key))
                continue;
            present.insert(key);
            where.insert(player, f.serverName);
            if (!m_present.contains(key))
                appeared.append({player, &f});
        }
    }
    m_present = present;
    m_where = where;
    const bool first = m_first;
    m_first = false;
    if (appeared.isEmpty())
        return {};
    const auto line = [](const Appearance &a) {
        return u"%1 is playing on %2 — %3/%4"_s.arg(a.player, a.favourite->serverName, a.favourite->players,
                                                    a.favourite->maxPlayers);
    };
    QStringList lines;
    for (const Appearance &a : appeared)
        lines.append(line(a));
    if (first) {
        const QString summary = appeared.size() == 1 ? u"1 friend is playing"_s
                                                     : u"%1 friends are playing"_s.arg(appeared.size());
        return {
            {summary, lines.join(u'\n'), appeared.size() == 1 ? appeared[0].favourite->address : QString()}};
    }
    if (appeared.size() == 1)
        return {{line(appeared[0]), QString(), appeared[0].favourite->address}};
    return {{u"%1 friends started playing"_s.arg(appeared.size()), lines.join(u'\n'), QString()}};
}

} // namespace core
