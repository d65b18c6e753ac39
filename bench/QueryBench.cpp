// How fast replies are read, and how long one status query takes on loopback against the stand-in
// server (median and 99th percentile over every iteration, in microseconds): the server information
// window's Refresh up to its labels set, against a plain POSIX socket sending "s" and receiving, in
// the same run, taking turns.
#include "AseReply.h"
#include "core/KestrunState.h"
#include "query/AsePacket.h"
#include "query/ServerInfoWindow.h"
#include "widgets/WindowKit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

void parseReplies(benchmark::State &state, standin::ReplyMode mode)
{
    standin::ServerState server;
    server.mode = mode;
    const QByteArray reply = standin::buildReply(server);
    query::ServerInfo info;
    qsizetype bytesExamined = 0;
    query::ReplyDetails details;
    for (auto _ : state) {
        details = query::parseFullReply(reply, info);
        bytesExamined += details.bytesExamined;
        benchmark::DoNotOptimize(info);
        benchmark::DoNotOptimize(details);
    }
    state.SetItemsProcessed(state.iterations());
    // Only what the parse really looked at counts, not the datagram's size.
    state.SetBytesProcessed(bytesExamined);
    state.counters["datagram_bytes"] = double(reply.size());
    state.counters["bytes_walked"] = double(details.bytesRead);
    state.counters["bytes_examined"] = double(details.bytesExamined);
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

// The stand-in ASE server for a round-trip benchmark; its query port, or 0 when it did not start.
class StandinServer
{
public:
    StandinServer()
    {
        m_process.start(QStringLiteral(STANDIN_ASE_PATH),
                        {QStringLiteral("--lifetime"), QStringLiteral("600")});
        if (!m_process.waitForStarted(5000) || !m_process.waitForReadyRead(5000))
            return;
        const QByteArray banner = m_process.readLine().trimmed(); // "listening 127.0.0.1:<port>"
        port = quint16(banner.mid(banner.lastIndexOf(':') + 1).toUInt());
    }
    ~StandinServer()
    {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
    quint16 port = 0;

private:
    QProcess m_process;
};

// The floor: a fresh kernel socket per query, "s" out, the reply in and parsed. No event loop, no Qt
// socket layer.
bool rawQuery(quint16 port, query::ServerInfo &info)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const QByteArray request = query::aseRequest();
    char buffer[65536];
    ssize_t n = -1;
    if (::sendto(fd, request.constData(), size_t(request.size()), 0, reinterpret_cast<sockaddr *>(&to),
                 sizeof to) == request.size()) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 2000) == 1)
            n = ::recv(fd, buffer, sizeof buffer, 0);
    }
    ::close(fd);
    if (n < 0)
        return false;
    query::parseFullReply(QByteArrayView(buffer, n), info);
    return true;
}

// One Refresh of the server information window, from the request to the labels set.
void BM_StatusRoundTrip(benchmark::State &state)
{
    StandinServer server;
    if (server.port == 0) {
        state.SkipWithError("stand-in ASE server did not start");
        return;
    }
    QTemporaryDir dir;
    KestrunState kestrun(dir.path());
    kestrun.setIp(QStringLiteral("127.0.0.1"));
    kestrun.setPort(QString::number(server.port - 123));
    widgets::WindowKit kit([] {});
    auto *window =
        new query::ServerInfoWindow(kestrun.launchFields(), kestrun.launcher(), kestrun.autoJoin(), kit);
    kit.adopt(window);
    auto *name = window->findChild<QLabel *>(QStringLiteral("serveradi"));

    std::vector<double> windowMicros;
    std::vector<double> rawMicros;
    QElapsedTimer clock;
    query::ServerInfo rawInfo;
    for (auto _ : state) {
        clock.start();
        window->queryCycle();
        while (name->text() == QLatin1String("Please Wait...")) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (clock.elapsed() > 2000)
                break;
        }
        windowMicros.push_back(double(clock.nsecsElapsed()) / 1000.0);
        if (name->text() != QLatin1String("Stand-in Server")) {
            state.SkipWithError("the window got no reply");
            break;
        }

        clock.start();
        if (!rawQuery(server.port, rawInfo)) {
            state.SkipWithError("no reply to the raw socket");
            break;
        }
        rawMicros.push_back(double(clock.nsecsElapsed()) / 1000.0);
        benchmark::DoNotOptimize(rawInfo);
    }
    const double windowMedian = percentile(windowMicros, 0.5);
    const double rawMedian = percentile(rawMicros, 0.5);
    state.counters["window_median_us"] = windowMedian;
    state.counters["window_p99_us"] = percentile(windowMicros, 0.99);
    state.counters["raw_median_us"] = rawMedian;
    state.counters["raw_p99_us"] = percentile(rawMicros, 0.99);
    state.counters["window_over_raw"] = rawMedian > 0 ? windowMedian / rawMedian : 0;
    window->close();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_StatusRoundTrip)->Iterations(3000)->UseRealTime();

} // namespace
