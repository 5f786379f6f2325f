/*
 * Base of the clients that run a tunnel program: keeps the connection data, a temporary
 * configuration file filled from a resource through the updateConfigOptions() hook, the management
 * server the program connects back to, and two timers. setConnectionState() drops repeated states
 * and starts the transition-line timer only while Connecting, or Reconnecting with the program
 * still possibly running; when it fires the state becomes Error and stop() runs. endVpnProcess()
 * asks the program to end over the management connection and arms the stop-kill timer, which kills
 * it if it is still running after a requested stop.
 */
#include "vpn/VpnClient.h"

#include "base/Log.h"
#include "base/Utils.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryFile>
#include <QtDebug>

// Both timers fire once; the transition-line wait starts at 30000 ms and the kill wait at
// stopKillMs, and each can be changed by its setter.
VpnClient::VpnClient(const QString &executableBaseName, unsigned int initialManagementPort,
                     QObject *parent)
    : QObject(parent), m_executableBaseName(executableBaseName), m_vpnProcess(executableBaseName),
      m_initialManagementPort(initialManagementPort)
{
    setObjectName(QStringLiteral("VpnClient"));
    m_transitionLineTimer.setSingleShot(true);
    m_transitionLineTimer.setInterval(30000);
    connect(&m_transitionLineTimer, &QTimer::timeout, this,
            &VpnClient::onTransitionLineTimerTimeout);
    m_stopKillTimer.setSingleShot(true);
    m_stopKillTimer.setInterval(stopKillMs);
    connect(&m_stopKillTimer, &QTimer::timeout, this, &VpnClient::onStopKillTimerTimeout);
}

// onStopKillTimerTimeout() checks the stop request and the program state itself, so only a program
// still ending after a requested stop is killed here.
VpnClient::~VpnClient()
{
    // A program asked to end that has not yet is not left behind by a client that goes.
    if (m_stopKillTimer.isActive())
        onStopKillTimerTimeout();
}

// The base always reports kill-switch support.
bool VpnClient::supportsKillSwitch() const
{
    return true;
}

ConnectionData VpnClient::connectionData() const
{
    return m_connectionData;
}

void VpnClient::setConnectionData(const ConnectionData &connectionData)
{
    m_connectionData = connectionData;
}

void VpnClient::deleteConfigFile()
{
    m_configFile.reset();
}

bool VpnClient::updateConfigFile()
{
    const QString resource = resourceFileName();
    if (resource.isEmpty())
        return false;
    // An empty resource name fails without logging; otherwise the template is copied to a
    // temporary file, which must be open or openable.
    m_configFile.reset(Utils::createTempFile(resource));
    if (!m_configFile || (!m_configFile->isOpen() && !m_configFile->open())) {
        m_configFile.reset();
        Log::critical(this) << "Config does not exist or empty!";
        return false;
    }
    // The copy is read from the start, cut at the first NUL, passed to the hook as Latin-1 and
    // written back in place; any failing seek, resize, write or flush drops the file and returns
    // false.
    m_configFile->seek(0);
    QByteArray data = m_configFile->readAll();
    const int zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
    QString config = QString::fromLatin1(data);
    updateConfigOptions(config);
    const QByteArray text = config.toLatin1();
    if (!m_configFile->seek(0) || !m_configFile->resize(0) ||
        m_configFile->write(text) != text.size() || !m_configFile->flush()) {
        Log::critical(this) << "Config does not exist or empty!";
        m_configFile.reset();
        return false;
    }
    return true;
}

// The default hook leaves the configuration unchanged.
void VpnClient::updateConfigOptions(QString &) {}

QString VpnClient::configFilePath() const
{
    return m_configFile ? m_configFile->fileName() : QString();
}

bool VpnClient::sendTermSignal()
{
    if (!m_tcpServer.isOpen())
        return false;
    const bool sent = m_tcpServer.write("signal SIGTERM\r\n") > 0;
    // The program closes the connection after this command, so the server logs that close as
    // information, not as a warning.
    m_tcpServer.setNoWarnOnCloseError(true);
    Log::info(this)
        << QStringLiteral("Sent TERM signal, status: '%1'").arg(Utils::boolString(sent));
    return sent;
}

