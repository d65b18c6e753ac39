// The list control on a scaled desktop. Run once per scale with QT_SCALE_FACTOR set: offscreen, and on a
// real X server where the pixels compared are the ones the server shows.
#include "InputFixture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cmath>

#include <gtest/gtest.h>

using morphlistbox::ListProbe;
using morphlistbox::MorphListBox;

namespace {

// Logical pixels inside `area` whose screen pixels are not all of one colour: detail finer than a
// logical pixel, which a surface drawn at 1 and blown up cannot have.
int finerThanALogicalPixel(const QImage &img, const QRect &area, qreal ratio)
{
    auto edge = [ratio](int v) { return int(std::lround(v * ratio)); };
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb first = img.pixel(edge(x), edge(y));
            bool mixed = false;
            for (int py = edge(y); py < edge(y + 1) && !mixed; ++py)
                for (int px = edge(x); px < edge(x + 1) && !mixed; ++px)
                    mixed = img.pixel(px, py) != first;
            count += mixed ? 1 : 0;
        }
    }
    return count;
}

} // namespace

TEST(ListOnAScaledScreen, DrawsAtTheScreensPixelDensityAndShowsExactlyThat)
{
    const qreal asked = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    MorphListBox lb;
    const ListProbe probe(lb);
    // One plain colour behind the rows: inside a row only the text can vary within a logical pixel.
    lb.setBackColor1(0x402010);
    lb.setBackColor2(0x402010);
    lb.resize(140, 80);
    lb.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lb));
    inputtest::relayout(lb);
    lb.AddItem(QStringLiteral("Wide Wmw text 123"));
    lb.AddItem(QStringLiteral("second"));

    const qreal ratio = lb.devicePixelRatioF();
    ASSERT_DOUBLE_EQ(ratio, asked);
    const QImage &surface = lb.surface();
    EXPECT_EQ(surface.devicePixelRatio(), ratio);
    EXPECT_EQ(surface.size(), QSize(int(std::lround(140 * ratio)), int(std::lround(80 * ratio))));
    // The layout stays in logical units: the control is as wide as asked, its rows inside it.
    EXPECT_EQ(probe.scaleWidth(), 140);
    EXPECT_LT(probe.rowTop(1) + probe.rowHeight(), 80);

    // What reaches the screen is the surface, pixel for pixel. A real X server shows the frame a moment
    // after it is painted, later still on a busy machine: the screen is read again until it matches.
    const bool realServer = QGuiApplication::platformName() == QLatin1String("xcb");
    QImage shown;
    int differing = -1;
    const auto compare = [&] {
        shown = (realServer ? lb.screen()->grabWindow(lb.winId()) : lb.grab())
                    .toImage()
                    .convertToFormat(QImage::Format_RGB32);
        if (shown.size() != surface.size())
            return false;
        differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differing += (shown.pixel(x, y) & 0xFFFFFF) != (surface.pixel(x, y) & 0xFFFFFF) ? 1 : 0;
        return differing == 0;
    };
    const bool matched = QTest::qWaitFor(compare, 20000);
    ASSERT_EQ(shown.size(), surface.size());
    EXPECT_TRUE(matched);
    EXPECT_EQ(differing, 0) << "of " << shown.width() * shown.height() << " pixels";

    // Sharp text: at a scale above 1 the first row's text has detail finer than a logical pixel.
    const QRect firstRowText(probe.textLeft(), probe.rowTop(0), 100, probe.rowHeight());
    if (ratio > 1) {
        EXPECT_GT(finerThanALogicalPixel(surface, firstRowText, ratio), 10);
    }
}
