// How fast replies are read, and how long one status query takes on loopback against the stand-in
// server (median and 99th percentile over every iteration, in microseconds).
#include "AseReply.h"
#include "query/AsePacket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QProcess>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

void parseReplies(benchmark::State &state, standin::ReplyMode mode)
{
    standin::ServerState server;
    server.mode = mode;
    const QByteArray reply = standin::buildReply(server);
    query::ServerInfo info;
    for (auto _ : state) {
        query::parseASEPacket(reply, 0, info);
        benchmark::DoNotOptimize(info);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * reply.size());
}

void BM_ParseReply(benchmark::State &state)
{
    parseReplies(state, standin::ReplyMode::Normal);
}
BENCHMARK(BM_ParseReply);

void BM_ParseEightKilobyteReply(benchmark::State &state)
{
    parseReplies(state, standin::ReplyMode::Big);
}
BENCHMARK(BM_ParseEightKilobyteReply);

void BM_ParseCutReply(benchmark::State &state)
{
    parseReplies(state, standin::ReplyMode::Cut);
}
BENCHMARK(BM_ParseCutReply);

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t at = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[at];
}

// One request "s" and its reply, each iteration from a fresh socket as the window does it.
void BM_QueryRoundTrip(benchmark::State &state)
{
    QProcess server;
    server.start(QStringLiteral(STANDIN_ASE_PATH), {QStringLiteral("--lifetime"), QStringLiteral("600")});
    if (!server.waitForStarted(5000) || !server.waitForReadyRead(5000)) {
        state.SkipWithError("stand-in ASE server did not start");
        return;
    }
    const QByteArray banner = server.readLine().trimmed(); // "listening 127.0.0.1:<port>"
    const quint16 port = quint16(banner.mid(banner.lastIndexOf(':') + 1).toUInt());

    std::vector<double> micros;
    QElapsedTimer clock;
    for (auto _ : state) {
        QUdpSocket socket;
        socket.bind(QHostAddress::LocalHost, 0);
        clock.start();
        socket.writeDatagram(query::aseRequest(), QHostAddress::LocalHost, port);
        if (!socket.waitForReadyRead(2000)) {
            state.SkipWithError("no reply");
            break;
        }
        const QNetworkDatagram reply = socket.receiveDatagram();
        query::ServerInfo info;
        query::parseASEPacket(reply.data(), 0, info);
        micros.push_back(double(clock.nsecsElapsed()) / 1000.0);
        benchmark::DoNotOptimize(info);
    }
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p99_us"] = percentile(micros, 0.99);
    server.kill();
    server.waitForFinished(2000);
}
BENCHMARK(BM_QueryRoundTrip)->Iterations(5000)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
