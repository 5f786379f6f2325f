// Builds the nftables transactions of the kill switch: one table of our own, replaced or
// removed as a whole, so no other rule on the machine is ever touched.
#pragma once

#include <QHostAddress>
#include <QString>

class KillSwitchRules
{
public:
    explicit KillSwitchRules(const QString &tableName);

    QString tableName() const { return m_tableName; }

    // A transaction that replaces our table (or creates it) with one whose output chain
    // drops everything except loopback, the tunnel interfaces, the VPN server and, with
    // allowLocal, the local networks. Name queries outside the tunnel stay blocked.
    QString enableTransaction(const QHostAddress &vpnServer, bool allowLocal) const;

    // A transaction that removes our table; it succeeds whether the table exists or not.
    QString disableTransaction() const;

private:
    QString m_tableName;
};
