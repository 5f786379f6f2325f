// The OpenVPN client without a real openvpn: the configuration it writes, and the
// management dialogue against a peer that speaks openvpn's lines.
#include "service/ServiceController.h"
#include "vpn/OpenVpnClient.h"
#include "vpn/OpenVpnPushReplyMessage.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>
#include <memory>

namespace {
ConnectionData record(NetworkProtocol::Value protocol, bool ipv6 = false,
                      const QStringList &dns = {})
{
    ConnectionData data(QStringLiteral("alice"), QStringLiteral("pa\\ss\"word"),
                        QStringLiteral("10.77.0.1"), protocol, 1194, true, ipv6, false,
                        DnsSettings(dns, false), DnsType::ObtainAutomatically);
    return data;
}

// The client with its management server open and a peer connected to it.
struct Dialogue
{
    // Owned by unique_ptr so each test's client and its management server go away when the
    // Dialogue leaves scope.
    std::unique_ptr<OpenVpnClient> client;
    // Plays the openvpn side of the management connection: it writes openvpn's lines and reads
    // what the client sends back.
    std::unique_ptr<QTcpSocket> peer;

    // Returns false if the client cannot open its management server or the peer does not connect
    // within 5000 ms. The port comes from managementPort() rather than being fixed, because the
    // server may listen on any port it chooses.
    bool open(const ConnectionData &data)
    {
        client = std::make_unique<OpenVpnClient>(nullptr, 47100);
        client->setConnectionData(data);
        if (!client->startManagementServer())
            return false;
        peer = std::make_unique<QTcpSocket>();
        peer->connectToHost(QHostAddress::LocalHost, quint16(client->managementPort()));
        return peer->waitForConnected(5000);
    }
    // Management lines end with a newline, so one is appended. flush pushes the bytes out now
    // instead of waiting for the event loop.
    void send(const QByteArray &line)
    {
        peer->write(line + "\n");
        peer->flush();
    }
    // Polls every 10 ms, spinning the event loop through qWait so the client can handle its
    // socket, until at least size bytes have arrived or 5000 ms have passed. A result shorter than
    // size means a timeout. A longer one means more arrived in the same poll, which makes the
    // tests' exact comparisons fail.
    QByteArray receive(int size)
    {
        QByteArray data;
        QElapsedTimer timer;
        timer.start();
        while (data.size() < size && timer.elapsed() < 5000) {
            QTest::qWait(10);
            data += peer->readAll();
        }
        return data;
    }
};
} // namespace

namespace {
// Records the service's kills instead of sending them; the test says whether openvpn runs.
class KillRecordingClient : public OpenVpnClient
{
public:
    // Lets a test stand in for the service: kills are counted, the program's running state is set
    // by hand, and stop bookkeeping can be reset.
    KillRecordingClient() : OpenVpnClient(nullptr, 47300) {}
    void killVpnProcess() override { ++kills; }
    void setProgramRunning(bool running)
    {
        // Writes the state of m_vpnProcess directly, so the client's checks of whether openvpn
        // runs see what the test decides.
        m_vpnProcess.setState(running ? ServiceProcess::Running : ServiceProcess::NotRunning);
    }
    bool managementOpen() const { return m_tcpServer.isOpen(); }
    // Clearing m_stopRequested mimics a new start after the stop, after which the pending stop
    // bound must not kill anything.
    void forgetStop() { m_stopRequested = false; }
    int kills = 0;
};
} // namespace

// Covers configuration text, escaping of credentials, the management line dialogue, the connection
// watchdog, bounded stopping and the handling of the program's end.
class TestOpenVpnClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void configuration_data();
    void configuration();
    void passwordEscaping();
    void fullDialogue();
    void restartOnItsOwn();
    void wrongPassword();
    void credentialsOnOneLine_data();
    void credentialsOnOneLine();
    void exitingWithoutFinishedLine();
    void stopIsBounded_data();
    void stopIsBounded();
    void watchdogCountsFromTheStateChange_data();
    void watchdogCountsFromTheStateChange();
    void stopFromEveryState_data();
    void stopFromEveryState();
    void pushReply_data();
    void pushReply();
    void assignIpLine_data();
    void assignIpLine();
    void programFinished_data();
    void programFinished();
    void emptyServerIsAnError();
    void missingProgramIsAnError();

private:
    // Created once in initTestCase and kept for the whole run; the slots never touch it directly.
    std::unique_ptr<ServiceController> m_controller;
};

void TestOpenVpnClient::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant, so these types must be registered before any
    // spy records ConnectionState::Id or DnsSettings values.
    qRegisterMetaType<ConnectionState::Id>();
    qRegisterMetaType<DnsSettings>();
    m_controller = std::make_unique<ServiceController>(false);
}

