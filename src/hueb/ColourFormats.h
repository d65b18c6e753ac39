#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

// How the game's INI spells the player's colours. Everything here is pure text <-> number work, so the
// dialog and the tests share one definition of the format.
//
// Colours are COLORREF values laid out 0x00BBGGRR (red in the low byte), as the game stores them.
namespace hueb {

using ColorRef = quint32;

inline constexpr int kValueBufferSize = 50; // the game's readers use 50-byte buffers: 49 characters
inline const QByteArray kPlayerSection = QByteArrayLiteral("Player");
inline const QByteArray kSkinKey = QByteArrayLiteral("Skin_Color");
inline const QByteArray kMainKey = QByteArrayLiteral("Main_Color");
inline const QByteArray kPantsKey = QByteArrayLiteral("Pants_Color");
inline const QByteArray kHairKey = QByteArrayLiteral("Hair_Color");
inline const QByteArray kMissingValue = QByteArrayLiteral("00");

constexpr ColorRef rgb(int r, int g, int b)
{
    return ColorRef(r & 0xFF) | (ColorRef(g & 0xFF) << 8) | (ColorRef(b & 0xFF) << 16);
}
constexpr int redOf(ColorRef c)
{
    return int(c & 0xFF);
}
constexpr int greenOf(ColorRef c)
{
    return int((c >> 8) & 0xFF);
}
constexpr int blueOf(ColorRef c)
{
    return int((c >> 16) & 0xFF);
}

// strtol(text, nullptr, base) with the C runtime's rules: leading white space, an optional sign, for
// base 16 an optional 0x, digits up to the first that does not belong; no digits gives 0; values
// outside the 32-bit range clamp to INT_MIN / INT_MAX.
qint32 parseLong(QByteArrayView text, int base);

// The sixteen Delphi-style names the game accepts for main, pants and hair ("clRed" ...): exact,
// case-sensitive match of the whole value.
std::optional<ColorRef> namedColour(QByteArrayView text);

// "Skin_Color": the signed decimal of (A << 24) | (R << 16) | (G << 8) | B.
struct SkinValue
{
    ColorRef colour = 0;
    quint8 stored = 0; // the visibility byte A as it stands in the file
};
SkinValue readSkin(QByteArrayView text);
QByteArray formatSkin(ColorRef colour, quint8 stored);

// "Main_Color", "Pants_Color", "Hair_Color": "$BBGGRR". Reading drops the first character whatever it
// is, so a value written without the "$" loses its first digit, as the game's own reader does.
ColorRef readColour(QByteArrayView text);
QByteArray formatColour(ColorRef colour);

// The skin's visibility: the file stores A, the program keeps v = A - 1 (wrapping, so A = 0 is
// v = 255), and the slider shows 255 - v. Slider position 0 ("Visible") stores 0.
constexpr quint8 visibilityFromStored(quint8 stored)
{
    return quint8(stored - 1);
}
constexpr quint8 storedFromVisibility(quint8 v)
{
    return quint8(v + 1);
}
constexpr int sliderFromVisibility(quint8 v)
{
    return 255 - v;
}
constexpr quint8 visibilityFromSlider(int position)
{
    return quint8(255 - qBound(0, position, 255));
}

} // namespace hueb
