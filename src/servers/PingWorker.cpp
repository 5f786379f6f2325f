/*
 * This is the latency engine loop. Other threads add requests through doWork() or set the cancel
 * flag through cancelWork(), both under the mutex, and then bump an eventfd. run() on the engine
 * thread takes the whole queue, sends one echo request per request, drains replies, fails overdue
 * requests and hands the batch of results to the sink. Each in-flight request lives in two places:
 * m_pending, keyed by its ICMP key, and m_deadlines, ordered by deadline. A reply erases the
 * m_pending entry, and expire() skips deadlines whose key is gone or now belongs to another
 * ticket.
 */
#include "servers/PingWorker.h"

#include <QDebug>

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {
// Replies of fast addresses are read between sends, so that a large batch does not fill
// the socket's receive buffer before the first read.
const int sendsBetweenReads = 64;
} // namespace

PingWorker::PingWorker(Sink sink, QObject *parent) : QObject(parent), m_sink(std::move(sink))
{
    setObjectName("PingWorker");
    // Creation can fail, which leaves m_wakeFd at -1; run() then polls every 10 ms instead of
    // being woken. EFD_NONBLOCK makes write fail with EAGAIN only when the counter is full, and
    // read fail with EAGAIN only when it is zero.
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

PingWorker::~PingWorker()
{
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void PingWorker::doWork(const QVector<Request> &requests)
{
    {
        QMutexLocker locker(&m_mutex);
        m_queued += requests;
    }
    wake();
}

void PingWorker::cancelWork()
{
    {
        QMutexLocker locker(&m_mutex);
        m_cancelled = true;
    }
    wake();
}

void PingWorker::wake()
{
    const quint64 one = 1;
    // Writes add to the eventfd counter, so several wake-ups before the engine reads merge into
    // one poll() wake-up. EAGAIN means the counter is already full and therefore still readable,
    // so it is not reported.
    if (m_wakeFd >= 0 && ::write(m_wakeFd, &one, sizeof(one)) < 0 && errno != EAGAIN)
        qWarning().noquote() << objectName() << "cannot wake the latency engine";
}

// Draws at most 65536 keys. It returns false only when every draw hits a key still in m_pending,
// and the caller then reports that request as failed.
bool PingWorker::freeKey(quint16 &key) const
{
    // Keys come from the shared identifier counter; skip the few still waiting for a reply.
    for (int tries = 0; tries <= 0xffff; ++tries) {
        key = PingUnix::pingIdent();
        if (!m_pending.contains(key))
            return true;
    }
    return false;
}

void PingWorker::sendQueued()
{
    QVector<Request> requests;
    {
        QMutexLocker locker(&m_mutex);
        // The swap empties m_queued and hands over its contents under the lock, so callers of
        // doWork() wait only for the swap, not for the sends.
        requests.swap(m_queued);
    }
    if (requests.isEmpty())
        return;
    // The socket is opened once only. After a failed open, later batches are not retried, and
    // every request fails at once through the isOpen() check below.
    if (!m_socketTried) {
        m_socketTried = true;
        if (!m_socket.open())
            qWarning().noquote() << objectName() << "no ICMP socket allowed";
    }
    int sent = 0;
    for (const Request &request : qAsConst(requests)) {
        sockaddr_in target{};
        quint16 key = 0;
        // A name that does not resolve, a missing free key or a missing socket gives an immediate
        // failure. That request never enters m_pending or m_deadlines.
        if (!m_socket.isOpen() || !PingUnix::resolve(request.ip, target) || !freeKey(key)) {
            m_results.append({request.ticket, false, PingUnix::failedValue});
            continue;
        }
        // The time is taken before send(), so the measured latency includes the send call.
        const Clock::time_point now = Clock::now();
        if (!m_socket.send(target, key)) {
            m_results.append({request.ticket, false, PingUnix::failedValue});
            continue;
        }
        // With timeoutMs 0 the deadline equals the send time. readReplies() then treats any later
        // reply as too late, and expire() fails the request on its next pass.
        const Clock::time_point deadline = now + std::chrono::milliseconds(request.timeoutMs);
        m_pending.insert(key, {request.ticket, now, deadline});
        // Equal time-outs keep the queue sorted by appending; a shorter one is inserted.
        if (m_deadlines.empty() || m_deadlines.back().when <= deadline) {
            m_deadlines.push_back({deadline, key, request.ticket});
        } else {
            // upper_bound places the new entry after those with an equal time, keeping sending
            // order among equals. Example: for queued times 10, 20, 20, 30, a new 20 goes in just
            // before 30.
            auto at = std::upper_bound(m_deadlines.begin(), m_deadlines.end(), deadline,
                                       [](const Clock::time_point &when, const Deadline &item) {
                                           return when < item.when;
                                       });
            m_deadlines.insert(at, {deadline, key, request.ticket});
        }
        // With 200 requests, replies are drained after sends 64, 128 and 192. run() drains again
        // right after sendQueued() returns.
        if (++sent % sendsBetweenReads == 0)
            readReplies();
    }
}

void PingWorker::readReplies()
{
    if (!m_socket.isOpen())
        return;
    quint16 key = 0;
    for (;;) {
        // Other covers any packet that is not an echo reply; it is skipped, and the loop stops
        // only when the socket has nothing queued.
        const PingUnix::ReadResult result = m_socket.read(key);
        if (result == PingUnix::ReadResult::Empty)
            return;
        if (result != PingUnix::ReadResult::Reply)
            continue;
        const Clock::time_point now = Clock::now();
        const auto found = m_pending.find(key);
        if (found == m_pending.end() || now > found->deadline)
            continue; // another program's reply, or one too late: its deadline reports it
        // The elapsed time is truncated to whole milliseconds, so a 0.9 ms reply reports 0. That
        // value is below failedValue and counts as a success.
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(now - found->sent).count();
        m_results.append({found->ticket, true, unsigned(elapsed)});
        // Erasing the entry frees the key for freeKey() and makes expire() skip this request. Its
        // deadline entry stays in the deque until its time comes.
        m_pending.erase(found);
    }
}

void PingWorker::expire()
{
    const Clock::time_point now = Clock::now();
    // The deque is ordered by time, so the first entry still in the future ends the scan.
    while (!m_deadlines.empty() && m_deadlines.front().when <= now) {
        const Deadline item = m_deadlines.front();
        m_deadlines.pop_front();
        const auto found = m_pending.find(item.key);
        // A key freed by a reply can be reused by a newer request. Comparing tickets keeps an old
        // deadline from failing the new request under the same key.
        if (found == m_pending.end() || found->ticket != item.ticket)
            continue; // answered in time
        m_results.append({item.ticket, false, PingUnix::failedValue});
        m_pending.erase(found);
    }
}

void PingWorker::run()
{
    for (;;) {
        {
            QMutexLocker locker(&m_mutex);
            // Cancellation is checked once per pass. Requests still pending then produce no
            // result.
            if (m_cancelled)
                return;
        }
        sendQueued();
        readReplies();
        expire();
        if (!m_results.isEmpty()) {
            // The sink runs on this thread with the batch of this pass; clearing afterwards starts
            // the next batch empty.
            m_sink(m_results);
            m_results.clear();
        }

        int waitMs = -1;
        if (!m_deadlines.empty()) {
            // Example: 2.3 ms left is 2300 µs, which gives 2300 / 1000 + 1 = 3 ms. A deadline
            // already passed gives a negative value, clamped to 0, so poll() returns at once.
            const auto left = m_deadlines.front().when - Clock::now();
            // Rounded up: waking before the deadline would only loop once more.
            waitMs = int(std::max<qint64>(
                0, std::chrono::duration_cast<std::chrono::microseconds>(left).count() / 1000 + 1));
        }
        if (m_wakeFd < 0) // no wake-up handle: look for new work every 10 ms
            waitMs = waitMs < 0 ? 10 : std::min(waitMs, 10);
        // The wake handle comes first, so a count of 1 leaves out a closed socket. An entry with
        // m_wakeFd of -1 is ignored by poll(), which is standard poll() behaviour.
        pollfd descriptors[2] = {{m_wakeFd, POLLIN, 0}, {m_socket.descriptor(), POLLIN, 0}};
        const nfds_t count = m_socket.isOpen() ? 2 : 1;
        // Reading the eventfd resets its counter to zero so the next poll() can block again. A
        // readable socket needs nothing here, because the next pass reads the replies; a poll()
        // error or interruption also just leads to another pass.
        if (::poll(descriptors, count, waitMs) > 0 && (descriptors[0].revents & POLLIN)) {
            quint64 value = 0;
            if (::read(m_wakeFd, &value, sizeof(value)) < 0 && errno != EAGAIN)
                qWarning().noquote() << objectName() << "cannot read the wake-up counter";
        }
    }
}
