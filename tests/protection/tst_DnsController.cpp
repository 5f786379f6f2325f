// The DNS controller against the real vpn-service: the command lines the dns tool
// receives, the "dnsActivated" flag, the disabled controller and the start-up reset.
#include "RecordingService.h"
#include "base/AppPaths.h"
#include "protection/DnsController.h"
#include "protection/StatusSettings.h"
#include "service/ServiceController.h"

#include <QLockFile>
#include <QSignalSpy>
#include <QtTest>

// Fixture that drives DnsController against the started service, whose dns tool is
// RecordingService's recording script, so each test compares the exact argument lists the tool
// received.
class tst_DnsController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void switchToVpn_data();
    void switchToVpn();
    void userAndReset();
    void disabledControllerSendsNothing();
    void staleSwitchIsResetAtStart();
    void failedToolIsReported();
    void switchWaitsForTheFlagInTheFile_data();
    void switchWaitsForTheFlagInTheFile();

private:
    QStringList waitForCalls(int count);

    // One service for the whole run, started in initTestCase; its record file keeps growing across
    // tests, which is why m_seen tracks how many lines were already looked at.
    RecordingService m_service;
    // Created only after start() has published the service port in the environment; initTestCase
    // polls until it reports being connected, before any test asks for a tool call.
    QScopedPointer<ServiceController> m_controller;
    // Index into the dns record file: lines before it belong to earlier tests or earlier checks
    // and are never compared again.
    int m_seen = 0;
};

void tst_DnsController::initTestCase()
{
    // On failure the service's own log becomes the message, which is usually the only clue why it
    // did not come up.
    QVERIFY2(m_service.start(), qPrintable(m_service.log()));
    m_controller.reset(new ServiceController(true));
    QTRY_VERIFY(m_controller->isConnected());
}

void tst_DnsController::init()
{
    // Clears the persisted status, so a dnsActivated flag left by one test cannot change what the
    // next test's controller does.
    StatusSettings().reset();
    // Baseline for this test: waitForCalls only returns lines past this count.
    m_seen = m_service.calls(QStringLiteral("dns")).size();
}

// The calls that arrived since the last look, once there are count of them.
QStringList tst_DnsController::waitForCalls(int count)
{
    (void)QTest::qWaitFor(
        [&] { return m_service.calls(QStringLiteral("dns")).size() >= m_seen + count; }, 5000);
    // With count 0 the wait above returns at once, so this pause is the only chance for a stray
    // call to land and be caught; with count 1 it catches a second, unexpected call.
    QTest::qWait(200); // and nothing beyond them
    // Takes every line past the baseline, possibly more than count, so a test comparing against a
    // list of count entries fails on any extra call.
    const QStringList calls = m_service.calls(QStringLiteral("dns")).mid(m_seen);
    // Moves the baseline past what was returned, so the next look starts after these calls.
    m_seen += calls.size();
    return calls;
}

void tst_DnsController::switchToVpn_data()
{
    QTest::addColumn<QStringList>("pushed");
    QTest::addColumn<int>("dnsType");
    QTest::addColumn<QString>("internalIp");
    QTest::addColumn<QString>("call");
    // The enum values are stored as int in the table and turned back into DnsType::Value in
    // switchToVpn.
    const int automatic = DnsType::ObtainAutomatically;
    const int proxy = DnsType::Proxy;
    // The tool gets "vpn" and one argument: the resolv.conf path, "@", then each IPv4 server
    // followed by a comma; the IPv6 server pushed in switchToVpn never appears in these expected
    // lines.
    QTest::newRow("pushed servers")
        << QStringList{"10.8.0.1", "10.8.0.2"} << automatic << "10.8.0.6"
        << "[vpn][/etc/resolv.conf@10.8.0.1,10.8.0.2,]";
    // An empty list still ends in the separating comma: "/etc/resolv.conf@,".
    QTest::newRow("nothing pushed") << QStringList() << automatic << "10.8.0.6"
                                    << "[vpn][/etc/resolv.conf@,]";
    QTest::newRow("proxy with tunnel address") << QStringList{"10.8.0.1"} << proxy << "10.8.0.6"
                                               << "[vpn][/etc/resolv.conf@127.0.0.1,]";
    // With the proxy type but an empty tunnel address, the pushed server is sent as in the
    // automatic case.
    QTest::newRow("proxy before the tunnel address")
        << QStringList{"10.8.0.1"} << proxy << QString() << "[vpn][/etc/resolv.conf@10.8.0.1,]";
}

