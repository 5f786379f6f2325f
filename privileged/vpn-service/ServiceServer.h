// The WebSocket side of the service: listens on 127.0.0.1 only, lets in only connections
// of allowed local users (checked on the TCP connection, before the handshake), refuses
// handshakes that carry an Origin (a browser's), and turns client commands into programs.
#pragma once

#include "ProcessManager.h"
#include "ProgramPolicy.h"
#include "ServiceConfig.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QWebSocketServer>

class QWebSocket;

class ServiceServer : public QObject
{
    Q_OBJECT
public:
    static const int maxClients = 8;
    static const int maxMessageSize = 64 * 1024;
    static const int handshakeTimeoutMs = 5000;

    explicit ServiceServer(const ServiceConfig &config, QObject *parent = nullptr);
    ~ServiceServer() override;

    bool listen();
    quint16 port() const;
    // Ends every program the service started.
    void shutdown();

    // Handles one text message of a client with the given user id.
    void handleCommand(const QString &text, uid_t peerUid);

private:
    void onTcpConnection();
    void onWebSocketConnection();
    void onTextMessage(QWebSocket *client, const QString &text);
    void onClientGone(QWebSocket *client);
    void broadcast(const QString &line);
    void refuse(const QString &tag, const QString &reason);

    ServiceConfig m_config;
    ProgramPolicy m_policy;
    QTcpServer m_tcpServer;
    QWebSocketServer m_webSocketServer;
    ProcessManager m_processes;
    QHash<quint16, uid_t> m_pendingUids; // peer port -> user, until the handshake is done
    QHash<QWebSocket *, uid_t> m_clients;
};
