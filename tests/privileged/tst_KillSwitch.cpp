// The killswitch tool against real nftables: a client namespace joined by veth links to a
// receiver namespace, probes sent from the client (and from a container namespace that the
// client routes) and counted where they arrive.
#include "NetworkNamespaces.h"
#include "TestSupport.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// Name of the table the tool creates in the client namespace. probes() counts it in the ruleset,
// and other tests list it alone.
const QString kTable = QStringLiteral("varnelvpn_killswitch");

// Receiving addresses in the receiver namespace, by role.
struct Destination
{
    // name prefixes the counter names, address is where the probes go, and ipv6 picks the nft
    // family and icmpv6.
    QString name;
    QString address;
    bool ipv6;
};

// Roles: pub4 and pub6 stand for public addresses, local4 for a device on the local network, vpn
// for the VPN server, and tun for an address behind the client interface named like a tunnel. All
// five sit in the receiver namespace.
const QList<Destination> kDestinations = {
    {QStringLiteral("pub4"), QStringLiteral("198.51.100.2"), false},
    {QStringLiteral("local4"), QStringLiteral("192.168.77.2"), false},
    {QStringLiteral("vpn"), QStringLiteral("203.0.113.2"), false},
    {QStringLiteral("pub6"), QStringLiteral("2001:db8:77::2"), true},
    {QStringLiteral("tun"), QStringLiteral("100.64.7.2"), false},
};

// Order matters: initTestCase pairs each kind with the match at the same index. "dns" covers both
// TCP and UDP to port 53.
const QStringList kKinds = {QStringLiteral("tcp"), QStringLiteral("udp"), QStringLiteral("icmp"),
                            QStringLiteral("dns")};

// For example, "vpn" gives vpn_tcp, vpn_udp, vpn_icmp and vpn_dns.
QStringList probeNames(const QString &destination)
{
    QStringList names;
    for (const QString &kind : kKinds)
        names << destination + QLatin1Char('_') + kind;
    return names;
}

// Five destinations by four kinds gives 20 counter names.
QStringList allProbeNames()
{
    QStringList names;
    for (const Destination &d : kDestinations)
        names << probeNames(d.name);
    return names;
}

// The local field is always passed, as an empty argument when local devices are not allowed.
// hostileArguments shows that the tool refuses the command without it.
QStringList enableArguments(const QString &server, bool allowLocal)
{
    return {QStringLiteral("enable"), QStringLiteral("all"), server,
            allowLocal ? QStringLiteral("local") : QString()};
}

const QStringList kDisableArguments{QStringLiteral("disable"), QStringLiteral("all")};

// What local devices may receive with "local": everything but name queries.
const QStringList kLocalWithoutDns{QStringLiteral("local4_tcp"), QStringLiteral("local4_udp"),
                                   QStringLiteral("local4_icmp")};

// DHCP requests from the client's ports to the servers' ports, counted in the receiver's
// prerouting hook: the broadcast, a server on the local network, the relay multicast, and
// addresses outside every local network.
struct DhcpProbe
{
    // name is the counter's name; match is the nft expression that picks the packet out at the
    // receiver.
    QString name;
    QString match;
};

const QList<DhcpProbe> kDhcpProbes = {
    {QStringLiteral("broadcast"), QStringLiteral("ip daddr 255.255.255.255 udp dport 67")},
    {QStringLiteral("localserver"), QStringLiteral("ip daddr 198.51.100.2 udp dport 67")},
    {QStringLiteral("faraway"), QStringLiteral("ip daddr 192.0.2.2 udp dport 67")},
    {QStringLiteral("multicast6"), QStringLiteral("ip6 daddr ff02::1:2 udp dport 547")},
    {QStringLiteral("faraway6"), QStringLiteral("ip6 daddr 2001:db8:99::2 udp dport 547")},
};

} // namespace

class tst_KillSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void probes_data();
    void probes();
    void forwardedTraffic_data();
    void forwardedTraffic();
    void dhcpHoles_data();
    void dhcpHoles();
    void hostileArguments_data();
    void hostileArguments();
    void nftFailureIsReported();
    void waitingInstance_data();
    void waitingInstance();

