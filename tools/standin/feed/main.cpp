// A news feed on the loopback address for the demo and by-hand checks of the news reader: serves one
// RSS document at /rss.php (any "{base}" in it becomes http://127.0.0.1:<port>) and a small page for
// every /news/<n> link. It never listens anywhere but 127.0.0.1.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray response(int status, const QByteArray &type, const QByteArray &body)
{
    // Any status other than 200 and 404 gets the phrase "Bad Request", so a new status needs its
    // own case here.
    const QByteArray reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Bad Request";
    // Content-Length counts the bytes of the body, so the body must already be encoded when it is
    // passed in. "Connection: close" matches the handler below, which hangs up after one reply.
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(u"Stand-in news feed on 127.0.0.1"_s);
    cli.addHelpOption();
    const QCommandLineOption portOpt(u"port"_s, u"Port to listen on (0: any free port)."_s, u"port"_s,
                                     u"0"_s);
    const QCommandLineOption feedOpt(u"feed"_s, u"The RSS document to serve."_s, u"file"_s);
    const QCommandLineOption portFileOpt(u"port-file"_s, u"Write the port to this file once listening."_s,
                                         u"file"_s);
    const QCommandLineOption lifetimeOpt(u"lifetime"_s, u"Quit after this many seconds (0: never)."_s,
                                         u"seconds"_s, u"0"_s);
    const QCommandLineOption logOpt(u"log"_s, u"Print each request line."_s);
    cli.addOptions({portOpt, feedOpt, portFileOpt, lifetimeOpt, logOpt});
    cli.process(app);

    QTextStream err(stderr);
    bool ok = false;
    const int port = cli.value(portOpt).toInt(&ok);
    if (!ok || port < 0 || port > 65535) {
        err << "bad --port\n";
        return 2;
    }
    QFile feedFile(cli.value(feedOpt));
    if (!cli.isSet(feedOpt) || !feedFile.open(QIODevice::ReadOnly)) {
        err << "cannot read --feed file\n";
        return 2;
    }
    // The document is read once at the start, so later edits to the file show only after a
    // restart.
    const QByteArray feedTemplate = feedFile.readAll();

    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, quint16(port))) {
        err << "cannot listen: " << server.errorString() << '\n';
        return 1;
    }
    // The address is built after listen(), because with port 0 the real port is known only then.
    // The links in the feed need that number.
    const QByteArray base = "http://127.0.0.1:" + QByteArray::number(server.serverPort());
    const QByteArray feed = QByteArray(feedTemplate).replace("{base}", base);
    if (cli.isSet(portFileOpt)) {
        QFile f(cli.value(portFileOpt));
        if (f.open(QIODevice::WriteOnly))
            f.write(QByteArray::number(server.serverPort()) + '\n');
    }
    QTextStream(stdout) << "listening " << base << "/rss.php" << Qt::endl;

    const bool log = cli.isSet(logOpt);
    // The anchors make the whole path count: "/news/12" matches, while "/news/12/", "/news/12?x=1"
    // and a number of seven digits end in a 404.
    static const QRegularExpression article(u"^/news/(\\d{1,6})$"_s);
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        // One newConnection signal can stand for several waiting clients, so all of them are taken
        // until the call returns null.
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            // The sockets belong to the server and would otherwise stay in memory until it is
            // destroyed. deleteLater is used because the socket is still emitting its signal at
            // this point.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // The feed is captured by reference, since it lives in main for as long as the event
            // loop runs. The socket pointer is copied, because the loop variable is gone by the
            // time data arrives.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &feed, log] {
                // TCP may deliver the request line in pieces; returning here waits for the next
                // readyRead, with the data so far kept in the socket's buffer.
                if (!socket->canReadLine())
                    return;
                // Only the request line matters; a request longer than a line is simply refused.
                const QList<QByteArray> request = socket->readLine(4096).trimmed().split(' ');
                // value() gives an empty array for a missing element, so a bare "GET" becomes an
                // empty path and gets a 404 instead of an index out of range.
                const QString path = QString::fromLatin1(request.value(1));
                if (log)
                    QTextStream(stdout) << request.join(' ') << Qt::endl;
                QByteArray reply;
                if (request.value(0) != "GET")
                    reply = response(400, "text/plain", "GET only\n");
                else if (path == u"/rss.php"_s || path == u"/"_s)
                    reply = response(200, "application/rss+xml", feed);
                else if (const auto m = article.match(path); m.hasMatch())
                    reply = response(200, "text/html; charset=utf-8",
                                     "<!doctype html><title>Kestrun demo news</title><h1>Stand-in article " +
                                         m.captured(1).toLatin1() + "</h1><p>Served on 127.0.0.1.</p>\n");
                else
                    reply = response(404, "text/plain", "not found\n");
                socket->write(reply);
                // The reply is only queued by write(); disconnectFromHost() sends what is queued
                // before it closes, where abort() would drop it.
                socket->disconnectFromHost();
            });
        }
    });
    const int lifetime = cli.value(lifetimeOpt).toInt();
    if (lifetime > 0)
        QTimer::singleShot(lifetime * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
