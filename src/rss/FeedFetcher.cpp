#include "rss/FeedFetcher.h"

#include "kestrun_version.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// A body shorter than its announced length: the connection closed before the end. The length announces
// the bytes on the wire, so it is compared only where nothing was inflated.
bool isCutShort(const QNetworkReply &reply, qint64 received)
{
    const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
    return announced.isValid() && reply.rawHeader("Content-Encoding").isEmpty() &&
           received < announced.toLongLong();
}

// Why a reply failed, empty when it did not: the HTTP status first, since that is what the player can
// look up.
QString failureReason(const QNetworkReply &reply, qint64 received)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool http = reply.url().scheme().startsWith(u"http"_s, Qt::CaseInsensitive);
    if (http && status != 0 && (status < 200 || status >= 300))
        return QCoreApplication::translate("FeedFetcher", "HTTP status %1").arg(status);
    if ((http && reply.error() == QNetworkReply::RemoteHostClosedError) ||
        (http && reply.error() == QNetworkReply::NoError && isCutShort(reply, received)))
        return QCoreApplication::translate("FeedFetcher", "the download was cut short");
    if (reply.error() != QNetworkReply::NoError)
        return reply.errorString();
    return QString();
}

} // namespace

FeedFetcher::FeedFetcher(QObject *parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this)), m_deadline(new QTimer(this))
{
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] {
        fail(tr("no answer within %L1 seconds").arg(double(m_limits.timeout.count()) / 1000.0));
    });
}

FeedFetcher::~FeedFetcher()
{
    abort();
}

QUrl FeedFetcher::feedUrl(const QString &address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return {};
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty())
        return url;
    if (url.isValid() && scheme == u"file" && url.isLocalFile())
        return url;
    // A drive letter reads as a one-letter scheme; a path that is absolute here is a local file.
    if (QDir::isAbsolutePath(text) && (scheme.isEmpty() || scheme.size() == 1))
        return QUrl::fromLocalFile(text);
    return {};
}

void FeedFetcher::start(const QString &address, const Validators &validators)
{
    abort();
    m_notModified = false;
    m_answer = {};
    const quint64 generation = ++m_generation;
    const QUrl url = feedUrl(address);
    if (!url.isValid()) {
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == m_generation && !m_reply)
                emit finished({}, false, tr("not a web address or a local file"));
        });
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(m_limits.maxRedirects);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Kestrun/" KESTRUN_VERSION_STRING));
    // A feed is text: past the size bound the body is not wanted anyway, whatever it inflates to.
    request.setDecompressedSafetyCheckThreshold(m_limits.maxBytes);
    m_conditional = !validators.isEmpty();
    if (!validators.etag.isEmpty())
        request.setRawHeader("If-None-Match", validators.etag);
    if (!validators.lastModified.isEmpty())
        request.setRawHeader("If-Modified-Since", validators.lastModified);
    m_body.clear();
    m_reply = m_manager->get(request);
    // Without a bound the network layer reads on for as long as the server sends, however fast, and
    // holds it all until the size bound is checked here.
    m_reply->setReadBufferSize(m_limits.readBuffer);
    connect(m_reply, &QNetworkReply::readyRead, this, &FeedFetcher::readSome);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &FeedFetcher::readSome);
    connect(m_reply, &QNetworkReply::finished, this, &FeedFetcher::done);
    // Some errors are signalled without an end: with a bounded read buffer, a body that inflates past
    // the safety threshold says "Decompression failed" and the reply then never finishes.
    // Queued: aborting the reply from inside its own error report makes it report once more.
    connect(
        m_reply, &QNetworkReply::errorOccurred, this,
        [this, generation] {
            if (generation == m_generation && m_reply)
                fail(failureReason(*m_reply, m_body.size()));
        },
        Qt::QueuedConnection);
    m_deadline->start(m_limits.timeout);
}

void FeedFetcher::abort()
{
    m_deadline->stop();
    ++m_generation;
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_body.clear();
    m_body.squeeze();
}

bool FeedFetcher::isRunning() const
{
    return !m_reply.isNull();
}

void FeedFetcher::readSome()
{
    if (!m_reply)
        return;
    // A body that only announces its size is cut before it is read.
    const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    const qint64 room = m_limits.maxBytes - m_body.size();
    if (room < 0 || m_reply->bytesAvailable() > room ||
        (announced.isValid() && announced.toLongLong() > m_limits.maxBytes &&
         m_reply->rawHeader("Content-Encoding").isEmpty())) {
        failTooLarge();
        return;
    }
    m_body += m_reply->readAll();
}

void FeedFetcher::failTooLarge()
{
    fail(tr("the feed is larger than %1 KB").arg(m_limits.maxBytes / 1024));
}

void FeedFetcher::done()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    readSome();
    if (!m_reply)
        return; // cut by the size bound
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Only an answer to a question we asked: an unasked 304 is no feed.
    m_notModified = m_conditional && status == 304;
    const QString reason = m_notModified ? QString() : failureReason(*reply, m_body.size());
    const bool ok = reason.isEmpty();
    if (ok && !m_notModified)
        m_answer = {reply->rawHeader("ETag"), reply->rawHeader("Last-Modified")};
    QByteArray body = ok ? std::move(m_body) : QByteArray();
    m_deadline->stop();
    m_reply = nullptr;
    m_body.clear();
    reply->disconnect(this);
    reply->deleteLater();
    emit finished(body, ok, reason);
}

void FeedFetcher::fail(const QString &reason)
{
    if (!m_reply)
        return;
    abort();
    emit finished({}, false, reason);
}
