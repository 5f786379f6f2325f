/*
 * Classifies address text by parsing it with QHostAddress and checking which protocol it reports.
 * containsIpAddress instead searches a longer text for the first dotted-quad shape.
 */
#include "NetworkUtils.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QRegularExpression>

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

QString NetworkUtils::containsIpAddress(const QString &text)
{
    static const QRegularExpression expression(QStringLiteral("\\b(\\d{1,3}\\.){3}\\d{1,3}\\b"));
    const QRegularExpressionMatch match = expression.match(text);
    if (!match.hasMatch())
        return QString();
    return match.captured(0);
}
