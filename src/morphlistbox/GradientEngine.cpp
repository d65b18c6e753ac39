#include "morphlistbox/GradientEngine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

struct Rgb
{
    int r, g, b;
};

// A COLORREF keeps red in the low byte. Masking keeps every channel in 0..255 even for the all-bits-set
// value a failed colour translation yields.
Rgb split(int32_t colour)
{
    const auto c = uint32_t(colour);
    return {int(c & 0xFFu), int((c >> 8) & 0xFFu), int((c >> 16) & 0xFFu)};
}

uint32_t pack(int r, int g, int b)
{
    return uint32_t(r) * 65536u + uint32_t(g) * 256u + uint32_t(b);
}

// c1 + ((c2 - c1) * i) \ n per channel; n = 0 gives the halves' sum, as for a one-step ramp.
uint32_t step(const Rgb &c1, const Rgb &c2, int64_t i, int64_t n)
{
    if (n == 0)
        return pack(c1.r / 2 + c2.r / 2, c1.g / 2 + c2.g / 2, c1.b / 2 + c2.b / 2);
    // C++ integer division truncates toward zero, which is the rule here.
    return pack(int(c1.r + (int64_t(c2.r - c1.r) * i) / n), int(c1.g + (int64_t(c2.g - c1.g) * i) / n),
                int(c1.b + (int64_t(c2.b - c1.b) * i) / n));
}

// ramp[i] = step(c1, c2, i, n) for i = 0 .. count - 1 (n >= 1), without a division per entry: each
// channel's quotient (|d| * i) / n advances by a whole part and a remainder. Truncation toward zero of a
// negative difference is the negated quotient of its magnitude.
void fillRamp(uint32_t *ramp, const Rgb &c1, const Rgb &c2, int64_t count, int64_t n)
{
    struct Channel
    {
        int64_t v, sign, whole, part, rem;
    };
    auto channel = [n](int from, int to) {
        const int64_t d = to - from;
        const int64_t sign = d < 0 ? -1 : 1;
        const int64_t mag = d * sign;
        return Channel{from, sign, sign * (mag / n), mag % n, 0};
    };
    Channel r = channel(c1.r, c2.r), g = channel(c1.g, c2.g), b = channel(c1.b, c2.b);
    auto advance = [n](Channel &c) {
        c.v += c.whole;
        c.rem += c.part;
        if (c.rem >= n) {
            c.rem -= n;
            c.v += c.sign;
        }
    };
    for (int64_t i = 0; i < count; ++i) {
        ramp[i] = (uint32_t(r.v) << 16) | (uint32_t(g.v) << 8) | uint32_t(b.v);
        advance(r);
        advance(g);
        advance(b);
    }
}

// A colour table: on the stack for the sizes a control has, on the heap beyond.
class Table
{
public:
    explicit Table(size_t n) : m_data(n <= kLocal ? m_local : (m_heap.resize(n), m_heap.data())), m_size(n) {}
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;
    uint32_t *data() { return m_data; }
    uint32_t &operator[](size_t i) { return m_data[i]; }
    uint32_t *begin() { return m_data; }
    uint32_t *end() { return m_data + m_size; }

private:
    static constexpr size_t kLocal = 2048;
    uint32_t m_local[kLocal];
    std::vector<uint32_t> m_heap;
    uint32_t *m_data;
    size_t m_size;
};

// Round to nearest, ties to even (the default floating-point rounding mode).
int64_t roundEven(double v)
{
    return int64_t(std::nearbyint(v));
}

void setHeader(GradientHeader &h, int32_t w, int32_t ht)
{
    h = GradientHeader{};
    h.biSize = 40;
    h.biWidth = w;
    h.biHeight = ht;
    h.biPlanes = 1;
    h.biBitCount = 32;
}

