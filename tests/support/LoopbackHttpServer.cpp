/*
 * Serves prepared HTTP answers on a loopback port, driven by the Qt event loop, which must run for
 * a client to get one. The route methods store an answer per path, and a later call for the same
 * path replaces the earlier one. serve() gathers a request until its headers are complete, logs it
 * and acts by the route's kind; feedEndless() then keeps an unending body going from the socket's
 * write signals. Each connection gets one request answered at most.
 */
#include "LoopbackHttpServer.h"

#include <QTcpSocket>

#include <zlib.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    // Port 0 lets the system pick a free port, which url() then puts into the address.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LoopbackHttpServer::url(const QString &path) const
{
    return u"http://127.0.0.1:"_s + QString::number(port()) + path;
}

void LoopbackHttpServer::fixed(const QByteArray &path, int status, const QByteArray &body,
                               const QByteArray &extraHeaders)
{
    // extraHeaders goes in as it stands, so each header in it must end with "\r\n" or it runs into
    // the Connection line. Content-Length counts the body's bytes: "abc" gives 3.
    m_routes[path] = {Kind::Fixed, "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n" +
                                       "Content-Length: " + QByteArray::number(body.size()) + "\r\n" +
                                       extraHeaders + "Connection: close\r\n\r\n" + body};
}

void LoopbackHttpServer::redirect(const QByteArray &path, const QByteArray &location)
{
    m_routes[path] = {Kind::Fixed, "HTTP/1.1 302 Found\r\nLocation: " + location +
                                       "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"};
}

void LoopbackHttpServer::endless(const QByteArray &path)
{
    m_routes[path] = {Kind::Endless, "HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\n"
                                     "Connection: close\r\n\r\n"};
}

void LoopbackHttpServer::silent(const QByteArray &path)
{
    m_routes[path] = {Kind::Silent, {}};
}

void LoopbackHttpServer::conditional(const QByteArray &path, const QByteArray &body, const QByteArray &etag,
                                     const QByteArray &lastModified)
{
    m_routes[path] = {Kind::Conditional, {}};
    m_versioned[path] = {etag, lastModified, body};
}

void LoopbackHttpServer::raw(const QByteArray &path, const QByteArray &response)
{
    m_routes[path] = {Kind::Fixed, response};
}

void LoopbackHttpServer::serve(QTcpSocket *socket)
{
    // A request may arrive in pieces, so the bytes seen so far are kept on the socket until the
    // blank line that ends the headers.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    if (socket->property("answered").toBool() || !head.contains("\r\n\r\n"))
        return;
    // Without this mark, bytes arriving after the headers would log and answer the same request
    // again.
    socket->setProperty("answered", true);
    const QList<QByteArray> lines = head.left(head.indexOf("\r\n\r\n")).split('\n');
    const QByteArray requestLine = lines.value(0).trimmed();
    requests << requestLine;
    QByteArray encoding, noneMatch, modifiedSince;
    for (const QByteArray &line : lines) {
        const QByteArray lower = line.toLower();
        // Names are compared in lower case, but the value is cut from the original line, because
        // ETags are later compared byte for byte. 16 is the length of "accept-encoding:".
        if (lower.startsWith("accept-encoding:"))
            encoding = line.mid(16).trimmed();
        else if (lower.startsWith("if-none-match:"))
            noneMatch = line.mid(14).trimmed();
        else if (lower.startsWith("if-modified-since:"))
            modifiedSince = line.mid(18).trimmed();
    }
    // Empty values are appended too, so one index means the same request in all four lists.
    acceptGzip << encoding;
    ifNoneMatch << noneMatch;
    ifModifiedSince << modifiedSince;
    const QByteArray path = requestLine.split(' ').value(1);
    const auto it = m_routes.constFind(path);
    if (it == m_routes.cend()) {
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    switch (it->kind) {
    case Kind::Fixed:
        socket->write(it->response);
        // disconnectFromHost() closes only once the pending bytes are written, so the answer is
        // not cut short.
        socket->disconnectFromHost();
        break;
    case Kind::Endless:
        socket->write(it->response);
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { feedEndless(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++endlessHangUps; });
        feedEndless(socket);
        break;
    case Kind::Silent:
        break;
    case Kind::Conditional: {
        const Versioned &v = m_versioned[path];
        // If-Modified-Since counts only when no If-None-Match came, as HTTP prescribes: an
        // outdated ETag with a matching date still gets the full 200.
        if ((!noneMatch.isEmpty() && noneMatch == v.etag) ||
            (noneMatch.isEmpty() && !modifiedSince.isEmpty() && modifiedSince == v.lastModified))
            socket->write("HTTP/1.1 304 Not Modified\r\nETag: " + v.etag + "\r\nConnection: close\r\n\r\n");
        else
            socket->write("HTTP/1.1 200 OK\r\nETag: " + v.etag + "\r\nLast-Modified: " + v.lastModified +
                          "\r\nContent-Length: " + QByteArray::number(v.body.size()) +
                          "\r\nConnection: close\r\n\r\n" + v.body);
        socket->disconnectFromHost();
        break;
    }
    }
}

void LoopbackHttpServer::feedEndless(QTcpSocket *socket)
{
    // Keeps a little in flight; stops when the client goes away.
    if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > 256 * 1024)
        return;
    // The item is 32 bytes long, so the padding makes a chunk of exactly 64 KiB. One is added per
    // call while no more than 256 KiB are queued, which keeps the queue within 320 KiB.
    static const QByteArray chunk = "<item><title>more</title></item>" + QByteArray(64 * 1024 - 32, ' ');
    socket->write(chunk);
    endlessBytesSent += chunk.size();
}

QByteArray LoopbackHttpServer::gzip(const QByteArray &data)
{
    z_stream z{};
    // 15 + 16 asks zlib for the largest window and a gzip wrapper. The output holds deflateBound()
    // bytes, so one deflate() call with Z_FINISH is enough.
    deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&z, uLong(data.size()))) + 32, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}
