// The host routes an openvpn run adds outside the tunnel (the server's route of Stealth
// through the old gateway) are removed when the run ends without removing them, also when
// the service was killed meanwhile (by its next start), but never while the run lives, and
// a route that was there before the run survives. Runs in a network namespace of its own
// with a default route; openvpn's route is added the way openvpn adds it.
#include "TestSupport.h"
#include "vpn-service/HostRouteGuard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <memory>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString server = QStringLiteral("198.51.100.7");
const QString stealthConfig = QStringLiteral("client\n"
                                             "dev tun\n"
                                             "remote 127.0.0.1 1194 tcp\n"
                                             "route 198.51.100.7 255.255.255.255 net_gateway\n");

// Runs the ip tool with the given words and waits up to ten seconds for it. It returns its
// standard output, trimmed. When code is given, it receives ip's exit code, or -1 when ip did not
// exit normally.
QString run(const QStringList &arguments, int *code = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("ip"), arguments);
    process.waitForFinished(10000);
    if (code)
        *code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString serverRoute()
{
    return run({QStringLiteral("-4"), QStringLiteral("route"), QStringLiteral("show"),
                QStringLiteral("exact"), server + QStringLiteral("/32")});
}

// A process under openvpn's short name, living or ended and reaped. Returns once the name
// is set, as it is for a real openvpn by the time the service hears it started.
pid_t startOpenVpn(bool living)
{
    // The pipe signals that the name is set. The child closes its write end right after prctl, and
    // the parent's read then sees end of file.
    int named[2];
    if (::pipe(named) != 0)
        return -1;
    const pid_t pid = ::fork();
    // In the child, the name is set before the write end closes, so the parent never returns while
    // the process still has another name.
    if (pid == 0) {
        ::close(named[0]);
        ::prctl(PR_SET_NAME, "openvpn", 0, 0, 0);
        ::close(named[1]);
        if (living)
            ::pause();
        ::_exit(0);
    }
    ::close(named[1]);
    // The parent closed its own write end first; otherwise the read would never see end of file. A
    // read interrupted by a signal is retried.
    char byte;
    while (::read(named[0], &byte, 1) < 0 && errno == EINTR) {
    }
    ::close(named[0]);
    // An ended run is reaped here, so its pid names no process any more when the guard is told of
    // it.
    if (!living)
        ::waitpid(pid, nullptr, 0);
    return pid;
}

// Ends a living stand-in however the test row ends.
struct StandInGuard
{
    pid_t pid;
    ~StandInGuard()
    {
        if (pid > 0 && ::kill(pid, SIGKILL) == 0)
            ::waitpid(pid, nullptr, 0);
    }
};

} // namespace

class TestHostRouteGuard : public QObject
{
    Q_OBJECT

private slots:
    void removals_data();
    void removals();
    void mainTableFromKernel_data();
    void mainTableFromKernel();
    void initTestCase();
    void kernelListingAgreesWithIp();
    void leavesExactlyWhatWasThere_data();
    void leavesExactlyWhatWasThere();

private:
    // Set once this test's thread is in a network namespace of its own. The tests that add or
    // delete routes check it first, so they never touch the host's routing table.
    bool m_namespace = false;
};

