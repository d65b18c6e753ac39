/*
 * Checks the interval on reading as well as on writing, since the store may hold a number outside
 * kChoices.
 */
#include "core/StatusInterval.h"

#include <algorithm>

namespace core {

StatusInterval::StatusInterval(settings::Store &settings, QObject *parent)
    : QObject(parent), m_store(settings)
{
}

int StatusInterval::seconds() const
{
    const int stored = m_store.number(settings::Key::StatusEvery);
    return std::ranges::find(kChoices, stored) != kChoices.end()
               ? stored
               : settings::info(settings::Key::StatusEvery).fallback.toInt();
}

void StatusInterval::setSeconds(int seconds)
{
    if (std::ranges::find(kChoices, seconds) == kChoices.end())
        return;
    // Compared before the write, which would make both equal. With 45 stored, seconds() gives 60,
    // so choosing 60 replaces the 45 without a signal.
    const bool differs = seconds != this->seconds();
    m_store.setNumber(settings::Key::StatusEvery, seconds);
    if (differs)
        emit changed(seconds);
}

} // namespace core
