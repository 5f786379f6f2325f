/*
 * Turns lists of addresses into measurement requests on one NativePing engine, created on first
 * use, and gathers the answers. Each request gets a new ticket stored in m_outstanding;
 * onPingFinished skips tickets it no longer knows, records each answer, and once no ticket is
 * outstanding emits one requestFinished per address, lowest value first, then lastRequestFinished
 * with the "ip:value" report.
 */
#include "servers/MultiPing.h"

#include "servers/NativePing.h"
#include "servers/PingUnix.h"

#include <QPointer>
#include <QVector>

#include <algorithm>

MultiPing::MultiPing(QObject *parent) : QObject(parent)
{
    setObjectName("MultiPing");
}

MultiPing::~MultiPing()
{
    // The engine (a child) stops and ends its thread; outstanding measurements report nothing.
    delete m_engine;
}

NativePing *MultiPing::engine()
{
    // Started on first use: an idle MultiPing holds no thread and no socket.
    if (!m_engine) {
        m_engine = new NativePing(this);
        connect(m_engine, &NativePing::finished, this, &MultiPing::onPingFinished);
    }
    return m_engine;
}

PingWorker::Request MultiPing::request(const QString &ip)
{
    PingWorker::Request result;
    result.ticket = ++m_lastTicket;
    result.ip = ip;
    result.timeoutMs = requestTimeoutMs;
    m_outstanding.insert(result.ticket, ip);
    return result;
}

void MultiPing::sendRequest(const QStringList &list)
{
    // Only the list form clears the report; a single-address request adds to whatever report is in
    // progress.
    m_report.clear();
    if (list.isEmpty())
        return;
    QVector<PingWorker::Request> requests;
    requests.reserve(list.size());
    for (const QString &ip : list)
        requests.append(request(ip));
    engine()->start(requests);
}

void MultiPing::sendRequest(const QString &ip)
{
    engine()->start({request(ip)});
}

void MultiPing::onPingFinished(const PingWorker::Results &results)
{
    // A receiver may delete this object while a signal is being emitted; the guard stops the loop
    // before it touches freed members.
    const QPointer<MultiPing> alive(this);
    for (const PingWorker::Result &result : results) {
        const auto found = m_outstanding.find(result.ticket);
        if (found == m_outstanding.end())
            continue;
        const QString ip = found.value();
        m_outstanding.erase(found);
        // Failed measurements are reported with PingUnix::failedValue in place of a time.
        const unsigned int reported = result.success ? result.value : PingUnix::failedValue;
        m_results.append({reported, ip});
        m_report.append(QString("%1:%2").arg(ip).arg(reported));
        if (!m_outstanding.isEmpty())
            continue;
        std::sort(m_results.begin(), m_results.end());
        const auto sorted = m_results;
        m_results.clear();
        for (const auto &entry : sorted) {
            emit requestFinished(entry.second, ushort(entry.first));
            if (!alive)
                return;
        }
        emit lastRequestFinished(m_report);
        if (!alive)
            return;
    }
}
