#include "mainwindow/DockPlacement.h"

#include <algorithm>

namespace mainwindow::dock {

QRect usableArea(const Screen &screen)
{
    // A work area outside its screen comes from a desktop that reports one rectangle for all screens
    // together; the screen itself is then the safe answer.
    const QRect area = screen.workArea.intersected(screen.geometry);
    return area.isEmpty() ? screen.geometry : area;
}

QRect dockedRect(const Screen &screen, int width)
{
    const QRect area = usableArea(screen);
    return QRect(area.right() + 1 - width, area.top(), width, area.height());
}

bool desktopContinuesRight(const Screen &dockScreen, const QList<QRect> &otherScreens)
{
    const QRect area = usableArea(dockScreen);
    return std::any_of(otherScreens.begin(), otherScreens.end(), [&area](const QRect &other) {
        const bool besideVertically = other.top() <= area.bottom() && other.bottom() >= area.top();
        return besideVertically && other.right() > area.right() && other.left() <= area.right() + 1;
    });
}

QRect slidRect(const Screen &screen, int width, int shift, bool cutAtEdge)
{
    const QRect area = usableArea(screen);
    QRect r = dockedRect(screen, width).translated(shift, 0);
    if (cutAtEdge && r.right() > area.right())
        r.setRight(std::max(r.left(), area.right()));
    return r;
}

} // namespace mainwindow::dock
