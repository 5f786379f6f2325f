#pragma once

#include <QString>

// Where the filtering DNS proxy keeps its logs: the "dnsproxy" folder of the log data
// folder.
class DnsProxyConfiguration
{
public:
    DnsProxyConfiguration() = delete;

    static QString dnsProxyDirName();
    static QString dnsProxyDirPath();
    // The proxy's own log.
    static QString logFileName();
    // The proxy's log of refused names.
    static QString blockedNamesLogFileName();

private:
    static const QString m_dnsProxyDirName;
};
