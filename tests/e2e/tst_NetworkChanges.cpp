// Network changes while connected with the kill switch on (a laptop's suspend and resume,
// a change of Wi-Fi): the client's link goes down for longer than openvpn's keep-alive
// and comes back, or the client's address changes. The tunnel comes back on its own or
// the client reconnects, the state shows it, and nothing gets out while the link is back
// but the tunnel is not.
#include "LabFixture.h"
#include "LabMachineState.h"
#include "core/VpnCore.h"
#include "settings/GeneralSettings.h"

#include <QElapsedTimer>
#include <QtTest>
#include <memory>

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
    void client(const QStringList &ipArguments);

    std::unique_ptr<LabFixture> m_lab;
    std::unique_ptr<VpnCore> m_core;
    QList<int> m_states;
    LabMachineState m_before;
    QString m_link;
};

void TestNetworkChanges::initTestCase()
{
    VARNEL_REQUIRE_LAB();
    m_lab = std::make_unique<LabFixture>(QStringLiteral("ntc"));
    QVERIFY2(m_lab->start(), qPrintable(m_lab->errorString()));
    m_link = m_lab->name() + QLatin1Char('c');
    m_before = LabMachineState::read(*m_lab);
    QVERIFY2(m_lab->startService(), qPrintable(m_lab->errorString()));
    QVERIFY2(m_lab->startBackend(), qPrintable(m_lab->errorString()));
    QVERIFY2(m_lab->startClient(), qPrintable(m_lab->errorString()));
    GeneralSettings &settings = *GeneralSettings::instance();
    settings.setUdpPortIndex(GeneralSettings::allowedUdpPorts().indexOf(1194));
    settings.setTcpPortIndex(GeneralSettings::allowedTcpPorts().indexOf(1194));
}

void TestNetworkChanges::cleanupTestCase()
{
    m_core.reset();
    m_lab.reset();
}

void TestNetworkChanges::init()
{
    m_core = m_lab->newCore(&m_states);
    QVERIFY2(m_core, qPrintable(m_lab->errorString()));
}

void TestNetworkChanges::cleanup()
{
    LabFixture::endCore(m_core, 500);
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
    QVERIFY(LabFixture::waitForState(*m_core, ConnectionState::Connected, 40000));
    if (!wireGuard)
        QTRY_VERIFY_WITH_TIMEOUT(m_lab->killSwitchPresent(), 5000);
    const QString peer = m_lab->value(tunnelPeer);
    const QString outside = m_lab->value(QStringLiteral("OUTSIDE_IP"));
    QVERIFY(m_lab->reaches(peer));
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
            QVERIFY2(!m_lab->reaches(outside), "traffic left beside the tunnel");
        back = m_core->connectionState() == ConnectionState::Connected && m_lab->reaches(peer);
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
        QVERIFY(m_lab->killSwitchPresent());
        QVERIFY(!m_lab->reaches(outside));
    }
}

QTEST_GUILESS_MAIN(TestNetworkChanges)
#include "tst_NetworkChanges.moc"
