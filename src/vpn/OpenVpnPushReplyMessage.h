#pragma once

#include <QString>
#include <QStringList>

// The options of an OpenVPN PUSH_REPLY control message ("opt1,opt2 value,...").
class OpenVpnPushReplyMessage
{
public:
    explicit OpenVpnPushReplyMessage(const QString &text);

    bool isValid() const;
    // Every part that starts with key, with the key removed and white space simplified.
    QStringList dataByKey(const QString &key) const;
    // The last valid IPv4 and IPv6 addresses of "dhcp-option DNS"; true when both exist.
    bool dnsServerAddresses(QString &ipv4, QString &ipv6) const;
    static QString objectName();

private:
    QStringList m_parts;
};
