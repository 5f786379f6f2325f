// The application object with the real service controller, API client, VPN core, latency
// measurement and tray, against the real vpn-service with recording stand-in tools.
#include "app/Application.h"

#include "LogCapture.h"
#include "RecordingService.h"
#include "app/SystemTray.h"
#include "app/base/Logger.h"
#include "core/VpnCore.h"
#include "protection/StatusSettings.h"
#include "service/ServiceController.h"

#include <QApplication>
#include <QTranslator>
#include <QtTest>

namespace {
Server server(const QString &country, const QString &ip)
{
    return Server(QStringLiteral("id-") + ip, country, QStringLiteral("City"),
                  QStringLiteral("name-") + ip, ip, 10, 10.0f, 1);
}
} // namespace

class TestApplication : public QObject
{
    Q_OBJECT

private:
    RecordingService m_service;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<ConnectionState::Id>();
        // The logger's message handler first, so that the captures below see the lines.
        QVERIFY(Logger::instance());
        QVERIFY2(m_service.start(), qPrintable(m_service.log()));
    }

    void constructionAndStartUp()
    {
        LogCapture log;
        const int killSwitchBefore = m_service.calls(QStringLiteral("killswitch")).size();
        // A kill switch left on by a previous run, to be switched off at start.
        StatusSettings().setKillswitchActivated(true);
        {
            Application application(qApp, nullptr);
            QVERIFY(application.serviceController());
            QVERIFY(application.vpnCore());
            QVERIFY(application.networkApi());
            QVERIFY(application.multiPing());
            QVERIFY(application.systemTray());
            QTRY_VERIFY_WITH_TIMEOUT(application.serviceController()->isConnected(), 10000);
            // The first status report runs the VPN core's start-up clean-up.
            QTRY_VERIFY_WITH_TIMEOUT(
                m_service.calls(QStringLiteral("killswitch")).size() > killSwitchBefore, 10000);
        }
        bool mainQmlWarning = false;
        for (const QString &line : log.warnings())
            mainQmlWarning = mainQmlWarning || line.contains(QLatin1String("No main QML file"));
        QVERIFY(mainQmlWarning);
    }

    void language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("warning");
        QTest::newRow("English: no file is loaded") << QStringLiteral("en") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("Russian without the translation folder") << QStringLiteral("ru") << true;
    }

    void language()
    {
        QFETCH(QString, language);
        QFETCH(bool, warning);
        Application application(qApp, nullptr);
        LogCapture log;
        application.onLanguageChanged(language);
        bool warned = false;
        for (const QString &line : log.warnings())
            warned = warned || line.contains(QLatin1String("Can't install translator"));
        QCOMPARE(warned, warning);
        QCOMPARE(QCoreApplication::translate("SystemTray", "Disconnected"),
                 QStringLiteral("Disconnected"));
    }

    void englishRemovesTranslator()
    {
        Application application(qApp, nullptr);
        QVERIFY(application.translator());
        QCoreApplication::installTranslator(application.translator());
        application.onLanguageChanged(QStringLiteral("en"));
        // Removing it again fails only when "en" has removed it.
        QVERIFY(!QCoreApplication::removeTranslator(application.translator()));
    }

    void recommended_data()
    {
        QTest::addColumn<QStringList>("pings");
        QTest::addColumn<Servers>("all");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QStringList>("expected");

        const Servers all{server("de", "10.0.0.1"), server("de", "10.0.0.2"),
                          server("fr", "10.0.0.3"), server("us", "10.0.0.4"),
                          server("nl", "10.0.0.5")};
        QTest::newRow("one per country, best first")
            << QStringList{"10.0.0.2:5", "10.0.0.1:6", "10.0.0.4:9", "10.0.0.3:20"} << all << 8
            << QStringList{"10.0.0.2", "10.0.0.4", "10.0.0.3"};
        QTest::newRow("at most the maximum")
            << QStringList{"10.0.0.5:1", "10.0.0.1:2", "10.0.0.3:3", "10.0.0.4:4"} << all << 2
            << QStringList{"10.0.0.5", "10.0.0.1"};
        QTest::newRow("unknown addresses and garbage skipped")
            << QStringList{"10.9.9.9:1", "", ":", "garbage", "10.0.0.3:7"} << all << 8
            << QStringList{"10.0.0.3"};
        QTest::newRow("no results") << QStringList{} << all << 8 << QStringList{};

        Servers many;
        QStringList pings;
        QStringList expected;
        for (int i = 0; i < 12; ++i) {
            const QString ip = QStringLiteral("10.1.0.%1").arg(i + 1);
            many.append(server(QStringLiteral("c%1").arg(i), ip));
            pings.append(ip + QStringLiteral(":%1").arg(i));
            if (i < 8)
                expected.append(ip);
        }
        QTest::newRow("twelve countries give eight") << pings << many << 8 << expected;
    }

    void recommended()
    {
        QFETCH(QStringList, pings);
        QFETCH(Servers, all);
        QFETCH(int, maximum);
        QFETCH(QStringList, expected);
        QCOMPARE(Server::serverList(Application::recommendedServers(pings, all, maximum)),
                 expected);
    }

    void secondStartRaisesWindow()
    {
        Application application(qApp, nullptr);
        QSignalSpy spy(&application, &Application::showOnTopRequested);
        LogCapture log;
        application.onMessageReceived(QString());
        QCOMPARE(spy.count(), 1);
        QVERIFY(log.infos()
                    .join(QLatin1Char('\n'))
                    .contains(QLatin1String("Message to show app on top")));
    }
};

QTEST_MAIN(TestApplication)
#include "tst_Application.moc"