void TestOpenVpnClient::configuration_data()
{
    // Each row lists substrings that must appear in the written file and substrings that must not.
    // The absent list catches unreplaced placeholders such as <SERVER> and unwanted directives.
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("ipv6");
    QTest::addColumn<QStringList>("dns");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // The lines end in CRLF, and in the udp row (IPv6 off) these filters must directly follow the
    // replay lines after verb 3.
    const QString filters =
        QStringLiteral("pull-filter ignore ifconfig-ipv6\r\npull-filter ignore "
                       "route-ipv6\r\npull-filter ignore 'redirect-gateway ipv6'\r\n");
    // With no custom DNS the file has no dhcp-option line at all, and every template placeholder
    // has been substituted.
    QTest::newRow("udp")
        << int(NetworkProtocol::OpenVpnUdp) << false << QStringList()
        << QStringList{QStringLiteral("remote 10.77.0.1 1194 udp\n"),
                       QStringLiteral("\nverb 3\r\nmute-replay-warnings\r\nreplay-window 256\r\n") +
                           filters + QStringLiteral("\n"),
                       QStringLiteral("management 127.0.0.1 0\n"),
                       QStringLiteral("data-ciphers AES-256-GCM\n"),
                       QStringLiteral("<tls-crypt>\n#\n# 2048 bit OpenVPN static "
                                      "key\n#\n-----BEGIN OpenVPN Static key V1-----\n"),
                       QStringLiteral("<ca>\n-----BEGIN CERTIFICATE-----\n")}
        << QStringList{QStringLiteral("<SERVER>"),          QStringLiteral("<PORT>"),
                       QStringLiteral("<PROTOCOL>"),        QStringLiteral("<MANAGEMENT_PORT>"),
                       QStringLiteral("<ADDITIONAL_DATA>"), QStringLiteral("dhcp-option")};
    // With custom DNS, pushed DNS options are filtered out and the user's servers follow as
    // dhcp-option lines, one per address, IPv6 included. With IPv6 on, the ifconfig-ipv6 filter is
    // absent, and so are the replay lines, which the udp row has.
    QTest::newRow("tcp ipv6 custom dns")
        << int(NetworkProtocol::OpenVpnTcp) << true
        << QStringList{QStringLiteral("1.1.1.1"), QStringLiteral("2606:4700::1111")}
        << QStringList{QStringLiteral("remote 10.77.0.1 1194 tcp\n"),
                       QStringLiteral(
                           "\nverb 3\r\npull-filter ignore 'dhcp-option DNS'\r\npull-filter ignore "
                           "'dhcp-option DNS6'\r\n"
                           "dhcp-option DNS 1.1.1.1\r\ndhcp-option DNS 2606:4700::1111\r\n\n")}
        << QStringList{QStringLiteral("replay"), QStringLiteral("ifconfig-ipv6"),
                       QStringLiteral("<ADDITIONAL_DATA>")};
    // An invalid address ("foo") yields no dhcp-option line and no pull filter, leaving the block
    // after verb 3 empty.
    QTest::newRow("tcp invalid custom dns")
        << int(NetworkProtocol::OpenVpnTcp) << true << QStringList{QStringLiteral("foo")}
        << QStringList{QStringLiteral("\nverb 3\r\n\n")}
        << QStringList{QStringLiteral("dhcp-option")};
    QTest::newRow("stealth") << int(NetworkProtocol::Stealth) << false << QStringList()
                             << QStringList{QStringLiteral("remote 127.0.0.1 1194 tcp\n"),
                                            QStringLiteral("compress lz4-v2\n"),
                                            QStringLiteral(
                                                "route 10.77.0.1 255.255.255.255 net_gateway\r\n")}
                             << QStringList{QStringLiteral("management"), QStringLiteral("replay"),
                                            QStringLiteral("data-ciphers"),
                                            QStringLiteral("<ADDITIONAL_DATA>")};
}

