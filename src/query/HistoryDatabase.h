#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace query {

// One favourite's numbers from one sweep. No answer: no counts.
struct HistorySample
{
    QString address;   // "host:port" as the favourites list holds it
    qint64 minute = 0; // minutes since 1970-01-01 00:00 UTC
    std::optional<int> players;
    std::optional<int> maxPlayers;
    int pingMs = 0;
};

// One stored row of a favourite, as the plot reads it back.
struct HistoryPoint
{
    qint64 minute = 0;
    bool answered = false;
    int players = 0;
    int maxPlayers = 0;
    int pingMs = 0;
    friend bool operator==(const HistoryPoint &, const HistoryPoint &) = default;
};

// A server the player joined, and when (minutes since 1970 UTC).
struct RecentJoin
{
    QString address; // "host:port"
    qint64 minute = 0;
    friend bool operator==(const RecentJoin &, const RecentJoin &) = default;
};

// The favourites' history in a SQLite file: a row for a favourite when its numbers change, and at least
// every kHeartbeatMinutes, kept kKeepMinutes. Not thread-safe, and slow calls (open, prune) take tens of
// milliseconds on a big file: ServerHistory runs it on a thread of its own.
//
// Rows are packed for size (a month of a thousand favourites in tens of megabytes): a row's key is its
// minute and its favourite, (minute << 16) | server id, so the rows of one sweep are appended at the end
// of the table in time order, pages fill completely, and pruning cuts one range off the front. The
// view `samples` spells the key out.
class HistoryDatabase
{
public:
    // 1: servers and samples; 2: the servers joined lately.
    static constexpr int kSchemaVersion = 2;
    static constexpr int kRecentJoins = 10;
    static constexpr qint64 kKeepMinutes = 30 * 24 * 60;
    static constexpr qint64 kHeartbeatMinutes = 15;
    // Server ids fit in the key's low 16 bits.
    static constexpr int kMaxServers = 65535;

    explicit HistoryDatabase(const QString &path);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase &) = delete;
    HistoryDatabase &operator=(const HistoryDatabase &) = delete;

    // Opens the file, or makes it. A file that is locked by another connection, cannot be read as a
    // database, or comes from a newer version is moved aside (never deleted) and a new one started;
    // `message` then says so, for the player. False when no database could be had at all.
    bool open(QString *message);
    bool isOpen() const { return m_open; }
    QString path() const { return m_path; }

    // Writes one sweep in one transaction: a row for each favourite whose numbers (players, maximum,
    // answered or not) differ from its last row, or whose last row is kHeartbeatMinutes old. The ping
    // rides along but changes on every sweep, so it alone writes nothing. Returns the rows written, -1
    // on a failed write (nothing of the sweep is kept then).
    int record(const QList<HistorySample> &sweep);
    // Drops rows older than kKeepMinutes before `nowMinute`, and favourites left without rows.
    bool prune(qint64 nowMinute);
    // A favourite's rows in [fromMinute, toMinute], oldest first.
    QList<HistoryPoint> points(const QString &address, qint64 fromMinute, qint64 toMinute) const;
    // Notes a join of `address` (any server, a favourite or not); the oldest beyond kRecentJoins go.
    bool recordJoin(const QString &address, qint64 minute);
    // The servers joined lately, each once, newest first.
    QList<RecentJoin> recentJoins() const;

private:
    struct Last
    {
        qint64 minute;
        bool answered;
        int players;
        int maxPlayers;
    };
    enum class Fault { None, Locked, Corrupt, Newer, Other };

    Fault openFile(QString *detail);
    void closeFile();
    bool moveAside(QString *movedTo);
    int serverId(const QString &address);

    QString m_path;
    QString m_connection;
    bool m_open = false;
    QHash<QString, int> m_ids;
    QSet<int> m_usedIds;
    int m_nextId = 1;
    QHash<int, Last> m_last;
};

} // namespace query
