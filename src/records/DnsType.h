#pragma once

#include <QObject>

// How the tunnel's DNS servers are chosen. Published to QML as the enumeration object
// DnsType in the module "VpnQmlTypes" 1.0.
class DnsType
{
    Q_GADGET

public:
    enum Value
    {
        ObtainAutomatically = 0,
        UseCustomAddresses = 1,
        Proxy = 2,
    };
    Q_ENUM(Value)
};

Q_DECLARE_METATYPE(DnsType::Value)
