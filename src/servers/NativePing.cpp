#include "servers/NativePing.h"

#include "servers/PingWorker.h"

NativePing::NativePing(QObject *parent) : QObject(parent)
{
    setObjectName("NativePing");
    auto *worker = new PingWorker();
    worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(this, &NativePing::operate, worker, &PingWorker::doWork);
    connect(this, &NativePing::cancelWork, worker, &PingWorker::cancelWork);
    connect(worker, &PingWorker::finished, this, &NativePing::onWorkerThreadFinished);
    // Measurement threads only block in poll(): a small stack is plenty.
    m_thread.setStackSize(256 * 1024);
    m_thread.start(QThread::InheritPriority);
}

NativePing::~NativePing()
{
    m_thread.quit();
    m_thread.wait();
}

void NativePing::start(const QString &ip, int timeout, int count)
{
    emit operate(ip, timeout, count);
}

void NativePing::kill()
{
    emit cancelWork();
}

void NativePing::onWorkerThreadFinished(bool success, uint value)
{
    emit finished(success, value);
}
