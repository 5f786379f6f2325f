/*
 * Runs the connection lifecycle. connectToVpn checks the request, can first scan TCP ports, and
 * startVpnClient builds a client whose state reports all pass through onVpnConnectionStateChanged;
 * that method hands off to tunnelUp or tunnelDown. tunnelDown decides on reconnection, the kill
 * switch and the DNS restore. The public address is polled through a single-shot timer and
 * NetworkApi. m_state, the disconnect-request counter that guards delayed connections and the
 * file-scope last valid location are shared by these paths.
 */
#include "core/VpnCore.h"

#include "api/NetworkApi.h"
#include "base/Env.h"
#include "base/Log.h"
#include "base/Logger.h"
#include "base/Utils.h"
#include "core/VpnConnectionInfo.h"
#include "protection/DnsController.h"
#include "protection/DnsProxyController.h"
#include "protection/KillSwitchController.h"
#include "protection/StatusSettings.h"
#include "servers/MultiPing.h"
#include "servers/PortChecker.h"
#include "servers/RecommendedServers.h"
#include "service/Message.h"
#include "settings/GeneralSettings.h"
#include "vpn/OpenVpnClient.h"
#include "vpn/SupportedProtocols.h"
#include "vpn/VpnClient.h"
#include "vpn/WireGuardClient.h"

#include <QtDebug>

namespace {
// The limit of the automatic TCP port scan, in seconds.
constexpr int portScanLimitSeconds = 20;
// m_reconnectionAttempts grows by one per crash and returns to 0 in tunnelUp, so only crashes with
// no successful connection between them count: crashes 1 to 3 reconnect, and the fourth gives up.
constexpr int maxReconnectionAttempts = 3;

// The last valid public address and country code, re-published after a language switch.
QString lastValidIp;
QString lastValidCountryCode;
// WireGuard data requests made while an automatic connection waits for them.
int wireGuardDataRequests = 0;
} // namespace

// resetToDefaultValues uses the DNS controller and the connection info, so it runs only after the
// initializer list has built them. The reconnection setting is kept current through its changed
// signal; the last-location setting is read only here.
VpnCore::VpnCore(NetworkApi *networkApi, QObject *parent)
    : QObject(parent), m_generalSettings(*GeneralSettings::instance()),
      m_statusSettings(new StatusSettings(this)),
      m_killSwitchController(new KillSwitchController(*m_statusSettings, this)),
      m_dnsController(new DnsController(*m_statusSettings, this)),
      m_dnsProxyController(new DnsProxyController(this)), m_networkApi(networkApi),
      m_vpnConnectionInfo(new VpnConnectionInfo(this))
{
    setObjectName(QStringLiteral("VpnCore"));
    resetToDefaultValues();
    resetCurrentLocation();
    m_currentIpTimer.setSingleShot(true);
    m_currentIpInfoText = tr("Updating...");
    m_state = ConnectionState::Disconnected;
    m_autoConnectionToLastLocation = m_generalSettings.connectToLastLocation();
    m_autoReconnectionOnError = m_generalSettings.autoReconnectionOnError();

    connect(&m_currentIpTimer, &QTimer::timeout, this,
            &VpnCore::onRequestCurrentIpAddressTimerEvent);
    connect(&m_generalSettings, &GeneralSettings::autoReconnectionOnErrorChanged, this,
            &VpnCore::onAutoReconnectionOnErrorChanged);
    connect(m_killSwitchController, &KillSwitchController::protectionFailed, this,
            &VpnCore::onKillSwitchFailed);
    connect(m_dnsController, &DnsController::protectionFailed, this, &VpnCore::onProtectionFailed);
    // Without a NetworkApi no address, server list or WireGuard data ever arrives; the calls that
    // need it check for null.
    if (m_networkApi) {
        connect(m_networkApi, &NetworkApi::requestCurrentIpAddressFinished, this,
                &VpnCore::onRequestCurrentIpAddressFinished);
        connect(m_networkApi, &NetworkApi::requestServerListFinished, this,
                &VpnCore::onRequestServerListFinished);
        connect(m_networkApi, &NetworkApi::apiRequestWireGuardAccountFinished, this,
                &VpnCore::onApiRequestWireGuardAccountFinished);
    }
}

