// The user's preferences and account credentials, kept in memory and written to the
// per-user settings file (group "Settings") by saveGeneralSettings(). The plain settings
// are declared once, in GeneralSettingsTable.h; the ones below by hand need more than a
// line there can say (credentials, scale, DNS addresses, favourites, recent servers, the
// log window's position and the autostart entry).
//
// Credentials: the password goes to the desktop's secret store when one answers; the
// settings file then only records that it is there ("passwordInSecretStore"). Where no
// store answers, the password is kept enciphered in the file, as the user name always is.
// Enciphered passwords found in the file move to the secret store once it answers. Both
// are kept exactly as typed: white space is part of a credential.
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
#include "settings/GeneralSettingsTable.h"
#include "settings/LanguageSettings.h"
#include "settings/ModernUiSettings.h"
#include "settings/SimpleCrypt.h"
#include "settings/StartMinimized.h"

#include <QList>
#include <QRect>
#include <QStringList>

#include <type_traits>

// How a setter takes a setting: numbers, flags and enumerations by value, the rest by
// constant reference.
template <typename T>
using SettingArgument = std::conditional_t<std::is_scalar<T>::value, T, const T &>;

// What one line of the settings table becomes in the class.
#define VARNEL_SETTINGS_PROPERTY(type, name, setter, ...)                                          \
    Q_PROPERTY(type name READ name WRITE setter NOTIFY name##Changed)
#define VARNEL_SETTINGS_ACCESSORS(type, name, setter, ...)                                         \
    type name() const                                                                              \
    {                                                                                              \
        return m_##name;                                                                           \
    }                                                                                              \
    void setter(SettingArgument<type> value);
#define VARNEL_SETTINGS_GETTER(type, name, ...)                                                    \
    type name() const                                                                              \
    {                                                                                              \
        return m_##name;                                                                           \
    }
#define VARNEL_SETTINGS_SIGNAL(type, name, setter, key, defaultValue, accept, parameter)           \
    void name##Changed(parameter);
#define VARNEL_SETTINGS_MEMBER(type, name, ...) type m_##name{};
#define VARNEL_SETTINGS_NOTHING(...)

class GeneralSettings : public QuickSettings
{
    Q_OBJECT
    VARNEL_GENERAL_SETTINGS_TABLE(VARNEL_SETTINGS_PROPERTY, VARNEL_SETTINGS_NOTHING)
    Q_PROPERTY(bool launchAppOnStartup READ launchAppOnStartup WRITE setLaunchAppOnStartup NOTIFY
                   launchAppOnStartupChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(int scaleIndex READ scaleIndex WRITE setScaleIndex NOTIFY scaleIndexChanged)
    Q_PROPERTY(QRect logWindowPosition READ logWindowPosition WRITE setLogWindowPosition)
    Q_PROPERTY(QStringList scaleList READ scaleList CONSTANT)
    Q_PROPERTY(QStringList allowedTcpPortsList READ allowedTcpPortsList CONSTANT)
    Q_PROPERTY(QStringList allowedUdpPortsList READ allowedUdpPortsList CONSTANT)

public:
    static GeneralSettings *instance();
    explicit GeneralSettings(QObject *parent = nullptr);
    ~GeneralSettings() override;

    static QString qmlPath(const QString &name);

    // The settings of the table.
    VARNEL_GENERAL_SETTINGS_TABLE(VARNEL_SETTINGS_ACCESSORS, VARNEL_SETTINGS_GETTER)
    // WireGuard where this machine supports it, else OpenVPN over UDP.
    static NetworkProtocol::Value defaultNetworkProtocol();
    bool networkProtocolIsWireguard() const;

    // Credentials
    QString userName() const { return m_userName; }
    QString password() const { return m_password; }
    void setUserName(const QString &userName);
    void setPassword(const QString &password);
    Q_INVOKABLE bool vaildCredentials() const;

    bool launchAppOnStartup() const;
    void setLaunchAppOnStartup(bool enable);

    int scaleIndex() const;
    void setScaleIndex(int index);
    quint16 scale() const { return m_scale; }
    QStringList scaleList() const;
    QRect logWindowPosition() const { return m_logWindowPosition; }
    void setLogWindowPosition(const QRect &rect);

    // Servers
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
    VARNEL_GENERAL_SETTINGS_TABLE(VARNEL_SETTINGS_SIGNAL, VARNEL_SETTINGS_NOTHING)
    void launchAppOnStartupChanged(bool enable);
    void passwordChanged(QString password);
    void scaleIndexChanged(int scaleIndex);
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

    VARNEL_GENERAL_SETTINGS_TABLE(VARNEL_SETTINGS_MEMBER, VARNEL_SETTINGS_MEMBER)
    const quint16 m_defaultScale;
    DnsSettings m_customDnsSettings;
    LanguageSettings *m_languageSettings;
    ModernUiSettings *m_modernUiSettings;
    QRect m_logWindowPosition;
    QString m_password;
    QString m_userName;
    QStringList m_favorites;
    QList<int> m_scaleValues;
    SimpleCrypt m_cipher;
    quint16 m_scale = 100;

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
