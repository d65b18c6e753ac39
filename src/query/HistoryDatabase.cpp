#include "query/HistoryDatabase.h"

#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <atomic>

using namespace Qt::StringLiterals;

namespace query {

namespace {

// SQLite's primary result codes, as the driver reports them.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

int codeOf(const QSqlError &error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

qint64 keyOf(qint64 minute, int id)
{
    return (minute << 16) | id;
}

constexpr int kPlayerBits = 10;
constexpr int kMaxCount = (1 << kPlayerBits) - 1;

QVariant countsOf(const HistorySample &s)
{
    if (!s.players)
        return QVariant(QMetaType(QMetaType::LongLong));
    const qint64 players = std::clamp(*s.players, 0, kMaxCount);
    const qint64 max = std::clamp(s.maxPlayers.value_or(0), 0, 1 << 20);
    return QVariant((max << kPlayerBits) | players);
}

} // namespace

HistoryDatabase::HistoryDatabase(const QString &path) : m_path(path)
{
    static std::atomic<int> serial{0};
    m_connection = u"kestrun-history-%1"_s.arg(++serial);
}

HistoryDatabase::~HistoryDatabase()
{
    closeFile();
}

void HistoryDatabase::closeFile()
{
    if (QSqlDatabase::contains(m_connection)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_open = false;
    m_ids.clear();
    m_usedIds.clear();
    m_last.clear();
    m_nextId = 1;
}

bool HistoryDatabase::open(QString *message)
{
    QString detail;
    const Fault fault = openFile(&detail);
    if (fault == Fault::None)
        return true;
    closeFile();
    // No file to blame: the folder cannot hold one (gone, a file in its place, read-only). The player
    // hears of that from the saves of the other data files; moving nothing aside and saying so would
    // only add a wrong message.
    if (!QFile::exists(m_path))
        return false;
    QString movedTo;
    const QString why = fault == Fault::Locked    ? u"it is locked by another program"_s
                        : fault == Fault::Newer   ? u"it was written by a newer version of Kestrun"_s
                        : fault == Fault::Corrupt ? u"it is damaged"_s
                                                  : u"it cannot be opened (%1)"_s.arg(detail);
    if (!moveAside(&movedTo)) {
        if (message)
            *message = u"The favourites' history \"%1\" cannot be used: %2, and it could not be moved "
                       u"aside. No history is kept this time."_s.arg(m_path, why);
        return false;
    }
    if (message)
        *message = u"The favourites' history \"%1\" could not be used: %2. It was kept as \"%3\" and a "
                   u"new history started."_s.arg(m_path, why, movedTo);
    if (openFile(&detail) == Fault::None)
        return true;
    closeFile();
    if (message)
        *message +=
            u" The new history could not be opened either (%1); none is kept this time."_s.arg(detail);
    return false;
}

HistoryDatabase::Fault HistoryDatabase::openFile(QString *detail)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
    db.setDatabaseName(m_path);
    // A writer elsewhere gets a second to finish; longer and the file counts as locked.
    db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=1000"_s);
    if (!db.open()) {
        *detail = db.lastError().text();
        return Fault::Other;
    }
    QSqlQuery q(db);
    const auto failed = [&](const QSqlError &error) {
        *detail = error.text();
        const int code = codeOf(error);
        if (code == kSqliteBusy || code == kSqliteLocked)
            return Fault::Locked;
        if (code == kSqliteCorrupt || code == kSqliteNotADatabase)
            return Fault::Corrupt;
        return Fault::Other;
    };
    if (!q.exec(u"PRAGMA user_version"_s) || !q.next())
        return failed(q.lastError());
    const int version = q.value(0).toInt();
    if (version > kSchemaVersion)
        return Fault::Newer;
    if (!q.exec(u"PRAGMA quick_check"_s) || !q.next())
        return failed(q.lastError());
    if (q.value(0).toString() != u"ok"_s)
        return Fault::Corrupt;
    q.finish();
    // One writer (us) and readers that never block it; a crash loses at most the sweep being written.
    if (!q.exec(u"PRAGMA journal_mode=WAL"_s) || !q.next())
        return failed(q.lastError());
    if (q.value(0).toString().compare(u"wal"_s, Qt::CaseInsensitive) != 0) {
        // Only a file another connection keeps open in its old journal mode refuses the change.
        *detail = u"journal mode %1"_s.arg(q.value(0).toString());
        return Fault::Locked;
    }
    q.finish();
    // The log is folded back every megabyte and cut back to that size, so file and log together stay
    // within a megabyte or so of the data.
    for (const QString &pragma : {u"PRAGMA synchronous=NORMAL"_s, u"PRAGMA wal_autocheckpoint=256"_s,
                                  u"PRAGMA journal_size_limit=1048576"_s}) {
        if (!q.exec(pragma))
            return failed(q.lastError());
    }
    // Taking the write lock now tells a file another connection is writing from one we can use.
    if (!q.exec(u"BEGIN IMMEDIATE"_s))
        return failed(q.lastError());
    // Each version adds to the one before, so an older file is brought up to date in place.
    QStringList statements;
    if (version < 1) {
        statements << u"CREATE TABLE server (id INTEGER PRIMARY KEY, address TEXT NOT NULL UNIQUE)"_s
                   // key = (minute since 1970 UTC << 16) | server id; counts = max_players << 10 | players,
                   // one integer of two or three bytes where two columns took three or four; NULL: no answer.
                   << u"CREATE TABLE sample (key INTEGER PRIMARY KEY, counts INTEGER, ping_ms INTEGER)"_s
                   << u"CREATE VIEW samples AS SELECT key >> 16 AS minute, key & 65535 AS server_id, "
                      u"counts & 1023 AS players, counts >> 10 AS max_players, ping_ms FROM sample"_s;
    }
    if (version < 2)
        statements << u"CREATE TABLE recent (address TEXT PRIMARY KEY, minute INTEGER NOT NULL)"_s;
    if (version < kSchemaVersion)
        statements << u"PRAGMA user_version = %1"_s.arg(kSchemaVersion);
    for (const QString &statement : std::as_const(statements)) {
        if (!q.exec(statement)) {
            const Fault fault = failed(q.lastError());
            QSqlQuery(db).exec(u"ROLLBACK"_s);
            return fault;
        }
    }
    if (!q.exec(u"COMMIT"_s))
        return failed(q.lastError());
    if (!q.exec(u"SELECT id, address FROM server"_s))
        return failed(q.lastError());
    while (q.next()) {
        const int id = q.value(0).toInt();
        m_ids.insert(q.value(1).toString(), id);
        m_usedIds.insert(id);
    }
    m_open = true;
    return Fault::None;
}

// The unusable file keeps its name with a suffix, beside the new one, its journal files with it.
bool HistoryDatabase::moveAside(QString *movedTo)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmss"_s);
    QString target = m_path + u".unusable-"_s + stamp;
    for (int n = 2; QFile::exists(target); ++n)
        target = m_path + u".unusable-"_s + stamp + u'-' + QString::number(n);
    if (QFile::exists(m_path) && !QFile::rename(m_path, target))
        return false;
    for (const QString &suffix : {u"-wal"_s, u"-shm"_s}) {
        if (QFile::exists(m_path + suffix))
            QFile::rename(m_path + suffix, target + suffix);
    }
    *movedTo = target;
    return true;
}

int HistoryDatabase::serverId(const QString &address)
{
    const auto found = m_ids.constFind(address);
    if (found != m_ids.cend())
        return *found;
    while (m_usedIds.contains(m_nextId) && m_nextId <= kMaxServers)
        ++m_nextId;
    if (m_nextId > kMaxServers)
        return -1;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(u"INSERT INTO server (id, address) VALUES (?, ?)"_s);
    q.addBindValue(m_nextId);
    q.addBindValue(address);
    if (!q.exec())
        return -1;
    m_ids.insert(address, m_nextId);
    m_usedIds.insert(m_nextId);
    return m_nextId++;
}

int HistoryDatabase::record(const QList<HistorySample> &sweep)
{
    if (!m_open)
        return -1;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction())
        return -1;
    QSqlQuery insert(db);
    insert.prepare(u"INSERT OR REPLACE INTO sample (key, counts, ping_ms) VALUES (?, ?, ?)"_s);
    QHash<int, Last> written;
    int rows = 0;
    for (const HistorySample &s : sweep) {
        const int id = serverId(s.address);
        if (id < 0) {
            if (m_ids.size() >= kMaxServers)
                continue; // more favourites than the key holds: the rest go unrecorded
            db.rollback();
            return -1;
        }
        const Last now{s.minute, s.players.has_value(), std::clamp(s.players.value_or(0), 0, kMaxCount),
                       std::clamp(s.maxPlayers.value_or(0), 0, 1 << 20)};
        const auto last = m_last.constFind(id);
        if (last != m_last.cend() && last->answered == now.answered && last->players == now.players &&
            last->maxPlayers == now.maxPlayers && s.minute >= last->minute &&
            s.minute - last->minute < kHeartbeatMinutes)
            continue;
        insert.addBindValue(keyOf(s.minute, id));
        insert.addBindValue(countsOf(s));
        insert.addBindValue(s.players ? QVariant(s.pingMs) : QVariant(QMetaType(QMetaType::Int)));
        if (!insert.exec()) {
            db.rollback();
            return -1;
        }
        written.insert(id, now);
        ++rows;
    }
    if (!db.commit()) {
        db.rollback();
        return -1;
    }
    // What the file holds now is what the next sweep compares with.
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        m_last.insert(it.key(), it.value());
    return rows;
}

