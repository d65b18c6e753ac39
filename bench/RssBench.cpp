// Parse time of feed documents as they grow: our streaming reader against the DOM document, on a flat
// feed of many items and on deeply nested elements. Both should grow in step with the size.
#include "rss/RssParser.h"

#include <QDomDocument>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

namespace {

QByteArray flatFeed(int items)
{
    QByteArray doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel><title>Bench</title>";
    for (int i = 0; i < items; ++i) {
        const QByteArray n = QByteArray::number(i);
        doc += "<item><title>Headline number " + n +
               " &amp; <![CDATA[more]]></title><link>http://127.0.0.1/n/" + n +
               "</link><description>Some text of item " + n + "</description></item>";
    }
    return doc + "</channel></rss>";
}

QByteArray nested(int depth)
{
    return "<rss><channel><item><title>t</title></item>" + QByteArray("<x>").repeated(depth) +
           QByteArray("</x>").repeated(depth) + "</channel></rss>";
}

void setBytes(benchmark::State &state, const QByteArray &doc)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * doc.size());
    state.counters["bytes"] = double(doc.size());
}

void BM_StreamFlat(benchmark::State &state)
{
    const QByteArray doc = flatFeed(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(rss::parseHeadlines(doc));
    setBytes(state, doc);
    state.SetComplexityN(state.range(0));
}

void BM_StreamNested(benchmark::State &state)
{
    const QByteArray doc = nested(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(rss::parseHeadlines(doc));
    setBytes(state, doc);
    state.SetComplexityN(state.range(0));
}

// The bare reader over the nested document, to tell the reader's own cost from ours.
void BM_ReaderOnlyNested(benchmark::State &state)
{
    const QByteArray doc = nested(int(state.range(0)));
    for (auto _ : state) {
        QXmlStreamReader r(doc);
        while (!r.atEnd())
            r.readNext();
        benchmark::DoNotOptimize(r.hasError());
    }
    setBytes(state, doc);
    state.SetComplexityN(state.range(0));
}

void BM_DomFlat(benchmark::State &state)
{
    const QByteArray doc = flatFeed(int(state.range(0)));
    for (auto _ : state) {
        QDomDocument dom;
        benchmark::DoNotOptimize(dom.setContent(doc));
    }
    setBytes(state, doc);
    state.SetComplexityN(state.range(0));
}

void BM_DomNested(benchmark::State &state)
{
    const QByteArray doc = nested(int(state.range(0)));
    for (auto _ : state) {
        QDomDocument dom;
        benchmark::DoNotOptimize(dom.setContent(doc));
    }
    setBytes(state, doc);
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_StreamFlat)->RangeMultiplier(2)->Range(2500, 20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_DomFlat)->RangeMultiplier(2)->Range(2500, 20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_StreamNested)
    ->RangeMultiplier(2)
    ->Range(12500, 400000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_ReaderOnlyNested)
    ->RangeMultiplier(2)
    ->Range(12500, 400000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
// The DOM grows with the square of the depth: 100,000 levels take minutes, so it stops at 32,768.
BENCHMARK(BM_DomNested)->RangeMultiplier(2)->Range(4096, 32768)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_MAIN();
