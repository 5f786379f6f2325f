// The tunnel clients end to end: our vpn-service runs in the client namespace of the test
// network and starts the real openvpn and wireguard-service there; the servers are real
// openvpn (UDP, TCP), stunnel (Stealth) and wireguard-go peers.
#include "ProgramDataGuard.h"
#include "TestSupport.h"
#include "VpnLab.h"
#include "base/AppPaths.h"
#include "service/ServiceController.h"
#include "vpn/OpenVpnClient.h"
#include "vpn/WireGuardClient.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// Every tunnel program and the service's --app-dir point into the build tree's tests folder, so
// each test runs the programs of this build rather than installed ones.
const QString testAppDir = QStringLiteral(VARNEL_BINARY_DIR "/tests");
const QString vpnServicePath = QStringLiteral(VARNEL_BINARY_DIR "/app/vpn-service");
} // namespace

// Each test builds its own test network through setUpNetwork and records every signal of its VPN
// client; cleanup tears all of it down so the next test or data row starts with no network, no
// service and an empty signal history.
class TestTunnelClients : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void openVpnConnectAndDisconnect_data();
    void openVpnConnectAndDisconnect();
    void wireGuardConnectAndDisconnect();
    void wrongPassword();
    void tunnelProgramKilled_data();
    void tunnelProgramKilled();
    void watchdogGivesUpUnreachableServer();

private:
    bool setUpNetwork(VpnLab::Option option);
    ConnectionData record(NetworkProtocol::Value protocol,
                          const QString &password = QString()) const;
    void watch(VpnClient *client);
    QList<int> states() const;
    bool waitForState(ConnectionState::Id state, int timeoutMs);

    // Created by setUpNetwork; cleanup takes the network down before releasing it, and tests that
    // skip before setUpNetwork leave it null.
    std::unique_ptr<VpnLab> m_lab;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ServiceController> m_controller;
    std::unique_ptr<VpnClient> m_client;
    // Only cleared by cleanup, never deleted here; tunnelProgramKilled reads its process id to
    // find the test network's namespace.
    QProcess *m_service = nullptr;
    // One entry per connectionStateChanged signal, in order: state id, text, critical flag; tests
    // check text and flag by position.
    QList<QVariantList> m_states;
    QStringList m_addresses;
    QList<DnsSettings> m_pushedDns;
    qulonglong m_received = 0;
    qulonglong m_sent = 0;
    std::unique_ptr<ProgramDataGuard> m_dataGuard;
};

void TestTunnelClients::initTestCase()
{
    // Registered so these types can be carried by Qt's meta-type system, which queued signal
    // connections rely on.
    qRegisterMetaType<ConnectionState::Id>();
    qRegisterMetaType<DnsSettings>();
    if (!VpnLab::usesDevCredentials())
        QSKIP(
            "this build embeds credentials of its own; the test network needs the development set");
    QVERIFY(QFile::exists(vpnServicePath));
    QVERIFY(QFile::exists(testAppDir + QStringLiteral("/openvpn/bin/openvpn")));
    QVERIFY(QFile::exists(testAppDir + QStringLiteral("/wireguard/bin/wireguard-service")));
    // The program data folder is the machine's; what the tests add to it goes again.
    m_dataGuard = std::make_unique<ProgramDataGuard>();
}

void TestTunnelClients::cleanupTestCase()
{
    m_dataGuard.reset();
}

void TestTunnelClients::cleanup()
{
    // The client and controller go before the network is taken down; the counters and recorded
    // signals are cleared so exact state comparisons in the next test are not polluted by this
    // one.
    m_client.reset();
    m_controller.reset();
    if (m_lab)
        m_lab->down();
    m_lab.reset();
    m_dir.reset();
    m_service = nullptr;
    m_states.clear();
    m_addresses.clear();
    m_pushedDns.clear();
    m_received = m_sent = 0;
}

