#pragma once

#include "records/DnsSettings.h"

#include <QString>

// The account's WireGuard address and private key and the servers' public key, rendered
// as WireGuard configuration text.
class WireGuardConfig
{
public:
    WireGuardConfig() = default;

    // The public key passed in (the account's own) is not used: the peer is always the
    // service's WireGuard server, whose key is a build setting.
    void setData(const QString &ip, const QString &privateKey, const QString &publicKey);
    QString ip() const { return m_ip; }
    QString privateKey() const { return m_privateKey; }
    QString publicKey() const { return m_publicKey; }
    bool isValid() const;
    void clear();
    bool ipv6Enabled() const;
    QString configurationData(const QString &serverAddress, const DnsSettings &dnsSettings,
                              bool allowAccessToLocalDevices) const;

    static QString objectName();
    static QString peerPublicKey();

private:
    QString m_ip;
    QString m_privateKey;
    QString m_publicKey;
};