void TestHostRouteGuard::removals_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("expected");
    const QString table = QStringLiteral("default via 10.200.0.1 dev rt0 \n"
                                         "10.200.0.0/24 dev rt0 proto kernel scope link src "
                                         "10.200.0.2 \n");
    const QString viaGateway = QStringLiteral("-4\nroute\ndel\n198.51.100.7/32\nvia\n10.200.0.1"
                                              "\ndev\nrt0");
    QTest::newRow("stealth: the server through net_gateway")
        << stealthConfig << table << QStringList{viaGateway};
    // A numeric remote alone leads to the same removal as the net_gateway route.
    QTest::newRow("a numeric remote (redirect-gateway)") << "remote 198.51.100.7 1194 udp\n"
                                                         << table << QStringList{viaGateway};
    QTest::newRow("both name the same route")
        << "remote 198.51.100.7 443\n" + stealthConfig << table << QStringList{viaGateway};
    // With a host route to the server already in place, openvpn's add fails, so nothing is
    // removed. This holds whatever form the route takes: via a gateway, /32 on a device, or
    // blackhole.
    QTest::newRow("the route is there already")
        << stealthConfig << table + "198.51.100.7 via 10.200.0.3 dev rt0 \n"
        << QStringList{};
    QTest::newRow("the route is there already, with its length")
        << stealthConfig << table + "198.51.100.7/32 dev rt0 scope link \n"
        << QStringList{};
    QTest::newRow("a blackhole route is there")
        << stealthConfig << table + "blackhole 198.51.100.7 \n"
        << QStringList{};
    // A /24 covering the server is no host route, so openvpn's /32 is still new and is removed.
    QTest::newRow("a wider route to it is no host route")
        << stealthConfig << table + "198.51.100.0/24 via 10.200.0.3 dev rt0 \n"
        << QStringList{viaGateway};
    QTest::newRow("no default route: openvpn adds none") << stealthConfig << "" << QStringList{};
    // When the default route has no gateway, the removal names only its device.
    QTest::newRow("default route without a gateway")
        << stealthConfig << "default dev ppp0 scope link \n"
        << QStringList{QStringLiteral("-4\nroute\ndel\n198.51.100.7/32\ndev\nppp0")};
    QTest::newRow("an address as gateway")
        << "route 198.51.100.9 255.255.255.255 10.200.0.5\n"
        << table << QStringList{QStringLiteral("-4\nroute\ndel\n198.51.100.9/32\nvia\n10.200.0.5")};
    // These routes lead into the tunnel, vpn_gateway explicitly and the other two by leaving the
    // gateway out, so no removal is expected for any of them.
    QTest::newRow("routes into the tunnel go with its device")
        << "route 198.51.100.9 255.255.255.255 vpn_gateway\nroute 198.51.100.10\n"
           "route 198.51.100.11 255.255.255.255\n"
        << table << QStringList{};
    QTest::newRow("a network is no host route") << "route 198.51.100.0 255.255.255.0 net_gateway\n"
                                                << table << QStringList{};
    QTest::newRow("names and the loopback remote are left")
        << "remote vpn.example.com 443\nremote 127.0.0.1 1194\n"
           "route vpn.example.com 255.255.255.255 net_gateway\n"
        << table << QStringList{};
    // The device field carries ";reboot", so the default route is not taken and nothing is
    // removed.
    QTest::newRow("a hostile default route is not followed")
        << stealthConfig << "default via 10.200.0.1 dev rt0;reboot \n"
        << QStringList{};
}

void TestHostRouteGuard::removals()
{
    QFETCH(QString, config);
    QFETCH(QString, table);
    QFETCH(QStringList, expected);
    QCOMPARE(HostRouteGuard::removals(config.toLatin1(), table), expected);
}

void TestHostRouteGuard::mainTableFromKernel_data()
{
    QTest::addColumn<QByteArray>("listing");
    QTest::addColumn<QString>("expected");
    const QByteArray heading = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask"
                               "\t\tMTU\tWindow\tIRTT   \n";
    QTest::newRow("default route and the link's network")
        << heading + "rt0\t00000000\t0100C80A\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
                     "rt0\t0000C80A\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
        << "default via 10.200.0.1 dev rt0\n10.200.0.0/24 dev rt0";
    QTest::newRow("a host route through a gateway")
        << heading + "rt0\t076433C6\t0100C80A\t0007\t0\t0\t0\tFFFFFFFF\t0\t0\t0\n"
        << "198.51.100.7 via 10.200.0.1 dev rt0";
    // Flags 0201 carry the reject flag and become an unreachable route. Flags 0005 make a host
    // route without gateway or device, which is printed as its address alone.
    QTest::newRow("routes without a device: refusing, dropping")
        << heading + "*\t0000090A\t00000000\t0201\t0\t0\t0\t0000FFFF\t0\t0\t0\n"
                     "*\t076433C6\t00000000\t0005\t0\t0\t0\tFFFFFFFF\t0\t0\t0\n"
        << "unreachable 10.9.0.0/16\n198.51.100.7";
    QTest::newRow("heading only") << heading << "";
    QTest::newRow("nothing") << QByteArray() << "";
    // Each malformed line exercises one check: ";" in the device name, too few fields, a six-digit
    // or nine-digit address, non-hex digits, a sign, non-hex flags, a mask that is not contiguous,
    // a destination with bits outside its /24 mask, a device name longer than the kernel allows, a
    // 100000-byte line, and a NUL byte. Only the final rt1 line survives.
    QTest::newRow("hostile and broken lines are skipped")
        << heading +
               "rt0;reboot\t00000000\t0100C80A\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
               "rt0\t0000C80A\n"
               "rt0\t0000C8\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
               "rt0\t0000C80A0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
               "rt0\t0000C8XY\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
               "rt0\t-000C80A\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
               "rt0\t0000C80A\t00000000\tzz\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
               "rt0\t0000C80A\t00000000\t0001\t0\t0\t0\t00FF00FF\t0\t0\t0\n"
               "rt0\t0100C80A\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
               "averyveryverylongname\t0000C80A\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n" +
               QByteArray(100000, 'x') + QByteArray("\n\0\n", 3) +
               "rt1\t0000C80A\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
        << "10.200.0.0/24 dev rt1";
}

