// The favourites' history at its bound: 1,000 favourites, one sweep a minute, 30 days, written through
// the same code the program uses (one transaction per sweep), then the file's size and the time of one
// sweep's write.
//
//   history_bench [--favourites N] [--days D] [--file PATH]
//
// The favourites follow a plausible month: a quarter never answer, a quarter are always empty, and half
// are played, busy in the evening and quiet at night; a played server's count moves by one now and then
// (rarely at night, every few minutes at the evening's peak). Besides the month, two sweeps are timed on
// the full file: one where a tenth of the favourites changed, and the worst case, where every favourite
// changed and each gets a row.
#include "query/HistoryDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <time.h>

using namespace Qt::StringLiterals;

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// 0 at 05:00, 1 at 21:00.
double busyness(qint64 minute)
{
    const double hour = double(minute % (24 * 60)) / 60.0;
    return 0.5 - 0.5 * std::cos((hour - 5.0) / 16.0 * M_PI) * (hour >= 5 && hour <= 21 ? 1 : -1);
}

qint64 fileBytes(const QString &path)
{
    qint64 total = 0;
    for (const QString &suffix : {u""_s, u"-wal"_s, u"-shm"_s})
        total += QFileInfo(path + suffix).size();
    return total;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int favourites = 1000;
    int days = 30;
    QTemporaryDir dir;
    QString path = dir.filePath(u"history.sqlite"_s);
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == u"--favourites"_s)
            favourites = args[i + 1].toInt();
        else if (args[i] == u"--days"_s)
            days = args[i + 1].toInt();
        else if (args[i] == u"--file"_s)
            path = args[i + 1];
    }

    query::HistoryDatabase db(path);
    QString message;
    if (!db.open(&message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    QStringList addresses;
    std::vector<int> players(size_t(favourites), 0);
    for (int i = 0; i < favourites; ++i)
        addresses
            << u"127.%1.%2.%3:%4"_s.arg(i / 65536 % 256).arg(i / 256 % 256).arg(i % 256).arg(2000 + i % 1000);
    QRandomGenerator gen(25);
    const qint64 start = 29'000'000 - 29'000'000 % (24 * 60);
    const qint64 minutes = qint64(days) * 24 * 60;
    std::vector<double> writeMs;
    std::vector<double> writeCpuMs;
    writeMs.reserve(size_t(minutes));
    writeCpuMs.reserve(size_t(minutes));
    qint64 rows = 0;
    QElapsedTimer total;
    total.start();
    QList<query::HistorySample> sweep;
    for (qint64 m = start; m < start + minutes; ++m) {
        sweep.clear();
        const double busy = busyness(m);
        for (int i = 0; i < favourites; ++i) {
            query::HistorySample s{addresses[i], m, std::nullopt, std::nullopt, 0};
            if (i % 4 == 0) {
                // never answers
            } else if (i % 4 == 1) {
                s.players = 0;
                s.maxPlayers = 16;
                s.pingMs = 30 + int(gen.bounded(40));
            } else {
                int &p = players[size_t(i)];
                const int target = int(std::lround(busy * 16));
                if (p != target && gen.generateDouble() < 0.02 + 0.25 * busy)
                    p += p < target ? 1 : -1;
                s.players = p;
                s.maxPlayers = 16;
                s.pingMs = 30 + int(gen.bounded(40));
            }
            sweep.append(s);
        }
        QElapsedTimer t;
        t.start();
        const double cpuBefore = threadCpuMs();
        const int written = db.record(sweep);
        writeMs.push_back(double(t.nsecsElapsed()) / 1e6);
        writeCpuMs.push_back(threadCpuMs() - cpuBefore);
        if (written < 0) {
            std::fprintf(stderr, "write failed at minute %lld\n", qint64(m - start));
            return 1;
        }
        rows += written;
        // The program prunes at each start; a month-long run here prunes once a day as a restart would.
        if ((m - start) % (24 * 60) == 0)
            db.prune(m);
    }
    const double fillSeconds = double(total.nsecsElapsed()) / 1e9;
    const qint64 withWal = fileBytes(path);

    // One sweep on the full file where a tenth changed, and one where all did.
    std::vector<double> tenth;
    std::vector<double> all;
    std::vector<double> allCpu;
    std::vector<int> last(size_t(favourites), 0);
    for (int round = 0; round <= 20; ++round) {
        const qint64 m = start + minutes + round * 2;
        for (int pass = 0; pass < 2; ++pass) {
            sweep.clear();
            for (int i = 0; i < favourites; ++i) {
                if (pass == 1 || round == 0 || i % 10 == round % 10)
                    last[size_t(i)] = 100 + round * 2 + pass;
                sweep.append({addresses[i], m + pass, last[size_t(i)], 32, 30});
            }
            QElapsedTimer t;
            t.start();
            const double cpuBefore = threadCpuMs();
            db.record(sweep);
            if (round > 0) { // the first round changes everything after the month: warm-up
                (pass == 0 ? tenth : all).push_back(double(t.nsecsElapsed()) / 1e6);
                if (pass == 1)
                    allCpu.push_back(threadCpuMs() - cpuBefore);
            }
        }
    }

    {
        QSqlDatabase peek = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"peek"_s);
        peek.setDatabaseName(path);
        if (peek.open())
            QSqlQuery(peek).exec(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
    }
    QSqlDatabase::removeDatabase(u"peek"_s);
    const qint64 checkpointed = fileBytes(path);

    std::printf("%d favourites, %d days, one sweep a minute: %lld rows (%.2f a favourite an hour), "
                "written in %.1f s\n",
                favourites, days, rows, double(rows) / favourites / (days * 24.0), fillSeconds);
    std::printf("file: %.1f MB with its write-ahead log, %.1f MB after a checkpoint (%.1f bytes a row)\n",
                double(withWal) / 1e6, double(checkpointed) / 1e6, double(checkpointed) / double(rows));
    std::printf("a sweep's write over the month: p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
                percentile(writeMs, 0.5), percentile(writeMs, 0.99),
                *std::max_element(writeMs.begin(), writeMs.end()));
    std::printf("  its CPU time: p50 %.2f ms, p99 %.2f ms\n", percentile(writeCpuMs, 0.5),
                percentile(writeCpuMs, 0.99));
    std::printf("on the full file: a tenth changed p50 %.2f ms, p99 %.2f ms; all changed (%d rows) p50 %.2f "
                "ms, max %.2f ms\n",
                percentile(tenth, 0.5), percentile(tenth, 0.99), favourites, percentile(all, 0.5),
                *std::max_element(all.begin(), all.end()));
    std::printf("  all changed, CPU time: p50 %.2f ms, max %.2f ms\n", percentile(allCpu, 0.5),
                *std::max_element(allCpu.begin(), allCpu.end()));
    return 0;
}
