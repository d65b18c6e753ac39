/*
 * Checks BuildGradient by comparing its pixels with a second implementation, with values worked by
 * hand and with pinned checksums. build() runs the engine and keeps the result in a Built, while
 * reference() recomputes every pixel through refStep(), the colour formula most of the expected
 * values rest on. Colours go in with red in the low byte and come out with red in the third byte,
 * so expectations pass through px() before they are compared. Rows are stored bottom-up, and a
 * test has to choose between screen rows and stored rows. RefStats reports whether a clamp was
 * hit, so that tests aimed at a clamp can prove they reached it.
 */
#include "morphlistbox/GradientEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// COLORREF 0x00BBGGRR in, pixel R*65536 + G*256 + B out.
uint32_t px(uint32_t colorref)
{
    // Red and blue trade places and green stays put, so 0x0000C8 becomes 0xC80000. The masks drop
    // the top byte, so an expected pixel has 0 there.
    return ((colorref & 0xFF) << 16) | (colorref & 0xFF00) | ((colorref >> 16) & 0xFF);
}

int chan(uint32_t colorref, int shift)
{
    return int((colorref >> shift) & 0xFF);
}

// Keeps the size next to the pixels because both accessors need it to find a row. The bottom row
// comes first in memory: with h = 3, at(x, 0) reads stored row 2. Neither accessor checks its
// range.
struct Built
{
    GradientHeader header;
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    // Column x of screen row y (0 = top).
    uint32_t at(int x, int y) const { return pixels[size_t(h - 1 - y) * size_t(w) + size_t(x)]; }
    uint32_t stored(int x, int y) const { return pixels[size_t(y) * size_t(w) + size_t(x)]; }
};

Built build(int w, int h, uint32_t c1, uint32_t c2, float angle, bool middleOut, bool circular)
{
    Built b;
    b.w = w;
    b.h = h;
    BuildGradient(w, h, int32_t(c1), int32_t(c2), angle, middleOut, b.header, b.pixels, circular);
    return b;
}

// ---- An independent, deliberately plain reading of the arithmetic: every pixel from its formula. ----

uint32_t refStep(uint32_t c1, uint32_t c2, int64_t i, int64_t n)
{
    // Works on the COLORREF channels and reorders them once at the end. The division truncates the
    // signed difference before the start value is added, so a ramp from a to b can differ by one
    // from the same ramp walked from b to a. A one-step ramp has n = 0 and no divisor, so it takes
    // the sum of the two truncated halves instead.
    uint32_t out = 0;
    for (int s : {0, 8, 16}) {
        const int a = chan(c1, s), b = chan(c2, s);
        const int v = (n == 0) ? a / 2 + b / 2 : int(a + ((int64_t(b) - a) * i) / n);
        out |= uint32_t(v) << s;
    }
    return px(out);
}

// The flags are only ever raised, so use a fresh object for each picture whose result matters.
struct RefStats
{
    bool clamped = false; // some pixel's raw index passed L - 1
    bool ringPassed = false;
};

