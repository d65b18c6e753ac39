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
    enum class Kind { Fixed, Endless, Silent };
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
    // Answers with exactly these bytes (status line, headers and body as given) and hangs up.
    void raw(const QByteArray &path, const QByteArray &response);

    QList<QByteArray> requests;   // "GET /path HTTP/1.1" lines
    QList<QByteArray> acceptGzip; // the Accept-Encoding of each request
    qint64 endlessBytesSent = 0;
    int endlessHangUps = 0; // endless bodies whose reader went away

    static QByteArray gzip(const QByteArray &data);

private:
    void serve(QTcpSocket *socket);
    void feedEndless(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QByteArray, Route> m_routes;
};
