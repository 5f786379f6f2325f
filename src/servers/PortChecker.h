// Tries TCP connections to one host on several ports at once and reports the first port
// that accepts.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class TcpConnection;

class PortChecker : public QObject
{
    Q_OBJECT

public:
    PortChecker(const QString &host, const QList<unsigned short> &ports, int timeoutSeconds);
    ~PortChecker() override;

    void start(bool stopOnFirst);
    void abort();

signals:
    void portIsAvailable(ushort port);
    void timeout();

private slots:
    void onPortIsAvailable(ushort port);
    void onTimeout();

private:
    QList<TcpConnection *> m_connections;
    QString m_portsText;
    QTimer m_timer;
    bool m_stopOnFirst = false;
    int m_timeoutSeconds = 0;
    bool m_done = false;
};
