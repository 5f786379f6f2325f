// The WireGuard client without the real service: configuration text and file, and the
// lines wireguard-service reports on the management connection.
#include "BuildConfig.h"
#include "TestSupport.h"
#include "base/AppPaths.h"
#include "service/ServiceController.h"
#include "vpn/Stunnel.h"
#include "vpn/WireGuardClient.h"

#include <QDir>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include <sys/stat.h>

namespace {
// Fixed private key text; the expected configuration must contain it verbatim.
const QString privateKey = QStringLiteral("yAup8SN+mJEFao15oed8vzBId+xv2aVTQvLJtJ7mBbs=");

// The third argument is not what publicKey() reports: configurationText expects the build's
// wireGuardPeerPublicKey instead.
WireGuardConfig validConfig()
{
    WireGuardConfig config;
    config.setData(QStringLiteral("10.10.0.2"), privateKey,
                   QStringLiteral("accountOwnKeyThatIsNotUsed="));
    return config;
}

ConnectionData record()
{
    return ConnectionData(QStringLiteral("alice"), QStringLiteral("pw"),
                          QStringLiteral("10.77.0.1"), NetworkProtocol::WireGuard, 0, true, false,
                          false, DnsSettings(), DnsType::ObtainAutomatically);
}
} // namespace

class TestWireGuardClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void configurationText();
    void configFileNames();
    void configFileIsPrivate();
    void managementLines_data();
    void managementLines();
    void programFinished();
    void stunnelConfiguration();

private:
    // Kept for the whole run.
    std::unique_ptr<ServiceController> m_controller;
    // Lives for the whole run because the config folder set in initTestCase points inside it.
    QTemporaryDir m_dir;
};

void TestWireGuardClient::initTestCase()
{
    qRegisterMetaType<ConnectionState::Id>();
    m_controller = std::make_unique<ServiceController>(false);
    QVERIFY(m_dir.isValid());
    // The folder is set through a static call, so every WireGuardClient in this run writes its
    // config there.
    WireGuardClient::setConfigFolder(m_dir.filePath(QStringLiteral("config")));
}

void TestWireGuardClient::configurationText()
{
    const WireGuardConfig config = validConfig();
    QVERIFY(config.isValid());
    QCOMPARE(config.publicKey(), QString::fromLatin1(BuildConfig::wireGuardPeerPublicKey));
    QCOMPARE(config.publicKey().size(), 44);
    QVERIFY(!config.ipv6Enabled());
    // The expected text: the address with /32, DNS servers joined by commas, all IPv4 traffic
    // allowed through the peer and the endpoint at port 55888 of the server address.
    const QString expected =
        QStringLiteral(
            "[Interface]\nPrivateKey = %1\nAddress = 10.10.0.2/32\nDNS = 1.1.1.1,9.9.9.9\n\n"
            "[Peer]\nPublicKey = %2\nAllowedIPs = 0.0.0.0/0\nEndpoint = 10.77.0.1:55888\n")
            .arg(privateKey, config.publicKey());
    const DnsSettings dns(QStringList{QStringLiteral("1.1.1.1"), QStringLiteral("9.9.9.9")}, false);
    QCOMPARE(config.configurationData(QStringLiteral("10.77.0.1"), dns, false), expected);
    // ipv6Enabled() is false for this config, and the last argument leaves the text unchanged.
    QCOMPARE(config.configurationData(QStringLiteral("10.77.0.1"), dns, true), expected);
    // Without DNS servers the DNS line is still written, with nothing after the equals sign.
    QVERIFY(config.configurationData(QStringLiteral("10.77.0.1"), DnsSettings(), false)
                .contains(QStringLiteral("\nDNS = \n")));

    WireGuardConfig empty;
    // An empty private key makes the config invalid and its text empty.
    empty.setData(QStringLiteral("10.10.0.2"), QString(), QString());
    QVERIFY(!empty.isValid());
    QCOMPARE(empty.configurationData(QStringLiteral("10.77.0.1"), dns, false), QString());
    WireGuardConfig cleared = validConfig();
    // clear empties the address and both keys, including the public key that otherwise comes from
    // the build.
    cleared.clear();
    QVERIFY(cleared.ip().isEmpty() && cleared.privateKey().isEmpty() &&
            cleared.publicKey().isEmpty());
}