private:
    ProcessResult tool(const QStringList &args, const QString &ns = QString());
    QString clientRuleset();
    QHash<QString, qint64> counters(const QString &table = QStringLiteral("probe"));
    void sendProbes(const QString &ns, const QStringList &destinations);
    int countLeaks(const QHash<QString, qint64> &before, const QStringList &probes,
                   const QStringList &allowed, const QString &table = QStringLiteral("probe"));

    QString m_tool;
    QString m_client;
    QString m_server;
    QString m_container;
    // The host's own nft tables before the test, compared again in cleanupTestCase.
    QString m_hostTablesBefore;
    // Listing of the bystander chain right after it was made, compared in probes().
    QString m_bystander;
    // Set only at the end of initTestCase. Each test checks it, and cleanupTestCase compares the
    // host's tables only when it is set.
    bool m_ready = false;
};

ProcessResult tst_KillSwitch::tool(const QStringList &args, const QString &ns)
{
    // Runs the tool in the client namespace unless another namespace is named.
    return NetworkNamespaces::exec(ns.isEmpty() ? m_client : ns, m_tool, args);
}

QString tst_KillSwitch::clientRuleset()
{
    return NetworkNamespaces::exec(m_client, QStringLiteral("nft"),
                                   {QStringLiteral("list"), QStringLiteral("ruleset")})
        .output;
}

