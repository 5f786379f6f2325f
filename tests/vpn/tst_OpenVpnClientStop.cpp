// A plain disconnection against the real vpn-service, which runs a stand-in openvpn from
// this test's own program folder. The stand-in speaks openvpn's management dialogue up to
// "CONNECTED"; it either ends on the client's "signal SIGTERM" as openvpn does, or hangs
// and ignores SIGTERM. Either way the disconnection completes without a reconnection and
// no tunnel program is left running; a hung one is killed through the service.
#include "LogCapture.h"
#include "OpenVpnStandIn.h"
#include "ProgramDataGuard.h"
#include "TestSupport.h"
#include "VpnServiceHarness.h"
#include "base/AppPaths.h"
#include "service/ServiceController.h"
#include "vpn/OpenVpnClient.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestOpenVpnClientStop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void disconnect_data();
    void disconnect();

private:
    QString programDir() const { return QCoreApplication::applicationDirPath(); }

    std::unique_ptr<ProgramDataGuard> m_dataGuard;
    std::unique_ptr<ServiceController> m_controller;
    QTemporaryDir m_dir;
    std::unique_ptr<VpnServiceHarness> m_service;
};

void TestOpenVpnClientStop::initTestCase()
{
    qRegisterMetaType<ConnectionState::Id>();
    VARNEL_REQUIRE_ROOT();
    QVERIFY(m_dir.isValid());
    m_dataGuard = std::make_unique<ProgramDataGuard>();

    m_service = std::make_unique<VpnServiceHarness>(programDir(), AppPaths::programDataPath());
    QVERIFY2(m_service->start(), qPrintable(m_service->log().right(2000)));
    qputenv("VARNEL_SERVICE_PORT", QByteArray::number(m_service->port()));
    m_controller = std::make_unique<ServiceController>(true);
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->isConnected(), 10000);
}

void TestOpenVpnClientStop::cleanupTestCase()
{
    m_controller.reset();
    m_service.reset();
    m_dataGuard.reset();
}

void TestOpenVpnClientStop::disconnect_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("killed");
    QTest::newRow("openvpn ends on the client's request") << QStringLiteral("obey") << false;
    QTest::newRow("openvpn hangs and ignores SIGTERM") << QStringLiteral("hang") << true;
}

void TestOpenVpnClientStop::disconnect()
{
    QFETCH(QString, mode);
    QFETCH(bool, killed);
    const QString pidFile = m_dir.filePath(mode + QStringLiteral(".pid"));
    QFile::remove(pidFile);
    QVERIFY(OpenVpnStandIn::writeProgram(
        programDir() + QStringLiteral("/openvpn/bin/openvpn"),
        QString::fromLatin1(OpenVpnStandIn::script).arg(mode, pidFile).toUtf8()));

    OpenVpnClient client;
    client.setConnectionData(
        ConnectionData(QStringLiteral("demo"), QStringLiteral("secret"),
                       QStringLiteral("127.0.0.1"), NetworkProtocol::OpenVpnUdp, 1194, true, false,
                       false, DnsSettings(QStringList(), false), DnsType::ObtainAutomatically));
    QSignalSpy states(&client, &VpnClient::connectionStateChanged);
    QVERIFY(client.start());
    QTRY_VERIFY_WITH_TIMEOUT(client.connectionStateId() == ConnectionState::Connected, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pidFile), 5000);
    QFile file(pidFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const qint64 pid = file.readAll().trimmed().toLongLong();
    QVERIFY(OpenVpnStandIn::processRuns(pid));

    LogCapture log;
    states.clear();
    QVERIFY(client.stop());
    QCOMPARE(client.connectionStateId(), ConnectionState::Disconnecting);
    QTRY_VERIFY_WITH_TIMEOUT(client.connectionStateId() == ConnectionState::Disconnected,
                             12000); // the bound, with room
    QCOMPARE(log.containsText(QStringLiteral("did not end in time, killing it")), killed);
    QTest::qWait(300);
    QList<ConnectionState::Id> seen;
    for (const QList<QVariant> &state : qAsConst(states))
        seen << state.first().value<ConnectionState::Id>();
    QCOMPARE(seen, (QList<ConnectionState::Id>{ConnectionState::Disconnecting,
                                               ConnectionState::Disconnected}));
    QTRY_VERIFY_WITH_TIMEOUT(!OpenVpnStandIn::processRuns(pid), 2000);
}

QTEST_GUILESS_MAIN(TestOpenVpnClientStop)
#include "tst_OpenVpnClientStop.moc"
