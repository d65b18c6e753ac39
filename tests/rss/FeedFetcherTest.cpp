#include "rss/FeedFetcher.h"
#include "rss/FeedLoader.h"
#include "rss/RssParser.h"

#include "LoopbackHttpServer.h"
#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QByteArray kFeed =
    "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
    "<rss version=\"2.0\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><channel>"
    "<item><title><![CDATA[Patch 1.1 & more]]></title><link>http://127.0.0.1/1</link>"
    "<dc:creator>x</dc:creator></item>"
    "<item><title>Caf\xe9 &amp; \x93quotes\x94</title><link>http://127.0.0.1/2</link></item>"
    "</channel></rss>";
const QStringList kFeedTitles = {u"Patch 1.1 & more"_s, u"Caf\u00e9 & \u201cquotes\u201d"_s};

struct Result
{
    bool finished = false;
    bool ok = false;
    QByteArray body;
    QString reason;
};

QByteArray chunk(const QByteArray &data)
{
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}
QByteArray feedOf(int items)
{
    QByteArray doc = "<rss><channel>";
    for (int i = 0; i < items; ++i)
        doc += "<item><title>Headline " + QByteArray::number(i) + "</title><link>http://127.0.0.1/" +
               QByteArray(150, 'x') + "</link></item>";
    return doc + "</channel></rss>";
}

const QByteArray kChunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";

class FeedFetch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_server.fixed("/feed", 200, kFeed, "Content-Type: application/rss+xml\r\n");
        m_server.redirect("/moved", "/feed");
        m_server.redirect("/chain1", "/chain2");
        m_server.redirect("/chain2", m_server.url(u"/moved"_s).toUtf8());
        m_server.redirect("/loop", "/loop");
        m_server.redirect("/tofile", "file:///etc/hostname");
        m_server.fixed("/gzip", 200, LoopbackHttpServer::gzip(kFeed), "Content-Encoding: gzip\r\n");
        m_server.fixed("/missing", 404,
                       "<rss><channel><item><title>not found</title></item></channel></rss>");
        m_server.fixed("/bomb", 200, LoopbackHttpServer::gzip(QByteArray(8 * 1024 * 1024, ' ')),
                       "Content-Encoding: gzip\r\n");
        m_server.fixed("/big", 200, QByteArray(3 * 1024 * 1024, ' '));
        // Near the size bound, many times the read buffer.
        m_server.fixed("/large", 200, feedOf(4000));
        m_server.endless("/endless");
        m_server.silent("/slow");
        m_server.raw("/chunked", kChunkedHead + chunk(kFeed.left(100)) + chunk(kFeed.mid(100)) + "0\r\n\r\n");
        // Bodies cut short: the server hangs up before the length it announced.
        m_server.raw("/short", "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kFeed.size() + 10) +
                                   "\r\nConnection: close\r\n\r\n" + kFeed);
        // The network layer does not always tell a chunked body that stops early: the document's own end
        // does.
        m_server.raw("/shortchunk", kChunkedHead + "1000\r\n" + kFeed.left(100));
        FeedFetcher::Limits limits;
        limits.timeout = 1500ms;
        limits.maxBytes = 1024 * 1024;
        m_fetcher.setLimits(limits);
    }

    Result fetch(const QString &address)
    {
        QSignalSpy spy(&m_fetcher, &FeedFetcher::finished);
        m_fetcher.start(address);
        Result r;
        r.finished = spy.wait(20000);
        if (r.finished) {
            r.body = spy.at(0).at(0).toByteArray();
            r.ok = spy.at(0).at(1).toBool();
            r.reason = spy.at(0).at(2).toString();
            // A failure says why; a success has nothing to say.
            EXPECT_EQ(r.reason.isEmpty(), r.ok) << r.reason.toStdString();
        }
        // Nothing more arrives for the same fetch.
        spy.wait(50);
        EXPECT_LE(spy.size(), 1);
        return r;
    }

    QStringList titles(const Result &r)
    {
        QStringList out;
        for (const rss::Headline &h : rss::parseHeadlines(r.body))
            out << h.title;
        return out;
    }

    LoopbackHttpServer m_server;
    FeedFetcher m_fetcher;
};

TEST_F(FeedFetch, DeliversTheFeedAsSentWithItsDeclaredEncoding)
{
    const Result r = fetch(m_server.url(u"/feed"_s));
    ASSERT_TRUE(r.finished);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.body, kFeed);
    EXPECT_EQ(titles(r), kFeedTitles);
    EXPECT_FALSE(m_fetcher.isRunning());
}