void tst_KillSwitch::initTestCase()
{
    VARNEL_REQUIRE_ROOT();
    m_tool = QStringLiteral(VARNEL_BINARY_DIR "/app/killswitch");
    QVERIFY2(QFileInfo(m_tool).isExecutable(), qPrintable(m_tool));

    // Namespaces with the "pks" prefix left over from an earlier run are removed first. The
    // process id suffix keeps this run's names apart from any other.
    NetworkNamespaces::removeStale(QStringLiteral("pks"));
    const QString pid = NetworkNamespaces::pidSuffix();
    m_client = QStringLiteral("pksc") + pid;
    m_server = QStringLiteral("pkss") + pid;
    m_container = QStringLiteral("pksv") + pid;
    // Taken before any namespace exists, so cleanupTestCase can show that nothing reached the
    // host's firewall.
    m_hostTablesBefore =
        runProcess(QStringLiteral("nft"), {QStringLiteral("list"), QStringLiteral("tables")})
            .output;

    QVERIFY(NetworkNamespaces::add(m_client));
    QVERIFY(NetworkNamespaces::add(m_server));
    QVERIFY(NetworkNamespaces::add(m_container));
    // One physical link carrying a "public", a "local" and the VPN server's network, and a
    // second link whose client end is named like a tunnel interface.
    const QString setup =
        QStringLiteral("set -e\n"
                       "ip link add pksa%1 netns %2 type veth peer name pksb%1 netns %3\n"
                       "ip link add tunks%1 netns %2 type veth peer name pkst%1 netns %3\n"
                       "C='ip netns exec %2'; S='ip netns exec %3'\n"
                       "$C ip link set lo up; $S ip link set lo up\n"
                       "for n in 198.51.100 192.168.77 203.0.113; do\n"
                       "  $C ip addr add $n.1/24 dev pksa%1; $S ip addr add $n.2/24 dev pksb%1\n"
                       "done\n"
                       "$C ip addr add 2001:db8:77::1/64 dev pksa%1 nodad\n"
                       "$S ip addr add 2001:db8:77::2/64 dev pksb%1 nodad\n"
                       "$C ip addr add 100.64.7.1/24 dev tunks%1\n"
                       "$S ip addr add 100.64.7.2/24 dev pkst%1\n"
                       "$C ip link set pksa%1 up; $C ip link set tunks%1 up\n"
                       "$S ip link set pksb%1 up; $S ip link set pkst%1 up\n"
                       // Addresses outside every local network of the client.
                       "$S ip addr add 192.0.2.2/24 dev pksb%1\n"
                       "$S ip addr add 2001:db8:99::2/64 dev pksb%1 nodad\n"
                       "$C ip route add 192.0.2.0/24 via 198.51.100.2\n"
                       "$C ip route add 2001:db8:99::/64 via 2001:db8:77::2\n"
                       // A container behind the client, which routes for it.
                       "ip link add pksv%1 netns %4 type veth peer name pksw%1 netns %2\n"
                       "V='ip netns exec %4'\n"
                       "$V ip link set lo up\n"
                       "$V ip addr add 10.99.0.2/24 dev pksv%1; $V ip link set pksv%1 up\n"
                       "$V ip route add default via 10.99.0.1\n"
                       "$C ip addr add 10.99.0.1/24 dev pksw%1; $C ip link set pksw%1 up\n"
                       "$C sysctl -qw net.ipv4.ip_forward=1\n"
                       "$S ip route add 10.99.0.0/24 via 198.51.100.1\n"
                       "$S sh -c 'for f in /proc/sys/net/ipv4/conf/*/rp_filter; do echo 0 >$f; "
                       "done'\n")
            .arg(pid, m_client, m_server, m_container);
    const ProcessResult result = runShell(setup);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));

    // Counters at the receiving side, one per destination and probe kind.
    QString probeTable = QStringLiteral("table inet probe {\n");
    QString rules;
    for (const Destination &d : kDestinations) {
        const QString family = d.ipv6 ? QStringLiteral("ip6") : QStringLiteral("ip");
        const QString icmp = d.ipv6 ? QStringLiteral("icmpv6") : QStringLiteral("icmp");
        const QStringList matches = {QStringLiteral("tcp dport 7001"),
                                     QStringLiteral("udp dport 7002"),
                                     icmp + QStringLiteral(" type echo-request"),
                                     QStringLiteral("meta l4proto { tcp, udp } th dport 53")};
        for (int i = 0; i < kKinds.size(); ++i) {
            const QString name = d.name + QLatin1Char('_') + kKinds.at(i);
            probeTable += QStringLiteral("  counter %1 {}\n").arg(name);
            rules += QStringLiteral("    %1 daddr %2 %3 counter name \"%4\"\n")
                         .arg(family, d.address, matches.at(i), name);
        }
    }
    // The input hook counts what reaches the receiver itself. Policy accept leaves delivery
    // unchanged.
    probeTable += QStringLiteral("  chain input {\n    type filter hook input priority filter; "
                                 "policy accept;\n") +
                  rules + QStringLiteral("  }\n}\n");
    // The DHCP counters sit in a second table at the prerouting hook. It sees a packet before
    // routing decides whether it is for this host, which a multicast to a group the receiver has
    // not joined would not be.
    probeTable += QStringLiteral("table inet dhcpprobe {\n");
    rules.clear();
    for (const DhcpProbe &probe : kDhcpProbes) {
        probeTable += QStringLiteral("  counter %1 {}\n").arg(probe.name);
        rules += QStringLiteral("    %1 counter name \"%2\"\n").arg(probe.match, probe.name);
    }
    probeTable += QStringLiteral("  chain prerouting {\n    type filter hook prerouting priority "
                                 "filter; policy accept;\n") +
                  rules + QStringLiteral("  }\n}\n");
    // The quoted heredoc keeps the shell from changing the nft text.
    const ProcessResult loaded = NetworkNamespaces::shell(
        m_server, QStringLiteral("nft -f - <<'EOF'\n") + probeTable + QStringLiteral("EOF\n"));
    QVERIFY2(loaded.exitCode == 0, qPrintable(loaded.output));

    // A firewall table that is not ours, which the tool must leave alone.
    const ProcessResult bystander = NetworkNamespaces::shell(
        m_client, QStringLiteral("nft add table inet bystander && nft add chain inet bystander "
                                 "out '{ type filter hook output priority 10; policy accept; }' "
                                 "&& nft add rule inet bystander out counter"));
    QVERIFY2(bystander.exitCode == 0, qPrintable(bystander.output));
    m_bystander = NetworkNamespaces::exec(m_client, QStringLiteral("nft"),
                                          {QStringLiteral("list"), QStringLiteral("chain"),
                                           QStringLiteral("inet"), QStringLiteral("bystander"),
                                           QStringLiteral("out")})
                      .output;
    m_ready = true;
}

