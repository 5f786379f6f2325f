#include "WireGuardService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_signalPipe[2] = {-1, -1};

void onPosixSignal(int)
{
    const char byte = 1;
    const ssize_t ignored = ::write(g_signalPipe[1], &byte, 1);
    (void)ignored;
}

QString ipFamily(const QString &cidr)
{
    return cidr.contains(QLatin1Char(':')) ? QStringLiteral("-6") : QStringLiteral("-4");
}
} // namespace

WireGuardService::WireGuardService(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("WireGuardService"));
    connect(&m_management, &QTcpSocket::readyRead, this, &WireGuardService::onManagementReadyRead);
    connect(&m_management, &QTcpSocket::disconnected, this,
            &WireGuardService::onManagementDisconnected);
    m_pollTimer.setInterval(500);
    connect(&m_pollTimer, &QTimer::timeout, this, &WireGuardService::onPollTimer);
    m_handshakeTimer.setSingleShot(true);
    m_handshakeTimer.setInterval(handshakeTimeoutMs);
    connect(&m_handshakeTimer, &QTimer::timeout, this, &WireGuardService::onHandshakeTimeout);

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) == 0) {
        m_signalNotifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
        connect(m_signalNotifier, &QSocketNotifier::activated, this, &WireGuardService::onSignal);
        struct sigaction action = {};
        action.sa_handler = onPosixSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGHUP, &action, nullptr);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

WireGuardService::~WireGuardService()
{
    tearDown();
}

void WireGuardService::log(const QString &text) const
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(objectName()), qUtf8Printable(text));
    std::fflush(stderr);
}

QString WireGuardService::toolPath(const QString &name)
{
    // Fixed locations only: a root program never looks programs up on a search path.
    for (const char *dir :
         {"/usr/sbin", "/usr/bin", "/sbin", "/bin", "/usr/local/sbin", "/usr/local/bin"}) {
        const QFileInfo info(QString::fromLatin1(dir) + QLatin1Char('/') + name);
        if (info.isFile() && info.isExecutable())
            return info.filePath();
    }
    return QString();
}

int WireGuardService::start(const QStringList &arguments)
{
    QString path;
    int port = 0;
    if (arguments.size() == 4 && arguments.at(0) == QLatin1String("--add") &&
        arguments.at(2) == QLatin1String("--port")) {
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
        path = arguments.at(1);
        if (digits.match(arguments.at(3)).hasMatch())
            port = arguments.at(3).toInt();
    }
    if (path.isEmpty() || port < 1 || port > 65535) {
        log(QStringLiteral("usage: wireguard-service --add FILE --port N"));
        return 2;
    }

    // The configuration is read before anything else, exactly once.
    const bool configOk = m_config.load(path);

    m_management.connectToHost(QHostAddress(QHostAddress::LocalHost), quint16(port));
    if (!m_management.waitForConnected(10000)) {
        log(QStringLiteral("cannot connect to the management port %1").arg(port));
        return 3;
    }
    m_management.setSocketOption(QAbstractSocket::LowDelayOption, 1);

    if (!configOk) {
        fail(QStringLiteral("Invalid configuration (%1)").arg(m_config.errorString()), 4);
        return 4;
    }
    if (!bringUp())
        return 5;
    return -1;
}

void WireGuardService::report(const QByteArray &line)
{
    if (m_management.state() != QAbstractSocket::ConnectedState)
        return;
    m_management.write(line + "\n");
    m_management.flush();
}

bool WireGuardService::runTool(const QString &name, const QStringList &arguments, QString *output,
                               const QByteArray &input, bool quiet)
{
    const QString program = toolPath(name);
    if (program.isEmpty()) {
        log(QStringLiteral("%1 not found").arg(name));
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        log(QStringLiteral("cannot start %1").arg(name));
        return false;
    }
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(1000);
        log(QStringLiteral("%1 did not finish").arg(name));
        return false;
    }
    const QString text = QString::fromUtf8(process.readAll()).trimmed();
    if (output)
        *output = text;
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok && !quiet)
        log(QStringLiteral("%1 %2 failed: %3").arg(name, arguments.value(0), text.left(300)));
    return ok;
}

