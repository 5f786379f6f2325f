// The WireGuard configuration as the client writes it, one grammar for both sides: the
// service checks a file with it before it hands a private copy to wireguard-service, and
// wireguard-service reads that copy with it.
//
//   [Interface]
//   PrivateKey = KEY           Address = IPV4/BITS          DNS = [ADDRESS,...]
//   [Peer]
//   PublicKey = KEY            AllowedIPs = NETWORK,...     Endpoint = HOST:PORT
//
// Exactly these keys, spelled exactly so, each at most once, in one [Interface] and one
// [Peer]; empty lines and "#" comments; line ends LF or CRLF. Everything else is refused:
// the hooks that run commands (PreUp, PostUp, PreDown, PostDown), SaveConfig, Table, a
// second peer, control characters, host names where addresses belong.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class WireGuardConfigFile
{
public:
    // Reads the file without following a symbolic link anywhere on its path (a regular
    // file of at most maxFileSize bytes) and parses it.
    bool load(const QString &path, QString *error);
    // Parses configuration text. A refusal names the line and the reason, never the text of
    // the line (which may hold the private key).
    bool parse(const QByteArray &text, QString *error);

    QByteArray privateKey() const { return m_privateKey; }
    QString address() const { return m_address; }    // "a.b.c.d/nn"
    QStringList dnsServers() const { return m_dns; } // may be empty
    QString publicKey() const { return m_publicKey; }
    QStringList allowedIps() const { return m_allowedIps; } // network texts
    QString endpointHost() const { return m_endpointHost; }
    quint16 endpointPort() const { return m_endpointPort; }

    // The text for "wg setconf" with the endpoint's resolved address: keys, allowed
    // ranges and endpoint only, no addresses or DNS. Holds the private key.
    QByteArray wgSetconfText(const QString &endpointAddress) const;

    static constexpr qint64 maxFileSize = 64 * 1024;
    static bool isValidKey(const QByteArray &base64);

private:
    enum class Section
    {
        None,
        Interface,
        Peer
    };

    bool parseSection(const QByteArray &line, Section *section, QString *error);
    bool parseEntry(Section section, const QByteArray &line, QString *error);
    bool parseDns(const QByteArray &value, QString *error);
    bool parseAllowedIps(const QByteArray &value, QString *error);
    bool parseEndpoint(const QByteArray &value, QString *error);
    bool checkComplete(QString *error) const;

    int m_interfaces = 0;
    int m_peers = 0;
    QStringList m_seenKeys;
    QByteArray m_privateKey;
    QString m_address;
    QStringList m_dns;
    QString m_publicKey;
    QStringList m_allowedIps;
    QString m_endpointHost;
    quint16 m_endpointPort = 0;
};
