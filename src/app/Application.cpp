/*
 * Builds the program's objects in five ordered stages from the constructor, links their signals to
 * the handlers below, and reacts to the service, the API client, the VPN core, the latency
 * measurement and the tray. The stages depend on their order: the settings and the language come
 * before anything reads them, the objects exist before they are wired, and the QML context is set
 * before the main QML file loads. m_initialStatusHandled lets the post-start requests run only
 * once, whichever path reaches them first. At quit the destructor runs atQuit, which stops updates
 * and new requests, waits for the tunnel to go down and saves pending data.
 */
#include "app/Application.h"

#include "BuildConfig.h"
#include "api/NetworkApi.h"
#include "app/LogListModel.h"
#include "app/QmlBridge.h"
#include "app/SingleInstance.h"
#include "app/SystemTray.h"
#include "app/Update.h"
#include "base/Env.h"
#include "base/Installation.h"
#include "base/InterfaceFonts.h"
#include "base/Log.h"
#include "base/Logger.h"
#include "base/SysInfo.h"
#include "base/UiUtils.h"
#include "base/Utils.h"
#include "core/VpnCore.h"
#include "interface/models/NetworkPortsListModel.h"
#include "interface/models/ServerListModel.h"
#include "interface/models/SplitTunnelingListModel.h"
#include "interface/theme/ClassicTheme.h"
#include "interface/theme/ModernTheme.h"
#include "protection/DnsManager.h"
#include "protection/DnsProxyController.h"
#include "servers/InternetChecker.h"
#include "servers/MultiPing.h"
#include "servers/RecommendedServers.h"
#include "service/ServiceController.h"
#include "settings/GeneralSettings.h"
#include "settings/LanguageSettings.h"
#include "settings/ModernUiSettings.h"
#include "settings/StartMinimized.h"
#include "vpn/SupportedProtocols.h"
#include "vpn/WireGuardClient.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFont>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <QtDebug>

// The look (classic or modern) is read once from the environment and handed to each stage, so all
// stages work with the same value.
Application::Application(QApplication *application, SingleInstance *singleInstance,
                         const QString &serviceProgram, QObject *parent)
    : QObject(parent), m_application(application)
{
    setObjectName(QStringLiteral("Application"));
    const bool classic = Env::classicView();
    createLogAndSettings(classic);
    createObjects(classic);
    wireObjects();
    publishToQml(classic);
    runStartChecks(singleInstance, serviceProgram, classic);
}

// The log first, so that the system information and the settings' messages reach the log
// window; then the settings and the language, which every later object reads.
void Application::createLogAndSettings(bool classic)
{
    m_engine = new QQmlApplicationEngine(this);
    m_qmlBridge = new QmlBridge(m_engine, this);
    m_translator = new QTranslator(this);
    m_settings = GeneralSettings::instance();
    // m_account is a member handed to QML by account(); C++ ownership keeps the QML engine from
    // deleting it when JavaScript drops its last reference.
    QQmlEngine::setObjectOwnership(&m_account, QQmlEngine::CppOwnership);

    m_logListModel = new LogListModel(this);
    // Each message the Logger emits after this connect becomes a row; messages from before it
    // never reach the model, which is why printSystemInfo comes only after it.
    connect(Logger::instance(), &Logger::logMessageAdded, m_logListModel,
            &LogListModel::appendLine);
    printSystemInfo();

    // A setup that was never completed gets every setting reset; an existing setup opened in the
    // classic look has the modern look's wide mode switched off.
    if (!m_settings->initialSetupCompleted())
        m_settings->resetAllSettings();
    else if (classic)
        m_settings->modernUiSettings()->setWideMode(false);

    LanguageSettings *languageSettings = m_settings->languageSettings();
    connect(languageSettings, &LanguageSettings::languageChanged, this,
            &Application::onLanguageChanged);
    // Called directly once, so the saved language's translator is installed before any QML loads;
    // the tray and the VPN core do not exist yet, so only the engine is retranslated on this call.
    onLanguageChanged(languageSettings->language());
}

