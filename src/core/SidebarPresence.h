#pragma once

#include "core/IdleMachine.h"

#include <QObject>
#include <QString>

namespace core {

// Whether the sidebar is there for the player: where the idle slide stands, whether sliding away
// when idle is on, and whether the menu panel is open ("0" or "1", as the menu has always kept it).
// Session-long only: what the player chose to keep is in the settings store.
class SidebarPresence final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SidebarPresence)
public:
    explicit SidebarPresence(QObject *parent = nullptr);

    IdleMachine &idle() { return m_idle; }
    const IdleMachine &idle() const { return m_idle; }
    // Any activity in any of the program's windows.
    void resetIdle() { m_idle.resetIdle(); }

    // The idle-hiding timer runs while this is on.
    bool hidingEnabled() const { return m_hidingEnabled; }
    void setHidingEnabled(bool on);

    QString menuOpen() const { return m_menuOpen; }
    void setMenuOpen(const QString &flag);

signals:
    void hidingEnabledChanged(bool on);
    void menuOpenChanged(const QString &flag);

private:
    IdleMachine m_idle;
    bool m_hidingEnabled = false;
    QString m_menuOpen = QStringLiteral("0");
};

} // namespace core
