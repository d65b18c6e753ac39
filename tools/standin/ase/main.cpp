// Stand-in for a game server's ASE status reporting, on loopback only: answers the request "s" with a
// reply built from settings that can change while it runs, so the query window and auto join can be
// shown and tested without the game.
#include "AseReply.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QNetworkDatagram>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <QUdpSocket>

#include <cstdio>
#include <unistd.h>

using namespace standin;

namespace {

void say(const QString &line)
{
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    // Standard output is fully buffered when it goes to a pipe, so without the flush a program
    // waiting for the "listening" or "ok" line would not see it in time.
    std::fflush(stdout);
}

void complain(const QString &line)
{
    std::fputs(QString(QStringLiteral("standin-ase: ") + line).toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

// Answers requests from the event loop. The state in m_base is changed by command(), and each "s"
// request works on a fresh copy of it with the control file applied on top. Everything runs on the
// one thread, so the state needs no lock. Call listen() successfully before relying on port().
class Server final : public QObject
{
public:
    Server(ServerState state, QString controlFile, bool log)
        : m_base(std::move(state)), m_controlFile(std::move(controlFile)), m_log(log)
    {
        connect(&m_socket, &QUdpSocket::readyRead, this, &Server::answer);
    }

    bool listen(quint16 port)
    {
        // Loopback only: this program exists for tests and the demo and must never face a network.
        if (!m_socket.bind(QHostAddress::LocalHost, port)) {
            complain(
                QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(m_socket.errorString()));
            return false;
        }
        // The second socket is bound at the start, whatever the mode, so that "mode=otherport" can
        // be switched on while the program runs. It is only used for sending: its readyRead is not
        // connected, so requests to that port get no answer.
        if (!m_otherSocket.bind(QHostAddress::LocalHost, 0)) {
            complain(QStringLiteral("cannot open a second port: ") + m_otherSocket.errorString());
            return false;
        }
        return true;
    }

    quint16 port() const { return m_socket.localPort(); }

    void command(const QString &line)
    {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            return;
        // This is checked before applySetting, which doesn't know the word. In the control file
        // "quit" is therefore reported as an unknown setting.
        if (trimmed == u"quit") {
            QCoreApplication::quit();
            return;
        }
        QString error;
        // applySetting checks a value before storing it, so a refused line leaves m_base as it
        // was. Acceptance is echoed on standard output and refusal goes to standard error.
        if (applySetting(m_base, trimmed, &error))
            say(QStringLiteral("ok ") + trimmed);
        else
            complain(error);
    }

private:
    // The control file is read on every request, so an edit is seen by the very next query and there
    // is no watcher to race with. Its lines apply over the command line and standard input settings,
    // so a line taken out of the file takes its effect with it.
    ServerState currentState() const
    {
        // Working on a copy keeps the file's settings out of m_base. Rules in the file are added
        // to those already in the copy, so a file that wants only its own starts with "norules".
        ServerState next = m_base;
        if (m_controlFile.isEmpty())
            return next;
        QFile f(m_controlFile);
        // A file that is missing or can't be opened counts as having no settings, so deleting it
        // brings back the plain m_base.
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return next;
        QTextStream in(&f);
        QString line;
        while (in.readLineInto(&line)) {
            const QString t = line.trimmed();
            if (t.isEmpty() || t.startsWith(u'#'))
                continue;
            QString error;
            // A bad line is reported and skipped while the lines after it still apply. As the file
            // is read again for each "s" request, the complaint repeats with each one.
            if (!applySetting(next, t, &error))
                complain(m_controlFile + QStringLiteral(": ") + error);
        }
        return next;
    }

    void answer()
    {
        // Qt does not emit readyRead again while earlier datagrams are still unread, so the queue
        // has to be emptied here. That is also why ignored requests use continue and not return.
        while (m_socket.hasPendingDatagrams()) {
            const QNetworkDatagram request = m_socket.receiveDatagram(2048);
            if (m_log)
                say(QStringLiteral("request %1 from %2:%3")
                        .arg(QString::fromLatin1(request.data().toHex()), request.senderAddress().toString())
                        .arg(request.senderPort()));
            // The request must be exactly this one byte; "s\n" or "ss" gets no answer, though
            // logging has already shown it.
            if (request.data() != "s")
                continue;
            // The state is taken once per request, so the reply and the socket it leaves from
            // follow the same mode even if the file is edited meanwhile.
            const ServerState state = currentState();
            const QByteArray reply = buildReply(state);
            // Silent produces an empty array. Writing it would send an empty datagram, which is
            // not the same as no answer.
            if (reply.isEmpty())
                continue;
            QUdpSocket &from = state.mode == ReplyMode::OtherPort ? m_otherSocket : m_socket;
            from.writeDatagram(reply, request.senderAddress(), request.senderPort());
        }
    }

    ServerState m_base;
    QString m_controlFile;
    bool m_log;
    QUdpSocket m_socket;
    QUdpSocket m_otherSocket;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("standin-ase"));

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral(
        "Stand-in ASE server on 127.0.0.1. Prints \"listening 127.0.0.1:<query port>\" once ready.\n"
        "Settings (options, control file lines and standard input lines are all key=value):\n"
        "  game gameport name type map version password players max mode rule=key:value norules\n"
        "  encoding=ansi|utf8\n"
        "Modes: normal cut zero badtag garbage big silent otherport. Standard input also takes \"quit\"."));
    cli.addHelpOption();
    const QCommandLineOption portOpt(QStringLiteral("port"),
                                     QStringLiteral("Query port to listen on (0: any free)."),
                                     QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption gamePortOpt(QStringLiteral("game-port"),
                                         QStringLiteral("Game port: listen on it + 123 and report it."),
                                         QStringLiteral("port"));
    const QCommandLineOption setOpt(QStringLiteral("set"),
                                    QStringLiteral("A setting, key=value (repeatable)."),
                                    QStringLiteral("key=value"));
    const QCommandLineOption controlOpt(QStringLiteral("control"),
                                        QStringLiteral("File of settings, re-read before every reply."),
                                        QStringLiteral("file"));
    const QCommandLineOption portFileOpt(QStringLiteral("port-file"),
                                         QStringLiteral("Write the query port to this file once listening."),
                                         QStringLiteral("file"));
    const QCommandLineOption lifetimeOpt(QStringLiteral("lifetime"),
                                         QStringLiteral("Exit after this many seconds (0: run until told)."),
                                         QStringLiteral("seconds"), QStringLiteral("0"));
    const QCommandLineOption stdinOpt(QStringLiteral("stdin"),
                                      QStringLiteral("Read settings from standard input."));
    const QCommandLineOption logOpt(QStringLiteral("log"), QStringLiteral("Print every request received."));
    cli.addOptions({portOpt, gamePortOpt, setOpt, controlOpt, portFileOpt, lifetimeOpt, stdinOpt, logOpt});
    // This call ends the program itself for --help and for options it doesn't know, so the code
    // below sees only known ones.
    cli.process(app);

    ServerState state;
    bool ok = true;
    int port = cli.value(portOpt).toInt(&ok);
    // Bad arguments exit with 2, while failing to bind a port or write the port file exits with 1.
    if (!ok || port < 0 || port > 65535) {
        complain(QStringLiteral("bad --port"));
        return 2;
    }
    if (cli.isSet(gamePortOpt)) {
        const int gamePort = cli.value(gamePortOpt).toInt(&ok);
        if (!ok || gamePort < 1 || gamePort + 123 > 65535) {
            complain(QStringLiteral("bad --game-port"));
            return 2;
        }
        // The game port overrides --port: 23073 gives query port 23196. The check above keeps the
        // sum in range, so 65412 is the highest game port accepted.
        port = gamePort + 123;
        state.gamePort = QString::number(gamePort);
    }
    // Settings apply in command line order, after --game-port. "--set gameport=5000" therefore
    // changes the port that is reported but not the one listened on. Unlike later input, a bad
    // setting here stops the start.
    for (const QString &setting : cli.values(setOpt)) {
        QString error;
        if (!applySetting(state, setting, &error)) {
            complain(error);
            return 2;
        }
    }
    const int lifetime = cli.value(lifetimeOpt).toInt(&ok);
    if (!ok || lifetime < 0) {
        complain(QStringLiteral("bad --lifetime"));
        return 2;
    }

    Server server(state, cli.value(controlOpt), cli.isSet(logOpt));
    if (!server.listen(quint16(port)))
        return 1;

    // This has to follow listen(), since with port 0 the number is not known earlier. The file is
    // closed at the end of the block, before the "listening" line is printed.
    if (cli.isSet(portFileOpt)) {
        QFile f(cli.value(portFileOpt));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(QByteArray::number(server.port()) + '\n') < 0) {
            complain(QStringLiteral("cannot write ") + f.fileName());
            return 1;
        }
    }
    if (lifetime > 0)
        QTimer::singleShot(lifetime * 1000, &app, &QCoreApplication::quit);

    std::unique_ptr<QSocketNotifier> input;
    // Holds input that has not yet formed a whole line. The handler below captures it by
    // reference, which works because it lives in main until exec() returns.
    QByteArray pending;
    if (cli.isSet(stdinOpt)) {
        input = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(input.get(), &QSocketNotifier::activated, &app, [&] {
            char buf[1024];
            const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
            if (n <= 0) {
                // End of input is not an order to stop: a test may close its end and keep querying.
                input->setEnabled(false);
                return;
            }
            pending.append(buf, n);
            qsizetype nl;
            // A read may end anywhere: "map=Har" followed by "bor\nmax=8\n" still gives two
            // commands. Decoding whole lines also keeps UTF-8 characters intact when they are
            // split between reads. Text without a closing newline is never run.
            while ((nl = pending.indexOf('\n')) >= 0) {
                server.command(QString::fromUtf8(pending.left(nl)));
                pending.remove(0, nl + 1);
            }
        });
    }

    // Printed last, when the port file and the input handler are in place. A request that arrives
    // before exec() starts waits in the socket's buffer.
    say(QStringLiteral("listening 127.0.0.1:%1").arg(server.port()));
    return app.exec();
}
