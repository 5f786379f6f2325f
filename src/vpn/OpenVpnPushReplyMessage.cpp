#include "vpn/OpenVpnPushReplyMessage.h"

#include "base/NetworkUtils.h"

OpenVpnPushReplyMessage::OpenVpnPushReplyMessage(const QString &text)
    : m_parts(text.split(QLatin1Char(','), Qt::SkipEmptyParts))
{
}

QString OpenVpnPushReplyMessage::objectName()
{
    return QStringLiteral("PushReplyMessage");
}

bool OpenVpnPushReplyMessage::isValid() const
{
    return !m_parts.isEmpty();
}

QStringList OpenVpnPushReplyMessage::dataByKey(const QString &key) const
{
    QStringList values;
    for (const QString &part : m_parts) {
        if (part.startsWith(key))
            values << part.mid(key.size()).simplified();
    }
    return values;
}

bool OpenVpnPushReplyMessage::dnsServerAddresses(QString &ipv4, QString &ipv6) const
{
    // "dhcp-option DNS6 x" also starts with the key; its value then begins with "6 ",
    // which is no address, so it only counts through its own exact key below.
    QStringList values = dataByKey(QStringLiteral("dhcp-option DNS"));
    for (const QString &value : dataByKey(QStringLiteral("dhcp-option DNS6")))
        values << value;
    for (const QString &value : qAsConst(values)) {
        if (NetworkUtils::isValidIPv4Address(value))
            ipv4 = value;
        else if (NetworkUtils::isValidIPv6Address(value))
            ipv6 = value;
    }
    return !ipv4.isEmpty() && !ipv6.isEmpty();
}
