// wireguard-service against a real wireguard-go peer in the test network: the tunnel
// carries traffic, routes and resolver are set for its life and removed afterwards, and
// the program reports what the client expects on its management port.
#include "TcpSocketOption.h"
#include "TestSupport.h"
#include "VpnLab.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

namespace {
// VARNEL_BINARY_DIR is fixed at build time, so the test runs the wireguard-service built alongside
// it; initTestCase fails early when that binary is absent.
const QString servicePath = QStringLiteral(VARNEL_BINARY_DIR "/app/wireguard-service");

// Returns empty bytes when the file cannot be opened, so a missing resolver file compares like an
// empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// init builds a fresh test network for every test and cleanup tears it down. The service runs
// inside the client namespace and connects back to m_server, and each line it sends is collected
// in m_lines.
class TestWireGuardService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tunnelUpAndDown();
    void wireGuardGoCrashEndsWithError();
    void refusedConfigurationRunsNothing();
    void killedRunIsPutBackByTheNextStart();
    void killedRunIsUndone_data();
    void killedRunIsUndone();
    void killedTearDownKeepsTheUserDns_data();
    void killedTearDownKeepsTheUserDns();

private:
    QByteArray configWithDns(const QByteArray &dns) const;
    bool startService(const QByteArray &configText);
    QStringList waitForLines(const QString &prefix, int timeoutMs);
    QString routeDevice(const QString &address);
    QString clientRoutes();
    int clientWireGuardGoCount();

    std::unique_ptr<VpnLab> m_lab;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTcpServer> m_server;
    // This is the socket m_server hands out, and it belongs to the server, so the pointer must not
    // be used once the server is reset.
    QTcpSocket *m_connection = nullptr;
    QProcess *m_process = nullptr;
    // Every trimmed line the service has sent, in arrival order. It is cleared by hand before a
    // second start so that lines from the earlier run cannot match.
    QStringList m_lines;
};

void TestWireGuardService::initTestCase()
{
    // Skips rather than fails when the build's credentials are not the development set that the
    // test network is built with.
    if (!VpnLab::usesDevCredentials())
        QSKIP(
            "this build embeds credentials of its own; the test network needs the development set");
    QVERIFY(QFile::exists(servicePath));
}

void TestWireGuardService::init()
{
    VARNEL_REQUIRE_ROOT();
    // After building the lab the test enters the client namespace, so the listening socket opened
    // next is on the same loopback as the service started there.
    m_lab = std::make_unique<VpnLab>(QStringLiteral("wgs"));
    QVERIFY2(m_lab->up(), qPrintable(m_lab->errorString()));
    QVERIFY(m_lab->enterClientNamespace());
    m_dir = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<QTcpServer>();
    // Port 0 lets the system pick a free port; the service learns it through --port.
    QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
    m_connection = nullptr;
    m_process = nullptr;
    m_lines.clear();
}

void TestWireGuardService::cleanup()
{
    // The connection is deleted together with the server, so the pointer is dropped before the
    // server is reset.
    m_connection = nullptr;
    m_server.reset();
    if (m_lab)
        m_lab->down();
    m_lab.reset();
    m_dir.reset();
}

