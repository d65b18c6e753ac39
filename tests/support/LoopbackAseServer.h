#pragma once

#include "AseReply.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace testsupport {

// An ASE server inside the test process: a loopback socket that answers each request with the
// stand-in server's reply for `state`, from the port it was asked on. Link standin_ase_reply.
class LoopbackAseServer
{
public:
    LoopbackAseServer()
    {
        m_socket.bind(QHostAddress::LocalHost, 0);
        QObject::connect(&m_socket, &QUdpSocket::readyRead, &m_socket, [this] {
            while (m_socket.hasPendingDatagrams()) {
                const QNetworkDatagram request = m_socket.receiveDatagram();
                ++requests;
                lastClientPort = request.senderPort();
                if (answer)
                    m_socket.writeDatagram(standin::buildReply(state), request.senderAddress(),
                                           request.senderPort());
            }
        });
    }

    QString gamePort() const { return QString::number(m_socket.localPort() - 123); }
    // Answers the last request now, with the reply for `state`.
    void replyToLast()
    {
        m_socket.writeDatagram(standin::buildReply(state), QHostAddress::LocalHost, lastClientPort);
    }

    standin::ServerState state;
    bool answer = true;
    int requests = 0;
    quint16 lastClientPort = 0;

private:
    QUdpSocket m_socket;
};

} // namespace testsupport
