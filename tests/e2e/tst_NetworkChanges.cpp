// Network changes while connected with the kill switch on (a laptop's suspend and resume,
// a change of Wi-Fi): the client's link goes down for longer than openvpn's keep-alive
// and comes back, or the client's address changes. The tunnel comes back on its own or
// the client reconnects, the state shows it, and nothing gets out while the link is back
// but the tunnel is not.
#include "DevBackend.h"
#include "LabMachineState.h"
#include "ProgramDataGuard.h"
#include "TestSupport.h"
#include "VpnLab.h"
#include "api/NetworkApi.h"
#include "app/base/AppPaths.h"
#include "core/VpnCore.h"
#include "core/records/DnsType.h"
#include "protection/StatusSettings.h"
#include "service/ServiceController.h"
#include "settings/GeneralSettings.h"
#include "vpn/WireGuardClient.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
const QString testAppDir = QStringLiteral(VARNEL_BINARY_DIR "/tests");
const QString programDir = QStringLiteral(VARNEL_BINARY_DIR "/app");
const QString killSwitchTable = QStringLiteral("varnelvpn_killswitch");

bool installTool(const QString &name)
{
    const QString target = testAppDir + QLatin1Char('/') + name;
    QFile::remove(target);
    return QFile::copy(programDir + QLatin1Char('/') + name, target);
}
} // namespace

class TestNetworkChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void change_data();
    void change();

private:
    bool waitForState(ConnectionState::Id state, int timeoutMs);
    bool reaches(const QString &address);
    bool killSwitchPresent();
    void client(const QStringList &ipArguments);

    std::unique_ptr<ProgramDataGuard> m_dataGuard;
    std::unique_ptr<VpnLab> m_lab;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DevBackend> m_backend;
    std::unique_ptr<ServiceController> m_controller;
    std::unique_ptr<NetworkApi> m_api;
    std::unique_ptr<VpnCore> m_core;
    QList<int> m_states;
    LabMachineState m_before;
    QString m_link;
};

void TestNetworkChanges::initTestCase()
{
    qRegisterMetaType<ConnectionState::Id>();
    VARNEL_REQUIRE_ROOT();
    if (!VpnLab::usesDevCredentials())
        QSKIP(
            "this build embeds credentials of its own; the test network needs the development set");
    QVERIFY(installTool(QStringLiteral("killswitch")));
    QVERIFY(installTool(QStringLiteral("dns")));
    m_dataGuard = std::make_unique<ProgramDataGuard>();
    m_lab = std::make_unique<VpnLab>(QStringLiteral("ntc"));
    QVERIFY2(m_lab->up(), qPrintable(m_lab->errorString()));
    QVERIFY(m_lab->enterClientNamespace());
    m_link = m_lab->name() + QLatin1Char('c');
    m_before = LabMachineState::read(*m_lab);

    m_dir = std::make_unique<QTemporaryDir>();
    const QString config = m_dir->filePath(QStringLiteral("vpn-service.conf"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# everything comes from the command line\n");
    file.close();
    m_lab->startInClient({programDir + QStringLiteral("/vpn-service"), QStringLiteral("--config"),
                          config, QStringLiteral("--app-dir"), testAppDir,
                          QStringLiteral("--data-dir"), AppPaths::programDataPath(),
                          QStringLiteral("--port"), QStringLiteral("57555")});
    QTRY_VERIFY_WITH_TIMEOUT(
        [] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, 57555);
            return probe.waitForConnected(200);
        }(),
        10000);
    m_controller = std::make_unique<ServiceController>(true);
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->isConnected(), 10000);

    const QByteArray feed =
        QStringLiteral("<?xml version=\"1.0\"?><serverinfo>"
                       "<server visible=\"1\" status=\"1\" cpu=\"1.00\" capacity=\"10\" ip=\"%1\" "
                       "name=\"de1.lab\" city=\"Berlin\" country=\"DE\"/></serverinfo>")
            .arg(m_lab->serverIp())
            .toUtf8();
    m_backend = std::make_unique<DevBackend>();
    QString reason;
    QVERIFY2(m_backend->start(feed, &reason), qPrintable(reason));
    m_api = std::make_unique<NetworkApi>();

    GeneralSettings &settings = *GeneralSettings::instance();
    settings.setUserName(m_lab->user());
    settings.setPassword(m_lab->password());
    settings.setKillswitchEnabled(true);
    settings.setAutoReconnectionOnError(true);
    settings.setAllowAccessToLocalDevices(false);
    settings.setDnsType(DnsType::ObtainAutomatically);
    settings.setUdpPortIndex(GeneralSettings::allowedUdpPorts().indexOf(1194));
    settings.setTcpPortIndex(GeneralSettings::allowedTcpPorts().indexOf(1194));
    WireGuardConfig wireGuard;
    wireGuard.setData(m_lab->value(QStringLiteral("WG_CLIENT_IP")),
                      m_lab->value(QStringLiteral("WG_CLIENT_PRIVATE_KEY")), QString());
    WireGuardClient::setData(wireGuard);
}

