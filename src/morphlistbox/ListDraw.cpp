/*
 * Draws on 32-bit images by writing their scan lines directly. Callers pass logical coordinates;
 * PixelGrid maps them to the image's own pixels and clipping happens there, so fills, stretches
 * and copies agree on where an edge lies. Outlines, rounded shapes and glyphs are put together
 * from rectangles, regions or single pixels and end in the same fills. Scan lines are cast to
 * QRgb, so an image must hold four bytes per pixel, as those from blankImage do.
 */
#include "morphlistbox/ListDraw.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace morphlistbox::draw {

namespace {

// Logical coordinates onto the image's own pixels. A logical edge at v lands on pixel round(v * ratio),
// so rectangles that meet in logical units meet on the pixel grid too, at any scaling; at ratio 1 every
// coordinate is its own pixel.
class PixelGrid
{
public:
    explicit PixelGrid(const QImage &img) : m_ratio(img.devicePixelRatio()) {}
    bool unscaled() const { return m_ratio == 1.0; }
    // At ratio 1.5 the edges 0, 1, 2 and 3 land on 0, 2, 3 and 5, so three equal logical pixels
    // come out two, one and two pixels wide.
    int edge(int v) const { return unscaled() ? v : int(std::lround(v * m_ratio)); }
    QRect rect(const QRect &r) const
    {
        if (unscaled() || r.isEmpty())
            return r;
        const int l = edge(r.left()), t = edge(r.top());
        // The size is the difference of two mapped edges. A width rounded on its own could leave a
        // gap or an overlap beside the next rectangle.
        return QRect(l, t, edge(r.left() + r.width()) - l, edge(r.top() + r.height()) - t);
    }
    QRegion region(const QRegion &rgn) const
    {
        if (unscaled())
            return rgn;
        QRegion out;
        for (const QRect &r : rgn)
            out += rect(r);
        return out;
    }

private:
    qreal m_ratio;
};

// Fills a rectangle given in the image's own pixels.
void fillPixels(QImage &img, QRect r, QRgb c)
{
    // The scan-line pointers below are not checked again, so the rectangle must be cut to the
    // image first.
    r = r.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        std::fill(line + r.left(), line + r.right() + 1, c);
    }
}

inline void setPixel(QImage &img, int x, int y, QRgb c)
{
    const PixelGrid grid(img);
    // On a scaled image one logical pixel may cover several real ones, so it is filled as a
    // rectangle.
    if (!grid.unscaled()) {
        fillPixels(img, grid.rect(QRect(x, y, 1, 1)), c);
        return;
    }
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
        reinterpret_cast<QRgb *>(img.scanLine(y))[x] = c;
}

// Rectangle from exclusive right/bottom edges; empty when inverted.
QRect edges(int l, int t, int r, int b)
{
    if (r <= l || b <= t)
        return {};
    return QRect(l, t, r - l, b - t);
}

// `piece` and the destination rectangle (dx, dy, dw, dh) are in the destination's own pixels.
void stretchPiece(QImage &dst, const QRect &piece, int dx, int dy, int dw, int dh, const GradientDib &src,
                  int sx, int picTop, int sw, int sh)
{
    const int srcW = src.width(), srcH = src.height();
    for (int y = piece.top(); y <= piece.bottom(); ++y) {
        // Nearest row by integer division: two source rows over four destination rows give 0, 0,
        // 1, 1. The 64-bit product keeps large coordinates from overflowing.
        const int pr = picTop + int((qint64(y - dy) * sh) / dh); // picture row, top-down
        if (pr < 0 || pr >= srcH)
            continue;
        // Rows are stored bottom-up: in a bitmap 10 high, picture row 0 is stored row 9.
        const uint32_t *srow = src.pixels.data() + size_t(srcH - 1 - pr) * size_t(srcW);
        QRgb *line = reinterpret_cast<QRgb *>(dst.scanLine(y));
        if (sw == dw) {
            // 1:1 horizontally: the common case (background, strips).
            const int off = sx - dx;
            // These bounds keep x + off between 0 and srcW - 1, so the loop needs no test per
            // pixel.
            const int from = std::max(piece.left(), -off), to = std::min(piece.right(), srcW - 1 - off);
            for (int x = from; x <= to; ++x)
                line[x] = 0xFF000000u | srow[x + off];
            continue;
        }
        for (int x = piece.left(); x <= piece.right(); ++x) {
            const int pc = sx + int((qint64(x - dx) * sw) / dw);
            if (pc >= 0 && pc < srcW)
                line[x] = 0xFF000000u | srow[pc];
        }
    }
}

} // namespace