// Returns false at the first failing step: lab up, entering its namespace, writing the config, the
// service listening, the controller connecting. Each wait is capped at 10 s.
bool TestTunnelClients::setUpNetwork(VpnLab::Option option)
{
    m_lab = std::make_unique<VpnLab>(QStringLiteral("tnl"));
    if (!m_lab->up(option)) {
        qWarning("%s", qPrintable(m_lab->errorString()));
        return false;
    }
    // From here on this process lives in the client namespace, so the loopback probe and the
    // controller reach the service started inside it.
    if (!m_lab->enterClientNamespace())
        return false;
    m_dir = std::make_unique<QTemporaryDir>();
    const QString config = m_dir->filePath(QStringLiteral("vpn-service.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The file exists only because the service takes a --config path; every setting comes from the
    // arguments below.
    file.write("# everything comes from the command line\n");
    file.close();
    // In the client namespace the service has its own loopback, so its usual port is free.
    m_service = m_lab->startInClient({vpnServicePath, QStringLiteral("--config"), config,
                                      QStringLiteral("--app-dir"), testAppDir,
                                      QStringLiteral("--data-dir"), AppPaths::programDataPath(),
                                      QStringLiteral("--port"), QStringLiteral("57555")});
    QElapsedTimer timer;
    timer.start();
    bool listening = false;
    // Each try waits up to 200 ms for the connection, then pauses 100 ms, so about 33 tries fit in
    // the 10 s.
    while (!listening && timer.elapsed() < 10000) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, 57555);
        listening = probe.waitForConnected(200);
        if (!listening)
            QTest::qWait(100);
    }
    if (!listening)
        return false;
    m_controller = std::make_unique<ServiceController>(true);
    timer.restart();
    while (!m_controller->isConnected() && timer.elapsed() < 10000)
        QTest::qWait(50);
    return m_controller->isConnected();
}

ConnectionData TestTunnelClients::record(NetworkProtocol::Value protocol,
                                         const QString &password) const
{
    // An empty password means the lab's real one, which is why wrongPassword passes a non-empty
    // wrong one; Stealth uses port 443, the others 1194.
    return ConnectionData(m_lab->user(), password.isEmpty() ? m_lab->password() : password,
                          m_lab->serverIp(), protocol,
                          protocol == NetworkProtocol::Stealth ? 443 : 1194, true, false, false,
                          DnsSettings(), DnsType::ObtainAutomatically);
}

void TestTunnelClients::watch(VpnClient *client)
{
    // The handlers only record; all checks happen in the tests by reading these lists afterwards.
    connect(client, &VpnClient::connectionStateChanged, this,
            [this](ConnectionState::Id id, const QString &text, bool critical, const QString &) {
                m_states << QVariantList{int(id), text, critical};
            });
    connect(client, &VpnClient::assignedInternalIp, this,
            [this](const QString &ip) { m_addresses << ip; });
    connect(client, &VpnClient::dnsServerAddressesPushed, this,
            [this](const DnsSettings &ipv4, const DnsSettings &) { m_pushedDns << ipv4; });
    // Only the latest counts are kept, so the tests can only check that both became non-zero at
    // some point.
    connect(client, &VpnClient::byteCountChanged, this,
            [this](qulonglong received, qulonglong sent) {
                m_received = received;
                m_sent = sent;
            });
}

QList<int> TestTunnelClients::states() const
{
    QList<int> ids;
    for (const QVariantList &state : m_states)
        ids << state.at(0).toInt();
    return ids;
}

bool TestTunnelClients::waitForState(ConnectionState::Id state, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Searches the whole history, not the current state, so a state that has already been passed
    // still counts; polls every 50 ms while the event loop runs.
    while (!states().contains(state) && timer.elapsed() < timeoutMs)
        QTest::qWait(50);
    return states().contains(state);
}

void TestTunnelClients::openVpnConnectAndDisconnect_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("defaultRoute");
    QTest::addColumn<QString>("serverTunnelIp");
    QTest::newRow("udp") << int(NetworkProtocol::OpenVpnUdp) << false << QStringLiteral("10.8.0.1");
    QTest::newRow("tcp") << int(NetworkProtocol::OpenVpnTcp) << false << QStringLiteral("10.9.0.1");
    // Stealth expects the same server tunnel address as TCP.
    QTest::newRow("stealth") << int(NetworkProtocol::Stealth) << false
                             << QStringLiteral("10.9.0.1");
    QTest::newRow("udp, default route")
        << int(NetworkProtocol::OpenVpnUdp) << true << QStringLiteral("10.8.0.1");
    QTest::newRow("stealth, default route")
        << int(NetworkProtocol::Stealth) << true << QStringLiteral("10.9.0.1");
}

