// The grammars the root side shares: numeric addresses, and the command lines of the
// killswitch and dns tools, which the service checks with the same code before it runs a
// tool. Hostile input of every shape is refused.
#include "common/DnsCommandLine.h"
#include "common/KillSwitchCommandLine.h"
#include "common/NumericAddress.h"

#include <QtTest>

// Registers the enum with Qt's meta-type system, so that dns_data can make a column of
// DnsCommandLine::Command and dns() can take it with QFETCH.
Q_DECLARE_METATYPE(DnsCommandLine::Command)

class TestToolCommandLines : public QObject
{
    Q_OBJECT

private slots:
    void addresses_data();
    void addresses();
    void networks_data();
    void networks();
    void killSwitch_data();
    void killSwitch();
    void dns_data();
    void dns();
};

// Each row pairs a text with two expectations: whether NumericAddress::parse takes it as an
// address at all, and whether parseHost also takes it as the address of one host. Only plain IPv4
// with exactly four decimal parts and plain IPv6 text pass. Anything with blanks, masks, scopes,
// brackets or other digits is refused by both.
void TestToolCommandLines::addresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("address");
    QTest::addColumn<bool>("host");
    QTest::newRow("IPv4") << "203.0.113.2" << true << true;
    QTest::newRow("loopback") << "127.0.0.1" << true << true;
    QTest::newRow("IPv6") << "2001:db8::1" << true << true;
    QTest::newRow("IPv4 in IPv6") << "::ffff:192.0.2.1" << true << true;
    QTest::newRow("IPv6 upper case") << "FD00::A" << true << true;
    // The next five rows parse as addresses but are refused as hosts: the unspecified address of
    // each family, the IPv4 broadcast address, and multicast groups of either family.
    QTest::newRow("any IPv4") << "0.0.0.0" << true << false;
    QTest::newRow("any IPv6") << "::" << true << false;
    QTest::newRow("broadcast") << "255.255.255.255" << true << false;
    QTest::newRow("multicast IPv4") << "224.0.0.251" << true << false;
    QTest::newRow("multicast IPv6") << "ff02::1:2" << true << false;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("three parts") << "1.2.3" << false << false;
    QTest::newRow("short form") << "10.1" << false << false;
    QTest::newRow("five parts") << "1.2.3.4.5" << false << false;
    // Spellings that other IPv4 readers accept and read differently give false for both functions:
    // a leading zero, a hexadecimal part, and one single number.
    QTest::newRow("leading zero") << "010.0.0.1" << false << false;
    QTest::newRow("part too big") << "1.2.3.256" << false << false;
    QTest::newRow("hexadecimal") << "0x7f.0.0.1" << false << false;
    QTest::newRow("one number") << "2130706433" << false << false;
    QTest::newRow("blank after") << "1.2.3.4 " << false << false;
    QTest::newRow("blank before") << " 1.2.3.4" << false << false;
    QTest::newRow("line end") << "1.2.3.4\n" << false << false;
    QTest::newRow("mask") << "1.2.3.4/32" << false << false;
    QTest::newRow("scope") << "fe80::1%eth0" << false << false;
    QTest::newRow("brackets") << "[::1]" << false << false;
    QTest::newRow("two gaps") << "1::2::3" << false << false;
    QTest::newRow("host name") << "vpn.example" << false << false;
    QTest::newRow("rule text") << "1.2.3.4 accept; flush ruleset" << false << false;
    // Only ASCII digits count, so the same four numbers written in other Unicode digit sets must
    // be refused.
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("١.٢.٣.٤") << false << false;
    QTest::newRow("full-width digits") << QString::fromUtf8("１.２.３.４") << false << false;
    // Thirty "1:" pieces and a final "1" make 31 groups in 61 characters, far more than the eight
    // groups an IPv6 address has.
    QTest::newRow("overlong") << QString(QStringLiteral("1:").repeated(30) + QStringLiteral("1"))
                              << false << false;
}

