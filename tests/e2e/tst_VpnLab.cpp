// The end-to-end test network itself: it comes up with its servers reachable from the
// client namespace, and it disappears completely on down() and when its owner dies.
#include "TestSupport.h"
#include "VpnLab.h"

#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QtTest>

namespace {
// Named network namespaces made by `ip netns add` appear as files under /run/netns, so a file
// there is taken as proof that the namespace exists.
bool namespaceExists(const QString &name)
{
    return QFile::exists(QStringLiteral("/run/netns/") + name);
}
} // namespace

class TestVpnLab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void serversReachableFromClient();
    void downRemovesEverything();
    void ownerDeathRemovesLab();
};

void TestVpnLab::initTestCase()
{
    // A build with other credentials cannot bring the lab up at all, so the test is skipped rather
    // than failed; that outcome says nothing about the lab itself.
    if (!VpnLab::usesDevCredentials())
        QSKIP("this build embeds credentials of its own; the lab needs the development set");
}

void TestVpnLab::serversReachableFromClient()
{
    VARNEL_REQUIRE_ROOT();
    VpnLab lab(QStringLiteral("tst"));
    QVERIFY2(lab.up(), qPrintable(lab.errorString()));
    QVERIFY(namespaceExists(lab.clientNamespace()));
    QVERIFY(namespaceExists(lab.serverNamespace()));
    QCOMPARE(lab.runInClient({QStringLiteral("ping"), QStringLiteral("-c1"), QStringLiteral("-W2"),
                              lab.serverIp()}),
             0);
    QVERIFY(!lab.password().isEmpty());
    QVERIFY(QFile::exists(lab.clientResolvConfPath()));

    // The TCP sockets below are opened after this call and destroyed at the end of each loop pass,
    // before the matching leave. Each port must accept within 5 s, and the port number is the
    // failure message.
    QVERIFY(lab.enterClientNamespace());
    for (const quint16 port : {quint16(1194), quint16(443)}) {
        QTcpSocket socket;
        socket.connectToHost(lab.serverIp(), port);
        QVERIFY2(socket.waitForConnected(5000), qPrintable(QString::number(port)));
    }
    QVERIFY(lab.leaveClientNamespace());

    QString output;
    // The WireGuard interface is named after the lab plus "w"; the output is trimmed because wg
    // ends it with a newline.
    QCOMPARE(lab.runInServer({QStringLiteral("wg"), QStringLiteral("show"),
                              lab.name() + QStringLiteral("w"), QStringLiteral("listen-port")},
                             &output),
             0);
    QCOMPARE(output.trimmed(), QStringLiteral("55888"));
}

void TestVpnLab::downRemovesEverything()
{
    VARNEL_REQUIRE_ROOT();
    VpnLab lab(QStringLiteral("tst"));
    QVERIFY2(lab.up(VpnLab::DefaultRoute), qPrintable(lab.errorString()));
    const QString client = lab.clientNamespace();
    const QString server = lab.serverNamespace();
    const QString state = lab.value(QStringLiteral("STATE_DIR"));
    // down() is called while the process is still inside the client namespace, and the checks
    // below still require every trace to be gone.
    QVERIFY(lab.enterClientNamespace());
    lab.down();
    QVERIFY(!namespaceExists(client));
    QVERIFY(!namespaceExists(server));
    QVERIFY(!QFile::exists(state));
    QVERIFY(!QFile::exists(QStringLiteral("/etc/netns/") + client));
    QVERIFY(!QFile::exists(QStringLiteral("/var/run/wireguard/%1w.sock").arg(lab.name())));
    lab.down(); // twice is harmless
}

void TestVpnLab::ownerDeathRemovesLab()
{
    VARNEL_REQUIRE_ROOT();
    QProcess owner;
    owner.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(owner.waitForStarted());
    // The pid in the name keeps concurrent runs of this test from sharing one lab.
    const QString name = QStringLiteral("tsto%1").arg(QCoreApplication::applicationPid());
    QProcess up;
    // The script is run directly, with no VpnLab object in this process, so only its watch on the
    // owner pid can take the lab down.
    up.start(QStringLiteral("bash"),
             {VpnLab::scriptPath(), QStringLiteral("up"), name, QStringLiteral("--credentials"),
              VpnLab::devCredentialsDir(), QStringLiteral("--owner"),
              QString::number(owner.processId())});
    QVERIFY(up.waitForFinished(60000));
    QCOMPARE(up.exitCode(), 0);
    QVERIFY(namespaceExists(name + QStringLiteral("-srv")));

    owner.kill();
    owner.waitForFinished();
    // The first wait is the longest because it also covers the time the script's watcher needs to
    // notice that the owner died.
    QTRY_VERIFY_WITH_TIMEOUT(!namespaceExists(name + QStringLiteral("-srv")), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!namespaceExists(name + QStringLiteral("-cli")), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(QStringLiteral("/tmp/vpnlab-") + name), 5000);
}

QTEST_MAIN(TestVpnLab)
#include "tst_VpnLab.moc"
