/*
 * Runs each feed load on a worker thread and keeps the results per address on the loader's own
 * thread. start() queues a call that hands the fetcher copies of the address, limits and known
 * version. The fetcher's finished signal is handled on the worker, where the document is also
 * parsed, and report() is then queued back. A generation number, used only on the loader's side,
 * ties each result to its request, so start() and abort() make older results stale at once.
 */
#include "rss/FeedLoader.h"

#include <QMetaObject>

FeedLoader::FeedLoader(QObject *parent) : QObject(parent), m_fetcher(new FeedFetcher)
{
    m_thread.setObjectName(QStringLiteral("FeedLoader"));
    // An object with a parent cannot change threads, so the fetcher has none and is deleted when
    // the thread finishes.
    m_fetcher->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_fetcher, &QObject::deleteLater);
    m_thread.start();
}

FeedLoader::~FeedLoader()
{
    // Results still on their way are dropped with this object.
    m_thread.quit();
    // The queued calls capture this, so the thread must have ended before the members are
    // destroyed.
    m_thread.wait();
}

void FeedLoader::start(const QString &address)
{
    const quint64 generation = ++m_generation;
    m_running = true;
    FeedFetcher *fetcher = m_fetcher;
    const FeedFetcher::Limits limits = m_limits;
    // Asked conditionally only where there are headlines to fall back on.
    const auto known = m_lastGood.constFind(address);
    const FeedFetcher::Validators version =
        known != m_lastGood.cend() ? known->version : FeedFetcher::Validators{};
    QMetaObject::invokeMethod(
        fetcher,
        [this, fetcher, address, limits, version, generation] {
            // On the loader's thread from here on: the fetcher drops the load it was running, and only
            // the generation asked for last is shown when it comes back.
            fetcher->disconnect(this);
            fetcher->setLimits(limits);
            connect(
                fetcher, &FeedFetcher::finished, this,
                [this, fetcher, address, generation](const QByteArray &body, bool ok, const QString &reason) {
                    fetcher->disconnect(this);
                    const bool unchanged = ok && fetcher->notModified();
                    rss::Feed feed = !ok         ? rss::Feed{{}, reason}
                                     : unchanged ? rss::Feed{}
                                                 : rss::readFeed(body);
                    // m_lastGood and m_generation belong to the loader's thread, so the result is
                    // posted there, not stored here.
                    QMetaObject::invokeMethod(
                        this,
                        [this, generation, address, unchanged, version = fetcher->answerValidators(),
                         feed = std::move(feed)] { report(generation, address, unchanged, version, feed); },
                        Qt::QueuedConnection);
                },
                Qt::DirectConnection);
            fetcher->start(address, version);
        },
        Qt::QueuedConnection);
}

void FeedLoader::report(quint64 generation, const QString &address, bool unchanged,
                        const FeedFetcher::Validators &version, const rss::Feed &feed)
{
    if (generation != m_generation)
        return;
    m_running = false;
    const auto known = m_lastGood.constFind(address);
    if (unchanged) {
        emit finished(known != m_lastGood.cend() ? known->headlines : QList<rss::Headline>(), true,
                      QString());
        return;
    }
    if (!feed.problem.isEmpty()) {
        emit finished(known != m_lastGood.cend() ? known->headlines : QList<rss::Headline>(), false,
                      feed.problem);
        return;
    }
    // Only a document that was read replaces the entry, so a later failure or 304 still finds
    // headlines.
    m_lastGood.insert(address, {version, feed.headlines});
    emit finished(feed.headlines, true, QString());
}

void FeedLoader::abort()
{
    // This also discards a report already queued, which aborting the fetcher could not reach.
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