QString WireGuardService::resolveEndpoint()
{
    QHostAddress address;
    if (address.setAddress(m_config.endpointHost()))
        return address.toString();
    const QHostInfo info = QHostInfo::fromName(m_config.endpointHost());
    for (const QHostAddress &candidate : info.addresses()) {
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol)
            return candidate.toString();
    }
    for (const QHostAddress &candidate : info.addresses())
        return candidate.toString();
    return QString();
}

bool WireGuardService::addRoute(const QString &cidr, const QStringList &via)
{
    const QStringList arguments =
        QStringList{ipFamily(cidr), QStringLiteral("route"), QStringLiteral("add"), cidr} + via;
    if (!runTool(QStringLiteral("ip"), arguments))
        return false;
    m_addedRoutes.prepend(
        (QStringList{ipFamily(cidr), QStringLiteral("route"), QStringLiteral("del"), cidr} + via)
            .join(QLatin1Char('\n')));
    return true;
}

bool WireGuardService::bringUp()
{
    m_interfaceName = QStringLiteral("vwg%1").arg(QCoreApplication::applicationPid());
    m_endpointAddress = resolveEndpoint();
    if (m_endpointAddress.isEmpty()) {
        fail(QStringLiteral("Cannot resolve the server address"), 5);
        return false;
    }

    // The interface: the kernel's WireGuard when present, else wireguard-go.
    if (runTool(QStringLiteral("ip"),
                {QStringLiteral("link"), QStringLiteral("add"), m_interfaceName,
                 QStringLiteral("type"), QStringLiteral("wireguard")},
                nullptr, QByteArray(), true)) {
        m_kernelInterface = true;
        m_interfaceCreated = true;
    } else {
        const QString program = toolPath(QStringLiteral("wireguard-go"));
        if (program.isEmpty()) {
            fail(QStringLiteral("Neither kernel WireGuard nor wireguard-go is available"), 5);
            return false;
        }
        m_wireGuardGo = new QProcess(this);
        m_wireGuardGo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_wireGuardGo->setStandardOutputFile(QProcess::nullDevice());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WG_PROCESS_FOREGROUND"), QStringLiteral("1"));
        m_wireGuardGo->setProcessEnvironment(environment);
        m_wireGuardGo->start(program, {QStringLiteral("-f"), m_interfaceName});
        if (!m_wireGuardGo->waitForStarted(10000)) {
            fail(QStringLiteral("Cannot start wireguard-go"), 5);
            return false;
        }
        m_interfaceCreated = true;
        const QString socketPath =
            QStringLiteral("/var/run/wireguard/%1.sock").arg(m_interfaceName);
        bool ready = false;
        for (int i = 0; i < 100 && !ready; ++i) {
            ready = QFileInfo(socketPath).exists() &&
                    runTool(QStringLiteral("ip"),
                            {QStringLiteral("link"), QStringLiteral("show"), m_interfaceName},
                            nullptr, QByteArray(), true);
            if (!ready) {
                if (m_wireGuardGo->state() == QProcess::NotRunning)
                    break;
                QThread::msleep(50);
            }
        }
        if (!ready) {
            fail(QStringLiteral("wireguard-go did not create the interface"), 5);
            return false;
        }
        connect(m_wireGuardGo, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
                &WireGuardService::onWireGuardGoFinished);
    }
    log(QStringLiteral("interface %1 created (%2)")
            .arg(m_interfaceName,
                 m_kernelInterface ? QStringLiteral("kernel") : QStringLiteral("wireguard-go")));

    if (!runTool(QStringLiteral("wg"),
                 {QStringLiteral("setconf"), m_interfaceName, QStringLiteral("/dev/stdin")},
                 nullptr, m_config.wgSetconfText(m_endpointAddress))) {
        fail(QStringLiteral("Cannot configure the interface"), 5);
        return false;
    }
    if (!runTool(QStringLiteral("ip"),
                 {QStringLiteral("-4"), QStringLiteral("address"), QStringLiteral("add"),
                  m_config.address(), QStringLiteral("dev"), m_interfaceName}) ||
        !runTool(QStringLiteral("ip"),
                 {QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("dev"),
                  m_interfaceName, QStringLiteral("mtu"), QStringLiteral("1420"),
                  QStringLiteral("up")})) {
        fail(QStringLiteral("Cannot set the interface address"), 5);
        return false;
    }

    // The endpoint keeps its present route, outside the tunnel.
    const QString family = ipFamily(m_endpointAddress);
    QString routeText;
    if (!runTool(QStringLiteral("ip"),
                 {family, QStringLiteral("route"), QStringLiteral("get"), m_endpointAddress},
                 &routeText)) {
        fail(QStringLiteral("No route to the server"), 5);
        return false;
    }
    const QStringList words = routeText.simplified().split(QLatin1Char(' '));
    QStringList via;
    const int viaIndex = words.indexOf(QStringLiteral("via"));
    if (viaIndex >= 0 && viaIndex + 1 < words.size())
        via << QStringLiteral("via") << words.at(viaIndex + 1);
    const int devIndex = words.indexOf(QStringLiteral("dev"));
    if (devIndex >= 0 && devIndex + 1 < words.size())
        via << QStringLiteral("dev") << words.at(devIndex + 1);
    const QString hostCidr =
        m_endpointAddress +
        (family == QLatin1String("-6") ? QStringLiteral("/128") : QStringLiteral("/32"));
    if (!addRoute(hostCidr, via)) {
        fail(QStringLiteral("Cannot keep the server outside the tunnel"), 5);
        return false;
    }

    // Everything else goes through the tunnel: a whole-range entry becomes two halves, so
    // the present default route stays and comes back into use when they are removed.
    const QStringList tunnelDevice{QStringLiteral("dev"), m_interfaceName};
    for (const QString &cidr : m_config.allowedIps()) {
        QStringList ranges{cidr};
        if (cidr == QLatin1String("0.0.0.0/0"))
            ranges = QStringList{QStringLiteral("0.0.0.0/1"), QStringLiteral("128.0.0.0/1")};
        else if (cidr == QLatin1String("::/0"))
            ranges = QStringList{QStringLiteral("::/1"), QStringLiteral("8000::/1")};
        for (const QString &range : ranges) {
            if (!addRoute(range, tunnelDevice)) {
                fail(QStringLiteral("Cannot route traffic through the tunnel"), 5);
                return false;
            }
        }
    }

    if (!m_resolver.apply(m_config.dnsServers(), m_interfaceName)) {
        fail(QStringLiteral("Cannot apply the DNS servers"), 5);
        return false;
    }

    report("interface: " + m_interfaceName.toLatin1());
    report("endpoint: " + m_endpointAddress.toLatin1() + ":" +
           QByteArray::number(m_config.endpointPort()));
    log(QStringLiteral("tunnel configured, waiting for the first handshake"));
    m_pollTimer.start();
    m_handshakeTimer.start();
    return true;
}

