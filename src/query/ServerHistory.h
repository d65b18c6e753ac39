#pragma once

#include "query/HistoryDatabase.h"
#include "query/ServerStatusSweep.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

namespace query {

// The favourites' history as the program uses it: the database on a thread of its own, so opening a
// big or broken file, pruning it and writing a sweep never hold the event loop, and start-up never waits
// for any of it. Requests are done in the order made. No widgets.
class ServerHistory final : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<qint64()>; // minutes since 1970 UTC

    explicit ServerHistory(const QString &path, QObject *parent = nullptr);
    // Finishes what was asked (the sweep being written is kept), then closes the file.
    ~ServerHistory() override;

    // Opens the file (moving an unusable one aside) and prunes it, in the background.
    void start();
    // Records each pass of `sweep`: its answers and silences collected as they come, one write when
    // it finishes.
    void attach(ServerStatusSweep *sweep);
    void record(const QList<HistorySample> &sweep);
    // A favourite's rows in [fromMinute, toMinute]: pointsReady follows.
    void requestPoints(const QString &address, qint64 fromMinute, qint64 toMinute);
    // Notes that the player joined `address` now; the servers joined lately: recentReady follows.
    void recordJoin(const QString &address);
    void requestRecent();
    // Blocks until everything asked so far is done (tests and benchmarks only). False on time-out.
    bool waitIdle(int timeoutMs = 30000);

    void setClock(Clock clock) { m_clock = std::move(clock); }
    qint64 nowMinute() const { return m_clock(); }
    // The sample a status makes, with the address as the list holds it.
    static HistorySample sampleOf(const ServerStatusSweep::Target &target, const ServerStatus &status,
                                  qint64 minute);

signals:
    // Once opened: false when no history can be kept this time.
    void opened(bool ok);
    // Something the player should hear of (a file moved aside), at most once per run.
    void problem(const QString &message);
    // A sweep written: the rows it added (-1: the write failed, nothing of it kept).
    void recorded(int rows);
    void pointsReady(const QString &address, qint64 fromMinute, qint64 toMinute,
                     const QList<query::HistoryPoint> &points);
    void recentReady(const QList<query::RecentJoin> &joins);

private:
    void onWorker(std::function<void()> job);

    QString m_path;
    QThread m_thread;
    QObject *m_worker;                     // lives on m_thread: the context of every job
    std::unique_ptr<HistoryDatabase> m_db; // touched on m_thread only
    Clock m_clock;
    QList<HistorySample> m_pass;
    bool m_told = false;
};

} // namespace query