// The port checker has no parent, so it is deleted directly here instead of through deleteLater,
// which would need the event loop to run again.
VpnCore::~VpnCore()
{
    disconnectFromVpnIfNotDisconnected();
    m_killSwitchController->disableKillSwitch();
    delete m_vpnClient;
    m_vpnClient = nullptr;
    delete m_portChecker.data();
}

QString VpnCore::dnsTypeString() const
{
    if (!m_vpnClient)
        return QString();
    // Values not named in the switch give an empty string, as does the absence of a client.
    switch (clientConnectionData().dnsType) {
    case DnsType::ObtainAutomatically:
        return QStringLiteral("Automatically");
    case DnsType::UseCustomAddresses:
        return QStringLiteral("Custom addresses");
    case DnsType::Proxy:
        return QStringLiteral("Proxy");
    }
    return QString();
}

QString VpnCore::protocolString() const
{
    if (!m_vpnClient)
        return QString();
    return NetworkProtocol::toString(clientConnectionData().networkProtocol);
}

// Without a client the result is a default ConnectionData, so its DNS type and protocol are the
// defaults.
ConnectionData VpnCore::clientConnectionData() const
{
    return m_vpnClient ? m_vpnClient->connectionData() : ConnectionData();
}

void VpnCore::startupInitialization()
{
    m_dnsController->startupInitialization();
    m_killSwitchController->startupInitialization();
    m_statusSettings->reset();
}

// The keyword location makes onRequestCurrentIpAddressFinished publish the remembered last valid
// location again, which re-emits the translated "Your current IP" text.
void VpnCore::retranslateUi()
{
    Location keyword;
    keyword.setIpAndCountryCode(Utils::retranslateUiKeyWord(), Utils::retranslateUiKeyWord());
    onRequestCurrentIpAddressFinished(keyword);
}

bool VpnCore::vpnGoingToConnectOrConnected() const
{
    // Disconnecting, Error, Unknown and Disconnected count as not heading for a connection.
    return m_state == ConnectionState::Preparing || m_state == ConnectionState::Connecting ||
           m_state == ConnectionState::Connected || m_state == ConnectionState::Reconnecting;
}

void VpnCore::disconnectFromVpnIfNotDisconnected()
{
    if (m_state != ConnectionState::Disconnected)
        disconnectFromVpn();
}

Server VpnCore::vpnServer() const
{
    // While a country search is pinging, the server address is empty and the lookup finds no
    // server.
    return Server::findServerByIp(m_serverList, m_vpnConnectionInfo->vpnServerIp());
}

void VpnCore::setAutoConnectionToLastLocation(bool set)
{
    m_autoConnectionToLastLocation = set;
}

void VpnCore::resetToDefaultValues()
{
    m_vpnConnected = false;
    m_dnsController->clear();
    m_vpnConnectionInfo->clear();
}

void VpnCore::resetCurrentLocation()
{
    m_currentLocation.clear();
    emit currentLocationChanged(&m_currentLocation);
}

// The saved server id uses the country when one is given, otherwise the address. Without auto
// connection, a running connection is flagged for reconnection and brought down, and tunnelDown
// connects to the new server later. While already Disconnecting, only the flag is set. While
// Disconnected, the address is only stored.
void VpnCore::setVpnServerIp(const QString &ip, const QString &locationText, const QString &country)
{
    Log::info(this) << "Set " << Server::locationText(ip, locationText, true);
    m_vpnConnectionInfo->setVpnServerIp(ip);
    m_generalSettings.saveCurrentServerId(
        Server::serverIdToStorageId(m_serverList, country.isEmpty() ? ip : country));

    if (!m_autoConnectionToLastLocation) {
        if (m_state != ConnectionState::Disconnected) {
            m_connectAfterDisconnect = true;
            if (m_state != ConnectionState::Disconnecting)
                disconnectFromVpn();
        }
        return;
    }

    // With auto connection on, a WireGuard connection in the classic view waits for account data
    // first; onApiRequestWireGuardAccountFinished starts the connection when that data arrives.
    const bool wireGuardSupported =
        SupportedProtocols::instance() && SupportedProtocols::instance()->wireGuardIsSupported();
    if (wireGuardSupported && m_generalSettings.networkProtocolIsWireguard() &&
        !WireGuardClient::data().isValid() && Env::classicView()) {
        Log::info(this) << "Auto connection enabled, but account data is not ready yet";
        // The counter is not reset anywhere in this code, so values 0, 1 and 2 pass and at most
        // three data requests are ever made.
        if (wireGuardDataRequests <= 2 && m_networkApi) {
            ++wireGuardDataRequests;
            m_networkApi->apiRequestWireguardData(m_generalSettings.userName(),
                                                  m_generalSettings.password());
        }
        return;
    }
    if (Env::classicView())
        startAutoConnection();
}

