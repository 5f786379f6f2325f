// The WireGuard configuration file that the client writes: read once, strictly checked.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class WireGuardConfigFile
{
public:
    // Reads the file without following a symbolic link (regular files only, at most
    // maxFileSize bytes) and parses it. False with errorString() on any problem.
    bool load(const QString &path);
    // Parses configuration text. Only the keys the client writes are accepted:
    // [Interface] PrivateKey, Address, DNS; one [Peer] with PublicKey, AllowedIPs,
    // Endpoint. Anything else (PostUp and friends, a second peer) is refused.
    bool parse(const QByteArray &text);

    QString errorString() const { return m_error; }
    QByteArray privateKey() const { return m_privateKey; }
    QString address() const { return m_address; }    // "a.b.c.d/nn"
    QStringList dnsServers() const { return m_dns; } // may be empty
    QString publicKey() const { return m_publicKey; }
    QStringList allowedIps() const { return m_allowedIps; } // CIDR texts
    QString endpointHost() const { return m_endpointHost; }
    quint16 endpointPort() const { return m_endpointPort; }

    // The text for "wg setconf" with the endpoint's resolved address: keys, allowed
    // ranges and endpoint only, no addresses or DNS. Holds the private key.
    QByteArray wgSetconfText(const QString &endpointAddress) const;

    static constexpr qint64 maxFileSize = 64 * 1024;
    static bool isValidKey(const QByteArray &base64);
    static bool isValidCidr(const QString &text, bool allowIpv6);

private:
    bool fail(const QString &error);

    QString m_error;
    QByteArray m_privateKey;
    QString m_address;
    QStringList m_dns;
    QString m_publicKey;
    QStringList m_allowedIps;
    QString m_endpointHost;
    quint16 m_endpointPort = 0;
};
