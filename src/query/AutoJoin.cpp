/*
 * Polls for a free slot and runs the stored join at most once per wait. In a wait for one server
 * the timer only emits pollDue and replies come back through offer(); in a wait for many it drives
 * the sweep, whose statuses arrive by signal. Both paths end in joinNow(), which ends the wait
 * before it announces and joins.
 */
#include "query/AutoJoin.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace query {

AutoJoin::AutoJoin(Notify notify, QObject *parent)
    : QObject(parent), m_notify(std::move(notify)), m_sweep(new ServerStatusSweep(this)),
      m_pollTimer(new QTimer(this))
{
    m_pollTimer->setObjectName(u"Timer1"_s);
    m_pollTimer->setInterval(kPollMs);
    connect(m_pollTimer, &QTimer::timeout, this, [this] {
        if (m_wait == Wait::One) {
            emit pollDue();
            return;
        }
        // A sweep still out (silent servers wait their full time) is let finish, not restarted.
        if (!m_sweep->running())
            m_sweep->sweep(m_targets);
    });
    connect(m_sweep, &ServerStatusSweep::statusKnown, this,
            [this](const Target &target, const ServerStatus &status) {
                // The mode check drops a status that arrives when no wait for many is on.
                if (m_wait == Wait::Many && status.kind == ServerStatus::Kind::Free)
                    joinNow(target, status.info.serverName);
            });
}

AutoJoin::~AutoJoin() = default;

namespace {

// Adapts an immediate join to the late form. An empty join stays empty, so joinNow() can still
// detect it instead of calling an empty function.
AutoJoin::LateJoin atOnce(AutoJoin::Join join)
{
    if (!join)
        return {};
    return [join = std::move(join)](const AutoJoin::Target &target, std::function<void(bool)> done) {
        done(join(target));
    };
}

} // namespace

void AutoJoin::start(Wait wait, LateJoin join)
{
    stop();
    m_wait = wait;
    m_join = std::move(join);
    m_pollTimer->start();
}

// Nothing is asked here: the first pollDue comes one full interval later.
void AutoJoin::startOne(const Target &target, Join join)
{
    m_targets = {target};
    start(Wait::One, atOnce(std::move(join)));
}

void AutoJoin::startMany(const QList<Target> &targets, Join join)
{
    startMany(targets, atOnce(std::move(join)));
}

void AutoJoin::startMany(const QList<Target> &targets, LateJoin join)
{
    // An empty list returns before start(), so a wait already running goes on.
    if (targets.isEmpty())
        return;
    m_targets = targets;
    start(Wait::Many, std::move(join));
    m_sweep->sweep(m_targets);
}

void AutoJoin::offer(const Target &target, const ServerInfo &reply)
{
    if (m_wait == Wait::One && hasFreeSlot(reply))
        joinNow(target, reply.serverName);
}

void AutoJoin::stop()
{
    m_pollTimer->stop();
    m_sweep->stop();
    // The mode is cleared before the signal, so listeners see active() as false, and a second
    // stop() emits nothing.
    if (std::exchange(m_wait, Wait::None) != Wait::None)
        emit stopped();
}

// Joined on the reply that shows the slot, not a poll later when it may be gone again; the others
// freeing later start nothing more.
void AutoJoin::joinNow(const Target &target, const QString &serverName)
{
    // Taken out before stop(), whose signal could lead a listener to start another wait and
    // replace m_join.
    const LateJoin join = std::exchange(m_join, {});
    stop();
    const QString address = target.host + u':' + target.gamePort;
    // A late join may call back after this object is gone; the guarded pointer then makes the
    // notice a no-op.
    const auto say = [self = QPointer<AutoJoin>(this)](const QString &title, const QString &body) {
        if (self && self->m_notify)
            self->m_notify(title, body);
    };
    say(tr("Joining %1", "%1: the server's name").arg(serverName),
        tr("Auto Join found a free slot on %1.", "%1: the server's address").arg(address));
    const auto done = [say, serverName, address](bool started) {
        if (!started)
            say(tr("Cannot start Varnok for %1", "%1: the server's name").arg(serverName),
                tr("Auto Join found a free slot on %1, but the game did not start.",
                   "%1: the server's address")
                    .arg(address));
    };
    // Without a join nothing can start, so the failure notice follows the first one.
    if (!join)
        done(false);
    else
        join(target, done);
}

} // namespace query
