/*
 * Runs one WireGuard tunnel from a parsed configuration file, driving the `ip` and `wg` tools and
 * reporting progress as text lines to a local management socket. start() parses the arguments,
 * loads the config, connects to the client and calls bringUp(), which creates the interface,
 * configures it, pins the endpoint's host route, adds the tunnel routes and switches DNS. Each
 * step is written to m_record before it runs. tearDown() undoes the steps in reverse order and
 * drops the record last. Timers poll `wg show` for the first handshake, byte counts and a lost
 * endpoint route; every exit path goes through finish(), which runs once and emits finished().
 */
#include "wireguard-service/WireGuardService.h"

#include "common/DnsCommandLine.h"
#include "common/SystemTool.h"
#include "wireguard-service/WireGuardGoProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <cstdio>

namespace {

QString ipFamily(const QString &cidr)
{
    return cidr.contains(QLatin1Char(':')) ? QStringLiteral("-6") : QStringLiteral("-4");
}

// The socket file wireguard-go keeps for the interface; its existence is one half of the readiness
// test and it is deleted on tear-down.
QString socketPathOf(const QString &interfaceName)
{
    return QStringLiteral("/var/run/wireguard/%1.sock").arg(interfaceName);
}

} // namespace

// The resolver switch is built on the data file it shares with the dns tool, so a change left by a
// killed run is found in restoreLeftDns().
WireGuardService::WireGuardService(QObject *parent)
    : QObject(parent),
      m_resolver(ResolverSwitch::defaultDataFilePath(), DnsCommandLine::connectionId())
{
    setObjectName(QStringLiteral("WireGuardService"));
    connect(&m_management, &QTcpSocket::readyRead, this, &WireGuardService::onManagementReadyRead);
    connect(&m_management, &QTcpSocket::disconnected, this,
            &WireGuardService::onManagementDisconnected);
    // Each 500 ms tick drives the handshake check, the byte counts every second and the
    // endpoint-route check every two seconds.
    m_pollTimer.setInterval(500);
    connect(&m_pollTimer, &QTimer::timeout, this, &WireGuardService::onPollTimer);
    m_handshakeTimer.setSingleShot(true);
    m_handshakeTimer.setInterval(handshakeTimeoutMs);
    connect(&m_handshakeTimer, &QTimer::timeout, this, &WireGuardService::onHandshakeTimeout);
    connect(&m_signals, &SignalWatcher::terminationRequested, this, &WireGuardService::onSignal);
}

// The destructor also tears down, so leaving main without finish() still undoes the set-up; the
// flags each step clears make a second call do nothing.
WireGuardService::~WireGuardService()
{
    tearDown();
}

void WireGuardService::log(const QString &text) const
{
    // Flushed at once so that lines logged just before a SIGSTOP or kill are not lost.
    std::fprintf(stderr, "%s: %s\n", qPrintable(objectName()), qUtf8Printable(text));
    std::fflush(stderr);
}

