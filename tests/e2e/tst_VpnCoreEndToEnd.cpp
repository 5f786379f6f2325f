// The VPN core end to end, driven as the interface drives it: the test network's real
// openvpn, stunnel and wireguard-go servers, our vpn-service in the client namespace with
// the real killswitch and dns tools, and the local HTTPS backend for the feed and GeoIP.
// What is checked is what a user sees and what protects them.
#include "LabFixture.h"
#include "TestSupport.h"
#include "core/VpnConnectionInfo.h"
#include "core/VpnCore.h"
#include "records/DnsSettings.h"
#include "records/SpeedInfo.h"
#include "settings/GeneralSettings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
const QString testAppDir = LabFixture::testAppDir();

// Nanoseconds this thread has waited for a CPU while runnable (the kernel's schedstat):
// time a loaded machine takes, not the program.
qint64 runQueueWaitNs()
{
    QFile file(QStringLiteral("/proc/thread-self/schedstat"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.size() >= 2 ? fields.at(1).toLongLong() : 0;
}

// The longest time the event loop went without serving a 5 ms heartbeat timer, per phase
// (connect, disconnect, reconnection): what an animation on the GUI thread would feel.
// The test's own blocking helpers (nft, ping, pgrep) pause it, so that only the product's
// stalls count. Each gap is also counted without the time the thread waited for a CPU
// (the program's own share of it, which a busy machine does not change).
class Heartbeat : public QObject
{
public:
    Heartbeat()
    {
        m_timer.setInterval(5);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { beat(); });
    }
    void start(const QString &phase)
    {
        m_phase = phase;
        m_clock.start();
        m_waited = runQueueWaitNs();
        m_timer.start();
    }
    void stop()
    {
        beat();
        m_timer.stop();
        m_phase.clear();
    }
    // Test code that blocks on purpose: its time is not a stall of the product.
    void pause() { m_paused = true; }
    void resume()
    {
        m_paused = false;
        if (m_clock.isValid()) {
            m_clock.restart();
            m_waited = runQueueWaitNs();
        }
    }
    qint64 longest(const QString &phase) const { return m_longest.value(phase, -1); }
    qint64 longestOwn(const QString &phase) const { return m_longestOwn.value(phase, -1); }
    QMap<QString, qint64> all() const { return m_longest; }

private:
    void beat()
    {
        if (m_phase.isEmpty() || m_paused || !m_clock.isValid())
            return;
        const qint64 gap = m_clock.restart();
        const qint64 waited = runQueueWaitNs();
        const qint64 own = qMax<qint64>(0, gap - (waited - m_waited) / 1000000);
        m_waited = waited;
        if (gap > 30) // names the stall in the log, after the lines of the work that made it
            qInfo("event loop stalled %lld ms (%lld ms without waiting for a CPU)", gap, own);
        if (gap > m_longest.value(m_phase, 0))
            m_longest[m_phase] = gap;
        if (own > m_longestOwn.value(m_phase, 0))
            m_longestOwn[m_phase] = own;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_waited = 0;
    QString m_phase;
    bool m_paused = false;
    QMap<QString, qint64> m_longest;
    QMap<QString, qint64> m_longestOwn;
};

Heartbeat *heartbeat = nullptr;

struct HeartbeatPause
{
    HeartbeatPause()
    {
        if (heartbeat)
            heartbeat->pause();
    }
    ~HeartbeatPause()
    {
        if (heartbeat)
            heartbeat->resume();
    }
};

// A generous guard only: the figures are reported, not timed assertions.
const qint64 stallGuardMs = 500;
} // namespace

class TestVpnCoreEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void connectAndDisconnect_data();
    void connectAndDisconnect();
    void serverChangeWhileConnected();
    void automaticPortScan();
    void portScanWithoutAnswer_data();
    void portScanWithoutAnswer();
    void bestServerByPing();
    void crashesAndKillSwitch();

private:
    bool waitForState(ConnectionState::Id state, int timeoutMs);
    QList<int> states() const;
    bool killSwitchTablePresent();
    bool killSwitchLiftedWithin(int timeoutMs);
    QByteArray resolvConf() const
    {
        const HeartbeatPause pause;
        return TestSupport::readFile(m_lab->clientResolvConfPath());
    }
    bool reaches(const QString &address);
    void choose(NetworkProtocol::Value protocol, quint16 port);
    int clientOpenVpnProcesses();
    bool killClientOpenVpn();

    std::unique_ptr<LabFixture> m_lab;
    std::unique_ptr<VpnCore> m_core;
    QList<int> m_states;
    QByteArray m_userResolvConf;
};

