/*
 * Keeps the service's hosts, API keys and CA file in static members that start from build values;
 * setServiceHosts and setCaCertificateFile can replace them. Endpoint addresses are built from the
 * scheme, a host and fixed path parts. maskedUrl uses the same parts to turn an address into a
 * short label for logs, and maskServerNames strips schemes and hosts from free text.
 * applyServiceTlsConfiguration pins the CA only for requests whose host[:port] matches one of the
 * three service hosts. The address checks parse text with QHostAddress, QUrl or a regular
 * expression.
 */
#include "base/NetworkUtils.h"

#include "BuildConfig.h"
#include "base/Env.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QUrl>

const QString NetworkUtils::m_geoIpPart = QStringLiteral("/v3/geoip");
const QString NetworkUtils::m_serverInfoPart = QStringLiteral("/feeds/serverinfo.xml");
const QString NetworkUtils::m_privateAccountsPart = QStringLiteral("/v3_1/private/accounts");
const QString NetworkUtils::m_accountPart = QStringLiteral("/v3_1/accounts");
const QString NetworkUtils::m_tariffPlansPart = QStringLiteral("/products");
const QString NetworkUtils::m_feedbackPart = QStringLiteral("/feedback");

// Copied from the build values once, during static initialisation. Each address built after a
// setServiceHosts call uses the new values.
QString NetworkUtils::m_apiHost = QString::fromUtf8(BuildConfig::apiHost);
QString NetworkUtils::m_accountApiHost = QString::fromUtf8(BuildConfig::accountApiHost);
QString NetworkUtils::m_feedbackHost = QString::fromUtf8(BuildConfig::feedbackHost);
QString NetworkUtils::m_apiKey = QString::fromUtf8(BuildConfig::apiKey);
QString NetworkUtils::m_apiKey2 = QString::fromUtf8(BuildConfig::feedbackApiKey);
// Same order as setServiceHosts uses: feedback, API, account.
QStringList NetworkUtils::m_maskedServerNames = {QString::fromUtf8(BuildConfig::feedbackHost),
                                                 QString::fromUtf8(BuildConfig::apiHost),
                                                 QString::fromUtf8(BuildConfig::accountApiHost)};
QString NetworkUtils::m_caCertificateFile = QString::fromUtf8(BuildConfig::apiCaCertificate);

bool NetworkUtils::isValidIPv4Address(const QString &text)
{
    QHostAddress address;
    if (!address.setAddress(text))
        return false;
    return address.protocol() == QAbstractSocket::IPv4Protocol && text.count(QLatin1Char('.')) == 3;
}

bool NetworkUtils::isValidIPv6Address(const QString &text)
{
    QHostAddress address;
    if (!address.setAddress(text))
        return false;
    return address.protocol() == QAbstractSocket::IPv6Protocol;
}

bool NetworkUtils::isValidIpAddress(const QString &text)
{
    return isValidIPv4Address(text) || isValidIPv6Address(text);
}

bool NetworkUtils::isCountryCode(const QString &text)
{
    // Only the length is checked: any two characters count, digits and symbols included.
    return text.size() == 2;
}

bool NetworkUtils::isHostName(const QString &text)
{
    QUrl url;
    url.setHost(text, QUrl::DecodedMode);
    // A two-character text is never a host name, so the two kinds of server id never overlap.
    return url.isValid() && !url.host().isEmpty() && !isCountryCode(text);
}

QString NetworkUtils::containsIpAddress(const QString &text)
{
    static const QRegularExpression expression(QStringLiteral("\\b(\\d{1,3}\\.){3}\\d{1,3}\\b"));
    const QRegularExpressionMatch match = expression.match(text);
    if (!match.hasMatch())
        return QString();
    return match.captured(0);
}

QString NetworkUtils::scheme()
{
    return QStringLiteral("https://");
}

QString NetworkUtils::server()
{
    return m_apiHost;
}

QString NetworkUtils::geoIp()
{
    return QString("%1%2%3").arg(scheme(), server(), m_geoIpPart);
}

QString NetworkUtils::serverList()
{
    // A non-empty Env::defaultServerList() replaces the built-in server list address.
    const QString own = Env::defaultServerList();
    if (!own.isEmpty())
        return own;
    return QString("%1%2%3").arg(scheme(), server(), m_serverInfoPart);
}

QString NetworkUtils::apiWireguardData(const QString &login)
{
    // Example: login "a/b" gives ".../v3_1/private/accounts/a%2Fb"; an empty login gives the
    // collection address.
    const QString base = scheme() + server() + m_privateAccountsPart;
    if (login.isEmpty())
        return base;
    // The login is one path segment: "/", "?" and "#" in it must not change the address.
    return QString("%1/%2").arg(base, QString::fromLatin1(QUrl::toPercentEncoding(login)));
}

