/*
 * Checks reachability by fetching one URL and emitting requestFinished with whether any body bytes
 * arrived. Each check makes its own network manager as a child, wired to onFinished, and the
 * request is bounded by NetworkReplyTimeout with networkInterval (20000). onFinished frees the
 * reply and that manager, so overlapping checks each use their own manager.
 */
#include "servers/InternetChecker.h"

#include "BuildConfig.h"
#include "base/Log.h"
#include "base/NetworkReplyTimeout.h"
#include "base/NetworkUtils.h"
#include "base/Utils.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

InternetChecker::InternetChecker(QObject *parent) : QObject(parent)
{
    setObjectName("InternetChecker");
}

QString InternetChecker::defaultUrl()
{
    return QString::fromUtf8(BuildConfig::internetCheckUrl);
}

void InternetChecker::check(const QString &url)
{
    const QString address = url.isEmpty() ? defaultUrl() : url;
    Log::info(this) << "Check";
    auto *manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &InternetChecker::onFinished);
    QNetworkRequest request{QUrl(address)};
    NetworkUtils::applyServiceTlsConfiguration(request);
    NetworkReplyTimeout::set(manager->get(request), networkInterval());
}

void InternetChecker::onFinished(QNetworkReply *reply)
{
    // Only whether data is readable counts; the HTTP status and any reply error are not looked at.
    const bool online = reply->bytesAvailable() > 0;
    Log::info(this) << QString("Available: %1").arg(Utils::boolString(online));
    emit requestFinished(online);
    reply->deleteLater();
    // The manager served this one check only.
    if (QNetworkAccessManager *manager = reply->manager(); manager && manager->parent() == this)
        manager->deleteLater();
}
