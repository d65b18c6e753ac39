// DrawList on a short and a huge list: the cost of a full redraw must not grow with the item count,
// only with the rows on the page.
#include "morphlistbox/MorphListBox.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using morphlistbox::MorphListBox;

namespace {

void BM_DrawList(benchmark::State &state)
{
    const int count = int(state.range(0));
    MorphListBox lb;
    lb.resize(192, 724);
    lb.RebuildAll();
    lb.setTheme(1);
    lb.setSorted(false);
    lb.setRedrawFlag(false);
    for (int i = 0; i < count; ++i)
        lb.AddItem(QStringLiteral("Server %1").arg(i));
    lb.setRedrawFlag(true);
    lb.DisplayFrom(count / 2);
    lb.setListIndex(count / 2 + 1);
    lb.DisplayFrom(count / 2);
    for (auto _ : state) {
        lb.DrawList(-1);
        benchmark::DoNotOptimize(lb.surface().constBits());
    }
    state.counters["rows"] = lb.m_LastVisible - lb.m_FirstVisible + 1;
}
BENCHMARK(BM_DrawList)->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// One row changing (caret move): what a key press costs.
void BM_DrawItem(benchmark::State &state)
{
    MorphListBox lb;
    lb.resize(192, 724);
    lb.RebuildAll();
    lb.setTheme(1);
    lb.setSorted(false);
    for (int i = 0; i < 100; ++i)
        lb.AddItem(QStringLiteral("Server %1").arg(i));
    for (auto _ : state) {
        lb.DrawItem(3, true, true);
        benchmark::DoNotOptimize(lb.surface().constBits());
    }
}
BENCHMARK(BM_DrawItem)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