// parsed is checked for null only in rows expected to parse. parseHost then reuses the same
// variable, and only its return value is compared.
void TestToolCommandLines::addresses()
{
    QFETCH(QString, text);
    QFETCH(bool, address);
    QFETCH(bool, host);
    QHostAddress parsed;
    QCOMPARE(NumericAddress::parse(text, &parsed), address);
    if (address)
        QVERIFY(!parsed.isNull());
    QCOMPARE(NumericAddress::parseHost(text, &parsed), host);
}

// bits holds the expected prefix length, or -1 where parseNetwork must refuse. allowIpv6 decides
// whether an IPv6 network may be accepted at all.
void TestToolCommandLines::networks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allowIpv6");
    QTest::addColumn<int>("bits"); // -1: refused
    QTest::newRow("IPv4") << "10.0.0.0/8" << false << 8;
    QTest::newRow("host") << "10.10.0.2/32" << false << 32;
    QTest::newRow("everything") << "0.0.0.0/0" << true << 0;
    QTest::newRow("IPv6") << "fd00::/7" << true << 7;
    // This is the same text as the row before, but with IPv6 not allowed, so the well-formed
    // fd00::/7 is refused.
    QTest::newRow("IPv6 not allowed") << "fd00::/7" << false << -1;
    // The prefix may not be wider than the family: 33 is refused for IPv4 and 129 for IPv6, while
    // 0 and the full width pass.
    QTest::newRow("IPv4 too long") << "10.0.0.1/33" << false << -1;
    QTest::newRow("IPv6 too long") << "fd00::/129" << true << -1;
    // The prefix must be a plain decimal number. A leading zero, a sign, an empty prefix, a dotted
    // mask or a second "/" is refused, and so is text with no "/" at all.
    QTest::newRow("leading zero") << "10.0.0.0/08" << false << -1;
    QTest::newRow("negative") << "10.0.0.0/-1" << false << -1;
    QTest::newRow("no bits") << "10.0.0.0/" << false << -1;
    QTest::newRow("no address") << "/24" << false << -1;
    QTest::newRow("two masks") << "10.0.0.0/24/1" << false << -1;
    QTest::newRow("no mask") << "10.0.0.0" << false << -1;
    QTest::newRow("dotted mask") << "10.0.0.0/255.0.0.0" << false << -1;
    QTest::newRow("scoped") << "fe80::%lo/64" << true << -1;
    QTest::newRow("trailing text") << "10.0.0.0/8 dev lo" << false << -1;
}

void TestToolCommandLines::networks()
{
    QFETCH(QString, text);
    QFETCH(bool, allowIpv6);
    QFETCH(int, bits);
    QHostAddress address;
    // This starts at -1, so a call that returned true without setting the length would fail the
    // comparison of the length.
    int parsedBits = -1;
    // Example: a row with bits 8 expects true and then compares the parsed length with 8. A row
    // with -1 expects false and skips the length check.
    QCOMPARE(NumericAddress::parseNetwork(text, allowIpv6, &address, &parsedBits), bits >= 0);
    if (bits >= 0)
        QCOMPARE(parsedBits, bits);
}

