// The application object with the real service controller, API client, VPN core, latency
// measurement and tray, against the real vpn-service with recording stand-in tools.
#include "app/Application.h"

#include "LogCapture.h"
#include "RecordingService.h"
#include "app/QmlBridge.h"
#include "app/SystemTray.h"
#include "base/Logger.h"
#include "core/VpnCore.h"
#include "protection/StatusSettings.h"
#include "service/ServiceController.h"

#include "api/WireGuardAccount.h"
#include "settings/GeneralSettings.h"
#include "vpn/WireGuardClient.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

#include <memory>

// Each private slot below is one test; the slots without their own data build a fresh Application
// against the service path. The slots with a _data partner build one per data row.
class TestApplication : public QObject
{
    Q_OBJECT

private:
    // One recording service serves the whole test case. Its recorded calls pile up from one test
    // to the next, so a test that checks a call count must take a baseline first.
    RecordingService m_service;

private slots:
    void initTestCase()
    {
        // Registering the enum lets ConnectionState::Id values be carried in QVariant, which
        // signal spies and queued connections need.
        qRegisterMetaType<ConnectionState::Id>();
        // The logger's message handler first, so that the captures below see the lines.
        QVERIFY(Logger::instance());
        // If the service fails to start, its own log becomes the failure message. This shows why
        // it did not come up.
        QVERIFY2(m_service.start(), qPrintable(m_service.log()));
    }

    void constructionAndStartUp()
    {
        LogCapture log;
        // The count is taken before the Application exists. The later check then sees only the
        // kill switch calls made by this start.
        const int killSwitchBefore = m_service.calls(QStringLiteral("killswitch")).size();
        // A kill switch left on by a previous run, to be switched off at start.
        StatusSettings().setKillswitchActivated(true);
        {
            // The inner braces end the application's life before the final log check. The capture
            // therefore covers both construction and destruction.
            Application application(qApp, nullptr, VpnServiceHarness::servicePath());
            QVERIFY(application.serviceRunning());
            QVERIFY(!application.serviceError());
            QVERIFY(application.serviceController());
            QVERIFY(application.vpnCore());
            QVERIFY(application.networkApi());
            QVERIFY(application.multiPing());
            QVERIFY(application.systemTray());
            // QTRY_VERIFY_WITH_TIMEOUT keeps processing events while it polls, up to 10000 ms. The
            // controller can only connect while that event loop runs.
            QTRY_VERIFY_WITH_TIMEOUT(application.serviceController()->isConnected(), 10000);
            // The first status report runs the VPN core's start-up clean-up.
            QTRY_VERIFY_WITH_TIMEOUT(
                m_service.calls(QStringLiteral("killswitch")).size() > killSwitchBefore, 10000);
        }
        QVERIFY(log.containsText(QStringLiteral("Internal service is running: true")));
    }

