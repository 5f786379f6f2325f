#pragma once

#include <QSslConfiguration>
#include <QString>
#include <QStringList>

class QNetworkRequest;

// Address texts as they travel through the program: server addresses from the feed, DNS
// lists, addresses the tunnel programs report. Static functions only. Also the service
// API's endpoint addresses, request headers, the trusted CA of the service's hosts and
// the masking of addresses in log lines.
class NetworkUtils
{
public:
    NetworkUtils() = delete;

    // A dotted quad: parses as an IPv4 host address and has exactly three dots, so short
    // forms such as "10.1" are refused.
    static bool isValidIPv4Address(const QString &text);
    static bool isValidIPv6Address(const QString &text);
    // IPv4 test, else IPv6 test.
    static bool isValidIpAddress(const QString &text);
    // Server ids of the settings: a two-letter text names a country, any other valid host
    // name a server.
    static bool isCountryCode(const QString &text);
    static bool isHostName(const QString &text);
    // The first dotted quad inside a longer text, or a null string when there is none.
    static QString containsIpAddress(const QString &text);

    static QString scheme();
    static QString server();
    static QString geoIp();
    static QString serverList();
    static QString apiWireguardData(const QString &login = QString());
    static QString validateLogin();
    static QString urlString2(const QString &part);
    static QString feedback();
    static QString apiKey();
    static QString apiKey2();

    static void addStandardHeaders(QNetworkRequest &request);
    static void addBearerAuthHeader(QNetworkRequest &request, const QString &authorization);
    static void addBearerAuthHeader2(QNetworkRequest &request);

    static QString maskedUrl(const QString &url);
    static QString maskServerNames(const QString &text);

    // The service's hosts ("host[:port]") come from the build; tests point them elsewhere.
    static void setServiceHosts(const QString &apiHost, const QString &accountApiHost,
                                const QString &feedbackHost);
    // With a CA file set, requests to the service's hosts (and to the internet-check
    // page when it lies on one of them) trust only that CA.
    static void setCaCertificateFile(const QString &path);
    static QString caCertificateFile();
    static void applyServiceTlsConfiguration(QNetworkRequest &request);

    static const QString m_geoIpPart;
    static const QString m_serverInfoPart;
    static const QString m_privateAccountsPart;
    static const QString m_accountPart;
    static const QString m_tariffPlansPart;
    static const QString m_feedbackPart;

private:
    static QString m_apiHost;
    static QString m_accountApiHost;
    static QString m_feedbackHost;
    static QString m_apiKey;
    static QString m_apiKey2;
    static QStringList m_maskedServerNames;
    static QString m_caCertificateFile;
};
