/*
 * Keeps the application's general settings in memory and in the settings file, together with the
 * account's user name and password. Most settings come from the VARNEL_GENERAL_SETTINGS_TABLE
 * macro table, which is expanded here into setters, defaults, a read and a save.
 * readGeneralSettings then corrects values that cannot hold on this machine. The user name is kept
 * enciphered in the file. The password goes to the secret store through CredentialStore, with an
 * enciphered file entry as fallback and a flag key recording where it lives. Saving the password
 * is asynchronous: a request counter lets the latest save, logout or reset win over answers still
 * under way, and the destructor waits for those answers.
 */
#include "settings/GeneralSettings.h"

#include "BuildConfig.h"
#include "base/AutoStart.h"
#include "base/Env.h"
#include "base/Log.h"
#include "base/NetworkUtils.h"
#include "base/Utils.h"
#include "settings/CredentialStore.h"
#include "vpn/SupportedProtocols.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QSettings>
#include <QtDebug>

#include <type_traits>

namespace {
// Keys written beside the table's settings. Favorites, recent servers and the log window position
// are written by their own methods, not by saveGeneralSettings.
const QString customDnsServerAddressesKey = QStringLiteral("customDnsServerAddresses");
const QString languageKey = QStringLiteral("language");
const QString scaleKey = QStringLiteral("scale");
const QString favoritesKey = QStringLiteral("favorites");
const QString recentServersKey = QStringLiteral("recentServers");
const QString logWindowPositionKey = QStringLiteral("logWindowPosition");

// Stealth and WireGuard ignore the port index settings: portForNetworkProtocol returns these fixed
// ports, so autoPortSelection is false for both.
constexpr quint16 stealthPort = 443;
constexpr quint16 wireGuardPort = 55888;

// A setting as the file stores it: an enumeration as its number, the rest as it is.
template <typename T> QVariant toStored(const T &value)
{
    if constexpr (std::is_enum<T>::value)
        return static_cast<int>(value);
    else
        return QVariant::fromValue(value);
}

// A setting read from the file; a number outside an enumeration (or no number) gives the
// enumeration's first value.
template <typename T> T fromStored(const QVariant &stored)
{
    // Example: a stored 7 for an enumeration whose keys cover 0..3 has no key, and neither has
    // "abc" (ok is false), so both give meta.value(0), the first declared value, which need not be
    // zero.
    if constexpr (std::is_enum<T>::value) {
        const QMetaEnum meta = QMetaEnum::fromType<T>();
        bool ok = false;
        const int value = stored.toInt(&ok);
        return static_cast<T>(ok && meta.valueToKey(value) ? value : meta.value(0));
    } else {
        // QVariant::value gives a default-constructed T when the stored value cannot be converted.
        return stored.value<T>();
    }
}

// What the setters and the read keep of a new value (the column "accept" of the table).
template <typename T> T asIs(const T &value)
{
    return value;
}

// Keeps the low 16 bits: 70000 becomes 4464, and -1 becomes 65535.
int sixteenBits(int value)
{
    return static_cast<quint16>(value);
}

// An index outside the list becomes 0. In the TCP list that entry is port 0, which
// autoPortSelection reads as automatic.
int indexOrZero(const QList<quint16> &ports, int index)
{
    return (index < 0 || index >= ports.size()) ? 0 : index;
}

// Bounded by the 12 TCP entries, so index 12 becomes 0.
int tcpPortIndexOrZero(int index)
{
    return indexOrZero(GeneralSettings::allowedTcpPorts(), index);
}

// Bounded by the 5 UDP entries, so index 5 becomes 0, which is port 88.
int udpPortIndexOrZero(int index)
{
    return indexOrZero(GeneralSettings::allowedUdpPorts(), index);
}

// Asked on each call; the default protocol and the correction made after reading both depend on
// it.
bool wireGuardSupported()
{
    return SupportedProtocols::instance()->wireGuardIsSupported();
}
} // namespace

