// Where the sidebar docks: the work area's right edge over its height, on the screen it docks on, and
// where its slid-away strip may stand when another screen lies beyond that edge.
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

TEST(DockPlacement, TheStripIsCutAtTheEdgeOnlyWhereTheDesktopGoesOn)
{
    const Screen left{{0, 0, 1920, 1080}, {0, 0, 1920, 1050}};
    struct Case
    {
        const char *desktop;
        QList<QRect> others;
        bool continues;
    };
    const Case cases[] = {
        {"one screen", {}, false},
        {"a screen to the right", {{1920, 0, 1280, 1024}}, true},
        {"a screen to the right, lower", {{1920, 500, 1280, 1024}}, true},
        {"a screen to the left", {{-1280, 0, 1280, 1024}}, false},
        {"a screen below", {{0, 1080, 1920, 1080}}, false},
        {"a screen right but above the work area", {{1920, -1024, 1280, 1024}}, false},
        {"a gap before the next screen", {{2000, 0, 1280, 1024}}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(desktopContinuesRight(left, c.others), c.continues) << c.desktop;

    // A panel on the right edge of the left screen: the strip stops at the panel, not at the screen.
    const Screen panelled{{0, 0, 1920, 1080}, {0, 0, 1872, 1080}};
    EXPECT_TRUE(desktopContinuesRight(panelled, {}) == false);
    EXPECT_EQ(slidRect(panelled, 192, 0, true), QRect(1680, 0, 192, 1080));
    EXPECT_EQ(slidRect(panelled, 192, 177, true), QRect(1857, 0, 15, 1080));
    EXPECT_EQ(slidRect(panelled, 192, 177, false), QRect(1857, 0, 192, 1080));
    // Never narrower than a pixel, however far it went.
    EXPECT_EQ(slidRect(panelled, 192, 400, true).width(), 1);
}