void tst_KillSwitch::cleanupTestCase()
{
    // A namespace name is empty only when initTestCase stopped before naming it.
    if (!m_client.isEmpty())
        NetworkNamespaces::remove(m_client);
    if (!m_server.isEmpty())
        NetworkNamespaces::remove(m_server);
    if (!m_container.isEmpty())
        NetworkNamespaces::remove(m_container);
    if (m_ready) {
        // Everything ran inside our namespaces: the host's own firewall is as it was.
        const QString hostTables =
            runProcess(QStringLiteral("nft"), {QStringLiteral("list"), QStringLiteral("tables")})
                .output;
        QCOMPARE(hostTables, m_hostTablesBefore);
    }
}

QHash<QString, qint64> tst_KillSwitch::counters(const QString &table)
{
    QHash<QString, qint64> result;
    const ProcessResult listed =
        NetworkNamespaces::exec(m_server, QStringLiteral("nft"),
                                {QStringLiteral("list"), QStringLiteral("counters"),
                                 QStringLiteral("table"), QStringLiteral("inet"), table});
    // In nft's listing each counter appears as "counter NAME {" followed by "packets N bytes M",
    // and only the packet count is kept. A counter absent from the listing is absent from the
    // hash, so value() later reads it as 0.
    const QRegularExpression pattern(QStringLiteral("counter (\\w+) \\{\\s*packets (\\d+)"));
    auto it = pattern.globalMatch(listed.output);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result.insert(match.captured(1), match.captured(2).toLongLong());
    }
    return result;
}

void tst_KillSwitch::sendProbes(const QString &ns, const QStringList &destinations)
{
    // All probes at once; a blocked TCP connect may hang until its timeout.
    QString script;
    // Each destination gets five background commands: TCP and UDP to the probe ports, one ping,
    // and UDP and TCP to port 53, which both count as dns. bash's /dev/tcp and /dev/udp paths open
    // the sockets.
    for (const Destination &d : kDestinations) {
        if (!destinations.contains(d.name))
            continue;
        script += QStringLiteral("timeout 2 bash -c 'exec 3<>/dev/tcp/%1/7001' &\n"
                                 "bash -c 'echo probe >/dev/udp/%1/7002' &\n"
                                 "ping -c 1 -W 1 %1 &\n"
                                 "bash -c 'printf query >/dev/udp/%1/53' &\n"
                                 "timeout 2 bash -c 'exec 3<>/dev/tcp/%1/53' &\n")
                      .arg(d.address);
    }
    // wait collects every background probe, and the short sleep lets the last packets reach the
    // counters.
    script += QStringLiteral("wait\nsleep 0.3\n");
    NetworkNamespaces::shell(ns, script);
}

// Returns -1 at the first allowed probe that did not arrive; otherwise it returns how many of the
// other probes did arrive. So 0 means exactly the allowed probes got through. Counts are
// differences against before, because the counters keep running across tests.
int tst_KillSwitch::countLeaks(const QHash<QString, qint64> &before, const QStringList &probes,
                               const QStringList &allowed, const QString &table)
{
    const QHash<QString, qint64> after = counters(table);
    int leaked = 0;
    for (const QString &probe : probes) {
        const qint64 arrived = after.value(probe) - before.value(probe);
        if (allowed.contains(probe)) {
            if (arrived == 0) {
                qWarning().noquote() << probe << "did not arrive";
                return -1;
            }
        } else if (arrived != 0) {
            ++leaked;
            qWarning().noquote() << probe << "leaked" << arrived << "packets";
        }
    }
    return leaked;
}