// In the start order: the service link (which starts connecting at once), the QML types,
// the update checker, the theme, the API client, the VPN core and the latency measurement.
void Application::createObjects(bool classic)
{
    // The flag passed is false only in the theme-editor mode.
    m_serviceController = new ServiceController(!Env::themeEditorMode(), this);
    registerQmlComponentsAndTypes(classic);
    m_update = new Update(this);
    // The theme publishes its models through m_engine, which the previous stage created.
    initializeTheme();
    initializeFonts();
    m_networkApi = new NetworkApi(this);
    // The VPN core takes the API client, so m_networkApi has to exist before this line.
    m_vpnCore = new VpnCore(m_networkApi, this);
    m_multiPing = new MultiPing(this);
}

void Application::wireObjects()
{
    // The service's first status reaches onInitialConnectionStatusChanged, which runs the
    // post-start requests once.
    connect(m_serviceController, &ServiceController::initialConnectionStatusChanged, this,
            &Application::onInitialConnectionStatusChanged);
    connect(m_update, &Update::newVersionIsAvailable, this,
            &Application::showNotificationAboutNewVersion);
    connect(m_serviceController, &ServiceController::processOutput, m_vpnCore,
            &VpnCore::onServiceControllerProcessOutput);
    connect(m_multiPing, &MultiPing::lastRequestFinished, this,
            &Application::onLastPingRequestFinished);

    connect(m_networkApi, &NetworkApi::accountDataReceived, this,
            &Application::onAccountDataReceived);
    connect(m_networkApi, &NetworkApi::requestLoginFinished, this,
            &Application::onRequestLoginFinished);
    connect(m_networkApi, &NetworkApi::requestServerListFinished, this,
            &Application::onRequestServerListFinished);
    connect(m_networkApi, &NetworkApi::apiRequestWireGuardAccountFinished, this,
            &Application::onApiRequestWireGuardAccountFinished);
    connect(m_vpnCore, &VpnCore::connectionStateChanged, this,
            &Application::onConnectionStateChanged);
    connect(m_vpnCore, &VpnCore::killSwitchEventActivated, this,
            &Application::onKillSwitchEventActivated);
    // userLogged carries the validity of the WireGuard account answer on to the VPN core.
    connect(this, &Application::userLogged, m_vpnCore, &VpnCore::onUserLogged);
}

void Application::publishToQml(bool classic)
{
    // The internet checker, system information and the two list models are created here with this
    // object as their parent; all context objects go to the bridge in a single call.
    QmlBridge::ContextObjects objects;
    objects.dnsProxy = m_vpnCore->dnsProxyController();
    objects.env = Env::instance();
    objects.internetChecker = new InternetChecker(this);
    objects.languageSettings = m_settings->languageSettings();
    objects.logListModel = m_logListModel;
    objects.logger = Logger::instance();
    objects.modernUiSettings = m_settings->modernUiSettings();
    objects.networkApi = m_networkApi;
    objects.qmlApp = this;
    objects.settings = m_settings;
    objects.sysInfo = new SysInfo(this);
    objects.tcpComboBoxListModel = new NetworkPortsListModel(true, this);
    objects.splitTunnelingListModel =
        new SplitTunnelingListModel(m_settings->splitTunnelingIpList(), this);
    objects.theme = m_theme;
    objects.uiUtils = UiUtils::instance();
    objects.vpnCore = m_vpnCore;
    m_qmlBridge->setContextProperties(objects, classic);
}

