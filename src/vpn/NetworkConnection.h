// One network connection of the machine with the user's own DNS settings.
#pragma once

#include "records/DnsSettings.h"
#include "vpn/NetworkConnectionType.h"

#include <QObject>

// This is a QObject that can be copied: its copy members copy only the data fields and leave each
// copy without a parent, so a list can hold copies.
class NetworkConnection : public QObject
{
    Q_OBJECT

public:
    NetworkConnection();
    NetworkConnection(const NetworkConnection &other);
    NetworkConnection(const QString &connectionId, const QString &connectionName,
                      const DnsSettings &userIpv4Settings, const DnsSettings &userIpv6Settings);
    NetworkConnection &operator=(const NetworkConnection &other);

    NetworkConnectionType networkConnectionType() const { return m_type; }
    // Gives the text form of the type, which is "Generic" for the default.
    QString connectionType() const { return networkConnectionTypeToString(m_type); }
    // Every constructor shown sets the generic type, so a connection built or copied here reports
    // false.
    bool vpnConnection() const { return m_type != NetworkConnectionGeneric; }
    QString connectionId() const { return m_connectionId; }
    QString connectionName() const { return m_connectionName; }
    // Returns a reference, which is valid only while this connection exists.
    const DnsSettings &userIpv4Settings() const { return m_userIpv4Settings; }
    const DnsSettings &userIpv6Settings() const { return m_userIpv6Settings; }
    void setUserIpv4Settings(const DnsSettings &settings);
    void setUserIpv6Settings(const DnsSettings &settings);
    QString dnsSettingsToString() const;

private:
    // Determines the connection type; every connection is a generic one on Linux.
    void initialize();

    DnsSettings m_userIpv4Settings;
    DnsSettings m_userIpv6Settings;
    // Stays generic until initialize or a copy sets it.
    NetworkConnectionType m_type = NetworkConnectionGeneric;
    QString m_connectionId;
    QString m_connectionName;
};