// prepareEmptyConfigFile returns dir/base.conf, deleting an existing file of that name first; when
// the name cannot be freed it tries base1.conf, base2.conf and so on.
void TestWireGuardClient::configFileNames()
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("wg-varnelvpn.conf"));
    QCOMPARE(WireGuardClient::configBaseName(), QStringLiteral("wg-varnelvpn"));
    QCOMPARE(WireGuardClient::prepareEmptyConfigFile(dir.path(), WireGuardClient::configBaseName()),
             plain);

    QFile existing(plain);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    // An existing file is removed and its name handed back.
    QCOMPARE(WireGuardClient::prepareEmptyConfigFile(dir.path(), WireGuardClient::configBaseName()),
             plain);
    QVERIFY(!QFile::exists(plain));

    // A name that cannot be deleted (here: a folder with content) moves to numbered names.
    QVERIFY(QDir().mkpath(plain + QStringLiteral("/keep")));
    const QString first =
        WireGuardClient::prepareEmptyConfigFile(dir.path(), WireGuardClient::configBaseName());
    // The blocked plain name leads to number 1, and blocking that one too leads to number 2.
    QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("wg-varnelvpn1.conf"));
    QVERIFY(QDir().mkpath(first + QStringLiteral("/keep")));
    QCOMPARE(QFileInfo(WireGuardClient::prepareEmptyConfigFile(dir.path(),
                                                               WireGuardClient::configBaseName()))
                 .fileName(),
             QStringLiteral("wg-varnelvpn2.conf"));
}

void TestWireGuardClient::configFileIsPrivate()
{
    // setData is static: the account data is shared by every client until replaced.
    WireGuardClient::setData(validConfig());
    WireGuardClient client;
    client.setConnectionData(record());
    QVERIFY(client.updateConfigFile());
    const QString path = client.configFilePath();
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("wg-varnelvpn.conf"));
    struct stat info;
    // stat reads the raw mode bits of the written file.
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // All permission bits are cleared: owner, group and others get no access.
    QCOMPARE(int(info.st_mode & 0777), 0);
    // The file holds exactly the text configurationData builds from the record's server address
    // and safeDnsSettings.
    QCOMPARE(QFileInfo(path).size(),
             qint64(validConfig()
                        .configurationData(QStringLiteral("10.77.0.1"), record().safeDnsSettings(),
                                           false)
                        .size()));
    // Unlike ProbeClient's config, this one keeps its name across updates.
    QVERIFY(client.updateConfigFile()); // the old file is replaced under the same name
    QCOMPARE(client.configFilePath(), path);
    // This client reports no kill switch support and no watchdog marker lines.
    QVERIFY(!client.supportsKillSwitch());
    QVERIFY(client.transitionLines().isEmpty());

    WireGuardClient::setData(WireGuardConfig());
    // Cleared account data still counts as success and writes an empty file.
    QVERIFY(client.updateConfigFile()); // no account data: an empty file
    QCOMPARE(QFileInfo(client.configFilePath()).size(), qint64(0));
}