// The interfaces and the start checks; the main QML file only when they pass, then the
// tray and the check that the privileged service runs.
void Application::runStartChecks(SingleInstance *singleInstance, const QString &serviceProgram,
                                 bool classic)
{
    // The argument is true when WireGuard is not supported; the interface list has to be filled
    // here because initialized() fails when it is empty.
    m_interfaceInfo.refresh(!SupportedProtocols::instance()->wireGuardIsSupported());

    // The first failed check shows its critical window and skips the rest; the single-instance
    // link and the main QML file are set up only when every check passes.
    m_startChecksPassed = initialized();
    if (m_startChecksPassed) {
        if (singleInstance) {
            connect(singleInstance, &SingleInstance::messageReceived, this,
                    &Application::onMessageReceived);
        }
        loadMainQml();
    }

    // The tray is created whether or not the checks passed.
    initializeSystemTrayIcon();
    m_interfaceInfo.print();

    // When the service is not running, the link is stopped, the error flag is set, automatic
    // connection to the last location is turned off, and the post-start handler is called
    // directly, so the requests still run and setCriticalServiceError reaches QML.
    checkServiceRunning(serviceProgram);
    if (!m_serviceRunning) {
        m_serviceController->forceQuit();
        m_serviceError = true;
        m_vpnCore->setAutoConnectionToLastLocation(false);
        onInitialConnectionStatusChanged();
    }

    // In the classic look, WireGuard data is requested at start when valid credentials are stored.
    initializeWindowState();
    if (classic)
        requestWirequardData();
    // In the theme-editor mode the theme models follow m_theme and the post-start handler is
    // called here too; its guard makes any second call return at once.
    if (Env::themeEditorMode()) {
        m_themeViewModels.setTheme(m_theme);
        onInitialConnectionStatusChanged();
    }
}

Application::~Application()
{
    Log::info(this) << "Request to quit";
    Env::resetScaleFactor();
    atQuit();
}

void Application::registerQmlComponentsAndTypes(bool classic)
{
    QmlBridge::registerQmlComponentsAndTypes(classic);
}

void Application::printSystemInfo()
{
    const QString version = SysInfo::currentAppVersion();
    // The version line is logged only when a version is known; the platform and DNS lines are
    // always logged.
    if (!version.isEmpty()) {
        Log::info(this) << QStringLiteral(
                               "%1 version '%2', branch: '%3', date: '%4', revision: '%5'")
                               .arg(SysInfo::appName(), version,
                                    QString::fromUtf8(BuildConfig::buildBranch),
                                    QString::fromUtf8(BuildConfig::buildDate),
                                    QString::fromUtf8(BuildConfig::buildRevision));
    }
    Log::info(this) << QStringLiteral("Started on %1, %2 (%3), locale: '%4'")
                           .arg(SysInfo::prettyProductName(), SysInfo::currentCpuArchitecture(),
                                SysInfo::processorInfo(), QLocale::system().name());
    Log::info(this) << QStringLiteral("DNS uses systemd-resolved: '%1'")
                           .arg(Utils::boolString(DnsManager::usesSystemdResolvedConfiguration()));
}

void Application::initializeTheme()
{
    // The classic server models are initialized and published in both looks.
    m_classicViewModels.initialize(this);
    m_classicViewModels.setContextProperty(m_engine);
    if (Env::classicView()) {
        m_theme = new ClassicTheme(this);
        // The classic look publishes its server models once more (as the theme editor does).
        m_classicViewModels.setContextProperty(m_engine);
    } else {
        m_theme = new ModernTheme(this);
    }
    // The theme editor's models exist in both modes, so that the editor's windows always
    // find their context; they follow the theme only in the theme-editor mode.
    m_themeViewModels.initialize(this);
    m_themeViewModels.setContextProperty(m_engine);
}

void Application::initializeFonts()
{
    // When the interface fonts fail to load, the application font stays as it was; otherwise only
    // its family changes, and its size and other attributes are kept.
    if (!InterfaceFonts::load())
        return;
    QFont font = QGuiApplication::font();
    font.setFamily(InterfaceFonts::family());
    QGuiApplication::setFont(font);
}

bool Application::initialized()
{
    // Checks run in order and stop at the first failure: a valid installation, then usable network
    // interfaces, then writable settings, each with its own message.
    Installation installation;
    if (!installation.isValid()) {
        Log::critical(this) << installation.lastError();
        showCriticalMessage(tr("Installation is not valid!"));
        return false;
    }
    if (m_interfaceInfo.isEmpty()) {
        showCriticalMessage(tr("Cannot find usable network interfaces!"));
        return false;
    }
    if (!m_settings->isWritable()) {
        showCriticalMessage(tr("Settings are not writeable! Check config file!"));
        return false;
    }
    return true;
}

