/*
 * Ties a DnsProxyWatcher's life to the proxy. start() creates a watcher only when the proxy
 * process is found running; the watcher's refused names go out as newThreatDetected, and of its
 * log lines only the "Ready" ones are logged. stop() deletes the watcher. isRunning() reports
 * whether a watcher exists, not whether the process runs, and isRunningChanged fires on each
 * creation and deletion.
 */
#include "protection/DnsProxyController.h"

#include "base/Log.h"

#include <QDebug>

#include "base/Utils.h"
#include "protection/DnsProxyProcess.h"
#include "protection/DnsProxyWatcher.h"

DnsProxyController::DnsProxyController(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DnsProxyController"));
}

bool DnsProxyController::proxyIsRunning() const
{
    return DnsProxyProcess::isRunning();
}

void DnsProxyController::start()
{
    const bool running = proxyIsRunning();
    Log::info(this) << "Running: " << Utils::boolString(running);
    // When the proxy is not running nothing changes: an existing watcher stays and no signal is
    // sent.
    if (!running)
        return;
    // A second start while watching would leave the first watcher behind.
    if (m_dnsProxyWatcher)
        stop();
    m_dnsProxyWatcher = new DnsProxyWatcher(this);
    connect(m_dnsProxyWatcher, &DnsProxyWatcher::newLogLine, this,
            &DnsProxyController::onDnsProxyWatcherNewLine);
    connect(m_dnsProxyWatcher, &DnsProxyWatcher::newThreatDetected, this,
            &DnsProxyController::onDnsProxyWatcherNewThreatDetected);
    emit isRunningChanged(true);
}

void DnsProxyController::stop()
{
    if (!m_dnsProxyWatcher)
        return;
    delete m_dnsProxyWatcher;
    m_dnsProxyWatcher = nullptr;
    emit isRunningChanged(false);
}

bool DnsProxyController::isRunning() const
{
    return m_dnsProxyWatcher != nullptr;
}

void DnsProxyController::onDnsProxyWatcherNewLine(QString line)
{
    if (line.contains(QStringLiteral("Ready")))
        Log::info(this) << line;
}

void DnsProxyController::onDnsProxyWatcherNewThreatDetected(QString domain)
{
    emit newThreatDetected(domain);
}