void TestTunnelClients::openVpnConnectAndDisconnect()
{
    QFETCH(int, protocol);
    QFETCH(bool, defaultRoute);
    QFETCH(QString, serverTunnelIp);
    VARNEL_REQUIRE_ROOT();
    QVERIFY(setUpNetwork(defaultRoute ? VpnLab::DefaultRoute : VpnLab::Plain));

    auto *client = new OpenVpnClient;
    m_client.reset(client);
    watch(client);
    client->setConnectionData(record(NetworkProtocol::Value(protocol)));
    QVERIFY(client->start());
    // On failure prints the first recorded state id, or -1 if no signal came at all.
    QVERIFY2(waitForState(ConnectionState::Connected, 30000),
             qPrintable(QString::number(states().value(0, -1))));
    // Exactly these two, so a repeated or extra state signal fails the test.
    QCOMPARE(states(), (QList<int>{ConnectionState::Connecting, ConnectionState::Connected}));

    QCOMPARE(m_addresses.size(), 1);
    QVERIFY(m_addresses.first().startsWith(serverTunnelIp.left(serverTunnelIp.size() - 1)));
    QTRY_COMPARE_WITH_TIMEOUT(m_pushedDns.size(), 1, 5000);
    QCOMPARE(m_pushedDns.first().dnsList(),
             QStringList{m_lab->value(QStringLiteral("PUSHED_DNS"))});

    // Traffic really goes through the tunnel.
    QCOMPARE(m_lab->runInClient({QStringLiteral("ping"), QStringLiteral("-c2"),
                                 QStringLiteral("-W2"), serverTunnelIp}),
             0);
    // With the default route option, traffic to the outside address must leave through a tun
    // device, not the plain link.
    if (defaultRoute) {
        QString route;
        m_lab->runInClient({QStringLiteral("ip"), QStringLiteral("route"), QStringLiteral("get"),
                            m_lab->value(QStringLiteral("OUTSIDE_IP"))},
                           &route);
        QVERIFY2(route.contains(QStringLiteral("dev tun")), qPrintable(route));
    }
    QTRY_VERIFY_WITH_TIMEOUT(m_received > 0 && m_sent > 0, 20000);

    // openvpn holds the management connection: nobody else gets in.
    QTcpSocket intruder;
    intruder.connectToHost(QHostAddress::LocalHost, quint16(client->managementPort()));
    QVERIFY(!intruder.waitForConnected(2000));

    QVERIFY(client->stop());
    QVERIFY(waitForState(ConnectionState::Disconnected, 15000));
    // The pause lets late or repeated state signals arrive before the exact comparison below, so
    // they would fail it instead of slipping by.
    QTest::qWait(1500);
    QCOMPARE(states(), (QList<int>{ConnectionState::Connecting, ConnectionState::Connected,
                                   ConnectionState::Disconnecting, ConnectionState::Disconnected}));
}

void TestTunnelClients::wireGuardConnectAndDisconnect()
{
    VARNEL_REQUIRE_ROOT();
    QVERIFY(setUpNetwork(VpnLab::Plain));
    const QByteArray resolvBefore = TestSupport::readFile(m_lab->clientResolvConfPath());
    WireGuardConfig config;
    config.setData(m_lab->value(QStringLiteral("WG_CLIENT_IP")),
                   m_lab->value(QStringLiteral("WG_CLIENT_PRIVATE_KEY")), QString());
    QCOMPARE(config.publicKey(), m_lab->value(QStringLiteral("WG_SERVER_PUBLIC_KEY")));
    // The static WireGuard data must be set before the client starts; tunnelProgramKilled does the
    // same.
    WireGuardClient::setData(config);

    auto *client = new WireGuardClient;
    m_client.reset(client);
    watch(client);
    client->setConnectionData(record(NetworkProtocol::WireGuard));
    QVERIFY(client->start());
    QVERIFY(waitForState(ConnectionState::Connected, 30000));
    QCOMPARE(states(), (QList<int>{ConnectionState::Connecting, ConnectionState::Connected}));
    QCOMPARE(m_addresses, QStringList{m_lab->value(QStringLiteral("WG_CLIENT_IP"))});
    QVERIFY(client->interfaceName().startsWith(QStringLiteral("vwg")));

    QCOMPARE(
        m_lab->runInClient({QStringLiteral("ping"), QStringLiteral("-c2"), QStringLiteral("-W2"),
                            m_lab->value(QStringLiteral("WG_SERVER_TUNNEL_IP"))}),
        0);
    QVERIFY(
        TestSupport::readFile(m_lab->clientResolvConfPath()).contains("nameserver 172.16.0.1\n"));
    QTRY_VERIFY_WITH_TIMEOUT(m_received > 0 && m_sent > 0, 10000);

    QVERIFY(client->stop());
    QVERIFY(waitForState(ConnectionState::Disconnected, 15000));
    QTest::qWait(1500);
    QCOMPARE(states(), (QList<int>{ConnectionState::Connecting, ConnectionState::Connected,
                                   ConnectionState::Disconnecting, ConnectionState::Disconnected}));
    QCOMPARE(TestSupport::readFile(m_lab->clientResolvConfPath()), resolvBefore);
}

