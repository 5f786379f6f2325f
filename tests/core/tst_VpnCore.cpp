// The VPN core's state handling with a stand-in tunnel client, against the real vpn-service
// with recording kill-switch and DNS tools: what the user sees (states, texts, locations)
// and what reaches the privileged tools (command lines), for connect and disconnect, the
// automatic port scan, crashes with automatic reconnection and server changes.
#include "RecordingService.h"
#include "base/Env.h"
#include "core/VpnConnectionInfo.h"
#include "core/VpnCore.h"
#include "protection/DnsController.h"
#include "protection/KillSwitchController.h"
#include "protection/StatusSettings.h"
#include "servers/PortChecker.h"
#include "service/ServiceController.h"
#include "settings/GeneralSettings.h"
#include "vpn/VpnClient.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

namespace {

// A tunnel client that reports what the test tells it to.
class StandInClient : public VpnClient
{
public:
    // The client is created with the core as its parent.
    explicit StandInClient(QObject *parent) : VpnClient(QStringLiteral("standin"), 62900, parent) {}

    // start only counts the call and reports Connecting. The tunnel comes up only when the test
    // calls connectTunnel.
    bool start() override
    {
        ++starts;
        setConnectionState(ConnectionState::Connecting, QString(), false);
        return true;
    }
    // stop counts the call and, unless programHangs is set, reports Disconnecting then
    // Disconnected at once, within the call.
    bool stop() override
    {
        ++stops;
        const ConnectionState::Id id = connectionStateId();
        // As the tunnel clients do when the program has not ended yet.
        if (programHangs) {
            // With programHangs set, a client that is already stopping, stopped or waiting to
            // reconnect keeps its state, and only killedAfterStop later reports the end.
            if (id != ConnectionState::Disconnecting && id != ConnectionState::Disconnected &&
                id != ConnectionState::Reconnecting)
                setConnectionState(ConnectionState::Disconnecting, QString(), false);
            return true;
        }
        setConnectionState(ConnectionState::Disconnecting, QString(), false);
        setConnectionState(ConnectionState::Disconnected, QString(), false);
        return true;
    }
    QString execPath() const override { return QStringLiteral("/nonexistent/standin"); }
    QString resourceFileName() const override { return QString(); }
    QStringList transitionLines() const override { return {}; }

    void connectTunnel()
    {
        // The internal address is sent before the Connected state, so the core already holds it
        // when it handles Connected.
        emit assignedInternalIp(QStringLiteral("10.8.0.2"));
        setConnectionState(ConnectionState::Connected, QString(), false);
    }
    // As the tunnel clients do: the crash, then the announced reconnection when allowed.
    void crash()
    {
        // The crash exit code marks the Disconnected report as an abnormal end.
        setConnectionState(ConnectionState::Disconnected, VpnCore::aecCrashExit(), false);
        // The flag comes from the connection data the client was given at start, so the
        // Reconnecting announcement follows the setting at the time of connecting.
        if (m_connectionData.autoReconnectionOnError)
            setConnectionState(ConnectionState::Reconnecting, QString(), true);
    }

    // The tunnel program restarts the connection itself (a keep-alive ran out): the client
    // shows the reconnection while its program runs.
    void reconnectItself() { setConnectionState(ConnectionState::Reconnecting, QString(), false); }

    // The program, asked to end, is killed: as the tunnel clients report a stopped program
    // with a non-zero exit code (no reconnection is announced after a stop).
    void killedAfterStop()
    {
        setConnectionState(ConnectionState::Disconnected, VpnCore::aecCrashExit(), false);
    }

    // Tests read these counters to see how often the core started or stopped this client.
    int starts = 0;
    int stops = 0;
    // Tests set this after connecting to keep stop from reporting Disconnected itself.
    bool programHangs = false;
};

// The two factories are overridden: every client is a StandInClient, and port scans use the test's
// list of ports.
class TestableVpnCore : public VpnCore
{
public:
    using VpnCore::VpnCore;

    // Tests fill this before connecting; an empty list scans no port at all.
    QList<quint16> scanPorts;
    // This counts every client the core asked for, so tests can tell whether a reconnection
    // happened.
    int clientsCreated = 0;
    // The cast holds because createVpnClient returns only StandInClient. Tests check for null
    // where no client may exist yet.
    StandInClient *client() const { return static_cast<StandInClient *>(vpnClient()); }

protected:
    VpnClient *createVpnClient(NetworkProtocol::Value) override
    {
        ++clientsCreated;
        return new StandInClient(this);
    }
    // The ports the core asks for are ignored, and scanPorts is copied into the unsigned short
    // list that PortChecker takes.
    PortChecker *createPortChecker(const QString &host, const QList<unsigned short> &) override
    {
        QList<unsigned short> ports;
        for (quint16 port : scanPorts)
            ports.append(port);
        return new PortChecker(host, ports, 1);
    }
};

// Each recorded emission's first argument becomes an int, so the result compares against
// QList<int> literals.
QList<int> states(const QSignalSpy &spy)
{
    QList<int> result;
    for (const QList<QVariant> &arguments : spy)
        result.append(arguments.first().value<ConnectionState::Id>());
    return result;
}

} // namespace