const QString GeneralSettings::userNameKey = QStringLiteral("userName");
const QString GeneralSettings::passwordKey = QStringLiteral("password");
const QString GeneralSettings::passwordInSecretStoreKey = QStringLiteral("passwordInSecretStore");

// A function-local static, built on first use and destroyed at program end, which is when the
// destructor waits for the store's answers.
GeneralSettings *GeneralSettings::instance()
{
    static GeneralSettings settings;
    return &settings;
}

// m_languageSettings has no parent, so the destructor deletes it; the other two objects are
// children of this one.
GeneralSettings::GeneralSettings(QObject *parent)
    : QuickSettings(QString::fromUtf8(BuildConfig::appName), parent), m_defaultScale(100),
      m_languageSettings(new LanguageSettings(nullptr)),
      m_modernUiSettings(new ModernUiSettings(this)),
      m_credentialStore(new CredentialStore(QString::fromUtf8(BuildConfig::appName), this))
{
    setObjectName(QStringLiteral("Settings"));
    m_scaleValues = {80, 90, 100, 110, 120};
    m_scale = m_defaultScale;
    // The cipher key must be set before readGeneralSettings deciphers the user name and password.
    m_cipher.setKey(BuildConfig::settingsCipherKey);
    // Defaults come first because every read keeps the current value when a key is missing.
    setDefaultValuesForAccountSettings();
    m_modernUiSettings->read(*settings(), generalGroupName());
    readGeneralSettings();
}

GeneralSettings::~GeneralSettings()
{
    // Waits up to timeoutMs (5000 ms) so that a pending password write can still reach
    // passwordWritten and update the file before the object goes.
    finishSecretStoreRequests();
    delete m_languageSettings;
}

QString GeneralSettings::qmlPath(const QString &name)
{
    // Example: "Main.qml" gives "qrc:/qml/Main.qml".
    return QStringLiteral("qrc:/qml/%1").arg(name);
}

// ---- credentials -------------------------------------------------------------------------

void GeneralSettings::setUserName(const QString &userName)
{
    // Changes only memory and emits on change; saveGeneralSettings writes the value.
    if (userName == m_userName)
        return;
    m_userName = userName;
    emit userNameChanged(m_userName);
}

void GeneralSettings::setPassword(const QString &password)
{
    if (password == m_password)
        return;
    m_password = password;
    emit passwordChanged(m_password);
}

bool GeneralSettings::vaildCredentials() const
{
    // simplified() makes whitespace-only fields count as empty, so a password of "  " is not
    // valid.
    return !m_userName.simplified().isEmpty() && !m_password.simplified().isEmpty();
}

QString GeneralSettings::readEncipheredValue(const QString &key, const QString &current)
{
    // getValue yields the stored ciphertext under key, which is then deciphered.
    return m_cipher.decryptToString(getValue(key, current).toString());
}

void GeneralSettings::saveEncipheredValue(const QString &key, const QString &plain)
{
    const QString stored = getValue(key, plain).toString();
    // When the stored ciphertext already deciphers to plain, nothing is written, so an unchanged
    // value leaves the file untouched.
    if (m_cipher.decryptToString(stored) == plain)
        return; // keep the stored ciphertext as it is
    setValue(key, m_cipher.encryptToString(plain));
}

void GeneralSettings::readPassword()
{
    // The flag says where the password lives. On a successful synchronous read the file entry is
    // not consulted at all.
    const bool inStore = getValue(passwordInSecretStoreKey, false).toBool();
    m_passwordInStore = false;
    m_storedPassword.clear();
    if (inStore) {
        QString secret;
        if (m_credentialStore->read(passwordKey, secret) == CredentialStore::Result::Ok) {
            m_password = secret;
            m_storedPassword = secret;
            m_passwordInStore = true;
            return;
        }
        // A failed read falls through to the file copy, if one is present.
        Log::warning(this) << "The password could not be read from the secret store";
    }

    // Checked before reading, because readEncipheredValue falls back to the current value when the
    // key is missing.
    const bool inFile = settings()->contains(passwordKey);
    m_password = readEncipheredValue(passwordKey, m_password);
    if (!inFile || m_password.isEmpty())
        return;
    // An enciphered password in the file moves to the secret store once the store answers.
    if (m_credentialStore->write(passwordKey, m_password) == CredentialStore::Result::Ok) {
        m_storedPassword = m_password;
        m_passwordInStore = true;
        settings()->remove(passwordKey);
        settings()->setValue(passwordInSecretStoreKey, true);
        Log::info(this) << "The password moved to the secret store";
    }
}

