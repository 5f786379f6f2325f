/*
 * Holds the parameters of one connection and falls back to the predefined VPN DNS when the
 * configured DNS is not valid.
 */
#include "records/ConnectionData.h"

ConnectionData::ConnectionData(const QString &userName, const QString &password,
                               const QString &vpnServerIp, NetworkProtocol::Value networkProtocol,
                               quint16 port, bool autoReconnectionOnError, bool ipv6Enabled,
                               bool allowAccessToLocalDevices, const DnsSettings &dnsSettings,
                               DnsType::Value dnsType)
    : dnsType(dnsType), networkProtocol(networkProtocol), password(password),
      vpnServerIp(vpnServerIp), userName(userName),
      autoReconnectionOnError(autoReconnectionOnError), ipv6Enabled(ipv6Enabled),
      allowAccessToLocalDevices(allowAccessToLocalDevices), port(port), m_dnsSettings(dnsSettings),
      vpnDnsSettings(DnsSettings::vpnDnsIPv4Predefined())
{
}

DnsSettings ConnectionData::safeDnsSettings() const
{
    // A default-constructed object also has a default vpnDnsSettings, so only the full constructor
    // sets up the predefined fallback.
    return m_dnsSettings.isValid() ? m_dnsSettings : vpnDnsSettings;
}

bool ConnectionData::isValid() const
{
    // The port and protocol are not checked.
    return !password.isEmpty() && !vpnServerIp.isEmpty() && !userName.isEmpty();
}
