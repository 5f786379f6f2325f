// The kill switch's nftables text without root: the same rules for the machine's own and
// for forwarded traffic, DHCP holes only towards what DHCP needs, tunnel interfaces and
// local networks told apart. The root tests apply the text to real namespaces.
#include "killswitch/KillSwitchRules.h"

#include <QRegularExpression>
#include <QtTest>

using Network = KillSwitchRules::Network;
// Lets QList<Network> be held in a QVariant.
Q_DECLARE_METATYPE(QList<Network>)

namespace {

QList<Network> networks(const QStringList &texts)
{
    QList<Network> list;
    for (const QString &text : texts)
        list << QHostAddress::parseSubnet(text);
    return list;
}

QStringList texts(const QList<Network> &list)
{
    QStringList result;
    for (const Network &network : list)
        result << QStringLiteral("%1/%2").arg(network.first.toString()).arg(network.second);
    return result;
}

// The lines of the text that hold the given words.
QStringList linesWith(const QString &text, const QString &words)
{
    QStringList lines;
    // Matching is by substring, and lines are trimmed so the rule text's indentation never affects
    // a comparison.
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.contains(words))
            lines << line.trimmed();
    }
    return lines;
}

// One rules object shared by all tests. Its table name is the one disableRemovesOnlyOurTable
// expects.
const KillSwitchRules rules(QStringLiteral("varnelvpn_killswitch"));

} // namespace

class TestKillSwitchRules : public QObject
{
    Q_OBJECT

private slots:
    void tunnelInterfaces_data();
    void tunnelInterfaces();
    void narrowNetworks_data();
    void narrowNetworks();
    void outputAndForwardShareTheRules_data();
    void outputAndForwardShareTheRules();
    void dhcpOnlyWhereDhcpGoes_data();
    void dhcpOnlyWhereDhcpGoes();
    void disableRemovesOnlyOurTable();
};

void TestKillSwitchRules::tunnelInterfaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("tunnel");
    QTest::newRow("openvpn") << "tun0" << true;
    QTest::newRow("test tunnel") << "tunks1234" << true;
    QTest::newRow("wireguard-service") << "vwg4242" << true;
    QTest::newRow("wg-quick") << "wg0" << true;
    QTest::newRow("ethernet") << "eth0" << false;
    QTest::newRow("wifi") << "wlp2s0" << false;
    QTest::newRow("bridge") << "docker0" << false;
    // The tunnel prefix must lead the name; "tun" inside a name such as vethtun0 does not make it
    // a tunnel.
    QTest::newRow("tun in the middle") << "vethtun0" << false;
    QTest::newRow("loopback") << "lo" << false;
}

void TestKillSwitchRules::tunnelInterfaces()
{
    QFETCH(QString, name);
    QFETCH(bool, tunnel);
    QCOMPARE(KillSwitchRules::isTunnelInterface(name), tunnel);
}

void TestKillSwitchRules::narrowNetworks_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("separate") << QStringList{"192.168.1.0/24", "10.1.0.0/16", "2001:db8::/64"}
                              << QStringList{"192.168.1.0/24", "10.1.0.0/16", "2001:db8::/64"};
    QTest::newRow("repeated") << QStringList{"192.168.1.0/24", "192.168.1.0/24"}
                              << QStringList{"192.168.1.0/24"};
    QTest::newRow("inside another")
        << QStringList{"192.168.1.0/28", "192.168.0.0/16"} << QStringList{"192.168.0.0/16"};
    QTest::newRow("host inside network")
        << QStringList{"10.0.0.0/8", "10.2.3.4/32"} << QStringList{"10.0.0.0/8"};
    QTest::newRow("everything is no local network")
        << QStringList{"0.0.0.0/0", "192.168.1.0/24"} << QStringList{"192.168.1.0/24"};
    QTest::newRow("too wide") << QStringList{"10.0.0.0/7", "::/0", "2000::/3", "fd00::/16"}
                              << QStringList{"fd00::/16"};
    QTest::newRow("none") << QStringList() << QStringList();
}

void TestKillSwitchRules::narrowNetworks()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, kept);
    QCOMPARE(texts(KillSwitchRules::narrowNetworks(networks(given))), kept);
}

void TestKillSwitchRules::outputAndForwardShareTheRules_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("allowLocal");
    QTest::addColumn<QString>("serverRule");
    QTest::newRow("IPv4") << "203.0.113.2" << false << "ip daddr 203.0.113.2 accept";
    QTest::newRow("IPv4 with local") << "203.0.113.2" << true << "ip daddr 203.0.113.2 accept";
    // An IPv6 server gets an ip6 rule, and allowing local devices leaves the server rule
    // unchanged.
    QTest::newRow("IPv6") << "2001:db8::2" << false << "ip6 daddr 2001:db8::2 accept";
}