void GeneralSettings::savePassword()
{
    // Three cases when the store still answers. If a write of the same password is under way,
    // nothing is done. If the store already holds this password, only the flag is set and the file
    // copy is removed. Otherwise a new request is sent.
    if (m_credentialStore->available()) {
        if (m_passwordWritePending) {
            if (m_pendingPassword == m_password)
                return; // the answer under way records it
        } else if (m_passwordInStore && m_storedPassword == m_password) {
            setValue(passwordInSecretStoreKey, true);
            settings()->remove(passwordKey);
            return;
        }
        // The store answers later; until then the file stays as it is.
        const quint64 request = ++m_passwordRequest;
        const QString password = m_password;
        m_passwordWritePending = true;
        m_pendingPassword = password;
        m_credentialStore->write(passwordKey, password, this,
                                 [this, request, password](CredentialStore::Result result) {
                                     passwordWritten(request, password, result);
                                 });
        return;
    }
    // With the store unavailable, raising the counter makes any answer still under way be ignored
    // before the password goes to the file.
    ++m_passwordRequest;
    m_passwordWritePending = false;
    m_pendingPassword.clear();
    keepPasswordInFile(m_password);
}

void GeneralSettings::passwordWritten(quint64 request, const QString &password,
                                      CredentialStore::Result result)
{
    // Example: after saves 1 and 2, the answer of 1 arrives while m_passwordRequest is 2, and it
    // is ignored.
    if (request != m_passwordRequest)
        return; // a later save or a logout decides
    m_passwordWritePending = false;
    m_pendingPassword.clear();
    QSettings *file = settings();
    // The answer arrives as a queued call outside saveGeneralSettings, so the general group is
    // opened here, as saveGeneralSettings does around savePassword.
    file->beginGroup(generalGroupName());
    if (result == CredentialStore::Result::Ok) {
        m_storedPassword = password;
        m_passwordInStore = true;
        setValue(passwordInSecretStoreKey, true);
        file->remove(passwordKey);
    } else {
        // A timeout or error keeps the password this request carried in the file.
        keepPasswordInFile(password);
    }
    file->endGroup();
    file->sync();
}

// Clears the flag, so the next readPassword takes the enciphered file entry.
void GeneralSettings::keepPasswordInFile(const QString &password)
{
    // No secret store answers: keep the password enciphered in the file.
    m_passwordInStore = false;
    m_storedPassword.clear();
    settings()->remove(passwordInSecretStoreKey);
    saveEncipheredValue(passwordKey, password);
}

bool GeneralSettings::secretStoreInUse()
{
    // The flag is read inside the general group, where the saves write it.
    QSettings *file = settings();
    file->beginGroup(generalGroupName());
    const bool inFile = file->value(passwordInSecretStoreKey).toBool();
    file->endGroup();
    // The store may hold a password if one is recorded in memory, a write is pending, or the flag
    // is set in the file.
    const bool inUse = m_passwordInStore || m_passwordWritePending || inFile;
    // Whatever was under way is overtaken.
    ++m_passwordRequest;
    m_passwordWritePending = false;
    m_pendingPassword.clear();
    m_passwordInStore = false;
    m_storedPassword.clear();
    return inUse;
}

