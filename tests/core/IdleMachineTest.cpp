/*
 * Drives IdleMachine as its timers would, by calling the tick methods directly, so no real time
 * passes. Idle ticks start a slide off the right screen edge, slide-away ticks carry it out, and a
 * hover on the remaining strip slides it back to the docked edge. The geometry has to be set
 * before reset(), which places the sidebar from it.
 */
#include "core/IdleMachine.h"

#include <gtest/gtest.h>

namespace {

// A 1280-pixel screen at 96 dpi and the sidebar's design width, in twips.
constexpr int kScreen = 19200;
constexpr int kWidth = 2880;

IdleMachine docked()
{
    IdleMachine m;
    m.setGeometry(kScreen, kWidth);
    m.reset();
    return m;
}

// Runs the slide-away to its end; returns the number of Timer4 ticks it took.
int slideAway(IdleMachine &m)
{
    // The cap turns a slide that fails to finish into a test failure instead of an endless loop.
    int ticks = 0;
    while (m.slidingAway()) {
        m.slideAwayTick();
        ++ticks;
        EXPECT_LT(ticks, 1000);
        if (ticks >= 1000)
            break;
    }
    return ticks;
}

TEST(IdleMachine, StartsSlidingAtTheSixthIdleTick)
{
    IdleMachine m = docked();
    EXPECT_EQ(m.left(), kScreen - kWidth);
    for (int tick = 1; tick <= 5; ++tick) {
        m.idleTick();
        EXPECT_FALSE(m.slidingAway()) << "tick " << tick;
        EXPECT_EQ(m.idleCounter(), tick);
    }
    m.idleTick();
    EXPECT_TRUE(m.slidingAway());
    EXPECT_EQ(m.idleCounter(), 0);
    EXPECT_EQ(m.sidebarShown(), 1);
}

TEST(IdleMachine, ActivityRestartsTheCount)
{
    IdleMachine m = docked();
    for (int i = 0; i < 5; ++i)
        m.idleTick();
    // The count stands at 5 here, so without this reset the next tick would be the sixth and start
    // the slide.
    m.resetIdle();
    for (int i = 0; i < 5; ++i)
        m.idleTick();
    EXPECT_FALSE(m.slidingAway());
    m.idleTick();
    EXPECT_TRUE(m.slidingAway());
}

TEST(IdleMachine, SlidesInFiftyTwipStepsAndLeavesA230TwipStrip)
{
    IdleMachine m = docked();
    for (int i = 0; i < 6; ++i)
        m.idleTick();
    const int start = m.left();
    m.slideAwayTick();
    EXPECT_EQ(m.left(), start + 50);
    EXPECT_EQ(m.sidebarShown(), 1);
    // Docked, 2880 twips show and 230 stay, so the whole slide is 2650 twips, or 53 steps of 50.
    slideAway(m);
    EXPECT_EQ(m.sidebarShown(), 0);
    EXPECT_EQ(kScreen - m.left(), 230);

    // Once away, the idle timer does nothing more.
    for (int i = 0; i < 20; ++i)
        m.idleTick();
    EXPECT_FALSE(m.slidingAway());
    EXPECT_EQ(kScreen - m.left(), 230);
}

TEST(IdleMachine, BackgroundHoverBringsItBackExactlyToTheDockedEdge)
{
    // The way back must land on the edge whatever the width: 12345 - 2880 gives 9465, which is no
    // multiple of 50.
    for (const int screen : {19200, 15360, 20490, 12345}) {
        IdleMachine m;
        m.setGeometry(screen, kWidth);
        m.reset();
        for (int i = 0; i < 6; ++i)
            m.idleTick();
        slideAway(m);
        ASSERT_EQ(m.sidebarShown(), 0);

        m.backgroundMouseMove();
        EXPECT_TRUE(m.slidingBack());
        int ticks = 0;
        while (m.slidingBack() && ticks < 1000) {
            m.slideBackTick();
            ++ticks;
        }
        EXPECT_EQ(m.left(), screen - kWidth) << "screen " << screen;
        EXPECT_EQ(m.sidebarShown(), 1);
        EXPECT_FALSE(m.slidingBack());
    }
}

TEST(IdleMachine, HoverWhileDockedOrSlidingOnlyResetsTheCounter)
{
    IdleMachine m = docked();
    m.idleTick();
    m.idleTick();
    m.backgroundMouseMove();
    EXPECT_EQ(m.idleCounter(), 0);
    EXPECT_FALSE(m.slidingBack());

    // Activity during the slide-away does not stop it.
    for (int i = 0; i < 6; ++i)
        m.idleTick();
    // One step puts the slide under way, so the hover and the reset below hit it midway.
    m.slideAwayTick();
    m.backgroundMouseMove();
    m.resetIdle();
    EXPECT_TRUE(m.slidingAway());
    EXPECT_FALSE(m.slidingBack());
    slideAway(m);
    EXPECT_EQ(m.sidebarShown(), 0);
}

TEST(IdleMachine, ResetDocksAgain)
{
    IdleMachine m = docked();
    for (int i = 0; i < 6; ++i)
        m.idleTick();
    slideAway(m);
    m.reset();
    EXPECT_EQ(m.left(), kScreen - kWidth);
    EXPECT_EQ(m.sidebarShown(), 1);
    EXPECT_FALSE(m.slidingAway());
}

} // namespace
