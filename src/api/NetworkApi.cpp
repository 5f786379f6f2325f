/*
 * Sends requests to the VPN service: the server list, the current location, WireGuard account
 * data, the login check and feedback with an optional log archive. Each request gets its own
 * QNetworkAccessManager, whose finished signal leads to onFinished. That slot matches the reply's
 * URL and emits the matching ...Finished signal. processSomeRequests takes the login and feedback
 * replies first and turns their JSON envelope into an error text. After disableNewRequests(), only
 * the server list, location and WireGuard requests are blocked.
 */
#include "api/NetworkApi.h"

#include "BuildConfig.h"
#include "api/LogCollector.h"
#include "api/NetworkApiReply.h"
#include "base/Env.h"
#include "base/Log.h"
#include "base/Logger.h"
#include "base/NetworkReplyTimeout.h"
#include "base/NetworkUtils.h"
#include "base/SysInfo.h"
#include "base/Utils.h"
#include "settings/GeneralSettings.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
// An archive of this many bytes (10 MiB) or more is left out of the feedback post.
const qint64 maxAttachmentSize = 10485760;

QHttpPart textPart(const QString &name, const QString &value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QString("form-data; name=\"%1\"").arg(name));
    part.setBody(value.toUtf8());
    return part;
}

} // namespace

NetworkApi::NetworkApi(QObject *parent) : QObject(parent)
{
    setObjectName("NetworkApi");
    // Registering these by name lets them pass through queued signal connections.
    qRegisterMetaType<Servers>("Servers");
    qRegisterMetaType<WireGuardAccount>("WireGuardAccount");
}

QNetworkAccessManager *NetworkApi::createManager()
{
    // Parented to this object, which is what onFinished checks before it deletes the manager once
    // its reply is done.
    auto *manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &NetworkApi::onFinished);
    return manager;
}

void NetworkApi::requestCurrentIpAddress()
{
    // Once disableNewRequests() has run, the request is dropped silently and no finished signal
    // follows.
    if (m_newRequestsDisabled)
        return;
    QNetworkRequest request(QUrl(NetworkUtils::geoIp()));
    NetworkUtils::addStandardHeaders(request);
    NetworkUtils::applyServiceTlsConfiguration(request);
    // onFinished routes the result by comparing the reply's URL text with NetworkUtils::geoIp().
    NetworkReplyTimeout::set(createManager()->get(request), networkInterval());
}

void NetworkApi::requestServerList()
{
    if (m_newRequestsDisabled)
        return;
    QNetworkRequest request(QUrl(NetworkUtils::serverList()));
    NetworkUtils::applyServiceTlsConfiguration(request);
    NetworkReplyTimeout::set(createManager()->get(request), networkInterval());
}

void NetworkApi::doRequests()
{
    requestServerList();
    requestCurrentIpAddress();
}

void NetworkApi::apiRequestWireguardData(const QString &login, const QString &password)
{
    if (m_newRequestsDisabled)
        return;
    Log::info(this) << "Request wireguard data";
    QNetworkRequest request(QUrl(NetworkUtils::apiWireguardData(login)));
    // Basic authentication: "login:password" in UTF-8, then Base64. For example, login "a" and
    // password "b" give "YTpi".
    const QByteArray credentials = (login + QLatin1Char(':') + password).toUtf8().toBase64();
    request.setRawHeader("Authorization", "Basic " + credentials);
    NetworkUtils::addStandardHeaders(request);
    NetworkUtils::applyServiceTlsConfiguration(request);
    NetworkReplyTimeout::set(createManager()->get(request), networkInterval());
}

void NetworkApi::api2Login(const QString &login, const QString &password)
{
    // Not blocked by disableNewRequests(). The credentials travel in a JSON body, and an empty
    // string is passed as the bearer token.
    QNetworkRequest request(QUrl(NetworkUtils::urlString2(QStringLiteral("accounts/validate"))));
    NetworkUtils::addBearerAuthHeader(request, QString());
    NetworkUtils::addStandardHeaders(request);
    NetworkUtils::applyServiceTlsConfiguration(request);
    const QByteArray body = Utils::createJsonDocData(
        {{QStringLiteral("username"), login}, {QStringLiteral("password"), password}});
    NetworkReplyTimeout::set(createManager()->post(request, body), networkInterval());
}