    void language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("warning");
        // Neither "en" nor an empty name should try to load a file, so no warning is expected for
        // them.
        QTest::newRow("English: no file is loaded") << QStringLiteral("en") << false;
        QTest::newRow("empty") << QString() << false;
        // "ru" needs a translation file, and the folder is absent here, so the install warning
        // must appear.
        QTest::newRow("Russian without the translation folder") << QStringLiteral("ru") << true;
    }

    void language()
    {
        QFETCH(QString, language);
        QFETCH(bool, warning);
        Application application(qApp, nullptr, VpnServiceHarness::servicePath());
        // The capture starts after construction. Only the messages from onLanguageChanged are
        // searched.
        LogCapture log;
        application.onLanguageChanged(language);
        bool warned = false;
        // A single matching warning line among all those captured is enough to set warned.
        for (const QString &line : log.warnings())
            warned = warned || line.contains(QLatin1String("Can't install translator"));
        QCOMPARE(warned, warning);
        // In every row the text stays English, because no translation ever gets installed.
        QCOMPARE(QCoreApplication::translate("SystemTray", "Disconnected"),
                 QStringLiteral("Disconnected"));
    }

    void englishRemovesTranslator()
    {
        Application application(qApp, nullptr, VpnServiceHarness::servicePath());
        QVERIFY(application.translator());
        // Installing the translator first gives "en" something to take out.
        QCoreApplication::installTranslator(application.translator());
        application.onLanguageChanged(QStringLiteral("en"));
        // Removing it again fails only when "en" has removed it.
        QVERIFY(!QCoreApplication::removeTranslator(application.translator()));
    }

    // Xvfb without a tray host: the start check fails, the critical message replaces the
    // main window, and the tray object exists but creates nothing.
    void desktopWithoutTray()
    {
        LogCapture log;
        Application application(qApp, nullptr, VpnServiceHarness::servicePath());
        QVERIFY(!application.startChecksPassed());
        QVERIFY(
            log.criticals().contains(QStringLiteral("Application: Installation is not valid!")));
        QVERIFY(log.containsText(QStringLiteral("Couldn't detect any system tray")));
        // A root object loaded from main.qml would mean the main window was shown despite the
        // failed check.
        for (QObject *root : application.engine()->rootObjects())
            QVERIFY(!qmlContext(root)->baseUrl().toString().endsWith(QLatin1String("main.qml")));
        SystemTray *tray = application.systemTray();
        QVERIFY(tray);
        QVERIFY(!tray->exists());
        QVERIFY(!tray->trayIcon());
        // These calls go to a tray that exists without an icon, and there is no check after them.
        // Reaching the end of the test without a crash is the check.
        tray->setToolTip(QStringLiteral("x"));
        tray->showMessage(QString(), QStringLiteral("y"));
        tray->setAllActionVisible(true);
        tray->setQuitMode();
        QVERIFY(!tray->isEnabled());
        application.onConnectionStateChanged(ConnectionState::Connected);
        application.onShowMinimizedMessage();
        application.loginPassed();
    }

    // Failed start checks and no service: the critical message window is the only window;
    // the calls meant for the main window (the service error at start, saving at quit,
    // the tray's items) reach nothing and log nothing.
    void startChecksFailedWithoutService()
    {
        LogCapture log;
        {
            // This path names no program, so the service cannot be started and serviceError must
            // be set.
            Application application(qApp, nullptr, QStringLiteral("/nonexistent/vpn-service"));
            QVERIFY(!application.startChecksPassed());
            QVERIFY(application.serviceError());
            QVERIFY(!application.qmlBridge()->mainWindow());
            // The critical message window appears as a root object only after events run, hence
            // the polling wait with the default timeout.
            QTRY_VERIFY(!application.engine()->rootObjects().isEmpty());
            application.onConnectDisconnectActionClicked();
            application.onSettingsActionClicked();
            application.onTriggeredClicked();
            application.onKillSwitchEventActivated();
            application.logout();
        }
        // The scan runs after the application is destroyed, so it also covers the quit path. The
        // searched texts are the ones Qt prints when an invocation or a parent lookup finds
        // nothing.
        for (const QString &line : log.all()) {
            QVERIFY2(!line.contains(QLatin1String("Cannot invoke method")), qPrintable(line));
            QVERIFY2(!line.contains(QLatin1String("Cannot get parent window")), qPrintable(line));
            QVERIFY2(!line.contains(QLatin1String("QMetaObject::invokeMethod")), qPrintable(line));
        }
        // "Stopped" is logged during destruction, which is why the block above had to close first.
        QVERIFY(log.containsText(QStringLiteral("Application: Stopped")));
    }

    // Without the privileged service: the controller stops trying, the automatic
    // connection is cancelled and the start-up requests still run at once.
    void serviceNotRunning()
    {
        LogCapture log;
        Application application(qApp, nullptr, QStringLiteral("/nonexistent/vpn-service"));
        QVERIFY(!application.serviceRunning());
        QVERIFY(application.serviceError());
        QVERIFY(!application.vpnCore()->autoConnectionToLastLocation());
        QVERIFY(log.criticals().contains(
            QStringLiteral("Application: Internal service is running: false")));
        // The half-second wait gives the controller time for any retries. It must still be
        // disconnected afterwards.
        QTest::qWait(500);
        QVERIFY(!application.serviceController()->isConnected());
    }

    void wireGuardAccount_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("logged");
        QTest::addColumn<QString>("userName");
        // An account with status "Active" and an id must report logged as true and keep the
        // username.
        QTest::newRow("active account")
            << QByteArray(R"({"data": {"id": 3, "username": "demo", "status": "Active",
                "wg_ip": "10.66.66.2", "wg_private_key": "cHJpdmF0ZQ==",
                "wg_public_key": "cHVibGlj"}})")
            << true << QStringLiteral("demo");
        // A "Disabled" status reports false, but the username is still stored.
        QTest::newRow("disabled account")
            << QByteArray(R"({"data": {"id": 7, "username": "off", "status": "Disabled"}})")
            << false << QStringLiteral("off");
        // An Account made from it still has the uuid "0"; the answer decides.
        QTest::newRow("no id") << QByteArray(R"({"data": {"status": "Active"}})") << false
                               << QString();
    }

    void wireGuardAccount()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, logged);
        QFETCH(QString, userName);
        Application application(qApp, nullptr, VpnServiceHarness::servicePath());
        QSignalSpy spy(&application, &Application::userLogged);
        application.onApiRequestWireGuardAccountFinished(WireGuardAccount(body));
        // Each answer emits userLogged exactly once. Its first argument is the login result.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toBool(), logged);
        QCOMPARE(application.account()->userName(), userName);
    }

    void accountInQml()
    {
        Application application(qApp, nullptr, VpnServiceHarness::servicePath());
        application.onApiRequestWireGuardAccountFinished(WireGuardAccount(
            QByteArray(R"({"data": {"id": 3, "username": "demo", "status": "Active"}})")));
        QQmlComponent component(application.engine());
        // The component has no URL and reads the application through the qmlApp context property,
        // so these calls test what QML can reach.
        component.setData("import QtQuick 2.15\nQtObject { property string name: "
                          "qmlApp.account().userName(); property bool wg: "
                          "qmlApp.wireGuardIsSupported(); property bool upd: "
                          "qmlApp.updateEnabled(); property bool exists: "
                          "qmlApp.vpnConnectionAlreadyExists() }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        // If the component fails to build, its error text becomes the failure message.
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("name").toString(), QStringLiteral("demo"));
        QCOMPARE(object->property("exists").toBool(), false);
        // Without the maintenance tool beside the program updates come from elsewhere.
        QCOMPARE(object->property("upd").toBool(), false);
        // The QML object is destroyed first, so nothing in QML still refers to the account.
        object.reset();
        // The account stays the program's: QML garbage collection leaves it alone.
        application.engine()->collectGarbage();
        // Posted deferred deletes are delivered here. Anything the collector scheduled for
        // deletion is gone before the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(application.account()->userName(), QStringLiteral("demo"));
    }

    void logout()
    {
        Application application(qApp, nullptr, VpnServiceHarness::servicePath());
        // GeneralSettings is a process-wide singleton, so values written here stay visible to
        // later tests.
        GeneralSettings *settings = GeneralSettings::instance();
        settings->setUserName(QStringLiteral("demo"));
        settings->setPassword(QStringLiteral("secret"));
        const WireGuardAccount wireGuardAccount(
            QByteArray(R"({"data": {"id": 3, "username": "demo", "status": "Active",
                "wg_ip": "10.66.66.2", "wg_private_key": "cHJpdmF0ZQ==",
                "wg_public_key": "cHVibGlj"}})"));
        application.onApiRequestWireGuardAccountFinished(wireGuardAccount);
        // As the VPN core does with the same answer.
        WireGuardClient::setData(wireGuardAccount.wireGuardConfig());
        // The data must be valid before logout, or the check after logout would prove nothing.
        QVERIFY(WireGuardClient::data().isValid());
        application.logout();
        QVERIFY(!WireGuardClient::data().isValid());
        QVERIFY(application.account()->userName().isEmpty());
        QVERIFY(settings->userName().isEmpty());
        QVERIFY(settings->password().isEmpty());
    }

    void updatesWithoutMaintenanceTool()
    {
        Application application(qApp, nullptr, VpnServiceHarness::servicePath());
        QVERIFY(!application.updateEnabled());
        LogCapture log;
        application.checkForNewUpdate();
        application.startUpdateProcess();
        QVERIFY(log.containsText(QStringLiteral("Updates are disabled")));
        // A new version with an empty text opens nothing.
        const int roots = application.engine()->rootObjects().size();
        application.showNotificationAboutNewVersion(QString());
        QCOMPARE(application.engine()->rootObjects().size(), roots);
    }

    // A second start's message raises the main window (its QML function) and is logged.
    void secondStartRaisesWindow()
    {
        Application application(qApp, nullptr, VpnServiceHarness::servicePath());
        // The temporary folder, with the QML file in it, is deleted when the test returns.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("main.qml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick 2.15\nimport QtQuick.Window 2.15\nWindow {\n"
                   "    property int raised: 0\n"
                   "    function raiseMainWindow() { raised = raised + 1 }\n}\n");
        file.close();
        // loadMainWindow returns false when the file fails to load. The test stops there rather
        // than dereferencing a missing window.
        QVERIFY(application.qmlBridge()->loadMainWindow(QUrl::fromLocalFile(path)));
        QSignalSpy spy(&application, &Application::showOnTopRequested);
        LogCapture log;
        // The message text plays no part. Any received message is handled as a request to come to
        // the front.
        application.onMessageReceived(QStringLiteral("ignored text"));
        QCOMPARE(spy.count(), 1);
        // A value of exactly 1 shows the QML function ran once for the one message.
        QCOMPARE(application.qmlBridge()->mainWindow()->property("raised").toInt(), 1);
        QVERIFY(log.infos()
                    .join(QLatin1Char('\n'))
                    .contains(QLatin1String("Message to show app on top")));
    }
};

// QTEST_MAIN supplies main(), which creates the application object that qApp refers to and then
// runs the private slots in declaration order.
QTEST_MAIN(TestApplication)
#include "tst_Application.moc"
