/*
 * Accepts WebSocket clients on 127.0.0.1. A TCP connection is admitted only when the local user
 * owning the peer socket is allowed and within the limits. It waits in a pending table, keyed by
 * its address quadruple, until the handshake finishes, and its uid then moves to the client table.
 * Each text message is parsed as a command, and starts are checked by ProgramPolicy and run
 * through ProcessManager, whose status lines go to that user's connections. Kill switch and system
 * DNS are protections owned by one user and saved in the private folder.
 */
#include "vpn-service/ServiceServer.h"

#include "common/AtomicFile.h"
#include "common/ObjectLog.h"
#include "common/SecurePath.h"
#include "common/WireGuardRecord.h"
#include "vpn-service/PeerCredentials.h"
#include "vpn-service/ServiceCommand.h"

#include <cstdio>
#include <unistd.h>

#include <QDebug>
#include <QFile>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>

// Each Protection starts as its name, not in force, owner 0 and generation 0.
ServiceServer::ServiceServer(const ServiceConfig &config, QObject *parent)
    : QObject(parent), m_config(config), m_policy(config),
      m_webSocketServer(QStringLiteral("vpn-service"), QWebSocketServer::NonSecureMode),
      m_hostRoutes(config.privateFolder()),
      m_killSwitch{"kill switch", false, 0, 0}, m_dns{"system DNS", false, 0, 0}
{
    setObjectName(QStringLiteral("ServiceServer"));
    // Both servers keep at most maxClients waiting connections.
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
                // Only a non-empty Origin is refused; without one the authenticator is left
                // unchanged.
                if (!authenticator->origin().isEmpty()) {
                    ObjectLog::warning(this) << "Refused handshake with an Origin header";
                    authenticator->setAllowed(false);
                }
            });
    // Status lines from ProcessManager are routed by uid to that user's connections.
    connect(&m_processes, &ProcessManager::statusLine, this, &ServiceServer::sendToUser);
    connect(&m_processes, &ProcessManager::runEnded, this, &ServiceServer::onRunEnded);
    connect(&m_processes, &ProcessManager::runStarted, this,
            [this](int id, qint64 pid) { m_hostRoutes.runStarted(id, pid); });
    // Saved protection owners are read back, and leftovers of WireGuard and host routes are
    // cleared, before listen() lets any client in.
    loadProtection();
    cleanUpWireGuard();
    m_hostRoutes.cleanUp();
    // The protection follows a new connection sooner when its tools wait, loaded.
    if (m_config.toolStandby()) {
        for (const QString &tag : {QStringLiteral("killswitch"), QStringLiteral("dns")})
            m_processes.keepStandby(tag, m_policy.programPath(tag));
    }
}

ServiceServer::~ServiceServer()
{
    // After an earlier shutdown the tables are already empty, and only the close and stopAll are
    // repeated.
    shutdown();
}

bool ServiceServer::listen()
{
    if (!m_tcpServer.listen(QHostAddress::LocalHost, m_config.port())) {
        ObjectLog::critical(this) << "Cannot listen on 127.0.0.1:" << m_config.port() << ": "
                                  << m_tcpServer.errorString();
        return false;
    }
    ObjectLog::info(this) << "Listening on 127.0.0.1:" << port();
    return true;
}

quint16 ServiceServer::port() const
{
    return m_tcpServer.serverPort();
}

void ServiceServer::shutdown()
{
    // Closing the TCP server first stops new connections before the programs are ended.
    m_tcpServer.close();
    m_processes.stopAll(3000);
    // Ended without a word back to this object: it may be going, its tables with it (the
    // sockets of unfinished handshakes belong to the TCP server, which goes after them).
    const QList<PendingConnection> pending = m_pending.values();
    m_pending.clear();
    for (const PendingConnection &connection : pending) {
        // A pending socket may already be gone, as its QPointer shows.
        if (connection.socket.isNull())
            continue;
        // Disconnecting this object first keeps the forget and onClientGone handlers from running
        // against cleared tables.
        connection.socket->disconnect(this);
        connection.socket->abort();
        connection.socket->deleteLater();
    }
    const QList<QWebSocket *> clients = m_clients.keys();
    m_clients.clear();
    for (QWebSocket *client : clients) {
        client->disconnect(this);
        client->abort();
        client->deleteLater();
    }
}

