#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// Makes sure one instance of the program runs per user. The first instance holds a lock
// file and listens on a local socket; a later start finds the lock taken and sends its
// message through the socket. A lock left behind by a crashed instance is taken over.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString &id, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another instance holds the lock.
    bool isRunning() const { return !m_primary; }
    // Sends a message to the running instance; false when it was not delivered in time.
    bool sendMessage(const QString &message, int timeoutMs);

    // The folder of the lock file and the socket: the user's runtime folder when it is
    // set, else the temporary folder.
    static QString runtimeFolder();
    QString lockFilePath() const { return m_lockPath; }
    QString serverName() const { return m_serverPath; }

signals:
    void messageReceived(const QString &message);

private:
    void startServer();
    void readConnection();

    QString m_lockPath;
    QString m_serverPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    bool m_primary = false;
};
