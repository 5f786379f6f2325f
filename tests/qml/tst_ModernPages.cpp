// Qt Quick tests of the modern look's server list page, its about, account and feedback
// dialogs, the threat window and the log window (tests/qml/ModernPages/tst_ModernPages*.qml),
// run under Xvfb against the QML compiled into the program, with the real server list
// models, theme, settings, log model and API client (against the development backend).
// Any QML warning fails the test function it happens in.
#include "ModernPagesSupport.h"
#include "StandInDnsProxy.h"
#include "StandInUiUtils.h"

#include "api/NetworkApi.h"
#include "app/LogListModel.h"
#include "app/QmlBridge.h"
#include "base/Env.h"
#include "base/InterfaceFonts.h"
#include "base/SysInfo.h"
#include "interface/models/ServerListModel.h"
#include "interface/theme/ModernTheme.h"
#include "settings/GeneralSettings.h"
#include "settings/LanguageSettings.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Qt Quick Test calls applicationAvailable once after the application object exists. It calls
// qmlEngineAvailable for each engine before the test QML loads.
class ModernPagesSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        InterfaceFonts::load();
        QFont font(InterfaceFonts::family());
        font.setPixelSize(14);
        QGuiApplication::setFont(font);
        // Passing false registers the components of the modern look.
        QmlBridge::registerQmlComponentsAndTypes(false);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The guard is created and installed before the other objects, and everything below is
        // parented to the engine, so it all goes away with the engine.
        auto *guard = new WarningGuard(engine);
        guard->install();
        GeneralSettings *settings = GeneralSettings::instance();
        auto *theme = new ModernTheme(engine);
        auto *recommended = new ServerListModel(QStringLiteral("RecomendedServersModel"),
                                                ServerListModel::Recommended, engine);
        auto *all = new ServerListModel(QStringLiteral("ServerListModel"),
                                        ServerListModel::AllServers, engine);
        auto *recent = new ServerListModel(QStringLiteral("RecentServersModel"),
                                           ServerListModel::Recent, engine);
        const QList<ServerListModel *> models{recommended, all, recent};
        auto *logListModel = new LogListModel(engine);

        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("warningGuard"), guard);
        // The support object gets the engine, the three models and the log model, so tests can
        // reach the same instances the pages show.
        context->setContextProperty(QStringLiteral("testSupport"),
                                    new ModernPagesSupport(engine, models, logListModel, engine));
        context->setContextProperty(QStringLiteral("dnsProxy"), new StandInDnsProxy(engine));
        context->setContextProperty(QStringLiteral("env"), Env::instance());
        context->setContextProperty(QStringLiteral("languageSettings"),
                                    settings->languageSettings());
        context->setContextProperty(QStringLiteral("logListModel"), logListModel);
        context->setContextProperty(QStringLiteral("logger"), new LoggerStandIn(engine));
        context->setContextProperty(QStringLiteral("modernUiSettings"),
                                    settings->modernUiSettings());
        context->setContextProperty(QStringLiteral("networkApi"), new NetworkApi(engine));
        context->setContextProperty(QStringLiteral("qmlApp"), new QmlAppStandIn(models, engine));
        context->setContextProperty(QStringLiteral("settings"), settings);
        context->setContextProperty(QStringLiteral("sysInfo"), new SysInfo(engine));
        context->setContextProperty(QStringLiteral("theme"), theme);
        // One theme object is published under both "theme" and "nStyle".
        context->setContextProperty(QStringLiteral("nStyle"), theme);
        context->setContextProperty(QStringLiteral("uiUtils"), new StandInUiUtils(engine));
        context->setContextProperty(QStringLiteral("recomendedServersModel"), recommended);
        context->setContextProperty(QStringLiteral("serverListModel"), all);
        context->setContextProperty(QStringLiteral("recentServersModel"), recent);
    }
};

// The macro generates main, which creates the application and runs the ModernPages tests with an
// instance of this setup class.
QUICK_TEST_MAIN_WITH_SETUP(ModernPages, ModernPagesSetup)

#include "tst_ModernPages.moc"