void NetworkApi::api2RequestFeedback(int feedbackType, const QString &title, const QString &message,
                                     const QString &replyTo, bool attachLogs)
{
    // The description sent is capped at Env::maxFeedbackMessageLength() characters, while the log
    // line shows the title cut to 50 characters.
    const QString description = message.left(Env::maxFeedbackMessageLength());
    Log::info(this) << QString(
                           "Feedback type: %1, title: '%2', replyTo: '%3', message: '%4', attach "
                           "logs: '%5'")
                           .arg(feedbackType)
                           .arg(title.left(50), replyTo.simplified(), description,
                                Utils::boolString(attachLogs));

    // Created without a parent. It is reparented to the reply below, so it lives as long as the
    // upload.
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    multiPart->append(textPart(QStringLiteral("type"), QString::number(feedbackType)));
    multiPart->append(textPart(QStringLiteral("title"), title.simplified()));
    multiPart->append(textPart(QStringLiteral("description"), description.simplified()));
    multiPart->append(textPart(QStringLiteral("replyTo"), replyTo.simplified()));
    multiPart->append(textPart(QStringLiteral("appVersion"), SysInfo::appVersion()));
    multiPart->append(textPart(QStringLiteral("osName"), SysInfo::prettyProductName()));
    multiPart->append(
        textPart(QStringLiteral("rebrandBaseName"), QString::fromUtf8(BuildConfig::brandId)));
    multiPart->append(textPart(QStringLiteral("timestamp"),
                               QDateTime::currentDateTimeUtc().toString(Qt::ISODate)));

    if (attachLogs) {
        QString dumpPath;
        const QString folder = LogCollector::temporaryFolder();
        const QString candidate =
            QString("%1/%2_config_%3.ini")
                .arg(folder, QString::fromUtf8(BuildConfig::brandId),
                     QDateTime::currentDateTime().toString("yyyy-MM-dd_hh-mm-ss"));
        QFile dump(candidate);
        // The file is first created empty to check that it can be written. If saving the settings
        // then fails, the empty file is removed and dumpPath stays empty, which collect() skips.
        if (!folder.isEmpty() && dump.open(QIODevice::WriteOnly)) {
            dump.close();
            if (GeneralSettings::instance()->saveAsPlainText(candidate))
                dumpPath = candidate;
            else
                dump.remove();
        } else {
            Log::warning(this) << "Can't save settings to file!";
        }

        Logger::instance()->flush(); // the log attached is complete up to this line
        // No parent yet: the collector is either deleted at once or handed to the multipart below,
        // so its files outlive the upload.
        auto *collector = new LogCollector();
        const QString archivePath =
            collector->collect({Logger::instance()->logDirPath()}, {dumpPath});
        QFile archive(archivePath);
        const bool opened = !archivePath.isEmpty() && archive.open(QIODevice::ReadOnly);
        // At the limit the report is still sent, just without logs. Deleting the collector removes
        // the archive and the dump.
        if (opened && archive.size() >= maxAttachmentSize) {
            Log::warning(this) << "Attachment size exceed max limit!";
            archive.close();
            delete collector;
        } else if (opened) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QString("form-data; name=\"logs\"; filename=\"%1\"")
                               .arg(QFileInfo(archivePath).fileName()));
            part.setHeader(QNetworkRequest::ContentTypeHeader,
                           QStringLiteral("application/octet-stream"));
            const QByteArray content = archive.readAll();
            part.setHeader(QNetworkRequest::ContentLengthHeader, content.size());
            part.setBody(content);
            multiPart->append(part);
            archive.close();
            // Chain of ownership: reply, then multipart, then collector. When onFinished deletes
            // the reply, the collector's destructor removes the archive and the dump.
            collector->setParent(multiPart);
        } else {
            Log::warning(this) << "Can't open attachment!";
            delete collector;
        }
    }

    QNetworkRequest request(QUrl(NetworkUtils::urlString2(QStringLiteral("feedback"))));
    NetworkUtils::addBearerAuthHeader2(request);
    NetworkUtils::applyServiceTlsConfiguration(request);
    // The manager reads the multipart while it uploads, so the multipart must outlive the post.
    // Parenting it to the reply on the next line ties the two lifetimes together.
    QNetworkReply *reply = createManager()->post(request, multiPart);
    multiPart->setParent(reply);
    NetworkReplyTimeout::set(reply, networkInterval());
}

void NetworkApi::api2CreateUser(const QString &email, const QString &userName,
                                const QString &password, int tariffPlanId)
{
    Q_UNUSED(email)
    Q_UNUSED(userName)
    Q_UNUSED(password)
    Q_UNUSED(tariffPlanId)
}

void NetworkApi::api2RequestTariffPlans() {}

void NetworkApi::disableNewRequests()
{
    m_newRequestsDisabled = true;
}

bool NetworkApi::successMessage(const QString &message) const
{
    // Both an empty text and the literal "success" count as success. NetworkApiReply::result()
    // returns an empty string when a request succeeds.
    return message.isEmpty() || message == QLatin1String("success");
}

void NetworkApi::resetTariffPlansItems()
{
    m_tariffPlans.clear();
    emit requestTariffPlansItemsFinished({});
}

