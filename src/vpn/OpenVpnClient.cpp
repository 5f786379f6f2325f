/*
 * Runs one OpenVPN connection attempt. start first ends the programs of any earlier attempt and
 * checks that the attempt can begin. UDP and TCP then go straight to startUp, while Stealth starts
 * the TLS tunnel first and reaches startUp only from onStunnelStarted. startUp opens the
 * management server, writes the configuration through updateConfigOptions and has openvpn started
 * with that management port. Each line read from the management connection then passes through
 * handleManagementLine, which answers the credential prompts, forwards pushed DNS servers and the
 * assigned address, and turns STATE lines into connection states.
 */
#include "vpn/OpenVpnClient.h"

#include "base/AppPaths.h"
#include "base/Log.h"
#include "base/NetworkUtils.h"
#include "base/Utils.h"
#include "vpn/OpenVpnPushReplyMessage.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QtDebug>

// Shared by all instances: the openvpn log file is deleted at most once per program run, and every
// later attempt appends to it.
bool OpenVpnClient::m_oldLogRemoved = false;

// The SIGTERM timer is single-shot, so it fires once after each exiting report. The tunnel object
// has this client as its parent, so Qt deletes it with the client.
OpenVpnClient::OpenVpnClient(QObject *parent, unsigned int initialManagementPort)
    : VpnClient(QStringLiteral("openvpn"), initialManagementPort, parent),
      m_stunnel(new Stunnel(this))
{
    setObjectName(QStringLiteral("OpenVpnClient"));
    m_sigTermTimer.setSingleShot(true);
    connect(&m_sigTermTimer, &QTimer::timeout, this,
            &OpenVpnClient::openVpnStateSigTermHandlerTimerEvent);
    connect(&m_vpnProcess, &VpnProcess::started, this, &OpenVpnClient::onOpenVpnProcessStarted);
    connect(&m_vpnProcess, &VpnProcess::finished, this, &OpenVpnClient::onOpenVpnProcessFinished);
    connect(&m_tcpServer, &TcpServer::readyRead, this,
            &OpenVpnClient::onReadyReadDataFromManagementInterface);
    connect(m_stunnel, &Stunnel::started, this, &OpenVpnClient::onStunnelStarted);
    connect(m_stunnel, &Stunnel::failed, this, &OpenVpnClient::onStunnelFailed);
}

OpenVpnClient::~OpenVpnClient()
{
    // From this point on, m_destroying makes onStunnelFailed return at once.
    m_destroying = true;
    m_connectionData.autoReconnectionOnError = false;
    // A client that goes reports nothing more.
    blockSignals(true);
    if (m_vpnProcess.state() == ServiceProcess::Running)
        stop();
}

QString OpenVpnClient::lastError() const
{
    return m_lastError;
}

QString OpenVpnClient::assignedInternalIpAddress() const
{
    return m_assignedInternalIp;
}

QString OpenVpnClient::execPath() const
{
    // The path is the application folder, then the base name, then "bin", then the platform's form
    // of the executable's base name.
    return QStringLiteral("%1/%2/bin/%3")
        .arg(QCoreApplication::applicationDirPath(), executableBaseName(),
             Utils::platformExecutable(executableBaseName(), false));
}

QString OpenVpnClient::resourceFileName() const
{
    // UDP and TCP share one template and Stealth has its own. Any other protocol is logged and
    // gives an empty name.
    switch (networkProtocol()) {
    case NetworkProtocol::OpenVpnUdp:
    case NetworkProtocol::OpenVpnTcp:
        return QStringLiteral(":/resources/config/openvpn/general.ovpn");
    case NetworkProtocol::Stealth:
        return QStringLiteral(":/resources/config/stunnel/stunnel.ovpn");
    default:
        Log::critical(this) << "Unknown protocol";
        return QString();
    }
}

QStringList OpenVpnClient::transitionLines() const
{
    // These are the marker lines of states that may hang, which handleTransitionLines watches for.
    return {QStringLiteral("WAIT,,,,,,"), QStringLiteral("TCP_CONNECT,,,,,,")};
}