void WireGuardService::onPollTimer()
{
    if (!m_connected) {
        QString output;
        if (!runTool(QStringLiteral("wg"),
                     {QStringLiteral("show"), m_interfaceName, QStringLiteral("latest-handshakes")},
                     &output))
            return;
        const QStringList fields = output.simplified().split(QLatin1Char(' '));
        if (fields.size() < 2 || fields.at(1).toULongLong() == 0)
            return;
        m_connected = true;
        m_handshakeTimer.stop();
        log(QStringLiteral("first handshake done"));
        report(">STATE:CONNECTED");
    }
    if (++m_pollTicks % 2 != 0)
        return;
    QString output;
    if (!runTool(QStringLiteral("wg"),
                 {QStringLiteral("show"), m_interfaceName, QStringLiteral("transfer")}, &output))
        return;
    const QStringList fields = output.simplified().split(QLatin1Char(' '));
    if (fields.size() < 3)
        return;
    bool receivedOk = false;
    bool sentOk = false;
    const quint64 received = fields.at(1).toULongLong(&receivedOk);
    const quint64 sent = fields.at(2).toULongLong(&sentOk);
    if (!receivedOk || !sentOk || (received == m_lastReceived && sent == m_lastSent))
        return;
    m_lastReceived = received;
    m_lastSent = sent;
    report(">BYTECOUNT:" + QByteArray::number(received) + " B, " + QByteArray::number(sent) + " B");
}