// All tests share one RecordingService and one ServiceController. The service's records pile up
// across tests, so every check counts calls relative to a number taken at the start of the test.
class TestVpnCore : public QObject
{
    Q_OBJECT

private:
    RecordingService m_service;
    QScopedPointer<ServiceController> m_controller;

    static GeneralSettings &settings() { return *GeneralSettings::instance(); }

    // This counts the command lines recorded for one tool tag, such as "killswitch" or "dns".
    int calls(const QString &tag) const { return m_service.calls(tag).size(); }

    // The tool calls reach the service asynchronously, so the count is polled for up to 5 s.
    void waitForCalls(const QString &tag, int count)
    {
        QTRY_COMPARE_WITH_TIMEOUT(calls(tag), count, 5000);
    }

private slots:
    // The metatype is registered so QSignalSpy can record ConnectionState::Id arguments. The
    // service must be running before the controller connects, and a failed start prints the
    // service log.
    void initTestCase()
    {
        qRegisterMetaType<ConnectionState::Id>();
        QVERIFY2(m_service.start(), qPrintable(m_service.log()));
        m_controller.reset(new ServiceController(true));
        QTRY_VERIFY(m_controller->isConnected());
    }

    // init runs before each test and resets the settings that tests change. It also resets the
    // status file, so no flag from an earlier test leaks into the next one.
    void init()
    {
        settings().setUserName(QStringLiteral("tester"));
        settings().setPassword(QStringLiteral("secret pw"));
        settings().setNetworkProtocol(NetworkProtocol::OpenVpnUdp);
        settings().setKillswitchEnabled(true);
        settings().setAutoReconnectionOnError(true);
        settings().setAllowAccessToLocalDevices(false);
        StatusSettings().reset();
    }

    void connectAndDisconnect()
    {
        TestableVpnCore core(nullptr);
        QSignalSpy stateSpy(&core, &VpnCore::connectionStateChanged);
        QSignalSpy connectedSpy(&core, &VpnCore::vpnConnectedChanged);
        const int killSwitchBefore = calls("killswitch");
        const int dnsBefore = calls("dns");

        // A server must be chosen before connecting; the second argument is the location text
        // shown with it.
        core.setVpnServerIp(QStringLiteral("198.51.100.7"), QStringLiteral("Germany, Berlin"));
        core.connectToVpn();
        QVERIFY(core.client());
        QCOMPARE(core.client()->starts, 1);
        // The connection data is filled from the settings set in init at the time of connecting.
        const ConnectionData data = core.client()->connectionData();
        QCOMPARE(data.userName, QStringLiteral("tester"));
        QCOMPARE(data.password, QStringLiteral("secret pw"));
        QCOMPARE(data.vpnServerIp, QStringLiteral("198.51.100.7"));
        QCOMPARE(data.networkProtocol, NetworkProtocol::OpenVpnUdp);
        QCOMPARE(core.protocolString(), QStringLiteral("OpenVPN (UDP)"));
        QCOMPARE(core.connectionState(), ConnectionState::Connecting);
        QCOMPARE(core.currentIpInfoText(), QStringLiteral("Connecting..."));

        core.client()->connectTunnel();
        QCOMPARE(core.connectionState(), ConnectionState::Connected);
        QVERIFY(core.vpnConnected());
        QCOMPARE(core.vpnConnectionInfo()->vpnServerInternalIp(), QStringLiteral("10.8.0.2"));
        // Protection is claimed, and its flag written, as soon as Connected arrives; the recorded
        // call is awaited separately.
        QVERIFY(core.killSwitchController()->activatedProtection());
        QVERIFY(StatusSettings().killswitchActivated());
        waitForCalls("killswitch", killSwitchBefore + 1);
        // The enable command names the connected server's address in its third field.
        QCOMPARE(m_service.calls("killswitch").last(),
                 QStringLiteral("[enable][all][198.51.100.7][]"));
        waitForCalls("dns", dnsBefore + 1);
        // When the tunnel is up, the DNS tool switches to the VPN's servers, and it switches back
        // to the user's after the disconnection.
        QVERIFY2(m_service.calls("dns").last().startsWith(QStringLiteral("[vpn]")),
                 qPrintable(m_service.calls("dns").last()));

        core.disconnectFromVpn();
        QCOMPARE(core.client()->stops, 1);
        QCOMPARE(core.connectionState(), ConnectionState::Disconnected);
        QVERIFY(!core.vpnConnected());
        QVERIFY(!core.killSwitchController()->activatedProtection());
        waitForCalls("killswitch", killSwitchBefore + 2);
        QCOMPARE(m_service.calls("killswitch").last(), QStringLiteral("[disable][all]"));
        waitForCalls("dns", dnsBefore + 2);
        QVERIFY2(m_service.calls("dns").last().startsWith(QStringLiteral("[user]")),
                 qPrintable(m_service.calls("dns").last()));

        // Each of the four states is signalled exactly once, in this order.
        QCOMPARE(states(stateSpy),
                 (QList<int>{ConnectionState::Connecting, ConnectionState::Connected,
                             ConnectionState::Disconnecting, ConnectionState::Disconnected}));
        QCOMPARE(connectedSpy.count(), 2);
        QCOMPARE(connectedSpy.first().first().toBool(), true);
        QCOMPARE(connectedSpy.last().first().toBool(), false);
    }