TEST_F(FeedFetch, FollowsRedirectsUpToTheLimit)
{
    EXPECT_EQ(titles(fetch(m_server.url(u"/moved"_s))), kFeedTitles);
    EXPECT_EQ(titles(fetch(m_server.url(u"/chain1"_s))), kFeedTitles);

    const Result loop = fetch(m_server.url(u"/loop"_s));
    ASSERT_TRUE(loop.finished);
    EXPECT_FALSE(loop.ok);
    // The limit ends the loop; the network layer may repeat a request whose connection the server
    // closed, so the count is bounded, not exact.
    EXPECT_LE(m_server.requests.count("GET /loop HTTP/1.1"), 2 * (1 + m_fetcher.limits().maxRedirects));

    // A web server cannot send the reader to a local file.
    const Result toFile = fetch(m_server.url(u"/tofile"_s));
    ASSERT_TRUE(toFile.finished);
    EXPECT_FALSE(toFile.ok);
    EXPECT_TRUE(toFile.body.isEmpty());
}

TEST_F(FeedFetch, BodyShorterThanItsLengthFails)
{
    EXPECT_EQ(titles(fetch(m_server.url(u"/chunked"_s))), kFeedTitles);
    const Result r = fetch(m_server.url(u"/short"_s));
    ASSERT_TRUE(r.finished);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.body.isEmpty());
}

TEST_F(FeedFetch, InflatesGzip)
{
    const Result r = fetch(m_server.url(u"/gzip"_s));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.body, kFeed);
    ASSERT_FALSE(m_server.acceptGzip.isEmpty());
    EXPECT_TRUE(m_server.acceptGzip.last().contains("gzip"));
}

TEST_F(FeedFetch, FailuresEndEmpty)
{
    for (const QString &path : {u"/missing"_s, u"/nowhere"_s, u"/big"_s, u"/bomb"_s}) {
        SCOPED_TRACE(path.toStdString());
        const Result r = fetch(m_server.url(path));
        ASSERT_TRUE(r.finished);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.body.isEmpty());
    }
}

TEST_F(FeedFetch, ABodyThatInflatesPastTheBoundFailsAtOnceWithItsReason)
{
    // The network layer reports the failed inflation but never ends the reply; waiting for the end
    // would run into the time bound.
    FeedFetcher::Limits limits = m_fetcher.limits();
    limits.timeout = 120s;
    m_fetcher.setLimits(limits);
    const Result r = fetch(m_server.url(u"/bomb"_s));
    ASSERT_TRUE(r.finished);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.reason.contains(u"no answer"_s)) << r.reason.toStdString();
    EXPECT_TRUE(r.reason.contains(u"ecompress"_s)) << r.reason.toStdString();
}

TEST_F(FeedFetch, EndlessBodyIsCutAtTheSizeBound)
{
    const Result r = fetch(m_server.url(u"/endless"_s));
    ASSERT_TRUE(r.finished);
    EXPECT_FALSE(r.ok);
    // The reader hung up, by the size bound or, on a slow machine, by the time bound.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_server.endlessHangUps > 0; }, 60000));
    // However fast the server or slow the reader, the reader stopped taking bytes once its read buffer
    // was full, so all the server got out is the size bound, the read buffer and what the sockets hold
    // in between; an unbounded reader takes hundreds of megabytes in the same time.
    EXPECT_LT(m_server.endlessBytesSent, 64 * 1024 * 1024);
    RecordProperty("sent_bytes", std::to_string(m_server.endlessBytesSent));
}

// The same with the server on a thread of its own, sending as fast as it can while the window's thread
// is busy elsewhere: the network layer must stop reading once the read buffer is full, instead of
// holding all the server sends until the window gets round to the size bound.
TEST(FeedFetchBusyWindow, ReadBufferBoundsWhatIsTakenWhileTheWindowIsBusy)
{
    QThread serverThread;
    QObject serverSide;
    serverSide.moveToThread(&serverThread);
    serverThread.start();
    LoopbackHttpServer *server = nullptr;
    const auto onServer = [&](const std::function<void()> &work) {
        QMetaObject::invokeMethod(&serverSide, work, Qt::BlockingQueuedConnection);
    };
    onServer([&] {
        server = new LoopbackHttpServer;
        server->endless("/endless");
    });

    FeedFetcher fetcher;
    FeedFetcher::Limits limits;
    limits.maxBytes = 1024 * 1024;
    fetcher.setLimits(limits);
    QSignalSpy spy(&fetcher, &FeedFetcher::finished);
    fetcher.start(server->url(u"/endless"_s));
    // The window's thread busy with something else for a moment; the network layer is not.
    QThread::msleep(1500);
    ASSERT_TRUE(spy.wait(60000));
    EXPECT_FALSE(spy.at(0).at(1).toBool());
    int hangUps = 0;
    qint64 sent = 0;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            onServer([&] {
                hangUps = server->endlessHangUps;
                sent = server->endlessBytesSent;
            });
            return hangUps > 0;
        },
        60000));
    onServer([&] { delete server; });
    serverThread.quit();
    serverThread.wait();
    EXPECT_LT(sent, 64 * 1024 * 1024);
    RecordProperty("sent_bytes", std::to_string(sent));
}