QString OpenVpnClient::openVpnProtocolToString(int protocol, bool lowerCase)
{
    QString text;
    // 0 gives UDP, 1 gives TCP and 2 gives Stealth. Any other number gives an empty string in
    // either case.
    switch (protocol) {
    case 0:
        text = QStringLiteral("UDP");
        break;
    case 1:
        text = QStringLiteral("TCP");
        break;
    case 2:
        text = QStringLiteral("Stealth");
        break;
    default:
        break;
    }
    return lowerCase ? text.toLower() : text;
}

QString OpenVpnClient::escapePassword(const QString &password)
{
    QString escaped = password;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return escaped;
}

bool OpenVpnClient::isManagementArgument(const QString &text)
{
    for (const QChar c : text) {
        // An empty text passes. A single CR, LF or NUL anywhere makes it fail.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0))
            return false;
    }
    return true;
}

QString OpenVpnClient::openVpnLogFilePath()
{
    return AppPaths::logPropertyDataPath(AppPaths::OpenVpnService);
}

bool OpenVpnClient::start()
{
    // Stopping the watchdog first keeps a timer left over from an earlier attempt from killing the
    // new process. Then the programs of any earlier attempt are ended before the checks run.
    m_sigTermTimer.stop();
    m_lastError.clear();
    endPrograms();
    // A non-empty result means the attempt cannot begin. It is kept as lastError and start returns
    // false.
    m_lastError = refuseStart(tr("OpenVPN server is empty!"), QStringLiteral("OpenVPN executable"));
    if (!m_lastError.isEmpty())
        return false;
    // UDP and TCP need no tunnel, so they go straight to startUp.
    if (networkProtocol() != NetworkProtocol::Stealth) {
        startUp();
        return true;
    }
    // The TLS tunnel comes first: the attempt is under way from now on, and a tunnel that
    // cannot start ends it with the reason.
    setConnectionState(ConnectionState::Connecting, QString(), false);
    if (!m_stunnel->start(m_connectionData.vpnServerIp)) {
        onStunnelFailed(QStringLiteral("Stealth mode failed: its configuration could not be "
                                       "written"));
        return false;
    }
    return true;
}

void OpenVpnClient::startUp()
{
    if (!startManagementServer() || !updateConfigFile()) {
        // The TLS tunnel of Stealth would wait for an openvpn that does not come.
        if (networkProtocol() == NetworkProtocol::Stealth) {
            // If an Error state was already reported, no second report is made and only stop runs.
            if (connectionStateId() != ConnectionState::Error)
                onStunnelFailed(QStringLiteral("Stealth mode failed: openvpn could not be "
                                               "prepared"));
            else
                stop();
        }
        return;
    }
    // Cleared here because parseAssignIpLine only fills an empty value, so it takes this attempt's
    // address.
    m_assignedInternalIp.clear();
    m_stopRequested = false;
    if (!m_oldLogRemoved) {
        QFile::remove(openVpnLogFilePath());
        m_oldLogRemoved = true;
    }
    // For UDP and TCP this is the first Connecting report; for Stealth, start has already made it.
    setConnectionState(ConnectionState::Connecting, QString(), false);
    // --management-client makes openvpn connect out to the management server on managementPort,
    // and --management-query-passwords makes it ask for the credentials over that connection.
    m_vpnProcess.start(QStringList{
        execPath(), QStringLiteral("--config"), configFilePath(), QStringLiteral("--management"),
        managementHost(), QString::number(managementPort()),
        QStringLiteral("--management-query-passwords"), QStringLiteral("--management-client"),
        QStringLiteral("--log-append"), openVpnLogFilePath()});
}

