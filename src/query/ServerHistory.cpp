/*
 * Keeps server history in a database that is used only on a worker thread. Public calls pack their
 * arguments into jobs that onWorker() queues in order, and results come back as signals. start()
 * must be called before the other requests, since it creates the database; until then writes are
 * dropped and reads answer with empty lists.
 */
#include "query/ServerHistory.h"

#include <QDateTime>
#include <QMetaObject>
#include <QSemaphore>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace query {

// The worker object has no parent because Qt cannot move a parented object to another thread. The
// list types are registered so that signals can carry them between threads.
ServerHistory::ServerHistory(const QString &path, QObject *parent)
    : QObject(parent), m_path(path), m_worker(new QObject),
      m_clock([] { return QDateTime::currentSecsSinceEpoch() / 60; })
{
    qRegisterMetaType<QList<query::HistoryPoint>>();
    qRegisterMetaType<QList<query::RecentJoin>>();
    m_thread.setObjectName(u"history"_s);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start(QThread::LowPriority);
}

// Must not run on the worker thread, where the blocking call would wait for itself.
ServerHistory::~ServerHistory()
{
    // The last job, waited for, closes the file on the thread that opened it; the jobs queued before it
    // (a sweep being written) run first.
    QMetaObject::invokeMethod(
        m_worker, [this] { m_db.reset(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

// Jobs may capture this because the destructor waits for the queue before the members go.
void ServerHistory::onWorker(std::function<void()> job)
{
    QMetaObject::invokeMethod(m_worker, std::move(job), Qt::QueuedConnection);
}

void ServerHistory::start()
{
    // The clock is read on the calling thread, so the worker never touches m_clock.
    const qint64 now = nowMinute();
    onWorker([this, now] {
        if (m_db)
            return;
        m_db = std::make_unique<HistoryDatabase>(m_path);
        QString message;
        const bool ok = m_db->open(&message);
        if (ok)
            m_db->prune(now);
        // A message can accompany a successful opening too, so it is tested apart from ok.
        if (!message.isEmpty() && !m_told) {
            m_told = true;
            emit problem(message);
        }
        emit opened(ok);
    });
}

HistorySample ServerHistory::sampleOf(const ServerStatusSweep::Target &target, const ServerStatus &status,
                                      qint64 minute)
{
    HistorySample s;
    s.address = target.host + u':' + target.gamePort;
    s.minute = minute;
    if (status.kind == ServerStatus::Kind::Free || status.kind == ServerStatus::Kind::Full) {
        // Clamped while still a double, so that a huge count sent by a server cannot overflow the
        // int.
        s.players = int(std::clamp(leadingNumber(status.info.players), 0.0, 1e6));
        s.maxPlayers = int(std::clamp(leadingNumber(status.info.maxPlayers), 0.0, 1e6));
        // Rounds microseconds to the nearest millisecond: 1499 gives 1 and 1500 gives 2.
        s.pingMs = int(std::min<qint64>((status.roundTripUs + 500) / 1000, 1000000));
    }
    return s;
}

void ServerHistory::attach(ServerStatusSweep *sweep)
{
    connect(sweep, &ServerStatusSweep::statusKnown, this,
            [this](const ServerStatusSweep::Target &target, const ServerStatus &status) {
                m_pass.append(sampleOf(target, status, nowMinute()));
            });
    connect(sweep, &ServerStatusSweep::finished, this, [this] {
        if (m_pass.isEmpty())
            return;
        // The queued job holds its own copy of the list, so clearing m_pass right after is
        // harmless.
        record(m_pass);
        m_pass.clear();
    });
}

void ServerHistory::record(const QList<HistorySample> &sweep)
{
    onWorker([this, sweep] {
        if (!m_db || !m_db->isOpen())
            return;
        emit recorded(m_db->record(sweep));
    });
}

// The signal repeats the address and range, letting a receiver discard answers to a request it has
// since replaced.
void ServerHistory::requestPoints(const QString &address, qint64 fromMinute, qint64 toMinute)
{
    onWorker([this, address, fromMinute, toMinute] {
        const QList<HistoryPoint> points =
            m_db ? m_db->points(address, fromMinute, toMinute) : QList<HistoryPoint>();
        emit pointsReady(address, fromMinute, toMinute, points);
    });
}

void ServerHistory::recordJoin(const QString &address)
{
    const qint64 now = nowMinute();
    onWorker([this, address, now] {
        if (m_db && m_db->isOpen())
            m_db->recordJoin(address, now);
    });
}

void ServerHistory::requestRecent()
{
    onWorker([this] { emit recentReady(m_db ? m_db->recentJoins() : QList<RecentJoin>()); });
}

bool ServerHistory::waitIdle(int timeoutMs)
{
    // Shared with the job, so the semaphore still exists if the job runs after this call has timed
    // out.
    auto done = std::make_shared<QSemaphore>();
    onWorker([done] { done->release(); });
    return done->tryAcquire(1, timeoutMs);
}

} // namespace query
