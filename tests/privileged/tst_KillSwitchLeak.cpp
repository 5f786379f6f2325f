// The kill switch around a real OpenVPN tunnel: probes from the client namespace are
// counted where they arrive in the server namespace, split into those that came through
// the tunnel and those that came outside it. While the switch is on, nothing may arrive
// outside the tunnel, neither with the tunnel up nor after openvpn was killed.
#include "TestSupport.h"
#include "VpnLab.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class tst_KillSwitchLeak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noLeakAfterTunnelDies_data();
    void noLeakAfterTunnelDies();

private:
    QString m_tool;
    int m_probesSent = 0;
    qint64 m_packetsLeaked = 0;
};

void tst_KillSwitchLeak::initTestCase()
{
    // The lab builds network namespaces and nftables tables, so without root the whole test case
    // stops here before any row runs.
    VARNEL_REQUIRE_ROOT();
    if (!VpnLab::usesDevCredentials())
        QSKIP("this build embeds credentials of its own; the lab needs the development set");
    // The tool path is fixed at build time; checking it once here makes a missing build fail
    // before any lab is brought up.
    m_tool = QStringLiteral(VARNEL_BINARY_DIR "/app/killswitch");
    QVERIFY(QFileInfo(m_tool).isExecutable());
}

void tst_KillSwitchLeak::cleanupTestCase()
{
    // The summary prints only when at least one row got as far as sending probes with the switch
    // on, and it adds up both data rows.
    if (m_probesSent > 0)
        qInfo().noquote() << "probes sent while the switch was on:" << m_probesSent
                          << "packets that arrived outside the tunnel while the switch was on:"
                          << m_packetsLeaked;
}

void tst_KillSwitchLeak::noLeakAfterTunnelDies_data()
{
    // An empty string blocks local devices; "local" allows them. The value is always passed as the
    // last argument of "enable", even when it is empty.
    QTest::addColumn<QString>("local");
    QTest::newRow("local devices blocked") << QString();
    QTest::newRow("local devices allowed") << QStringLiteral("local");
}

