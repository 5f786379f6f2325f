/*
 * Keeps one WebSocket to the local service alive and carries commands out and replies in. When
 * enabled, the constructor opens the socket and starts a timer that reopens it each interval while
 * it is not connected. Commands given while the link is down are buffered and sent in order on
 * connect, after the one-time init command. initialConnectionStatusChanged fires once, on
 * whichever comes first: a connection, a socket error, or the end of the delay started in
 * initialize. Incoming text, less its last character, is emitted as processOutput, and instance()
 * returns the most recently constructed controller.
 */
#include "service/ServiceController.h"

#include "base/Log.h"
#include "base/Utils.h"

#include <QDebug>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

// Set by each constructor and cleared only by the destructor of the controller it still points to,
// so destroying an older controller does not unset a newer one.
ServiceController *ServiceController::m_instance = nullptr;

namespace {

int portFromEnvironment(int fallback)
{
    bool ok = false;
    const int port = qEnvironmentVariable("VARNEL_SERVICE_PORT").toInt(&ok);
    // Example: a variable set to 0, to 70000 or to non-digits, or not set at all, gives the
    // fallback; 60000 is used as is.
    return ok && port > 0 && port <= 65535 ? port : fallback;
}

} // namespace

ServiceController::ServiceController(bool enabled, QObject *parent)
    : QObject(parent), m_servicePort(portFromEnvironment(defaultServicePort())),
      m_reconnectInterval(3000), m_reopenTimer(nullptr), m_webSocket(nullptr),
      m_initialStatusSent(false), m_initCommandSent(false), m_connected(false),
      m_textHandlerAttached(false)
{
    setObjectName(QStringLiteral("ServiceController"));
    m_instance = this;
    // When disabled, no socket or timer exists: the null members make every sender return early
    // and make isForceQuit() report true.
    if (enabled) {
        m_reopenTimer = new QTimer(this);
        connect(m_reopenTimer, &QTimer::timeout, this, &ServiceController::checkConnectionTimer);
        initialize();
        m_reopenTimer->start(m_reconnectInterval);
    }
}

ServiceController::~ServiceController()
{
    if (m_webSocket)
        m_webSocket->disconnect(this);
    if (m_instance == this)
        m_instance = nullptr;
}

ServiceController *ServiceController::instance()
{
    return m_instance;
}

QString ServiceController::loggable(const QString &text)
{
    return text.startsWith(QLatin1String("start")) ? Utils::replacePathsWithFileNames(text) : text;
}

void ServiceController::initialize()
{
    m_connected = false;
    m_webSocket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    connect(m_webSocket, &QWebSocket::connected, this, &ServiceController::onConnected);
    // Connected after onConnected, so this object's connected signal goes out only once
    // onConnected has marked the link up.
    connect(m_webSocket, &QWebSocket::connected, this, &ServiceController::connected);
    connect(m_webSocket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &ServiceController::onWebSocketError);
    connect(m_webSocket, &QWebSocket::disconnected, this, &ServiceController::onDisconnected);
    // Limits the wait for the first status report to one reconnect interval, even if the socket
    // neither connects nor fails.
    QTimer::singleShot(m_reconnectInterval, this, &ServiceController::sendInitialConnectionStatus);
    openConnection();
}

void ServiceController::onDisconnected()
{
    // A disconnect before any connection, or one after abortConnection has already cleared the
    // flag, is ignored, so disconnected is emitted once per lost link.
    if (!m_connected)
        return;
    Log::warning(this) << "Connection lost";
    abortConnection();
    emit disconnected();
}

void ServiceController::openConnection()
{
    if (!m_webSocket)
        return;
    m_webSocket->open(
        QUrl(QStringLiteral("ws://%1:%2").arg(QStringLiteral("127.0.0.1")).arg(m_servicePort)));
}

void ServiceController::sendCommand(const QString &cmd)
{
    if (!m_webSocket)
        return;
    if (cmd.isEmpty()) {
        Log::info(this) << "Invalid command";
        return;
    }
    // Both must hold: m_connected follows this object's own handlers, while isValid reflects the
    // socket itself.
    if (m_connected && m_webSocket->isValid()) {
        sendTextMessage(cmd);
        return;
    }
    // Buffered commands keep their order and go out in onConnected.
    m_sendBuffer.append(cmd);
    Log::warning(this) << QStringLiteral(
                              "Socket status: '%1', last error: '%2', data will be buffered: %3")
                              .arg(Utils::boolString(m_webSocket->isValid()),
                                   m_webSocket->errorString(), loggable(cmd));
}

