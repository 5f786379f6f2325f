// The user's preferences and account credentials, kept in memory and written to the
// per-user settings file (group "Settings") by saveGeneralSettings().
//
// Credentials: the password goes to the desktop's secret store when one answers; the
// settings file then only records that it is there ("passwordInSecretStore"). Where no
// store answers, the password is kept enciphered in the file, as the user name always is.
// Enciphered passwords found in the file move to the secret store once it answers.
//
// Reading the password (and moving it) waits for the store, at the start, before any
// window shows. Saving and forgetting it do not wait: the store's answer is recorded in
// the file when it comes; finishSecretStoreRequests() records the answers still to come
// before the program ends.
#pragma once

#include "base/QuickSettings.h"
#include "records/DnsSettings.h"
#include "records/DnsType.h"
#include "records/NetworkProtocol.h"
#include "settings/CredentialStore.h"
#include "settings/LanguageSettings.h"
#include "settings/ModernUiSettings.h"
#include "settings/SimpleCrypt.h"
#include "settings/StartMinimized.h"

#include <QList>
#include <QRect>
#include <QStringList>

class GeneralSettings : public QuickSettings
{
    Q_OBJECT
    Q_PROPERTY(bool allowAccessToLocalDevices READ allowAccessToLocalDevices WRITE
                   setAllowAccessToLocalDevices NOTIFY allowAccessToLocalDevicesChanged)
    Q_PROPERTY(bool autoReconnectionOnError READ autoReconnectionOnError WRITE
                   setAutoReconnectionOnError NOTIFY autoReconnectionOnErrorChanged)
    Q_PROPERTY(bool autoUpdateEnabled READ autoUpdateEnabled WRITE setAutoUpdateEnabled NOTIFY
                   autoUpdateEnabledChanged)
    Q_PROPERTY(bool connectToLastLocation READ connectToLastLocation WRITE setConnectToLastLocation
                   NOTIFY connectToLastLocationChanged)
    Q_PROPERTY(bool ipv6Enabled READ ipv6Enabled WRITE setIPv6Enabled NOTIFY ipv6EnabledChanged)
    Q_PROPERTY(bool killswitchEnabled READ killswitchEnabled WRITE setKillswitchEnabled NOTIFY
                   killswitchEnabledChanged)
    Q_PROPERTY(bool showNotifications READ showNotifications WRITE setShowNotifications NOTIFY
                   showNotificationsChanged)
    Q_PROPERTY(bool splitTunnelingEnabled READ splitTunnelingEnabled WRITE setSplitTunnelingEnabled
                   NOTIFY splitTunnelingEnabledChanged)
    Q_PROPERTY(bool launchAppOnStartup READ launchAppOnStartup WRITE setLaunchAppOnStartup NOTIFY
                   launchAppOnStartupChanged)
    Q_PROPERTY(NetworkProtocol::Value networkProtocol READ networkProtocol WRITE setNetworkProtocol
                   NOTIFY networkProtocolChanged)
    Q_PROPERTY(DnsType::Value dnsType READ dnsType WRITE setDnsType NOTIFY dnsTypeChanged)
    Q_PROPERTY(StartMinimized::Value startMinimized READ startMinimized WRITE setStartMinimized
                   NOTIFY startMinimizedChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QStringList splitTunnelingAppList READ splitTunnelingAppList WRITE
                   setSplitTunnelingAppList NOTIFY splitTunnelingAppListChanged)
    Q_PROPERTY(QStringList splitTunnelingIpList READ splitTunnelingIpList WRITE
                   setSplitTunnelingIpList NOTIFY splitTunnelingIpListChanged)
    Q_PROPERTY(int scaleIndex READ scaleIndex WRITE setScaleIndex NOTIFY scaleIndexChanged)
    Q_PROPERTY(int scrollBarPolicy READ scrollBarPolicy WRITE setScrollBarPolicy NOTIFY
                   scrollBarPolicyChanged)
    Q_PROPERTY(int tcpPortIndex READ tcpPortIndex WRITE setTcpPortIndex NOTIFY tcpPortIndexChanged)
    Q_PROPERTY(int udpPortIndex READ udpPortIndex WRITE setUdpPortIndex NOTIFY udpPortIndexChanged)
    Q_PROPERTY(QRect logWindowPosition READ logWindowPosition WRITE setLogWindowPosition)
    Q_PROPERTY(QStringList scaleList READ scaleList CONSTANT)
    Q_PROPERTY(QStringList allowedTcpPortsList READ allowedTcpPortsList CONSTANT)
    Q_PROPERTY(QStringList allowedUdpPortsList READ allowedUdpPortsList CONSTANT)

public:
    static GeneralSettings *instance();
    explicit GeneralSettings(QObject *parent = nullptr);
    ~GeneralSettings() override;