int WireGuardService::start(const QStringList &arguments)
{
    // "--clean-up" must be the only argument; it undoes a killed run's record and exits 0 without
    // touching the management port.
    if (arguments == QStringList{QStringLiteral("--clean-up")}) {
        cleanUpKilledRun();
        return 0;
    }
    QString path;
    int port = 0;
    if (arguments.size() == 4 && arguments.at(0) == QLatin1String("--add") &&
        arguments.at(2) == QLatin1String("--port")) {
        // At most five digits, so toInt cannot overflow; "99999" passes the pattern but is refused
        // by the range check below.
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
        path = arguments.at(1);
        if (digits.match(arguments.at(3)).hasMatch())
            port = arguments.at(3).toInt();
    }
    if (path.isEmpty() || port < 1 || port > 65535) {
        log(QStringLiteral("usage: wireguard-service --add FILE --port N | --clean-up"));
        return 2;
    }

    // The configuration is read before anything else, exactly once.
    QString configError;
    // Loaded before connecting, but a failure is reported only after the connection exists, so the
    // client receives the >STATE:ERROR line.
    const bool configOk = m_config.load(path, &configError);

    m_management.connectToHost(QHostAddress(QHostAddress::LocalHost), quint16(port));
    if (!m_management.waitForConnected(10000)) {
        log(QStringLiteral("cannot connect to the management port %1").arg(port));
        return 3;
    }
    m_management.setSocketOption(QAbstractSocket::LowDelayOption, 1);

    if (!configOk) {
        fail(QStringLiteral("Invalid configuration (%1)").arg(configError), 4);
        return 4;
    }
    // An earlier run's routes and interface are undone, then its DNS, before anything new is set
    // up.
    cleanUpKilledRun();
    if (!restoreLeftDns() || !bringUp())
        return 5;
    // -1 tells main to enter the event loop; 2, 3, 4 and 5 are usage, connection, configuration
    // and set-up failures.
    return -1;
}

void WireGuardService::report(const QByteArray &line)
{
    // Lines are dropped silently when the client is not connected, so report() can be called on
    // any path.
    if (m_management.state() != QAbstractSocket::ConnectedState)
        return;
    m_management.write(line + "\n");
    m_management.flush();
}

bool WireGuardService::runTool(const QString &name, const QStringList &arguments, QString *output,
                               const QByteArray &input, bool quiet)
{
    QString error;
    if (SystemTool::run(name, arguments, output, &error, input))
        return true;
    // quiet is used for calls whose failure is expected, such as the kernel-interface attempt or
    // polling checks.
    if (!quiet)
        log(error);
    return false;
}

QString WireGuardService::resolveEndpoint()
{
    QHostAddress address;
    // A literal address is used as is; otherwise a blocking lookup prefers the first IPv4 result.
    if (address.setAddress(m_config.endpointHost()))
        return address.toString();
    const QHostInfo info = QHostInfo::fromName(m_config.endpointHost());
    for (const QHostAddress &candidate : info.addresses()) {
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol)
            return candidate.toString();
    }
    // With no IPv4 result the first address of any family is taken; an empty string means the
    // lookup gave nothing.
    for (const QHostAddress &candidate : info.addresses())
        return candidate.toString();
    return QString();
}

// "replace", so that a route a killed earlier run left behind does not stop this one.
bool WireGuardService::addRoute(const QString &cidr, const QStringList &via)
{
    const QStringList arguments =
        QStringList{ipFamily(cidr), QStringLiteral("route"), QStringLiteral("replace"), cidr} + via;
    const QString removal =
        (QStringList{ipFamily(cidr), QStringLiteral("route"), QStringLiteral("del"), cidr} + via)
            .join(QLatin1Char('\n'));
    // Recorded before `ip` runs, so a kill during the call still leaves the route listed for
    // clean-up.
    m_record.addRoute(removal);
    saveRecord();
    if (!runTool(QStringLiteral("ip"), arguments))
        return false;
    // Only routes that were actually added are undone here; prepending makes tear-down remove them
    // in reverse order.
    m_addedRoutes.prepend(removal);
    return true;
}

void WireGuardService::cleanUpKilledRun()
{
    QStringList messages;
    // Messages are collected and then logged, since the record's clean-up only returns text.
    WireGuardRecord::cleanUp(WireGuardRecord::defaultPath(), &messages);
    for (const QString &message : qAsConst(messages))
        log(message);
}

// Written before each step is taken, so that a kill between the step and the record
// cannot leave the step unrecorded.
void WireGuardService::saveRecord()
{
    QString error;
    if (!m_record.save(&error))
        log(QStringLiteral("cannot record the tunnel's set-up: %1").arg(error));
    // Set even when saving failed, so tearDown() still calls remove() on the record.
    m_recorded = true;
}

