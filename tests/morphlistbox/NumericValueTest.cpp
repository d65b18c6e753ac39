/*
 * Checks how numericValue turns text into a double, using one table of inputs and expected
 * results. Each row becomes its own test, so a failing row doesn't stop the others. The rows are
 * grouped by rule: where reading stops, what is skipped, exponents, number bases and range.
 */
#include "morphlistbox/NumericValue.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using morphlistbox::numericValue;

namespace {

struct ValCase
{
    // Must be null-terminated, since QStringView finds the length by looking for the terminator; a
    // row therefore can't hold text with an embedded null.
    const char16_t *text;
    double expected;
};

class NumericValueTest : public ::testing::TestWithParam<ValCase>
{
};

TEST_P(NumericValueTest, ReadsTheLeadingNumber)
{
    const ValCase c = GetParam();
    // Infinity is compared exactly because EXPECT_DOUBLE_EQ tolerates 4 units in the last place
    // and would accept the largest finite double for it.
    const double v = numericValue(QStringView(c.text));
    if (std::isinf(c.expected))
        EXPECT_EQ(v, c.expected);
    else
        EXPECT_DOUBLE_EQ(v, c.expected) << "text: " << QString::fromUtf16(c.text).toStdString();
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// A carriage return ends the number while a line feed is skipped: "1\r2" gives 1, but "\t-1\n5"
// gives -15. An exponent takes whole digits only, so "1.5e1.5" stops at the second period and
// gives 1.5 * 10 = 15.
INSTANTIATE_TEST_SUITE_P(Table, NumericValueTest,
                         ::testing::Values(
                             // no leading number
                             ValCase{u"", 0}, ValCase{u"abc", 0}, ValCase{u"x12", 0}, ValCase{u".", 0},
                             ValCase{u"-", 0}, ValCase{u"+-1", 0}, ValCase{u"\r1", 0},
                             // plain numbers and where they stop
                             ValCase{u"12", 12}, ValCase{u"12abc", 12}, ValCase{u"1,000", 1},
                             ValCase{u"1\r2", 1}, ValCase{u"007", 7}, ValCase{u"+7", 7}, ValCase{u"-42", -42},
                             // blanks, tabs and line feeds count nowhere
                             ValCase{u" 1 2 3", 123}, ValCase{u"\t-1\n5", -15}, ValCase{u"- 3", -3},
                             ValCase{u"1 e 2", 100}, ValCase{u" 1 . 5 ", 1.5},
                             // one period
                             ValCase{u"1.5", 1.5}, ValCase{u"1.2.3", 1.2}, ValCase{u".5", 0.5},
                             ValCase{u"-.5", -0.5}, ValCase{u"3.", 3}, ValCase{u"0.1", 0.1},
                             // exponents with E or D
                             ValCase{u"1e3", 1000}, ValCase{u"1D2", 100}, ValCase{u"2E-1", 0.2},
                             ValCase{u"1e+2x", 100}, ValCase{u"1e", 1}, ValCase{u"1e-", 1}, ValCase{u"5d", 5},
                             ValCase{u"1.5e1.5", 15},
                             // hexadecimal and octal
                             ValCase{u"&H1F", 31}, ValCase{u"&hff", 255}, ValCase{u"&H 1 0", 16},
                             ValCase{u"&O17", 15}, ValCase{u"&o8", 0}, ValCase{u"&H", 0}, ValCase{u"&X1", 0},
                             ValCase{u"&HFFFFFFFF", 4294967295.0}, ValCase{u"&H1G", 1},
                             // out of range: never an error
                             ValCase{u"1e400", kInf}, ValCase{u"-1e400", -kInf}, ValCase{u"1e-400", 0},
                             ValCase{u"0.0001e-330", 0}, ValCase{u"1e99999999999999999999", kInf}));

} // namespace
