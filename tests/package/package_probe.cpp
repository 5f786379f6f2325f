// Runs from the installed application folder (package-test.sh copies it there, and it
// finds the installed client library beside it): the start checks of the installed
// program, and one Stealth connection (openvpn through the local stunnel) through the
// test network with the installed vpn-service, launchers and tools only.
//
// Environment: VARNEL_SERVICE_COMMAND, the ExecStart line of the installed unit;
// VARNEL_PACKAGE_VERSION, the version of the installed package.
#include "TestSupport.h"
#include "VpnLab.h"
#include "app/Update.h"
#include "base/Installation.h"
#include "base/SysInfo.h"
#include "service/ServiceController.h"
#include "vpn/OpenVpnClient.h"

#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTcpSocket>
#include <QtTest>
#include <memory>

class PackageProbe : public QObject
{
    Q_OBJECT

private slots:
    void startChecks();
    void stealthConnection();

private:
    bool waitForState(ConnectionState::Id state, int timeoutMs);
    QList<int> m_states;
};

void PackageProbe::startChecks()
{
    QVERIFY2(!QCoreApplication::applicationDirPath().contains(QLatin1String("/build")),
             "the probe must run from the installed application folder");
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);

    // No maintenance tool in a package installation: the check passes, updates stay off.
    Installation installation;
    QVERIFY2(installation.isValid(), qPrintable(installation.lastError()));
    Update update;
    QVERIFY(!update.enabled());
    QCOMPARE(SysInfo::currentAppVersion(),
             QString::fromLocal8Bit(qgetenv("VARNEL_PACKAGE_VERSION")));
}

bool PackageProbe::waitForState(ConnectionState::Id state, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!m_states.contains(state) && timer.elapsed() < timeoutMs)
        QTest::qWait(50);
    return m_states.contains(state);
}

void PackageProbe::stealthConnection()
{
    VARNEL_REQUIRE_ROOT();
    if (!VpnLab::usesDevCredentials())
        QSKIP(
            "this build embeds credentials of its own; the test network needs the development set");
    const QStringList service =
        QProcess::splitCommand(QString::fromLocal8Bit(qgetenv("VARNEL_SERVICE_COMMAND")));
    QVERIFY(!service.isEmpty());
    QCOMPARE(service.first(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/vpn-service"));

    VpnLab lab(QStringLiteral("pkg"));
    QVERIFY2(lab.up(), qPrintable(lab.errorString()));
    QVERIFY(lab.enterClientNamespace());
    // The service as the unit starts it: its own configuration file, port 57555 (free on
    // the client namespace's loopback), the installed application folder.
    QProcess *process = lab.startInClient(service);
    QVERIFY(process);
    bool listening = false;
    for (int i = 0; i < 100 && !listening; ++i) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, 57555);
        listening = probe.waitForConnected(200);
        if (!listening)
            QTest::qWait(100);
    }
    QVERIFY2(listening, process->readAll().constData());

    ServiceController controller(true);
    QTRY_VERIFY_WITH_TIMEOUT(controller.isConnected(), 10000);

    OpenVpnClient client;
    connect(&client, &VpnClient::connectionStateChanged, this,
            [this](ConnectionState::Id id, const QString &, bool, const QString &) {
                m_states << int(id);
            });
    client.setConnectionData(ConnectionData(lab.user(), lab.password(), lab.serverIp(),
                                            NetworkProtocol::Stealth, 443, true, false, false,
                                            DnsSettings(), DnsType::ObtainAutomatically));
    QVERIFY(client.start());
    QVERIFY2(waitForState(ConnectionState::Connected, 30000), process->readAll().constData());
    // The launcher keeps its own path in the process list, where the client looks.
    QVERIFY(client.vpnProcessIsRunning());
    QCOMPARE(lab.runInClient({QStringLiteral("ping"), QStringLiteral("-c2"), QStringLiteral("-W2"),
                              QStringLiteral("10.9.0.1")}),
             0);
    QVERIFY(client.stop());
    QVERIFY(waitForState(ConnectionState::Disconnected, 15000));
    lab.down();
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qRegisterMetaType<ConnectionState::Id>();
    qRegisterMetaType<DnsSettings>();
    PackageProbe probe;
    return QTest::qExec(&probe, argc, argv);
}

#include "package_probe.moc"
