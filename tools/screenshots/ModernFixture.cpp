/*
 * Builds models, a theme and application-level objects, and publishes them as context properties
 * of a QML engine so the interface can be shown with data from a server feed stored in the Qt
 * resources. One DevBackend, shared by every fixture through a file-level pointer, is started from
 * the same feed by startBackend and torn down by stopBackend. Settings changes go through the
 * GeneralSettings singleton, so they outlive the fixture. publish must run before setLanguage can
 * retranslate anything, and registerTypes registers the QML types at most once per process.
 */
#include "ModernFixture.h"

#include "DevBackend.h"
#include "StandInApplication.h"
#include "StandInConnectionInfo.h"
#include "StandInDnsProxy.h"
#include "StandInUiUtils.h"
#include "StandInVpnCore.h"
#include "api/NetworkApi.h"
#include "app/LogListModel.h"
#include "app/QmlBridge.h"
#include "base/Env.h"
#include "base/Logger.h"
#include "base/SysInfo.h"
#include "interface/models/NetworkPortsListModel.h"
#include "interface/models/ServerListModel.h"
#include "interface/models/SplitTunnelingListModel.h"
#include "interface/theme/ModernTheme.h"
#include "servers/InternetChecker.h"
#include "servers/Server.h"
#include "settings/GeneralSettings.h"
#include "settings/LanguageSettings.h"
#include "settings/ModernUiSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>

namespace {
// One backend per process, shared by all fixtures; null before a successful startBackend and after
// stopBackend.
DevBackend *g_backend = nullptr;
}

ModernFixture::ModernFixture(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ModernFixture"));
    // m_models is initialised first because StandInApplication receives its address below.
    m_models.initialize(this);
    // Every object is a child of the fixture and is deleted with it.
    m_theme = new ModernTheme(this);
    m_networkApi = new NetworkApi(this);
    m_logListModel = new LogListModel(this);
    m_tcpPorts = new NetworkPortsListModel(true, this);
    m_splitTunneling = new SplitTunnelingListModel(QStringList(), this);
    m_sysInfo = new SysInfo(this);
    m_application = new StandInApplication(&m_models, this);
    m_vpnCore = new StandInVpnCore(this);
    m_uiUtils = new StandInUiUtils(this);
    m_dnsProxy = new StandInDnsProxy(this);
    // Empty until setLanguage loads a translation into it.
    m_translator = new QTranslator(this);
}

ModernFixture::~ModernFixture()
{
    // Uninstalled before the child translator is destroyed, so the application keeps no pointer to
    // it.
    QCoreApplication::removeTranslator(m_translator);
}

void ModernFixture::registerTypes()
{
    // Static flag: registration runs on the first call only, however many fixtures are made.
    static bool registered = false;
    if (!registered)
        QmlBridge::registerQmlComponentsAndTypes(false);
    registered = true;
}

bool ModernFixture::startBackend(QString *reason)
{
    // An existing backend counts as success and leaves reason untouched.
    if (g_backend)
        return true;
    // reason is written only on failure, so callers must pass a valid pointer.
    QFile feed(QStringLiteral(":/screenshots/feed.xml"));
    if (!feed.open(QIODevice::ReadOnly)) {
        *reason = QStringLiteral("no screenshot feed");
        return false;
    }
    g_backend = new DevBackend;
    // On failure start has filled reason; the backend is deleted and the pointer reset so a later
    // call can try again.
    if (!g_backend->start(feed.readAll(), reason)) {
        delete g_backend;
        g_backend = nullptr;
        return false;
    }
    return true;
}

DevBackend *ModernFixture::backend()
{
    return g_backend;
}

void ModernFixture::stopBackend()
{
    // Deleting a null pointer does nothing, so repeated calls are harmless.
    delete g_backend;
    g_backend = nullptr;
}

QString ModernFixture::backendDir() const
{
    // Empty string while no backend runs.
    return g_backend ? g_backend->dir() : QString();
}

void ModernFixture::setVariant(bool wide, bool darkMode, const QString &language)
{
    setWideMode(wide);
    setDarkMode(darkMode);
    setLanguage(language);
}

void ModernFixture::publish(QQmlEngine *engine)
{
    // Kept so setLanguage can retranslate the engine later.
    m_engine = engine;
    QQmlContext *context = engine->rootContext();
    GeneralSettings *settings = GeneralSettings::instance();
    context->setContextProperty(QStringLiteral("dnsProxy"), m_dnsProxy);
    context->setContextProperty(QStringLiteral("env"), Env::instance());
    // A new InternetChecker, owned by the engine, on each publish.
    context->setContextProperty(QStringLiteral("internetChecker"), new InternetChecker(engine));
    context->setContextProperty(QStringLiteral("languageSettings"), settings->languageSettings());
    context->setContextProperty(QStringLiteral("logListModel"), m_logListModel);
    context->setContextProperty(QStringLiteral("logger"), Logger::instance());
    context->setContextProperty(QStringLiteral("modernUiSettings"), settings->modernUiSettings());
    context->setContextProperty(QStringLiteral("networkApi"), m_networkApi);
    context->setContextProperty(QStringLiteral("qmlApp"), m_application);
    context->setContextProperty(QStringLiteral("settings"), settings);
    context->setContextProperty(QStringLiteral("sysInfo"), m_sysInfo);
    context->setContextProperty(QStringLiteral("tcpComboBoxListModel"), m_tcpPorts);
    context->setContextProperty(QStringLiteral("splitTunnelingListModel"), m_splitTunneling);
    context->setContextProperty(QStringLiteral("theme"), m_theme);
    context->setContextProperty(QStringLiteral("uiUtils"), m_uiUtils);
    context->setContextProperty(QStringLiteral("vpnCore"), m_vpnCore);
    // The theme is published under both "theme" and "nStyle".
    context->setContextProperty(QStringLiteral("nStyle"), m_theme);
    context->setContextProperty(QStringLiteral("fixture"), this);
    // The models add their own properties to the same engine.
    m_models.setContextProperty(engine);
}

