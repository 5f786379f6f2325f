/*
 * Reads a WireGuard configuration from disk and parses it into the fields wireguard-service needs:
 * a private key, an IPv4 address, optional DNS servers, a public key, allowed ranges and an
 * endpoint host and port. load opens the path without following a final link, bounds its size and
 * hands the bytes to parse. parse resets the object, then fills the members or stops at the first
 * bad line with a message in m_error. wgSetconfText writes only the peer-facing fields back as
 * [Interface]/[Peer] text, using an endpoint address the caller supplies.
 */
#include "WireGuardConfigFile.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Stores the message and returns false, so each check can end with return fail(...).
bool WireGuardConfigFile::fail(const QString &error)
{
    m_error = error;
    return false;
}

bool WireGuardConfigFile::load(const QString &path)
{
    const QByteArray nativePath = path.toLocal8Bit();
    // O_NOFOLLOW refuses a symbolic link as the last component; O_NONBLOCK keeps the open from
    // waiting on a FIFO, which fstat then rejects as not a regular file.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return fail(QStringLiteral("cannot open the configuration file: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(errno))));
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("the configuration is not a regular file"));
    }
    // The size is checked here and again while reading, because the file can grow after fstat.
    if (info.st_size > maxFileSize) {
        ::close(fd);
        return fail(QStringLiteral("the configuration file is too large"));
    }
    QByteArray text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // EINTR retries the read; any other error, like passing maxFileSize below, closes the
            // descriptor before failing.
            if (errno == EINTR)
                continue;
            ::close(fd);
            return fail(QStringLiteral("cannot read the configuration file"));
        }
        if (n == 0)
            break;
        text.append(buffer, int(n));
        if (text.size() > maxFileSize) {
            ::close(fd);
            return fail(QStringLiteral("the configuration file is too large"));
        }
    }
    ::close(fd);
    return parse(text);
}

bool WireGuardConfigFile::isValidKey(const QByteArray &base64)
{
    // 43 base64 characters plus one '=' pad encode exactly 32 bytes; the decoded size is checked
    // as well.
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9+/]{43}=$"));
    if (!shape.match(QString::fromLatin1(base64)).hasMatch())
        return false;
    return QByteArray::fromBase64(base64).size() == 32;
}

bool WireGuardConfigFile::isValidCidr(const QString &text, bool allowIpv6)
{
    const int slash = text.indexOf(QLatin1Char('/'));
    // An empty address part is refused: "/24" gives slash 0, and text with no slash gives -1.
    if (slash <= 0)
        return false;
    QHostAddress address;
    // A scoped IPv6 address such as fe80::1%eth0 is refused.
    if (!address.setAddress(text.left(slash)) || !address.scopeId().isEmpty())
        return false;
    const bool ipv4 = address.protocol() == QAbstractSocket::IPv4Protocol;
    if (!ipv4 && !(allowIpv6 && address.protocol() == QAbstractSocket::IPv6Protocol))
        return false;
    const QString bits = text.mid(slash + 1);
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    if (!digits.match(bits).hasMatch())
        return false;
    return bits.toInt() <= (ipv4 ? 32 : 128);
}

