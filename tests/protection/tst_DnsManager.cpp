// The DNS tool's arguments built from the machine's one connection, and the checks for
// predefined VPN DNS addresses.
#include "protection/DnsManager.h"

#include <QCoreApplication>
#include <QtTest>

// Unit tests of DnsManager alone, without the service: the tool path, the argument text and the
// check for predefined VPN addresses.
class tst_DnsManager : public QObject
{
    Q_OBJECT

private slots:
    void toolPath();
    void vpnArguments_data();
    void vpnArguments();
    void userArgumentsAndLog();
    void vpnEntries_data();
    void vpnEntries();
};

void tst_DnsManager::toolPath()
{
    QCOMPARE(DnsManager::dnsFileNamePath(), QCoreApplication::applicationDirPath() + "/dns");
}

void tst_DnsManager::vpnArguments_data()
{
    QTest::addColumn<QStringList>("ipv4");
    QTest::addColumn<QStringList>("ipv6");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two servers") << QStringList{"10.8.0.1", "10.8.0.2"} << QStringList()
                                 << "/etc/resolv.conf@10.8.0.1,10.8.0.2,";
    QTest::newRow("nothing pushed") << QStringList() << QStringList() << "/etc/resolv.conf@,";
    // IPv4 entries each end in a comma; here the IPv6 entry follows the IPv4 one with no trailing
    // comma.
    QTest::newRow("both families")
        << QStringList{"10.8.0.1"} << QStringList{"fd00::1"} << "/etc/resolv.conf@10.8.0.1,fd00::1";
    // Texts are filled in one pass: a percent sign in a value is not a placeholder.
    QTest::newRow("placeholder-like text")
        << QStringList{"%1"} << QStringList{"%2"} << "/etc/resolv.conf@%1,%2";
}

void tst_DnsManager::vpnArguments()
{
    QFETCH(QStringList, ipv4);
    QFETCH(QStringList, ipv6);
    QFETCH(QString, expected);
    DnsManager manager;
    // Before initializeUserDns the manager has no connection to build for and returns an empty
    // list.
    QCOMPARE(manager.argsForVpnConnection(DnsSettings(ipv4, false), DnsSettings(ipv6, false)),
             QStringList());
    manager.initializeUserDns();
    QCOMPARE(manager.argsForVpnConnection(DnsSettings(ipv4, false), DnsSettings(ipv6, false)),
             QStringList{expected});
}

void tst_DnsManager::userArgumentsAndLog()
{
    DnsManager manager;
    // The log names the connection and shows 'none' for both families; the test fails if this
    // exact text is not logged.
    QTest::ignoreMessage(QtInfoMsg, "DnsManager: 'General' (Generic), IPv4: 'none', IPv6: 'none'");
    manager.initializeUserDns();
    QCOMPARE(manager.argsForUserConnection(), QStringList{"/etc/resolv.conf@"});
    // The one Linux connection has no user addresses: only the status flag counts.
    QVERIFY(!manager.dnsEntriesWithVpnAddresses());
}

void tst_DnsManager::vpnEntries_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<bool>("found");
    QTest::newRow("empty") << QStringList() << false;
    QTest::newRow("user servers") << QStringList{"192.0.2.53", "fd00::53"} << false;
    // One predefined entry anywhere in the list is enough for a match.
    QTest::newRow("IPv4 predefined") << QStringList{"192.0.2.53", "172.16.0.1"} << true;
    QTest::newRow("IPv6 predefined") << QStringList{"fd00:dead:beef:cafe::1"} << true;
    // Each entry here only starts with a predefined address, so matching is on whole entries, not
    // prefixes.
    QTest::newRow("near miss") << QStringList{"172.16.0.10", "fd00:dead:beef:cafe::10"} << false;
}

void tst_DnsManager::vpnEntries()
{
    QFETCH(QStringList, list);
    QFETCH(bool, found);
    QCOMPARE(DnsManager().vpnDnsEntryExistsInList(list), found);
}

QTEST_GUILESS_MAIN(tst_DnsManager)
#include "tst_DnsManager.moc"