void TestNetworkChanges::cleanupTestCase()
{
    m_core.reset();
    m_controller.reset();
    m_api.reset();
    m_backend.reset();
    if (m_lab)
        m_lab->down();
    m_lab.reset();
    m_dataGuard.reset();
}

void TestNetworkChanges::init()
{
    StatusSettings().reset();
    m_states.clear();
    m_core = std::make_unique<VpnCore>(m_api.get());
    connect(m_core.get(), &VpnCore::connectionStateChanged, this,
            [this](ConnectionState::Id id) { m_states << int(id); });
    QSignalSpy list(m_api.get(), &NetworkApi::requestServerListFinished);
    m_api->requestServerList();
    QVERIFY(list.wait(10000));
}

void TestNetworkChanges::cleanup()
{
    if (m_core) {
        m_core->disconnectFromVpnIfNotDisconnected();
        waitForState(ConnectionState::Disconnected, 15000);
        m_core->disableKillSwitch();
        QTest::qWait(500);
    }
    m_core.reset();
    // The client's network as it was.
    m_lab->runInClient({QStringLiteral("ip"), QStringLiteral("link"), QStringLiteral("set"), m_link,
                        QStringLiteral("up")});
    m_lab->runInClient({QStringLiteral("ip"), QStringLiteral("addr"), QStringLiteral("flush"),
                        QStringLiteral("dev"), m_link});
    m_lab->runInClient({QStringLiteral("ip"), QStringLiteral("addr"), QStringLiteral("add"),
                        m_lab->value(QStringLiteral("CLIENT_IP")) + QStringLiteral("/24"),
                        QStringLiteral("dev"), m_link});
    m_lab->runInClient({QStringLiteral("ip"), QStringLiteral("route"), QStringLiteral("replace"),
                        QStringLiteral("default"), QStringLiteral("via"),
                        m_lab->value(QStringLiteral("GATEWAY_IP"))});
    QString differences;
    QVERIFY2(LabMachineState::waitFor(*m_lab, m_before, 10000, &differences),
             qPrintable(differences));
}

bool TestNetworkChanges::waitForState(ConnectionState::Id state, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (m_core->connectionState() != state && timer.elapsed() < timeoutMs)
        QTest::qWait(50);
    return m_core->connectionState() == state;
}

bool TestNetworkChanges::reaches(const QString &address)
{
    return m_lab->runInClient({QStringLiteral("ping"), QStringLiteral("-c1"), QStringLiteral("-W1"),
                               address}) == 0;
}

bool TestNetworkChanges::killSwitchPresent()
{
    QString tables;
    m_lab->runInClient({QStringLiteral("nft"), QStringLiteral("list"), QStringLiteral("tables")},
                       &tables);
    return tables.contains(killSwitchTable);
}

void TestNetworkChanges::client(const QStringList &ipArguments)
{
    QString output;
    const int code = m_lab->runInClient(QStringList{QStringLiteral("ip")} + ipArguments, &output);
    QVERIFY2(code == 0, qPrintable(ipArguments.join(' ') + QStringLiteral(": ") + output));
}