bool WireGuardConfigFile::parse(const QByteArray &text)
{
    *this = WireGuardConfigFile();
    if (text.contains('\0'))
        return fail(QStringLiteral("the configuration holds a zero byte"));

    enum Section
    {
        None,
        Interface,
        Peer
    } section = None;
    int interfaces = 0;
    int peers = 0;
    QSet<QString> seen;
    const QList<QByteArray> lines = text.split('\n');
    for (int number = 0; number < lines.size(); ++number) {
        QByteArray line = lines.at(number);
        const int hash = line.indexOf('#');
        // Everything from '#' on is dropped, so a comment may follow a value on the same line.
        if (hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const QString where = QStringLiteral("line %1: ").arg(number + 1);
        if (line.startsWith('[')) {
            if (line == "[Interface]") {
                section = Interface;
                ++interfaces;
            } else if (line == "[Peer]") {
                section = Peer;
                ++peers;
            } else {
                return fail(where + QStringLiteral("unknown section"));
            }
            // A second [Interface] or [Peer] fails at its own header line.
            if (interfaces > 1 || peers > 1)
                return fail(where + QStringLiteral("only one interface and one peer are allowed"));
            continue;
        }
        const int equals = line.indexOf('=');
        // equals <= 0 refuses both a line without '=' and one that starts with '='.
        if (equals <= 0)
            return fail(where + QStringLiteral("not a key = value line"));
        const QString key = QString::fromLatin1(line.left(equals).trimmed());
        const QByteArray value = line.mid(equals + 1).trimmed();
        // Duplicates are tracked per section by prefixing the enum value: 1PrivateKey for
        // Interface and 2PublicKey for Peer, so a key may appear once in each section.
        const QString qualified = QString::number(section) + key;
        if (seen.contains(qualified))
            return fail(where + QStringLiteral("key %1 given twice").arg(key));
        seen.insert(qualified);

        if (section == Interface && key == QLatin1String("PrivateKey")) {
            if (!isValidKey(value))
                return fail(where + QStringLiteral("PrivateKey is not a WireGuard key"));
            m_privateKey = value;
        } else if (section == Interface && key == QLatin1String("Address")) {
            m_address = QString::fromLatin1(value);
            if (!isValidCidr(m_address, false))
                return fail(where + QStringLiteral("Address is not an IPv4 address with a prefix"));
        } else if (section == Interface && key == QLatin1String("DNS")) {
            for (const QByteArray &part : value.split(',')) {
                const QString server = QString::fromLatin1(part.trimmed());
                if (server.isEmpty())
                    continue;
                QHostAddress address;
                if (!address.setAddress(server) || !address.scopeId().isEmpty())
                    return fail(where +
                                QStringLiteral("DNS holds something other than IP addresses"));
                m_dns << address.toString();
            }
        } else if (section == Peer && key == QLatin1String("PublicKey")) {
            if (!isValidKey(value))
                return fail(where + QStringLiteral("PublicKey is not a WireGuard key"));
            m_publicKey = QString::fromLatin1(value);
        } else if (section == Peer && key == QLatin1String("AllowedIPs")) {
            // Empty parts are not skipped here: a trailing comma fails, because the empty part has
            // no slash.
            for (const QByteArray &part : value.split(',')) {
                const QString cidr = QString::fromLatin1(part.trimmed());
                if (!isValidCidr(cidr, true))
                    return fail(
                        where +
                        QStringLiteral("AllowedIPs holds something other than address ranges"));
                m_allowedIps << cidr;
            }
        } else if (section == Peer && key == QLatin1String("Endpoint")) {
            // Splits on the last colon. The host allows only letters, digits, dots and hyphens and
            // may not start with a hyphen, so a bracketed [::1]:51820 is refused; a missing colon
            // or an empty host is caught by colon <= 0, and the port must be 1 to 65535.
            const int colon = value.lastIndexOf(':');
            static const QRegularExpression host(QStringLiteral("^[A-Za-z0-9.-]{1,253}$"));
            static const QRegularExpression port(QStringLiteral("^[0-9]{1,5}$"));
            const QString hostText = QString::fromLatin1(value.left(colon));
            const QString portText = QString::fromLatin1(value.mid(colon + 1));
            if (colon <= 0 || !host.match(hostText).hasMatch() ||
                !port.match(portText).hasMatch() || portText.toInt() < 1 ||
                portText.toInt() > 65535 || hostText.startsWith(QLatin1Char('-')))
                return fail(where + QStringLiteral("Endpoint is not HOST:PORT"));
            m_endpointHost = hostText;
            m_endpointPort = quint16(portText.toInt());
        } else {
            // Names are compared case-sensitively, so any other key, a known key in the wrong
            // section or one spelled in another case ends up here.
            return fail(where + QStringLiteral("key %1 is not accepted%2")
                                    .arg(key, section == None ? QStringLiteral(" outside a section")
                                                              : QString()));
        }
    }
    // DNS stays optional; every other field must have been set by exactly one section pair.
    if (interfaces != 1 || peers != 1)
        return fail(QStringLiteral("the configuration needs one [Interface] and one [Peer]"));
    if (m_privateKey.isEmpty() || m_address.isEmpty() || m_publicKey.isEmpty() ||
        m_allowedIps.isEmpty() || m_endpointHost.isEmpty())
        return fail(
            QStringLiteral("PrivateKey, Address, PublicKey, AllowedIPs and Endpoint are required"));
    return true;
}

QByteArray WireGuardConfigFile::wgSetconfText(const QString &endpointAddress) const
{
    // An address holding ':' is taken as IPv6 and bracketed: 2001:db8::1 with port 51820 becomes
    // [2001:db8::1]:51820, while an IPv4 address stays HOST:PORT.
    const QString endpoint =
        endpointAddress.contains(QLatin1Char(':'))
            ? QStringLiteral("[%1]:%2").arg(endpointAddress).arg(m_endpointPort)
            : QStringLiteral("%1:%2").arg(endpointAddress).arg(m_endpointPort);
    QByteArray text;
    // Address and DNS are left out of this text, and PersistentKeepalive is always written as 25
    // whatever the file held.
    text += "[Interface]\nPrivateKey = " + m_privateKey + "\n\n";
    text += "[Peer]\nPublicKey = " + m_publicKey.toLatin1() + "\n";
    text += "AllowedIPs = " + m_allowedIps.join(QLatin1Char(',')).toLatin1() + "\n";
    text += "Endpoint = " + endpoint.toLatin1() + "\n";
    text += "PersistentKeepalive = 25\n";
    return text;
}
