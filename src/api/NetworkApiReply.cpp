/*
 * Wraps a login or feedback reply. The constructor parses the body once into a map, and the
 * accessors read "success", "message" and "code" from that map. result() combines them with the
 * network error into the text shown to the user.
 */
#include "api/NetworkApiReply.h"

#include "base/Log.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>

NetworkApiReply::NetworkApiReply(const QByteArray &body, int networkError, const QString &errorText,
                                 QObject *parent)
    : QObject(parent), m_networkError(networkError), m_errorText(errorText)
{
    setObjectName("NetworkReply");
    // An empty body leaves the map empty, so result() reports "Invalid reply" when there was no
    // network error either.
    if (!body.isEmpty())
        parse(body);
}

void NetworkApiReply::parse(const QByteArray &body)
{
    m_map.clear();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        Log::critical(this)
            << QString("Cannot parse JSON document. Error: '%1'").arg(error.errorString());
        return;
    }
    // A JSON array or scalar also gives an empty map here, which docIsValid() treats like a parse
    // failure.
    m_map = document.toVariant().toMap();
}

bool NetworkApiReply::success() const
{
    const QVariant value = m_map.value(QStringLiteral("success"));
    return value.userType() == QMetaType::Bool && value.toBool();
}

QString NetworkApiReply::message() const
{
    QString text = m_map.value(QStringLiteral("message")).toString();
    // A trailing dot is dropped first. Then a text over 300 characters is cut to 299 and "…" is
    // added, giving exactly 300.
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text.size() > maxMessageLength) {
        text.truncate(maxMessageLength - 1);
        text.append(QChar(0x2026));
    }
    return text;
}

int NetworkApiReply::code() const
{
    return m_map.value(QStringLiteral("code")).toInt();
}

QString NetworkApiReply::result(const QString &noReason) const
{
    if (!hasNetworkError() && success())
        return QString();
    const QString reason = message();
    if (!reason.trimmed().isEmpty())
        return reason;
    if (hasNetworkError() && !m_errorText.trimmed().isEmpty())
        return m_errorText;
    if (!hasNetworkError() && m_map.isEmpty())
        return QStringLiteral("Invalid reply");
    return noReason;
}
