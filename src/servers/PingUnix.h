// One ICMP echo request and the wait for its reply. Blocking: runs in a worker thread.
#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QString>

class PingUnix : public QObject
{
    Q_OBJECT

public:
    static constexpr unsigned int failedValue = 100000;

    explicit PingUnix(QObject *parent = nullptr);
    ~PingUnix() override;

    void start(const QString &host, int timeoutMs, int count);
    static quint16 pingIdent();

    // The 13-byte echo request for an identifier (sequence 1, the identifier as text).
    static QByteArray echoRequest(quint16 ident);
    static quint16 checksum(const QByteArray &data);

public slots:
    void kill();

signals:
    void finished(bool success, uint value);

private:
    bool isCancelled();
    void report(bool success, unsigned int value);
    int openSocket();

    QElapsedTimer m_timer;
    QMutex m_mutex;
    QString m_host;
    bool m_cancelled = false;
    int m_socket = -1;
    int m_timeout = 20000;
    quint16 m_ident = 0;
    unsigned int m_value = 0;
    bool m_finished = false;

    static quint16 m_identCounter;
    static QMutex m_identMutex;
};
