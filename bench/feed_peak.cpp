// Whole-program measurements of the news reader under hostile input, for /usr/bin/time -v (peak
// memory) or hyperfine (time):
//   feed_peak fetch <url>     fetch with the reader's default bounds, report how it ended
//   feed_peak parse <file>    read a feed file's headlines, report the count and the time taken
#include "rss/FeedFetcher.h"
#include "rss/RssParser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: feed_peak fetch <url> | parse <file>\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    if (args[1] == QLatin1String("parse")) {
        QFile file(args[2]);
        if (!file.open(QIODevice::ReadOnly))
            return 2;
        const QByteArray doc = file.readAll();
        clock.restart();
        const qsizetype count = rss::parseHeadlines(doc).size();
        std::printf("bytes=%lld headlines=%lld ms=%lld\n", static_cast<long long>(doc.size()),
                    static_cast<long long>(count), static_cast<long long>(clock.elapsed()));
        return 0;
    }
    FeedFetcher fetcher;
    QObject::connect(&fetcher, &FeedFetcher::finished, &app, [&](const QByteArray &body, bool ok) {
        std::printf("ok=%d bytes=%lld ms=%lld\n", ok ? 1 : 0, static_cast<long long>(body.size()),
                    static_cast<long long>(clock.elapsed()));
        app.quit();
    });
    fetcher.start(args[2]);
    return app.exec();
}