void tst_KillSwitch::probes_data()
{
    QTest::addColumn<QStringList>("toolArgs");
    QTest::addColumn<QStringList>("allowed");

    const QStringList tunnel = probeNames(QStringLiteral("tun"));
    const QStringList vpn = probeNames(QStringLiteral("vpn"));

    // Rows run in order on one namespace, and probes() does not switch off at the end. Each row
    // therefore starts from the previous row's switch: the fourth row replaces an active switch,
    // and the last row disables it.
    QTest::newRow("switch off: every probe arrives") << kDisableArguments << allProbeNames();
    QTest::newRow("on: only the server and the tunnel")
        << enableArguments(QStringLiteral("203.0.113.2"), false) << vpn + tunnel;
    QTest::newRow("on with local: local devices but no DNS outside the tunnel")
        << enableArguments(QStringLiteral("203.0.113.2"), true) << vpn + tunnel + kLocalWithoutDns;
    QTest::newRow("second enable replaces the first")
        << enableArguments(QStringLiteral("198.51.100.2"), false)
        << probeNames(QStringLiteral("pub4")) + tunnel;
    // 2001:db8:77::2 is pub6's address.
    QTest::newRow("IPv6 server address") << enableArguments(QStringLiteral("2001:db8:77::2"), false)
                                         << probeNames(QStringLiteral("pub6")) + tunnel;
    QTest::newRow("disable restores every path") << kDisableArguments << allProbeNames();
}

void tst_KillSwitch::probes()
{
    QVERIFY(m_ready);
    QFETCH(QStringList, toolArgs);
    QFETCH(QStringList, allowed);

    const ProcessResult result = tool(toolArgs);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    const QString ruleset = clientRuleset();
    const bool enabled = toolArgs.first() == QLatin1String("enable");
    // Exactly one table when enabled: a second enable replaces the table instead of adding
    // another.
    QCOMPARE(ruleset.count(QStringLiteral("table inet ") + kTable), enabled ? 1 : 0);

    const QHash<QString, qint64> before = counters();
    // All 20 counters must be listed. A missing one would read as zero before and after, which
    // hides a leak.
    QCOMPARE(before.size(), allProbeNames().size());
    QStringList destinations;
    for (const Destination &d : kDestinations)
        destinations << d.name;
    sendProbes(m_client, destinations);
    QCOMPARE(countLeaks(before, allProbeNames(), allowed), 0);

    // The other table in the namespace is exactly as it was.
    const QString bystander =
        NetworkNamespaces::exec(m_client, QStringLiteral("nft"),
                                {QStringLiteral("list"), QStringLiteral("chain"),
                                 QStringLiteral("inet"), QStringLiteral("bystander"),
                                 QStringLiteral("out")})
            .output;
    // Only the first three lines are compared, because the rule line carries packet counts that
    // change with every probe. The next check shows the rule is still there.
    QCOMPARE(bystander.section(QLatin1Char('\n'), 0, 2),
             m_bystander.section(QLatin1Char('\n'), 0, 2));
    QVERIFY(bystander.contains(QStringLiteral("counter packets")));
}

void tst_KillSwitch::forwardedTraffic_data()
{
    QTest::addColumn<QStringList>("toolArgs");
    QTest::addColumn<QStringList>("allowed");
    const QStringList tunnel = probeNames(QStringLiteral("tun"));
    const QStringList vpn = probeNames(QStringLiteral("vpn"));
    // pub6 is left out, since the container only has IPv4 addresses.
    QTest::newRow("switch off: the container reaches everything")
        << kDisableArguments
        << probeNames(QStringLiteral("pub4")) + probeNames(QStringLiteral("local4")) + vpn + tunnel;
    QTest::newRow("on: the container reaches only the server and the tunnel")
        << enableArguments(QStringLiteral("203.0.113.2"), false) << vpn + tunnel;
    QTest::newRow("on with local: as the client itself")
        << enableArguments(QStringLiteral("203.0.113.2"), true) << vpn + tunnel + kLocalWithoutDns;
}

// The container's probes cross the client's forwarding path, so the switch must filter forwarded
// traffic just as it filters the client's own.
void tst_KillSwitch::forwardedTraffic()
{
    QVERIFY(m_ready);
    QFETCH(QStringList, toolArgs);
    QFETCH(QStringList, allowed);
    const ProcessResult result = tool(toolArgs);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));

    const QStringList destinations{QStringLiteral("pub4"), QStringLiteral("local4"),
                                   QStringLiteral("vpn"), QStringLiteral("tun")};
    QStringList probes;
    for (const QString &destination : destinations)
        probes << probeNames(destination);
    const QHash<QString, qint64> before = counters();
    sendProbes(m_container, destinations);
    QCOMPARE(countLeaks(before, probes, allowed), 0);
    // Each row ends with the switch off, so later tests start from a namespace without the table.
    QCOMPARE(tool(kDisableArguments).exitCode, 0);
}

