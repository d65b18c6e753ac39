#pragma once

#include "rss/FeedFetcher.h"
#include "rss/RssParser.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

// Fetches a feed and reads its headlines on a thread of its own: downloading, inflating and reading a
// document of up to the size bound never hold up the window. Only the finished headlines come back, to
// the thread that made the loader. It remembers each address's last good headlines and version: the
// next load of that address asks only for a newer document, and a load that fails still has the
// last good headlines to show.
class FeedLoader final : public QObject
{
    Q_OBJECT
public:
    explicit FeedLoader(QObject *parent = nullptr);
    ~FeedLoader() override;

    // Bounds of the fetches started from now on.
    void setLimits(const FeedFetcher::Limits &limits) { m_limits = limits; }
    const FeedFetcher::Limits &limits() const { return m_limits; }

    // Starts loading `address`; a load still running is dropped and never reports.
    void start(const QString &address);
    // Drops the running load; it does not report.
    void abort();
    bool isRunning() const { return m_running; }

signals:
    // `ok` is false when the fetch failed or the document could not be read at all; `reason` then says
    // why, as the player can read it, and `headlines` are the last good ones of the address (none when
    // it never loaded). A document that is read but holds no items is ok with no headlines; an
    // unchanged one is ok with the headlines it gave last time.
    void finished(const QList<rss::Headline> &headlines, bool ok, const QString &reason);

private:
    void report(quint64 generation, const QString &address, bool unchanged,
                const FeedFetcher::Validators &version, const rss::Feed &feed);

    struct LastGood
    {
        FeedFetcher::Validators version;
        QList<rss::Headline> headlines;
    };

    QThread m_thread;
    QHash<QString, LastGood> m_lastGood; // by address; on the loader's own (the window's) thread
    FeedFetcher *m_fetcher;              // lives on m_thread
    FeedFetcher::Limits m_limits;
    quint64 m_generation = 0;
    bool m_running = false;
};