void TestWireGuardClient::managementLines_data()
{
    // Each row gives the bytes the peer writes, then the expected assignedInternalIp addresses,
    // state changes, lastError for Error rows, and byte counts as flat pairs in signal order.
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QString>("lastError");
    QTest::addColumn<QList<qulonglong>>("bytes");
    QTest::newRow("interface then endpoint")
        << QByteArray("interface: lo\nendpoint: 10.77.0.1:55888\n>STATE:CONNECTED\n")
        << QStringList{QStringLiteral("127.0.0.1")} << QList<int>{ConnectionState::Connected}
        << QString() << QList<qulonglong>();
    // A WIREGUARD: prefix is accepted, and the endpoint alone yields its host part without the
    // port.
    QTest::newRow("endpoint only, prefixed") << QByteArray("WIREGUARD:endpoint: 10.77.0.1:55888\n")
                                             << QStringList{QStringLiteral("10.77.0.1")}
                                             << QList<int>() << QString() << QList<qulonglong>();
    // An interface value containing a colon is ignored, so the endpoint address is reported
    // instead.
    QTest::newRow("bad interface line")
        << QByteArray("interface: a: b\nendpoint: 10.77.0.1:55888\n")
        << QStringList{QStringLiteral("10.77.0.1")} << QList<int>() << QString()
        << QList<qulonglong>();
    // The text after ERROR: becomes lastError.
    QTest::newRow("error text") << QByteArray(">STATE:ERROR:No handshake\n") << QStringList()
                                << QList<int>{ConnectionState::Error}
                                << QStringLiteral("No handshake") << QList<qulonglong>();
    // Error text with a further colon still gives the Error state, but lastError stays empty.
    QTest::newRow("error with colon")
        << QByteArray(">STATE:ERROR:a:b\n") << QStringList() << QList<int>{ConnectionState::Error}
        << QString() << QList<qulonglong>();
    // Each ">BYTECOUNT:N B, M B" line emits one pair.
    QTest::newRow("byte counts") << QByteArray(">BYTECOUNT:1024 B, 2048 B\n>BYTECOUNT:5 B, 6 B\n")
                                 << QStringList() << QList<int>() << QString()
                                 << QList<qulonglong>{1024, 2048, 5, 6};
    // A byte count with three parts emits nothing, and the CONNECTED line after it is not handled
    // either.
    QTest::newRow("three parts end the pass")
        << QByteArray(">BYTECOUNT:1 B, 2 B, 3 B\n>STATE:CONNECTED\n") << QStringList()
        << QList<int>() << QString() << QList<qulonglong>();
    QTest::newRow("disconnected") << QByteArray(">STATE:CONNECTED\n>STATE:DISCONNECTED\n")
                                  << QStringList()
                                  << QList<int>{ConnectionState::Connected,
                                                ConnectionState::Disconnected}
                                  << QString() << QList<qulonglong>();
    // None of these lines produces a signal: the endpoint is no address, the state marker sits
    // behind control bytes on its line, and the interface line is empty.
    QTest::newRow("hostile") << QByteArray(
                                    "endpoint: nowhere\n\x01\x02\xff>STATE:CONNECTED\ninterface:\n")
                             << QStringList() << QList<int>() << QString() << QList<qulonglong>();
}

void TestWireGuardClient::managementLines()
{
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, addresses);
    QFETCH(QList<int>, states);
    QFETCH(QString, lastError);
    QFETCH(QList<qulonglong>, bytes);
    // 47300 is the port the management server is asked for.
    WireGuardClient client(nullptr, 47300);
    client.setConnectionData(record());
    // Only the management server is started; the lines come from the QTcpSocket below.
    QVERIFY(client.startManagementServer());
    QSignalSpy addressSpy(&client, &VpnClient::assignedInternalIp);
    QSignalSpy stateSpy(&client, &VpnClient::connectionStateChanged);
    QSignalSpy byteSpy(&client, &VpnClient::byteCountChanged);
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, quint16(client.managementPort()));
    QVERIFY(peer.waitForConnected(5000));
    peer.write(lines);
    peer.flush();
    // A fixed 300 ms wait lets the client read and handle all lines before the spies are read.
    QTest::qWait(300);

    QStringList seenAddresses;
    for (const auto &signal : addressSpy)
        seenAddresses << signal.at(0).toString();
    QCOMPARE(seenAddresses, addresses);
    QList<int> seenStates;
    for (const auto &signal : stateSpy)
        seenStates << int(signal.at(0).value<ConnectionState::Id>());
    QCOMPARE(seenStates, states);
    if (states.contains(ConnectionState::Error)) {
        QCOMPARE(client.lastError(), lastError);
        // Error states are signalled with true as the third argument.
        QCOMPARE(stateSpy.last().at(2).toBool(), true);
    }
    QList<qulonglong> seenBytes;
    for (const auto &signal : byteSpy)
        seenBytes << signal.at(0).toULongLong() << signal.at(1).toULongLong();
    QCOMPARE(seenBytes, bytes);
}

