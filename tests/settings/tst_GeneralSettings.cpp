// General settings on a temporary settings file, without any secret store: every default,
// every read correction, the write rules and the enciphered credentials.
#include "SettingsTestSupport.h"
#include "base/AutoStart.h"
#include "base/Env.h"
#include "settings/GeneralSettings.h"
#include "settings/SimpleCrypt.h"
#include "vpn/OpenVpnProtocolSupport.h"
#include "vpn/SupportedProtocols.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace SettingsTestSupport;

namespace {
// A registry for a machine that runs OpenVPN only.
class NoWireGuard : public ProtocolSupport
{
public:
    // Sets the inherited flags so that initialization counts as done but leaves an error message
    // behind. With this registry installed, wireGuardWithoutSupport expects WireGuard to be
    // refused and OpenVpnUdp to be chosen instead.
    void initialize(const QStringList &) override
    {
        m_initialized = true;
        // Any non-empty message serves here; no test compares its text.
        m_errorMessage = QStringLiteral("Kernel is too old!");
    }
};
} // namespace

// Each test starts with the settings file removed (init), and after each test the protocol
// registry is cleared (cleanup). Most tests build a GeneralSettings inside a block so that it is
// destroyed before the file is read back, then build a second one to prove the values come back.
class TestGeneralSettings : public QObject
{
    Q_OBJECT

private:
    // Holds the real OpenVPN support next to NoWireGuard. The test object owns it, so it outlives
    // every GeneralSettings built while it is installed. Only wireGuardWithoutSupport installs it,
    // through SupportedProtocols::setInstance.
    SupportedProtocols m_openVpnOnly{std::make_unique<OpenVpnProtocolSupport>(),
                                     std::make_unique<NoWireGuard>()};

private slots:
    // Both flags change what initialSetupCompleted answers, as freshDefaults and initialSetup
    // show. Every test that flips one of them sets it back to false before returning.
    void initTestCase()
    {
        Env::setClassicView(false);
        Env::setInitialSetup(false);
    }

    // Each test therefore starts from the built-in defaults, or from exactly the keys it writes
    // with writeKeys before it builds a GeneralSettings.
    void init() { removeFile(); }
    // Drops the registry that wireGuardWithoutSupport installs, so later tests such as
    // freshDefaults do not see the OpenVPN-only machine.
    void cleanup() { SupportedProtocols::setInstance(nullptr); }

