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

#ifdef KESTRUN_BENCH_DRAWLIST
#include "DrawListBench.inc"
#endif

BENCHMARK_MAIN();
