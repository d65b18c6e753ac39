/*
 * Drives a periodic callback from one Qt timer and counts milliseconds from the clock's
 * construction. The timer fires only while the thread that made the clock runs an event loop.
 */
#include "morphlistbox/ScrollClock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace morphlistbox {

namespace {

class SystemScrollClock final : public ScrollClock
{
public:
    SystemScrollClock()
    {
        m_elapsed.start();
        m_timer.setTimerType(Qt::PreciseTimer);
        // The connection ends with m_timer, a member, so the captured this cannot outlive the
        // clock.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // A copy: the poll may restart the clock with a new callback while this one runs.
            if (auto tick = m_tick)
                tick();
        });
    }

    qint64 now() const override { return m_elapsed.elapsed(); }

    void start(int intervalMs, std::function<void()> tick) override
    {
        m_tick = std::move(tick);
        m_timer.start(intervalMs);
    }

    // m_tick stays set, so whatever it captured lives until the next start() or the clock's end.
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QElapsedTimer m_elapsed;
    QTimer m_timer;
    std::function<void()> m_tick;
};

} // namespace

std::unique_ptr<ScrollClock> makeSystemScrollClock()
{
    return std::make_unique<SystemScrollClock>();
}

} // namespace morphlistbox
