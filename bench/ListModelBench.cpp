// The list model's AddItem (sorted and unsorted), Sort and FindIndex, and QListWidget with sorting on
// taking the same items, so the two can be compared in one run. Like against like: the list control
// widget filled with redraw off and then painted once, against a shown QListWidget filled and painted.
#include "morphlistbox/ModelProbe.h"
#include "morphlistbox/MorphListBox.h"
#include "morphlistbox/MorphListBoxModel.h"

#include <QApplication>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using morphlistbox::ModelProbe;
using morphlistbox::MorphListBoxModel;

namespace {

// Server-list-like texts in random order; the same sequence for every benchmark.
const std::vector<QString> &texts(qsizetype n)
{
    // Built once, on the first call, at the largest size the benchmarks ask for. The fixed seed
    // repeats the sequence from run to run.
    static std::vector<QString> all = [] {
        std::mt19937 rng(2024);
        std::uniform_int_distribution<int> octet(0, 255), port(1000, 65000);
        std::vector<QString> v;
        v.reserve(100000);
        for (int i = 0; i < 100000; ++i)
            v.push_back(QStringLiteral("%1.%2.%3.%4:%5")
                            .arg(octet(rng))
                            .arg(octet(rng))
                            .arg(octet(rng))
                            .arg(octet(rng))
                            .arg(port(rng)));
        return v;
    }();
    // One shared buffer: the next call overwrites what an earlier reference shows, so a benchmark
    // calls this once, before its loop. n must not exceed 100000, or the copy would read past the
    // end of `all`. The strings are implicitly shared, so no characters are copied.
    static std::vector<QString> prefix;
    prefix.assign(all.begin(), all.begin() + n);
    return prefix;
}

// Steps of ten make growth easy to read: a linear fill takes about ten times longer at each step,
// a quadratic one about a hundred times.
void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

// The model is created inside the loop so that each round starts empty; building and destroying it
// are therefore part of the time. Sorted is left at the model's default here.
void BM_AddItem_Sorted(benchmark::State &state)
{
    const auto &items = texts(state.range(0));
    for (auto _ : state) {
        MorphListBoxModel m;
        for (const QString &t : items)
            m.AddItem(t);
        benchmark::DoNotOptimize(m.ListCount());
    }
    // Reported as items per second, which lets runs of different sizes be compared directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddItem_Sorted)->Apply(sizes);

void BM_AddItem_SortedNumeric(benchmark::State &state)
{
    const auto &items = texts(state.range(0));
    for (auto _ : state) {
        MorphListBoxModel m;
        // Set before the first item, so the whole fill runs under the numeric order.
        ModelProbe::setSortAsNumeric(m, true);
        for (const QString &t : items)
            m.AddItem(t);
        benchmark::DoNotOptimize(m.ListCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddItem_SortedNumeric)->Apply(sizes);

void BM_AddItem_Unsorted(benchmark::State &state)
{
    const auto &items = texts(state.range(0));
    for (auto _ : state) {
        MorphListBoxModel m;
        // Switched off before the fill, so that no item has to be placed by its text.
        ModelProbe::setSorted(m, false);
        for (const QString &t : items)
            m.AddItem(t);
        benchmark::DoNotOptimize(m.ListCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddItem_Unsorted)->Apply(sizes);

// Inserting at the top moves every item of its block: the worst place for the block store.
void BM_AddItem_AtTop(benchmark::State &state)
{
    const auto &items = texts(state.range(0));
    for (auto _ : state) {
        MorphListBoxModel m;
        for (const QString &t : items)
            m.AddItem(t, 0);
        benchmark::DoNotOptimize(m.ListCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddItem_AtTop)->Apply(sizes);

// The widgets as a window shows them: 192 x 724, visible, painted once after the fill.
void BM_MorphListBox_SortedShown(benchmark::State &state)
{
    const auto &items = texts(state.range(0));
    for (auto _ : state) {
        // A control in a shown window, as the sidebar holds its lists.
        QWidget window;
        window.resize(192, 724);
        window.show();
        // The window owns the list as its child and deletes it at the end of the round, so there
        // is no delete here and the teardown is timed too.
        auto *w = new morphlistbox::MorphListBox(&window);
        w->resize(192, 724);
        w->setSorted(true);
        w->show();
        w->setRedrawFlag(false);
        for (const QString &t : items)
            w->AddItem(t);
        w->setRedrawFlag(true);
        // repaint() paints at once. An update() would only queue the paint, and no event loop runs
        // here to deliver it.
        w->repaint();
        benchmark::DoNotOptimize(w->ListCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MorphListBox_SortedShown)->Apply(sizes);

void BM_QListWidget_SortedShown(benchmark::State &state)
{
    const auto &items = texts(state.range(0));
    for (auto _ : state) {
        QWidget window;
        window.resize(192, 724);
        window.show();
        auto *w = new QListWidget(&window);
        w->resize(192, 724);
        // Enabled before the fill, so each addItem puts its item in sorted position instead of
        // leaving one sort for the end.
        w->setSortingEnabled(true);
        w->show();
        for (const QString &t : items)
            w->addItem(t);
        w->doItemsLayout(); // the layout a shown view runs before its first paint
        w->repaint();
        benchmark::DoNotOptimize(w->count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QListWidget_SortedShown)->Apply(sizes);

// The widget is never shown, so this is the cost of the sorted inserts without layout or painting.
// Set against the shown variant, it tells how much the display adds.
void BM_QListWidget_Sorted(benchmark::State &state)
{
    const auto &items = texts(state.range(0));
    for (auto _ : state) {
        QListWidget w;
        w.setSortingEnabled(true);
        for (const QString &t : items)
            w.addItem(t);
        benchmark::DoNotOptimize(w.count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QListWidget_Sorted)->Apply(sizes);

void BM_QListWidget_Unsorted(benchmark::State &state)
{
    const auto &items = texts(state.range(0));
    for (auto _ : state) {
        QListWidget w;
        for (const QString &t : items)
            w.addItem(t);
        benchmark::DoNotOptimize(w.count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QListWidget_Unsorted)->Apply(sizes);

// Times Sort alone. The refill happens with the clock stopped and is needed every round: without
// it, the second round would sort a list that is already in order.
void sortBench(benchmark::State &state, bool numeric)
{
    const auto &items = texts(state.range(0));
    MorphListBoxModel m;
    // With Sorted on, the fill itself would put the items in order and leave Sort nothing to do.
    ModelProbe::setSorted(m, false);
    ModelProbe::setSortAsNumeric(m, numeric);
    for (auto _ : state) {
        state.PauseTiming();
        m.Clear();
        for (const QString &t : items)
            m.AddItem(t);
        state.ResumeTiming();
        m.Sort(true);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Sort_Text(benchmark::State &state)
{
    sortBench(state, false);
}
BENCHMARK(BM_Sort_Text)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Sort_Numeric(benchmark::State &state)
{
    sortBench(state, true);
}
BENCHMARK(BM_Sort_Numeric)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_QListWidget_SortItems(benchmark::State &state)
{
    const auto &items = texts(state.range(0));
    // A QListWidget does not sort unless told to, so the refill keeps the random order and
    // sortItems() does the whole job.
    QListWidget w;
    for (auto _ : state) {
        state.PauseTiming();
        w.clear();
        for (const QString &t : items)
            w.addItem(t);
        state.ResumeTiming();
        w.sortItems();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QListWidget_SortItems)->Arg(100000)->Unit(benchmark::kMillisecond);

// One lookup of a text that is in the list, binary (Sorted) or linear.
void findBench(benchmark::State &state, bool sorted, bool caseSensitive)
{
    const auto &items = texts(state.range(0));
    MorphListBoxModel m;
    ModelProbe::setSorted(m, sorted);
    for (const QString &t : items)
        m.AddItem(t);
    std::mt19937 rng(3);
    // Both bounds are inclusive, hence size - 1. The list must not be empty, or the unsigned
    // subtraction would wrap round.
    std::uniform_int_distribution<size_t> pick(0, items.size() - 1);
    // Each text looked up is in the list. Among 100000 items a binary search needs about 17
    // comparisons, while a linear one passes about half the list on average. Drawing the random
    // index is timed as well.
    for (auto _ : state)
        benchmark::DoNotOptimize(m.FindIndex(items[pick(rng)], caseSensitive));
}

void BM_FindIndex_SortedBinary(benchmark::State &state)
{
    findBench(state, true, true);
}
BENCHMARK(BM_FindIndex_SortedBinary)->Arg(100000);

void BM_FindIndex_UnsortedLinear(benchmark::State &state)
{
    findBench(state, false, true);
}
BENCHMARK(BM_FindIndex_UnsortedLinear)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Same items and same lookups as the case-sensitive linear run, so the difference between the two
// is the price of ignoring case.
void BM_FindIndex_UnsortedLinearIgnoringCase(benchmark::State &state)
{
    findBench(state, false, false);
}
BENCHMARK(BM_FindIndex_UnsortedLinearIgnoringCase)->Arg(100000)->Unit(benchmark::kMicrosecond);

// What the drawing code does per page: read 30 consecutive rows from a random place.
void BM_List_PageOfRows(benchmark::State &state)
{
    const auto &items = texts(state.range(0));
    MorphListBoxModel m;
    ModelProbe::setSorted(m, false);
    for (const QString &t : items)
        m.AddItem(t);
    std::mt19937 rng(4);
    // The last possible start leaves room for a full page: with 100000 items it is 99970, and the
    // page ends at row 99999. A list shorter than 30 would give an invalid range.
    std::uniform_int_distribution<qint32> pick(0, qint32(items.size()) - 30);
    for (auto _ : state) {
        const qint32 first = pick(rng);
        qsizetype total = 0;
        for (qint32 i = first; i < first + 30; ++i)
            total += m.itemText(i).size() + (m.itemSelected(i) ? 1 : 0);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_List_PageOfRows)->Arg(100000);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize takes out the arguments it knows. Whatever is left, such as a mistyped option,
    // ends the program with 1 before a long run starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
