#pragma once

// The list control's two-colour gradients, computed into 32-bit device-independent bitmaps.
// Pure integer/table computation: no Qt, no window, no state between calls.

#include <cstddef>
#include <cstdint>
#include <vector>

// The platform's 40-byte bitmap information header, laid out field for field.
struct GradientHeader
{
    int32_t biSize = 0;
    int32_t biWidth = 0;
    int32_t biHeight = 0; // positive: stored row 0 is the bottom row of the picture
    uint16_t biPlanes = 0;
    uint16_t biBitCount = 0;
    uint32_t biCompression = 0;
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
};
static_assert(sizeof(GradientHeader) == 40, "the header must keep the platform's 40-byte layout");

// Header plus pixels: width x height values R*65536 + G*256 + B, bottom row first.
struct GradientDib
{
    GradientHeader header;
    std::vector<uint32_t> pixels;

    int width() const { return header.biWidth; }
    int height() const { return header.biHeight; }
    bool isNull() const { return header.biWidth < 1 || header.biHeight < 1; }
    // Pixel at column x of stored row y (counted from the bottom).
    uint32_t storedPixel(int x, int y) const
    {
        return pixels[std::size_t(y) * std::size_t(header.biWidth) + std::size_t(x)];
    }
};

// Fills Header and Pixels with a gradient from Colour1 to Colour2 (COLORREF 0x00BBGGRR; the caller has
// already translated system colours). Circular ignores Angle and MiddleOut. Width or Height below 1
// writes nothing, so the caller keeps its previous bitmap.
void BuildGradient(int32_t Width, int32_t Height, int32_t Colour1, int32_t Colour2, float Angle,
                   bool MiddleOut, GradientHeader &Header, std::vector<uint32_t> &Pixels, bool Circular);

inline void BuildGradient(int32_t Width, int32_t Height, int32_t Colour1, int32_t Colour2, float Angle,
                          bool MiddleOut, GradientDib &Dib, bool Circular)
{
    BuildGradient(Width, Height, Colour1, Colour2, Angle, MiddleOut, Dib.header, Dib.pixels, Circular);
}
