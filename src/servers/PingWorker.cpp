#include "servers/PingWorker.h"

PingWorker::PingWorker(QObject *parent) : QObject(parent)
{
    setObjectName("PingWorker");
    connect(&m_ping, &PingUnix::finished, this, &PingWorker::finishedHandler);
    connect(this, &PingWorker::cancelWorkSignal, &m_ping, &PingUnix::kill);
}

void PingWorker::doWork(const QString &ip, int timeoutToWaitReplyFromPing,
                        int countEchoRequestsToSend)
{
    m_ping.start(ip, timeoutToWaitReplyFromPing, countEchoRequestsToSend);
}

void PingWorker::cancelWork()
{
    emit cancelWorkSignal();
}

void PingWorker::finishedHandler(bool success, uint value)
{
    emit finished(success, value);
}