void tst_KillSwitch::dhcpHoles_data()
{
    QTest::addColumn<QStringList>("toolArgs");
    QTest::addColumn<QStringList>("allowed");
    QStringList all;
    for (const DhcpProbe &probe : kDhcpProbes)
        all << probe.name;
    // A DHCP client needs the broadcast, a server on its own link and the DHCPv6 relay multicast.
    // Servers behind a gateway must stay blocked.
    const QStringList dhcpNeeds{QStringLiteral("broadcast"), QStringLiteral("localserver"),
                                QStringLiteral("multicast6")};
    QTest::newRow("switch off: everything arrives") << kDisableArguments << all;
    QTest::newRow("on: only where DHCP goes")
        << enableArguments(QStringLiteral("203.0.113.2"), false) << dhcpNeeds;
    QTest::newRow("on with local: the same")
        << enableArguments(QStringLiteral("203.0.113.2"), true) << dhcpNeeds;
}

void tst_KillSwitch::dhcpHoles()
{
    QVERIFY(m_ready);
    QFETCH(QStringList, toolArgs);
    QFETCH(QStringList, allowed);
    const ProcessResult result = tool(toolArgs);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));

    // Sent from the DHCP clients' ports; a send the switch refuses fails with EPERM.
    const QString sender =
        QStringLiteral(
            "python3 - <<'EOF'\n"
            "import socket\n"
            "def send(family, port, destination, device=None):\n"
            "    s = socket.socket(family, socket.SOCK_DGRAM)\n"
            "    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)\n"
            "    s.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)\n"
            "    if device:\n"
            "        s.setsockopt(socket.SOL_SOCKET, socket.SO_BINDTODEVICE, device.encode())\n"
            "    s.bind(('0.0.0.0' if family == socket.AF_INET else '::', port))\n"
            "    try:\n"
            "        s.sendto(b'dhcp', destination)\n"
            "    except OSError:\n"
            "        pass\n"
            "    s.close()\n"
            "link = 'pksa%1'\n"
            "index = socket.if_nametoindex(link)\n"
            "send(socket.AF_INET, 68, ('255.255.255.255', 67), link)\n"
            "send(socket.AF_INET, 68, ('198.51.100.2', 67))\n"
            "send(socket.AF_INET, 68, ('192.0.2.2', 67))\n"
            "send(socket.AF_INET6, 546, ('ff02::1:2', 547, 0, index))\n"
            "send(socket.AF_INET6, 546, ('2001:db8:99::2', 547))\n"
            "EOF\n"
            "sleep 0.3\n")
            .arg(NetworkNamespaces::pidSuffix());
    QStringList probes;
    for (const DhcpProbe &probe : kDhcpProbes)
        probes << probe.name;
    const QString table = QStringLiteral("dhcpprobe");
    const QHash<QString, qint64> before = counters(table);
    // All five DHCP counters must be listed, or a missing one would read as zero.
    QCOMPARE(before.size(), kDhcpProbes.size());
    // The script binds ports 68 and 546, ties the broadcast to the client's link pksa, and gives
    // the link-local multicast the link's index as scope. A refused send is swallowed, so a
    // nonzero exit code means the script itself failed.
    const ProcessResult sent = NetworkNamespaces::shell(m_client, sender);
    QVERIFY2(sent.exitCode == 0, qPrintable(sent.output));
    // table selects the dhcpprobe counters instead of the probe table.
    QCOMPARE(countLeaks(before, probes, allowed, table), 0);
    QCOMPARE(tool(kDisableArguments).exitCode, 0);
}

