// Where the sidebar docks: the work area's right edge over its height, on the screen it docks on, and
// where its slid-away strip stands.
#include "mainwindow/DockPlacement.h"

#include <gtest/gtest.h>

using namespace mainwindow::dock;

TEST(DockPlacement, DocksAtTheWorkAreasRightEdgeOverItsHeight)
{
    const QRect hd(0, 0, 1920, 1080);
    struct Case
    {
        const char *desktop;
        Screen screen;
        QRect docked;
    };
    const Case cases[] = {
        {"no panel", {hd, hd}, {1728, 0, 192, 1080}},
        {"top bar", {hd, {0, 32, 1920, 1048}}, {1728, 32, 192, 1048}},
        {"bottom panel", {hd, {0, 0, 1920, 1036}}, {1728, 0, 192, 1036}},
        {"panel on the right", {hd, {0, 0, 1872, 1080}}, {1680, 0, 192, 1080}},
        {"no work area known", {hd, {}}, {1728, 0, 192, 1080}},
        // A desktop reporting one work area over both screens: the dock screen's part of it.
        {"work area over two screens", {{1920, 0, 1280, 1024}, {0, 30, 3200, 1050}}, {3008, 30, 192, 994}},
        {"right screen of two", {{1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}}, {3008, 0, 192, 1024}},
        {"screen left of the origin", {{-1366, 0, 1366, 768}, {-1366, 0, 1366, 740}}, {-192, 0, 192, 740}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dockedRect(c.screen, 192), c.docked) << c.desktop;
}

TEST(DockPlacement, TheSlidAwayStripStaysInsideTheWorkArea)
{
    const QRect hd(0, 0, 1920, 1080);
    struct Case
    {
        const char *desktop;
        Screen screen;
        int shift;
        QRect window;
    };
    const Case cases[] = {
        {"docked", {hd, hd}, 0, {1728, 0, 192, 1080}},
        {"half way", {hd, hd}, 96, {1824, 0, 96, 1080}},
        {"slid away", {hd, hd}, 177, {1905, 0, 15, 1080}},
        // A panel on the right edge: the strip stops at the panel, not under it.
        {"panel on the right", {hd, {0, 0, 1872, 1080}}, 177, {1857, 0, 15, 1080}},
        // The left screen of two: the strip stays on it, nothing shows on the neighbour.
        {"left screen of two", {{0, 0, 1280, 1024}, {0, 0, 1280, 1024}}, 177, {1265, 0, 15, 1024}},
        // Never narrower than a pixel nor off the work area, however far it went.
        {"beyond", {hd, hd}, 400, {1919, 0, 1, 1080}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(slidRect(c.screen, 192, c.shift), c.window) << c.desktop;
}
