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
    for (int px : {0, 1, 192, 724, 1080})
        EXPECT_EQ(platform::twipsToPixelsX(static_cast<int>(platform::pixelsToTwipsX(px))), px) << px;
}