void stretchDib(QImage &dst, int dx, int dy, int dw, int dh, const GradientDib &src, int sx, int sy, int sw,
                int sh, const QRegion *clip)
{
    // Besides empty sizes this turns away a bitmap whose pixel array is shorter than its width and
    // height claim, which stretchPiece would read past.
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || src.isNull() ||
        src.pixels.size() < size_t(src.width()) * size_t(src.height()))
        return;
    // Converts the bottom-up sy into a top-down row: height 20, sy 5 and sh 10 give 20 - 5 - 10 =
    // 5.
    const int picTop = src.height() - sy - sh;
    // The stretch runs over the destination's own pixels: on a scaled image every one of them takes its
    // nearest gradient pixel, so the gradient fills the rectangle without gaps.
    const PixelGrid grid(dst);
    // The scale is taken from the whole target and only the loops are limited to the visible part;
    // scaling to the clipped area would shift the picture.
    const QRect target = grid.rect(QRect(dx, dy, dw, dh));
    const QRect area = target.intersected(dst.rect());
    if (area.isEmpty())
        return;
    const auto stretch = [&](const QRect &piece) {
        stretchPiece(dst, piece, target.x(), target.y(), target.width(), target.height(), src, sx, picTop, sw,
                     sh);
    };
    if (!clip) {
        stretch(area);
        return;
    }
    for (const QRect &r : grid.region(*clip)) {
        const QRect piece = r.intersected(area);
        if (!piece.isEmpty())
            stretch(piece);
    }
}

void copyImage(QImage &dst, int dx, int dy, int w, int h, const QImage &src, int sx, int sy,
               const QRegion *clip)
{
    if (w <= 0 || h <= 0 || src.isNull() || dst.isNull())
        return;
    const PixelGrid dstGrid(dst), srcGrid(src);
    const QRect target = dstGrid.rect(QRect(dx, dy, w, h));
    const QPoint from(srcGrid.edge(sx), srcGrid.edge(sy));
    const QPoint shift = target.topLeft() - from; // destination pixel minus source pixel
    // Keep only destination pixels whose source lies inside the source image.
    QRect area = target.intersected(dst.rect());
    // Moves the source's bounds into destination pixels. With a shift of 6, destination pixel 12
    // reads source pixel 6, and pixels left of 6 drop out because their source would be negative.
    area = area.intersected(src.rect().translated(shift));
    if (area.isEmpty())
        return;
    auto copyPiece = [&](const QRect &piece) {
        for (int y = piece.top(); y <= piece.bottom(); ++y) {
            const QRgb *s =
                reinterpret_cast<const QRgb *>(src.constScanLine(y - shift.y())) + (piece.left() - shift.x());
            QRgb *d = reinterpret_cast<QRgb *>(dst.scanLine(y)) + piece.left();
            std::copy(s, s + piece.width(), d);
        }
    };
    if (!clip) {
        copyPiece(area);
        return;
    }
    for (const QRect &r : dstGrid.region(*clip)) {
        const QRect piece = r.intersected(area);
        if (!piece.isEmpty())
            copyPiece(piece);
    }
}

QSize pixelSize(int w, int h, qreal ratio)
{
    // Rounds as PixelGrid::edge does, so the far edge of the last logical pixel meets the image's
    // edge. The minimum of 1 avoids a null image for a zero size.
    return {std::max(1, int(std::lround(w * ratio))), std::max(1, int(std::lround(h * ratio)))};
}

QImage blankImage(int w, int h, qreal ratio)
{
    QImage img(pixelSize(w, h, ratio), QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::black);
    return img;
}

void fillRect(QImage &img, const QRect &r, QRgb colour)
{
    fillPixels(img, PixelGrid(img).rect(r), colour);
}

void drawOutline(QImage &img, int l, int t, int r, int b, QRgb colour)
{
    // For a box two pixels or less across, the inner rectangle is inverted, edges() makes it empty
    // and the whole box is filled.
    fillRegion(img, QRegion(edges(l, t, r, b)).subtracted(QRegion(edges(l + 1, t + 1, r - 1, b - 1))),
               colour);
}