void TestOpenVpnClient::configuration()
{
    QFETCH(int, protocol);
    QFETCH(bool, ipv6);
    QFETCH(QStringList, dns);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    OpenVpnClient client;
    client.setConnectionData(record(NetworkProtocol::Value(protocol), ipv6, dns));
    // updateConfigFile must succeed before configFilePath() names a readable file.
    QVERIFY(client.updateConfigFile());
    QFile file(client.configFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    // QVERIFY2 prints the missing substring, so a failing row shows which part went wrong.
    for (const QString &part : present)
        QVERIFY2(text.contains(part), qPrintable(part));
    for (const QString &part : absent)
        QVERIFY2(!text.contains(part), qPrintable(part));
    // Every protocol shares this head and the server certificate check, whatever the row.
    QVERIFY(text.startsWith(QStringLiteral("client\ndev tun\n")));
    QVERIFY(text.contains(QStringLiteral("remote-cert-eku \"TLS Web Server Authentication\"\n")));
}

void TestOpenVpnClient::passwordEscaping()
{
    // Backslash and double quote each gain a preceding backslash: a\b"c becomes a\\b\"c. Other
    // text, spaces included, passes unchanged.
    QCOMPARE(OpenVpnClient::escapePassword(QStringLiteral("a\\b\"c")),
             QStringLiteral("a\\\\b\\\"c"));
    QCOMPARE(OpenVpnClient::escapePassword(QStringLiteral("plain pw")), QStringLiteral("plain pw"));
    // Spaces are allowed inside a management argument; LF, CR and NUL are not, since any of them
    // could end the command early.
    QVERIFY(OpenVpnClient::isManagementArgument(QStringLiteral(" spaced  name ")));
    QVERIFY(!OpenVpnClient::isManagementArgument(QStringLiteral("name\nsignal SIGTERM")));
    QVERIFY(!OpenVpnClient::isManagementArgument(QStringLiteral("name\r")));
    QVERIFY(!OpenVpnClient::isManagementArgument(QString(QChar(0))));
    // 0 maps to "udp" and 2 to "Stealth", while 3 is outside the known values and gives an empty
    // string.
    QCOMPARE(OpenVpnClient::openVpnProtocolToString(0, true), QStringLiteral("udp"));
    QCOMPARE(OpenVpnClient::openVpnProtocolToString(2, false), QStringLiteral("Stealth"));
    QCOMPARE(OpenVpnClient::openVpnProtocolToString(3, false), QString());
}

void TestOpenVpnClient::fullDialogue()
{
    Dialogue d;
    QVERIFY(d.open(record(NetworkProtocol::OpenVpnUdp)));
    // The attempt is under way: the watchdog runs from here until the state changes.
    d.client->setConnectionState(ConnectionState::Connecting, QString(), false);
    QVERIFY(d.client->transitionLineTimerIsActive());
    QSignalSpy states(d.client.get(), &VpnClient::connectionStateChanged);
    QSignalSpy addresses(d.client.get(), &VpnClient::assignedInternalIp);
    QSignalSpy dns(d.client.get(), &VpnClient::dnsServerAddressesPushed);
    QSignalSpy bytes(d.client.get(), &VpnClient::byteCountChanged);

    // The greeting makes the client switch on state and log notifications, in that order.
    d.send(">INFO:OpenVPN Management Interface Version 5 -- type 'help' for more info");
    QCOMPARE(d.receive(QByteArray("state on\nlog on\n").size()), QByteArray("state on\nlog on\n"));
    // A password request gets the username first; the password only follows the SUCCESS reply for
    // it.
    d.send(">PASSWORD:Need 'Auth' username/password");
    QCOMPARE(d.receive(QByteArray("username 'Auth' \"alice\"\n").size()),
             QByteArray("username 'Auth' \"alice\"\n"));
    // The password is logged masked; ignoreMessage also proves the log line is emitted exactly as
    // written.
    QTest::ignoreMessage(QtInfoMsg, "OpenVpnClient: Sent password: ***");
    d.send("SUCCESS: 'Auth' username entered, but not yet verified");
    // The record's password pa\ss"word goes out as pa\\ss\"word inside double quotes.
    QCOMPARE(d.receive(QByteArray("password 'Auth' \"pa\\\\ss\\\"word\"\n").size()),
             QByteArray("password 'Auth' \"pa\\\\ss\\\"word\"\n"));

    // WAIT and ASSIGN_IP only report progress. The address is taken from the fourth
    // comma-separated field, and no connection state is emitted.
    d.send(">STATE:1765000000,WAIT,,,,,,");
    d.send(">STATE:1765000000,ASSIGN_IP,,10.8.0.2,,,,");
    QTRY_COMPARE(addresses.count(), 1);
    QVERIFY(d.client->transitionLineTimerIsActive()); // lines change nothing
    QCOMPARE(addresses.at(0).at(0).toString(), QStringLiteral("10.8.0.2"));
    // The push arrives inside a LOG line; DNS from dhcp-option entries is emitted as two
    // DnsSettings, IPv4 first and IPv6 second. ifconfig and route-gateway entries do not show in
    // either list.
    d.send(
        ">LOG:1765000000,,PUSH: Received control message: 'PUSH_REPLY,dhcp-option DNS 10.78.0.53,"
        "dhcp-option DNS6 fd00:78::53,route-gateway 10.8.0.1,ifconfig 10.8.0.2 255.255.255.0'");
    QTRY_COMPARE(dns.count(), 1);
    QCOMPARE(dns.at(0).at(0).value<DnsSettings>().dnsList(),
             QStringList{QStringLiteral("10.78.0.53")});
    QVERIFY(dns.at(0).at(1).value<DnsSettings>().dnsList().isEmpty()); // IPv6 is off
    // CONNECTED makes the client request byte counts with "bytecount 1", report Connected and stop
    // the watchdog.
    d.send(">STATE:1765000000,CONNECTED,SUCCESS,10.8.0.2,10.77.0.1,1194,,");
    QCOMPARE(d.receive(QByteArray("bytecount 1\n").size()), QByteArray("bytecount 1\n"));
    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<ConnectionState::Id>(), ConnectionState::Connected);
    QVERIFY(!d.client->transitionLineTimerIsActive());

    // The two numbers of a BYTECOUNT line come out as the signal's two arguments, in line order.
    d.send(">BYTECOUNT:1024,2048");
    QTRY_COMPARE(bytes.count(), 1);
    QCOMPARE(bytes.at(0).at(0).toULongLong(), 1024ull);
    QCOMPARE(bytes.at(0).at(1).toULongLong(), 2048ull);
    // A BYTECOUNT with one number emits nothing. An ASSIGN_IP after CONNECTED no longer changes
    // the address. The 200 ms wait gives both lines time to be read before the counts are checked.
    d.send(">BYTECOUNT:77");
    d.send(">STATE:1765000000,ASSIGN_IP,,10.8.0.9,,,,");
    QTest::qWait(200);
    QCOMPARE(bytes.count(), 1);
    QCOMPARE(addresses.count(), 1);
    QCOMPARE(d.client->assignedInternalIpAddress(), QStringLiteral("10.8.0.2"));
}