std::vector<uint32_t> reference(int w, int h, uint32_t c1, uint32_t c2, float a, bool mo, bool circ,
                                RefStats *stats = nullptr)
{
    // The filler has a non-zero top byte, which refStep() cannot produce, so a pixel that no pass
    // below wrote stands out in a comparison.
    std::vector<uint32_t> out(size_t(w) * size_t(h), 0xDEADBEEF);
    if (circ) {
        // R is the number of the last ring and the divisor of the colour ramp. A 10 x 10 picture
        // gives D = 14 and R = 7. A 1 x 1 picture gives D = 1 and R = 0, which sends refStep() to
        // its sum of halves.
        const int64_t D = std::llrint(std::sqrt(double(w) * w + double(h) * h));
        const int64_t R = D / 2;
        // Only one quadrant is computed, to the right of and downwards in memory from (cx, ry),
        // and the two copy loops fill the rest. For h = 9 and h = 10 alike ry is 4, but with h = 9
        // that row is the single middle one.
        const int cx = w / 2, ry = h / 2 + h % 2 - 1;
        for (int y = 0; y <= ry; ++y) {
            // On the centre column the distance equals y, so each row can start at ring y without
            // a square root.
            int64_t r = y;
            for (int x = 0; x <= w / 2 + w % 2 - 1; ++x) {
                int64_t ri = r;
                if (ri > R) {
                    ri = R;
                    if (stats)
                        stats->ringPassed = true;
                }
                out[size_t(ry - y) * w + cx + x] = refStep(c1, c2, ri, R);
                // Moves to the next ring by comparing squares, at most once per pixel and after
                // the pixel is written. In row y = 1 the rings run 1, 2, 3, 3: at x = 2 the sum 5
                // is below 3 * 3 - 3 = 6, so ring 3 is kept for x = 3.
                if (int64_t(x) * x + int64_t(y) * y >= r * r - r)
                    ++r;
            }
        }
        for (int y = 0; y <= ry; ++y)
            for (int c = 0; c <= w / 2 - 1; ++c)
                out[size_t(y) * w + c] = out[size_t(y) * w + (w - 1 - c)];
        // The right half must already be mirrored to the left, since whole rows are copied here.
        // Taking off h % 2 skips the middle row of an odd height: h = 9 copies rows 0 to 3 onto 8
        // to 5.
        for (int k = 0; k <= ry - h % 2; ++k)
            for (int x = 0; x < w; ++x)
                out[size_t(h - 1 - k) * w + x] = out[size_t(k) * w + x];
        return out;
    }
    // For whole angles from 91 to 270 this swap and the one for q > 1 cancel out, which keeps
    // colour 1 at the outer edges of a middle-out picture.
    if (mo && a >= 91 && a <= 270)
        std::swap(c1, c2);
    // llrint rounds halves to even in the default rounding mode. The remainder keeps the sign of
    // its left side, so 180 degrees gives -90 and needs the added turn to become 270, that is q =
    // 3 and m = 0.
    int64_t A = std::llrint(double(90.0f - a)) % 360;
    if (A < 0)
        A += 360;
    const int64_t q = A / 90, m = A % 90;
    const double ratio = q % 2 == 0 ? double(w) / h : double(h) / w;
    // The casts to float belong to the arithmetic being checked. Keeping full double precision
    // here could tip a later rounding the other way.
    const float t = float(std::atan(ratio) * 57.2957763671875);
    const float beta = float((90.0 - std::fabs(m - double(t))) * 0.01745329238474369);
    // L is the number of ramp steps, the extent of the rectangle along the gradient direction. For
    // 4 x 1 at angle 0, q is 1, m is 0 and t is about 14.04, so L is sqrt(17) * sin(75.96
    // degrees), which rounds to 4.
    const int64_t L = std::llrint(std::sqrt(double(w) * w + double(h) * h) * std::sin(double(beta)));
    if (q > 1)
        std::swap(c1, c2);
    auto working = [&](int64_t k) {
        if (!mo)
            return refStep(c1, c2, k, L - 1);
        // Middle-out takes the even steps upwards and then the odd ones downwards, so the far
        // colour lands in the middle. The highest odd step depends on the parity of L: L = 5 gives
        // 0, 2, 4, 3, 1 and L = 4 gives 0, 2, 3, 1.
        const int64_t evens = (L + 1) / 2;
        if (k < evens)
            return refStep(c1, c2, 2 * k, L - 1);
        const int64_t topOdd = (L % 2 == 0) ? L - 1 : L - 2;
        return refStep(c1, c2, topOdd - 2 * (k - evens), L - 1);
    };
    const float theta = float(m * 0.01745329238474369);
    const double ang = q % 2 == 0 ? double(theta) : 1.5707964 - double(theta);
    const int64_t S = std::llrint(1000 * std::sin(ang)), C = std::llrint(1000 * std::cos(ang));
    for (int sy = 0; sy < h; ++sy) {
        // Odd quadrants count rows from the top of the picture, so that the index still grows from
        // 0 at the corner where the ramp starts.
        const int64_t y = q % 2 == 0 ? sy : h - 1 - sy;
        for (int x = 0; x < w; ++x) {
            int64_t idx = (S * x + C * y) / 1000;
            // S and C are rounded to thousandths while L comes from the unrounded angle, so the
            // far corner can pass the last step and would read beyond the ramp.
            if (idx > L - 1) {
                idx = L - 1;
                if (stats)
                    stats->clamped = true;
            }
            out[size_t(sy) * w + x] = working(idx);
        }
    }
    return out;
}

