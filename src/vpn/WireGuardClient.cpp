/*
 * Drives one WireGuard connection through the VpnClient base. start clears any earlier run or
 * refuses; startUp then opens the management server, writes the configuration file built from the
 * shared static WireGuardConfig, reports Connecting and has the service start the program with the
 * file path and the management port. Lines the program sends back on the management connection set
 * the state (Connected, Disconnected, Error), the internal address and the byte counters. The
 * program's end, reported by the service, goes through programFinished to Disconnected and
 * possibly Reconnecting. The config, the folder and the file-number counter are static, so every
 * instance shares them.
 */
#include "vpn/WireGuardClient.h"

#include "base/AppPaths.h"
#include "base/Log.h"
#include "base/NetworkUtils.h"
#include "base/SystemUtils.h"
#include "base/Utils.h"

#include <QCoreApplication>
#include <QFile>
#include <QtDebug>

#include <fcntl.h>
#include <unistd.h>

// Shared by every client, so setData changes what the next updateConfigFile of any instance
// writes.
WireGuardConfig WireGuardClient::m_wireGuardConfig;
// The lowest numbered suffix that prepareEmptyConfigFile tries. It only moves up, so a later
// search starts at the number last used.
int WireGuardClient::extNumber = 1;
QString WireGuardClient::m_configFolder;

WireGuardClient::WireGuardClient(QObject *parent, unsigned int initialManagementPort)
    : VpnClient(QStringLiteral("wireguard-service"), initialManagementPort, parent)
{
    setObjectName(QStringLiteral("WireGuardClient"));
    connect(&m_vpnProcess, &VpnProcess::finished, this,
            &WireGuardClient::onWireGuardProcessFinished);
    connect(&m_vpnProcess, &VpnProcess::started, this, &WireGuardClient::onWireGuardProcessStarted);
    connect(&m_tcpServer, &TcpServer::readyRead, this,
            &WireGuardClient::onReadyReadDataFromManagementInterface);
    connect(&m_tcpServer, &TcpServer::socketError, this, &WireGuardClient::onSocketError);
}

WireGuardClient::~WireGuardClient()
{
    m_destroying = true;
    // With reconnection off, the end that the stop below brings about cannot be followed by
    // Reconnecting.
    m_connectionData.autoReconnectionOnError = false;
    // A client that goes reports nothing more.
    blockSignals(true);
    // Skipped when the service holds no program, so an idle client asks for nothing while it is
    // destroyed.
    if (m_vpnProcess.state() != ServiceProcess::NotRunning)
        stop();
}

void WireGuardClient::setData(const WireGuardConfig &config)
{
    m_wireGuardConfig = config;
}

WireGuardConfig WireGuardClient::data()
{
    return m_wireGuardConfig;
}

QString WireGuardClient::configFolder()
{
    return m_configFolder.isEmpty() ? AppPaths::configDirInProgramDataPath() : m_configFolder;
}

void WireGuardClient::setConfigFolder(const QString &folder)
{
    m_configFolder = folder;
}

QString WireGuardClient::configBaseName()
{
    // The prefix wg- plus a fixed name, cut to 13 characters, so that a suffix of up to two digits
    // from prepareEmptyConfigFile keeps the name within 15.
    return QStringLiteral("wg-%1").arg(QStringLiteral("varnelvpn")).left(13);
}

QString WireGuardClient::lastError() const
{
    return m_lastError;
}

QString WireGuardClient::interfaceName() const
{
    return m_interfaceName;
}

bool WireGuardClient::supportsKillSwitch() const
{
    return false;
}

// There is nothing to change, because updateConfigFile builds the whole text from the
// WireGuardConfig and never reads the resource template.
void WireGuardClient::updateConfigOptions(QString &) {}

QString WireGuardClient::configFilePath() const
{
    return m_configFilePath;
}

QString WireGuardClient::execPath() const
{
    // For the base name wireguard-service this is the application directory, then wireguard/bin/,
    // then that name as Utils::platformExecutable renders it.
    return QStringLiteral("%1/wireguard/bin/%2")
        .arg(QCoreApplication::applicationDirPath(),
             Utils::platformExecutable(executableBaseName(), false));
}

