/*
 * Turns the leading number of a text into a double. A cursor hands out the characters with the
 * ignored ones already stepped over. A text starting with an ampersand goes to the integer reading
 * in base 16 or 8; other text is copied piece by piece into a clean ASCII number, which
 * std::from_chars converts. When that number lies outside the range of a double, its decimal
 * magnitude decides between zero and infinity.
 */
#include "morphlistbox/NumericValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace morphlistbox {

namespace {

// A carriage return is not in this set, so it ends a number: a digit after it is not read.
bool skipped(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// Walks the text while stepping over the characters that never count.
class Cursor
{
public:
    // Skipping here and after each step keeps the cursor on a character that counts or at the end,
    // so "1 234" reads as 1234.
    explicit Cursor(QStringView t) : m_t(t) { skip(); }
    bool atEnd() const { return m_i >= m_t.size(); }
    // The zero returned at the end is no digit, sign, period or exponent letter, so the reading
    // loops stop without their own end test.
    char16_t peek() const { return atEnd() ? u'\0' : m_t[m_i].unicode(); }
    void next()
    {
        ++m_i;
        skip();
    }

private:
    void skip()
    {
        while (m_i < m_t.size() && skipped(m_t[m_i].unicode()))
            ++m_i;
    }
    QStringView m_t;
    qsizetype m_i = 0;
};

int digitValue(char16_t c, int base)
{
    int d = -1;
    if (c >= u'0' && c <= u'9')
        d = c - u'0';
    else if (c >= u'a' && c <= u'f')
        d = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        d = c - u'A' + 10;
    // A digit too large for the base is refused as well: '8' gives 8, which in base 8 returns -1
    // and ends the number.
    return d < base ? d : -1;
}

double radixValue(Cursor &c, int base)
{
    // Adding up in a double means long digit strings lose precision instead of wrapping. "&HFF"
    // goes 15, then 15 * 16 + 15 = 255; with no digits the result stays 0.
    double v = 0;
    for (int d; (d = digitValue(c.peek(), base)) >= 0; c.next())
        v = v * base + d;
    return v;
}

// Position of the first significant digit relative to the decimal point (1 for "5", 0 for "0.5", -1
// for "0.05"), plus the exponent; saturates instead of overflowing.
long long decimalMagnitude(const std::string &s)
{
    const auto ePos = s.find('e');
    const std::string mantissa = s.substr(0, ePos);
    const auto point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const std::string frac = point == std::string::npos ? std::string() : mantissa.substr(point + 1);
    long long mag = 0;
    const auto firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string::npos) {
        mag = (long long)(whole.size() - firstWhole);
    } else {
        const auto firstFrac = frac.find_first_not_of('0');
        mag = firstFrac == std::string::npos ? 0 : -(long long)firstFrac;
    }
    if (ePos != std::string::npos) {
        long long exp = 0;
        const char *b = s.data() + ePos + 1;
        const bool neg = *b == '-';
        if (*b == '+' || *b == '-')
            ++b;
        // The cap keeps the product within long long however many exponent digits follow.
        for (; b < s.data() + s.size(); ++b)
            exp = std::min(exp * 10 + (*b - '0'), 1'000'000'000LL);
        mag += neg ? -exp : exp;
    }
    return mag;
}

} // namespace

double numericValue(QStringView text)
{
    Cursor c(text);
    if (c.peek() == u'&') {
        c.next();
        const char16_t p = c.peek();
        if (p == u'h' || p == u'H') {
            c.next();
            return radixValue(c, 16);
        }
        if (p == u'o' || p == u'O') {
            c.next();
            return radixValue(c, 8);
        }
        return 0;
    }

    // Gather the well-formed part as plain ASCII and let from_chars do the correctly rounded reading.
    std::string s;
    bool negative = false;
    // The sign stays out of s because from_chars refuses a leading plus; it is applied to the
    // result at the end.
    if (c.peek() == u'+' || c.peek() == u'-') {
        negative = c.peek() == u'-';
        c.next();
    }
    bool mantissaDigits = false;
    while (c.peek() >= u'0' && c.peek() <= u'9') {
        s.push_back(char(c.peek()));
        mantissaDigits = true;
        c.next();
    }
    if (c.peek() == u'.') {
        s.push_back('.');
        c.next();
        while (c.peek() >= u'0' && c.peek() <= u'9') {
            s.push_back(char(c.peek()));
            mantissaDigits = true;
            c.next();
        }
    }
    // Needed for texts such as "." or "-", which hold no digit.
    if (!mantissaDigits)
        return 0;
    const char16_t e = c.peek();
    if (e == u'e' || e == u'E' || e == u'd' || e == u'D') {
        c.next();
        // Built apart and joined only once a digit is seen, so "5e+" reads as 5. D becomes e here,
        // the one marker that from_chars and decimalMagnitude know.
        std::string exp = "e";
        if (c.peek() == u'+' || c.peek() == u'-') {
            exp.push_back(char(c.peek()));
            c.next();
        }
        bool expDigits = false;
        while (c.peek() >= u'0' && c.peek() <= u'9') {
            exp.push_back(char(c.peek()));
            expDigits = true;
            c.next();
        }
        if (expDigits)
            s += exp;
    }
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars leaves v untouched on a range error: tell overflow from underflow by the decimal
        // magnitude of the first significant digit.
        v = decimalMagnitude(s) < 0 ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -v : v;
}

} // namespace morphlistbox