    void killSwitchFlagIsWrittenAhead_data()
    {
        QTest::addColumn<bool>("killSwitch");
        QTest::newRow("kill switch on") << true;
        QTest::newRow("kill switch off") << false;
    }

    // The kill switch's flag is in the status file while the tunnel is still coming up, so
    // that its rules need not wait for the disk once it is up; a tunnel that is cancelled
    // before it came up takes the flag away again, and no rules were ever sent.
    void killSwitchFlagIsWrittenAhead()
    {
        QFETCH(bool, killSwitch);
        settings().setKillswitchEnabled(killSwitch);
        TestableVpnCore core(nullptr);
        const int killSwitchBefore = calls("killswitch");
        core.setVpnServerIp(QStringLiteral("198.51.100.7"), QStringLiteral("Germany, Berlin"));
        core.connectToVpn();
        QCOMPARE(core.connectionState(), ConnectionState::Connecting);
        // While the tunnel is still coming up, the flag in the status file equals the kill-switch
        // setting.
        QCOMPARE(StatusSettings().killswitchActivated(), killSwitch);

        core.disconnectFromVpn();
        QCOMPARE(core.connectionState(), ConnectionState::Disconnected);
        QVERIFY(!StatusSettings().killswitchActivated());
        // The pause gives any late asynchronous call time to be recorded before the count is
        // taken.
        QTest::qWait(300);
        QCOMPARE(calls("killswitch"), killSwitchBefore);
    }

    void failedKillSwitchEndsTheConnection()
    {
        TestableVpnCore core(nullptr);
        QSignalSpy stateSpy(&core, &VpnCore::connectionStateChanged);
        const int killSwitchBefore = calls("killswitch");
        const int dnsBefore = calls("dns");
        // The recording kill-switch tool fails for this server address.
        core.setVpnServerIp(RecordingService::failingAddress(), QStringLiteral("Germany, Berlin"));
        core.connectToVpn();
        QVERIFY(core.client());
        core.client()->connectTunnel();
        // Protection is claimed before the tool has answered; the failure comes back later.
        QVERIFY(core.killSwitchController()->activatedProtection());
        waitForCalls("killswitch", killSwitchBefore + 1);

        // The failure reaches the user as an error; nothing claims protection any more.
        const QString error =
            QStringLiteral("Kill switch error: the kill switch tool failed with exit code 1");
        // The error text arrives when the tool's failed run returns, which is why the check waits
        // for it.
        QTRY_COMPARE_WITH_TIMEOUT(core.vpnConnectionInfo()->vpnConnectionErrorText(), error, 5000);
        QCOMPARE(core.connectionState(), ConnectionState::Disconnected);
        QVERIFY(!core.vpnConnected());
        QVERIFY(!core.killSwitchController()->activatedProtection());
        QVERIFY(!StatusSettings().killswitchActivated());
        // The core stops the client exactly once in reaction to the failure.
        QCOMPARE(core.client()->stops, 1);
        // The DNS goes back to the user's; no reconnection follows.
        waitForCalls("dns", dnsBefore + 2);
        QVERIFY(m_service.calls("dns").last().startsWith(QStringLiteral("[user]")));
        // The wait is longer than the 1000 ms reconnection delay, so a reconnection would already
        // have created a second client.
        QTest::qWait(1500);
        QCOMPARE(core.clientsCreated, 1);
        QCOMPARE(states(stateSpy).last(), int(ConnectionState::Disconnected));
    }

    void sameStateTwiceIsIgnored()
    {
        TestableVpnCore core(nullptr);
        QSignalSpy stateSpy(&core, &VpnCore::connectionStateChanged);
        // A report of the state the core is already in is dropped with this info message and no
        // signal.
        QTest::ignoreMessage(QtInfoMsg, "VpnCore: Already in 'Disconnected' state");
        core.onVpnConnectionStateChanged(ConnectionState::Disconnected, QString(), false);
        QCOMPARE(stateSpy.count(), 0);
    }

    void validationStopsBeforeAnything()
    {
        TestableVpnCore core(nullptr);
        // The check happens before any client is made, so a missing server creates no client at
        // all.
        core.connectToVpn(); // no server chosen
        QCOMPARE(core.clientsCreated, 0);
        // The error is read through the Qt property system, by the property name the UI uses.
        QCOMPARE(core.vpnConnectionInfo()->property("vpnConnectionErrorText").toString(),
                 QStringLiteral("VPN server IP is empty!"));
        QCOMPARE(core.connectionState(), ConnectionState::Disconnected);
    }