// Shifting out the bytes, low one first, makes the sum independent of the byte order of the
// machine. The multiplication between bytes makes it depend on pixel order too.
uint64_t fnv1a(const std::vector<uint32_t> &v)
{
    uint64_t hsh = 1469598103934665603ull;
    for (uint32_t p : v)
        for (int s = 0; s < 32; s += 8) {
            hsh ^= (p >> s) & 0xFF;
            hsh *= 1099511628211ull;
        }
    return hsh;
}

} // namespace

TEST(GradientEngine, HeaderDescribesA32BitBottomUpBitmap)
{
    for (bool circ : {false, true}) {
        const Built b = build(7, 3, 0x0000FF, 0xFF0000, 45, true, circ);
        EXPECT_EQ(b.header.biSize, 40);
        EXPECT_EQ(b.header.biWidth, 7);
        EXPECT_EQ(b.header.biHeight, 3);
        EXPECT_EQ(b.header.biPlanes, 1);
        EXPECT_EQ(b.header.biBitCount, 32);
        EXPECT_EQ(b.header.biCompression, 0u);
        EXPECT_EQ(b.header.biSizeImage, 0u);
        EXPECT_EQ(b.header.biXPelsPerMeter, 0);
        EXPECT_EQ(b.header.biYPelsPerMeter, 0);
        EXPECT_EQ(b.header.biClrUsed, 0u);
        EXPECT_EQ(b.header.biClrImportant, 0u);
        EXPECT_EQ(b.pixels.size(), 21u);
    }
}

TEST(GradientEngine, SizeBelowOneLeavesHeaderAndPixelsAlone)
{
    const int sizes[][2] = {{0, 5}, {5, 0}, {0, 0}, {-3, 4}, {4, -1}};
    for (bool circ : {false, true})
        for (const auto &s : sizes) {
            GradientHeader header;
            std::vector<uint32_t> pixels;
            // A valid picture comes first, so that a rejected call which clears or overwrites
            // either output is noticed.
            BuildGradient(2, 2, 0x112233, 0x445566, 0, false, header, pixels, false);
            const GradientHeader before = header;
            const std::vector<uint32_t> beforePixels = pixels;
            BuildGradient(s[0], s[1], 0xFFFFFF, 0x000000, 45, true, header, pixels, circ);
            EXPECT_EQ(0, std::memcmp(&before, &header, sizeof header)) << s[0] << "x" << s[1];
            EXPECT_EQ(beforePixels, pixels) << s[0] << "x" << s[1];
        }
}

TEST(GradientEngine, OneByOneHoldsTheSumOfTheHalves)
{
    // Channels 0x11/0xF3 -> 8 + 121 = 129 (0x81); 0x80/0x81 -> 64 + 64 = 128; 0xFF/0x01 -> 127 + 0.
    for (bool circ : {false, true})
        for (float angle : {0.0f, 45.0f, 180.0f, 300.0f})
            for (bool mo : {false, true}) {
                // At each of these angles L rounds to 1, and the circle has R = 0. The sum of
                // halves is the same with the colours exchanged, so the swap at 180 degrees does
                // not show.
                const Built b = build(1, 1, 0x01'80'11, 0xFF'81'F3, angle, mo, circ);
                ASSERT_EQ(b.pixels.size(), 1u);
                EXPECT_EQ(b.pixels[0], 0x81'80'7Fu) << angle << " " << circ;
            }
}

