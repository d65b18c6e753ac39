#pragma once

// Pixel-level drawing primitives of the list control, as plain functions on a QImage so every element
// can be probed in tests without a window. Coordinates follow the platform's rectangles: left, top,
// right, bottom with right and bottom exclusive. Everything clips to the image; nothing reads or writes
// outside it. Coordinates are logical: on an image with a device pixel ratio above 1 (a scaled desktop)
// each logical pixel covers its share of the image's pixels, so shapes keep their place and size while
// text drawn by a painter on the same image stays sharp.

#include "morphlistbox/GradientEngine.h"

#include <QImage>
#include <QRegion>
#include <QtGlobal>

namespace morphlistbox::draw {

// COLORREF 0x00BBGGRR (already translated) to an opaque QRgb.
inline QRgb rgbFromColorRef(quint32 c)
{
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Copies the source rectangle of a bottom-up gradient bitmap (sx, sy counted from its bottom row, as the
// platform's device-independent-bitmap calls count them) into the destination rectangle, stretching or
// shrinking by nearest pixel. Only pixels inside `clip` (when given) are written.
void stretchDib(QImage &dst, int dx, int dy, int dw, int dh, const GradientDib &src, int sx, int sy, int sw,
                int sh, const QRegion *clip = nullptr);

// Plain block copy between images of the same scale, limited to `clip` when given.
void copyImage(QImage &dst, int dx, int dy, int w, int h, const QImage &src, int sx, int sy,
               const QRegion *clip = nullptr);

// Fills rectangle(l, t, r, b) minus rectangle(l + 1, t + 1, r - 1, b - 1): a one-pixel outline.
void drawOutline(QImage &img, int l, int t, int r, int b, QRgb colour);

// The rectangle (x1, y1, x2, y2) with each corner of radius r cut to a quarter ellipse; radius 0 (or
// below) cuts nothing.
QRegion roundedShape(int x1, int y1, int x2, int y2, int topLeft, int topRight, int bottomLeft,
                     int bottomRight);

// The size in pixels of `w` x `h` logical pixels at the given device pixel ratio, on the same pixel grid
// the functions below draw on, and a black image of that size.
QSize pixelSize(int w, int h, qreal ratio);
QImage blankImage(int w, int h, qreal ratio);

// Solid fill of a rectangle.
void fillRect(QImage &img, const QRect &r, QRgb colour);

// Solid fill of a region.
void fillRegion(QImage &img, const QRegion &region, QRgb colour);

// The check mark of a checked box: style 0 arrow, 1 tick, 2 cross (other values draw nothing), for a
// box whose top is K, in a control SW wide with border BW, left to right or mirrored.
void drawCheckGlyph(QImage &img, int style, bool rightToLeft, int BW, int SW, int K, QRgb colour);

// The one-pixel check-box outline, 14 x 14.
void drawCheckBox(QImage &img, bool rightToLeft, int BW, int SW, int K, QRgb colour);

} // namespace morphlistbox::draw
