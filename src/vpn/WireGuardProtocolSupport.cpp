/*
 * Decides whether WireGuard can run here and, if not, why. initialize resets the result, then
 * checks three things in turn: a recent kernel release or a user-space wireguard-go, then the wg
 * and wg-quick tools, then a module file, a module built into the kernel or wireguard-go. The
 * first check that fails sets the error message and ends the run.
 */
#include "vpn/WireGuardProtocolSupport.h"

#include "base/Installation.h"
#include "base/LinuxSystemUtils.h"
#include "base/Utils.h"

#include <QFileInfo>

namespace {
// A missing or non-numeric part counts as 0, so 5.6-rc1 reads as 5.0 and a malformed release is
// never recent.
int releaseNumber(const QStringList &parts, int index)
{
    if (index >= parts.size())
        return 0;
    bool ok = false;
    const int value = parts.at(index).toInt(&ok, 10);
    return ok ? value : 0;
}
} // namespace

WireGuardProtocolSupport::WireGuardProtocolSupport()
{
    m_moduleName = QStringLiteral("WireGuard");
}

QString WireGuardProtocolSupport::moduleFilesCommand()
{
    return QStringLiteral("find /lib/modules/$(uname -r)/kernel -type f \\( -name wireguard.ko -o "
                          "-name wireguard.ko.zst \\) -exec sh -c 'echo \"$0\"' {} \\;");
}

bool WireGuardProtocolSupport::kernelReleaseIsRecent(const QString &release)
{
    const QStringList parts = release.split(QLatin1Char('.'));
    const int major = releaseNumber(parts, 0);
    const int minor = releaseNumber(parts, 1);
    // Example: 5.15.0-91-generic gives 5 and 15, which is recent; 5.4.0 gives 5 and 4, which is
    // not; 6.1 is recent on its major number alone.
    return (major == 5 && minor > 5) || major > 5;
}

void WireGuardProtocolSupport::initialize(const QStringList &drivers)
{
    Q_UNUSED(drivers)
    m_initialized = true;
    m_supported = false;
    m_errorMessage.clear();

    const bool userSpace = executableExists(QStringLiteral("wireguard-go"));
    if (!kernelReleaseIsRecent(kernelRelease()) && !userSpace) {
        m_errorMessage = QStringLiteral("Kernel is too old!");
        return;
    }

    const QString hint =
        QStringLiteral("WireGuard package is missing.") +
        Installation::howToInstallLinuxWireGuardPackages({QStringLiteral("wireguard")});
    for (const QString &tool : {QStringLiteral("wg"), QStringLiteral("wg-quick")}) {
        if (!executableExists(tool)) {
            m_errorMessage = QStringLiteral("Executable '%1' does not exist! %2").arg(tool, hint);
            return;
        }
    }

    // With wireguard-go present, neither the kernel release nor a module matters, though the tools
    // checked above are still required.
    if (!moduleFiles().isEmpty() || moduleInRunningKernel() || userSpace) {
        m_supported = true;
        return;
    }
    m_errorMessage = QStringLiteral("WireGuard module does not exist for this kernel!");
}

QString WireGuardProtocolSupport::kernelRelease() const
{
    return LinuxSystemUtils::uname();
}

bool WireGuardProtocolSupport::executableExists(const QString &name) const
{
    return LinuxSystemUtils::executableExists(name);
}

QString WireGuardProtocolSupport::moduleFiles() const
{
    return Utils::processOutput(moduleFilesCommand(), true);
}

bool WireGuardProtocolSupport::moduleInRunningKernel() const
{
    return QFileInfo::exists(QStringLiteral("/sys/module/wireguard"));
}
