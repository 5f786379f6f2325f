// Builds the nftables transactions of the kill switch: one table of our own, replaced or
// removed as a whole, so no other rule on the machine is ever touched. The same rules
// filter the machine's own traffic (output hook) and the traffic it routes for containers
// and virtual machines (forward hook).
#pragma once

#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>

class KillSwitchRules
{
public:
    using Network = QPair<QHostAddress, int>; // address and prefix length

    explicit KillSwitchRules(const QString &tableName);

    QString tableName() const { return m_tableName; }

    // Interfaces named like the tunnels' ("tun*" of OpenVPN, "vwg*" of wireguard-service,
    // "wg*"): their traffic always passes, and their networks are not local networks.
    static bool isTunnelInterface(const QString &name);
    // The networks of the machine's interfaces other than loopback and the tunnels.
    static QList<Network> localNetworks();

    // A transaction that replaces our table (or creates it) with one that drops everything
    // except loopback, the tunnel interfaces, the VPN server, the address upkeep of the
    // physical link (DHCP only to broadcast, link-local and multicast addresses and to
    // dhcpNetworks, IPv6 neighbour discovery) and, with allowLocal, the local networks.
    // Name queries outside the tunnel stay blocked.
    QString enableTransaction(const QHostAddress &vpnServer, bool allowLocal,
                              const QList<Network> &dhcpNetworks) const;

    // A transaction that removes our table; it succeeds whether the table exists or not.
    QString disableTransaction() const;

    // The networks without repetitions and without those inside another of the list;
    // networks wider than /8 (IPv4) or /16 (IPv6) are no local networks and are left out.
    static QList<Network> narrowNetworks(const QList<Network> &networks);

private:
    QString m_tableName;
};
