#include "rss/FeedFetcher.h"

#include "kestrun_version.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

FeedFetcher::FeedFetcher(QObject *parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this)), m_deadline(new QTimer(this))
{
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, &FeedFetcher::fail);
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

void FeedFetcher::start(const QString &address)
{
    abort();
    const quint64 generation = ++m_generation;
    const QUrl url = feedUrl(address);
    if (!url.isValid()) {
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == m_generation && !m_reply)
                emit finished({}, false);
        });
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(m_limits.maxRedirects);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Kestrun/" KESTRUN_VERSION_STRING));
    // A feed is text: past the size bound the body is not wanted anyway, whatever it inflates to.
    request.setDecompressedSafetyCheckThreshold(m_limits.maxBytes);
    m_body.clear();
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &FeedFetcher::readSome);
    connect(m_reply, &QNetworkReply::finished, this, &FeedFetcher::done);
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
        fail();
        return;
    }
    m_body += m_reply->readAll();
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
    const bool http = reply->url().scheme().startsWith(u"http"_s, Qt::CaseInsensitive);
    const bool ok = reply->error() == QNetworkReply::NoError && (!http || (status >= 200 && status < 300));
    QByteArray body = ok ? std::move(m_body) : QByteArray();
    m_deadline->stop();
    m_reply = nullptr;
    m_body.clear();
    reply->disconnect(this);
    reply->deleteLater();
    emit finished(body, ok);
}

void FeedFetcher::fail()
{
    if (!m_reply)
        return;
    abort();
    emit finished({}, false);
}