void buildCircular(int32_t w, int32_t h, const Rgb &c1, const Rgb &c2, uint32_t *px)
{
    const int64_t D = roundEven(std::sqrt(double(w) * w + double(h) * h));
    const int64_t R = D / 2;

    const int32_t cx = w / 2;
    const int32_t ry = h / 2 + h % 2 - 1;
    const int32_t xCount = w / 2 + w % 2;

    // The ring counter never exceeds ry + xCount. In bitmaps much taller than wide it passes R near the
    // quadrant's outer corner; those pixels take the last ring colour (colour 2), so the table is padded
    // with it instead of testing every pixel.
    const int64_t maxRing = std::max<int64_t>(R, int64_t(ry) + xCount + 1);
    Table ring(size_t(maxRing) + 1);
    if (R == 0)
        ring[0] = step(c1, c2, 0, 0);
    else
        fillRamp(ring.data(), c1, c2, R + 1, R);
    std::fill(ring.begin() + R + 1, ring.end(), ring[size_t(R)]);

    for (int32_t y = 0; y <= ry; ++y) {
        uint32_t *row = px + size_t(ry - y) * size_t(w) + size_t(cx);
        int64_t r = y;
        const int64_t y2 = int64_t(y) * y;
        int64_t x2 = 0;             // x * x
        int64_t rLimit = r * r - r; // r * r - r, kept in step with r
        for (int32_t x = 0; x < xCount; ++x) {
            row[x] = ring[size_t(r)];
            if (x2 + y2 >= rLimit) {
                rLimit += 2 * r;
                ++r;
            }
            x2 += 2 * int64_t(x) + 1;
        }
    }

    const int32_t half = w / 2;
    for (int32_t k = 0; k <= ry; ++k) {
        uint32_t *row = px + size_t(k) * size_t(w);
        std::reverse_copy(row + (w - half), row + w, row);
    }
    for (int32_t k = 0; k <= ry - h % 2; ++k)
        std::memcpy(px + size_t(h - 1 - k) * size_t(w), px + size_t(k) * size_t(w),
                    size_t(w) * sizeof(uint32_t));
}

// One row of a linear gradient: entry (S*x + K) \ 1000 of the table for x = 0 .. w - 1. The table is
// padded so every index the row can reach exists.
template <typename Acc> void linearRow(uint32_t *out, int32_t w, const uint32_t *table, Acc S, Acc K)
{
    if (S == 0) {
        std::fill(out, out + w, table[K / 1000]);
        return;
    }
    if (S < 250) {
        // Long runs of one colour: fill each run at once.
        Acc idx = K / 1000;
        int32_t x = 0;
        while (x < w) {
            // First x whose index passes idx: S*x + K >= 1000*(idx + 1).
            const Acc need = 1000 * (idx + 1) - K;
            const Acc end = (need + S - 1) / S;
            const int32_t stop = end < Acc(w) ? int32_t(end) : w;
            std::fill(out + x, out + stop, table[idx]);
            x = stop;
            ++idx;
        }
        return;
    }
    // Division by the constant 1000 compiles to a multiply and a shift; four pixels per turn keep the
    // loop overhead off the per-pixel cost.
    Acc acc = K;
    const Acc S2 = 2 * S, S3 = 3 * S, S4 = 4 * S;
    int32_t x = 0;
    for (; x + 4 <= w; x += 4) {
        out[x] = table[acc / 1000];
        out[x + 1] = table[(acc + S) / 1000];
        out[x + 2] = table[(acc + S2) / 1000];
        out[x + 3] = table[(acc + S3) / 1000];
        acc += S4;
    }
    for (; x < w; ++x) {
        out[x] = table[acc / 1000];
        acc += S;
    }
}