void TestVpnCoreEndToEnd::initTestCase()
{
    VARNEL_REQUIRE_LAB();
    m_lab = std::make_unique<LabFixture>(QStringLiteral("vco"));
    QVERIFY2(m_lab->start(), qPrintable(m_lab->errorString()));
    m_userResolvConf = resolvConf();
    QVERIFY2(m_lab->startService(), qPrintable(m_lab->errorString()));
    // The feed: the lab's server and an address in its network that never answers.
    QVERIFY2(m_lab->startBackend(LabFixture::serverEntry(m_lab->value(QStringLiteral("SILENT_IP")),
                                                         QStringLiteral("de2.lab"),
                                                         QStringLiteral("Hamburg"))),
             qPrintable(m_lab->errorString()));
    QVERIFY2(m_lab->startClient(), qPrintable(m_lab->errorString()));
}

void TestVpnCoreEndToEnd::cleanupTestCase()
{
    m_core.reset();
    m_lab.reset();
}

void TestVpnCoreEndToEnd::init()
{
    m_core = m_lab->newCore(&m_states);
    QVERIFY2(m_core, qPrintable(m_lab->errorString()));
    QCOMPARE(m_core->serverList().size(), 2);
}

void TestVpnCoreEndToEnd::cleanup()
{
    LabFixture::endCore(m_core, 300);
    GeneralSettings::instance()->setNetworkProtocol(NetworkProtocol::OpenVpnUdp);
}

QList<int> TestVpnCoreEndToEnd::states() const
{
    return m_states;
}

bool TestVpnCoreEndToEnd::waitForState(ConnectionState::Id state, int timeoutMs)
{
    // In the event loop, not QTest::qWait: its 10 ms sleeps would count as stalls.
    return LabFixture::waitForState(*m_core, state, timeoutMs);
}

bool TestVpnCoreEndToEnd::killSwitchTablePresent()
{
    const HeartbeatPause pause;
    return m_lab->killSwitchPresent();
}

// Measured on the clock: the table check runs a program, and the wait must not depend on
// how many turns of the loop fit in the time.
bool TestVpnCoreEndToEnd::killSwitchLiftedWithin(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (killSwitchTablePresent()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(50);
    }
    return true;
}

bool TestVpnCoreEndToEnd::reaches(const QString &address)
{
    const HeartbeatPause pause;
    return m_lab->reaches(address);
}

void TestVpnCoreEndToEnd::choose(NetworkProtocol::Value protocol, quint16 port)
{
    GeneralSettings &settings = *GeneralSettings::instance();
    settings.setNetworkProtocol(protocol);
    if (protocol == NetworkProtocol::OpenVpnUdp)
        settings.setUdpPortIndex(GeneralSettings::allowedUdpPorts().indexOf(port));
    if (protocol == NetworkProtocol::OpenVpnTcp)
        settings.setTcpPortIndex(GeneralSettings::allowedTcpPorts().indexOf(port));
}

int TestVpnCoreEndToEnd::clientOpenVpnProcesses()
{
    const HeartbeatPause pause;
    QProcess pgrep;
    pgrep.start(QStringLiteral("pgrep"),
                {QStringLiteral("--ns"), QString::number(m_lab->service()->processId()),
                 QStringLiteral("--nslist"), QStringLiteral("net"), QStringLiteral("-f"),
                 testAppDir + QStringLiteral("/openvpn/bin/openvpn")});
    pgrep.waitForFinished();
    return QString::fromLatin1(pgrep.readAllStandardOutput())
        .split('\n', Qt::SkipEmptyParts)
        .size();
}

