#pragma once

#include "records/DnsSettings.h"
#include "vpn/NetworkConnectionList.h"

#include <QObject>
#include <QStringList>

// Describes the machine's network connections and their DNS servers, and turns them into
// the arguments of the DNS tool. On Linux there is one connection: the resolver
// configuration file.
class DnsManager : public QObject
{
    Q_OBJECT

public:
    explicit DnsManager(QObject *parent = nullptr);

    void initializeUserDns();
    QStringList argsForVpnConnection(const DnsSettings &ipv4, const DnsSettings &ipv6) const;
    QStringList argsForUserConnection() const;
    bool dnsEntriesWithVpnAddresses();
    bool vpnDnsEntryExistsInList(const QStringList &list) const;
    void print();

    static QString dnsFileNamePath();
    static bool usesSystemdResolvedConfiguration();

    static QString resolvConfConnectionId();

private:
    NetworkConnectionList m_networkConnectionList;
};