void buildLinear(int32_t w, int32_t h, Rgb c1, Rgb c2, float a, bool middleOut, uint32_t *px)
{
    if (!std::isfinite(a))
        a = 0.0f;
    if (middleOut && a >= 91.0f && a <= 270.0f)
        std::swap(c1, c2);

    float turned = 90.0f - a;
    // Beyond 2^23 a float is a whole number, so reducing it first cannot change the rounding.
    if (std::fabs(turned) >= 8388608.0f)
        turned = std::fmod(turned, 360.0f);
    int64_t A = roundEven(double(turned)) % 360;
    if (A < 0)
        A += 360;
    const int64_t q = A / 90;
    const int64_t m = A % 90;

    const double ratio = (q % 2 == 0) ? double(w) / double(h) : double(h) / double(w);
    const float t = float(std::atan(ratio) * 57.2957763671875);
    const float beta = float((90.0 - std::fabs(double(m) - double(t))) * 0.01745329238474369);
    int64_t L = roundEven(std::sqrt(double(w) * w + double(h) * h) * std::sin(double(beta)));
    L = std::max<int64_t>(L, 1);

    if (q > 1)
        std::swap(c1, c2);

    const float theta = float(double(m) * 0.01745329238474369);
    int64_t S, C;
    if (q % 2 == 0) {
        S = roundEven(1000.0 * std::sin(double(theta)));
        C = roundEven(1000.0 * std::cos(double(theta)));
    } else {
        S = roundEven(1000.0 * std::sin(1.5707964 - double(theta)));
        C = roundEven(1000.0 * std::cos(1.5707964 - double(theta)));
    }
    S = std::max<int64_t>(S, 0);
    C = std::max<int64_t>(C, 0);

    // With the rounded fixed-point S and C the last pixel of a large bitmap at an uneven angle can land
    // a step or two past L - 1; the table is padded with the last entry so those pixels clamp to it.
    const int64_t maxIndex = (S * (w - 1) + C * (h - 1)) / 1000;
    Table table(size_t(std::max(maxIndex + 1, L)));
    if (L == 1) {
        table[0] = step(c1, c2, 0, 0);
    } else if (middleOut) {
        Table ramp(static_cast<size_t>(L));
        fillRamp(ramp.data(), c1, c2, L, L - 1);
        size_t k = 0;
        for (int64_t i = 0; i < L; i += 2)
            table[k++] = ramp[size_t(i)];
        for (int64_t i = (L % 2 == 0) ? L - 1 : L - 2; i >= 1; i -= 2)
            table[k++] = ramp[size_t(i)];
    } else {
        fillRamp(table.data(), c1, c2, L, L - 1);
    }
    std::fill(table.begin() + L, table.end(), table[size_t(L - 1)]);

    // q even walks stored rows from the bottom, q odd screen rows from the top.
    const bool fromTop = (q % 2 != 0);
    // 32-bit sums are cheaper per pixel; keep 2000 of headroom for the run arithmetic.
    const bool narrow = (S * (w - 1) + C * (h - 1)) < int64_t(UINT32_MAX) - 2000;
    const size_t rowBytes = size_t(w) * sizeof(uint32_t);
    for (int32_t r = 0; r < h; ++r) {
        uint32_t *out = px + size_t(fromTop ? h - 1 - r : r) * size_t(w);
        if (r > 0 && C == 0) {
            // Every row is the same: copy the first.
            std::memcpy(out, px + size_t(fromTop ? h - 1 : 0) * size_t(w), rowBytes);
            continue;
        }
        if (r > 0 && S == C && w > 1) {
            // At 45 degrees off an axis, S*x + C*r = S*(x + 1) + C*(r - 1): each row is the previous one
            // moved by a pixel, with one new pixel at its end.
            const uint32_t *prev = px + size_t(fromTop ? h - r : r - 1) * size_t(w);
            std::memcpy(out, prev + 1, rowBytes - sizeof(uint32_t));
            out[w - 1] = table[size_t((S * (w - 1) + C * r) / 1000)];
            continue;
        }
        if (narrow)
            linearRow<uint32_t>(out, w, table.data(), uint32_t(S), uint32_t(C * r));
        else
            linearRow<uint64_t>(out, w, table.data(), uint64_t(S), uint64_t(C) * uint64_t(r));
    }
}

} // namespace

void BuildGradient(int32_t Width, int32_t Height, int32_t Colour1, int32_t Colour2, float Angle,
                   bool MiddleOut, GradientHeader &Header, std::vector<uint32_t> &Pixels, bool Circular)
{
    if (Width < 1 || Height < 1)
        return;
    setHeader(Header, Width, Height);
    Pixels.resize(size_t(Width) * size_t(Height));
    const Rgb c1 = split(Colour1);
    const Rgb c2 = split(Colour2);
    if (Circular)
        buildCircular(Width, Height, c1, c2, Pixels.data());
    else
        buildLinear(Width, Height, c1, c2, Angle, MiddleOut, Pixels.data());
}