// The old address is cleared first, so no stale server stays selected during the search. A country
// with exactly one server is chosen directly; otherwise all of its servers are pinged, and
// onLastPingRequestFinished picks from the results.
void VpnCore::setSearchModeForCountry(const QString &contryCode)
{
    if (contryCode.isEmpty())
        return;
    m_vpnConnectionInfo->clearVpnServerIp();
    Log::info(this) << QStringLiteral("Set search mode for country: '%1'")
                           .arg(Location::countryNameByCountryCode(contryCode));
    const Servers servers = Server::allCountryServers(m_serverList, contryCode);
    if (servers.size() == 1) {
        const Server &server = servers.first();
        Log::info(this) << "Only one server available, "
                        << Server::locationText(server.ip(), server.countryAndCity(), true);
        setVpnServerIp(server.ip(), server.countryAndCity(), contryCode);
        return;
    }
    // The pinger is a child of this object; onLastPingRequestFinished deletes it through sender(),
    // or it is deleted below when there is nothing to ping.
    auto *multiPing = new MultiPing(this);
    connect(multiPing, &MultiPing::lastRequestFinished, this, &VpnCore::onLastPingRequestFinished);
    const QStringList addresses = Server::serverList(servers);
    if (addresses.isEmpty()) {
        Log::warning(this) << "Something wrong..";
        multiPing->deleteLater();
        return;
    }
    multiPing->sendRequest(addresses);
}

// When the ping results give no valid server, nothing is set and the address stays empty. sender()
// is null when this is called directly instead of through the signal.
void VpnCore::onLastPingRequestFinished(const QStringList &data)
{
    const Server server = RecommendedServers::best(data, m_serverList);
    if (server.isValid()) {
        Log::info(this) << "From ping, selected "
                        << Server::locationText(server.ip(), server.countryAndCity(), true);
        setVpnServerIp(server.ip(), server.countryAndCity(), server.countryCode());
    }
    if (sender())
        sender()->deleteLater();
}

void VpnCore::connectToVpn()
{
    // The automatic flag is read and cleared at once, so any later call counts as a user request
    // unless tunnelDown sets the flag again.
    const bool automatic = m_automaticReconnection;
    m_automaticReconnection = false;
    const bool prepared = m_vpnConnectionInfo->prepare();
    // An automatic reconnection to the same server keeps the kill switch in place: lifting
    // it between the crash and the new tunnel would let traffic out unprotected. One that
    // cannot even start keeps it too: the user decides, after the kill-switch event.
    if (!automatic || (prepared && m_protectedServerIp != m_vpnConnectionInfo->vpnServerIp()))
        m_killSwitchController->disableKillSwitch();
    if (!prepared) {
        if (automatic)
            reconnectionFailed();
        return;
    }

    // m_vpnClient is still the client of the previous connection, if there is one; this value is
    // only logged.
    const bool protection =
        m_generalSettings.killswitchEnabled() && m_vpnClient && m_vpnClient->supportsKillSwitch();
    Log::info(this) << QStringLiteral(
                           "Connect to VPN, server '%1:%2 - %3', reconnection on error: '%4', "
                           "protection: '%5'")
                           .arg(m_vpnConnectionInfo->vpnServerIp(),
                                m_generalSettings.portNameForNetworkProtocol(),
                                NetworkProtocol::toString(m_generalSettings.networkProtocol()),
                                Utils::boolString(m_autoReconnectionOnError),
                                Utils::boolString(protection));

    m_dnsController->prepare();
    // A scan left from an earlier attempt is dropped before a new one can start.
    deletePortChecker();

    // Only OpenVPN over TCP with automatic port selection scans ports, and the state stays
    // Preparing until a port is found or the 20 s limit passes; every other case starts at once
    // with the port from the settings.
    if (m_generalSettings.autoPortSelection() &&
        m_generalSettings.networkProtocol() == NetworkProtocol::OpenVpnTcp) {
        QList<unsigned short> ports;
        for (quint16 port : m_generalSettings.allowedTcpPortsForScan())
            ports.append(port);
        m_portChecker = createPortChecker(m_vpnConnectionInfo->vpnServerIp(), ports);
        connect(m_portChecker, &PortChecker::portIsAvailable, this, &VpnCore::onPortIsAvailable);
        connect(m_portChecker, &PortChecker::timeout, this, &VpnCore::onPortCheckerTimeout);
        m_portChecker->start(true);
        onVpnConnectionStateChanged(ConnectionState::Preparing, QString(), false);
    } else {
        startVpnClient(m_generalSettings.portForNetworkProtocol());
    }
    // Both strings are computed from m_vpnClient as it is at this moment.
    emit dnsTypeStringChanged(dnsTypeString());
    emit protocolStringChanged(protocolString());
}