    static QString qmlPath(const QString &name);

    // Credentials
    QString userName() const { return m_userName; }
    QString password() const { return m_password; }
    void setUserName(const QString &userName);
    void setPassword(const QString &password);
    Q_INVOKABLE bool vaildCredentials() const;

    // Flags
    bool allowAccessToLocalDevices() const { return m_allowAccessToLocalDevices; }
    bool autoReconnectionOnError() const { return m_autoReconnectionOnError; }
    bool autoUpdateEnabled() const { return m_autoUpdateEnabled; }
    bool connectToLastLocation() const { return m_connectToLastLocation; }
    bool ipv6Enabled() const { return m_ipv6Enabled; }
    bool killswitchEnabled() const { return m_killswitchEnabled; }
    bool showNotifications() const { return m_showNotifications; }
    bool splitTunnelingEnabled() const { return m_splitTunnelingEnabled; }
    bool launchAppOnStartup() const;
    void setAllowAccessToLocalDevices(bool enable);
    void setAutoReconnectionOnError(bool enable);
    void setAutoUpdateEnabled(bool enable);
    void setConnectToLastLocation(bool enable);
    void setIPv6Enabled(bool enable);
    void setKillswitchEnabled(bool enable);
    void setShowNotifications(bool enable);
    void setSplitTunnelingEnabled(bool enable);
    void setLaunchAppOnStartup(bool enable);

    NetworkProtocol::Value networkProtocol() const { return m_networkProtocol; }
    bool networkProtocolIsWireguard() const;
    void setNetworkProtocol(NetworkProtocol::Value protocol);
    DnsType::Value dnsType() const { return m_dnsType; }
    void setDnsType(DnsType::Value value);
    StartMinimized::Value startMinimized() const { return m_startMinimized; }
    void setStartMinimized(StartMinimized::Value value);

    QStringList splitTunnelingAppList() const { return m_splitTunnelingAppList; }
    QStringList splitTunnelingIpList() const { return m_splitTunnelingIpList; }
    void setSplitTunnelingAppList(const QStringList &list);
    void setSplitTunnelingIpList(const QStringList &list);

    int scaleIndex() const;
    void setScaleIndex(int index);
    quint16 scale() const { return m_scale; }
    QStringList scaleList() const;
    int scrollBarPolicy() const { return m_scrollBarPolicy; }
    void setScrollBarPolicy(int policy);
    int tcpPortIndex() const { return m_tcpPortIndex; }
    int udpPortIndex() const { return m_udpPortIndex; }
    void setTcpPortIndex(int index);
    void setUdpPortIndex(int index);
    QRect logWindowPosition() const { return m_logWindowPosition; }
    void setLogWindowPosition(const QRect &rect);

    // Servers
    QString currentServerId() const { return m_currentServerId; }
    QStringList favorites() const { return m_favorites; }
    void saveFavorite(const QString &serverId, bool set);
    Q_INVOKABLE void saveCurrentServerId(const QString &serverId);
    // The storage ids of the recent servers, oldest first (RecentServers makes them).
    void saveRecentServerIds(const QStringList &ids);
    QStringList recentServerIds();

    // DNS
    const DnsSettings &dnsServerAddresses() const;
    Q_INVOKABLE QString customDnsServerAddress(int index) const;
    Q_INVOKABLE bool obtainDnsServerAddressAutomatically() const;
    Q_INVOKABLE bool useCustomDnsServerAddresses() const;
    Q_INVOKABLE bool useProxyDns() const;
    Q_INVOKABLE void setUseCustomDnsServerAddresses(const QStringList &ipAddresses);

    // Ports
    static const QList<quint16> &allowedTcpPorts();
    static const QList<quint16> &allowedUdpPorts();
    static QString nameForAutoPortSelection();
    static quint16 networkPortIndexToValue(const QList<quint16> &ports, int index);
    static QStringList networkPortsToList(const QList<quint16> &ports);
    QStringList allowedTcpPortsList() const { return networkPortsToList(allowedTcpPorts()); }
    QStringList allowedUdpPortsList() const { return networkPortsToList(allowedUdpPorts()); }
    QList<quint16> allowedTcpPortsForScan() const;
    quint16 portForNetworkProtocol() const;
    bool autoPortSelection() const;
    QString portNameForNetworkProtocol() const;