// The four parts name one TCP connection, which is how the QWebSocket made after the handshake is
// matched to the pending entry that holds its uid.
QString ServiceServer::connectionKey(const QHostAddress &local, quint16 localPort,
                                     const QHostAddress &peer, quint16 peerPort)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(local.toString())
        .arg(localPort)
        .arg(peer.toString())
        .arg(peerPort);
}

int ServiceServer::connectionsOf(uid_t uid) const
{
    // Pending connections count as well, so that many handshakes opened at once cannot pass the
    // per-user limit.
    int count = 0;
    for (auto it = m_clients.constBegin(); it != m_clients.constEnd(); ++it) {
        if (it.value() == uid)
            ++count;
    }
    for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it) {
        if (it.value().uid == uid)
            ++count;
    }
    return count;
}

void ServiceServer::onTcpConnection()
{
    while (QTcpSocket *socket = m_tcpServer.nextPendingConnection()) {
        uid_t uid = 0;
        const QHostAddress peer = socket->peerAddress();
        const quint16 peerPort = socket->peerPort();
        QString refusal;
        // The checks run in order, and the first that fails names the refusal: loopback peer, a
        // known owner of the peer socket, an allowed user, the per-user limit, then the total
        // limit.
        if (!peer.isLoopback())
            refusal = QStringLiteral("peer is not on the loopback address");
        else if (!PeerCredentials::uidOfPeer(peer, peerPort, socket->localAddress(),
                                             socket->localPort(), &uid))
            refusal = QStringLiteral("owner of the peer socket not found");
        else if (!m_config.isAllowedUser(uid))
            refusal = QStringLiteral("user %1 is not allowed").arg(uid);
        else if (connectionsOf(uid) >= maxClientsPerUser)
            refusal = QStringLiteral("user %1 has too many connections").arg(uid);
        // Root keeps its share even when the other users fill every slot.
        else if (uid != 0 && m_clients.size() + m_pending.size() >= maxClients)
            refusal = QStringLiteral("too many connections");
        if (!refusal.isEmpty()) {
            ObjectLog::warning(this) << "Refused connection: " << refusal;
            socket->abort();
            socket->deleteLater();
            continue;
        }
        const QString key =
            connectionKey(socket->localAddress(), socket->localPort(), peer, peerPort);
        m_pending.insert(key, PendingConnection{socket, uid});
        // A key can be reused by a later connection from the same ports, so only the entry still
        // holding this socket is removed; the result tells the timer whether the handshake was
        // still pending.
        const auto forget = [this, key, socket]() {
            const auto it = m_pending.find(key);
            if (it != m_pending.end() && it.value().socket == socket) {
                m_pending.erase(it);
                return true;
            }
            return false;
        };
        connect(socket, &QTcpSocket::disconnected, this, forget);
        // Each message leaves at once: a report written right after another ("started:",
        // then "finished:") must not wait for the acknowledgement of the first, which the
        // peer's kernel delays by about 40 ms.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // A handshake that is not complete in time ends the connection.
        QTimer::singleShot(handshakeTimeoutMs, socket, [this, socket, forget]() {
            // Once the handshake has finished the entry is gone, forget returns false and the
            // connection stays open; tying the timer to the socket keeps it from firing after the
            // socket is deleted.
            if (forget()) {
                ObjectLog::warning(this) << "Handshake not complete in time, connection closed";
                socket->abort();
            }
        });
        // The WebSocket server now runs the handshake on this socket; a finished one arrives in
        // onWebSocketConnection.
        m_webSocketServer.handleConnection(socket);
    }
}