PortChecker *VpnCore::createPortChecker(const QString &host, const QList<unsigned short> &ports)
{
    return new PortChecker(host, ports, portScanLimitSeconds);
}

// The checker is cut off from this object before deleteLater, so a signal it still sends cannot
// reach the slots after it has been replaced.
void VpnCore::deletePortChecker()
{
    if (m_portChecker) {
        m_portChecker->disconnect(this);
        m_portChecker->deleteLater();
    }
    m_portChecker = nullptr;
}

void VpnCore::onPortIsAvailable(ushort port)
{
    deletePortChecker();
    startVpnClient(port);
}

// The Error report with aecCantFindPorts is turned by tunnelDown into a Disconnected report with
// aecFastDown, so the connection attempt ends on the short path.
void VpnCore::onPortCheckerTimeout()
{
    deletePortChecker();
    onVpnConnectionStateChanged(ConnectionState::Error, aecCantFindPorts(), true,
                                tr("There are no ports for this connection"));
}

VpnClient *VpnCore::createVpnClient(NetworkProtocol::Value protocol)
{
    // Every protocol other than WireGuard gets an OpenVPN client.
    if (protocol == NetworkProtocol::WireGuard)
        return new WireGuardClient(this);
    return new OpenVpnClient(this);
}

void VpnCore::startVpnClient(quint16 port)
{
    // Cleared for each new client, so that an abnormal end counts as a crash again until the user
    // asks for a disconnection.
    m_stopRequested = false;
    const NetworkProtocol::Value protocol = m_generalSettings.networkProtocol();
    // WireGuard uses the DNS controller only with proxy DNS; OpenVPN always uses it.
    if (protocol == NetworkProtocol::WireGuard)
        m_dnsController->setEnabled(m_generalSettings.useProxyDns());
    else
        m_dnsController->setEnabled(true);

    VpnClient *client = createVpnClient(protocol);
    // The signals are connected before start, so the new client's first reports are not lost. The
    // old client is deleted only after its replacement is wired up.
    connect(client, &VpnClient::connectionStateChanged, this,
            &VpnCore::onVpnConnectionStateChanged);
    connect(client, &VpnClient::byteCountChanged, m_vpnConnectionInfo,
            &VpnConnectionInfo::onByteCountChanged);
    connect(client, &VpnClient::assignedInternalIp, m_vpnConnectionInfo,
            &VpnConnectionInfo::onAssignedInternalIp);
    connect(client, &VpnClient::dnsServerAddressesPushed, m_dnsController,
            &DnsController::onDnsServerAddressesPushed);

    delete m_vpnClient;
    m_vpnClient = client;
    // The kill switch's flag must be in the status file before its rules can be in force
    // (the controller sends them only then): written now, it is there long before the
    // tunnel is up, so that the protection does not wait for the disk.
    if (m_generalSettings.killswitchEnabled() && m_vpnClient->supportsKillSwitch())
        m_statusSettings->setKillswitchActivated(true);

    // The settings are captured now; changing them later affects only the next connection.
    const ConnectionData data(m_generalSettings.userName(), m_generalSettings.password(),
                              m_vpnConnectionInfo->vpnServerIp(), protocol, port,
                              m_autoReconnectionOnError, m_generalSettings.ipv6Enabled(),
                              m_generalSettings.allowAccessToLocalDevices(),
                              m_generalSettings.dnsServerAddresses(), m_generalSettings.dnsType());
    m_vpnClient->setConnectionData(data);
    m_vpnClient->start();
}

