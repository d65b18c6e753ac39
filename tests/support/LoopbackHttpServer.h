#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for the feed tests. Each route answers with prepared bytes
// (status line, headers and body), a body streamed without end, or nothing at all (a server that never
// answers). It records the request lines it saw.
class LoopbackHttpServer final : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Fixed, Endless, Silent, Conditional };
    struct Route
    {
        Kind kind = Kind::Fixed;
        QByteArray response; // Fixed: the whole response; Endless: status line and headers
    };

    LoopbackHttpServer();
    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString &path) const;

    void fixed(const QByteArray &path, int status, const QByteArray &body,
               const QByteArray &extraHeaders = {});
    void redirect(const QByteArray &path, const QByteArray &location);
    void endless(const QByteArray &path);
    void silent(const QByteArray &path);
    // A document with a version: 200 with its ETag and Last-Modified, or "304 Not Modified" to a request
    // whose If-None-Match or If-Modified-Since names that version.
    void conditional(const QByteArray &path, const QByteArray &body, const QByteArray &etag,
                     const QByteArray &lastModified);
    // Answers with exactly these bytes (status line, headers and body as given) and hangs up.
    void raw(const QByteArray &path, const QByteArray &response);

    QList<QByteArray> requests;                     // "GET /path HTTP/1.1" lines
    QList<QByteArray> acceptGzip;                   // the Accept-Encoding of each request
    QList<QByteArray> ifNoneMatch, ifModifiedSince; // of each request, empty where not sent
    qint64 endlessBytesSent = 0;
    int endlessHangUps = 0; // endless bodies whose reader went away

    static QByteArray gzip(const QByteArray &data);

private:
    void serve(QTcpSocket *socket);
    void feedEndless(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QByteArray, Route> m_routes;
    struct Versioned
    {
        QByteArray etag, lastModified, body;
    };
    QHash<QByteArray, Versioned> m_versioned; // of the Conditional routes
};
