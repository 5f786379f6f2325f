/*
 * Holds one connection's id, name, type and user DNS settings in a QObject that can still be
 * copied. The copy constructor and assignment copy only these fields and give the copy no parent.
 * The four-argument constructor sets the type through initialize, which always makes it generic.
 */
#include "vpn/NetworkConnection.h"

#include "base/Utils.h"

NetworkConnection::NetworkConnection() : QObject(nullptr) {}

// Goes through operator=, so both ways of copying copy the same fields.
NetworkConnection::NetworkConnection(const NetworkConnection &other) : QObject(nullptr)
{
    *this = other;
}

NetworkConnection::NetworkConnection(const QString &connectionId, const QString &connectionName,
                                     const DnsSettings &userIpv4Settings,
                                     const DnsSettings &userIpv6Settings)
    : QObject(nullptr), m_connectionId(connectionId), m_connectionName(connectionName)
{
    m_userIpv4Settings = userIpv4Settings;
    m_userIpv6Settings = userIpv6Settings;
    initialize();
}

NetworkConnection &NetworkConnection::operator=(const NetworkConnection &other)
{
    if (this == &other)
        return *this;
    m_userIpv4Settings = other.m_userIpv4Settings;
    m_userIpv6Settings = other.m_userIpv6Settings;
    m_type = other.m_type;
    m_connectionId = other.m_connectionId;
    m_connectionName = other.m_connectionName;
    return *this;
}

void NetworkConnection::setUserIpv4Settings(const DnsSettings &settings)
{
    m_userIpv4Settings = settings;
}

void NetworkConnection::setUserIpv6Settings(const DnsSettings &settings)
{
    m_userIpv6Settings = settings;
}

QString NetworkConnection::dnsSettingsToString() const
{
    // The IPv4 settings come first and the IPv6 settings second, joined by Utils::strSep. Both are
    // turned into text with false passed as the argument.
    return Utils::joinStringList({m_userIpv4Settings.toCommaSeparatedString(false),
                                  m_userIpv6Settings.toCommaSeparatedString(false)},
                                 Utils::strSep);
}

void NetworkConnection::initialize()
{
    m_type = NetworkConnectionGeneric;
}