void VpnCore::disconnectFromVpn()
{
    // While Preparing there is only the port scan to cancel; the fast-down Disconnected report
    // then skips the kill-switch and DNS restore work in tunnelDown.
    if (m_state == ConnectionState::Preparing) {
        deletePortChecker();
        onVpnConnectionStateChanged(ConnectionState::Disconnected, aecFastDown(), true);
        return;
    }
    Log::info(this) << "Disconnect from VPN";
    // Raising the counter makes any pending connectToVpnLater call do nothing.
    ++m_disconnectRequests;
    m_stopRequested = true;
    // A reconnection after a crash that waits for its turn is dropped: the connection stays
    // down as the user asked.
    m_automaticReconnection = false;
    // The client's own Disconnecting and Disconnected reports come back through
    // onVpnConnectionStateChanged.
    if (m_vpnClient)
        m_vpnClient->stop();
    // A reconnection has no tunnel to wait for (the client, whose program had ended, did
    // not go to Disconnecting): the disconnection is complete now.
    if (m_state == ConnectionState::Reconnecting ||
        (!m_vpnClient && m_state != ConnectionState::Disconnected))
        onVpnConnectionStateChanged(ConnectionState::Disconnected, QString(), false);
}

// The reason is read before the state change and set again afterwards, so that its signal follows
// connectionStateChanged and the message stays on screen.
void VpnCore::reconnectionFailed()
{
    const QString reason = m_vpnConnectionInfo->vpnConnectionErrorText();
    Log::critical(this) << "The automatic reconnection failed: " << reason;
    m_reconnectionAttempts = 0;
    // The tunnel's end was handled when its program ended: only the state is left, with
    // the kill switch as it is.
    if (m_state != ConnectionState::Disconnected)
        onVpnConnectionStateChanged(ConnectionState::Disconnected, aecFastDown(), true);
    if (!reason.isEmpty())
        m_vpnConnectionInfo->setVpnConnectionErrorText(reason);
    killSwitchNotification();
}

// When disabling fails after tunnelDown has set the state to Disconnected, onProtectionFailed only
// shows the text, and the kill-switch event lets the user decide.
void VpnCore::onKillSwitchFailed(const QString &error)
{
    onProtectionFailed(error);
    // A disable that failed leaves the rules that may be in force: the user is asked again
    // whether to lift them.
    if (m_state == ConnectionState::Disconnected)
        killSwitchNotification();
}

void VpnCore::disableKillSwitch()
{
    m_killSwitchController->disableKillSwitch();
}

void VpnCore::onProtectionFailed(const QString &error)
{
    Log::critical(this) << "Protection failed: " << error;
    if (m_state == ConnectionState::Disconnected) {
        // Nothing runs that the failure could stop: the interface shows the text.
        m_vpnConnectionInfo->setVpnConnectionErrorText(error);
        return;
    }
    // A tunnel without the protection the user asked for is not the connection asked for:
    // it ends with the error, as any failed connection does. The client is ended quietly;
    // the next attempt creates a new one.
    if (m_vpnClient) {
        // Only this object's connections are cut, so the client's later reports no longer move the
        // state, while the byte counts and DNS addresses still reach their receivers.
        disconnect(m_vpnClient, nullptr, this, nullptr);
        m_vpnClient->stop();
    }
    // The error text doubles as the reason, so it is logged, passed to tunnelDown and shown. It is
    // not aecCrashExit, so tunnelDown lifts the kill switch and does not reconnect.
    onVpnConnectionStateChanged(ConnectionState::Error, error, true, error);
}