    // Three reconnections 1000 ms apart; the fourth crash ends the attempts with the
    // kill-switch event, and the kill switch stays on all along.
    void crashesReconnectThreeTimes()
    {
        TestableVpnCore core(nullptr);
        QSignalSpy killSwitchEvents(&core, &VpnCore::killSwitchEventActivated);
        const int killSwitchBefore = calls("killswitch");
        core.setVpnServerIp(QStringLiteral("198.51.100.7"), QStringLiteral("Germany, Berlin"));
        core.connectToVpn();
        core.client()->connectTunnel();
        waitForCalls("killswitch", killSwitchBefore + 1);

        for (int attempt = 1; attempt <= 3; ++attempt) {
            // The client count is taken before each crash, so exactly one new client must follow
            // it.
            const int created = core.clientsCreated;
            QElapsedTimer timer;
            timer.start();
            // crash reports Disconnected then Reconnecting within the call, so the attempt counter
            // has already risen on the next lines.
            core.client()->crash();
            QCOMPARE(core.connectionState(), ConnectionState::Reconnecting);
            QCOMPARE(core.reconnectionAttempts(), attempt);
            QVERIFY(core.killSwitchController()->activatedProtection());
            // The new client comes after the reconnection delay; the 900 ms lower bound leaves
            // room for timer slack around 1000 ms.
            QTRY_COMPARE_WITH_TIMEOUT(core.clientsCreated, created + 1, 3000);
            QVERIFY2(timer.elapsed() >= 900, qPrintable(QString::number(timer.elapsed())));
            // The new client only starts, so the next crash comes from Connecting rather than
            // Connected.
            QCOMPARE(core.connectionState(), ConnectionState::Connecting);
        }
        QCOMPARE(killSwitchEvents.count(), 0);

        const int created = core.clientsCreated;
        QTest::ignoreMessage(QtCriticalMsg, "VpnCore: Can't reconnect after 3 attempts...");
        // The fourth crash goes over the limit of three, which raises the kill-switch event once.
        core.client()->crash();
        QCOMPARE(killSwitchEvents.count(), 1);
        // No reconnection follows, so the announced one is not shown.
        QCOMPARE(core.connectionState(), ConnectionState::Disconnected);
        QTest::qWait(1500);
        QCOMPARE(core.clientsCreated, created);
        QCOMPARE(core.connectionState(), ConnectionState::Disconnected);
        // Only the one enable was sent: the protection never went down.
        QCOMPARE(calls("killswitch"), killSwitchBefore + 1);
        QVERIFY(core.killSwitchController()->activatedProtection());

        // Only this explicit call lifts the kill switch, and the service records it as
        // "[disable][all]".
        core.disableKillSwitch();
        waitForCalls("killswitch", killSwitchBefore + 2);
        QCOMPARE(m_service.calls("killswitch").last(), QStringLiteral("[disable][all]"));
    }

    void disconnectionIsNeverFollowedByAReconnection_data()
    {
        QTest::addColumn<bool>("crashFirst");
        QTest::newRow("program killed after the disconnection was asked for") << false;
        QTest::newRow("disconnection asked while a reconnection waits") << true;
    }

    // A user who asked for the disconnection is not connected again: neither when the
    // tunnel program that did not end is killed (an abnormal end), nor when the request
    // comes while the reconnection after a crash waits for its turn.
    void disconnectionIsNeverFollowedByAReconnection()
    {
        QFETCH(bool, crashFirst);
        TestableVpnCore core(nullptr);
        const int killSwitchBefore = calls("killswitch");
        core.setVpnServerIp(QStringLiteral("198.51.100.7"), QStringLiteral("Germany, Berlin"));
        core.connectToVpn();
        core.client()->connectTunnel();
        waitForCalls("killswitch", killSwitchBefore + 1);
        // From here on, stop leaves the end of the program to be reported separately.
        core.client()->programHangs = true;

        // crash is followed by a disconnection while the reconnection still waits. stop leaves
        // Reconnecting as it is, so the core itself has to reach Disconnected.
        if (crashFirst) {
            core.client()->crash();
            QCOMPARE(core.connectionState(), ConnectionState::Reconnecting);
            core.disconnectFromVpn();
        } else {
            core.disconnectFromVpn();
            QCOMPARE(core.connectionState(), ConnectionState::Disconnecting);
            // The killed program reports a crash exit code after the stop; this must not count as
            // a crash.
            core.client()->killedAfterStop();
        }
        QCOMPARE(core.connectionState(), ConnectionState::Disconnected);
        // Only the crash row raised the attempt counter, by one.
        QCOMPARE(core.reconnectionAttempts(), crashFirst ? 1 : 0);
        QVERIFY(!core.killSwitchController()->activatedProtection());
        waitForCalls("killswitch", killSwitchBefore + 2);
        QCOMPARE(m_service.calls("killswitch").last(), QStringLiteral("[disable][all]"));

        // The wait covers the reconnection delay, so a late reconnection would show as a second
        // client or a third kill-switch call.
        QTest::qWait(1500);
        QCOMPARE(core.clientsCreated, 1);
        QCOMPARE(core.connectionState(), ConnectionState::Disconnected);
        QCOMPARE(calls("killswitch"), killSwitchBefore + 2);
    }

