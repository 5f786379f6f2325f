// WireGuard runs either on the kernel's own WireGuard (5.6 or later, as a module file or
// built into the running kernel) or on the user-space wireguard-go, which the bundled
// wireguard-service falls back to. The wg and wg-quick tools are needed in both cases.
// The probes are virtual so that the decision can be checked against any machine.
#pragma once

#include "vpn/ProtocolSupport.h"

class WireGuardProtocolSupport : public ProtocolSupport
{
public:
    WireGuardProtocolSupport();
    void initialize(const QStringList &drivers) override;

    // The shell command that prints every wireguard module file of the running kernel.
    static QString moduleFilesCommand();
    // Whether a kernel release (major.minor...) is 5.6 or later.
    static bool kernelReleaseIsRecent(const QString &release);

protected:
    virtual QString kernelRelease() const;
    virtual bool executableExists(const QString &name) const;
    virtual QString moduleFiles() const;
    // The running kernel has WireGuard loaded or built in (no module file needed).
    virtual bool moduleInRunningKernel() const;
};
