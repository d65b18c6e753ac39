/*
 * Converts colours between the INI's text and COLORREF numbers. Both readers cut their input to
 * the buffer length and end in parseLong, which never fails but yields 0 or a clamped value;
 * readColour tries the names first. The two writers produce the text those readers take back. The
 * functions share only constant tables and keep no state between calls.
 */
#include "hueb/ColourFormats.h"

#include <array>
#include <limits>

namespace hueb {

namespace {

bool isCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The 99 for other characters is above every base up to 36, so the caller's one test d >= base
// stops on them as well as on digits too large for the base.
int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 99;
}

struct Name
{
    const char *name;
    ColorRef value;
};

// The values are 0x00BBGGRR, so clRed is 0x0000FF and clBlue 0xFF0000.
constexpr std::array<Name, 16> kNames{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clSilver", 0xC0C0C0},
}};

QByteArrayView cutToBuffer(QByteArrayView text)
{
    return text.first(qMin<qsizetype>(text.size(), kValueBufferSize - 1));
}

} // namespace

qint32 parseLong(QByteArrayView text, int base)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // "0x" only counts as a prefix when a hex digit follows; otherwise the "0" is the number.
    if (base == 16 && i + 2 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        digitValue(text[i + 2]) < 16)
        i += 2;

    // Accumulate the magnitude with room to spare and clamp once it leaves the 32-bit range.
    constexpr qint64 kLimit = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 magnitude = 0;
    for (; i < n; ++i) {
        const int d = digitValue(text[i]);
        if (d >= base)
            break;
        // Capping at kLimit + 1 on each round keeps the product far inside 64 bits however many
        // digits follow, while still marking the value as out of range.
        magnitude = qMin(magnitude * base + d, kLimit + 1);
    }
    if (negative)
        return magnitude >= kLimit ? std::numeric_limits<qint32>::min() : qint32(-magnitude);
    return magnitude >= kLimit ? std::numeric_limits<qint32>::max() : qint32(magnitude);
}

std::optional<ColorRef> namedColour(QByteArrayView text)
{
    for (const Name &n : kNames) {
        if (text == QByteArrayView(n.name))
            return n.value;
    }
    return std::nullopt;
}

SkinValue readSkin(QByteArrayView text)
{
    // The unsigned cast keeps the bit pattern: "-1" becomes 0xFFFFFFFF, which is white with a
    // stored byte of 255. Red sits in the high colour byte here, so "16711680" (0xFF0000) reads as
    // red.
    const quint32 value = quint32(parseLong(cutToBuffer(text), 10));
    return {rgb(int(value >> 16), int(value >> 8), int(value)), quint8(value >> 24)};
}

QByteArray formatSkin(ColorRef colour, quint8 stored)
{
    const quint32 value = (quint32(stored) << 24) | (quint32(redOf(colour)) << 16) |
                          (quint32(greenOf(colour)) << 8) | quint32(blueOf(colour));
    // A stored byte of 128 or more sets the sign bit, so black with 255 is written as "-16777216".
    return QByteArray::number(qint32(value));
}

ColorRef readColour(QByteArrayView text)
{
    text = cutToBuffer(text);
    // Names must be tried before the first character is dropped. One that does not match exactly
    // falls through: "clred" becomes "lred", has no hex digit in front and gives black.
    if (const auto named = namedColour(text))
        return *named;
    const QByteArrayView digits = text.isEmpty() ? text : text.sliced(1);
    // The mask also trims clamped and negative results to 24 bits: "$FFFFFFFF" clamps to
    // 0x7FFFFFFF and ends as 0xFFFFFF.
    return ColorRef(parseLong(digits, 16)) & 0xFFFFFF;
}

QByteArray formatColour(ColorRef colour)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    QByteArray out(7, '$');
    // Blue goes first, so red (0x0000FF) gives the bytes 0, 0, 255 and the text "$0000FF".
    const int bytes[3] = {blueOf(colour), greenOf(colour), redOf(colour)};
    for (int i = 0; i < 3; ++i) {
        out[1 + 2 * i] = kHex[bytes[i] >> 4];
        out[2 + 2 * i] = kHex[bytes[i] & 0xF];
    }
    return out;
}

} // namespace hueb
