#pragma once

#include "startup/SettingsStore.h"

#include <QObject>

#include <array>

namespace core {

// How often the favourites' statuses are asked (`statusEvery` in khub.txt), as the menu offers it:
// one of a few choices in seconds, 0 being Off. Kept in the settings store; the server list follows
// the change signal.
class StatusInterval final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusInterval)
public:
    // The choices the menu offers, in seconds; 0 is Off. A stored value none of them reads as 60.
    static constexpr std::array<int, 4> kChoices{30, 60, 300, 0};

    explicit StatusInterval(settings::Store &settings, QObject *parent = nullptr);

    int seconds() const;
    // Stores the choice and tells who follows it; a value not among the choices is refused.
    void setSeconds(int seconds);

signals:
    void changed(int seconds);

private:
    settings::Store &m_store;
};

} // namespace core
