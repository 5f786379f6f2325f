/*
 * Feeds two FileWatchers. The blocked-names log is read in parsing mode, and its refused names
 * pass a per-name repeat filter before going out as newThreatDetected. The proxy's own log is read
 * in raw mode, and its lines go out unchanged as newLogLine.
 */
#include "protection/DnsProxyWatcher.h"

#include "base/Log.h"

#include <QDebug>

#include "protection/DnsProxyConfiguration.h"

DnsProxyWatcher::DnsProxyWatcher(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DnsProxyWatcher"));
    m_blockedNamesWatcher.setFile(DnsProxyConfiguration::blockedNamesLogFileName(), true, false);
    connect(&m_blockedNamesWatcher, &FileWatcher::lineReaded, this,
            &DnsProxyWatcher::onNewThreatDetected);
    m_logWatcher.setFile(DnsProxyConfiguration::logFileName(), false, false);
    connect(&m_logWatcher, &FileWatcher::lineReaded, this, &DnsProxyWatcher::onNewLogLine);
    Log::info(this) << "Started";
}

DnsProxyWatcher::~DnsProxyWatcher()
{
    Log::info(this) << "Stopped";
}

QDateTime DnsProxyWatcher::currentDateTime() const
{
    return QDateTime::currentDateTime();
}

void DnsProxyWatcher::onNewLogLine(QString line)
{
    emit newLogLine(line);
}

void DnsProxyWatcher::onNewThreatDetected(QString domain)
{
    if (!isNewRecordInHash(domain))
        return;
    emit newThreatDetected(domain);
    Log::info(this) << QStringLiteral("New threat detected from '%1'").arg(domain);
}

bool DnsProxyWatcher::isNewRecordInHash(const QString &name)
{
    const QDateTime now = currentDateTime();
    const auto it = m_lastSeen.find(name);
    if (it == m_lastSeen.end()) {
        m_lastSeen.insert(name, now);
        return true;
    }
    const QDateTime previous = it.value();
    it.value() = now;
    const qint64 seconds = previous.secsTo(now);
    Log::info(this) << QStringLiteral("Hash domain '%1' time: %2").arg(name).arg(seconds);
    // Each sighting moves the stored time, so the window slides: with a 10 second window,
    // sightings at 0, 5 and 14 seconds report only the first, because only 5 and then 9 seconds
    // have passed since the sighting before.
    return seconds > m_repeatWindow;
}
