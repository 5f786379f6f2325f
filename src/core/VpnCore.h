#pragma once

#include "api/WireGuardAccount.h"
#include "core/VpnConnectionInfo.h"
#include "records/ConnectionData.h"
#include "records/ConnectionState.h"
#include "servers/Location.h"
#include "servers/Server.h"
#include "vpn/VpnClient.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class DnsController;
class DnsProxyController;
class GeneralSettings;
class KillSwitchController;
class MultiPing;
class NetworkApi;
class PortChecker;
class StatusSettings;

// The orchestrator of the VPN connection: it holds the server chosen for the next
// connection, validates the request, finds an open port when the port is automatic, runs
// the tunnel client of the chosen protocol, switches kill switch, DNS and DNS proxy in the
// right order, reconnects after crashes, follows the public address and its location and
// finds the best server of a country by latency.
class VpnCore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        ConnectionState::Id connectionState READ connectionState NOTIFY connectionStateChanged)
    Q_PROPERTY(Location *currentLocation READ currentLocationObject NOTIFY currentLocationChanged)
    Q_PROPERTY(QString currentIpInfoText READ currentIpInfoText NOTIFY currentIpInfoTextChanged)
    Q_PROPERTY(QString dnsTypeString READ dnsTypeString NOTIFY dnsTypeStringChanged)
    Q_PROPERTY(QString protocolString READ protocolString NOTIFY protocolStringChanged)
    Q_PROPERTY(VpnConnectionInfo *vpnConnectionInfo READ vpnConnectionInfo CONSTANT)
    Q_PROPERTY(bool vpnConnected READ vpnConnected NOTIFY vpnConnectedChanged)

public:
    VpnCore(NetworkApi *networkApi, QObject *parent = nullptr);
    ~VpnCore() override;

    static QString aecFastDown() { return QStringLiteral("FastDown"); }
    static QString aecCantFindPorts() { return QStringLiteral("CantFindPorts"); }
    static QString aecCrashExit() { return VpnClient::crashExitError(); }

    ConnectionState::Id connectionState() const { return m_state; }
    const Location &currentLocation() const { return m_currentLocation; }
    Location *currentLocationObject() { return &m_currentLocation; }
    const Location &lastLocation() const { return m_lastLocation; }
    QString currentIpInfoText() const { return m_currentIpInfoText; }
    QString dnsTypeString() const;
    QString protocolString() const;
    VpnConnectionInfo *vpnConnectionInfo() const { return m_vpnConnectionInfo; }
    bool vpnConnected() const { return m_vpnConnected; }
    int reconnectionAttempts() const { return m_reconnectionAttempts; }
    VpnClient *vpnClient() const { return m_vpnClient; }
    KillSwitchController *killSwitchController() const { return m_killSwitchController; }
    DnsController *dnsController() const { return m_dnsController; }
    DnsProxyController *dnsProxyController() const { return m_dnsProxyController; }
    StatusSettings *statusSettings() const { return m_statusSettings; }
    Servers serverList() const { return m_serverList; }

    // Once the privileged service is reachable: clean up what a previous run left behind.
    void startupInitialization();
    void retranslateUi();
    bool vpnDisconnected() const { return m_state == ConnectionState::Disconnected; }
    bool vpnGoingToConnectOrConnected() const;
    void disconnectFromVpnIfNotDisconnected();
    // The server of the list whose address is the chosen server address, or an empty one.
    Server vpnServer() const;
    void setAutoConnectionToLastLocation(bool set);
    bool autoConnectionToLastLocation() const { return m_autoConnectionToLastLocation; }
    // The delay between a disconnection and the next connection attempt.
    void setReconnectDelay(int ms) { m_reconnectDelay = ms; }

    Q_INVOKABLE void connectToVpn();
    Q_INVOKABLE void disconnectFromVpn();
    Q_INVOKABLE void disableKillSwitch();
    Q_INVOKABLE void setSearchModeForCountry(const QString &contryCode);
    Q_INVOKABLE void setVpnServerIp(const QString &ip, const QString &locationText,
                                    const QString &country = QString());
    Q_INVOKABLE void updateFavorite(const QString &serverId, bool set);