void Application::showCriticalMessage(const QString &text)
{
    Log::critical(this) << text;
    // The text reaches the window through its setMessage method.
    m_qmlBridge->loadWindow(
        GeneralSettings::qmlPath(QStringLiteral("shared/CriticalMessageWindow.qml")),
        QStringLiteral("setMessage"), text, true);
}

void Application::loadMainQml()
{
    const QString file =
        Env::classicView() ? QStringLiteral("classic/main.qml") : QStringLiteral("modern/main.qml");
    const QString url = GeneralSettings::qmlPath(file);
    // Existence is checked in the resource tree under :/qml/, while the window loads from the
    // settings' QML path; a missing resource only logs a warning and leaves no main window, so
    // initializeWindowState later does nothing.
    if (!QFile::exists(QStringLiteral(":/qml/") + file)) {
        Log::warning(this) << QStringLiteral("No main QML file '%1'").arg(url);
        return;
    }
    m_qmlBridge->loadMainWindow(QUrl(url));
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
    // The menu item starts from the core's current state; in the modern look all actions stay
    // hidden until loginPassed shows them, and logout hides them again.
    m_systemTray->updateSystemTrayMenuItem(m_vpnCore->connectionState());
    m_systemTray->setAllActionVisible(Env::classicView());
}

void Application::checkServiceRunning(const QString &serviceProgram)
{
    const QString program = serviceProgram.isEmpty()
                                ? Utils::platformExecutable(QStringLiteral("vpn-service"), true)
                                : serviceProgram;
    // In the theme-editor mode the result is stored but not logged.
    m_serviceRunning = Utils::processIsRunning(program);
    if (Env::themeEditorMode())
        return;
    const QString line =
        QStringLiteral("Internal service is running: %1").arg(Utils::boolString(m_serviceRunning));
    if (m_serviceRunning)
        Log::info(this) << line;
    else
        Log::critical(this) << line;
}

void Application::initializeWindowState()
{
    QWindow *window = m_qmlBridge->mainWindow();
    // Nothing is shown when no main window was loaded or the start checks failed.
    if (!window || !m_startChecksPassed)
        return;
    switch (m_settings->startMinimized()) {
    case StartMinimized::ToTaskBar:
        window->showMinimized();
        break;
    case StartMinimized::InSystemTray:
        window->hide();
        break;
    default:
        window->show();
        break;
    }
}

bool Application::wireGuardIsSupported() const
{
    return SupportedProtocols::instance()->wireGuardIsSupported();
}

bool Application::updateEnabled() const
{
    // False once atQuit has deleted the updater.
    return m_update && m_update->enabled();
}

void Application::checkForNewUpdate()
{
    // Does nothing after atQuit clears m_update or when automatic updates are off in the settings.
    if (m_update && m_settings->autoUpdateEnabled())
        m_update->check();
}

void Application::startUpdateProcess()
{
    if (!updateEnabled()) {
        Log::warning(this) << "Updates are disabled";
        return;
    }
    // The scale factor is reset before the maintenance tool starts, as the destructor also does
    // before quitting.
    Env::resetScaleFactor();
    m_update->updateApp();
    QCoreApplication::quit();
}

void Application::scheduleMinimizedMessage()
{
    // A zero-delay single shot defers the message until control returns to the event loop.
    QTimer::singleShot(0, this, &Application::onShowMinimizedMessage);
}

void Application::setFavorite(const QString &serverId, bool set)
{
    // The favorite is recorded both in the classic server models and in the VPN core.
    m_classicViewModels.setFavorite(serverId, set);
    m_vpnCore->updateFavorite(serverId, set);
}

void Application::loginPassed()
{
    if (m_systemTray)
        m_systemTray->setAllActionVisible(true);
}

void Application::logout()
{
    // The VPN connection is dropped before the account, the tariff items, the WireGuard data and
    // the stored credentials are cleared.
    m_vpnCore->disconnectFromVpnIfNotDisconnected();
    m_account.clear();
    m_networkApi->resetTariffPlansItems();
    WireGuardClient::setData(WireGuardConfig());
    m_settings->resetAuthData();
    if (m_systemTray)
        m_systemTray->setAllActionVisible(false);
    m_qmlBridge->invokeMethodInQml(QStringLiteral("gotoLoginPage"));
}