void ServiceServer::onWebSocketConnection()
{
    while (QWebSocket *client = m_webSocketServer.nextPendingConnection()) {
        const QString key = connectionKey(client->localAddress(), client->localPort(),
                                          client->peerAddress(), client->peerPort());
        // A client with no live pending entry, such as one whose handshake timed out, is refused.
        if (!m_pending.contains(key) || m_pending.value(key).socket.isNull()) {
            ObjectLog::warning(this) << "Refused unknown connection";
            client->abort();
            client->deleteLater();
            continue;
        }
        // The uid found at TCP time moves with the client; every later message is judged by it
        // alone.
        const uid_t uid = m_pending.take(key).uid;
        // Messages and frames are each capped at maxMessageSize.
        client->setMaxAllowedIncomingMessageSize(maxMessageSize);
        client->setMaxAllowedIncomingFrameSize(maxMessageSize);
        m_clients.insert(client, uid);
        ObjectLog::info(this) << "Client connected (user " << uid << ")";
        connect(client, &QWebSocket::textMessageReceived, this,
                [this, client](const QString &text) { onTextMessage(client, text); });
        connect(client, &QWebSocket::binaryMessageReceived, this,
                [this]() { ObjectLog::warning(this) << "Ignored a binary message"; });
        connect(client, &QWebSocket::disconnected, this,
                [this, client]() { onClientGone(client); });
    }
}

void ServiceServer::onClientGone(QWebSocket *client)
{
    // The socket is deleted later whether or not it was still listed.
    if (m_clients.remove(client) > 0)
        ObjectLog::info(this) << "Client disconnected";
    client->deleteLater();
}

void ServiceServer::onTextMessage(QWebSocket *client, const QString &text)
{
    // A message from a client that is no longer listed is dropped.
    if (!m_clients.contains(client))
        return;
    handleCommand(client, text, m_clients.value(client));
}

void ServiceServer::refuse(QWebSocket *client, const QString &tag, const QString &reason,
                           int status)
{
    ObjectLog::warning(this) << "Refused start of '" << tag << "': " << reason;
    // Only the connection that asked learns of it.
    if (m_clients.contains(client))
        client->sendTextMessage(ProcessManager::refusedLine(tag, status));
}

// Init only logs. Kill and stop act on a known tag and send the client no reply. An invalid
// command gets a refusal line only when it was meant as a start, and a start must pass the policy
// check before startProgram.
void ServiceServer::handleCommand(QWebSocket *client, const QString &text, uid_t peerUid)
{
    const ServiceCommand command = ServiceCommand::parse(text);
    switch (command.type()) {
    case ServiceCommand::Type::Init:
        ObjectLog::info(this) << "Client registered (user " << peerUid << ")";
        return;
    case ServiceCommand::Type::Kill:
    case ServiceCommand::Type::Stop:
        if (!ProgramPolicy::tags().contains(command.tag())) {
            ObjectLog::warning(this) << "Refused to end unknown tag";
            return;
        }
        // A result of 0 means nothing matched for this user, which is only logged.
        if ((command.type() == ServiceCommand::Type::Kill
                 ? m_processes.kill(command.tag(), peerUid)
                 : m_processes.stop(command.tag(), peerUid)) == 0)
            ObjectLog::info(this) << "No '" << command.tag() << "' of user " << peerUid << " runs";
        return;
    case ServiceCommand::Type::Invalid:
        if (command.isStartRequest())
            refuse(client, command.tag(), command.error(), ProcessManager::statusRefused);
        else
            ObjectLog::warning(this) << "Refused command: " << command.error();
        return;
    case ServiceCommand::Type::Start:
        break;
    }
    ProgramPolicy::Launch launch;
    QString error;
    if (!m_policy.check(command.words(), peerUid, &launch, &error)) {
        refuse(client, command.tag(), error, ProcessManager::statusRefused);
        return;
    }
    startProgram(client, launch, peerUid);
}