void tst_DnsController::switchToVpn()
{
    QFETCH(QStringList, pushed);
    QFETCH(int, dnsType);
    QFETCH(QString, internalIp);
    QFETCH(QString, call);

    StatusSettings status;
    DnsController controller(status);
    controller.prepare(); // the VPN core does before every connection
    // The first settings carry IPv4 servers, the second IPv6 ones.
    controller.onDnsServerAddressesPushed(DnsSettings(pushed, true),
                                          DnsSettings(QStringList{"fd00::1"}, true));
    controller.switchToVpnDns(internalIp, DnsType::Value(dnsType));
    QVERIFY(status.dnsActivated());
    // A fresh StatusSettings reads the stored state, so this proves the flag reached the file, not
    // only the controller's instance.
    QVERIFY(StatusSettings().dnsActivated());
    QCOMPARE(waitForCalls(1), QStringList{call});

    // clear() drops the pushed servers: the second switch, now automatic, sends an empty list even
    // for rows that had servers.
    controller.clear();
    controller.switchToVpnDns(internalIp, DnsType::ObtainAutomatically);
    QCOMPARE(waitForCalls(1), QStringList{"[vpn][/etc/resolv.conf@,]"});
}

void tst_DnsController::userAndReset()
{
    StatusSettings status;
    DnsController controller(status);
    // ignoreMessage also fails the test if this line is never logged, so prepare() must report the
    // user's DNS with exactly this text.
    QTest::ignoreMessage(QtInfoMsg, "DnsController: User DNS: (/etc/resolv.conf@)");
    controller.prepare();
    controller.onDnsServerAddressesPushed(DnsSettings(QStringList{"10.8.0.1"}, true),
                                          DnsSettings());
    controller.switchToVpnDns(QString(), DnsType::ObtainAutomatically);
    QCOMPARE(waitForCalls(1), QStringList{"[vpn][/etc/resolv.conf@10.8.0.1,]"});

    // Back to the user's settings: the flag is the VPN core's business here.
    controller.switchToUserDns();
    // The user call carries the path with nothing after "@", since the connection has no user
    // addresses.
    QCOMPARE(waitForCalls(1), QStringList{"[user][/etc/resolv.conf@]"});
    // Switching back leaves the flag set; only resetDnsSettings clears it.
    QVERIFY(status.dnsActivated());

    controller.resetDnsSettings();
    // A reset is a single-word call with no path argument.
    QCOMPARE(waitForCalls(1), QStringList{"[reset]"});
    QVERIFY(!status.dnsActivated());
    // Cleared in the file too, so a later start sees nothing to restore.
    QVERIFY(!StatusSettings().dnsActivated());
}

void tst_DnsController::disabledControllerSendsNothing()
{
    StatusSettings status;
    DnsController controller(status);
    controller.setEnabled(false);
    controller.prepare();
    controller.onDnsServerAddressesPushed(DnsSettings(QStringList{"10.8.0.1"}, true),
                                          DnsSettings());
    controller.switchToVpnDns(QString(), DnsType::ObtainAutomatically);
    controller.switchToUserDns();
    controller.resetDnsSettings();
    // The disabled controller did not set the flag although a switch was asked for.
    QVERIFY(!status.dnsActivated());
    status.setDnsActivated(true);
    controller.resetDnsSettings();
    // Even a flag set from outside is left alone by a disabled controller's reset.
    QVERIFY(status.dnsActivated());
    // waitForCalls(0) still pauses, so any call the disabled controller sent would show up here.
    QCOMPARE(waitForCalls(0), QStringList());
}

void tst_DnsController::staleSwitchIsResetAtStart()
{
    // Written through a temporary instance before the controller under test exists, as a previous
    // run would have left it.
    StatusSettings().setDnsActivated(true); // left behind by a crashed run
    StatusSettings status;
    DnsController controller(status);
    QTest::ignoreMessage(QtWarningMsg, "DnsController: Detected wrong DNS status");
    // Which second warning appears depends on whether a DNS data file exists on this machine; the
    // detection warning is expected in both cases.
    if (QFileInfo::exists(AppPaths::dnsDataFileNamePath()))
        QTest::ignoreMessage(QtWarningMsg, "DnsController: Switching to user DNS settings");
    else
        QTest::ignoreMessage(
            QtWarningMsg,
            "DnsController: DNS data file doesn't exist, resetting to default values");
    controller.startupInitialization();
    QVERIFY(!status.dnsActivated());
    // The stale flag leads to exactly one reset call and is cleared in memory.
    QCOMPARE(waitForCalls(1), QStringList{"[reset]"});

    // A clean start sends nothing.
    controller.startupInitialization();
    // The first start cleared the flag, so the second finds nothing stale and sends no call.
    QCOMPARE(waitForCalls(0), QStringList());
}

