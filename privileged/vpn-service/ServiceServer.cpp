#include "ServiceServer.h"

#include "PeerCredentials.h"
#include "ServiceCommand.h"

#include <QDebug>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>

ServiceServer::ServiceServer(const ServiceConfig &config, QObject *parent)
    : QObject(parent), m_config(config), m_policy(config),
      m_webSocketServer(QStringLiteral("vpn-service"), QWebSocketServer::NonSecureMode)
{
    setObjectName(QStringLiteral("ServiceServer"));
    m_tcpServer.setMaxPendingConnections(maxClients);
    m_webSocketServer.setHandshakeTimeout(handshakeTimeoutMs);
    m_webSocketServer.setMaxPendingConnections(maxClients);

    connect(&m_tcpServer, &QTcpServer::newConnection, this, &ServiceServer::onTcpConnection);
    connect(&m_webSocketServer, &QWebSocketServer::newConnection, this,
            &ServiceServer::onWebSocketConnection);
    // A web page in a browser may open ws://127.0.0.1 too, but a browser always names the
    // page's origin; the client sends none.
    connect(&m_webSocketServer, &QWebSocketServer::originAuthenticationRequired, this,
            [this](QWebSocketCorsAuthenticator *authenticator) {
                if (!authenticator->origin().isEmpty()) {
                    qWarning().noquote().nospace()
                        << objectName() << ": Refused handshake with an Origin header";
                    authenticator->setAllowed(false);
                }
            });
    connect(&m_processes, &ProcessManager::statusLine, this, &ServiceServer::broadcast);
}

ServiceServer::~ServiceServer()
{
    shutdown();
}

bool ServiceServer::listen()
{
    if (!m_tcpServer.listen(QHostAddress::LocalHost, m_config.port())) {
        qCritical().noquote().nospace()
            << objectName() << ": Cannot listen on 127.0.0.1:" << m_config.port() << ": "
            << m_tcpServer.errorString();
        return false;
    }
    qInfo().noquote().nospace() << objectName() << ": Listening on 127.0.0.1:" << port();
    return true;
}

quint16 ServiceServer::port() const
{
    return m_tcpServer.serverPort();
}

void ServiceServer::shutdown()
{
    m_tcpServer.close();
    m_processes.stopAll(3000);
    const QList<QWebSocket *> clients = m_clients.keys();
    m_clients.clear();
    for (QWebSocket *client : clients) {
        client->disconnect(this);
        client->abort();
        client->deleteLater();
    }
}

void ServiceServer::onTcpConnection()
{
    while (QTcpSocket *socket = m_tcpServer.nextPendingConnection()) {
        uid_t uid = 0;
        const QHostAddress peer = socket->peerAddress();
        const quint16 peerPort = socket->peerPort();
        QString refusal;
        if (m_clients.size() + m_pendingUids.size() >= maxClients)
            refusal = QStringLiteral("too many connections");
        else if (!peer.isLoopback())
            refusal = QStringLiteral("peer is not on the loopback address");
        else if (!PeerCredentials::uidOfPeer(peer, peerPort, socket->localAddress(),
                                             socket->localPort(), &uid))
            refusal = QStringLiteral("owner of the peer socket not found");
        else if (!m_config.isAllowedUser(uid))
            refusal = QStringLiteral("user %1 is not allowed").arg(uid);
        if (!refusal.isEmpty()) {
            qWarning().noquote().nospace() << objectName() << ": Refused connection: " << refusal;
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_pendingUids.insert(peerPort, uid);
        connect(socket, &QTcpSocket::disconnected, this,
                [this, peerPort]() { m_pendingUids.remove(peerPort); });
        m_webSocketServer.handleConnection(socket);
    }
}

void ServiceServer::onWebSocketConnection()
{
    while (QWebSocket *client = m_webSocketServer.nextPendingConnection()) {
        if (!m_pendingUids.contains(client->peerPort())) {
            qWarning().noquote().nospace() << objectName() << ": Refused unknown connection";
            client->abort();
            client->deleteLater();
            continue;
        }
        const uid_t uid = m_pendingUids.take(client->peerPort());
        client->setMaxAllowedIncomingMessageSize(maxMessageSize);
        client->setMaxAllowedIncomingFrameSize(maxMessageSize);
        m_clients.insert(client, uid);
        qInfo().noquote().nospace() << objectName() << ": Client connected (user " << uid << ")";
        connect(client, &QWebSocket::textMessageReceived, this,
                [this, client](const QString &text) { onTextMessage(client, text); });
        connect(client, &QWebSocket::binaryMessageReceived, this, [this]() {
            qWarning().noquote().nospace() << objectName() << ": Ignored a binary message";
        });
        connect(client, &QWebSocket::disconnected, this,
                [this, client]() { onClientGone(client); });
    }
}

void ServiceServer::onClientGone(QWebSocket *client)
{
    if (m_clients.remove(client) > 0)
        qInfo().noquote().nospace() << objectName() << ": Client disconnected";
    client->deleteLater();
}

void ServiceServer::onTextMessage(QWebSocket *client, const QString &text)
{
    if (!m_clients.contains(client))
        return;
    handleCommand(text, m_clients.value(client));
}

void ServiceServer::refuse(const QString &tag, const QString &reason)
{
    qWarning().noquote().nospace()
        << objectName() << ": Refused start of '" << tag << "': " << reason;
    m_processes.reportRefused(tag, ProcessManager::statusRefused);
}

void ServiceServer::handleCommand(const QString &text, uid_t peerUid)
{
    const ServiceCommand command = ServiceCommand::parse(text);
    switch (command.type()) {
    case ServiceCommand::Type::Init:
        qInfo().noquote().nospace()
            << objectName() << ": Client registered (user " << peerUid << ")";
        return;
    case ServiceCommand::Type::Kill:
    case ServiceCommand::Type::Stop:
        if (!ProgramPolicy::tags().contains(command.tag())) {
            qWarning().noquote().nospace() << objectName() << ": Refused to end unknown tag";
            return;
        }
        if (command.type() == ServiceCommand::Type::Kill)
            m_processes.kill(command.tag());
        else
            m_processes.stop(command.tag());
        return;
    case ServiceCommand::Type::Invalid:
        if (command.isStartRequest())
            refuse(command.tag(), command.error());
        else
            qWarning().noquote().nospace()
                << objectName() << ": Refused command: " << command.error();
        return;
    case ServiceCommand::Type::Start:
        break;
    }
    ProgramPolicy::Launch launch;
    QString error;
    if (!m_policy.check(command.words(), peerUid, &launch, &error)) {
        refuse(command.tag(), error);
        return;
    }
    m_processes.start(launch);
}

void ServiceServer::broadcast(const QString &line)
{
    for (auto it = m_clients.constBegin(); it != m_clients.constEnd(); ++it)
        it.key()->sendTextMessage(line);
}
