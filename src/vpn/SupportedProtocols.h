// Process-wide registry of the tunnel technologies this machine can run.
#pragma once

#include "vpn/NetworkConnectionType.h"
#include "vpn/ProtocolSupport.h"

#include <QStringList>
#include <memory>

class SupportedProtocols
{
public:
    // The registry; the checks run on the first call.
    static SupportedProtocols *instance();
    // Replaces the process-wide registry (tests of machines without a protocol); nullptr
    // restores the real one. The caller keeps ownership.
    static void setInstance(SupportedProtocols *registry);

    // A registry over the given checks (the process-wide one uses the real ones).
    SupportedProtocols(std::unique_ptr<ProtocolSupport> openVpn,
                       std::unique_ptr<ProtocolSupport> wireGuard);

    // Runs both checks once.
    void initialize();
    bool isSupported(NetworkConnectionType type) const;
    bool wireGuardIsSupported() const;
    QString wireGuardErrorMessage() const;
    QStringList supportedProtocols() const;

private:
    std::unique_ptr<ProtocolSupport> m_openVpn;
    std::unique_ptr<ProtocolSupport> m_wireGuard;
    bool m_initialized = false;
};
