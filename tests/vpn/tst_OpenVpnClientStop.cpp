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
    void reconnectWhileTheLastProgramEnds_data();
    void reconnectWhileTheLastProgramEnds();

private:
    ConnectionData record() const;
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

ConnectionData TestOpenVpnClientStop::record() const
{
    return ConnectionData(QStringLiteral("demo"), QStringLiteral("secret"),
                          QStringLiteral("127.0.0.1"), NetworkProtocol::OpenVpnUdp, 1194, true,
                          false, false, DnsSettings(QStringList(), false),
                          DnsType::ObtainAutomatically);
}

void TestOpenVpnClientStop::reconnectWhileTheLastProgramEnds_data()
{
    QTest::addColumn<bool>("firstClientStays");
    // As the VPN core does: the new client replaces the old one, whose program is killed.
    QTest::newRow("previous client gone") << false;
    // The previous openvpn takes a while to end while the new one comes up.
    QTest::newRow("previous client still ending") << true;
}

// A new connection while the previous openvpn is still ending: the end of the previous run
// is not the end of the new one. The new tunnel is shown as it is (never Disconnected while
// it comes up), and a disconnection afterwards completes.
void TestOpenVpnClientStop::reconnectWhileTheLastProgramEnds()
{
    QFETCH(bool, firstClientStays);
    const QString pidFile = m_dir.filePath(QStringLiteral("again.pid"));
    QFile::remove(pidFile);
    QVERIFY(OpenVpnStandIn::writeProgram(
        programDir() + QStringLiteral("/openvpn/bin/openvpn"),
        QString::fromLatin1(OpenVpnStandIn::script).arg(QStringLiteral("slow"), pidFile).toUtf8()));
    QSignalSpy lines(m_controller.get(), &ServiceController::processOutput);

    auto first = std::make_unique<OpenVpnClient>();
    first->setConnectionData(record());
    QVERIFY(first->start());
    QTRY_VERIFY_WITH_TIMEOUT(first->connectionStateId() == ConnectionState::Connected, 20000);
    QVERIFY(first->stop());
    QCOMPARE(first->connectionStateId(), ConnectionState::Disconnecting);
    if (!firstClientStays)
        first.reset();

    OpenVpnClient second;
    second.setConnectionData(record());
    QSignalSpy states(&second, &VpnClient::connectionStateChanged);
    QVERIFY(second.start());
    const auto seen = [&states] {
        QList<ConnectionState::Id> ids;
        for (const QList<QVariant> &state : qAsConst(states))
            ids << state.first().value<ConnectionState::Id>();
        return ids;
    };
    // The first run's end (killed with the client that went, or after its slow exit).
    const auto firstEnded = [&lines] {
        int ends = 0;
        for (const QList<QVariant> &line : qAsConst(lines))
            ends += line.first().toString().startsWith(QLatin1String("finished:")) ? 1 : 0;
        return ends == 1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(firstEnded(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(second.connectionStateId() == ConnectionState::Connected, 20000);
    QTest::qWait(300);
    QCOMPARE(seen(),
             (QList<ConnectionState::Id>{ConnectionState::Connecting, ConnectionState::Connected}));
    if (first)
        QTRY_COMPARE_WITH_TIMEOUT(first->connectionStateId(), ConnectionState::Disconnected, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pidFile), 5000);
    QFile file(pidFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const qint64 pid = file.readAll().trimmed().toLongLong();
    QVERIFY(OpenVpnStandIn::processRuns(pid));

    QVERIFY(second.stop());
    QTRY_VERIFY_WITH_TIMEOUT(second.connectionStateId() == ConnectionState::Disconnected, 12000);
    QCOMPARE(seen(), (QList<ConnectionState::Id>{
                         ConnectionState::Connecting, ConnectionState::Connected,
                         ConnectionState::Disconnecting, ConnectionState::Disconnected}));
    QTRY_VERIFY_WITH_TIMEOUT(!OpenVpnStandIn::processRuns(pid), 5000);
}

QTEST_GUILESS_MAIN(TestOpenVpnClientStop)
#include "tst_OpenVpnClientStop.moc"
