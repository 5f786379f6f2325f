#include "servers/MultiPing.h"

#include "servers/NativePing.h"
#include "servers/PingUnix.h"

#include <algorithm>

MultiPing::MultiPing(QObject *parent) : QObject(parent)
{
    setObjectName("MultiPing");
}

MultiPing::~MultiPing()
{
    for (const auto &entry : qAsConst(m_outstanding))
        delete entry.second;
}

void MultiPing::sendRequest(const QStringList &list)
{
    m_report.clear();
    for (const QString &ip : list)
        sendRequest(ip);
}

void MultiPing::sendRequest(const QString &ip)
{
    auto *ping = new NativePing();
    m_outstanding.append({ip, ping});
    connect(ping, &NativePing::finished, this, &MultiPing::onPingFinished);
    ping->start(ip, requestTimeoutMs, requestCount);
}

void MultiPing::onPingFinished(bool success, unsigned int value)
{
    const auto *ping = qobject_cast<NativePing *>(sender());
    int index = -1;
    for (int i = 0; i < m_outstanding.size(); ++i) {
        if (m_outstanding.at(i).second == ping) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    const QString ip = m_outstanding.at(index).first;
    const unsigned int reported = success ? value : PingUnix::failedValue;
    m_results.append({reported, ip});
    m_report.append(QString("%1:%2").arg(ip).arg(reported));

    if (m_outstanding.size() == 1) {
        std::sort(m_results.begin(), m_results.end());
        const auto results = m_results;
        m_results.clear();
        for (const auto &result : results)
            emit requestFinished(result.second, ushort(result.first));
        emit lastRequestFinished(m_report);
    }
    NativePing *finished = m_outstanding.takeAt(index).second;
    finished->disconnect(this);
    // Its thread winds down while the other results come in; the deferred delete then
    // seldom has to wait for it.
    finished->quitThread();
    finished->deleteLater();
}