void TestWireGuardClient::programFinished()
{
    WireGuardClient client;
    client.setConnectionData(record());
    client.setConnectionState(ConnectionState::Connected, QString(), false);
    QSignalSpy states(&client, &VpnClient::connectionStateChanged);
    // Exit code 1 while connected signals Disconnected with the text "CrashExit" and then
    // Reconnecting with true as third argument.
    client.onWireGuardProcessFinished(1);
    QCOMPARE(states.count(), 2);
    QCOMPARE(states.at(0).at(0).value<ConnectionState::Id>(), ConnectionState::Disconnected);
    QCOMPARE(states.at(0).at(1).toString(), QStringLiteral("CrashExit"));
    QCOMPARE(states.at(1).at(0).value<ConnectionState::Id>(), ConnectionState::Reconnecting);
    QCOMPARE(states.at(1).at(2).toBool(), true);

    WireGuardClient stopped;
    stopped.setConnectionData(record());
    stopped.setConnectionState(ConnectionState::Connected, QString(), false);
    QSignalSpy stoppedStates(&stopped, &VpnClient::connectionStateChanged);
    // After stop, exit code 0 ends in a plain Disconnected as the second of two state changes.
    stopped.stop();
    stopped.onWireGuardProcessFinished(0);
    QCOMPARE(stoppedStates.count(), 2);
    QCOMPARE(stoppedStates.at(1).at(0).value<ConnectionState::Id>(), ConnectionState::Disconnected);
}

void TestWireGuardClient::stunnelConfiguration()
{
    // stunnel's configuration lives in the program data folder, which needs root.
    VARNEL_REQUIRE_ROOT();
    // Remembered so that cleanup removes only folders this test created.
    const bool dataFolderExisted = QDir(AppPaths::programDataPath()).exists();
    const bool configFolderExisted = QDir(AppPaths::configDirInProgramDataPath()).exists();
    Stunnel stunnel;
    QVERIFY(stunnel.writeConfigFile(QStringLiteral("vpn.example.net")));
    QFile file(Stunnel::confFileNamePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The config starts with TLS 1.2, TCP_NODELAY on both socket sides and client mode.
    QVERIFY(text.startsWith("sslVersion = TLSv1.2\nsocket = l:TCP_NODELAY=1\nsocket = "
                            "r:TCP_NODELAY=1\nclient = yes\n"));
    QVERIFY(text.contains("\n[openvpn]\naccept = 127.0.0.1:1194\nconnect = vpn.example.net:443\n"));
    QVERIFY(text.contains("foreground = yes\n"));
    // No '<' is left, so no template marker remains unreplaced.
    QVERIFY(!text.contains("<"));
    QCOMPARE(Stunnel::confFileName(), QStringLiteral("stunnel.conf"));
    QVERIFY(Stunnel::appFileNamePath().endsWith(QStringLiteral("/stunnel/bin/stunnel")));
    file.close();
    QFile::remove(Stunnel::confFileNamePath());
    // Removes the data folder if the test created it, otherwise only the config folder if that one
    // is new.
    if (!dataFolderExisted)
        QDir(AppPaths::programDataPath()).removeRecursively();
    else if (!configFolderExisted)
        QDir(AppPaths::configDirInProgramDataPath()).removeRecursively();
}

QTEST_MAIN(TestWireGuardClient)
#include "tst_WireGuardClient.moc"