void OpenVpnClient::updateConfigOptions(QString &config)
{
    const NetworkProtocol::Value protocol = networkProtocol();
    // <PROTOCOL> gets the lowercase text that openVpnProtocolToString gives for the protocol's
    // number, and <PORT> gets the port in decimal.
    if (protocol != NetworkProtocol::Stealth) {
        config.replace(QStringLiteral("<SERVER>"), m_connectionData.vpnServerIp);
        config.replace(QStringLiteral("<PROTOCOL>"), openVpnProtocolToString(protocol, true));
        config.replace(QStringLiteral("<PORT>"), QString::number(m_connectionData.port));
        config.replace(QStringLiteral("<MANAGEMENT_PORT>"), QString::number(managementPort()));
    }
    QStringList options{QStringLiteral("verb %1").arg(3)};
    if (protocol == NetworkProtocol::OpenVpnUdp)
        options << QStringLiteral("mute-replay-warnings") << QStringLiteral("replay-window 256");
    // With IPv6 off, the IPv6 address, the IPv6 routes and the IPv6 default route that the server
    // pushes are ignored.
    if (!m_connectionData.ipv6Enabled) {
        options << QStringLiteral("pull-filter ignore ifconfig-ipv6")
                << QStringLiteral("pull-filter ignore route-ipv6")
                << QStringLiteral("pull-filter ignore 'redirect-gateway ipv6'");
    }
    const DnsSettings dns = m_connectionData.dnsSettings();
    // Custom DNS replaces the pushed servers: both kinds of pushed DNS option are ignored, and
    // each custom address is added as an option of its own.
    if (dns.isValid()) {
        options << QStringLiteral("pull-filter ignore 'dhcp-option DNS'")
                << QStringLiteral("pull-filter ignore 'dhcp-option DNS6'");
        for (const QString &address : dns.dnsList())
            options << QStringLiteral("dhcp-option DNS %1").arg(address);
    }
    if (protocol == NetworkProtocol::Stealth) {
        // openvpn only sees the local end of the TLS tunnel: when the server redirects the
        // default route, the TLS connection to the server must stay outside the tunnel.
        static const QRegularExpression hostName(
            QStringLiteral("^[A-Za-z0-9][A-Za-z0-9.-]{0,252}$"));
        const QString server = m_connectionData.vpnServerIp;
        // The route is written only for an IPv4 address or a host name. Text containing ':' is
        // left out, since the route uses an IPv4 mask.
        if (NetworkUtils::isValidIPv4Address(server) ||
            (!server.contains(QLatin1Char(':')) && hostName.match(server).hasMatch()))
            options << QStringLiteral("route %1 255.255.255.255 net_gateway").arg(server);
    }
    replaceOptions(options, config);
}

void OpenVpnClient::sendLine(const QByteArray &line, const QString &logText)
{
    // Each caller adds the newline that ends the command. The log text is passed separately so
    // that the password can be masked.
    m_tcpServer.write(line.constData());
    Log::info(this) << logText;
}

void OpenVpnClient::onReadyReadDataFromManagementInterface()
{
    for (;;) {
        // Reading stops when the connection closes or when the line read is empty after
        // simplifying; a blank line also ends this pass.
        if (!m_tcpServer.isOpen())
            return;
        const QString line = m_tcpServer.readLine().simplified();
        if (line.isEmpty())
            return;
        // A marker line of a hanging state (re)starts the watchdog and is not looked at
        // further. Reading goes on: lines that came with it in the same packet would
        // otherwise wait until openvpn happens to send something else.
        if (handleTransitionLines(line))
            continue;
        handleManagementLine(line);
    }
}

