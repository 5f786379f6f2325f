#include "app/Application.h"

#include "BuildConfig.h"
#include "api/NetworkApi.h"
#include "app/LogListModel.h"
#include "app/QmlBridge.h"
#include "app/SingleInstance.h"
#include "app/SystemTray.h"
#include "app/Update.h"
#include "app/base/Env.h"
#include "app/base/Logger.h"
#include "app/base/SysInfo.h"
#include "app/base/UiUtils.h"
#include "core/VpnCore.h"
#include "models/ServerListModel.h"
#include "protection/DnsProxyController.h"
#include "servers/MultiPing.h"
#include "service/ServiceController.h"
#include "settings/GeneralSettings.h"
#include "settings/LanguageSettings.h"
#include "settings/ModernUiSettings.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QSet>
#include <QTimer>
#include <QTranslator>
#include <QtDebug>

Application::Application(QApplication *application, SingleInstance *singleInstance, QObject *parent)
    : QObject(parent), m_application(application)
{
    setObjectName(QStringLiteral("Application"));
    m_engine = new QQmlApplicationEngine(this);
    m_qmlBridge = new QmlBridge(m_engine, this);
    m_translator = new QTranslator(this);
    m_settings = GeneralSettings::instance();

    Logger *logger = Logger::instance();
    m_logListModel = new LogListModel(this);
    connect(logger, &Logger::logMessageAdded, m_logListModel, &LogListModel::appendLine);
    printSystemInfo();

    LanguageSettings *languageSettings = m_settings->languageSettings();
    connect(languageSettings, &LanguageSettings::languageChanged, this,
            &Application::onLanguageChanged);
    onLanguageChanged(languageSettings->language());

    m_serviceController = new ServiceController(!Env::themeEditorMode(), this);
    connect(m_serviceController, &ServiceController::initialConnectionStatusChanged, this,
            &Application::onInitialConnectionStatusChanged);

    registerQmlComponentsAndTypes(Env::classicView());

    m_update = new Update(this);

    m_classicViewModels.initialize(this);
    m_classicViewModels.setContextProperty(m_engine);

    m_networkApi = new NetworkApi(this);
    m_vpnCore = new VpnCore(m_networkApi, this);
    connect(m_serviceController, &ServiceController::processOutput, m_vpnCore,
            &VpnCore::onServiceControllerProcessOutput);

    m_multiPing = new MultiPing(this);
    connect(m_multiPing, &MultiPing::lastRequestFinished, this,
            &Application::onLastPingRequestFinished);

    connect(m_networkApi, &NetworkApi::requestServerListFinished, this,
            &Application::onRequestServerListFinished);
    connect(m_vpnCore, &VpnCore::connectionStateChanged, this,
            &Application::onConnectionStateChanged);
    connect(m_vpnCore, &VpnCore::killSwitchEventActivated, this,
            &Application::onKillSwitchEventActivated);
    connect(this, &Application::userLogged, m_vpnCore, &VpnCore::onUserLogged);

    QmlBridge::ContextObjects objects;
    objects.dnsProxy = m_vpnCore->dnsProxyController();
    objects.env = Env::instance();
    objects.languageSettings = languageSettings;
    objects.logListModel = m_logListModel;
    objects.logger = logger;
    objects.modernUiSettings = m_settings->modernUiSettings();
    objects.networkApi = m_networkApi;
    objects.qmlApp = this;
    objects.settings = m_settings;
    objects.uiUtils = UiUtils::instance();
    objects.vpnCore = m_vpnCore;
    m_qmlBridge->setContextProperties(objects, Env::classicView());

    if (singleInstance) {
        connect(singleInstance, &SingleInstance::messageReceived, this,
                &Application::onMessageReceived);
    }
    loadMainQml();
    initializeSystemTrayIcon();
}

Application::~Application()
{
    qInfo().noquote().nospace() << objectName() << ": Request to quit";
    disconnectBeforeQuit();
    Env::resetScaleFactor();
    qInfo().noquote().nospace() << objectName() << ": Stopped";
}

void Application::registerQmlComponentsAndTypes(bool classic)
{
    QmlBridge::registerQmlComponentsAndTypes(classic);
}

void Application::printSystemInfo()
{
    const QString version = SysInfo::currentAppVersion();
    if (!version.isEmpty()) {
        qInfo().noquote().nospace()
            << objectName() << ": "
            << QStringLiteral("%1 version '%2', branch: '%3', date: '%4', revision: '%5'")
                   .arg(SysInfo::appName(), version, QString::fromUtf8(BuildConfig::buildBranch),
                        QString::fromUtf8(BuildConfig::buildDate),
                        QString::fromUtf8(BuildConfig::buildRevision));
    }
    qInfo().noquote().nospace() << objectName() << ": "
                                << QStringLiteral("Started on %1, %2 (%3), locale: '%4'")
                                       .arg(SysInfo::prettyProductName(),
                                            SysInfo::currentCpuArchitecture(),
                                            SysInfo::processorInfo(), QLocale::system().name());
}

void Application::loadMainQml()
{
    const QString file =
        Env::classicView() ? QStringLiteral("classic/main.qml") : QStringLiteral("modern/main.qml");
    const QString url = GeneralSettings::qmlPath(file);
    if (!QFile::exists(QStringLiteral(":/qml/") + file)) {
        qWarning().noquote().nospace()
            << objectName() << ": " << QStringLiteral("No main QML file '%1'").arg(url);
        return;
    }
    m_engine->load(QUrl(url));
}