void VpnCore::onVpnConnectionStateChanged(ConnectionState::Id connectionStateId,
                                          const QString &additionalData, bool critical,
                                          const QString &errorDescription)
{
    // Repeated reports are ignored. After an Error, tunnelDown has already set Disconnected, so
    // the client's later Disconnected report ends here.
    if (connectionStateId == m_state) {
        Log::info(this) << QStringLiteral("Already in '%1' state")
                               .arg(ConnectionState::stateToString(m_state, false));
        return;
    }
    // A client announces its reconnection after every crash; when no reconnection is
    // coming (attempts used up, or not allowed) the connection stays down, and showing
    // "Reconnecting..." for ever would be wrong.
    if (connectionStateId == ConnectionState::Reconnecting && !m_automaticReconnection &&
        m_state == ConnectionState::Disconnected) {
        Log::info(this) << "No reconnection follows, staying in "
                        << ConnectionState::stateToString(m_state, true) << " state";
        return;
    }
    m_state = connectionStateId;
    if (!errorDescription.isEmpty()) {
        Log::critical(this) << QStringLiteral("State set to %1%2")
                                   .arg(ConnectionState::stateToString(m_state, true),
                                        QStringLiteral(", error text: '%1'").arg(additionalData));
    } else {
        Log::info(this) << Logger::headerString(ConnectionState::stateToString(m_state, false));
    }

    // A Reconnecting report keeps the previous info text.
    if (m_state != ConnectionState::Reconnecting) {
        m_currentIpInfoText = ConnectionState::stateToTrString(m_state);
        emit currentIpInfoTextChanged(m_currentIpInfoText);
    }

    switch (m_state) {
    case ConnectionState::Disconnected:
        m_dnsProxyController->stop();
        tunnelDown(additionalData, critical);
        break;
    case ConnectionState::Preparing:
    case ConnectionState::Reconnecting:
        break;
    case ConnectionState::Connecting:
    case ConnectionState::Disconnecting:
        resetCurrentLocation();
        break;
    case ConnectionState::Connected:
        tunnelUp();
        break;
    // tunnelDown leaves m_state at Disconnected, so connectionStateChanged below carries
    // Disconnected, not Error.
    case ConnectionState::Error:
        tunnelDown(additionalData, critical);
        m_vpnConnectionInfo->setVpnConnectionErrorText(errorDescription);
        break;
    case ConnectionState::Unknown:
        tunnelDown(QString(), false);
        break;
    }
    emit connectionStateChanged(m_state);
    // The DNS switch follows the Connected report (the kill switch is on its way already).
    if (connectionStateId == ConnectionState::Connected && m_state == ConnectionState::Connected)
        switchToVpnDns();
}

void VpnCore::tunnelUp()
{
    // Protection first: the kill-switch command leaves before the interface hears of it.
    if (m_generalSettings.killswitchEnabled() && m_vpnClient && m_vpnClient->supportsKillSwitch()) {
        // The activation flag is written again and the protected server is recorded; connectToVpn
        // compares that server to decide whether an automatic reconnection keeps the rules.
        m_statusSettings->setKillswitchActivated(true);
        m_protectedServerIp = m_vpnConnectionInfo->vpnServerIp();
        m_killSwitchController->activateProtection(m_vpnConnectionInfo->vpnServerInternalIp(),
                                                   m_vpnConnectionInfo->vpnServerIp(),
                                                   m_generalSettings.allowAccessToLocalDevices());
    }
    m_reconnectionAttempts = 0;
    m_vpnConnected = true;
    resetCurrentLocation();
    emit vpnConnectedChanged(true);
    m_vpnConnectionInfo->setOnlineActivityTimer(true);
}

void VpnCore::switchToVpnDns()
{
    m_dnsController->switchToVpnDns(m_vpnConnectionInfo->vpnServerInternalIp(),
                                    clientConnectionData().dnsType);
    // The public address is asked for one second after the DNS switch.
    requestCurrentIpAddress(1000);
}

