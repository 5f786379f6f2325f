// The GUI-thread face of one latency measurement, run in a thread of its own.
#pragma once

#include <QObject>
#include <QString>
#include <QThread>

class NativePing : public QObject
{
    Q_OBJECT

public:
    explicit NativePing(QObject *parent = nullptr);
    ~NativePing() override;

    void start(const QString &ip, int timeout, int count);
    // Lets the worker thread end without waiting for it; the destructor then finds it
    // ended (or waits for the rest).
    void quitThread() { m_thread.quit(); }

public slots:
    void kill();

signals:
    void operate(QString ip, int timeoutToWaitReplyFromPing, int countEchoRequestsToSend);
    void cancelWork();
    void finished(bool success, uint value);

private slots:
    void onWorkerThreadFinished(bool success, uint value);

private:
    QThread m_thread;
};