    // Whole file
    Q_INVOKABLE QString fileName() const;
    Q_INVOKABLE bool isWritable() const;
    Q_INVOKABLE bool initialSetupCompleted() const;
    Q_INVOKABLE void saveGeneralSettings();
    void resetAllSettings();
    void resetAuthData();
    // Waits (at most CredentialStore::timeoutMs) for the secret store's answers to the
    // password saves and removals asked for so far and records them in the file.
    bool finishSecretStoreRequests();
    bool saveAsPlainText(const QString &fileName);

    LanguageSettings *languageSettings() const { return m_languageSettings; }
    ModernUiSettings *modernUiSettings() const { return m_modernUiSettings; }

    // Key names of the credentials in the group "Settings".
    static const QString userNameKey;
    static const QString passwordKey;
    static const QString passwordInSecretStoreKey;

signals:
    void allowAccessToLocalDevicesChanged(bool enable);
    void autoReconnectionOnErrorChanged(bool enable);
    void autoUpdateEnabledChanged(bool enable);
    void connectToLastLocationChanged(bool enable);
    void dnsTypeChanged(DnsType::Value value);
    void ipv6EnabledChanged(bool enable);
    void killswitchEnabledChanged(bool enable);
    void launchAppOnStartupChanged(bool enable);
    void networkProtocolChanged(int protocol);
    void passwordChanged(QString password);
    void scaleIndexChanged(int scaleIndex);
    void scrollBarPolicyChanged(int policy);
    void showNotificationsChanged(bool enable);
    void splitTunnelingAppListChanged(QStringList appList);
    void splitTunnelingEnabledChanged(bool enable);
    void splitTunnelingIpListChanged(QStringList ipList);
    void startMinimizedChanged(StartMinimized::Value value);
    void tcpPortIndexChanged(bool index);
    void udpPortIndexChanged(bool index);
    void userNameChanged(QString userName);

protected:
    void setDefaultValuesForAccountSettings();
    void readGeneralSettings();
    void setScaleValue(quint16 scale);
    // Whether a stored server id is a form the server list understands.
    static bool isServerIdForm(const QString &serverId);

private:
    QString readEncipheredValue(const QString &key, const QString &current);
    void saveEncipheredValue(const QString &key, const QString &plain);
    void readPassword();
    void savePassword();
    // The store's answer to the save numbered `request` of `password`.
    void passwordWritten(quint64 request, const QString &password, CredentialStore::Result result);
    // Keeps the password enciphered in the file (the group "Settings" open).
    void keepPasswordInFile(const QString &password);
    // Whether the secret store may hold the password; overtakes any save under way.
    bool secretStoreInUse();
    // Removes the stored credentials from the secret store and the file.
    void forgetStoredCredentials();

    const quint16 m_defaultScale;
    DnsSettings m_customDnsSettings;
    DnsType::Value m_dnsType = DnsType::ObtainAutomatically;
    LanguageSettings *m_languageSettings;
    ModernUiSettings *m_modernUiSettings;
    NetworkProtocol::Value m_networkProtocol = NetworkProtocol::OpenVpnUdp;
    QRect m_logWindowPosition;
    QString m_password;
    QString m_userName;
    QStringList m_favorites;
    QList<int> m_scaleValues;
    QString m_currentServerId;
    SimpleCrypt m_cipher;
    StartMinimized::Value m_startMinimized = StartMinimized::Disabled;
    bool m_allowAccessToLocalDevices = true;
    bool m_autoReconnectionOnError = true;
    bool m_autoUpdateEnabled = true;
    bool m_connectToLastLocation = false;
    bool m_ipv6Enabled = false;
    bool m_killswitchEnabled = true;
    bool m_showNotifications = true;
    bool m_splitTunnelingEnabled = false;
    QStringList m_splitTunnelingAppList;
    QStringList m_splitTunnelingIpList;
    quint16 m_scale = 100;
    quint16 m_scrollBarPolicy = 0;
    quint16 m_tcpPortIndex = 0;
    quint16 m_udpPortIndex = 0;

    CredentialStore *m_credentialStore;
    // The password as the secret store holds it (valid while m_passwordInStore).
    QString m_storedPassword;
    bool m_passwordInStore = false;
    // The number of the last save or removal of the password; only its answer counts.
    quint64 m_passwordRequest = 0;
    // A save whose answer has not come yet, and the password it writes.
    bool m_passwordWritePending = false;
    QString m_pendingPassword;
};
