// Everything the modern look's QML reads from the program, for the screenshot tool and
// the interface tests: the real settings, theme, API client (pointed at the development
// backend), log model and server list models filled from a feed, and stand-ins for the
// application object, the VPN core, the interface utilities and the DNS proxy. It
// publishes them under the names the application object uses, plus itself as "fixture".
#pragma once

#include "interface/models/ClassicViewModels.h"

#include <QObject>
#include <QScopedPointer>
#include <QString>

class DevBackend;
class LogListModel;
class ModernTheme;
class NetworkApi;
class NetworkPortsListModel;
class QQmlEngine;
class QTranslator;
class SplitTunnelingListModel;
class StandInApplication;
class StandInDnsProxy;
class StandInUiUtils;
class StandInVpnCore;
class SysInfo;

class ModernFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *vpnCore READ vpnCoreObject CONSTANT)
    Q_PROPERTY(QObject *application READ applicationObject CONSTANT)
    Q_PROPERTY(QObject *uiUtils READ uiUtilsObject CONSTANT)
    Q_PROPERTY(QObject *dnsProxy READ dnsProxyObject CONSTANT)
    Q_PROPERTY(QString backendDir READ backendDir CONSTANT)

public:
    explicit ModernFixture(QObject *parent = nullptr);
    ~ModernFixture() override;

    // The QML types and look controls the application object registers (once).
    static void registerTypes();
    // Starts the development backend (once per process) and points the API client at it.
    static bool startBackend(QString *reason);
    static DevBackend *backend();
    // Stops the development backend (call before the program ends).
    static void stopBackend();

    // Settings of the variant: width, mode and language ("en" for none).
    void setVariant(bool wide, bool darkMode, const QString &language);
    // Publishes everything on the engine's root context.
    void publish(QQmlEngine *engine);

    StandInVpnCore *vpnCore() const { return m_vpnCore; }
    StandInApplication *application() const { return m_application; }
    StandInUiUtils *uiUtils() const { return m_uiUtils; }
    StandInDnsProxy *dnsProxy() const { return m_dnsProxy; }
    NetworkApi *networkApi() const { return m_networkApi; }
    const ClassicViewModels &models() const { return m_models; }
    QString backendDir() const;

    // Clears the stored credentials and the modern look's switches.
    Q_INVOKABLE void resetSettings();
    // Fills the server list models from the screenshot feed, as the server list reply does.
    Q_INVOKABLE void loadServers();
    // Installs the translation of a language ("en": none) and retranslates the engine.
    Q_INVOKABLE void setLanguage(const QString &language);
    Q_INVOKABLE void setWideMode(bool wide);
    Q_INVOKABLE void setDarkMode(bool darkMode);
    Q_INVOKABLE void setRememberMe(bool rememberMe);
    Q_INVOKABLE void setCredentials(const QString &userName, const QString &password);
    Q_INVOKABLE QString storedUserName() const;
    Q_INVOKABLE QString storedPassword() const;
    // The traffic counters of the connection information.
    Q_INVOKABLE void setTraffic(double received, double sent);
    // Moves the connection clock forward.
    Q_INVOKABLE void advanceClock(int seconds);
    // Adds lines to the log model.
    Q_INVOKABLE void addLogLines(const QStringList &lines);

    QObject *vpnCoreObject() const;
    QObject *applicationObject() const;
    QObject *uiUtilsObject() const;
    QObject *dnsProxyObject() const;

private:
    QQmlEngine *m_engine = nullptr;
    ClassicViewModels m_models;
    ModernTheme *m_theme = nullptr;
    NetworkApi *m_networkApi = nullptr;
    LogListModel *m_logListModel = nullptr;
    NetworkPortsListModel *m_tcpPorts = nullptr;
    SplitTunnelingListModel *m_splitTunneling = nullptr;
    SysInfo *m_sysInfo = nullptr;
    StandInApplication *m_application = nullptr;
    StandInVpnCore *m_vpnCore = nullptr;
    StandInUiUtils *m_uiUtils = nullptr;
    StandInDnsProxy *m_dnsProxy = nullptr;
    QTranslator *m_translator = nullptr;
};
