// The WebSocket side of the service: listens on 127.0.0.1 only, lets in only connections
// of allowed local users (checked on the TCP connection, before the handshake), refuses
// handshakes that carry an Origin (a browser's), and turns client commands into programs.
//
// Between users: every program belongs to the user who asked for it, its status lines go
// to that user's connections only, and only that user or root may end it. The kill switch
// and the system DNS are machine-wide: while one user's tunnel has them in force, only
// that user or root may change or lift them. Each user has a share of the connection and
// program slots; commands that lift protection never wait for a slot.
#pragma once

#include "vpn-service/HostRouteGuard.h"
#include "vpn-service/ProcessManager.h"
#include "vpn-service/ProgramPolicy.h"
#include "vpn-service/ServiceConfig.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QWebSocketServer>

class QTcpSocket;
class QWebSocket;

class ServiceServer : public QObject
{
    Q_OBJECT
public:
    static const int maxClients = 16;
    static const int maxClientsPerUser = 4;
    static const int maxPrograms = 32;
    static const int maxProgramsPerUser = 8;
    static const int maxMessageSize = 64 * 1024;
    static const int handshakeTimeoutMs = 5000;

    explicit ServiceServer(const ServiceConfig &config, QObject *parent = nullptr);
    ~ServiceServer() override;

    bool listen();
    quint16 port() const;
    // Ends every program the service started.
    void shutdown();

private:
    // Kill switch or system DNS: in force since a run of the owner set it.
    struct Protection
    {
        const char *name;
        bool inForce;
        uid_t owner;
        int generation; // counts the runs that set it
    };
    // A run that sets or lifts a protection, until it has ended.
    struct ProtectionRun
    {
        Protection *protection;
        bool lifts;
        int generation;
    };
    struct PendingConnection
    {
        QPointer<QTcpSocket> socket;
        uid_t uid;
    };

    void onTcpConnection();
    void onWebSocketConnection();
    void onTextMessage(QWebSocket *client, const QString &text);
    void onClientGone(QWebSocket *client);
    void onRunEnded(int id, int code);
    // Undoes what a killed wireguard-service run left (routes, interface, wireguard-go,
    // name servers); nothing when no run left a record.
    void cleanUpWireGuard();
    void handleCommand(QWebSocket *client, const QString &text, uid_t peerUid);
    void startProgram(QWebSocket *client, const ProgramPolicy::Launch &launch, uid_t peerUid);
    void sendToUser(const QString &line, uid_t uid);
    // Who has the kill switch and the system DNS in force survives a restart of the
    // service: kept in the private folder.
    QString protectionFile() const;
    void loadProtection();
    void saveProtection() const;
    void refuse(QWebSocket *client, const QString &tag, const QString &reason, int status);
    int connectionsOf(uid_t uid) const;
    static QString connectionKey(const QHostAddress &local, quint16 localPort,
                                 const QHostAddress &peer, quint16 peerPort);

    ServiceConfig m_config;
    ProgramPolicy m_policy;
    QTcpServer m_tcpServer;
    QWebSocketServer m_webSocketServer;
    ProcessManager m_processes;
    HostRouteGuard m_hostRoutes;
    // Until the handshake is done, by the whole address pair of the connection.
    QHash<QString, PendingConnection> m_pending;
    QHash<QWebSocket *, uid_t> m_clients;
    Protection m_killSwitch;
    Protection m_dns;
    QHash<int, ProtectionRun> m_protectionRuns;
    QSet<int> m_wireGuardRuns;
};
