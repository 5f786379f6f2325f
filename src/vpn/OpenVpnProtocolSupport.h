// OpenVPN ships with the client, so it is always supported.
#pragma once

#include "vpn/ProtocolSupport.h"

class OpenVpnProtocolSupport : public ProtocolSupport
{
public:
    OpenVpnProtocolSupport();
    void initialize(const QStringList &drivers) override;
};
