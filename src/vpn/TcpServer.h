#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QString>

class QTcpServer;
class QTcpSocket;

// The local management server of a tunnel program: listens on the loopback address,
// accepts exactly one connection (from a program of root or of this user) and offers
// line reading and writing on it.
class TcpServer : public QObject
{
    Q_OBJECT

public:
    explicit TcpServer(QObject *parent = nullptr);
    ~TcpServer() override;

    // Listens on host, trying port .. port + 99. Returns the port, 0 on failure.
    unsigned int start(const QString &host, unsigned int port);
    void stop();
    bool isOpen() const;
    QTcpSocket *socket() const;
    qint64 write(const char *data);
    QString readLine();
    void setNoWarnOnCloseError(bool value);

    // The owner of the connecting peer, found in the kernel's socket table; -1 when
    // unknown. A connection is accepted only from root or from this process's user.
    static long peerUid(const QTcpSocket *socket);
    static bool peerIsTrusted(long uid);

signals:
    void readyRead();
    void serverStarted();
    void socketError(QAbstractSocket::SocketError socketError);

private slots:
    void onAcceptError(QAbstractSocket::SocketError socketError);
    void onNewConnection();
    void onReadyRead();
    void onSocketConnected();
    void onSocketDisconnected();
    void onSocketError(QAbstractSocket::SocketError error);

private:
    static void setQuickAck(qintptr descriptor);

    QTcpServer *m_server = nullptr;
    QPointer<QTcpSocket> m_connection;
    bool m_closed = false;
    bool m_quietClose = false;
    const int m_portRange = 100;
};