void TestKillSwitchRules::outputAndForwardShareTheRules()
{
    QFETCH(QString, server);
    QFETCH(bool, allowLocal);
    QFETCH(QString, serverRule);
    const QString text = rules.enableTransaction(QHostAddress(server), allowLocal, {});
    // Both hooks drop by default and jump to the one list of allowed traffic.
    for (const QString &hook : {QStringLiteral("output"), QStringLiteral("forward")}) {
        // Each chain body may hold only the policy line and the jump, with any whitespace between.
        const QRegularExpression chain(
            QStringLiteral("chain %1 \\{\\s*type filter hook %1 priority filter; policy drop;"
                           "\\s*jump allowed\\s*\\}")
                .arg(hook));
        QVERIFY2(chain.match(text).hasMatch(), qPrintable(text));
    }
    // Exactly two hooks, so the text defines no input chain or any chain besides output and
    // forward.
    QCOMPARE(text.count(QStringLiteral("hook ")), 2);
    QCOMPARE(text.count(QStringLiteral("jump allowed")), 2);
    // The server appears in exactly one line, so both hooks share a single rule for it rather than
    // each holding a copy.
    QCOMPARE(linesWith(text, QStringLiteral(" daddr ") + server), QStringList{serverRule});
    // A port-53 drop appears only when local devices are allowed, so opening local networks does
    // not open DNS beside the tunnel.
    QCOMPARE(linesWith(text, QStringLiteral("th dport 53 drop")).size(), allowLocal ? 1 : 0);
    // The enable text begins with the disable text, so applying it replaces any earlier table
    // within the same transaction.
    QVERIFY(text.startsWith(rules.disableTransaction()));
}

void TestKillSwitchRules::dhcpOnlyWhereDhcpGoes_data()
{
    QTest::addColumn<QStringList>("localNetworks");
    QTest::addColumn<QString>("dhcp4");
    QTest::addColumn<QString>("dhcp6");
    const QString v4 = QStringLiteral("udp sport 68 udp dport 67 ip daddr { %1 } accept");
    const QString v6 = QStringLiteral("udp sport 546 udp dport 547 ip6 daddr { %1 } accept");
    // Multicast and link-local IPv6 destinations are always allowed. That is why a local fe80::/64
    // adds nothing in the home-network row, since it lies inside fe80::/10.
    const QString v6Base = QStringLiteral("ff02::1:2, ff05::1:3, fe80::/10");
    QTest::newRow("no local networks")
        << QStringList() << v4.arg("255.255.255.255") << v6.arg(v6Base);
    QTest::newRow("home network") << QStringList{"192.168.1.0/24", "2001:db8:1::/64", "fe80::/64"}
                                  << v4.arg("255.255.255.255, 192.168.1.0/24")
                                  << v6.arg(v6Base + ", 2001:db8:1::/64");
    QTest::newRow("everything is refused as a local network")
        << QStringList{"0.0.0.0/0", "::/0", "10.0.0.0/7"} << v4.arg("255.255.255.255")
        << v6.arg(v6Base);
}

void TestKillSwitchRules::dhcpOnlyWhereDhcpGoes()
{
    QFETCH(QStringList, localNetworks);
    QFETCH(QString, dhcp4);
    QFETCH(QString, dhcp6);
    // Both allowLocal values must yield the same DHCP lines, so the DHCP holes never depend on
    // that flag.
    for (const bool allowLocal : {false, true}) {
        const QString text = rules.enableTransaction(QHostAddress(QStringLiteral("203.0.113.2")),
                                                     allowLocal, networks(localNetworks));
        QCOMPARE(linesWith(text, QStringLiteral("dport 67")), QStringList{dhcp4});
        QCOMPARE(linesWith(text, QStringLiteral("dport 547")), QStringList{dhcp6});
    }
}

void TestKillSwitchRules::disableRemovesOnlyOurTable()
{
    // Declaring the empty table first lets the delete succeed even when no kill switch table
    // exists yet, and it touches no other table.
    QCOMPARE(rules.disableTransaction(),
             QStringLiteral("table inet varnelvpn_killswitch {}\n"
                            "delete table inet varnelvpn_killswitch\n"));
}

QTEST_GUILESS_MAIN(TestKillSwitchRules)
#include "tst_KillSwitchRules.moc"
