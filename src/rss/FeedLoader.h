#pragma once

#include "rss/FeedFetcher.h"
#include "rss/RssParser.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

// Fetches a feed and reads its headlines on a thread of its own: downloading, inflating and reading a
// document of up to the size bound never hold up the window. Only the finished headlines come back, to
// the thread that made the loader.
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
    // why, as the player can read it. A document that is read but holds no items is ok with no headlines.
    void finished(const QList<rss::Headline> &headlines, bool ok, const QString &reason);

private:
    QThread m_thread;
    FeedFetcher *m_fetcher; // lives on m_thread
    FeedFetcher::Limits m_limits;
    quint64 m_generation = 0;
    bool m_running = false;
};
