// Quitting while connected: the application object's quit sequence against the real
// vpn-service, which runs a stand-in openvpn from this test's own program folder. The
// stand-in speaks openvpn's management dialogue up to "CONNECTED"; it either ends on the
// client's "signal SIGTERM" as openvpn does, or hangs and ignores SIGTERM. The quit
// sequence waits at most about 5 s either way and leaves no tunnel program running.
#include "app/Application.h"

#include "LogCapture.h"
#include "OpenVpnStandIn.h"
#include "ProgramDataGuard.h"
#include "TestSupport.h"
#include "VpnServiceHarness.h"
#include "base/AppPaths.h"
#include "base/Logger.h"
#include "base/NetworkUtils.h"
#include "core/VpnCore.h"
#include "service/ServiceController.h"
#include "settings/GeneralSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using OpenVpnStandIn::processRuns;
using OpenVpnStandIn::writeProgram;

class TestApplicationQuit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void quitWhileConnected_data();
    void quitWhileConnected();

private:
    QString programDir() const { return QCoreApplication::applicationDirPath(); }

    std::unique_ptr<ProgramDataGuard> m_dataGuard;
    QTemporaryDir m_dir;
    std::unique_ptr<VpnServiceHarness> m_service;
};

void TestApplicationQuit::initTestCase()
{
    qRegisterMetaType<ConnectionState::Id>();
    VARNEL_REQUIRE_ROOT();
    QVERIFY(Logger::instance());
    QVERIFY(m_dir.isValid());
    // Nothing leaves the machine: the API hosts point at a closed loopback port.
    NetworkUtils::setServiceHosts(QStringLiteral("127.0.0.1:9"), QStringLiteral("127.0.0.1:9"),
                                  QStringLiteral("127.0.0.1:9"));
    // The protection tools do nothing here; the kill switch stays off.
    for (const QString &tool : {QStringLiteral("killswitch"), QStringLiteral("dns")})
        QVERIFY(writeProgram(programDir() + QLatin1Char('/') + tool, "#!/bin/sh\nexit 0\n"));
    m_dataGuard = std::make_unique<ProgramDataGuard>();

    m_service = std::make_unique<VpnServiceHarness>(programDir(), AppPaths::programDataPath());
    QVERIFY2(m_service->start(), qPrintable(m_service->log().right(2000)));
    qputenv("VARNEL_SERVICE_PORT", QByteArray::number(m_service->port()));
}

void TestApplicationQuit::cleanupTestCase()
{
    m_service.reset();
    m_dataGuard.reset();
}

void TestApplicationQuit::quitWhileConnected_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("killed");
    QTest::newRow("openvpn ends on the client's request") << QStringLiteral("obey") << false;
    QTest::newRow("openvpn hangs and ignores SIGTERM") << QStringLiteral("hang") << true;
}

void TestApplicationQuit::quitWhileConnected()
{
    QFETCH(QString, mode);
    QFETCH(bool, killed);
    const QString pidFile = m_dir.filePath(mode + QStringLiteral(".pid"));
    QFile::remove(pidFile);
    QVERIFY(writeProgram(programDir() + QStringLiteral("/openvpn/bin/openvpn"),
                         QString::fromLatin1(OpenVpnStandIn::script).arg(mode, pidFile).toUtf8()));

    auto application = std::make_unique<Application>(
        qApp, nullptr, QStringLiteral(VARNEL_BINARY_DIR "/app/vpn-service"));
    QVERIFY(application->serviceRunning());
    QTRY_VERIFY_WITH_TIMEOUT(application->serviceController()->isConnected(), 10000);

    // After the application object's start (a first start resets the settings).
    GeneralSettings &settings = *GeneralSettings::instance();
    settings.setUserName(QStringLiteral("demo"));
    settings.setPassword(QStringLiteral("secret"));
    settings.setNetworkProtocol(NetworkProtocol::OpenVpnUdp);
    settings.setKillswitchEnabled(false);
    settings.setAutoReconnectionOnError(true);

    VpnCore *core = application->vpnCore();
    QSignalSpy states(core, &VpnCore::connectionStateChanged);
    core->setVpnServerIp(QStringLiteral("127.0.0.1"), QStringLiteral("Germany, Berlin"),
                         QStringLiteral("DE"));
    core->connectToVpn();
    QTRY_VERIFY_WITH_TIMEOUT(core->connectionState() == ConnectionState::Connected, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pidFile), 5000);
    QFile file(pidFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const qint64 pid = file.readAll().trimmed().toLongLong();
    QVERIFY(processRuns(pid));

    // As in the program: the tray's quit item ends the event loop, then the application
    // object goes and runs the quit sequence.
    LogCapture log;
    QTimer::singleShot(0, application.get(), &Application::onExitActionClicked);
    QCOMPARE(QApplication::exec(), 0);
    QElapsedTimer clock;
    clock.start();
    application.reset();
    const qint64 elapsed = clock.elapsed();
    qInfo("quit sequence took %lld ms", elapsed);

    QVERIFY(log.containsText(QStringLiteral("Application: Waiting for a disconnection..")));
    QVERIFY(log.containsText(QStringLiteral("Application: Stopped")));
    // About 5 s at most, with room for a loaded machine; a tunnel that ends as asked
    // is not waited for.
    QVERIFY2(elapsed <= Application::quitWaitMs + 2000, qPrintable(QString::number(elapsed)));
    if (!killed)
        QVERIFY2(elapsed < Application::quitKillMs, qPrintable(QString::number(elapsed)));
    QCOMPARE(log.containsText(QStringLiteral("killing it")), killed);
    // The tunnel went down during the wait, without a reconnection.
    QVERIFY(!states.isEmpty());
    QCOMPARE(states.constLast().first().value<ConnectionState::Id>(),
             ConnectionState::Disconnected);
    for (const QList<QVariant> &state : qAsConst(states))
        QVERIFY(state.first().value<ConnectionState::Id>() != ConnectionState::Reconnecting);
    // No tunnel program outlives the program.
    QTRY_VERIFY_WITH_TIMEOUT(!processRuns(pid), 1000);
}

QTEST_MAIN(TestApplicationQuit)
#include "tst_ApplicationQuit.moc"