void Application::requestWirequardData()
{
    // No request goes out without valid credentials or in the theme-editor mode; otherwise the old
    // WireGuard data is cleared first, so none of it remains while the answer is pending.
    if (!m_settings->vaildCredentials() || Env::themeEditorMode())
        return;
    WireGuardClient::setData(WireGuardConfig());
    m_networkApi->apiRequestWireguardData(m_settings->userName(), m_settings->password());
}

void Application::onRequestLoginFinished(const QString &errorMessage)
{
    // An empty error message means the login succeeded, and only then is WireGuard data requested.
    if (errorMessage.isEmpty())
        requestWirequardData();
}

void Application::onAccountDataReceived(const Account &account)
{
    // The WireGuard data is taken from the account before the account replaces m_account.
    WireGuardClient::setData(account.wireGuardConfig());
    m_account = account;
}

void Application::onApiRequestWireGuardAccountFinished(const WireGuardAccount &wireGuardAccount)
{
    m_account = Account(wireGuardAccount);
    // The account's own check: an Account made from an answer without an id still has a
    // uuid ("0").
    emit userLogged(wireGuardAccount.isValid());
}

void Application::onMessageReceived(const QString &message)
{
    // Any message from another instance raises the main window; its content is ignored.
    Q_UNUSED(message)
    Log::info(this) << "Message to show app on top";
    onTriggeredClicked();
    emit showOnTopRequested();
}

void Application::showNotificationAboutNewVersion(const QString &newVersion)
{
    // An empty version shows no notification.
    if (newVersion.isEmpty())
        return;
    m_qmlBridge->loadWindow(
        GeneralSettings::qmlPath(QStringLiteral("shared/NewVersionNotificationWindow.qml")),
        QStringLiteral("setVersion"), newVersion, false);
}

void Application::onLanguageChanged(const QString &language)
{
    // The old translator is removed first, so reloading or switching to English leaves no stale
    // translations; for English or an empty language only the source strings remain.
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
            Log::warning(this) << QStringLiteral(
                                      "Can't install translator for language: '%1' from '%2'")
                                      .arg(language, folder);
    }
    m_engine->retranslate();
    // The tray and the core exist only after createObjects and runStartChecks, so the first call
    // from createLogAndSettings skips this block.
    if (m_systemTray && m_vpnCore) {
        m_systemTray->retranslateUi();
        m_systemTray->updateSystemTrayMenuItem(m_vpnCore->connectionState());
        m_vpnCore->retranslateUi();
        Env::instance()->retranslate();
    }
}

void Application::onInitialConnectionStatusChanged()
{
    // Example: the service's first status calls this, then runStartChecks calls it again in the
    // theme-editor mode; only the first call starts the core, sends the API requests and shows the
    // service error.
    if (m_initialStatusHandled)
        return;
    m_initialStatusHandled = true;
    m_vpnCore->startupInitialization();
    m_networkApi->doRequests();
    if (Env::classicView())
        checkForNewUpdate();
    if (m_serviceError && !Env::themeEditorMode())
        m_qmlBridge->invokeMethodInQml(QStringLiteral("setCriticalServiceError"));
}