TEST_F(FeedFetch, SilentServerIsCutAtTheTimeBoundWhileTheLoopRuns)
{
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    const Result r = fetch(m_server.url(u"/slow"_s));
    ASSERT_TRUE(r.finished);
    EXPECT_FALSE(r.ok);
    // The window's timers kept running while the download waited.
    EXPECT_GT(ticks, 10);
}

TEST_F(FeedFetch, NewStartReplacesTheRunningOne)
{
    QSignalSpy spy(&m_fetcher, &FeedFetcher::finished);
    m_fetcher.start(m_server.url(u"/slow"_s));
    EXPECT_TRUE(m_fetcher.isRunning());
    m_fetcher.start(m_server.url(u"/feed"_s));
    ASSERT_TRUE(spy.wait(20000));
    spy.wait(m_fetcher.limits().timeout.count() + 500);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_TRUE(spy.at(0).at(1).toBool());
    EXPECT_EQ(spy.at(0).at(0).toByteArray(), kFeed);
}

TEST_F(FeedFetch, LocalFilesAndAddressesNotFetched)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"feed.xml"_s);
    testsupport::writeFile(path, kFeed);
    EXPECT_EQ(titles(fetch(QUrl::fromLocalFile(path).toString())), kFeedTitles);
    EXPECT_EQ(titles(fetch(path)), kFeedTitles);

    // The size bound holds for files too.
    const QString big = dir.filePath(u"big.xml"_s);
    testsupport::writeFile(big, QByteArray(3 * 1024 * 1024, ' '));
    const Result cut = fetch(big);
    ASSERT_TRUE(cut.finished);
    EXPECT_FALSE(cut.ok);
    EXPECT_TRUE(cut.body.isEmpty());

    for (const QString &address :
         {QString(), u"   "_s, dir.filePath(u"absent.xml"_s), u"feed.xml"_s, u"ftp://127.0.0.1/feed.xml"_s,
          u"qrc:/mainwindow/frmMain.lists"_s, u"http://"_s, u"javascript:alert(1)"_s}) {
        SCOPED_TRACE(address.toStdString());
        const Result r = fetch(address);
        ASSERT_TRUE(r.finished);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.body.isEmpty());
    }
}

// The loader fetches and reads on its own thread; the headlines come back to the window's thread, and a
// failure, of the fetch or of the document, says why.
TEST_F(FeedFetch, LoaderReadsOffTheWindowThreadAndSaysWhyItFailed)
{
    FeedLoader loader;
    loader.setLimits(m_fetcher.limits());
    QList<rss::Headline> headlines;
    bool ok = false;
    QString reason;
    int results = 0;
    QObject::connect(&loader, &FeedLoader::finished,
                     [&](const QList<rss::Headline> &h, bool k, const QString &r) {
                         EXPECT_EQ(QThread::currentThread(), qApp->thread());
                         headlines = h;
                         ok = k;
                         reason = r;
                         ++results;
                     });
    const auto load = [&](const QString &path) {
        const int before = results;
        loader.start(m_server.url(path));
        EXPECT_TRUE(loader.isRunning());
        EXPECT_TRUE(QTest::qWaitFor([&] { return results > before; }, 20000));
        EXPECT_FALSE(loader.isRunning());
    };

    load(u"/gzip"_s);
    EXPECT_TRUE(ok);
    ASSERT_EQ(headlines.size(), 2);
    EXPECT_EQ(headlines[1].title, kFeedTitles[1]);
    load(u"/large"_s);
    EXPECT_TRUE(ok) << reason.toStdString();
    EXPECT_EQ(headlines.size(), 4000);

    const struct
    {
        QString path;
        QString reason;
    } failures[] = {{u"/big"_s, u"larger"_s}, {u"/missing"_s, u"404"_s}, {u"/shortchunk"_s, u"cut short"_s}};
    for (const auto &f : failures) {
        SCOPED_TRACE(f.path.toStdString());
        load(f.path);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(headlines.isEmpty());
        EXPECT_TRUE(reason.contains(f.reason)) << reason.toStdString();
    }

    // A new load replaces a running one, which never reports; an aborted one reports nothing either.
    loader.start(m_server.url(u"/slow"_s));
    load(u"/feed"_s);
    loader.start(m_server.url(u"/feed"_s));
    loader.abort();
    const int count = results;
    QTest::qWait(m_fetcher.limits().timeout.count() + 500);
    EXPECT_EQ(results, count);
    EXPECT_TRUE(ok);
}