bool TestWireGuardService::startService(const QByteArray &configText)
{
    // The file is written, then every permission bit is cleared; a process running as root can
    // still read a file with mode 000.
    const QString path = m_dir->filePath(QStringLiteral("wg-varnelvpn.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(configText);
    file.close();
    file.setPermissions(QFileDevice::Permissions());
    // --add names the configuration and --port names the local port to connect to. Success means
    // only that the service connected within 15 s, not that the tunnel is up.
    m_process =
        m_lab->startInClient({servicePath, QStringLiteral("--add"), path, QStringLiteral("--port"),
                              QString::number(m_server->serverPort())});
    if (!m_server->waitForNewConnection(15000))
        return false;
    m_connection = m_server->nextPendingConnection();
    // Only whole lines are taken; a partial line stays in the socket until a later readyRead
    // completes it, and trimmed drops the CR LF ending.
    connect(m_connection, &QTcpSocket::readyRead, this, [this] {
        while (m_connection->canReadLine())
            m_lines << QString::fromLatin1(m_connection->readLine()).trimmed();
    });
    return true;
}

// Polls every 50 ms, with qWait running the event loop so readyRead can add lines, until some line
// starts with prefix or timeoutMs runs out. It returns every matching line received so far, not
// only new ones. With timeoutMs 0 the loop never waits (0 < 0 is false), so it makes one check of
// what has already arrived.
QStringList TestWireGuardService::waitForLines(const QString &prefix, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    auto matching = [&] {
        QStringList found;
        for (const QString &line : qAsConst(m_lines))
            if (line.startsWith(prefix))
                found << line;
        return found;
    };
    while (matching().isEmpty() && timer.elapsed() < timeoutMs)
        QTest::qWait(50);
    return matching();
}

QString TestWireGuardService::routeDevice(const QString &address)
{
    QString output;
    m_lab->runInClient({QStringLiteral("ip"), QStringLiteral("-4"), QStringLiteral("route"),
                        QStringLiteral("get"), address},
                       &output);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("dev (\\S+)")).match(output);
    return match.captured(1);
}

void TestWireGuardService::tunnelUpAndDown()
{
    // The user's resolver file and the outgoing device are captured before the tunnel, so both the
    // run's changes and their removal can be checked against them.
    const QByteArray resolvBefore = readFile(m_lab->clientResolvConfPath());
    const QString vethDevice = routeDevice(m_lab->value(QStringLiteral("OUTSIDE_IP")));
    const QByteArray config =
        "[Interface]\nPrivateKey = " +
        m_lab->value(QStringLiteral("WG_CLIENT_PRIVATE_KEY")).toLatin1() +
        "\nAddress = 10.10.0.2/32\nDNS = 10.78.0.53\n\n[Peer]\nPublicKey = " +
        m_lab->value(QStringLiteral("WG_SERVER_PUBLIC_KEY")).toLatin1() +
        "\nAllowedIPs = 0.0.0.0/0\nEndpoint = " + m_lab->serverIp().toLatin1() + ":55888\n\n";
    QVERIFY(startService(config));

    const QStringList interfaceLines = waitForLines(QStringLiteral("interface: "), 15000);
    QCOMPARE(interfaceLines.size(), 1);
    // "interface: " is 11 characters, so mid(11) keeps only the name: "interface: vwg0" gives
    // "vwg0".
    const QString interfaceName = interfaceLines.first().mid(11);
    QVERIFY(interfaceName.startsWith(QStringLiteral("vwg")));
    // Its reports, written back to back, leave at once.
    QString error;
    QCOMPARE(TcpSocketOption::noDelay(m_process->processId(), 0, m_server->serverPort(), &error),
             1);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Exactly one endpoint line is expected, naming the server and port from the config.
    QCOMPARE(waitForLines(QStringLiteral("endpoint: "), 5000),
             QStringList{QStringLiteral("endpoint: %1:55888").arg(m_lab->serverIp())});
    QVERIFY2(!waitForLines(QStringLiteral(">STATE:CONNECTED"), 15000).isEmpty(),
             qPrintable(m_lines.join('|')));

    // Traffic really flows through the tunnel, everything but the server goes there.
    QCOMPARE(
        m_lab->runInClient({QStringLiteral("ping"), QStringLiteral("-c2"), QStringLiteral("-W2"),
                            m_lab->value(QStringLiteral("WG_SERVER_TUNNEL_IP"))}),
        0);
    // OUTSIDE_IP now leaves through the tunnel, while the server's own address keeps the veth
    // device, so the encrypted packets are not routed into the tunnel itself.
    QCOMPARE(routeDevice(m_lab->value(QStringLiteral("OUTSIDE_IP"))), interfaceName);
    QCOMPARE(routeDevice(m_lab->serverIp()), vethDevice);
    QVERIFY(readFile(m_lab->clientResolvConfPath()).contains("nameserver 10.78.0.53\n"));
    // The old contents no longer appear, so the file was replaced rather than appended to.
    QVERIFY(!readFile(m_lab->clientResolvConfPath()).contains(resolvBefore.trimmed()));

    // Exact byte counts with the unit " B".
    QTRY_VERIFY_WITH_TIMEOUT(!waitForLines(QStringLiteral(">BYTECOUNT:"), 100).isEmpty(), 5000);
    const QRegularExpression byteCount(QStringLiteral("^>BYTECOUNT:([0-9]+) B, ([0-9]+) B$"));
    const QRegularExpressionMatch match =
        byteCount.match(waitForLines(QStringLiteral(">BYTECOUNT:"), 0).last());
    QVERIFY(match.hasMatch());
    QVERIFY(match.captured(1).toULongLong() > 0);
    QVERIFY(match.captured(2).toULongLong() > 0);

    // A management command asks the service for SIGTERM, starting an orderly exit. flush pushes it
    // out, because waitForFinished blocks without running the event loop.
    m_connection->write("signal SIGTERM\r\n");
    m_connection->flush();
    QVERIFY2(m_process->waitForFinished(15000), m_process->readAll().constData());
    QCOMPARE(m_process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_process->exitCode(), 0);
    // The DISCONNECTED line may be read only after the exit is seen, so it is polled.
    QTRY_VERIFY(!waitForLines(QStringLiteral(">STATE:DISCONNECTED"), 0).isEmpty());

    // After an orderly end everything is back: the resolver bytes, the route to OUTSIDE_IP, the
    // interface (ip link show exits 1 for a missing device), wireguard-go's control socket, and
    // the two /1 routes that together cover every IPv4 address.
    QCOMPARE(readFile(m_lab->clientResolvConfPath()), resolvBefore);
    QCOMPARE(routeDevice(m_lab->value(QStringLiteral("OUTSIDE_IP"))), vethDevice);
    QCOMPARE(m_lab->runInClient({QStringLiteral("ip"), QStringLiteral("link"),
                                 QStringLiteral("show"), interfaceName}),
             1);
    QVERIFY(!QFile::exists(QStringLiteral("/var/run/wireguard/%1.sock").arg(interfaceName)));
    QString routes;
    m_lab->runInClient({QStringLiteral("ip"), QStringLiteral("route")}, &routes);
    QVERIFY2(!routes.contains(QRegularExpression(QStringLiteral("^10\\.79\\.0\\.1 "),
                                                 QRegularExpression::MultilineOption)) &&
                 !routes.contains(QStringLiteral("0.0.0.0/1")) &&
                 !routes.contains(QStringLiteral("128.0.0.0/1")),
             qPrintable(routes));
}

void TestWireGuardService::wireGuardGoCrashEndsWithError()
{
    const QByteArray resolvBefore = readFile(m_lab->clientResolvConfPath());
    const QByteArray config =
        "[Interface]\nPrivateKey = " +
        m_lab->value(QStringLiteral("WG_CLIENT_PRIVATE_KEY")).toLatin1() +
        "\nAddress = 10.10.0.2/32\nDNS = 10.78.0.53\n\n[Peer]\nPublicKey = " +
        m_lab->value(QStringLiteral("WG_SERVER_PUBLIC_KEY")).toLatin1() +
        "\nAllowedIPs = 0.0.0.0/0\nEndpoint = " + m_lab->serverIp().toLatin1() + ":55888\n\n";
    QVERIFY(startService(config));
    const QStringList interfaceLines = waitForLines(QStringLiteral("interface: "), 15000);
    QCOMPARE(interfaceLines.size(), 1);
    const QString interfaceName = interfaceLines.first().mid(11);

    // pkill -f matches the full command line, and the trailing $ anchors the interface name, so a
    // pattern for vwg1 does not also match vwg10.
    QProcess::execute(QStringLiteral("pkill"),
                      {QStringLiteral("-KILL"), QStringLiteral("-f"),
                       QStringLiteral("wireguard-go -f %1$").arg(interfaceName)});
    // When wireguard-go is lost, the service exits on its own, normally but with a nonzero code,
    // after restoring the resolver and removing the interface.
    QVERIFY(m_process->waitForFinished(15000));
    QCOMPARE(m_process->exitStatus(), QProcess::NormalExit);
    QVERIFY(m_process->exitCode() != 0);
    QCOMPARE(readFile(m_lab->clientResolvConfPath()), resolvBefore);
    QCOMPARE(m_lab->runInClient({QStringLiteral("ip"), QStringLiteral("link"),
                                 QStringLiteral("show"), interfaceName}),
             1);
}

void TestWireGuardService::refusedConfigurationRunsNothing()
{
    const QString marker = m_dir->filePath(QStringLiteral("owned"));
    // The PostUp line asks for a command to run after setup, here one that creates a marker file;
    // the service must refuse the whole config, so the marker never appears.
    const QByteArray config =
        "[Interface]\nPrivateKey = " +
        m_lab->value(QStringLiteral("WG_CLIENT_PRIVATE_KEY")).toLatin1() +
        "\nAddress = 10.10.0.2/32\nPostUp = touch " + marker.toLatin1() +
        "\n\n[Peer]\nPublicKey = " +
        m_lab->value(QStringLiteral("WG_SERVER_PUBLIC_KEY")).toLatin1() +
        "\nAllowedIPs = 0.0.0.0/0\nEndpoint = " + m_lab->serverIp().toLatin1() + ":55888\n\n";
    QVERIFY(startService(config));
    QVERIFY(m_process->waitForFinished(15000));
    QCOMPARE(m_process->exitStatus(), QProcess::NormalExit);
    QVERIFY(m_process->exitCode() != 0);
    QTRY_VERIFY(!waitForLines(QStringLiteral(">STATE:ERROR:"), 0).isEmpty());
    // Exactly two colons means the error text after ">STATE:ERROR:" contains none of its own, as
    // in ">STATE:ERROR:refused".
    QCOMPARE(waitForLines(QStringLiteral(">STATE:ERROR:"), 0).first().count(QLatin1Char(':')), 2);
    QVERIFY(waitForLines(QStringLiteral("interface:"), 0).isEmpty());
    QVERIFY(!QFile::exists(marker));
    // Whatever the process printed and the test has not yet read must not echo the private key
    // from the refused config.
    const QByteArray output = m_process->readAll();
    QVERIFY(!output.contains(m_lab->value(QStringLiteral("WG_CLIENT_PRIVATE_KEY")).toLatin1()));
}

// An empty dns gives a "DNS = " line with no value, which the tests use as a run without name
// servers of its own.
QByteArray TestWireGuardService::configWithDns(const QByteArray &dns) const
{
    return "[Interface]\nPrivateKey = " +
           m_lab->value(QStringLiteral("WG_CLIENT_PRIVATE_KEY")).toLatin1() +
           "\nAddress = 10.10.0.2/32\nDNS = " + dns + "\n\n[Peer]\nPublicKey = " +
           m_lab->value(QStringLiteral("WG_SERVER_PUBLIC_KEY")).toLatin1() +
           "\nAllowedIPs = 0.0.0.0/0\nEndpoint = " + m_lab->serverIp().toLatin1() + ":55888\n\n";
}

void TestWireGuardService::killedRunIsPutBackByTheNextStart()
{
    const QByteArray resolvBefore = readFile(m_lab->clientResolvConfPath());
    QVERIFY(startService(configWithDns("10.78.0.53")));
    const QStringList interfaceLines = waitForLines(QStringLiteral("interface: "), 15000);
    QCOMPARE(interfaceLines.size(), 1);
    QVERIFY(readFile(m_lab->clientResolvConfPath()).contains("nameserver 10.78.0.53\n"));

    // Killed without a chance to clean up: its wireguard-go follows it and takes the
    // interface along, but the name servers stay switched.
    m_lab->expectSignal(m_process, SIGKILL);
    m_process->kill();
    QVERIFY(m_process->waitForFinished(15000));
    const QString interfaceName = interfaceLines.first().mid(11);
    // ip link show exits 1 once the device is missing; this is polled for up to 10 s.
    QTRY_COMPARE_WITH_TIMEOUT(m_lab->runInClient({QStringLiteral("ip"), QStringLiteral("link"),
                                                  QStringLiteral("show"), interfaceName}),
                              1, 10000);
    QVERIFY(readFile(m_lab->clientResolvConfPath()) != resolvBefore);

    // The next run, even one without name servers of its own, first puts back the user's.
    m_lines.clear();
    // The killed run's lines were cleared just before, so the interface line waited for belongs to
    // this run.
    QVERIFY(startService(configWithDns("")));
    QVERIFY2(waitForLines(QStringLiteral("interface: "), 15000).size() == 1,
             qPrintable(m_lines.join('|') + QString::fromUtf8(m_process->readAll())));
    // Checked while the second run is still up, so the user's resolver was put back at start, not
    // at exit.
    QCOMPARE(readFile(m_lab->clientResolvConfPath()), resolvBefore);
    m_connection->write("signal SIGTERM\r\n");
    m_connection->flush();
    QVERIFY2(m_process->waitForFinished(15000), m_process->readAll().constData());
    QCOMPARE(m_process->exitCode(), 0);
    QCOMPARE(readFile(m_lab->clientResolvConfPath()), resolvBefore);
}

QString TestWireGuardService::clientRoutes()
{
    QString routes;
    // Listing table all covers every routing table, not only main, so a route the run added to any
    // table counts in the comparison.
    m_lab->runInClient({QStringLiteral("ip"), QStringLiteral("-4"), QStringLiteral("route"),
                        QStringLiteral("show"), QStringLiteral("table"), QStringLiteral("all")},
                       &routes);
    return routes;
}

// wireguard-go programs in the client's network namespace (the server's one is elsewhere).
int TestWireGuardService::clientWireGuardGoCount()
{
    QString output;
    // pgrep -x matches the exact process name, and --ns $$ with --nslist net keeps only processes
    // in the shell's network namespace. "|| true" turns pgrep's no-match exit status into success,
    // and SkipEmptyParts makes empty output count as 0.
    m_lab->runInClient({QStringLiteral("sh"), QStringLiteral("-c"),
                        QStringLiteral("pgrep -x wireguard-go --ns $$ --nslist net || true")},
                       &output);
    return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();
}

// A killed run leaves its routes (the server's host route), its name servers and its
// record behind; whoever comes next undoes all of it: the next start, a "--clean-up" run
// (what vpn-service does when a run ends and when it starts). Killed together with its
// wireguard-go, or alone (wireguard-go then follows it).
void TestWireGuardService::killedRunIsUndone_data()
{
    QTest::addColumn<bool>("killWireGuardGoToo");
    QTest::addColumn<QString>("undoneBy");
    QTest::newRow("service killed, clean-up run") << false << "clean-up";
    QTest::newRow("service and wireguard-go killed, clean-up run") << true << "clean-up";
    QTest::newRow("service killed, next start") << false << "next start";
}

void TestWireGuardService::killedRunIsUndone()
{
    QFETCH(bool, killWireGuardGoToo);
    QFETCH(QString, undoneBy);
    // The record lives at a fixed path; checking that it is absent before the start shows that
    // whatever is found afterwards belongs to this run.
    const QString record = QStringLiteral("/var/log/Varnel VPN/wireguard.dat");
    const QByteArray resolvBefore = readFile(m_lab->clientResolvConfPath());
    const QString routesBefore = clientRoutes();
    QVERIFY(!QFile::exists(record));
    QVERIFY(startService(configWithDns("10.78.0.53")));
    const QStringList interfaceLines = waitForLines(QStringLiteral("interface: "), 15000);
    QCOMPARE(interfaceLines.size(), 1);
    const QString interfaceName = interfaceLines.first().mid(11);
    // While the run is up its record exists and the routing differs from before.
    QVERIFY(QFile::exists(record));
    QVERIFY(clientRoutes() != routesBefore);

    // Killed together: the service first, so that it cannot begin its own tear-down on
    // seeing wireguard-go end.
    m_lab->expectSignal(m_process, SIGKILL);
    m_process->kill();
    QVERIFY(m_process->waitForFinished(15000));
    if (killWireGuardGoToo)
        QProcess::execute(QStringLiteral("pkill"),
                          {QStringLiteral("-KILL"), QStringLiteral("-f"),
                           QStringLiteral("wireguard-go -f %1$").arg(interfaceName)});
    // In every row no wireguard-go may remain in the client namespace before the leftovers are
    // checked, so what is seen is only what a dead run left.
    QTRY_COMPARE_WITH_TIMEOUT(clientWireGuardGoCount(), 0, 10000);
    // What it leaves: the switched name servers and the server's host route.
    QVERIFY(readFile(m_lab->clientResolvConfPath()) != resolvBefore);
    QVERIFY2(clientRoutes() != routesBefore, qPrintable(clientRoutes()));
    QVERIFY(QFile::exists(record));

    if (undoneBy == QLatin1String("clean-up")) {
        QString output;
        // The clean-up run must exit 0 and say it is undoing a killed run's work. The repeat, with
        // the record now gone, must not say "undoing" at all.
        QCOMPARE(m_lab->runInClient({servicePath, QStringLiteral("--clean-up")}, &output), 0);
        QVERIFY2(output.contains(QStringLiteral("undoing what a killed run")), qPrintable(output));
        // A second clean-up finds nothing to do.
        QCOMPARE(m_lab->runInClient({servicePath, QStringLiteral("--clean-up")}, &output), 0);
        QVERIFY2(!output.contains(QStringLiteral("undoing")), qPrintable(output));
    } else {
        m_lines.clear();
        // The next start takes over: by CONNECTED it has put back the resolver, and its own
        // SIGTERM exit then leaves nothing of either run.
        QVERIFY(startService(configWithDns("")));
        QVERIFY(!waitForLines(QStringLiteral(">STATE:CONNECTED"), 15000).isEmpty());
        QCOMPARE(readFile(m_lab->clientResolvConfPath()), resolvBefore);
        m_connection->write("signal SIGTERM\r\n");
        m_connection->flush();
        QVERIFY2(m_process->waitForFinished(15000), m_process->readAll().constData());
        QCOMPARE(m_process->exitCode(), 0);
    }
    // Both branches must end with the resolver, routes and interface as they were before the first
    // start, and with no record.
    QCOMPARE(readFile(m_lab->clientResolvConfPath()), resolvBefore);
    QVERIFY2(clientRoutes() == routesBefore,
             qPrintable(clientRoutes() + QStringLiteral("-- was --\n") + routesBefore));
    QCOMPARE(clientWireGuardGoCount(), 0);
    QCOMPARE(m_lab->runInClient({QStringLiteral("ip"), QStringLiteral("link"),
                                 QStringLiteral("show"), interfaceName}),
             1);
    QVERIFY(!QFile::exists(QStringLiteral("/var/run/wireguard/%1.sock").arg(interfaceName)));
    QVERIFY(!QFile::exists(record));
}

// Killed in the middle of its own tear-down (it began on seeing wireguard-go end): at any
// step, the clean-up run puts the user's name servers back and leaves nothing behind.
void TestWireGuardService::killedTearDownKeepsTheUserDns_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("before restoring") << "tear-down";
    QTest::newRow("name servers restored") << "dns-restored";
    QTest::newRow("wireguard-go ended") << "wireguard-go-ended";
}