void ServiceServer::startProgram(QWebSocket *client, const ProgramPolicy::Launch &launch,
                                 uid_t peerUid)
{
    // The policy check may have made private copies of configuration files; with no program to
    // run, they are removed here.
    const auto refuseLaunch = [&](const QString &reason, int status) {
        for (const QString &file : launch.privateFiles)
            ::unlink(file.toLocal8Bit().constData());
        refuse(client, launch.tag, reason, status);
    };
    const QString verb = launch.arguments.value(0);
    Protection *protection = nullptr;
    bool lifts = false;
    // A run lifts a protection only with these verbs: killswitch disable, or dns reset or user;
    // any other killswitch or dns run sets it.
    if (launch.tag == QLatin1String("killswitch")) {
        protection = &m_killSwitch;
        lifts = verb == QLatin1String("disable");
    } else if (launch.tag == QLatin1String("dns")) {
        protection = &m_dns;
        lifts = verb == QLatin1String("reset") || verb == QLatin1String("user");
    }
    // While another user's protection is in force, every run of that tool, lifting or not, is
    // refused to all but its owner and root.
    if (protection && protection->inForce && protection->owner != peerUid && peerUid != 0) {
        refuseLaunch(QStringLiteral("the %1 is in force for user %2")
                         .arg(QLatin1String(protection->name))
                         .arg(protection->owner),
                     ProcessManager::statusRefused);
        return;
    }
    if (launch.tag == QLatin1String("openvpn")) {
        // openvpn hands the management peer the user's password dialogue: the port must
        // be one this user listens on, not one another user took first.
        const int option = launch.arguments.indexOf(QStringLiteral("--management"));
        // The port is the second word after --management; when the option is missing, the option <
        // 0 test refuses before the port matters.
        const quint16 port = quint16(launch.arguments.value(option + 2).toUInt());
        uid_t listener = 0;
        if (option < 0 || !PeerCredentials::uidOfLoopbackListener(port, &listener) ||
            listener != peerUid) {
            refuseLaunch(QStringLiteral("management port %1 is not listened on by user %2")
                             .arg(port)
                             .arg(peerUid),
                         ProcessManager::statusRefused);
            return;
        }
    }
    // The program limits apply only to runs that set something, so lifting a protection is never
    // stopped by them; start is told the same through its last argument.
    if (!lifts) {
        if (m_processes.countedRuns(peerUid) >= maxProgramsPerUser) {
            refuseLaunch(QStringLiteral("too many programs running for user %1").arg(peerUid),
                         ProcessManager::statusTooManyPrograms);
            return;
        }
        if (m_processes.countedRuns() >= maxPrograms) {
            refuseLaunch(QStringLiteral("too many programs running"),
                         ProcessManager::statusTooManyPrograms);
            return;
        }
    }
    const int id = m_processes.start(launch, peerUid, !lifts);
    // WireGuard runs are remembered so that their end triggers a clean-up, and openvpn runs pass
    // their arguments on for host routes.
    if (launch.tag == QLatin1String("wireguard-service"))
        m_wireGuardRuns.insert(id);
    if (launch.tag == QLatin1String("openvpn"))
        m_hostRoutes.runStarting(id, launch.arguments);
    if (!protection)
        return;
    // A setting run marks the protection in force for this user at once, before the tool reports
    // back, bumps the generation and saves the owners.
    if (!lifts) {
        protection->inForce = true;
        protection->owner = peerUid;
        ++protection->generation;
        saveProtection();
    }
    // The generation is stored with the run for onRunEnded to compare. Example: a disable run
    // records generation 1, another enable then makes it 2, and the disable ending with code 0 no
    // longer lifts anything.
    m_protectionRuns.insert(id, ProtectionRun{protection, lifts, protection->generation});
}

