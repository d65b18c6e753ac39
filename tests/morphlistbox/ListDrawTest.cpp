/*
 * Checks the drawing helpers pixel by pixel. Shapes are drawn in one ink colour on a plain paper
 * image, and the inked coordinates are compared with a set built from the expected geometry, so a
 * missing pixel fails as surely as an extra one. Stretched bitmaps are read back by colour, which
 * tells the source row or column that arrived. The last two tests repeat the same logical
 * coordinates on images with a device pixel ratio above 1 and check them against rounded logical
 * edges.
 */
#include "morphlistbox/ListDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string_view>
#include <utility>

using namespace morphlistbox::draw;

namespace {

// Both colours have full alpha because QImage::pixel reads an RGB32 pixel back with alpha 0xFF,
// and the tests compare those values directly.
constexpr QRgb kPaper = 0xFF102030;
constexpr QRgb kInk = 0xFFFFEE00;

QImage paper(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kPaper);
    return img;
}

// Collects (x, y) of the pixels that equal kInk exactly. A blended edge pixel is not counted, so
// smoothed drawing would show up as missing coordinates.
std::set<std::pair<int, int>> inked(const QImage &img)
{
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == kInk)
                out.insert({x, y});
    return out;
}

} // namespace

TEST(ListDraw, TickAndCrossPixelsAtTheirCoordinates)
{
    // dy -> dx ranges, relative to (x0, K).
    const std::vector<std::tuple<int, int, int>> tick = {{3, 9, 12}, {4, 8, 11}, {5, 7, 10}, {6, 1, 2},
                                                         {6, 6, 9},  {7, 1, 3},  {7, 5, 8},  {8, 1, 7},
                                                         {9, 2, 6},  {10, 3, 5}, {11, 4, 4}};
    const std::vector<std::tuple<int, int, int>> cross = {{4, 1, 2}, {4, 6, 7},  {5, 1, 3}, {5, 5, 7},
                                                          {6, 2, 6}, {7, 3, 5},  {8, 2, 6}, {9, 1, 3},
                                                          {9, 5, 7}, {10, 1, 2}, {10, 6, 7}};
    // With these numbers the tick starts at x 3 + 5 = 8 and the cross at 10; right to left they
    // start at 60 - 3 - 16 = 41 and at 43. The tick's first span {3, 9, 12} then means row 10,
    // columns 17 to 20.
    const int BW = 3, SW = 60, K = 7;
    struct Case
    {
        int style;
        bool rtl;
        int x0;
        const std::vector<std::tuple<int, int, int>> *spans;
    } cases[] = {{1, false, BW + 5, &tick},
                 {2, false, BW + 7, &cross},
                 {1, true, SW - BW - 16, &tick}, // moved, not mirrored
                 {2, true, SW - BW - 14, &cross}};
    for (const Case &c : cases) {
        QImage img = paper(SW, 30);
        drawCheckGlyph(img, c.style, c.rtl, BW, SW, K, kInk);
        std::set<std::pair<int, int>> want;
        for (auto [dy, from, to] : *c.spans)
            for (int dx = from; dx <= to; ++dx)
                want.insert({c.x0 + dx, K + dy});
        EXPECT_EQ(inked(img), want) << "style " << c.style << " rtl " << c.rtl;
    }
}

TEST(ListDraw, ArrowIsATrianglePointingIntoTheRow)
{
    const int BW = 2, SW = 50, K = 4;
    for (bool rtl : {false, true}) {
        QImage img = paper(SW, 30);
        drawCheckGlyph(img, 0, rtl, BW, SW, K, kInk);
        std::set<std::pair<int, int>> want;
        const int x0 = rtl ? SW - BW - 9 : BW + 9;
        // Column k loses one pixel at each end: k = 0 covers rows 6 to 15, ten pixels, and k = 4
        // only rows 10 and 11. Right to left the columns run leftwards from 39, so the arrow is
        // mirrored where the tick and cross are only moved.
        for (int k = 0; k < 5; ++k) // the sixth column is empty
            for (int y = K + 2 + k; y < K + 12 - k; ++y)
                want.insert({x0 + (rtl ? -k : k), y});
        EXPECT_EQ(inked(img), want) << rtl;
        EXPECT_EQ(want.size(), 10u + 8 + 6 + 4 + 2);
    }
    QImage img = paper(SW, 30);
    drawCheckGlyph(img, 7, false, BW, SW, K, kInk); // unknown style: nothing
    EXPECT_TRUE(inked(img).empty());
}

