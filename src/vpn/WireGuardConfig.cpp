/*
 * Holds the account's address and private key together with the server public key set at build
 * time, and renders them as WireGuard configuration text with one interface and one peer.
 * configurationData returns empty text unless all three values are set.
 */
#include "vpn/WireGuardConfig.h"

#include "BuildConfig.h"

#include <QStringList>

void WireGuardConfig::setData(const QString &ip, const QString &privateKey, const QString &)
{
    m_ip = ip;
    m_privateKey = privateKey;
    m_publicKey = peerPublicKey();
}

QString WireGuardConfig::peerPublicKey()
{
    return QString::fromLatin1(BuildConfig::wireGuardPeerPublicKey);
}

QString WireGuardConfig::objectName()
{
    return QStringLiteral("WireGuardConfig");
}

bool WireGuardConfig::isValid() const
{
    return !m_ip.isEmpty() && !m_privateKey.isEmpty() && !m_publicKey.isEmpty();
}

void WireGuardConfig::clear()
{
    m_ip.clear();
    m_privateKey.clear();
    m_publicKey.clear();
}

bool WireGuardConfig::ipv6Enabled() const
{
    return false;
}

QString WireGuardConfig::configurationData(const QString &serverAddress,
                                           const DnsSettings &dnsSettings,
                                           bool allowAccessToLocalDevices) const
{
    Q_UNUSED(allowAccessToLocalDevices)
    if (!isValid())
        return QString();
    const QStringList lines{
        QStringLiteral("[Interface]"),
        QStringLiteral("PrivateKey = %1").arg(m_privateKey),
        QStringLiteral("Address = %1/32").arg(m_ip),
        QStringLiteral("DNS = %1").arg(dnsSettings.toCommaSeparatedString(false)),
        QString(),
        QStringLiteral("[Peer]"),
        QStringLiteral("PublicKey = %1").arg(m_publicKey),
        QStringLiteral("AllowedIPs = %1").arg(QStringLiteral("0.0.0.0/0")),
        QStringLiteral("Endpoint = %1:55888").arg(serverAddress),
        QString()};
    return lines.join(QLatin1Char('\n'));
}
