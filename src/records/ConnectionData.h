#pragma once

#include "records/DnsSettings.h"
#include "records/DnsType.h"
#include "records/NetworkProtocol.h"

#include <QString>

// What a tunnel client needs to connect; built anew for every start of a tunnel client.
class ConnectionData
{
public:
    ConnectionData() = default;
    ConnectionData(const QString &userName, const QString &password, const QString &vpnServerIp,
                   NetworkProtocol::Value networkProtocol, quint16 port,
                   bool autoReconnectionOnError, bool ipv6Enabled, bool allowAccessToLocalDevices,
                   const DnsSettings &dnsSettings, DnsType::Value dnsType);

    DnsSettings dnsSettings() const { return m_dnsSettings; }
    // The configured DNS servers when they are valid, else the VPN's own DNS.
    DnsSettings safeDnsSettings() const;
    // Password, server address and user name are all non-empty.
    bool isValid() const;

    DnsType::Value dnsType = DnsType::ObtainAutomatically;
    NetworkProtocol::Value networkProtocol = NetworkProtocol::OpenVpnUdp;
    QString password;
    QString vpnServerIp;
    QString userName;
    bool autoReconnectionOnError = false;
    bool ipv6Enabled = false;
    bool allowAccessToLocalDevices = false;
    quint16 port = 0;
    DnsSettings m_dnsSettings;
    DnsSettings vpnDnsSettings;
};
