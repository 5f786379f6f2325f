#include "servers/NativePing.h"

#include <QMetaObject>

NativePing::NativePing(QObject *parent) : QObject(parent)
{
    setObjectName("NativePing");
    // Results are posted to this object's thread; the posted calls die with this object.
    m_worker = std::make_unique<PingWorker>([this](const PingWorker::Results &results) {
        QMetaObject::invokeMethod(
            this, [this, results] { emit finished(results); }, Qt::QueuedConnection);
    });
    PingWorker *worker = m_worker.get();
    m_thread.reset(QThread::create([worker] { worker->run(); }));
    m_thread->setObjectName("PingEngine");
    // The engine thread only blocks in poll(): a small stack is plenty.
    m_thread->setStackSize(256 * 1024);
    m_thread->start(QThread::InheritPriority);
}

NativePing::~NativePing()
{
    kill();
    m_thread->wait();
}

void NativePing::start(const QVector<PingWorker::Request> &requests)
{
    if (!requests.isEmpty())
        m_worker->doWork(requests);
}

void NativePing::kill()
{
    m_worker->cancelWork();
}
