// One key typed into the sidebar's notes editor holding one very long line without a line end, the
// editor shown at the notes' size and wrapping anywhere, as the sidebar sets it for such a line. The
// line is either one paragraph, as the editor takes text by itself, or cut into pieces as the notes
// load it. Each key is laid out and painted before the next. Runs on the offscreen platform.
#include "mainwindow/LongLineBlocks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

namespace {

void BM_TypeIntoLongLine(benchmark::State &state)
{
    const auto length = qsizetype(state.range(0));
    const bool pieces = state.range(1) != 0;
    QPlainTextEdit edit;
    LongLineBlocks lines(&edit);
    edit.setWordWrapMode(QTextOption::WrapAnywhere);
    edit.resize(169, 167);
    const QString text(length, u'x');
    if (pieces)
        lines.setText(text);
    else
        edit.setPlainText(text);
    edit.show();
    // In the middle of the line, where the player would be reading.
    QTextCursor middle(edit.document());
    middle.setPosition(edit.document()->characterCount() / 2);
    edit.setTextCursor(middle);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
        QCoreApplication::sendEvent(&edit, &press);
        QCoreApplication::processEvents();
        edit.viewport()->repaint();
    }
    if (lines.text().size() != length + qsizetype(state.iterations()))
        state.SkipWithError("the text lost or gained characters");
}

} // namespace

BENCHMARK(BM_TypeIntoLongLine)
    ->ArgNames({"chars", "pieces"})
    ->ArgsProduct({{64 * 1024, 1024 * 1024}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