    // With no file present, every getter must return its default. The fallback values checked in
    // readCorrections rely on these defaults.
    void freshDefaults()
    {
        GeneralSettings settings;
        QCOMPARE(settings.objectName(), QStringLiteral("Settings"));
        QVERIFY(!settings.initialSetupCompleted());
        QVERIFY(settings.isWritable());
        QVERIFY(settings.fileName().endsWith(QStringLiteral("/VPN/Varnel VPN.conf")));
        QCOMPARE(settings.allowAccessToLocalDevices(), true);
        QCOMPARE(settings.autoReconnectionOnError(), true);
        QCOMPARE(settings.autoUpdateEnabled(), true);
        QCOMPARE(settings.connectToLastLocation(), false);
        QCOMPARE(settings.ipv6Enabled(), false);
        QCOMPARE(settings.killswitchEnabled(), true);
        QCOMPARE(settings.showNotifications(), true);
        QCOMPARE(settings.splitTunnelingEnabled(), false);
        QCOMPARE(settings.currentServerId(), Env::defaultServerId());
        QCOMPARE(settings.dnsType(), DnsType::ObtainAutomatically);
        QVERIFY(settings.dnsServerAddresses().dnsList().isEmpty());
        QCOMPARE(settings.startMinimized(), StartMinimized::Disabled);
        // The expected default follows whatever registry instance() returns on the machine running
        // the test: WireGuard where it is supported, otherwise OpenVpnUdp.
        QCOMPARE(settings.networkProtocol(), SupportedProtocols::instance()->wireGuardIsSupported()
                                                 ? NetworkProtocol::WireGuard
                                                 : NetworkProtocol::OpenVpnUdp);
        QCOMPARE(settings.scale(), quint16(100));
        // Index 2 picks "100%" out of the five entries of scaleList, which matches scale 100.
        QCOMPARE(settings.scaleIndex(), 2);
        QCOMPARE(settings.scaleList(), (QStringList{"80%", "90%", "100%", "110%", "120%"}));
        QCOMPARE(settings.scrollBarPolicy(), 0);
        QCOMPARE(settings.tcpPortIndex(), 0);
        QCOMPARE(settings.udpPortIndex(), 0);
        QVERIFY(settings.userName().isEmpty());
        QVERIFY(settings.password().isEmpty());
        QVERIFY(!settings.vaildCredentials());
        QVERIFY(settings.favorites().isEmpty());
        QVERIFY(settings.logWindowPosition().isNull());
        // Twelve TCP entries, the first being "0". The ports test shows that index 0 gives port 0,
        // counts as automatic selection and is named "auto".
        QCOMPARE(settings.allowedTcpPortsList().size(), 12);
        QCOMPARE(settings.allowedTcpPortsList().first(), QStringLiteral("0"));
        QCOMPARE(settings.allowedUdpPortsList(), (QStringList{"88", "123", "443", "1194", "1289"}));
        QCOMPARE(settings.allowedTcpPortsForScan(),
                 (QList<quint16>{20, 21, 23, 25, 110, 143, 1194, 1239, 1289, 3389, 8080}));
        QCOMPARE(GeneralSettings::qmlPath("main.qml"), QStringLiteral("qrc:/qml/main.qml"));
        QCOMPARE(GeneralSettings::nameForAutoPortSelection(), QStringLiteral("Auto"));

        // The modern UI settings hang off the same object and have defaults of their own, which
        // modernUiKeysRead overrides from the file.
        ModernUiSettings *ui = settings.modernUiSettings();
        QCOMPARE(ui->darkMode(), true);
        QCOMPARE(ui->menuInIconMode(), false);
        QCOMPARE(ui->rememberMe(), true);
        QCOMPARE(ui->serverListExpanded(), false);
        QCOMPARE(ui->serverListVisibleInWideMode(), true);
        QCOMPARE(ui->wideMode(), false);

        // Classic view alone makes setup count as completed even with no file. It is reset at
        // once, so the following tests keep the state set in initTestCase.
        Env::setClassicView(true);
        QVERIFY(settings.initialSetupCompleted());
        Env::setClassicView(false);
    }

    // A file holding any key written by writeKeys (here killswitchEnabled) makes setup count as
    // completed. Env::setInitialSetup(true) turns the answer back to false on the same object.
    void initialSetup()
    {
        writeKeys({{"killswitchEnabled", false}});
        GeneralSettings settings;
        QVERIFY(settings.initialSetupCompleted());
        Env::setInitialSetup(true);
        QVERIFY(!settings.initialSetupCompleted());
        Env::setInitialSetup(false);
    }

    // Each row gives the keys written to the file, the property to read back, and the value
    // expected after reading corrects it. Values that are out of range or unusable fall back to
    // the defaults seen in freshDefaults.
    void readCorrections_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");

