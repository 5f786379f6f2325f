#pragma once

#include <QObject>
#include <QString>

class QTcpSocket;

// A small outgoing-connection probe: tells when a TCP port of a host accepts.
class TcpConnection : public QObject
{
    Q_OBJECT

public:
    TcpConnection(const QString &host, unsigned short port);
    ~TcpConnection() override;

    void connectToHost();
    void abort();

signals:
    void portIsAvailable(ushort port);

private slots:
    void onConnected();

private:
    QString m_host;
    quint16 m_port = 0;
    QTcpSocket *m_socket = nullptr;
};
