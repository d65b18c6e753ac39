/*
 * Checks twip and pixel conversions against the primary screen's logical DPI, and the layout scale
 * that all later conversions share.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

TEST(Screen, TwipsFollowTheLogicalDpi)
{
    const QScreen *s = QGuiApplication::primaryScreen();
    ASSERT_NE(s, nullptr);
    const double expected = 1440.0 / s->logicalDotsPerInchY();
    EXPECT_DOUBLE_EQ(platform::twipsPerPixelY(), expected);
    EXPECT_DOUBLE_EQ(platform::twipsPerPixelY(s), expected);
    EXPECT_DOUBLE_EQ(platform::pixelsToTwipsY(768), 768 * expected);
    // The cast drops the fraction, so the way back must round: at 110 DPI one pixel is 13.09
    // twips, cut to 13, which is 0.99 pixels.
    for (int px : {0, 1, 192, 724, 1080})
        EXPECT_EQ(platform::twipsToPixelsX(static_cast<int>(platform::pixelsToTwipsX(px))), px) << px;
}

// A layout scaled to fit the screen: twips map to fewer pixels, and back.
TEST(ScreenLayoutScale, ShrinksTwipsLayouts)
{
    EXPECT_DOUBLE_EQ(platform::layoutScale(), 1.0);
    platform::setLayoutScale(0.5);
    const double perPixel = platform::twipsPerPixelY();
    EXPECT_EQ(platform::twipsToPixelsY(static_cast<int>(perPixel * 100)), 100);
    platform::setLayoutScale(1.0);
    // perPixel was taken at scale 0.5, so it is twice today's value: 30 against 15 at 96 DPI.
    EXPECT_DOUBLE_EQ(platform::twipsPerPixelY() * 2, perPixel);
    for (const double nonsense : {0.0, -1.0, 1.5}) {
        platform::setLayoutScale(nonsense);
        EXPECT_DOUBLE_EQ(platform::layoutScale(), 1.0) << nonsense;
    }
}
