// What the window spends after a download ends: the feed is read off the window's thread, so what is
// left is filling the headline list, redrawn once. Runs on the offscreen platform.
#include "core/KestrunState.h"
#include "mainwindow/RssPanel.h"
#include "morphlistbox/MorphListBox.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// Builds a one-channel feed with the given number of items, numbered from 0 in both title and link
// so that no two headlines are alike; 0 gives a channel without items.
QByteArray flatFeed(int items)
{
    QByteArray doc = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Bench</title>";
    for (int i = 0; i < items; ++i) {
        const QByteArray n = QByteArray::number(i);
        doc +=
            "<item><title>Headline number " + n + "</title><link>http://127.0.0.1/n/" + n + "</link></item>";
    }
    return doc + "</channel></rss>";
}

void BM_ShowHeadlines(benchmark::State &state)
{
    QTemporaryDir dir;
    KestrunState kestrun(dir.path());
    // The callback holds kestrun by reference, so kestrun has to be declared first and thus
    // outlive the kit.
    widgets::WindowKit kit([&kestrun] { kestrun.resetIdle(); });
    QWidget host;
    NewsControls controls;
    // Each control is a child of host, which deletes it; host is declared before the panel, so the
    // panel goes first.
    controls.foldButton = new XPButton(QStringLiteral("-"), &host);
    controls.addButton = new XPButton(QStringLiteral("Add"), &host);
    controls.deleteButton = new XPButton(QStringLiteral("Del"), &host);
    controls.caption = new QLabel(&host);
    controls.loadingLabel = new QLabel(&host);
    controls.refreshCaption = new QLabel(&host);
    controls.notesCaption = new QLabel(&host);
    controls.refreshMinutes = new QLineEdit(&host);
    controls.notes = new QPlainTextEdit(&host);
    controls.refreshTimer = new QTimer(&host);
    RssPanel panel(
        &host, kestrun.feeds(), [](const QString &) {}, kit, controls);
    host.show();
    const QByteArray doc = flatFeed(int(state.range(0)));
    const QList<rss::Headline> headlines = rss::parseHeadlines(doc);
    for (auto _ : state) {
        // Raising the loader's signal by hand, with a list parsed once before the loop, keeps
        // download and parsing out of the measured time.
        emit panel.loader().finished(headlines, true, QString());
        benchmark::DoNotOptimize(panel.headlineList()->ListCount());
    }
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = double(doc.size());
}

} // namespace

// Range steps through powers of the multiplier between its two ends, so the sizes run are 1250,
// 4096, 16384 and 20000 items; Complexity fits its curve over these.
BENCHMARK(BM_ShowHeadlines)
    ->RangeMultiplier(4)
    ->Range(1250, 20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
