/*
 * Builds the DNS proxy's file paths under the log data directory: the dnsproxy folder, its
 * dnscrypt-proxy.log and its blocked-names.log.
 */
#include "protection/DnsProxyConfiguration.h"

#include "base/AppPaths.h"

const QString DnsProxyConfiguration::m_dnsProxyDirName = QStringLiteral("dnsproxy");

QString DnsProxyConfiguration::dnsProxyDirName()
{
    return m_dnsProxyDirName;
}

QString DnsProxyConfiguration::dnsProxyDirPath()
{
    // Example: with a log data path P, the folder is P/dnsproxy.
    return AppPaths::logDataPath() + QLatin1Char('/') + dnsProxyDirName();
}

QString DnsProxyConfiguration::logFileName()
{
    return dnsProxyDirPath() + QStringLiteral("/dnscrypt-proxy.log");
}

QString DnsProxyConfiguration::blockedNamesLogFileName()
{
    return dnsProxyDirPath() + QStringLiteral("/blocked-names.log");
}
