// The plain settings of GeneralSettings, one line each:
//   P(type, name, setter, key, default, accept, change signal's parameter)
//       published to QML as the property `name` (READ name, WRITE setter, NOTIFY
//       name##Changed)
//   M(type, name, key, default)
//       kept and stored the same way, but not published
// Each is kept in the member m_##name, written under `key` in the group "Settings" by
// saveGeneralSettings(), read back at the start and set to `default` by a reset. `accept`
// turns a new value into the one kept, for the setter and the read alike (`asIs` keeps it).
// An enumeration is stored as its number; a stored number outside it reads as its first
// value. GeneralSettings turns each line into its property, getter, setter, change signal,
// member, read, save and default; the corrections that need several settings at once
// follow the read by hand.
#pragma once

#define VARNEL_GENERAL_SETTINGS_TABLE(P, M)                                                        \
    P(bool, allowAccessToLocalDevices, setAllowAccessToLocalDevices, "allowAccessToLocalDevices",  \
      true, asIs, bool enable)                                                                     \
    P(bool, autoReconnectionOnError, setAutoReconnectionOnError, "autoReconnectToVpn", true, asIs, \
      bool enable)                                                                                 \
    P(bool, autoUpdateEnabled, setAutoUpdateEnabled, "autoUpdateEnabled", true, asIs, bool enable) \
    P(bool, connectToLastLocation, setConnectToLastLocation, "connectToLastLocation", false, asIs, \
      bool enable)                                                                                 \
    P(bool, ipv6Enabled, setIPv6Enabled, "ipv6Enabled", false, asIs, bool enable)                  \
    P(bool, killswitchEnabled, setKillswitchEnabled, "killswitchEnabled", true, asIs, bool enable) \
    P(bool, showNotifications, setShowNotifications, "showNotifications", true, asIs, bool enable) \
    P(bool, splitTunnelingEnabled, setSplitTunnelingEnabled, "splitTunnelingEnabled", false, asIs, \
      bool enable)                                                                                 \
    P(NetworkProtocol::Value, networkProtocol, setNetworkProtocol, "networkProtocol",              \
      GeneralSettings::defaultNetworkProtocol(), asIs, int protocol)                               \
    P(DnsType::Value, dnsType, setDnsType, "dnsType", DnsType::ObtainAutomatically, asIs,          \
      DnsType::Value value)                                                                        \
    P(StartMinimized::Value, startMinimized, setStartMinimized, "startMinimized",                  \
      StartMinimized::Disabled, asIs, StartMinimized::Value value)                                 \
    P(QStringList, splitTunnelingAppList, setSplitTunnelingAppList, "splitTunnelingAppList",       \
      QStringList(), asIs, QStringList appList)                                                    \
    P(QStringList, splitTunnelingIpList, setSplitTunnelingIpList, "splitTunnelingIpList",          \
      QStringList(), asIs, QStringList ipList)                                                     \
    P(int, scrollBarPolicy, setScrollBarPolicy, "scrollBarPolicy", 0, sixteenBits, int policy)     \
    P(int, tcpPortIndex, setTcpPortIndex, "tcpPortIndex", 0, tcpPortIndexOrZero, bool index)       \
    P(int, udpPortIndex, setUdpPortIndex, "udpPortIndex", 0, udpPortIndexOrZero, bool index)       \
    M(QString, currentServerId, "currentServerId", Env::defaultServerId())