TEST(ListDraw, CheckBoxIsAFourteenPixelOutline)
{
    const int BW = 1, SW = 40, K = 3;
    for (bool rtl : {false, true}) {
        QImage img = paper(SW, 24);
        drawCheckBox(img, rtl, BW, SW, K, kInk);
        const int l = rtl ? SW - BW - 17 : BW + 4;
        std::set<std::pair<int, int>> want;
        // Corners are inserted twice, but the set keeps one of each, leaving 4 * 13 = 52 pixels.
        // Left to right the box spans columns 5 to 18, right to left 22 to 35.
        for (int i = 0; i < 14; ++i) {
            want.insert({l + i, K});
            want.insert({l + i, K + 13});
            want.insert({l, K + i});
            want.insert({l + 13, K + i});
        }
        EXPECT_EQ(inked(img), want) << rtl;
    }
}

TEST(ListDraw, OutlineClipsToTheImageAndIgnoresEmptyRectangles)
{
    QImage img = paper(10, 10);
    drawOutline(img, -5, -5, 20, 20, kInk); // the outline runs wholly outside the image
    EXPECT_TRUE(inked(img).empty());
    drawOutline(img, 8, 8, 12, 12, kInk); // partly outside
    EXPECT_EQ(inked(img), (std::set<std::pair<int, int>>{{8, 8}, {9, 8}, {8, 9}}));
    QImage img2 = paper(10, 10);
    // The last two numbers are the right and bottom edges, not a size: this rectangle is zero
    // wide, and the next has its right edge before its left one. Neither may be swapped into shape
    // and drawn.
    drawOutline(img2, 5, 5, 5, 9, kInk);
    drawOutline(img2, 5, 5, 3, 9, kInk);
    EXPECT_TRUE(inked(img2).empty());
}

TEST(ListDraw, RoundedShapeCutsOnlyTheCurvedCorners)
{
    const QRegion square = roundedShape(0, 0, 40, 30, 0, 0, 0, 0);
    EXPECT_EQ(square, QRegion(0, 0, 40, 30));
    const QRegion negative = roundedShape(0, 0, 40, 30, -4, -1, -9, -2);
    EXPECT_EQ(negative, QRegion(0, 0, 40, 30));

    // The first radius belongs to the top left corner and the last to the bottom right. For a
    // circle of radius 8 around (8, 8), the point (1, 1) lies about 9.9 away and is cut, while (4,
    // 4) lies about 5.7 away and stays.
    const QRegion r = roundedShape(0, 0, 40, 30, 8, 0, 0, 6);
    EXPECT_FALSE(r.contains(QPoint(0, 0)));
    EXPECT_FALSE(r.contains(QPoint(1, 1)));
    EXPECT_TRUE(r.contains(QPoint(4, 4)));
    EXPECT_TRUE(r.contains(QPoint(8, 0)));
    EXPECT_TRUE(r.contains(QPoint(39, 0))); // square corner
    EXPECT_TRUE(r.contains(QPoint(0, 29))); // square corner
    EXPECT_FALSE(r.contains(QPoint(39, 29)));
    EXPECT_TRUE(r.contains(QPoint(36, 26)));
}

