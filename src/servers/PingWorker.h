// The latency engine: one thread, one ICMP socket, every outstanding request in a table
// keyed by its ICMP key and in one deadline queue (all time-outs of a batch are equal, so
// the queue is in sending order). run() blocks in poll() until the next reply, the next
// deadline or new work, and hands the results of each wake-up to the sink as one batch.
#pragma once

#include "servers/PingUnix.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>

#include <chrono>
#include <deque>
#include <functional>

class PingWorker : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        quint64 ticket = 0;
        QString ip;
        int timeoutMs = 0;
    };
    struct Result
    {
        quint64 ticket = 0;
        bool success = false;
        unsigned int value = PingUnix::failedValue;
    };
    using Results = QVector<Result>;
    // Called in the engine thread, once per wake-up that produced results.
    using Sink = std::function<void(const Results &)>;

    explicit PingWorker(Sink sink, QObject *parent = nullptr);
    ~PingWorker() override;

    // Thread-safe: queue requests for the engine thread and wake it.
    void doWork(const QVector<Request> &requests);
    // Thread-safe: ends run() soon; outstanding requests report nothing.
    void cancelWork();
    // The engine loop; returns after cancelWork().
    void run();

private:
    using Clock = std::chrono::steady_clock;
    struct Pending
    {
        quint64 ticket = 0;
        Clock::time_point sent;
        Clock::time_point deadline;
    };
    struct Deadline
    {
        Clock::time_point when;
        quint16 key = 0;
        quint64 ticket = 0;
    };

    void wake();
    void sendQueued();
    void readReplies();
    void expire();
    bool freeKey(quint16 &key) const;

    Sink m_sink;
    QMutex m_mutex;
    QVector<Request> m_queued;
    bool m_cancelled = false;
    int m_wakeFd = -1;

    // Engine thread only.
    PingUnix m_socket;
    bool m_socketTried = false;
    QHash<quint16, Pending> m_pending;
    std::deque<Deadline> m_deadlines;
    Results m_results;
};