void Application::initializeSystemTrayIcon()
{
    m_systemTray = new SystemTray(this);
    connect(m_systemTray, &SystemTray::connectDisconnectActionClicked, this,
            &Application::onConnectDisconnectActionClicked);
    connect(m_systemTray, &SystemTray::settingsActionClicked, this,
            &Application::onSettingsActionClicked);
    connect(m_systemTray, &SystemTray::exitActionClicked, this, &Application::onExitActionClicked);
    connect(m_systemTray, &SystemTray::triggeredClicked, this, &Application::onTriggeredClicked);
    m_systemTray->updateSystemTrayMenuItem(m_vpnCore->connectionState());
}

Servers Application::recommendedServers(const QStringList &pingResults, const Servers &allServers,
                                        int maximum)
{
    Servers result;
    QSet<QString> countries;
    for (const QString &line : pingResults) {
        if (result.size() >= maximum)
            break;
        const QString address = line.section(QLatin1Char(':'), 0, 0);
        const Server server = Server::findServerByIp(allServers, address);
        if (!server.isValid() || countries.contains(server.countryCode()))
            continue;
        countries.insert(server.countryCode());
        result.append(server);
    }
    return result;
}

void Application::setFavorite(const QString &serverId, bool set)
{
    m_classicViewModels.setFavorite(serverId, set);
    m_vpnCore->updateFavorite(serverId, set);
}

void Application::onMessageReceived(const QString &message)
{
    Q_UNUSED(message)
    qInfo().noquote().nospace() << objectName() << ": Message to show app on top";
    m_qmlBridge->invokeMethodInQml(QStringLiteral("raiseMainWindow"));
    emit showOnTopRequested();
}

void Application::onLanguageChanged(const QString &language)
{
    QCoreApplication::removeTranslator(m_translator);
    if (language.isEmpty()) {
        m_engine->retranslate();
        return;
    }
    if (language != QLatin1String("en")) {
        const QString folder = Env::translationLocation();
        if (m_translator->load(Env::translationFileNameFromLanguageName(language, false), folder))
            QCoreApplication::installTranslator(m_translator);
        else
            qWarning().noquote().nospace()
                << objectName() << ": "
                << QStringLiteral("Can't install translator for language: '%1' from '%2'")
                       .arg(language, folder);
    }
    m_engine->retranslate();
    if (m_systemTray && m_vpnCore) {
        m_systemTray->retranslateUi();
        m_systemTray->updateSystemTrayMenuItem(m_vpnCore->connectionState());
        m_vpnCore->retranslateUi();
        Env::instance()->retranslate();
    }
}

void Application::onInitialConnectionStatusChanged()
{
    if (m_initialStatusHandled)
        return;
    m_initialStatusHandled = true;
    m_vpnCore->startupInitialization();
    m_networkApi->doRequests();
}

void Application::onConnectionStateChanged(ConnectionState::Id connectionStateId)
{
    QString place;
    if (connectionStateId == ConnectionState::Connected) {
        const Server server = m_vpnCore->vpnServer();
        if (server.isValid()) {
            place = server.countryAndCity();
            m_classicViewModels.recentServersModel()->appendRecentServer(server);
        }
    }
    m_previousState = connectionStateId;
    if (m_systemTray)
        m_systemTray->reportConnectionState(connectionStateId, place,
                                            m_settings->showNotifications());
}

void Application::onRequestServerListFinished(const Servers &servers)
{
    if (servers.isEmpty()) {
        QTimer::singleShot(m_networkApi->networkInterval(), m_networkApi,
                           &NetworkApi::requestServerList);
        return;
    }
    m_classicViewModels.allServerModel()->createServerList(servers);
    m_classicViewModels.recentServersModel()->createRecentServerList(servers);
    m_multiPing->sendRequest(Server::serverList(servers));
}

void Application::onLastPingRequestFinished(const QStringList &data)
{
    ServerListModel *recommended = m_classicViewModels.recomendedServersModel();
    recommended->setServerList(
        recommendedServers(data, m_classicViewModels.allServerModel()->sourceServerList(),
                           ServerListModel::maxAllowedItems(ServerListModel::Recommended)));
}

void Application::onConnectDisconnectActionClicked()
{
    m_qmlBridge->invokeMethodInQml(QStringLiteral("triggerVpnState"));
}

void Application::onSettingsActionClicked()
{
    m_qmlBridge->invokeMethodInQml(QStringLiteral("raiseSettingsWindow"));
}

void Application::onTriggeredClicked()
{
    m_qmlBridge->invokeMethodInQml(QStringLiteral("raiseMainWindow"));
}

void Application::onKillSwitchEventActivated()
{
    m_qmlBridge->invokeMethodInQml(QStringLiteral("raiseMainWindow"));
}

void Application::onExitActionClicked()
{
    if (m_quitting)
        return;
    m_quitting = true;
    if (m_systemTray)
        m_systemTray->setQuitMode();
    m_qmlBridge->invokeMethodInQml(QStringLiteral("saveUnsavedData"));
    disconnectBeforeQuit();
    QCoreApplication::quit();
}

void Application::disconnectBeforeQuit()
{
    if (!m_vpnCore || m_vpnCore->vpnDisconnected() ||
        m_vpnCore->connectionState() == ConnectionState::Unknown)
        return;
    QEventLoop loop;
    QTimer::singleShot(quitWaitMs, &loop, &QEventLoop::quit);
    connect(m_vpnCore, &VpnCore::connectionStateChanged, &loop, [&loop](ConnectionState::Id state) {
        if (state == ConnectionState::Disconnected)
            loop.quit();
    });
    m_vpnCore->disconnectFromVpnIfNotDisconnected();
    if (!m_vpnCore->vpnDisconnected())
        loop.exec();
}
