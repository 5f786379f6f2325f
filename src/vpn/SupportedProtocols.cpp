/*
 * Holds the OpenVPN and WireGuard support checks and answers which connection types this machine
 * can run. instance() returns the registry set with setInstance() when there is one, otherwise a
 * function-local static built over the real checks. Either one is initialized on each call, but
 * initialize() runs the checks only the first time for each registry.
 */
#include "vpn/SupportedProtocols.h"

#include "vpn/OpenVpnProtocolSupport.h"
#include "vpn/WireGuardProtocolSupport.h"

namespace {
SupportedProtocols *replacement = nullptr;
}

void SupportedProtocols::setInstance(SupportedProtocols *registry)
{
    replacement = registry;
}

SupportedProtocols *SupportedProtocols::instance()
{
    if (replacement) {
        replacement->initialize();
        return replacement;
    }
    static SupportedProtocols protocols(std::make_unique<OpenVpnProtocolSupport>(),
                                        std::make_unique<WireGuardProtocolSupport>());
    protocols.initialize();
    return &protocols;
}

SupportedProtocols::SupportedProtocols(std::unique_ptr<ProtocolSupport> openVpn,
                                       std::unique_ptr<ProtocolSupport> wireGuard)
    : m_openVpn(std::move(openVpn)), m_wireGuard(std::move(wireGuard))
{
}

void SupportedProtocols::initialize()
{
    if (m_initialized)
        return;
    m_initialized = true;
    // WireGuard is checked before OpenVPN, each with an empty driver list.
    m_wireGuard->initialize(QStringList());
    m_openVpn->initialize(QStringList());
}

bool SupportedProtocols::isSupported(NetworkConnectionType type) const
{
    // Only the OpenVPN TAP and WireGuard types map to a check; every other type is reported
    // unsupported.
    switch (type) {
    case NetworkConnectionOpenVpnTap:
        return m_openVpn->isSupported();
    case NetworkConnectionWireGuard:
        return m_wireGuard->isSupported();
    default:
        return false;
    }
}

bool SupportedProtocols::wireGuardIsSupported() const
{
    return isSupported(NetworkConnectionWireGuard);
}

QString SupportedProtocols::wireGuardErrorMessage() const
{
    return m_wireGuard->errorMessage();
}

QStringList SupportedProtocols::supportedProtocols() const
{
    // The order is fixed, the OpenVPN TAP name first and then WireGuard, each only when supported;
    // with neither the list is empty.
    QStringList result;
    if (isSupported(NetworkConnectionOpenVpnTap))
        result.append(networkConnectionTypeToString(NetworkConnectionOpenVpnTap));
    if (isSupported(NetworkConnectionWireGuard))
        result.append(networkConnectionTypeToString(NetworkConnectionWireGuard));
    return result;
}