// Runs the WireGuard record clean-up on its default path and logs each message it reports.
void ServiceServer::cleanUpWireGuard()
{
    QStringList messages;
    WireGuardRecord::cleanUp(WireGuardRecord::defaultPath(), &messages);
    for (const QString &message : qAsConst(messages))
        ObjectLog::warning(this) << "WireGuard clean-up: " << message;
}

void ServiceServer::onRunEnded(int id, int code)
{
    // Each ended WireGuard run triggers a full clean-up, and host routes hear of every ended run.
    if (m_wireGuardRuns.remove(id))
        cleanUpWireGuard();
    m_hostRoutes.runEnded(id);
    const auto it = m_protectionRuns.find(id);
    if (it == m_protectionRuns.end())
        return;
    const ProtectionRun run = it.value();
    m_protectionRuns.erase(it);
    // Lifted only when the tool says so, and only when nothing set it again meanwhile.
    if (run.lifts && code == 0 && run.generation == run.protection->generation &&
        run.protection->inForce) {
        run.protection->inForce = false;
        saveProtection();
        ObjectLog::info(this) << "The " << run.protection->name << " of user "
                              << run.protection->owner << " is lifted";
    }
}

// QPointers let the caller see a client that was deleted while it works through the list.
QList<QPointer<QWebSocket>> ServiceServer::clientsOf(uid_t uid) const
{
    QList<QPointer<QWebSocket>> clients;
    for (auto it = m_clients.constBegin(); it != m_clients.constEnd(); ++it) {
        if (it.value() == uid)
            clients << it.key();
    }
    return clients;
}

void ServiceServer::sendToUser(const QString &line, uid_t uid)
{
    // A write that fails ends its connection at once (and so removes it from the table):
    // walk a copy and send only to those still there.
    for (const QPointer<QWebSocket> &client : clientsOf(uid)) {
        if (client.isNull() || !m_clients.contains(client.data()))
            continue;
        // Out at once: a report such as "protection in force" must not wait behind the
        // work that follows it in this turn of the event loop.
        client->sendTextMessage(line);
        if (!client.isNull() && m_clients.contains(client.data()))
            client->flush();
    }
}

QString ServiceServer::protectionFile() const
{
    return m_config.privateFolder() + QStringLiteral("/protection");
}

void ServiceServer::loadProtection()
{
    QByteArray data;
    uid_t fileOwner = 0;
    QString error;
    // A file that cannot be read within 4096 bytes, or is not owned by the service's effective
    // user, leaves every protection off.
    if (!SecurePath::readFile(protectionFile(), 4096, &data, &fileOwner, &error) ||
        fileOwner != ::geteuid())
        return;
    // Lines "killswitch UID" and "dns UID" for what is in force.
    for (const QByteArray &line : data.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        bool ok = false;
        const uint owner = words.value(1).toUInt(&ok);
        // Lines that are not two words with a number are skipped; generations are not restored and
        // stay 0.
        if (words.size() != 2 || !ok)
            continue;
        Protection *protection = words.at(0) == "killswitch" ? &m_killSwitch
                                 : words.at(0) == "dns"      ? &m_dns
                                                             : nullptr;
        if (!protection)
            continue;
        protection->inForce = true;
        protection->owner = uid_t(owner);
        ObjectLog::info(this) << "The " << protection->name << " is in force for user " << owner;
    }
}

void ServiceServer::saveProtection() const
{
    QByteArray data;
    if (m_killSwitch.inForce)
        data += "killswitch " + QByteArray::number(m_killSwitch.owner) + '\n';
    if (m_dns.inForce)
        data += "dns " + QByteArray::number(m_dns.owner) + '\n';
    const QString file = protectionFile();
    // With nothing in force the file is removed, so its absence means no protection.
    if (data.isEmpty()) {
        ::unlink(QFile::encodeName(file).constData());
        return;
    }
    QString error;
    // The file is written with mode 0600; a failure is only logged, and the protection stays as
    // held in memory.
    if (!AtomicFile::replace(file, data, 0600, &error))
        ObjectLog::warning(this) << "Cannot keep the protection owners: " << error;
}