// openvpn restarts the connection itself (keep-alive over after a link cut): the state
// shows the reconnection until it reports CONNECTED again. Before the first CONNECTED
// the line changes nothing (the attempt is still "connecting").
void TestOpenVpnClient::restartOnItsOwn()
{
    Dialogue d;
    QVERIFY(d.open(record(NetworkProtocol::OpenVpnUdp)));
    QSignalSpy states(d.client.get(), &VpnClient::connectionStateChanged);
    // Before any CONNECTED, RECONNECTING leaves the state alone; the 200 ms wait shows that
    // nothing is emitted late either.
    d.send(">STATE:1765000000,RECONNECTING,init_instance,,,,,");
    QTest::qWait(200);
    QCOMPARE(states.count(), 0);
    d.send(">STATE:1765000000,CONNECTED,SUCCESS,10.8.0.2,10.77.0.1,1194,,");
    QCOMPARE(d.receive(QByteArray("bytecount 1\n").size()), QByteArray("bytecount 1\n"));
    QTRY_COMPARE(states.count(), 1);

    // After CONNECTED the same line reports Reconnecting, and its third argument is false.
    d.send(">STATE:1765000010,RECONNECTING,ping-restart,,,,,");
    QTRY_COMPARE(states.count(), 2);
    QCOMPARE(states.at(1).at(0).value<ConnectionState::Id>(), ConnectionState::Reconnecting);
    QCOMPARE(states.at(1).at(2).toBool(), false);
    // WAIT stays silent, so the next report is the CONNECTED one; it is the third state in all.
    d.send(">STATE:1765000011,WAIT,,,,,,");
    d.send(">STATE:1765000012,CONNECTED,SUCCESS,10.8.0.2,10.77.0.1,1194,,");
    QTRY_COMPARE(states.count(), 3);
    QCOMPARE(states.at(2).at(0).value<ConnectionState::Id>(), ConnectionState::Connected);
    QVERIFY(!d.client->transitionLineTimerIsActive());
}

void TestOpenVpnClient::wrongPassword()
{
    Dialogue d;
    QVERIFY(d.open(record(NetworkProtocol::OpenVpnTcp)));
    QSignalSpy states(d.client.get(), &VpnClient::connectionStateChanged);
    // Verification failure reports Error with a fixed text and true as third argument, and turns
    // off autoReconnectionOnError in the stored data.
    d.send(">PASSWORD:Verification Failed: 'Auth'");
    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<ConnectionState::Id>(), ConnectionState::Error);
    QCOMPARE(states.at(0).at(1).toString(), QStringLiteral("Error: Wrong Username/Password"));
    QCOMPARE(states.at(0).at(2).toBool(), true);
    QVERIFY(!d.client->connectionData().autoReconnectionOnError);

    // openvpn then ends (exit code 0 after an authentication failure): no reconnection.
    d.client->onOpenVpnProcessFinished(0);
    // The program's end then gives Disconnected, keeping the error text so it stays visible.
    QCOMPARE(states.count(), 2);
    QCOMPARE(states.at(1).at(0).value<ConnectionState::Id>(), ConnectionState::Disconnected);
    QCOMPARE(states.at(1).at(1).toString(), QStringLiteral("Error: Wrong Username/Password"));
}

void TestOpenVpnClient::credentialsOnOneLine_data()
{
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("sent");
    // Spaces in the name are kept inside the quotes, and a double quote is escaped just as in the
    // password.
    QTest::newRow("spaces kept") << " al  ice "
                                 << "pw" << QByteArray("username 'Auth' \" al  ice \"\n");
    QTest::newRow("quote in name") << "al\"ice"
                                   << "pw" << QByteArray("username 'Auth' \"al\\\"ice\"\n");
    // An empty expected line means the credentials are refused and nothing may be sent.
    QTest::newRow("line break in name") << "alice\nsignal SIGTERM"
                                        << "pw" << QByteArray();
    QTest::newRow("carriage return in password") << "alice"
                                                 << "pw\r" << QByteArray();
    QTest::newRow("line break in password") << "alice"
                                            << "pw\nhold release" << QByteArray();
}

// A line break would end the management command and start another one of the user's text.
void TestOpenVpnClient::credentialsOnOneLine()
{
    QFETCH(QString, userName);
    QFETCH(QString, password);
    QFETCH(QByteArray, sent);
    ConnectionData data = record(NetworkProtocol::OpenVpnTcp);
    data.userName = userName;
    data.password = password;
    Dialogue d;
    QVERIFY(d.open(data));
    QSignalSpy states(d.client.get(), &VpnClient::connectionStateChanged);
    // The refusal is logged as a critical message before any state is reported.
    if (sent.isEmpty())
        QTest::ignoreMessage(QtCriticalMsg,
                             "OpenVpnClient: Error: the user name or the password contains a line "
                             "break");
    d.send(">PASSWORD:Need 'Auth' username/password");
    if (!sent.isEmpty()) {
        // Only the username is checked; the password would need the SUCCESS reply, which is never
        // sent here.
        QCOMPARE(d.receive(sent.size()), sent);
        return;
    }
    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<ConnectionState::Id>(), ConnectionState::Error);
    QVERIFY(!d.client->connectionData().autoReconnectionOnError);
    // Waiting up to 5000 ms for a single byte and receiving none shows that neither credential
    // line was written.
    QCOMPARE(d.receive(1), QByteArray());
}