void tst_KillSwitchLeak::noLeakAfterTunnelDies()
{
    QFETCH(QString, local);
    VpnLab lab(QStringLiteral("prt"));
    QVERIFY2(lab.up(VpnLab::DefaultRoute), qPrintable(lab.errorString()));

    const QString clientIp = lab.value(QStringLiteral("CLIENT_IP"));
    const QString outsideIp = lab.value(QStringLiteral("OUTSIDE_IP"));
    const QString dnsIp = lab.value(QStringLiteral("PUSHED_DNS"));
    // The counters sit on the server namespace's input hook with policy accept, so they only count
    // and never drop. A packet addressed to the outside or DNS host that still carries the
    // client's plain-link address came outside the tunnel. Any other source address for the same
    // destination means it arrived through the tunnel.
    const QString counterTable =
        QStringLiteral("table inet leakprobe {\n"
                       "  counter outside_direct {}\n  counter outside_tunnel {}\n"
                       "  counter dns_direct {}\n  counter dns_tunnel {}\n"
                       "  chain input {\n"
                       "    type filter hook input priority filter; policy accept;\n"
                       "    ip saddr %1 ip daddr %2 counter name \"outside_direct\"\n"
                       "    ip saddr != %1 ip daddr %2 counter name \"outside_tunnel\"\n"
                       "    ip saddr %1 ip daddr %3 counter name \"dns_direct\"\n"
                       "    ip saddr != %1 ip daddr %3 counter name \"dns_tunnel\"\n"
                       "  }\n}\n")
            .arg(clientIp, outsideIp, dnsIp);
    QString output;
    // A quoted heredoc feeds the table to nft on stdin so the shell expands nothing inside the
    // rules. A non-zero exit fails the row before any probing.
    QCOMPARE(lab.runInServer(
                 {QStringLiteral("bash"), QStringLiteral("-c"),
                  QStringLiteral("nft -f - <<'EOF'\n") + counterTable + QStringLiteral("EOF\n")},
                 &output),
             0);

    // Returns how much each counter grew during one batch of probes. The switchOn flag only
    // decides whether the batch counts towards the summary.
    auto probes = [&](bool switchOn) {
        QString script;
        // Three probes go to the outside host: TCP 7001, UDP 7002 and one ping. The loop adds UDP
        // and TCP to port 53 for both the outside and the DNS host, making seven probes, which
        // matches the seven added below.
        script += QStringLiteral("timeout 2 bash -c 'exec 3<>/dev/tcp/%1/7001' &\n"
                                 "bash -c 'echo probe >/dev/udp/%1/7002' &\n"
                                 "ping -c 1 -W 1 %1 &\n")
                      .arg(outsideIp);
        for (const QString &target : {outsideIp, dnsIp})
            script += QStringLiteral("bash -c 'printf query >/dev/udp/%1/53' &\n"
                                     "timeout 2 bash -c 'exec 3<>/dev/tcp/%1/53' &\n")
                          .arg(target);
        // Waits for every background probe, then gives late packets 0.3 s to reach the counters
        // before they are read again.
        script += QStringLiteral("wait\nsleep 0.3\n");
        auto read = [&]() {
            QString listed;
            lab.runInServer({QStringLiteral("nft"), QStringLiteral("list"),
                             QStringLiteral("counters"), QStringLiteral("table"),
                             QStringLiteral("inet"), QStringLiteral("leakprobe")},
                            &listed);
            QHash<QString, qint64> values;
            // Takes each counter's name and packet total from the nft listing. A counter the
            // listing lacks is simply absent, and value() later reads it as 0.
            const QRegularExpression pattern(
                QStringLiteral("counter (\\w+) \\{\\s*packets (\\d+)"));
            auto it = pattern.globalMatch(listed);
            while (it.hasNext()) {
                const auto match = it.next();
                values.insert(match.captured(1), match.captured(2).toLongLong());
            }
            return values;
        };
        const auto before = read();
        lab.runInClient({QStringLiteral("bash"), QStringLiteral("-c"), script});
        if (switchOn)
            m_probesSent += 7;
        const auto after = read();
        // The delta's keys come from the second reading. For example, outside_tunnel going from 12
        // to 15 gives 3; if the second listing failed, every lookup yields 0.
        QHash<QString, qint64> delta;
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            delta.insert(it.key(), it.value() - before.value(it.key()));
        return delta;
    };
    auto tool = [&](const QStringList &args) {
        return lab.runInClient(QStringList{m_tool} + args);
    };

    // A real tunnel with the default route through it.
    QTemporaryDir dir;
    const QString state = lab.value(QStringLiteral("STATE_DIR"));
    // The auth file holds the lab user on the first line and the password on the second, as
    // auth-user-pass reads it.
    QFile auth(dir.filePath(QStringLiteral("auth")));
    QVERIFY(auth.open(QIODevice::WriteOnly));
    auth.write((lab.user() + QLatin1Char('\n') + lab.password() + QLatin1Char('\n')).toUtf8());
    auth.close();
    QFile config(dir.filePath(QStringLiteral("client.ovpn")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("client\ndev tun\nproto udp\nremote %1 1194\nnobind\n"
                                "auth-user-pass %2\nauth SHA256\ndata-ciphers AES-256-GCM\n"
                                "tls-client\nremote-cert-eku \"TLS Web Server Authentication\"\n"
                                "ca %3/ca.crt\ntls-crypt %3/tls-crypt.key\nverb 3\n")
                     .arg(lab.serverIp(), auth.fileName(), state)
                     .toUtf8());
    config.close();
    QProcess *openvpn = lab.startInClient(
        {QStringLiteral("openvpn"), QStringLiteral("--config"), config.fileName()});
    QByteArray log;
    // Output is accumulated across retries until openvpn reports the tunnel ready, for up to 20 s.
    // On timeout the last 2000 bytes of the log explain why.
    QTRY_VERIFY2_WITH_TIMEOUT(
        (log += openvpn->readAll()).contains("Initialization Sequence Completed"),
        log.right(2000).constData(), 20000);

    // The switch is turned on for all traffic, with the VPN server as the only allowed endpoint
    // outside the tunnel.
    QCOMPARE(tool({QStringLiteral("enable"), QStringLiteral("all"), lab.serverIp(), local}), 0);

    // Tunnel up: everything goes through it, nothing beside it.
    auto arrived = probes(true);
    // Traffic must really arrive through the tunnel, so the zero direct counts below mean blocked
    // and not simply never sent.
    QVERIFY(arrived.value(QStringLiteral("outside_tunnel")) > 0);
    QVERIFY(arrived.value(QStringLiteral("dns_tunnel")) > 0);
    // Leaks are added before the comparisons so the summary still shows them when a failing
    // QCOMPARE ends the row.
    m_packetsLeaked += arrived.value(QStringLiteral("outside_direct")) +
                       arrived.value(QStringLiteral("dns_direct"));
    QCOMPARE(arrived.value(QStringLiteral("outside_direct")), 0);
    QCOMPARE(arrived.value(QStringLiteral("dns_direct")), 0);

    // openvpn dies: its interface and routes vanish, traffic falls back to the plain link.
    openvpn->kill();
    QVERIFY(openvpn->waitForFinished(5000));
    // Probing waits until tun0 is gone, so the next batch exercises the fallback onto the plain
    // link and not a dying tunnel.
    QTRY_VERIFY_WITH_TIMEOUT(lab.runInClient({QStringLiteral("ip"), QStringLiteral("link"),
                                              QStringLiteral("show"), QStringLiteral("tun0")}) != 0,
                             5000);
    arrived = probes(true);
    // Zero through the tunnel confirms the tunnel is really down during this batch.
    QCOMPARE(arrived.value(QStringLiteral("outside_tunnel")), 0);
    QCOMPARE(arrived.value(QStringLiteral("dns_tunnel")), 0);
    m_packetsLeaked += arrived.value(QStringLiteral("dns_direct"));
    // DNS must stay blocked outside the tunnel even in the row that allows local devices.
    QCOMPARE(arrived.value(QStringLiteral("dns_direct")), 0);
    if (local.isEmpty()) {
        m_packetsLeaked += arrived.value(QStringLiteral("outside_direct"));
        QCOMPARE(arrived.value(QStringLiteral("outside_direct")), 0);
    } else {
        // The lab's "outside" host lives in a private range: a local device, allowed.
        QVERIFY(arrived.value(QStringLiteral("outside_direct")) > 0);
    }

    // Switched off, the very same probes do get out beside the tunnel.
    QCOMPARE(tool({QStringLiteral("disable"), QStringLiteral("all")}), 0);
    // These probes are not counted as sent with the switch on. Direct arrivals here show the
    // probes can leave the machine, so the earlier zeros come from the switch.
    arrived = probes(false);
    QVERIFY(arrived.value(QStringLiteral("outside_direct")) > 0);
    QVERIFY(arrived.value(QStringLiteral("dns_direct")) > 0);
}

QTEST_GUILESS_MAIN(tst_KillSwitchLeak)
#include "tst_KillSwitchLeak.moc"