TEST(ListDraw, StretchDibCountsSourceRowsFromTheBottom)
{
    GradientDib dib;
    dib.header.biWidth = 2;
    dib.header.biHeight = 4;
    // Each stored row holds its number plus one, so a value read back names its row; row 0 is the
    // bottom of the picture.
    dib.pixels = {0x000001, 0x000001, 0x000002, 0x000002, 0x000003, 0x000003, 0x000004, 0x000004};
    QImage img = paper(2, 2);
    // Stored rows 1 and 2: the upper one (2) lands on the top destination row.
    stretchDib(img, 0, 0, 2, 2, dib, 0, 1, 2, 2);
    EXPECT_EQ(img.pixel(0, 0), 0xFF000003u);
    EXPECT_EQ(img.pixel(0, 1), 0xFF000002u);
    // Stretching 2 rows onto 4 repeats each; an empty destination writes nothing.
    QImage tall = paper(1, 4);
    stretchDib(tall, 0, 0, 1, 4, dib, 0, 1, 1, 2);
    EXPECT_EQ(tall.pixel(0, 0), 0xFF000003u);
    EXPECT_EQ(tall.pixel(0, 1), 0xFF000003u);
    EXPECT_EQ(tall.pixel(0, 2), 0xFF000002u);
    EXPECT_EQ(tall.pixel(0, 3), 0xFF000002u);
    QImage untouched = paper(2, 2);
    stretchDib(untouched, 0, 0, 0, 2, dib, 0, 0, 2, 2);
    stretchDib(untouched, -10, -10, 5, 5, dib, 0, 0, 2, 2);
    EXPECT_EQ(untouched, paper(2, 2));
    // A source rectangle reaching past the bitmap reads nothing outside it.
    QImage past = paper(2, 2);
    // Asks for columns 1 and 2 of stored rows 3 and 4, of which only column 1 and row 3 exist.
    // That one source pixel lands at the lower left and the rest stays paper.
    stretchDib(past, 0, 0, 2, 2, dib, 1, 3, 2, 2);
    EXPECT_EQ(past.pixel(0, 0), kPaper); // picture row -1 does not exist
    EXPECT_EQ(past.pixel(0, 1), 0xFF000004u);
    EXPECT_EQ(past.pixel(1, 1), kPaper); // column 2 does not exist
}

