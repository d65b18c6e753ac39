#pragma once

#include "query/ServerStatusSweep.h"

#include <QObject>

#include <functional>

class QTimer;

namespace query {

// Waits for a free slot on one server or on many and joins the first that shows one, once: every 5
// seconds the servers are asked again, and the reply that shows the slot joins at once. The player is
// usually away from the desk meanwhile, so the join is announced through the notifier (and announced
// again when the game did not start). One wait at a time: starting a wait ends the one before, so a
// single free slot never starts the game twice. No widgets.
class AutoJoin final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AutoJoin)
public:
    using Target = ServerStatusSweep::Target;
    // Shows a title and a body to the player wherever they are (a desktop notification).
    using Notify = std::function<void(const QString &title, const QString &body)>;
    // Joins `target` (fields set, game started); false when the game did not start.
    using Join = std::function<bool(const Target &target)>;
    // The same for a join that has something to fetch first (a remembered password): calls `done`
    // once, with whether the game started.
    using LateJoin = std::function<void(const Target &target, std::function<void(bool started)> done)>;
    enum class Wait { None, One, Many };
    static constexpr int kPollMs = 5000;

    explicit AutoJoin(Notify notify = {}, QObject *parent = nullptr);
    ~AutoJoin() override;

    void setNotify(Notify notify) { m_notify = std::move(notify); }

    // One server whose owner asks it itself (the server information window shows every reply): each
    // poll says pollDue, and the owner hands the replies to offer().
    void startOne(const Target &target, Join join);
    // Several servers, asked by the engine's own sweep at once and then every poll.
    void startMany(const QList<Target> &targets, Join join);
    void startMany(const QList<Target> &targets, LateJoin join);
    // A reply in a wait for one server, from `target`, the address the owner asked (the player may
    // have changed it since the wait began: the owner always asks the one in the fields); a free slot
    // joins it.
    void offer(const Target &target, const ServerInfo &reply);
    void stop();
    bool active() const { return m_wait != Wait::None; }
    Wait wait() const { return m_wait; }
    ServerStatusSweep *sweep() const { return m_sweep; }

signals:
    // A poll tick of a wait for one server: the owner asks again now.
    void pollDue();
    // The wait ended, by a join or by stop() (also when another wait took its place).
    void stopped();

private:
    void start(Wait wait, LateJoin join);
    void joinNow(const Target &target, const QString &serverName);

    Notify m_notify;
    LateJoin m_join;
    Wait m_wait = Wait::None;
    QList<Target> m_targets;
    ServerStatusSweep *m_sweep;
    QTimer *m_pollTimer;
};

} // namespace query