void TestTunnelClients::wrongPassword()
{
    VARNEL_REQUIRE_ROOT();
    QVERIFY(setUpNetwork(VpnLab::Plain));
    auto *client = new OpenVpnClient;
    m_client.reset(client);
    watch(client);
    client->setConnectionData(
        record(NetworkProtocol::OpenVpnUdp, QStringLiteral("not the password")));
    QVERIFY(client->start());
    QVERIFY(waitForState(ConnectionState::Error, 30000));
    QVERIFY(waitForState(ConnectionState::Disconnected, 15000));
    QTest::qWait(1500);
    QCOMPARE(states(), (QList<int>{ConnectionState::Connecting, ConnectionState::Error,
                                   ConnectionState::Disconnected}));
    // Index 1 is the Error entry: its text must name the credential failure and it must be flagged
    // critical.
    QCOMPARE(m_states.at(1).at(1).toString(), QStringLiteral("Error: Wrong Username/Password"));
    QCOMPARE(m_states.at(1).at(2).toBool(), true);
}

void TestTunnelClients::tunnelProgramKilled_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("program");
    QTest::newRow("openvpn") << int(NetworkProtocol::OpenVpnUdp)
                             << QStringLiteral("/openvpn/bin/openvpn");
    QTest::newRow("wireguard-service")
        << int(NetworkProtocol::WireGuard) << QStringLiteral("/wireguard/bin/wireguard-service");
}

void TestTunnelClients::tunnelProgramKilled()
{
    QFETCH(int, protocol);
    QFETCH(QString, program);
    VARNEL_REQUIRE_ROOT();
    QVERIFY(setUpNetwork(VpnLab::Plain));
    if (protocol == NetworkProtocol::WireGuard) {
        WireGuardConfig config;
        config.setData(m_lab->value(QStringLiteral("WG_CLIENT_IP")),
                       m_lab->value(QStringLiteral("WG_CLIENT_PRIVATE_KEY")), QString());
        WireGuardClient::setData(config);
        m_client = std::make_unique<WireGuardClient>();
    } else {
        m_client = std::make_unique<OpenVpnClient>();
    }
    watch(m_client.get());
    m_client->setConnectionData(record(NetworkProtocol::Value(protocol)));
    QVERIFY(m_client->start());
    QVERIFY(waitForState(ConnectionState::Connected, 30000));

    // Only the program in this test's namespace: the one the service started here.
    QCOMPARE(
        QProcess::execute(QStringLiteral("pkill"),
                          {QStringLiteral("--ns"), QString::number(m_service->processId()),
                           QStringLiteral("--nslist"), QStringLiteral("net"),
                           QStringLiteral("-KILL"), QStringLiteral("-f"), testAppDir + program}),
        0);
    // pkill limits itself to processes sharing the service's network namespace and exits 0 only if
    // one matched; the client must then report Disconnected with the text CrashExit, followed by
    // Reconnecting flagged critical.
    QVERIFY(waitForState(ConnectionState::Reconnecting, 15000));
    QCOMPARE(states(), (QList<int>{ConnectionState::Connecting, ConnectionState::Connected,
                                   ConnectionState::Disconnected, ConnectionState::Reconnecting}));
    QCOMPARE(m_states.at(2).at(1).toString(), QStringLiteral("CrashExit"));
    QCOMPARE(m_states.at(3).at(2).toBool(), true);
}

void TestTunnelClients::watchdogGivesUpUnreachableServer()
{
    VARNEL_REQUIRE_ROOT();
    QVERIFY(setUpNetwork(VpnLab::Plain));
    auto *client = new OpenVpnClient;
    m_client.reset(client);
    // A 3 s transition timeout lets the watchdog give up well inside the 20 s wait for Error
    // below.
    client->setTransitionLineTimeout(3000);
    watch(client);
    ConnectionData data = record(NetworkProtocol::OpenVpnUdp);
    // Packets to this address get no reply, so openvpn never finishes its handshake and only the
    // watchdog ends the attempt.
    data.vpnServerIp = m_lab->value(QStringLiteral("SILENT_IP")); // packets vanish there
    client->setConnectionData(data);
    QVERIFY(client->start());
    QVERIFY(waitForState(ConnectionState::Error, 20000));
    QCOMPARE(m_states.at(1).at(1).toString(),
             QStringLiteral("Unable to connect to the selected VPN server"));
    QVERIFY(waitForState(ConnectionState::Disconnected, 15000));
    // The watchdog ends the attempt for good: it neither connects nor retries.
    QVERIFY(!states().contains(ConnectionState::Connected));
    QVERIFY(!states().contains(ConnectionState::Reconnecting));
}

QTEST_MAIN(TestTunnelClients)
#include "tst_TunnelClients.moc"
