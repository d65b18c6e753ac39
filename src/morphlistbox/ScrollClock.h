#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

namespace morphlistbox {

// The time source of the scrollbar's held repeat and thumb drag: a millisecond tick counter and a
// periodic poll. The control polls instead of spinning a modal wait loop; tests put in a clock they
// advance by hand, so timing rules are checked without sleeping.
class ScrollClock
{
public:
    virtual ~ScrollClock() = default;

    // Milliseconds on a monotonic counter.
    virtual qint64 now() const = 0;
    // Call `tick` every `intervalMs` until stop(); a running poll is restarted.
    virtual void start(int intervalMs, std::function<void()> tick) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// The real clock: QElapsedTimer for the ticks, a precise QTimer for the poll.
std::unique_ptr<ScrollClock> makeSystemScrollClock();

} // namespace morphlistbox