QString NetworkApi::priceByTariffName(const QString &name) const
{
    for (const TariffPlan &plan : m_tariffPlans) {
        if (plan.name() == name)
            return plan.price();
    }
    return {};
}

int NetworkApi::tariffIdByTariffName(const QString &name) const
{
    for (const TariffPlan &plan : m_tariffPlans) {
        if (plan.name() == name)
            return plan.id();
    }
    // Returns 0 for an unknown name. TariffPlan::fromData never keeps an id of 0 or less, so 0
    // cannot belong to a stored plan.
    return 0;
}

bool NetworkApi::processSomeRequests(QNetworkReply *reply, const QString &url,
                                     const QByteArray &body, const QString &label)
{
    // onFinished handles these two itself, including their errors, so they pass through here
    // untouched.
    if (url == NetworkUtils::geoIp() || url == NetworkUtils::serverList())
        return false;
    Log::info(this) << QString("'%1' finished").arg(label);
    // Both the network error and the JSON body feed the text, so a server refusal and a broken
    // connection each end as non-empty text. An empty text means success.
    if (url == NetworkUtils::validateLogin()) {
        const NetworkApiReply apiReply(body, reply->error(), reply->errorString());
        emit requestLoginFinished(
            apiReply.result(tr("The server refused the login without giving a reason.")));
        return true;
    }
    if (url == NetworkUtils::feedback()) {
        const NetworkApiReply apiReply(body, reply->error(), reply->errorString());
        emit requestFeedbackFinished(
            apiReply.result(tr("The server refused the message without giving a reason.")));
        return true;
    }
    return false;
}

void NetworkApi::onFinished(QNetworkReply *reply)
{
    // The body is read before routing so every branch sees it. The URL is compared as full text,
    // and the masked form and masked error text appear only in log lines.
    const QByteArray body = reply->readAll();
    const QString url = reply->url().toString();
    const QString label = NetworkUtils::maskedUrl(url);
    const QString errorText = NetworkUtils::maskServerNames(reply->errorString());
    // WireGuard requests are built with the login as argument, so their replies are matched by the
    // prefix that the call without argument returns.
    const QString wireGuardPrefix = NetworkUtils::apiWireguardData();

    if (!processSomeRequests(reply, url, body, label)) {
        // A failed location, server list or WireGuard request still emits its signal, with
        // Location(), an empty list or an invalid WireGuardAccount, so listeners always hear back.
        if (reply->error() != QNetworkReply::NoError) {
            Log::warning(this) << QString("'%1', error: %2 (code: %3)")
                                      .arg(label, errorText)
                                      .arg(static_cast<int>(reply->error()));
            if (url == NetworkUtils::geoIp()) {
                emit requestCurrentIpAddressFinished(Location());
            } else if (url == NetworkUtils::serverList()) {
                emit requestServerListFinished({});
            } else if (url.startsWith(wireGuardPrefix)) {
                emit apiRequestWireGuardAccountFinished(WireGuardAccount());
            } else {
                Log::info(this) << QString("API Request URL: %1").arg(label);
            }
        } else if (url == NetworkUtils::geoIp()) {
            const Location location(body);
            Log::info(this) << QString("Request '%1', IP: %2 (%3)")
                                   .arg(label, location.ip(), location.countryCode());
            emit requestCurrentIpAddressFinished(location);
        } else if (url == NetworkUtils::serverList()) {
            // The feed is text: anything after a NUL byte is not part of it.
            const int nul = body.indexOf('\0');
            const QString text = QString::fromUtf8(nul < 0 ? body : body.left(nul));
            // Kept so that servers() returns the last fetched list. A failed request leaves it
            // unchanged.
            m_servers = Server::fromXmlData(text);
            Log::info(this) << QString("Request '%1', %2 servers in %3 countries")
                                   .arg(label)
                                   .arg(m_servers.size())
                                   .arg(Server::allCountryCodes(m_servers).size());
            emit requestServerListFinished(m_servers);
        } else if (url.startsWith(wireGuardPrefix)) {
            emit apiRequestWireGuardAccountFinished(WireGuardAccount(body));
        } else if (url.startsWith(NetworkUtils::urlString2(QStringLiteral("products")))) {
            m_tariffPlans = TariffPlan::fromData(body);
            emit requestTariffPlansItemsFinished(TariffPlan::toStringList(m_tariffPlans));
        } else {
            Log::info(this) << QString("'%1' finished").arg(label);
        }
    }

    // deleteLater rather than delete, because the reply is still in use by the signal emission
    // that called this slot.
    reply->deleteLater();
    // Each request has its own manager; it is not needed once its reply is handled.
    if (QNetworkAccessManager *manager = reply->manager(); manager && manager->parent() == this)
        manager->deleteLater();
}