QString WireGuardClient::resourceFileName() const
{
    return QStringLiteral(":/resources/config/wg-vpnclient.conf");
}

QStringList WireGuardClient::transitionLines() const
{
    return QStringList();
}

bool WireGuardClient::sendTermSignal()
{
    return VpnClient::sendTermSignal();
}

QString WireGuardClient::prepareEmptyConfigFile(const QString &folder, const QString &baseName)
{
    const QString extension = QStringLiteral("conf");
    // The first choice is folder/base.conf, with the base cut to 13 characters. An existing file
    // there is removed so the name can be reused, and only a file that cannot be removed sends the
    // search to numbered names.
    QString path = QStringLiteral("%1/%2.%3").arg(folder, baseName.left(13), extension);
    if (QFile::exists(path))
        QFile::remove(path);
    if (!QFile::exists(path))
        return path;
    // Example: folder /x, base wg-a, extNumber 1 and a /x/wg-a.conf that will not go away.
    // /x/wg-a1.conf is tried, then /x/wg-a2.conf, up to 98, and the first free number is stored in
    // extNumber. If none is free, the empty path makes updateConfigFile fail.
    for (int n = extNumber; n <= 98; ++n) {
        path = QStringLiteral("%1/%2%3.%4").arg(folder, baseName).arg(n).arg(extension);
        if (!QFile::exists(path)) {
            extNumber = n;
            return path;
        }
    }
    return QString();
}

bool WireGuardClient::updateConfigFile()
{
    // Cleared because the name belonged to the program run with the previous file; the new program
    // reports its own name in an interface line.
    m_interfaceName.clear();
    const QString text = m_wireGuardConfig.configurationData(
        m_connectionData.vpnServerIp, m_connectionData.safeDnsSettings(),
        m_connectionData.allowAccessToLocalDevices);
    const QString folder = configFolder();
    Utils::makeDirPath(folder);
    m_configFilePath = prepareEmptyConfigFile(folder, configBaseName());
    if (m_configFilePath.isEmpty()) {
        Log::critical(this) << "Cannot prepare WireGuard config file";
        return false;
    }
    // The file holds the private key: it is created without any access for others, so
    // nobody can read it between its creation and the permission change below.
    const QByteArray bytes = text.toUtf8();
    // O_EXCL makes the open fail if a file appeared at the path after prepareEmptyConfigFile
    // checked it, and O_NOFOLLOW refuses a symbolic link there, so the key only lands in a file
    // this call created. O_CLOEXEC keeps the descriptor out of programs started later.
    const int fd = ::open(QFile::encodeName(m_configFilePath).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        // Until QFile has taken over the descriptor it has to be closed by hand; once QFile has it
        // open, file.close() closes it through AutoCloseHandle.
        if (fd >= 0 && !file.isOpen())
            ::close(fd);
        file.close();
        Log::critical(this) << QStringLiteral("Cannot save WireGuard config file to '%1'")
                                   .arg(Utils::replacePathsWithFileNames(m_configFilePath));
        return false;
    }
    file.close();
    // An empty permission set clears every access bit, the owner's included.
    QFile::setPermissions(m_configFilePath, QFileDevice::Permissions());
    return true;
}

bool WireGuardClient::start()
{
    m_lastError.clear();
    m_interfaceName.clear();
    // Any program still running from an earlier start is asked to end first. This also sets
    // m_stopRequested, which stays set until startUp clears it.
    endProgram();
    // refuseStart has already reported Error and logged the reason, so start only keeps the text
    // as lastError.
    m_lastError = refuseStart(tr("Server name is empty!"), QStringLiteral("Executable"));
    if (!m_lastError.isEmpty())
        return false;
    // start returns true once the checks pass, even if startUp then stops early at the management
    // server or at the file.
    startUp();
    return true;
}

void WireGuardClient::startUp()
{
    // The management server comes first because its port goes on the program's command line. A
    // failure here or with the file stops before any state change.
    if (!startManagementServer())
        return;
    if (!updateConfigFile())
        return;
    // Cleared just before the program starts, so that an end the user did not ask for is treated
    // as such in programFinished.
    m_stopRequested = false;
    setConnectionState(ConnectionState::Connecting, QString(), false);
    m_vpnProcess.start(QStringList{execPath(), QStringLiteral("--add"), m_configFilePath,
                                   QStringLiteral("--port"), QString::number(managementPort())});
}