    // The server of an automatic reconnection is gone while it waits (the user picked the
    // best server of a country, which clears the address until the latency is known): the
    // attempt ends with its reason. The kill switch that held during the wait stays, and
    // the user is asked about it.
    void failedReconnectionEndsWithItsReason()
    {
        TestableVpnCore core(nullptr);
        QSignalSpy killSwitchEvents(&core, &VpnCore::killSwitchEventActivated);
        QSignalSpy stateSpy(&core, &VpnCore::connectionStateChanged);
        const int killSwitchBefore = calls("killswitch");
        core.setVpnServerIp(QStringLiteral("198.51.100.7"), QStringLiteral("Germany, Berlin"));
        core.connectToVpn();
        core.client()->connectTunnel();
        waitForCalls("killswitch", killSwitchBefore + 1);
        core.client()->crash();
        QCOMPARE(core.connectionState(), ConnectionState::Reconnecting);

        QTest::ignoreMessage(QtWarningMsg, "VpnCore: Something wrong..");
        // A country with no servers clears the address while the reconnection waits; the core logs
        // the warning registered above.
        core.setSearchModeForCountry(QStringLiteral("ZZ")); // no server there
        QTest::ignoreMessage(QtCriticalMsg,
                             "VpnCore: The automatic reconnection failed: VPN server IP is empty!");
        // The attempt ends with the validation text of the empty address, rather than creating a
        // client.
        QTRY_COMPARE_WITH_TIMEOUT(core.connectionState(), ConnectionState::Disconnected, 5000);
        QCOMPARE(states(stateSpy).last(), int(ConnectionState::Disconnected));
        QCOMPARE(core.clientsCreated, 1);
        QCOMPARE(core.vpnConnectionInfo()->vpnConnectionErrorText(),
                 QStringLiteral("VPN server IP is empty!"));
        // The user is asked through the kill-switch event, and both the protection and its flag
        // stay on.
        QCOMPARE(killSwitchEvents.count(), 1);
        QVERIFY(core.killSwitchController()->activatedProtection());
        QVERIFY(StatusSettings().killswitchActivated());
        QTest::qWait(300);
        QCOMPARE(calls("killswitch"), killSwitchBefore + 1); // never lifted on its own

        // The user lifts it (the kill-switch dialog); a new connection is possible.
        core.disableKillSwitch();
        waitForCalls("killswitch", killSwitchBefore + 2);
        QCOMPARE(m_service.calls("killswitch").last(), QStringLiteral("[disable][all]"));
        // Once the kill switch is lifted, a fresh connection creates the second client and starts
        // normally.
        core.setVpnServerIp(QStringLiteral("198.51.100.7"), QStringLiteral("Germany, Berlin"));
        core.connectToVpn();
        QCOMPARE(core.clientsCreated, 2);
        QCOMPARE(core.connectionState(), ConnectionState::Connecting);
        core.disconnectFromVpn();
    }

