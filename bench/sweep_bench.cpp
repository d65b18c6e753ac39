// One pass of the favourites' status sweep over many stand-in servers on loopback, as the sidebar runs
// it: the sweep on the GUI thread, each answer marking its own row of a shown list control of that
// many rows. The stand-in servers are one socket on a thread of its own, bound to one port on every
// loopback address (127.1.x.y): favourite i is 127.1.(i / 250).(i % 250 + 1), and every second one
// never answers in the half-silent runs. Its replies go out from the address they were sent to, so
// they pass the sweep's check of who answered.
//
//   sweep_bench [--count N] [--silent-every K]   (K = 0: all answer; 2: half silent)
//   sweep_bench --baseline S   the same list and beat for S seconds without a sweep: the lateness the
//                              machine's load alone causes, to set beside a pass's
//
// Prints: time to complete the pass, datagrams per server (sent by the sweep, received by the
// stand-ins), CPU time of the GUI thread, and the GUI event loop's latency: how late a 4 ms timer
// fired, p50 / p99 / max, over the pass.
#include "AseReply.h"
#include "morphlistbox/MorphListBox.h"
#include "query/ServerStatusSweep.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr quint16 kGamePort = 24000; // query port 24123

quint32 addressOf(int i)
{
    return (127u << 24) | (1u << 16) | (quint32(i / 250) << 8) | quint32(i % 250 + 1);
}

// The stand-in servers: answers every request on the query port, from the address it was sent to,
// except those whose index is a multiple of `silentEvery` (none when 0).
class StandinFarm
{
public:
    StandinFarm(int count, int silentEvery) : m_count(count), m_silentEvery(silentEvery)
    {
        m_fd = socket(AF_INET, SOCK_DGRAM, 0);
        const int on = 1;
        setsockopt(m_fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof on);
        const int buffer = 4 << 20;
        setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        sockaddr_in any{};
        any.sin_family = AF_INET;
        any.sin_port = htons(kGamePort + 123);
        any.sin_addr.s_addr = htonl(INADDR_ANY);
        if (bind(m_fd, reinterpret_cast<sockaddr *>(&any), sizeof any) != 0) {
            std::perror("bind");
            std::exit(1);
        }
        standin::ServerState state;
        state.players = 3;
        m_reply = standin::buildReply(state);
        m_thread = std::thread([this] { run(); });
    }
    ~StandinFarm()
    {
        m_stop = true;
        m_thread.join();
        close(m_fd);
    }
    long requests() const { return m_requests; }

private:
    void run()
    {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0)
                continue;
            char buf[64];
            char control[256];
            sockaddr_in from{};
            iovec iov{buf, sizeof buf};
            msghdr msg{};
            msg.msg_name = &from;
            msg.msg_namelen = sizeof from;
            msg.msg_iov = &iov;
            msg.msg_iovlen = 1;
            msg.msg_control = control;
            msg.msg_controllen = sizeof control;
            if (recvmsg(m_fd, &msg, 0) <= 0)
                continue;
            ++m_requests;
            in_addr to{};
            for (cmsghdr *c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
                if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO)
                    to = reinterpret_cast<in_pktinfo *>(CMSG_DATA(c))->ipi_addr;
            }
            const quint32 host = ntohl(to.s_addr);
            const int index = int((host >> 8) & 0xff) * 250 + int(host & 0xff) - 1;
            if (index < 0 || index >= m_count || (m_silentEvery > 0 && index % m_silentEvery == 0))
                continue;
            // The answer leaves from the address that was asked.
            char replyControl[CMSG_SPACE(sizeof(in_pktinfo))] = {};
            iovec out{m_reply.data(), size_t(m_reply.size())};
            msghdr reply{};
            reply.msg_name = &from;
            reply.msg_namelen = sizeof from;
            reply.msg_iov = &out;
            reply.msg_iovlen = 1;
            reply.msg_control = replyControl;
            reply.msg_controllen = sizeof replyControl;
            cmsghdr *c = CMSG_FIRSTHDR(&reply);
            c->cmsg_level = IPPROTO_IP;
            c->cmsg_type = IP_PKTINFO;
            c->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
            in_pktinfo info{};
            info.ipi_spec_dst = to;
            std::memcpy(CMSG_DATA(c), &info, sizeof info);
            sendmsg(m_fd, &reply, 0);
        }
    }

    int m_count;
    int m_silentEvery;
    int m_fd = -1;
    QByteArray m_reply;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_requests{0};
    std::thread m_thread;
};

double threadCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int count = 1000;
    int silentEvery = 2;
    int baselineSeconds = 0;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == u"--count"_s)
            count = args[i + 1].toInt();
        else if (args[i] == u"--silent-every"_s)
            silentEvery = args[i + 1].toInt();
        else if (args[i] == u"--baseline"_s)
            baselineSeconds = args[i + 1].toInt();
    }

    StandinFarm farm(count, silentEvery);

    morphlistbox::MorphListBox list;
    list.resize(200, 400);
    list.setShowItemImages(true);
    // Three marks, as the sidebar's list holds them.
    QTemporaryDir marks;
    for (const QRgb colour : {0xff20a020u, 0xffc02020u, 0xff808080u}) {
        QImage mark(12, 12, QImage::Format_ARGB32);
        mark.fill(colour);
        const QString path = marks.filePath(QString::number(colour, 16) + u".png"_s);
        mark.save(path);
        list.AddImage(path);
    }
    list.setRedrawFlag(false);
    QList<query::ServerStatusSweep::Target> targets;
    QHash<QString, int> rowOf;
    for (int i = 0; i < count; ++i) {
        const QString host = QHostAddress(addressOf(i)).toString();
        targets.append({host, QString::number(kGamePort)});
        rowOf.insert(host, i);
        list.AddItem(u"Server %1"_s.arg(i));
    }
    list.setRedrawFlag(true);
    list.show();

    query::ServerStatusSweep sweep;
    int answered = 0;
    int silent = 0;
    QObject::connect(&sweep, &query::ServerStatusSweep::statusKnown, &sweep,
                     [&](const query::ServerStatusSweep::Target &t, const query::ServerStatus &status) {
                         const bool ok = status.kind != query::ServerStatus::Kind::NoAnswer;
                         ok ? ++answered : ++silent;
                         list.setImageIndex(rowOf.value(t.host), ok ? 0 : 2);
                     });

    // The event loop's latency: how late a 4 ms timer fires, beat after beat.
    std::vector<double> lateMs;
    QElapsedTimer beat;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(4);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const double gap = double(beat.nsecsElapsed()) / 1e6;
        beat.start();
        lateMs.push_back(std::max(0.0, gap - 4.0));
    });

    // Progress on the error stream, once a second.
    QTimer progress;
    QObject::connect(&progress, &QTimer::timeout, [&] {
        std::fprintf(stderr, "answered %d, silent %d, in flight %d, datagrams %lld\n", answered, silent,
                     sweep.inFlight(), qint64(sweep.datagramsSent()));
    });
    progress.start(1000);

    QElapsedTimer wall;
    double cpuAtStart = 0;
    QObject::connect(&sweep, &query::ServerStatusSweep::finished, &app, [&] { app.quit(); });
    QTimer::singleShot(200, &app, [&] {
        cpuAtStart = threadCpuSeconds();
        wall.start();
        beat.start();
        probe.start();
        if (baselineSeconds > 0)
            QTimer::singleShot(baselineSeconds * 1000, &app, &QApplication::quit);
        else
            sweep.sweep(targets);
    });
    app.exec();
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    const double cpu = threadCpuSeconds() - cpuAtStart;

    std::printf("favourites %d, silent every %d: pass %.2f s; answered %d, silent %d\n", count, silentEvery,
                seconds, answered, silent);
    std::printf("datagrams per server: sent %.3f, received by the stand-ins %.3f\n",
                double(sweep.datagramsSent()) / count, double(farm.requests()) / count);
    std::printf("GUI thread CPU %.3f s (%.1f%% of the pass)\n", cpu, 100.0 * cpu / seconds);
    std::printf("event loop lateness (4 ms beat, %zu beats): p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
                lateMs.size(), percentile(lateMs, 0.5), percentile(lateMs, 0.99),
                lateMs.empty() ? 0.0 : *std::max_element(lateMs.begin(), lateMs.end()));
    return baselineSeconds > 0 || answered + silent == count ? 0 : 1;
}
