#include "QmlTestSetup.h"

#include "FakeQmlApp.h"
#include "QmlTestSupport.h"
#include "StandInVpnCore.h"
#include "app/QmlBridge.h"
#include "base/Env.h"
#include "base/InterfaceFonts.h"
#include "base/SysInfo.h"
#include "base/UiUtils.h"
#include "interface/models/ClassicViewModels.h"
#include "interface/models/NetworkPortsListModel.h"
#include "interface/models/ServerListModel.h"
#include "interface/theme/ClassicTheme.h"
#include "interface/theme/ModernTheme.h"
#include "interface/theme/ThemeViewModels.h"
#include "servers/Server.h"
#include "settings/GeneralSettings.h"

#include <QApplication>
#include <QFont>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>
#include <QtQuickTest>

namespace {
Server server(const QString &country, const QString &city, const QString &ip)
{
    return Server(QStringLiteral("id-") + ip, country, city, QStringLiteral("name-") + ip, ip, 10,
                  10.0f, 1);
}

// Holds the models (ClassicViewModels is no QObject).
class ModelHolder : public QObject
{
public:
    // Both model sets get this holder as their argument, and the holder is a child of the setup,
    // so they live exactly as long as it does.
    explicit ModelHolder(QObject *parent) : QObject(parent)
    {
        classicViewModels.initialize(this);
        themeViewModels.initialize(this);
    }
    ClassicViewModels classicViewModels;
    ThemeViewModels themeViewModels;
};
} // namespace

QmlTestSetup::QmlTestSetup(bool classic, QObject *parent) : QObject(parent), m_classic(classic)
{
    setObjectName(QStringLiteral("QmlTestSetup"));
    // This runs in the constructor, before quick_test_main_with_setup loads any test file, so the
    // types exist when the QML is compiled.
    QmlBridge::registerQmlComponentsAndTypes(classic);

    // The same theme object is published later under "theme" and under the look's style name.
    if (classic)
        m_theme = new ClassicTheme(this);
    else
        m_theme = new ModernTheme(this);
    m_vpnCore = new StandInVpnCore(this);
    m_qmlApp = new FakeQmlApp(this);
    m_support = new QmlTestSupport(this);
    m_sysInfo = new SysInfo(this);
    m_tcpPorts = new NetworkPortsListModel(true, this);

    // m_models is a plain QObject pointer, so qmlEngineAvailable casts it back to ModelHolder.
    auto *models = new ModelHolder(this);
    m_models = models;
    const Servers servers{server(QStringLiteral("de"), QStringLiteral("Berlin"), "10.1.0.1"),
                          server(QStringLiteral("de"), QStringLiteral("Frankfurt"), "10.1.0.2"),
                          server(QStringLiteral("nl"), QStringLiteral("Amsterdam"), "10.2.0.1"),
                          server(QStringLiteral("us"), QStringLiteral("New York"), "10.3.0.1"),
                          server(QStringLiteral("us"), QStringLiteral("Dallas"), "10.3.0.2"),
                          server(QStringLiteral("fr"), QStringLiteral("Paris"), "10.4.0.1")};
    ClassicViewModels &view = models->classicViewModels;
    // The all-servers and recent models get all six servers, while the recommended model gets
    // entries 0, 2 and 3: Berlin, Amsterdam and New York.
    view.allServerModel()->createServerList(servers);
    view.recentServersModel()->createRecentServerList(servers);
    view.recomendedServersModel()->setServerList(
        Servers{servers.at(0), servers.at(2), servers.at(3)});
    // The cast holds because m_qmlApp was created as a FakeQmlApp just above. The lambda captures
    // models by pointer, which stays valid because the holder is a child of this, and this is the
    // connection's context object.
    connect(
        static_cast<FakeQmlApp *>(m_qmlApp), &FakeQmlApp::favoriteRequested, this,
        [models](const QString &id, bool set) { models->classicViewModels.setFavorite(id, set); });
    // The theme editor models work on the very object QML reads as the theme.
    models->themeViewModels.setTheme(m_theme);
}

void QmlTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    // The cast is valid because the constructor always stores a ModelHolder here.
    auto *models = static_cast<ModelHolder *>(m_models);
    QQmlContext *context = engine->rootContext();
    GeneralSettings *settings = GeneralSettings::instance();
    context->setContextProperty(QStringLiteral("env"), Env::instance());
    context->setContextProperty(QStringLiteral("languageSettings"), settings->languageSettings());
    context->setContextProperty(QStringLiteral("modernUiSettings"), settings->modernUiSettings());
    context->setContextProperty(QStringLiteral("qmlApp"), m_qmlApp);
    context->setContextProperty(QStringLiteral("settings"), settings);
    context->setContextProperty(QStringLiteral("sysInfo"), m_sysInfo);
    context->setContextProperty(QStringLiteral("theme"), m_theme.data());
    context->setContextProperty(QStringLiteral("uiUtils"), UiUtils::instance());
    context->setContextProperty(QStringLiteral("vpnCore"), m_vpnCore);
    // The classic QML reads the theme as "uiStyle" and the modern QML reads it as "nStyle". Either
    // way it is the object already published as "theme".
    context->setContextProperty(m_classic ? QStringLiteral("uiStyle") : QStringLiteral("nStyle"),
                                m_theme.data());
    context->setContextProperty(QStringLiteral("support"), m_support);
    context->setContextProperty(QStringLiteral("tcpComboBoxListModel"), m_tcpPorts);
    // Each model set publishes its own context properties on the engine.
    models->classicViewModels.setContextProperty(engine);
    models->themeViewModels.setContextProperty(engine);
}

int QmlTestSetup::run(int argc, char **argv, const char *name, const char *sourceDir, bool classic)
{
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Varnel VPN"));
    QGuiApplication::setOrganizationName(QStringLiteral("VPN"));
    // The pixel-size-14 font is set only when the fonts load; otherwise the application keeps its
    // default font.
    if (InterfaceFonts::load()) {
        QFont font(InterfaceFonts::family());
        font.setPixelSize(14);
        QGuiApplication::setFont(font);
    }
    // This is set before the setup is constructed, so Env already reports the look when the types
    // are registered and the QML runs.
    Env::setClassicView(classic);
    QmlTestSetup setup(classic);
    // Qt Quick Test calls the setup's qmlEngineAvailable slot for the engine before it loads the
    // test files.
    const int result = quick_test_main_with_setup(argc, argv, name, sourceDir, &setup);
    // Nothing shown clears this list, so it also holds warnings that a test already took with
    // takeQmlWarnings. It holds only messages seen after some test called startCapture.
    const QStringList warnings = QmlTestSupport::allQmlWarnings();
    for (const QString &warning : warnings)
        fprintf(stderr, "QML warning: %s\n", qPrintable(warning));
    // For example, a result of 0 with two warnings gives 1, while a result of 3 stays 3 whatever
    // the warnings.
    return result != 0 ? result : (warnings.isEmpty() ? 0 : 1);
}