void VpnCore::tunnelDown(const QString &error, bool critical)
{
    // Stopping the timer first returns the shown online time to "00:00:00".
    m_vpnConnectionInfo->setOnlineActivityTimer(false);

    // A failed port scan enters onVpnConnectionStateChanged again as Disconnected with
    // aecFastDown; because m_state is still Error, that report is not dropped as a repeat.
    if (critical && error == aecCantFindPorts()) {
        onVpnConnectionStateChanged(ConnectionState::Disconnected, aecFastDown(), true);
        return;
    }

    resetToDefaultValues();
    resetCurrentLocation();
    emit vpnConnectedChanged(false);
    m_vpnConnectionInfo->notifyDownloadedAndUploadedDataChanged();
    // The state is set here as well, because this method is also reached from Error and Unknown.
    m_state = ConnectionState::Disconnected;

    // On the fast path, the kill switch and DNS are left as they are, the pre-tunnel location is
    // shown again, and a pending connection to a new server is scheduled.
    if (critical && error == aecFastDown()) {
        clearUnusedKillSwitchFlag();
        onRequestCurrentIpAddressFinished(m_lastLocation);
        if (m_connectAfterDisconnect) {
            m_connectAfterDisconnect = false;
            connectToVpnLater();
        }
        return;
    }

    // A tunnel program that crashed leaves the kill switch in place: it holds through the
    // automatic reconnection, or until the user lifts it after the kill-switch event. Any
    // other end of the tunnel lifts it (below, once the next connection is scheduled).
    // A program that ends abnormally after the user asked for the disconnection (one that
    // did not end in time is killed) has not crashed: its end is the one asked for.
    const bool stopRequested = m_stopRequested && error == aecCrashExit();
    if (stopRequested) {
        Log::info(this) << "The tunnel program ended after the disconnection was asked for";
    }
    const bool crashed = error == aecCrashExit() && !critical && !stopRequested;

    bool reconnect = false;
    if (error == aecCrashExit() && !stopRequested) {
        if (critical) {
            if (m_autoReconnectionOnError) {
                Log::critical(this) << "Critical error, reconnection is not allowed now!";
            }
        } else {
            // Without automatic reconnection, a crash under active protection raises the
            // kill-switch event at once.
            if (m_killSwitchController->activatedProtection() && !m_autoReconnectionOnError)
                killSwitchNotification();
            if (m_autoReconnectionOnError) {
                ++m_reconnectionAttempts;
                if (m_reconnectionAttempts > maxReconnectionAttempts) {
                    Log::critical(this) << "Can't reconnect after 3 attempts...";
                    m_reconnectionAttempts = 0;
                    if (m_killSwitchController->activatedProtection())
                        killSwitchNotification();
                } else {
                    Log::info(this) << "Going to reconnection..." << m_reconnectionAttempts;
                    m_vpnConnectionInfo->setVpnConnectionErrorText(tr("Auto reconnection"));
                    reconnect = true;
                }
            }
        }
    }

    // The delay before the next connection runs from here: the work below is part of it.
    bool connectLater = true;
    if (m_connectAfterDisconnect) {
        m_connectAfterDisconnect = false;
        connectToVpnLater();
    } else if (reconnect) {
        m_automaticReconnection = true;
        connectToVpnLater();
    } else {
        connectLater = false;
    }
    if (!crashed)
        m_killSwitchController->disableKillSwitch();
    // If the protection never became active, the activation flag written in startVpnClient is
    // removed.
    clearUnusedKillSwitchFlag();

    Log::info(this) << "VPN connection is OFF";
    m_statusSettings->setDnsActivated(false);
    m_dnsController->switchToUserDns();
    // m_lastLocation holds the address seen while disconnected. A fresh address is asked for only
    // when no connection is scheduled.
    onRequestCurrentIpAddressFinished(m_lastLocation);
    if (!connectLater)
        requestCurrentIpAddress(1000);
}

// The flag written ahead of a tunnel that never got its kill switch goes again.
void VpnCore::clearUnusedKillSwitchFlag()
{
    if (!m_killSwitchController->activatedProtection())
        m_statusSettings->setKillswitchActivated(false);
}

// Example: the counter is 4 when the timer starts; a user disconnection raises it to 5, so when
// the timer fires 4 does not equal 5 and nothing connects.
void VpnCore::connectToVpnLater()
{
    const int disconnectRequests = m_disconnectRequests;
    QTimer::singleShot(m_reconnectDelay, this, [this, disconnectRequests] {
        // Never a connection against the user's wish: one asked for a disconnection since.
        if (disconnectRequests == m_disconnectRequests)
            connectToVpn();
    });
}

void VpnCore::killSwitchNotification()
{
    // Without active protection there is nothing to report.
    if (!m_killSwitchController->activatedProtection())
        return;
    Log::warning(this) << Logger::headerString(QStringLiteral("Kill switch event!"));
    emit killSwitchEventActivated();
}

void VpnCore::requestCurrentIpAddress(int timeoutMSec)
{
    // Restarting the single-shot timer merges repeated calls into one request, sent at the end of
    // the last timeout.
    m_currentIpTimer.start(timeoutMSec);
}

void VpnCore::onRequestCurrentIpAddressTimerEvent()
{
    if (m_networkApi)
        m_networkApi->requestCurrentIpAddress();
}

// The first server with the same address decides the country code; a matching code or an unknown
// address leaves the location unchanged.
void VpnCore::correctCountry(Location &location) const
{
    for (const Server &server : m_serverList) {
        if (server.ip() != location.ip())
            continue;
        if (server.countryCode() != location.countryCode()) {
            Log::warning(this) << QStringLiteral("Broken API, fixed countryCode '%1' -> '%2'")
                                      .arg(location.countryCode(), server.countryCode());
            location.setIpAndCountryCode(server.ip(), server.countryCode());
        }
        return;
    }
}

