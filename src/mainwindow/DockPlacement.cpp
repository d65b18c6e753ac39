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

QRect slidRect(const Screen &screen, int width, int shift)
{
    const QRect area = usableArea(screen);
    QRect r = dockedRect(screen, width).translated(shift, 0);
    if (r.right() > area.right()) {
        r.setLeft(std::min(r.left(), area.right()));
        r.setRight(area.right());
    }
    return r;
}

} // namespace mainwindow::dock