TEST(GradientEngine, HandWorkedFourPixelRamp)
{
    // 4 x 1 at angle 0: L = 4, red 0 -> 255 in steps of 255 \ 3 = 85, colour 1 on the left.
    const Built b = build(4, 1, 0x000000, 0x0000FF, 0, false, false);
    EXPECT_EQ(b.pixels, (std::vector<uint32_t>{0x000000, 0x550000, 0xAA0000, 0xFF0000}));
    // Falling channels truncate toward zero: 200 + (-200 * i) \ 3 -> 200, 134, 67, 0.
    const Built f = build(4, 1, 0x0000C8, 0x000000, 0, false, false);
    EXPECT_EQ(f.pixels, (std::vector<uint32_t>{0xC80000, 0x860000, 0x430000, 0x000000}));
}

TEST(GradientEngine, RightAnglesGivePureRampsWithColourOneOnTheNamedSide)
{
    // With six rows the green channel shows the side the ramp was built from. One row away from
    // colour 1 it is 32 + 192 / 5 = 70 when built from colour 1, but 224 - 768 / 5 = 71 when built
    // from colour 2.
    const uint32_t c1 = 0x102030, c2 = 0xF0E0D0;
    const int w = 9, h = 6;
    // Angle 0: varies along x only, colour 1 left. 90: along y, colour 1 at the bottom. 180: right. 270: top.
    struct Case
    {
        float angle;
        bool horizontal;
        bool colourOneFirst; // at x = 0 (horizontal) or at the bottom row (vertical)
    } cases[] = {{0, true, true}, {90, false, true}, {180, true, false}, {270, false, false}};
    for (const Case &c : cases) {
        const Built b = build(w, h, c1, c2, c.angle, false, false);
        const int n = c.horizontal ? w : h;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int k = c.horizontal ? x : h - 1 - y; // 0 at the left or at the bottom
                // Past 90 degrees the ramp is built from colour 2, so truncation runs from that side.
                const uint32_t want =
                    c.colourOneFirst ? refStep(c1, c2, k, n - 1) : refStep(c2, c1, k, n - 1);
                ASSERT_EQ(b.at(x, y), want) << c.angle << " @" << x << "," << y;
            }
        const uint32_t colourOneEnd =
            c.horizontal ? b.at(c.colourOneFirst ? 0 : w - 1, 2) : b.at(2, c.colourOneFirst ? h - 1 : 0);
        EXPECT_EQ(colourOneEnd, px(c1)) << c.angle;
    }
}

TEST(GradientEngine, FortyFiveDegreesOnASquareRunsFromBottomLeftToTopRight)
{
    const uint32_t c1 = 0x000000, c2 = 0xFFFFFF;
    for (int n : {2, 10, 64}) {
        const Built b = build(n, n, c1, c2, 45, false, false);
        EXPECT_EQ(b.at(0, n - 1), px(c1)) << n;
        // The top-right corner is the brightest pixel and within two ramp steps of colour 2.
        const uint32_t tr = b.at(n - 1, 0);
        for (uint32_t p : b.pixels)
            EXPECT_LE(p & 0xFF, tr & 0xFF);
        // The corner may fall short of colour 2 because the index is truncated. For n = 10, L is
        // 14 and the corner index is 707 * 18 / 1000 = 12 of 13, giving 235 against a bound of
        // 215.
        const int L = int(std::llrint(n * std::sqrt(2.0)));
        EXPECT_GE(int(tr & 0xFF), 255 - 2 * 255 / (L - 1) - 1) << n;
        // The picture is symmetric about the rising diagonal.
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                ASSERT_EQ(b.stored(x, y), b.stored(y, x));
    }
}

TEST(GradientEngine, MiddleOutInterleavesTheRamp)
{
    // Angle 90 walks stored rows, so the columns show the working ramp bottom to top.
    const uint32_t c1 = 0x000000, c2 = 0x0000FF;
    const Built four = build(3, 4, c1, c2, 90, true, false);
    const uint32_t r0 = refStep(c1, c2, 0, 3), r1 = refStep(c1, c2, 1, 3), r2 = refStep(c1, c2, 2, 3),
                   r3 = refStep(c1, c2, 3, 3);
    EXPECT_EQ(r3, 0xFF0000u);
    const uint32_t wantFour[] = {r0, r2, r3, r1};
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(four.stored(1, y), wantFour[y]) << y;

    const Built five = build(2, 5, c1, c2, 90, true, false);
    const int wantFive[] = {0, 2, 4, 3, 1};
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(five.stored(0, y), refStep(c1, c2, wantFive[y], 4)) << y;
}

