#include "query/FavouritesAutoJoin.h"

#include "query/AseClient.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace query {

FavouritesAutoJoin::FavouritesAutoJoin(QObject *parent)
    : QObject(parent), m_sweep(new ServerStatusSweep(this)), m_pollTimer(new QTimer(this))
{
    m_pollTimer->setObjectName(u"favouritesPoll"_s);
    m_pollTimer->setInterval(AseClient::kPollMs);
    connect(m_pollTimer, &QTimer::timeout, this, [this] {
        // A sweep still out (silent servers wait their full time) is let finish, not restarted.
        if (!m_sweep->running())
            m_sweep->sweep(m_targets);
    });
    connect(m_sweep, &ServerStatusSweep::statusKnown, this,
            [this](const ServerStatusSweep::Target &target, const ServerStatus &status) {
                if (!active() || status.kind != ServerStatus::Kind::Free)
                    return;
                // The first free slot wins, on the reply that shows it.
                stop();
                emit joinDue(target, status);
            });
}

void FavouritesAutoJoin::start(const QList<ServerStatusSweep::Target> &targets)
{
    m_targets = targets;
    if (m_targets.isEmpty())
        return;
    m_pollTimer->start();
    m_sweep->sweep(m_targets);
}

void FavouritesAutoJoin::stop()
{
    m_pollTimer->stop();
    m_sweep->stop();
}

bool FavouritesAutoJoin::active() const
{
    return m_pollTimer->isActive();
}

} // namespace query