void WireGuardClient::endProgram()
{
    stopTransitionLineTimer();
    m_stopRequested = true;
    // The service reports the program's start and end: no process search is needed.
    endVpnProcess();
}

// Always true. reportStop gives Disconnecting while the program may still run and Disconnected at
// once otherwise.
bool WireGuardClient::stop()
{
    endProgram();
    reportStop();
    return true;
}

void WireGuardClient::onReadyReadDataFromManagementInterface()
{
    // Reads every complete line the program has sent. The loop ends when the connection is closed
    // or when a line comes back empty after simplified.
    for (;;) {
        if (!m_tcpServer.isOpen())
            return;
        QString line = m_tcpServer.readLine().simplified();
        if (line.isEmpty())
            return;
        handleTransitionLines(line);
        const QString byteCountPrefix = QStringLiteral(">BYTECOUNT:");
        if (!line.startsWith(byteCountPrefix)) {
            // The program may put WIREGUARD: anywhere in the line, and its 10 characters are cut.
            // For example, WIREGUARD:interface: wg0 becomes interface: wg0, which sets the
            // interface name to wg0.
            const int prefix = line.indexOf(QStringLiteral("WIREGUARD:"));
            if (prefix >= 0)
                line.remove(prefix, 10);
            if (line.startsWith(QStringLiteral("interface:"))) {
                const QStringList parts = line.split(QStringLiteral(": "));
                if (parts.size() == 2 && !parts.at(0).isEmpty() && !parts.at(1).isEmpty())
                    m_interfaceName = parts.at(1);
            }
            // The endpoint address is reported as the internal address only while no interface
            // name is known. Once a name is known, that interface's own address is looked up and
            // reported instead.
            if (line.contains(QStringLiteral("endpoint:"))) {
                const QString address = NetworkUtils::containsIpAddress(line);
                if (!address.isEmpty()) {
                    if (!m_interfaceName.isEmpty()) {
                        const QString internal = QString::fromStdString(
                            SystemUtils::ipAddressByInterface(m_interfaceName.toStdString()));
                        Log::info(this) << QStringLiteral("Internal IP '%1' by name '%2'")
                                               .arg(internal, m_interfaceName);
                        emit assignedInternalIp(internal);
                    } else {
                        emit assignedInternalIp(address);
                    }
                }
            }
            // Byte-count lines skip this branch, so they never reach the log.
            Log::info(this) << line;
        }

        if (line.startsWith(QStringLiteral(">STATE:CONNECTED"))) {
            setConnectionState(ConnectionState::Connected, QString(), false);
        } else if (line.startsWith(QStringLiteral(">STATE:DISCONNECTED"))) {
            setConnectionState(ConnectionState::Disconnected, QString(), false);
        } else if (line.startsWith(QStringLiteral(">STATE:ERROR"))) {
            // For >STATE:ERROR:timeout the parts are >STATE, ERROR and timeout, so lastError
            // becomes timeout. A reason with colons of its own gives more than three parts, and
            // the previous lastError is reported.
            const QStringList parts = line.split(QLatin1Char(':'));
            if (parts.size() == 3)
                m_lastError = parts.at(2);
            setConnectionState(ConnectionState::Error, m_lastError, true);
        } else if (line.startsWith(byteCountPrefix)) {
            // After simplified, >BYTECOUNT:1200, 3400 gives 1200 received and 3400 sent. Any other
            // number of parts returns, which ends reading for this call.
            const QStringList parts = line.mid(byteCountPrefix.size()).split(QStringLiteral(", "));
            if (parts.size() != 2)
                return;
            setConnectionStatistics(ConnectionStatistics(parts.at(0), parts.at(1)));
        }
    }
}

void WireGuardClient::onSocketError(QAbstractSocket::SocketError) {}

void WireGuardClient::onWireGuardProcessFinished(int exitCode)
{
    deleteConfigFile();
    programFinished(exitCode);
}

void WireGuardClient::onWireGuardProcessStarted()
{
    Log::info(this) << "WireGuard process started";
}