void VpnClient::killVpnProcess()
{
    m_vpnProcess.kill();
}

// Only a Starting or Running program is ended: gracefully with the kill timer as a backstop, or
// killed at once when the management connection is not open or the write fails.
void VpnClient::endVpnProcess()
{
    const ServiceProcess::State state = m_vpnProcess.state();
    if (state != ServiceProcess::Starting && state != ServiceProcess::Running)
        return;
    if (sendTermSignal())
        m_stopKillTimer.start();
    else
        killVpnProcess();
}

void VpnClient::onStopKillTimerTimeout()
{
    // A new start since the stop has a program of its own, which is left alone.
    const ServiceProcess::State state = m_vpnProcess.state();
    // Nothing happens unless a stop was requested and the program is still Starting or Running.
    if (!m_stopRequested || (state != ServiceProcess::Starting && state != ServiceProcess::Running))
        return;
    Log::warning(this) << "The tunnel program did not end in time, killing it";
    killVpnProcess();
}

bool VpnClient::stopKillTimerIsActive() const
{
    return m_stopKillTimer.isActive();
}

void VpnClient::setStopKillTimeout(int milliseconds)
{
    m_stopKillTimer.setInterval(milliseconds);
}

NetworkProtocol::Value VpnClient::networkProtocol() const
{
    return m_connectionData.networkProtocol;
}

ConnectionState::Id VpnClient::connectionStateId() const
{
    return m_connectionStateId;
}

void VpnClient::setConnectionState(ConnectionState::Id id, const QString &text, bool critical)
{
    // A repeated state is ignored, so neither the signal is emitted twice nor the timer restarted;
    // the timer also needs the subclass to have transition lines, and the text goes into both
    // message arguments.
    if (id == m_connectionStateId)
        return;
    m_connectionStateId = id;
    if (!transitionLines().isEmpty() && (id == ConnectionState::Connecting ||
                                         (id == ConnectionState::Reconnecting && programMayRun())))
        startTransitionLineTimer();
    else
        stopTransitionLineTimer();
    emit connectionStateChanged(id, text, critical, text);
}

bool VpnClient::programMayRun() const
{
    return m_vpnProcess.state() != ServiceProcess::NotRunning;
}

// From Connected this moves to Disconnecting and, when the program is already NotRunning, on to
// Disconnected; Error stays unless the program has stopped, and Disconnected returns at once.
void VpnClient::reportStop()
{
    const ConnectionState::Id id = m_connectionStateId;
    if (id == ConnectionState::Disconnected)
        return;
    if (id != ConnectionState::Disconnecting && id != ConnectionState::Error)
        setConnectionState(ConnectionState::Disconnecting, QString(), false);
    if (!programMayRun())
        setConnectionState(ConnectionState::Disconnected, QString(), false);
}

void VpnClient::setConnectionStatistics(const ConnectionStatistics &statistics)
{
    m_connectionStatistics = statistics;
    emit byteCountChanged(statistics.received(), statistics.sent());
}

ConnectionStatistics VpnClient::connectionStatistics() const
{
    return m_connectionStatistics;
}

bool VpnClient::vpnProcessIsRunning() const
{
    return Utils::processIsRunning(execPath());
}

QString VpnClient::executableBaseName() const
{
    return m_executableBaseName;
}

QString VpnClient::managementHost() const
{
    return m_managementHost;
}

unsigned int VpnClient::initialManagementPort() const
{
    return m_initialManagementPort;
}

unsigned int VpnClient::managementPort() const
{
    return m_managementPort;
}

bool VpnClient::startManagementServer()
{
    // Tries the initial port and up to 99 higher ones; 0 means none could listen, and the state
    // becomes Error.
    m_managementPort = m_tcpServer.start(m_managementHost, m_initialManagementPort);
    if (m_managementPort != 0)
        return true;
    setConnectionState(ConnectionState::Error, tr("Can't start communication server!"), false);
    return false;
}