namespace {

QImage scaledPaper(int w, int h, qreal ratio)
{
    QImage img = blankImage(w, h, ratio);
    img.fill(kPaper);
    return img;
}

// Every pixel of `scaled` shows the logical pixel of `logical` that covers it: the shape drawn at a
// device pixel ratio is the shape drawn at 1, neither moved nor grown, with no gaps between pixels.
::testing::AssertionResult coversLogicalPixels(const QImage &logical, const QImage &scaled, qreal ratio)
{
    // Neighbouring logical pixels share a rounded edge, so they tile without gaps or overlap. At
    // 1.25 the edges are 0, 1, 3, 4, 5: logical pixel 1 is two device pixels wide, pixels 0, 2 and
    // 3 are one.
    auto edge = [ratio](int v) { return int(std::lround(v * ratio)); };
    // Must come first: the loops below read scaled pixels without a bounds test.
    if (scaled.size() != pixelSize(logical.width(), logical.height(), ratio))
        return ::testing::AssertionFailure() << "size " << scaled.width() << "x" << scaled.height();
    for (int y = 0; y < logical.height(); ++y) {
        for (int x = 0; x < logical.width(); ++x) {
            for (int py = edge(y); py < edge(y + 1); ++py) {
                for (int px = edge(x); px < edge(x + 1); ++px) {
                    if (scaled.pixel(px, py) != logical.pixel(x, y))
                        return ::testing::AssertionFailure()
                               << "logical " << x << "," << y << " differs at pixel " << px << "," << py;
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(ListDraw, ShapesKeepTheirPlaceOnAScaledImage)
{
    // A source with a colour of its own in every logical pixel, at the destination's scale.
    auto pattern = [](qreal ratio) {
        QImage img = scaledPaper(30, 20, ratio);
        // The factors keep both channels below 256 (29 * 8 = 232, 19 * 12 = 228), so no two
        // logical pixels share a colour and a copy off by one pixel is noticed.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
                fillRect(img, QRect(x, y, 1, 1), qRgb(x * 8, y * 12, 77));
        return img;
    };
    const QRegion clip = QRegion(QRect(2, 2, 10, 6)) + QRegion(QRect(15, 9, 7, 7), QRegion::Ellipse);
    const std::vector<std::pair<const char *, std::function<void(QImage &)>>> shapes = {
        {"outline", [](QImage &img) { drawOutline(img, 3, 2, 17, 12, kInk); }},
        {"rounded region",
         [](QImage &img) { fillRegion(img, roundedShape(1, 1, 28, 19, 5, 3, 0, 7), kInk); }},
        {"tick", [](QImage &img) { drawCheckGlyph(img, 1, false, 2, 30, 3, kInk); }},
        {"cross, mirrored", [](QImage &img) { drawCheckGlyph(img, 2, true, 2, 30, 3, kInk); }},
        {"arrow", [](QImage &img) { drawCheckGlyph(img, 0, false, 2, 30, 3, kInk); }},
        {"check box", [](QImage &img) { drawCheckBox(img, false, 2, 30, 3, kInk); }},
        {"rectangle", [](QImage &img) { fillRect(img, QRect(-2, 5, 9, 40), kInk); }},
        {"clipped copy",
         [&](QImage &img) { copyImage(img, 1, 1, 25, 18, pattern(img.devicePixelRatio()), 1, 1, &clip); }},
        // Between different places only whole ratios keep every logical pixel whole: at 1.25 a move of
        // two logical pixels is two and a half pixels.
        {"shifted copy",
         [&](QImage &img) { copyImage(img, 1, 1, 25, 18, pattern(img.devicePixelRatio()), 3, 0, &clip); }},
    };
    for (qreal ratio : {1.25, 1.5, 2.0}) {
        for (const auto &[name, draw] : shapes) {
            if (std::string_view(name) == "shifted copy" && ratio != std::floor(ratio))
                continue;
            QImage logical = paper(30, 20), scaled = scaledPaper(30, 20, ratio);
            draw(logical);
            draw(scaled);
            // A shape that draws nothing would match at every ratio, so the plain image has to
            // have changed.
            EXPECT_NE(logical, paper(30, 20)) << name;
            EXPECT_TRUE(coversLogicalPixels(logical, scaled, ratio)) << name << " at " << ratio;
        }
    }
}

TEST(ListDraw, AStretchedGradientFillsItsScaledRectangleExactly)
{
    GradientDib dib;
    dib.header.biWidth = 12;
    dib.header.biHeight = 5;
    // Red holds the column, green the row, and blue is 1 throughout, which sets gradient pixels
    // apart from the paper, whose blue is 0x30.
    for (int i = 0; i < 60; ++i)
        dib.pixels.push_back(uint32_t(0x010000 * (i % 12) + 0x000100 * (i / 12) + 1));
    for (qreal ratio : {1.25, 1.5, 2.0}) {
        QImage logical = paper(20, 10), scaled = scaledPaper(20, 10, ratio);
        stretchDib(logical, 3, 2, 12, 5, dib, 0, 0, 12, 5);
        stretchDib(scaled, 3, 2, 12, 5, dib, 0, 0, 12, 5);
        // The size comes from rounded edges, not from a rounded width: at 1.25 the columns run
        // from 4 up to 19 and the rows from 3 up to 9, giving 15 by 6.
        const QRect target(int(std::lround(3 * ratio)), int(std::lround(2 * ratio)),
                           int(std::lround(15 * ratio)) - int(std::lround(3 * ratio)),
                           int(std::lround(7 * ratio)) - int(std::lround(2 * ratio)));
        // Inside: only gradient pixels, columns left to right; outside: untouched.
        for (int y = 0; y < scaled.height(); ++y) {
            for (int x = 0; x < scaled.width(); ++x) {
                const QRgb p = scaled.pixel(x, y);
                if (!target.contains(x, y)) {
                    ASSERT_EQ(p, kPaper) << x << "," << y << " at " << ratio;
                    continue;
                }
                ASSERT_EQ(qBlue(p), 1) << x << "," << y << " at " << ratio;
                // The first column is left out because its left neighbour is paper, whose red 0x10
                // is above the gradient's 0. Equal reds are fine, as scaling repeats columns.
                if (x > target.left()) {
                    ASSERT_GE(qRed(p), qRed(scaled.pixel(x - 1, y)));
                }
            }
        }
        // At a whole ratio each gradient pixel is a block of the same colour.
        if (ratio == 2.0) {
            EXPECT_TRUE(coversLogicalPixels(logical, scaled, ratio));
        }
    }
}
