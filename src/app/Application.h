#pragma once

#include "core/records/ConnectionState.h"
#include "models/ClassicViewModels.h"
#include "servers/Server.h"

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
class Update;
class VpnCore;

// The object the entry point creates after the single-instance check. It builds the
// program's object graph, loads the active look's main QML file when the program has one
// and runs the quit sequence.
class Application : public QObject
{
    Q_OBJECT

public:
    // How long the quit sequence waits for the tunnel to go down.
    static constexpr int quitWaitMs = 5000;

    Application(QApplication *application, SingleInstance *singleInstance,
                QObject *parent = nullptr);
    ~Application() override;

    LogListModel *logListModel() const { return m_logListModel; }
    ServiceController *serviceController() const { return m_serviceController; }
    NetworkApi *networkApi() const { return m_networkApi; }
    VpnCore *vpnCore() const { return m_vpnCore; }
    MultiPing *multiPing() const { return m_multiPing; }
    SystemTray *systemTray() const { return m_systemTray; }
    QTranslator *translator() const { return m_translator; }
    QQmlApplicationEngine *engine() const { return m_engine; }
    const ClassicViewModels &classicViewModels() const { return m_classicViewModels; }

    static void registerQmlComponentsAndTypes(bool classic);
    void printSystemInfo();

    // The recommended servers from latency results ("address:value", best first): the
    // server of `allServers` with each address, one per country, at most `maximum`.
    static Servers recommendedServers(const QStringList &pingResults, const Servers &allServers,
                                      int maximum);

    Q_INVOKABLE bool vpnConnectionAlreadyExists() const { return false; }
    Q_INVOKABLE void setFavorite(const QString &serverId, bool set);

public slots:
    void onMessageReceived(const QString &message);
    void onLanguageChanged(const QString &language);
    void onInitialConnectionStatusChanged();
    void onConnectionStateChanged(ConnectionState::Id connectionStateId);
    void onRequestServerListFinished(const Servers &servers);
    void onLastPingRequestFinished(const QStringList &data);
    void onConnectDisconnectActionClicked();
    void onSettingsActionClicked();
    void onTriggeredClicked();
    void onKillSwitchEventActivated();
    void onExitActionClicked();

signals:
    void showOnTopRequested();
    void userLogged(bool logged);

private:
    void loadMainQml();
    void initializeSystemTrayIcon();
    // Disconnects and waits at most quitWaitMs for the tunnel to go down.
    void disconnectBeforeQuit();

    ClassicViewModels m_classicViewModels;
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
    Update *m_update = nullptr;
    VpnCore *m_vpnCore = nullptr;
    GeneralSettings *m_settings = nullptr;
    bool m_initialStatusHandled = false;
    bool m_quitting = false;
};