QRegion roundedShape(int x1, int y1, int x2, int y2, int topLeft, int topRight, int bottomLeft,
                     int bottomRight)
{
    QRegion shape(edges(x1, y1, x2, y2));
    // Removes from a corner square what lies outside the ellipse. The ellipse's box is twice the
    // radius wide, so one quarter of it falls on the square: radius 4 at the origin pairs a square
    // 0 to 4 with a box 0 to 8.
    auto cut = [&shape](QRect square, QRect ellipseBox) {
        if (square.isEmpty() || ellipseBox.isEmpty())
            return;
        shape -= QRegion(square).subtracted(QRegion(ellipseBox, QRegion::Ellipse));
    };
    if (topLeft > 0)
        cut(edges(x1, y1, x1 + topLeft, y1 + topLeft), edges(x1, y1, x1 + 2 * topLeft, y1 + 2 * topLeft));
    // At the right and bottom the ellipse's box ends one past the shape's edge: for x2 = 20 and
    // radius 4 the square spans 16 to 20 and the box 13 to 21.
    if (topRight > 0)
        cut(edges(x2 - topRight, y1, x2, y1 + topRight),
            edges(x2 + 1 - 2 * topRight, y1, x2 + 1, y1 + 2 * topRight));
    if (bottomLeft > 0)
        cut(edges(x1, y2 - bottomLeft, x1 + bottomLeft, y2),
            edges(x1, y2 + 1 - 2 * bottomLeft, x1 + 2 * bottomLeft, y2 + 1));
    if (bottomRight > 0)
        cut(edges(x2 - bottomRight, y2 - bottomRight, x2, y2),
            edges(x2 + 1 - 2 * bottomRight, y2 + 1 - 2 * bottomRight, x2 + 1, y2 + 1));
    return shape;
}

void fillRegion(QImage &img, const QRegion &region, QRgb colour)
{
    const PixelGrid grid(img);
    for (const QRect &r : region)
        fillPixels(img, grid.rect(r), colour);
}

void drawCheckBox(QImage &img, bool rightToLeft, int BW, int SW, int K, QRgb colour)
{
    // With BW 1 and SW 100 the box spans 82 to 96 mirrored and 5 to 19 otherwise, right edges
    // exclusive.
    if (rightToLeft)
        drawOutline(img, SW - BW - 17, K, SW - BW - 3, K + 14, colour);
    else
        drawOutline(img, BW + 4, K, BW + 18, K + 14, colour);
}

void drawCheckGlyph(QImage &img, int style, bool rightToLeft, int BW, int SW, int K, QRgb colour)
{
    // One horizontal run of a glyph: dy rows below K, columns from x0 + from to x0 + to, both
    // included. A row with a gap has two entries.
    struct Span
    {
        int dy, from, to;
    };
    static const Span tick[] = {{3, 9, 12}, {4, 8, 11}, {5, 7, 10}, {6, 1, 2},  {6, 6, 9}, {7, 1, 3},
                                {7, 5, 8},  {8, 1, 7},  {9, 2, 6},  {10, 3, 5}, {11, 4, 4}};
    static const Span cross[] = {{4, 1, 2}, {4, 6, 7}, {5, 1, 3}, {5, 5, 7},  {6, 2, 6}, {7, 3, 5},
                                 {8, 2, 6}, {9, 1, 3}, {9, 5, 7}, {10, 1, 2}, {10, 6, 7}};
    switch (style) {
    case 0: {
        // A triangle pointing into the row: vertical lines shrinking by two pixels per column.
        const int x0 = rightToLeft ? SW - BW - 9 : BW + 9;
        const int dir = rightToLeft ? -1 : 1;
        // Column 0 covers K + 2 to K + 11, column 4 only K + 6 and K + 7, and at k = 5 the length
        // is zero, so nothing is drawn.
        for (int k = 0; k <= 5; ++k)
            for (int y = K + 2 + k; y < K + 2 + k + (10 - 2 * k); ++y)
                setPixel(img, x0 + dir * k, y, colour);
        break;
    }
    case 1:
    case 2: {
        // The pixel pattern is not mirrored in right-to-left mode, only moved.
        const bool isTick = style == 1;
        // The cross is narrower than the tick, 7 columns against 12, and starts two columns
        // further right to sit in the middle of the box.
        const int x0 = rightToLeft ? (isTick ? SW - BW - 16 : SW - BW - 14) : (isTick ? BW + 5 : BW + 7);
        for (const Span &s : isTick ? std::span<const Span>(tick) : std::span<const Span>(cross))
            for (int dx = s.from; dx <= s.to; ++dx)
                setPixel(img, x0 + dx, K + s.dy, colour);
        break;
    }
    default:
        break;
    }
}

} // namespace morphlistbox::draw
