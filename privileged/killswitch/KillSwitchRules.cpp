#include "KillSwitchRules.h"

#include <QStringList>

KillSwitchRules::KillSwitchRules(const QString &tableName) : m_tableName(tableName) {}

QString KillSwitchRules::disableTransaction() const
{
    // Declaring the table first makes the delete valid when it does not exist yet.
    return QStringLiteral("table inet %1 {}\ndelete table inet %1\n").arg(m_tableName);
}

QString KillSwitchRules::enableTransaction(const QHostAddress &vpnServer, bool allowLocal) const
{
    const QString family = vpnServer.protocol() == QAbstractSocket::IPv6Protocol
                               ? QStringLiteral("ip6")
                               : QStringLiteral("ip");
    QStringList rules;
    rules << QStringLiteral("oifname \"lo\" accept");
    // OpenVPN's tunnel interfaces, and WireGuard's (wireguard-service names its own
    // "vwg<pid>"; "wg*" covers the usual names).
    rules << QStringLiteral("oifname \"tun*\" accept");
    rules << QStringLiteral("oifname \"vwg*\" accept");
    rules << QStringLiteral("oifname \"wg*\" accept");
    rules << QStringLiteral("%1 daddr %2 accept").arg(family, vpnServer.toString());
    // Address upkeep of the physical link, without which the tunnel itself would die once
    // the lease runs out or the router's neighbour entry expires. No user data leaves.
    rules << QStringLiteral("udp sport 68 udp dport 67 accept");
    rules << QStringLiteral("udp sport 546 udp dport 547 accept");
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

    QString text = disableTransaction();
    text += QStringLiteral("table inet %1 {\n"
                           "    chain output {\n"
                           "        type filter hook output priority filter; policy drop;\n")
                .arg(m_tableName);
    for (const QString &rule : qAsConst(rules))
        text += QStringLiteral("        ") + rule + QLatin1Char('\n');
    text += QStringLiteral("    }\n}\n");
    return text;
}
