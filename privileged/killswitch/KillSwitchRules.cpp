/*
 * Produces the nftables text of the kill switch table. It starts from the VPN server, the
 * allowLocal choice and the DHCP networks. localNetworks gathers the networks of the physical
 * interfaces. narrowNetworks reduces them to distinct outermost ones, and enableTransaction turns
 * these into DHCP destination sets. The enable text begins with the disable text, so a single
 * transaction drops the old table and builds the new one.
 */
#include "killswitch/KillSwitchRules.h"

#include <QNetworkInterface>
#include <QStringList>

namespace {

QString networkText(const KillSwitchRules::Network &network)
{
    return QStringLiteral("%1/%2").arg(network.first.toString()).arg(network.second);
}

QString setOf(const QStringList &elements)
{
    return QStringLiteral("{ ") + elements.join(QStringLiteral(", ")) + QStringLiteral(" }");
}

} // namespace

KillSwitchRules::KillSwitchRules(const QString &tableName) : m_tableName(tableName) {}

// Matched by name prefix alone, so "tun0", "wg1" and "vwg1234" all count.
bool KillSwitchRules::isTunnelInterface(const QString &name)
{
    return name.startsWith(QLatin1String("tun")) || name.startsWith(QLatin1String("vwg")) ||
           name.startsWith(QLatin1String("wg"));
}

QList<KillSwitchRules::Network> KillSwitchRules::localNetworks()
{
    QList<Network> networks;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        // Loopback and tunnel traffic is accepted by its own rules, so their networks are skipped.
        if (interface.type() == QNetworkInterface::Loopback || isTunnelInterface(interface.name()))
            continue;
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            QHostAddress address = entry.ip();
            // The scope is dropped so that the text built below is a bare address and prefix.
            address.setScopeId(QString());
            const Network network = QHostAddress::parseSubnet(
                QStringLiteral("%1/%2").arg(address.toString()).arg(entry.prefixLength()));
            // A prefix length of -1 means it is unknown. Entries with an unknown prefix, or whose
            // text parseSubnet refuses, are skipped.
            if (entry.prefixLength() >= 0 && !network.first.isNull())
                networks << network;
        }
    }
    return networks;
}

QList<KillSwitchRules::Network> KillSwitchRules::narrowNetworks(const QList<Network> &networks)
{
    QList<Network> wideEnough;
    for (const Network &network : networks) {
        const bool ipv4 = network.first.protocol() == QAbstractSocket::IPv4Protocol;
        if (network.second >= (ipv4 ? 8 : 16) && !wideEnough.contains(network))
            wideEnough << network;
    }
    QList<Network> result;
    for (const Network &network : qAsConst(wideEnough)) {
        bool inside = false;
        for (const Network &other : qAsConst(wideEnough)) {
            if (other != network && other.second < network.second &&
                network.first.isInSubnet(other))
                inside = true;
        }
        if (!inside)
            result << network;
    }
    return result;
}

QString KillSwitchRules::disableTransaction() const
{
    // Declaring the table first makes the delete valid when it does not exist yet.
    return QStringLiteral("table inet %1 {}\ndelete table inet %1\n").arg(m_tableName);
}

QString KillSwitchRules::enableTransaction(const QHostAddress &vpnServer, bool allowLocal,
                                           const QList<Network> &dhcpNetworks) const
{
    // An IPv6 server gets an "ip6 daddr" rule, and any other address gets "ip daddr".
    const QString family = vpnServer.protocol() == QAbstractSocket::IPv6Protocol
                               ? QStringLiteral("ip6")
                               : QStringLiteral("ip");
    // DHCP goes to the broadcast, link-local and multicast addresses its protocols use,
    // and to a server on a local network (renewals); nowhere else.
    QStringList dhcp4{QStringLiteral("255.255.255.255")};
    QStringList dhcp6{QStringLiteral("ff02::1:2"), QStringLiteral("ff05::1:3"),
                      QStringLiteral("fe80::/10")};
    const Network linkLocal = QHostAddress::parseSubnet(QStringLiteral("fe80::/10"));
    // IPv4 networks join the DHCPv4 set. IPv6 ones join the DHCPv6 set unless they are link-local,
    // which fe80::/10 already covers.
    for (const Network &network : narrowNetworks(dhcpNetworks)) {
        if (network.first.protocol() == QAbstractSocket::IPv4Protocol)
            dhcp4 << networkText(network);
        else if (!network.first.isInSubnet(linkLocal))
            dhcp6 << networkText(network);
    }

    QStringList rules;
    // Within the chain the first matching verdict wins, so the accepts above the port-53 drop
    // still let queries through the tunnels and to the VPN server address.
    rules << QStringLiteral("oifname \"lo\" accept");
    // OpenVPN's tunnel interfaces, and WireGuard's (wireguard-service names its own
    // "vwg<pid>"; "wg*" covers the usual names).
    rules << QStringLiteral("oifname \"tun*\" accept");
    rules << QStringLiteral("oifname \"vwg*\" accept");
    rules << QStringLiteral("oifname \"wg*\" accept");
    rules << QStringLiteral("%1 daddr %2 accept").arg(family, vpnServer.toString());
    // Address upkeep of the physical link, without which the tunnel itself would die once
    // the lease runs out or the router's neighbour entry expires. No user data leaves.
    rules << QStringLiteral("udp sport 68 udp dport 67 ip daddr %1 accept").arg(setOf(dhcp4));
    rules << QStringLiteral("udp sport 546 udp dport 547 ip6 daddr %1 accept").arg(setOf(dhcp6));
    rules << QStringLiteral("icmpv6 type { nd-router-solicit, nd-neighbor-solicit, "
                            "nd-neighbor-advert } accept");
    if (allowLocal) {
        // Local devices yes, but name lookups outside the tunnel would reveal what the
        // user visits, so they stay blocked even to the router.
        rules << QStringLiteral("meta l4proto { tcp, udp } th dport 53 drop");
        rules << QStringLiteral("ip daddr { 10.0.0.0/8, 172.16.0.0/12, 192.168.0.0/16, "
                                "169.254.0.0/16, 224.0.0.0/4, 255.255.255.255 } accept");
        rules << QStringLiteral("ip6 daddr { fe80::/10, fc00::/7, ff00::/8 } accept");
    }

    // The delete and the new table form one transaction, so an enabled switch is replaced without
    // a moment without rules.
    QString text = disableTransaction();
    text += QStringLiteral("table inet %1 {\n    chain allowed {\n").arg(m_tableName);
    for (const QString &rule : qAsConst(rules))
        text += QStringLiteral("        ") + rule + QLatin1Char('\n');
    text += QStringLiteral("    }\n");
    // Both base chains jump to the same "allowed" chain. A packet accepted nowhere there comes
    // back and meets the drop policy.
    for (const QString &hook : {QStringLiteral("output"), QStringLiteral("forward")}) {
        text += QStringLiteral("    chain %1 {\n"
                               "        type filter hook %1 priority filter; policy drop;\n"
                               "        jump allowed\n"
                               "    }\n")
                    .arg(hook);
    }
    text += QStringLiteral("}\n");
    return text;
}