        // The scale 125 is not in scaleList, so the index falls back to 2 (100%). The scale 110
        // maps to index 3, and a text value also falls back to 2.
        QTest::newRow("scale 125") << QVariantMap{{"scale", 125}} << "scaleIndex" << QVariant(2);
        QTest::newRow("scale 110") << QVariantMap{{"scale", 110}} << "scaleIndex" << QVariant(3);
        QTest::newRow("scale text") << QVariantMap{{"scale", "big"}} << "scaleIndex" << QVariant(2);
        // The TCP list has twelve entries, so the valid indexes run from 0 to 11. Index 12 and -1
        // fall back to 0, while 11 is kept.
        QTest::newRow("tcp index 12")
            << QVariantMap{{"tcpPortIndex", 12}} << "tcpPortIndex" << QVariant(0);
        QTest::newRow("tcp index 11")
            << QVariantMap{{"tcpPortIndex", 11}} << "tcpPortIndex" << QVariant(11);
        QTest::newRow("tcp index negative")
            << QVariantMap{{"tcpPortIndex", -1}} << "tcpPortIndex" << QVariant(0);
        // The UDP list has five entries (88 to 1289). Index 5 is past its end and falls back to 0,
        // while 4 is kept.
        QTest::newRow("udp index 5")
            << QVariantMap{{"udpPortIndex", 5}} << "udpPortIndex" << QVariant(0);
        QTest::newRow("udp index 4")
            << QVariantMap{{"udpPortIndex", 4}} << "udpPortIndex" << QVariant(4);
        // Protocol 1 is kept; 9 is outside the enum and is read as 0.
        QTest::newRow("protocol tcp")
            << QVariantMap{{"networkProtocol", 1}} << "networkProtocol" << QVariant(1);
        QTest::newRow("protocol out of range")
            << QVariantMap{{"networkProtocol", 9}} << "networkProtocol" << QVariant(0);
        // Custom DNS (1) survives reading only together with at least one valid address. With no
        // addresses, or with only "foo", the type falls back to automatic (0).
        QTest::newRow("dns custom empty")
            << QVariantMap{{"dnsType", 1}} << "dnsType" << QVariant(0);
        QTest::newRow("dns custom invalid")
            << QVariantMap{{"dnsType", 1}, {"customDnsServerAddresses", QStringList{"foo"}}}
            << "dnsType" << QVariant(0);
        QTest::newRow("dns custom valid")
            << QVariantMap{{"dnsType", 1}, {"customDnsServerAddresses", QStringList{"1.1.1.1"}}}
            << "dnsType" << QVariant(1);
        // A stored proxy type (2) is not restored and is read as automatic (0). An unknown value
        // such as 7 is read as 0 too.
        QTest::newRow("dns proxy") << QVariantMap{{"dnsType", 2}} << "dnsType" << QVariant(0);
        QTest::newRow("dns out of range")
            << QVariantMap{{"dnsType", 7}} << "dnsType" << QVariant(0);
        QTest::newRow("start minimised")
            << QVariantMap{{"startMinimized", 2}} << "startMinimized" << QVariant(2);
        QTest::newRow("start minimised out of range")
            << QVariantMap{{"startMinimized", 5}} << "startMinimized" << QVariant(0);
        // An IPv4 address, a country code and a host name are all kept as the server id. A
        // path-like string and a braced UUID are both read as an empty id.
        QTest::newRow("server ipv4") << QVariantMap{{"currentServerId", "10.1.2.3"}}
                                     << "currentServerId" << QVariant("10.1.2.3");
        QTest::newRow("server country")
            << QVariantMap{{"currentServerId", "de"}} << "currentServerId" << QVariant("de");
        QTest::newRow("server host") << QVariantMap{{"currentServerId", "nl1.varnel.example"}}
                                     << "currentServerId" << QVariant("nl1.varnel.example");
        QTest::newRow("server junk") << QVariantMap{{"currentServerId", "not a server/../x"}}
                                     << "currentServerId" << QVariant("");
        QTest::newRow("server uuid")
            << QVariantMap{{"currentServerId", "{6f1c1c52-6b8e-4a57-9c3e-1f5e7a0b2c11}"}}
            << "currentServerId" << QVariant("");
        // ipv6Enabled stays false even though true is stored; ipv6WrittenButNotRead shows that the
        // value is still written.
        QTest::newRow("ipv6 never read")
            << QVariantMap{{"ipv6Enabled", true}} << "ipv6Enabled" << QVariant(false);
        QTest::newRow("bools") << QVariantMap{{"killswitchEnabled", false}} << "killswitchEnabled"
                               << QVariant(false);
        // The file key autoReconnectToVpn feeds the property autoReconnectionOnError.
        QTest::newRow("reconnect") << QVariantMap{{"autoReconnectToVpn", false}}
                                   << "autoReconnectionOnError" << QVariant(false);
        QTest::newRow("split list")
            << QVariantMap{{"splitTunnelingIpList", QStringList{"10.0.0.0/8", "1.1.1.1"}}}
            << "splitTunnelingIpList" << QVariant(QStringList{"10.0.0.0/8", "1.1.1.1"});
    }

    // Writes the row's keys, builds the settings, and reads the property by name through the Qt
    // property system. The exception is currentServerId, which is read through its getter.
    void readCorrections()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        writeKeys(stored);
        GeneralSettings settings;
        QVariant value = property == QLatin1String("currentServerId")
                             ? QVariant(settings.currentServerId())
                             : settings.property(qPrintable(property));
        // Enum-valued and other integer properties may come back in a QVariant of another type.
        // Converting to Int lets them compare equal to the plain int in the row, e.g.
        // networkProtocol 9 read as 0.
        if (expected.type() == QVariant::Int)
            value.convert(QMetaType::Int);
        QCOMPARE(value, expected);
        // When the DNS type falls back to automatic, no stale custom addresses may remain either.
        if (property == "dnsType" && expected.toInt() == 0)
            QVERIFY(settings.dnsServerAddresses().dnsList().isEmpty());
    }

    // Runs once with no file and once with a stored protocol value of 3. A machine without
    // WireGuard must end up on OpenVpnUdp in both cases.
    void wireGuardWithoutSupport_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("fresh") << false;
        QTest::newRow("stored 3") << true;
    }

    void wireGuardWithoutSupport()
    {
        QFETCH(bool, stored);
        if (stored)
            writeKeys({{"networkProtocol", 3}});
        // Installed before the settings object is built. cleanup removes it again after the test.
        SupportedProtocols::setInstance(&m_openVpnOnly);
        GeneralSettings settings;
        QCOMPARE(settings.networkProtocol(), NetworkProtocol::OpenVpnUdp);
        QVERIFY(!settings.networkProtocolIsWireguard());
    }

    // Walks the port tables for each protocol. TCP index 0 means port 0, automatic selection and
    // the name "auto". Index 7 gives 1194.
    void ports()
    {
        GeneralSettings settings;
        settings.setNetworkProtocol(NetworkProtocol::OpenVpnTcp);
        QCOMPARE(settings.portForNetworkProtocol(), quint16(0));
        QVERIFY(settings.autoPortSelection());
        QCOMPARE(settings.portNameForNetworkProtocol(), QStringLiteral("auto"));
        QSignalSpy tcpSpy(&settings, &GeneralSettings::tcpPortIndexChanged);
        settings.setTcpPortIndex(7);
        QCOMPARE(settings.portForNetworkProtocol(), quint16(1194));
        QCOMPARE(settings.portNameForNetworkProtocol(), QStringLiteral("1194"));
        // Setting index 7 a second time emits nothing. Index 12 is out of range, so the index
        // falls back to 0. That makes two signals: the first argument is true for the change to 7
        // and false for the fall-back to 0.
        settings.setTcpPortIndex(7);
        settings.setTcpPortIndex(12);
        QCOMPARE(settings.tcpPortIndex(), 0);
        QCOMPARE(tcpSpy.count(), 2);
        QCOMPARE(tcpSpy.at(0).at(0).toBool(), true);
        QCOMPARE(tcpSpy.at(1).at(0).toBool(), false);

        // UDP index 0 gives 88 and index 2 gives 443. Stealth reports 443 whatever the indexes
        // are, and WireGuard reports its own fixed port.
        settings.setNetworkProtocol(NetworkProtocol::OpenVpnUdp);
        QCOMPARE(settings.portForNetworkProtocol(), quint16(88));
        settings.setUdpPortIndex(2);
        QCOMPARE(settings.portForNetworkProtocol(), quint16(443));
        settings.setNetworkProtocol(NetworkProtocol::Stealth);
        QCOMPARE(settings.portForNetworkProtocol(), quint16(443));
        settings.setNetworkProtocol(NetworkProtocol::WireGuard);
        QCOMPARE(settings.portForNetworkProtocol(), quint16(55888));
        QVERIFY(settings.networkProtocolIsWireguard());

        // An index inside the table returns that entry, e.g. index 2 gives 7. Index 3 or -1 falls
        // back to the first entry, 5. networkPortsToList turns each port into its decimal text.
        const QList<quint16> table{5, 6, 7};
        QCOMPARE(GeneralSettings::networkPortIndexToValue(table, 2), quint16(7));
        QCOMPARE(GeneralSettings::networkPortIndexToValue(table, 3), quint16(5));
        QCOMPARE(GeneralSettings::networkPortIndexToValue(table, -1), quint16(5));
        QCOMPARE(GeneralSettings::networkPortsToList(table), (QStringList{"5", "6", "7"}));
    }

    // Index 4 gives scale 120. Indexes 5 and -1 are ignored, leaving 120 and emitting nothing, and
    // setting 4 again emits nothing either, so exactly one signal is seen. Saving stores the
    // percentage 120, not the index.
    void scaleIndex()
    {
        GeneralSettings settings;
        QSignalSpy spy(&settings, &GeneralSettings::scaleIndexChanged);
        settings.setScaleIndex(4);
        QCOMPARE(settings.scale(), quint16(120));
        settings.setScaleIndex(5);
        settings.setScaleIndex(-1);
        settings.setScaleIndex(4);
        QCOMPARE(settings.scale(), quint16(120));
        QCOMPARE(spy.count(), 1);
        settings.saveGeneralSettings();
        QCOMPARE(readKey("scale").toInt(), 120);
    }

    // Credentials are kept exactly as typed: white space is part of a password.
    void exactCredentials_data()
    {
        // Every row must round-trip unchanged. The valid column is false only when the user name
        // or the password consists of blanks alone.
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "john"
                               << "pw" << true;
        QTest::newRow("leading space") << " john"
                                       << " pw" << true;
        QTest::newRow("trailing space") << "john "
                                        << "pw " << true;
        QTest::newRow("double space") << "john  doe"
                                      << "two  spaces" << true;
        QTest::newRow("tab and runs") << "\tjohn   doe\t"
                                      << "\t a \t b \t" << true;
        QTest::newRow("no-break space") << QString::fromUtf8("j\xc2\xa0"
                                                             "d")
                                        << QString::fromUtf8("\xc2\xa0pw\xc2\xa0") << true;
        QTest::newRow("quotes and backslashes") << "a\"b\\c"
                                                << "\\\" '" << true;
        QTest::newRow("password only blanks") << "john"
                                              << "   " << false;
        QTest::newRow("user name only blanks") << "  "
                                               << "pw" << false;
    }

    // Each setter emits once, carrying the exact text, and repeating the same value emits nothing.
    // After the save, the file copy is deciphered and a new object is built, proving that neither
    // side trims or alters the text.
    void exactCredentials()
    {
        QFETCH(QString, userName);
        QFETCH(QString, password);
        QFETCH(bool, valid);
        {
            GeneralSettings settings;
            QSignalSpy userSpy(&settings, &GeneralSettings::userNameChanged);
            QSignalSpy passwordSpy(&settings, &GeneralSettings::passwordChanged);
            settings.setUserName(userName);
            settings.setPassword(password);
            QCOMPARE(settings.userName(), userName);
            QCOMPARE(settings.password(), password);
            QCOMPARE(userSpy.count(), 1);
            QCOMPARE(userSpy.at(0).at(0).toString(), userName);
            QCOMPARE(passwordSpy.count(), 1);
            QCOMPARE(passwordSpy.at(0).at(0).toString(), password);
            QCOMPARE(settings.vaildCredentials(), valid);
            settings.setUserName(userName);
            settings.setPassword(password);
            QCOMPARE(userSpy.count(), 1);
            QCOMPARE(passwordSpy.count(), 1);
            settings.saveGeneralSettings();
            // Saved in the file once the secret store's answer (a failure here) has come.
            QTRY_VERIFY(hasKey("password"));
        }
        // The file holds only enciphered strings; deciphering them with the build key must give
        // back the exact input.
        SimpleCrypt cipher(BuildConfig::settingsCipherKey);
        QCOMPARE(cipher.decryptToString(readKey("userName").toString()), userName);
        QCOMPARE(cipher.decryptToString(readKey("password").toString()), password);
        GeneralSettings again;
        QCOMPARE(again.userName(), userName);
        QCOMPARE(again.password(), password);
        QCOMPARE(again.vaildCredentials(), valid);
    }

    // With no session bus in this process (see main), the credentials land in the file enciphered.
    // Their ciphertexts must not contain the plain text, and no passwordInSecretStore key may
    // appear.
    void credentialsEncipheredWithoutStore()
    {
        {
            GeneralSettings settings;
            settings.setUserName(QStringLiteral("user@example.com"));
            settings.setPassword(QStringLiteral("s3cret"));
            settings.saveGeneralSettings();
        }
        const QString storedUser = readKey("userName").toString();
        const QString storedPassword = readKey("password").toString();
        QVERIFY(!storedUser.isEmpty());
        QVERIFY(!storedPassword.isEmpty());
        QVERIFY(!storedUser.contains(QStringLiteral("user")));
        QVERIFY(!storedPassword.contains(QStringLiteral("s3cret")));
        QVERIFY(!hasKey("passwordInSecretStore"));
        SimpleCrypt cipher(BuildConfig::settingsCipherKey);
        QCOMPARE(cipher.decryptToString(storedUser), QStringLiteral("user@example.com"));
        QCOMPARE(cipher.decryptToString(storedPassword), QStringLiteral("s3cret"));

        // Saving again without a change keeps the ciphertexts.
        {
            GeneralSettings settings;
            QCOMPARE(settings.userName(), QStringLiteral("user@example.com"));
            QCOMPARE(settings.password(), QStringLiteral("s3cret"));
            // Two saves with unchanged values; the checks after the block require the file strings
            // to stay identical to the first ones.
            settings.saveGeneralSettings();
            settings.saveGeneralSettings();
        }
        QCOMPARE(readKey("userName").toString(), storedUser);
        QCOMPARE(readKey("password").toString(), storedPassword);

        // A changed password gets a new ciphertext.
        {
            GeneralSettings settings;
            settings.setPassword(QStringLiteral("other"));
            settings.saveGeneralSettings();
        }
        // The new ciphertext differs from the old one and deciphers to the new password.
        QVERIFY(readKey("password").toString() != storedPassword);
        QCOMPARE(cipher.decryptToString(readKey("password").toString()), QStringLiteral("other"));
    }

    // An empty user name and an empty password leave their keys out of the file, while ordinary
    // settings such as killswitchEnabled are still written.
    void emptyCredentialsNotWritten()
    {
        GeneralSettings settings;
        settings.saveGeneralSettings();
        QVERIFY(!hasKey("userName"));
        QVERIFY(!hasKey("password"));
        QVERIFY(hasKey("killswitchEnabled"));
    }

    // Three kinds of stored text the cipher cannot use: plain text, a base64 blob the cipher
    // rejects, and text enciphered with a different key.
    void undecipherableCredentials_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain text") << "my password";
        QTest::newRow("wrong version")
            << QString::fromLatin1(QByteArray("\x02\x02zzzz").toBase64());
        QTest::newRow("other key") << SimpleCrypt(42).encryptToString(QStringLiteral("x"));
    }

    // Each kind is read as empty credentials, never as the raw stored text.
    void undecipherableCredentials()
    {
        QFETCH(QString, stored);
        writeKeys({{"userName", stored}, {"password", stored}});
        GeneralSettings settings;
        QVERIFY(settings.userName().isEmpty());
        QVERIFY(settings.password().isEmpty());
    }

    // resetAuthData emits each change once and turns rememberMe off. It removes both credential
    // keys and stores rememberMe false in the file without any call to save, so the next object
    // starts empty.
    void logoutForgetsCredentials()
    {
        {
            GeneralSettings settings;
            settings.setUserName(QStringLiteral("user"));
            settings.setPassword(QStringLiteral("pw"));
            settings.saveGeneralSettings();
        }
        GeneralSettings settings;
        QCOMPARE(settings.userName(), QStringLiteral("user"));
        QSignalSpy userSpy(&settings, &GeneralSettings::userNameChanged);
        QSignalSpy passwordSpy(&settings, &GeneralSettings::passwordChanged);
        settings.resetAuthData();
        QCOMPARE(userSpy.count(), 1);
        QCOMPARE(passwordSpy.count(), 1);
        QVERIFY(!settings.modernUiSettings()->rememberMe());
        QVERIFY(!hasKey("userName"));
        QVERIFY(!hasKey("password"));
        QCOMPARE(readKey("rememberMe").toBool(), false);
        GeneralSettings again;
        QVERIFY(again.userName().isEmpty());
        QVERIFY(again.password().isEmpty());
    }

    // The setter's value reaches the file, yet a new object starts with IPv6 off, as the
    // readCorrections row also shows.
    void ipv6WrittenButNotRead()
    {
        {
            GeneralSettings settings;
            settings.setIPv6Enabled(true);
            settings.saveGeneralSettings();
        }
        QCOMPARE(readKey("ipv6Enabled").toBool(), true);
        GeneralSettings settings;
        QCOMPARE(settings.ipv6Enabled(), false);
    }

    // Nothing here calls saveGeneralSettings. The reads after the block show that the values still
    // reach the file once the object is gone.
    void saveWritesAndRestores()
    {
        {
            GeneralSettings settings;
            settings.setKillswitchEnabled(false);
            settings.setAllowAccessToLocalDevices(false);
            settings.setShowNotifications(false);
            settings.setStartMinimized(StartMinimized::InSystemTray);
            settings.setNetworkProtocol(NetworkProtocol::Stealth);
            settings.setSplitTunnelingAppList({"app"});
            settings.setUseCustomDnsServerAddresses({"9.9.9.9", "bad", "::1"});
            settings.setDnsType(DnsType::UseCustomAddresses);
            settings.saveCurrentServerId(QStringLiteral("se"));
        }
        QCOMPARE(readKey("customDnsServerAddresses").toStringList(),
                 (QStringList{"9.9.9.9", "::1"}));
        GeneralSettings settings;
        QCOMPARE(settings.killswitchEnabled(), false);
        QCOMPARE(settings.allowAccessToLocalDevices(), false);
        QCOMPARE(settings.showNotifications(), false);
        QCOMPARE(settings.startMinimized(), StartMinimized::InSystemTray);
        QCOMPARE(settings.networkProtocol(), NetworkProtocol::Stealth);
        QCOMPARE(settings.splitTunnelingAppList(), QStringList{"app"});
        QCOMPARE(settings.dnsType(), DnsType::UseCustomAddresses);
        QCOMPARE(settings.dnsServerAddresses().dnsList(), (QStringList{"9.9.9.9", "::1"}));
        // Index 1 is the second saved address; index 2 lies past the end and gives an empty
        // string.
        QCOMPARE(settings.customDnsServerAddress(1), QStringLiteral("::1"));
        QVERIFY(settings.customDnsServerAddress(2).isEmpty());
        QCOMPARE(settings.currentServerId(), QStringLiteral("se"));
        QVERIFY(settings.useCustomDnsServerAddresses());
        QVERIFY(!settings.useProxyDns());
        QVERIFY(!settings.obtainDnsServerAddressAutomatically());
        // Switching to Proxy replaces the list with the loopback address 127.0.0.1.
        settings.setDnsType(DnsType::Proxy);
        QCOMPARE(settings.dnsServerAddresses().dnsList(), QStringList{"127.0.0.1"});
    }

    // The position is written to the file by the setter itself, with no save call.
    void logWindowPositionWrittenAtOnce()
    {
        GeneralSettings settings;
        settings.setLogWindowPosition(QRect(10, 20, 300, 400));
        QCOMPARE(readKey("logWindowPosition").toRect(), QRect(10, 20, 300, 400));
        GeneralSettings again;
        QCOMPARE(again.logWindowPosition(), QRect(10, 20, 300, 400));
    }

    // Adding a favorite that is already present changes nothing, and the order of first addition
    // is kept. Passing false removes the entry. sync flushes to the file before readKey looks at
    // it.
    void favorites()
    {
        GeneralSettings settings;
        settings.saveFavorite(QStringLiteral("de1.example"), true);
        settings.saveFavorite(QStringLiteral("us"), true);
        settings.saveFavorite(QStringLiteral("de1.example"), true);
        QCOMPARE(settings.favorites(), (QStringList{"de1.example", "us"}));
        settings.sync();
        QCOMPARE(readKey("favorites").toStringList(), (QStringList{"de1.example", "us"}));
        settings.saveFavorite(QStringLiteral("de1.example"), false);
        QCOMPARE(settings.favorites(), QStringList{"us"});
        settings.sync();
        GeneralSettings again;
        QCOMPARE(again.favorites(), QStringList{"us"});
    }

    // The list is stored under the key recentServers in the given order, at once. A temporary
    // object reads it back unchanged.
    void recentServerIds()
    {
        GeneralSettings settings;
        QVERIFY(settings.recentServerIds().isEmpty());
        const QStringList ids{"s2.example", "10.0.0.1", "s1.example"};
        settings.saveRecentServerIds(ids);
        QCOMPARE(readKey("recentServers").toStringList(), ids);
        QCOMPARE(GeneralSettings().recentServerIds(), ids);
    }

    // The plain-text export holds key=value lines such as killswitchEnabled=true. It leaves out
    // both credential keys and their ciphertexts, and returns false when the target directory does
    // not exist.
    void plainTextNeverHoldsCredentials()
    {
        GeneralSettings settings;
        settings.setUserName(QStringLiteral("someone"));
        settings.setPassword(QStringLiteral("hunter2"));
        settings.saveGeneralSettings();
        // Saved in the file once the secret store's answer (a failure here) has come.
        QTRY_VERIFY(hasKey("password"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.txt"));
        QVERIFY(settings.saveAsPlainText(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.contains(QStringLiteral("killswitchEnabled=true\n")));
        QVERIFY(!text.contains(QStringLiteral("userName")));
        QVERIFY(!text.contains(QStringLiteral("password=")));
        QVERIFY(!text.contains(readKey("userName").toString()));
        QVERIFY(!text.contains(readKey("password").toString()));
        QVERIFY(!settings.saveAsPlainText(dir.filePath(QStringLiteral("missing/dir/x.txt"))));
    }

    // resetAllSettings empties the file and restores the in-memory defaults, the modern UI ones
    // included. The wideMode key is gone even though it was set after the save.
    void resetAllSettingsEmptiesFile()
    {
        GeneralSettings settings;
        settings.setKillswitchEnabled(false);
        settings.setUserName(QStringLiteral("u"));
        settings.setPassword(QStringLiteral("p"));
        settings.saveGeneralSettings();
        settings.modernUiSettings()->setWideMode(true);
        settings.resetAllSettings();
        QVERIFY(settings.empty());
        QCOMPARE(settings.killswitchEnabled(), true);
        QVERIFY(settings.userName().isEmpty());
        QCOMPARE(settings.modernUiSettings()->wideMode(), false);
        QVERIFY(!hasKey("wideMode"));
    }

    // A stored language outside the offered list gives languageIndex 0, and saving writes "de"
    // back unchanged.
    void languageRead()
    {
        writeKeys({{"language", "de"}});
        GeneralSettings settings;
        // Not offered, but still the current language.
        QCOMPARE(settings.languageSettings()->language(), QStringLiteral("de"));
        QCOMPARE(settings.languageSettings()->languageIndex(), 0);
        settings.saveGeneralSettings();
        QCOMPARE(readKey("language").toString(), QStringLiteral("de"));
    }

    // The file keys darkMode, wideMode and rememberMe feed ModernUiSettings.
    void modernUiKeysRead()
    {
        writeKeys({{"darkMode", false}, {"wideMode", true}, {"rememberMe", false}});
        GeneralSettings settings;
        QCOMPARE(settings.modernUiSettings()->darkMode(), false);
        QCOMPARE(settings.modernUiSettings()->wideMode(), true);
        QCOMPARE(settings.modernUiSettings()->rememberMe(), false);
    }

    // Enabling needs the desktop template at AutoStart::templateFilePath. It is written first, and
    // AutoStart::setEnabled(false) makes the test start from the disabled state.
    void launchAtStartup()
    {
        QFile desktopFile(AutoStart::templateFilePath());
        QVERIFY(desktopFile.open(QIODevice::WriteOnly));
        desktopFile.write("[Desktop Entry]\nType=Application\n");
        desktopFile.close();
        AutoStart::setEnabled(false);

        GeneralSettings settings;
        QSignalSpy spy(&settings, &GeneralSettings::launchAppOnStartupChanged);
        QVERIFY(!settings.launchAppOnStartup());
        // Setting the value it already has emits nothing. Enabling creates the autostart file, and
        // disabling removes it, with one signal each.
        settings.setLaunchAppOnStartup(false);
        QCOMPARE(spy.count(), 0);
        settings.setLaunchAppOnStartup(true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QVERIFY(settings.launchAppOnStartup());
        QVERIFY(QFile::exists(AutoStart::autostartFilePath()));
        settings.setLaunchAppOnStartup(false);
        QCOMPARE(spy.count(), 2);
        QVERIFY(!QFile::exists(AutoStart::autostartFilePath()));
        // Removes the template, so the test leaves no file of its own behind.
        desktopFile.remove();
    }
};

int main(int argc, char *argv[])
{
    // No secret store for this process: the credentials take the enciphered fallback.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/varnel-no-session-bus");
    // The bus address is set before any test runs, so every credential save in this process fails
    // to reach a store and ends in the enciphered file keys.
    QCoreApplication app(argc, argv);
    TestGeneralSettings test;
    // qExec runs the slots in the order they are declared, with init and cleanup around each one.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_GeneralSettings.moc"
