#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

// Turns the request to end the program from outside (SIGTERM, SIGINT and SIGHUP: a logout, a shutdown,
// `kill`) into a signal on the event loop, so the program saves what the player typed before it goes.
// One watch per program; where there are no such signals it never fires.
class TerminationWatch final : public QObject
{
    Q_OBJECT
public:
    explicit TerminationWatch(QObject *parent = nullptr);
    ~TerminationWatch() override;

signals:
    void terminationRequested();

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace platform