void TestHostRouteGuard::mainTableFromKernel()
{
    QFETCH(QByteArray, listing);
    QFETCH(QString, expected);
    QCOMPARE(HostRouteGuard::mainTableFromKernel(listing), expected);
}

void TestHostRouteGuard::initTestCase()
{
    VARNEL_REQUIRE_ROOT();
    // A network of this thread's own: the tools it starts (ip) inherit it; QtTest's
    // watchdog thread does nothing with the network.
    QCOMPARE(::unshare(CLONE_NEWNET), 0);
    m_namespace = true;
    int code = 0;
    for (const QStringList &arguments :
         {QStringList{"link", "add", "rt0", "type", "veth", "peer", "name", "rt1"},
          QStringList{"link", "set", "rt0", "up"}, QStringList{"link", "set", "rt1", "up"},
          QStringList{"addr", "add", "10.200.0.2/24", "dev", "rt0"},
          QStringList{"route", "add", "default", "via", "10.200.0.1", "dev", "rt0"}}) {
        run(arguments, &code);
        QVERIFY2(code == 0, qPrintable(arguments.join(QLatin1Char(' '))));
    }
}

// What the kernel lists leads to the same removals as what "ip" prints, for a table with
// routes of every kind openvpn's routes can meet.
void TestHostRouteGuard::kernelListingAgreesWithIp()
{
    QVERIFY(m_namespace);
    // One route of each kind: via a gateway, on a device, blackhole, unreachable, prohibit, a /25
    // network, and a second default route with metric 50 that both listings must resolve the same
    // way.
    const QList<QStringList> routes{
        {"route", "add", "198.51.100.20", "via", "10.200.0.3", "dev", "rt0"},
        {"route", "add", "198.51.100.21/32", "dev", "rt0"},
        {"route", "add", "blackhole", "198.51.100.22"},
        {"route", "add", "unreachable", "198.51.100.23"},
        {"route", "add", "prohibit", "198.51.100.24"},
        {"route", "add", "198.51.100.128/25", "via", "10.200.0.4", "dev", "rt0"},
        {"route", "add", "default", "via", "10.200.0.9", "dev", "rt0", "metric", "50"}};
    int code = 0;
    for (const QStringList &arguments : routes) {
        run(arguments, &code);
        QVERIFY2(code == 0, qPrintable(arguments.join(QLatin1Char(' '))));
    }
    // Both listings are taken while these routes exist.
    QFile kernel(QStringLiteral("/proc/net/route"));
    QVERIFY(kernel.open(QIODevice::ReadOnly));
    const QString fromKernel = HostRouteGuard::mainTableFromKernel(kernel.readAll());
    const QString fromIp = run({"-4", "route", "show", "table", "main"});
    // The routes go again before any comparison, so a failing compare does not leave them behind
    // for leavesExactlyWhatWasThere. Replacing "add" with "del" in the same words names each route
    // exactly.
    for (const QStringList &arguments : routes) {
        QStringList removal = arguments;
        removal[1] = QStringLiteral("del");
        run(removal);
    }
    // Address .19 has no route of its own, .20 to .24 each have one, and .25 and .26 have none.
    // Each address is tried both as a remote and as a net_gateway route.
    for (int last = 19; last <= 26; ++last) {
        for (const QString &remote : {QStringLiteral("remote 198.51.100.%1 1194\n"),
                                      QStringLiteral("route 198.51.100.%1 255.255.255.255 "
                                                     "net_gateway\n")}) {
            const QByteArray config = remote.arg(last).toLatin1();
            QCOMPARE(HostRouteGuard::removals(config, fromKernel),
                     HostRouteGuard::removals(config, fromIp));
        }
    }
    QCOMPARE(HostRouteGuard::removals("remote 198.51.100.130 1194\n", fromKernel),
             HostRouteGuard::removals("remote 198.51.100.130 1194\n", fromIp));
    // And one of them is not empty: the listing led somewhere.
    QVERIFY(!HostRouteGuard::removals("remote 198.51.100.19 1194\n", fromKernel).isEmpty());
}