TEST(GradientEngine, MiddleOutKeepsColourOneAtBothEdgesForEveryAngle)
{
    const uint32_t c1 = 0x000000, c2 = 0xFFFFFF;
    for (float angle : {0.0f, 90.0f, 91.0f, 180.0f, 270.0f, 271.0f, 360.0f}) {
        const Built b = build(20, 20, c1, c2, angle, true, false);
        // Folding by half a turn treats opposite directions alike: 91 and 271 both give 91 and
        // count as vertical, while 360 gives 0 and counts as horizontal.
        const bool horizontal = std::fmod(angle, 180.0f) < 45 || std::fmod(angle, 180.0f) > 135;
        const uint32_t first = horizontal ? b.at(0, 10) : b.at(10, 19);
        const uint32_t last = horizontal ? b.at(19, 10) : b.at(10, 0);
        // One edge is Ramp(0), colour 1 itself; the other Ramp(1), one step from it.
        EXPECT_EQ(std::min(first, last), 0u) << angle;
        EXPECT_LE(std::max(first, last) & 0xFF, 255u / 19 + 1) << angle;
    }
}

TEST(GradientEngine, EvenHeightSelectionBarHasNoDarkLine)
{
    // Green runs from 0x80 to 0xFF between these colours, so the green check in the loop catches a
    // black row.
    const uint32_t c1 = 0x808000, c2 = 0xFFFF80; // both far from black
    for (int h : {14, 15, 16}) {
        const Built b = build(176, h, c1, c2, 90, true, false);
        EXPECT_EQ(b.at(0, h - 1), px(c1)) << h;                  // bottom row
        EXPECT_EQ(b.at(100, 0), refStep(c1, c2, 1, h - 1)) << h; // top row, one step from colour 1
        for (uint32_t p : b.pixels)
            ASSERT_GE((p >> 8) & 0xFF, 0x80u) << h; // no row falls back to black
        // The far colour sits in the middle rows.
        bool sawColourTwo = false;
        for (int y = 0; y < h; ++y)
            sawColourTwo |= b.at(3, y) == px(c2);
        EXPECT_TRUE(sawColourTwo) << h;
    }
}

TEST(GradientEngine, HalfDegreesRoundToEven)
{
    // 90 - 44.5 = 45.5 rounds to 46 (angle 44); 90 - 45.5 = 44.5 rounds to 44 (angle 46).
    EXPECT_EQ(build(40, 30, 0, 0xFFFFFF, 44.5f, false, false).pixels,
              build(40, 30, 0, 0xFFFFFF, 44.0f, false, false).pixels);
    // This pair tells the rounding modes apart: rounding halves up would turn 44.5 into 45. The
    // pair above gives 46 either way.
    EXPECT_EQ(build(40, 30, 0, 0xFFFFFF, 45.5f, false, false).pixels,
              build(40, 30, 0, 0xFFFFFF, 46.0f, false, false).pixels);
    // Whole turns wrap.
    EXPECT_EQ(build(40, 30, 0, 0xFFFFFF, 370.0f, false, false).pixels,
              build(40, 30, 0, 0xFFFFFF, 10.0f, false, false).pixels);
}

TEST(GradientEngine, CircularTenByTenCentreAndSymmetry)
{
    const uint32_t c1 = 0x0000FF, c2 = 0xFF0000;
    const Built b = build(10, 10, c1, c2, 0, false, true);
    EXPECT_EQ(b.stored(5, 4), px(c1));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            ASSERT_EQ(b.stored(x, y), b.stored(9 - x, y)) << x << "," << y;
            ASSERT_EQ(b.stored(x, y), b.stored(x, 9 - y)) << x << "," << y;
        }
    // D = round(sqrt(200)) = 14, R = 7: the corner has walked well out towards colour 2.
    EXPECT_EQ(b.stored(0, 0), b.stored(9, 9));
    // The corner is on ring 6 of 7, so red has dropped to 255 - 1530 / 7 = 37.
    EXPECT_NE(b.stored(0, 0), px(c1));
}

