// What one piece of list input costs: a key press moving the caret (with the page scrolling along), a
// click on the scrollbar's down arrow, a pointer move over the rows, and a drag selection step. A held
// scrollbar button steps every 50 ms, so one step must cost far less than that.
#include "morphlistbox/ListProbe.h"
#include "morphlistbox/MorphListBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>

#include <benchmark/benchmark.h>

#include <memory>

using morphlistbox::ListProbe;
using morphlistbox::MorphListBox;

namespace {

// The list is built on the heap because a QWidget can be neither copied nor moved. Rows go in with
// redraw off, so the fill does not pay for painting after each item.
std::unique_ptr<MorphListBox> makeList(int count, int multiSelect = 0)
{
    auto lb = std::make_unique<MorphListBox>();
    lb->resize(192, 724);
    QResizeEvent resized(lb->size(), lb->size()); // as the first showing lays it out
    QApplication::sendEvent(lb.get(), &resized);
    lb->setTheme(1); // the themes reset MultiSelect: set it afterwards
    lb->setUserMode(false);
    lb->setMultiSelect(multiSelect);
    lb->setUserMode(true);
    lb->setSorted(false);
    lb->setRedrawFlag(false);
    for (int i = 0; i < count; ++i)
        lb->AddItem(QStringLiteral("Server %1").arg(i));
    lb->setRedrawFlag(true); // repaints
    return lb;
}

// sendEvent runs the handler before it returns, so the event can live on the stack. `button` is
// the one that changed and `held` the state after the event: a move passes NoButton first, a
// release passes NoButton last.
void mouse(MorphListBox &lb, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(p), QPointF(p), button, held, Qt::NoModifier);
    QApplication::sendEvent(&lb, &e);
}

QPoint rowPoint(const MorphListBox &lb, int row)
{
    const ListProbe probe(lb);
    // Half a row below the row's top keeps the point clear of the edge shared with the next row.
    return QPoint(40, probe.rowTop(row) + probe.rowHeight() / 2);
}

void BM_KeyDown(benchmark::State &state)
{
    auto lb = makeList(int(state.range(0)));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    for (auto _ : state) {
        // Home replaces Down once the caret is on the last item (index 99 of 100), since Down
        // could move it no further and the loop would time idle keys.
        QApplication::sendEvent(lb.get(), lb->ListIndex() == lb->ListCount() - 1 ? &home : &down);
        benchmark::DoNotOptimize(lb->surface().constBits());
    }
    state.counters["rows"] = ListProbe(*lb).visibleRows();
}
BENCHMARK(BM_KeyDown)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_DownArrowClick(benchmark::State &state)
{
    auto lb = makeList(int(state.range(0)));
    const ListProbe probe(*lb);
    // Counted up from the bottom border: a scale height of 724 and a border of 1 would give y =
    // 715.
    const QPoint arrow(probe.scrollbarLeft() + 7, probe.scaleHeight() - lb->BorderWidth() - 8);
    mouse(*lb, QEvent::MouseMove, arrow, Qt::NoButton, Qt::NoButton);
    for (auto _ : state) {
        // With the last item in view there is nothing left to scroll, so the page returns to the
        // top. This is timed, and the short list does it far more often.
        if (probe.isItemVisible(lb->ListCount() - 1))
            lb->DisplayFrom(0);
        mouse(*lb, QEvent::MouseButtonPress, arrow, Qt::LeftButton, Qt::LeftButton);
        mouse(*lb, QEvent::MouseButtonRelease, arrow, Qt::LeftButton, Qt::NoButton);
        benchmark::DoNotOptimize(lb->surface().constBits());
    }
}
BENCHMARK(BM_DownArrowClick)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_PointerMoveOverRows(benchmark::State &state)
{
    auto lb = makeList(100);
    const QPoint a = rowPoint(*lb, 2), b = rowPoint(*lb, 20);
    bool flip = false;
    for (auto _ : state) {
        // Alternating between two rows makes each move land on a different row from the one
        // before.
        mouse(*lb, QEvent::MouseMove, flip ? a : b, Qt::NoButton, Qt::NoButton);
        flip = !flip;
    }
}
BENCHMARK(BM_PointerMoveOverRows)->Unit(benchmark::kMicrosecond);

void BM_ExtendedDragStep(benchmark::State &state)
{
    auto lb = makeList(100, 2);
    const QPoint start = rowPoint(*lb, 2), a = rowPoint(*lb, 10), b = rowPoint(*lb, 20);
    mouse(*lb, QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
    // The press on row 2 starts the range. Dragging to row 10 then covers rows 2 to 10, which is 9
    // items, and dragging to row 20 covers 19.
    mouse(*lb, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    bool flip = false;
    for (auto _ : state) {
        mouse(*lb, QEvent::MouseMove, flip ? a : b, Qt::NoButton, Qt::LeftButton);
        flip = !flip;
        benchmark::DoNotOptimize(lb->surface().constBits());
    }
    state.counters["selected"] = lb->SelCount(); // 9 or 19: every step selected a range
    state.counters["rows"] = ListProbe(*lb).visibleRows();
    mouse(*lb, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_ExtendedDragStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The platform must be chosen before QApplication is constructed, which loads it. A value
    // already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