qint64 ServiceController::sendTextMessage(const QString &text)
{
    if (!m_webSocket || text.isEmpty())
        return 0;
    const qint64 bytes = m_webSocket->sendTextMessage(text);
    if (bytes > 0)
        Log::info(this) << "Sent: [" << loggable(text);
    else
        Log::warning(this) << "Can't send data to socket!";
    return bytes;
}

void ServiceController::sendInitCommand()
{
    sendTextMessage(QStringLiteral("init: connection"));
}

void ServiceController::flush()
{
    if (m_webSocket)
        m_webSocket->flush();
}

bool ServiceController::isConnected() const
{
    return m_connected;
}

bool ServiceController::isForceQuit() const
{
    // A stopped or absent reopen timer is what marks a forced quit, and only forceQuit stops it.
    return !m_reopenTimer || !m_reopenTimer->isActive();
}

void ServiceController::forceQuit()
{
    Log::info(this) << "Force quit";
    // With no arguments, disconnect() severs every connection from the socket's signals, so none
    // of this object's handlers runs for it afterwards.
    if (m_webSocket)
        m_webSocket->disconnect();
    if (m_reopenTimer)
        m_reopenTimer->stop();
    abortConnection();
}

void ServiceController::abortConnection()
{
    if (!m_connected)
        return;
    m_connected = false;
    if (m_webSocket && !m_webSocket->isValid())
        m_webSocket->abort();
}

void ServiceController::checkConnectionTimer()
{
    // Called on every timer tick, but does nothing while connected, so it acts only during an
    // outage.
    if (isForceQuit() || m_connected)
        return;
    Log::warning(this) << "Reopen connection";
    // The previous attempt is aborted before a new one is opened.
    if (m_webSocket)
        m_webSocket->abort();
    openConnection();
}

void ServiceController::sendInitialConnectionStatus()
{
    if (isForceQuit() || m_initialStatusSent)
        return;
    // Set before the emit, so a handler that calls back in here cannot cause a second emit.
    m_initialStatusSent = true;
    emit initialConnectionStatusChanged();
}

void ServiceController::setLowDelay()
{
    // Commands often go in pairs (the kill switch, then the DNS): with Nagle's algorithm
    // the second would wait for the acknowledgement of the first, which the service's
    // kernel delays by about 40 ms. QWebSocket offers no socket options; its connection is
    // a QTcpSocket child of it, the one with the WebSocket's own two ends.
    const QList<QTcpSocket *> sockets =
        m_webSocket->findChildren<QTcpSocket *>(QString(), Qt::FindDirectChildrenOnly);
    for (QTcpSocket *socket : sockets) {
        if (socket->state() == QAbstractSocket::ConnectedState &&
            socket->localPort() == m_webSocket->localPort() &&
            socket->peerPort() == m_webSocket->peerPort() &&
            socket->localAddress() == m_webSocket->localAddress()) {
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            return;
        }
    }
    Log::warning(this) << "Connection socket not found, commands go without low delay";
}

void ServiceController::onConnected()
{
    Log::info(this) << "Connected";
    m_connected = true;
    setLowDelay();
    // Attached only once: onConnected runs again after each reconnect of the same socket, and a
    // second connect would deliver every message twice.
    if (!m_textHandlerAttached) {
        connect(m_webSocket, &QWebSocket::textMessageReceived, this,
                &ServiceController::onTextMessageReceived);
        m_textHandlerAttached = true;
    }
    // The init command goes out once per controller, before any buffered command, and is not
    // repeated after reconnects.
    if (!m_initCommandSent) {
        sendInitCommand();
        m_initCommandSent = true;
    }
    // Commands go in buffer order, and each is removed after its send attempt whatever
    // sendTextMessage returns.
    while (!m_sendBuffer.isEmpty()) {
        const QString command = m_sendBuffer.constFirst();
        Log::info(this) << "Save data in buffer: " << loggable(command);
        sendTextMessage(command);
        m_sendBuffer.removeFirst();
    }
    sendInitialConnectionStatus();
}

void ServiceController::onWebSocketError(QAbstractSocket::SocketError error)
{
    Q_UNUSED(error)
    Log::info(this) << QStringLiteral("Socket error: '%1'")
                           .arg(m_webSocket ? m_webSocket->errorString() : QString());
    sendInitialConnectionStatus();
}

void ServiceController::onTextMessageReceived(QString message)
{
    // Drops the last character, whatever it is; a one-character message becomes empty and is not
    // emitted.
    message.chop(1);
    Log::info(this) << "Received: [" << message.simplified() << "]";
    if (!message.isEmpty())
        emit processOutput(message);
}