bool TestVpnCoreEndToEnd::killClientOpenVpn()
{
    const HeartbeatPause pause;
    return QProcess::execute(
               QStringLiteral("pkill"),
               {QStringLiteral("--ns"), QString::number(m_lab->service()->processId()),
                QStringLiteral("--nslist"), QStringLiteral("net"), QStringLiteral("-KILL"),
                QStringLiteral("-f"), testAppDir + QStringLiteral("/openvpn/bin/openvpn")}) == 0;
}

void TestVpnCoreEndToEnd::connectAndDisconnect_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("countTraffic");
    QTest::newRow("udp") << int(NetworkProtocol::OpenVpnUdp) << 1194 << true;
    QTest::newRow("tcp") << int(NetworkProtocol::OpenVpnTcp) << 1194 << false;
    QTest::newRow("stealth") << int(NetworkProtocol::Stealth) << 443 << false;
    QTest::newRow("wireguard") << int(NetworkProtocol::WireGuard) << 55888 << true;
}

void TestVpnCoreEndToEnd::connectAndDisconnect()
{
    QFETCH(int, protocol);
    QFETCH(int, port);
    QFETCH(bool, countTraffic);
    choose(NetworkProtocol::Value(protocol), quint16(port));

    m_core->setVpnServerIp(m_lab->serverIp(), QStringLiteral("Germany, Berlin"),
                           QStringLiteral("DE"));
    QVERIFY(!killSwitchTablePresent());
    Heartbeat beat;
    heartbeat = &beat;
    auto forget = qScopeGuard([] { heartbeat = nullptr; });
    beat.start(QStringLiteral("connect"));
    m_core->connectToVpn();
    QVERIFY2(waitForState(ConnectionState::Connected, 40000),
             qPrintable(ConnectionState::stateToString(m_core->connectionState())));
    QCOMPARE(m_states, (QList<int>{ConnectionState::Connecting, ConnectionState::Connected}));
    QVERIFY(m_core->vpnConnected());
    QCOMPARE(m_core->protocolString(), NetworkProtocol::toString(protocol));

    // The connection clock runs.
    QTRY_VERIFY_WITH_TIMEOUT(
        m_core->vpnConnectionInfo()->vpnOnlineTime() != QLatin1String("00:00:00"), 3000);
    // Protection: the kill switch table is loaded and nothing gets out outside the tunnel;
    // the resolver points into the tunnel. The WireGuard client offers no kill switch.
    if (protocol != NetworkProtocol::WireGuard) {
        QTRY_VERIFY_WITH_TIMEOUT(killSwitchTablePresent(), 5000);
        QVERIFY(!reaches(m_lab->value(QStringLiteral("OUTSIDE_IP"))));
        QTRY_VERIFY_WITH_TIMEOUT(
            resolvConf().contains(m_lab->value(QStringLiteral("PUSHED_DNS")).toUtf8()), 5000);
    } else {
        QVERIFY(!killSwitchTablePresent());
        // wireguard-service sets the configuration's DNS line: the VPN's own DNS here.
        QTRY_VERIFY_WITH_TIMEOUT(
            resolvConf().contains(DnsSettings::vpnDnsIPv4Predefined().toUtf8()), 5000);
    }
    // The public address and its country, from the backend's GeoIP answer.
    QTRY_VERIFY_WITH_TIMEOUT(!m_core->currentLocation().ip().isEmpty(), 5000);
    beat.stop(); // connected, protected, located
    QCOMPARE(m_core->currentLocation().countryCode(), QStringLiteral("DE"));
    QCOMPARE(m_core->currentIpInfoText(), QStringLiteral("Your current IP"));

    if (countTraffic) {
        const QString tunnelPeer = protocol == NetworkProtocol::WireGuard
                                       ? m_lab->value(QStringLiteral("WG_SERVER_TUNNEL_IP"))
                                       : m_lab->value(QStringLiteral("UDP_SERVER_TUNNEL_IP"));
        QVERIFY(reaches(tunnelPeer));
        QTRY_VERIFY_WITH_TIMEOUT(m_core->vpnConnectionInfo()->downloaded()->count() > 0 &&
                                     m_core->vpnConnectionInfo()->uploaded()->count() > 0,
                                 25000);
    }

    beat.start(QStringLiteral("disconnect"));
    m_core->disconnectFromVpn();
    QVERIFY(waitForState(ConnectionState::Disconnected, 15000));
    QCOMPARE(m_states.mid(2),
             (QList<int>{ConnectionState::Disconnecting, ConnectionState::Disconnected}));
    QVERIFY(!m_core->vpnConnected());
    QVERIFY(killSwitchLiftedWithin(5000));
    QTRY_COMPARE_WITH_TIMEOUT(resolvConf(), m_userResolvConf, 5000);
    beat.stop();
    QVERIFY(reaches(m_lab->value(QStringLiteral("OUTSIDE_IP"))));

    qInfo("longest event-loop stall: connect %lld ms (own %lld ms), disconnect %lld ms (own %lld "
          "ms)",
          beat.longest(QStringLiteral("connect")), beat.longestOwn(QStringLiteral("connect")),
          beat.longest(QStringLiteral("disconnect")),
          beat.longestOwn(QStringLiteral("disconnect")));
    QVERIFY(beat.longest(QStringLiteral("connect")) < stallGuardMs);
    QVERIFY(beat.longest(QStringLiteral("disconnect")) < stallGuardMs);
}