void TestOpenVpnClient::exitingWithoutFinishedLine()
{
    // openvpn announces its end, but the service never reports it: after 3000 ms the
    // client finds it still there (the service has not said otherwise), kills it and
    // finishes the disconnection itself.
    KillRecordingClient client;
    client.setConnectionData(record(NetworkProtocol::OpenVpnUdp));
    QVERIFY(client.startManagementServer());
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, quint16(client.managementPort()));
    QVERIFY(peer.waitForConnected(5000));
    // The socket connecting is not enough: the client must have accepted it before stop can ask
    // through it.
    QTRY_VERIFY(client.managementOpen());
    client.setConnectionState(ConnectionState::Connected, QString(), false);
    client.setProgramRunning(true);
    QSignalSpy states(&client, &VpnClient::connectionStateChanged);
    // The stop itself emits one state at once.
    client.stop();
    QCOMPARE(states.count(), 1);
    peer.write(">STATE:1765000000,EXITING,SIGTERM,,,,,\n");
    // One second after EXITING still no second state: the announcement alone does not finish the
    // disconnection.
    QTest::qWait(1000);
    QCOMPARE(states.count(), 1);
    // The fallback fires about 3000 ms after stop, so the 4000 ms timeout on top of the 1000 ms
    // wait leaves room for it.
    QTRY_COMPARE_WITH_TIMEOUT(states.count(), 2, 4000);
    QCOMPARE(states.at(1).at(0).value<ConnectionState::Id>(), ConnectionState::Disconnected);
    QCOMPARE(client.kills, 1);
    QTest::qWait(200);
    QCOMPARE(states.count(), 2); // stopped on request: no reconnection
}

void TestOpenVpnClient::stopIsBounded_data()
{
    // management says whether a peer is connected. then decides what openvpn does after the
    // request: ends in time, hangs, or is superseded by a new start. kills is the expected count.
    QTest::addColumn<bool>("management");
    QTest::addColumn<QString>("then");
    QTest::addColumn<int>("kills");
    QTest::newRow("openvpn ends when asked") << true << QStringLiteral("ends") << 0;
    QTest::newRow("openvpn ignores the request") << true << QStringLiteral("hangs") << 1;
    QTest::newRow("a new start since the stop") << true << QStringLiteral("restarted") << 0;
    QTest::newRow("no management connection") << false << QStringLiteral("hangs") << 1;
}

// A stop asks openvpn to end and returns at once; an openvpn that has not ended when the
// bound is over is killed through the service, so that the disconnection always completes.
void TestOpenVpnClient::stopIsBounded()
{
    QFETCH(bool, management);
    QFETCH(QString, then);
    QFETCH(int, kills);
    KillRecordingClient client;
    client.setConnectionData(record(NetworkProtocol::OpenVpnUdp));
    // A 300 ms bound keeps the row short; the later 600 ms wait is twice that, so an expiring
    // bound has surely fired.
    client.setStopKillTimeout(300);
    QTcpSocket peer;
    if (management) {
        QVERIFY(client.startManagementServer());
        peer.connectToHost(QHostAddress::LocalHost, quint16(client.managementPort()));
        QVERIFY(peer.waitForConnected(5000));
        QTRY_VERIFY(client.managementOpen());
    }
    client.setConnectionState(ConnectionState::Connected, QString(), false);
    client.setProgramRunning(true);
    QSignalSpy states(&client, &VpnClient::connectionStateChanged);

    // stop returns true and reports Disconnecting at once, without waiting for openvpn.
    QVERIFY(client.stop());
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<ConnectionState::Id>(), ConnectionState::Disconnecting);
    if (!management) {
        // Nothing to ask openvpn through: the service kills it right away.
        QCOMPARE(client.kills, 1);
        QVERIFY(!client.stopKillTimerIsActive());
        return;
    }
    QCOMPARE(client.kills, 0);
    QByteArray sent;
    // The request goes out as "signal SIGTERM" ending in CRLF; the bytes may arrive in pieces, so
    // they are accumulated.
    QTRY_COMPARE((sent += peer.readAll()), QByteArray("signal SIGTERM\r\n"));
    if (then == QLatin1String("ends")) {
        // The program ends before the bound, so no kill is expected.
        client.setProgramRunning(false);
        client.onOpenVpnProcessFinished(0);
    } else if (then == QLatin1String("restarted")) {
        // A new start since the stop means the bound must not kill the new program.
        client.forgetStop();
    } else {
        // A hanging program draws this warning when the bound expires, together with one kill.
        QTest::ignoreMessage(QtWarningMsg,
                             "OpenVpnClient: The tunnel program did not end in time, killing it");
    }
    QTest::qWait(600);
    QCOMPARE(client.kills, kills);
    if (then != QLatin1String("hangs"))
        return;
    // The service reports the killed program's end: a stop, so no reconnection follows.
    client.setProgramRunning(false);
    // Exit code 1 after a kill still counts as a stop, so only Disconnected follows, and the 100
    // ms wait confirms no Reconnecting.
    client.onOpenVpnProcessFinished(1);
    QCOMPARE(states.count(), 2);
    QCOMPARE(states.at(1).at(0).value<ConnectionState::Id>(), ConnectionState::Disconnected);
    QTest::qWait(100);
    QCOMPARE(states.count(), 2);
}

