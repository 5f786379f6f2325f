#pragma once

#include "protection/DnsManager.h"
#include "records/DnsSettings.h"
#include "records/DnsType.h"

#include <QObject>
#include <QStringList>

class ServiceProcess;
class StatusSettings;

// Decides when the system DNS is switched to the VPN's servers and back, and sends the DNS
// tool's command lines through the privileged service.
class DnsController : public QObject
{
    Q_OBJECT

public:
    DnsController(StatusSettings &statusSettings, QObject *parent = nullptr);
    ~DnsController() override;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    void clear();
    void prepare();
    void switchToVpnDns(const QString &tunnelInternalIp, DnsType::Value dnsType);
    void switchToUserDns();
    void resetDnsSettings();
    void startupInitialization();

    ServiceProcess *serviceProcess() const { return m_serviceProcess; }

public slots:
    void onDnsServerAddressesPushed(DnsSettings m_dnsVpnSettingsIpv4,
                                    DnsSettings m_dnsVpnSettingsIpv6);

signals:
    // The tool could not be started or ended with an error: the system DNS is not switched
    // as asked.
    void protectionFailed(const QString &error);

private:
    void onProcessFinished(int exitCode);
    void fail(const QString &reason);

    DnsManager m_dnsManager;
    DnsSettings m_dnsVpnSettings;
    QStringList m_userDnsArgs;
    ServiceProcess *m_serviceProcess = nullptr;
    StatusSettings &m_statusSettings;
    bool m_enabled = true;
    // Counts the switches asked for: a switch to the VPN's DNS still waiting for the status
    // file leaves only when nothing came after it.
    quint64 m_switchRequest = 0;
};