void WireGuardService::onHandshakeTimeout()
{
    if (!m_connected)
        fail(QStringLiteral("No handshake with the server within %1 s")
                 .arg(handshakeTimeoutMs / 1000),
             6);
}

void WireGuardService::onManagementReadyRead()
{
    while (m_management.canReadLine()) {
        const QByteArray line = m_management.readLine().trimmed();
        if (line == "signal SIGTERM") {
            log(QStringLiteral("SIGTERM received from the client"));
            report(">STATE:DISCONNECTED");
            finish(0);
            return;
        }
    }
    if (m_management.bytesAvailable() > 4096)
        m_management.readAll(); // a line that never ends is dropped
}

void WireGuardService::onManagementDisconnected()
{
    if (m_finishing)
        return;
    log(QStringLiteral("the client closed the management connection"));
    finish(0);
}

void WireGuardService::onWireGuardGoFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (m_finishing)
        return;
    log(QStringLiteral("wireguard-go ended unexpectedly (code %1, %2)")
            .arg(exitCode)
            .arg(exitStatus == QProcess::CrashExit ? QStringLiteral("crashed")
                                                   : QStringLiteral("exited")));
    finish(1);
}

void WireGuardService::onSignal()
{
    char byte = 0;
    const ssize_t ignored = ::read(g_signalPipe[0], &byte, 1);
    (void)ignored;
    if (m_finishing)
        return;
    log(QStringLiteral("terminated by a signal"));
    report(">STATE:DISCONNECTED");
    finish(0);
}

void WireGuardService::fail(const QString &reason, int exitCode)
{
    log(reason);
    QString text = reason;
    text.replace(QLatin1Char(':'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    report(">STATE:ERROR:" + text.toUtf8());
    finish(exitCode);
}

void WireGuardService::finish(int exitCode)
{
    if (m_finishing)
        return;
    m_finishing = true;
    tearDown();
    m_management.flush();
    m_management.disconnectFromHost();
    if (m_management.state() != QAbstractSocket::UnconnectedState)
        m_management.waitForDisconnected(1000);
    emit finished(exitCode);
}

void WireGuardService::tearDown()
{
    m_pollTimer.stop();
    m_handshakeTimer.stop();
    if (!m_resolver.restore())
        log(m_resolver.errorString());
    for (const QString &route : qAsConst(m_addedRoutes))
        runTool(QStringLiteral("ip"), route.split(QLatin1Char('\n')), nullptr, QByteArray(), true);
    m_addedRoutes.clear();
    if (m_wireGuardGo) {
        m_wireGuardGo->disconnect(this);
        if (m_wireGuardGo->state() != QProcess::NotRunning) {
            m_wireGuardGo->terminate();
            if (!m_wireGuardGo->waitForFinished(3000)) {
                m_wireGuardGo->kill();
                m_wireGuardGo->waitForFinished(3000);
            }
        }
        delete m_wireGuardGo;
        m_wireGuardGo = nullptr;
    }
    if (m_interfaceCreated) {
        runTool(QStringLiteral("ip"),
                {QStringLiteral("link"), QStringLiteral("del"), m_interfaceName}, nullptr,
                QByteArray(), true);
        QFile::remove(QStringLiteral("/var/run/wireguard/%1.sock").arg(m_interfaceName));
        m_interfaceCreated = false;
        log(QStringLiteral("interface %1 removed").arg(m_interfaceName));
    }
}