void TestToolCommandLines::killSwitch_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The server column codes three outcomes: empty for a refused command line, "-" for disable,
    // and otherwise the address that enable must report.
    QTest::addColumn<QString>("server"); // empty: refused, "-": disable
    QTest::addColumn<bool>("allowLocal");
    const QString enable = QStringLiteral("enable");
    const QString all = QStringLiteral("all");
    // Enable takes exactly four words: "enable", "all", a host address, and a last word that is
    // either empty or "local". "local" sets allowLocal.
    QTest::newRow("enable") << QStringList{enable, all, QStringLiteral("203.0.113.2"), QString()}
                            << "203.0.113.2" << false;
    QTest::newRow("enable local") << QStringList{enable, all, QStringLiteral("2001:db8::2"),
                                                 QStringLiteral("local")}
                                  << "2001:db8::2" << true;
    // Disable takes exactly two words, "disable" and "all". A third word, even an empty one, is
    // refused, and so is any other second word.
    QTest::newRow("disable") << QStringList{QStringLiteral("disable"), all} << "-" << false;
    QTest::newRow("nothing") << QStringList() << "" << false;
    QTest::newRow("no local field")
        << QStringList{enable, all, QStringLiteral("203.0.113.2")} << "" << false;
    QTest::newRow("extra argument")
        << QStringList{enable, all, QStringLiteral("203.0.113.2"), QString(), QString()} << ""
        << false;
    QTest::newRow("not all") << QStringList{enable, QStringLiteral("some"),
                                            QStringLiteral("203.0.113.2"), QString()}
                             << "" << false;
    QTest::newRow("upper case") << QStringList{QStringLiteral("ENABLE"), all,
                                               QStringLiteral("203.0.113.2"), QString()}
                                << "" << false;
    QTest::newRow("host name") << QStringList{enable, all, QStringLiteral("vpn.example"), QString()}
                               << "" << false;
    QTest::newRow("rule injection")
        << QStringList{enable, all, QStringLiteral("203.0.113.2 accept; flush ruleset"), QString()}
        << "" << false;
    // The server must be a host address, so the unspecified address and a network with a mask are
    // refused just as a host name is.
    QTest::newRow("any address") << QStringList{enable, all, QStringLiteral("0.0.0.0"), QString()}
                                 << "" << false;
    QTest::newRow("network") << QStringList{enable, all, QStringLiteral("0.0.0.0/0"), QString()}
                             << "" << false;
    QTest::newRow("bad local flag")
        << QStringList{enable, all, QStringLiteral("203.0.113.2"), QStringLiteral("locals")} << ""
        << false;
    QTest::newRow("disable with more")
        << QStringList{QStringLiteral("disable"), all, QString()} << "" << false;
    QTest::newRow("disable some") << QStringList{QStringLiteral("disable"), QStringLiteral("x")}
                                  << "" << false;
}

void TestToolCommandLines::killSwitch()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, server);
    QFETCH(bool, allowLocal);
    KillSwitchCommandLine commandLine;
    QString error;
    // parse must return true exactly when the row names a server. On refusal it must also leave an
    // error text and report Command::Invalid.
    QCOMPARE(commandLine.parse(arguments, &error), !server.isEmpty());
    if (server.isEmpty()) {
        QVERIFY(!error.isEmpty());
        QCOMPARE(commandLine.command(), KillSwitchCommandLine::Command::Invalid);
    } else if (server == QLatin1String("-")) {
        QCOMPARE(commandLine.command(), KillSwitchCommandLine::Command::Disable);
    } else {
        QCOMPARE(commandLine.command(), KillSwitchCommandLine::Command::Enable);
        // The server is compared as a QHostAddress, so only the address counts, not the way its
        // text is written.
        QCOMPARE(commandLine.server(), QHostAddress(server));
        QCOMPARE(commandLine.allowLocal(), allowLocal);
    }
}