void tst_DnsController::failedToolIsReported()
{
    StatusSettings status;
    DnsController controller(status);
    QSignalSpy failed(&controller, &DnsController::protectionFailed);
    controller.prepare();
    controller.onDnsServerAddressesPushed(
        DnsSettings(QStringList{RecordingService::failingAddress()}, true), DnsSettings());
    QTest::ignoreMessage(QtCriticalMsg, "DnsController: DNS change failed: the DNS tool failed "
                                        "with exit code 1");
    controller.switchToVpnDns(QString(), DnsType::ObtainAutomatically);
    // Returns once protectionFailed is emitted, or false after 5 s.
    QVERIFY(failed.wait(5000));
    // The signal carries the same reason as the log, prefixed with "DNS error: ".
    QCOMPARE(failed.at(0).at(0).toString(),
             QStringLiteral("DNS error: the DNS tool failed with exit code 1"));
    QVERIFY(!status.dnsActivated());
    // After a failure the flag is off in memory and in the file, so the next start does not try to
    // undo a change that never happened.
    QVERIFY(!StatusSettings().dnsActivated());
    // Consumes the failed call so the baseline stays in step; its text is not checked here.
    waitForCalls(1);
}

void tst_DnsController::switchWaitsForTheFlagInTheFile_data()
{
    QTest::addColumn<bool>("backMeanwhile");
    QTest::newRow("switch") << false;
    // Back to the user's settings before the flag is written: the switch never leaves.
    QTest::newRow("switched back before the flag is written") << true;
}

// The system DNS must not be switched before the status file says so: a crash in between
// leaves it switched with nothing telling the next start to restore it. The file is held
// up by its lock (as another writer of it would) while the switch is asked for.
void tst_DnsController::switchWaitsForTheFlagInTheFile()
{
    QFETCH(bool, backMeanwhile);
    StatusSettings status;
    DnsController controller(status);
    controller.prepare();
    controller.onDnsServerAddressesPushed(DnsSettings(QStringList{"10.8.0.1"}, true),
                                          DnsSettings());
    // Holds the status file's lock, as another writer would, so the controller's write of the flag
    // is held up; tryLock(0) fails at once if anything else already holds it.
    QLockFile fileLock(status.fileName() + QStringLiteral(".lock"));
    QVERIFY(fileLock.tryLock(0));

    controller.switchToVpnDns(QString(), DnsType::ObtainAutomatically);
    // The in-memory flag is set straight away; only the file write and the tool call wait.
    QVERIFY(status.dnsActivated());
    QCOMPARE(waitForCalls(0), QStringList()); // held up for a while: nothing leaves
    QFile file(status.fileName());
    // A file that cannot be opened counts the same as one without the flag: either way it is not
    // written yet.
    QVERIFY(!file.open(QIODevice::ReadOnly) || !file.readAll().contains("dnsActivated=true"));
    file.close();

    if (backMeanwhile)
        controller.switchToUserDns();
    // Releasing the lock lets the pending write go through, which is what the held-back call waits
    // for.
    fileLock.unlock();
    if (backMeanwhile) {
        // Only the user call arrives: the vpn call that was waiting is never sent.
        QCOMPARE(waitForCalls(1), QStringList{"[user][/etc/resolv.conf@]"});
        status.waitForWritten();
        // After the write is done, a further pause shows no late vpn call follows.
        QCOMPARE(waitForCalls(0), QStringList());
        return;
    }
    QCOMPARE(waitForCalls(1), QStringList{"[vpn][/etc/resolv.conf@10.8.0.1,]"});
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The vpn call went out and the flag is now in the file, written before the switch.
    QVERIFY(file.readAll().contains("dnsActivated=true"));
}

QTEST_GUILESS_MAIN(tst_DnsController)
#include "tst_DnsController.moc"