void OpenVpnClient::handleManagementLine(const QString &line)
{
    if (!line.contains(QStringLiteral(">BYTECOUNT")))
        Log::info(this) << line;

    // State and log reports are turned on only when the greeting has a word after "Version".
    if (line.contains(QStringLiteral(">INFO:OpenVPN Management Interface Version"))) {
        const QStringList words = line.split(QLatin1Char(' '));
        const int index = words.indexOf(QStringLiteral("Version"));
        if (index >= 0 && index + 1 < words.size()) {
            sendLine("state on\n", QStringLiteral("Send 'state on'"));
            sendLine("log on\n", QStringLiteral("Send 'log on'"));
        } else {
            Log::warning(this) << QStringLiteral("Can't detect '%1'").arg(line);
        }
        return;
    }
    if (line.startsWith(QStringLiteral(">PASSWORD:Need 'Auth' username/password"))) {
        // One management line each, quoted: a line break would end the command and start
        // another one.
        if (!isManagementArgument(m_connectionData.userName) ||
            !isManagementArgument(m_connectionData.password)) {
            m_lastError = tr("Error: the user name or the password contains a line break");
            Log::critical(this) << m_lastError;
            m_connectionData.autoReconnectionOnError = false;
            setConnectionState(ConnectionState::Error, m_lastError, true);
            return;
        }
        // The user name is escaped the same way as the password, so quotes and backslashes in it
        // stay inside the quoted argument.
        sendLine(QStringLiteral("username 'Auth' \"%1\"\n")
                     .arg(escapePassword(m_connectionData.userName))
                     .toUtf8(),
                 QStringLiteral("Sent username: ") + m_connectionData.userName);
        return;
    }
    // The password is sent only after openvpn confirms that it took the user name.
    if (line.startsWith(QStringLiteral("SUCCESS: 'Auth' username entered"))) {
        sendLine(QStringLiteral("password 'Auth' \"%1\"\n")
                     .arg(escapePassword(m_connectionData.password))
                     .toUtf8(),
                 QStringLiteral("Sent password: ***"));
        return;
    }
    // Wrong credentials turn off automatic reconnection and end the attempt in the Error state.
    if (line.startsWith(QStringLiteral(">PASSWORD:Verification Failed"))) {
        m_lastError = tr("Error: Wrong Username/Password");
        Log::critical(this) << m_lastError;
        m_connectionData.autoReconnectionOnError = false;
        setConnectionState(ConnectionState::Error, m_lastError, true);
        return;
    }
    // A PUSH_REPLY line, or the first valid ASSIGN_IP state line, is fully handled here.
    if (parsePushReply(line) || parseAssignIpLine(line))
        return;
    // openvpn restarts the connection on its own (the server went silent: keep-alive time
    // over, a new network): the tunnel is down until it reports CONNECTED again, and the
    // state says so. The kill switch stays.
    if (line.startsWith(QStringLiteral(">STATE")) &&
        line.contains(QStringLiteral(",RECONNECTING,")) &&
        connectionStateId() == ConnectionState::Connected) {
        setConnectionState(ConnectionState::Reconnecting, QString(), false);
        return;
    }
    // Once connected, openvpn is asked for byte counts every second; each >BYTECOUNT line below
    // then updates the statistics.
    if (line.startsWith(QStringLiteral(">STATE")) && line.contains(QStringLiteral("CONNECTED,"))) {
        sendLine("bytecount 1\n", QStringLiteral("Send 'bytecount'"));
        setConnectionState(ConnectionState::Connected, QString(), false);
        return;
    }
    // openvpn announces that it is exiting on SIGTERM. If the process end is not reported within
    // 3000 ms, the timer handler finishes the attempt itself.
    if (line.startsWith(QStringLiteral(">STATE")) && line.contains(m_sigTermStateMarker)) {
        Log::info(this) << "OpenVPN process is exiting, waiting for notification..";
        m_sigTermTimer.start(3000);
        return;
    }
    const QString marker = QStringLiteral(">BYTECOUNT:");
    // The marker is found even after other text on the line. For example, ">BYTECOUNT:1024,2048"
    // passes 1024 and then 2048, and a value that does not parse becomes 0.
    const int at = line.lastIndexOf(marker);
    if (at >= 0) {
        const QStringList parts = line.mid(at + marker.size()).split(QLatin1Char(','));
        if (parts.size() >= 2) {
            setConnectionStatistics(ConnectionStatistics(parts.at(0).trimmed().toULongLong(),
                                                         parts.at(1).trimmed().toULongLong()));
        }
    }
}

