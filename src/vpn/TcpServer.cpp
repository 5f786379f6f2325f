#include "vpn/TcpServer.h"

#include "base/Log.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtDebug>
#include <QtEndian>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

TcpServer::TcpServer(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("TcpServer"));
}

TcpServer::~TcpServer() = default;

unsigned int TcpServer::start(const QString &host, unsigned int port)
{
    delete m_server; // also deletes a connection it accepted
    m_server = nullptr;
    m_connection = nullptr;
    m_quietClose = false;

    m_server = new QTcpServer(this);
    m_server->setMaxPendingConnections(1);
    connect(m_server, &QTcpServer::acceptError, this, &TcpServer::onAcceptError);
    connect(m_server, &QTcpServer::newConnection, this, &TcpServer::onNewConnection);

    const QHostAddress address(host);
    for (unsigned int candidate = port; candidate < port + unsigned(m_portRange); ++candidate) {
        if (candidate > 65535)
            break;
        if (m_server->listen(address, quint16(candidate))) {
            emit serverStarted();
            return candidate;
        }
    }
    Log::critical(this) << QStringLiteral("Can't start TCP server, %1, %2")
                               .arg(int(m_server->serverError()))
                               .arg(m_server->errorString());
    return 0;
}

void TcpServer::stop()
{
    if (m_server)
        m_server->close();
}

bool TcpServer::isOpen() const
{
    return !m_closed && m_connection && m_connection->isOpen();
}

QTcpSocket *TcpServer::socket() const
{
    return isOpen() ? m_connection.data() : nullptr;
}

qint64 TcpServer::write(const char *data)
{
    if (!isOpen() || !data)
        return 0;
    const qint64 written = m_connection->write(data, qint64(qstrlen(data)));
    m_connection->flush();
    return written < 0 ? 0 : written;
}

QString TcpServer::readLine()
{
    if (!isOpen()) {
        Log::warning(this) << "Socket is not opened";
        return QString();
    }
    if (!m_connection->canReadLine())
        return QString();
    QByteArray line = m_connection->readLine();
    const int zero = line.indexOf('\0');
    if (zero >= 0)
        line.truncate(zero);
    return QString::fromLatin1(line);
}

void TcpServer::setNoWarnOnCloseError(bool value)
{
    m_quietClose = value;
}

long TcpServer::peerUid(const QTcpSocket *socket)
{
    if (!socket || socket->peerAddress().protocol() != QAbstractSocket::IPv4Protocol)
        return -1;
    // In the table the peer's socket has our peer address as its local end and our
    // address as its remote end; addresses are printed as the raw 32-bit word in hex.
    auto endpoint = [](const QHostAddress &address, quint16 port) {
        const quint32 network = qToBigEndian(address.toIPv4Address());
        return QStringLiteral("%1:%2")
            .arg(QString::number(network, 16).toUpper().rightJustified(8, QLatin1Char('0')))
            .arg(QString::number(port, 16).toUpper().rightJustified(4, QLatin1Char('0')));
    };
    const QString peerLocal = endpoint(socket->peerAddress(), socket->peerPort());
    const QString peerRemote = endpoint(socket->localAddress(), socket->localPort());
    QFile table(QStringLiteral("/proc/thread-self/net/tcp"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    table.readLine(); // header
    while (!table.atEnd()) {
        const QStringList fields =
            QString::fromLatin1(table.readLine()).simplified().split(QLatin1Char(' '));
        // sl local remote st queues timer retransmit uid ...
        if (fields.size() > 7 && fields.at(1) == peerLocal && fields.at(2) == peerRemote) {
            bool ok = false;
            const long uid = fields.at(7).toLong(&ok);
            return ok ? uid : -1;
        }
    }
    return -1;
}

bool TcpServer::peerIsTrusted(long uid)
{
    return uid == 0 || (uid >= 0 && uid_t(uid) == ::getuid());
}

void TcpServer::onAcceptError(QAbstractSocket::SocketError socketError)
{
    Log::critical(this) << QStringLiteral("Accept error: %1").arg(int(socketError));
}

void TcpServer::onNewConnection()
{
    if (!m_server)
        return;
    QTcpSocket *connection = m_server->nextPendingConnection();
    if (!connection)
        return;
    // The tunnel program receives the user's password on this connection: only a program
    // of root (run by the privileged service) or of this user may have it.
    const long uid = peerUid(connection);
    if (!peerIsTrusted(uid)) {
        Log::warning(this)
            << QStringLiteral("Refused connection from a program of user %1").arg(uid);
        connection->abort();
        connection->deleteLater();
        return;
    }
    Log::info(this) << QStringLiteral("New connection on port %1").arg(m_server->serverPort());
    m_closed = false;
    m_connection = connection;
    m_server->close(); // no second client can connect
    connection->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    setQuickAck(connection->socketDescriptor());
    connect(connection, &QTcpSocket::disconnected, this, &TcpServer::onSocketDisconnected);
    connect(connection, &QTcpSocket::connected, this, &TcpServer::onSocketConnected);
    connect(connection, &QTcpSocket::readyRead, this, &TcpServer::onReadyRead);
    connect(connection, &QAbstractSocket::errorOccurred, this, &TcpServer::onSocketError);
}

void TcpServer::onReadyRead()
{
    // openvpn writes its answers as separate small packets and holds each next one until
    // the previous one is acknowledged; acknowledge at once instead of after the kernel's
    // delayed-acknowledgement pause (about 40 ms per exchange). The kernel leaves the
    // quick mode again by itself, so it is set after every read.
    if (m_connection)
        setQuickAck(m_connection->socketDescriptor());
    emit readyRead();
}

void TcpServer::setQuickAck(qintptr descriptor)
{
    if (descriptor < 0)
        return;
    const int on = 1;
    ::setsockopt(int(descriptor), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}

void TcpServer::onSocketConnected()
{
    Log::info(this) << "Socket connected";
}

void TcpServer::onSocketDisconnected()
{
    QTcpSocket *connection = qobject_cast<QTcpSocket *>(sender());
    if (connection)
        connection->deleteLater();
    if (connection == m_connection)
        m_connection = nullptr;
}

void TcpServer::onSocketError(QAbstractSocket::SocketError error)
{
    QTcpSocket *connection = qobject_cast<QTcpSocket *>(sender());
    if (m_quietClose && error == QAbstractSocket::RemoteHostClosedError) {
        Log::info(this) << "Closed";
    } else {
        Log::warning(this) << QStringLiteral("On error: %1 (%2)")
                                  .arg(connection ? connection->errorString() : QString())
                                  .arg(int(error));
    }
    if (connection && connection == m_connection)
        connection->abort();
    m_closed = true;
    emit socketError(error);
}