void TestOpenVpnClient::watchdogCountsFromTheStateChange_data()
{
    QTest::addColumn<bool>("reconnecting");
    QTest::addColumn<QByteArray>("line");
    // Each row gives a line openvpn repeats while the attempt makes no progress, in the connecting
    // or the reconnecting state.
    QTest::newRow("connecting, waiting lines keep coming")
        << false << QByteArray(">STATE:1765000000,WAIT,,,,,,");
    QTest::newRow("connecting, log lines keep coming")
        << false << QByteArray(">LOG:1765000000,,TLS: Initial packet from [AF_INET]10.77.0.1:1194");
    QTest::newRow("reconnecting, write errors keep coming")
        << true
        << QByteArray(">LOG:1765000000,W,write UDPv4: Network is unreachable (fd=5,code=101)");
}

// The watchdog gives up an attempt that does not get anywhere, however much openvpn logs
// meanwhile: it counts from the change of state, not from the last line.
void TestOpenVpnClient::watchdogCountsFromTheStateChange()
{
    QFETCH(bool, reconnecting);
    QFETCH(QByteArray, line);
    KillRecordingClient client;
    client.setConnectionData(record(NetworkProtocol::OpenVpnUdp));
    // 500 ms watchdog; the chatter below arrives every 100 ms, so a watchdog restarted by each
    // line would never fire.
    client.setTransitionLineTimeout(500);
    QVERIFY(client.startManagementServer());
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, quint16(client.managementPort()));
    QVERIFY(peer.waitForConnected(5000));
    QTRY_VERIFY(client.managementOpen());
    client.setProgramRunning(true);
    // Connected stops the watchdog; the RECONNECTING line then puts the client back in a
    // transition, where the chatter must not keep it alive.
    if (reconnecting) {
        client.setConnectionState(ConnectionState::Connected, QString(), false);
        QVERIFY(!client.transitionLineTimerIsActive());
        peer.write(">STATE:1765000010,RECONNECTING,ping-restart,,,,,\n");
        QTRY_COMPARE(client.connectionStateId(), ConnectionState::Reconnecting);
    } else {
        client.setConnectionState(ConnectionState::Connecting, QString(), false);
    }
    QSignalSpy states(&client, &VpnClient::connectionStateChanged);
    // Five lines arrive within each 500 ms window, which is what shows the count starts at the
    // state change and not at the latest line.
    QTimer chatter;
    chatter.setInterval(100);
    connect(&chatter, &QTimer::timeout, &peer, [&peer, line] {
        peer.write(line + "\n");
        peer.flush();
    });
    chatter.start();
    QTest::ignoreMessage(QtCriticalMsg,
                         "OpenVpnClient: Perhaps you are on a very slow network or your "
                         "connection settings do not allow you to connect. Try changing the "
                         "server, protocol, or network port.");
    // The generous 10000 ms limit covers the 500 ms watchdog on slow machines.
    QTRY_COMPARE_WITH_TIMEOUT(client.connectionStateId(), ConnectionState::Error, 10000);
    chatter.stop();
    // The first report after the spy is Error with its own message, not Disconnected.
    QCOMPARE(states.first().at(0).value<ConnectionState::Id>(), ConnectionState::Error);
    QCOMPARE(states.first().at(1).toString(),
             QStringLiteral("Unable to connect to the selected VPN server"));
    // The client asked openvpn to end; the end of the program brings Disconnected.
    QByteArray sent;
    // Giving up also asks openvpn to end; the final Disconnected waits for the program's end.
    QTRY_VERIFY((sent += peer.readAll()).contains("signal SIGTERM\r\n"));
    client.setProgramRunning(false);
    client.onOpenVpnProcessFinished(0);
    QCOMPARE(client.connectionStateId(), ConnectionState::Disconnected);
}

void TestOpenVpnClient::stopFromEveryState_data()
{
    // expected lists the states stop emits, in order; programRuns sets whether openvpn is still
    // running.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("programRuns");
    QTest::addColumn<QList<int>>("expected");
    // The enum values are stored as int because the column holds QList<int>.
    const int disconnecting = ConnectionState::Disconnecting;
    const int disconnected = ConnectionState::Disconnected;
    QTest::newRow("connecting") << int(ConnectionState::Connecting) << true
                                << QList<int>{disconnecting};
    QTest::newRow("connected") << int(ConnectionState::Connected) << true
                               << QList<int>{disconnecting};
    QTest::newRow("connected, program gone")
        << int(ConnectionState::Connected) << false << QList<int>{disconnecting, disconnected};
    QTest::newRow("openvpn reconnects itself")
        << int(ConnectionState::Reconnecting) << true << QList<int>{disconnecting};
    QTest::newRow("reconnection after the program ended")
        << int(ConnectionState::Reconnecting) << false << QList<int>{disconnecting, disconnected};
    // An error stays shown until the program has ended.
    QTest::newRow("error") << int(ConnectionState::Error) << true << QList<int>{};
    QTest::newRow("error, program gone")
        << int(ConnectionState::Error) << false << QList<int>{disconnected};
    // Already Disconnecting or Disconnected: stop emits nothing.
    QTest::newRow("disconnecting") << int(ConnectionState::Disconnecting) << true << QList<int>{};
    QTest::newRow("disconnected") << int(ConnectionState::Disconnected) << false << QList<int>{};
}