// A feed is asked for again only if it changed; an unchanged or failing one keeps its last good
// headlines, and a failure still says why.
TEST_F(FeedFetch, LoaderAsksForChangesOnlyAndKeepsTheLastGoodHeadlines)
{
    const QByteArray etag = "\"v1\"", date = "Wed, 16 Dec 2026 05:00:00 GMT";
    m_server.conditional("/versioned", kFeed, etag, date);
    FeedLoader loader;
    loader.setLimits(m_fetcher.limits());
    QStringList titles;
    bool ok = false;
    QString reason;
    int results = 0;
    QObject::connect(&loader, &FeedLoader::finished,
                     [&](const QList<rss::Headline> &h, bool k, const QString &r) {
                         titles.clear();
                         for (const rss::Headline &headline : h)
                             titles << headline.title;
                         ok = k;
                         reason = r;
                         ++results;
                     });
    const auto load = [&](const QString &path) {
        const int before = results;
        loader.start(m_server.url(path));
        ASSERT_TRUE(QTest::qWaitFor([&] { return results > before; }, 20000));
    };

    load(u"/versioned"_s);
    EXPECT_TRUE(ok);
    EXPECT_EQ(titles, kFeedTitles);
    EXPECT_TRUE(m_server.ifNoneMatch.last().isEmpty()); // nothing known yet: asked plainly

    load(u"/versioned"_s);
    EXPECT_EQ(m_server.ifNoneMatch.last(), etag);
    EXPECT_EQ(m_server.ifModifiedSince.last(), date);
    EXPECT_TRUE(ok) << reason.toStdString();
    EXPECT_EQ(titles, kFeedTitles); // "304 Not Modified": the same headlines again

    m_server.fixed("/versioned", 500, "down");
    load(u"/versioned"_s);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(reason.contains(u"500"_s)) << reason.toStdString();
    EXPECT_EQ(titles, kFeedTitles); // still shown, with the failure told

    // An address that never loaded has nothing to fall back on, and a 304 nobody asked for is no feed.
    m_server.raw("/unasked", "HTTP/1.1 304 Not Modified\r\nConnection: close\r\n\r\n");
    load(u"/unasked"_s);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(titles.isEmpty());
    EXPECT_TRUE(reason.contains(u"304"_s)) << reason.toStdString();
}

TEST(FeedUrl, WhatIsFetched)
{
    EXPECT_EQ(FeedFetcher::feedUrl(u" http://127.0.0.1:8080/rss.php "_s),
              QUrl(u"http://127.0.0.1:8080/rss.php"_s));
    EXPECT_EQ(FeedFetcher::feedUrl(u"HTTPS://example.org/feed"_s).scheme(), u"https"_s);
    EXPECT_EQ(FeedFetcher::feedUrl(u"/tmp/feed.xml"_s), QUrl::fromLocalFile(u"/tmp/feed.xml"_s));
    EXPECT_FALSE(FeedFetcher::feedUrl(u"www.example.org/rss"_s).isValid());
    EXPECT_FALSE(FeedFetcher::feedUrl(u"data:text/xml,<rss/>"_s).isValid());
}

} // namespace

// The demo's stand-in feed server, as the demo starts it: its sample feed reads with every headline.
TEST(StandinFeed, ServesTheDemoFeedOnLoopback)
{
    const QString program = testsupport::binDir() + u"/standin-feed"_s;
    if (!QFile::exists(program))
        GTEST_SKIP() << "standin-feed not built";
    QTemporaryDir dir;
    const QString portFile = dir.filePath(u"port"_s);
    QProcess server;
    server.start(program, {u"--feed"_s, testsupport::sourceDir() + u"/tools/standin/feed/news.xml"_s,
                           u"--port"_s, u"0"_s, u"--port-file"_s, portFile, u"--lifetime"_s, u"60"_s});
    ASSERT_TRUE(server.waitForReadyRead(10000));
    const QString port = QString::fromLatin1(testsupport::readFile(portFile).trimmed());
    ASSERT_FALSE(port.isEmpty());

    FeedFetcher fetcher;
    QSignalSpy spy(&fetcher, &FeedFetcher::finished);
    fetcher.start(u"http://127.0.0.1:"_s + port + u"/rss.php"_s);
    ASSERT_TRUE(spy.wait(20000));
    ASSERT_TRUE(spy.at(0).at(1).toBool());
    const QList<rss::Headline> items = rss::parseHeadlines(spy.at(0).at(0).toByteArray());
    server.kill();
    server.waitForFinished();
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[1].title, u"Patch notes 1.1 & the <new> maps"_s);
    EXPECT_EQ(items[2].title, u"Caf\u00e9 league: tonight\u2019s fixtures"_s);
    EXPECT_EQ(items[3].title, items[3].link);
    EXPECT_EQ(items[0].link, u"http://127.0.0.1:"_s + port + u"/news/1"_s);
}
