#pragma once

#include "api/Account.h"
#include "api/WireGuardAccount.h"
#include "interface/models/ClassicViewModels.h"
#include "interface/theme/ThemeViewModels.h"
#include "records/ConnectionState.h"
#include "servers/Server.h"
#include "vpn/VpnInterfaceInfo.h"

#include <QObject>
#include <QString>
#include <QStringList>

class GeneralSettings;
class LogListModel;
class MultiPing;
class NetworkApi;
class QApplication;
class QQmlApplicationEngine;
class QTranslator;
class QmlBridge;
class ServiceController;
class SingleInstance;
class SystemTray;
class Theme;
class Update;
class VpnCore;

// The object the entry point creates after the single-instance check. It builds the
// program's object graph, publishes it to QML, loads the active look's main QML file
// after the start checks and runs the quit sequence.
class Application : public QObject
{
    Q_OBJECT

public:
    // How long the quit sequence waits for the tunnel to go down. A tunnel program still
    // running quitKillMs into the wait is ended by the service, so that none outlives
    // the program.
    static constexpr int quitWaitMs = 5000;
    static constexpr int quitKillMs = 4000;

    // `serviceProgram`: the privileged service's program whose process tells whether the
    // service runs (empty: "vpn-service" beside this program).
    Application(QApplication *application, SingleInstance *singleInstance,
                const QString &serviceProgram = QString(), QObject *parent = nullptr);
    ~Application() override;

    LogListModel *logListModel() const { return m_logListModel; }
    ServiceController *serviceController() const { return m_serviceController; }
    NetworkApi *networkApi() const { return m_networkApi; }
    VpnCore *vpnCore() const { return m_vpnCore; }
    MultiPing *multiPing() const { return m_multiPing; }
    SystemTray *systemTray() const { return m_systemTray; }
    QTranslator *translator() const { return m_translator; }
    QQmlApplicationEngine *engine() const { return m_engine; }
    QmlBridge *qmlBridge() const { return m_qmlBridge; }
    Theme *theme() const { return m_theme; }
    Update *update() const { return m_update; }
    const ClassicViewModels &classicViewModels() const { return m_classicViewModels; }
    // Whether the privileged service ran at start, and whether its absence was reported.
    bool serviceRunning() const { return m_serviceRunning; }
    bool serviceError() const { return m_serviceError; }
    // Whether the start checks passed (the main QML file was loaded, if there is one).
    bool startChecksPassed() const { return m_startChecksPassed; }

    static void registerQmlComponentsAndTypes(bool classic);
    void printSystemInfo();

    Q_INVOKABLE bool wireGuardIsSupported() const;
    Q_INVOKABLE bool vpnConnectionAlreadyExists() const { return false; }
    Q_INVOKABLE bool updateEnabled() const;
    // Asks the maintenance tool for a new version when automatic updates are on.
    Q_INVOKABLE void checkForNewUpdate();
    // Starts the maintenance tool in update mode and quits.
    Q_INVOKABLE void startUpdateProcess();
    // Shows the "keeps running" notification once the event loop runs again.
    Q_INVOKABLE void scheduleMinimizedMessage();
    Q_INVOKABLE void setFavorite(const QString &serverId, bool set);
    Q_INVOKABLE Account *account() { return &m_account; }
    // Makes all tray items visible after a successful login.
    Q_INVOKABLE void loginPassed();
    Q_INVOKABLE void logout();

public slots:
    void onExitActionClicked();
    void requestWirequardData();
    void onKillSwitchEventActivated();
    void onMessageReceived(const QString &message);
    void showNotificationAboutNewVersion(const QString &newVersion);
    void onAccountDataReceived(const Account &account);
    void onApiRequestWireGuardAccountFinished(const WireGuardAccount &wireGuardAccount);
    void onConnectDisconnectActionClicked();
    void onConnectionStateChanged(ConnectionState::Id connectionStateId);
    void onInitialConnectionStatusChanged();
    void onLanguageChanged(const QString &language);
    void onLastPingRequestFinished(const QStringList &data);
    void onRequestLoginFinished(const QString &errorMessage);
    void onRequestServerListFinished(const Servers &servers);
    void onSettingsActionClicked();
    void onShowMinimizedMessage();
    void onTriggeredClicked();

signals:
    void showOnTopRequested();
    void userLogged(bool logged);

private:
    // The start, in order.
    void createLogAndSettings(bool classic);
    void createObjects(bool classic);
    void wireObjects();
    void publishToQml(bool classic);
    void runStartChecks(SingleInstance *singleInstance, const QString &serviceProgram,
                        bool classic);

    void initializeTheme();
    void initializeFonts();
    bool initialized();
    void showCriticalMessage(const QString &text);
    void loadMainQml();
    void initializeSystemTrayIcon();
    void checkServiceRunning(const QString &serviceProgram);
    void initializeWindowState();
    void atQuit();
    // Disconnects and waits at most quitWaitMs for the tunnel to go down.
    void disconnectBeforeQuit();
    // Asks the service to kill this user's tunnel programs.
    void killTunnelPrograms();

    Account m_account;
    ClassicViewModels m_classicViewModels;
    ThemeViewModels m_themeViewModels;
    ConnectionState::Id m_previousState = ConnectionState::Unknown;
    LogListModel *m_logListModel = nullptr;
    MultiPing *m_multiPing = nullptr;
    NetworkApi *m_networkApi = nullptr;
    QApplication *m_application = nullptr;
    QQmlApplicationEngine *m_engine = nullptr;
    QmlBridge *m_qmlBridge = nullptr;
    QTranslator *m_translator = nullptr;
    ServiceController *m_serviceController = nullptr;
    SystemTray *m_systemTray = nullptr;
    Theme *m_theme = nullptr;
    Update *m_update = nullptr;
    VpnCore *m_vpnCore = nullptr;
    VpnInterfaceInfo m_interfaceInfo;
    GeneralSettings *m_settings = nullptr;
    bool m_serviceError = false;
    bool m_serviceRunning = false;
    bool m_startChecksPassed = false;
    bool m_initialStatusHandled = false;
    bool m_quitting = false;
};