bool OpenVpnClient::parsePushReply(const QString &line)
{
    const QString key = QStringLiteral("PUSH_REPLY");
    // Everything after PUSH_REPLY is kept, with one trailing quote cut off, and then split on
    // commas by the message class.
    const int at = line.indexOf(key);
    if (at < 0)
        return false;
    QString text = line.mid(at + key.size()).simplified();
    if (text.endsWith(QLatin1Char('\'')))
        text.chop(1);
    const OpenVpnPushReplyMessage message(text);
    QString ipv4;
    QString ipv6;
    // If the message does not give both an IPv4 and an IPv6 address, nothing is emitted, but the
    // line still counts as handled.
    if (!message.dnsServerAddresses(ipv4, ipv6))
        return true;
    if (!m_connectionData.ipv6Enabled)
        ipv6.clear();
    const DnsSettings custom = m_connectionData.dnsSettings();
    // Custom DNS takes precedence over what was pushed: it is emitted as the first settings, with
    // empty second settings.
    if (custom.isValid())
        emit dnsServerAddressesPushed(custom, DnsSettings());
    else
        emit dnsServerAddressesPushed(DnsSettings(ipv4), DnsSettings(ipv6));
    return true;
}

bool OpenVpnClient::parseAssignIpLine(const QString &line)
{
    // Only the first address of an attempt is taken; startUp clears the value for the next
    // attempt.
    if (!m_assignedInternalIp.isEmpty())
        return false;
    if (!line.contains(QStringLiteral("ASSIGN_IP")) || !line.contains(QStringLiteral(">STATE")) ||
        line.contains(QStringLiteral("MANAGEMENT")))
        return false;
    const int start = line.indexOf(QStringLiteral(",,"));
    const int end = line.indexOf(QStringLiteral(",,,,"));
    QString address;
    if (start >= 0 && end > start)
        address = line.mid(start + 2, end - start - 2);
    const QHostAddress parsed(address);
    // If a marker is missing, the address stays empty and fails these checks, so the line goes on
    // to the other handlers.
    if (address.isEmpty() || parsed.isNull() || !NetworkUtils::isValidIpAddress(address)) {
        Log::warning(this) << "Cannot parse ASSIGN_IP line";
        return false;
    }
    m_assignedInternalIp = address;
    emit assignedInternalIp(address);
    return true;
}

void OpenVpnClient::endPrograms()
{
    stopTransitionLineTimer();
    m_stopRequested = true;
    // The service reports the program's start and end: no process search is needed.
    endVpnProcess();
    if (networkProtocol() == NetworkProtocol::Stealth)
        m_stunnel->stop();
}

bool OpenVpnClient::stop()
{
    endPrograms();
    // Unlike endPrograms, stop also reports the stop. start calls endPrograms instead, so starting
    // again makes no stop report.
    reportStop();
    return true;
}

void OpenVpnClient::openVpnStateSigTermHandlerTimerEvent()
{
    // Any state other than NotRunning counts as running, so a process that is still starting is
    // killed too.
    const bool running = m_vpnProcess.state() != ServiceProcess::NotRunning;
    Log::info(this) << "Timeout while waiting for notification from openvpn process..";
    Log::info(this) << QStringLiteral("Checking if openvpn process is running: %1")
                           .arg(Utils::boolString(running));
    if (running)
        killVpnProcess();
    // The attempt finishes with exit code 0 whether or not a kill was needed.
    onOpenVpnProcessFinished(0);
}

void OpenVpnClient::onOpenVpnProcessStarted() {}

void OpenVpnClient::onOpenVpnProcessFinished(int exitCode)
{
    // The generated configuration is deleted at every process end, and the watchdog is stopped so
    // it cannot finish the same attempt a second time.
    deleteConfigFile();
    m_sigTermTimer.stop();
    programFinished(exitCode);
}

void OpenVpnClient::onStunnelStarted(bool success)
{
    if (success)
        startUp();
    else
        onStunnelFailed(QStringLiteral("Stealth mode failed"));
}

void OpenVpnClient::onStunnelFailed(const QString &reason)
{
    // Ignored while the client is being destroyed or once it is disconnected, so a tunnel that
    // ends after a stop raises no error.
    if (m_destroying || connectionStateId() == ConnectionState::Disconnected)
        return;
    Log::critical(this) << "Critical error, can't start Stealth mode properly: " << reason;
    m_lastError = reason;
    setConnectionState(ConnectionState::Error, reason, false);
    stop();
}
