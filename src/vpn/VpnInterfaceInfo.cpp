/*
 * Keeps the list of interfaces tunnels may use and the name of the filter behind it, and writes
 * the supported protocols to the log; until refresh runs, the list is empty.
 */
#include "vpn/VpnInterfaceInfo.h"

#include "base/Log.h"
#include "vpn/SupportedProtocols.h"

#include <QtDebug>

VpnInterfaceInfo::VpnInterfaceInfo(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("VpnInterfaceInfo"));
}

void VpnInterfaceInfo::refresh(bool openVpnOnly)
{
    m_openVpnOnly = openVpnOnly;
    // Each refresh replaces the list with one fixed entry whatever the flag, so the flag only
    // changes the filter name below.
    m_list.clear();
    m_list.append(OpenVpnInterfaceInfo(0, QStringLiteral("Linux")));
}

QString VpnInterfaceInfo::networkInterfacesFilterToString() const
{
    return m_openVpnOnly ? QStringLiteral("OpenVPN") : QStringLiteral("Network");
}

void VpnInterfaceInfo::print() const
{
    SupportedProtocols *protocols = SupportedProtocols::instance();
    Log::info(this) << QStringLiteral("Supported base protocols: %1")
                           .arg(protocols->supportedProtocols().join(QStringLiteral(", ")));
    const QString error = protocols->wireGuardErrorMessage();
    if (!error.isEmpty())
        Log::warning(this) << QStringLiteral("WireGuard has error: %1").arg(error);
}
