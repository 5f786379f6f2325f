/*
 * Reports OpenVPN as initialized and supported, whatever driver list it is given.
 */
#include "vpn/OpenVpnProtocolSupport.h"

OpenVpnProtocolSupport::OpenVpnProtocolSupport()
{
    m_moduleName = QStringLiteral("OpenVPN");
}

void OpenVpnProtocolSupport::initialize(const QStringList &drivers)
{
    Q_UNUSED(drivers)
    m_initialized = true;
    m_supported = true;
}
