/*
 * Attaches a single-shot timer object to a network reply as the reply's child, so it is destroyed
 * together with the reply. When the timer fires while the reply is still running, the reply is
 * closed and the cancellation is logged under a masked label.
 */
#include "base/NetworkReplyTimeout.h"

#include "base/Log.h"
#include "base/NetworkUtils.h"

#include <QDebug>
#include <QNetworkReply>

// The reply is the parent and owner, so set() does not keep the pointer. A reply that has already
// finished gets no timer started.
NetworkReplyTimeout::NetworkReplyTimeout(QNetworkReply *reply, int milliseconds) : QObject(reply)
{
    setObjectName("ReplyTimeout");
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &NetworkReplyTimeout::onTimeout);
    if (reply && reply->isRunning())
        m_timer.start(milliseconds);
}

void NetworkReplyTimeout::set(QNetworkReply *reply, int milliseconds)
{
    if (!reply) {
        Log::warning("ReplyTimeout") << "Reply doesn't exists";
        return;
    }
    new NetworkReplyTimeout(reply, milliseconds);
}

void NetworkReplyTimeout::onTimeout()
{
    m_timer.stop();
    // The parent is the reply the constructor was given.
    auto *reply = qobject_cast<QNetworkReply *>(parent());
    if (!reply) {
        Log::warning(this) << "Reply doesn't exists";
        return;
    }
    if (reply->isRunning()) {
        reply->close();
        // The label, not the address: it would carry the host and maybe a login.
        Log::info(this) << QString("Request '%1', cancelled by timer")
                               .arg(NetworkUtils::maskedUrl(reply->url().toString()));
    }
}
