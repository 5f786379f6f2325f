/*
 * Models the machine's DNS as one connection, the resolver configuration file, and turns it into
 * DNS tool arguments of the form id@addresses. The argument builders read the list that
 * initializeUserDns builds. dnsEntriesWithVpnAddresses rebuilds that list before checking it. The
 * systemd-resolved check runs once per process and its result is cached.
 */
#include "protection/DnsManager.h"

#include "base/LinuxSystemUtils.h"
#include "base/Log.h"
#include "base/Utils.h"

#include <QCoreApplication>
#include <QDebug>

DnsManager::DnsManager(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DnsManager"));
    // Called for its side effect: the first call fixes the cached result, so the service check
    // happens when the first manager is built.
    usesSystemdResolvedConfiguration();
}

QString DnsManager::resolvConfConnectionId()
{
    // On this platform the resolver file path also serves as the connection id passed to the tool.
    return QStringLiteral("/etc/resolv.conf");
}

QString DnsManager::dnsFileNamePath()
{
    // The tool is looked for next to the application's own executable.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') +
           Utils::platformExecutable(QStringLiteral("dns"), false);
}

bool DnsManager::usesSystemdResolvedConfiguration()
{
    // A function-local static is set on the first call only, so later changes in the service's
    // state are not seen.
    static const bool uses =
        LinuxSystemUtils::systemServiceIsRunning(QStringLiteral("systemd-resolved"));
    return uses;
}

void DnsManager::initializeUserDns()
{
    m_networkConnectionList.clear();
    // The single entry carries empty DNS settings for both address families.
    m_networkConnectionList.append(NetworkConnection(
        resolvConfConnectionId(), QStringLiteral("General"), DnsSettings(), DnsSettings()));
    print();
}

QStringList DnsManager::argsForVpnConnection(const DnsSettings &ipv4, const DnsSettings &ipv6) const
{
    QStringList args;
    for (int i = 0; i < m_networkConnectionList.size(); ++i) {
        const NetworkConnection &connection = m_networkConnectionList.at(i);
        // Each entry becomes id@IPv4,IPv6 with a comma between the two address strings, for
        // example "/etc/resolv.conf@A,B".
        args << QStringLiteral("%1@%2,%3")
                    .arg(connection.connectionId(), ipv4.toCommaSeparatedString(false),
                         ipv6.toCommaSeparatedString(false));
    }
    return args;
}

QStringList DnsManager::argsForUserConnection() const
{
    QStringList args;
    for (int i = 0; i < m_networkConnectionList.size(); ++i) {
        const NetworkConnection &connection = m_networkConnectionList.at(i);
        const QString addresses =
            Utils::joinStringList({connection.userIpv4Settings().toCommaSeparatedString(false),
                                   connection.userIpv6Settings().toCommaSeparatedString(false)},
                                  Utils::strSep);
        // Here the two families are joined with Utils::strSep, unlike the plain comma used in the
        // VPN arguments.
        args << QStringLiteral("%1@%2").arg(connection.connectionId(), addresses);
    }
    return args;
}

bool DnsManager::vpnDnsEntryExistsInList(const QStringList &list) const
{
    // Matches whole list entries against the VPN's predefined IPv4 or IPv6 address.
    return list.contains(DnsSettings::vpnDnsIPv4Predefined()) ||
           list.contains(DnsSettings::vpnDnsIPv6Predefined());
}

bool DnsManager::dnsEntriesWithVpnAddresses()
{
    // Rebuilds the connection list first, so the check reads fresh state and replaces any earlier
    // list.
    initializeUserDns();
    for (int i = 0; i < m_networkConnectionList.size(); ++i) {
        const NetworkConnection &connection = m_networkConnectionList.at(i);
        // Connections marked as VPN are skipped, so only user connections that hold a VPN address
        // count as leftovers.
        if (connection.vpnConnection())
            continue;
        if (vpnDnsEntryExistsInList(connection.userIpv4Settings().dnsList()) ||
            vpnDnsEntryExistsInList(connection.userIpv6Settings().dnsList()))
            return true;
    }
    return false;
}

void DnsManager::print()
{
    for (int i = 0; i < m_networkConnectionList.size(); ++i) {
        const NetworkConnection &connection = m_networkConnectionList.at(i);
        // The true argument here differs from the false used when building tool arguments.
        Log::info(this) << QStringLiteral("'%1' (%2), IPv4: '%3', IPv6: '%4'")
                               .arg(connection.connectionName(), connection.connectionType(),
                                    connection.userIpv4Settings().toCommaSeparatedString(true),
                                    connection.userIpv6Settings().toCommaSeparatedString(true));
    }
}