void VpnCore::onRequestCurrentIpAddressFinished(const Location &location)
{
    Location copy(location);
    // The country is corrected only while Connected, when the reported address can be one of the
    // listed servers.
    if (m_state == ConnectionState::Connected)
        correctCountry(copy);

    // The keyword stands for the remembered last valid location. The check at 1143 stops endless
    // recursion. Before any valid address has been seen, the remembered location is empty, so it
    // is invalid and leads to a new request below.
    if (copy.ip() == Utils::retranslateUiKeyWord()) {
        Location remembered;
        remembered.setIpAndCountryCode(lastValidIp, lastValidCountryCode);
        if (remembered.ip() == Utils::retranslateUiKeyWord())
            return;
        onRequestCurrentIpAddressFinished(remembered);
        return;
    }

    if (copy.isValid()) {
        lastValidIp = copy.ip();
        lastValidCountryCode = copy.countryCode();
        // The address is remembered while the tunnel is coming up or going down, but it is not
        // shown.
        if (m_state == ConnectionState::Connecting || m_state == ConnectionState::Disconnecting) {
            Log::info(this) << "Request current IP address finished, skipping";
            return;
        }
        // m_lastLocation changes only while Disconnected, so it keeps the address without a
        // tunnel; tunnelDown shows that address again.
        if (m_state == ConnectionState::Disconnected)
            m_lastLocation.fromLocation(copy);
        m_currentLocation.fromLocation(copy);
        emit currentLocationChanged(&m_currentLocation);
        m_currentIpInfoText = tr("Your current IP");
        emit currentIpInfoTextChanged(m_currentIpInfoText);
        return;
    }

    Log::info(this) << "Requesting new ip address";
    // An invalid answer is retried after the API's interval, or after 20000 ms when there is no
    // API.
    requestCurrentIpAddress(m_networkApi ? m_networkApi->networkInterval() : 20000);
}

void VpnCore::onRequestServerListFinished(const Servers &servers)
{
    if (servers != m_serverList)
        m_serverList = servers;
}

void VpnCore::updateFavorite(const QString &serverId, bool set)
{
    m_generalSettings.saveFavorite(Server::serverIdToStorageId(m_serverList, serverId), set);
}

void VpnCore::onAutoReconnectionOnErrorChanged(bool set)
{
    m_autoReconnectionOnError = set;
}

// The flag is cleared, so auto connection happens only once; later server changes take the path
// without auto connection in setVpnServerIp.
void VpnCore::startAutoConnection()
{
    Log::info(this) << "Start auto connection";
    m_autoConnectionToLastLocation = false;
    connectToVpn();
}

void VpnCore::onUserLogged(bool logged)
{
    Q_UNUSED(logged)
    if (m_autoConnectionToLastLocation && !m_vpnConnectionInfo->vpnServerIp().isEmpty()) {
        Log::info(this) << "User logged-in";
        startAutoConnection();
    }
}

void VpnCore::onApiRequestWireGuardAccountFinished(const WireGuardAccount &wireGuardAccount)
{
    if (!wireGuardAccount.isValid()) {
        Log::warning(this) << "Account is not valid";
        return;
    }
    // The stored data completes the wait started in setVpnServerIp when auto connection was
    // blocked by missing WireGuard data.
    WireGuardClient::setData(wireGuardAccount.wireGuardConfig());
    Log::info(this) << "Account data: OK";
    if (Env::classicView() && m_autoConnectionToLastLocation &&
        !m_vpnConnectionInfo->vpnServerIp().isEmpty()) {
        startAutoConnection();
    }
}

void VpnCore::onServiceControllerProcessOutput(const QString &message)
{
    // Only Proxy DNS mode reacts. A finished "dns" message starts the proxy while connected and
    // stops it while Disconnected; in any other state it is ignored.
    if (clientConnectionData().dnsType != DnsType::Proxy)
        return;
    const Message parsed(message);
    if (parsed.tagName() != QLatin1String("dns") || !parsed.isFinished())
        return;
    if (m_vpnConnected)
        m_dnsProxyController->start();
    else if (m_state == ConnectionState::Disconnected)
        m_dnsProxyController->stop();
}