void TestVpnCoreEndToEnd::serverChangeWhileConnected()
{
    choose(NetworkProtocol::OpenVpnUdp, 1194);
    m_core->setVpnServerIp(m_lab->serverIp(), QStringLiteral("Germany, Berlin"),
                           QStringLiteral("DE"));
    m_core->connectToVpn();
    QVERIFY(waitForState(ConnectionState::Connected, 30000));

    m_states.clear();
    QElapsedTimer timer;
    timer.start();
    m_core->setVpnServerIp(m_lab->serverIp(), QStringLiteral("Germany, Berlin"),
                           QStringLiteral("DE"));
    QVERIFY(waitForState(ConnectionState::Disconnected, 15000));
    QTRY_VERIFY_WITH_TIMEOUT(m_states.contains(ConnectionState::Connecting), 5000);
    QVERIFY2(timer.elapsed() >= 1000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(waitForState(ConnectionState::Connected, 30000));
    QCOMPARE(m_states, (QList<int>{ConnectionState::Disconnecting, ConnectionState::Disconnected,
                                   ConnectionState::Connecting, ConnectionState::Connected}));
}

void TestVpnCoreEndToEnd::automaticPortScan()
{
    GeneralSettings::instance()->setNetworkProtocol(NetworkProtocol::OpenVpnTcp);
    GeneralSettings::instance()->setTcpPortIndex(0);
    QVERIFY(GeneralSettings::instance()->autoPortSelection());
    m_core->setVpnServerIp(m_lab->serverIp(), QStringLiteral("Germany, Berlin"),
                           QStringLiteral("DE"));
    m_core->connectToVpn();
    QCOMPARE(m_core->connectionState(), ConnectionState::Preparing);
    QVERIFY(waitForState(ConnectionState::Connected, 40000));
    // The lab's one open TCP port of the scan list.
    QCOMPARE(m_core->vpnClient()->connectionData().port, quint16(1194));
}

// A scan of an address that never answers ends in Disconnected, by its 20 s limit or by
// the user's cancel, without touching the kill switch or the resolver.
void TestVpnCoreEndToEnd::portScanWithoutAnswer_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("no open port") << false;
    QTest::newRow("cancelled during the scan") << true;
}

void TestVpnCoreEndToEnd::portScanWithoutAnswer()
{
    QFETCH(bool, cancel);
    GeneralSettings::instance()->setNetworkProtocol(NetworkProtocol::OpenVpnTcp);
    GeneralSettings::instance()->setTcpPortIndex(0);
    const QByteArray before = resolvConf();
    m_core->setVpnServerIp(m_lab->value(QStringLiteral("SILENT_IP")),
                           QStringLiteral("Germany, Hamburg"), QStringLiteral("DE"));
    m_core->connectToVpn();
    QCOMPARE(m_core->connectionState(), ConnectionState::Preparing);
    if (cancel) {
        QTest::qWait(500);
        m_core->disconnectFromVpn();
        QCOMPARE(m_core->connectionState(), ConnectionState::Disconnected);
        QTest::qWait(2000);
        QCOMPARE(m_states, (QList<int>{ConnectionState::Preparing, ConnectionState::Disconnected}));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(m_core->vpnConnectionInfo()->vpnConnectionErrorText(),
                                  QStringLiteral("There are no ports for this connection"), 30000);
        QCOMPARE(m_core->connectionState(), ConnectionState::Disconnected);
    }
    QVERIFY(!m_core->vpnClient());
    QVERIFY(!killSwitchTablePresent());
    QCOMPARE(resolvConf(), before);
}

