#include "rss/FeedFetcher.h"
#include "rss/RssParser.h"

#include "LoopbackHttpServer.h"
#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
};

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
        m_server.endless("/endless");
        m_server.silent("/slow");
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

TEST_F(FeedFetch, EndlessBodyIsCutAtTheSizeBound)
{
    const Result r = fetch(m_server.url(u"/endless"_s));
    ASSERT_TRUE(r.finished);
    EXPECT_FALSE(r.ok);
    // The reader hung up: the server, which never stops by itself, stops sending. What was already
    // under way drains for a moment (long on a slow, instrumented build), so wait for the count to
    // settle; a connection left open would keep it growing through every window.
    qint64 sent = -1;
    for (int i = 0; i < 100 && sent != m_server.endlessBytesSent; ++i) {
        sent = m_server.endlessBytesSent;
        QTest::qWait(300);
    }
    EXPECT_EQ(m_server.endlessBytesSent, sent);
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
