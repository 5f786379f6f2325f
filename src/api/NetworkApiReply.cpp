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
    m_map = document.toVariant().toMap();
}

bool NetworkApiReply::success() const
{
    return m_map.value(QStringLiteral("success")).toBool();
}

QString NetworkApiReply::message() const
{
    QString text = m_map.value(QStringLiteral("message")).toString();
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

int NetworkApiReply::code() const
{
    return m_map.value(QStringLiteral("code")).toInt();
}

QString NetworkApiReply::result() const
{
    if (hasNetworkError() && message().isEmpty())
        return m_errorText;
    if (!m_map.isEmpty())
        return success() ? QString() : message();
    return QStringLiteral("Invalid reply");
}
