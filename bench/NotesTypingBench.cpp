// One key typed into the sidebar's notes editor holding one very long line without a line end, the
// editor shown at the notes' size and wrapping anywhere, as the sidebar sets it for such a line. The
// line is either one paragraph, as the editor takes text by itself, or cut into pieces as the notes
// load it. Each key is laid out and painted before the next. Runs on the offscreen platform.
#include "mainwindow/LongLineBlocks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <optional>

#include <benchmark/benchmark.h>

namespace {

void BM_TypeIntoLongLine(benchmark::State &state)
{
    const auto length = qsizetype(state.range(0));
    const bool pieces = state.range(1) != 0;
    const bool blanks = state.range(2) != 0;
    QPlainTextEdit edit;
    // Without it the editor takes the text as one paragraph, as it did before.
    std::optional<LongLineBlocks> lines;
    if (pieces)
        lines.emplace(&edit);
    // Words wrap at word boundaries; a run without blanks wraps anywhere, as the sidebar sets it.
    if (!blanks)
        edit.setWordWrapMode(QTextOption::WrapAnywhere);
    edit.resize(169, 167);
    const QString text = blanks ? QStringLiteral("word ").repeated(length / 5) : QString(length, u'x');
    if (lines)
        lines->setText(text);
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
        // Rendered, not only scheduled: the offscreen platform may not expose the window.
        benchmark::DoNotOptimize(edit.viewport()->grab());
    }
    const QString typed = lines ? lines->text() : edit.toPlainText();
    if (typed.size() != text.size() + qsizetype(state.iterations()))
        state.SkipWithError("the text lost or gained characters");
}

// The text reaching the shown editor and its first paint: one paragraph against pieces.
void BM_PutLongLineIn(benchmark::State &state)
{
    const QString text(qsizetype(state.range(0)), u'x');
    for (auto _ : state) {
        QPlainTextEdit edit;
        std::optional<LongLineBlocks> lines;
        if (state.range(1) != 0)
            lines.emplace(&edit);
        edit.setWordWrapMode(QTextOption::WrapAnywhere);
        edit.resize(169, 167);
        edit.show();
        if (lines)
            lines->setText(text);
        else
            edit.setPlainText(text);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(edit.viewport()->grab());
    }
}

} // namespace

BENCHMARK(BM_PutLongLineIn)
    ->ArgNames({"chars", "pieces"})
    ->ArgsProduct({{1024 * 1024}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeIntoLongLine)
    ->ArgNames({"chars", "pieces", "blanks"})
    ->ArgsProduct({{64 * 1024, 1024 * 1024}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
