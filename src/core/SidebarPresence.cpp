/*
 * Both setters store a changed value before emitting and drop an equal one, so a slot setting the
 * same value ends there.
 */
#include "core/SidebarPresence.h"

namespace core {

SidebarPresence::SidebarPresence(QObject *parent) : QObject(parent) {}

void SidebarPresence::setHidingEnabled(bool on)
{
    if (on == m_hidingEnabled)
        return;
    m_hidingEnabled = on;
    emit hidingEnabledChanged(on);
}

void SidebarPresence::setMenuOpen(const QString &flag)
{
    if (flag == m_menuOpen)
        return;
    m_menuOpen = flag;
    emit menuOpenChanged(flag);
}

} // namespace core