void VpnClient::disconnectFromManagementInterface()
{
    m_tcpServer.stop();
}

bool VpnClient::handleTransitionLines(const QString &line)
{
    // A line matches when it contains any non-empty marker; empty markers are skipped because
    // every line would contain one.
    for (const QString &marker : transitionLines()) {
        if (!marker.isEmpty() && line.contains(marker))
            return true;
    }
    return false;
}

void VpnClient::startTransitionLineTimer()
{
    m_transitionLineTimer.start();
}

void VpnClient::stopTransitionLineTimer()
{
    if (m_transitionLineTimer.isActive())
        m_transitionLineTimer.stop();
}

bool VpnClient::transitionLineTimerIsActive() const
{
    return m_transitionLineTimer.isActive();
}

void VpnClient::setTransitionLineTimeout(int milliseconds)
{
    m_transitionLineTimer.setInterval(milliseconds);
}

void VpnClient::onTransitionLineTimerTimeout()
{
    // The state is checked again, so the timeout acts only while still Connecting, or Reconnecting
    // with the program possibly running.
    const ConnectionState::Id id = m_connectionStateId;
    if (id != ConnectionState::Connecting &&
        (id != ConnectionState::Reconnecting || !programMayRun()))
        return;
    Log::critical(this)
        << "Perhaps you are on a very slow network or your connection settings do not allow you to "
           "connect. Try changing the server, protocol, or network port.";
    setConnectionState(ConnectionState::Error,
                       QStringLiteral("Unable to connect to the selected VPN server"), false);
    stop();
}

void VpnClient::replaceOptions(const QStringList &options, QString &config)
{
    // Each option is followed by CRLF, so {"a", "b"} becomes "a\r\nb\r\n"; an empty list removes
    // the placeholder, and without the placeholder the config is unchanged.
    QString text;
    for (const QString &option : options)
        text += option + QStringLiteral("\r\n");
    config.replace(QStringLiteral("<ADDITIONAL_DATA>"), text);
}

QString VpnClient::networkToolFileNamePath()
{
    // network-tool is looked for beside the application executable.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') +
           Utils::platformExecutable(QStringLiteral("network-tool"), false);
}

// The default does nothing.
void VpnClient::startIpv6SupportService() {}

QString VpnClient::refuseStart(const QString &emptyServerText, const QString &programLabel)
{
    // An empty string means the start may proceed; a missing server address is checked before a
    // missing program, and a refusal is logged and sets Error with the same text.
    QString reason;
    if (m_connectionData.vpnServerIp.isEmpty())
        reason = emptyServerText;
    else if (!QFile::exists(execPath()))
        reason = QStringLiteral("%1 '%2' does not exists")
                     .arg(programLabel, Utils::platformExecutable(executableBaseName(), false));
    if (reason.isEmpty())
        return reason;
    Log::critical(this) << reason;
    setConnectionState(ConnectionState::Error, reason, false);
    return reason;
}

// Ignored when already Disconnected or while destroying; a non-zero code replaces m_lastError with
// crashExitError(). Unless a stop was requested, Disconnected is followed by Reconnecting when the
// connection data asks for reconnection on error.
void VpnClient::programFinished(int exitCode)
{
    if (connectionStateId() == ConnectionState::Disconnected) {
        Log::info(this) << "Already in disconnected state";
        return;
    }
    if (m_destroying)
        return;
    Log::info(this) << QStringLiteral("Process finished with code: %1").arg(exitCode);
    if (exitCode != 0)
        m_lastError = crashExitError();
    setConnectionState(ConnectionState::Disconnected, m_lastError, false);
    if (!m_stopRequested && m_connectionData.autoReconnectionOnError) {
        Log::info(this) << "Reconnecting...";
        setConnectionState(ConnectionState::Reconnecting, QString(), true);
    }
}
