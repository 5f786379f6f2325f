// The GUI-thread face of the latency engine: owns the engine thread and its PingWorker,
// passes requests in and delivers each batch of results on the GUI thread.
#pragma once

#include "servers/PingWorker.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <QVector>

#include <memory>

class NativePing : public QObject
{
    Q_OBJECT

public:
    explicit NativePing(QObject *parent = nullptr);
    ~NativePing() override;

    // Starts the measurements; each ticket is reported once, through finished().
    void start(const QVector<PingWorker::Request> &requests);

public slots:
    // Ends the engine; outstanding measurements report nothing.
    void kill();

signals:
    void finished(const PingWorker::Results &results);

private:
    std::unique_ptr<PingWorker> m_worker;
    std::unique_ptr<QThread> m_thread;
};
