#pragma once

#include <QObject>
#include <QString>

// The tunnel protocols. Published to QML as the enumeration object NetworkProtocol in the
// module "VpnQmlTypes" 1.0.
class NetworkProtocol
{
    Q_GADGET

public:
    enum Value
    {
        OpenVpnUdp = 0,
        OpenVpnTcp = 1,
        Stealth = 2,
        WireGuard = 3,
    };
    Q_ENUM(Value)

    // The display text; lower case when lowerCase is true; empty for unknown numbers.
    static QString toString(int value, bool lowerCase = false);
};

Q_DECLARE_METATYPE(NetworkProtocol::Value)