void TestVpnCoreEndToEnd::bestServerByPing()
{
    m_core->setSearchModeForCountry(QStringLiteral("DE"));
    // Of the two servers of the country only the lab's server answers.
    QTRY_COMPARE_WITH_TIMEOUT(m_core->vpnConnectionInfo()->vpnServerIp(), m_lab->serverIp(), 10000);
    QCOMPARE(m_core->connectionState(), ConnectionState::Disconnected);
}

// Three crashes of the tunnel program bring three reconnections; the fourth ends the
// attempts with the kill-switch event, and nothing gets out meanwhile.
void TestVpnCoreEndToEnd::crashesAndKillSwitch()
{
    choose(NetworkProtocol::OpenVpnUdp, 1194);
    QSignalSpy killSwitchEvents(m_core.get(), &VpnCore::killSwitchEventActivated);
    m_core->setVpnServerIp(m_lab->serverIp(), QStringLiteral("Germany, Berlin"),
                           QStringLiteral("DE"));
    m_core->connectToVpn();
    QVERIFY(waitForState(ConnectionState::Connected, 30000));
    QTRY_VERIFY_WITH_TIMEOUT(killSwitchTablePresent(), 5000);

    // From now on the server stays silent, so no reconnection gets through: each attempt's
    // openvpn is killed while it still tries.
    QString blockOutput;
    QCOMPARE(m_lab->runInServer(
                 {QStringLiteral("sh"), QStringLiteral("-c"),
                  QStringLiteral("printf 'table inet vcoblock {\\nchain in {\\ntype filter "
                                 "hook input priority -10; policy drop;\\n}\\n}\\n' | nft -f -")},
                 &blockOutput),
             0);

    Heartbeat beat;
    heartbeat = &beat;
    auto forget = qScopeGuard([] { heartbeat = nullptr; });
    for (int crash = 1; crash <= 4; ++crash) {
        QTRY_VERIFY_WITH_TIMEOUT(clientOpenVpnProcesses() == 1, 10000);
        beat.start(QStringLiteral("reconnection"));
        QVERIFY(killClientOpenVpn());
        QTRY_VERIFY_WITH_TIMEOUT(clientOpenVpnProcesses() == 0, 5000);
        // The kill switch holds all along.
        QVERIFY(killSwitchTablePresent());
        QVERIFY(!reaches(m_lab->value(QStringLiteral("OUTSIDE_IP"))));
        if (crash < 4) {
            QTRY_COMPARE_WITH_TIMEOUT(m_core->reconnectionAttempts(), crash, 5000);
            QCOMPARE(killSwitchEvents.count(), 0);
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(killSwitchEvents.count(), 1, 5000);
    QTest::qWait(2500);
    beat.stop();
    qInfo("longest event-loop stall: reconnection %lld ms (own %lld ms)",
          beat.longest(QStringLiteral("reconnection")),
          beat.longestOwn(QStringLiteral("reconnection")));
    QVERIFY(beat.longest(QStringLiteral("reconnection")) < stallGuardMs);
    QCOMPARE(clientOpenVpnProcesses(), 0); // no fifth attempt
    QCOMPARE(m_core->connectionState(), ConnectionState::Disconnected);
    QVERIFY(killSwitchTablePresent());
    QVERIFY(!reaches(m_lab->value(QStringLiteral("OUTSIDE_IP"))));

    // The user lifts it.
    m_core->disableKillSwitch();
    QVERIFY(killSwitchLiftedWithin(5000));
    m_lab->runInServer({QStringLiteral("nft"), QStringLiteral("delete"), QStringLiteral("table"),
                        QStringLiteral("inet"), QStringLiteral("vcoblock")});
}

QTEST_GUILESS_MAIN(TestVpnCoreEndToEnd)
#include "tst_VpnCoreEndToEnd.moc"
