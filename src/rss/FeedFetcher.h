#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Fetches one feed document without blocking the window: http and https (redirects followed up to a
// limit, never from https down to http; compressed bodies inflated) and local files. Every fetch ends,
// at the latest after the time bound, and never holds more than the size bound in memory; a fetch cut
// by either bound, cut short by the server, an error status or an address it does not take ends with
// ok == false, no bytes and a reason the player can read.
class FeedFetcher final : public QObject
{
    Q_OBJECT
public:
    struct Limits
    {
        std::chrono::milliseconds timeout{30000};
        qint64 maxBytes = 10 * 1024 * 1024; // after decompression
        int maxRedirects = 5;
        // What the network layer holds for the fetcher at most before it stops reading the socket.
        qint64 readBuffer = 256 * 1024;
    };

    // What the last good answer said about its version, sent back so that an unchanged feed is not sent
    // again ("304 Not Modified").
    struct Validators
    {
        QByteArray etag;         // the answer's ETag, as sent
        QByteArray lastModified; // its Last-Modified, as sent
        bool isEmpty() const { return etag.isEmpty() && lastModified.isEmpty(); }
    };

    explicit FeedFetcher(QObject *parent = nullptr);
    ~FeedFetcher() override;

    void setLimits(const Limits &limits) { m_limits = limits; }
    const Limits &limits() const { return m_limits; }

    // What a feed address fetches: http, https and file URLs as they are, an absolute local path as a
    // file; anything else (other schemes, relative text, the empty address) is not fetched and gives an
    // invalid URL.
    static QUrl feedUrl(const QString &address);

    // Starts fetching `address`; a fetch still running is dropped first and never reports. The result
    // arrives through finished(), also for an address that is not fetched (then from the event loop,
    // never from inside start()).
    // With `validators`, the request is conditional: a feed unchanged since is reported as ok with no
    // bytes and notModified() true.
    void start(const QString &address, const Validators &validators = {});
    // Drops the running fetch; it does not report.
    void abort();
    bool isRunning() const;
    // About the fetch that reported last (read them in a slot of finished()): whether the feed was
    // unchanged, and the version the answer gave.
    bool notModified() const { return m_notModified; }
    const Validators &answerValidators() const { return m_answer; }

signals:
    // `reason` says why a fetch failed ("HTTP status 404", "the feed is larger than 10 MB"); empty when ok.
    void finished(const QByteArray &body, bool ok, const QString &reason);

private:
    void readSome();
    void done();
    void fail(const QString &reason);
    void failTooLarge();

    QNetworkAccessManager *m_manager;
    QTimer *m_deadline;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    Limits m_limits;
    quint64 m_generation = 0;
    bool m_conditional = false;
    bool m_notModified = false;
    Validators m_answer;
};
