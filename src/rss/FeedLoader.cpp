#include "rss/FeedLoader.h"

#include <QMetaObject>

FeedLoader::FeedLoader(QObject *parent) : QObject(parent), m_fetcher(new FeedFetcher)
{
    m_thread.setObjectName(QStringLiteral("FeedLoader"));
    m_fetcher->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_fetcher, &QObject::deleteLater);
    m_thread.start();
}

FeedLoader::~FeedLoader()
{
    // Results still on their way are dropped with this object.
    m_thread.quit();
    m_thread.wait();
}

void FeedLoader::start(const QString &address)
{
    const quint64 generation = ++m_generation;
    m_running = true;
    FeedFetcher *fetcher = m_fetcher;
    const FeedFetcher::Limits limits = m_limits;
    QMetaObject::invokeMethod(
        fetcher,
        [this, fetcher, address, limits, generation] {
            // On the loader's thread from here on: the fetcher drops the load it was running, and only
            // the generation asked for last is shown when it comes back.
            fetcher->disconnect(this);
            fetcher->setLimits(limits);
            connect(
                fetcher, &FeedFetcher::finished, this,
                [this, fetcher, generation](const QByteArray &body, bool ok, const QString &reason) {
                    fetcher->disconnect(this);
                    rss::Feed feed = ok ? rss::readFeed(body) : rss::Feed{{}, reason};
                    const bool read = feed.problem.isEmpty();
                    QMetaObject::invokeMethod(
                        this,
                        [this, generation, headlines = std::move(feed.headlines), read,
                         problem = std::move(feed.problem)] {
                            if (generation != m_generation)
                                return;
                            m_running = false;
                            emit finished(headlines, read, problem);
                        },
                        Qt::QueuedConnection);
                },
                Qt::DirectConnection);
            fetcher->start(address);
        },
        Qt::QueuedConnection);
}

void FeedLoader::abort()
{
    ++m_generation;
    m_running = false;
    QMetaObject::invokeMethod(
        m_fetcher,
        [this, fetcher = m_fetcher] {
            fetcher->disconnect(this);
            fetcher->abort();
        },
        Qt::QueuedConnection);
}