// Clears and saves the stored credentials, then turns remember-me off and the menu's icon mode on.
void ModernFixture::resetSettings()
{
    GeneralSettings *settings = GeneralSettings::instance();
    settings->setUserName(QString());
    settings->setPassword(QString());
    settings->saveGeneralSettings();
    ModernUiSettings *ui = settings->modernUiSettings();
    ui->setRememberMe(false);
    ui->setMenuInIconMode(true);
}

void ModernFixture::loadServers()
{
    QFile feed(QStringLiteral(":/screenshots/feed.xml"));
    // Without the feed the server models are left as they were.
    if (!feed.open(QIODevice::ReadOnly))
        return;
    const Servers servers = Server::fromXmlData(QString::fromUtf8(feed.readAll()));
    m_models.allServerModel()->createServerList(servers, true);
    m_models.recentServersModel()->createRecentServerList(servers);
    // Recommended servers are the first server of each country in feed order, up to the
    // Recommended limit: a feed ordered DE, DE, FR, US gives the first DE server, then FR and US.
    Servers recommended;
    QStringList countries;
    for (const Server &server : servers) {
        if (countries.contains(server.countryCode()))
            continue;
        countries.append(server.countryCode());
        recommended.append(server);
        // The size check after appending stops the list exactly at the limit.
        if (recommended.size() == ServerListModel::maxAllowedItems(ServerListModel::Recommended))
            break;
    }
    m_models.recomendedServersModel()->setServerList(recommended);
}

void ModernFixture::setLanguage(const QString &language)
{
    QCoreApplication::removeTranslator(m_translator);
    // An empty name or "en" installs no translator, leaving the source texts.
    if (!language.isEmpty() && language != QLatin1String("en")) {
        // Looks for vpnclient_<language> in the build tree's translation folder.
        const QString folder = QStringLiteral(VARNEL_BINARY_DIR "/app/translations");
        if (m_translator->load(QStringLiteral("vpnclient_") + language, folder))
            QCoreApplication::installTranslator(m_translator);
        else
            qWarning().noquote() << objectName() + QLatin1String(": No translation for")
                                 << language;
    }
    // Before publish there is no engine and nothing to retranslate.
    if (m_engine)
        m_engine->retranslate();
}

void ModernFixture::setWideMode(bool wide)
{
    GeneralSettings::instance()->modernUiSettings()->setWideMode(wide);
}

void ModernFixture::setDarkMode(bool darkMode)
{
    GeneralSettings::instance()->modernUiSettings()->setDarkMode(darkMode);
}

void ModernFixture::setRememberMe(bool rememberMe)
{
    GeneralSettings::instance()->modernUiSettings()->setRememberMe(rememberMe);
}

void ModernFixture::setCredentials(const QString &userName, const QString &password)
{
    GeneralSettings *settings = GeneralSettings::instance();
    settings->setUserName(userName);
    settings->setPassword(password);
    settings->saveGeneralSettings();
}

QString ModernFixture::storedUserName() const
{
    return GeneralSettings::instance()->userName();
}

QString ModernFixture::storedPassword() const
{
    return GeneralSettings::instance()->password();
}

void ModernFixture::setTraffic(double received, double sent)
{
    // The doubles are truncated to whole bytes: 1536.9 becomes 1536.
    m_vpnCore->reportTraffic(static_cast<qulonglong>(received), static_cast<qulonglong>(sent));
}

void ModernFixture::advanceClock(int seconds)
{
    m_vpnCore->connectionInfo()->advanceClock(seconds);
}

void ModernFixture::addLogLines(const QStringList &lines)
{
    // Lines are appended in list order.
    for (const QString &line : lines)
        m_logListModel->appendLine(line);
}

// Returns the object as a plain QObject pointer; ownership stays with the fixture.
QObject *ModernFixture::vpnCoreObject() const
{
    return m_vpnCore;
}

QObject *ModernFixture::applicationObject() const
{
    return m_application;
}

QObject *ModernFixture::uiUtilsObject() const
{
    return m_uiUtils;
}

QObject *ModernFixture::dnsProxyObject() const
{
    return m_dnsProxy;
}