// The server's keep-alive is "keepalive 2 10": a client that hears nothing for 10 s
// restarts its connection.
void TestNetworkChanges::change_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("tunnelPeer");
    QTest::newRow("udp: link down 15 s") << int(NetworkProtocol::OpenVpnUdp) << "link down"
                                         << "UDP_SERVER_TUNNEL_IP";
    QTest::newRow("tcp: link down 15 s") << int(NetworkProtocol::OpenVpnTcp) << "link down"
                                         << "TCP_SERVER_TUNNEL_IP";
    QTest::newRow("udp: new address") << int(NetworkProtocol::OpenVpnUdp) << "new address"
                                      << "UDP_SERVER_TUNNEL_IP";
    QTest::newRow("tcp: new address") << int(NetworkProtocol::OpenVpnTcp) << "new address"
                                      << "TCP_SERVER_TUNNEL_IP";
    QTest::newRow("wireguard: link down 15 s") << int(NetworkProtocol::WireGuard) << "link down"
                                               << "WG_SERVER_TUNNEL_IP";
}

void TestNetworkChanges::change()
{
    QFETCH(int, protocol);
    QFETCH(QString, change);
    QFETCH(QString, tunnelPeer);
    const bool wireGuard = protocol == NetworkProtocol::WireGuard;
    GeneralSettings::instance()->setNetworkProtocol(NetworkProtocol::Value(protocol));
    m_core->setVpnServerIp(m_lab->serverIp(), QStringLiteral("Germany, Berlin"),
                           QStringLiteral("DE"));
    m_core->connectToVpn();
    QVERIFY(waitForState(ConnectionState::Connected, 40000));
    if (!wireGuard)
        QTRY_VERIFY_WITH_TIMEOUT(killSwitchPresent(), 5000);
    const QString peer = m_lab->value(tunnelPeer);
    const QString outside = m_lab->value(QStringLiteral("OUTSIDE_IP"));
    QVERIFY(reaches(peer));
    m_states.clear();

    const QString gateway = m_lab->value(QStringLiteral("GATEWAY_IP"));
    if (change == QLatin1String("link down")) {
        client({QStringLiteral("link"), QStringLiteral("set"), m_link, QStringLiteral("down")});
        QTest::qWait(15000);
        client({QStringLiteral("link"), QStringLiteral("set"), m_link, QStringLiteral("up")});
        // The routes of a link go with it; the network's own set-up (DHCP) brings them back.
        client({QStringLiteral("route"), QStringLiteral("replace"), QStringLiteral("default"),
                QStringLiteral("via"), gateway});
    } else {
        client({QStringLiteral("addr"), QStringLiteral("flush"), QStringLiteral("dev"), m_link});
        client({QStringLiteral("addr"), QStringLiteral("add"), QStringLiteral("10.77.0.3/24"),
                QStringLiteral("dev"), m_link});
        client({QStringLiteral("route"), QStringLiteral("replace"), QStringLiteral("default"),
                QStringLiteral("via"), gateway});
    }

    // Until the tunnel carries traffic again, nothing gets out beside it.
    QElapsedTimer timer;
    timer.start();
    bool back = false;
    while (!back && timer.elapsed() < 60000) {
        QTest::qWait(300); // the client talks to openvpn meanwhile
        if (!wireGuard)
            QVERIFY2(!reaches(outside), "traffic left beside the tunnel");
        back = m_core->connectionState() == ConnectionState::Connected && reaches(peer);
    }
    QVERIFY2(back, qPrintable(ConnectionState::stateToString(m_core->connectionState())));
    qInfo("%s: tunnel back after %lld ms; states meanwhile: %s", qPrintable(change),
          timer.elapsed(), qPrintable([this] {
              QStringList names;
              for (int id : qAsConst(m_states))
                  names << ConnectionState::stateToString(id);
              return names.join(QStringLiteral(", "));
          }()));
    // The state showed the interruption unless the tunnel never went down for it.
    if (!m_states.isEmpty())
        QCOMPARE(m_states.last(), int(ConnectionState::Connected));
    if (!wireGuard) {
        QVERIFY(killSwitchPresent());
        QVERIFY(!reaches(outside));
    }
}

QTEST_GUILESS_MAIN(TestNetworkChanges)
#include "tst_NetworkChanges.moc"