void Application::onConnectionStateChanged(ConnectionState::Id connectionStateId)
{
    QString place;
    // A place and a recent server are recorded only on the change into Connected, not when
    // Connected is reported again; every other state gives the tray an empty place.
    if (connectionStateId == ConnectionState::Connected && connectionStateId != m_previousState) {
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
    // Each empty answer schedules another server list request after the API's network interval.
    if (servers.isEmpty()) {
        QTimer::singleShot(m_networkApi->networkInterval(), m_networkApi,
                           &NetworkApi::requestServerList);
        return;
    }
    Log::info(this) << QStringLiteral("Server list: %1 servers").arg(servers.size());
    m_classicViewModels.allServerModel()->createServerList(servers);
    m_classicViewModels.recentServersModel()->createRecentServerList(servers);
    // The latency results return through onLastPingRequestFinished, which fills the recommended
    // list.
    m_multiPing->sendRequest(Server::serverList(servers));
}

void Application::onLastPingRequestFinished(const QStringList &data)
{
    // The ping results pick from the full source list, capped at the number of items the
    // recommended list allows.
    const Servers servers = RecommendedServers::recommended(
        data, m_classicViewModels.allServerModel()->sourceServerList(),
        ServerListModel::maxAllowedItems(ServerListModel::Recommended));
    Log::info(this) << QStringLiteral("Recommended servers: %1").arg(servers.size());
    m_classicViewModels.recomendedServersModel()->setServerList(servers);
}

void Application::onConnectDisconnectActionClicked()
{
    m_qmlBridge->invokeMethodInQml(QStringLiteral("triggerVpnState"));
}

void Application::onSettingsActionClicked()
{
    m_qmlBridge->invokeMethodInQml(QStringLiteral("raiseSettingsWindow"));
}

void Application::onShowMinimizedMessage()
{
    // No notification without a tray, with notifications turned off, or in an Ubuntu desktop
    // session.
    if (!m_systemTray || !m_settings->showNotifications() || SysInfo::desktopSessionUbuntu())
        return;
    const QString name = SysInfo::appName();
    m_systemTray->showMessage(name,
                              name + QLatin1Char(' ') + tr("will be keep running in background"));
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
    // m_quitting makes repeated exit clicks quit only once; the updater and the tray are disabled
    // before the event loop ends.
    if (m_quitting)
        return;
    m_quitting = true;
    if (m_update)
        m_update->setDisabled();
    if (m_systemTray)
        m_systemTray->setEnabled(false);
    QCoreApplication::quit();
}

void Application::atQuit()
{
    // The updater's connections are cut before it is deleted, so none of its signals reaches this
    // object during the rest of the quit.
    if (m_update) {
        m_update->disconnect();
        delete m_update;
        m_update = nullptr;
    }
    // No new API requests start while the tunnel goes down.
    m_networkApi->disableNewRequests();
    disconnectBeforeQuit();
    m_qmlBridge->invokeMethodInQml(QStringLiteral("saveUnsavedData"));
    // A password save or removal still waiting for the secret store's answer is recorded
    // now; the event loop has ended and would never deliver it.
    m_settings->finishSecretStoreRequests();
    // The init command goes to the service last, after the disconnection wait.
    m_serviceController->sendInitCommand();
    Log::info(this) << "Stopped";
}

void Application::disconnectBeforeQuit()
{
    // There is no wait when the core is missing, already disconnected, or its state is still
    // Unknown.
    if (!m_vpnCore || m_vpnCore->vpnDisconnected() ||
        m_vpnCore->connectionState() == ConnectionState::Unknown)
        return;
    Log::info(this) << "Waiting for a disconnection..";
    // The main window, if there is one, is hidden while the quit waits.
    if (QWindow *window = m_qmlBridge->mainWindow())
        window->hide();
    m_vpnCore->disconnectFromVpnIfNotDisconnected();
    // Events are handled here directly rather than in a nested event loop: a loop would end
    // at once after an earlier request to quit (a window that could not be created).
    QDeadlineTimer deadline(quitWaitMs);
    QDeadlineTimer killDeadline(quitKillMs);
    bool killed = false;
    QTimer tick;
    tick.start(100);
    // Example with the constants: the tick timer wakes the loop at least every 100 ms; at 4000 ms
    // the tunnel programs are killed once, and at 5000 ms the wait ends whether or not the tunnel
    // went down.
    while (!m_vpnCore->vpnDisconnected() && !deadline.hasExpired()) {
        if (!killed && killDeadline.hasExpired()) {
            killTunnelPrograms();
            killed = true;
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    }
    if (!m_vpnCore->vpnDisconnected())
        Log::warning(this) << "The tunnel did not go down in time";
}

void Application::killTunnelPrograms()
{
    Log::warning(this) << "The tunnel program does not end, killing it";
    // One kill command goes to the service for each of the two tunnel programs, and the link is
    // flushed after both.
    for (const char *tag : {"openvpn", "wireguard-service"})
        m_serviceController->sendCommand(
            QStringLiteral("start: <kill %1>").arg(QLatin1String(tag)));
    m_serviceController->flush();
}