bool WireGuardService::restoreLeftDns()
{
    if (!m_resolver.hasSavedState())
        return true;
    // A run that was killed could not put the name servers back: this one does it first.
    log(QStringLiteral("name servers saved by an earlier run are put back"));
    QString error;
    // SavedStateOnly puts back what the data file holds; on failure the run stops before touching
    // anything.
    const bool ok = m_resolver.restore(ResolverSwitch::Restore::SavedStateOnly, &error);
    for (const QString &message : m_resolver.takeMessages())
        log(message);
    if (!ok)
        fail(QStringLiteral("Cannot restore the DNS servers of an earlier run (%1)").arg(error), 5);
    return ok;
}

bool WireGuardService::bringUp()
{
    // The name is "vwg" plus this process's id, e.g. pid 4321 gives "vwg4321", so concurrent or
    // leftover runs cannot clash.
    m_interfaceName = QStringLiteral("vwg%1").arg(QCoreApplication::applicationPid());
    m_record.start(pid_t(QCoreApplication::applicationPid()), m_interfaceName);
    // The record exists before the first change, so even the interface creation below is covered.
    saveRecord();
    m_endpointAddress = resolveEndpoint();
    if (m_endpointAddress.isEmpty()) {
        fail(QStringLiteral("Cannot resolve the server address"), 5);
        return false;
    }
    // The order matters: the endpoint's host route must exist before the all-traffic routes, or
    // the tunnel's own packets would enter the tunnel.
    if (!createInterface() || !configureInterface() || !keepEndpointOutside() ||
        !routeThroughTunnel() || !applyDns())
        return false;

    report("interface: " + m_interfaceName.toLatin1());
    report("endpoint: " + m_endpointAddress.toLatin1() + ":" +
           QByteArray::number(m_config.endpointPort()));
    log(QStringLiteral("tunnel configured, waiting for the first handshake"));
    m_pollTimer.start();
    // Both timers start only after every step has succeeded; the handshake timer ends the run if
    // no handshake arrives in time.
    m_handshakeTimer.start();
    return true;
}

// The interface: the kernel's WireGuard when present, else wireguard-go.
bool WireGuardService::createInterface()
{
    // Quiet, because failure here only means no kernel module and falls back to wireguard-go.
    if (runTool(QStringLiteral("ip"),
                {QStringLiteral("link"), QStringLiteral("add"), m_interfaceName,
                 QStringLiteral("type"), QStringLiteral("wireguard")},
                nullptr, QByteArray(), true)) {
        m_kernelInterface = true;
        m_interfaceCreated = true;
    } else if (!startWireGuardGo()) {
        return false;
    }
    log(QStringLiteral("interface %1 created (%2)")
            .arg(m_interfaceName,
                 m_kernelInterface ? QStringLiteral("kernel") : QStringLiteral("wireguard-go")));
    return true;
}