void TestWireGuardService::killedTearDownKeepsTheUserDns()
{
    QFETCH(QString, step);
    const QString record = QStringLiteral("/var/log/Varnel VPN/wireguard.dat");
    const QByteArray resolvBefore = readFile(m_lab->clientResolvConfPath());
    const QString routesBefore = clientRoutes();
    QVERIFY(!QFile::exists(record));
    // The variable is set only while this service is started and names the tear-down step where it
    // halts; it is removed right after, so later starts run normally.
    qputenv("VARNEL_WIREGUARD_TEST_STOP_AT", step.toLatin1());
    const bool started = startService(configWithDns("10.78.0.53"));
    qunsetenv("VARNEL_WIREGUARD_TEST_STOP_AT");
    QVERIFY(started);
    const QStringList interfaceLines = waitForLines(QStringLiteral("interface: "), 15000);
    QCOMPARE(interfaceLines.size(), 1);
    const QString interfaceName = interfaceLines.first().mid(11);
    // Waiting until the tunnel's name server is in place means the resolver was switched before
    // wireguard-go is killed, so every step has something to put back.
    QTRY_VERIFY_WITH_TIMEOUT(
        readFile(m_lab->clientResolvConfPath()).contains("nameserver 10.78.0.53\n"), 5000);

    // wireguard-go ends: the service begins its tear-down and stops at the step.
    QProcess::execute(QStringLiteral("pkill"),
                      {QStringLiteral("-KILL"), QStringLiteral("-f"),
                       QStringLiteral("wireguard-go -f %1$").arg(interfaceName)});
    const auto state = [this] {
        const QByteArray stat =
            readFile(QStringLiteral("/proc/%1/stat").arg(m_process->processId()));
        // /proc/<pid>/stat puts the name in parentheses and the state letter two bytes after the
        // last ')'. For example, "1234 (wireguard-servi) T 1 ..." yields "T". The last ')' is used
        // because a name may itself contain one, and an unreadable file yields empty bytes.
        const int close = stat.lastIndexOf(')');
        return close > 0 ? stat.mid(close + 2, 1) : QByteArray();
    };
    // T marks a stopped process, showing the service has reached the step and halted there.
    QTRY_COMPARE_WITH_TIMEOUT(state(), QByteArray("T"), 15000);
    m_lab->expectSignal(m_process, SIGKILL);
    // SIGKILL ends even a stopped process, leaving the tear-down unfinished at that step.
    m_process->kill();
    QVERIFY(m_process->waitForFinished(15000));
    QTRY_COMPARE_WITH_TIMEOUT(clientWireGuardGoCount(), 0, 10000);

    QString output;
    // One clean-up run must finish the job from any step: the resolver and routes are restored,
    // and the interface, the record and dns.dat in the same folder are all gone.
    QCOMPARE(m_lab->runInClient({servicePath, QStringLiteral("--clean-up")}, &output), 0);
    QCOMPARE(readFile(m_lab->clientResolvConfPath()), resolvBefore);
    QVERIFY2(clientRoutes() == routesBefore,
             qPrintable(clientRoutes() + QStringLiteral("-- was --\n") + routesBefore));
    QCOMPARE(m_lab->runInClient({QStringLiteral("ip"), QStringLiteral("link"),
                                 QStringLiteral("show"), interfaceName}),
             1);
    QVERIFY(!QFile::exists(record));
    QVERIFY(!QFile::exists(QStringLiteral("/var/log/Varnel VPN/dns.dat")));
}

QTEST_MAIN(TestWireGuardService)
#include "tst_WireGuardService.moc"
