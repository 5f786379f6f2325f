#include "PortChecker.h"

#include "NetworkConnectionType.h"

#include <QDebug>
#include <QPointer>
#include <QStringList>

#if __has_include("TcpConnection.h")
#include "TcpConnection.h"
#define VARNEL_HAS_TCP_CONNECTION 1
#else
#include <QTcpSocket>
#endif

PortChecker::PortChecker(const QString &host, const QList<unsigned short> &ports,
                         int timeoutSeconds)
    : m_timeoutSeconds(timeoutSeconds)
{
    setObjectName("PortChecker");
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &PortChecker::onTimeout);
    for (unsigned short port : ports) {
#ifdef VARNEL_HAS_TCP_CONNECTION
        auto *connection = new TcpConnection(host, port);
        connect(connection, &TcpConnection::portIsAvailable, this, &PortChecker::onPortIsAvailable);
        m_connections.append(connection);
#else
        auto *socket = new QTcpSocket();
        socket->setProperty("host", host);
        socket->setProperty("port", port);
        connect(socket, &QTcpSocket::connected, this,
                [this, socket] { onPortIsAvailable(socket->peerPort()); });
        m_connections.append(socket);
#endif
    }
    m_portsText = networkPortsToString(ports);
}

PortChecker::~PortChecker()
{
    abort();
}

void PortChecker::start(bool stopOnFirst)
{
    m_stopOnFirst = stopOnFirst;
    m_done = false;
    qInfo().noquote().nospace() << objectName() << ": " << QString("Checking: %1").arg(m_portsText);
    for (QObject *object : qAsConst(m_connections)) {
#ifdef VARNEL_HAS_TCP_CONNECTION
        static_cast<TcpConnection *>(object)->connectToHost();
#else
        auto *socket = static_cast<QTcpSocket *>(object);
        socket->connectToHost(socket->property("host").toString(),
                              quint16(socket->property("port").toUInt()), QIODevice::ReadWrite,
                              QAbstractSocket::IPv4Protocol);
#endif
    }
    m_timer.start(m_timeoutSeconds * 1000);
}

void PortChecker::onPortIsAvailable(ushort port)
{
    if (m_stopOnFirst && m_done)
        return;
    qInfo().noquote().nospace() << objectName() << ": "
                                << QString("Port %1 is available").arg(port);
    const QPointer<PortChecker> self(this);
    emit portIsAvailable(port);
    if (!self)
        return; // a listener destroyed the checker
    m_timer.stop();
    m_done = true;
    if (m_stopOnFirst)
        abort();
}

void PortChecker::onTimeout()
{
    if (m_done)
        return;
    qInfo().noquote().nospace() << objectName() << ": Timeout";
    emit timeout();
}

void PortChecker::abort()
{
    // The reporting connection may be the sender of the signal being handled: cut every
    // connection off at once and let the event loop delete them (which aborts the sockets).
    for (QObject *object : qAsConst(m_connections)) {
        object->disconnect(this);
        disconnect(object, nullptr, this, nullptr);
#ifndef VARNEL_HAS_TCP_CONNECTION
        static_cast<QTcpSocket *>(object)->abort();
#endif
        object->deleteLater();
    }
    m_connections.clear();
}