TEST(GradientEngine, TallCircularBitmapClampsToTheLastRing)
{
    const uint32_t c1 = 0x000000, c2 = 0x00FF00;
    // In each of these sizes R equals the quadrant's last row number, so that row starts on the
    // last ring and its second pixel steps past it.
    for (auto [w, h] : {std::pair{3, 9}, {4, 17}, {5, 25}, {3, 59}}) {
        RefStats stats;
        const auto want = reference(w, h, c1, c2, 0, false, true, &stats);
        const Built b = build(w, h, c1, c2, 0, false, true);
        EXPECT_EQ(b.pixels, want) << w << "x" << h;
        EXPECT_TRUE(stats.ringPassed) << w << "x" << h; // the case really arises
    }
    // 3 x 9: D = 9, R = 4; the quadrant's outer corner passes ring 4 and takes colour 2.
    const Built b = build(3, 9, c1, c2, 0, false, true);
    EXPECT_EQ(b.stored(2, 0), px(c2));
}

TEST(GradientEngine, MatchesThePlainFormulasOverRandomSizesAndAngles)
{
    // The fixed seed repeats the same cases with a given standard library, but the distributions
    // may draw other values with another one.
    std::mt19937 rng(20261215);
    std::uniform_int_distribution<int> small(1, 120), angleDist(-30, 400), colour(0, 0xFFFFFF);
    bool sawClamp = false;
    auto check = [&](int w, int h, float angle, bool mo, bool circ) {
        const uint32_t c1 = uint32_t(colour(rng)), c2 = uint32_t(colour(rng));
        RefStats stats;
        const auto want = reference(w, h, c1, c2, angle, mo, circ, &stats);
        sawClamp |= stats.clamped;
        const Built b = build(w, h, c1, c2, angle, mo, circ);
        // The sizes must match before the loop indexes both vectors. A failed ASSERT leaves only
        // this lambda, so the remaining cases still run.
        ASSERT_EQ(b.pixels.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i)
            ASSERT_EQ(b.pixels[i], want[i])
                << w << "x" << h << " angle " << angle << " mo " << mo << " circ " << circ << " pixel " << i;
    };
    for (int i = 0; i < 400; ++i)
        check(small(rng), small(rng), float(angleDist(rng)) + (i % 4 == 0 ? 0.5f : 0.0f), i % 2 == 0,
              i % 7 == 0);
    // Large bitmaps at uneven angles are where the rounded S and C overshoot the ramp.
    std::uniform_int_distribution<int> big(900, 2600);
    for (int i = 0; i < 24; ++i)
        check(big(rng), big(rng) / 2, float(angleDist(rng)), i % 2 == 0, i % 6 == 0);
    check(1920, 1080, 37, false, false);
    // A sure clamp: S is 1000 and C is 17, so x = 3999 gives index 3999, while L is 3999 and the
    // last step is 3998.
    check(4000, 3, 1, false, false);
    check(3, 4000, 89, true, false);
    EXPECT_TRUE(sawClamp) << "no case pushed the index past L - 1; the clamp went untested";
}

TEST(GradientEngine, GoldenChecksums)
{
    // Pinned after matching every pixel against the reference above; any change to the arithmetic
    // (rounding, precision, truncation, swap rules) moves at least one of them.
    struct Case
    {
        // The included rows fill these fields by position, so reordering them means reordering the
        // rows.
        int w, h;
        float angle;
        bool mo, circ;
        uint64_t sum;
    } cases[] = {
#include "GradientGolden.inc"
    };
    for (const Case &c : cases) {
        const Built b = build(c.w, c.h, 0x378E3C, 0xC0FFFF, c.angle, c.mo, c.circ);
        // Comparing with the reference shows whether the two implementations disagree. The
        // checksum also catches a change made to both alike.
        EXPECT_EQ(b.pixels, reference(c.w, c.h, 0x378E3C, 0xC0FFFF, c.angle, c.mo, c.circ));
        EXPECT_EQ(fnv1a(b.pixels), c.sum)
            << c.w << "x" << c.h << " angle " << c.angle << " middle-out " << c.mo << " circular " << c.circ;
    }
}
