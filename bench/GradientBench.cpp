// BuildGradient against Qt's own gradient fill of the same size and against a plain fill of the same
// bytes (the memory-bandwidth floor).
#include "morphlistbox/GradientEngine.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

const int kSizes[][2] = {{1920, 1080}, {192, 724}, {176, 14}};

void sizes(benchmark::internal::Benchmark *b)
{
    for (const auto &s : kSizes)
        b->Args({s[0], s[1]});
}

// Background gradient of the built-in themes: 45 degrees, middle-out.
void BM_BuildGradient_Linear(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    GradientDib dib;
    for (auto _ : state) {
        BuildGradient(w, h, 0x808000, 0xFFFF80, 45.0f, true, dib, false);
        benchmark::DoNotOptimize(dib.pixels.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * w * h * 4);
}
BENCHMARK(BM_BuildGradient_Linear)->Apply(sizes);

// An uneven angle takes the per-pixel path throughout (no long runs, no repeated rows).
void BM_BuildGradient_Linear133(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    GradientDib dib;
    for (auto _ : state) {
        BuildGradient(w, h, 0x808000, 0xFFFF80, 133.0f, false, dib, false);
        benchmark::DoNotOptimize(dib.pixels.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * w * h * 4);
}
BENCHMARK(BM_BuildGradient_Linear133)->Apply(sizes);

void BM_BuildGradient_Circular(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    GradientDib dib;
    for (auto _ : state) {
        BuildGradient(w, h, 0x378E3C, 0xC0FFFF, 0.0f, false, dib, true);
        benchmark::DoNotOptimize(dib.pixels.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * w * h * 4);
}
BENCHMARK(BM_BuildGradient_Circular)->Apply(sizes);

void BM_QtLinearGradient(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    QImage img(w, h, QImage::Format_RGB32);
    QLinearGradient g(0, h, w, 0);
    g.setColorAt(0, QColor(0x00, 0x80, 0x80));
    g.setColorAt(0.5, QColor(0x80, 0xFF, 0xFF));
    g.setColorAt(1, QColor(0x00, 0x80, 0x80));
    for (auto _ : state) {
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(img.rect(), g);
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * w * h * 4);
}
BENCHMARK(BM_QtLinearGradient)->Apply(sizes);

void BM_QtRadialGradient(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    QImage img(w, h, QImage::Format_RGB32);
    QRadialGradient g(QPointF(w / 2.0, h / 2.0), std::sqrt(double(w) * w + double(h) * h) / 2);
    g.setColorAt(0, QColor(0x3C, 0x8E, 0x37));
    g.setColorAt(1, QColor(0xFF, 0xFF, 0xC0));
    for (auto _ : state) {
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(img.rect(), g);
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * w * h * 4);
}
BENCHMARK(BM_QtRadialGradient)->Apply(sizes);

void BM_PlainFill(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    uint32_t v = 0x123456;
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), v++);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * w * h * 4);
}
BENCHMARK(BM_PlainFill)->Apply(sizes);

} // namespace

// "--count <linear|linear133|circular|qtlinear|qtradial|fill> <w> <h> <n>" runs one fill n times and
// nothing else, for instruction counts under callgrind where wall-clock timings on a shared machine
// are noisy. Qt fills large images on worker threads, so a count limited to this function's thread
// misses part of its work: compare whole runs instead, (total at n - total at 0) / n, which callgrind
// sums over every thread (bench/run-all.sh does this).
namespace {

Q_NEVER_INLINE void countedRun(const std::string &op, int w, int h, int n)
{
    GradientDib dib;
    QImage img(w, h, QImage::Format_RGB32);
    std::vector<uint32_t> plain(size_t(w) * size_t(h));
    for (int i = 0; i < n; ++i) {
        if (op == "linear") {
            BuildGradient(w, h, 0x808000, 0xFFFF80, 45.0f, true, dib, false);
        } else if (op == "linear133") {
            BuildGradient(w, h, 0x808000, 0xFFFF80, 133.0f, false, dib, false);
        } else if (op == "circular") {
            BuildGradient(w, h, 0x378E3C, 0xC0FFFF, 0.0f, false, dib, true);
        } else if (op == "qtlinear" || op == "qtradial") {
            QPainter p(&img);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            if (op == "qtlinear") {
                QLinearGradient g(0, h, w, 0);
                g.setColorAt(0, QColor(0x00, 0x80, 0x80));
                g.setColorAt(0.5, QColor(0x80, 0xFF, 0xFF));
                g.setColorAt(1, QColor(0x00, 0x80, 0x80));
                p.fillRect(img.rect(), g);
            } else {
                QRadialGradient g(QPointF(w / 2.0, h / 2.0), std::sqrt(double(w) * w + double(h) * h) / 2);
                g.setColorAt(0, QColor(0x3C, 0x8E, 0x37));
                g.setColorAt(1, QColor(0xFF, 0xFF, 0xC0));
                p.fillRect(img.rect(), g);
            }
        } else {
            std::fill(plain.begin(), plain.end(), uint32_t(i));
        }
        benchmark::DoNotOptimize(dib.pixels.data());
        benchmark::DoNotOptimize(img.constBits());
        benchmark::DoNotOptimize(plain.data());
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 6 && std::string(argv[1]) == "--count") {
        countedRun(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
