#pragma once

#include "mainwindow/DockPlacement.h"

#include <QObject>
#include <QPointer>

class QScreen;

// Which screen the sidebar docks on and what it leaves free: the primary screen's work area, followed
// while the desktop changes (a panel added or moved, a new resolution, a screen plugged in or taken
// away; the sidebar goes to the primary screen when its own goes). Says so through changed().
class SidebarDock final : public QObject
{
    Q_OBJECT
public:
    explicit SidebarDock(QObject *parent = nullptr);

    QScreen *screen() const;
    // The dock screen's geometry and work area, in logical pixels of the desktop.
    mainwindow::dock::Screen geometry() const;
    // False where the display server lets no program place its own windows (a Wayland session
    // reached without XWayland): the sidebar is then an ordinary window that stays where it is put.
    static bool canPlaceWindows();

signals:
    void changed();

private:
    void follow(QScreen *screen);
    void screenRemoved(QScreen *screen);

    QPointer<QScreen> m_screen;
    QMetaObject::Connection m_areaWatch;
    QMetaObject::Connection m_geometryWatch;
};
