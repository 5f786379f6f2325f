/*
 * Tries one TCP connection to a host and port and emits portIsAvailable() with the peer's port
 * once it connects.
 */
#include "vpn/TcpConnection.h"

#include <QTcpSocket>

TcpConnection::TcpConnection(const QString &host, unsigned short port)
    : QObject(nullptr), m_host(host), m_port(port), m_socket(new QTcpSocket(this))
{
    setObjectName(QStringLiteral("TcpConnection"));
    connect(m_socket, &QTcpSocket::connected, this, &TcpConnection::onConnected);
}

TcpConnection::~TcpConnection()
{
    abort();
}

void TcpConnection::connectToHost()
{
    // Connects over IPv4 only; a failed attempt emits no signal from this class.
    m_socket->connectToHost(m_host, m_port, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
}

void TcpConnection::abort()
{
    m_socket->abort();
}

void TcpConnection::onConnected()
{
    emit portIsAvailable(m_socket->peerPort());
}