QString NetworkUtils::validateLogin()
{
    // maskedUrl and maskServerNames call this function to recognise the login address inside other
    // text.
    return QStringLiteral("https://") + m_accountApiHost +
           QStringLiteral("/v3_2/accounts/validate");
}

QString NetworkUtils::urlString2(const QString &part)
{
    // "feedback" goes to the feedback host; every other part goes to the account API.
    if (part == QLatin1String("feedback"))
        return feedback();
    return QUrl(QStringLiteral("https://") + m_accountApiHost + QStringLiteral("/v3_2/") + part)
        .toString();
}

QString NetworkUtils::feedback()
{
    return QStringLiteral("https://") + m_feedbackHost + QStringLiteral("/api/feedback");
}

QString NetworkUtils::apiKey()
{
    return m_apiKey;
}

QString NetworkUtils::apiKey2()
{
    return m_apiKey2;
}

void NetworkUtils::addStandardHeaders(QNetworkRequest &request)
{
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");
}

void NetworkUtils::addBearerAuthHeader(QNetworkRequest &request, const QString &authorization)
{
    // An empty value falls back to a bearer token made from the first API key. Any other value is
    // sent as it is, so the caller supplies its own scheme word.
    const QString value =
        authorization.isEmpty() ? QString("Bearer %1").arg(apiKey()) : authorization;
    request.setRawHeader("Authorization", value.toUtf8());
}

void NetworkUtils::addBearerAuthHeader2(QNetworkRequest &request)
{
    request.setRawHeader("Authorization", QString("Bearer %1").arg(apiKey2()).toUtf8());
}

QString NetworkUtils::maskedUrl(const QString &url)
{
    // The first match wins, in this order, and an unrecognised address becomes "***", so only a
    // label reaches the log.
    if (url.contains(m_geoIpPart))
        return QStringLiteral("GEO IP");
    if (url.contains(m_serverInfoPart))
        return QStringLiteral("Serverlist");
    if (url.contains(m_feedbackPart))
        return QStringLiteral("Feedback");
    if (url.contains(m_accountPart))
        return QStringLiteral("Account");
    if (url.contains(m_privateAccountsPart))
        return QStringLiteral("Accounts");
    if (url.contains(validateLogin()))
        return QStringLiteral("Login");
    if (url.contains(m_tariffPlansPart))
        return QStringLiteral("Tariff plans");
    return QStringLiteral("***");
}

QString NetworkUtils::maskServerNames(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString result = text;
    result.replace(validateLogin(), QStringLiteral("API LOGIN URL"));
    result.remove(QStringLiteral("https://"));
    result.remove(QStringLiteral("http://"));
    for (const QString &host : qAsConst(m_maskedServerNames)) {
        if (!host.isEmpty())
            result.remove(host);
    }
    // A single pass over the text: two spaces become one, but three spaces become two.
    result.replace(QStringLiteral("  "), QStringLiteral(" "));
    return result;
}

void NetworkUtils::setServiceHosts(const QString &apiHost, const QString &accountApiHost,
                                   const QString &feedbackHost)
{
    m_apiHost = apiHost;
    m_accountApiHost = accountApiHost;
    m_feedbackHost = feedbackHost;
    // The masking list is rebuilt so that log masking follows the new hosts.
    m_maskedServerNames = QStringList{feedbackHost, apiHost, accountApiHost};
}

void NetworkUtils::setCaCertificateFile(const QString &path)
{
    m_caCertificateFile = path;
}

QString NetworkUtils::caCertificateFile()
{
    return m_caCertificateFile;
}

void NetworkUtils::applyServiceTlsConfiguration(QNetworkRequest &request)
{
    // Without a CA file, every request keeps the default TLS configuration.
    if (m_caCertificateFile.isEmpty())
        return;
    const QUrl url = request.url();
    const QString authority =
        url.port() < 0 ? url.host() : QString("%1:%2").arg(url.host()).arg(url.port());
    const QStringList hosts = {m_apiHost, m_accountApiHost, m_feedbackHost};
    // The compare ignores case; requests to any other host keep the system's trusted CAs.
    if (!hosts.contains(authority, Qt::CaseInsensitive))
        return;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // An unreadable CA file leaves no trusted CA at all, so the request fails closed.
    configuration.setCaCertificates(QSslCertificate::fromPath(m_caCertificateFile));
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(configuration);
}