// Valid rows give the command and the servers in the order they must come back. Every refused row
// expects Command::Invalid and no servers.
void TestToolCommandLines::dns_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<DnsCommandLine::Command>("command");
    QTest::addColumn<QStringList>("servers");
    using C = DnsCommandLine::Command;
    const QString vpn = QStringLiteral("vpn");
    const QString user = QStringLiteral("user");
    // The second word of vpn is this path, an "@", and a comma-separated list of addresses. An
    // empty item, such as one after a final comma, adds no server.
    const QString at = QStringLiteral("/etc/resolv.conf@");
    QTest::newRow("vpn") << QStringList{vpn, at + QStringLiteral("10.8.0.1,10.8.0.2,fd00:8::1")}
                         << C::Vpn << QStringList{"10.8.0.1", "10.8.0.2", "fd00:8::1"};
    QTest::newRow("vpn without IPv6")
        << QStringList{vpn, at + QStringLiteral("10.8.0.1,")} << C::Vpn << QStringList{"10.8.0.1"};
    QTest::newRow("vpn without servers")
        << QStringList{vpn, at + QStringLiteral(",")} << C::Vpn << QStringList();
    // A server named twice is kept once, so two equal entries give a list of one.
    QTest::newRow("repeated server") << QStringList{vpn, at + QStringLiteral("10.8.0.1,10.8.0.1")}
                                     << C::Vpn << QStringList{"10.8.0.1"};
    QTest::newRow("user") << QStringList{user, at} << C::User << QStringList();
    // user also accepts the path with nothing after the "@", or no second word at all. reset takes
    // no second word.
    QTest::newRow("user alone") << QStringList{user} << C::User << QStringList();
    QTest::newRow("reset") << QStringList{QStringLiteral("reset")} << C::Reset << QStringList();

    QStringList many;
    for (int i = 1; i <= DnsCommandLine::maxServers + 1; ++i)
        many << QStringLiteral("10.0.0.%1").arg(i);
    // Each refused row is a name and a word list. The "too long" row puts maxArgumentLength commas
    // after the 17-character path prefix, so the word exceeds the limit while naming no server. A
    // second path word or any other file path is refused.
    const QList<QPair<const char *, QStringList>> refused = {
        {"nothing", {}},
        {"vpn alone", {vpn}},
        {"two connections", {vpn, at + "1.1.1.1,", at + "1.1.1.1,"}},
        {"other file", {vpn, QStringLiteral("/etc/hosts@1.1.1.1,")}},
        {"path trick", {vpn, QStringLiteral("/etc/../etc/resolv.conf@1.1.1.1,")}},
        {"no at sign", {vpn, QStringLiteral("/etc/resolv.conf")}},
        {"shell text", {vpn, at + "1.1.1.1;rm -rf /,"}},
        {"host name", {vpn, at + "dns.example,"}},
        {"line injection", {vpn, at + "1.1.1.1\nnameserver 6.6.6.6,"}},
        {"option injection", {vpn, at + "1.1.1.1 options debug,"}},
        {"any address", {vpn, at + "0.0.0.0,"}},
        {"multicast", {vpn, at + "224.0.0.251,"}},
        {"scoped address", {vpn, at + "fe80::1%eth0,"}},
        {"too many servers", {vpn, at + many.join(QLatin1Char(','))}},
        {"too long", {vpn, at + QString(DnsCommandLine::maxArgumentLength, QLatin1Char(','))}},
        {"reset with argument", {QStringLiteral("reset"), QStringLiteral("x")}},
        {"upper case", {QStringLiteral("VPN"), at + "1.1.1.1,"}},
        {"user other file", {user, QStringLiteral("/tmp/x@")}},
        {"user two connections", {user, at, at}},
    };
    // row.first is the C string that QTest::newRow takes as the row's name.
    for (const auto &row : refused)
        QTest::newRow(row.first) << row.second << C::Invalid << QStringList();
}

void TestToolCommandLines::dns()
{
    QFETCH(QStringList, arguments);
    QFETCH(DnsCommandLine::Command, command);
    QFETCH(QStringList, servers);
    DnsCommandLine commandLine;
    QString error;
    // parse must succeed exactly for the valid rows, and command() must report Command::Invalid
    // after a refusal.
    QCOMPARE(commandLine.parse(arguments, &error), command != DnsCommandLine::Command::Invalid);
    QCOMPARE(commandLine.command(), command);
    QStringList parsed;
    // The addresses are turned back into text, so the list compares in Qt's canonical form, such
    // as "fd00:8::1".
    for (const QHostAddress &server : commandLine.servers())
        parsed << server.toString();
    QCOMPARE(parsed, servers);
    // An error text must be set on every refusal and left empty on success.
    QCOMPARE(error.isEmpty(), command != DnsCommandLine::Command::Invalid);
}

QTEST_GUILESS_MAIN(TestToolCommandLines)
#include "tst_ToolCommandLines.moc"