void TestHostRouteGuard::leavesExactlyWhatWasThere_data()
{
    QTest::addColumn<bool>("userRoute");      // the user had a route to the server before
    QTest::addColumn<bool>("openVpnRemoves"); // openvpn ended normally and removed its route
    QTest::addColumn<bool>("serviceKilled");  // the run's end is seen by the next start only
    QTest::addColumn<bool>("runLives");       // ... while the run still lives
    QTest::addColumn<bool>("routeStays");
    // routeStays tells whether the server's route afterwards must equal what it was before the
    // run; otherwise it must be gone.
    QTest::newRow("killed run") << false << false << false << false << false;
    QTest::newRow("normal end") << false << true << false << false << false;
    QTest::newRow("killed run, the user's route before") << true << false << false << false << true;
    QTest::newRow("killed together with the service") << false << false << true << false << false;
    QTest::newRow("service killed, the run lives on") << false << false << true << true << true;
    QTest::newRow("service killed, the user's route before")
        << true << false << true << false << true;
}

void TestHostRouteGuard::leavesExactlyWhatWasThere()
{
    QFETCH(bool, userRoute);
    QFETCH(bool, openVpnRemoves);
    QFETCH(bool, serviceKilled);
    QFETCH(bool, runLives);
    QFETCH(bool, routeStays);
    QVERIFY(m_namespace);

    // The config and the records folder live in a temporary folder that is removed when the row
    // ends. The config's path is what runStarting receives after --config.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString configPath = folder.filePath(QStringLiteral("openvpn-1.conf"));
    QFile config(configPath);
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(stealthConfig.toLatin1());
    config.close();
    const QString records = folder.filePath(QStringLiteral("private"));
    QVERIFY(QDir().mkpath(records));

    int code = 0;
    if (userRoute) {
        // The very route openvpn would add: removing it would go unnoticed otherwise.
        run({"route", "add", server, "via", "10.200.0.1", "dev", "rt0"}, &code);
        QCOMPARE(code, 0);
    }
    const QString before = serverRoute();

    // The calls follow a run's order: runStarting before openvpn adds its route, runStarted once
    // the openvpn pid exists, and runEnded when it is gone.
    auto guard = std::make_unique<HostRouteGuard>(records);
    guard->runStarting(7, {QStringLiteral("--config"), configPath});
    // openvpn: "route SERVER 255.255.255.255 net_gateway" (fails when the route exists).
    run({"route", "add", server + "/32", "via", "10.200.0.1", "dev", "rt0"}, &code);
    // ip refuses to add a route that exists, so the add succeeds exactly when the user had no
    // route.
    QCOMPARE(code == 0, !userRoute);
    const pid_t pid = startOpenVpn(runLives);
    QVERIFY(pid > 0);
    const StandInGuard standIn{runLives ? pid : 0};
    guard->runStarted(7, pid);
    // On a normal end openvpn deletes the route it added. With the user's route in place, it added
    // none.
    if (openVpnRemoves && !userRoute)
        run({"route", "del", server + "/32", "via", "10.200.0.1", "dev", "rt0"});

    if (serviceKilled) {
        guard.reset(); // killed: nothing of it runs any more
        // A second guard on the same records folder plays the service's next start. The first
        // guard was destroyed without runEnded, as a killed service leaves it.
        HostRouteGuard next(records);
        next.cleanUp();
        if (runLives) {
            // While the run lives, its route must survive the clean-up.
            QVERIFY(!serverRoute().isEmpty());
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            // The run that lived on has ended: the next clean-up takes its route.
            next.cleanUp();
            QVERIFY2(serverRoute().isEmpty(), qPrintable(serverRoute()));
            return;
        }
    } else {
        guard->runEnded(7);
    }
    if (routeStays)
        QCOMPARE(serverRoute(), before);
    else
        QVERIFY2(serverRoute().isEmpty(), qPrintable(serverRoute()));
    // In every path that reaches here, no file is left in the records folder once the run's end is
    // handled.
    QCOMPARE(QDir(records).entryList(QDir::Files), QStringList{});
    // The user's route is removed, so the next row starts from the base table.
    if (userRoute)
        run({"route", "del", server + "/32"});
}

QTEST_GUILESS_MAIN(TestHostRouteGuard)
#include "tst_HostRouteGuard.moc"