void tst_KillSwitch::hostileArguments_data()
{
    QTest::addColumn<QStringList>("args");
    const QString enable = QStringLiteral("enable");
    const QString all = QStringLiteral("all");
    // Every row must be refused by the tool.
    QTest::newRow("no arguments") << QStringList();
    QTest::newRow("enable without address") << QStringList{enable, all};
    // Three words: the local field is required even when it is empty.
    QTest::newRow("enable without local field")
        << QStringList{enable, all, QStringLiteral("203.0.113.2")};
    // Five words: one more than enable takes.
    QTest::newRow("extra argument")
        << QStringList{enable, all, QStringLiteral("203.0.113.2"), QString(), QString()};
    QTest::newRow("not all") << QStringList{enable, QStringLiteral("some"),
                                            QStringLiteral("203.0.113.2"), QString()};
    QTest::newRow("host name") << QStringList{enable, all, QStringLiteral("vpn.example"),
                                              QString()};
    QTest::newRow("rule injection")
        << QStringList{enable, all, QStringLiteral("203.0.113.2 accept; flush ruleset"), QString()};
    QTest::newRow("newline injection")
        << QStringList{enable, all, QStringLiteral("203.0.113.2\n}\ntable inet x {"), QString()};
    QTest::newRow("network instead of address")
        << QStringList{enable, all, QStringLiteral("0.0.0.0/0"), QString()};
    QTest::newRow("any address") << QStringList{enable, all, QStringLiteral("0.0.0.0"), QString()};
    QTest::newRow("any IPv6 address") << QStringList{enable, all, QStringLiteral("::"), QString()};
    QTest::newRow("scoped address")
        << QStringList{enable, all, QStringLiteral("fe80::1%eth0"), QString()};
    QTest::newRow("bad local flag")
        << QStringList{enable, all, QStringLiteral("203.0.113.2"), QStringLiteral("locals")};
    QTest::newRow("disable some") << QStringList{QStringLiteral("disable"), QStringLiteral("x")};
    QTest::newRow("disable alone") << QStringList{QStringLiteral("disable")};
}

void tst_KillSwitch::hostileArguments()
{
    QVERIFY(m_ready);
    QFETCH(QStringList, args);
    // Start from an active switch: a refused command must leave it exactly in place.
    QCOMPARE(tool(enableArguments(QStringLiteral("203.0.113.2"), true)).exitCode, 0);
    // Only our table: the bystander's counter moves with any stray packet.
    const QStringList listOurs{QStringLiteral("list"), QStringLiteral("table"),
                               QStringLiteral("inet"), kTable};
    // Only our table is listed, as before.
    const QString before =
        NetworkNamespaces::exec(m_client, QStringLiteral("nft"), listOurs).output;
    // "policy drop" shows the switch really was active before the refused command.
    QVERIFY(before.contains(QStringLiteral("policy drop")));
    const ProcessResult result = tool(args);
    QVERIFY(result.exitCode != 0);
    // Refusals are reported on the tool's output with the "killswitch: " prefix.
    QVERIFY2(result.output.startsWith(QStringLiteral("killswitch: ")), qPrintable(result.output));
    QCOMPARE(NetworkNamespaces::exec(m_client, QStringLiteral("nft"), listOurs).output, before);
    QCOMPARE(tool(kDisableArguments).exitCode, 0);
}

void tst_KillSwitch::nftFailureIsReported()
{
    QVERIFY(m_ready);
    // Without root rights nft cannot change anything: the tool must say so and fail.
    const ProcessResult result =
        NetworkNamespaces::exec(m_client, QStringLiteral("setpriv"),
                                {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                 QStringLiteral("--clear-groups"), m_tool, QStringLiteral("enable"),
                                 QStringLiteral("all"), QStringLiteral("203.0.113.2"), QString()});
    QVERIFY(result.exitCode != 0);
    QVERIFY2(result.output.contains(QStringLiteral("nft failed")), qPrintable(result.output));
    // Every earlier test ends with the switch off, so a table here could only come from this
    // failed run.
    QVERIFY(!clientRuleset().contains(kTable));
}

