/*
 * Holds one watched screen and turns Qt's screen signals into changed(). Start-up, a new primary
 * screen and a removal all go through follow(), which swaps m_screen and its two connections
 * together. changed() carries no data, so a listener reads geometry() again.
 */
#include "mainwindow/SidebarDock.h"

#include <QGuiApplication>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

SidebarDock::SidebarDock(QObject *parent) : QObject(parent)
{
    m_screen = QGuiApplication::primaryScreen();
    follow(m_screen);
    auto *app = qGuiApp;
    connect(app, &QGuiApplication::primaryScreenChanged, this, [this](QScreen *primary) {
        follow(primary);
        emit changed();
    });
    connect(app, &QGuiApplication::screenRemoved, this, &SidebarDock::screenRemoved);
}

QScreen *SidebarDock::screen() const
{
    return m_screen;
}

void SidebarDock::follow(QScreen *screen)
{
    // Dropped before the null check, so the old screen stops raising changed() even when no screen
    // replaces it.
    disconnect(m_areaWatch);
    disconnect(m_geometryWatch);
    m_screen = screen;
    if (!screen)
        return;
    m_areaWatch = connect(screen, &QScreen::availableGeometryChanged, this, &SidebarDock::changed);
    m_geometryWatch = connect(screen, &QScreen::geometryChanged, this, &SidebarDock::changed);
}

void SidebarDock::screenRemoved(QScreen *screen)
{
    // The QPointer clears itself when its screen is destroyed, so null also means the dock screen
    // is gone.
    if (screen == m_screen || !m_screen) {
        // The removed screen may still be named primary while it goes: take another one then.
        QScreen *next = QGuiApplication::primaryScreen();
        if (next == screen) {
            // Stays null if the removed screen was the only one; geometry() then returns a default
            // Screen.
            next = nullptr;
            for (QScreen *s : QGuiApplication::screens()) {
                if (s != screen) {
                    next = s;
                    break;
                }
            }
        }
        follow(next);
    }
    emit changed();
}

mainwindow::dock::Screen SidebarDock::geometry() const
{
    if (!m_screen)
        return {};
    return {m_screen->geometry(), m_screen->availableGeometry()};
}

bool SidebarDock::canPlaceWindows()
{
    // A prefix match, so "wayland-egl" counts too; under XWayland the platform is "xcb" and this
    // returns true.
    return !QGuiApplication::platformName().startsWith(u"wayland"_s);
}
