/*
 * Switches the system DNS between the VPN's servers and the user's own by running the DNS tool
 * through a service process. It records in the status settings whether the VPN's DNS is active.
 * switchToUserDns sends the arguments saved by the last prepare, and switchToVpnDns uses the
 * servers last pushed. Every switch is skipped while the controller is disabled. If the tool fails
 * to start or exits non-zero, the status flag is cleared and protectionFailed is emitted.
 */
#include "protection/DnsController.h"

#include "base/AppPaths.h"
#include "base/Log.h"
#include "protection/StatusSettings.h"
#include "service/ServiceProcess.h"

#include <QDebug>
#include <QFileInfo>

DnsController::DnsController(StatusSettings &statusSettings, QObject *parent)
    : QObject(parent), m_serviceProcess(new ServiceProcess(QStringLiteral("dns"))),
      m_statusSettings(statusSettings)
{
    setObjectName(QStringLiteral("DnsController"));
    connect(m_serviceProcess, &ServiceProcess::finished, this, &DnsController::onProcessFinished);
    connect(m_serviceProcess, &ServiceProcess::error, this, [this](int status) {
        fail(QStringLiteral("the service did not start the DNS tool (status %1)").arg(status));
    });
}

void DnsController::onProcessFinished(int exitCode)
{
    Log::info(this) << "DNS tool finished, exit code " << exitCode;
    // Exit code 0 counts as success; any other code goes through fail.
    if (exitCode != 0)
        fail(QStringLiteral("the DNS tool failed with exit code %1").arg(exitCode));
}

void DnsController::fail(const QString &reason)
{
    Log::critical(this) << "DNS change failed: " << reason;
    // Clears the flag so the next start does not take the system DNS as switched.
    m_statusSettings.setDnsActivated(false);
    emit protectionFailed(tr("DNS error: %1").arg(reason));
}

DnsController::~DnsController()
{
    // The process was created with new in the constructor and is deleted here.
    delete m_serviceProcess;
}

void DnsController::clear()
{
    m_dnsVpnSettings.clear();
}

void DnsController::onDnsServerAddressesPushed(DnsSettings m_dnsVpnSettingsIpv4,
                                               DnsSettings m_dnsVpnSettingsIpv6)
{
    // Only the IPv4 servers are kept; switchToVpnDns passes empty IPv6 settings.
    Q_UNUSED(m_dnsVpnSettingsIpv6)
    m_dnsVpnSettings = m_dnsVpnSettingsIpv4;
}

void DnsController::prepare()
{
    m_dnsManager.initializeUserDns();
    // The arguments are saved now, before any switch, so switchToUserDns can restore these servers
    // later.
    m_userDnsArgs = m_dnsManager.argsForUserConnection();
    Log::info(this) << "User DNS: (" << m_userDnsArgs.join(QStringLiteral(", ")) << ")";
}

void DnsController::switchToVpnDns(const QString &tunnelInternalIp, DnsType::Value dnsType)
{
    if (!m_enabled)
        return;
    // Example: the Proxy type with a tunnel IP set sends the local proxy address 127.0.0.1. Any
    // other type, or an empty tunnel IP, sends the servers last pushed.
    const DnsSettings servers = dnsType == DnsType::Proxy && !tunnelInternalIp.isEmpty()
                                    ? DnsSettings(QStringLiteral("127.0.0.1"))
                                    : m_dnsVpnSettings;
    const QStringList command = QStringList{DnsManager::dnsFileNamePath(), QStringLiteral("vpn")} +
                                m_dnsManager.argsForVpnConnection(servers, DnsSettings());
    // The system DNS may be switched only once the status file says so: a crash in between
    // would leave it switched with nothing telling the next start to restore it. The
    // command leaves when the flag is in the file (at once when it is there already); a
    // switch back in the meantime cancels it.
    m_statusSettings.setDnsActivated(true);
    // Example: this call takes request 1. If switchToUserDns raises the counter to 2 before the
    // write completes, the callback sees that 1 differs from 2 and does not start the tool.
    const quint64 request = ++m_switchRequest;
    m_statusSettings.whenWritten(this, [this, request, command] {
        if (request == m_switchRequest)
            m_serviceProcess->start(command);
    });
}

void DnsController::switchToUserDns()
{
    if (!m_enabled)
        return;
    // Raising the counter cancels any VPN switch still waiting for the status file.
    ++m_switchRequest;
    m_serviceProcess->start(QStringList{DnsManager::dnsFileNamePath(), QStringLiteral("user")} +
                            m_userDnsArgs);
}

void DnsController::resetDnsSettings()
{
    if (!m_enabled)
        return;
    // The flag is cleared before the reset command starts.
    m_statusSettings.setDnsActivated(false);
    ++m_switchRequest;
    m_serviceProcess->start(QStringList{DnsManager::dnsFileNamePath(), QStringLiteral("reset")});
}

void DnsController::startupInitialization()
{
    // There is nothing to do when the flag is clear and the resolver holds no VPN address. Either
    // sign means an earlier run left the DNS switched.
    if (!m_statusSettings.dnsActivated() && !m_dnsManager.dnsEntriesWithVpnAddresses())
        return;
    Log::warning(this) << "Detected wrong DNS status";
    if (QFileInfo::exists(AppPaths::dnsDataFileNamePath()))
        Log::warning(this) << "Switching to user DNS settings";
    else
        Log::warning(this) << "DNS data file doesn't exist, resetting to default values";
    // Both log branches end in the same reset.
    resetDnsSettings();
}