bool HistoryDatabase::prune(qint64 nowMinute)
{
    if (!m_open)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction())
        return false;
    QSqlQuery q(db);
    q.prepare(u"DELETE FROM sample WHERE key < ?"_s);
    q.addBindValue(keyOf(nowMinute - kKeepMinutes, 0));
    bool ok = q.exec();
    ok = ok && q.exec(u"DELETE FROM server WHERE id NOT IN (SELECT DISTINCT key & 65535 FROM sample)"_s);
    if (!ok || !db.commit()) {
        db.rollback();
        return false;
    }
    // Forgotten favourites give their ids back.
    m_ids.clear();
    m_usedIds.clear();
    m_nextId = 1;
    if (q.exec(u"SELECT id, address FROM server"_s)) {
        while (q.next()) {
            m_ids.insert(q.value(1).toString(), q.value(0).toInt());
            m_usedIds.insert(q.value(0).toInt());
        }
    }
    for (auto it = m_last.begin(); it != m_last.end();)
        it = m_usedIds.contains(it.key()) ? std::next(it) : m_last.erase(it);
    return true;
}

QList<HistoryPoint> HistoryDatabase::points(const QString &address, qint64 fromMinute, qint64 toMinute) const
{
    QList<HistoryPoint> out;
    const auto id = m_ids.constFind(address);
    if (!m_open || id == m_ids.cend())
        return out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    q.prepare(u"SELECT key >> 16, counts, ping_ms FROM sample "
              u"WHERE key BETWEEN ? AND ? AND (key & 65535) = ? ORDER BY key"_s);
    q.addBindValue(keyOf(fromMinute, 0));
    q.addBindValue(keyOf(toMinute, 0xffff));
    q.addBindValue(*id);
    if (!q.exec())
        return out;
    while (q.next()) {
        HistoryPoint p;
        p.minute = q.value(0).toLongLong();
        p.answered = !q.value(1).isNull();
        const qint64 counts = q.value(1).toLongLong();
        p.players = int(counts & kMaxCount);
        p.maxPlayers = int(counts >> kPlayerBits);
        p.pingMs = q.value(2).toInt();
        out.append(p);
    }
    return out;
}

bool HistoryDatabase::recordJoin(const QString &address, qint64 minute)
{
    if (!m_open)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction())
        return false;
    QSqlQuery q(db);
    q.prepare(u"INSERT OR REPLACE INTO recent (address, minute) VALUES (?, ?)"_s);
    q.addBindValue(address);
    q.addBindValue(minute);
    bool ok = q.exec();
    if (ok) {
        q.prepare(u"DELETE FROM recent WHERE address NOT IN "
                  u"(SELECT address FROM recent ORDER BY minute DESC, rowid DESC LIMIT ?)"_s);
        q.addBindValue(kRecentJoins);
        ok = q.exec();
    }
    if (!ok || !db.commit()) {
        db.rollback();
        return false;
    }
    return true;
}

QList<RecentJoin> HistoryDatabase::recentJoins() const
{
    QList<RecentJoin> out;
    if (!m_open)
        return out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Two joins in one minute: the later one written is the newer.
    if (!q.exec(u"SELECT address, minute FROM recent ORDER BY minute DESC, rowid DESC"_s))
        return out;
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toLongLong()});
    return out;
}

} // namespace query
