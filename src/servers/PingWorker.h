// Lives in a measurement thread and runs one PingUnix there.
#pragma once

#include "servers/PingUnix.h"

#include <QObject>
#include <QString>

class PingWorker : public QObject
{
    Q_OBJECT

public:
    explicit PingWorker(QObject *parent = nullptr);

public slots:
    void doWork(const QString &ip, int timeoutToWaitReplyFromPing, int countEchoRequestsToSend);
    void cancelWork();

signals:
    void finished(bool success, uint value);
    void cancelWorkSignal();

private slots:
    void finishedHandler(bool success, uint value);

private:
    // Not a child: it stays with the creating thread, so kill() reaches it while the
    // measurement blocks this worker's thread.
    PingUnix m_ping;
};
