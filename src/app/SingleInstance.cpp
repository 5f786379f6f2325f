/*
 * Decides at construction whether this process is the user's first instance, by taking a lock file
 * without waiting. The instances talk through a local socket. The first instance listens, answers
 * each received line with "ok" and emits it as messageReceived(). A later instance calls
 * sendMessage(), which waits for that answer. The lock and socket paths are built from a hash of
 * the id and from the user id, so each user gets separate paths.
 */
#include "app/SingleInstance.h"

#include "base/Log.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QtDebug>

#include <unistd.h>

namespace {
// Upper bound for one message line; a peer that sends more than this without a newline is cut off.
constexpr int maxMessageBytes = 64 * 1024;
}

SingleInstance::SingleInstance(const QString &id, QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("SingleInstance"));
    // The first 16 hex characters of the SHA-256 of the id. With uid 1000 the paths look like
    // RUNTIME/vpnclient-KEY-1000.lock and RUNTIME/vpnclient-KEY-1000.socket.
    const QByteArray key =
        QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString base = QStringLiteral("%1/vpnclient-%2-%3")
                             .arg(runtimeFolder(), QString::fromLatin1(key))
                             .arg(::getuid());
    m_lockPath = base + QStringLiteral(".lock");
    m_serverPath = base + QStringLiteral(".socket");

    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // Only a lock whose owner is gone counts as stale, however old it is.
    m_lock->setStaleLockTime(0);
    // A timeout of 0 fails at once, without waiting, when another live process holds the lock.
    m_primary = m_lock->tryLock(0);
    if (m_primary)
        startServer();
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
    // Only the primary ever took the lock, so only it unlocks.
    if (m_primary)
        m_lock->unlock();
}

QString SingleInstance::runtimeFolder()
{
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime;
    return QDir::tempPath();
}

void SingleInstance::startServer()
{
    // A socket file left behind by a crashed instance would make listen() fail.
    QLocalServer::removeServer(m_serverPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverPath)) {
        Log::warning(this) << "Cannot listen for other instances: " << m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::readConnection);
}

void SingleInstance::readConnection()
{
    // Drains every pending connection, since one newConnection signal may stand for several.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A message is one line; the sender closes after it.
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() {
            // Partial data stays buffered until a newline arrives.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > maxMessageBytes)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(maxMessageBytes).trimmed();
            // sendMessage() waits for this reply before it reports success.
            socket->write("ok\n");
            socket->flush();
            emit messageReceived(QString::fromUtf8(line));
        });
    }
}

bool SingleInstance::sendMessage(const QString &message, int timeoutMs)
{
    // The primary instance has no other instance to send to.
    if (m_primary)
        return false;
    QDeadlineTimer deadline(timeoutMs);
    // The running instance may still be starting its server: try until the deadline.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_serverPath);
        // Each wait gets only the time left, but at least 1 ms, so a nearly expired deadline is
        // not passed on as 0.
        if (socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime())))) {
            QByteArray data = message.toUtf8();
            // A newline would split the message, since the receiver reads exactly one line.
            data.replace('\n', ' ');
            socket.write(data + '\n');
            if (!socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime()))))
                return false;
            if (!socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
                return false;
            return socket.readLine().trimmed() == "ok";
        }
        // A pause between connection attempts.
        QThread::msleep(50);
    }
    return false;
}
