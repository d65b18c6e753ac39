#pragma once

#include <QList>
#include <QRect>

// Where the sidebar stands on the desktop, as plain geometry in logical pixels: the screens and their
// work areas (what panels and docks leave) go in, the window's rectangle comes out.
namespace mainwindow::dock {

struct Screen
{
    QRect geometry;
    QRect workArea; // empty: the desktop reports none, the whole screen is free
};

// The part of the screen the sidebar may take: its work area, or the whole screen without one.
QRect usableArea(const Screen &screen);

// The docked rectangle: `width` wide at the right edge of the work area, over its full height.
QRect dockedRect(const Screen &screen, int width);

// The window's rectangle when the sidebar has slid `shift` pixels right of its docked place: its docked
// place, cut at the work area's right edge, so that the slid-away strip stays inside the work area:
// never under a panel, never on the screen beyond, and never off the desktop, which window managers
// that keep every window fully on screen (GNOME's) would refuse. Never narrower than one pixel.
QRect slidRect(const Screen &screen, int width, int shift);

} // namespace mainwindow::dock