// A stop leaves every state: Disconnecting while the program may still run, and at once
// Disconnected when nothing runs that could end later.
void TestOpenVpnClient::stopFromEveryState()
{
    QFETCH(int, state);
    QFETCH(bool, programRuns);
    QFETCH(QList<int>, expected);
    KillRecordingClient client;
    client.setConnectionData(record(NetworkProtocol::OpenVpnUdp));
    // The client passes through Connected first, and only then takes the row's state.
    client.setConnectionState(ConnectionState::Connected, QString(), false);
    client.setConnectionState(ConnectionState::Id(state), QString(), false);
    client.setProgramRunning(programRuns);
    QSignalSpy states(&client, &VpnClient::connectionStateChanged);
    QVERIFY(client.stop());
    QList<int> seen;
    // Only the state ids are compared; texts and flags of the reports are ignored.
    for (const auto &report : qAsConst(states))
        seen << int(report.at(0).value<ConnectionState::Id>());
    QCOMPARE(seen, expected);
    QCOMPARE(client.kills, programRuns ? 1 : 0); // no management connection: killed at once
    if (!programRuns)
        return;
    client.setProgramRunning(false);
    // Even a killed program's exit code (137) ends in Disconnected after a stop, and the 100 ms
    // wait shows no reconnection starts.
    client.onOpenVpnProcessFinished(137);
    QCOMPARE(client.connectionStateId(), ConnectionState::Disconnected);
    QTest::qWait(100);
    QCOMPARE(client.connectionStateId(), ConnectionState::Disconnected); // no reconnection
}

void TestOpenVpnClient::pushReply_data()
{
    // Rows give the pushed line, the IPv6 setting, custom DNS, the number of DNS signals expected
    // and the expected IPv4 and IPv6 lists.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("ipv6");
    QTest::addColumn<QStringList>("customDns");
    QTest::addColumn<int>("signalCount");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    // Two IPv4 servers and one IPv6 server, followed by an unrelated option.
    const QByteArray both = "PUSH: Received control message: 'PUSH_REPLY,dhcp-option DNS "
                            "10.0.0.1,dhcp-option DNS 10.0.0.2,"
                            "dhcp-option DNS fd00::1,ping 2'";
    QTest::newRow("both, ipv6 on")
        << both << true << QStringList() << 1 << QStringList{QStringLiteral("10.0.0.2")}
        << QStringList{QStringLiteral("fd00::1")};
    QTest::newRow("custom dns wins") << both << true << QStringList{QStringLiteral("9.9.9.9")} << 1
                                     << QStringList{QStringLiteral("9.9.9.9")} << QStringList();
    // These rows expect no DNS signal: a line without the control message prefix, bad addresses,
    // an empty push and bytes outside text.
    QTest::newRow("ipv4 only") << QByteArray("PUSH_REPLY,dhcp-option DNS 10.0.0.1") << true
                               << QStringList() << 0 << QStringList() << QStringList();
    QTest::newRow("garbage values")
        << QByteArray("PUSH_REPLY,dhcp-option DNS 999.1.1.1,dhcp-option DNS ::g,,,'") << true
        << QStringList() << 0 << QStringList() << QStringList();
    QTest::newRow("empty") << QByteArray("PUSH_REPLY") << true << QStringList() << 0
                           << QStringList() << QStringList();
    QTest::newRow("binary") << QByteArray("PUSH_REPLY,\x01\x02\xff dhcp-option DNS 1.2.3.4") << true
                            << QStringList() << 0 << QStringList() << QStringList();
}

void TestOpenVpnClient::pushReply()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, ipv6);
    QFETCH(QStringList, customDns);
    QFETCH(int, signalCount);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    // The ipv6 and customDns columns feed the record, so they steer which pushed servers are used.
    Dialogue d;
    QVERIFY(d.open(record(NetworkProtocol::OpenVpnUdp, ipv6, customDns)));
    QSignalSpy dns(d.client.get(), &VpnClient::dnsServerAddressesPushed);
    QSignalSpy states(d.client.get(), &VpnClient::connectionStateChanged);
    d.send(line);
    d.send(">STATE:1,CONNECTED,SUCCESS,10.8.0.2,10.77.0.1,1194,,"); // the next line is still read
    // Lines are read in order, so once the CONNECTED report is seen the earlier push line has been
    // handled.
    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(dns.count(), signalCount);
    if (signalCount) {
        QCOMPARE(dns.at(0).at(0).value<DnsSettings>().dnsList(), first);
        QCOMPARE(dns.at(0).at(1).value<DnsSettings>().dnsList(), second);
    }
}

void TestOpenVpnClient::assignIpLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("address");
    // Only a plain ASSIGN_IP line with a valid address in its fourth field yields an address. A
    // copy inside a LOG line, a missing field, octet 256, an empty field or trailing text yield
    // nothing.
    QTest::newRow("ipv4") << QByteArray(">STATE:1,ASSIGN_IP,,10.8.0.2,,,,")
                          << QStringLiteral("10.8.0.2");
    QTest::newRow("log copy") << QByteArray(">LOG:1,,MANAGEMENT: >STATE:1,ASSIGN_IP,,10.8.0.3,,,,")
                              << QString();
    QTest::newRow("no separators") << QByteArray(">STATE:1,ASSIGN_IP,10.8.0.2") << QString();
    QTest::newRow("not an address")
        << QByteArray(">STATE:1,ASSIGN_IP,,10.8.0.256,,,,") << QString();
    QTest::newRow("empty address") << QByteArray(">STATE:1,ASSIGN_IP,,,,,,") << QString();
    QTest::newRow("injected") << QByteArray(">STATE:1,ASSIGN_IP,,10.8.0.2 rm -rf,,,,") << QString();
}