// The bytes of a literal with NUL characters inside, without the final one.
template <int size> QByteArray withNuls(const char (&text)[size])
{
    // size counts the literal's closing NUL. For example, "disable\0all\0" has size 13, which
    // gives 12 bytes ending with the NUL after "all".
    return QByteArray(text, size - 1);
}

void tst_KillSwitch::waitingInstance_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("applies");
    // The literal is split after each NUL that precedes a digit, because "\0203" would be read as
    // one octal escape followed by "3".
    QTest::newRow("enable") << withNuls("enable\0all\0"
                                        "203.0.113.2\0\0")
                            << true;
    QTest::newRow("enable with local devices") << withNuls("enable\0all\0"
                                                           "203.0.113.2\0local\0")
                                               << true;
    QTest::newRow("disable") << withNuls("disable\0all\0") << true;
    QTest::newRow("pipe closed without a command") << QByteArray() << false;
    // Each word must end in NUL; here the last one does not.
    QTest::newRow("no final NUL") << withNuls("disable\0all") << false;
    // --standby is refused as a command of a waiting instance.
    QTest::newRow("waiting again") << withNuls("--standby\0") << false;
    QTest::newRow("extra word") << withNuls("enable\0all\0"
                                            "203.0.113.2\0\0\0")
                                << false;
    QTest::newRow("rule injection") << withNuls("enable\0all\0"
                                                "203.0.113.2 accept; flush ruleset\0\0")
                                    << false;
    QTest::newRow("invalid UTF-8") << withNuls("disable\0a\xffll\0") << false;
    // 20000 bytes of a single word followed by NUL.
    QTest::newRow("too long") << QByteArray(20000, 'a') + '\0' << false;
}

void tst_KillSwitch::waitingInstance()
{
    QVERIFY(m_ready);
    QFETCH(QByteArray, command);
    QFETCH(bool, applies);
    const QStringList listOurs{QStringLiteral("list"), QStringLiteral("table"),
                               QStringLiteral("inet"), kTable};
    // Lists only our table, as the bystander's counters move with any packet.
    const auto ours = [&]() {
        return NetworkNamespaces::exec(m_client, QStringLiteral("nft"), listOurs).output;
    };
    // What the same words do as arguments.
    QString expected;
    if (applies) {
        QStringList words;
        for (const QByteArray &word : command.left(command.size() - 1).split('\0'))
            words << QString::fromUtf8(word);
        QCOMPARE(tool(words).exitCode, 0);
        expected = ours();
    }
    // Start from an active switch of another server: a refused command leaves it in place.
    QCOMPARE(tool(enableArguments(QStringLiteral("203.0.113.9"), true)).exitCode, 0);
    const QString before = ours();

    QProcess waiting;
    // Merged channels put the tool's error messages into the output for the prefix check.
    waiting.setProcessChannelMode(QProcess::MergedChannels);
    // ip netns exec runs the waiting tool inside the client namespace.
    waiting.start(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("exec"), m_client,
                                         m_tool, QStringLiteral("--standby")});
    QVERIFY(waiting.waitForStarted(5000));
    // It waits, changing nothing, until its pipe is closed.
    QVERIFY(!waiting.waitForFinished(300));
    QCOMPARE(ours(), before);
    waiting.write(command);
    // Closing the write channel gives the tool end of file, which ends the command.
    waiting.closeWriteChannel();
    QVERIFY(waiting.waitForFinished(10000));
    const QString output = QString::fromUtf8(waiting.readAll());
    QVERIFY2(waiting.exitStatus() == QProcess::NormalExit, qPrintable(output));
    if (applies) {
        QVERIFY2(waiting.exitCode() == 0, qPrintable(output));
        QCOMPARE(ours(), expected);
    } else {
        QVERIFY(waiting.exitCode() != 0);
        QVERIFY2(output.startsWith(QStringLiteral("killswitch: ")), qPrintable(output));
        QCOMPARE(ours(), before);
    }
    // The switch is disabled again for the next row.
    QCOMPARE(tool(kDisableArguments).exitCode, 0);
}

QTEST_GUILESS_MAIN(tst_KillSwitch)
#include "tst_KillSwitch.moc"
