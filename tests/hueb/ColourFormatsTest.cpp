/*
 * Pins down the text forms of a colour: a signed decimal that packs a visibility byte above the
 * colour, a dollar sign with hex digits, and a set of names. Beneath them lie the number parsing
 * with its clamping and the mapping between slider position and stored byte. Tables of text and
 * expected value go through the readers, and the writers are checked against literal text and, for
 * the decimal form, by reading the result back. The two number forms order their bytes in opposite
 * ways: red is 0x00FF0000 in the decimal but $0000FF in hex, so a mix-up in one does not show in
 * the other.
 */
#include "hueb/ColourFormats.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace hueb;

namespace {

constexpr ColorRef kRed = rgb(255, 0, 0);

struct LongCase
{
    const char *text;
    int base;
    qint32 expected;
};

class ParseLongTest : public ::testing::TestWithParam<LongCase>
{
};

TEST_P(ParseLongTest, FollowsTheCRuntimeRules)
{
    const LongCase c = GetParam();
    EXPECT_EQ(parseLong(QByteArrayView(c.text), c.base), c.expected) << '"' << c.text << "\" base " << c.base;
}

// Leading blanks and one sign are taken, reading stops at the first character that is no digit of
// the base, and no digits at all give 0. "- 5" gives 0 because a blank may not follow the sign,
// and "0xg" gives 0 because just the leading zero counts. Values out of range stop at the limit on
// their side, so hex 80000000 becomes the largest number and does not wrap to a negative one.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseLongTest,
    ::testing::Values(LongCase{"16711680", 10, 16711680}, LongCase{"  \t-65536", 10, -65536},
                      LongCase{"+42", 10, 42}, LongCase{"12abc", 10, 12}, LongCase{"abc", 10, 0},
                      LongCase{"", 10, 0}, LongCase{"-", 10, 0}, LongCase{"- 5", 10, 0},
                      LongCase{"2147483647", 10, std::numeric_limits<qint32>::max()},
                      LongCase{"2147483648", 10, std::numeric_limits<qint32>::max()},
                      LongCase{"-2147483648", 10, std::numeric_limits<qint32>::min()},
                      LongCase{"-99999999999999999999", 10, std::numeric_limits<qint32>::min()},
                      LongCase{"0000FF", 16, 0xFF}, LongCase{"0x1f", 16, 0x1F}, LongCase{"0X1F", 16, 0x1F},
                      LongCase{"-0x10", 16, -16}, LongCase{"0xg", 16, 0}, LongCase{"ffZZ", 16, 0xFF},
                      LongCase{"7FFFFFFF", 16, std::numeric_limits<qint32>::max()},
                      LongCase{"80000000", 16, std::numeric_limits<qint32>::max()},
                      LongCase{"-80000000", 16, std::numeric_limits<qint32>::min()},
                      LongCase{"FFFFFFFFFFFF", 16, std::numeric_limits<qint32>::max()}));

// Seen as 32 bits, the number holds the visibility byte on top and then red, green and blue. 258
// is 0x00000102, so green is 1 and blue is 2; 2147483647 is 0x7FFFFFFF, so the byte is 127 and the
// colour white.
TEST(SkinFormat, ReadsColourAndVisibilityByteFromTheSignedDecimal)
{
    struct Case
    {
        const char *text;
        ColorRef colour;
        quint8 stored;
    } const cases[] = {
        {"16711680", kRed, 0}, // 0x00FF0000
        {"-65536", kRed, 255}, // 0xFFFF0000
        {"33488896", kRed, 1}, // 0x01FF0000
        {"00", 0, 0},          // what a missing key reads as
        {"", 0, 0},
        {"258", rgb(0, 1, 2), 0}, // B in the low byte, G above it
        {"2147483647", rgb(255, 255, 255), 127},
        {"9999999999", rgb(255, 255, 255), 127}, // clamped
        {"-2147483649", 0, 128},                 // clamped to INT_MIN
        {"$FF0000", 0, 0},                       // hex is no decimal
    };
    for (const auto &c : cases) {
        const SkinValue v = readSkin(QByteArrayView(c.text));
        EXPECT_EQ(v.colour, c.colour) << c.text;
        EXPECT_EQ(v.stored, c.stored) << c.text;
    }
}

TEST(SkinFormat, WritesTheSignedDecimalAndReadsItBack)
{
    EXPECT_EQ(formatSkin(kRed, 0), QByteArray("16711680"));
    EXPECT_EQ(formatSkin(kRed, 255), QByteArray("-65536"));
    EXPECT_EQ(formatSkin(kRed, 1), QByteArray("33488896"));
    EXPECT_EQ(formatSkin(0, 128), QByteArray("-2147483648"));
    EXPECT_EQ(formatSkin(rgb(1, 2, 3), 0), QByteArray("66051")); // 0x010203
    // From 128 up the byte sets the sign bit and the text turns negative, so the values lie on
    // both sides of that step. The three channels differ, so a swapped pair would show.
    for (quint8 a : {0, 1, 127, 128, 200, 255}) {
        const ColorRef c = rgb(0x12, 0x34, 0x56);
        const SkinValue back = readSkin(formatSkin(c, a));
        EXPECT_EQ(back.colour, c);
        EXPECT_EQ(back.stored, a);
    }
}