void TestOpenVpnClient::assignIpLine()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, address);
    Dialogue d;
    QVERIFY(d.open(record(NetworkProtocol::OpenVpnUdp)));
    QSignalSpy addresses(d.client.get(), &VpnClient::assignedInternalIp);
    QSignalSpy states(d.client.get(), &VpnClient::connectionStateChanged);
    d.send(line);
    // The CONNECTED line marks the point by which the line under test has been read.
    d.send(">STATE:1,CONNECTED,SUCCESS,10.8.0.2,10.77.0.1,1194,,");
    QTRY_COMPARE(states.count(), 1);
    // An empty expected address means no assignedInternalIp signal at all.
    QCOMPARE(addresses.count(), address.isEmpty() ? 0 : 1);
    if (!address.isEmpty())
        QCOMPARE(addresses.at(0).at(0).toString(), address);
}

void TestOpenVpnClient::programFinished_data()
{
    QTest::addColumn<bool>("stopFirst");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<QString>("text");
    // Exit code 1 without a stop reports Disconnected with text CrashExit, then Reconnecting.
    QTest::newRow("crash") << false << 1
                           << QList<int>{ConnectionState::Disconnected,
                                         ConnectionState::Reconnecting}
                           << QStringLiteral("CrashExit");
    // Exit code 0 without a stop also reconnects, with an empty text.
    QTest::newRow("ended by itself")
        << false << 0 << QList<int>{ConnectionState::Disconnected, ConnectionState::Reconnecting}
        << QString();
    // After a stop, the end of the program completes the disconnection and nothing reconnects.
    QTest::newRow("stopped") << true << 0
                             << QList<int>{ConnectionState::Disconnecting,
                                           ConnectionState::Disconnected}
                             << QString();
}

void TestOpenVpnClient::programFinished()
{
    QFETCH(bool, stopFirst);
    QFETCH(int, exitCode);
    QFETCH(QList<int>, expected);
    QFETCH(QString, text);
    // A plain client with no program started: onOpenVpnProcessFinished is called directly to stand
    // in for the service's report.
    OpenVpnClient client;
    client.setConnectionData(record(NetworkProtocol::OpenVpnUdp));
    client.setConnectionState(ConnectionState::Connected, QString(), false);
    QSignalSpy states(&client, &VpnClient::connectionStateChanged);
    if (stopFirst)
        client.stop();
    client.onOpenVpnProcessFinished(exitCode);
    QList<int> seen;
    for (const auto &state : states)
        seen << int(state.at(0).value<ConnectionState::Id>());
    QCOMPARE(seen, expected);
    // The text sits on the Disconnected report, which is second when stop came first.
    QCOMPARE(states.at(stopFirst ? 1 : 0).at(1).toString(), text);
    if (stopFirst) {
        // A second finished report only logs that the client is already disconnected and emits no
        // state.
        QTest::ignoreMessage(QtInfoMsg, "OpenVpnClient: Already in disconnected state");
        client.onOpenVpnProcessFinished(0); // a second finished line changes nothing
        QCOMPARE(states.count(), expected.size());
    }
}

void TestOpenVpnClient::emptyServerIsAnError()
{
    OpenVpnClient client;
    ConnectionData data = record(NetworkProtocol::OpenVpnUdp);
    // A cleared server address is refused before anything runs.
    data.vpnServerIp.clear();
    client.setConnectionData(data);
    QSignalSpy states(&client, &VpnClient::connectionStateChanged);
    QTest::ignoreMessage(QtCriticalMsg, "OpenVpnClient: OpenVPN server is empty!");
    // start returns false; the last state is Error, and lastError holds the same text as the log.
    QVERIFY(!client.start());
    QCOMPARE(states.last().at(0).value<ConnectionState::Id>(), ConnectionState::Error);
    QCOMPARE(client.lastError(), QStringLiteral("OpenVPN server is empty!"));
}

// A missing program is an error whose text names the program, never its full path (the
// VPN core logs the text).
void TestOpenVpnClient::missingProgramIsAnError()
{
    // Points execPath at a file that does not exist, so start fails without touching the system's
    // openvpn.
    class ClientWithoutProgram : public OpenVpnClient
    {
    public:
        QString execPath() const override { return QStringLiteral("/nonexistent/openvpn"); }
    };
    ClientWithoutProgram client;
    client.setConnectionData(record(NetworkProtocol::OpenVpnUdp));
    QSignalSpy states(&client, &VpnClient::connectionStateChanged);
    QTest::ignoreMessage(QtCriticalMsg,
                         "OpenVpnClient: OpenVPN executable 'openvpn' does not exists");
    QVERIFY(!client.start());
    QCOMPARE(states.last().at(0).value<ConnectionState::Id>(), ConnectionState::Error);
    QCOMPARE(client.lastError(), QStringLiteral("OpenVPN executable 'openvpn' does not exists"));
    // No slash in the reported text shows that the path given by execPath is left out of the
    // message.
    QVERIFY(!states.last().at(1).toString().contains(QLatin1Char('/')));
}

QTEST_MAIN(TestOpenVpnClient)
#include "tst_OpenVpnClient.moc"