bool WireGuardService::startWireGuardGo()
{
    const QString program = SystemTool::path(QStringLiteral("wireguard-go"));
    if (program.isEmpty()) {
        fail(QStringLiteral("Neither kernel WireGuard nor wireguard-go is available"), 5);
        return false;
    }
    m_wireGuardGo = new WireGuardGoProcess(this);
    m_wireGuardGo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_wireGuardGo->setStandardOutputFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Together with -f, this asks wireguard-go to stay in the foreground as this child, so the
    // parent-death signal and waitForFinished apply to it.
    environment.insert(QStringLiteral("WG_PROCESS_FOREGROUND"), QStringLiteral("1"));
    m_wireGuardGo->setProcessEnvironment(environment);
    m_wireGuardGo->start(program, {QStringLiteral("-f"), m_interfaceName});
    if (!m_wireGuardGo->waitForStarted(10000)) {
        fail(QStringLiteral("Cannot start wireguard-go"), 5);
        return false;
    }
    // Set as soon as the process runs, so tear-down deletes the link and the socket even if the
    // readiness wait below fails.
    m_interfaceCreated = true;
    m_record.setWireGuardGo(pid_t(m_wireGuardGo->processId()));
    saveRecord();
    bool ready = false;
    // At most 100 tries 50 ms apart, about 5 s, waiting for both the socket and the link; if the
    // process has already ended, the wait stops early.
    for (int i = 0; i < 100 && !ready; ++i) {
        ready = QFileInfo::exists(socketPathOf(m_interfaceName)) &&
                runTool(QStringLiteral("ip"),
                        {QStringLiteral("link"), QStringLiteral("show"), m_interfaceName}, nullptr,
                        QByteArray(), true);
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
    // Connected only after readiness, so an early exit is reported through fail() above, not as an
    // unexpected end.
    connect(m_wireGuardGo, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &WireGuardService::onWireGuardGoFinished);
    return true;
}

bool WireGuardService::configureInterface()
{
    // The key text goes through standard input, so the private key appears in neither the argument
    // list nor a file.
    if (!runTool(QStringLiteral("wg"),
                 {QStringLiteral("setconf"), m_interfaceName, QStringLiteral("/dev/stdin")},
                 nullptr, m_config.wgSetconfText(m_endpointAddress))) {
        fail(QStringLiteral("Cannot configure the interface"), 5);
        return false;
    }
    // Only an IPv4 address is added, matching the "a.b.c.d/nn" form of the config.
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
    return true;
}

// The endpoint keeps its present route, outside the tunnel.
bool WireGuardService::keepEndpointOutside()
{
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
    for (const QString &word : {QStringLiteral("via"), QStringLiteral("dev")}) {
        const int index = words.indexOf(word);
        if (index >= 0 && index + 1 < words.size())
            via << word << words.at(index + 1);
    }
    // A single-host prefix, /32 or /128, is more specific than any tunnel route, so it wins.
    const QString hostCidr =
        m_endpointAddress +
        (family == QLatin1String("-6") ? QStringLiteral("/128") : QStringLiteral("/32"));
    if (!addRoute(hostCidr, via)) {
        fail(QStringLiteral("Cannot keep the server outside the tunnel"), 5);
        return false;
    }
    return true;
}

// A link that went down took the server's host route with it (a suspend, a new Wi-Fi).
// Once the network has a default route again, the server's route is set again through it;
// without it the tunnel's own routes would swallow the tunnel's packets for good.
void WireGuardService::restoreEndpointRoute()
{
    const QString family = ipFamily(m_endpointAddress);
    auto deviceOf = [](const QString &text) {
        const QStringList words = text.simplified().split(QLatin1Char(' '));
        const int index = words.indexOf(QStringLiteral("dev"));
        return index >= 0 && index + 1 < words.size() ? words.at(index + 1) : QString();
    };
    QString routeText;
    // Nothing is done while the endpoint still resolves to a real device other than the tunnel.
    if (runTool(QStringLiteral("ip"),
                {family, QStringLiteral("route"), QStringLiteral("get"), m_endpointAddress},
                &routeText, QByteArray(), true) &&
        !deviceOf(routeText).isEmpty() && deviceOf(routeText) != m_interfaceName)
        return; // still outside the tunnel
    QString defaultText;
    if (!runTool(
            QStringLiteral("ip"),
            {family, QStringLiteral("route"), QStringLiteral("show"), QStringLiteral("default")},
            &defaultText, QByteArray(), true))
        return;
    // Only the first default route is used, and its gateway when it has one.
    const QString line = defaultText.section(QLatin1Char('\n'), 0, 0);
    const QString device = deviceOf(line);
    if (device.isEmpty() || device == m_interfaceName)
        return; // no network yet
    QStringList via;
    const QStringList words = line.simplified().split(QLatin1Char(' '));
    const int gateway = words.indexOf(QStringLiteral("via"));
    if (gateway >= 0 && gateway + 1 < words.size())
        via << QStringLiteral("via") << words.at(gateway + 1);
    via << QStringLiteral("dev") << device;
    const QString hostCidr =
        m_endpointAddress +
        (family == QLatin1String("-6") ? QStringLiteral("/128") : QStringLiteral("/32"));
    log(QStringLiteral("the route to the server was gone; set again through %1").arg(device));
    // The result is ignored; the next check, two seconds later, tries again.
    addRoute(hostCidr, via);
}

// Everything else goes through the tunnel: a whole-range entry becomes two halves, so the
// present default route stays and comes back into use when they are removed.
bool WireGuardService::routeThroughTunnel()
{
    const QStringList tunnelDevice{QStringLiteral("dev"), m_interfaceName};
    for (const QString &cidr : m_config.allowedIps()) {
        QStringList ranges{cidr};
        // Each /1 half is more specific than a /0 default, so it takes precedence while the old
        // default stays in the table.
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
    return true;
}

bool WireGuardService::applyDns()
{
    QList<QHostAddress> servers;
    for (const QString &server : m_config.dnsServers())
        servers << QHostAddress(server);
    // With no DNS line the resolver is left alone and nothing is recorded.
    if (servers.isEmpty())
        return true;
    QString error;
    // Set before the switch, so a partial switch is still restored on failure or tear-down.
    m_dnsSwitched = true; // from here on, whatever happened is put back at the end
    m_record.setDnsSwitched(true);
    saveRecord();
    const bool ok = m_resolver.switchToServers(servers, &error);
    for (const QString &message : m_resolver.takeMessages())
        log(message);
    if (!ok)
        fail(QStringLiteral("Cannot apply the DNS servers (%1)").arg(error), 5);
    return ok;
}

void WireGuardService::onPollTimer()
{
    // Until the first handshake, each tick stops here, so the tick count and byte counts start
    // only after connection.
    if (!m_connected) {
        QString output;
        if (!runTool(QStringLiteral("wg"),
                     {QStringLiteral("show"), m_interfaceName, QStringLiteral("latest-handshakes")},
                     &output))
            return;
        const QStringList fields = output.simplified().split(QLatin1Char(' '));
        // `wg show ... latest-handshakes` prints the peer key and a timestamp; a timestamp of 0
        // means no handshake yet.
        if (fields.size() < 2 || fields.at(1).toULongLong() == 0)
            return;
        m_connected = true;
        m_handshakeTimer.stop();
        log(QStringLiteral("first handshake done"));
        report(">STATE:CONNECTED");
    }
    // Ticks are 500 ms apart: every fourth tick (2 s) checks the endpoint route and every second
    // tick (1 s) reads the counters.
    if (++m_pollTicks % 4 == 0)
        restoreEndpointRoute();
    if (m_pollTicks % 2 != 0)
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
    // The last values start at the largest quint64, so the first successful reading is always
    // reported; unchanged counts send nothing.
    if (!receivedOk || !sentOk || (received == m_lastReceived && sent == m_lastSent))
        return;
    m_lastReceived = received;
    m_lastSent = sent;
    report(">BYTECOUNT:" + QByteArray::number(received) + " B, " + QByteArray::number(sent) + " B");
}

void WireGuardService::onHandshakeTimeout()
{
    // 30000 ms gives "within 30 s" and exit code 6; after a handshake the timeout does nothing.
    if (!m_connected)
        fail(QStringLiteral("No handshake with the server within %1 s")
                 .arg(handshakeTimeoutMs / 1000),
             6);
}

void WireGuardService::onManagementReadyRead()
{
    while (m_management.canReadLine()) {
        const QByteArray line = m_management.readLine().trimmed();
        // Only this exact line ends the run; every other complete line is read and discarded.
        if (line == "signal SIGTERM") {
            log(QStringLiteral("SIGTERM received from the client"));
            report(">STATE:DISCONNECTED");
            finish(0);
            return;
        }
    }
    // Up to 4096 unread bytes without a newline are kept; more are thrown away.
    if (m_management.bytesAvailable() > 4096)
        m_management.readAll(); // a line that never ends is dropped
}

void WireGuardService::onManagementDisconnected()
{
    // finish() itself closes the connection, and this guard keeps that close from being treated as
    // the client leaving.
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
    // Code 1 separates a wireguard-go crash from the set-up failures, which use 4 to 6.
    finish(1);
}

void WireGuardService::onSignal()
{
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
    // Colons and newlines become spaces, so the reason cannot add fields or lines to the
    // >STATE:ERROR: line.
    text.replace(QLatin1Char(':'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    report(">STATE:ERROR:" + text.toUtf8());
    finish(exitCode);
}

void WireGuardService::finish(int exitCode)
{
    if (m_finishing)
        return;
    // The flag is set before tear-down so that signals raised while undoing things do not start a
    // second finish.
    m_finishing = true;
    tearDown();
    m_management.flush();
    m_management.disconnectFromHost();
    if (m_management.state() != QAbstractSocket::UnconnectedState)
        m_management.waitForDisconnected(1000);
    // main connects this signal queued, so the event loop exits after this call returns.
    emit finished(exitCode);
}

void WireGuardService::stopForTest(const char *step) const
{
    // Read once, on the first call; an empty or unset variable disables every stop.
    static const QByteArray wanted = qgetenv("VARNEL_WIREGUARD_TEST_STOP_AT");
    if (wanted.isEmpty() || wanted != step)
        return;
    log(QStringLiteral("stopped at %1 for a test").arg(QLatin1String(step)));
    ::raise(SIGSTOP);
}

void WireGuardService::tearDown()
{
    m_pollTimer.stop();
    m_handshakeTimer.stop();
    stopForTest("tear-down");
    // DNS is restored first, then routes, then wireguard-go and the link; the record is removed
    // only at the end, so a kill partway leaves it for the next clean-up.
    if (m_dnsSwitched) {
        QString error;
        if (!m_resolver.restore(ResolverSwitch::Restore::SavedStateOnly, &error))
            log(QStringLiteral("cannot restore the DNS servers: %1").arg(error));
        m_dnsSwitched = false;
    }
    stopForTest("dns-restored");
    for (const QString &route : qAsConst(m_addedRoutes))
        runTool(QStringLiteral("ip"), route.split(QLatin1Char('\n')), nullptr, QByteArray(), true);
    m_addedRoutes.clear();
    stopWireGuardGo();
    stopForTest("wireguard-go-ended");
    if (m_interfaceCreated) {
        runTool(QStringLiteral("ip"),
                {QStringLiteral("link"), QStringLiteral("del"), m_interfaceName}, nullptr,
                QByteArray(), true);
        // Removed explicitly; with the kernel interface the file is not there and the call has no
        // effect.
        QFile::remove(socketPathOf(m_interfaceName));
        m_interfaceCreated = false;
        log(QStringLiteral("interface %1 removed").arg(m_interfaceName));
    }
    if (m_recorded) {
        m_record.remove();
        m_recorded = false;
    }
}

void WireGuardService::stopWireGuardGo()
{
    if (!m_wireGuardGo)
        return;
    // Disconnected first, so the exit caused here does not reach onWireGuardGoFinished.
    m_wireGuardGo->disconnect(this);
    if (m_wireGuardGo->state() != QProcess::NotRunning) {
        m_wireGuardGo->terminate();
        // SIGTERM with 3 s to end, then SIGKILL with another 3 s.
        if (!m_wireGuardGo->waitForFinished(3000)) {
            m_wireGuardGo->kill();
            m_wireGuardGo->waitForFinished(3000);
        }
    }
    delete m_wireGuardGo;
    m_wireGuardGo = nullptr;
}
