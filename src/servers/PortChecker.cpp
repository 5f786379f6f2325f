/*
 * Opens one TcpConnection per port at construction and starts every connect at once in start(),
 * under a single one-shot timer for the whole attempt. Each port reported available is emitted
 * again as portIsAvailable(). The first report stops the timer and sets m_done, and with
 * stopOnFirst it tears every connection down. The timer emits timeout() only when no port answered
 * before it fired; the destructor aborts whatever is left.
 */
#include "servers/PortChecker.h"

#include "base/Log.h"
#include "vpn/NetworkConnectionType.h"

#include <QDebug>
#include <QPointer>
#include <QStringList>

#include "vpn/TcpConnection.h"

PortChecker::PortChecker(const QString &host, const QList<unsigned short> &ports,
                         int timeoutSeconds)
    : m_timeoutSeconds(timeoutSeconds)
{
    setObjectName("PortChecker");
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &PortChecker::onTimeout);
    for (unsigned short port : ports) {
        auto *connection = new TcpConnection(host, port);
        connect(connection, &TcpConnection::portIsAvailable, this, &PortChecker::onPortIsAvailable);
        m_connections.append(connection);
    }
    // The port text is built once here and only used for the log line in start().
    m_portsText = networkPortsToString(ports);
}

PortChecker::~PortChecker()
{
    abort();
}

void PortChecker::start(bool stopOnFirst)
{
    m_stopOnFirst = stopOnFirst;
    // Resetting m_done lets a restarted check report a time-out again.
    m_done = false;
    Log::info(this) << QString("Checking: %1").arg(m_portsText);
    for (TcpConnection *connection : qAsConst(m_connections)) {
        connection->connectToHost();
    }
    // The time-out is given in seconds; QTimer takes milliseconds.
    m_timer.start(m_timeoutSeconds * 1000);
}

void PortChecker::onPortIsAvailable(ushort port)
{
    // Without stopOnFirst, ports that answer after the first are still reported.
    if (m_stopOnFirst && m_done)
        return;
    Log::info(this) << QString("Port %1 is available").arg(port);
    // The QPointer becomes null if a slot connected to the signal deletes this checker, so no
    // member is touched afterwards.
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
    Log::info(this) << "Timeout";
    emit timeout();
}

void PortChecker::abort()
{
    // The reporting connection may be the sender of the signal being handled: cut every
    // connection off at once and let the event loop delete them (which aborts the sockets).
    for (TcpConnection *connection : qAsConst(m_connections)) {
        // Removes every signal link from the connection to this checker, so no further reports
        // arrive before the deferred delete.
        disconnect(connection, nullptr, this, nullptr);
        connection->deleteLater();
    }
    m_connections.clear();
}