public slots:
    void onVpnConnectionStateChanged(ConnectionState::Id connectionStateId,
                                     const QString &additionalData, bool critical,
                                     const QString &errorDescription = QString());
    void onServiceControllerProcessOutput(const QString &message);
    // A kill-switch or DNS tool run failed (not started, or a non-zero exit code).
    void onProtectionFailed(const QString &error);
    void onKillSwitchFailed(const QString &error);
    void onUserLogged(bool logged);
    void onApiRequestWireGuardAccountFinished(const WireGuardAccount &wireGuardAccount);
    void onAutoReconnectionOnErrorChanged(bool set);
    void onLastPingRequestFinished(const QStringList &data);
    void onPortCheckerTimeout();
    void onPortIsAvailable(ushort port);
    void onRequestCurrentIpAddressFinished(const Location &location);
    void onRequestCurrentIpAddressTimerEvent();
    void onRequestServerListFinished(const Servers &servers);
    void requestCurrentIpAddress(int timeoutMSec = 1000);

signals:
    void connectionStateChanged(ConnectionState::Id connectionStateId);
    void currentLocationChanged(const Location *location);
    void currentIpInfoTextChanged(QString text);
    void dnsTypeStringChanged(QString value);
    void protocolStringChanged(QString value);
    void vpnConnectedChanged(bool connected);
    void killSwitchEventActivated();

protected:
    // Creates the tunnel client for a protocol; tests replace it with a stand-in.
    virtual VpnClient *createVpnClient(NetworkProtocol::Value protocol);
    // The ports scanned when the TCP port is automatic, and the scan's limit in seconds.
    virtual PortChecker *createPortChecker(const QString &host, const QList<unsigned short> &ports);

private:
    void resetToDefaultValues();
    void resetCurrentLocation();
    void startVpnClient(quint16 port);
    void tunnelUp();
    void switchToVpnDns();
    void tunnelDown(const QString &error, bool critical);
    void killSwitchNotification();
    void startAutoConnection();
    void connectToVpnLater();
    // An automatic reconnection that could not start (its server is gone, for one).
    void reconnectionFailed();
    void clearUnusedKillSwitchFlag();
    ConnectionData clientConnectionData() const;
    void correctCountry(Location &location) const;
    void deletePortChecker();

    int m_reconnectDelay = 1000;
    GeneralSettings &m_generalSettings;
    StatusSettings *m_statusSettings = nullptr;
    KillSwitchController *m_killSwitchController = nullptr;
    DnsController *m_dnsController = nullptr;
    DnsProxyController *m_dnsProxyController = nullptr;
    ConnectionState::Id m_state = ConnectionState::Disconnected;
    Location m_lastLocation;
    Location m_currentLocation;
    NetworkApi *m_networkApi = nullptr;
    QPointer<PortChecker> m_portChecker;
    VpnClient *m_vpnClient = nullptr;
    QString m_currentIpInfoText;
    QTimer m_currentIpTimer;
    Servers m_serverList;
    bool m_autoConnectionToLastLocation = false;
    bool m_connectAfterDisconnect = false;
    bool m_autoReconnectionOnError = false;
    bool m_vpnConnected = false;
    int m_reconnectionAttempts = 0;
    bool m_automaticReconnection = false;
    // The server address the kill switch lets through while it is active.
    QString m_protectedServerIp;
    VpnConnectionInfo *m_vpnConnectionInfo = nullptr;
    // The user asked the running tunnel client to stop: its program's end, however it comes
    // (a program that does not end in time is killed), is the end asked for.
    bool m_stopRequested = false;
    // Disconnections asked for; a connection scheduled before the last one is dropped.
    int m_disconnectRequests = 0;
};