TEST(ColourFormat, WritesDollarBlueGreenRedInUpperCase)
{
    EXPECT_EQ(formatColour(kRed), QByteArray("$0000FF"));
    EXPECT_EQ(formatColour(rgb(0, 0, 255)), QByteArray("$FF0000"));
    // ColorRef keeps red in its lowest byte, so this colour is 0xEFCDAB and its hex digits come
    // out blue first.
    EXPECT_EQ(formatColour(rgb(0xAB, 0xCD, 0xEF)), QByteArray("$EFCDAB"));
    EXPECT_EQ(formatColour(0), QByteArray("$000000"));
    EXPECT_EQ(formatColour(0xFFFFFFFF), QByteArray("$FFFFFF")); // the top byte is no colour
}

// A value that matches a name in full is taken as that name. Otherwise the first character is
// dropped unseen, the rest is read as signed hex and the result is cut to 24 bits: "$123456789" is
// clamped to 0x7FFFFFFF and leaves 0xFFFFFF.
TEST(ColourFormat, ReadsAfterDroppingTheFirstCharacter)
{
    struct Case
    {
        const char *text;
        ColorRef expected;
    } const cases[] = {
        {"$0000FF", kRed},
        {"$FF0000", rgb(0, 0, 255)},
        {"$efcdab", rgb(0xAB, 0xCD, 0xEF)},
        {"FF0000", 0x0F0000}, // no "$": the first digit is lost
        {"#0000FF", kRed},    // any first character goes
        {"00", 0},            // missing key
        {"", 0},
        {"$", 0},
        {"$0x0000FF", kRed},
        {"$ 0000FF", kRed},
        {"$-1", 0xFFFFFF},        // signed, then masked to 24 bits
        {"$123456789", 0xFFFFFF}, // clamped to INT_MAX, then masked
        {"$1FF0000FF", 0xFFFFFF},
        {"$FFG", 0xFF},
        {"clRed", kRed},
        {"clBlue", rgb(0, 0, 255)},
        {"clSilver", 0xC0C0C0},
        {"clred", 0},    // names are case-sensitive ("lred" has no hex digit)
        {"clRed ", 0},   // and match the whole value
        {"$clRed", 0xC}, // not a name: "clRed" as hex reads "c"
    };
    for (const auto &c : cases)
        EXPECT_EQ(readColour(QByteArrayView(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(ColourFormat, AllSixteenNamesAreKnown)
{
    const std::pair<const char *, ColorRef> names[] = {
        {"clBlack", 0x000000},   {"clMaroon", 0x000080}, {"clGreen", 0x008000},  {"clOlive", 0x008080},
        {"clNavy", 0x800000},    {"clPurple", 0x800080}, {"clTeal", 0x808000},   {"clGray", 0x808080},
        {"clRed", 0x0000FF},     {"clLime", 0x00FF00},   {"clYellow", 0x00FFFF}, {"clBlue", 0xFF0000},
        {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},   {"clWhite", 0xFFFFFF},  {"clSilver", 0xC0C0C0},
    };
    for (const auto &[name, value] : names) {
        EXPECT_EQ(namedColour(QByteArrayView(name)), std::optional<ColorRef>(value)) << name;
        EXPECT_EQ(readColour(QByteArrayView(name)), value) << name;
    }
    EXPECT_FALSE(namedColour("clGrey").has_value());
}

TEST(ValueLength, OnlyTheFirst49CharactersCount)
{
    // The game reads into 50-byte buffers: whatever stands after the 49th character is ignored.
    const QByteArray padded = QByteArray(49, '0');
    // The dollar sign, 46 zeros and FF make exactly 49 characters. If the four digits after them
    // counted, the result would be 0xFFFFFF.
    EXPECT_EQ(readColour(QByteArray("$" + QByteArray(46, '0') + "FF" + "FFFF")), 0xFFu);
    EXPECT_EQ(readSkin(QByteArray(padded + "5")).colour, 0u); // the 50th character never arrives
    // Here the 5 is the 49th character and still counts; as a decimal 5 it lands in the blue byte.
    EXPECT_EQ(readSkin(QByteArray(QByteArray(48, '0') + "5")).colour, rgb(0, 0, 5));
}

TEST(Visibility, SliderPositionAndStoredByte)
{
    // 0 stays 0, and another position p is stored as 256 - p: 1 gives 255, 254 gives 2. Applied
    // twice this gives p again, so one table serves both directions.
    struct Case
    {
        int position;
        quint8 stored;
    } const cases[] = {{0, 0}, {1, 255}, {128, 128}, {254, 2}, {255, 1}};
    for (const auto &c : cases) {
        EXPECT_EQ(storedFromVisibility(visibilityFromSlider(c.position)), c.stored) << c.position;
        EXPECT_EQ(sliderFromVisibility(visibilityFromStored(c.stored)), c.position) << int(c.stored);
    }
}

} // namespace