    // A disconnection works from every state but Disconnected: also from a reconnection
    // whose tunnel client does not move on.
    void disconnectionFromEveryState_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("connecting") << int(ConnectionState::Connecting);
        QTest::newRow("connected") << int(ConnectionState::Connected);
        QTest::newRow("reconnecting after a crash") << int(ConnectionState::Reconnecting);
        QTest::newRow("reconnection of the tunnel program itself")
            << int(ConnectionState::Unknown); // the client reports Reconnecting while up
    }

    void disconnectionFromEveryState()
    {
        QFETCH(int, state);
        TestableVpnCore core(nullptr);
        core.setVpnServerIp(QStringLiteral("198.51.100.7"), QStringLiteral("Germany, Berlin"));
        core.connectToVpn();
        // The connecting row leaves the tunnel down, so stop is called from Connecting.
        if (state != ConnectionState::Connecting)
            core.client()->connectTunnel();
        core.client()->programHangs = true;
        if (state == ConnectionState::Reconnecting) {
            core.client()->crash();
        } else if (state == ConnectionState::Unknown) {
            core.client()->reconnectItself();
            state = ConnectionState::Reconnecting;
        }
        QCOMPARE(int(core.connectionState()), state);

        core.disconnectFromVpn();
        // Either state may follow the request, because the client may hold Disconnecting until
        // killedAfterStop ends it.
        QVERIFY(core.connectionState() == ConnectionState::Disconnecting ||
                core.connectionState() == ConnectionState::Disconnected);
        if (core.connectionState() == ConnectionState::Disconnecting)
            core.client()->killedAfterStop();
        QCOMPARE(core.connectionState(), ConnectionState::Disconnected);
        // The wait is longer than the reconnection delay, so no second client may appear
        // afterwards.
        QTest::qWait(1300);
        QCOMPARE(core.connectionState(), ConnectionState::Disconnected);
        QCOMPARE(core.clientsCreated, 1);
    }

    // A disable of the kill switch that fails leaves the rules that may be in force: the
    // user is asked again whether to lift them, and lifting them is tried once more.
    void failedKillSwitchDisableAsksAgain()
    {
        TestableVpnCore core(nullptr);
        QSignalSpy killSwitchEvents(&core, &VpnCore::killSwitchEventActivated);
        const int killSwitchBefore = calls("killswitch");
        core.setVpnServerIp(QStringLiteral("198.51.100.7"), QStringLiteral("Germany, Berlin"));
        core.connectToVpn();
        core.client()->connectTunnel();
        waitForCalls("killswitch", killSwitchBefore + 1);

        // While failing is set, the recording kill-switch tool fails every call, including the
        // disable that the disconnection sends.
        m_service.setFailing(QStringLiteral("killswitch"), true);
        core.disconnectFromVpn();
        QCOMPARE(core.connectionState(), ConnectionState::Disconnected);
        // The failed disable raises the kill-switch event, which asks the user again.
        QTRY_COMPARE_WITH_TIMEOUT(killSwitchEvents.count(), 1, 5000);
        m_service.setFailing(QStringLiteral("killswitch"), false);
        // The two calls are the enable and the failed disable.
        QCOMPARE(calls("killswitch"), killSwitchBefore + 2);
        QCOMPARE(core.vpnConnectionInfo()->vpnConnectionErrorText(),
                 QStringLiteral("Kill switch error: the kill switch tool failed with exit code 1"));
        // Because the disable failed, the rules may still be in force, so protection and its flag
        // are both kept.
        QVERIFY(core.killSwitchController()->activatedProtection());
        QVERIFY(StatusSettings().killswitchActivated());

        // The second attempt succeeds and clears both without raising another event.
        core.disableKillSwitch();
        waitForCalls("killswitch", killSwitchBefore + 3);
        QCOMPARE(m_service.calls("killswitch").last(), QStringLiteral("[disable][all]"));
        QTest::qWait(300);
        QCOMPARE(killSwitchEvents.count(), 1);
        QVERIFY(!core.killSwitchController()->activatedProtection());
        QVERIFY(!StatusSettings().killswitchActivated());
    }

    void crashWithoutAutomaticReconnection()
    {
        // init turns the setting back on before the next test.
        settings().setAutoReconnectionOnError(false);
        TestableVpnCore core(nullptr);
        QSignalSpy killSwitchEvents(&core, &VpnCore::killSwitchEventActivated);
        core.setVpnServerIp(QStringLiteral("198.51.100.7"), QStringLiteral("Germany, Berlin"));
        core.connectToVpn();
        core.client()->connectTunnel();
        core.client()->crash();
        // Without automatic reconnection, the first crash raises the kill-switch event at once.
        QCOMPARE(killSwitchEvents.count(), 1);
        QTest::qWait(1300);
        QCOMPARE(core.clientsCreated, 1);
        // The kill switch is lifted, so the next test does not start with it on.
        core.disableKillSwitch();
    }

    void serverChangeWhileConnected()
    {
        TestableVpnCore core(nullptr);
        core.setVpnServerIp(QStringLiteral("198.51.100.7"), QStringLiteral("Germany, Berlin"));
        core.connectToVpn();
        core.client()->connectTunnel();
        // The first client is kept, because core.client() will point to the new one after the
        // change.
        StandInClient *first = core.client();

        QElapsedTimer timer;
        timer.start();
        // Changing the server while connected stops the current client at once and connects to the
        // new server after the reconnection delay.
        core.setVpnServerIp(QStringLiteral("198.51.100.8"), QStringLiteral("France, Paris"));
        QCOMPARE(first->stops, 1);
        QCOMPARE(core.connectionState(), ConnectionState::Disconnected);
        QTRY_COMPARE_WITH_TIMEOUT(core.clientsCreated, 2, 3000);
        QVERIFY(timer.elapsed() >= 900);
        QCOMPARE(core.client()->connectionData().vpnServerIp, QStringLiteral("198.51.100.8"));
        core.disconnectFromVpn();
    }

    void portScan_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("one open port") << true;
        QTest::newRow("no open port") << false;
    }

    void portScan()
    {
        QFETCH(bool, open);
        settings().setNetworkProtocol(NetworkProtocol::OpenVpnTcp);
        // Index 0 selects the automatic port choice, which makes the core scan ports before
        // connecting.
        settings().setTcpPortIndex(0); // automatic
        QVERIFY(settings().autoPortSelection());

        QTcpServer listening;
        QVERIFY(listening.listen(QHostAddress::LocalHost));
        // This server is opened then closed only to obtain a local port that nothing listens on.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 closedPort = closed.serverPort();
        closed.close();

        TestableVpnCore core(nullptr);
        core.scanPorts = {closedPort};
        if (open)
            core.scanPorts.append(listening.serverPort());
        QSignalSpy stateSpy(&core, &VpnCore::connectionStateChanged);
        core.setVpnServerIp(QStringLiteral("127.0.0.1"), QStringLiteral("Local"));
        core.connectToVpn();
        // The scan runs before any client exists, and its state is Preparing.
        QCOMPARE(core.connectionState(), ConnectionState::Preparing);
        if (open) {
            QTRY_VERIFY_WITH_TIMEOUT(core.client(), 5000);
            // The client is given the port the scan found open, not the closed one listed first.
            QCOMPARE(core.client()->connectionData().port, listening.serverPort());
            core.disconnectFromVpn();
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(core.connectionState(), ConnectionState::Disconnected, 5000);
            QCOMPARE(core.clientsCreated, 0);
            QCOMPARE(core.vpnConnectionInfo()->property("vpnConnectionErrorText").toString(),
                     QStringLiteral("There are no ports for this connection"));
            // The error is reported, and the signal carries the state after the down handling.
            QCOMPARE(states(stateSpy).first(), int(ConnectionState::Preparing));
            // A scan with no open port ends in Disconnected with an error text, and no Error state
            // is ever signalled.
            QVERIFY(!states(stateSpy).contains(ConnectionState::Error));
            QCOMPARE(states(stateSpy).last(), int(ConnectionState::Disconnected));
        }
        settings().setNetworkProtocol(NetworkProtocol::OpenVpnUdp);
    }

    // Cancelling during the scan sends nothing to the kill switch or the DNS tool.
    void cancelDuringPortScan()
    {
        settings().setNetworkProtocol(NetworkProtocol::OpenVpnTcp);
        settings().setTcpPortIndex(0);
        TestableVpnCore core(nullptr);
        // Port 1 on localhost is taken as having nothing listening, so the scan cannot succeed.
        core.scanPorts = {1}; // nothing listens there
        const int killSwitchBefore = calls("killswitch");
        const int dnsBefore = calls("dns");
        core.setVpnServerIp(QStringLiteral("127.0.0.1"), QStringLiteral("Local"));
        core.connectToVpn();
        QCOMPARE(core.connectionState(), ConnectionState::Preparing);
        // Disconnecting during the scan ends at once, before any tool is told anything.
        core.disconnectFromVpn();
        QCOMPARE(core.connectionState(), ConnectionState::Disconnected);
        // The wait lets the scan finish, so a late result would show as a client or a tool call.
        QTest::qWait(1500);
        QCOMPARE(core.clientsCreated, 0);
        QCOMPARE(calls("killswitch"), killSwitchBefore);
        QCOMPARE(calls("dns"), dnsBefore);
        settings().setNetworkProtocol(NetworkProtocol::OpenVpnUdp);
    }

    void currentIpAnswers()
    {
        TestableVpnCore core(nullptr);
        Location answer;
        answer.setIpAndCountryCode(QStringLiteral("203.0.113.9"), QStringLiteral("NL"));
        // While disconnected, the answer becomes both the current and the last location.
        core.onRequestCurrentIpAddressFinished(answer);
        QCOMPARE(core.currentLocation().ip(), QStringLiteral("203.0.113.9"));
        QCOMPARE(core.lastLocation().ip(), QStringLiteral("203.0.113.9"));
        QCOMPARE(core.currentIpInfoText(), QStringLiteral("Your current IP"));

        core.setVpnServerIp(QStringLiteral("198.51.100.7"), QStringLiteral("Germany, Berlin"));
        core.connectToVpn();
        QCOMPARE(core.connectionState(), ConnectionState::Connecting);
        Location during;
        during.setIpAndCountryCode(QStringLiteral("198.51.100.7"), QStringLiteral("DE"));
        QTest::ignoreMessage(QtInfoMsg, "VpnCore: Request current IP address finished, skipping");
        // An answer that arrives while connecting is skipped: the current location is empty and
        // the last one is kept.
        core.onRequestCurrentIpAddressFinished(during);
        QVERIFY(core.currentLocation().ip().isEmpty());
        QCOMPARE(core.lastLocation().ip(), QStringLiteral("203.0.113.9"));
        core.disconnectFromVpn();
    }

    // The last location is restored at start; the connection follows the login in the
    // modern look and the server choice in the classic look, once only.
    // The start-up clean-up empties the status file: no stale flags and no other keys stay.
    void startupEmptiesStatusFile()
    {
        StatusSettings stale;
        stale.setKillswitchActivated(true);
        stale.setDnsActivated(true);
        // A key that is not a known flag must also be removed by the start-up clean-up.
        stale.setValue(QStringLiteral("Protection/leftover"), 1);
        // sync writes the stale values to disk before the core reads the file.
        stale.sync();
        TestableVpnCore core(nullptr);
        core.startupInitialization();
        StatusSettings after;
        QVERIFY(!after.killswitchActivated());
        QVERIFY(!after.dnsActivated());
        // empty means no key remains at all, not only that the flags are off.
        QVERIFY(after.empty());
    }

    void automaticConnectionAtStart_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::newRow("modern look") << false;
        QTest::newRow("classic look") << true;
    }

    void automaticConnectionAtStart()
    {
        QFETCH(bool, classic);
        Env::setClassicView(classic);
        settings().setConnectToLastLocation(true);
        TestableVpnCore core(nullptr);
        QVERIFY(core.autoConnectionToLastLocation());
        core.setVpnServerIp(QStringLiteral("198.51.100.7"), QStringLiteral("Germany, Berlin"));
        // In the classic look, choosing the server alone starts the connection; in the modern
        // look, it waits for the login.
        QCOMPARE(core.clientsCreated, classic ? 1 : 0);
        core.onUserLogged(true);
        QCOMPARE(core.clientsCreated, 1);
        // The automatic connection is used up after one connection, so a second login does not
        // connect again.
        QVERIFY(!core.autoConnectionToLastLocation());
        core.onUserLogged(true);
        QCOMPARE(core.clientsCreated, 1);
        core.disconnectFromVpn();
        // The look and the setting are global, and init does not reset them, so they are restored
        // here.
        settings().setConnectToLastLocation(false);
        Env::setClassicView(false);
    }

    // After a language switch the current location is published again from the last
    // valid answer.
    void retranslateRepublishesLocation()
    {
        TestableVpnCore core(nullptr);
        Location answer;
        answer.setIpAndCountryCode(QStringLiteral("203.0.113.9"), QStringLiteral("NL"));
        core.onRequestCurrentIpAddressFinished(answer);
        QSignalSpy changed(&core, &VpnCore::currentLocationChanged);
        // Retranslating emits the location once more, with the same address and country as the
        // last valid answer.
        core.retranslateUi();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(core.currentLocation().ip(), QStringLiteral("203.0.113.9"));
        QCOMPARE(core.currentLocation().countryCode(), QStringLiteral("NL"));
    }

    void favourites()
    {
        TestableVpnCore core(nullptr);
        core.updateFavorite(QStringLiteral("198.51.100.7"), true);
        // The favourite is stored in the shared settings, keyed by the server address.
        QVERIFY(settings().favorites().contains(QStringLiteral("198.51.100.7")));
        core.updateFavorite(QStringLiteral("198.51.100.7"), false);
        QVERIFY(!settings().favorites().contains(QStringLiteral("198.51.100.7")));
    }

    // The best server of a country comes from the latency results in the order they
    // arrived: the fastest that answered, never one that did not while another did.
    void bestServerOfACountry_data()
    {
        QTest::addColumn<QStringList>("pings");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fastest, not first to arrive")
            << QStringList{"198.51.100.2:30", "198.51.100.1:12"} << "198.51.100.1";
        QTest::newRow("failure arriving first")
            << QStringList{"198.51.100.1:100000", "198.51.100.2:250"} << "198.51.100.2";
        QTest::newRow("none answered")
            << QStringList{"198.51.100.2:100000", "198.51.100.1:100000"} << "198.51.100.2";
    }

    // Each ping result is "address:milliseconds", and 100000 counts as no answer. For example, the
    // first row has 30 ms for .2 arriving before 12 ms for .1, so .1 wins. When nothing answered,
    // the first result to arrive is taken.
    void bestServerOfACountry()
    {
        QFETCH(QStringList, pings);
        QFETCH(QString, expected);
        TestableVpnCore core(nullptr);
        // The address also serves as the name and both address fields; the other numbers are the
        // same for both servers.
        auto server = [](const char *ip, const char *city) {
            return Server(QLatin1String(ip), QStringLiteral("DE"), QLatin1String(city),
                          QLatin1String(ip), QLatin1String(ip), 10, 1.0f, 1);
        };
        // The server list must be known before the ping results, and the chosen address lands in
        // the connection info.
        core.onRequestServerListFinished(
            {server("198.51.100.1", "Berlin"), server("198.51.100.2", "Hamburg")});
        core.onLastPingRequestFinished(pings);
        QCOMPARE(core.vpnConnectionInfo()->vpnServerIp(), expected);
    }

    void countryCorrectionWhileConnected()
    {
        TestableVpnCore core(nullptr);
        core.onRequestServerListFinished(
            {Server(QStringLiteral("de-1"), QStringLiteral("DE"), QStringLiteral("Berlin"),
                    QStringLiteral("de-1"), QStringLiteral("198.51.100.7"), 10, 1.0f, 1)});
        core.setVpnServerIp(QStringLiteral("198.51.100.7"), QStringLiteral("Germany, Berlin"));
        core.connectToVpn();
        core.client()->connectTunnel();
        Location wrong;
        wrong.setIpAndCountryCode(QStringLiteral("198.51.100.7"), QStringLiteral("US"));
        QTest::ignoreMessage(QtWarningMsg, "VpnCore: Broken API, fixed countryCode 'US' -> 'DE'");
        // The answer's country differs from the connected server's entry in the server list; the
        // core replaces it with that entry's country and logs a warning.
        core.onRequestCurrentIpAddressFinished(wrong);
        QCOMPARE(core.currentLocation().countryCode(), QStringLiteral("DE"));
        core.disconnectFromVpn();
    }
};

// QTEST_GUILESS_MAIN runs the slots on a core application, whose event loop serves the timers, the
// tool calls and the QTRY waits.
QTEST_GUILESS_MAIN(TestVpnCore)
#include "tst_VpnCore.moc"
