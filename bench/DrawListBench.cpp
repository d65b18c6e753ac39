// DrawList on a short and a huge list: the cost of a full redraw must not grow with the item count,
// only with the rows on the page.
#include "morphlistbox/ListProbe.h"
#include "morphlistbox/MorphListBox.h"

#include <QApplication>
#include <QResizeEvent>

#include <benchmark/benchmark.h>

using morphlistbox::ListProbe;
using morphlistbox::MorphListBox;

namespace {

// Equal-width texts, so a longer list does not draw longer rows.
QString serverText(int i)
{
    return QStringLiteral("Server %1").arg(i, 7, 10, QLatin1Char('0'));
}

// A list 192 x 724 laid out as its first showing lays it out.
void layOut(MorphListBox &lb)
{
    lb.resize(192, 724);
    QResizeEvent resized(lb.size(), lb.size());
    QApplication::sendEvent(&lb, &resized);
}

void BM_DrawList(benchmark::State &state)
{
    const int count = int(state.range(0));
    MorphListBox lb;
    layOut(lb);
    lb.setTheme(1);
    lb.setSorted(false);
    lb.setRedrawFlag(false);
    for (int i = 0; i < count; ++i)
        lb.AddItem(serverText(i));
    lb.setRedrawFlag(true);
    lb.DisplayFrom(count / 2);
    lb.setListIndex(count / 2 + 1);
    lb.DisplayFrom(count / 2);
    for (auto _ : state) {
        lb.DisplayFrom(count / 2); // the same page again: one full redraw
        benchmark::DoNotOptimize(lb.surface().constBits());
    }
    const ListProbe probe(lb);
    state.counters["rows"] = probe.lastVisible() - probe.firstVisible() + 1;
}
BENCHMARK(BM_DrawList)->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// One row changing (caret move): what a key press costs.
void BM_DrawItem(benchmark::State &state)
{
    MorphListBox lb;
    layOut(lb);
    lb.setTheme(1);
    lb.setSorted(false);
    for (int i = 0; i < 100; ++i)
        lb.AddItem(serverText(i));
    for (auto _ : state) {
        ListProbe::drawItem(lb, 3, true, true);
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