void GeneralSettings::forgetStoredCredentials()
{
    // The removal is asynchronous; the file entries below go at once, whatever the store answers.
    if (secretStoreInUse())
        m_credentialStore->remove(passwordKey, this, [this](CredentialStore::Result result) {
            if (result != CredentialStore::Result::Ok)
                Log::warning(this) << "The password could not be removed from the secret store";
        });
    QSettings *file = settings();
    file->beginGroup(generalGroupName());
    file->remove(userNameKey);
    file->remove(passwordKey);
    file->remove(passwordInSecretStoreKey);
    file->endGroup();
    file->sync();
}

bool GeneralSettings::finishSecretStoreRequests()
{
    // Gives each outstanding answer before returning; true only if the store answered them all.
    return m_credentialStore->waitForPending(CredentialStore::timeoutMs);
}

// ---- the settings of the table -----------------------------------------------------------

#define VARNEL_SETTINGS_SETTER(type, name, setter, key, defaultValue, accept, ...)                 \
    void GeneralSettings::setter(SettingArgument<type> value)                                      \
    {                                                                                              \
        const type accepted = accept(value);                                                       \
        if (m_##name == accepted)                                                                  \
            return;                                                                                \
        m_##name = accepted;                                                                       \
        emit name##Changed(m_##name);                                                              \
    }
// Each row's accept function normalises the value before the comparison; with sixteenBits as
// accept, for example, 70000 is compared as 4464. Setters only emit and do not write the file.
VARNEL_GENERAL_SETTINGS_TABLE(VARNEL_SETTINGS_SETTER, VARNEL_SETTINGS_NOTHING)
#undef VARNEL_SETTINGS_SETTER

NetworkProtocol::Value GeneralSettings::defaultNetworkProtocol()
{
    // WireGuard where the platform supports it, else OpenVPN over UDP.
    return wireGuardSupported() ? NetworkProtocol::WireGuard : NetworkProtocol::OpenVpnUdp;
}

// ---- the other properties ----------------------------------------------------------------

bool GeneralSettings::networkProtocolIsWireguard() const
{
    return m_networkProtocol == NetworkProtocol::WireGuard;
}

bool GeneralSettings::launchAppOnStartup() const
{
    // Not kept in the settings file; asked of AutoStart on every call.
    return AutoStart::enabled();
}

void GeneralSettings::setLaunchAppOnStartup(bool enable)
{
    if (AutoStart::enabled() == enable)
        return;
    // The signal carries what AutoStart::setEnabled returns.
    emit launchAppOnStartupChanged(AutoStart::setEnabled(enable));
}

int GeneralSettings::scaleIndex() const
{
    // Gives -1 when m_scale is not one of the listed values.
    return m_scaleValues.indexOf(m_scale);
}

void GeneralSettings::setScaleIndex(int index)
{
    // Example: index 3 gives scale 110; an index of -1, 5 or the current index changes nothing.
    if (index < 0 || index >= m_scaleValues.size() || index == scaleIndex())
        return;
    m_scale = static_cast<quint16>(m_scaleValues.at(index));
    emit scaleIndexChanged(index);
}

void GeneralSettings::setScaleValue(quint16 scale)
{
    // A value outside the list, such as 95, keeps the current scale.
    if (m_scaleValues.contains(scale))
        m_scale = scale;
}

QStringList GeneralSettings::scaleList() const
{
    QStringList list;
    for (int value : m_scaleValues)
        list.append(QStringLiteral("%1%").arg(value));
    return list;
}

void GeneralSettings::setLogWindowPosition(const QRect &rect)
{
    // Written and synced at once rather than in saveGeneralSettings.
    m_logWindowPosition = rect;
    QSettings *file = settings();
    file->beginGroup(generalGroupName());
    file->setValue(logWindowPositionKey, m_logWindowPosition);
    file->endGroup();
    file->sync();
}

// ---- servers -----------------------------------------------------------------------------

bool GeneralSettings::isServerIdForm(const QString &serverId)
{
    // A current server id must be an IPv4 address, a country code or a host name;
    // readGeneralSettings clears any other.
    return NetworkUtils::isValidIPv4Address(serverId) || NetworkUtils::isCountryCode(serverId) ||
           NetworkUtils::isHostName(serverId);
}

void GeneralSettings::saveRecentServerIds(const QStringList &ids)
{
    QSettings *file = settings();
    file->beginGroup(generalGroupName());
    file->setValue(recentServersKey, ids);
    file->endGroup();
    file->sync();
}

QStringList GeneralSettings::recentServerIds()
{
    // Names the group itself, since it is called outside saveGeneralSettings.
    return getGroupValue(generalGroupName(), recentServersKey, QStringList()).toStringList();
}

void GeneralSettings::saveFavorite(const QString &serverId, bool set)
{
    // Adding keeps one copy of the id; removing drops every copy. The list is written to the file
    // at once.
    if (set) {
        m_favorites.append(serverId);
        m_favorites.removeDuplicates();
    } else {
        m_favorites.removeAll(serverId);
    }
    QSettings *file = settings();
    file->beginGroup(generalGroupName());
    file->setValue(favoritesKey, m_favorites);
    file->endGroup();
}

void GeneralSettings::saveCurrentServerId(const QString &serverId)
{
    // Saves every general setting, not only the server id.
    m_currentServerId = serverId;
    saveGeneralSettings();
}

// ---- DNS ---------------------------------------------------------------------------------

const DnsSettings &GeneralSettings::dnsServerAddresses() const
{
    // The proxy points DNS at the local 127.0.0.1. Automatic settings cover ObtainAutomatically
    // and any other type.
    static const DnsSettings dnsProxySettings(QStringList{QStringLiteral("127.0.0.1")}, true);
    static const DnsSettings dnsObtainAutomaticallySettings;
    switch (m_dnsType) {
    case DnsType::UseCustomAddresses:
        return m_customDnsSettings;
    case DnsType::Proxy:
        return dnsProxySettings;
    default:
        return dnsObtainAutomaticallySettings;
    }
}

QString GeneralSettings::customDnsServerAddress(int index) const
{
    return m_customDnsSettings.toString(index);
}

bool GeneralSettings::obtainDnsServerAddressAutomatically() const
{
    return m_dnsType == DnsType::ObtainAutomatically;
}

bool GeneralSettings::useCustomDnsServerAddresses() const
{
    return m_dnsType == DnsType::UseCustomAddresses;
}

bool GeneralSettings::useProxyDns() const
{
    return m_dnsType == DnsType::Proxy;
}

void GeneralSettings::setUseCustomDnsServerAddresses(const QStringList &ipAddresses)
{
    // Replaces the custom list without changing m_dnsType; saveGeneralSettings writes it.
    m_customDnsSettings = DnsSettings(ipAddresses, true);
}

// ---- ports -------------------------------------------------------------------------------

const QList<quint16> &GeneralSettings::allowedTcpPorts()
{
    // Entry 0 is port 0, which stands for automatic selection; allowedTcpPortsForScan drops it.
    static const QList<quint16> ports{0, 20, 21, 23, 25, 110, 143, 1194, 1239, 1289, 3389, 8080};
    return ports;
}

const QList<quint16> &GeneralSettings::allowedUdpPorts()
{
    // There is no 0 entry, so OpenVPN over UDP always gets a concrete port (88 for a bad index).
    static const QList<quint16> ports{88, 123, 443, 1194, 1289};
    return ports;
}

QString GeneralSettings::nameForAutoPortSelection()
{
    return tr("Auto");
}

quint16 GeneralSettings::networkPortIndexToValue(const QList<quint16> &ports, int index)
{
    // Example: a TCP index of 20 gives the first entry, 0 (automatic); a UDP index of -1 gives 88.
    if (ports.isEmpty())
        return 0;
    if (index < 0 || index >= ports.size())
        return ports.first();
    return ports.at(index);
}

QStringList GeneralSettings::networkPortsToList(const QList<quint16> &ports)
{
    QStringList list;
    for (quint16 port : ports)
        list.append(QString::number(port));
    return list;
}

QList<quint16> GeneralSettings::allowedTcpPortsForScan() const
{
    QList<quint16> ports = allowedTcpPorts();
    ports.removeAll(0);
    return ports;
}

quint16 GeneralSettings::portForNetworkProtocol() const
{
    switch (m_networkProtocol) {
    case NetworkProtocol::OpenVpnUdp:
        return networkPortIndexToValue(allowedUdpPorts(), m_udpPortIndex);
    case NetworkProtocol::OpenVpnTcp:
        return networkPortIndexToValue(allowedTcpPorts(), m_tcpPortIndex);
    case NetworkProtocol::Stealth:
        return stealthPort;
    case NetworkProtocol::WireGuard:
        return wireGuardPort;
    }
    // Reached only for a value that none of the cases names.
    return 0;
}

bool GeneralSettings::autoPortSelection() const
{
    // Only OpenVPN over TCP with index 0, or a bad index, yields port 0.
    return portForNetworkProtocol() == 0;
}

QString GeneralSettings::portNameForNetworkProtocol() const
{
    // Example: UDP index 3 gives "1194".
    return autoPortSelection() ? QStringLiteral("auto") : QString::number(portForNetworkProtocol());
}

// ---- the file ----------------------------------------------------------------------------

QString GeneralSettings::fileName() const
{
    return settings()->fileName();
}

bool GeneralSettings::isWritable() const
{
    return settings()->isWritable();
}

bool GeneralSettings::initialSetupCompleted() const
{
    // The classic view never needs setup, and the environment can force it. Otherwise any key in
    // the file counts as done, so an empty file gives false.
    if (Env::classicView())
        return true;
    if (Env::initialSetup())
        return false;
    return !settings()->allKeys().isEmpty();
}

void GeneralSettings::setDefaultValuesForAccountSettings()
{
// Each row's default from the table, followed by the fields the table does not cover.
#define VARNEL_SETTINGS_DEFAULT(type, name, setter, key, defaultValue, ...) m_##name = defaultValue;
#define VARNEL_SETTINGS_MEMBER_DEFAULT(type, name, key, defaultValue) m_##name = defaultValue;
    VARNEL_GENERAL_SETTINGS_TABLE(VARNEL_SETTINGS_DEFAULT, VARNEL_SETTINGS_MEMBER_DEFAULT)
#undef VARNEL_SETTINGS_MEMBER_DEFAULT
#undef VARNEL_SETTINGS_DEFAULT
    m_favorites.clear();
    m_userName.clear();
    m_password.clear();
    m_modernUiSettings->setDefaultValues();
    m_languageSettings->setDefaultValues();
}

void GeneralSettings::readGeneralSettings()
{
    QSettings *file = settings();
    file->beginGroup(generalGroupName());

    // A missing key keeps the current value.
#define VARNEL_SETTINGS_READ(type, name, setter, key, defaultValue, accept, ...)                   \
    m_##name = accept(fromStored<type>(getValue(QStringLiteral(key), toStored(m_##name))));
#define VARNEL_SETTINGS_MEMBER_READ(type, name, key, ...)                                          \
    m_##name = fromStored<type>(getValue(QStringLiteral(key), toStored(m_##name)));
    VARNEL_GENERAL_SETTINGS_TABLE(VARNEL_SETTINGS_READ, VARNEL_SETTINGS_MEMBER_READ)
#undef VARNEL_SETTINGS_MEMBER_READ
#undef VARNEL_SETTINGS_READ

    // Corrections of the table's values.
    if (!isServerIdForm(m_currentServerId))
        m_currentServerId.clear();
    // IPv6 is written but never read: it is off after every start.
    m_ipv6Enabled = false;
    // A saved WireGuard choice on a machine that no longer supports it falls back to OpenVPN over
    // UDP.
    if (m_networkProtocol == NetworkProtocol::WireGuard && !wireGuardSupported())
        m_networkProtocol = NetworkProtocol::OpenVpnUdp;

    m_languageSettings->setLanguage(
        getValue(languageKey, m_languageSettings->language()).toString());

    // readPassword may move a file password into the store, rewriting the file within this open
    // group.
    m_userName = readEncipheredValue(userNameKey, m_userName);
    readPassword();

    // The scale is applied only if it is in m_scaleValues.
    setScaleValue(static_cast<quint16>(getValue(scaleKey, m_scale).toUInt()));

    m_favorites = getValue(favoritesKey, m_favorites).toStringList();

    m_customDnsSettings =
        DnsSettings(getValue(customDnsServerAddressesKey, QStringList()).toStringList(), true);
    // A custom type with an invalid address list falls back to automatic addresses.
    if (!m_customDnsSettings.isValid() && m_dnsType == DnsType::UseCustomAddresses) {
        m_customDnsSettings = DnsSettings();
        m_dnsType = DnsType::ObtainAutomatically;
    }
    // Proxy DNS needs the environment's DNS proxy; without it, addresses are obtained
    // automatically.
    if (!Env::hasDnsProxy() && m_dnsType == DnsType::Proxy)
        m_dnsType = DnsType::ObtainAutomatically;

    m_logWindowPosition = getValue(logWindowPositionKey, m_logWindowPosition).toRect();

    file->endGroup();
}

void GeneralSettings::saveGeneralSettings()
{
    QSettings *file = settings();
    file->beginGroup(generalGroupName());
// Both kinds of row are written the same way, with enumerations as numbers.
#define VARNEL_SETTINGS_SAVE(type, name, setter, key, ...)                                         \
    setValue(QStringLiteral(key), toStored(m_##name));
#define VARNEL_SETTINGS_MEMBER_SAVE(type, name, key, ...)                                          \
    setValue(QStringLiteral(key), toStored(m_##name));
    VARNEL_GENERAL_SETTINGS_TABLE(VARNEL_SETTINGS_SAVE, VARNEL_SETTINGS_MEMBER_SAVE)
#undef VARNEL_SETTINGS_MEMBER_SAVE
#undef VARNEL_SETTINGS_SAVE
    setValue(customDnsServerAddressesKey, m_customDnsSettings.dnsList());
    setValue(languageKey, m_languageSettings->language());
    setValue(scaleKey, static_cast<int>(m_scale));
    // An empty user name or password leaves the file entries as they are; logging out removes them
    // first through forgetStoredCredentials.
    if (!m_userName.isEmpty())
        saveEncipheredValue(userNameKey, m_userName);
    if (!m_password.isEmpty())
        savePassword();
    // Closing the group here does not affect a pending password answer, since passwordWritten
    // opens the group itself.
    file->endGroup();
    file->sync();
}

void GeneralSettings::resetAllSettings()
{
    setDefaultValuesForAccountSettings();
    m_modernUiSettings->reset();
    // secretStoreInUse reads the flag key from the file before reset() is called.
    if (secretStoreInUse())
        m_credentialStore->remove(passwordKey, this, CredentialStore::Done());
    reset();
}

void GeneralSettings::resetAuthData()
{
    m_modernUiSettings->setRememberMe(false);
    setUserName(QString());
    // With the password now empty, saveGeneralSettings below skips savePassword.
    setPassword(QString());
    // Logging out forgets the credentials everywhere they were kept.
    forgetStoredCredentials();
    saveGeneralSettings();
}

bool GeneralSettings::saveAsPlainText(const QString &fileName)
{
    QSettings *file = settings();
    file->beginGroup(generalGroupName());
    QString text;
    const QStringList keys = file->allKeys();
    for (const QString &key : keys) {
        // Credentials are left out, and the values are written unenciphered as key=value lines.
        if (key == userNameKey || key == passwordKey)
            continue;
        text += key + QLatin1Char('=') + file->value(key).toString() + QLatin1Char('\n');
    }
    file->endGroup();
    return Utils::save(fileName, text);
}
