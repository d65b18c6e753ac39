#pragma once

#include "query/ServerStatusSweep.h"

#include <QObject>

class QTimer;

namespace query {

// Auto join across several servers: every 5 seconds asks each of them (through a ServerStatusSweep,
// so never more than a few requests out) and says to join the first whose reply shows a free slot,
// once. No widgets.
class FavouritesAutoJoin final : public QObject
{
    Q_OBJECT
public:
    explicit FavouritesAutoJoin(QObject *parent = nullptr);

    // Starts waiting for a free slot on any of `targets` (asks at once, then every poll).
    void start(const QList<ServerStatusSweep::Target> &targets);
    void stop();
    bool active() const;
    ServerStatusSweep *sweep() const { return m_sweep; }

signals:
    // A reply from `target` showed a free slot. Waiting has stopped: this comes once per start.
    void joinDue(const query::ServerStatusSweep::Target &target, const query::ServerStatus &status);

private:
    ServerStatusSweep *m_sweep;
    QTimer *m_pollTimer;
    QList<ServerStatusSweep::Target> m_targets;
};

} // namespace query
