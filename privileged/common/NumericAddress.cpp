/*
 * Regular expressions check the text's form before QHostAddress parses it, so only dotted quads
 * without leading zeros, or strings of hex digits, colons and dots, reach setAddress. The host and
 * network variants add limits on the parsed result.
 */
#include "common/NumericAddress.h"

#include <QRegularExpression>

bool NumericAddress::parse(const QString &text, QHostAddress *address)
{
    static const QRegularExpression ipv4(
        QStringLiteral("^((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\\.){3}(25[0-5]|2[0-4][0-9]|"
                       "1[0-9][0-9]|[1-9]?[0-9])\\z"));
    // IPv6 candidates must also contain a colon, and the protocol check afterwards requires an
    // IPv6 result. Characters such as '%' (scope ids), '[' or '/' never match.
    static const QRegularExpression ipv6Characters(QStringLiteral("^[0-9A-Fa-f:.]{2,45}\\z"));
    QHostAddress parsed;
    if (ipv4.match(text).hasMatch()) {
        if (!parsed.setAddress(text))
            return false;
    } else if (!text.contains(QLatin1Char(':')) || !ipv6Characters.match(text).hasMatch() ||
               !parsed.setAddress(text) || parsed.protocol() != QAbstractSocket::IPv6Protocol) {
        return false;
    }
    *address = parsed;
    return true;
}

bool NumericAddress::parseHost(const QString &text, QHostAddress *address)
{
    QHostAddress parsed;
    if (!parse(text, &parsed) || parsed == QHostAddress::AnyIPv4 ||
        parsed == QHostAddress::AnyIPv6 || parsed.isMulticast() ||
        parsed == QHostAddress::Broadcast)
        return false;
    *address = parsed;
    return true;
}

bool NumericAddress::parseNetwork(const QString &text, bool allowIpv6, QHostAddress *address,
                                  int *prefixLength)
{
    static const QRegularExpression bits(QStringLiteral("^(0|[1-9][0-9]{0,2})\\z"));
    const int slash = text.indexOf(QLatin1Char('/'));
    QHostAddress parsed;
    // A slash at index 0 or no slash at all (-1) both fail, so an empty address or missing prefix
    // is rejected.
    if (slash <= 0 || !parse(text.left(slash), &parsed) ||
        !bits.match(text.mid(slash + 1)).hasMatch())
        return false;
    const bool ipv4 = parsed.protocol() == QAbstractSocket::IPv4Protocol;
    if (!ipv4 && !allowIpv6)
        return false;
    const int length = text.mid(slash + 1).toInt();
    if (length > (ipv4 ? 32 : 128))
        return false;
    *address = parsed;
    *prefixLength = length;
    return true;
}
